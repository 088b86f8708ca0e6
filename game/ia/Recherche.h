// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search: complete positions drawn one after another, and on each an alpha-beta search
// below every candidate move (attacks first) down to the evaluation, within the budget of
// one decision (positions searched, processor time, a stop request).

#include "Alea.h"
#include "Contexte.h"
#include "Hypotheses.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Moteur {

// Draws up to reglages.echantillons positions from `base` with `tirage` and adds each
// candidate move's score on each of them to `sommes` (one entry per move). It stops drawing
// once x.limiteNoeuds positions were searched, or, with a time limit, once
// reglages.millisecondesMax since the start have passed, in processor time since `debut` or
// on the wall since `debutMur`, whichever runs out first, and the best moves stand apart; a
// drawn position still under way at reglages.millisecondesDur (either clock) is dropped.
// The number of drawn positions counted, or nothing when the search was abandoned.
std::optional<int> Echantillonne(const TTirage& tirage, const TNoeud& base,
                                 const std::vector<TCoup>& coups,
                                 const TReglagesOrdinateur& reglages,
                                 std::chrono::nanoseconds debut,
                                 std::chrono::steady_clock::time_point debutMur, TAlea& alea,
                                 TContexte& x, std::vector<long>& sommes);

} // namespace Moteur
