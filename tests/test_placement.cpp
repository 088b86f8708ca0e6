// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "ui/Unit3.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

using namespace Geometrie;

// Drives the placement phase through the main window's click handlers and the game object, from
// filling the reserve to the first moves, and checks pieces, buttons, phases and dialogs. Cells
// are (column, row): columns 0 to 9 are the board and 10 to 13 the reserve, and a lake holds a
// control of code 0. The helpers go through MainWindow at each call, so they read the game a test
// has just started and need one to exist. A normal game opens a side's placement with a click,
// fills it, confirms it, then hands over; a composed game opens it by itself.
class Placement : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    TPartie* Partie() const { return MainWindow->Partie.get(); }
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    // Both bounds are inclusive. A cell may have no control, and a lake has one of code 0, so
    // neither is counted. The count goes by code and ignores visibility: pieces hidden behind a
    // hand-over screen still count.
    int Compte(int colonneMin, int colonneMax, int ligneMin, int ligneMax) const {
        int n = 0;
        for (int c = colonneMin; c <= colonneMax; ++c)
            for (int r = ligneMin; r <= ligneMax; ++r)
                if (TPion* p = Plateau()->LitCase(c, r); p && p->LitCode() != 0) ++n;
        return n;
    }
    int Reserve() const { return Compte(10, 13, 0, 9); }
    // The seven placement buttons as (shown, enabled) pairs, red's first.
    QString Boutons() const {
        // One character per button: "-" hidden, "E" shown and enabled, "d" shown and disabled.
        // "dEE---d" is red placing: its first button is spent, the next two are live, blue's three
        // are hidden and the last is still disabled. A hidden button gives "-" whatever its
        // enabled state.
        QString s;
        for (QPushButton* b :
             {MainWindow->BJoueurRouge, MainWindow->BJoueurRougeAuto, MainWindow->BJoueurRougeOK,
              MainWindow->BJoueurBleu, MainWindow->BJoueurBleuAuto, MainWindow->BJoueurBleuOK,
              MainWindow->BCommencer})
            s += b->isHidden() ? "-" : (b->isEnabled() ? "E" : "d");
        return s;
    }
};

TEST_F(Placement, ReserveHoldsEachSidesFortyPiecesInItsArrangement) {
    MainWindow->NouveauJeu();
    // The member rouge is the code expected for red at that cell. Blue's reserve has the same
    // arrangement with 13 added, so the same table serves for both sides: cell (10, 0) holds 10
    // for red and 23 for blue.
    struct {
        int c, r, rouge;
    } const cas[] = {{10, 0, 10}, {11, 0, 1},  {13, 0, 3},  {10, 1, 3},  {10, 6, 8}, {11, 6, 9},
                     {11, 8, 12}, {12, 8, 11}, {13, 8, 11}, {10, 9, 11}, {13, 9, 11}};
    for (const auto& c : cas) {
        EXPECT_EQ(Plateau()->LitCase(c.c, c.r)->LitCode(), c.rouge);
        EXPECT_EQ(Plateau()->LitCase(c.c, c.r)->LitCouleur(), 1);
    }
    // Indexed by code, 1 to 12 for red; slot 0 stays unchecked because code 0 is no piece. This
    // covers all 40 cells, where the table above samples eleven.
    int parType[13] = {};
    for (int c = 10; c < 14; ++c)
        for (int r = 0; r < 10; ++r) ++parType[Plateau()->LitCase(c, r)->LitCode()];
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(parType[k], Codes::NbParType[k]) << k;
    EXPECT_FALSE(Partie()->RemplitReserve(0)) << "a reserve that is not empty is not refilled";

    // The reserve has to be emptied first, since the refill just above was refused while red's
    // pieces were in it.
    Partie()->VideReserve();
    ASSERT_TRUE(Partie()->RemplitReserve(0));
    for (const auto& c : cas) {
        EXPECT_EQ(Plateau()->LitCase(c.c, c.r)->LitCode(), c.rouge + 13);
        EXPECT_EQ(Plateau()->LitCase(c.c, c.r)->LitCouleur(), 2);
    }
}

TEST_F(Placement, AutomaticPlacementFillsExactlyTheFreeCellsOfRowsSixToNine) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    // 25 pieces by hand first, on cells of rows 6..9.
    int places = 0;
    for (int c = 10; c < 14 && places < 25; ++c)
        for (int r = 0; r < 10 && places < 25; ++r) {
            // k numbers the pieces as they leave the reserve and fills the board row by row: k = 0
            // goes to (0, 6), k = 10 to (0, 7) and k = 24 to (4, 8). That leaves 5 cells free in
            // row 8 and 10 in row 9, exactly enough for the 15 pieces still in reserve.
            const int k = places++;
            TPion* p = Plateau()->LitCase(c, r);
            Plateau()->DemandeDepot(c, r, k % 10, 6 + k / 10);
            ASSERT_EQ(Plateau()->LitCase(k % 10, 6 + k / 10), p) << "the control follows";
        }
    ASSERT_EQ(Reserve(), 15);
    Partie()->PlaceAutomatiquement(false);
    EXPECT_EQ(Reserve(), 0);
    EXPECT_EQ(Compte(0, 9, 6, 9), 40);
    EXPECT_EQ(Compte(0, 9, 0, 5), 0);
    // The counts look only at the cell table. This checks that each control also sits at the pixel
    // position of its cell.
    for (int c = 0; c < 10; ++c)
        for (int r = 6; r < 10; ++r)
            EXPECT_EQ(Plateau()->LitCase(c, r)->pos(), QPoint(Gauche(c), Haut(r)));
}

TEST_F(Placement, ComposedAutomaticPlacementUsesTheWholeBoard) {
    MainWindow->M_ComposerClick();
    MainWindow->BJoueurRougeAutoClick();
    EXPECT_EQ(Reserve(), 0);
    EXPECT_EQ(Compte(0, 9, 0, 9), 40);
    // Rows 6 to 9 have room for all 40 pieces, so the total alone would not tell this placement
    // from a normal one; a piece above row 6 does.
    EXPECT_GT(Compte(0, 9, 0, 5), 0) << "40 pieces on 92 free cells reach the upper rows";
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (Grille::EstLac(c, r)) {
                // A lake must keep its code 0 control. Compte skips that code, so a piece put on a
                // lake would otherwise pass as one of the 40.
                EXPECT_EQ(Plateau()->LitCase(c, r)->LitCode(), 0);
            }
}

TEST_F(Placement, NormalGameConfirmsOnlyAnEmptyReserve) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    Partie()->PlaceAutomatiquement(false);
    // One piece back into the reserve: the placement is no longer complete.
    TPion* p = Plateau()->LitCase(0, 9);
    Plateau()->DemandeDepot(0, 9, 10, 0);
    // Makes sure the piece really went back. If the drop had been refused, the reserve would still
    // be empty and the refusal below would be tested on a complete placement.
    ASSERT_EQ(Plateau()->LitCase(10, 0), p);
    EXPECT_FALSE(Partie()->ValidePlacement());
    EXPECT_EQ(Partie()->LitPhase(), phPlacement);
}

TEST_F(Placement, ComposedGameConfirmsOnceTheFlagIsOutAndDropsTheRest) {
    MainWindow->M_ComposerClick();
    EXPECT_FALSE(Partie()->ValidePlacement());
    // Cell (11, 8) is where the reserve keeps code 12, the flag. It goes to row 2, outside the
    // rows that automatic placement fills in a normal game, and this one piece is enough to turn
    // the refusal above into an acceptance.
    TPion* drapeau = Plateau()->LitCase(11, 8);
    Plateau()->DemandeDepot(11, 8, 4, 2);
    ASSERT_EQ(Plateau()->LitCase(4, 2), drapeau) << "the red flag";
    EXPECT_TRUE(Partie()->ValidePlacement());
    EXPECT_EQ(Reserve(), 0) << "the 39 others take no part in the game";
    // The 39 pieces dropped from the reserve must not be listed as eliminated, which is kept for
    // pieces out of play in the game itself.
    EXPECT_EQ(Plateau()->LitNbElimines(), 0);
}

TEST_F(Placement, UnplacedPiecesAskAndNoChangesNothing) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    const QString avant = Boutons();
    // The answer must be queued before the click, because the dialog is answered during the call.
    // After Non the reserve, the phase, the buttons and red's unconfirmed state must all be as
    // they were.
    repondeur.reponses = {Dialogues::TReponse::Non};
    MainWindow->BJoueurRougeOKClick();
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].texte,
              "Toutes les pièces n'ont pas été placées\nVoulez-vous placer automatiquement les "
              "pièces restantes ?");
    EXPECT_EQ(repondeur.messages[0].titre, "Question");
    EXPECT_EQ(Reserve(), 40);
    EXPECT_EQ(Partie()->LitPhase(), phPlacement);
    EXPECT_EQ(Boutons(), avant);
    EXPECT_FALSE(Partie()->LitRougePlace());

    // With Oui the same click places the 40 pieces, confirms red and hands over to blue. The
    // reserve count is 40 again, but with other pieces: cell (10, 0) now holds 23, which is red's
    // 10 plus 13.
    repondeur.reponses = {Dialogues::TReponse::Oui};
    MainWindow->BJoueurRougeOKClick();
    EXPECT_TRUE(Partie()->LitRougePlace());
    EXPECT_EQ(Partie()->LitJoueur(), 0);
    EXPECT_EQ(Reserve(), 40) << "blue's reserve";
    EXPECT_EQ(Plateau()->LitCase(10, 0)->LitCode(), 23);
}

TEST_F(Placement, ComposedGameWarnsWhenTheFlagIsNotPlaced) {
    MainWindow->M_ComposerClick();
    // No answer is queued: with the flag still in reserve a composed game gives a warning, not the
    // question of a normal game, and leaves the placement open.
    MainWindow->BJoueurRougeOKClick();
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].texte, "Le drapeau n'a pas été placé");
    EXPECT_EQ(repondeur.messages[0].titre, "Message");
    EXPECT_EQ(repondeur.messages[0].icone, Dialogues::TIcone::Avertissement);
    EXPECT_EQ(Reserve(), 40);
    EXPECT_EQ(Partie()->LitPhase(), phPlacement);
}

TEST_F(Placement, AutomaticWithAnEmptyReservePlacesAndConfirmsNothing) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    MainWindow->BJoueurRougeAutoClick();
    // The first click empties the reserve, so the second finds nothing to place. It must not be
    // taken for a confirmation, which stays with the OK button.
    MainWindow->BJoueurRougeAutoClick();
    EXPECT_FALSE(Partie()->LitRougePlace());
    EXPECT_EQ(Partie()->LitPhase(), phPlacement);
}

// What each side sees after a hand-over: its own pieces face up and draggable, the other
// side's hidden, with a neutral hint and no drag; the controls of a side that confirmed its
// placement hold only its hidden face, and play starts with the ranks it placed.
TEST_F(Placement, HandOverShowsOwnPiecesAndHidesTheOthers) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    MainWindow->BJoueurRougeAutoClick();
    MainWindow->BJoueurRougeOKClick();
    // Blue's screen covers the board: no board piece shows, blue's reserve does.
    EXPECT_EQ(Plateau()->LitEcranBleu()->pos(), QPoint(8, 39));
    // The 40 pieces are still in their cells, since Compte ignores visibility; the loop below then
    // checks that none of them shows.
    EXPECT_EQ(Compte(0, 9, 0, 9), 40);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            EXPECT_TRUE(Plateau()->LitCase(c, r) == nullptr ||
                        Plateau()->LitCase(c, r)->isHidden());
    EXPECT_FALSE(Plateau()->LitCase(10, 0)->isHidden());
    EXPECT_EQ(MainWindow->LitTexteEtat(), "");

    MainWindow->BJoueurBleuClick();
    // The half turn sends (c, r) to (9 - c, 9 - r), so red's rows 6 to 9 become rows 3 to 0 on
    // blue's view.
    EXPECT_EQ(Compte(0, 9, 0, 3), 40) << "red's pieces turned to the top";
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 4; ++r) {
            TPion* p = Plateau()->LitCase(c, r);
            EXPECT_FALSE(p->isHidden());
            EXPECT_EQ(p->LitImage(), "res/pion_rouge.bmp");
            EXPECT_EQ(p->LitIndice(), "Pion rouge : Unité ennemie");
            EXPECT_EQ(p->LitModeGlisser(), dmManual);
            EXPECT_EQ(p->LitCurseur(), 0);
            // Hiding the picture is not enough: the code and the drag cursor must also be the
            // plain red face, or the control would still give the rank away to code that reads it.
            EXPECT_EQ(p->LitCode(), Codes::FaceRouge) << "no red rank is left on the board";
            EXPECT_EQ(p->LitCurseurGlisser(), Codes::FaceRouge);
        }
    for (int c = 10; c < 14; ++c)
        for (int r = 0; r < 10; ++r) {
            TPion* p = Plateau()->LitCase(c, r);
            EXPECT_EQ(p->LitImage(), Codes::Image(p->LitCode()));
            EXPECT_EQ(p->LitModeGlisser(), dmAutomatic);
        }
    // The controls hold only red's hidden face at this point, so the ranks are taken from the
    // game. Each of the two positions is turned back if the board is turned when it is read, which
    // puts both in the same orientation for the cell by cell comparison.
    TPosition rouge = Partie()->PositionReelle();
    if (Plateau()->EstRetourne()) Regles::Retourne(rouge);
    MainWindow->BJoueurBleuAutoClick();
    MainWindow->BJoueurBleuOKClick();
    MainWindow->BCommencerClick();
    ASSERT_EQ(Partie()->LitPhase(), phJeu);
    TPosition reel = Partie()->PositionReelle();
    if (Plateau()->EstRetourne()) Regles::Retourne(reel);
    // Counts the red cells found, so that the loop cannot pass by comparing nothing.
    int rangs = 0;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (Codes::EstRouge(rouge.Case(c, r))) {
                ++rangs;
                EXPECT_EQ(reel.Case(c, r), rouge.Case(c, r)) << c << "," << r;
                EXPECT_EQ(Plateau()->LitCase(c, r)->LitCode(), rouge.Case(c, r)) << "red's view";
            }
    EXPECT_EQ(rangs, 40);
}

TEST_F(Placement, APieceTurnsAHalfTurnBetweenViews) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    // The control is followed by pointer from the reserve to the start of play. It is placed by
    // hand before the automatic placement, which fills the free cells around it, so its cell is
    // known.
    TPion* espion = Plateau()->LitCase(10, 0);
    Plateau()->DemandeDepot(10, 0, 3, 8);
    ASSERT_EQ(Plateau()->LitCase(3, 8), espion);
    MainWindow->BJoueurRougeAutoClick();
    MainWindow->BJoueurRougeOKClick();
    MainWindow->BJoueurBleuClick();
    // (3, 8) becomes (9 - 3, 9 - 8) = (6, 1) in blue's view. The same control moves there, and
    // comes back to (3, 8) when play opens in red's view.
    EXPECT_EQ(Plateau()->LitCase(6, 1), espion);
    EXPECT_EQ(espion->pos(), QPoint(Gauche(6), Haut(1)));
    MainWindow->BJoueurBleuAutoClick();
    MainWindow->BJoueurBleuOKClick();
    MainWindow->BCommencerClick();
    EXPECT_EQ(Plateau()->LitCase(3, 8), espion);
    EXPECT_EQ(espion->LitImage(), "res/pion_rouge_espion.bmp");
    EXPECT_EQ(espion->LitModeGlisser(), dmAutomatic);
}

// The whole course of a normal game from "Nouveau jeu local" to each side's first move.
TEST_F(Placement, NormalGameRunsFromNewGameToTheFirstMoves) {
    TMainWindow* f = MainWindow;
    f->M_NouveauClick();
    EXPECT_EQ(Partie()->LitJoueur(), 1);
    EXPECT_EQ(Partie()->LitPhase(), phAttente);
    EXPECT_EQ(Boutons(), "Edd---d");
    EXPECT_EQ(Reserve(), 40);

    f->BJoueurRougeClick();
    EXPECT_EQ(Partie()->LitPhase(), phPlacement);
    EXPECT_EQ(Boutons(), "dEE---d");
    f->BJoueurRougeAutoClick();
    f->BJoueurRougeOKClick();
    EXPECT_TRUE(repondeur.messages.isEmpty()) << "a complete placement asks nothing";
    EXPECT_EQ(Partie()->LitJoueur(), 0);
    EXPECT_EQ(Partie()->LitPhase(), phAttente);
    EXPECT_EQ(Boutons(), "---Eddd");

    f->BJoueurBleuClick();
    EXPECT_EQ(Partie()->LitPhase(), phPlacement);
    EXPECT_EQ(Boutons(), "---dEEd");
    f->BJoueurBleuAutoClick();
    f->BJoueurBleuOKClick();
    EXPECT_EQ(Partie()->LitJoueur(), 1);
    EXPECT_EQ(Partie()->LitPhase(), phAttente);
    EXPECT_EQ(Boutons(), "---dddE") << "only \"Commencer la partie\", blue's buttons shown";
    EXPECT_FALSE(f->M_Stats->isEnabled());

    f->BCommencerClick();
    EXPECT_EQ(Partie()->LitPhase(), phJeu);
    EXPECT_EQ(Boutons(), "-------");
    EXPECT_EQ(f->TailleClient(), QSize(444, 496));
    EXPECT_EQ(Plateau()->width(), 444);
    EXPECT_EQ(Plateau()->LitImage(), "res/map.bmp");
    EXPECT_TRUE(f->M_Stats->isEnabled() && f->B_Stats->isEnabled());
    EXPECT_FALSE(f->M_Sauver->isEnabled());
    EXPECT_EQ(Compte(0, 9, 6, 9), 40);
    EXPECT_EQ(Compte(0, 9, 0, 3), 40);

    // Red's first move: a piece of row 6 steps forward (whatever it is, one free column
    // holds a piece that can move).
    auto avance = [&](int joueur) {
        // Columns 2, 3, 6 and 7 are left out because of the lakes. Each side sees its own pieces
        // at the bottom, so going from row 6 to row 5 is a step forward for blue as well as for
        // red.
        for (int c : {0, 1, 4, 5, 8, 9}) {
            TPion* p = Plateau()->LitCase(c, 6);
            const int type = Codes::Type(p->LitCode());
            if (type == Codes::Bombe || type == Codes::Drapeau) continue;
            // The point is 20 pixels inside the target cell. Haut counts from the top of the
            // window's client area while the drop is given in the board's own coordinates, hence
            // PlateauHaut is taken off; the board starts at x = 0, so the column needs no
            // correction.
            Depose(Plateau(), p, QPoint(Gauche(c) + 20, Haut(5) + 20 - PlateauHaut));
            EXPECT_EQ(Plateau()->LitCase(c, 5), p) << joueur;
            return;
        }
        FAIL() << "no piece could move";
    };
    avance(1);
    EXPECT_EQ(Partie()->LitJoueur(), 0);
    EXPECT_EQ(Partie()->LitPhase(), phAttente);
    EXPECT_TRUE(f->M_Sauver->isEnabled()) << "a game can be saved behind the screen";
    f->BJoueurBleuClick(); // the click on blue's screen: DevoileJoueur
    EXPECT_EQ(Partie()->LitPhase(), phJeu);
    EXPECT_FALSE(f->M_Sauver->isEnabled());
    avance(0);
    EXPECT_EQ(Partie()->LitJoueur(), 1);
    EXPECT_TRUE(repondeur.messages.isEmpty());
}

TEST_F(Placement, ComposedGameRunsWithoutHandOverScreens) {
    TMainWindow* f = MainWindow;
    f->M_ComposerClick();
    EXPECT_EQ(Partie()->LitPhase(), phPlacement) << "the program pressed \"Placer les pions\"";
    EXPECT_EQ(Boutons(), "dEE---d");
    f->BJoueurRougeAutoClick();
    f->BJoueurRougeOKClick();
    EXPECT_EQ(Partie()->LitJoueur(), 0);
    EXPECT_EQ(Partie()->LitPhase(), phPlacement) << "blue's placement opens at once";
    EXPECT_EQ(Boutons(), "---dEEd");
    f->BJoueurBleuAutoClick();
    f->BJoueurBleuOKClick();
    // Blue's confirmation starts play directly, with no click on the start button and no wait for
    // red. Saving is enabled during play here, whereas a normal game allows it only behind a
    // hand-over screen.
    EXPECT_EQ(Partie()->LitPhase(), phJeu);
    EXPECT_EQ(Partie()->LitJoueur(), 1);
    EXPECT_EQ(Boutons(), "-------");
    EXPECT_TRUE(f->M_Sauver->isEnabled());
    EXPECT_TRUE(f->M_Stats->isEnabled());
    // Every piece face up; only red's can be dragged.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (TPion* p = Plateau()->LitCase(c, r); p && p->LitCode() != 0) {
                EXPECT_EQ(p->LitImage(), Codes::Image(p->LitCode()));
                EXPECT_EQ(p->LitModeGlisser(), p->LitCouleur() == 1 ? dmAutomatic : dmManual);
            }
    // The screens stay behind the board for the whole game.
    const QObjectList& enfants = f->ZoneClient()->children();
    // Qt stacks sibling widgets in the order of the children list, the last on top, so a lower
    // index means behind the board.
    EXPECT_LT(enfants.indexOf(Plateau()->LitEcranRouge()), enfants.indexOf(Plateau()));
    EXPECT_LT(enfants.indexOf(Plateau()->LitEcranBleu()), enfants.indexOf(Plateau()));
}

TEST_F(Placement, HidingTheButtonsKeepsTheirEnabledStates) {
    MainWindow->NouveauJeu();
    MainWindow->BJoueurRougeClick();
    ASSERT_EQ(Boutons(), "dEE---d");
    // The enabled flags passed here are all false, yet the buttons must keep their states: they
    // count only for buttons being shown. Boutons gives "-" for a hidden button, so isEnabled is
    // asked directly.
    MainWindow->EtatPlacement({false, 1, false, false, false, false});
    EXPECT_EQ(Boutons(), "-------");
    EXPECT_FALSE(MainWindow->BJoueurRouge->isEnabled());
    EXPECT_TRUE(MainWindow->BJoueurRougeAuto->isEnabled());
    EXPECT_TRUE(MainWindow->BJoueurRougeOK->isEnabled());
    MainWindow->EtatPlacement({true, 7, true, true, true, true});
    EXPECT_EQ(Boutons(), "------E") << "an unknown side shows only \"Commencer la partie\"";
}

TEST_F(Placement, RecentringFollowsEveryLayoutChange) {
    // Switched on before the game starts, so that the position read next is the centred one. The
    // window is then moved away, and the following layout call has to bring it back although the
    // layout itself does not change.
    MainWindow->FixeRecentrer(true);
    JeuEnCours();
    const QPoint centre = MainWindow->pos();
    MainWindow->move(0, 0);
    Plateau()->AfficheReserve(false); // already in the play layout: only the size is set
    EXPECT_EQ(MainWindow->TailleClient(), QSize(444, 496));
    EXPECT_EQ(MainWindow->pos(), centre);
    MainWindow->FixeRecentrer(false);
    MainWindow->move(0, 0);
    Plateau()->AfficheReserve(false);
    EXPECT_EQ(MainWindow->pos(), QPoint(0, 0));
}
