// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

struct TEtatFichier {
    ino_t inode = 0;
    mode_t mode = 0;
    bool lien = false;
};

TEtatFichier Etat(const QString& chemin) {
    struct stat etat {};
    if (lstat(QFile::encodeName(chemin).constData(), &etat) != 0) return {};
    return {etat.st_ino, mode_t(etat.st_mode & 07777), S_ISLNK(etat.st_mode)};
}

} // namespace

// A file its owner made read-only is one they asked us not to change: refused whoever runs the
// program (root included, which the rights would not stop), the file the same inode with the
// same bytes and rights, nothing left beside it. A file its owner may write is replaced.
TEST(EcritureEntiere, AReadOnlyFileIsRefusedAndKeptAsItWas) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const struct {
        mode_t mode;
        bool ecrit;
    } cas[] = {{0444, false}, {0400, false}, {0555, false},
               {0466, false}, {0644, true},  {0600, true}};
    const QString chemin = dossier.filePath("partie.ktg");
    const QString lien = dossier.filePath("lien.ktg");
    ASSERT_TRUE(QFile::link(chemin, lien));
    for (const auto& c : cas) {
        for (const QString& nom : {chemin, lien}) {
            SCOPED_TRACE(testing::Message() << std::oct << c.mode << " " << nom.toStdString());
            QFile::remove(chemin);
            EcritBrut(chemin, "ancien");
            ASSERT_EQ(chmod(QFile::encodeName(chemin).constData(), c.mode), 0);
            const TEtatFichier avant = Etat(chemin);
            QString erreur;
            EXPECT_EQ(FichierSur::EcritEntier(nom, "nouveau", &erreur), c.ecrit);
            EXPECT_EQ(Contenu(chemin), c.ecrit ? "nouveau" : "ancien");
            EXPECT_EQ(Etat(chemin).mode, c.mode);
            EXPECT_TRUE(Etat(lien).lien);
            if (!c.ecrit) {
                EXPECT_EQ(erreur, QStringLiteral("l'accès est refusé"));
                EXPECT_EQ(Etat(chemin).inode, avant.inode) << "the very same file";
            }
            EXPECT_EQ(Noms(dossier.path()), (QStringList{"lien.ktg", "partie.ktg"}));
        }
    }
}

// Links are followed to the end, relative ones from their own folder: the real file is
// replaced and every link stays a link naming what it named. A loop, or a chain longer than
// the system itself follows, is refused and nothing is created.
TEST(EcritureEntiere, AChainOfLinksIsFollowedToTheRealFile) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QDir d(dossier.path());
    ASSERT_TRUE(d.mkdir("vrai"));
    EcritBrut(d.filePath("vrai/reglages.ini"), "ancien");
    ASSERT_EQ(symlink("reglages.ini", QFile::encodeName(d.filePath("vrai/lien2.ini")).constData()),
              0);
    ASSERT_EQ(symlink("vrai/lien2.ini", QFile::encodeName(d.filePath("jeu.ini")).constData()), 0);
    ASSERT_TRUE(QFile::link(d.filePath("jeu.ini"), d.filePath("absolu.ini")));
    for (const char* nom : {"jeu.ini", "absolu.ini", "vrai/lien2.ini"}) {
        SCOPED_TRACE(nom);
        const QByteArray texte = QByteArray("par ") + nom;
        QString erreur;
        EXPECT_TRUE(FichierSur::EcritEntier(d.filePath(nom), texte, &erreur))
            << erreur.toStdString();
        EXPECT_EQ(Contenu(d.filePath("vrai/reglages.ini")), texte);
        EXPECT_EQ(QFile::symLinkTarget(d.filePath("jeu.ini")), d.filePath("vrai/lien2.ini"));
        EXPECT_EQ(QFile::symLinkTarget(d.filePath("vrai/lien2.ini")),
                  d.filePath("vrai/reglages.ini"));
        EXPECT_TRUE(Etat(d.filePath("absolu.ini")).lien);
        EXPECT_EQ(Noms(d.filePath("vrai")), (QStringList{"lien2.ini", "reglages.ini"}));
    }
    // A link to a file not yet there creates it where the chain ends.
    ASSERT_EQ(symlink("vrai/nouveau.hs", QFile::encodeName(d.filePath("table.hs")).constData()), 0);
    EXPECT_TRUE(FichierSur::EcritEntier(d.filePath("table.hs"), "table"));
    EXPECT_EQ(Contenu(d.filePath("vrai/nouveau.hs")), "table");
    EXPECT_TRUE(Etat(d.filePath("table.hs")).lien);

    // A chain of 40 links is followed to its end; one more, or a loop, is refused.
    ASSERT_TRUE(d.mkdir("chaine"));
    EcritBrut(d.filePath("chaine/0"), "fin");
    for (int i = 1; i <= 41; ++i)
        ASSERT_EQ(
            symlink(QByteArray::number(i - 1).constData(),
                    QFile::encodeName(d.filePath("chaine/" + QString::number(i))).constData()),
            0);
    EXPECT_TRUE(FichierSur::EcritEntier(d.filePath("chaine/40"), "par 40 liens"));
    EXPECT_EQ(Contenu(d.filePath("chaine/0")), "par 40 liens");
    ASSERT_EQ(symlink("boucle2", QFile::encodeName(d.filePath("boucle1")).constData()), 0);
    ASSERT_EQ(symlink("boucle1", QFile::encodeName(d.filePath("boucle2")).constData()), 0);
    const QStringList avant = Noms(d.path()) + Noms(d.filePath("chaine"));
    for (const char* nom : {"chaine/41", "boucle1"}) {
        SCOPED_TRACE(nom);
        QString erreur;
        EXPECT_FALSE(FichierSur::EcritEntier(d.filePath(nom), "rien", &erreur));
        EXPECT_EQ(erreur, QStringLiteral("les liens symboliques forment une boucle ou une chaîne "
                                         "trop longue"));
    }
    EXPECT_EQ(Noms(d.path()) + Noms(d.filePath("chaine")), avant);
    EXPECT_EQ(Contenu(d.filePath("chaine/0")), "par 40 liens");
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
    EXPECT_EQ(repondeur.Textes(), QStringList("Impossible d'écrire le fichier de sauvegarde « " +
                                              partie + " » : le disque est plein."));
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
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'enregistrer les options dans le fichier « " +
                          Chemin("kel_tarvolen.ini") +
                          " » : le disque est plein.\nLes nouvelles options s'appliquent "
                          "jusqu'à la fermeture du jeu."));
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
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'ouvrir le fichier des meilleurs scores « " +
                          Chemin("kel_tarvolen.hs") + " » en écriture : le disque est plein."));
    EXPECT_EQ(Contenu(Chemin("kel_tarvolen.hs")), Scores::VersDisque(table));
    EXPECT_EQ(HighscoresWindow->ListView1->topLevelItemCount(), 1) << "the table keeps its rows";
    // Once there is room again, the same score goes in from the same window.
    ASSERT_TRUE(HighscoresWindow->BAjouter->isEnabled());
    ASSERT_TRUE(HighscoresWindow->ENom->isEnabled());
    HighscoresWindow->BAjouterClick();
    table.records += Scores::Record({QStringLiteral("Anne"), 10, 3});
    EXPECT_EQ(Contenu(Chemin("kel_tarvolen.hs")), Scores::VersDisque(table));
    EXPECT_EQ(HighscoresWindow->ListView1->topLevelItemCount(), 2);
    EXPECT_FALSE(HighscoresWindow->BAjouter->isEnabled());
}

// The three files marked read-only by their owner: each command refuses to replace its file
// and says which file and why; the file stays the same file with the same bytes and rights.
TEST_F(FichiersDuJeu, AReadOnlyFileIsRefusedByEachCommandWithItsName) {
    JeuEnCours(true);
    const QString partie = Chemin("partie.ktg");
    const QString ini = Chemin("kel_tarvolen.ini");
    const QString hs = Chemin("kel_tarvolen.hs");
    EcritBrut(partie, "ancienne partie");
    EcritBrut(hs, "");
    for (const QString& f : {partie, ini, hs})
        ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0444), 0);
    QList<QByteArray> octets;
    QList<TEtatFichier> etats;
    for (const QString& f : {partie, ini, hs}) {
        octets << Contenu(f);
        etats << Etat(f);
    }

    repondeur.fichiers = {partie};
    MainWindow->M_SauverClick();
    MainWindow->M_OptionsClick();
    OptionsDLG->BDefautClick();
    OptionsDLG->BOKClick();
    HighscoresWindow->FormShow();
    HighscoresWindow->ProposeScore(10, 3);
    HighscoresWindow->BAjouterClick();
    EXPECT_EQ(repondeur.Textes(),
              (QStringList{"Impossible d'écrire le fichier de sauvegarde « " + partie +
                               " » : l'accès est refusé.",
                           "Impossible d'enregistrer les options dans le fichier « " + ini +
                               " » : l'accès est refusé.\nLes nouvelles options s'appliquent "
                               "jusqu'à la fermeture du jeu.",
                           "Impossible d'ouvrir le fichier des meilleurs scores « " + hs +
                               " » en écriture : l'accès est refusé."}));
    const QStringList fichiers{partie, ini, hs};
    for (int i = 0; i < fichiers.size(); ++i) {
        SCOPED_TRACE(fichiers[i].toStdString());
        EXPECT_EQ(Contenu(fichiers[i]), octets[i]);
        EXPECT_EQ(Etat(fichiers[i]).inode, etats[i].inode);
        EXPECT_EQ(Etat(fichiers[i]).mode, 0444u);
    }
    EXPECT_EQ(Noms(dossier.path()),
              (QStringList{"kel_tarvolen.hs", "kel_tarvolen.ini", "partie.ktg"}));

    // The owner gives the right back: the score still waiting goes in from the same window.
    ASSERT_EQ(chmod(QFile::encodeName(hs).constData(), 0644), 0);
    ASSERT_TRUE(HighscoresWindow->BAjouter->isEnabled());
    HighscoresWindow->BAjouterClick();
    EXPECT_EQ(HighscoresWindow->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(repondeur.messages.size(), 3);
}

// The settings file reached through a chain of links, as a player may keep it with their
// other files: "OK" replaces the file at the end of the chain and keeps both links, so that
// the next start reads what was just saved. A loop of links is refused with its name.
TEST_F(FichiersDuJeu, FilesFollowEveryLinkToTheRealFile) {
    const QDir d(dossier.path());
    ASSERT_TRUE(d.mkdir("vrai"));
    ASSERT_TRUE(QFile::rename(Chemin("kel_tarvolen.ini"), Chemin("vrai/reglages.ini")));
    ASSERT_EQ(symlink("reglages.ini", QFile::encodeName(Chemin("vrai/lien2.ini")).constData()), 0);
    ASSERT_EQ(symlink("vrai/lien2.ini", QFile::encodeName(Chemin("kel_tarvolen.ini")).constData()),
              0);
    MainWindow->M_OptionsClick();
    OptionsDLG->CBLogo->setChecked(true);
    OptionsDLG->BOKClick();
    EXPECT_TRUE(repondeur.messages.isEmpty()) << repondeur.Textes().join("\n").toStdString();
    EXPECT_TRUE(Etat(Chemin("kel_tarvolen.ini")).lien);
    EXPECT_TRUE(Etat(Chemin("vrai/lien2.ini")).lien);
    EXPECT_TRUE(Contenu(Chemin("vrai/reglages.ini")).contains("ShowLogo=1"));
    EXPECT_EQ(Noms(Chemin("vrai")), (QStringList{"lien2.ini", "reglages.ini"}));

    // A loop, here for the high-score table, is refused and named.
    ASSERT_EQ(symlink("boucle.hs", QFile::encodeName(Chemin("kel_tarvolen.hs")).constData()), 0);
    ASSERT_EQ(symlink("kel_tarvolen.hs", QFile::encodeName(Chemin("boucle.hs")).constData()), 0);
    HighscoresWindow->FormShow();
    HighscoresWindow->ProposeScore(10, 3);
    HighscoresWindow->BAjouterClick();
    const QString hs = Chemin("kel_tarvolen.hs");
    const QString raison =
        QStringLiteral(" : les liens symboliques forment une boucle ou une chaîne trop longue.");
    EXPECT_EQ(repondeur.Textes(),
              (QStringList{"Impossible d'ouvrir le fichier des meilleurs scores « " + hs +
                               " » ou de le créer" + raison,
                           "Impossible d'ouvrir le fichier des meilleurs scores « " + hs +
                               " » en écriture" + raison}));
    EXPECT_TRUE(Etat(hs).lien);
    EXPECT_TRUE(Etat(Chemin("boucle.hs")).lien);
}

// A named pipe where the game expects one of its files never holds it: each command says
// what it says for a file it cannot read, at once.
TEST_F(FichiersDuJeu, ANamedPipeNeverHoldsTheGame) {
    for (const char* nom : {"kel_tarvolen.hs", "tube.kth"})
        ASSERT_EQ(mkfifo(QFile::encodeName(Chemin(nom)).constData(), 0600), 0);
    // The high-score table.
    HighscoresWindow->FormShow();
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'ouvrir le fichier des meilleurs scores « " +
                          Chemin("kel_tarvolen.hs") +
                          " » ou de le créer : ce n'est pas un fichier ordinaire."));
    // A history to replay.
    repondeur.messages.clear();
    repondeur.fichiers = {Chemin("tube.kth")};
    MainWindow->M_ReplayClick();
    EXPECT_EQ(repondeur.Textes(), QStringList("Format de fichier incorrect"));
    // A history to write.
    repondeur.messages.clear();
    THistorique historique(
        ehActif, Chemin("tube.kth"), false, [](const QString&) {}, nullptr);
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'ouvrir le fichier pour enregistrer l'historique"));
}

// Run by tests/disque_plein.sh on its full tmpfs, like DisquePlein above: a won game's score
// refused by the full disk goes in from the same window once room is made.
TEST_F(FichiersDuJeu, DisquePleinUnScoreRefuseSEcritQuandLaPlaceRevient) {
    const QString plein = qEnvironmentVariable("KT_DISQUE_PLEIN");
    if (plein.isEmpty()) GTEST_SKIP() << "lancé par tests/disque_plein.sh seulement";
    // The tmpfs is this run's own: what an earlier test filled it with goes.
    for (const QString& nom : Noms(plein)) ASSERT_TRUE(QFile::remove(QDir(plein).filePath(nom)));
    Application::FixeRepertoire(plein);
    const QString hs = QDir(plein).filePath("kel_tarvolen.hs");
    const QString remplissage = QDir(plein).filePath("remplissage_scores");
    Scores::TTable table;
    table.records = Scores::Record({QStringLiteral("Pierre"), 9, 2});
    EcritBrut(hs, Scores::VersDisque(table));
    {
        QFile f(remplissage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray bloc(4096, 'x');
        while (f.write(bloc) == bloc.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }
    HighscoresWindow->FormShow();
    HighscoresWindow->ProposeScore(10, 3);
    HighscoresWindow->ENom->setText(QStringLiteral("Anne"));
    HighscoresWindow->BAjouterClick();
    EXPECT_EQ(repondeur.Textes(),
              QStringList("Impossible d'ouvrir le fichier des meilleurs scores « " + hs +
                          " » en écriture : le disque est plein."));
    EXPECT_EQ(Contenu(hs), Scores::VersDisque(table));
    ASSERT_TRUE(HighscoresWindow->BAjouter->isEnabled());

    ASSERT_TRUE(QFile::remove(remplissage));
    HighscoresWindow->BAjouterClick();
    table.records += Scores::Record({QStringLiteral("Anne"), 10, 3});
    EXPECT_EQ(Contenu(hs), Scores::VersDisque(table));
    EXPECT_EQ(repondeur.messages.size(), 1);
    EXPECT_FALSE(HighscoresWindow->BAjouter->isEnabled());
}

// A high-score table that is a named pipe, a device or a folder: reading it, adding to it and
// emptying it each say which file it is and why it is refused.
TEST_F(FichiersDuJeu, EveryHighScoreErrorNamesItsFile) {
    const QString hs = Chemin("kel_tarvolen.hs");
    const struct {
        const char* nom;
        std::function<bool()> cree;
    } cas[] = {
        {"named pipe", [&] { return mkfifo(QFile::encodeName(hs).constData(), 0600) == 0; }},
        {"device", [&] { return QFile::link(QStringLiteral("/dev/null"), hs); }},
        {"folder", [&] { return QDir().mkdir(hs); }},
    };
    const QString raison = QStringLiteral(" : ce n'est pas un fichier ordinaire.");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(hs);
        QDir().rmdir(hs);
        ASSERT_TRUE(c.cree());
        repondeur.messages.clear();
        HighscoresWindow->FormShow();
        HighscoresWindow->ProposeScore(10, 3);
        HighscoresWindow->BAjouterClick();
        repondeur.reponses = {Dialogues::TReponse::Oui};
        HighscoresWindow->BDeleteClick();
        EXPECT_EQ(
            repondeur.Textes(),
            (QStringList{"Impossible d'ouvrir le fichier des meilleurs scores « " + hs +
                             " » ou de le créer" + raison,
                         "Impossible d'ouvrir le fichier des meilleurs scores « " + hs +
                             " » en écriture" + raison,
                         "Ceci effacera le tableau de scores ainsi que le fichier dans lequel ils "
                         "sont mémorisés.\nÊtes-vous sûr ?",
                         "Impossible d'effacer le fichier des meilleurs scores « " + hs + " »" +
                             raison}));
    }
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
