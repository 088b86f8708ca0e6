// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings and its high scores: beside itself when it may write
// there (a copy built or unpacked in the user's folder), in the user's data folder otherwise
// (a system-wide install).
#include "Outils.h"

#include "files/Scores.h"
#include "platform/Application.h"
#include "platform/FichierIni.h"
#include "platform/FichierSur.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit9.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTreeWidget>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FichiersDonnees : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programme.isValid());
        ASSERT_TRUE(utilisateur.isValid());
        // The user's data folder of this run, never the real one: named here, so Qt's test
        // folders step aside for the while.
        QStandardPaths::setTestModeEnabled(false);
        ancienXdg = qgetenv("XDG_DATA_HOME");
        avaitXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(utilisateur.path()));
        donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        ASSERT_TRUE(donnees.startsWith(utilisateur.path()));
    }
    void TearDown() override {
        if (avaitXdg)
            qputenv("XDG_DATA_HOME", ancienXdg);
        else
            qunsetenv("XDG_DATA_HOME");
        QStandardPaths::setTestModeEnabled(true);
        Application::FixeRepertoire(RepertoireConstruction());
    }

    QTemporaryDir programme, utilisateur;
    QString donnees; // the program's folder in the user's data folder
    QByteArray ancienXdg;
    bool avaitXdg = false;
};

} // namespace

// A program folder the program may write to keeps the files, exactly as before; trying it
// leaves nothing behind and creates no user folder.
TEST_F(FichiersDonnees, UnDossierDuProgrammeOuvertGardeSesFichiers) {
    Application::FixeRepertoire(programme.path());
    for (const char* nom : {"kel_tarvolen.ini", "kel_tarvolen.hs"})
        EXPECT_EQ(Application::FichierDonnees(QString::fromLatin1(nom)),
                  programme.path() + QLatin1Char('/') + QLatin1String(nom));
    EXPECT_TRUE(QDir(programme.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_FALSE(QFileInfo::exists(donnees));
}

// A program folder the program cannot write to sends the files to the user's data folder,
// created on the way, where the settings can then be saved. Root writes through permissions,
// so the unwritable folders that hold for every user are a path that runs through a plain file
// and a system folder that refuses new files; a folder without write permission counts only
// for other users (root may write there, and then does).
TEST_F(FichiersDonnees, UnDossierDuProgrammeFermeEnvoieAuDossierDeLUtilisateur) {
    QFile fichier(programme.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QString sansDroits = programme.filePath(QStringLiteral("lecture_seule"));
    ASSERT_TRUE(QDir().mkdir(sansDroits));
    ASSERT_TRUE(QFile::setPermissions(sansDroits, QFile::ReadOwner | QFile::ExeOwner));
    const bool root = geteuid() == 0;

    const struct {
        QString dossier;
        bool ecrivable;
    } cas[] = {{programme.filePath(QStringLiteral("fichier/jeu")), false},
               {QStringLiteral("/proc"), false},
               {sansDroits, root}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.dossier.toStdString());
        QDir(donnees).removeRecursively();
        Application::FixeRepertoire(c.dossier);
        const QString ini = Application::FichierDonnees(QStringLiteral("kel_tarvolen.ini"));
        if (c.ecrivable) {
            EXPECT_EQ(ini, QDir(c.dossier).absolutePath() + QStringLiteral("/kel_tarvolen.ini"));
            continue;
        }
        EXPECT_EQ(ini, donnees + QStringLiteral("/kel_tarvolen.ini"));
        EXPECT_TRUE(QFileInfo(donnees).isDir());
        TFichierIni reglages(ini);
        reglages.EcritBooleen(QStringLiteral("Interface"), QStringLiteral("ShowLogo"), false);
        EXPECT_TRUE(reglages.Enregistre()) << reglages.Erreur().toStdString();
        EXPECT_EQ(Application::FichierDonnees(QStringLiteral("kel_tarvolen.hs")),
                  donnees + QStringLiteral("/kel_tarvolen.hs"));
    }
    QFile::setPermissions(sansDroits, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An installed program keeps its files in the user's data folder even where it could write
// (root can write under /usr): removing the package must leave nothing behind, and the
// user's files must stay. Its file dialogs open there too; a copy of its own opens beside
// the program.
TEST_F(FichiersDonnees, UnProgrammeInstalleEcritToujoursChezLUtilisateur) {
    Application::FixeRepertoire(programme.path(), true);
    EXPECT_TRUE(Application::Installe());
    for (const char* nom : {"kel_tarvolen.ini", "kel_tarvolen.hs"})
        EXPECT_EQ(Application::FichierDonnees(QString::fromLatin1(nom)),
                  donnees + QLatin1Char('/') + QLatin1String(nom));
    EXPECT_EQ(Application::DossierFichiers(), donnees + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(donnees).isDir());
    EXPECT_TRUE(QDir(programme.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());

    Application::FixeRepertoire(programme.path());
    EXPECT_FALSE(Application::Installe());
    EXPECT_EQ(Application::DossierFichiers(), programme.path() + QLatin1Char('/'));
}

// Even when the user's data folder cannot be made, an installed program names a file there
// (its write then fails and is reported), never one in its shared folder.
TEST_F(FichiersDonnees, UnProgrammeInstalleSansDossierUtilisateurNEcritPasChezLui) {
    QFile fichier(utilisateur.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(fichier.fileName()));
    Application::FixeRepertoire(programme.path(), true);
    const QString ini = Application::FichierDonnees(QStringLiteral("kel_tarvolen.ini"));
    EXPECT_TRUE(ini.startsWith(fichier.fileName() + QLatin1Char('/'))) << ini.toStdString();
    EXPECT_FALSE(ini.startsWith(programme.path())) << ini.toStdString();
}

// Where the pictures are looked for, from the program's folder: beside it (a build or a copy
// of its own), else in the shared folder of Debian's games layout, else beside it again, so
// that a missing picture is reported there.
TEST(RepertoireDesImages, ACoteDuProgrammeSinonDansLeDossierPartage) {
    QTemporaryDir prefixe;
    ASSERT_TRUE(prefixe.isValid());
    const QString racine = prefixe.path() + QLatin1Char('/');
    const QString relatif = QStringLiteral("../share/games/kel-tarvolen");
    const QString jeux = racine + QStringLiteral("games/");
    const QString partage = racine + QStringLiteral("share/games/kel-tarvolen/");
    const struct {
        bool resACote, resPartage;
        QString attendu;
    } cas[] = {
        {false, false, jeux}, {false, true, partage}, {true, true, jeux}, {true, false, jeux}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "à côté " << c.resACote << ", partagé " << c.resPartage);
        QDir(racine).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(jeux));
        ASSERT_TRUE(QDir().mkpath(partage));
        ASSERT_TRUE(!c.resACote || QDir().mkpath(jeux + QStringLiteral("res")));
        ASSERT_TRUE(!c.resPartage || QDir().mkpath(partage + QStringLiteral("res")));
        EXPECT_EQ(Application::ChoisitRepertoire(jeux, relatif), c.attendu);
    }
}

// ---------------------------------------------------------------------------------------
// As an ordinary user. Root writes through any rights, so these run only from
// tests/sans_privileges.sh, which starts this program as an ordinary user with
// KT_SANS_PRIVILEGES naming a folder of that user's.

namespace {

QString DossierSansPrivileges() {
    return geteuid() == 0 ? QString() : qEnvironmentVariable("KT_SANS_PRIVILEGES");
}

ino_t Inode(const QString& chemin) {
    struct stat etat {};
    return stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_ino : 0;
}

} // namespace

// A file this user may not write is refused even in a folder of theirs, where the folder's
// right alone would let a rename replace it: the file of another user, readable by all, that
// the script left there, and a file of their own they made read-only.
TEST(SansPrivileges, AFileTheUserMayNotWriteIsRefused) {
    const QString base = DossierSansPrivileges();
    if (base.isEmpty()) GTEST_SKIP() << "lancé par tests/sans_privileges.sh seulement";
    const QString propre = QDir(base).filePath(QStringLiteral("propre.ktg"));
    {
        QFile f(propre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("à moi");
    }
    ASSERT_TRUE(QFile::setPermissions(propre, QFile::ReadOwner | QFile::ReadOther));
    QStringList fichiers{propre};
    const QString autre = QDir(base).filePath(QStringLiteral("autre.ktg"));
    struct stat etat {};
    // Left there by the script when it starts this program from root.
    if (stat(QFile::encodeName(autre).constData(), &etat) == 0 && etat.st_uid != geteuid())
        fichiers << autre;
    for (const QString& chemin : fichiers) {
        SCOPED_TRACE(chemin.toStdString());
        const QByteArray avant = Contenu(chemin);
        const ino_t inode = Inode(chemin);
        QString erreur;
        EXPECT_FALSE(FichierSur::EcritEntier(chemin, "remplacé", &erreur));
        EXPECT_EQ(erreur, QStringLiteral("l'accès est refusé"));
        EXPECT_EQ(Contenu(chemin), avant);
        EXPECT_EQ(Inode(chemin), inode);
    }
    QFile::setPermissions(propre, QFile::ReadOwner | QFile::WriteOwner);
}

namespace {

class DossierDuJeuProtege : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        ASSERT_TRUE(utilisateur.isValid());
        QStandardPaths::setTestModeEnabled(false);
        ancienXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(utilisateur.path()));
        donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    void TearDown() override {
        QFile::setPermissions(dossier.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_DATA_HOME", ancienXdg);
        QStandardPaths::setTestModeEnabled(true);
        TFenetresTest::TearDown();
    }
    QString Jeu(const char* nom) const { return dossier.filePath(nom); }
    QString Utilisateur(const char* nom) const { return QDir(donnees).filePath(nom); }

    QTemporaryDir utilisateur;
    QString donnees;
    QByteArray ancienXdg;
};

} // namespace

// A copy of the game in a folder this user may not write: the folder's own settings and high
// scores are read the first time, then kept in the user's data folder, and the player is told
// so once, with the folder used; the game's folder is left as it was.
TEST_F(DossierDuJeuProtege, SansPrivilegesLuPuisGardeChezLUtilisateurEtLeDit) {
    if (DossierSansPrivileges().isEmpty())
        GTEST_SKIP() << "lancé par tests/sans_privileges.sh seulement";
    const QByteArray ini = "[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=0\r\n";
    Scores::TTable table;
    table.records = Scores::Record({QStringLiteral("Pierre"), 9, 2});
    for (const auto& [nom, octets] :
         {std::pair{"kel_tarvolen.ini", ini}, {"kel_tarvolen.hs", Scores::VersDisque(table)}}) {
        QFile f(Jeu(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden);

    ASSERT_TRUE(Demarrage::CreeFenetres());
    demarre = true;
    EXPECT_FALSE(MainWindow->LitShowLogo()) << "the folder's settings are read";
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].texte,
              "Le dossier du jeu « " + dossier.path() +
                  " » est protégé en écriture : les réglages et les meilleurs scores y sont "
                  "lus la première fois, puis enregistrés dans « " +
                  donnees + " ».");
    EXPECT_EQ(repondeur.messages[0].icone, Dialogues::TIcone::Information);

    HighscoresWindow->FormShow();
    ASSERT_EQ(HighscoresWindow->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(HighscoresWindow->ListView1->topLevelItem(0)->text(0), "Pierre");
    HighscoresWindow->ProposeScore(10, 3);
    HighscoresWindow->BAjouterClick();
    EXPECT_EQ(HighscoresWindow->ListView1->topLevelItemCount(), 2);
    MainWindow->M_OptionsClick();
    OptionsDLG->CBLogo->setChecked(true);
    OptionsDLG->BOKClick();

    EXPECT_EQ(repondeur.messages.size(), 1) << "said once";
    EXPECT_TRUE(Contenu(Utilisateur("kel_tarvolen.ini")).contains("ShowLogo=1"));
    table.records += Scores::Record({QStringLiteral("TarvolenMan"), 10, 3});
    EXPECT_EQ(Contenu(Utilisateur("kel_tarvolen.hs")), Scores::VersDisque(table));
    EXPECT_EQ(Contenu(Jeu("kel_tarvolen.ini")), ini);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden), avant);
}
