// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The careful player: a yardstick for the computer, played as a good beginner plays. It keeps
// for every unknown enemy piece the kinds it can still be (what has not been seen yet; no
// bomb nor flag once it moved; a scout once it went further than a cell). It attacks when
// the exchange it expects is favourable, probing with cheap pieces; it steps away from a
// known stronger piece beside it; otherwise it advances its pieces slowly. Its flag sits on
// its back row behind bombs. Everything depends only on its view and its seed.

#include "tools/arene/Joueurs.h"

class TJoueurPrudent : public TJoueur {
public:
    std::string Nom() const override { return "prudent"; }
    TPlacement Placement(int couleur, std::uint64_t graine) const override;
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const override;

    // What it expects to win (positive) or lose by attacking the enemy piece in (c, l) with
    // the own piece `code`, given what the view tells of the target.
    static double GainAttendu(const TVue& vue, int code, int colonne, int ligne);
};
