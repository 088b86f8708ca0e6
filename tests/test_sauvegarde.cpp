// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games and the replay of a history file.

#include "Outils.h"
#include "files/Sauvegarde.h"
#include "game/Partie.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Opening for writing only creates or empties the file, and the bytes go out exactly as given: a
// caller that wants the on-disk form with 0x0D before each 0x0A must convert them first. The QFile
// closes when it goes out of scope, so the file is complete when this returns. A failed open is
// recorded as a test failure and ends this helper alone.
void Ecrit(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The explicit length guards the layout: 29 characters and the » byte make 30, so the fields after
// the header start at offset 30.
const QByteArray EnteteKtg("KTG 1.0 KEL Tarvolen Game    \xBB", 30);
const QByteArray FinKtg("\xAB EOF .KTG", 10);

// A record written out by hand: red spy (10) on (0,9), red Capitaine on (3,6), the blue flag
// on (9,0), the lakes; a blue Sergent out of play; blue to move.
QByteArray RecordEcrit(quint32 deplacements, quint32 rouges, quint32 bleues,
                       unsigned char compose = 0) {
    // The offsets the tests patch follow from the order of these appends: side to move at 31,
    // composed flag at 32, filler at 33, count out of play at 36, the three counters at 40, 44 and
    // 48, cells at 52, pieces out of play at 452, trailer at 772, end filler at 782, 784 bytes in
    // all. Moving or resizing one field shifts all those after it.
    QByteArray r = EnteteKtg;
    r += QByteArray("\0\0", 2); // reserved byte, blue to move
    r += char(compose);
    r += QByteArray(3, '\0');
    r += Entier(1); // one piece out of play
    r += Entier(deplacements) + Entier(rouges) + Entier(bleues);
    for (int k = 0; k < 100; ++k) {
        // Cells go column by column, so k = 36 is column 3, row 6, and the cell (c,l) lies at
        // offset 52 + 4 * (10c + l). For (0,9) that is 52 + 4 * 9 = 88.
        const int c = k / 10, l = k % 10;
        if (Grille::EstLac(c, l))
            r += Entier(0);
        else if (k == 9)
            r += Entier(10);
        else if (k == 36)
            r += Entier(5);
        else if (k == 90)
            r += Entier(25);
        else
            r += Entier(0xFFFFFFFF);
    }
    // The table has a fixed 80 slots whatever the count says. Slots past the count hold 0, which
    // is accepted there, though the same 0 in a counted slot makes the record refused.
    r += Entier(20);
    for (int i = 1; i < 80; ++i) r += Entier(0);
    r += FinKtg + QByteArray(2, '\0');
    return r;
}

} // namespace

TEST(RecordSauvegarde, WritesTheBytesOfTheFormat) {
    // The composed flag is left at its default here, and the expected record has 0 in that byte,
    // so the test also pins that default.
    Sauvegarde::TDonnees d;
    d.position = TPosition::Nouvelle();
    d.position.FixeCase(0, 9, 10);
    d.position.FixeCase(3, 6, 5);
    d.position.FixeCase(9, 0, 25);
    d.position.Elimines[0] = 20;
    d.position.NbElimines = 1;
    d.compteurs = {10, 266, 3};
    d.joueur = 0;
    const QByteArray attendu = RecordEcrit(10, 266, 3);
    ASSERT_EQ(attendu.size(), 784);
    // Both sides are compared in hexadecimal, so a mismatch prints readable bytes and its place in
    // the record can be worked out: byte n is at characters 2n and 2n + 1.
    EXPECT_EQ(Sauvegarde::Ecrit(d).toHex(), attendu.toHex());
    Sauvegarde::TDonnees lu;
    ASSERT_TRUE(Sauvegarde::Lit(attendu, lu));
    EXPECT_EQ(lu.position.Cases, d.position.Cases);
    EXPECT_EQ(lu.position.NbElimines, 1);
    EXPECT_EQ(lu.position.Elimines[0], 20);
    EXPECT_EQ(lu.compteurs.Deplacements, 10);
    EXPECT_EQ(lu.compteurs.VictoiresRouges, 266);
    EXPECT_EQ(lu.joueur, 0);
}

// Which records load: the format's own checks, and values no game can hold.
TEST(RecordSauvegarde, AcceptsAndRefusesAsTheFormatSays) {
    const QByteArray bon = RecordEcrit(3, 1, 2);
    // Each case starts from a fresh copy of the good record and overwrites as many bytes as it is
    // given. The length stays at 784, so a refusal comes from the changed value and not from a
    // shift of what follows.
    auto change = [&](int offset, QByteArray octets) {
        QByteArray r = bon;
        r.replace(offset, octets.size(), octets);
        return r;
    };
    // Many cases come in pairs that fix a limit from both sides: 10'000'000 moves load and
    // 10'000'001 do not. The filler cases show which bytes are ignored, and one extra piece beyond
    // the 80 slots is enough for a refusal.
    const struct {
        const char* nom;
        QByteArray record;
        bool accepte;
    } cas[] = {
        {"the record as written", bon, true},
        {"bytes after the record", bon + "suite", true},
        {"reserved byte set", change(30, "\x07"), true},
        {"filler set", change(33, "\x01\x02\x03") + QByteArray(), true},
        {"end filler set", change(782, "zz"), true},
        {"one byte short", bon.left(783), false},
        {"byte before the » changed", change(28, "X"), false},
        {"trailer changed", change(775, "X"), false},
        {"81 pieces out of play", change(36, Entier(81)), false},
        {"negative count out of play", change(36, Entier(0xFFFFFFFF)), false},
        {"hidden face in a cell", change(52 + 4 * 9, Entier(13)), false},
        {"code beyond the table", change(52 + 4 * 9, Entier(27)), false},
        {"empty piece out of play", change(452, Entier(0xFFFFFFFF)), false},
        {"lake out of play", change(452, Entier(0)), false},
        {"side neither red nor blue", change(31, "\x02"), false},
        {"composed flag neither 0 nor 1", change(32, "\x02"), false},
        {"counters at their bound", RecordEcrit(10'000'000, 10'000'000, 10'000'000), true},
        {"moves beyond the bound", RecordEcrit(10'000'001, 0, 0), false},
        {"moves at the largest int", RecordEcrit(0x7FFFFFFF, 0, 0), false},
        {"red's fights negative", RecordEcrit(5, 0xFFFFFFFF, 0), false},
        {"blue's fights beyond the bound", RecordEcrit(5, 0, 10'000'001), false},
    };
    for (const auto& c : cas) {
        // A new structure for each case, so nothing read from an earlier record can influence the
        // next.
        Sauvegarde::TDonnees d;
        EXPECT_EQ(Sauvegarde::Lit(c.record, d), c.accepte) << c.nom;
    }
}

// Starts the application with its windows for each test and gives it a path in the test's folder;
// no file exists there until a test writes one.
class SauvegardePartie : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        chemin = dossier.filePath("partie.ktg");
    }
    // Asks for the board again at each call because loading a file replaces the game and its
    // board: a pointer kept across a load would dangle. There must be a game when it is called.
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    QString chemin;
};

TEST_F(SauvegardePartie, DialogsOfTheFileCommands) {
    const Dialogues::TChoixFichier& s = MainWindow->SDSauver;
    EXPECT_TRUE(s.sauver);
    EXPECT_EQ(s.titre, "Sauvegarder la partie en cours ...");
    EXPECT_EQ(s.filtre, "Kel Tarvolen Game (*.KTG)");
    EXPECT_EQ(s.extension, "ktg");
    EXPECT_EQ(s.nomPropose, "Saved game");
    const Dialogues::TChoixFichier& o = MainWindow->ODCharger;
    EXPECT_EQ(o.titre, "Ouvrir une partie ...");
    EXPECT_TRUE(o.fichierDoitExister);
    EXPECT_EQ(MainWindow->ODReplay.titre, "Charger un historique pour le replay ...");
    EXPECT_EQ(MainWindow->ODReplay.filtre, "Kel Tarvolen History (*.KTH)");
    EXPECT_EQ(MainWindow->SDReplay.nomPropose, "Historique");
    // The open dialog starts in the program's own folder.
    EXPECT_EQ(o.repertoire, MainWindow->RepertoireProgramme);
}

// Saved while blue's hand-over screen is up, loaded again: the same game.
TEST_F(SauvegardePartie, SavedGameLoadsAsTheSameGame) {
    JeuEnCours();
    // Each entry is a code, a column and a row: the red 5 on (4,7) faces the blue 19 on (4,6). The
    // fight gives one piece out of play, one move and one win for red, the values checked after
    // loading.
    PosePosition({{5, 4, 7}, {19, 4, 6}, {12, 0, 9}, {25, 9, 0}, {10, 1, 9}});
    Plateau()->DemandeDepot(4, 7, 4, 6);
    ASSERT_TRUE(MainWindow->M_Sauver->isEnabled());
    // A copy, since the board it comes from is gone once the file has been loaded.
    const TPosition avant = Plateau()->LitPosition();
    repondeur.fichiers = {chemin};
    MainWindow->M_SauverClick();
    // The spy's 10 adds a byte on disk, and so does nothing else here.
    EXPECT_EQ(QFileInfo(chemin).size(), 785);

    repondeur.fichiers = {chemin};
    MainWindow->M_ChargerClick();
    ASSERT_TRUE(MainWindow->Partie);
    // Read from the board of the loaded game, not from the one that was saved.
    const TPosition& apres = Plateau()->LitPosition();
    EXPECT_EQ(apres.Cases, avant.Cases);
    EXPECT_EQ(apres.NbElimines, 1);
    EXPECT_EQ(apres.Elimines[0], 19);
    EXPECT_EQ(Plateau()->LitNbElimines(), 1);
    EXPECT_EQ(MainWindow->Partie->LitJoueur(), 0);
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().Deplacements, 1);
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().VictoiresRouges, 1);
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
    // Blue's screen is up; saving waits for the next hand-over.
    EXPECT_FALSE(Plateau()->LitEcranBleu()->isHidden());
    // Qt draws sibling widgets in the order of the child list, the last one on top. The hand-over
    // screen must therefore come after the pieces, or they would show through to the wrong player.
    EXPECT_EQ(MainWindow->ZoneClient()->children().last(), Plateau()->LitEcranBleu());
    EXPECT_FALSE(MainWindow->M_Sauver->isEnabled());
    EXPECT_TRUE(MainWindow->M_Stats->isEnabled());
    EXPECT_TRUE(repondeur.messages.isEmpty()) << repondeur.Textes().join("|").toStdString();
    // Play goes on: blue lifts its screen and sees the board from its side.
    MainWindow->Partie->DevoileJoueur();
    // The board turns round for blue: its flag 25, on (9,0) in red's view, now stands on (0,9),
    // where red's 12 was before the screen was lifted.
    EXPECT_EQ(Plateau()->LitCase(0, 9)->LitCode(), 25);
    EXPECT_EQ(Plateau()->LitPhase(), phJeu);
}

TEST_F(SauvegardePartie, FileOfExactly784BytesLoadsAndCountsOf10And266Too) {
    // The spy's code 10 is replaced by 11 and the counters are 7, 1 and 2, so no byte of the
    // record is 0x0A. The form on disk is then the record itself, 784 bytes without any
    // conversion.
    Ecrit(chemin, RecordEcrit(7, 1, 2).replace(52 + 4 * 9, 4, Entier(11)));
    ASSERT_EQ(QFileInfo(chemin).size(), 784);
    repondeur.fichiers = {chemin};
    MainWindow->M_ChargerClick();
    EXPECT_TRUE(repondeur.messages.isEmpty());
    // Blue is to move, but its screen is still up, so the cells are still numbered as red sees
    // them.
    EXPECT_EQ(Plateau()->LitCase(0, 9)->LitCode(), 11);

    // Counters of 10 and 266: each has a 0x0A byte, stored as 0x0D 0x0A.
    MainWindow->Partie->DevoileJoueur();
    MainWindow->Partie->FinDeTour();
    const QString autre = dossier.filePath("autre.ktg");
    Sauvegarde::TDonnees d;
    // Checks first that the record is good before conversion, so a failure further down points to
    // the handling of the bytes on disk.
    ASSERT_TRUE(Sauvegarde::Lit(RecordEcrit(10, 266, 0), d));
    QByteArray disque = RecordEcrit(10, 266, 0);
    // Three bytes are doubled: the count 10, the low byte of 266 (0x010A) and the spy's code 10.
    // That gives 784 + 3 = 787.
    disque.replace("\x0A", "\x0D\x0A");
    Ecrit(autre, disque);
    EXPECT_EQ(disque.size(), 787);
    repondeur.fichiers = {autre};
    MainWindow->M_ChargerClick();
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().Deplacements, 10);
    EXPECT_EQ(MainWindow->Partie->LitCompteurs().VictoiresRouges, 266);
    EXPECT_EQ(Plateau()->LitCase(0, 9)->LitCode(), 10);
}

// A file that is refused (damaged, foreign, not a regular file, counters no game reaches)
// leaves the game in progress exactly as it was: same game, same pieces, same commands.
TEST_F(SauvegardePartie, RefusedFileLeavesTheGameInProgressAsItWas) {
    JeuEnCours();
    // Kept only to compare addresses: the same pointer after a refusal means the game was not
    // rebuilt.
    TPartie* avant = MainWindow->Partie.get();
    // Counts every piece control in the window, so controls left behind by a load given up halfway
    // would be noticed even if the position looked right.
    const int nbPions = MainWindow->ZoneClient()->findChildren<TPion*>().size();
    const TPosition position = Plateau()->LitPosition();
    const int phase = Plateau()->LitPhase();
    const bool stats = MainWindow->M_Stats->isEnabled();
    const bool sauver = MainWindow->M_Sauver->isEnabled();
    const int joueur = MainWindow->Partie->LitJoueur();

    const QString fifo = dossier.filePath("tube.ktg");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A loader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dossier.path()).mkdir("dossier.ktg");
    const struct {
        const char* nom;
        QString fichier;
        // Null and empty differ: QByteArray("") is empty but not null, so the empty file does get
        // written, while QByteArray() leaves the path alone.
        QByteArray octets; // written to the file first, unless it is null
    } cas[] = {
        {"empty file", chemin, QByteArray("")},
        {"foreign text", chemin, QByteArray("pas une partie")},
        {"damaged header", chemin, RecordEcrit(1, 0, 0).replace(28, 1, "X")},
        {"moves beyond any game", chemin, RecordEcrit(2'147'483'647, 0, 0)},
        {"named pipe", fifo, QByteArray()},
        {"folder", dossier.filePath("dossier.ktg"), QByteArray()},
        {"missing file", dossier.filePath("absente.ktg"), QByteArray()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        repondeur.messages.clear();
        // Without this test the pipe case would stop here, because opening a pipe for writing
        // waits for a reader.
        if (!c.octets.isNull()) Ecrit(c.fichier, c.octets);
        repondeur.fichiers = {c.fichier};
        MainWindow->M_ChargerClick(); // a pipe with no writer must not hold this call
        EXPECT_EQ(repondeur.Textes(), QStringList("Format de fichier incorrect"));
        EXPECT_EQ(repondeur.messages.value(0).titre, "Erreur");
        // Fatal, unlike the checks around it: with another game in place, the comparisons that
        // follow would mean nothing.
        ASSERT_EQ(MainWindow->Partie.get(), avant);
        EXPECT_EQ(MainWindow->ZoneClient()->findChildren<TPion*>().size(), nbPions);
        EXPECT_TRUE(Plateau()->LitPosition().Cases == position.Cases);
        EXPECT_EQ(Plateau()->LitPhase(), phase);
        EXPECT_EQ(MainWindow->Partie->LitJoueur(), joueur);
        EXPECT_EQ(MainWindow->M_Stats->isEnabled(), stats);
        EXPECT_EQ(MainWindow->M_Sauver->isEnabled(), sauver);
    }
}

TEST_F(SauvegardePartie, FailedSaveSaysSoAndKeepsTheEarlierFile) {
    JeuEnCours(true);
    // A save into a folder that does not exist.
    repondeur.fichiers = {dossier.filePath("absent/partie.ktg")};
    // The message must name the full path and the cause, here a missing folder.
    MainWindow->M_SauverClick();
    EXPECT_EQ(repondeur.Textes(), QStringList("Impossible d'écrire le fichier de sauvegarde « " +
                                              dossier.filePath("absent/partie.ktg") +
                                              " » : le fichier ou son dossier n'existe pas."));
    // A save whose target cannot be replaced leaves what was there.
    QDir(dossier.path()).mkdir("dossier.ktg");
    // The file inside keeps the folder from being empty and is the witness: it must still read the
    // same after the failed save.
    Ecrit(dossier.filePath("dossier.ktg/garde"), "ancien");
    repondeur.messages.clear();
    repondeur.fichiers = {dossier.filePath("dossier.ktg")};
    MainWindow->M_SauverClick();
    // Only the number of messages is checked, not the wording.
    EXPECT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(Contenu(dossier.filePath("dossier.ktg/garde")), "ancien");
    EXPECT_EQ(Plateau()->LitPhase(), phJeu) << "the game goes on";
    // Cancelling the dialog does nothing.
    repondeur.messages.clear();
    // No new file name is given to the responder, and its earlier answer has been used, so the
    // dialog returns without a choice.
    MainWindow->M_SauverClick();
    EXPECT_TRUE(repondeur.messages.isEmpty());
}

// The replay: a history file watched again move by move.
class Replay : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        chemin = dossier.filePath("h.kth");
    }
    // Header and a position block with the red spy on (0,9), the red Capitaine on (4,6), a
    // blue Sergent on (4,5), the flags; then the records given.
    void EcritHistorique(const QList<QByteArray>& records, bool fin = true) {
        // The length 31 counts the zero byte after », which a plain C string would drop. The
        // position block therefore starts at offset 31.
        QByteArray b("KTH 1.0 KEL Tarvolen History \xBB\0", 31);
        for (int j = 0; j < 100; ++j) {
            const int k = 99 - j; // entry j is the cell 99 − j in red's view
            const int c = k / 10, l = k % 10;
            // −1 is an empty cell, written as 0xFFFFFFFF. Entries run backwards: the first is
            // (9,9), and the spy on (0,9) is entry 90.
            int code = -1;
            if (Grille::EstLac(c, l)) code = 0;
            if (k == 9) code = 10;
            if (k == 46) code = 5;
            if (k == 45) code = 20;
            if (k == 19) code = 12;
            if (k == 90) code = 25;
            b += Entier(quint32(code));
        }
        for (const QByteArray& r : records) b += r;
        // Leaving the trailer out gives a file that stops right after its last record.
        if (fin) b += QByteArray("\xAB EOF .KTH\0", 11);
        // Done last, over the whole file, so that every 0x0A is doubled wherever it falls, in the
        // block or in a record. The offsets on disk move by one after each.
        b.replace("\x0A", "\x0D\x0A");
        Ecrit(chemin, b);
    }
    // Column and row of departure, column and row of arrival, then the result. The tests use 99
    // for a plain move, 0 when both pieces are lost, and otherwise the code of the piece taken,
    // such as 20.
    static QByteArray Record(int a, int b, int c, int d, int r) {
        return Entier(a) + Entier(b) + Entier(c) + Entier(d) + Entier(quint32(r));
    }
    void Charge() {
        repondeur.fichiers = {chemin};
        MainWindow->M_ReplayClick();
    }
    // Null when the history file was refused, since the game then exists without a board; tests
    // that expect a board check this first.
    TPlateau* Plateau() const { return MainWindow->Partie->Plateau.get(); }
    QString chemin;
};

TEST_F(Replay, StepsShowTheirLinesThenTheGameIsOver) {
    // The Capitaine takes the Sergent; the spy (code 10) is taken: a record of 21 bytes on
    // disk, and the ones after it stay aligned.
    EcritHistorique({Record(4, 6, 4, 5, 20), Record(0, 9, 0, 8, 99), Record(0, 8, 1, 8, 99),
                     Record(4, 5, 4, 4, 99), Record(0, 0, 0, 8, 0), Record(1, 8, 1, 7, 99)});
    Charge();
    ASSERT_TRUE(Plateau());
    EXPECT_EQ(Plateau()->LitPhase(), phReplay);
    EXPECT_TRUE(MainWindow->M_MovNext->isEnabled());
    EXPECT_TRUE(MainWindow->M_Manuel->isChecked());
    EXPECT_EQ(Plateau()->LitCase(0, 9)->LitCode(), 10);
    EXPECT_EQ(Plateau()->LitCase(0, 9)->LitImage(), "res/pion_rouge_espion.bmp");
    EXPECT_EQ(Plateau()->LitCase(9, 0)->LitImage(), "res/pion_bleu_drapeau.bmp") << "face up";
    // Pieces of a replay must not start a drag by themselves, or the viewer could alter the
    // recorded game.
    EXPECT_NE(Plateau()->LitCase(0, 9)->LitModeGlisser(), dmAutomatic);

    MainWindow->M_MovNextClick();
    EXPECT_EQ(MainWindow->LitTexteEtat(), "Replay :  [4,6]  a pris Sergent (7) [4,5]");
    EXPECT_EQ(Plateau()->LitCase(4, 5)->LitCode(), 5);
    EXPECT_FALSE(Plateau()->LitCase(4, 6));
    // Three plain moves: the spy goes from (0,9) to (0,8) and then (1,8), and the Capitaine from
    // (4,5) to (4,4).
    MainWindow->M_MovNextClick();
    MainWindow->M_MovNextClick();
    MainWindow->M_MovNextClick();
    EXPECT_EQ(Plateau()->LitCase(1, 8)->LitCode(), 10);
    EXPECT_EQ(Plateau()->LitCase(4, 4)->LitCode(), 5);
    // A record that does not fit (an empty origin) is shown and passed over.
    MainWindow->M_MovNextClick();
    // The line is built from the record alone, even though nothing stands on (0,0). The board
    // stays unchanged, so the next record still finds the spy on (1,8).
    EXPECT_EQ(MainWindow->LitTexteEtat(), "Replay :  [0,0]  et [0,8] sont éliminés");
    MainWindow->M_MovNextClick();
    EXPECT_EQ(MainWindow->LitTexteEtat(), "Replay :  [1,8] -> [1,7]");
    EXPECT_EQ(Plateau()->LitCase(1, 7)->LitCode(), 10);
    EXPECT_TRUE(repondeur.messages.isEmpty());
    // A seventh step for six records: only this one announces the end, and the status line keeps
    // the last move.
    MainWindow->M_MovNextClick();
    EXPECT_EQ(repondeur.Textes(), QStringList("Partie terminée"));
    EXPECT_EQ(MainWindow->LitTexteEtat(), "Replay :  [1,8] -> [1,7]");
    EXPECT_FALSE(MainWindow->M_MovNext->isEnabled());
    EXPECT_FALSE(MainWindow->M_Auto->isEnabled());
    EXPECT_TRUE(MainWindow->M_Manuel->isChecked());
}

TEST_F(Replay, AutomaticReplayRunsOnTheTimerToTheEnd) {
    EcritHistorique({Record(4, 6, 4, 5, 20), Record(0, 9, 0, 8, 99)}, false);
    Charge();
    MainWindow->B_AutoClick();
    EXPECT_TRUE(MainWindow->TimerDepl->isActive());
    EXPECT_FALSE(MainWindow->M_MovNext->isEnabled());
    EXPECT_FALSE(MainWindow->B_Manuel->isChecked());
    // The timer's handler is called directly, so each tick plays one record without waiting for
    // real time.
    MainWindow->TimerDeplTimer();
    MainWindow->TimerDeplTimer();
    // Playing the last record does not stop the timer; the end is noticed at the following tick,
    // which finds nothing left to play.
    EXPECT_TRUE(MainWindow->TimerDepl->isActive());
    EXPECT_EQ(Plateau()->LitCase(0, 8)->LitCode(), 10) << "no trailer: replayed to the last record";
    MainWindow->TimerDeplTimer();
    EXPECT_FALSE(MainWindow->TimerDepl->isActive());
    EXPECT_EQ(repondeur.Textes(), QStringList("Partie terminée"));
    // Back to manual from automatic stops the timer.
    Charge();
    MainWindow->B_AutoClick();
    MainWindow->B_ManuelClick();
    EXPECT_FALSE(MainWindow->TimerDepl->isActive());
    EXPECT_TRUE(MainWindow->M_MovNext->isEnabled());
}

TEST_F(Replay, TimerLeftRunningStopsAtTheNextGamesFirstTick) {
    EcritHistorique({Record(4, 6, 4, 5, 20)});
    Charge();
    MainWindow->B_AutoClick();
    MainWindow->M_NouveauClick();
    // Starting a new game does not stop the timer itself. The next tick does, with the same
    // message as at the end of a replay.
    EXPECT_TRUE(MainWindow->TimerDepl->isActive());
    MainWindow->TimerDeplTimer();
    EXPECT_FALSE(MainWindow->TimerDepl->isActive());
    EXPECT_EQ(repondeur.Textes(), QStringList("Partie terminée"));
    EXPECT_FALSE(MainWindow->M_Auto->isEnabled());
}

TEST_F(Replay, RefusedFilesAndEmptyBlocks) {
    // Header and trailer only: a game abandoned before play.
    Ecrit(chemin, QByteArray("KTH 1.0 KEL Tarvolen History \xBB\0\xAB EOF .KTH\0", 42));
    Charge();
    EXPECT_EQ(repondeur.Textes(), QStringList("Format de fichier incorrect"));
    ASSERT_TRUE(MainWindow->Partie);
    // A refused history leaves a game object without a board, so commands must cope with a null
    // board, as the step below does.
    EXPECT_FALSE(MainWindow->Partie->Plateau);
    EXPECT_FALSE(MainWindow->M_Stats->isEnabled());
    // A step without a board: the game is over.
    repondeur.messages.clear();
    MainWindow->M_MovNextClick();
    EXPECT_EQ(repondeur.Textes(), QStringList("Partie terminée"));

    // A position block and no record.
    repondeur.messages.clear();
    EcritHistorique({});
    Charge();
    EXPECT_TRUE(repondeur.messages.isEmpty());
    // A history without moves is valid: it loads, and the first step already ends it.
    MainWindow->M_MovNextClick();
    EXPECT_EQ(repondeur.Textes(), QStringList("Partie terminée"));

    // A code that names no piece in the block.
    repondeur.messages.clear();
    QByteArray b = Contenu(chemin);
    // Offset 31 is the first entry of the block, cell (9,9). The first doubled 0x0A comes later,
    // with the spy at entry 90, so the offset on disk is still that of the record.
    b.replace(31, 4, Entier(13));
    Ecrit(chemin, b);
    Charge();
    EXPECT_EQ(repondeur.Textes(), QStringList("Format de fichier incorrect"));
}

// A game played through the one road and recorded is replayed to the same board.
TEST_F(Replay, AGamePlayedIsReplayedToTheSamePosition) {
    // SetUp has already started the windows with the usual settings. They are destroyed and the
    // flag cleared before a second start, whose settings name the file that records the game.
    Demarrage::DetruitFenetres();
    demarre = false;
    const QString fichier = dossier.filePath("jeu.kth");
    TFenetresTest::Demarre("[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=1\r\nReplayFile=" +
                           fichier.toUtf8() + "\r\n");
    JeuEnCours(true);
    // Both sides play their first legal move, forty times, attacks included.
    for (int coup = 0; coup < 40 && Plateau()->LitPhase() == phJeu; ++coup) {
        const TPosition& p = Plateau()->LitPosition();
        TCoup coups[Regles::MaxCoups];
        const int couleur = Codes::CouleurDuJoueur(MainWindow->Partie->LitJoueur());
        const int n = Regles::GenereCoups(p, couleur, coups);
        // Also protects the remainder below from a division by zero.
        ASSERT_GT(n, 0);
        // The index varies with the turn, which spreads the moves over different pieces: on turn 3
        // with 8 legal moves, 21 % 8 picks number 5.
        const TCoup& c = coups[(coup * 7) % n];
        ASSERT_EQ(MainWindow->Partie
                      ->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee)
                      .verification,
                  Verif::Permis);
    }
    // A copy, because the game is dropped on the next line, before its history is opened.
    const auto fin = Plateau()->LitPosition().Cases;
    MainWindow->RemplacePartie({});
    repondeur.fichiers = {fichier};
    MainWindow->M_ReplayClick();
    ASSERT_TRUE(Plateau());
    // If the game ended before forty moves, the surplus steps only meet the end of the replay and
    // leave the board as it is.
    for (int i = 0; i < 40; ++i) MainWindow->M_MovNextClick();
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            EXPECT_EQ(Plateau()->LitPosition().Case(c, l), fin[c][l]) << c << "," << l;
            TPion* pion = Plateau()->LitCase(c, l);
            // The position and the controls are checked separately, as one could be right without
            // the other. An empty cell has no control and counts as −1; a lake must have one, with
            // code 0.
            EXPECT_EQ(pion ? pion->LitCode() : -1, int(fin[c][l])) << "the pictures follow";
        }
}
