// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "files/Historique.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Geometrie;

// Plays attacks through the real windows: each test lays out a few pieces, drops one on another,
// then reads the result from the board, the history log, the statistics window and the modal
// windows recorded in repondeur. Piece codes carry the colour, blue being the red kind plus 13, so
// 19 is the blue kind 6. A second fixture checks the statistics window, whose numbers come from a
// replaceable source that it calls when shown or refreshed. Board, game and windows are shared
// within a test, so the order of moves, clicks and FormShow calls matters.
class Attaque : public TFenetresTest {
protected:
    // This override hides the base SetUp, which therefore has to be called explicitly. Each test
    // then starts with a game in play, ready for PosePosition.
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        JeuEnCours();
    }
    // Looks the board up on every call instead of keeping it, so the tests follow whatever game
    // MainWindow holds at that moment. The game keeps ownership of the board.
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    // The first pair is the attacker's cell and the second the target's, as currently displayed.
    // Both must hold a piece, because LitCase gives nullptr for an empty cell. The drop lands on
    // the target piece itself, at (20, 20) inside it, and not on the board.
    void Attaquer(int cA, int lA, int cC, int lC) {
        Depose(Plateau()->LitCase(cC, lC), Plateau()->LitCase(cA, lA), {20, 20});
    }
    // The outcome the history log received for the last move.
    int Issue() const { return MainWindow->Partie->Historique->LitDernier().Resultat; }
    // Columns 0 to 2 count pieces in play (both colours, red, blue) and columns 3 to 5 the
    // eliminated ones in the same order. Kinds run from 1 but the array from 0: Ligne(7, 3) reads
    // [3][6], the eliminated sergeants of both colours.
    int Ligne(int type, int colonne) const { return StatWindow->LitComptes()[colonne][type - 1]; }
};

// A win logs the beaten piece's code as a positive number: the lieutenant is 6 + 13 = 19. The
// loser is the latest entry in the eliminated list, hence index n - 1.
TEST_F(Attaque, AttackerWinsAndTakesTheCell) {
    PosePosition({{5, 4, 7}, {19, 4, 6}, {25, 0, 0}});
    TPion* capitaine = Plateau()->LitCase(4, 7);
    TPion* lieutenant = Plateau()->LitCase(4, 6);
    Attaquer(4, 7, 4, 6);
    const int n = Plateau()->LitNbElimines();
    EXPECT_EQ(Plateau()->LitElimine(n - 1), lieutenant);
    EXPECT_EQ(Plateau()->LitCase(4, 6), capitaine);
    EXPECT_EQ(Plateau()->LitCase(4, 7), nullptr);
    // The widget must move along with the grid entry, so its pixel position is checked as well as
    // its cell.
    EXPECT_EQ(capitaine->pos(), QPoint(Gauche(4), Haut(6)));
    EXPECT_EQ(Issue(), 19);
    EXPECT_EQ(StatWindow->LitVictoires(1), 1);
    EXPECT_EQ(StatWindow->LitDeplacements(), 1);
    ASSERT_EQ(repondeur.modales.size(), 1);
    EXPECT_EQ(repondeur.modales[0], CombatWindow);
    EXPECT_EQ(CombatWindow->LAttaqu->text(), "Pion rouge : Capitaine");
    EXPECT_EQ(CombatWindow->LVictime->text(), "Pion bleu : Lieutenant");
    EXPECT_EQ(CombatWindow->LVainqueur->text(), "Pion rouge : Capitaine");
    EXPECT_EQ(CombatWindow->PVictime->LitImage(), "res/pion_bleu_6.bmp");
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), 0) << "the turn passes after the window";
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
}

// A draw logs 0, credits neither colour with a victory and adds two entries to the eliminated
// list. Their order is part of the contract: the attacked piece goes to index avant and the
// attacker to avant + 1.
TEST_F(Attaque, EqualRanksBothFallTargetFirst) {
    PosePosition({{7, 4, 7}, {20, 4, 6}, {25, 0, 0}});
    TPion* rouge = Plateau()->LitCase(4, 7);
    TPion* bleu = Plateau()->LitCase(4, 6);
    // Read after the position is set, so the checks below measure only what the attack adds.
    const int avant = Plateau()->LitNbElimines();
    Attaquer(4, 7, 4, 6);
    ASSERT_EQ(Plateau()->LitNbElimines(), avant + 2);
    EXPECT_EQ(Plateau()->LitElimine(avant), bleu);
    EXPECT_EQ(Plateau()->LitElimine(avant + 1), rouge);
    EXPECT_EQ(Issue(), 0);
    EXPECT_EQ(StatWindow->LitVictoires(1) + StatWindow->LitVictoires(2), 0);
    EXPECT_EQ(CombatWindow->LVainqueur->text(), "Aucun vainqueur !");
    EXPECT_EQ(CombatWindow->PVainqueur->LitImage(), "res/pion_vide.bmp");
    // Statistics: both sergeants counted as eliminated, one move.
    StatWindow->FormShow();
    EXPECT_EQ(Ligne(7, 3), 2);
    EXPECT_EQ(Ligne(7, 4), 1);
    EXPECT_EQ(Ligne(7, 5), 1);
    EXPECT_EQ(StatWindow->LDeplacements->text(), "1");
    EXPECT_EQ(StatWindow->LVictoiresRouges->text(), "0");
}

// A lost attack logs the defender's code negated: the bomb is 11 + 13 = 24, so the outcome is -24.
// The winner stays in its own cell, and the attacker's cell is emptied.
TEST_F(Attaque, BombBeatsTheColonelAndStays) {
    PosePosition({{3, 4, 7}, {24, 4, 6}, {25, 0, 0}});
    TPion* bombe = Plateau()->LitCase(4, 6);
    TPion* colonel = Plateau()->LitCase(4, 7);
    Attaquer(4, 7, 4, 6);
    EXPECT_EQ(Plateau()->LitCase(4, 6), bombe);
    EXPECT_EQ(Plateau()->LitCase(4, 7), nullptr);
    EXPECT_EQ(Plateau()->LitElimine(Plateau()->LitNbElimines() - 1), colonel);
    EXPECT_EQ(StatWindow->LitVictoires(2), 1);
    EXPECT_EQ(Issue(), -24);
    EXPECT_EQ(CombatWindow->LVainqueur->text(), "Pion bleu : Bombe");
    EXPECT_EQ(CombatWindow->PVainqueur->LitImage(), "res/pion_bleu_bombe.bmp");
    StatWindow->FormShow();
    EXPECT_EQ(StatWindow->LVictoiresBleues->text(), "1");
}

// Two refusals in one game. The captain, kind 5, tries to go two rows, from 7 to 5. The scout's
// column is empty between rows 9 and 3, but blue 15 at (1, 6) stands right beside the path. A
// refusal leaves the phase and the player unchanged, so the second attempt can follow directly.
TEST_F(Attaque, IllegalAttackShowsItsMessageAndChangesNothing) {
    PosePosition({{5, 4, 7}, {19, 4, 5}, {9, 0, 9}, {14, 0, 3}, {15, 1, 6}, {25, 9, 0}});
    Attaquer(4, 7, 4, 5);
    Attaquer(0, 9, 0, 3);
    ASSERT_EQ(repondeur.messages.size(), 2);
    EXPECT_EQ(repondeur.messages[0].texte, "Ce pion ne peut pas être déplacé de plus d'une case");
    EXPECT_EQ(repondeur.messages[1].texte, TPartie::MessageDeplacement(7));
    EXPECT_TRUE(repondeur.modales.isEmpty());
    EXPECT_EQ(StatWindow->LitDeplacements(), 0);
    EXPECT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 0);
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), 1) << "the same side tries again";
}

// Taking the flag ends the game for good: no turn change, no screen, no further drop.
TEST_F(Attaque, ScoutTakingTheFlagEndsTheGame) {
    PosePosition({{9, 0, 9}, {12, 5, 9}, {25, 0, 5}, {14, 9, 0}});
    TPion* eclaireur = Plateau()->LitCase(0, 9);
    Attaquer(0, 9, 0, 5);
    EXPECT_EQ(Plateau()->LitCase(0, 5), eclaireur);
    // The flag logs like any other beaten piece: 12 + 13 = 25.
    EXPECT_EQ(Issue(), 25);
    // The phase is the same as after an ordinary attack. What sets the end of the game apart is
    // that the player stays 1 and saving is disabled.
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
    EXPECT_FALSE(MainWindow->M_Sauver->isEnabled());
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), 1);
    // Exactly one modal window: the winner window appears instead of the combat window, not after
    // it.
    ASSERT_EQ(repondeur.modales.size(), 1);
    EXPECT_EQ(repondeur.modales[0], VainqueurWindow);
    EXPECT_EQ(VainqueurWindow->LVainqueur->text(), "Joueur rouge");
    EXPECT_EQ(VainqueurWindow->PVainqueur->LitImage(), "res/pion_rouge.bmp");
    EXPECT_EQ(VainqueurWindow->LDrapeau->text(), "Pion bleu : Drapeau");
    EXPECT_EQ(VainqueurWindow->LUnite->text(), "Pion rouge : Éclaireur");
    EXPECT_EQ(VainqueurWindow->LitCouleurVainqueur(), 1);
    EXPECT_EQ(StatWindow->LitVictoires(1), 1);
    EXPECT_EQ(StatWindow->LitDeplacements(), 1);
    // No hand-over screen covers the board: the pieces stay shown and no screen is on top.
    EXPECT_FALSE(eclaireur->isHidden());
    // Qt moves a raised widget to the end of its parent's child list, so the last child is the one
    // drawn on top.
    const QObject* dessus = MainWindow->ZoneClient()->children().last();
    EXPECT_NE(dessus, Plateau()->LitEcranBleu());
    EXPECT_NE(dessus, Plateau()->LitEcranRouge());
    // No drop is accepted any more.
    EXPECT_FALSE(Accepte(Plateau(), eclaireur, {100, 100}));
    // The other camp's piece must refuse the drop too, since pieces receive drops separately from
    // the board.
    EXPECT_FALSE(Accepte(Plateau()->LitCase(9, 0), eclaireur, {10, 10}));
    // The statistics show the flag among blue's eliminated pieces.
    MainWindow->M_StatsClick();
    EXPECT_EQ(Ligne(12, 3), 1);
    EXPECT_EQ(Ligne(12, 5), 1);
    // The red flag at (5, 9) is still counted in play.
    EXPECT_EQ(Ligne(12, 1), 1);
}

TEST_F(Attaque, BlueTakingTheRedFlagShowsBlueAsWinner) {
    PosePosition({{12, 4, 7}, {19, 4, 6}, {1, 0, 9}});
    // Blue's turn: a red piece moves, then blue lifts its screen.
    Depose(Plateau(), Plateau()->LitCase(0, 9), QPoint(Gauche(0) + 20, Haut(8) + 20 - PlateauHaut));
    MainWindow->BJoueurBleuClick();
    ASSERT_EQ(MainWindow->Partie->LitJoueur(), 0);
    // In blue's view the lieutenant stands at (5,3) and the red flag at (5,2).
    ASSERT_EQ(Plateau()->LitCase(5, 3)->LitCode(), 19);
    Attaquer(5, 3, 5, 2);
    EXPECT_EQ(VainqueurWindow->LVainqueur->text(), "Joueur bleu");
    EXPECT_EQ(VainqueurWindow->PVainqueur->LitImage(), "res/pion_bleu.bmp");
    EXPECT_EQ(VainqueurWindow->LDrapeau->text(), "Pion rouge : Drapeau");
    EXPECT_EQ(VainqueurWindow->LUnite->text(), "Pion bleu : Lieutenant");
    EXPECT_EQ(VainqueurWindow->LitCouleurVainqueur(), 2);

    // A second game won by red rewrites every panel.
    JeuEnCours();
    PosePosition({{6, 4, 7}, {25, 4, 6}});
    Attaquer(4, 7, 4, 6);
    EXPECT_EQ(VainqueurWindow->LVainqueur->text(), "Joueur rouge");
    EXPECT_EQ(VainqueurWindow->LDrapeau->text(), "Pion bleu : Drapeau");
    EXPECT_EQ(VainqueurWindow->LUnite->text(), "Pion rouge : Lieutenant");
    EXPECT_EQ(VainqueurWindow->LitCouleurVainqueur(), 1);
}

// The score is handed over once it is in the table file, and each showing starts afresh.
TEST_F(Attaque, WinnerWindowOffersTheScoreOncePerShowing) {
    // No game is won here; the window is driven directly. FormShow clears the flag, opening the
    // scores only offers the entry, and BAjouterClick is what marks it as handed over.
    VainqueurWindow->FormShow();
    EXPECT_FALSE(VainqueurWindow->LitScoreTransmis());
    VainqueurWindow->BScoresClick();
    EXPECT_TRUE(HighscoresWindow->BAjouter->isEnabled()) << "offered";
    EXPECT_FALSE(VainqueurWindow->LitScoreTransmis()) << "not yet on disk";
    HighscoresWindow->BAjouterClick();
    EXPECT_TRUE(VainqueurWindow->LitScoreTransmis());
    VainqueurWindow->FormShow();
    EXPECT_FALSE(VainqueurWindow->LitScoreTransmis());
}

class Statistiques : public TFenetresTest {
protected:
    // No game is started here, unlike in the other fixture: each test chooses between a running
    // game and a source of its own.
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    // Reads the seven texts of a row: the name, then the six counts. Rows 0 to 11 stand for kinds
    // 1 to 12 and row 12 for the total; r must be an existing row, as topLevelItem returns null
    // beyond the end.
    QStringList LigneListe(int r) const {
        QStringList l;
        QTreeWidgetItem* item = StatWindow->ListView1->topLevelItem(r);
        for (int c = 0; c < 7; ++c) l << item->text(c);
        return l;
    }
};

TEST_F(Statistiques, StartOfPlayCountsBothFullArmies) {
    JeuEnCours();
    MainWindow->M_StatsClick();
    ASSERT_EQ(StatWindow->ListView1->topLevelItemCount(), 13);
    EXPECT_EQ(LigneListe(8), QStringList({"Éclaireurs [9]", "16", "8", "8", "0", "0", "0"}));
    EXPECT_EQ(LigneListe(11), QStringList({"Drapeaux", "2", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(LigneListe(0), QStringList({"Maréchaux [1]", "2", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(LigneListe(12), QStringList({">> Total", "80", "40", "40", "0", "0", "0"}));
    EXPECT_EQ(StatWindow->LDeplacements->text(), "0");
}

TEST_F(Statistiques, HoveredRowShowsThatKindsTwoPieces) {
    JeuEnCours();
    MainWindow->M_StatsClick();
    QTreeWidget* liste = StatWindow->ListView1;
    // Row 10 is kind 11, the bomb. Making a row current is enough to change the pictures, so no
    // mouse event is needed.
    liste->setCurrentItem(liste->topLevelItem(10));
    EXPECT_EQ(StatWindow->Image1->LitImage(), "res/pion_rouge_bombe.bmp");
    EXPECT_EQ(StatWindow->Image2->LitImage(), "res/pion_bleu_bombe.bmp");
    // The total row has no kind, so both pictures fall back to the empty one.
    liste->setCurrentItem(liste->topLevelItem(12));
    EXPECT_EQ(StatWindow->Image1->LitImage(), "res/pion_vide.bmp");
    EXPECT_EQ(StatWindow->Image2->LitImage(), "res/pion_vide.bmp");
    // Selects a real kind again, so that the empty picture after the refresh can only come from
    // the refresh.
    liste->setCurrentItem(liste->topLevelItem(9));
    EXPECT_EQ(StatWindow->Image1->LitImage(), "res/pion_rouge_espion.bmp");
    StatWindow->B_RefreshClick();
    EXPECT_EQ(StatWindow->Image1->LitImage(), "res/pion_vide.bmp");
}

TEST_F(Statistiques, CountersRestartWithEveryNewGame) {
    JeuEnCours();
    PosePosition({{5, 4, 7}, {19, 4, 6}, {12, 0, 9}, {25, 9, 0}});
    // A piece dropped on another asks the game for the attack.
    MainWindow->Partie->Plateau->DemandeDepot(4, 7, 4, 6);
    EXPECT_EQ(StatWindow->LitDeplacements(), 1);
    EXPECT_EQ(StatWindow->LitVictoires(1), 1);
    EXPECT_EQ(StatWindow->LitVictoires(2), 0);
    EXPECT_EQ(StatWindow->LitVictoires(3), 0) << "not a colour";
    MainWindow->M_ComposerClick();
    EXPECT_EQ(StatWindow->LitDeplacements(), 0);
    EXPECT_EQ(StatWindow->LitVictoires(1) + StatWindow->LitVictoires(2), 0);
}

// The statistics window outlives games: a refresh counts whatever game is there, and never
// a destroyed one.
TEST_F(Statistiques, RefreshAfterTheGameWasReplacedCountsTheNewGame) {
    JeuEnCours();
    MainWindow->M_StatsClick();
    MainWindow->M_NouveauClick();
    StatWindow->B_RefreshClick();
    // The new game has no piece counted yet, so anything other than zeros would come from the
    // replaced game.
    EXPECT_EQ(LigneListe(12), QStringList({">> Total", "0", "0", "0", "0", "0", "0"}));
}

// "A été capturé par" stands on one line in the gap between the two panels, level with their
// middle: the window's one text size lets it fit there (test_tailles.cpp checks that size).
TEST_F(Attaque, WinnerWindowCaptureLabelStaysOnOneLineBetweenThePanels) {
    QLabel* capture = nullptr;
    // The label is looked up by its text, so changing the wording makes the assertion below fail
    // before any measurement.
    for (QLabel* l : VainqueurWindow->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("A été capturé par")) capture = l;
    ASSERT_TRUE(capture);
    // The label fills the gap exactly: 193 + 95 = 288, where the right panel starts.
    EXPECT_EQ(capture->geometry(), QRect(193, 196, 95, 17))
        << "the panels end at 192 and start at 288";
    EXPECT_FALSE(capture->wordWrap());
    const QFontMetrics mesure(capture->font());
    // Without word wrap a longer text would be cut off rather than continued on a second line, so
    // its width is measured in the label's own font.
    EXPECT_LE(mesure.horizontalAdvance(capture->text()), capture->contentsRect().width());
    EXPECT_LE(mesure.height(), capture->contentsRect().height());
}

// The window shows what its caller gives it, and nothing of any game by itself: zeros when
// the caller has no game.
TEST_F(Statistiques, ShowsTheCountsItsCallerGives) {
    // Fills the tables by [column][kind - 1]: [3][11] and [5][11] are one eliminated flag, in the
    // overall and the blue column. Returning true tells the window that the numbers are valid.
    StatWindow->FixeSource([](TCompteurs& compteurs, TComptes& comptes) {
        compteurs.Deplacements = 7;
        compteurs.VictoiresRouges = 2;
        compteurs.VictoiresBleues = 3;
        comptes[0][0] = 2;
        comptes[1][0] = 1;
        comptes[2][0] = 1;
        comptes[3][11] = 1;
        comptes[5][11] = 1;
        return true;
    });
    MainWindow->M_StatsClick();
    EXPECT_EQ(StatWindow->LDeplacements->text(), "7");
    EXPECT_EQ(StatWindow->LVictoiresRouges->text(), "2");
    EXPECT_EQ(StatWindow->LVictoiresBleues->text(), "3");
    EXPECT_EQ(StatWindow->LitVictoires(Codes::CouleurBleue), 3);
    EXPECT_EQ(LigneListe(0), QStringList({"Maréchaux [1]", "2", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(LigneListe(11), QStringList({"Drapeaux", "0", "0", "0", "1", "0", "1"}));
    StatWindow->FixeSource([](TCompteurs& compteurs, TComptes& comptes) {
        compteurs.Deplacements = 9;
        comptes[0][0] = 5;
        // False means there is no game. The 9 moves and 5 marshals already written must then be
        // discarded, and zeros shown.
        return false;
    });
    StatWindow->B_RefreshClick();
    EXPECT_EQ(StatWindow->LDeplacements->text(), "0");
    EXPECT_EQ(LigneListe(12), QStringList({">> Total", "0", "0", "0", "0", "0", "0"}));
}
