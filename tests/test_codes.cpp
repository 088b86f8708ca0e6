// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "game/Images.h"

#include <gtest/gtest.h>

using namespace Geometrie;

// Each code's picture and name, including the lake and the two hidden faces.
TEST(Codes, PicturesAndNamesFollowTheCode) {
    struct {
        int code;
        const char* image;
        const char* nom;
    } const cas[] = {
        {0, "res/pion_vide.bmp", "Zone interdite"},
        {1, "res/pion_rouge_1.bmp", "Pion rouge : Maréchal"},
        {9, "res/pion_rouge_9.bmp", "Pion rouge : Éclaireur"},
        {10, "res/pion_rouge_espion.bmp", "Pion rouge : Espion"},
        {12, "res/pion_rouge_drapeau.bmp", "Pion rouge : Drapeau"},
        {13, "res/pion_rouge.bmp", "Pion rouge : Unité ennemie"},
        {14, "res/pion_bleu_1.bmp", "Pion bleu : Maréchal"},
        {21, "res/pion_bleu_8.bmp", "Pion bleu : Démineur"},
        {24, "res/pion_bleu_bombe.bmp", "Pion bleu : Bombe"},
        {26, "res/pion_bleu.bmp", "Pion bleu : Unité ennemie"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Codes::Image(c.code), QString::fromUtf8(c.image)) << c.code;
        EXPECT_EQ(Codes::Nom(c.code), c.nom) << c.code;
    }
    EXPECT_EQ(Codes::FichierCurseur(22), "res/pion_bleu_9.cur");
    EXPECT_TRUE(Codes::FichierCurseur(0).isEmpty());
}

TEST(Codes, NamesFitTheirTwentyNineCharacterSlots) {
    for (int code = 0; code < Codes::NbCodes; ++code) {
        EXPECT_LE(QString::fromStdString(Codes::Nom(code)).size(), 29) << code;
        EXPECT_LE(Codes::Image(code).size(), 29) << code;
    }
}

TEST(Codes, BlueCodeIsRedKindPlusThirteen) {
    EXPECT_EQ(Codes::Type(22), 9);
    EXPECT_EQ(Codes::Type(9), 9);
    EXPECT_EQ(Codes::Type(25), 12);
    int total = 0;
    for (int k = 1; k <= 12; ++k) total += Codes::NbParType[k];
    EXPECT_EQ(total, 40);
}

// Pixel positions of cells and the way back, at the corners of board and reserve.
TEST(Geometrie, CellsAndPixelsRoundTrip) {
    struct {
        int colonne, ligne, gauche, haut;
    } const cas[] = {{0, 0, 8, 39}, {9, 9, 395, 426}, {10, 0, 446, 39}, {13, 9, 575, 426}};
    for (const auto& c : cas) {
        EXPECT_EQ(Gauche(c.colonne), c.gauche);
        EXPECT_EQ(Haut(c.ligne), c.haut);
        EXPECT_EQ(ColonneDe(c.gauche), c.colonne);
        EXPECT_EQ(LigneDe(c.haut), c.ligne);
    }
}

TEST(Geometrie, DropPointsMapToCells) {
    EXPECT_EQ(ColonneDuPoint(436), 9);
    EXPECT_EQ(LigneDuPoint(100), 2);
    EXPECT_EQ(ColonneDuPoint(446), 10);
    EXPECT_EQ(ColonneDuPoint(615), 13);
    EXPECT_EQ(LigneDuPoint(266), 5);
    EXPECT_EQ(LigneDuPoint(267), 6);
}

// The half turn the tests show cells by (CaseMontree), against cells written out by hand:
// corners and cells of both camps go to (9 − column, 9 − row), the eight lakes onto lakes,
// the reserve columns stay where they are, and a board that is not turned moves nothing.
// The rules' own half turn of a position agrees with it on every cell of the grid.
TEST(Geometrie, HalfTurnMapsCellsWrittenOutByHand) {
    struct {
        int colonne, ligne, colonneTournee, ligneTournee;
    } const cas[] = {
        // Corners and cells of both camps.
        {0, 0, 9, 9},
        {9, 9, 0, 0},
        {9, 0, 0, 9},
        {0, 9, 9, 0},
        {3, 8, 6, 1},
        {0, 3, 9, 6},
        {4, 6, 5, 3},
        {4, 5, 5, 4},
        {8, 1, 1, 8},
        // The lakes.
        {2, 4, 7, 5},
        {3, 4, 6, 5},
        {6, 4, 3, 5},
        {7, 4, 2, 5},
        {2, 5, 7, 4},
        {3, 5, 6, 4},
        {6, 5, 3, 4},
        {7, 5, 2, 4},
        // The reserve.
        {10, 0, 10, 0},
        {13, 9, 13, 9},
        {11, 4, 11, 4},
        {12, 7, 12, 7},
    };
    for (const auto& c : cas) {
        const Grille::TCase tournee = CaseMontree(c.colonne, c.ligne, true);
        EXPECT_EQ(tournee.colonne, c.colonneTournee) << c.colonne << "," << c.ligne;
        EXPECT_EQ(tournee.ligne, c.ligneTournee) << c.colonne << "," << c.ligne;
        const Grille::TCase telle = CaseMontree(c.colonne, c.ligne, false);
        EXPECT_EQ(telle.colonne, c.colonne) << c.colonne << "," << c.ligne;
        EXPECT_EQ(telle.ligne, c.ligne) << c.colonne << "," << c.ligne;
        EXPECT_EQ(Grille::EstLac(c.colonneTournee, c.ligneTournee),
                  Grille::EstLac(c.colonne, c.ligne))
            << c.colonne << "," << c.ligne;
    }
    int lacs = 0;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (Grille::EstLac(c, r)) {
                ++lacs;
                const auto [ct, rt] = CaseMontree(c, r, true);
                EXPECT_TRUE(Grille::EstLac(ct, rt)) << c << "," << r;
            }
    EXPECT_EQ(lacs, 8);

    // Every cell of the grid holds a value of its own (1..92 on the board, −2..−41 in the
    // reserve, the lakes theirs); after the rules' half turn each value stands where
    // CaseMontree puts its cell.
    TPosition p = TPosition::Nouvelle();
    int valeur = 1;
    for (int c = 0; c < Grille::NbColonnes; ++c)
        for (int r = 0; r < Grille::NbLignes; ++r)
            if (c >= Grille::NbColonnesPlateau)
                p.FixeCase(c, r, -2 - ((c - Grille::NbColonnesPlateau) * Grille::NbLignes + r));
            else if (!Grille::EstLac(c, r))
                p.FixeCase(c, r, valeur++);
    TPosition tournee = p;
    Regles::Retourne(tournee);
    for (int c = 0; c < Grille::NbColonnes; ++c)
        for (int r = 0; r < Grille::NbLignes; ++r) {
            const auto [ct, rt] = CaseMontree(c, r, true);
            EXPECT_EQ(tournee.Case(ct, rt), p.Case(c, r)) << c << "," << r;
        }
}
