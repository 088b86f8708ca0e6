// The game on the referee: a fight's window opens without holding the move up, and the
// replay of a game (a history file or the game just played) goes forward, back and to any
// move, always showing the same board and line for the same move.

#include "Outils.h"
#include "files/Enregistrement.h"
#include "files/FormatHistorique.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "game/ia/Alea.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"

#include <QAction>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

class Arbitrage : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    void TearDown() override {
        // A test that failed with the real dialogs in place must not leave them there.
        Dialogues::FixeRepondeur(&repondeur);
        for (QDialog* d :
             {static_cast<QDialog*>(CombatWindow), static_cast<QDialog*>(VainqueurWindow)})
            if (d) d->hide();
        TFenetresTest::TearDown();
    }
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
};

} // namespace

// With the real dialogs: the move is over (played, recorded, counted) while the combat
// window is still open, and the turn passes only when it is closed.
TEST_F(Arbitrage, TheCombatWindowOpensWithoutHoldingTheMoveUp) {
    JeuEnCours();
    PosePosition({{5, 4, 7}, {19, 4, 6}, {12, 0, 9}, {25, 0, 0}, {18, 9, 0}});
    Dialogues::FixeRepondeur(nullptr);
    const TResultatCoup r = MainWindow->Partie->JoueCoup(4, 7, 4, 6);
    ASSERT_EQ(r.verification, Verif::Permis);
    EXPECT_TRUE(CombatWindow->isVisible()) << "open, and JoueCoup has returned";
    EXPECT_EQ(CombatWindow->windowModality(), Qt::WindowModal);
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().Deplacements, 1);
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().VictoiresRouges, 1);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), Codes::JoueurRouge) << "not yet passed";
    EXPECT_EQ(Plateau()->LitPhase(), phAttente) << "nothing can be dragged meanwhile";
    CombatWindow->accept();
    Dialogues::FixeRepondeur(&repondeur);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), Codes::JoueurBleu);
    EXPECT_FALSE(Plateau()->LitEcranBleu()->isHidden()) << "blue's hand-over screen";
}

// A combat window closed after its game was replaced changes nothing in the new game.
TEST_F(Arbitrage, ACombatWindowClosedAfterItsGameWasReplacedDoesNothing) {
    JeuEnCours();
    PosePosition({{5, 4, 7}, {19, 4, 6}, {12, 0, 9}, {25, 0, 0}, {18, 9, 0}});
    Dialogues::FixeRepondeur(nullptr);
    ASSERT_EQ(MainWindow->Partie->JoueCoup(4, 7, 4, 6).verification, Verif::Permis);
    MainWindow->RemplacePartie([] { return std::make_unique<TPartie>(MainWindow, true); });
    const unsigned char joueur = MainWindow->Partie->LitJoueur();
    CombatWindow->accept();
    Dialogues::FixeRepondeur(&repondeur);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), joueur);
}

// The winner window opens without waiting too; revealing and watching the game again are
// offered once it is closed, and the replay shows the game from its start, face up.
TEST_F(Arbitrage, AFinishedGameIsWatchedAgainFromItsStart) {
    JeuEnCours();
    EXPECT_FALSE(MainWindow->M_Revoir->isEnabled());
    PosePosition({{9, 0, 9}, {12, 5, 9}, {25, 0, 5}, {14, 9, 0}, {18, 8, 0}});
    ASSERT_EQ(MainWindow->Partie->JoueCoup(0, 9, 0, 6).verification, Verif::Permis);
    MainWindow->Partie->DevoileJoueur();
    ASSERT_EQ(MainWindow->Partie->JoueCoup(1, 9, 1, 8).verification, Verif::Permis);
    MainWindow->Partie->DevoileJoueur();
    Dialogues::FixeRepondeur(nullptr);
    ASSERT_EQ(MainWindow->Partie->JoueCoup(0, 6, 0, 5).verification, Verif::Permis);
    EXPECT_TRUE(VainqueurWindow->isVisible());
    EXPECT_FALSE(MainWindow->M_Revoir->isEnabled()) << "not before the window is closed";
    VainqueurWindow->accept();
    Dialogues::FixeRepondeur(&repondeur);
    ASSERT_TRUE(MainWindow->M_Revoir->isEnabled());
    EXPECT_TRUE(MainWindow->M_Reveler->isEnabled());
    const TArbitre* arbitre = MainWindow->Partie->LitArbitre();
    ASSERT_TRUE(arbitre);
    const auto fin = arbitre->Position().Cases;
    MainWindow->M_Revoir->trigger();
    ASSERT_TRUE(MainWindow->Partie->EstReplay());
    EXPECT_EQ(MainWindow->Partie->LitNbCoupsReplay(), 3);
    ASSERT_TRUE(Plateau());
    ASSERT_TRUE(Plateau()->LitCase(0, 5));
    ASSERT_TRUE(Plateau()->LitCase(0, 9));
    EXPECT_EQ(Plateau()->LitCase(0, 5)->LitImage(), "res/pion_bleu_drapeau.bmp") << "face up";
    EXPECT_EQ(Plateau()->LitCase(0, 9)->LitImage(), "res/pion_rouge_9.bmp");
    EXPECT_TRUE(MainWindow->M_MovNext->isEnabled());
    EXPECT_FALSE(MainWindow->M_Precedent->isEnabled()) << "at the start";
    for (int i = 0; i < 3; ++i) MainWindow->M_MovNextClick();
    EXPECT_EQ(Plateau()->LitPosition().Cases, fin);
    EXPECT_EQ(MainWindow->LitTexteEtat(), "Replay :  [0,6]  a pris Drapeau [0,5]");
    EXPECT_TRUE(MainWindow->M_Precedent->isEnabled());
    EXPECT_FALSE(MainWindow->M_Revoir->isEnabled()) << "a replay is not a finished game";
}

namespace {

// The board as it shows: for each cell the code of the visible piece standing there (−1 for
// none), and the status line.
struct TInstantane {
    std::array<std::array<int, 10>, 10> codes{};
    QString ligne;
    int visibles = 0;
    bool operator==(const TInstantane&) const = default;
};

TInstantane Instantane() {
    TInstantane t;
    const TPlateau* plateau = MainWindow->Partie->Plateau.get();
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            const TPion* pion = plateau->LitCase(c, l);
            t.codes[c][l] =
                pion && !pion->isHidden() && pion->LitColonne() == c && pion->LitLigne() == l
                    ? pion->LitCode()
                    : -1;
        }
    for (const TPion* pion : MainWindow->ZoneClient()->findChildren<TPion*>())
        t.visibles += !pion->isHidden();
    t.ligne = MainWindow->LitTexteEtat();
    return t;
}

// A game of `longueur` moves, plain moves mostly and a fight now and then, drawn from a
// seed on the referee alone.
TArbitre PartieDe(int longueur) {
    for (std::uint64_t graine = 1;; ++graine) {
        TAlea alea(graine);
        TPosition p = TPosition::Nouvelle();
        Regles::RemplitReserve(p, Codes::JoueurRouge);
        Regles::PlacementAutomatique(p, std::time_t(graine));
        TPosition bleu = TPosition::Nouvelle();
        Regles::RemplitReserve(bleu, Codes::JoueurRouge);
        Regles::PlacementAutomatique(bleu, std::time_t(graine + 1000));
        Regles::Retourne(bleu);
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 4; ++l) {
                const int code = bleu.Case(c, l);
                p.FixeCase(c, l, code + Codes::DecalageBleu);
            }
        p.Joueur = Codes::JoueurRouge;
        TArbitre arbitre(p);
        while (arbitre.Fin() == TFinPartie::EnCours && int(arbitre.Coups().size()) < longueur) {
            TCoup coups[Regles::MaxCoups];
            const int nb = arbitre.CoupsLegaux(coups);
            std::vector<TCoup> simples, attaques;
            for (int i = 0; i < nb; ++i) {
                const TCoup& m = coups[i];
                (arbitre.Position().Libre(m.colonneArrivee, m.ligneArrivee) ? simples : attaques)
                    .push_back(m);
            }
            const bool attaque = !attaques.empty() && (simples.empty() || alea.Entier(8) == 0);
            const auto& liste = attaque ? attaques : simples;
            const TCoup m = liste[std::size_t(alea.Entier(int(liste.size())))];
            if (arbitre.Joue(arbitre.Trait(), m).verification != Verif::Permis) break;
        }
        if (int(arbitre.Coups().size()) == longueur) return arbitre;
    }
}

// The history file of that game, as a game in progress writes it.
void EcritHistorique(const QString& chemin, const TArbitre& arbitre) {
    QByteArray b = FichierHistorique::Entete();
    int codes[100];
    Regles::ExportePosition(arbitre.Depart(), codes, false);
    b += FichierHistorique::Position(codes);
    for (const TCoupJoue& c : arbitre.Coups())
        b += FichierHistorique::Deplacement({c.coup.colonneDepart, c.coup.ligneDepart,
                                             c.coup.colonneArrivee, c.coup.ligneArrivee,
                                             c.resultat});
    b += FichierHistorique::Fin();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Enregistrement::VersDisque(b));
}

} // namespace

// Move N of a recorded 300-move game, reached by steps forward, by steps back from the end
// or by "Aller au coup", shows the same board and the same line, which is the referee's
// position after N moves; for a history file and for the same game watched again alike.
TEST_F(Arbitrage, ForwardBackAndJumpShowTheSameBoardForEveryMove) {
    constexpr int N = 300;
    const TArbitre arbitre = PartieDe(N);
    const QString chemin = dossier.filePath("trois_cents.kth");
    EcritHistorique(chemin, arbitre);
    for (bool fichier : {true, false}) {
        SCOPED_TRACE(fichier ? "history file" : "game watched again");
        if (fichier) {
            repondeur.fichiers = {chemin};
            MainWindow->M_ReplayClick();
        } else {
            MainWindow->RemplacePartie(
                [&] { return TPartie::Revoir(MainWindow, arbitre.Depart(), arbitre.Coups()); });
        }
        ASSERT_TRUE(MainWindow->Partie && MainWindow->Partie->Plateau);
        ASSERT_EQ(MainWindow->Partie->LitNbCoupsReplay(), N);
        std::vector<TInstantane> avant{Instantane()};
        for (int n = 1; n <= N; ++n) {
            MainWindow->M_MovNextClick();
            avant.push_back(Instantane());
        }
        EXPECT_TRUE(repondeur.messages.isEmpty());
        for (int n = 0; n <= N; ++n) {
            TPosition p;
            ASSERT_TRUE(TArbitre::PositionApres(arbitre.Depart(), arbitre.Coups(), n, p));
            int pieces = 0;
            for (int c = 0; c < 10; ++c)
                for (int l = 0; l < 10; ++l) {
                    const int attendu = p.Case(c, l) == Codes::Vide ? -1 : p.Case(c, l);
                    ASSERT_EQ(avant[std::size_t(n)].codes[c][l], attendu)
                        << "move " << n << " cell " << c << "," << l;
                    pieces += p.Case(c, l) != Codes::Vide;
                }
            ASSERT_EQ(avant[std::size_t(n)].visibles, pieces) << "nothing else shows, move " << n;
        }
        // Back from the end, one move at a time.
        for (int n = N - 1; n >= 0; --n) {
            MainWindow->M_PrecedentClick();
            ASSERT_EQ(MainWindow->Partie->LitCoupReplay(), n);
            ASSERT_EQ(Instantane(), avant[std::size_t(n)]) << "back to move " << n;
        }
        EXPECT_FALSE(MainWindow->M_Precedent->isEnabled());
        // Straight to each move, in a shuffled order.
        for (int k = 0; k <= N; ++k) {
            const int n = (k * 37) % (N + 1);
            repondeur.entiers = {n};
            MainWindow->M_AllerClick();
            ASSERT_EQ(Instantane(), avant[std::size_t(n)]) << "jump to move " << n;
        }
        EXPECT_EQ(repondeur.questionsEntier.last(), "Numéro du coup à montrer (0 à 300) :");
        // From a jump, the next step and the automatic replay go on from there.
        repondeur.entiers = {120};
        MainWindow->M_AllerClick();
        EXPECT_TRUE(MainWindow->M_Manuel->isChecked());
        MainWindow->M_MovNextClick();
        EXPECT_EQ(Instantane(), avant[121]);
        MainWindow->B_AutoClick();
        MainWindow->TimerDeplTimer();
        EXPECT_EQ(Instantane(), avant[122]);
        MainWindow->M_PrecedentClick();
        EXPECT_FALSE(MainWindow->TimerDepl->isActive()) << "a step back stops the timer";
        EXPECT_EQ(Instantane(), avant[121]);
        // A number out of range, or a cancelled question, changes nothing.
        repondeur.entiers = {N + 1};
        MainWindow->M_AllerClick();
        EXPECT_EQ(Instantane(), avant[121]);
        // At the end the game is over, and going back is still offered.
        repondeur.entiers = {N};
        MainWindow->M_AllerClick();
        MainWindow->M_MovNextClick();
        EXPECT_EQ(repondeur.Textes(), QStringList("Partie terminée"));
        EXPECT_FALSE(MainWindow->M_MovNext->isEnabled());
        EXPECT_TRUE(MainWindow->M_Precedent->isEnabled());
        MainWindow->M_PrecedentClick();
        EXPECT_EQ(Instantane(), avant[N - 1]);
        EXPECT_TRUE(MainWindow->M_MovNext->isEnabled()) << "F5 goes on again";
        repondeur.messages.clear();
    }
    // No piece control is made once every code has one: going back and forth reuses them.
    const auto controles = MainWindow->ZoneClient()->findChildren<TPion*>().size();
    MainWindow->Partie->AllerAuCoup(0);
    MainWindow->Partie->AllerAuCoup(N);
    MainWindow->Partie->AllerAuCoup(0);
    EXPECT_EQ(MainWindow->ZoneClient()->findChildren<TPion*>().size(), controles);
}

// Outside a replay the replay's moves are not offered, and do nothing.
TEST_F(Arbitrage, StepBackAndJumpOnlyInAReplay) {
    JeuEnCours();
    EXPECT_FALSE(MainWindow->M_Precedent->isEnabled());
    EXPECT_FALSE(MainWindow->M_Aller->isEnabled());
    EXPECT_EQ(MainWindow->M_Precedent->shortcut(), QKeySequence("Shift+F5"));
    EXPECT_EQ(MainWindow->M_Aller->shortcut(), QKeySequence("Ctrl+G"));
    repondeur.entiers = {0};
    MainWindow->M_AllerClick();
    MainWindow->M_PrecedentClick();
    EXPECT_TRUE(repondeur.questionsEntier.isEmpty());
    EXPECT_EQ(MainWindow->Partie->LitPhase(), phJeu);
}

namespace {

// Every piece on the board shows, in picture and hint, only what the side in front of the
// screen knows: its own codes, the enemy's codes that a fight showed (`connus`, cells as the
// board shows them), the enemy's hidden face otherwise. All 80 pieces are checked.
void AttendVueLoyale(unsigned char joueur, const std::vector<std::pair<int, int>>& connus = {}) {
    const TPlateau* plateau = MainWindow->Partie->Plateau.get();
    const int couleur = Codes::CouleurDuJoueur(joueur);
    int pieces = 0;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            const TPion* pion = plateau->LitCase(c, l);
            if (!pion || pion->LitCouleur() == Codes::CouleurAucune) continue;
            ++pieces;
            const bool connu =
                std::find(connus.begin(), connus.end(), std::make_pair(c, l)) != connus.end();
            const int montre = pion->LitCouleur() == couleur || connu      ? pion->LitCode()
                               : pion->LitCouleur() == Codes::CouleurRouge ? Codes::FaceRouge
                                                                           : Codes::FaceBleue;
            EXPECT_EQ(pion->LitImage(), Codes::Image(montre)) << c << "," << l;
            EXPECT_EQ(pion->LitIndice(), QString::fromStdString(Codes::Nom(montre)))
                << c << "," << l;
        }
    EXPECT_EQ(pieces, 80);
}

} // namespace

// In a two-person game each side, once its screen is lifted, sees its own 40 pieces and the
// other side's 40 face down, whatever the referee knows.
TEST_F(Arbitrage, EachSideSeesOnlyWhatItKnows) {
    JeuEnCours();
    AttendVueLoyale(Codes::JoueurRouge);
    TCoup coups[Regles::MaxCoups];
    for (int tour = 0; tour < 6; ++tour) {
        const unsigned char joueur = MainWindow->Partie->LitJoueur();
        const TPosition& p = Plateau()->LitPosition();
        int nb = Regles::GenereCoups(p, Codes::CouleurDuJoueur(joueur), coups);
        // A plain move, so that no fight reveals anything.
        int i = 0;
        while (i < nb && !p.Libre(coups[i].colonneArrivee, coups[i].ligneArrivee)) ++i;
        ASSERT_LT(i, nb);
        const TCoup m = coups[i];
        ASSERT_EQ(MainWindow->Partie
                      ->JoueCoup(m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee)
                      .verification,
                  Verif::Permis);
        MainWindow->Partie->DevoileJoueur();
        AttendVueLoyale(MainWindow->Partie->LitJoueur());
    }
}
