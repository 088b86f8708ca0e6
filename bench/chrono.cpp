// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took to map a top-level window of the given title,
// then, a moment later, ends it and reports its peak memory: the maximum resident set size
// that the kernel counts for it (the figure /usr/bin/time -v prints).
// Usage: kt_chrono <title> <program> [arguments…]
// Prints "<milliseconds> <peak KiB>"; fails (and ends the program) when no such window appears
// within 30 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

pid_t enfant = 0;

void Abandonne(int) {
    if (enfant > 0) kill(enfant, SIGKILL);
    _exit(1);
}

bool TitreEst(Display* d, Window w, const char* titre) {
    char* nom = nullptr;
    const bool egal = XFetchName(d, w, &nom) && nom && std::strcmp(nom, titre) == 0;
    if (nom) XFree(nom);
    return egal;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage : kt_chrono <titre> <programme> [arguments…]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "kt_chrono : pas d'affichage X\n");
        return 2;
    }
    // Every top-level window is a child of the root: its mapping is a SubstructureNotify event.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const auto debut = std::chrono::steady_clock::now();
    enfant = fork();
    if (enfant == 0) {
        // The program's own messages would mix with the figures.
        if (FILE* nul = std::fopen("/dev/null", "w")) {
            dup2(fileno(nul), STDOUT_FILENO);
            dup2(fileno(nul), STDERR_FILENO);
        }
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    std::signal(SIGALRM, Abandonne);
    alarm(30);
    double ms = -1;
    while (ms < 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && TitreEst(d, e.xmap.window, argv[1]))
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                     .count();
    }
    // The window's first painting is part of what a start costs.
    alarm(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(enfant, SIGTERM);
    int etat = 0;
    rusage usage{};
    wait4(enfant, &etat, 0, &usage);
    std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
