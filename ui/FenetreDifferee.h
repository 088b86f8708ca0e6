// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>

// One of the program's windows, made the first time something needs it rather than at
// start-up: a start builds the main window and nothing the player has not asked for. The
// start-up code (Demarrage, ui/Unit1) alone says how the window is made and wired to the
// others (Prepare) and lets it go at the end (Oublie); everyone else uses it as a pointer to
// the window, which the first use makes. The window's parent, the main window, owns it.
template <class T> class TFenetreDifferee {
public:
    // How the window is made when it is first needed.
    void Prepare(std::function<T*()> fabrique) { Fabrique = std::move(fabrique); }
    // Neither the window nor a way to make it any more: the windows are going.
    void Oublie() {
        Fabrique = {};
        Faite = nullptr;
    }

    // The window, made now when it was not yet; nullptr when there is nothing to make it
    // with (before the start-up, after the end).
    T* Fenetre() const {
        if (!Faite && Fabrique) Faite = Fabrique();
        return Faite;
    }
    // The window when it was made, without making it.
    T* SiFaite() const { return Faite; }

    T* operator->() const { return Fenetre(); }
    operator T*() const { return Fenetre(); }

private:
    std::function<T*()> Fabrique;
    mutable QPointer<T> Faite; // made on first use, also through a const reference
};
