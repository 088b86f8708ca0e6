// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Positions and moves that the Qt-free tests of the core and of the computer share: a move
// from its four coordinates, a move played on a real position, a start position, and the
// check that a view shows no enemy code that no combat revealed.

#include "core/Vue.h"
#include "game/ia/Placement.h"
#include "tools/arene/Joueurs.h"

#include <gtest/gtest.h>

namespace TestsNoyau {

using namespace Codes;

inline TCoup Coup(int cD, int lD, int cA, int lA) {
    return {std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)};
}

// Plays a move on a real position and gives its public event.
inline TEvenement Joue(TPosition& p, const TCoup& m) {
    const TIssue issue =
        Regles::Joue(p, m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee);
    p.Joueur = p.Joueur == JoueurRouge ? JoueurBleu : JoueurRouge;
    return EvenementPublic(m, issue);
}

// Every enemy piece that no combat showed wears the hidden face; the own pieces their codes.
inline void AttendVueSansCodeCache(const TVue& vue, const TPosition& reel) {
    const int face = vue.Couleur() == CouleurRouge ? FaceBleue : FaceRouge;
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) {
            const int code = reel.Case(c, l);
            if (!EstPiece(code)) {
                EXPECT_EQ(vue.Case(c, l), code) << c << "," << l;
            } else if (Couleur(code) == vue.Couleur()) {
                EXPECT_EQ(vue.Case(c, l), code) << c << "," << l;
            } else if (vue.Connu(c, l).revele) {
                EXPECT_EQ(vue.Case(c, l), code) << c << "," << l;
            } else {
                EXPECT_EQ(vue.Case(c, l), face) << "hidden code seen in " << c << "," << l;
            }
        }
}

// A start position: red with the plain placement, blue with the computer's set-up.
inline TPosition Depart(std::uint64_t graine) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurRouge, PlacementSimple(CouleurRouge, graine));
    PosePlacement(p, CouleurBleue, ComposePlacement(CouleurBleue, graine));
    p.Joueur = JoueurRouge;
    return p;
}

} // namespace TestsNoyau
