// SPDX-License-Identifier: GPL-3.0-or-later
// The host's network window against strangers, on this computer's loopback: its memory
// before and after a connection that greeted and then sends 1 GiB without being accepted
// (and one that sends 1 GiB without greeting), and the processor time of each refused
// connection, for the first thousand and the tenth thousand.
//   kt_bench_hote [refused connections, 10000 by default]

#include "net/Hote.h"
#include "tests/Attente.h"
#include "ui/Unit7.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QListWidget>
#include <QPushButton>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A field of /proc/self/status, in KiB.
long Statut(const char* champ) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(champ))
            return ligne.mid(qsizetype(qstrlen(champ))).trimmed().split(' ')[0].toLong();
    return -1;
}

double Processeur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A greeting built by hand: length 24, kind 1, "KTRV", version 2, blue, 16 random bytes.
QByteArray Salut() {
    return QByteArray("\x18\x00\x00\x00\x01KTRV\x02\x00\x02", 12) + QByteArray(16, char(0x33));
}

struct TEtranger {
    QTcpSocket socket;
    bool fini = false;
    qint64 envoye = 0;
    explicit TEtranger(quint16 port) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::bytesWritten, [this](qint64 n) { envoye += n; });
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] { fini = true; });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, [this] {
            if (socket.state() == QAbstractSocket::UnconnectedState) fini = true;
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
};

// A stranger sends 1 GiB to the host's waiting connection, in 64 KiB pieces as its socket
// takes them, until all has gone or the host lets it go. The stranger lives in this process
// too: its piece is made before the first measure, and its socket never holds more than a
// piece or two.
void Memoire(TReseauWindow& fenetre, bool salue) {
    constexpr qint64 Total = qint64(1) << 30, Piece = 64 << 10;
    const QByteArray zeros(Piece, '\0');
    TEtranger e(fenetre.PortEcoute());
    Attend([&] { return e.socket.state() == QAbstractSocket::ConnectedState || e.fini; });
    const long avant = Statut("VmRSS:");
    qint64 ecrit = 0;
    if (salue) ecrit += e.socket.write(Salut());
    QElapsedTimer t;
    t.start();
    Attend([&] {
        while (!e.fini && ecrit < Total && e.socket.bytesToWrite() < Piece)
            ecrit += e.socket.write(zeros);
        return e.fini || (ecrit >= Total && e.socket.bytesToWrite() == 0);
    });
    const long apres = Statut("VmRSS:");
    // What left the stranger went into the kernel's buffers, not into the host.
    std::printf("%s : %lld octets sur 1 Gio sont partis avant que l'hôte ne %s ; mémoire "
                "résidente %ld Kio avant, %ld Kio après (%+ld Kio), en %.2f s\n",
                salue ? "connexion qui a salué puis inonde" : "connexion qui inonde sans saluer",
                static_cast<long long>(e.envoye), e.fini ? "la lâche" : "cesse de lire", avant,
                apres, apres - avant, double(t.elapsed()) / 1000);
}

// `n` connections refused one by one while a guest waits; the processor time of each
// thousand.
std::vector<double> Refus(TReseauWindow& fenetre, int n) {
    std::vector<double> milliers;
    const quint16 port = fenetre.PortEcoute();
    TEtranger invite(port);
    QObject::connect(&invite.socket, &QTcpSocket::connected, [&] { invite.socket.write(Salut()); });
    Attend([&] { return fenetre.BAccepter->isEnabled(); });
    constexpr int Lot = 10;
    double debut = Processeur();
    for (int fait = 0; fait < n; fait += Lot) {
        std::vector<std::unique_ptr<TEtranger>> lot;
        for (int i = 0; i < Lot; ++i) lot.push_back(std::make_unique<TEtranger>(port));
        Attend([&] {
            return std::all_of(lot.begin(), lot.end(), [](const auto& e) { return e->fini; });
        });
        lot.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if ((fait + Lot) % 1000 == 0) {
            const double maintenant = Processeur();
            milliers.push_back(maintenant - debut);
            debut = maintenant;
        }
    }
    return milliers;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int n = argc > 1 ? std::max(2000, std::atoi(argv[1])) : 10000;
    TReseauWindow fenetre;
    fenetre.FixePort(0);
    fenetre.show();
    if (fenetre.PortEcoute() == 0) {
        std::fprintf(stderr, "l'hôte n'écoute pas\n");
        return 1;
    }
    Memoire(fenetre, true);
    Memoire(fenetre, false);
    std::printf("mémoire résidente maximale : %ld Kio\n", Statut("VmHWM:"));

    const std::vector<double> milliers = Refus(fenetre, n);
    for (std::size_t i = 0; i < milliers.size(); ++i)
        if (i == 0 || i == 9 || i + 1 == milliers.size())
            std::printf("connexions refusées %zu à %zu : %.1f µs de processeur chacune\n",
                        i * 1000 + 1, (i + 1) * 1000, milliers[i] * 1000);
    std::printf("lignes de la liste d'état : %d\n", fenetre.LB_SEtat->count());
    return 0;
}
