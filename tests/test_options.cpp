// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <unistd.h>

using Dialogues::TIcone;

namespace {

// Fixture shared by these tests. A test starts the windows with Demarre or DemarreSansFichier,
// usually opens the dialog with Ouvre, edits its controls and ends with "OK" or "Annuler". The
// outcome is then compared in up to three places: the dialog's controls, the main window's getters
// (Etat) and the bytes of the settings file (ContenuIni). The folder, the recorded answers
// (repondeur) and the demarre flag come from the base class.
class Options : public TFenetresTest {
protected:
    QString CheminIni() const { return dossier.filePath("kel_tarvolen.ini"); }
    // Opened without text mode, so line ends and non-ASCII bytes are compared exactly as they lie
    // on disk. A file that cannot be opened gives a marker instead of an empty string, which keeps
    // "no file" distinct from "empty file".
    std::string ContenuIni() const {
        QFile f(CheminIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<absent>";
    }
    // Starts with no settings file at all.
    void DemarreSansFichier() {
        // A failed ASSERT leaves only this helper, not the test that called it, and demarre then
        // keeps its old value.
        ASSERT_TRUE(Demarrage::CreeFenetres());
        // Set by hand because this start does not go through Demarre. Tests that destroy the
        // windows and restart through a helper clear it first; those that call CreeFenetres
        // directly leave it set.
        demarre = true;
    }
    // Opens the dialog from the main window's command.
    TOptionsDLG* Ouvre() {
        // Emptied first, so that the check below sees this opening alone even when a test opens
        // the dialog several times.
        repondeur.modales.clear();
        // The call returns with the dialog still waiting for its answer: the test can then edit
        // the controls and finish with BOKClick, a button click or reject.
        MainWindow->M_OptionsClick();
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function
        // returning a pointer does not allow.
        EXPECT_EQ(repondeur.modales, QList<QDialog*>{OptionsDLG});
        return OptionsDLG;
    }
    // What the main window holds.
    struct TEtat {
        // The order of the fields matters: the tests build expected states by position, as in
        // {true, true, true, 2, "", 5, false}. The computer's level is not part of this state and
        // is checked through LitNiveauOrdinateur.
        bool plat, logo, confirmer;
        int style;
        QString fichier;
        int vitesse;
        bool recentrer;
        // Defaulted, so a field added to the struct takes part in each comparison without further
        // work.
        bool operator==(const TEtat&) const = default;
    };
    static TEtat Etat() {
        TMainWindow* f = MainWindow;
        // The 0 and the {} only hold the places of style and fichier, filled just below by the one
        // call that gives both.
        TEtat e{f->LitToolbarStyle(), f->LitShowLogo(), f->LitConfirmExit(), 0, {},
                f->LitReplaySpeed(),  f->LitRecentrer()};
        // LitReplay returns the style and writes the file name through the pointer.
        e.style = f->LitReplay(&e.fichier);
        return e;
    }
    static const char* const IniComplet;
};

// Each value here differs from the one in force without a file (1, 1, 1, 0, 2, empty, 5), so a
// setting that was not read shows up at once. The leading comment line, the missing blank line
// between sections and the absent [Ordinateur] section let the tests see whether a save keeps the
// file's own layout.
const char* const Options::IniComplet = "; mes options\r\n"
                                        "[Interface]\r\n"
                                        "ToolbarStyle=0\r\n"
                                        "ShowLogo=0\r\n"
                                        "ConfirmExit=0\r\n"
                                        "Recentrer=1\r\n"
                                        "[Jeu]\r\n"
                                        "ReplayStyle=1\r\n"
                                        "ReplayFile=C:\\jeux\\h.kth\r\n"
                                        "ReplaySpeed=7\r\n";

TEST_F(Options, PremierDemarrageSansFichierDonneLesDefauts) {
    DemarreSansFichier();
    EXPECT_TRUE(repondeur.messages.isEmpty());
    TMainWindow* f = MainWindow;
    EXPECT_EQ(Etat(), (TEtat{true, true, true, 2, "", 5, false}));
    // The tool bar's height follows its style: 26 when flat, 30 when normal.
    EXPECT_EQ(f->ToolBar1->height(), 26);
    // The interval is the speed times 50 ms, plus 1: 5 * 50 + 1 = 251.
    EXPECT_EQ(f->TimerDepl->interval(), 251);
    EXPECT_EQ(ContenuIni(), "<absent>") << "the file is created by the first OK";

    TOptionsDLG* d = Ouvre();
    EXPECT_TRUE(d->Toolbar_Flat->isChecked());
    EXPECT_TRUE(d->CBLogo->isChecked());
    EXPECT_TRUE(d->CBConfirmExit->isChecked());
    EXPECT_TRUE(d->RBDemander->isChecked());
    EXPECT_EQ(d->EFichierHistorique->text(), "");
    EXPECT_EQ(d->TrackVitesse->value(), 5);
    // One step of the track bar is 0.05 second, so position 5 reads 0.25.
    EXPECT_EQ(d->LNbSecondes->text(), "0.25");
    EXPECT_FALSE(d->CBRecentrer->isChecked());
}

TEST_F(Options, DisposeChaqueControleASaPlace) {
    Demarre();
    TOptionsDLG* d = OptionsDLG;
    EXPECT_EQ(d->windowTitle(), "Options");
    EXPECT_EQ(d->size(), QSize(561, 242));
    // Checked before anything calls Ouvre, since opening the dialog fills the label from the speed
    // in force.
    EXPECT_EQ(d->LNbSecondes->text(), "0") << "before the first fill";
    EXPECT_EQ(d->PageControlOptions->geometry(), QRect(8, 8, 449, 225));
    ASSERT_EQ(d->PageControlOptions->count(), 3);
    EXPECT_EQ(d->PageControlOptions->tabText(0), "Interface");
    EXPECT_EQ(d->PageControlOptions->tabText(1), "Options de jeu");
    EXPECT_EQ(d->PageControlOptions->tabText(2), "Ordinateur");
    // Each page has a picture of its own.
    QList<QImage> images;
    for (int i = 0; i < d->PageControlOptions->count(); ++i) {
        const QIcon icone = d->PageControlOptions->tabIcon(i);
        // A null icon would give an empty image, so the test stops here rather than compare
        // nothing with nothing.
        ASSERT_FALSE(icone.isNull()) << d->PageControlOptions->tabText(i).toStdString();
        // The icons are drawn at one common size, because QImage compares size and pixels: two
        // sizes of one picture would pass for different ones.
        const QImage image = icone.pixmap(QSize(16, 16)).toImage();
        EXPECT_FALSE(images.contains(image)) << d->PageControlOptions->tabText(i).toStdString();
        images << image;
    }
    struct TCas {
        QWidget* controle;
        QWidget* page; // the position is on this page (or in the dialog)
        QRect place;
        const char* texte;
        const char* indice;
    };
    // A row gives the control, the widget its position is measured from, its rectangle in pixels,
    // its text and its tool tip. The five outer buttons aside from the pages' own controls are
    // measured from the dialog itself, hence d as their page.
    const TCas cas[] = {
        {d->Toolbar_Flat, d->PageInterface, {32, 40, 393, 17}, "Boutons plats, avec texture", ""},
        {d->Toolbar_Normal,
         d->PageInterface,
         {32, 64, 393, 17},
         "Boutons normaux, sans texture",
         ""},
        {d->CBLogo, d->PageInterface, {8, 104, 425, 17}, "Afficher le logo au démarrage", ""},
        {d->CBConfirmExit,
         d->PageInterface,
         {8, 134, 425, 17},
         "Confirmation lors de la sortie",
         ""},
        {d->CBRecentrer,
         d->PageInterface,
         {8, 162, 425, 17},
         "Recentrer la fenêtre de jeu lorsqu'elle change de taille",
         ""},
        {d->RBEnreg, d->PageJeu, {32, 32, 204, 25}, "Enregistrer l'historique dans :", ""},
        {d->EFichierHistorique, d->PageJeu, {240, 34, 153, 21}, "", ""},
        {d->BOpenHistorique, d->PageJeu, {400, 32, 25, 25}, "", "Parcourir ..."},
        {d->RBDemander,
         d->PageJeu,
         {32, 56, 393, 25},
         "Demander en début de partie le nom du fichier où enregistrer l'historique",
         ""},
        {d->RBPasReplay, d->PageJeu, {32, 80, 393, 25}, "Ne pas enregistrer l'historique", ""},
        {d->TrackVitesse, d->PageJeu, {24, 136, 393, 17}, "", ""},
        {d->LNbSecondes, d->PageJeu, {26, 160, 25, 17}, "0", ""},
        {d->RBNiveaux[0],
         d->PageOrdinateur,
         {32, 32, 393, 21},
         "Facile : il fait les erreurs d'un débutant",
         ""},
        {d->RBNiveaux[1], d->PageOrdinateur, {32, 56, 393, 21}, "Moyen : il joue vite et bien", ""},
        {d->RBNiveaux[2],
         d->PageOrdinateur,
         {32, 80, 393, 21},
         "Difficile : il prend jusqu'à une seconde par coup pour mieux jouer",
         ""},
        {d->BAide, d, {464, 48, 89, 33}, "Aide", "Rubriques d'aide"},
        {d->BDefaut, d, {464, 88, 89, 33}, "Par défaut", "Restaurer les options par défaut"},
        {d->BOK, d, {464, 160, 89, 33}, "OK", "Enregistrer ces options et les appliquer"},
        {d->BAnnuler,
         d,
         {464, 200, 89, 33},
         "Annuler",
         "Ne pas tenir compte des nouvelles options"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.controle->metaObject()->className() + std::string(" ") + c.texte);
        // mapTo adds up the offsets of the widgets in between, so the expected place is relative
        // to the page whatever frame holds the control. The page must be an ancestor of the
        // control for this to work.
        const QRect place(c.controle->mapTo(c.page, QPoint(0, 0)), c.controle->size());
        EXPECT_EQ(place, c.place);
        // Only buttons and labels have their text read. The line edit and the slider match neither
        // cast and keep an empty string, which is what their rows expect.
        QString texte;
        if (auto* b = qobject_cast<QAbstractButton*>(c.controle)) texte = b->text();
        if (auto* l = qobject_cast<QLabel*>(c.controle)) texte = l->text();
        EXPECT_EQ(texte, QString::fromUtf8(c.texte));
        EXPECT_EQ(c.controle->toolTip(), QString::fromUtf8(c.indice));
        if (!texte.isEmpty()) {
            // A size hint wider than the control would mean a caption cut at its edge. Controls
            // without text are left out, since there is no caption to cut.
            EXPECT_LE(c.controle->sizeHint().width(), c.controle->width()) << "its text fits";
        }
    }
    // The frames and their captions.
    QStringList cadres;
    // Each frame becomes one string of caption and geometry. The captions end with a space and the
    // format begins with one, hence the two spaces in " Barre d'outils  8,8 425x81".
    for (QGroupBox* g : d->findChildren<QGroupBox*>())
        cadres << g->title() + QStringLiteral(" %1,%2 %3x%4")
                                   .arg(g->x())
                                   .arg(g->y())
                                   .arg(g->width())
                                   .arg(g->height());
    // Sorted so that the comparison does not depend on the order in which the frames were created.
    cadres.sort();
    EXPECT_EQ(cadres, (QStringList{" Barre d'outils  8,8 425x81",
                                   " Historique (changements pris en compte en début de partie)  "
                                   "8,8 425x97",
                                   " Niveau de l'ordinateur  8,8 425x105",
                                   " Vitesse du replay de l'historique  8,112 425x73"}));
    EXPECT_TRUE(d->BOK->isDefault());
    EXPECT_FALSE(d->BOK->icon().isNull());
    EXPECT_EQ(d->TrackVitesse->minimum(), 0);
    EXPECT_EQ(d->TrackVitesse->maximum(), 100);
    EXPECT_EQ(d->TrackVitesse->singleStep(), 1);
    EXPECT_EQ(d->TrackVitesse->pageStep(), 1);
    EXPECT_EQ(d->TrackVitesse->tickPosition(), QSlider::NoTicks);

    // Each page's radio buttons form a group of their own.
    d->Toolbar_Normal->setChecked(true);
    // With one group for the whole dialog, the next choice of a tool bar style would uncheck this
    // button. The checks below go back and forth between the pages to rule that out.
    d->RBEnreg->setChecked(true);
    d->Toolbar_Flat->setChecked(true);
    EXPECT_TRUE(d->RBEnreg->isChecked());
    EXPECT_FALSE(d->Toolbar_Normal->isChecked());
    d->RBPasReplay->setChecked(true);
    EXPECT_FALSE(d->RBEnreg->isChecked());
    EXPECT_TRUE(d->Toolbar_Flat->isChecked());
    d->RBNiveaux[2]->setChecked(true);
    EXPECT_TRUE(d->RBPasReplay->isChecked());
    EXPECT_FALSE(d->RBNiveaux[1]->isChecked());
}

// The computer's level on its own page: shown as in force, applied and saved by "OK" in its
// own section, left alone by "Annuler", back to Moyen by "Par défaut".
TEST_F(Options, NiveauDeLOrdinateurSurSaPage) {
    Demarre(IniComplet);
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 1) << "no level in the file: Moyen";
    TOptionsDLG* d = Ouvre();
    EXPECT_TRUE(d->RBNiveaux[1]->isChecked());
    // Calls the handler directly, where other steps go through the button's click() and so test
    // the connection as well.
    d->BOKClick();
    EXPECT_EQ(ContenuIni(), IniComplet) << "nothing new to write";

    d = Ouvre();
    // A level other than the one in force is picked before cancelling, otherwise an unchanged
    // level would prove nothing.
    d->RBNiveaux[2]->setChecked(true);
    d->BAnnuler->click();
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 1);
    EXPECT_EQ(ContenuIni(), IniComplet);

    d = Ouvre();
    d->RBNiveaux[2]->setChecked(true);
    d->BOKClick();
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 2);
    EXPECT_TRUE(MainWindow->M_Niveaux[2]->isChecked()) << "the menu follows";
    // The file already ends with a line break, so the extra "\r\n" is a blank line set before the
    // new section. The lines that were there are not touched.
    EXPECT_EQ(ContenuIni(), std::string(IniComplet) + "\r\n[Ordinateur]\r\nNiveau=2\r\n");

    // Read back at the next start.
    Demarrage::DetruitFenetres();
    // The windows are created directly, with no content given, so that they read the file the
    // dialog has just written.
    ASSERT_TRUE(Demarrage::CreeFenetres());
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 2);
    EXPECT_TRUE(MainWindow->M_Niveaux[2]->isChecked());
    d = Ouvre();
    EXPECT_TRUE(d->RBNiveaux[2]->isChecked());
    d->BDefautClick();
    EXPECT_TRUE(d->RBNiveaux[1]->isChecked());
    d->BOKClick();
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 1);
    // Only the level's section is looked for, because "Par défaut" has changed the other settings
    // in the file too.
    EXPECT_NE(ContenuIni().find("[Ordinateur]\r\nNiveau=1\r\n"), std::string::npos);
}

// The dialog's contract, with no main window at all: it shows the settings it is given and
// hands back the edited ones at "OK", nothing at "Annuler" or Escape; it applies and writes
// nothing itself.
TEST_F(Options, LeDialogueRendLesReglagesQuOnLuiDonneModifies) {
    // A dialog made by the test itself: the windows are never started here, so anything that
    // reached for the main window would fail.
    TOptionsDLG d;
    TReglages donnes;
    donnes.ToolbarStyle = false;
    donnes.ShowLogo = false;
    donnes.ConfirmExit = true;
    donnes.ReplayStyle = 1;
    donnes.ReplayFile = "C:\\jeux\\h.kth";
    donnes.ReplaySpeed = 7;
    donnes.Recentrer = true;
    donnes.Niveau = 2;
    QList<std::optional<TReglages>> rendus;
    // The answer comes through this callback and not as a return value: Edite returns first, and
    // the callback runs when the dialog closes. The list shows both how often it ran and with
    // what.
    d.Edite(donnes, [&](std::optional<TReglages> rendu) { rendus.append(rendu); });
    EXPECT_EQ(repondeur.modales, QList<QDialog*>{&d}) << "opened through the seam";
    EXPECT_TRUE(rendus.isEmpty()) << "nothing before it closes";
    EXPECT_TRUE(d.Toolbar_Normal->isChecked());
    EXPECT_FALSE(d.CBLogo->isChecked());
    EXPECT_TRUE(d.CBConfirmExit->isChecked());
    EXPECT_TRUE(d.RBEnreg->isChecked());
    EXPECT_EQ(d.EFichierHistorique->text(), "C:\\jeux\\h.kth");
    EXPECT_EQ(d.TrackVitesse->value(), 7);
    EXPECT_TRUE(d.CBRecentrer->isChecked());
    EXPECT_TRUE(d.RBNiveaux[2]->isChecked());

    // Every setting edited: "OK" hands back all eight.
    d.Toolbar_Flat->setChecked(true);
    d.CBLogo->setChecked(true);
    d.CBConfirmExit->setChecked(false);
    // The three history buttons stand for the styles 0 (RBPasReplay), 1 (RBEnreg) and 2
    // (RBDemander).
    d.RBPasReplay->setChecked(true);
    d.EFichierHistorique->setText("autre.kth");
    d.TrackVitesse->setValue(40);
    d.CBRecentrer->setChecked(false);
    d.RBNiveaux[0]->setChecked(true);
    d.BOK->click();
    // An ASSERT, because the lines below read the first element, which must exist.
    ASSERT_EQ(rendus.size(), 1);
    ASSERT_TRUE(rendus[0].has_value());
    const TReglages& r = *rendus[0];
    EXPECT_TRUE(r.ToolbarStyle);
    EXPECT_TRUE(r.ShowLogo);
    EXPECT_FALSE(r.ConfirmExit);
    EXPECT_EQ(r.ReplayStyle, 0);
    // The name comes back even with style 0, which records no history: the field's text is not
    // dropped with the choice.
    EXPECT_EQ(r.ReplayFile, "autre.kth");
    EXPECT_EQ(r.ReplaySpeed, 40);
    EXPECT_FALSE(r.Recentrer);
    EXPECT_EQ(r.Niveau, 0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(ContenuIni(), "<absent>") << "the dialog writes no file";

    // Cancelled, by its button or by Escape: nothing comes back.
    for (const char* comment : {"Annuler", "Escape"}) {
        SCOPED_TRACE(comment);
        rendus.clear();
        // The same dialog is used again, so this also shows that a new Edite replaces the earlier
        // callback and settings.
        d.Edite(donnes, [&](std::optional<TReglages> rendu) { rendus.append(rendu); });
        // Edits the controls before cancelling, so the empty answer means that edits were dropped
        // and not that there were none.
        d.BDefautClick();
        if (std::string(comment) == "Annuler")
            d.BAnnuler->click();
        else
            d.reject();
        // Cancelling still runs the callback, once, with an empty optional: the caller learns that
        // the dialog has closed.
        ASSERT_EQ(rendus.size(), 1);
        EXPECT_FALSE(rendus[0].has_value());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }

    // What the dialog does not show passes through untouched: a history style it has no
    // button for, with its file.
    donnes.ReplayStyle = 7;
    donnes.ReplayFile = "x.kth";
    rendus.clear();
    d.Edite(donnes, [&](std::optional<TReglages> rendu) { rendus.append(rendu); });
    EXPECT_FALSE(d.RBEnreg->isChecked() || d.RBDemander->isChecked() || d.RBPasReplay->isChecked());
    // Typed only to be ignored: with no history button checked, the dialog gives back the file
    // name it received along with the style.
    d.EFichierHistorique->setText("ignore.kth");
    d.BOKClick();
    ASSERT_EQ(rendus.size(), 1);
    ASSERT_TRUE(rendus[0].has_value());
    EXPECT_EQ(rendus[0]->ReplayStyle, 7);
    EXPECT_EQ(rendus[0]->ReplayFile, "x.kth");
    EXPECT_EQ(rendus[0]->Niveau, 2);
    // LitReglages can still be asked once the dialog is closed, and keeps the unknown style as
    // well.
    EXPECT_EQ(d.LitReglages().ReplayStyle, 7);
}

// The main window hands the dialog its settings and applies what comes back.
TEST_F(Options, LaFenetrePrincipaleAppliqueCeQueLeDialogueRend) {
    Demarre(IniComplet);
    TOptionsDLG* d = Ouvre();
    // LitReglages reads the dialog's settings without closing it, so the filling is checked apart
    // from the saving.
    EXPECT_EQ(d->LitReglages().ReplaySpeed, 7) << "filled from the settings in force";
    EXPECT_EQ(d->LitReglages().Niveau, 1);
    d->RBNiveaux[0]->setChecked(true);
    d->TrackVitesse->setValue(9);
    d->BOKClick();
    EXPECT_EQ(MainWindow->LitReglages().ReplaySpeed, 9);
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 0);
    EXPECT_TRUE(MainWindow->M_Niveaux[0]->isChecked());
    // 9 * 50 + 1 = 451 ms, written out to show the rule.
    EXPECT_EQ(MainWindow->TimerDepl->interval(), 9 * 50 + 1);
}

// The level chosen from the game menu is written with the other settings, through the same
// road as the dialog's "OK": the file's other lines stay, the level's section follows.
TEST_F(Options, NiveauDuMenuEcritAvecLesAutresReglages) {
    Demarre(IniComplet);
    // trigger() acts as a choice in the menu would, without opening the dialog: the level is
    // applied and saved at once.
    MainWindow->M_Niveaux[2]->trigger();
    EXPECT_EQ(ContenuIni(), std::string(IniComplet) + "\r\n[Ordinateur]\r\nNiveau=2\r\n");
    MainWindow->M_Niveaux[1]->trigger();
    // The second choice replaces the value on its own line; no second [Ordinateur] section is
    // added.
    EXPECT_EQ(ContenuIni(), std::string(IniComplet) + "\r\n[Ordinateur]\r\nNiveau=1\r\n");
    EXPECT_TRUE(repondeur.messages.isEmpty());

    // With no file yet, the first choice writes the settings in force whole.
    Demarrage::DetruitFenetres();
    demarre = false;
    // Removed between the two starts, once the old windows are gone, so the new ones find no file
    // to read.
    QFile::remove(CheminIni());
    DemarreSansFichier();
    MainWindow->M_Niveaux[0]->trigger();
    // The speed written is 5, the value in force without a file, and not the 20 that "Par défaut"
    // puts in the dialog. The empty ReplayFile line is written too.
    EXPECT_EQ(ContenuIni(), "[Interface]\r\n"
                            "ToolbarStyle=1\r\n"
                            "ShowLogo=1\r\n"
                            "ConfirmExit=1\r\n"
                            "Recentrer=0\r\n"
                            "\r\n"
                            "[Jeu]\r\n"
                            "ReplayStyle=2\r\n"
                            "ReplayFile=\r\n"
                            "ReplaySpeed=5\r\n"
                            "\r\n"
                            "[Ordinateur]\r\n"
                            "Niveau=0\r\n");

    // A file the game cannot read keeps its bytes, and is not reported again.
    Demarrage::DetruitFenetres();
    demarre = false;
    // The length is given because the text holds null bytes, at which a plain C string would stop:
    // 2 bytes of byte order mark and 5 characters of 2 bytes make 12.
    const QByteArray utf16("\xFF\xFE[\0J\0e\0u\0]\0", 12);
    // Cleared before the start, as the message expected next is sent while the windows are being
    // created.
    repondeur.messages.clear();
    Demarre(utf16);
    ASSERT_EQ(repondeur.messages.size(), 1);
    MainWindow->M_Niveaux[2]->trigger();
    EXPECT_EQ(MainWindow->LitNiveauOrdinateur(), 2) << "applied all the same";
    EXPECT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(ContenuIni(), utf16.toStdString());
}

TEST_F(Options, AfficheLesReglagesEnVigueur) {
    Demarre(IniComplet);
    TOptionsDLG* d = Ouvre();
    EXPECT_TRUE(d->Toolbar_Normal->isChecked());
    EXPECT_FALSE(d->CBLogo->isChecked());
    EXPECT_FALSE(d->CBConfirmExit->isChecked());
    EXPECT_TRUE(d->RBEnreg->isChecked());
    EXPECT_EQ(d->EFichierHistorique->text(), "C:\\jeux\\h.kth");
    EXPECT_EQ(d->TrackVitesse->value(), 7);
    // 7 steps of 0.05 second.
    EXPECT_EQ(d->LNbSecondes->text(), "0.35");
    EXPECT_TRUE(d->CBRecentrer->isChecked());
    EXPECT_EQ(d->PageControlOptions->currentWidget(), d->PageInterface);

    // A style the main window got from elsewhere selects no history button, and "OK" then
    // keeps style and file name.
    MainWindow->FixeReplay(7, "x.kth");
    d = Ouvre();
    EXPECT_FALSE(d->RBEnreg->isChecked());
    EXPECT_FALSE(d->RBDemander->isChecked());
    EXPECT_FALSE(d->RBPasReplay->isChecked());
    // A name is typed to show that it does not replace the stored one while no history button is
    // checked.
    d->EFichierHistorique->setText("autre.kth");
    d->BOKClick();
    QString fichier;
    EXPECT_EQ(MainWindow->LitReplay(&fichier), 7);
    EXPECT_EQ(fichier, "x.kth");
}

// The seven settings are one value: set whole, read back whole, and applied (the tool bar's
// look, the replay's timer) as the dialog would apply them.
TEST_F(Options, LesSeptReglagesSontUneSeuleValeur) {
    Demarre();
    TReglages r;
    r.ToolbarStyle = false;
    r.ShowLogo = false;
    r.ConfirmExit = false;
    r.ReplayStyle = 1;
    // Longer than what is kept, to show that the value is cut when it is set and not only when it
    // is saved.
    r.ReplayFile = QString(300, QLatin1Char('h'));
    r.ReplaySpeed = 9;
    r.Recentrer = true;
    MainWindow->FixeReglages(r);
    const TReglages& lu = MainWindow->LitReglages();
    EXPECT_FALSE(lu.ToolbarStyle);
    EXPECT_FALSE(lu.ShowLogo);
    EXPECT_FALSE(lu.ConfirmExit);
    EXPECT_EQ(lu.ReplayStyle, 1);
    // The bound here is 255 characters, one more than for a name typed in the dialog, which is cut
    // to 254.
    EXPECT_EQ(lu.ReplayFile, QString(255, QLatin1Char('h'))) << "as the file keeps it";
    EXPECT_EQ(lu.ReplaySpeed, 9);
    EXPECT_TRUE(lu.Recentrer);
    EXPECT_EQ(MainWindow->TimerDepl->interval(), 9 * 50 + 1);
    EXPECT_FALSE(MainWindow->LitToolbarStyle());
    TOptionsDLG* d = Ouvre();
    EXPECT_TRUE(d->Toolbar_Normal->isChecked());
    EXPECT_TRUE(d->RBEnreg->isChecked());
    EXPECT_EQ(d->TrackVitesse->value(), 9);
    EXPECT_TRUE(d->CBRecentrer->isChecked());
}

TEST_F(Options, VitesseEnSecondesAvecUnPoint) {
    Demarre();
    TOptionsDLG* d = Ouvre();
    // Both expected values follow from the position: 33 gives 33 * 0.05 = 1.65 seconds and 33 * 50
    // + 1 = 1651 ms. The added 1 keeps position 0 at 1 ms; a QTimer with an interval of 0 would
    // fire each time the event loop is idle.
    const struct {
        int position;
        const char* texte;
        int intervalle;
    } cas[] = {{0, "0.00", 1},
               {5, "0.25", 251},
               {20, "1.00", 1001},
               {33, "1.65", 1651},
               {100, "5.00", 5001}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.position);
        // The label must follow the track bar at once, before "OK" is pressed.
        d->TrackVitesse->setValue(c.position);
        EXPECT_EQ(d->LNbSecondes->text(), c.texte);
        // The dialog is opened once, before the loop. Pressing "OK" again on the same dialog must
        // still apply the new position.
        d->BOKClick();
        EXPECT_EQ(MainWindow->LitReplaySpeed(), c.position);
        EXPECT_EQ(MainWindow->TimerDepl->interval(), c.intervalle);
    }
    // The track bar keeps its position within its range.
    d->TrackVitesse->setValue(250);
    // 250 is brought down to the maximum of 100, and 100 * 0.05 = 5.00.
    EXPECT_EQ(d->LNbSecondes->text(), "5.00");
}

TEST_F(Options, ParDefautPuisOkEcritVingtEtUnNomVide) {
    Demarre(IniComplet);
    TOptionsDLG* d = Ouvre();
    d->BDefautClick();
    EXPECT_TRUE(d->Toolbar_Flat->isChecked());
    EXPECT_TRUE(d->CBLogo->isChecked());
    EXPECT_TRUE(d->CBConfirmExit->isChecked());
    EXPECT_FALSE(d->CBRecentrer->isChecked());
    EXPECT_EQ(d->EFichierHistorique->text(), "");
    EXPECT_TRUE(d->RBDemander->isChecked());
    // "Par défaut" sets 20, while a start without a file gives 5: the two defaults differ and must
    // not be merged.
    EXPECT_EQ(d->TrackVitesse->value(), 20);
    EXPECT_EQ(d->LNbSecondes->text(), "1.00");
    // Nothing is applied before "OK".
    EXPECT_EQ(Etat(), (TEtat{false, false, false, 1, "C:\\jeux\\h.kth", 7, true}));

    d->BOKClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(repondeur.messages.isEmpty());
    EXPECT_EQ(Etat(), (TEtat{true, true, true, 2, "", 20, false}));
    EXPECT_EQ(MainWindow->ToolBar1->height(), 26);
    // The buttons' autoRaise goes with the flat style, as the tool bar's height does.
    EXPECT_TRUE(MainWindow->B_Nouveau->autoRaise());
    EXPECT_EQ(MainWindow->TimerDepl->interval(), 1001);
    // The player's comment and the order of the lines stay.
    EXPECT_EQ(ContenuIni(), "; mes options\r\n"
                            "[Interface]\r\n"
                            "ToolbarStyle=1\r\n"
                            "ShowLogo=1\r\n"
                            "ConfirmExit=1\r\n"
                            "Recentrer=0\r\n"
                            "[Jeu]\r\n"
                            "ReplayStyle=2\r\n"
                            "ReplayFile=\r\n"
                            "ReplaySpeed=20\r\n");
}

TEST_F(Options, AnnulerNeChangeRien) {
    Demarre(IniComplet);
    // Taken before the dialog opens, to be compared whole after the cancel.
    const TEtat avant = Etat();
    TOptionsDLG* d = Ouvre();
    d->BDefautClick();
    d->CBRecentrer->setChecked(true);
    d->EFichierHistorique->setText("abandonne.kth");
    d->BAnnuler->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(Etat(), avant);
    // Still the height of the normal style that the file asks for; the flat style of "Par défaut"
    // would have made it 26.
    EXPECT_EQ(MainWindow->ToolBar1->height(), 30);
    EXPECT_EQ(ContenuIni(), IniComplet);

    // Reopened, the dialog shows the settings in force, not the abandoned edits.
    d = Ouvre();
    EXPECT_TRUE(d->Toolbar_Normal->isChecked());
    EXPECT_TRUE(d->RBEnreg->isChecked());
    EXPECT_EQ(d->EFichierHistorique->text(), "C:\\jeux\\h.kth");
    EXPECT_EQ(d->TrackVitesse->value(), 7);
}

TEST_F(Options, NomDeFichierGardeAvecLeStyleZeroEtCoupeA254) {
    DemarreSansFichier();
    TOptionsDLG* d = Ouvre();
    d->Toolbar_Normal->setChecked(true);
    d->CBLogo->setChecked(false);
    d->RBPasReplay->setChecked(true);
    // The accented letter tests the encoding: two bytes in this UTF-8 source, but the single byte
    // E9 in the file expected below.
    d->EFichierHistorique->setText(QString::fromUtf8("C:\\jeux\\héros.kth"));
    d->TrackVitesse->setValue(0);
    d->CBRecentrer->setChecked(true);
    d->BOKClick();
    EXPECT_EQ(Etat(),
              (TEtat{false, false, true, 0, QString::fromUtf8("C:\\jeux\\héros.kth"), 0, true}));
    EXPECT_EQ(MainWindow->ToolBar1->height(), 30);
    EXPECT_FALSE(MainWindow->B_Nouveau->autoRaise());
    // A file written from scratch, in Windows-1252, in the order the dialog writes it.
    const std::string attendu = "[Interface]\r\n"
                                "ToolbarStyle=0\r\n"
                                "ShowLogo=0\r\n"
                                "ConfirmExit=1\r\n"
                                "Recentrer=1\r\n"
                                "\r\n"
                                "[Jeu]\r\n"
                                "ReplayStyle=0\r\n"
                                "ReplayFile=C:\\jeux\\h\xE9ros.kth\r\n"
                                "ReplaySpeed=0\r\n";
    // No [Ordinateur] section here: the level was left alone and no file named it. A first choice
    // made in the level menu does write one.
    EXPECT_EQ(ContenuIni(), attendu);
    d = Ouvre();
    EXPECT_TRUE(d->RBPasReplay->isChecked());
    EXPECT_EQ(d->EFichierHistorique->text(), QString::fromUtf8("C:\\jeux\\héros.kth"));

    // Read back at the next start: the same settings, and an "OK" with nothing changed
    // leaves the file byte for byte as it was.
    Demarrage::DetruitFenetres();
    ASSERT_TRUE(Demarrage::CreeFenetres());
    EXPECT_EQ(Etat(),
              (TEtat{false, false, true, 0, QString::fromUtf8("C:\\jeux\\héros.kth"), 0, true}));
    // Opening and pressing "OK" alone must not rewrite anything, so the accented name has to
    // survive the trip from bytes to text and back.
    Ouvre()->BOKClick();
    EXPECT_EQ(ContenuIni(), attendu);

    // Typed longer than 254 characters: its first 254 are kept.
    d = Ouvre();
    d->RBEnreg->setChecked(true);
    d->EFichierHistorique->setText(QString(300, 'n'));
    d->BOKClick();
    EXPECT_EQ(Etat().fichier, QString(254, 'n'));
    EXPECT_EQ(Etat().style, 1);
    // The line break right after the 254th letter shows that the name ends there; the next check
    // shows that no longer run of the letter was written anywhere in the file.
    EXPECT_NE(ContenuIni().find("ReplayFile=" + std::string(254, 'n') + "\r\n"), std::string::npos);
    EXPECT_EQ(ContenuIni().find(std::string(255, 'n')), std::string::npos);
}

TEST_F(Options, DossierEnLectureSeuleSignaleUneFoisEtGardeLesReglages) {
    Demarre(IniComplet);
    // A folder that cannot be written: a missing one for everybody, a read-only one when the
    // tests do not run as root.
    struct TCas {
        const char* nom;
        QString dossier;
    };
    // A folder that does not exist refuses the write for root as well, so this case runs for
    // everyone.
    QList<TCas> cas = {{"missing folder", dossier.filePath("absent")}};
    // Root passes over permission bits: the write would succeed and the expected message would not
    // come.
    if (geteuid() != 0) cas.append({"read-only folder", dossier.path()});
    // And no user's data folder to fall back to.
    TSansDonneesUtilisateur sansDonnees;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        repondeur.messages.clear();
        Application::FixeRepertoire(c.dossier);
        // The write permission is taken away only around the dialog's use, and from the test's own
        // folder in both cases.
        QFile::setPermissions(dossier.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        TOptionsDLG* d = Ouvre();
        // Something must change for "OK" to try a write: with the settings as they are in the
        // file, it would write nothing and no error would appear.
        d->BDefautClick();
        d->BOKClick();
        // Given back before the first ASSERT, since a failing one leaves the test at once and the
        // folder would stay read-only.
        QFile::setPermissions(dossier.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        ASSERT_EQ(repondeur.messages.size(), 1);
        const Dialogues::TMessage& m = repondeur.messages[0];
        EXPECT_TRUE(m.texte.startsWith("Impossible d'enregistrer les options dans le fichier"))
            << m.texte.toStdString();
        EXPECT_TRUE(m.texte.contains(
            QDir::toNativeSeparators(QDir(c.dossier).filePath("kel_tarvolen.ini"))));
        EXPECT_EQ(m.titre, "Erreur");
        EXPECT_EQ(d->result(), QDialog::Accepted) << "the dialog closes";
        // The settings apply for the session although they could not be saved.
        EXPECT_EQ(Etat(), (TEtat{true, true, true, 2, "", 20, false}));
        EXPECT_EQ(ContenuIni(), IniComplet);
        // Pointed back to the test's folder before the windows are created again, because they
        // read their settings from there.
        Application::FixeRepertoire(dossier.path());
        // Back to the settings of the file for the next case.
        Demarrage::DetruitFenetres();
        ASSERT_TRUE(Demarrage::CreeFenetres());
    }
}

TEST_F(Options, FichierRefuseJamaisRemplaceNiSignaleDeuxFois) {
    const QByteArray utf16("\xFF\xFE[\0J\0e\0u\0]\0", 12);
    Demarre(utf16);
    ASSERT_EQ(repondeur.messages.size(), 1);
    TOptionsDLG* d = Ouvre();
    // A real change, so that "OK" has something it could have written over the refused file.
    d->Toolbar_Normal->setChecked(true);
    d->BOKClick();
    EXPECT_EQ(repondeur.messages.size(), 1) << "reported once";
    EXPECT_FALSE(MainWindow->LitToolbarStyle()) << "applied all the same";
    EXPECT_EQ(ContenuIni(), utf16.toStdString());
}

TEST_F(Options, ParcourirEtAide) {
    Demarre(IniComplet);
    TOptionsDLG* d = Ouvre();
    // A reference and not a copy: the folder checked after the first click is the one the click
    // has just filled in.
    const Dialogues::TChoixFichier& od = d->ODParcourir;
    EXPECT_EQ(od.titre, "Fichier d'historique - Parcourir ...");
    EXPECT_EQ(od.filtre, "Kel Tarvolen History (*.KTH);;Tout fichier (*)");
    EXPECT_EQ(od.extension, "kth");
    EXPECT_EQ(od.nomPropose, "historique.kth");
    EXPECT_FALSE(od.fichierDoitExister);
    EXPECT_TRUE(od.sauver) << "asks before an existing file is chosen";

    // Cancelled: nothing changes. Chosen: the full name, the radio buttons untouched.
    d->BOpenHistorique->click();
    // No file name has been queued in repondeur yet, which stands for a cancelled file dialog.
    EXPECT_EQ(d->EFichierHistorique->text(), "C:\\jeux\\h.kth");
    EXPECT_EQ(od.repertoire, Application::Repertoire());
    d->RBPasReplay->setChecked(true);
    // The next file dialog is answered with this name.
    repondeur.fichiers = {"/home/joueur/parties/h.kth"};
    d->BOpenHistorique->click();
    EXPECT_EQ(d->EFichierHistorique->text(), "/home/joueur/parties/h.kth");
    EXPECT_TRUE(d->RBPasReplay->isChecked());

    d->BAide->click();
    ASSERT_EQ(repondeur.urls.size(), 1);
    EXPECT_EQ(repondeur.urls[0],
              QUrl::fromLocalFile(QDir(dossier.path()).filePath("hlp/index_options.html")));
    // The address alone could name a missing page, so the file itself is looked for as well.
    EXPECT_TRUE(QFile::exists(repondeur.urls[0].toLocalFile()));
}

// A settings file the program cannot read is reported once, naming it; the defaults apply
// and the file is kept as it was.
TEST_F(Options, FichierNonTexteOuTropGrandSignaleUneFois) {
    // 28 bytes: the byte order mark (2), the 11 characters of "[Interface]" (22), then CR and LF
    // (4).
    const QByteArray utf16("\xFF\xFE[\0I\0n\0t\0e\0r\0f\0a\0c\0e\0]\0\r\0\n\0", 28);
    struct TCas {
        const char* nom;
        QByteArray contenu;
        const char* raison;
    };
    // Both contents ask for ShowLogo=0, so a logo still shown proves that nothing was taken from
    // them. In the UTF-16 row the digit is written \x30 because a plain 0 after \0 would be read
    // as part of the same octal escape. The second file is 25 bytes of valid settings followed by
    // 1024 * 1024 semicolons, which puts it just past the limit.
    const TCas cas[] = {
        {"UTF-16", utf16 + QByteArray("S\0h\0o\0w\0L\0o\0g\0o\0=\0\x30\0", 20),
         "n'est pas un fichier texte"},
        {"too large", "[Interface]\r\nShowLogo=0\r\n" + QByteArray(1024 * 1024, ';'),
         "dépasse 1 Mo"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Emptied on each pass, so that the count of one holds for this file alone.
        repondeur.messages.clear();
        Demarre(c.contenu);
        ASSERT_EQ(repondeur.messages.size(), 1);
        const Dialogues::TMessage& m = repondeur.messages[0];
        EXPECT_TRUE(m.texte.contains(c.raison)) << m.texte.toStdString();
        EXPECT_TRUE(m.texte.contains(QDir::toNativeSeparators(CheminIni())));
        EXPECT_EQ(m.titre, "Erreur");
        EXPECT_EQ(m.icone, TIcone::Erreur);
        // The defaults, the logo included.
        EXPECT_TRUE(MainWindow->LitShowLogo());
        EXPECT_EQ(MainWindow->LitReplaySpeed(), 5);
        EXPECT_EQ(ContenuIni(), c.contenu.toStdString());
        // Torn down here so that the next pass starts afresh with its own file; the flag is
        // cleared with it, as before any restart through Demarre.
        Demarrage::DetruitFenetres();
        demarre = false;
    }
}

} // namespace
