// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on plain positions: no window, no Qt.

#include "core/Regles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A position written in a line: "code@column,row" separated by spaces, on a board with its
// lakes, e.g. "5@4,7 19@4,6".
TPosition Position(const std::string& texte, bool compose = false) {
    // Nouvelle already lays the lakes, so an empty text gives a board with nothing but lakes.
    TPosition p = TPosition::Nouvelle(compose);
    std::istringstream in(texte);
    std::string mot;
    // Words are split at spaces, then each is read as number, character, number, character,
    // number: "19@4,6" gives code 19, column 4, row 6. Columns from 10 on are the reserve, as in
    // "1@12,3".
    while (in >> mot) {
        int code = 0, c = 0, l = 0;
        char arobase = 0, virgule = 0;
        std::istringstream m(mot);
        m >> code >> arobase >> c >> virgule >> l;
        // A failed number or a wrong separator fails the test with the word at fault. EXPECT is
        // used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(m && arobase == '@' && virgule == ',') << "badly written piece: " << mot;
        p.FixeCase(c, l, code);
    }
    return p;
}

struct TCasVerif {
    const char* nom;
    const char* position; // the piece at the origin moves
    // Column then row of the origin, then column then row of the target.
    int cD, lD, cA, lA;
    // True for a move onto an empty cell, false for an attack on an enemy piece. With true, an
    // occupied target gives Coordonnees.
    bool effectuer;
    // False during the placement, where a piece may go any distance and bombs move too.
    bool enJeu;
    int attendu;
};

class Verification : public ::testing::TestWithParam<TCasVerif> {};

// The position is compared with its copy after each check, refused or allowed: VerifieDeplacement
// only judges, and it is Deplace or Joue that moves the piece.
TEST_P(Verification, GivesTheResultCodeOfTheRules) {
    const TCasVerif& cas = GetParam();
    const TPosition avant = Position(cas.position);
    TPosition p = avant;
    EXPECT_EQ(
        Regles::VerifieDeplacement(p, cas.cD, cas.lD, cas.cA, cas.lA, cas.effectuer, cas.enJeu),
        cas.attendu);
    EXPECT_EQ(p, avant) << "the check alone changes nothing";
}

// Codes up to 12 are red, and blue has the same kinds 13 higher: 14 is blue's 1, 22 its scout. The
// order of the checks shows where two faults meet: a bomb moved diagonally gives UnSens, not
// Immobile. For a scout only the cells strictly between origin and target count. From (0,9) to
// (0,3), an enemy in (1,6) stands beside (0,6) and gives Depasse, while one in (1,3) or (1,9),
// beside an end of the path, is allowed. A piece or a lake on the path itself gives Saut.
const TCasVerif casVerif[] = {
    {"CapitaineOneCell", "5@4,7", 4, 7, 4, 6, true, true, Verif::Permis},
    {"CapitaineTwoCells", "5@4,7", 4, 7, 4, 5, true, true, Verif::UneCase},
    {"CapitaineSidewaysTwo", "5@4,7", 4, 7, 6, 7, true, true, Verif::UneCase},
    {"CapitaineDiagonal", "5@4,7", 4, 7, 5, 6, true, true, Verif::UnSens},
    {"BombForward", "11@4,7", 4, 7, 4, 6, true, true, Verif::Immobile},
    {"BombDiagonalGivesTwoBeforeSix", "24@4,7", 4, 7, 5, 6, true, true, Verif::UnSens},
    {"FlagDoesNotMove", "25@0,0", 0, 0, 0, 1, true, true, Verif::Immobile},
    {"LakeDoesNotMove", "", 2, 4, 2, 3, false, true, Verif::Immobile},
    {"OwnCell", "1@4,7", 4, 7, 4, 7, true, true, Verif::Rien},
    {"BothCellsEmpty", "", 4, 8, 4, 8, true, true, Verif::Rien},
    {"TwoDifferentEmptyCells", "", 4, 8, 5, 8, true, true, Verif::Rien},
    {"TwoPiecesOfTheSameKindAreNotTheSamePiece", "7@4,7 7@4,6", 4, 7, 4, 6, true, true,
     Verif::Coordonnees},
    {"EmptyOrigin", "1@0,0", 5, 6, 5, 5, false, true, Verif::Coordonnees},
    {"OccupiedDestination", "1@4,7 2@4,6", 4, 7, 4, 6, true, true, Verif::Coordonnees},
    {"OntoALake", "1@2,6", 2, 6, 2, 5, true, true, Verif::Coordonnees},
    {"ColumnOffTheGrid", "1@4,7", 4, 7, 14, 7, true, true, Verif::Coordonnees},
    {"RowOffTheGrid", "1@4,7", 4, 7, 4, -1, true, true, Verif::Coordonnees},
    {"OriginOffTheGrid", "", -1, 0, 0, 0, false, true, Verif::Coordonnees},
    {"ScoutFreeColumn", "9@0,9", 0, 9, 0, 3, true, true, Verif::Permis},
    {"ScoutPassesBesideEnemy", "9@0,9 14@1,6", 0, 9, 0, 3, true, true, Verif::Depasse},
    {"ScoutPassesBesideOwnPiece", "9@0,9 1@1,6", 0, 9, 0, 3, true, true, Verif::Permis},
    {"ScoutJumpsAPiece", "9@0,9 1@0,6", 0, 9, 0, 3, true, true, Verif::Saut},
    {"ScoutJumpsAnEnemy", "9@0,9 14@0,6", 0, 9, 0, 3, true, true, Verif::Saut},
    {"ScoutReachesALake", "9@0,4", 0, 4, 4, 4, true, true, Verif::Saut},
    {"ScoutBesideALakeIsNotStopped", "22@1,0", 1, 0, 1, 9, true, true, Verif::Permis},
    {"ScoutDownwardsSameRule", "22@5,0 1@6,3", 5, 0, 5, 9, true, true, Verif::Depasse},
    {"ScoutAttackFiveAway", "9@0,9 14@0,4", 0, 9, 0, 4, false, true, Verif::Permis},
    {"ScoutAttackBesideEnemy", "9@0,9 14@0,4 15@1,7", 0, 9, 0, 4, false, true, Verif::Depasse},
    {"EnemyBesideDestinationDoesNotCount", "9@0,9 14@1,3", 0, 9, 0, 3, true, true, Verif::Permis},
    {"EnemyBesideOriginDoesNotCount", "9@0,9 14@1,9", 0, 9, 0, 3, true, true, Verif::Permis},
    {"ScoutAlongARowBesideEnemy", "9@0,0 14@3,1", 0, 0, 6, 0, true, true, Verif::Depasse},
    {"ScoutDiagonal", "9@0,9", 0, 9, 2, 7, true, true, Verif::UnSens},
    {"SpyMovesOneCell", "10@0,3", 0, 3, 0, 5, true, true, Verif::UneCase},
    {"PlacementAnyDistance", "1@12,3", 12, 3, 4, 8, true, false, Verif::Permis},
    {"PlacementOccupied", "1@12,3 2@4,8", 12, 3, 4, 8, true, false, Verif::Coordonnees},
    {"PlacementBombMoves", "11@10,0", 10, 0, 0, 9, true, false, Verif::Permis},
};

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores, as gtest asks.
INSTANTIATE_TEST_SUITE_P(Table, Verification, ::testing::ValuesIn(casVerif),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The two-cell step is refused and the piece must still be at its origin; the one-cell step that
// follows starts from there and empties it.
TEST(Deplace, MovesTheCodeOnlyWhenAllowed) {
    TPosition p = Position("5@4,7");
    EXPECT_EQ(Regles::Deplace(p, 4, 7, 4, 5, true), Verif::UneCase);
    EXPECT_EQ(p.Case(4, 7), 5);
    EXPECT_EQ(Regles::Deplace(p, 4, 7, 4, 6, true), Verif::Permis);
    EXPECT_EQ(p.Case(4, 7), Codes::Vide);
    EXPECT_EQ(p.Case(4, 6), 5);
}

// Every pair of kinds where a rule of the table differs from plain rank order, both ways,
// then every pair of ranks. The board decides through this one table (tests/test_combat.cpp).
TEST(ResoudCombat, TableOfTheRules) {
    // An attack on a flag gives the flag's own code, 12 or 25, whatever the attacker. The spy, 10
    // or 23, beats the enemy marshal only when it attacks: 10 against 14 wins, 14 against 10 wins
    // too. A bomb, 11 or 24, stops the attacker unless it is a miner, 8 or 21.
    const struct {
        int a, d, attendu;
    } cas[] = {
        {5, 19, Combat::Gagne},
        {20, 7, Combat::Egalite},
        {3, 24, Combat::Perd},
        {8, 24, Combat::Gagne},
        {23, 1, Combat::Gagne},
        {1, 23, Combat::Gagne},
        {10, 15, Combat::Perd},
        {10, 23, Combat::Egalite},
        {14, 10, Combat::Gagne},
        {22, 10, Combat::Gagne},
        {10, 25, 25},
        {22, 12, 12},
        {1, 25, 25},
        {21, 11, Combat::Gagne},
        {14, 11, Combat::Perd},
        {9, 14, Combat::Perd},
        {14, 9, Combat::Gagne},
        {2, 14, Combat::Perd},
        {17, 4, Combat::Egalite},
        {21, 7, Combat::Perd},
        {7, 21, Combat::Gagne},
        {10, 14, Combat::Gagne},
        {23, 10, Combat::Egalite},
        {9, 23, Combat::Gagne},
        {1, 24, Combat::Perd},
        {1, 14, Combat::Egalite},
        {22, 25, 25},
        {14, 12, 12},
        {9, 22, Combat::Egalite},
        {2, 16, Combat::Gagne},
        {16, 2, Combat::Perd},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Regles::ResoudCombat(c.a, c.d), c.attendu) << c.a << " attacks " << c.d;
    // Every ranked pair, both colours attacking: the smaller rank wins.
    for (int a = 1; a <= 9; ++a)
        for (int d = 1; d <= 9; ++d) {
            // Rank 1 is the strongest: 2 attacking 5 gives Gagne, 5 attacking 2 gives Perd, 5
            // attacking 5 gives Egalite.
            const int attendu = a == d ? Combat::Egalite : (a < d ? Combat::Gagne : Combat::Perd);
            // Adding 13 makes a piece blue, so the first line has red attacking and the second has
            // blue, with the same result expected.
            EXPECT_EQ(Regles::ResoudCombat(a, d + 13), attendu) << a << " vs " << d;
            EXPECT_EQ(Regles::ResoudCombat(a + 13, d), attendu) << a << " vs " << d;
        }
}

struct TCasJoue {
    const char* nom;
    const char* position;
    int cD, lD, cA, lA;
    // 99 is a move without a fight, a positive code is the target that fell, 0 means both fell,
    // and a negative value is the code of the target that held: -24 is a loss against blue's bomb.
    int resultat;              // the history outcome
    std::vector<int> elimines; // appended, in order
    int codeArrivee;           // what the target cell holds afterwards
    bool origineVide;
    bool drapeau;
};

class JoueEtRejoue : public ::testing::TestWithParam<TCasJoue> {};

// Runs the same move twice on equal boards: Joue works the combat out from the codes,
// AppliqueResultat only follows the outcome it is given. Both must leave the same cells.
TEST_P(JoueEtRejoue, LeavesTheGridAsTheRulesSay) {
    const TCasJoue& cas = GetParam();
    TPosition p = Position(cas.position);
    // Read before the move, since the origin is emptied by it.
    const int avant = p.Case(cas.cD, cas.lD);
    const TIssue issue = Regles::Joue(p, cas.cD, cas.lD, cas.cA, cas.lA);
    EXPECT_EQ(issue.resultat, cas.resultat);
    EXPECT_EQ(issue.attaquant, avant);
    EXPECT_EQ(issue.drapeauPris, cas.drapeau);
    // Elimines has a fixed size and only its first NbElimines entries count, so just that part is
    // compared.
    EXPECT_EQ(std::vector<int>(p.Elimines.begin(), p.Elimines.begin() + p.NbElimines),
              cas.elimines);
    EXPECT_EQ(p.Case(cas.cA, cas.lA), cas.codeArrivee);
    EXPECT_EQ(p.Libre(cas.cD, cas.lD), cas.origineVide);

    // The replay reaches the same grid from the outcome value alone.
    TPosition q = Position(cas.position);
    ASSERT_TRUE(Regles::AppliqueResultat(q, cas.cD, cas.lD, cas.cA, cas.lA, cas.resultat));
    EXPECT_EQ(q.Cases, p.Cases);
    EXPECT_EQ(q.NbElimines, 0) << "the replay keeps no eliminated pieces";
}

// When both fall, the target goes into the list before the attacker: blue's 20 attacking red's 7
// gives {7, 20} and an empty target cell. When the attacker loses, it alone is listed and the bomb
// stays in its cell. The origin is empty in each case, won or lost.
const TCasJoue casJoue[] = {
    {"PlainMove", "5@4,7", 4, 7, 4, 6, 99, {}, 5, true, false},
    {"CapitaineTakesLieutenant", "5@4,7 19@4,6", 4, 7, 4, 6, 19, {19}, 5, true, false},
    {"SergentsBothFallTargetFirst",
     "20@4,3 7@4,4",
     4,
     3,
     4,
     4,
     0,
     {7, 20},
     Codes::Vide,
     true,
     false},
    {"ColonelFallsOnBomb", "3@4,7 24@4,6", 4, 7, 4, 6, -24, {3}, 24, true, false},
    {"MinerDefusesBomb", "8@4,7 24@4,6", 4, 7, 4, 6, 24, {24}, 8, true, false},
    {"ScoutTakesFlagFromAfar", "22@0,0 12@0,4", 0, 0, 0, 4, 12, {12}, 22, true, true},
};

INSTANTIATE_TEST_SUITE_P(Table, JoueEtRejoue, ::testing::ValuesIn(casJoue),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(AppliqueResultat, RefusesRecordsThatDoNotFit) {
    // The board has red's 5 in (4,7) and blue's 19 in (4,6). A record may fail by its cells or by
    // its outcome: 99 cannot end on an occupied cell, 13 does not match the 19 that stands there,
    // and 19 cannot be taken in the empty cell (3,7).
    const struct {
        const char* nom;
        int cD, lD, cA, lA, resultat;
    } cas[] = {
        {"origin off the board", 10, 0, 4, 6, 99},
        {"target off the board", 4, 7, 4, 10, 99},
        {"negative column", -1, 7, 4, 6, 99},
        {"empty origin", 5, 5, 5, 4, 99},
        {"lake origin", 2, 4, 2, 3, 99},
        {"move onto a piece", 4, 7, 4, 6, 99},
        {"outcome names no piece", 4, 7, 4, 6, 13},
        {"outcome beyond the codes", 4, 7, 4, 6, 40},
        {"fight on an empty cell", 4, 7, 3, 7, 19},
        {"same cell", 4, 7, 4, 7, 99},
    };
    for (const auto& c : cas) {
        // The position is rebuilt for each record and compared whole, so a refusal that had
        // already emptied the origin would be seen.
        TPosition p = Position("5@4,7 19@4,6");
        const TPosition avant = p;
        EXPECT_FALSE(Regles::AppliqueResultat(p, c.cD, c.lD, c.cA, c.lA, c.resultat)) << c.nom;
        EXPECT_EQ(p, avant) << c.nom;
    }
}

TEST(Elimine, IgnoresEmptyCellsLakesAndAFullList) {
    TPosition p = Position("5@0,0");
    // In turn an empty cell, a lake and a cell off the grid: none of them adds to the list, and
    // the lake stays in place.
    Regles::Elimine(p, 5, 5);
    Regles::Elimine(p, 2, 4);
    Regles::Elimine(p, 20, 4);
    EXPECT_EQ(p.NbElimines, 0);
    EXPECT_EQ(p.Case(2, 4), Codes::Lac);
    // The count is set by hand to make the list look full. The piece must then stay on its cell,
    // for it would otherwise vanish from both the board and the list.
    p.NbElimines = TPosition::MaxElimines;
    Regles::Elimine(p, 0, 0);
    EXPECT_EQ(p.NbElimines, TPosition::MaxElimines);
    EXPECT_EQ(p.Case(0, 0), 5);
}

// A half turn sends (c,l) to (9-c, 9-l), so (3,6) goes to (6,3). The lakes land on each other's
// cells, and a second turn gives back the first position.
TEST(Retourne, HalfTurnMapsCellsAndKeepsTheLakes) {
    TPosition p = Position("5@0,9 19@9,0 7@3,6");
    const TPosition avant = p;
    Regles::Retourne(p);
    EXPECT_EQ(p.Case(9, 0), 5);
    EXPECT_EQ(p.Case(0, 9), 19);
    EXPECT_EQ(p.Case(6, 3), 7);
    for (const auto& l : Grille::Lacs) EXPECT_EQ(p.Case(l.colonne, l.ligne), Codes::Lac);
    Regles::Retourne(p);
    EXPECT_EQ(p, avant);
}

TEST(ExportePosition, TurnedOrAsItIs) {
    const TPosition p = Position("5@0,9 19@9,0");
    int codes[100];
    Regles::ExportePosition(p, codes, true);
    // With true, the index is 10 * column + row: (0,9) is at 9, (9,0) at 90 and the lake cell
    // (2,4) at 24.
    EXPECT_EQ(codes[9], 5);
    EXPECT_EQ(codes[90], 19);
    EXPECT_EQ(codes[24], Codes::Lac);
    EXPECT_EQ(codes[0], Codes::Vide);
    Regles::ExportePosition(p, codes, false);
    // With false, the index is 99 minus that value, so the two pieces change places: the 5 is at
    // 90 and the 19 at 9.
    EXPECT_EQ(codes[99 - 9], 5);
    EXPECT_EQ(codes[99 - 90], 19);
}

// The generator agrees with the move check on every cell pair, on positions that exercise
// scouts, lakes, edges and blocked pieces.
TEST(GenereCoups, AgreesWithTheMoveCheckEverywhere) {
    const char* positions[] = {
        "9@0,9 14@1,6 9@5,5 22@5,1 11@9,9 12@8,9 3@4,8 19@4,7 10@0,0",
        "22@1,0 9@9,4 14@8,2 1@0,4 24@1,4 25@0,5 23@9,9",
        "9@4,4 9@5,4 22@4,3 22@5,3 9@0,5 8@8,5 21@8,6",
    };
    for (const char* texte : positions) {
        const TPosition p = Position(texte);
        for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue}) {
            TCoup coups[Regles::MaxCoups];
            const int n = Regles::GenereCoups(p, couleur, coups);
            std::set<std::tuple<int, int, int, int>> generes;
            for (int i = 0; i < n; ++i)
                generes.insert({coups[i].colonneDepart, coups[i].ligneDepart,
                                coups[i].colonneArrivee, coups[i].ligneArrivee});
            // The set drops duplicates, so a smaller size than n means that a move was generated
            // twice.
            EXPECT_EQ(int(generes.size()), n) << "no move twice";
            std::set<std::tuple<int, int, int, int>> attendus;
            for (int cD = 0; cD < 10; ++cD)
                for (int lD = 0; lD < 10; ++lD) {
                    const int code = p.Case(cD, lD);
                    if (code <= 0 || Codes::Couleur(code) != couleur) continue;
                    for (int cA = 0; cA < 10; ++cA)
                        for (int lA = 0; lA < 10; ++lA) {
                            const int cible = p.Case(cA, lA);
                            bool ok;
                            // The kind of target decides the question put to the check: an empty
                            // cell is asked as a move, an enemy piece as an attack. A cell with an
                            // own piece or a lake is no target.
                            if (cible == Codes::Vide)
                                ok = Regles::VerifieDeplacement(p, cD, lD, cA, lA, true, true) == 0;
                            else if (cible > 0 && Codes::Couleur(cible) != couleur)
                                ok =
                                    Regles::VerifieDeplacement(p, cD, lD, cA, lA, false, true) == 0;
                            else
                                ok = false;
                            if (ok) attendus.insert({cD, lD, cA, lA});
                        }
                }
            EXPECT_EQ(generes, attendus) << texte << " colour " << couleur;
        }
    }
}

// Red has just a bomb and a flag, with free cells around them, so it is their kind and not the
// lack of room that blocks it. Blue's single piece is enough to let it play.
TEST(GenereCoups, SideWithOnlyBombsAndFlagCannotMove) {
    const TPosition p = Position("11@0,9 12@1,9 14@5,0");
    EXPECT_FALSE(Regles::PeutJouer(p, Codes::CouleurRouge));
    EXPECT_TRUE(Regles::PeutJouer(p, Codes::CouleurBleue));
}

TEST(Placement, ReserveHoldsFortyPiecesOfTheRightKinds) {
    TPosition p = TPosition::Nouvelle();
    ASSERT_TRUE(Regles::RemplitReserve(p, Codes::JoueurBleu));
    // A full reserve refuses a second filling, even for the other player, so the blue pieces
    // counted below are those of the first call.
    EXPECT_FALSE(Regles::RemplitReserve(p, Codes::JoueurRouge)) << "reserve already full";
    // Indexed by kind, 1 to 12, with the colour taken off by Type; entry 0 is not used.
    int nb[13] = {};
    // Columns 10 to 13 with ten rows each are the forty cells of the reserve.
    for (int c = 10; c < 14; ++c)
        for (int r = 0; r < 10; ++r) {
            ASSERT_TRUE(Codes::EstBleu(p.Case(c, r)));
            ++nb[Codes::Type(p.Case(c, r))];
        }
    for (int t = 1; t <= 12; ++t) EXPECT_EQ(nb[t], Codes::NbParType[t]) << "kind " << t;
    EXPECT_EQ(p.Case(10, 0), 23) << "the spy comes first";
    EXPECT_FALSE(Regles::PlacementComplet(p));
}

TEST(Placement, AutomaticPlacementFillsTheFourBackRows) {
    // The clock value is passed in as a parameter, so each run can be repeated; several values, 0
    // among them, must all give a full placement.
    for (std::time_t horloge : {std::time_t(0), std::time_t(1700000000), std::time_t(42)}) {
        SCOPED_TRACE(::testing::Message() << "horloge " << horloge);
        TPosition p = TPosition::Nouvelle();
        Regles::RemplitReserve(p, Codes::JoueurRouge);
        int rappels = 0;
        // The callback is told of each piece as it is placed, once for each of the forty. The last
        // argument is the target row, which must lie in red's rows 6 to 9.
        Regles::PlacementAutomatique(p, horloge, [&](int, int, int, int lA) {
            ++rappels;
            EXPECT_GE(lA, 6);
        });
        EXPECT_EQ(rappels, 40);
        EXPECT_TRUE(Regles::PlacementComplet(p));
        for (int r = 6; r < 10; ++r)
            for (int c = 0; c < 10; ++c) EXPECT_TRUE(Codes::EstRouge(p.Case(c, r)));
    }
}

// In a composed game the pieces left in the reserve do not matter once the flag has left it: the 5
// is still in (11,0) when the placement counts as complete.
TEST(Placement, ComposedGameIsCompleteOnceTheFlagIsOut) {
    TPosition p = Position("12@10,0 5@11,0", true);
    EXPECT_FALSE(Regles::PlacementComplet(p));
    p.FixeCase(10, 0, Codes::Vide);
    EXPECT_TRUE(Regles::PlacementComplet(p));
}

} // namespace
