// SPDX-License-Identifier: GPL-3.0-or-later
// The fair view of one side, with no Qt: what it shows at the start, what each public event
// adds, the events it refuses, the shuttles it counts and the ranks it forgets.

#include "core/Vue.h"
#include "tests/core/Positions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Codes;
using namespace TestsNoyau;

TEST(Vue, AtTheStartEachSideSeesItsOwnCodesAndOnlyHiddenFacesOfTheOther) {
    const TPosition p = Depart(3);
    for (int couleur : {CouleurRouge, CouleurBleue}) {
        const TVue vue = TVue::Initiale(p, couleur);
        AttendVueSansCodeCache(vue, p);
        EXPECT_EQ(vue.Trait(), CouleurRouge);
        EXPECT_EQ(vue.Couleur(), couleur);
    }
}

// The view gets only public events, so `p` and `bleu` advance in step: Regles::Joue changes the
// real position, EvenementPublic keeps what both sides may see, and Applique brings the view up to
// date.
TEST(Vue, APlainMoveShowsNoCodeAndMarksThePieceAsMoved) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(4, 6, 5);  // red Capitaine
    p.FixeCase(0, 6, 9);  // red Éclaireur
    p.FixeCase(4, 3, 19); // blue Lieutenant
    TVue bleu = TVue::Initiale(p, CouleurBleue);

    TIssue issue = Regles::Joue(p, 4, 6, 4, 5);
    const TEvenement e = EvenementPublic(Coup(4, 6, 4, 5), issue);
    EXPECT_FALSE(e.attaque);
    EXPECT_EQ(e.codeAttaquant, Vide) << "a plain move shows no code";
    ASSERT_TRUE(bleu.Applique(e));
    EXPECT_EQ(bleu.Case(4, 5), FaceRouge);
    EXPECT_TRUE(bleu.Connu(4, 5).bouge);
    // One cell, from row 6 to row 5, is a step any movable piece can take, so it says nothing
    // about the rank.
    EXPECT_FALSE(bleu.Connu(4, 5).eclaireur);
    EXPECT_EQ(bleu.Case(4, 6), Vide);
    EXPECT_EQ(bleu.Trait(), CouleurBleue);

    // Blue answers; then red's piece that goes three cells at once is a scout.
    ASSERT_TRUE(bleu.Applique(EvenementPublic(Coup(4, 3, 4, 2), Regles::Joue(p, 4, 3, 4, 2))));
    // Row 6 to row 3 is three cells in one move, which only a scout can make: the distance alone
    // sets `eclaireur`, while the cell keeps its hidden face.
    ASSERT_TRUE(bleu.Applique(EvenementPublic(Coup(0, 6, 0, 3), Regles::Joue(p, 0, 6, 0, 3))));
    EXPECT_TRUE(bleu.Connu(0, 3).eclaireur);
    EXPECT_EQ(bleu.Case(0, 3), FaceRouge) << "known as a scout, yet not shown by a combat";
    AttendVueSansCodeCache(bleu, p);
}

TEST(Vue, ACombatRevealsBothCodesAndARevealedPieceStaysRevealedWhenItMoves) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(4, 6, 3);  // red Colonel
    p.FixeCase(4, 5, 19); // blue Lieutenant
    // Blue needs a second piece: once the Lieutenant falls, this one makes the move that hands the
    // turn back to red.
    p.FixeCase(8, 0, 21); // blue Démineur
    p.Joueur = JoueurRouge;
    TVue bleu = TVue::Initiale(p, CouleurBleue);
    TVue rouge = TVue::Initiale(p, CouleurRouge);
    // Plays the move once on the real position and gives the same event to both views, so they
    // cannot drift apart. It must return void for ASSERT_TRUE to compile inside it.
    auto joue = [&](const TCoup& m) {
        const TEvenement e = Joue(p, m);
        ASSERT_TRUE(bleu.Applique(e));
        ASSERT_TRUE(rouge.Applique(e));
    };
    joue(Coup(4, 6, 4, 5)); // the Colonel takes the Lieutenant
    EXPECT_EQ(bleu.Case(4, 5), 3);
    EXPECT_TRUE(bleu.Connu(4, 5).revele);
    EXPECT_TRUE(rouge.Connu(4, 5).revele) << "red knows that blue knows";
    // Pris is indexed by kind, not by code: blue's Lieutenant has code 19 but is counted under
    // Lieutenant.
    EXPECT_EQ(bleu.Pris(CouleurBleue)[Lieutenant], 1);
    EXPECT_EQ(rouge.Pris(CouleurBleue)[Lieutenant], 1);
    joue(Coup(8, 0, 8, 1));
    joue(Coup(4, 5, 5, 5)); // the Colonel walks on: blue still knows it
    EXPECT_EQ(bleu.Case(5, 5), 3);
    EXPECT_TRUE(bleu.Connu(5, 5).revele);
    EXPECT_EQ(bleu.Case(4, 5), Vide);
    AttendVueSansCodeCache(bleu, p);
    AttendVueSansCodeCache(rouge, p);
}

TEST(Vue, AHistoryRecordGivesTheSameEventAsTheMoveItself) {
    struct TCas {
        const char* nom;
        int attaquant, defenseur;
    };
    // A blue code is the red one plus 13, as 18 and 5 for the Capitaine. So 5 against 16 is a
    // Capitaine losing to a Colonel, and 20 against 7 is two sergeants falling together. The rows
    // that start with 20, 16 and 21 have blue attack.
    const TCas cas[] = {
        {"PlainMove", 5, Vide},     {"AttackerWins", 5, 19}, {"AttackerLoses", 5, 16},
        {"BothFall", 20, 7},        {"FlagTaken", 9, 25},    {"BombHolds", 16, 11},
        {"MinerTakesBomb", 21, 11},
    };
    for (const TCas& k : cas) {
        TPosition p = TPosition::Nouvelle();
        p.FixeCase(4, 6, k.attaquant);
        if (k.defenseur != Vide) p.FixeCase(4, 5, k.defenseur);
        const TIssue issue = Regles::Joue(p, 4, 6, 4, 5);
        const TCoup m = Coup(4, 6, 4, 5);
        // The history gives only the move, the attacker's code and the result; the defender's code
        // has to come back out of the result. In PlainMove the code 5 goes in, yet the event must
        // still hide it.
        EXPECT_EQ(EvenementDHistorique(m, k.attaquant, issue.resultat), EvenementPublic(m, issue))
            << k.nom;
    }
}

TEST(Vue, RefusesEventsThatDoNotFit) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(4, 6, 5);
    p.FixeCase(4, 5, 19);
    const TVue avant = TVue::Initiale(p, CouleurBleue);
    struct TCas {
        const char* nom;
        TEvenement e;
    };
    // Red is to move, with its piece at (4,6) and blue's at (4,5). Codes are checked too: 18 is a
    // blue code, while the piece that leaves (4,6) is red.
    const TCas cas[] = {
        {"EmptyOrigin", {Coup(3, 6, 3, 5), false, Vide, Vide}},
        {"NotTheSideToMove", {Coup(4, 5, 3, 5), false, Vide, Vide}},
        {"PlainMoveOntoAPiece", {Coup(4, 6, 4, 5), false, Vide, Vide}},
        {"AttackOnAnEmptyCell", {Coup(4, 6, 5, 6), true, 5, 19}},
        {"AttackerCodeOfTheWrongColour", {Coup(4, 6, 4, 5), true, 18, 19}},
        {"OffTheBoard", {Coup(4, 6, 4, 10), false, Vide, Vide}},
    };
    for (const TCas& k : cas) {
        TVue vue = avant;
        EXPECT_FALSE(vue.Applique(k.e)) << k.nom;
        // A refusal must leave the whole view as it was, not half updated.
        EXPECT_EQ(vue, avant) << k.nom;
    }
}

TEST(Vue, CountsTheShuttleOfOnePieceBetweenTwoCells) {
    const TCoup aller = Coup(4, 6, 4, 5);
    const TCoup retour = Coup(4, 5, 4, 6);
    const TCoup autre = Coup(0, 6, 0, 5);
    struct TCas {
        std::vector<TCoup> derniers; // latest first
        TCoup coup;
        int attendu;
    };
    // The count includes the candidate move, so an empty history gives 1. In the fifth row, aller
    // counts 1, then retour, aller and retour going back in time bring it to 4. In the last row
    // autre breaks the chain after 2, and the older retour no longer counts.
    const TCas cas[] = {
        {{}, aller, 1},
        {{autre}, aller, 1},
        {{retour}, aller, 2},
        {{aller, retour}, retour, 3},
        {{retour, aller, retour}, aller, 4},
        {{retour, autre, retour}, aller, 2},
    };
    for (const TCas& k : cas)
        EXPECT_EQ(LongueurNavette(k.coup, k.derniers.data(), int(k.derniers.size())), k.attendu);
}

TEST(Vue, ForgetsARevealedRankButNotThatThePieceMoved) {
    // The seed matters: the moves below need pieces that can move at (0,6) and (0,3), and the
    // ranks dealt decide the fight.
    TPosition p = Depart(3);
    TVue rouge = TVue::Initiale(p, CouleurRouge);
    // Red's front piece in column 0 steps up; blue's piece in front of it attacks it.
    ASSERT_TRUE(rouge.Applique(Joue(p, Coup(0, 6, 0, 5))));
    ASSERT_TRUE(rouge.Applique(Joue(p, Coup(0, 3, 0, 4))));
    ASSERT_TRUE(rouge.Applique(Joue(p, Coup(0, 5, 0, 4)))); // red attacks the piece that moved
    const int c = 0, l = 4;
    // The rest needs a blue survivor on the cell. GTEST_SKIP leaves the test here, before Connu
    // and Oublie are used on a cell with no enemy.
    if (!rouge.EstEnnemie(c, l)) GTEST_SKIP() << "red won that fight: nothing left to forget";
    ASSERT_TRUE(rouge.Connu(c, l).revele);
    const int code = rouge.Case(c, l);
    EXPECT_TRUE(EstBleu(code));
    rouge.Oublie(c, l);
    // The piece itself stays on the cell: only its rank goes, so the hidden face comes back rather
    // than Vide.
    EXPECT_EQ(rouge.Case(c, l), FaceBleue);
    EXPECT_FALSE(rouge.Connu(c, l).revele);
    EXPECT_TRUE(rouge.Connu(c, l).bouge) << "it still moved";
    // An own piece or an empty cell has nothing to forget.
    const TVue avant = rouge;
    // All three moves stayed in column 0 between rows 3 and 6, so (0,9) still holds a red piece
    // and (5,5) is still empty.
    rouge.Oublie(0, 9);
    rouge.Oublie(5, 5);
    EXPECT_EQ(rouge, avant);
}

} // namespace
