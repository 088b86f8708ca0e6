// SPDX-License-Identifier: GPL-3.0-or-later
// The history log: its lines, its file byte for byte, its write errors and the question.

#include "Outils.h"
#include "files/Historique.h"
#include "game/Partie.h"
#include "platform/FichierSur.h"
#include "ui/Unit3.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

const QByteArray EnteteDisque("KTH 1.0 KEL Tarvolen History \xBB\0", 31);
const QByteArray FinDisque("\xAB EOF .KTH\0", 11);

} // namespace

// The lines of the status bar: exact spacing, turned coordinates in a normal game.
TEST(LignesHistorique, EveryKindOfMoveReadsAsTheLogSaysIt) {
    const struct {
        bool compose;
        unsigned char joueur;
        int xD, yD, xA, yA, piece, resultat;
        const char* ligne;
        TDeplacement enregistre;
    } cas[] = {
        {false, 1, 3, 6, 3, 5, 5, 99, "Joueur rouge :  [6,3] -> [6,4]", {3, 6, 3, 5, 99}},
        {false, 0, 3, 6, 3, 5, 18, 99, "Joueur bleu :  [6,3] -> [6,4]", {6, 3, 6, 4, 99}},
        {true, 1, 3, 6, 3, 5, 5, 99, "Joueur rouge :  [3,6] -> [3,5]", {3, 6, 3, 5, 99}},
        {true, 0, 3, 6, 3, 5, 18, 99, "Joueur bleu :  [3,6] -> [3,5]", {3, 6, 3, 5, 99}},
        {false,
         0,
         4,
         3,
         4,
         4,
         23,
         1,
         "Joueur bleu : Espion [5,6]  a pris Maréchal (1) [5,5]",
         {5, 6, 5, 5, 1}},
        {false,
         1,
         2,
         6,
         2,
         5,
         5,
         -24,
         "Joueur rouge : Capitaine (5) [7,3]  est pris par Bombe [7,4]",
         {2, 6, 2, 5, -24}},
        {true,
         1,
         8,
         6,
         8,
         5,
         3,
         0,
         "Joueur rouge : Colonel (3) [8,6]  et Colonel (3) [8,5] sont éliminés",
         {8, 6, 8, 5, 0}},
        {true,
         0,
         0,
         0,
         0,
         4,
         22,
         12,
         "Joueur bleu : Éclaireur (9) [0,0]  a pris Drapeau [0,4]",
         {0, 0, 0, 4, 12}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        THistorique h(ehAucun, QString(), c.compose);
        h.EnregistreDeplacement(c.joueur, c.xD, c.yD, c.xA, c.yA, c.piece, c.resultat);
        EXPECT_EQ(h.LitTexte(), QString::fromUtf8(c.ligne));
        const TDeplacement& d = h.LitDernier();
        EXPECT_EQ(std::make_tuple(d.XDepart, d.YDepart, d.XArrivee, d.YArrivee, d.Resultat),
                  std::make_tuple(c.enregistre.XDepart, c.enregistre.YDepart, c.enregistre.XArrivee,
                                  c.enregistre.YArrivee, c.enregistre.Resultat));
    }
}

TEST(LignesHistorique, ReplayLinesAndNamesOfDamagedValues) {
    EXPECT_EQ(FichierHistorique::TexteReplay({3, 6, 3, 5, 99}), "Replay :  [3,6] -> [3,5]");
    EXPECT_EQ(FichierHistorique::TexteReplay({3, 6, 3, 5, 0}),
              "Replay :  [3,6]  et [3,5] sont éliminés");
    EXPECT_EQ(FichierHistorique::TexteReplay({3, 6, 3, 5, -10}),
              "Replay :  [3,6]  est pris par Espion [3,5]");
    EXPECT_EQ(FichierHistorique::TexteReplay({3, 6, 3, 5, 14}),
              "Replay :  [3,6]  a pris Maréchal (1) [3,5]");
    // Values no game writes still name an entry of the table.
    EXPECT_EQ(FichierHistorique::NomPiece(-2147483648LL), "Général (2)");
    EXPECT_EQ(FichierHistorique::NomPiece(-1), "Drapeau");
    EXPECT_EQ(FichierHistorique::NomPiece(13), "");
}

class FichierHistoriqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        Dialogues::FixeRepondeur(&repondeur);
        chemin = dossier.filePath("partie.kth");
    }
    void TearDown() override { Dialogues::FixeRepondeur(nullptr); }
    QTemporaryDir dossier;
    TRepondeurTest repondeur;
    QString chemin;
};

// Header, a position block holding the red spy, a record whose outcome is 10, a record with
// a plain move, the trailer: every 0x0A is stored as 0x0D 0x0A.
TEST_F(FichierHistoriqueTest, FileHoldsTheBytesOfTheFormat) {
    int codes[100];
    for (int& c : codes) c = -1;
    codes[0] = 10;  // the red spy
    codes[24] = 0;  // a lake
    codes[99] = 25; // the blue flag
    {
        THistorique h(ehActif, chemin, true);
        EXPECT_EQ(Contenu(chemin), EnteteDisque) << "the header is on disk at once";
        h.EcritPosition(codes);
        h.EnregistreDeplacement(0, 1, 2, 1, 3, 20, 10);
        h.EnregistreDeplacement(1, 4, 5, 4, 4, 2, 99);
        EXPECT_EQ(QFileInfo(chemin).size(), 31 + 401 + 21 + 20) << "complete up to the last move";
    }
    QByteArray attendu = EnteteDisque;
    attendu += QByteArray("\x0D\x0A\x00\x00\x00", 5); // cell 0: 10
    for (int j = 1; j < 100; ++j)
        attendu += j == 24 ? QByteArray(4, '\0')
                           : (j == 99 ? QByteArray("\x19\x00\x00\x00", 4) : QByteArray(4, '\xFF'));
    attendu += Entier(1) + Entier(2) + Entier(1) + Entier(3) + QByteArray("\x0D\x0A\0\0\0", 5);
    attendu += Entier(4) + Entier(5) + Entier(4) + Entier(4) + Entier(99);
    attendu += FinDisque;
    EXPECT_EQ(Contenu(chemin).toHex(), attendu.toHex());
    EXPECT_EQ(QFileInfo(chemin).size(), 31 + 401 + 21 + 20 + 11);
}

TEST_F(FichierHistoriqueTest, UnopenableFileSaysSoAndTheGameGoesOnWithout) {
    for (const QString& fichier : {QString(), dossier.filePath("absent/h.kth")}) {
        repondeur.messages.clear();
        THistorique h(ehActif, fichier, false);
        EXPECT_EQ(h.LitEtat(), ehAucun);
        EXPECT_EQ(repondeur.Textes(),
                  QStringList("Impossible d'ouvrir le fichier pour enregistrer l'historique"));
        EXPECT_EQ(repondeur.messages.first().titre, "Erreur");
        h.EnregistreDeplacement(1, 3, 6, 3, 5, 5, 99);
        EXPECT_EQ(h.LitTexte(), "Joueur rouge :  [6,3] -> [6,4]");
    }
}

// A disk that fills up: the message comes once, the log stops writing, the game goes on.
// A write the disk refuses (full) is reported once; the game goes on without a history.
TEST_F(FichierHistoriqueTest, WriteErrorIsReportedOnceThenSilence) {
    int codes[100] = {};
    {
        THistorique h(ehActif, chemin, false);
        ASSERT_EQ(h.LitEtat(), ehActif);
        FichierSur::PourTests::FixeEchecEcriture(ENOSPC);
        h.EcritPosition(codes);
        EXPECT_EQ(h.LitEtat(), ehAucun) << "the position block could not be written";
        h.EnregistreDeplacement(1, 3, 6, 3, 5, 5, 99);
        EXPECT_FALSE(h.LitTexte().isEmpty());
        FichierSur::PourTests::FixeEchecEcriture(0);
    }
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'écrire dans le fichier de l'historique"));
}

// Only a regular file takes a history: a device such as /dev/full is refused when the game
// starts, with the message of a file that cannot be opened, and the game goes on without.
TEST_F(FichierHistoriqueTest, ADeviceIsNoHistoryFile) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    {
        THistorique h(ehActif, "/dev/full", false);
        EXPECT_EQ(h.LitEtat(), ehAucun);
        h.EnregistreDeplacement(1, 3, 6, 3, 5, 5, 99);
    }
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'ouvrir le fichier pour enregistrer l'historique"));
}

TEST_F(FichierHistoriqueTest, QuestionDecidesWhetherAFileIsWritten) {
    Dialogues::TChoixFichier choix;
    choix.nomPropose = "Historique";
    {
        repondeur.reponses = {Dialogues::TReponse::Non};
        THistorique h(ehDemander, chemin, false, {}, &choix);
        EXPECT_EQ(h.LitEtat(), ehAucun);
    }
    {
        repondeur.reponses = {Dialogues::TReponse::Oui}; // then the dialog is cancelled
        THistorique h(ehDemander, chemin, false, {}, &choix);
        EXPECT_EQ(h.LitEtat(), ehAucun);
    }
    EXPECT_FALSE(QFileInfo::exists(chemin));
    EXPECT_EQ(repondeur.messages.size(), 2) << "only the two questions";
    EXPECT_EQ(repondeur.messages[0].texte,
              "Voulez-vous choisir un fichier pour que l'historique de la partie y soit "
              "enregistré à chaque déplacement ?");
    EXPECT_EQ(repondeur.messages[0].titre, "Question");
    EXPECT_EQ(choix.nomPropose, "Historique");
    {
        const QString choisi = dossier.filePath("choisi.kth");
        repondeur.fichiers = {choisi};
        THistorique h(ehDemander, QString(), false, {}, &choix);
        EXPECT_EQ(h.LitEtat(), ehActif);
        EXPECT_EQ(h.LitFichier(), choisi);
        EXPECT_EQ(choix.nomPropose, "choisi.kth") << "proposed again next time";
    }
    EXPECT_EQ(QFileInfo(dossier.filePath("choisi.kth")).size(), 42);
}

// Through the game: the file's course over a game and the position block's orientation.
class HistoriquePartie : public TFenetresTest {
protected:
    void Demarre(bool style = true) {
        chemin = dossier.filePath("jeu.kth");
        TFenetresTest::Demarre(
            "[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=" + QByteArray(style ? "1" : "0") +
            "\r\nReplayFile=" + chemin.toUtf8() + "\r\n");
    }
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    QString chemin;
};

TEST_F(HistoriquePartie, GameAbandonedBeforePlayLeavesHeaderAndTrailer) {
    Demarre();
    MainWindow->M_NouveauClick();
    MainWindow->BJoueurRougeAutoClick();
    MainWindow->RemplacePartie({});
    EXPECT_EQ(Contenu(chemin), EnteteDisque + FinDisque);
    EXPECT_EQ(QFileInfo(chemin).size(), 42);
}

TEST_F(HistoriquePartie, StyleNeverTouchesNoFileYetTheLineIsShown) {
    Demarre(false);
    JeuEnCours();
    PosePosition({{5, 4, 6}, {12, 0, 9}, {25, 9, 0}});
    Plateau()->LitCase(4, 6)->DoEndDrag(Plateau(), Geometrie::Gauche(4) + 20,
                                        Geometrie::Haut(5) + 20 - Geometrie::PlateauHaut);
    EXPECT_FALSE(QFileInfo::exists(chemin));
    MainWindow->Partie->DevoileJoueur();
    EXPECT_EQ(MainWindow->LitTexteEtat(), "Joueur rouge :  [5,3] -> [5,4]");
}

// The block holds the start position in red's view turned by a half turn, however the
// board was turned when the game was loaded.
TEST_F(HistoriquePartie, PositionBlockIsRedsViewTurnedAfterLoading) {
    Demarre();
    for (bool compose : {false, true})
        for (unsigned char joueur : {1, 0}) {
            SCOPED_TRACE(::testing::Message()
                         << "compose " << compose << " joueur " << int(joueur));
            JeuEnCours(compose);
            PosePosition({{5, 4, 6}, {12, 0, 9}, {25, 9, 0}});
            // Red plays, so that a normal game shows a hand-over screen and may be saved.
            Plateau()->LitCase(4, 6)->DoEndDrag(Plateau(), Geometrie::Gauche(4) + 20,
                                                Geometrie::Haut(5) + 20 - Geometrie::PlateauHaut);
            if (joueur == 1) {
                MainWindow->Partie->DevoileJoueur();
                MainWindow->Partie->FinDeTour(); // blue passes, red to move again
            }
            ASSERT_EQ(MainWindow->Partie->LitJoueur(), joueur);
            const QString sauve = dossier.filePath("p.ktg");
            ASSERT_TRUE(MainWindow->Partie->Sauvegarde(sauve));
            repondeur.fichiers = {sauve};
            MainWindow->M_ChargerClick();
            const QByteArray disque = Contenu(chemin);
            ASSERT_GE(disque.size(), 431);
            // Red's Capitaine stands on (4,5) in red's view: block entry 99 − 45.
            EXPECT_EQ(disque.mid(31 + 4 * (99 - 45), 4), Entier(5));
            EXPECT_EQ(disque.mid(31 + 4 * (99 - 9), 4), Entier(12)) << "red flag at (0,9)";
        }
}

// With a red spy in the block, the first record still follows it directly.
// What the game stands at when its answerer is asked to show a message.
struct TEtatAuMessage {
    QString texte;
    int deplacements = -1, victoiresRouges = -1;
    TFinPartie fin = TFinPartie::EnCours;
    TPhase phase = phJeu;
};

class TRepondeurEtat : public TRepondeurTest {
public:
    explicit TRepondeurEtat(TMainWindow*& fenetre) : fenetre_(fenetre) {}
    void Demande(const Dialogues::TMessage& message,
                 std::function<void(Dialogues::TReponse)> reponse) override {
        TEtatAuMessage e;
        e.texte = message.texte;
        if (const TPartie* partie = fenetre_ ? fenetre_->Partie.get() : nullptr) {
            e.deplacements = partie->LitCompteurs().Deplacements;
            e.victoiresRouges = partie->LitCompteurs().VictoiresRouges;
            if (partie->LitArbitre()) e.fin = partie->LitArbitre()->Fin();
            e.phase = partie->Plateau->LitPhase();
        }
        etats.append(e);
        TRepondeurTest::Demande(message, std::move(reponse));
    }
    QList<TEtatAuMessage> etats;

private:
    TMainWindow*& fenetre_;
};

// A history write that fails inside a move is shown once the move has settled: the
// counters hold the move and the end of the game has been checked by then. It is shown
// once, and the moves after it are silent.
struct TCasErreurDansUnCoup {
    const char* nom;
    int victime;         // the blue piece the red Sergent (4,6) attacks at (4,5)
    TFinPartie fin;      // what the referee says then
    int victoiresRouges; // red's fights won then
};

class ErreurDansUnCoup : public HistoriquePartie,
                         public ::testing::WithParamInterface<TCasErreurDansUnCoup> {};

TEST_P(ErreurDansUnCoup, IsShownOnceTheMoveHasSettled) {
    const TCasErreurDansUnCoup& k = GetParam();
    Demarre();
    TRepondeurEtat etat(MainWindow);
    Dialogues::FixeRepondeur(&etat);
    JeuEnCours(true);
    PosePosition({{7, 4, 6}, {12, 0, 9}, {k.victime, 4, 5}, {25, 9, 0}, {19, 9, 3}});
    FichierSur::PourTests::FixeEchecEcriture(ENOSPC);
    const TResultatCoup r = MainWindow->Partie->JoueCoup(4, 6, 4, 5);
    FichierSur::PourTests::FixeEchecEcriture(0);
    ASSERT_EQ(r.verification, Verif::Permis);
    const QString erreur = "Impossible d'écrire dans le fichier de l'historique";
    ASSERT_EQ(etat.Textes().count(erreur), 1);
    ASSERT_FALSE(etat.etats.isEmpty());
    const TEtatAuMessage& e = etat.etats.front();
    EXPECT_EQ(e.texte, erreur) << "the error comes before any window that follows the move";
    EXPECT_EQ(e.deplacements, 1) << "the move is counted when the error is shown";
    EXPECT_EQ(e.victoiresRouges, k.victoiresRouges);
    EXPECT_EQ(e.fin, k.fin);
    if (k.fin == TFinPartie::Drapeau) {
        EXPECT_EQ(e.phase, phAttente) << "play has stopped";
    }
    // The file is closed for good: the next move and the end of the game say nothing more.
    if (MainWindow->Partie->Plateau->LitPhase() == phJeu) MainWindow->Partie->JoueCoup(9, 3, 9, 4);
    MainWindow->RemplacePartie({});
    EXPECT_EQ(etat.Textes().count(erreur), 1);
    Dialogues::FixeRepondeur(&repondeur);
}

INSTANTIATE_TEST_SUITE_P(
    HistoriquePartie, ErreurDansUnCoup,
    ::testing::Values(TCasErreurDansUnCoup{"FlagTaken", 25, TFinPartie::Drapeau, 1},
                      TCasErreurDansUnCoup{"FightWon", 21, TFinPartie::EnCours, 1},
                      TCasErreurDansUnCoup{"FightLost", 17, TFinPartie::EnCours, 0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(HistoriquePartie, TheWholeCourseOfAGameIsInTheFile) {
    Demarre();
    JeuEnCours(true);
    PosePosition({{10, 4, 6}, {12, 0, 9}, {25, 9, 0}, {18, 4, 4}});
    Plateau()->LitCase(4, 6)->DoEndDrag(Plateau(), Geometrie::Gauche(4) + 20,
                                        Geometrie::Haut(5) + 20 - Geometrie::PlateauHaut);
    MainWindow->Partie->JoueCoup(4, 4, 4, 5); // the blue Capitaine takes the spy
    MainWindow->RemplacePartie({});
    const QByteArray disque = Contenu(chemin);
    ASSERT_TRUE(disque.endsWith(FinDisque));
    // The block of the start of play, then two records: the second holds 10.
    const QByteArray fin = disque.right(11 + 21 + 20);
    EXPECT_EQ(fin.left(20).toHex(),
              (Entier(4) + Entier(6) + Entier(4) + Entier(5) + Entier(99)).toHex());
    EXPECT_EQ(
        fin.mid(20, 21).toHex(),
        (Entier(4) + Entier(4) + Entier(4) + Entier(5) + QByteArray("\x0D\x0A\0\0\0", 5)).toHex());
}
