// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "files/Historique.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"

#include <QAction>

using namespace Geometrie;

// The centre of a board cell, in the board control's own coordinates.
static QPoint Centre(int colonne, int ligne) {
    // Gauche and Haut place a piece in its parent's coordinates, so the board's own origin is
    // taken off. 21 is the middle pixel, counted from 0, of a picture 43 pixels wide.
    return QPoint(Gauche(colonne) + 21 - PlateauGauche, Haut(ligne) + 21 - PlateauHaut);
}

// Each test starts with the window open but no game under way; it then picks its phase itself,
// through JeuEnCours or the menu and button handlers.
class Glisser : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    // Looked up through MainWindow->Partie at each call, so the result belongs to the game held at
    // that moment. The game keeps ownership of the board.
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    // Each triple is piece code, column, row: {5, 4, 7} is found again by LitCase(4, 7). Blue
    // codes are the red ones plus 13, so 5 and 18 are both a Capitaine.
    void Position(std::initializer_list<std::array<int, 3>> pieces) { PosePosition(pieces); }
};

TEST_F(Glisser, BoardAcceptsDropsOnlyInsideTheCellsDuringPlay) {
    JeuEnCours();
    ASSERT_EQ(Plateau()->LitPhase(), phJeu);
    TPion* rouge = Plateau()->LitCase(0, 9);
    ASSERT_TRUE(rouge);
    // The points go in pairs on either side of an edge: x runs from 8 to 436 and y from 9 to 435,
    // both ends accepted. The last point, x 500, lies out in the reserve.
    struct {
        int x, y;
        bool accepte;
    } const cas[] = {{436, 100, true}, {437, 100, false}, {8, 9, true},    {7, 100, false},
                     {100, 435, true}, {100, 436, false}, {100, 8, false}, {500, 100, false}};
    for (const auto& c : cas)
        EXPECT_EQ(Accepte(Plateau(), rouge, {c.x, c.y}), c.accepte) << c.x << "," << c.y;
}

TEST_F(Glisser, PlacementAcceptsOwnRowsAndReserveOnly) {
    MainWindow->M_NouveauClick();
    // M_NouveauClick alone leaves the board in phAttente; choosing the colour is what opens
    // phPlacement.
    MainWindow->BJoueurRougeClick();
    ASSERT_EQ(Plateau()->LitPhase(), phPlacement);
    TPion* piece = Plateau()->LitCase(10, 0);
    // On the board y must reach 267, which shuts out the upper rows. The reserve takes x 446 to
    // 615 at heights the board part refuses, such as y 100, and the strip from 437 to 445 belongs
    // to neither.
    struct {
        int x, y;
        bool accepte;
    } const cas[] = {{100, 266, false}, {100, 267, true},  {445, 100, false}, {446, 100, true},
                     {615, 100, true},  {616, 100, false}, {436, 300, true},  {437, 300, false},
                     {500, 8, false},   {500, 435, true}};
    for (const auto& c : cas)
        EXPECT_EQ(Accepte(Plateau(), piece, {c.x, c.y}), c.accepte) << c.x << "," << c.y;
}

TEST_F(Glisser, ComposedPlacementAcceptsTheWholeBoard) {
    MainWindow->M_ComposerClick();
    ASSERT_EQ(Plateau()->LitPhase(), phPlacement);
    TPion* piece = Plateau()->LitCase(10, 0);
    EXPECT_TRUE(Accepte(Plateau(), piece, {100, 266}));
    EXPECT_TRUE(Accepte(Plateau(), piece, {100, 10}));
    // 445 is still in the strip between board and reserve, refused here as in a normal placement.
    EXPECT_FALSE(Accepte(Plateau(), piece, {445, 100}));
}

TEST_F(Glisser, PiecesAcceptOnlyEnemiesDuringPlay) {
    JeuEnCours();
    Position({{5, 4, 7}, {19, 4, 6}, {6, 5, 7}});
    TPion* capitaine = Plateau()->LitCase(4, 7);
    // These targets are pieces, not the board, so the point is in the target's own coordinates. In
    // turn: a blue piece, a red friend, a lake.
    EXPECT_TRUE(Accepte(Plateau()->LitCase(4, 6), capitaine, {20, 20}));
    EXPECT_FALSE(Accepte(Plateau()->LitCase(5, 7), capitaine, {20, 20}));
    EXPECT_FALSE(Accepte(Plateau()->LitCase(2, 4), capitaine, {20, 20})) << "a lake";
    // The carried piece is asked first, accepts, and leaves its cell.
    EXPECT_TRUE(Accepte(capitaine, capitaine, {20, 20}));
    EXPECT_TRUE(capitaine->isHidden());
    // Accepting hid the piece, so the drag has to be finished for it to show again.
    Depose(capitaine, capitaine, {20, 20});
    EXPECT_FALSE(capitaine->isHidden());
}

TEST_F(Glisser, NothingIsAcceptedWhileAScreenIsUp) {
    MainWindow->M_NouveauClick();
    ASSERT_EQ(Plateau()->LitPhase(), phAttente);
    TPion* reserve = Plateau()->LitCase(10, 0);
    EXPECT_TRUE(Accepte(reserve, reserve, {5, 5})) << "a reserve piece can be picked up";
    EXPECT_TRUE(reserve->isHidden());
    EXPECT_FALSE(Accepte(Plateau(), reserve, Centre(3, 8)));
    EXPECT_FALSE(Accepte(Plateau()->LitCase(11, 0), reserve, {5, 5}));
    // The board has just refused this point, but the drag still ends there: the end of the drag
    // must restore the hidden piece even when nothing was accepted.
    Depose(Plateau(), reserve, Centre(3, 8));
    EXPECT_FALSE(reserve->isHidden());
    EXPECT_EQ(Plateau()->LitCase(10, 0), reserve) << "it reappears in place";
}

TEST_F(Glisser, LegalMoveEndsTheTurn) {
    JeuEnCours();
    Position({{5, 4, 7}, {19, 4, 1}});
    TPion* capitaine = Plateau()->LitCase(4, 7);
    Depose(Plateau(), capitaine, Centre(4, 6));
    EXPECT_EQ(Plateau()->LitCase(4, 6), capitaine);
    EXPECT_TRUE(repondeur.messages.isEmpty());
    EXPECT_EQ(StatWindow->LitDeplacements(), 1);
    const TDeplacement& d = MainWindow->Partie->Historique->LitDernier();
    EXPECT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 1);
    // 99 is the outcome recorded for a move without a fight.
    EXPECT_EQ(d.Resultat, 99);
    // Red's moves are logged as played. In a normal game blue's are turned, each coordinate
    // becoming 9 minus itself, so (3,6) would be stored as (6,3).
    EXPECT_EQ(QList<int>({d.XDepart, d.YDepart, d.XArrivee, d.YArrivee}), QList<int>({4, 7, 4, 6}));
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), 0);
    // The turn has already passed to blue (0), but play waits behind the screen until the player
    // is revealed.
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
    EXPECT_TRUE(MainWindow->M_Sauver->isEnabled());
    EXPECT_EQ(Plateau()->LitEcranBleu()->pos(), QPoint(8, 39));
    EXPECT_TRUE(capitaine->isHidden()) << "the board's pieces hide behind the screen";
}

TEST_F(Glisser, IllegalMoveShowsItsMessageAndChangesNothing) {
    JeuEnCours();
    Position({{1, 4, 7}, {19, 4, 1}});
    TPion* marechal = Plateau()->LitCase(4, 7);
    // Two rows forward, from 7 to 5, with the cell between left empty: only the length of the move
    // is at fault.
    Depose(Plateau(), marechal, Centre(4, 5));
    // An assertion that stops the test, since the next lines read messages[0].
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].texte, "Ce pion ne peut pas être déplacé de plus d'une case");
    EXPECT_EQ(repondeur.messages[0].titre, "Message");
    EXPECT_EQ(repondeur.messages[0].icone, Dialogues::TIcone::Information);
    EXPECT_EQ(Plateau()->LitCase(4, 7), marechal);
    EXPECT_EQ(marechal->pos(), QPoint(Gauche(4), Haut(7)));
    EXPECT_FALSE(marechal->isHidden());
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
    EXPECT_EQ(StatWindow->LitDeplacements(), 0);
}

TEST_F(Glisser, DropOnItsOwnCellOrOnAFriendChangesNothingSilently) {
    JeuEnCours();
    Position({{1, 4, 7}, {2, 4, 6}, {19, 4, 1}});
    TPion* marechal = Plateau()->LitCase(4, 7);
    Depose(Plateau(), marechal, Centre(4, 7));
    // Dropped on the friend's own control rather than on the board, so both routes to an occupied
    // cell are covered.
    Depose(Plateau()->LitCase(4, 6), marechal, {10, 10});
    EXPECT_TRUE(repondeur.messages.isEmpty());
    EXPECT_EQ(Plateau()->LitCase(4, 7), marechal);
    EXPECT_FALSE(marechal->isHidden());
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
}

TEST_F(Glisser, PlacementDropMovesThePieceAndNothingElse) {
    MainWindow->M_NouveauClick();
    MainWindow->BJoueurRougeClick();
    TPion* espion = Plateau()->LitCase(10, 0);
    Depose(Plateau(), espion, Centre(3, 8));
    EXPECT_EQ(Plateau()->LitCase(3, 8), espion);
    EXPECT_EQ(espion->pos(), QPoint(Gauche(3), Haut(8)));
    // Back into another reserve cell.
    TPion* marechal = Plateau()->LitCase(11, 0);
    // Moving this piece out empties reserve cell (11,0), which the spy takes next.
    Depose(Plateau(), marechal, Centre(7, 9));
    Depose(Plateau(), espion, QPoint(Gauche(11) + 20 - PlateauGauche, Haut(0) + 20 - PlateauHaut));
    EXPECT_EQ(Plateau()->LitCase(11, 0), espion);
    EXPECT_EQ(Plateau()->LitPhase(), phPlacement);
    // Still red (1): unlike a move in play, a placement neither passes the turn nor is counted or
    // logged.
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), 1);
    EXPECT_EQ(StatWindow->LitDeplacements(), 0);
    EXPECT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 0);
    // Qt keeps sibling widgets in stacking order, later ones on top, so a lower index than the
    // board's means the screen lies beneath it and covers nothing of it.
    EXPECT_TRUE(Plateau()->LitEcranRouge()->isHidden() ||
                MainWindow->ZoneClient()->children().indexOf(Plateau()->LitEcranRouge()) <
                    MainWindow->ZoneClient()->children().indexOf(Plateau()));
}
