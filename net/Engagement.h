// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commitments of a side in a game between two computers. When its set-up is validated,
// a side draws 16 random bytes (its salt) for each of its 40 pieces and sends, for each, the
// SHA-256 of the piece's start cell, its code and its salt: the other side then holds
// something that binds every rank without showing any. A rank is shown by sending the code
// and the salt, which the other side checks against the commitment.
//
// Piece i of a side is the entry i of its set-up (TPlacement): the cell of column i % 10
// on the side's row PremiereLignePlacement + i / 10.

#include "game/ia/Placement.h"
#include "net/Protocole.h"

namespace Reseau {

using TEngagements = std::array<TEmpreinte, Codes::NbPiecesParCamp>;
using TSecrets = std::array<TSecret, Codes::NbPiecesParCamp>;

// The start cell (10 × column + row) of piece i of a side, and the other way round
// (−1 for a cell outside the side's four rows).
int CelluleDepart(int couleur, int i);
int IndiceDepart(int couleur, int cellule);

// The commitment to one piece.
TEmpreinte Empreinte(int cellule, int code, const TSel& sel);
// A side's secrets: its set-up's codes with salts drawn from the system's generator (or,
// for tests and the fuzzer, from a seed, so that the other side's salts are known).
TSecrets TireSecrets(const TPlacement& placement);
TSecrets TireSecrets(const TPlacement& placement, std::uint64_t graine);
// The commitments of a side's secrets.
TEngagements Engage(int couleur, const TSecrets& secrets);
// Whether a piece shown matches the commitments of its side.
bool Verifie(const TEngagements& engagements, int couleur, const TRevelation& r);
// A short name of a side's commitments, which a side that comes back after a lost
// connection gives to show it is the same game.
using TIdentite = std::array<std::uint8_t, 8>;
TIdentite Identite(const TEngagements& engagements);
// The set-up that a side's secrets show.
TPlacement PlacementDe(const TSecrets& secrets);

} // namespace Reseau
