// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "core/Regles.h"
#include "game/Partie.h"

#include <vector>

// The move check over a small position built for each case, as the game asks it of a piece
// dropped on the board: with the movement rules in play, cells only in placement.
struct TPose {
    // Column and row can also name a reserve cell: the placement cases start from column 12, row 3
    // and move to the board.
    int code, colonne, ligne;
};
// One row of the table: a position, one move and the code expected back. The members are filled in
// order, so the optional origin has to stay last for rows to leave it out.
struct TCasDeplacement {
    const char* nom;
    TPhase phase;
    std::vector<TPose> pieces; // the first one moves
    int cA, lA;
    // True calls Deplace, which changes the position when it accepts; false calls
    // VerifieDeplacement, which must leave it untouched even on 0.
    bool effectuer;
    // 0 accepts the move, -1 is a drop on the starting cell, and the positive codes are refusals.
    int attendu;
    // A row with no pieces must give both, since the fallback reads pieces[0].
    int cD = -1, lD = -1; // the origin, when it is not the first piece's cell
};

TEST(Deplacements, ResultCodesFollowTheRules) {
    // Scouts appear as 9 and 22 and bombs as 11 and 24, so both sides are tried. Code 7 concerns
    // only cells strictly between the ends: for a scout going from (0,9) to (0,3), an enemy at
    // (1,6) touches the path cell (0,6) and gives 7, while one at (1,9) or (1,2) lies beside an
    // end and gives 0.
    const TCasDeplacement cas[] = {
        {"capitaine one cell", phJeu, {{5, 4, 7}}, 4, 6, true, 0},
        {"capitaine two cells", phJeu, {{5, 4, 7}}, 4, 5, true, 3},
        {"capitaine sideways two", phJeu, {{5, 4, 7}}, 6, 7, true, 3},
        {"capitaine diagonal", phJeu, {{5, 4, 7}}, 5, 6, true, 2},
        {"bomb forward", phJeu, {{11, 4, 7}}, 4, 6, true, 6},
        {"bomb diagonal gives 2 before 6", phJeu, {{24, 4, 7}}, 5, 6, true, 2},
        {"flag", phJeu, {{25, 0, 0}}, 0, 1, true, 6},
        {"lake cell cannot move", phJeu, {}, 2, 3, false, 6, 2, 4},
        {"own cell", phJeu, {{1, 4, 7}}, 4, 7, true, -1},
        {"both cells empty", phJeu, {}, 4, 8, true, -1, 4, 8},
        {"empty origin", phJeu, {{1, 0, 0}}, 5, 5, false, 1, 5, 6},
        {"occupied destination", phJeu, {{1, 4, 7}, {2, 4, 6}}, 4, 6, true, 1},
        {"onto a lake", phJeu, {{1, 2, 6}}, 2, 5, true, 1},
        {"column outside", phJeu, {{1, 4, 7}}, 14, 7, true, 1},
        {"row outside", phJeu, {{1, 4, 7}}, 4, -1, true, 1},
        {"scout long free column", phJeu, {{9, 0, 9}}, 0, 3, true, 0},
        {"scout enemy beside path", phJeu, {{9, 0, 9}, {14, 1, 6}}, 0, 3, true, 7},
        {"scout own piece beside path", phJeu, {{9, 0, 9}, {2, 1, 6}}, 0, 3, true, 0},
        {"scout piece on path", phJeu, {{9, 0, 9}, {2, 0, 6}}, 0, 3, true, 5},
        {"scout enemy on path", phJeu, {{9, 0, 9}, {15, 0, 6}}, 0, 3, true, 5},
        {"scout into lake along row 4", phJeu, {{9, 0, 4}}, 4, 4, true, 5},
        {"scout beside a lake", phJeu, {{22, 4, 0}}, 4, 9, true, 0},
        {"scout enemy beside destination diagonal", phJeu, {{9, 0, 9}, {14, 1, 2}}, 0, 3, true, 0},
        {"scout enemy beside origin", phJeu, {{9, 0, 9}, {14, 1, 9}}, 0, 3, true, 0},
        {"scout enemy right of path along a row", phJeu, {{9, 0, 0}, {20, 2, 1}}, 5, 0, true, 7},
        {"scout attack five away", phJeu, {{9, 0, 9}, {14, 0, 4}}, 0, 4, false, 0},
        {"scout attack, enemy beside path",
         phJeu,
         {{9, 0, 9}, {14, 0, 4}, {15, 1, 7}},
         0,
         4,
         false,
         7},
        {"scout moving right to left", phJeu, {{22, 9, 0}, {1, 4, 1}}, 0, 0, true, 7},
        {"scout diagonal", phJeu, {{9, 0, 9}}, 3, 6, true, 2},
        {"spy moves one cell", phJeu, {{10, 0, 9}}, 0, 7, true, 3},
        {"placement: reserve to board", phPlacement, {{1, 12, 3}}, 4, 8, true, 0},
        {"placement: far and diagonal", phPlacement, {{11, 12, 3}}, 0, 0, true, 0},
        {"placement: onto a piece", phPlacement, {{1, 12, 3}, {2, 4, 8}}, 4, 8, true, 1},
        {"waiting: no move rules", phAttente, {{11, 4, 7}}, 9, 9, true, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TPosition p = TPosition::Nouvelle();
        for (const auto& piece : c.pieces) {
            // A row that puts a piece on a taken cell stops the whole test here, rather than
            // checking a position other than the one written.
            ASSERT_TRUE(p.Libre(piece.colonne, piece.ligne));
            p.FixeCase(piece.colonne, piece.ligne, piece.code);
        }
        // Placement and waiting both pass false, which is why a bomb may go from (4,7) to (9,9)
        // there.
        const bool enJeu = c.phase == phJeu;
        const int cD = c.cD >= 0 ? c.cD : c.pieces[0].colonne;
        const int lD = c.lD >= 0 ? c.lD : c.pieces[0].ligne;
        // Copied before the call because Deplace works on p itself.
        const TPosition avant = p;
        const int r = c.effectuer ? Regles::Deplace(p, cD, lD, c.cA, c.lA, enJeu)
                                  : Regles::VerifieDeplacement(p, cD, lD, c.cA, c.lA, false, enJeu);
        EXPECT_EQ(r, c.attendu);
        // The emptiness test protects pieces[0] below.
        if (r == 0 && c.effectuer && !c.pieces.empty()) {
            EXPECT_EQ(p.Case(c.cA, c.lA), c.pieces[0].code);
            // The piece must have moved, not been duplicated.
            EXPECT_EQ(p.Case(cD, lD), Codes::Vide);
        } else {
            // Reached by refusals, by -1 and by accepted moves that were only checked, such as the
            // scout's attack.
            EXPECT_TRUE(p.Cases == avant.Cases) << "nothing changes";
        }
    }
}

// These texts are compared whole, so any change of wording, accent or line break has to be made
// here too.
TEST(MessagesDeplacement, FixedTableOfTexts) {
    EXPECT_EQ(TPartie::MessageDeplacement(1), "Erreur : Coordonnées invalides");
    EXPECT_EQ(TPartie::MessageDeplacement(2),
              "Un déplacement ne peut se faire que dans un seul sens");
    EXPECT_EQ(TPartie::MessageDeplacement(3),
              "Ce pion ne peut pas être déplacé de plus d'une case");
    EXPECT_EQ(TPartie::MessageDeplacement(5),
              "Un pion ne peut pas sauter au-dessus d'un autre pion ou au-dessus d'un lac");
    EXPECT_EQ(TPartie::MessageDeplacement(6), "Ce pion ne peut pas être déplacé");
    EXPECT_EQ(TPartie::MessageDeplacement(7),
              "Un pion ne peut pas :\n - Sauter un pion\n - Dépasser un pion ennemi (passer "
              "au-dessus d'une case située à côté d'un pion ennemi)");
    // Dropping a piece back on its own cell is no error, so it has no text.
    EXPECT_TRUE(TPartie::MessageDeplacement(-1).isEmpty());
    // The loop also takes in 0 and 4, which have no expected text above.
    for (int r = 0; r <= 7; ++r) EXPECT_LE(TPartie::MessageDeplacement(r).size(), 149);
}
