// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Arbitre.h"
#include "core/Compteurs.h"

#include <functional>

class TFenetreJeu;
class TPlateau;
struct TVueEcran;

// What a game played elsewhere (the network game) needs of the game it is shown in, which
// implements it: the board and the window, the side at this screen, the counters, the
// position set out in placement, the cells as the board shows them, and the one road out for
// a settled move. It reaches nothing else of it.
class TTableJeu {
public:
    virtual ~TTableJeu() = default;

    virtual TPlateau* LitPlateau() const = 0;
    virtual TFenetreJeu* LitFenetre() const = 0;
    virtual unsigned char LitJoueur() const = 0;
    virtual const TCompteurs& LitCompteurs() const = 0;
    virtual void FixeCompteurs(const TCompteurs& compteurs) = 0;
    // Both sides' placements are confirmed (set-ups exchanged elsewhere).
    virtual void PlacementsConfirmes() = 0;
    // Placement: the position as it stands, in red's view.
    virtual TPosition PositionPlacement() const = 0;
    // A move in the referee's cells (red's view) from the board's cells, and back.
    virtual TCoup VersArbitre(int colonneDepart, int ligneDepart, int colonneArrivee,
                              int ligneArrivee) const = 0;
    virtual TCoup VersPlateau(const TCoup& coup) const = 0;
    // Shows a settled move (see TPartie::MontreCoupJoue).
    virtual void MontreCoupJoue(const TIssue& issue, const TCoup& montre, const TVueEcran& vue,
                                bool retourne, unsigned char joueur, const TCompteurs& compteurs,
                                std::function<void()> ensuite) = 0;
};
