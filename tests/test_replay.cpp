// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the referee: a fight's window opens without holding the move up, and the
// replay of a game (a history file or the game just played) goes forward, back and to any
// move, always showing the same board and line for the same move.

#include "Outils.h"
#include "files/Enregistrement.h"
#include "files/FormatHistorique.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "game/ia/Alea.h"
#include "platform/DialogueEntier.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// A key pressed and let go on a widget, as a keyboard sends it.
void Touche(QWidget* w, int touche, const QString& texte = {}) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
}

// Text typed one key at a time: digits, letters, '-', and '\b' for the backspace key.
void Tape(QWidget* w, const QString& texte) {
    for (const QChar c : texte) {
        if (c == '\b')
            Touche(w, Qt::Key_Backspace);
        else if (c.isDigit())
            Touche(w, Qt::Key_0 + c.digitValue(), QString(c));
        else if (c == '-')
            Touche(w, Qt::Key_Minus, QString(c));
        else
            Touche(w, Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
    }
}

// The number to show, as a person answers "Aller au coup": the real dialog, with `frappes`
// typed over the number it proposes, then Enter; what the dialog showed then is kept. A
// dialog that Enter did not close is cancelled.
class TRepondeurClavier : public TRepondeurTest {
public:
    struct TVu {
        QString champ, avis;
        bool ok = false;     // whether OK could be pressed
        bool ouvert = false; // still open after Enter
    };
    QString frappes;
    TVu vu;

    std::optional<int> Entier(const QString& titre, const QString& texte, int valeur, int minimum,
                              int maximum) override {
        questionsEntier.append(texte);
        Dialogues::TDialogueEntier d(MainWindow, titre, texte, valeur, minimum, maximum);
        d.show();
        EXPECT_EQ(d.Champ->selectedText(), QString::number(valeur)) << "typing replaces it";
        Tape(d.Champ, frappes);
        vu = {d.Champ->text(), d.Avis->text(), d.Boutons->button(QDialogButtonBox::Ok)->isEnabled(),
              false};
        Touche(d.Champ, Qt::Key_Return, QStringLiteral("\r"));
        vu.ouvert = d.isVisible();
        if (d.result() != QDialog::Accepted) {
            d.reject();
            return std::nullopt;
        }
        return d.Valeur();
    }
};

} // namespace

// "Aller au coup" keeps every digit typed: a number past the last move (or any number out of
// range) is shown as typed with the range it must be in, and OK and Enter wait for a number
// in that range; letters are not taken.
TEST_F(Arbitrage, AJumpPastTheLastMoveIsShownAsTypedWithTheRange) {
    constexpr int N = 30;
    const TArbitre arbitre = PartieDe(N);
    MainWindow->RemplacePartie(
        [&] { return TPartie::Revoir(MainWindow, arbitre.Depart(), arbitre.Coups()); });
    ASSERT_TRUE(MainWindow->Partie && MainWindow->Partie->LitNbCoupsReplay() == N);
    TRepondeurClavier clavier;
    Dialogues::FixeRepondeur(&clavier);
    const QString horsLimites = QStringLiteral("Le nombre doit être entre 0 et 30.");
    const struct {
        const char* frappes;
        const char* champ;
        bool refuse;
        int coup; // where the replay stands afterwards
    } cas[] = {
        {"9999", "9999", true, 0},
        {"31", "31", true, 0},
        {"12", "12", false, 12},
        {"1000000", "1000000", true, 12},
        {"99999999999", "99999999999", true, 12},
        {"30", "30", false, 30},
        {"0", "0", false, 0},
        {"1a7", "17", false, 17},
        {"-5", "5", false, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.frappes);
        clavier.frappes = QString::fromLatin1(c.frappes);
        MainWindow->M_AllerClick();
        EXPECT_EQ(clavier.vu.champ, QString::fromLatin1(c.champ)) << "no digit dropped";
        EXPECT_EQ(clavier.vu.avis, c.refuse ? horsLimites : QString());
        EXPECT_EQ(clavier.vu.ok, !c.refuse);
        EXPECT_EQ(clavier.vu.ouvert, c.refuse);
        EXPECT_EQ(MainWindow->Partie->LitCoupReplay(), c.coup);
    }
    EXPECT_EQ(clavier.questionsEntier.last(), "Numéro du coup à montrer (0 à 30) :");
    EXPECT_TRUE(clavier.messages.isEmpty());
    Dialogues::FixeRepondeur(&repondeur);
}

// The arrow keys step through the range, and from a number out of range to its nearest bound.
TEST(DialogueEntier, LesFlechesRestentDansLesLimites) {
    const struct {
        const char* frappes;
        int touche;
        const char* champ;
    } cas[] = {
        {"5", Qt::Key_Up, "6"},       {"5", Qt::Key_Down, "4"},   {"5", Qt::Key_PageUp, "15"},
        {"25", Qt::Key_PageUp, "30"}, {"30", Qt::Key_Up, "30"},   {"0", Qt::Key_Down, "0"},
        {"9999", Qt::Key_Down, "30"}, {"9999", Qt::Key_Up, "30"}, {"\b", Qt::Key_Up, "0"},
        {"\b", Qt::Key_Down, "30"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.frappes) + " " + std::to_string(c.touche));
        Dialogues::TDialogueEntier d(nullptr, QStringLiteral("Aller au coup"),
                                     QStringLiteral("Numéro :"), 3, 0, 30);
        Tape(d.Champ, QString::fromLatin1(c.frappes));
        Touche(d.Champ, c.touche);
        EXPECT_EQ(d.Champ->text(), QString::fromLatin1(c.champ));
        EXPECT_TRUE(d.Avis->text().isEmpty());
    }
}

// With the real dialogs in place, "Aller au coup" opens the dialog above: 9999 is shown with
// the range, then corrected to a move that is shown.
TEST_F(Arbitrage, TheRealJumpDialogSaysWhatRangeItTakes) {
    constexpr int N = 30;
    const TArbitre arbitre = PartieDe(N);
    MainWindow->RemplacePartie(
        [&] { return TPartie::Revoir(MainWindow, arbitre.Depart(), arbitre.Coups()); });
    QString avis;
    bool vu = false;
    QTimer guetteur;
    guetteur.setInterval(10);
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        auto* d = qobject_cast<Dialogues::TDialogueEntier*>(QApplication::activeModalWidget());
        if (!d || vu) return;
        vu = true;
        Tape(d->Champ, QStringLiteral("9999"));
        avis = d->Avis->text();
        Touche(d->Champ, Qt::Key_Return, QStringLiteral("\r"));
        Tape(d->Champ, QStringLiteral("\b\b\b\b7"));
        Touche(d->Champ, Qt::Key_Return, QStringLiteral("\r"));
    });
    guetteur.start();
    // Should the dialog never be found, it is closed rather than left waiting for a person.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    garde.start(30000);
    Dialogues::FixeRepondeur(nullptr);
    MainWindow->M_AllerClick();
    Dialogues::FixeRepondeur(&repondeur);
    EXPECT_TRUE(vu);
    EXPECT_EQ(avis, QStringLiteral("Le nombre doit être entre 0 et 30."));
    EXPECT_EQ(MainWindow->Partie->LitCoupReplay(), 7);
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
