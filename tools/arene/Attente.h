// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Players that do not come forward: yardsticks for the computer's play against a waiting
// game. Each keeps its army on its own four rows, decides from its own view only, and
// depends only on its view and its seed. They differ in how they set up and what they do
// when something comes near:
// - attentiste waits behind its front row and strikes only what comes next to it, when the
//   exchange it expects is not a loss;
// - muraille walls its flag on its back row with bombs on every side it can, keeps its best
//   pieces in the gaps of the wall and sends them at whatever comes near the flag;
// - cache hides its flag off the back row, with no bomb beside it, and builds a walled
//   decoy of bombs around a plain piece on its back row; the pieces around its flag stay;
// - fuyard runs from every enemy piece it knows to be stronger, and strikes only pieces it
//   knows it beats.

#include "tools/arene/Joueurs.h"

class TJoueurAttente : public TJoueur {
public:
    enum TManiere { Attentiste, Muraille, Cache, Fuyard };
    explicit TJoueurAttente(TManiere maniere) : maniere_(maniere) {}

    std::string Nom() const override;
    TPlacement Placement(int couleur, std::uint64_t graine) const override;
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const override;

private:
    TManiere maniere_;
};
