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

TEST(Geometrie, LakesAreEightCellsSymmetricUnderHalfTurn) {
    int lacs = 0;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (Grille::EstLac(c, r)) {
                ++lacs;
                EXPECT_TRUE(Grille::EstLac(9 - c, 9 - r)) << c << "," << r;
            }
    EXPECT_EQ(lacs, 8);
}
