// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check of a whole game between two computers, once both sides have shown every piece:
// both set-ups legal, every move legal for the piece that really made it (a bomb never
// moved, only scouts went further than one cell), every recorded outcome the one the real
// ranks give, and the game's end true (a side that said it could not move really could
// not; a flag taken really was one).

#include "core/Arbitre.h"

#include <vector>

namespace Reseau {

enum class TDefaut {
    Aucun,
    PlacementIllegal, // a set-up is not a side's 40 pieces on its four rows
    CoupIllegal,      // a move the real piece could not make
    IssueFausse,      // a fight's recorded outcome differs from the real ranks'
    ImpasseFausse,    // the side that said it could not move could
    FinFausse,        // the game ended otherwise than the real position says
};

struct TControle {
    TDefaut defaut = TDefaut::Aucun;
    int couleur = Codes::CouleurAucune; // the side at fault
    int coup = -1;                      // the index of the move at fault, if any
};

// `depart`: the board at the start of play with both sides' real codes, red to move;
// `coups`: the moves as played; `fin` and `vainqueur`: how the game ended as played
// (TFinPartie::EnCours for a game stopped at a move limit).
TControle ControlePartie(const TPosition& depart, const std::vector<TCoupJoue>& coups,
                         TFinPartie fin, int vainqueur);

} // namespace Reseau
