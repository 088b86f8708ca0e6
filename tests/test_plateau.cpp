// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "ui/Unit3.h"

#include <QWidget>

using namespace Geometrie;

class Plateau : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
};

TEST_F(Plateau, NewBoardHoldsOnlyTheEightLakes) {
    TPlateau plateau(MainWindow, false);
    int pieces = 0;
    for (int c = 0; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (TPion* p = plateau.LitCase(c, r)) {
                ++pieces;
                EXPECT_TRUE(Grille::EstLac(c, r));
                EXPECT_EQ(p->LitCode(), 0);
                EXPECT_EQ(p->LitCouleur(), 0);
                EXPECT_EQ(p->LitModeGlisser(), dmManual);
                EXPECT_EQ(p->LitIndice(), "Zone interdite");
                EXPECT_EQ(p->pos(), QPoint(Gauche(c), Haut(r)));
                EXPECT_EQ(p->parentWidget(), MainWindow->ZoneClient());
            }
    EXPECT_EQ(pieces, 8);
    EXPECT_EQ(plateau.LitNbElimines(), 0);
    EXPECT_EQ(plateau.LitPhase(), phAttente);
    EXPECT_FALSE(plateau.LitAvecReserve());
    EXPECT_EQ(plateau.geometry(), QRect(0, 30, 444, 444));
    EXPECT_EQ(plateau.LitImage(), "res/map.bmp");
}

// The hand-over screens start behind the board picture, where nobody sees them.
TEST_F(Plateau, HandOverScreensStartBehindTheBoard) {
    TPlateau plateau(MainWindow, false);
    const QObjectList& enfants = MainWindow->ZoneClient()->children();
    const auto rang = [&](QObject* o) { return enfants.indexOf(o); };
    EXPECT_LT(rang(plateau.LitEcranRouge()), rang(&plateau));
    EXPECT_LT(rang(plateau.LitEcranBleu()), rang(&plateau));
    EXPECT_EQ(plateau.LitEcranRouge()->LitJoueur(), 1);
    EXPECT_EQ(plateau.LitEcranBleu()->LitJoueur(), 0);
    EXPECT_EQ(plateau.LitEcranRouge()->size(), QSize(436, 435));
}

namespace {
// An empty board with the given pieces {code, column, row}, in red's view.
TPosition Avec(std::initializer_list<std::array<int, 3>> pieces) {
    TPosition p = TPosition::Nouvelle();
    for (const auto& piece : pieces) p.FixeCase(piece[1], piece[2], piece[0]);
    return p;
}
} // namespace

// Pieces the board is shown get their colour, picture, hint and drag cursor; a cell whose
// code changes keeps its control.
TEST_F(Plateau, PiecesTakeTheirColourPictureAndCursorFromTheirCode) {
    TPlateau plateau(MainWindow, false);
    plateau.Aligne(Avec({{10, 0, 9}, {22, 9, 0}}));
    TPion* rouge = plateau.LitCase(0, 9);
    TPion* bleu = plateau.LitCase(9, 0);
    ASSERT_TRUE(rouge && bleu);
    EXPECT_EQ(rouge->LitCouleur(), 1);
    EXPECT_EQ(bleu->LitCouleur(), 2);
    EXPECT_EQ(bleu->LitCurseurGlisser(), 22);
    EXPECT_EQ(bleu->LitCurseur(), 27);
    EXPECT_EQ(bleu->LitModeGlisser(), dmAutomatic);
    EXPECT_EQ(rouge->LitImage(), "res/pion_rouge_espion.bmp");
    EXPECT_EQ(rouge->LitIndice(), "Pion rouge : Espion");
    EXPECT_EQ(rouge->LitColonne(), 0);
    EXPECT_EQ(rouge->LitLigne(), 9);
    plateau.Aligne(Avec({{3, 0, 9}, {22, 9, 0}}));
    EXPECT_EQ(plateau.LitCase(0, 9), rouge) << "the same control, another code";
    EXPECT_EQ(rouge->LitCode(), 3);
    EXPECT_EQ(plateau.LitCase(9, 0), bleu);
}

// Eliminated pieces leave the window but stay owned by the board. When the board goes, its
// controls go hidden to the window's spares; the next board takes them (one of the same
// code first) instead of making new ones, and each is destroyed once, with the spares (the
// sanitizer build reports a double destruction).
TEST_F(Plateau, EliminatedPiecesLeaveTheWindowAndControlsAreKeptForTheNextBoard) {
    auto* plateau = new TPlateau(MainWindow, false);
    plateau->Aligne(Avec({{5, 4, 7}, {19, 4, 6}}));
    TPion* a = plateau->LitCase(4, 7);
    QPointer<TPion> suivi(a);
    // Both fell in a fight: the view holds them out of play, in the order they fell.
    TVueEcran vue;
    vue.position = Avec({});
    vue.position.Elimines[0] = 5;
    vue.position.Elimines[1] = 19;
    vue.position.NbElimines = 2;
    plateau->AfficheVue(vue, false, Codes::JoueurRouge);
    EXPECT_EQ(plateau->LitNbElimines(), 2);
    EXPECT_EQ(plateau->LitElimine(0), a);
    EXPECT_EQ(plateau->LitCase(4, 7), nullptr);
    EXPECT_EQ(a->parentWidget(), nullptr);
    EXPECT_FALSE(a->isVisible());
    const std::size_t rechange = MainWindow->PionsDeRechange().size();
    delete plateau;
    ASSERT_FALSE(suivi.isNull()) << "kept for the next board";
    EXPECT_EQ(MainWindow->PionsDeRechange().size(), rechange + 10) << "8 lakes and 2 pieces";
    for (const TPion* p : MainWindow->ZoneClient()->findChildren<TPion*>())
        EXPECT_TRUE(p->isHidden());

    auto* suivant = new TPlateau(MainWindow, false);
    EXPECT_EQ(MainWindow->PionsDeRechange().size(), rechange + 2) << "its lakes were taken";
    suivant->Aligne(Avec({{5, 2, 8}}));
    TPion* b = suivant->LitCase(2, 8);
    EXPECT_EQ(b, a) << "a spare of the same code";
    EXPECT_EQ(b->parentWidget(), MainWindow->ZoneClient());
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(b->pos(), QPoint(Gauche(2), Haut(8)));
    EXPECT_EQ(b->LitModeGlisser(), dmAutomatic);
    delete suivant;
    MainWindow->PionsDeRechange().clear();
    EXPECT_TRUE(suivi.isNull());
    EXPECT_TRUE(MainWindow->ZoneClient()->findChildren<TPion*>().isEmpty());
}

TEST_F(Plateau, HalfTurnMapsCellsAndKeepsLakes) {
    TPlateau plateau(MainWindow, false);
    plateau.Aligne(Avec({{3, 3, 8}}));
    TPion* p = plateau.LitCase(3, 8);
    TVueEcran vue;
    vue.position = Avec({{3, 3, 8}});
    plateau.AfficheVue(vue, true, Codes::JoueurBleu);
    EXPECT_TRUE(plateau.EstRetourne());
    EXPECT_EQ(plateau.LitCase(6, 1), p);
    EXPECT_EQ(p->pos(), QPoint(Gauche(6), Haut(1)));
    EXPECT_EQ(p->LitColonne(), 6);
    EXPECT_EQ(p->LitLigne(), 1);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (Grille::EstLac(c, r)) {
                EXPECT_EQ(plateau.LitCase(c, r)->LitCode(), 0);
            }
    plateau.AfficheVue(vue, false, Codes::JoueurRouge);
    EXPECT_EQ(plateau.LitCase(3, 8), p);
}

// The turn cycle: a new game object has blue "in turn" and its first FinDeTour gives red.
TEST_F(Plateau, NewGameStartsWithRedAndTurnsAlternate) {
    MainWindow->NouveauJeu();
    TPartie* partie = MainWindow->Partie.get();
    ASSERT_TRUE(partie);
    EXPECT_EQ(partie->LitJoueur(), 1);
    EXPECT_EQ(partie->LitPhase(), phAttente);
    EXPECT_FALSE(partie->EstCompose());
    partie->FinDeTour();
    EXPECT_EQ(partie->LitJoueur(), 0);
    partie->FinDeTour();
    EXPECT_EQ(partie->LitJoueur(), 1);
}

TEST_F(Plateau, ReplacingTheGameDestroysTheOldBoard) {
    MainWindow->NouveauJeu();
    QPointer<TPlateau> ancien(MainWindow->Partie->Plateau.get());
    MainWindow->M_ComposerClick();
    EXPECT_TRUE(ancien.isNull());
    EXPECT_TRUE(MainWindow->Partie->EstCompose());
    EXPECT_EQ(MainWindow->ZoneClient()->findChildren<TPlateau*>().size(), 1);
}
