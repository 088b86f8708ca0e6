// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The players of the arena (TJoueur, game/ia/Joueur.h). Each decides from its own fair view
// only, and sets its side up either with the computer's set-up or with the game's plain
// automatic placement.

#include "core/Vue.h"
#include "game/ia/Joueur.h"
#include "game/ia/Ordinateur.h"
#include "game/ia/Placement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The game's plain automatic placement, seeded (as if the clock had read the seed).
TPlacement PlacementSimple(int couleur, std::uint64_t graine);

// A side's four rows of kinds (1..12; rang 0 is its back row) as its set-up.
using TRangs = std::array<std::array<int, 10>, 4>;
TPlacement PlacementDesRangs(const TRangs& rangs, int couleur);

// Uniform among the legal moves; plain automatic placement.
class TJoueurUniforme : public TJoueur {
public:
    std::string Nom() const override { return "uniforme"; }
    TPlacement Placement(int couleur, std::uint64_t graine) const override {
        return PlacementSimple(couleur, graine);
    }
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const override;
};

// Greedy: takes an enemy piece whose revealed rank its piece beats (the most valuable one)
// when it can; otherwise moves a piece forward (onto an empty cell or an unrevealed enemy
// piece ahead), drawn at random; otherwise any legal move. Plain automatic placement.
class TJoueurGlouton : public TJoueur {
public:
    std::string Nom() const override { return "glouton"; }
    TPlacement Placement(int couleur, std::uint64_t graine) const override {
        return PlacementSimple(couleur, graine);
    }
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const override;
};

// A player by its name ("ordinateur", "ordinateur:facile", "ordinateur:moyen",
// "ordinateur:difficile", "uniforme", "glouton", "prudent", and the waiting players
// "attentiste", "muraille", "cache", "fuyard"); null for another name. Plain "ordinateur" is
// the default level.
std::unique_ptr<TJoueur> CreeJoueur(const std::string& nom);
