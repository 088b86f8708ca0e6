// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The computer's set-up of a side: the flag on the back row with bombs around it, the other
// bombs where they protect or mislead, scouts and strong pieces forward where they serve,
// miners kept back; different from seed to seed, and always legal (the 40 pieces of the side
// with the right count of each kind, on the side's four rows).

#include "core/Regles.h"

#include <array>
#include <cstdint>

using TPlacement = std::array<int, Codes::NbPiecesParCamp>;

// The first board row of a side's four rows on the board as red sees it: 6 for red (rows
// 6..9, its back row 9), 0 for blue (rows 0..3, its back row 0).
constexpr int PremiereLignePlacement(int couleur) {
    return couleur == Codes::CouleurRouge ? 6 : 0;
}

// The set-up of `couleur` (Codes::CouleurRouge or CouleurBleue) for a seed: entry
// 10 × (row − PremiereLignePlacement) + column holds the code of the piece for that cell.
TPlacement ComposePlacement(int couleur, std::uint64_t graine);

// Puts a set-up on the board of a position (the side's cells are overwritten).
void PosePlacement(TPosition& p, int couleur, const TPlacement& placement);

// Whether a side's pieces on a position's board form a legal set-up: exactly its 40 pieces,
// the right count of each kind, all on its four rows, none of the other colour there.
bool PlacementLegal(const TPosition& p, int couleur);
