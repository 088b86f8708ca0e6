// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Network play lives in a module of its own (the network window, the network game, the
// messages and Qt Network with everything it loads): the program loads it the first time the
// player asks for network play, so that a start-up without it neither loads nor builds any
// of it. The main window reaches it only through TReseauPrincipal; a game against another
// computer is reached through its side (TCampDistant).

#include <QString>

#include <memory>

class TMainWindow;
class TPartie;
class TReseauWindow;

// The network play of one main window: its network window, games kept on disk, a network
// game started from a connection.
class TReseauPrincipal {
public:
    virtual ~TReseauPrincipal();
    // "Nouveau jeu réseau ...": a game kept on disk and not over is offered first; the
    // network window opens when none is taken up.
    virtual void Demande() = 0;
    // "Jouer par Internet ...": the window that finds a game on a message server.
    virtual void DemandeInternet() = 0;
    // The main window holds a new game (or none).
    virtual void SuitPartie(TPartie* partie) = 0;
    // A network game is over on the board: the network window waits for no guest any more.
    virtual void PartieTerminee() = 0;
    // The network window this main window opens (by default the program's own).
    virtual void FixeFenetre(TReseauWindow* fenetre) = 0;
};

namespace ModuleReseau {

// The name of the module's entry point: a function that makes the network play of a main
// window (TFabrique).
inline constexpr const char* PointEntree = "kt_reseau_principal";
using TFabrique = TReseauPrincipal* (*)(TMainWindow* fenetre);

// The network play of a main window, made by the module, which is loaded at the first call;
// none, and the reason in French in `erreur`, when it cannot be loaded.
std::unique_ptr<TReseauPrincipal> Cree(TMainWindow* fenetre, QString* erreur);
// A program that has the network code linked in (the tests) gives its entry point here;
// nothing is loaded then.
void Installe(TFabrique fabrique);

} // namespace ModuleReseau

// The module's entry point (ModuleReseau::PointEntree), defined where the network code is.
extern "C" TReseauPrincipal* kt_reseau_principal(TMainWindow* fenetre);
