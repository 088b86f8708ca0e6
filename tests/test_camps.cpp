// SPDX-License-Identifier: GPL-3.0-or-later
// A kind of side the game has never seen sits down through the same interface as the others:
// the game's turn cycle hands it the turn, its moves take the one road in, and the board shows
// them as the person at the screen knows them.

#include "Outils.h"
#include "game/Camps.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "game/ia/Placement.h"
#include "ui/Unit3.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <random>

namespace {

// Plays a random legal move from what it knows, a little later (as a thread or a connection
// would answer). Written here only: the game knows nothing of it.
class TCampAuHasard : public TCamp {
public:
    TCampAuHasard(int couleur, unsigned graine, int* tours)
        : TCamp(couleur), vue_(couleur), alea_(graine), tours_(tours) {}
    bool EstLocal() const override { return false; }
    void Commence(const TPosition& reel) override { vue_ = TVue::Initiale(reel, Couleur()); }
    bool Informe(const TReponseArbitre& reponse) override {
        return vue_.Applique(reponse.evenement);
    }
    const TVue& Vue() const override { return vue_; }
    void PrendLaMain(TPartie& partie) override {
        ++*tours_;
        if (partie.EnPlacement()) {
            partie.PlaceEtConfirme(Couleur(), ComposePlacement(Couleur(), alea_()));
            if (!partie.PlacementsFaits()) return partie.FinDeTour();
            partie.FixeJoueur(Codes::JoueurRouge);
            partie.CommencePartie();
            return partie.Camp(Codes::CouleurRouge).PrendLaMain(partie);
        }
        vue_.FixeTrait(Couleur());
        TCoup coups[Regles::MaxCoups];
        const int n = Regles::GenereCoups(vue_.Position(), Couleur(), coups);
        std::optional<TCoup> coup;
        if (n > 0) coup = coups[std::uniform_int_distribution<int>(0, n - 1)(alea_)];
        QTimer::singleShot(0, partie.LitPlateau(),
                           [&partie, c = Couleur(), coup] { partie.JoueProgramme(c, coup); });
    }

private:
    TVue vue_;
    std::mt19937 alea_;
    int* tours_;
};

class Camps : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        MainWindow->FixeDureeGlissement(0);
    }
};

} // namespace

// A person at the screen against the new kind of side: the game places it, starts play with
// red, and hands it every other turn; the board shows the person's view of each of its moves.
TEST_F(Camps, ANewKindOfSideTakesItsTurnsThroughTheSameCycle) {
    int tours = 0;
    TPartie::TSieges sieges;
    sieges.rouge = [](TPartie&) {
        return std::make_unique<TCampEcran>(Codes::CouleurRouge, TCampEcran::TPartage::Seul);
    };
    sieges.bleu = [&tours](TPartie&) {
        return std::make_unique<TCampAuHasard>(Codes::CouleurBleue, 7, &tours);
    };
    MainWindow->RemplacePartie([&] { return std::make_unique<TPartie>(MainWindow, sieges); });
    TPartie* partie = MainWindow->Partie.get();
    ASSERT_TRUE(partie);
    // Red places first, at the screen, the board not turned.
    EXPECT_EQ(partie->LitJoueur(), Codes::JoueurRouge);
    EXPECT_FALSE(partie->Plateau->EstRetourne());
    MainWindow->BJoueurRougeClick();
    MainWindow->BJoueurRougeAutoClick();
    MainWindow->BJoueurRougeOKClick();
    // The new side placed at once when its turn came; red moves first.
    EXPECT_EQ(tours, 1);
    ASSERT_TRUE(partie->LitArbitre());
    EXPECT_EQ(partie->LitJoueur(), Codes::JoueurRouge);
    EXPECT_EQ(partie->LitPhase(), phJeu);
    // The person's moves come through the board; the new side answers each one.
    for (int coup = 0; coup < 10 && partie->LitArbitre()->Fin() == TFinPartie::EnCours; ++coup) {
        TCoup coups[Regles::MaxCoups];
        const TPosition& vue = partie->Plateau->LitPosition();
        const int n = Regles::GenereCoups(vue, Codes::CouleurRouge, coups);
        ASSERT_GT(n, 0);
        const TCoup c = coups[0];
        const int avant = tours;
        EXPECT_EQ(partie->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee)
                      .verification,
                  Verif::Permis);
        // The turn passes once the move has settled (after a fight, once its window is
        // closed), and comes back once the new side has played.
        const std::size_t joues = std::size_t(2 * (coup + 1));
        QElapsedTimer t;
        t.start();
        while ((tours != avant + 1 || partie->LitJoueur() != Codes::JoueurRouge ||
                partie->LitArbitre()->Coups().size() < joues) &&
               partie->LitArbitre()->Fin() == TFinPartie::EnCours && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (partie->LitArbitre()->Fin() != TFinPartie::EnCours) break;
        EXPECT_EQ(tours, avant + 1) << "the turn passed to the new side once";
        ASSERT_EQ(partie->LitJoueur(), Codes::JoueurRouge);
        // Both moves were played by the referee, and the board shows red's view of them:
        // red's pieces where they stand, blue's face down unless a fight showed them.
        const TArbitre& arbitre = *partie->LitArbitre();
        EXPECT_EQ(arbitre.Coups().size(), joues);
        int combats = 0, montres = 0;
        for (const TCoupJoue& joue : arbitre.Coups())
            if (joue.resultat != Issue::Deplacement) ++combats;
        const TPosition& ecran = partie->Plateau->LitPosition();
        for (int col = 0; col < Grille::NbColonnesPlateau; ++col)
            for (int l = 0; l < Grille::NbLignes; ++l) {
                const int reel = arbitre.Position().Case(col, l);
                const int vu = ecran.Case(col, l);
                if (!Codes::EstPiece(reel)) {
                    EXPECT_EQ(vu, reel) << col << "," << l;
                } else if (Codes::EstRouge(reel)) {
                    EXPECT_EQ(vu, reel) << col << "," << l;
                } else if (vu != Codes::FaceBleue) {
                    EXPECT_EQ(vu, reel) << col << "," << l;
                    ++montres;
                }
            }
        EXPECT_LE(montres, combats);
    }
}
