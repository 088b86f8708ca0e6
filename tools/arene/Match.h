// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One whole arena game with no window: both sides set up, then moves until a flag is taken,
// a side cannot move (it loses) or the move limit is reached (a draw). The real position
// stays with the game's referee (TArbitre); each player sees only its own view, fed with the
// public events.

#include "core/Arbitre.h"
#include "tools/arene/Joueurs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct TResultatPartie {
    int vainqueur = Codes::CouleurAucune; // CouleurAucune for a draw
    bool blocage = false;                 // the loser could not move
    // Moves the referee refused, by colour: each is a fault, logged, and the side played
    // a legal move instead (CoupDeSecours).
    int coupsRefuses[3] = {0, 0, 0};
    int vuesRefusees = 0; // public events a view could not apply (a fault as well)
    int nbCoups = 0;
    // Decision times in milliseconds of processor time (one core), by colour (index
    // Codes::CouleurRouge / CouleurBleue).
    std::vector<double> temps[3];
    // The same decisions in wall-clock milliseconds (longer on a busy machine).
    std::vector<double> tempsMur[3];
    // The longest shuttle of one piece between two cells, by colour.
    int navetteMax[3] = {0, 0, 0};
    // The kind (1..12) of the piece that took the flag, 0 when no flag was taken.
    int preneur = 0;
    // The pieces of each kind (index 1..12) each colour lost, the flag taken included.
    std::array<int, 13> perdus[3] = {};
};

constexpr int CoupsMaxPartie = 2000;

// Fills in how a game ended once play stopped after r.nbCoups moves: the winner (none at the
// move limit), an end by blockage, the kind that took the flag and what each side lost.
void ConclutPartie(const TArbitre& arbitre, int coupsMax, TResultatPartie& r);

// Told of every move played, with the real position after it.
using TSuiviPartie = std::function<void(const TPosition&, const TCoup&, const TIssue&)>;

TResultatPartie JouePartie(const TJoueur& rouge, const TJoueur& bleu, std::uint64_t graine,
                           int coupsMax = CoupsMaxPartie, const TSuiviPartie& suivi = {});
