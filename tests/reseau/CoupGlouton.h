// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The move a greedy player makes with one side of a game between two computers: its choice
// from the side's view, or the referee's fallback when it has none the referee takes.

#include "net/PartieReseau.h"
#include "tools/arene/Joueurs.h"

#include <optional>

inline bool CoupGlouton(TJoueurGlouton& glouton, const Reseau::TPartieReseau& cote, int n,
                        TCoup& coup) {
    const std::optional<TCoup> choix = glouton.Choisit(cote.Vue(), n);
    if (choix && cote.Arbitre()->Verifie(cote.Couleur(), *choix) == Verif::Permis) {
        coup = *choix;
        return true;
    }
    return CoupDeSecours(*cote.Arbitre(), coup);
}
