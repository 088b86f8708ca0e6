// SPDX-License-Identifier: GPL-3.0-or-later
// Play comfort: the last move's cells marked, the whole board revealed at the end.

#include "Outils.h"
#include "game/Marque.h"
#include "game/Partie.h"
#include "ui/Unit3.h"

#include <QAction>

namespace {

class Confort : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    std::array<int, 4> Marques() const { return Plateau()->LitMarques(); }
};

} // namespace

// The other side's last move is marked once its screen is lifted, as this side sees the
// board, and only until this side plays.
TEST_F(Confort, LastMoveIsMarkedAfterTheHandOver) {
    JeuEnCours();
    PosePosition({{5, 4, 6}, {12, 0, 9}, {25, 9, 0}, {19, 8, 2}});
    EXPECT_FALSE(Plateau()->MarquesVisibles()) << "nothing played yet";
    ASSERT_EQ(MainWindow->Partie->JoueCoup(4, 6, 4, 5).verification, Verif::Permis);
    EXPECT_FALSE(Plateau()->MarquesVisibles()) << "blue's screen is up";
    MainWindow->Partie->DevoileJoueur();
    EXPECT_TRUE(Plateau()->MarquesVisibles());
    EXPECT_EQ(Marques(), (std::array<int, 4>{5, 3, 5, 4})) << "turned with the board";
    // Nothing hidden shows: red's piece stays face down for blue.
    EXPECT_EQ(Plateau()->LitCase(5, 4)->LitImage(), "res/pion_rouge.bmp");
    // Blue plays: the mark goes, and red sees blue's move once its screen is lifted.
    ASSERT_EQ(MainWindow->Partie->JoueCoup(1, 7, 1, 6).verification, Verif::Permis);
    EXPECT_FALSE(Plateau()->MarquesVisibles());
    MainWindow->Partie->DevoileJoueur();
    EXPECT_EQ(Marques(), (std::array<int, 4>{8, 2, 8, 3}));
    EXPECT_TRUE(Plateau()->MarquesVisibles());
    EXPECT_EQ(Plateau()->LitCase(8, 3)->LitImage(), "res/pion_bleu.bmp");
}

TEST_F(Confort, AnAttackMarksTheCellThatFought) {
    JeuEnCours();
    PosePosition({{3, 4, 6}, {24, 4, 5}, {12, 0, 9}, {25, 9, 0}});
    MainWindow->Partie->JoueCoup(4, 6, 4, 5); // the Colonel falls on the bomb
    MainWindow->Partie->DevoileJoueur();
    EXPECT_EQ(Marques(), (std::array<int, 4>{5, 3, 5, 4}));
    EXPECT_TRUE(Plateau()->MarquesVisibles());
    EXPECT_FALSE(Plateau()->LitCase(5, 3)) << "the attacker's cell is empty";
    EXPECT_EQ(Plateau()->LitCase(5, 4)->LitCode(), 24);
}

TEST_F(Confort, ComposedGameMarksEveryMoveAtOnce) {
    JeuEnCours(true);
    PosePosition({{5, 4, 6}, {12, 0, 9}, {25, 9, 0}, {19, 8, 2}});
    MainWindow->Partie->JoueCoup(4, 6, 4, 5);
    EXPECT_TRUE(Plateau()->MarquesVisibles());
    EXPECT_EQ(Marques(), (std::array<int, 4>{4, 6, 4, 5}));
    MainWindow->Partie->JoueCoup(8, 2, 8, 3);
    EXPECT_EQ(Marques(), (std::array<int, 4>{8, 2, 8, 3}));
    // The frames stand above the board and below the pieces.
    const QObjectList enfants = MainWindow->ZoneClient()->children();
    const qsizetype plateau = enfants.indexOf(Plateau());
    const qsizetype piece = enfants.indexOf(Plateau()->LitCase(8, 3));
    for (QObject* o : enfants)
        if (dynamic_cast<TMarque*>(o)) {
            EXPECT_GT(enfants.indexOf(o), plateau);
            EXPECT_LT(enfants.indexOf(o), piece);
        }
}

TEST_F(Confort, RevealCommandOnlyOnAFinishedGame) {
    EXPECT_FALSE(MainWindow->M_Reveler->isEnabled());
    JeuEnCours();
    EXPECT_FALSE(MainWindow->M_Reveler->isEnabled());
    PosePosition({{9, 0, 9}, {12, 5, 9}, {25, 0, 5}, {14, 9, 0}, {18, 8, 0}});
    MainWindow->Partie->JoueCoup(0, 9, 0, 5); // the scout takes the flag
    ASSERT_EQ(Plateau()->LitPhase(), phAttente);
    EXPECT_TRUE(MainWindow->M_Reveler->isEnabled()) << "once the winner window is closed";
    EXPECT_EQ(Plateau()->LitCase(9, 0)->LitImage(), "res/pion_bleu.bmp");
    MainWindow->M_Reveler->trigger();
    EXPECT_EQ(Plateau()->LitCase(9, 0)->LitImage(), "res/pion_bleu_1.bmp");
    EXPECT_EQ(Plateau()->LitCase(8, 0)->LitImage(), "res/pion_bleu_5.bmp");
    EXPECT_EQ(Plateau()->LitCase(0, 5)->LitImage(), "res/pion_rouge_9.bmp");
    EXPECT_NE(Plateau()->LitCase(0, 5)->LitModeGlisser(), dmAutomatic);
    EXPECT_EQ(Plateau()->LitCase(0, 5)->LitCode(), 9) << "the board is as the game ended";
    MainWindow->M_NouveauClick();
    EXPECT_FALSE(MainWindow->M_Reveler->isEnabled());
}
