// SPDX-License-Identifier: GPL-3.0-or-later
// A game against the computer, through the main window: set-up, answers, fairness of what
// is shown, saving, the end of a side that can no longer move.

#include "Outils.h"
#include "files/Sauvegarde.h"
#include "game/Adversaire.h"
#include "game/Partie.h"
#include "game/ia/Placement.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit8.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <random>

namespace {

class ContreOrdinateur : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        MainWindow->FixeDureeGlissement(0);
    }
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    // A new game against the computer, red placed automatically: red to move.
    void Commence() {
        MainWindow->M_ContreOrdinateur->trigger();
        MainWindow->BJoueurRougeClick();
        MainWindow->BJoueurRougeAutoClick();
        MainWindow->BJoueurRougeOKClick();
    }
    // Lets the computer think and play, up to ten seconds.
    // Waits for the computer's answer. The limit only catches a hang: a slow or loaded
    // machine, or a sanitizer build, may take a while over a move.
    bool AttendOrdinateur() {
        QElapsedTimer t;
        t.start();
        while (MainWindow->Partie && MainWindow->Partie->OrdinateurJoue() && t.elapsed() < 300000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return MainWindow->Partie && !MainWindow->Partie->OrdinateurJoue();
    }
    // Red's first legal plain move.
    TCoup CoupRouge() const {
        TCoup coups[Regles::MaxCoups];
        const TPosition& p = Plateau()->LitPosition();
        const int n = Regles::GenereCoups(p, Codes::CouleurRouge, coups);
        for (int i = 0; i < n; ++i)
            if (p.Libre(coups[i].colonneArrivee, coups[i].ligneArrivee)) return coups[i];
        ADD_FAILURE() << "red cannot move";
        return {};
    }
};

} // namespace

TEST_F(ContreOrdinateur, MenuCommandHasItsOwnLetterAndShortcut) {
    QAction* a = MainWindow->M_ContreOrdinateur;
    EXPECT_EQ(a->text(), "Nouveau jeu &contre l'ordinateur");
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+Shift+N"));
    for (QAction* autre : MainWindow->findChildren<QAction*>()) {
        if (autre == a || autre->isSeparator() || autre->shortcut().isEmpty()) continue;
        EXPECT_NE(autre->shortcut(), a->shortcut()) << autre->text().toStdString();
    }
}

// "Jeu ▸ Niveau de l'ordinateur": three exclusive items, Moyen by default; a choice is kept
// in the settings file at once and read back at the next start.
TEST_F(ContreOrdinateur, LevelChosenFromTheGameMenuIsKept) {
    QMenu* niveaux = nullptr;
    for (QAction* menu : MainWindow->menuBar()->actions())
        if (menu->menu() && menu->menu()->title() == QStringLiteral("&Jeu"))
            for (QAction* a : menu->menu()->actions())
                if (a->menu()) niveaux = a->menu();
    ASSERT_TRUE(niveaux);
    EXPECT_EQ(niveaux->title(), "Nive&au de l'ordinateur");
    const QList<QAction*> items = niveaux->actions();
    ASSERT_EQ(items.size(), 3);
    const char* textes[] = {"&Facile", "&Moyen", "&Difficile"};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(items[n], MainWindow->M_Niveaux[n]);
        EXPECT_EQ(items[n]->text(), textes[n]);
        EXPECT_TRUE(items[n]->isCheckable());
        EXPECT_EQ(items[n]->isChecked(), n == 1) << "Moyen by default";
    }
    items[0]->trigger();
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 0);
    EXPECT_FALSE(items[1]->isChecked());
    EXPECT_TRUE(repondeur.messages.isEmpty());
    QFile f(dossier.filePath("kel_tarvolen.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll().indexOf("[Ordinateur]\r\nNiveau=0\r\n"), -1);
    f.close();
    Demarrage::DetruitFenetres();
    ASSERT_TRUE(Demarrage::CreeFenetres());
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 0);
    EXPECT_TRUE(MainWindow->M_Niveaux[0]->isChecked());
}

// A decision longer than the delay puts "L'ordinateur réfléchit..." in the status bar; the
// answer takes it away. The window stays free meanwhile.
TEST_F(ContreOrdinateur, StatusBarSaysTheComputerIsThinkingDuringALongDecision) {
    MainWindow->FixeNiveauOrdinateur(2);
    TAdversaire adversaire(MainWindow);
    adversaire.FixeDelaiReflexion(1);
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, Codes::CouleurRouge, ComposePlacement(Codes::CouleurRouge, 1));
    PosePlacement(p, Codes::CouleurBleue, ComposePlacement(Codes::CouleurBleue, 2));
    p.Joueur = Codes::JoueurBleu;
    bool repondu = false, vuReflechir = false;
    adversaire.Demande(TVue::Initiale(p, Codes::CouleurBleue), 3, [&](std::optional<TCoup> coup) {
        EXPECT_TRUE(coup);
        repondu = true;
    });
    QElapsedTimer t;
    t.start();
    while (!repondu && t.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        vuReflechir =
            vuReflechir || MainWindow->StatusBar1->text() == TAdversaire::TexteReflexion();
    }
    ASSERT_TRUE(repondu);
    EXPECT_TRUE(vuReflechir);
    EXPECT_EQ(TAdversaire::TexteReflexion(), "L'ordinateur réfléchit...");
    EXPECT_EQ(MainWindow->StatusBar1->text(), "");
}

// The person places red; the computer sets blue up at once; no screen, no half turn.
TEST_F(ContreOrdinateur, ComputerSetsUpBlueAndRedPlaysFirst) {
    Commence();
    ASSERT_TRUE(MainWindow->Partie->EstContreOrdinateur());
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), Codes::JoueurRouge);
    EXPECT_FALSE(Plateau()->LitAvecReserve());
    // The game's truth is the referee's; the board holds only red's view of it.
    const TPosition reel = MainWindow->Partie->PositionReelle();
    EXPECT_TRUE(PlacementLegal(reel, Codes::CouleurBleue));
    EXPECT_TRUE(PlacementLegal(reel, Codes::CouleurRouge));
    bool drapeauAuFond = false;
    for (int c = 0; c < 10; ++c) drapeauAuFond |= reel.Case(c, 0) == 25;
    EXPECT_TRUE(drapeauAuFond);
    for (int c = 0; c < 10; ++c) {
        for (int l = 0; l < 4; ++l) { // blue's rows
            EXPECT_EQ(Plateau()->LitPosition().Case(c, l), Codes::FaceBleue);
            EXPECT_EQ(Plateau()->LitCase(c, l)->LitCode(), Codes::FaceBleue);
        }
        for (int l = 6; l < 10; ++l) // red's rows
            EXPECT_EQ(Plateau()->LitPosition().Case(c, l), reel.Case(c, l));
    }
    // Red's view: its pieces at the bottom, face up; blue's at the top, face down.
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(Plateau()->LitCase(c, 0)->LitImage(), "res/pion_bleu.bmp");
        EXPECT_EQ(Plateau()->LitCase(c, 9)->LitImage(),
                  Codes::Image(Plateau()->LitCase(c, 9)->LitCode()));
    }
    EXPECT_TRUE(Plateau()->LitEcranRouge()->isHidden() ||
                MainWindow->ZoneClient()->children().last() != Plateau()->LitEcranRouge());
    EXPECT_TRUE(MainWindow->M_Sauver->isEnabled());
}

TEST_F(ContreOrdinateur, ComputerAnswersEveryMoveAndItsMoveIsShown) {
    Commence();
    for (int tour = 0; tour < 3; ++tour) {
        const TCoup c = CoupRouge();
        ASSERT_EQ(MainWindow->Partie
                      ->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee)
                      .verification,
                  Verif::Permis);
        if (Plateau()->LitPhase() != phJeu && !MainWindow->Partie->OrdinateurJoue()) break;
        EXPECT_FALSE(MainWindow->M_Sauver->isEnabled()) << "not while the computer thinks";
        ASSERT_TRUE(AttendOrdinateur());
        if (Plateau()->LitPhase() != phJeu) break; // a fight ended the game
        EXPECT_EQ(MainWindow->Partie->LitJoueur(), Codes::JoueurRouge);
        EXPECT_EQ(MainWindow->Partie->LitCompteurs().Deplacements, 2 * (tour + 1));
        EXPECT_TRUE(Plateau()->MarquesVisibles());
        EXPECT_TRUE(MainWindow->LitTexteEtat().startsWith("Joueur bleu : "))
            << MainWindow->LitTexteEtat().toStdString();
        // Blue pieces stay face down unless a fight showed them.
        for (int col = 0; col < 10; ++col)
            for (int l = 0; l < 10; ++l) {
                TPion* p = Plateau()->LitCase(col, l);
                if (p && p->LitCouleur() == Codes::CouleurBleue && !p->EstConnu()) {
                    EXPECT_EQ(p->LitImage(), "res/pion_bleu.bmp");
                }
            }
    }
}

// A whole game, red attacking whenever it can: every red move is answered or ends the game,
// and a finished game always shows its winner window; the game never waits on nobody.
TEST_F(ContreOrdinateur, AWholeGameNeverStalls) {
    Commence();
    std::mt19937 hasard(static_cast<unsigned>(graine));
    repondeur.modales.clear();
    int coupsRouges = 0;
    for (; coupsRouges < 200 && Plateau()->LitPhase() == phJeu; ++coupsRouges) {
        ASSERT_EQ(MainWindow->Partie->LitJoueur(), Codes::JoueurRouge);
        TCoup coups[Regles::MaxCoups];
        const TPosition& p = Plateau()->LitPosition();
        const int n = Regles::GenereCoups(p, Codes::CouleurRouge, coups);
        ASSERT_GT(n, 0) << "red to move with no move: the game should have ended";
        std::vector<TCoup> attaques;
        for (int i = 0; i < n; ++i)
            if (!p.Libre(coups[i].colonneArrivee, coups[i].ligneArrivee))
                attaques.push_back(coups[i]);
        const TCoup c =
            attaques.empty() ? coups[hasard() % n] : attaques[hasard() % attaques.size()];
        ASSERT_EQ(MainWindow->Partie
                      ->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee)
                      .verification,
                  Verif::Permis);
        ASSERT_TRUE(AttendOrdinateur()) << "after red's move " << coupsRouges + 1;
    }
    if (Plateau()->LitPhase() != phJeu) {
        ASSERT_FALSE(repondeur.modales.isEmpty());
        EXPECT_EQ(repondeur.modales.last(), VainqueurWindow);
        EXPECT_TRUE(MainWindow->M_Reveler->isEnabled());
    }
    EXPECT_GT(MainWindow->Partie->LitCompteurs().Deplacements, 0);
}

// A piece whose rank a fight showed stays face up when it moves on.
TEST_F(ContreOrdinateur, PieceShownInAFightStaysFaceUp) {
    Commence();
    PosePosition({{1, 4, 6}, {19, 4, 5}, {12, 0, 9}, {25, 9, 0}, {20, 8, 0}});
    MainWindow->Partie->JoueCoup(4, 6, 4, 5); // the Maréchal takes the Lieutenant
    ASSERT_TRUE(AttendOrdinateur());
    TPion* marechal = Plateau()->LitCase(4, 5);
    ASSERT_TRUE(marechal);
    EXPECT_TRUE(marechal->EstConnu());
}

TEST_F(ContreOrdinateur, SavedAndLoadedAsAGameAgainstTheComputer) {
    Commence();
    const QString chemin = dossier.filePath("contre.ktg");
    repondeur.fichiers = {chemin};
    MainWindow->M_SauverClick();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray disque = f.readAll();
    EXPECT_EQ(disque.at(30), '\x01') << "the byte after the header";
    const TPosition avant = Plateau()->LitPosition();
    repondeur.fichiers = {chemin};
    MainWindow->M_ChargerClick();
    ASSERT_TRUE(MainWindow->Partie->EstContreOrdinateur());
    EXPECT_EQ(Plateau()->LitPosition().Cases, avant.Cases);
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), Codes::JoueurRouge);
    EXPECT_EQ(Plateau()->LitCase(0, 0)->LitImage(), "res/pion_bleu.bmp");
    // Play goes on against the computer.
    const TCoup c = CoupRouge();
    MainWindow->Partie->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee);
    EXPECT_TRUE(AttendOrdinateur());
}

// Replacing the game while the computer thinks abandons its search cleanly.
TEST_F(ContreOrdinateur, NewGameWhileTheComputerThinks) {
    Commence();
    const TCoup c = CoupRouge();
    MainWindow->Partie->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee);
    ASSERT_TRUE(MainWindow->Partie->OrdinateurJoue());
    MainWindow->M_NouveauClick();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(MainWindow->Partie->EstContreOrdinateur());
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().Deplacements, 0);
}

// The computer's last move takes red's flag: the game ends on its move and the computer
// is no longer counted as thinking.
TEST_F(ContreOrdinateur, ComputerTakesTheFlagAndTheGameEnds) {
    Commence();
    // Blue's sergent is walled in by its own bombs: taking red's flag is its one move.
    PosePosition(
        {{12, 4, 4}, {9, 0, 9}, {20, 4, 3}, {24, 3, 3}, {24, 5, 3}, {24, 4, 2}, {25, 9, 0}});
    repondeur.modales.clear();
    ASSERT_EQ(MainWindow->Partie->JoueCoup(0, 9, 0, 8).verification, Verif::Permis);
    ASSERT_TRUE(AttendOrdinateur());
    EXPECT_EQ(Plateau()->LitPosition().Case(4, 4), 20);
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
    ASSERT_FALSE(repondeur.modales.isEmpty());
    EXPECT_EQ(repondeur.modales.last(), VainqueurWindow);
    EXPECT_EQ(VainqueurWindow->LitCouleurVainqueur(), Codes::CouleurBleue);
    EXPECT_TRUE(MainWindow->M_Reveler->isEnabled());
    EXPECT_FALSE(MainWindow->M_Sauver->isEnabled());
}

// A side with no legal move loses; the computer's win is not offered to the score table.
TEST_F(ContreOrdinateur, SideThatCannotMoveLoses) {
    Commence();
    // Blue keeps only bombs and its flag: after red's move it cannot move.
    PosePosition({{5, 4, 6}, {12, 0, 9}, {25, 9, 0}, {24, 8, 0}});
    MainWindow->Partie->JoueCoup(4, 6, 4, 5);
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
    EXPECT_EQ(repondeur.modales.last(), VainqueurWindow);
    EXPECT_EQ(VainqueurWindow->LVainqueur->text(), "Joueur rouge");
    EXPECT_EQ(VainqueurWindow->LitCouleurVainqueur(), Codes::CouleurRouge);
    EXPECT_TRUE(MainWindow->M_Reveler->isEnabled());

    // Red with no piece that moves: blue, the computer, wins, and no score is offered.
    Commence();
    PosePosition({{11, 4, 6}, {12, 0, 9}, {25, 9, 0}, {20, 8, 0}, {20, 6, 0}});
    MainWindow->Partie->FinDeTour(); // blue's turn
    ASSERT_TRUE(AttendOrdinateur());
    EXPECT_EQ(VainqueurWindow->LitCouleurVainqueur(), Codes::CouleurBleue);
    repondeur.modales.clear();
    VainqueurWindow->BScoresClick();
    EXPECT_FALSE(VainqueurWindow->LitScoreTransmis()) << "nothing offered";
}
