// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Regles.h"

#include <array>

// What the side in front of the screen sees of a game in play, in red's view: the codes it
// knows (its own pieces, the enemy's hidden faces or the ranks that fights showed, the lakes,
// and in Elimines the pieces out of play), and which pieces a fight showed to both sides.
struct TVueEcran {
    TPosition position = TPosition::Nouvelle();
    std::array<std::array<bool, Grille::NbLignes>, Grille::NbColonnesPlateau> reveles{};
};
