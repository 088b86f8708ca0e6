// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char* const MessageDeFermeture =
    "Ce programme n'a pas vraiment provoqué d'erreur, mais il va quand même être fermé, et ceci "
    "pour suivre l'esprit Windows.";

// The report of an error that ended the start-up or the run: the error, then the closing
// message.
void AttendRapport(const TRepondeurTest& r, const QString& contenu) {
    ASSERT_EQ(r.messages.size(), 2) << r.Textes().join(" | ").toStdString();
    EXPECT_TRUE(r.messages[0].texte.contains(contenu)) << r.messages[0].texte.toStdString();
    EXPECT_EQ(r.messages[0].icone, Dialogues::TIcone::Erreur);
    EXPECT_EQ(r.messages[1].texte, MessageDeFermeture);
    EXPECT_EQ(r.messages[1].titre, "Erreur");
    EXPECT_EQ(r.messages[1].icone, Dialogues::TIcone::Erreur);
}

// Takes away from this thread, for its lifetime, the rights that let the super-user read
// any folder, so that a folder without rights is unreadable even when the tests run as
// root.
class TSansPassePartout {
public:
    TSansPassePartout() {
        if (syscall(SYS_capget, &entete_, ancien_) != 0) return;
        __user_cap_data_struct nouveau[2];
        std::memcpy(nouveau, ancien_, sizeof nouveau);
        nouveau[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        actif_ = syscall(SYS_capset, &entete_, nouveau) == 0;
    }
    ~TSansPassePartout() {
        if (actif_) syscall(SYS_capset, &entete_, ancien_);
    }

private:
    __user_cap_header_struct entete_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct ancien_[2]{};
    bool actif_ = false;
};

// A program folder of its own: its settings (no logo) and a res/ folder with the built
// pictures, except `abime`, which holds `contenu` instead (or is missing when contenu is
// null).
class TDossierProgramme {
public:
    TDossierProgramme(const QString& abime = QString(), const QByteArray& contenu = QByteArray()) {
        QDir d(dossier.path());
        d.mkdir("res");
        QFile::link(RepertoireConstruction() + "/hlp", d.filePath("hlp"));
        for (const QString& nom : QDir(RepertoireConstruction() + "/res").entryList(QDir::Files))
            if (nom != abime)
                QFile::link(RepertoireConstruction() + "/res/" + nom, d.filePath("res/" + nom));
        if (!abime.isEmpty() && !contenu.isNull()) {
            QFile f(d.filePath("res/" + abime));
            if (f.open(QIODevice::WriteOnly)) f.write(contenu);
        }
        QFile ini(d.filePath("kel_tarvolen.ini"));
        if (ini.open(QIODevice::WriteOnly)) ini.write("[Interface]\r\nShowLogo=0\r\n");
    }
    QString Chemin(const QString& relatif) const { return QDir(dossier.path()).filePath(relatif); }

    // Creates the windows there; the messages shown go to r.
    bool Demarre(TRepondeurTest& r) {
        Dialogues::FixeRepondeur(&r);
        Application::FixeRepertoire(dossier.path());
        const bool cree = Demarrage::CreeFenetres();
        if (cree) Demarrage::DetruitFenetres();
        Dialogues::FixeRepondeur(nullptr);
        Application::FixeRepertoire(RepertoireConstruction());
        return cree;
    }

private:
    QTemporaryDir dossier;
};

} // namespace

class Lancement : public TFenetresTest {};

TEST_F(Lancement, SplashHasAThinToolBorderWithItsCaptionAndItsPictureFillsIt) {
    Demarre("");
    TSplashScreen* s = SplashScreen;
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), "Bienvenue dans `Kel Tarvolen´");
    const Qt::WindowFlags f = s->windowFlags();
    EXPECT_TRUE(f & Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowTitleHint) << "the caption shows";
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f & Qt::FramelessWindowHint);
    EXPECT_FALSE(f & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(s->size(), QSize(571, 535));
    EXPECT_EQ(s->Splash->geometry(), QRect(0, 0, 571, 535));
    // The window shows the picture pixel for pixel, edges included.
    const QImage image(RepertoireConstruction() + "/res/splashscreen.bmp");
    ASSERT_EQ(image.size(), QSize(571, 535));
    EXPECT_EQ(s->grab().toImage().convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));
}

// A start makes the main window (and the splash) and nothing else: every other window is made
// by the start-up code the first time it is needed, a child of the main window (the
// statistics, a window of its own, excepted), and none once the windows are gone.
TEST_F(Lancement, OtherWindowsAreMadeWhenFirstNeeded) {
    Demarre();
    ASSERT_TRUE(MainWindow);
    EXPECT_FALSE(OptionsDLG.SiFaite());
    EXPECT_FALSE(AboutDLG.SiFaite());
    EXPECT_FALSE(StatWindow.SiFaite());
    EXPECT_FALSE(CombatWindow.SiFaite());
    EXPECT_FALSE(ReseauWindow.SiFaite());
    EXPECT_FALSE(VainqueurWindow.SiFaite());
    EXPECT_FALSE(HighscoresWindow.SiFaite());

    // A local game needs none of them yet; the network window is not made to be told so.
    MainWindow->M_NouveauClick();
    EXPECT_FALSE(ReseauWindow.SiFaite());
    EXPECT_FALSE(CombatWindow.SiFaite());

    MainWindow->M_AboutClick();
    ASSERT_TRUE(AboutDLG.SiFaite());
    EXPECT_EQ(AboutDLG.SiFaite()->parent(), MainWindow);
    MainWindow->M_OptionsClick();
    ASSERT_TRUE(OptionsDLG.SiFaite());
    EXPECT_EQ(OptionsDLG.SiFaite()->parent(), MainWindow);
    MainWindow->M_ScoresClick();
    ASSERT_TRUE(HighscoresWindow.SiFaite());
    EXPECT_EQ(repondeur.modales, (QList<QDialog*>{AboutDLG, OptionsDLG, HighscoresWindow}));
    MainWindow->ActiveStatistiques(true);
    MainWindow->M_StatsClick();
    ASSERT_TRUE(StatWindow.SiFaite());
    EXPECT_EQ(StatWindow.SiFaite()->parent(), nullptr);
    EXPECT_TRUE(StatWindow->isVisible());
    MainWindow->M_ReseauClick();
    ASSERT_TRUE(ReseauWindow.SiFaite());
    EXPECT_TRUE(ReseauWindow->isVisible());
    ReseauWindow->BSAnnuler->click();
    // Made once: the next use finds the same window.
    QDialog* apropos = AboutDLG;
    MainWindow->M_AboutClick();
    EXPECT_EQ(AboutDLG.SiFaite(), apropos);

    Demarrage::DetruitFenetres();
    demarre = false;
    EXPECT_FALSE(AboutDLG.SiFaite());
    EXPECT_FALSE(StatWindow.SiFaite());
    EXPECT_EQ(OptionsDLG.Fenetre(), nullptr) << "none is made once the windows are gone";
    EXPECT_EQ(VainqueurWindow.Fenetre(), nullptr);
}

// Qt's own texts are French by the time a menu shows its shortcuts ("Maj" for Shift).
TEST_F(Lancement, QtTextsAreFrenchOnceAMenuOpens) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
        GTEST_SKIP() << "Qt's French translation is not installed";
    Demarre();
    QMenu* jeu = MainWindow->M_Nouveau->associatedObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QMenu*>(MainWindow->M_Nouveau->associatedObjects().first());
    ASSERT_TRUE(jeu);
    emit jeu->aboutToShow();
    EXPECT_EQ(QCoreApplication::translate("QShortcut", "Shift"), "Maj");
    EXPECT_EQ(MainWindow->M_ContreOrdinateur->shortcut().toString(QKeySequence::NativeText),
              "Ctrl+Maj+N");
}

// The winner window asks for the statistics and the score table through its signals; the
// start-up code shows them.
TEST_F(Lancement, WinnerWindowAsksForTheOtherWindowsItShows) {
    Demarre();
    JeuEnCours();
    VainqueurWindow->FixeScorePossible(false);
    VainqueurWindow->BStat->click();
    ASSERT_TRUE(StatWindow.SiFaite());
    EXPECT_TRUE(StatWindow->isVisible());
    EXPECT_FALSE(HighscoresWindow.SiFaite());
    VainqueurWindow->BScores->click();
    EXPECT_EQ(repondeur.modales, QList<QDialog*>{HighscoresWindow});
    EXPECT_FALSE(HighscoresWindow->BAjouter->isEnabled()) << "no score offered";
}

// An error that escapes a handler while the game runs is reported like a failed start-up,
// the windows are destroyed and the run still answers 0.
TEST_F(Lancement, ErrorInTheMessageLoopIsReportedAndTheRunEndsWithZero) {
    QFile ini(dossier.filePath("kel_tarvolen.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=0\r\n");
    ini.close();
    // A new game is under way when the error strikes.
    QTimer::singleShot(0, [] { MainWindow->M_NouveauClick(); });
    QTimer panne;
    panne.setSingleShot(true);
    QObject::connect(&panne, &QTimer::timeout,
                     [] { throw std::runtime_error("Panne au milieu de la partie"); });
    panne.start(0);
    bool gardeDeclenchee = false;
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        gardeDeclenchee = true;
        QCoreApplication::exit(1);
    });
    garde.start(10000);
    EXPECT_EQ(Demarrage::Lance(), 0);
    EXPECT_FALSE(gardeDeclenchee) << "the error did not end the message loop";
    AttendRapport(repondeur, "Panne au milieu de la partie");
    EXPECT_EQ(repondeur.messages[0].texte, "Panne au milieu de la partie");
    EXPECT_EQ(MainWindow, nullptr);
}

// A picture that is there but does not read as one stops the start-up with the very
// message of a missing picture: the board, its reserve, a hand-over screen, a piece, the
// "À propos" logo, and a picture cut short, whose header is whole but whose last rows of
// pixels are missing.
TEST(DemarrageImages, DamagedPicturesAreRefusedLikeMissingOnes) {
    QFile piece(RepertoireConstruction() + "/res/pion_rouge_1.bmp");
    ASSERT_TRUE(piece.open(QIODevice::ReadOnly));
    const QByteArray entiere = piece.readAll();
    const QByteArray coupee = entiere.left(entiere.size() - 200);
    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"map_reserve.bmp", QByteArray("")},
        {"change_bleu.bmp", QByteArray("")},
        {"change_rouge.bmp", QByteArray("pas une image")},
        {"pion_bleu_drapeau.bmp", QByteArray("")},
        {"map.bmp", QByteArray("BM")},
        {"pion_rouge_1.bmp", coupee},
        // The "À propos" box is made later, but its picture is checked at the start.
        {"aboutlogo.bmp", QByteArray("")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TRepondeurTest abime, absent;
        TDossierProgramme avecAbime(c.nom, c.contenu), sansImage(c.nom);
        EXPECT_FALSE(avecAbime.Demarre(abime));
        EXPECT_FALSE(sansImage.Demarre(absent));
        EXPECT_EQ(MainWindow, nullptr);
        AttendRapport(abime, QDir::toNativeSeparators(avecAbime.Chemin("res/") + c.nom));
        ASSERT_EQ(absent.messages.size(), 2);
        EXPECT_EQ(abime.messages[0].texte,
                  absent.messages[0].texte.replace(sansImage.Chemin(""), avecAbime.Chemin("")));
    }
    // The sound folder starts.
    TRepondeurTest r;
    EXPECT_TRUE(TDossierProgramme().Demarre(r));
    EXPECT_TRUE(r.messages.isEmpty()) << r.Textes().join(" | ").toStdString();
}

TEST(DemarrageImages, UnreadableFolderIsNamedAsUnreadable) {
    TDossierProgramme programme;
    const QString res = programme.Chemin("res");
    ASSERT_TRUE(QFile::setPermissions(res, QFileDevice::Permissions()));
    TRepondeurTest r;
    bool illisible = false, cree = true;
    {
        TSansPassePartout sansDroits;
        illisible = QDir(res).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
        if (illisible) cree = programme.Demarre(r);
    }
    QFile::setPermissions(res,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!illisible) GTEST_SKIP() << "this account reads every folder";
    EXPECT_FALSE(cree);
    AttendRapport(r, "Dossier illisible : " + QDir::toNativeSeparators(res));
    EXPECT_FALSE(r.messages[0].texte.contains("introuvable"));
}
