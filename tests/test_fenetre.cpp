// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "game/Partie.h"
#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit7.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using Dialogues::TIcone;

// Checks the main window and its companions by starting them from a settings text, running
// commands and reading the widgets back. The Fenetre tests begin with Demarre, after which the
// global window pointers such as MainWindow can be used. Questions and messages go to repondeur: a
// test queues its answer in reponses before the command that asks, then reads what was said in
// messages, so nobody has to click. The Demarrage test stays outside this fixture because its
// start-up has to fail, so it installs an answerer and a program folder of its own and takes both
// away again.
class Fenetre : public TFenetresTest {};

namespace {
// Whether a menu item and its tool-bar button are both enabled (or both disabled).
void AttendActif(QAction* item, QToolButton* bouton, bool actif, const char* nom) {
    // Many calls share these two checks, so a failure would point to the same line for all of
    // them; nom tells which command it was.
    EXPECT_EQ(item->isEnabled(), actif) << nom;
    EXPECT_EQ(bouton->isEnabled(), actif) << nom;
}

// Tests isHidden, the button's own state, and not isVisible: the latter is false for a child of a
// window that is not shown, and most tests here do not show the main window.
bool UnBoutonDePlacementVisible(TMainWindow* f) {
    for (QPushButton* b : {f->BJoueurRouge, f->BJoueurBleu, f->BJoueurRougeAuto, f->BJoueurBleuAuto,
                           f->BJoueurRougeOK, f->BJoueurBleuOK, f->BCommencer})
        if (!b->isHidden()) return true;
    return false;
}
} // namespace

TEST_F(Fenetre, StartUpStateFollowsTheCommandTable) {
    Demarre();
    TMainWindow* f = MainWindow;
    EXPECT_EQ(f->Partie, nullptr);
    // Client size without a game. The status bar checked at the end fits it exactly: 437 + 20 =
    // 457 high and 444 wide.
    EXPECT_EQ(f->TailleClient(), QSize(444, 457));
    EXPECT_EQ(f->windowTitle(), "Kel Tarvolen");
    AttendActif(f->M_Nouveau, f->B_Nouveau, true, "nouveau");
    AttendActif(f->M_Reseau, f->B_Reseau, true, "reseau");
    AttendActif(f->M_Composer, f->B_Composer, true, "composer");
    AttendActif(f->M_Charger, f->B_Charger, true, "charger");
    AttendActif(f->M_Sauver, f->B_Sauver, false, "sauver");
    AttendActif(f->M_Stats, f->B_Stats, false, "stats");
    AttendActif(f->M_Scores, f->B_Scores, true, "scores");
    AttendActif(f->M_Options, f->B_Options, true, "options");
    AttendActif(f->M_Quitter, f->B_Quitter, true, "quitter");
    AttendActif(f->M_Replay, f->B_Replay, true, "replay");
    AttendActif(f->M_Auto, f->B_Auto, false, "auto");
    AttendActif(f->M_Manuel, f->B_Manuel, false, "manuel");
    AttendActif(f->M_MovNext, f->B_MovNext, false, "suivant");
    AttendActif(f->M_Aide, f->B_Aide, true, "aide");
    AttendActif(f->M_About, f->B_About, true, "about");
    // The manual mode is checked although its command is disabled: the mark and the enabled state
    // are independent.
    EXPECT_TRUE(f->M_Manuel->isChecked());
    EXPECT_FALSE(UnBoutonDePlacementVisible(f));
    EXPECT_FALSE(f->BJoueurRouge->isEnabled());
    EXPECT_EQ(f->StatusBar1->toolTip(), "Déplacement précédent");
    EXPECT_EQ(f->StatusBar1->geometry(), QRect(0, 437, 444, 20));
}

// Captions, shortcuts, hints and positions of the commands.
TEST_F(Fenetre, MenuItemsAndButtonsCarryTheirTextsAndShortcuts) {
    Demarre();
    TMainWindow* f = MainWindow;
    struct {
        QAction* item;
        const char* texte;
        const char* raccourci;
        QToolButton* bouton;
        // Left edges advance by the button width of 27 within a group and leave 17 more between
        // groups: 216 + 27 + 17 = 260, then 341 + 27 + 17 = 385. A button inserted in the bar
        // shifts the values of those after it.
        int gauche;
        const char* indice;
    } const cas[] = {
        {f->M_Nouveau, "&Nouveau jeu local", "Ctrl+N", f->B_Nouveau, 0, "Nouveau jeu local"},
        {f->M_Reseau, "Nouveau jeu &réseau ...", "", f->B_Reseau, 27, "Nouveau jeu réseau"},
        {f->M_Composer, "Com&poser", "", f->B_Composer, 54, "Composer une partie"},
        {f->M_Charger, "&Ouvrir ...", "Ctrl+O", f->B_Charger, 81, "Charger une partie"},
        {f->M_Sauver, "&Sauver ...", "Ctrl+S", f->B_Sauver, 108, "Sauvegarder la partie en cours"},
        {f->M_Stats, "S&tatistiques ...", "F8", f->B_Stats, 135,
         "Statistiques de la partie en cours"},
        {f->M_Scores, "&Meilleurs scores ...", "", f->B_Scores, 162,
         "Affiche le tableau des meilleurs scores"},
        {f->M_Options, "Opt&ions ...", "", f->B_Options, 189, "Changer les options"},
        {f->M_Quitter, "&Quitter", "Ctrl+Q", f->B_Quitter, 216, "Quitter le programme"},
        {f->M_Replay, "&Charger ...", "", f->B_Replay, 260,
         "Charger un historique pour voir le replay"},
        {f->M_Auto, "Replay &Automatique", "F3", f->B_Auto, 287, "Rejouer automatiquement"},
        {f->M_Manuel, "Replay &Manuel", "F4", f->B_Manuel, 314, "Rejouer manuellement"},
        {f->M_MovNext, "Déplacement &suivant", "F5", f->B_MovNext, 341, "Mouvement suivant"},
        {f->M_Aide, "&Rubriques d'aide", "F1", f->B_Aide, 385, "Rubriques d'aide"},
        {f->M_About, "&A propos de ...", "", f->B_About, 412, "À propos de Tarvolen"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.item->text(), QString::fromUtf8(c.texte));
        // Compared as key sequences, not as text, so the way a shortcut is displayed on the
        // platform does not matter.
        EXPECT_EQ(c.item->shortcut(), QKeySequence(QString::fromUtf8(c.raccourci))) << c.texte;
        EXPECT_FALSE(c.item->icon().isNull()) << c.texte;
        EXPECT_EQ(c.bouton->x(), c.gauche) << c.indice;
        EXPECT_EQ(c.bouton->width(), 27) << c.indice;
        EXPECT_EQ(c.bouton->toolTip(), QString::fromUtf8(c.indice));
        EXPECT_FALSE(c.bouton->icon().isNull()) << c.indice;
    }
    EXPECT_TRUE(f->M_Auto->isCheckable() && f->M_Manuel->isCheckable());
    EXPECT_TRUE(f->B_Auto->isCheckable() && f->B_Manuel->isCheckable());
}

// The commands of the "Jeu" menu that have a picture each have their own: a game against the
// computer is not drawn as a local game.
TEST_F(Fenetre, EachGameCommandHasAPictureOfItsOwn) {
    Demarre();
    TMainWindow* f = MainWindow;
    QList<QImage> images;
    for (QAction* a :
         {f->M_Nouveau, f->M_ContreOrdinateur, f->M_Reseau, f->M_Internet, f->M_Composer,
          f->M_Charger, f->M_Sauver, f->M_Stats, f->M_Scores, f->M_Options, f->M_Quitter}) {
        SCOPED_TRACE(a->text().toStdString());
        ASSERT_FALSE(a->icon().isNull());
        // Rendered at one fixed size so that the images can be compared with each other, whatever
        // sizes the icons hold.
        const QImage image = a->icon().pixmap(QSize(16, 16)).toImage();
        // QImage equality compares the pixels, so two icons loaded separately from identical
        // pictures still count as a duplicate. Comparing the QIcon objects could not show that.
        EXPECT_FALSE(images.contains(image));
        images << image;
    }
}

TEST_F(Fenetre, NewGameShowsRedsPlacementStep) {
    Demarre();
    TMainWindow* f = MainWindow;
    f->M_NouveauClick();
    ASSERT_TRUE(f->Partie);
    // The window grows from 444 x 457 to make room for the game. The geometry below adds up to
    // this size: the start button ends at 468 + 156 = 624, and the status bar at 501 + 20 = 521.
    EXPECT_EQ(f->TailleClient(), QSize(624, 521));
    // Having a game is not enough for statistics or saving: both remain disabled during the
    // placement.
    EXPECT_FALSE(f->M_Stats->isEnabled());
    EXPECT_FALSE(f->M_Sauver->isEnabled());
    EXPECT_FALSE(f->M_Manuel->isChecked());
    EXPECT_FALSE(f->M_Auto->isEnabled());
    // Hidden and disabled are checked apart: Red's button can be used, Red's two others exist but
    // wait, Blue's is not there yet, and the start button is shown but disabled.
    EXPECT_FALSE(f->BJoueurRouge->isHidden());
    EXPECT_TRUE(f->BJoueurRouge->isEnabled());
    EXPECT_FALSE(f->BJoueurRougeAuto->isEnabled());
    EXPECT_FALSE(f->BJoueurRougeOK->isEnabled());
    EXPECT_TRUE(f->BJoueurBleu->isHidden());
    EXPECT_FALSE(f->BCommencer->isHidden());
    EXPECT_FALSE(f->BCommencer->isEnabled());
    EXPECT_EQ(f->BCommencer->geometry(), QRect(468, 475, 156, 25));
    EXPECT_EQ(f->StatusBar1->geometry(), QRect(0, 501, 624, 20));
}

TEST_F(Fenetre, QuittingAsksOnlyWhenTheSettingIsOn) {
    Demarre();
    MainWindow->NouveauJeu();
    // A single answer is queued because a single question is expected; the message count below
    // confirms it.
    repondeur.reponses = {Dialogues::TReponse::Non};
    EXPECT_FALSE(MainWindow->ConfirmeQuitter());
    ASSERT_EQ(repondeur.messages.size(), 1);
    // A reference into the list of messages: read it before the next ConfirmeQuitter, since a
    // further message may move the list's storage.
    const auto& q = repondeur.messages.first();
    EXPECT_EQ(q.texte, "Voulez-vous vraiment quitter `Kel Tarvolen´ ?");
    EXPECT_EQ(q.titre, "Quitter");
    EXPECT_EQ(q.icone, TIcone::Question);
    EXPECT_NE(MainWindow->Partie, nullptr) << "a refusal leaves the game untouched";

    repondeur.reponses = {Dialogues::TReponse::Oui};
    EXPECT_TRUE(MainWindow->ConfirmeQuitter());
    // Accepting does more than return true: the game is released as well, whereas the refusal
    // above kept it.
    EXPECT_EQ(MainWindow->Partie, nullptr);
}

TEST_F(Fenetre, QuittingWithoutConfirmationAsksNothing) {
    Demarre("[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\n[Jeu]\r\nReplayStyle=0\r\n");
    MainWindow->NouveauJeu();
    // No answer is queued here; the result must come from the setting alone, and the game is
    // released just as after a "yes".
    EXPECT_TRUE(MainWindow->ConfirmeQuitter());
    EXPECT_TRUE(repondeur.messages.isEmpty());
    EXPECT_EQ(MainWindow->Partie, nullptr);
}

TEST_F(Fenetre, TitleBarCloseGoesThroughTheQuestion) {
    Demarre();
    // Shown first, otherwise the visibility check after the refused close would prove nothing.
    MainWindow->show();
    repondeur.reponses = {Dialogues::TReponse::Non};
    // QWidget::close returns false when the close event is ignored, which is how the refusal
    // reaches the caller.
    EXPECT_FALSE(MainWindow->close());
    EXPECT_TRUE(MainWindow->isVisible());
    EXPECT_EQ(repondeur.messages.size(), 1);
}

TEST_F(Fenetre, HelpOpensTheIndexPageUnderTheProgramFolder) {
    Demarre();
    // The current folder is moved elsewhere on purpose: a help path resolved against it, and not
    // against the program folder, would give another address and fail.
    QDir::setCurrent(QDir::tempPath());
    MainWindow->M_AideClick();
    ASSERT_EQ(repondeur.urls.size(), 1);
    EXPECT_EQ(repondeur.urls.first(),
              QUrl::fromLocalFile(QDir(dossier.path()).absoluteFilePath("hlp/index.html")));
}

TEST_F(Fenetre, NetworkCommandOpensTheNetworkWindowWithoutWaiting) {
    Demarre();
    ReseauWindow->FixePort(0);
    EXPECT_TRUE(MainWindow->M_Reseau->isEnabled());
    MainWindow->M_ReseauClick();
    // Reached while the window is still open, so the command has returned; the test can then press
    // the cancel button itself.
    EXPECT_TRUE(ReseauWindow->isVisible());
    // It opens without a loop of its own: nothing went through the modal answerer.
    EXPECT_TRUE(repondeur.modales.isEmpty());
    ReseauWindow->BSAnnuler->click();
    EXPECT_FALSE(ReseauWindow->isVisible());
}

// The settings read at start-up, their immediate effects, and values out of range.
TEST_F(Fenetre, SettingsFileIsAppliedAtStartUp) {
    // Each row gives a settings text and the values read from it. Numbers outside the range are
    // brought to its nearest end (speed 250 gives 100, -4 gives 0), text that is no number falls
    // back to the default (abc gives 5), hexadecimal is accepted (0x14 gives 20), and an unknown
    // style such as 9 gives 2. A switch is on for a nonzero value, as showlogo=7 shows; section
    // and key names ignore case.
    struct {
        const char* ini;
        bool plat;
        bool logo;
        bool confirmer;
        int style;
        const char* fichier;
        int vitesse;
        bool recentrer;
    } const cas[] = {
        {"", true, true, true, 2, "", 5, false},
        {"[Interface]\r\nToolbarStyle=0\r\nShowLogo=0\r\nConfirmExit=0\r\nRecentrer=1\r\n"
         "[Jeu]\r\nReplayStyle=1\r\nReplayFile=C:\\jeux\\h;1.kth\r\nReplaySpeed=0x14\r\n",
         false, false, false, 1, "C:\\jeux\\h;1.kth", 20, true},
        {"[interface]\nshowlogo=7\n[JEU]\nreplayspeed=abc\nreplaystyle=0\n", true, true, true, 0,
         "", 5, false},
        {"[Jeu]\r\nReplaySpeed=250\r\nReplayStyle=9\r\n", true, true, true, 2, "", 100, false},
        {"[Jeu]\r\nReplaySpeed=-4\r\nReplayStyle=x\r\n", true, true, true, 2, "", 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ini);
        QByteArray ini(c.ini);
        // A logo asked for by a test case is not shown: the splash reads the file only to
        // check it.
        Demarre(ini);
        // Fetched again for each row, because the window of the previous row has been destroyed.
        TMainWindow* f = MainWindow;
        EXPECT_EQ(f->LitToolbarStyle(), c.plat);
        EXPECT_EQ(f->ToolBar1->height(), c.plat ? 26 : 30);
        EXPECT_EQ(f->B_Nouveau->autoRaise(), c.plat);
        EXPECT_EQ(f->LitShowLogo(), c.logo);
        EXPECT_EQ(f->LitConfirmExit(), c.confirmer);
        QString fichier;
        EXPECT_EQ(f->LitReplay(&fichier), c.style);
        EXPECT_EQ(fichier, QString::fromUtf8(c.fichier));
        EXPECT_EQ(f->LitReplaySpeed(), c.vitesse);
        // Speed to milliseconds: 5 gives 251, 20 gives 1001, 100 gives 5001. The added 1 keeps the
        // interval above zero at speed 0; a zero QTimer would fire on every pass of the event
        // loop.
        EXPECT_EQ(f->TimerDepl->interval(), c.vitesse * 50 + 1);
        EXPECT_FALSE(f->TimerDepl->isActive());
        EXPECT_EQ(f->LitRecentrer(), c.recentrer);
        // The windows are globals, so they are destroyed and the fixture's flag is cleared before
        // Demarre runs again for the next row.
        Demarrage::DetruitFenetres();
        demarre = false;
    }
}

TEST_F(Fenetre, LongHistoryFileNameIsCutTo255Characters) {
    // 300 characters, 45 over the limit: the name is shortened, not refused or replaced by the
    // default.
    Demarre("[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayFile=" + QByteArray(300, 'a') + "\r\n");
    QString fichier;
    MainWindow->LitReplay(&fichier);
    EXPECT_EQ(fichier, QString(255, 'a'));
}

TEST_F(Fenetre, SplashShowsForThreeSecondsWhenTheLogoIsOn) {
    Demarre("");
    ASSERT_TRUE(SplashScreen);
    EXPECT_TRUE(SplashScreen->isVisible());
    EXPECT_TRUE(SplashScreen->Timer1->isActive());
    EXPECT_EQ(SplashScreen->Timer1->interval(), 3000);
    EXPECT_EQ(SplashScreen->size(), QSize(571, 535));
    // A click closes the splash before its three seconds are over. The timer has to stop too, or
    // it would still fire on a window already dismissed.
    SplashScreen->Splash->Click();
    EXPECT_FALSE(SplashScreen->isVisible());
    EXPECT_FALSE(SplashScreen->Timer1->isActive());
}

TEST_F(Fenetre, SplashIsNeverSeenWhenTheLogoIsOff) {
    Demarre();
    EXPECT_FALSE(SplashScreen->isVisible());
    EXPECT_TRUE(SplashScreen->Splash->LitImage().isEmpty()) << "its picture is not even read";
}

// A start-up that cannot read its pictures reports it, then says goodbye: the splash
// picture when the logo is on, the board's pictures in any case.
TEST(Demarrage, MissingPicturesEndTheStartUpWithTheClosingMessage) {
    // Each row stops the start-up at a different stage. With the logo on, the other pictures are
    // linked in and just the splash is absent; with it off, the folder stays empty and the board's
    // map.bmp is the first one reported.
    struct {
        QByteArray ini;
        const char* manquant;
    } const cas[] = {{"", "splashscreen.bmp"}, {"[Interface]\r\nShowLogo=0\r\n", "map.bmp"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.manquant);
        QTemporaryDir vide;
        QDir(vide.path()).mkdir("res");
        QFile ini(QDir(vide.path()).filePath("kel_tarvolen.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.ini);
        // Closed before the start-up so that the buffered text is on disk when the settings are
        // read.
        ini.close();
        if (c.ini.isEmpty()) {
            // Every picture but the splash.
            for (const QString& nom :
                 QDir(RepertoireConstruction() + "/res").entryList(QDir::Files))
                if (nom != "splashscreen.bmp")
                    QFile::link(RepertoireConstruction() + "/res/" + nom,
                                QDir(vide.path()).filePath("res/" + nom));
        }
        TRepondeurTest repondeur;
        Dialogues::FixeRepondeur(&repondeur);
        Application::FixeRepertoire(vide.path());
        EXPECT_FALSE(Demarrage::CreeFenetres());
        // The answerer and the folder are put back before the checks: a failed ASSERT leaves the
        // function at once, and the global pointer would then refer to a destroyed local.
        Dialogues::FixeRepondeur(nullptr);
        Application::FixeRepertoire(RepertoireConstruction());
        EXPECT_EQ(MainWindow, nullptr);
        // Exactly two, in this order: the message naming the unreadable picture, then the
        // farewell.
        ASSERT_EQ(repondeur.messages.size(), 2);
        EXPECT_TRUE(repondeur.messages[0].texte.contains(c.manquant))
            << repondeur.messages[0].texte.toStdString();
        EXPECT_EQ(repondeur.messages[1].texte,
                  "Ce programme n'a pas vraiment provoqué d'erreur, mais il va quand même être "
                  "fermé, et ceci pour suivre l'esprit Windows.");
        EXPECT_EQ(repondeur.messages[1].titre, "Erreur");
        EXPECT_EQ(repondeur.messages[1].icone, TIcone::Erreur);
    }
}

TEST_F(Fenetre, FormatErrorReportsAndDisablesStatistics) {
    Demarre();
    // Enabled first, so that finding the command disabled afterwards is the work of ErreurFormat
    // and not the start-up state.
    MainWindow->ActiveStatistiques(true);
    MainWindow->ErreurFormat();
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].texte, "Format de fichier incorrect");
    EXPECT_EQ(repondeur.messages[0].titre, "Erreur");
    EXPECT_EQ(repondeur.messages[0].icone, TIcone::Erreur);
    EXPECT_FALSE(MainWindow->M_Stats->isEnabled());
    EXPECT_FALSE(MainWindow->B_Stats->isEnabled());
}

TEST_F(Fenetre, ReplayCommandsFollowTheirState) {
    Demarre();
    TMainWindow* f = MainWindow;
    // The last value sets the mark on the manual mode, and the third goes with the next-move
    // command. The first two, equal in each call here, go with the automatic and manual commands
    // being enabled.
    f->EtatReplay({true, true, true, true});
    EXPECT_TRUE(f->B_Manuel->isChecked() && f->M_Manuel->isChecked());
    EXPECT_TRUE(f->M_Auto->isEnabled() && f->B_MovNext->isEnabled());
    f->B_Auto->click();
    EXPECT_FALSE(f->B_Manuel->isChecked()) << "grouped check buttons release each other";
    // A false last value clears the manual mark without touching the automatic one, so the user's
    // choice survives the update.
    f->EtatReplay({true, true, false, false});
    EXPECT_FALSE(f->B_Manuel->isChecked() || f->M_Manuel->isChecked());
    EXPECT_TRUE(f->B_Auto->isChecked()) << "the automatic mode chosen stays down";
    EXPECT_FALSE(f->B_MovNext->isEnabled() || f->M_MovNext->isEnabled());
    f->EtatReplay({false, false, false, true});
    EXPECT_TRUE(f->M_Manuel->isChecked());
    EXPECT_FALSE(f->M_Auto->isEnabled() || f->B_Manuel->isEnabled());
}

// A window appears centred the first time, then where the user left it.
TEST_F(Fenetre, WindowsOpenCentredThenWhereTheyWereLeft) {
    Demarre();
    MainWindow->M_NouveauClick();
    // A game still in its placement leaves the statistics disabled, so they are enabled by hand to
    // let the window open.
    MainWindow->ActiveStatistiques(true);
    MainWindow->M_StatsClick();
    QWidget* stats = StatWindow;
    ASSERT_TRUE(stats->isVisible());
    const QRect ecran = stats->screen()->availableGeometry();
    // The centres may differ by 4 pixels, horizontal and vertical offsets added together: (2, 2)
    // passes, (3, 2) does not. Integer centres are rounded, so an exact match would be too strict.
    EXPECT_LE((stats->frameGeometry().center() - ecran.center()).manhattanLength(), 4);
    stats->move(10, 20);
    stats->hide();
    // The second opening must skip the centring; otherwise it would undo the move to (10, 20).
    MainWindow->M_StatsClick();
    EXPECT_EQ(stats->pos(), QPoint(10, 20));
}
