// SPDX-License-Identifier: GPL-3.0-or-later
// Moves without dragging: a piece clicked then its cell, or the keyboard's frame, Entrée and
// Échap. Each ends on the road a drop takes, so each case is played three ways and must give
// the same game.

#include "Outils.h"
#include "files/Historique.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace Geometrie;

namespace {

enum class TManiere { Glisser, Cliquer, Clavier };
const char* Nom(TManiere m) {
    return m == TManiere::Glisser ? "glisser" : m == TManiere::Cliquer ? "cliquer" : "clavier";
}

// The centre of a cell in the client area.
QPoint CentreCase(int colonne, int ligne) {
    return {Gauche(colonne) + Case / 2, Haut(ligne) + Case / 2};
}

// What a case leaves behind, to compare the three ways.
struct TTrace {
    QStringList messages;
    int coups = 0;
    std::vector<int> dernier;
    TPhase phase = phAttente;
    std::vector<int> codes; // the shown board after the move, in red's view
    bool operator==(const TTrace&) const = default;
};

class Clic : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        // Every move written to a history, so that the three ways can be compared by it.
        Demarre("[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=1\r\nReplayFile=" +
                dossier.filePath("partie.kth").toLocal8Bit() + "\r\n");
        MainWindow->show();
        QApplication::setActiveWindow(MainWindow);
    }
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }

    // A real click where the person would make it: on whatever control stands at the middle
    // of a cell (a piece, or the board picture under a free cell).
    void CliqueCase(int colonne, int ligne) { CliquePoint(CentreCase(colonne, ligne)); }
    void CliquePoint(QPoint p) {
        QWidget* zone = MainWindow->ZoneClient();
        QWidget* w = zone->childAt(p);
        ASSERT_TRUE(w) << p.x() << "," << p.y();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(zone, p));
    }
    void Touche(Qt::Key touche) { QTest::keyClick(Plateau(), touche); }
    // The board gets the keyboard as Tab gives it; its frame shows at once, or with a first
    // arrow when the mouse was used last.
    void PrendClavier() {
        Plateau()->clearFocus();
        Plateau()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Plateau()->hasFocus());
        const Grille::TCase avant = Plateau()->LitCurseur();
        if (!Plateau()->CadreVisible()) Touche(Qt::Key_Left);
        ASSERT_TRUE(Plateau()->CadreVisible());
        ASSERT_EQ(Plateau()->LitCurseur().colonne, avant.colonne);
    }
    // The keyboard's frame brought to a cell with the arrows, in screen directions.
    void VaA(int colonne, int ligne) {
        while (Plateau()->LitCurseur().colonne != colonne) {
            const int avant = Plateau()->LitCurseur().colonne;
            Touche(avant < colonne ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_NE(Plateau()->LitCurseur().colonne, avant);
        }
        while (Plateau()->LitCurseur().ligne != ligne) {
            const int avant = Plateau()->LitCurseur().ligne;
            Touche(avant < ligne ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(Plateau()->LitCurseur().ligne, avant);
        }
    }
    // A piece carried from one cell to another, one of the three ways.
    void Joue(TManiere maniere, int cD, int lD, int cA, int lA) {
        switch (maniere) {
        case TManiere::Glisser: {
            TPion* pion = Plateau()->LitCase(cD, lD);
            ASSERT_TRUE(pion);
            if (TPion* cible = Plateau()->LitCase(cA, lA))
                Depose(cible, pion, {Case / 2, Case / 2});
            else
                Depose(Plateau(), pion, CentreCase(cA, lA) - Plateau()->pos());
            break;
        }
        case TManiere::Cliquer:
            CliqueCase(cD, lD);
            CliqueCase(cA, lA);
            break;
        case TManiere::Clavier:
            PrendClavier();
            VaA(cD, lD);
            Touche(Qt::Key_Return);
            VaA(cA, lA);
            Touche(Qt::Key_Space);
            break;
        }
    }
    TTrace Trace() const {
        TTrace t;
        t.messages = repondeur.Textes();
        THistorique* h = MainWindow->Partie->Historique.get();
        t.coups = h->LitNbDeplacements();
        if (t.coups > 0) {
            const TDeplacement& d = h->LitDernier();
            t.dernier = {d.XDepart, d.YDepart, d.XArrivee, d.YArrivee, d.Resultat};
        }
        t.phase = Plateau()->LitPhase();
        const TPosition p = MainWindow->Partie->PositionReelle();
        for (int c = 0; c < NbColonnesPlateau; ++c)
            for (int l = 0; l < NbLignes; ++l) t.codes.push_back(p.Case(c, l));
        return t;
    }
    // The destinations shown, as sorted (column, row) pairs.
    std::vector<std::pair<int, int>> Destinations() const {
        std::vector<std::pair<int, int>> v;
        for (const Grille::TCase& c : Plateau()->LitDestinations())
            v.emplace_back(c.colonne, c.ligne);
        std::sort(v.begin(), v.end());
        return v;
    }
};

using TPieces = std::initializer_list<std::array<int, 3>>;

} // namespace

// Each move is played by a drop, by two clicks and by the keyboard, from the same position
// in a fresh game: the same messages, the same record, the same board.
TEST_F(Clic, ClicksAndKeysTakeTheRoadOfADrop) {
    struct TCas {
        const char* nom;
        TPieces pieces;
        int cD, lD, cA, lA;
        int coups;           // moves recorded after it
        const char* message; // the refusal's text, or nullptr
    };
    const TCas cas[] = {
        {"a plain move", {{5, 4, 7}, {19, 4, 1}}, 4, 7, 4, 6, 1, nullptr},
        {"an attack won", {{5, 4, 7}, {20, 4, 6}, {19, 0, 0}}, 4, 7, 4, 6, 1, nullptr},
        {"an attack on a bomb", {{5, 4, 7}, {24, 4, 6}, {19, 0, 0}}, 4, 7, 4, 6, 1, nullptr},
        {"a scout's long move", {{9, 0, 9}, {19, 9, 0}}, 0, 9, 0, 3, 1, nullptr},
        {"too far",
         {{1, 4, 7}, {19, 4, 1}},
         4,
         7,
         4,
         5,
         0,
         "Ce pion ne peut pas être déplacé de plus d'une case"},
        {"diagonal",
         {{1, 4, 7}, {19, 4, 1}},
         4,
         7,
         5,
         6,
         0,
         "Un déplacement ne peut se faire que dans un seul sens"},
        {"a scout passing an enemy",
         {{9, 0, 9}, {14, 1, 6}, {19, 9, 0}},
         0,
         9,
         0,
         3,
         0,
         "Un pion ne peut pas :\n - Sauter un pion\n - Dépasser un pion ennemi (passer "
         "au-dessus d'une case située à côté d'un pion ennemi)"},
        {"onto a lake", {{1, 2, 6}, {19, 4, 1}}, 2, 6, 2, 5, 0, nullptr},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<TTrace> traces;
        for (TManiere maniere : {TManiere::Glisser, TManiere::Cliquer, TManiere::Clavier}) {
            SCOPED_TRACE(Nom(maniere));
            repondeur.messages.clear();
            JeuEnCours();
            PosePosition(c.pieces);
            Joue(maniere, c.cD, c.lD, c.cA, c.lA);
            traces.push_back(Trace());
            EXPECT_EQ(traces.back().coups, c.coups);
            EXPECT_EQ(traces.back().messages,
                      c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
            EXPECT_EQ(Plateau()->LitChoisi(), nullptr) << "the piece is let go";
        }
        EXPECT_EQ(traces[1], traces[0]) << "cliquer";
        EXPECT_EQ(traces[2], traces[0]) << "clavier";
    }
}

// The chosen piece is marked, its legal destinations are those the rules give, and it is let
// go by a click on it, Échap, a click beside the cells or a drag; another of its side's pieces
// clicked is chosen instead. Nothing is played, nothing said.
TEST_F(Clic, ChoosingShowsTheDestinationsAndLettingGoPlaysNothing) {
    JeuEnCours();
    PosePosition({{9, 0, 9}, {5, 4, 7}, {2, 4, 8}, {14, 0, 5}, {11, 5, 7}, {19, 9, 0}});
    TPion* eclaireur = Plateau()->LitCase(0, 9);
    TPion* capitaine = Plateau()->LitCase(4, 7);
    CliqueCase(0, 9);
    ASSERT_EQ(Plateau()->LitChoisi(), eclaireur);
    EXPECT_EQ(Destinations(), (std::vector<std::pair<int, int>>{{0, 5},
                                                                {0, 6},
                                                                {0, 7},
                                                                {0, 8},
                                                                {1, 9},
                                                                {2, 9},
                                                                {3, 9},
                                                                {4, 9},
                                                                {5, 9},
                                                                {6, 9},
                                                                {7, 9},
                                                                {8, 9},
                                                                {9, 9}}))
        << "up to the enemy it attacks, along the free row";
    Touche(Qt::Key_Escape);
    struct {
        const char* nom;
        std::function<void()> lache;
    } const cas[] = {
        {"a click on it", [&] { CliqueCase(0, 9); }},
        {"Échap", [&] { Touche(Qt::Key_Escape); }},
        {"a click beside the cells",
         [&] {
             CliquePoint({3, 100});
         }},
        {"a click on an enemy it cannot reach", [&] { CliqueCase(9, 0); }},
        {"a drag of another piece",
         [&] {
             Depose(capitaine, capitaine, {5, 5});
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CliqueCase(0, 9);
        ASSERT_EQ(Plateau()->LitChoisi(), eclaireur);
        c.lache();
        EXPECT_EQ(Plateau()->LitChoisi(), nullptr);
        EXPECT_TRUE(Plateau()->LitDestinations().empty());
    }
    // Another piece of the side in turn takes the choice; an enemy piece and a lake are never
    // chosen. A bomb is, as it can be dragged, and shows nowhere to go.
    CliqueCase(0, 9);
    CliqueCase(4, 7);
    EXPECT_EQ(Plateau()->LitChoisi(), capitaine);
    EXPECT_EQ(Destinations(), (std::vector<std::pair<int, int>>{{3, 7}, {4, 6}}));
    CliqueCase(5, 7);
    EXPECT_EQ(Plateau()->LitChoisi(), Plateau()->LitCase(5, 7));
    EXPECT_TRUE(Destinations().empty());
    Touche(Qt::Key_Escape);
    for (auto [c, l] : {std::pair{0, 5}, {2, 4}}) {
        CliqueCase(c, l);
        EXPECT_EQ(Plateau()->LitChoisi(), nullptr) << c << "," << l;
    }
    // The refusal of "a click on an enemy it cannot reach" is the drop's message.
    EXPECT_EQ(repondeur.Textes(),
              QStringList{"Un déplacement ne peut se faire que dans un seul sens"});
    EXPECT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 0);
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
}

// The mark, the destinations and the keyboard's frame are drawn on a layer above every piece,
// shown only while it has something to show: the hand-over screen stays on top of everything.
TEST_F(Clic, TheLayerStandsAboveThePiecesOnlyWhileItShowsSomething) {
    JeuEnCours();
    PosePosition({{5, 4, 7}, {19, 4, 1}});
    const QObjectList& enfants = MainWindow->ZoneClient()->children();
    QWidget* calque = nullptr;
    CliqueCase(4, 7);
    for (QObject* o : enfants)
        if (auto* w = qobject_cast<QWidget*>(o);
            w && w->testAttribute(Qt::WA_TransparentForMouseEvents) && !w->isHidden() &&
            w->geometry() == Plateau()->geometry())
            calque = w;
    ASSERT_TRUE(calque);
    EXPECT_GT(enfants.indexOf(calque), enfants.indexOf(Plateau()->LitCase(4, 7)));
    EXPECT_EQ(MainWindow->ZoneClient()->childAt(CentreCase(4, 7)), Plateau()->LitCase(4, 7))
        << "clicks go through it";
    CliqueCase(4, 6);
    EXPECT_TRUE(calque->isHidden());
    EXPECT_EQ(enfants.last(), Plateau()->LitEcranBleu());
}

// Two people at one screen by the keyboard alone: Entrée lifts the hand-over screen, and on
// blue's turned board the arrows go the way they point on the screen.
TEST_F(Clic, KeyboardLiftsTheScreenAndItsArrowsFollowTheTurnedBoard) {
    JeuEnCours();
    PosePosition({{5, 4, 7}, {18, 4, 1}, {12, 0, 9}, {25, 9, 0}});
    Joue(TManiere::Clavier, 4, 7, 4, 6);
    ASSERT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 1);
    ASSERT_FALSE(Plateau()->LitEcranBleu()->isHidden());
    EXPECT_FALSE(Plateau()->CadreVisible()) << "the screen hides the board";
    Touche(Qt::Key_Return);
    ASSERT_TRUE(Plateau()->EstRetourne());
    ASSERT_EQ(Plateau()->LitPhase(), phJeu);
    // Blue's Capitaine, at (4, 1) in red's view, stands at (5, 8) on blue's screen.
    struct {
        Qt::Key touche;
        int dc, dl;
    } const fleches[] = {
        {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}};
    PrendClavier();
    VaA(5, 8);
    for (const auto& f : fleches) {
        const Grille::TCase avant = Plateau()->LitCurseur();
        Touche(f.touche);
        EXPECT_EQ(Plateau()->LitCurseur().colonne, avant.colonne + f.dc);
        EXPECT_EQ(Plateau()->LitCurseur().ligne, avant.ligne + f.dl);
        VaA(5, 8);
    }
    EXPECT_EQ(Plateau()->accessibleName(), "Capitaine bleu, colonne 6, ligne 9");
    Touche(Qt::Key_Return);
    ASSERT_EQ(Plateau()->LitChoisi(), Plateau()->LitCase(5, 8));
    EXPECT_EQ(Plateau()->accessibleName(), "Capitaine bleu, colonne 6, ligne 9, pièce choisie");
    // Up on blue's screen is down in red's view.
    Touche(Qt::Key_Up);
    Touche(Qt::Key_Return);
    ASSERT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 2);
    EXPECT_EQ(MainWindow->Partie->LitArbitre()->Position().Case(4, 2), 18);
    EXPECT_TRUE(repondeur.messages.isEmpty());
    // The frame stays at the edges.
    Touche(Qt::Key_Return);
    ASSERT_FALSE(Plateau()->EstRetourne());
    PrendClavier();
    for (int i = 0; i < 12; ++i) Touche(Qt::Key_Down);
    for (int i = 0; i < 12; ++i) Touche(Qt::Key_Right);
    EXPECT_EQ(Plateau()->LitCurseur().colonne, 9) << "no reserve in play";
    EXPECT_EQ(Plateau()->LitCurseur().ligne, 9);
}

// Placement without dragging: from the reserve to the board, between cells, back to the
// reserve; a cell a drop would refuse lets the piece go. By clicks and by the keyboard.
TEST_F(Clic, PlacementByClicksAndByKeys) {
    for (TManiere maniere : {TManiere::Cliquer, TManiere::Clavier}) {
        SCOPED_TRACE(Nom(maniere));
        MainWindow->M_NouveauClick();
        MainWindow->BJoueurRougeClick();
        ASSERT_EQ(Plateau()->LitPhase(), phPlacement);
        TPion* espion = Plateau()->LitCase(10, 0);
        Joue(maniere, 10, 0, 3, 8);
        EXPECT_EQ(Plateau()->LitCase(3, 8), espion);
        EXPECT_TRUE(Plateau()->LitDestinations().empty()) << "none shown in placement";
        Joue(maniere, 3, 8, 6, 9);
        EXPECT_EQ(Plateau()->LitCase(6, 9), espion);
        Joue(maniere, 6, 9, 5, 5);
        EXPECT_EQ(Plateau()->LitCase(6, 9), espion) << "row 5 is not red's";
        EXPECT_EQ(Plateau()->LitChoisi(), nullptr);
        Joue(maniere, 6, 9, 10, 0);
        EXPECT_EQ(Plateau()->LitCase(10, 0), espion) << "back to the reserve";
        EXPECT_TRUE(repondeur.messages.isEmpty());
    }
    // A composed game lets a piece stand anywhere.
    MainWindow->M_ComposerClick();
    TPion* piece = Plateau()->LitCase(10, 0);
    Joue(TManiere::Cliquer, 10, 0, 4, 0);
    EXPECT_EQ(Plateau()->LitCase(4, 0), piece);
}

// What stands on each cell is told to assistive technology by the piece controls and, for the
// keyboard's cell, by the board; a rank the viewer does not know never shows in it.
TEST_F(Clic, AccessibleNamesNeverHoldAHiddenRank) {
    const QString rangs[] = {"Maréchal",  "Général",    "Colonel", "Commandant",
                             "Capitaine", "Lieutenant", "Sergent", "Démineur",
                             "Éclaireur", "Espion",     "Bombe",   "Drapeau"};
    const auto sansRang = [&](const QString& texte) {
        for (const QString& r : rangs)
            if (texte.contains(r)) return false;
        return true;
    };
    // Every cell's texts against the real position: a hidden face names no rank.
    const auto verifie = [&]() {
        PrendClavier();
        for (int l = 0; l < NbLignes; ++l)
            for (int c = 0; c < NbColonnesPlateau; ++c) {
                VaA(c, l);
                const int montre = Plateau()->LitPosition().Case(c, l);
                const TPion* pion = Plateau()->LitCase(c, l);
                QStringList textes{Plateau()->accessibleName()};
                if (pion) {
                    textes << pion->accessibleName() << pion->toolTip()
                           << pion->accessibleDescription();
                    if (QAccessibleInterface* a =
                            QAccessible::queryAccessibleInterface(const_cast<TPion*>(pion)))
                        textes << a->text(QAccessible::Name) << a->text(QAccessible::Description);
                }
                const QString cellule =
                    QStringLiteral(", colonne %1, ligne %2").arg(c + 1).arg(l + 1);
                EXPECT_TRUE(Plateau()->accessibleName().endsWith(cellule))
                    << Plateau()->accessibleName().toStdString();
                if (montre == Codes::FaceRouge || montre == Codes::FaceBleue) {
                    for (const QString& t : textes)
                        EXPECT_TRUE(sansRang(t)) << c << "," << l << ": " << t.toStdString();
                    EXPECT_EQ(pion->accessibleName(), "Pièce ennemie" + cellule);
                } else if (montre == Codes::Lac) {
                    EXPECT_EQ(pion->accessibleName(), "Lac" + cellule);
                } else if (montre == Codes::Vide) {
                    EXPECT_EQ(Plateau()->accessibleName(), "Case vide" + cellule);
                } else {
                    EXPECT_TRUE(pion->accessibleName().startsWith(
                        rangs[Codes::Type(montre) - 1] +
                        (Codes::EstRouge(montre) ? " rouge" : " bleu")))
                        << pion->accessibleName().toStdString();
                }
            }
    };
    struct {
        const char* nom;
        std::function<void()> prepare;
        int faces; // hidden faces on the board
    } const cas[] = {
        {"red to move", [] { JeuEnCours(); }, 40},
        {"blue to move, the board turned",
         [&] {
             JeuEnCours();
             PosePosition({{5, 4, 7}, {20, 4, 6}, {1, 0, 9}, {12, 9, 9}, {25, 9, 0}, {15, 0, 0}});
             Joue(TManiere::Cliquer, 4, 7, 4, 6);
             Touche(Qt::Key_Return);
             ASSERT_TRUE(Plateau()->EstRetourne());
         },
         3},
        {"blue placing after red confirmed",
         [] {
             MainWindow->M_NouveauClick();
             MainWindow->BJoueurRougeClick();
             MainWindow->BJoueurRougeAutoClick();
             MainWindow->BJoueurRougeOKClick();
             MainWindow->BJoueurBleuClick();
         },
         40},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.prepare();
        int faces = 0;
        for (int col = 0; col < NbColonnesPlateau; ++col)
            for (int l = 0; l < NbLignes; ++l) {
                const int code = Plateau()->LitPosition().Case(col, l);
                faces += code == Codes::FaceRouge || code == Codes::FaceBleue;
            }
        EXPECT_EQ(faces, c.faces);
        verifie();
    }
    // The reserve has columns of its own.
    EXPECT_EQ(Plateau()->LitCase(10, 0)->accessibleName(),
              "Espion bleu, réserve, colonne 1, ligne 1");
}

// The keyboard's frame shows only while the board has the keyboard and a key was used on it;
// a click hands over to the mouse; the menus' shortcuts still reach the window.
TEST_F(Clic, TheFrameFollowsTheKeyboardAndLeavesTheShortcutsAlone) {
    JeuEnCours();
    PosePosition({{5, 4, 7}, {19, 4, 1}});
    PrendClavier();
    CliqueCase(4, 7);
    EXPECT_FALSE(Plateau()->CadreVisible()) << "a click";
    EXPECT_EQ(Plateau()->LitCurseur().colonne, 4) << "the frame waits where the mouse chose";
    EXPECT_EQ(Plateau()->LitCurseur().ligne, 7);
    CliqueCase(4, 6);
    ASSERT_EQ(MainWindow->Partie->Historique->LitNbDeplacements(), 1);
    // Entrée lifts blue's screen: the keyboard is in use, its frame shows where the mouse
    // left it.
    Touche(Qt::Key_Return);
    ASSERT_EQ(Plateau()->LitPhase(), phJeu);
    EXPECT_TRUE(Plateau()->CadreVisible());
    EXPECT_EQ(Plateau()->LitCurseur().colonne, 4);
    Touche(Qt::Key_Left);
    EXPECT_EQ(Plateau()->LitCurseur().colonne, 3);
    // A click hands over to the mouse: the first key then only shows the frame.
    CliqueCase(2, 4);
    EXPECT_FALSE(Plateau()->CadreVisible());
    Touche(Qt::Key_Left);
    EXPECT_TRUE(Plateau()->CadreVisible());
    EXPECT_EQ(Plateau()->LitCurseur().colonne, 2) << "the first key only shows the frame";
    Touche(Qt::Key_Left);
    EXPECT_EQ(Plateau()->LitCurseur().colonne, 1);
    Plateau()->clearFocus();
    EXPECT_FALSE(Plateau()->CadreVisible());
    // Handed the keyboard by something else (Tab, a button that hides), the board shows its
    // frame when a key was pressed last, not a mouse button.
    for (bool clavier : {false, true, false}) {
        if (clavier)
            QTest::keyClick(MainWindow->ZoneClient(), Qt::Key_Shift);
        else
            QTest::mouseClick(MainWindow->ZoneClient(), Qt::LeftButton);
        Plateau()->clearFocus();
        Plateau()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Plateau()->CadreVisible(), clavier);
    }
    // F8 (the statistics) is the window's, whoever has the keyboard.
    Plateau()->setFocus();
    ASSERT_TRUE(MainWindow->M_Stats->isEnabled());
    QTest::keyClick(Plateau(), Qt::Key_F8);
    EXPECT_TRUE(StatWindow->isVisible());
    StatWindow->hide();
    QTest::keyClick(Plateau(), Qt::Key_Escape);
    EXPECT_TRUE(MainWindow->Partie) << "Échap with no piece chosen does nothing to the game";
}

// Behind a hand-over screen nothing is chosen: a click on the reserve beside it does nothing,
// and only a click on the screen or Entrée lifts it.
TEST_F(Clic, OnlyTheScreenOrEntreeLiftsTheScreen) {
    MainWindow->M_NouveauClick();
    ASSERT_EQ(Plateau()->LitPhase(), phAttente);
    ASSERT_EQ(Plateau()->LitEcranRouge()->pos(), QPoint(8, 39));
    CliqueCase(10, 0);
    EXPECT_EQ(Plateau()->LitChoisi(), nullptr);
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
    Touche(Qt::Key_Left);
    EXPECT_EQ(Plateau()->LitPhase(), phAttente);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Plateau()->LitPhase(), phPlacement);
    CliqueCase(10, 0);
    EXPECT_EQ(Plateau()->LitChoisi(), Plateau()->LitCase(10, 0));
}

// A replay is only watched: no piece is chosen, no frame shows, and its keys are the
// window's.
TEST_F(Clic, AReplayIsOnlyWatched) {
    JeuEnCours();
    PosePosition({{9, 0, 9}, {12, 5, 9}, {25, 0, 5}, {14, 9, 0}});
    const TPosition depart = MainWindow->Partie->PositionReelle();
    MainWindow->RemplacePartie([&] { return TPartie::Revoir(MainWindow, depart, {}); });
    ASSERT_TRUE(MainWindow->Partie->EstReplay());
    QTest::keyClick(MainWindow->ZoneClient(), Qt::Key_Shift);
    Plateau()->setFocus(Qt::TabFocusReason);
    const Grille::TCase avant = Plateau()->LitCurseur();
    for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Return}) Touche(touche);
    EXPECT_FALSE(Plateau()->CadreVisible());
    EXPECT_EQ(Plateau()->LitCurseur().colonne, avant.colonne);
    EXPECT_EQ(Plateau()->LitCurseur().ligne, avant.ligne);
    CliqueCase(0, 9);
    EXPECT_EQ(Plateau()->LitChoisi(), nullptr);
}
