// Whole-file writes that lose nothing on a full disk, odd files (pipes, devices, folders)
// that never freeze the game, and our own temporary files left by a crash.
#include "Outils.h"

#include "files/Enregistrement.h"
#include "files/Historique.h"
#include "files/Sauvegarde.h"
#include "files/Scores.h"
#include "game/Partie.h"
#include "platform/Application.h"
#include "platform/FichierIni.h"
#include "platform/FichierSur.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit9.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cerrno>
#include <sys/stat.h>

namespace {

void EcritBrut(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(octets), octets.size());
}

QStringList Noms(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// While alive, every write of data fails as on a full disk.
struct TDisquePleinSimule {
    TDisquePleinSimule() { FichierSur::PourTests::FixeEchecEcriture(ENOSPC); }
    ~TDisquePleinSimule() { FichierSur::PourTests::FixeEchecEcriture(0); }
};

// The three files the game writes whole: their bytes before and the bytes it tries to write.
struct TFichierEntier {
    const char* nom;
    const char* fichier;
    QByteArray ancien, nouveau;
};

QList<TFichierEntier> TroisFichiers() {
    Sauvegarde::TDonnees partie;
    partie.position = TPosition::Nouvelle(true);
    const QByteArray ktg = Enregistrement::VersDisque(Sauvegarde::Ecrit(partie));
    partie.compteurs.Deplacements = 12;
    const QByteArray ktg2 = Enregistrement::VersDisque(Sauvegarde::Ecrit(partie));
    Scores::TTable table;
    table.records = Scores::Record({QStringLiteral("Pierre"), 9, 2});
    const QByteArray hs = Scores::VersDisque(table);
    table.records += Scores::Record({QStringLiteral("Anne"), 10, 3});
    return {
        {"saved game", "partie.ktg", ktg, ktg2},
        {"settings", "kel_tarvolen.ini", "[Interface]\r\nShowLogo=1\r\n",
         "[Interface]\r\nShowLogo=0\r\n"},
        {"high scores", "kel_tarvolen.hs", hs, Scores::VersDisque(table)},
    };
}

// Writes each of the three files over an earlier one and as a new file while the disk is
// full: nothing changes, nothing is left behind, and the reason says the disk is full.
void VerifieDisquePlein(const QString& dossier) {
    for (const TFichierEntier& f : TroisFichiers()) {
        SCOPED_TRACE(f.nom);
        const QString chemin = QDir(dossier).filePath(QString::fromLatin1(f.fichier));
        const QString neuf = chemin + QStringLiteral(".neuf");
        EcritBrut(chemin, f.ancien);
        const QStringList avant = Noms(dossier);
        {
            TDisquePleinSimule plein;
            QString erreur;
            EXPECT_FALSE(Enregistrement::EcritFichier(chemin, f.nouveau, &erreur));
            EXPECT_EQ(erreur, QStringLiteral("le disque est plein"));
            EXPECT_FALSE(Enregistrement::EcritFichier(neuf, f.nouveau, &erreur));
        }
        EXPECT_EQ(Contenu(chemin), f.ancien) << "the earlier file, byte for byte";
        EXPECT_FALSE(QFileInfo::exists(neuf));
        EXPECT_EQ(Noms(dossier), avant) << "no temporary file stays";
        // Once there is room again, the same write goes through.
        ASSERT_TRUE(Enregistrement::EcritFichier(chemin, f.nouveau));
        EXPECT_EQ(Contenu(chemin), f.nouveau);
    }
}

} // namespace

TEST(EcritureEntiere, WritesNewFilesReplacesOldOnesAndKeepsTheirRights) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("partie.ktg");
    QString erreur = QStringLiteral("avant");
    ASSERT_TRUE(FichierSur::EcritEntier(chemin, "premier", &erreur));
    EXPECT_TRUE(erreur.isEmpty());
    EXPECT_EQ(Contenu(chemin), "premier");
    ASSERT_EQ(chmod(QFile::encodeName(chemin).constData(), 0640), 0);
    ASSERT_TRUE(FichierSur::EcritEntier(chemin, QByteArray("second\n\0fin", 11)));
    EXPECT_EQ(Contenu(chemin), QByteArray("second\n\0fin", 11));
    struct stat etat {};
    ASSERT_EQ(stat(QFile::encodeName(chemin).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    ASSERT_TRUE(FichierSur::EcritEntier(chemin, QByteArrayView()));
    EXPECT_EQ(Contenu(chemin), "");
    EXPECT_EQ(Noms(dossier.path()), QStringList("partie.ktg"));

    // Through a symbolic link: the file it names is replaced, the link stays a link.
    const QString lien = dossier.filePath("lien.ktg");
    ASSERT_TRUE(QFile::link(chemin, lien));
    ASSERT_TRUE(FichierSur::EcritEntier(lien, "par le lien"));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(Contenu(chemin), "par le lien");
}

TEST(EcritureEntiere, RefusalsNameTheirReasonAndLeaveEverythingAsItWas) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fifo = dossier.filePath("tube");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dossier.path()).mkdir("dossier.ktg");
    const struct {
        const char* nom;
        QString chemin;
        QString raison;
    } cas[] = {
        {"missing folder", dossier.filePath("absent/partie.ktg"),
         "le fichier ou son dossier n'existe pas"},
        {"named pipe", fifo, "ce n'est pas un fichier ordinaire"},
        {"folder", dossier.filePath("dossier.ktg"), "ce n'est pas un fichier ordinaire"},
        {"device", QStringLiteral("/dev/null"), "ce n'est pas un fichier ordinaire"},
        {"no name", QString(), "le fichier ou son dossier n'existe pas"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QString erreur;
        EXPECT_FALSE(FichierSur::EcritEntier(c.chemin, "données", &erreur));
        EXPECT_EQ(erreur, c.raison);
    }
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_EQ(Noms(dossier.path()), QStringList("tube"));
}

// A write that the disk refuses half-way, for each of the three files, over an earlier file
// and as a new one. (The same on a real full file system: DisquePlein below.)
TEST(EcritureEntiere, AFullDiskLosesNothingOfTheThreeFiles) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    VerifieDisquePlein(dossier.path());
}

// Run inside a private mount namespace on a tiny tmpfs filled to the brim
// (tests/disque_plein.sh); skipped otherwise.
TEST(DisquePlein, NothingAlreadySavedIsLostOnARealFullFileSystem) {
    const QString dossier = qEnvironmentVariable("KT_DISQUE_PLEIN");
    if (dossier.isEmpty()) GTEST_SKIP() << "lancé par tests/disque_plein.sh seulement";
    for (const TFichierEntier& f : TroisFichiers()) {
        SCOPED_TRACE(f.nom);
        EcritBrut(QDir(dossier).filePath(QString::fromLatin1(f.fichier)), f.ancien);
    }
    // Fill what is left, to the last byte.
    {
        QFile plein(QDir(dossier).filePath("remplissage"));
        ASSERT_TRUE(plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloc(4096, 'x');
        while (plein.write(bloc) == bloc.size()) {
        }
        while (plein.write("x", 1) == 1) {
        }
    }
    const QStringList avant = Noms(dossier);
    for (const TFichierEntier& f : TroisFichiers()) {
        SCOPED_TRACE(f.nom);
        const QString chemin = QDir(dossier).filePath(QString::fromLatin1(f.fichier));
        QString erreur;
        EXPECT_FALSE(Enregistrement::EcritFichier(chemin, f.nouveau, &erreur));
        EXPECT_EQ(erreur, QStringLiteral("le disque est plein"));
        EXPECT_EQ(Contenu(chemin), f.ancien) << "the earlier file, byte for byte";
        EXPECT_FALSE(Enregistrement::EcritFichier(chemin + ".neuf", f.nouveau, &erreur));
        EXPECT_FALSE(QFileInfo::exists(chemin + ".neuf"));
    }
    // The settings through their own writer.
    TFichierIni ini(QDir(dossier).filePath("kel_tarvolen.ini"));
    ini.EcritBooleen(QStringLiteral("Interface"), QStringLiteral("ShowLogo"), false);
    EXPECT_FALSE(ini.Enregistre());
    EXPECT_EQ(ini.Erreur(), QStringLiteral("le disque est plein"));
    EXPECT_EQ(Contenu(QDir(dossier).filePath("kel_tarvolen.ini")), TroisFichiers()[1].ancien);
    EXPECT_EQ(Noms(dossier), avant) << "no temporary file stays";
}

TEST(EcritureEntiere, StaleTemporariesOfOursGoAndNothingElse) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath("partie.ktg");
    const QDateTime vieux = QDateTime::currentDateTime().addSecs(-3600);
    const struct {
        const char* nom;
        bool ancien;
        bool reste;
    } cas[] = {
        {"partie.ktg.kt-tmp-a1B2c3", true, false}, // left by a crash long ago
        {"partie.ktg.kt-tmp-Zz9Yy8", false, true}, // another copy may be writing it now
        {"partie.ktg.kt-tmp-a1B2c3d", true, true}, // not our pattern: seven letters
        {"partie.ktg.kt-tmp-a1-2c3", true, true},  // not our pattern: a dash
        {"partie.ktg.backup", true, true},         // the user's own
        {"partie.ktg.a1B2c3", true, true},         // another program's temporary name
        {"autre.ktg.kt-tmp-a1B2c3", true, true},   // beside another file
    };
    for (const auto& c : cas) {
        const QString f = dossier.filePath(c.nom);
        EcritBrut(f, "reste");
        if (c.ancien) {
            QFile fichier(f);
            ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
            ASSERT_TRUE(fichier.setFileTime(vieux, QFileDevice::FileModificationTime));
        }
    }
    ASSERT_TRUE(FichierSur::EcritEntier(chemin, "partie"));
    for (const auto& c : cas)
        EXPECT_EQ(QFileInfo::exists(dossier.filePath(c.nom)), c.reste) << c.nom;
    EXPECT_EQ(Contenu(chemin), "partie");
}

// Only regular files are read: a pipe with no writer, a device and a folder are refused at
// once, each reader saying so as for a file it cannot read.
TEST(FichiersOrdinaires, PipesDevicesAndFoldersAreRefusedAtOnce) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fifo = dossier.filePath("tube");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& chemin : {fifo, QStringLiteral("/dev/zero"), dossier.path()}) {
        SCOPED_TRACE(chemin.toStdString());
        QByteArray donnees("reste");
        QString erreur;
        EXPECT_EQ(Enregistrement::LitFichier(chemin, 1024, donnees, &erreur),
                  Enregistrement::TLecture::Illisible);
        EXPECT_EQ(erreur, QStringLiteral("ce n'est pas un fichier ordinaire"));
        EXPECT_TRUE(donnees.isEmpty());
        Sauvegarde::TDonnees partie;
        EXPECT_FALSE(Sauvegarde::LitFichier(chemin, partie));
        TFichierIni ini(chemin);
        EXPECT_EQ(ini.Etat(), TFichierIni::TEtat::Illisible);
        QFile f;
        EXPECT_FALSE(FichierSur::OuvreEnEcriture(f, chemin, &erreur));
    }
    // A regular file behind a link is read as usual.
    EcritBrut(dossier.filePath("vrai"), "contenu");
    ASSERT_TRUE(QFile::link(dossier.filePath("vrai"), dossier.filePath("lien")));
    QByteArray donnees;
    EXPECT_EQ(Enregistrement::LitFichier(dossier.filePath("lien"), 1024, donnees),
              Enregistrement::TLecture::Lu);
    EXPECT_EQ(donnees, "contenu");
}

namespace {

class FichiersDuJeu : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    QString Chemin(const char* nom) const { return dossier.filePath(nom); }
};

} // namespace

// The three files through the game's own commands while the disk is full: each says so in
// French, and what was saved before stays as it was.
TEST_F(FichiersDuJeu, AFullDiskShowsItsMessageAndKeepsEachEarlierFile) {
    JeuEnCours(true);
    // A saved game.
    const QString partie = Chemin("partie.ktg");
    repondeur.fichiers = {partie};
    MainWindow->M_SauverClick();
    ASSERT_TRUE(repondeur.messages.isEmpty());
    const QByteArray sauvee = Contenu(partie);
    ASSERT_FALSE(sauvee.isEmpty());
    MainWindow->Partie->FinDeTour(); // the game moves on: a new save would differ
    {
        TDisquePleinSimule plein;
        repondeur.fichiers = {partie};
        MainWindow->M_SauverClick();
    }
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'écrire le fichier de sauvegarde : disque plein, protégé "
                          "en écriture ou répertoire inexistant."));
    EXPECT_EQ(Contenu(partie), sauvee);

    // The settings.
    repondeur.messages.clear();
    const QByteArray ini = Contenu(Chemin("kel_tarvolen.ini"));
    {
        TDisquePleinSimule plein;
        MainWindow->M_OptionsClick();
        OptionsDLG->BDefautClick();
        OptionsDLG->BOKClick();
    }
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_TRUE(repondeur.messages[0].texte.startsWith(
        "Impossible d'enregistrer les options dans le fichier"));
    EXPECT_EQ(Contenu(Chemin("kel_tarvolen.ini")), ini);

    // The high scores.
    repondeur.messages.clear();
    Scores::TTable table;
    table.records = Scores::Record({QStringLiteral("Pierre"), 9, 2});
    EcritBrut(Chemin("kel_tarvolen.hs"), Scores::VersDisque(table));
    HighscoresWindow->FormShow();
    {
        TDisquePleinSimule plein;
        HighscoresWindow->ProposeScore(10, 3);
        HighscoresWindow->ENom->setText(QStringLiteral("Anne"));
        HighscoresWindow->BAjouterClick();
    }
    EXPECT_EQ(repondeur.Textes(), QStringList("Impossible d'ouvrir le fichier en écriture"));
    EXPECT_EQ(Contenu(Chemin("kel_tarvolen.hs")), Scores::VersDisque(table));
    EXPECT_EQ(HighscoresWindow->ListView1->topLevelItemCount(), 1) << "the table keeps its rows";
}

// A named pipe where the game expects one of its files never holds it: each command says
// what it says for a file it cannot read, at once.
TEST_F(FichiersDuJeu, ANamedPipeNeverHoldsTheGame) {
    for (const char* nom : {"kel_tarvolen.hs", "tube.kth"})
        ASSERT_EQ(mkfifo(QFile::encodeName(Chemin(nom)).constData(), 0600), 0);
    // The high-score table.
    HighscoresWindow->FormShow();
    EXPECT_EQ(repondeur.Textes(), QStringList("Impossible d'ouvrir le fichier ou de le créer"));
    // A history to replay.
    repondeur.messages.clear();
    repondeur.fichiers = {Chemin("tube.kth")};
    MainWindow->M_ReplayClick();
    EXPECT_EQ(repondeur.Textes(), QStringList("Format de fichier incorrect"));
    // A history to write.
    repondeur.messages.clear();
    THistorique historique(ehActif, Chemin("tube.kth"), false, [](const QString&) {}, nullptr);
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'ouvrir le fichier pour enregistrer l'historique"));
}

// The settings file a pipe: the game starts all the same, with its defaults, and says it
// could not read the file.
TEST_F(FichiersDuJeu, ASettingsFileThatIsAPipeStillLetsTheGameStart) {
    Demarrage::DetruitFenetres();
    demarre = false;
    QFile::remove(Chemin("kel_tarvolen.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Chemin("kel_tarvolen.ini")).constData(), 0600), 0);
    repondeur.messages.clear();
    ASSERT_TRUE(Demarrage::CreeFenetres());
    demarre = true;
    ASSERT_FALSE(repondeur.messages.isEmpty());
    EXPECT_TRUE(repondeur.messages[0].texte.startsWith("Impossible de lire le fichier de réglages"))
        << repondeur.messages[0].texte.toStdString();
    EXPECT_TRUE(MainWindow->LitShowLogo()) << "the defaults apply";
}
