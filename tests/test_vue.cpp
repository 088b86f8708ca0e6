// SPDX-License-Identifier: GPL-3.0-or-later
// The board in play draws one side's view and nothing more: its pieces hold the codes the
// view holds (own ranks, the enemy's hidden faces, the ranks fights showed), turned as the
// side sees the board, and its controls are reused from view to view.

#include "Outils.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "ui/Unit3.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <random>
#include <vector>

namespace {

struct TPieceVue {
    int code, colonne, ligne; // cells in red's view
};

// A view built by hand: the codes the side knows, the cells a fight showed, the pieces out
// of play, whose view it is and whether the board is turned.
struct TCasVue {
    const char* nom;
    std::vector<TPieceVue> pieces;
    std::vector<std::pair<int, int>> reveles;
    std::vector<int> elimines;
    unsigned char joueur;
    bool retourne;
};

TVueEcran FaitVue(const TCasVue& cas) {
    TVueEcran vue;
    for (const TPieceVue& p : cas.pieces) vue.position.FixeCase(p.colonne, p.ligne, p.code);
    for (const auto& [c, l] : cas.reveles) vue.reveles[c][l] = true;
    for (int code : cas.elimines) vue.position.Elimines[vue.position.NbElimines++] = code;
    return vue;
}

// The 40 pieces of one colour on its four rows, kinds in a fixed order, in red's view.
std::vector<TPieceVue> Camp(int couleur, bool faces) {
    std::vector<TPieceVue> pieces;
    int i = 0;
    for (int type = 1; type <= Codes::NbTypes; ++type)
        for (int n = 0; n < Codes::NbParType[type]; ++n, ++i) {
            const int rang = couleur == Codes::CouleurRouge ? type : type + Codes::DecalageBleu;
            const int face = couleur == Codes::CouleurRouge ? Codes::FaceRouge : Codes::FaceBleue;
            const int ligne = couleur == Codes::CouleurRouge ? 6 + i / 10 : i / 10;
            pieces.push_back({faces ? face : rang, i % 10, ligne});
        }
    return pieces;
}

std::vector<TPieceVue> Avec(std::vector<TPieceVue> a, const std::vector<TPieceVue>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// No control shown on the board holds, in its code, picture, hint or drag cursor, a rank of
// the other side that the view does not hold in that very cell.
void VerifieRienDeCache(const TPlateau& plateau, const TVueEcran& vue, unsigned char joueur) {
    const int ennemie = Codes::CouleurDuJoueur(joueur) == Codes::CouleurRouge ? Codes::CouleurBleue
                                                                              : Codes::CouleurRouge;
    int ennemies = 0;
    for (const TPion* pion : MainWindow->ZoneClient()->findChildren<TPion*>()) {
        if (pion->isHidden()) continue;
        const int c = pion->LitColonne();
        const int l = pion->LitLigne();
        ASSERT_TRUE(Grille::DansPlateau(c, l));
        const auto [rc, rl] = CaseMontree(c, l, plateau.EstRetourne());
        const int connu = vue.position.Case(rc, rl);
        for (int code : {pion->LitCode(), pion->LitCurseurGlisser()})
            if (Codes::EstPiece(code) && Codes::Couleur(code) == ennemie) {
                EXPECT_EQ(code, connu) << c << "," << l;
            }
        for (int rang = 1; rang <= Codes::NbTypes; ++rang) {
            const int code = ennemie == Codes::CouleurRouge ? rang : rang + Codes::DecalageBleu;
            if (code == connu) continue;
            EXPECT_NE(pion->LitImage(), Codes::Image(code)) << c << "," << l;
            EXPECT_NE(pion->LitIndice(), QString::fromStdString(Codes::Nom(code))) << c << "," << l;
        }
        if (Codes::Couleur(pion->LitCode()) == ennemie) ++ennemies;
    }
    EXPECT_GT(ennemies, 0);
}

class Vue : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
};

class VuesFaites : public Vue, public ::testing::WithParamInterface<TCasVue> {};

const TCasVue CasVues[] = {
    {"RedSeesItsOwnRanksAndBlueFaceDown",
     Avec(Camp(Codes::CouleurRouge, false), Camp(Codes::CouleurBleue, true)),
     {},
     {},
     Codes::JoueurRouge,
     false},
    {"BlueSeesTheBoardTurnedAndRedFaceDown",
     Avec(Camp(Codes::CouleurRouge, true), Camp(Codes::CouleurBleue, false)),
     {},
     {},
     Codes::JoueurBleu,
     true},
    {"ARankAFightShowedStaysFaceUp",
     {{1, 4, 5}, {12, 0, 9}, {Codes::FaceBleue, 9, 0}, {15, 4, 4}, {Codes::FaceBleue, 8, 0}},
     {{4, 5}, {4, 4}},
     {},
     Codes::JoueurRouge,
     false},
    {"FallenPiecesAreOutOfPlayWithTheirRanks",
     {{5, 4, 7}, {12, 0, 9}, {Codes::FaceBleue, 9, 0}, {Codes::FaceBleue, 3, 2}},
     {},
     {19, 7, 20, 24},
     Codes::JoueurRouge,
     false},
    {"TurnedWithARevealedAndFallenPieces",
     {{Codes::FaceRouge, 4, 7}, {3, 0, 9}, {14, 4, 6}, {25, 9, 0}, {18, 8, 1}},
     {{0, 9}, {8, 1}},
     {5, 21},
     Codes::JoueurBleu,
     true},
};

} // namespace

// A view built by hand is what the board shows, on a new board and on one that showed
// another view before.
TEST_P(VuesFaites, TheBoardShowsExactlyTheView) {
    const TCasVue& cas = GetParam();
    const TVueEcran vue = FaitVue(cas);
    {
        TPlateau plateau(MainWindow, false);
        plateau.AfficheVue(vue, cas.retourne, cas.joueur);
        VerifieEcran(plateau, vue, cas.joueur, cas.retourne);
        VerifieRienDeCache(plateau, vue, cas.joueur);
    }
    TPlateau plateau(MainWindow, false);
    const TCasVue complet{"",
                          Avec(Camp(Codes::CouleurRouge, false), Camp(Codes::CouleurBleue, false)),
                          {},
                          {},
                          Codes::JoueurRouge,
                          false};
    plateau.AfficheVue(FaitVue(complet), false, Codes::JoueurRouge);
    plateau.AfficheVue(vue, cas.retourne, cas.joueur);
    VerifieEcran(plateau, vue, cas.joueur, cas.retourne);
    VerifieRienDeCache(plateau, vue, cas.joueur);
}

INSTANTIATE_TEST_SUITE_P(Table, VuesFaites, ::testing::ValuesIn(CasVues),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// From view to view the same controls serve: a hidden face that a fight showed is the same
// control with another code, a half turn moves the controls, fallen pieces keep theirs, and
// no control is made once the board has shown its first full view.
TEST_F(Vue, ControlsAreReusedFromViewToView) {
    TPlateau plateau(MainWindow, false);
    const TVueEcran rouge =
        FaitVue({"",
                 Avec(Camp(Codes::CouleurRouge, false), Camp(Codes::CouleurBleue, true)),
                 {},
                 {},
                 Codes::JoueurRouge,
                 false});
    plateau.AfficheVue(rouge, false, Codes::JoueurRouge);
    const auto controles = MainWindow->ZoneClient()->findChildren<TPion*>().size();
    TPion* eclaireur = plateau.LitCase(0, 3); // a blue piece, face down for red
    ASSERT_EQ(eclaireur->LitCode(), Codes::FaceBleue);

    // Blue's view: the board turns, and every control stays with its piece.
    const TVueEcran bleu =
        FaitVue({"",
                 Avec(Camp(Codes::CouleurRouge, true), Camp(Codes::CouleurBleue, false)),
                 {},
                 {},
                 Codes::JoueurBleu,
                 true});
    plateau.AfficheVue(bleu, true, Codes::JoueurBleu);
    VerifieEcran(plateau, bleu, Codes::JoueurBleu, true);
    EXPECT_EQ(plateau.LitCase(9, 6), eclaireur);

    // Red again, with that piece shown by a fight and two pieces out of play.
    TVueEcran apres = rouge;
    apres.position.FixeCase(0, 3, bleu.position.Case(0, 3));
    apres.reveles[0][3] = true;
    for (auto [c, l] : {std::pair{5, 6}, std::pair{5, 3}}) {
        apres.position.Elimines[apres.position.NbElimines++] =
            apres.position.Case(c, l) == Codes::FaceBleue ? bleu.position.Case(c, l)
                                                          : apres.position.Case(c, l);
        apres.position.FixeCase(c, l, Codes::Vide);
    }
    plateau.AfficheVue(apres, false, Codes::JoueurRouge);
    VerifieEcran(plateau, apres, Codes::JoueurRouge, false);
    VerifieRienDeCache(plateau, apres, Codes::JoueurRouge);
    EXPECT_EQ(plateau.LitCase(0, 3), eclaireur);
    EXPECT_TRUE(eclaireur->EstConnu());

    // And back: the fallen pieces return, on the same controls.
    plateau.AfficheVue(rouge, false, Codes::JoueurRouge);
    VerifieEcran(plateau, rouge, Codes::JoueurRouge, false);
    EXPECT_EQ(plateau.LitCase(0, 3), eclaireur);
    EXPECT_EQ(MainWindow->ZoneClient()->findChildren<TPion*>().size(), controles);
}

namespace {

// The view of `couleur` rebuilt from the referee's record alone, as the board should show it
// in a game against the computer (red's view, never turned).
TVueEcran VueDApresLArbitre(const TArbitre& arbitre, int couleur) {
    TVue vue = TVue::Initiale(arbitre.Depart(), couleur);
    for (const TCoupJoue& c : arbitre.Coups())
        EXPECT_TRUE(vue.Applique(EvenementDHistorique(c.coup, c.piece, c.resultat)));
    TVueEcran ecran;
    ecran.position = vue.Position();
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) ecran.reveles[c][l] = vue.Connu(c, l).revele;
    ecran.position.Elimines = arbitre.Position().Elimines;
    ecran.position.NbElimines = arbitre.Position().NbElimines;
    return ecran;
}

// Plays a move of `couleur` as the board holds the pieces: an attack when one is possible.
void JoueDePreferenceUneAttaque(TPartie& partie, int couleur, std::mt19937& hasard, int& combats) {
    TCoup coups[Regles::MaxCoups];
    const TPosition& p = partie.Plateau->LitPosition();
    const int n = Regles::GenereCoups(p, couleur, coups);
    ASSERT_GT(n, 0);
    std::vector<TCoup> attaques;
    for (int i = 0; i < n; ++i)
        if (!p.Libre(coups[i].colonneArrivee, coups[i].ligneArrivee)) attaques.push_back(coups[i]);
    const TCoup c = attaques.empty() ? coups[hasard() % n] : attaques[hasard() % attaques.size()];
    combats += !attaques.empty();
    ASSERT_EQ(partie.JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee)
                  .verification,
              Verif::Permis);
}

} // namespace

// A game against the computer, red attacking whenever it can: after every answer the board
// shows red's view as the referee's record makes it, and no blue rank that no fight showed.
TEST_F(Vue, AGameAgainstTheComputerShowsThePersonsViewOnly) {
    MainWindow->FixeDureeGlissement(0);
    MainWindow->M_ContreOrdinateur->trigger();
    MainWindow->BJoueurRougeClick();
    MainWindow->BJoueurRougeAutoClick();
    MainWindow->BJoueurRougeOKClick();
    std::mt19937 hasard(static_cast<unsigned>(graine));
    int combats = 0;
    for (int coup = 0; coup < 40; ++coup) {
        TPartie* partie = MainWindow->Partie.get();
        if (partie->LitPhase() != phJeu) break;
        const TPlateau& plateau = *partie->Plateau;
        const TVueEcran vue = VueDApresLArbitre(*partie->LitArbitre(), Codes::CouleurRouge);
        VerifieEcran(plateau, vue, Codes::JoueurRouge, false);
        VerifieRienDeCache(plateau, vue, Codes::JoueurRouge);
        if (HasFailure()) break;
        ASSERT_NO_FATAL_FAILURE(
            JoueDePreferenceUneAttaque(*partie, Codes::CouleurRouge, hasard, combats));
        QElapsedTimer t;
        t.start();
        while (MainWindow->Partie && MainWindow->Partie->OrdinateurJoue() && t.elapsed() < 300000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(MainWindow->Partie->OrdinateurJoue());
    }
    EXPECT_GT(combats, 0);
}

// Two people at one screen: once a side lifts its screen, every enemy piece is face down,
// even one a fight showed, and its own pieces are the referee's; the statistics and the
// saved game still count and hold the real ranks of both sides.
TEST_F(Vue, TwoPeopleSeeTheirOwnRanksOnlyAndTheGameKeepsTheTruth) {
    JeuEnCours();
    std::mt19937 hasard(static_cast<unsigned>(graine));
    int combats = 0;
    for (int coup = 0; coup < 30; ++coup) {
        TPartie* partie = MainWindow->Partie.get();
        if (partie->LitPhase() != phJeu) break;
        const unsigned char joueur = partie->LitJoueur();
        const int couleur = Codes::CouleurDuJoueur(joueur);
        const TPlateau& plateau = *partie->Plateau;
        const TPosition reel = partie->PositionReelle();
        EXPECT_EQ(plateau.EstRetourne(), joueur == Codes::JoueurBleu);
        TVueEcran vue;
        vue.position = reel;
        for (auto& colonne : vue.position.Cases)
            for (auto& code : colonne)
                if (Codes::EstPiece(code) && Codes::Couleur(code) != couleur)
                    code = Codes::Couleur(code) == Codes::CouleurRouge ? Codes::FaceRouge
                                                                       : Codes::FaceBleue;
        // The board's grid is the truth turned as shown; compare in red's view.
        if (plateau.EstRetourne()) Regles::Retourne(vue.position);
        VerifieEcran(plateau, vue, joueur, plateau.EstRetourne());
        VerifieRienDeCache(plateau, vue, joueur);
        TComptes comptes{};
        partie->ComptePieces(comptes);
        int surPlateau = 0;
        for (int type = 0; type < 12; ++type) surPlateau += comptes[0][type];
        int attendus = 0;
        for (const auto& colonne : reel.Cases)
            for (int code : colonne) attendus += Codes::EstPiece(code);
        EXPECT_EQ(surPlateau, attendus) << "the statistics count the real pieces";
        EXPECT_EQ(partie->Sauvee().position.Cases, reel.Cases);
        if (HasFailure()) break;
        ASSERT_NO_FATAL_FAILURE(JoueDePreferenceUneAttaque(*partie, couleur, hasard, combats));
        if (MainWindow->Partie->LitPhase() == phAttente) MainWindow->Partie->DevoileJoueur();
    }
    EXPECT_GT(combats, 0);
}
