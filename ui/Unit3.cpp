// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"
#include "ModuleReseau.h"

#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit8.h"
#include "Unit9.h"
#include "files/FichierReglages.h"
#include "files/Reglages.h"
#include "files/Sauvegarde.h"
#include "game/Images.h"
#include "game/Partie.h"
#include "platform/Application.h"
#include "platform/Curseurs.h"
#include "platform/Echelle.h"
#include "platform/FichierIni.h"
#include "platform/HauteDensite.h"
#include "platform/Traduction.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

// Builds the main window and turns menu, tool bar and placement button clicks into calls on the
// current game, held in Partie. The commands here that start, load or replay a game go through
// RemplacePartie, which destroys the old game before the factory it is given makes the next.
// Settings live in ReglagesEnCours: FixeReglages spreads a set of them over the setters, and what
// reaches the settings file is taken from there. EtatReplay and EtatPlacement turn a state
// structure into enabled, checked and visible controls. The constructor's order matters, because
// the setters act on menus, buttons and a timer that must already exist.
TMainWindow* MainWindow = nullptr;

// The strip along the top that holds the tool bar; with flat buttons its texture shows
// through.
class TCoolBar : public QWidget {
public:
    // The texture is read once from the program's resources. Should it fail to load, the pixmap
    // stays null and paintEvent falls back to the plain window colour.
    explicit TCoolBar(QWidget* parent) : QWidget(parent), texture_(":/embarque/texture.png") {}
    // update() only asks for a repaint, so this may be called before the window is shown, as the
    // constructor of TMainWindow does through FixeReglages.
    void FixeTexture(bool avec) {
        avecTexture_ = avec;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (avecTexture_ && !texture_.isNull())
            p.drawTiledPixmap(rect(), texture_);
        else
            p.fillRect(rect(), palette().window());
        // Drawn after the background, which would otherwise cover it. The last row of pixels is
        // height() - 1, so a strip 30 high has its line at y = 29.
        p.setPen(palette().dark().color());
        p.drawLine(0, height() - 1, width(), height() - 1);
    }

private:
    QPixmap texture_;
    bool avecTexture_ = true;
};

// The client area. Before the first game it shows how to start one; afterwards the board
// covers it.
class TZoneClient : public QWidget {
public:
    explicit TZoneClient(QWidget* parent)
        : QWidget(parent), icone_(HauteDensite::Icone(":/embarque/icone.png")) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Leaves out the tool bar strip (30 high) and the status line (20 high), so that the
        // welcome text centres in what stays visible. With the starting size of 444 x 457 the zone
        // runs from y = 30 to 436 and its centre is at 233: the icon spans 153 to 216, the title
        // starts at 223 and the instructions at 257.
        const QRect zone = rect().adjusted(0, 30, 0, -20);
        icone_.paint(&p, zone.center().x() - 32, zone.center().y() - 80, 64, 64);
        p.setPen(palette().color(QPalette::WindowText));
        QFont titre = font();
        titre.setPointSizeF(titre.pointSizeF() * 1.6);
        titre.setBold(true);
        p.setFont(titre);
        p.drawText(QRect(zone.left(), zone.center().y() - 10, zone.width(), 30), Qt::AlignCenter,
                   QStringLiteral("Kel Tarvolen"));
        p.setFont(font());
        p.setPen(palette().color(QPalette::PlaceholderText));
        // The instructions name menu entries and shortcuts made in CreeMenus, so a change there
        // must be carried over here. The text is looked up in the "TMainWindow" context because
        // this class has no tr() context of its own.
        p.drawText(QRect(zone.left() + 20, zone.center().y() + 24, zone.width() - 40, 80),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QCoreApplication::translate(
                       "TMainWindow",
                       "Pour commencer : Jeu ▸ Nouveau jeu local (Ctrl+N),\n"
                       "Jeu ▸ Nouveau jeu contre l'ordinateur (Ctrl+Maj+N),\nou Jeu ▸ "
                       "Composer pour disposer librement une position."));
    }

private:
    QIcon icone_; // sharp at every screen scale
};

namespace {
constexpr int LargeurBouton = 27;
constexpr int HauteurBarre = 30;
constexpr int HauteurEtat = 20;
// Whether a file is a whole picture of the game's: a BMP file whose header Qt reads (a size
// and a kind of pixels it can decode) and that holds every row of pixels the header
// announces. The pixels themselves are decoded when the board first needs them; a
// compressed picture, whose length the header does not give, is decoded here.
bool ImageComplete(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    // peek leaves the file position at the start, so the reader made next still finds the header.
    // 34 bytes are just enough for the last field used below, the four bytes of the compression at
    // offset 30.
    const QByteArray entete = fichier.peek(34);
    QImageReader lecteur(&fichier, "bmp");
    const QSize taille = lecteur.size();
    // The length must be tested before the fields are read: offsets 10, 28 and 30 lie outside the
    // array when the file is shorter than 34 bytes.
    if (entete.size() < 34 || !taille.isValid() || taille.isEmpty()) return false;
    // In a BMP header, offset 10 holds where the pixels start, offset 28 the bits per pixel and
    // offset 30 the kind of compression. The values are stored in little-endian order whatever the
    // machine, and the conversion also copes with their unaligned addresses.
    const auto debut = qFromLittleEndian<quint32>(entete.constData() + 10);
    const auto bits = qFromLittleEndian<quint16>(entete.constData() + 28);
    const auto compression = qFromLittleEndian<quint32>(entete.constData() + 30);
    constexpr quint32 SansCompression = 0, Masques = 3;
    // The row arithmetic below holds just for uncompressed pixels, with or without colour masks.
    // For other kinds the picture is opened afresh by its path and decoded whole; a null image
    // means it could not be.
    if (compression != SansCompression && compression != Masques)
        return !QImageReader(chemin, "bmp").read().isNull();
    // BMP rows are padded to a multiple of four bytes. A row of 10 pixels at 24 bits is 240 bits:
    // (240 + 31) / 32 gives 8 words, so 32 bytes rather than 30. The 64-bit type keeps a huge
    // announced width from overflowing the product.
    const qint64 ligne = (qint64(bits) * taille.width() + 31) / 32 * 4;
    // A file longer than needed is accepted; one that is cut short fails, even when its header is
    // intact.
    return fichier.size() >= qint64(debut) + ligne * taille.height();
}

} // namespace

// Order matters here: the icons come before the menus and buttons that take them by index, the
// strip and status line before FixeTailleClient, which resizes them, and the program's folder
// before ChargeCurseurs, which builds its paths from it.
TMainWindow::TMainWindow() {
    setWindowTitle(QStringLiteral("Kel Tarvolen"));
    setWindowIcon(QIcon(QStringLiteral(":/embarque/icone.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The position in this list is the image number given to the menu entries and to Bouton, so
    // inserting a picture in the middle would shift the others. The number is padded to two
    // digits: i = 5 reads outil_05.png.
    for (int i = 0; i < 19; ++i)
        ImageList1.append(HauteDensite::Icone(
            QStringLiteral(":/embarque/outil_%1.png").arg(i, 2, 10, QChar('0'))));

    Zone = new TZoneClient(this);
    setCentralWidget(Zone);
    CoolBar1 = new TCoolBar(Zone);
    CoolBar1->setGeometry(0, 0, 444, HauteurBarre);
    ToolBar1 = new QWidget(CoolBar1);
    ToolBar1->setGeometry(0, 2, 444, 26);
    StatusBar1 = new QLabel(Zone);
    StatusBar1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->setToolTip(tr("Déplacement précédent"));
    StatusBar1->setIndent(4);
    TimerDepl = new QTimer(this);
    // At the fastest replay speed the timer ticks every millisecond: a coarse timer would
    // stretch that by half.
    TimerDepl->setTimerType(Qt::PreciseTimer);
    connect(TimerDepl, &QTimer::timeout, this, &TMainWindow::TimerDeplTimer);

    // CreeMenus goes first: CreeMenuAffichage finds its place in the menu bar by looking for the
    // menu that contains M_Aide.
    CreeMenus();
    CreeMenuAffichage();
    CreeBarreOutils();
    CreeBoutonsPlacement();
    FixeTailleClient(444, 457);
    M_Manuel->setChecked(true);
    Centre();

    RepertoireProgramme = Application::Repertoire();
    ChargeCurseurs();
    CreeDialoguesFichiers();
    // Comes after the controls are built, since the setters act on the tool bar, the replay timer
    // and the level menu. The level menu was checked from the initial value of ReglagesEnCours and
    // is brought in line here.
    FixeReglages(FichierReglages::Charge());
    // The scale stored for a larger screen: this one shows the largest that fits.
    if (Echelle::Ramenee())
        FixeTexteEtat(tr("%1 % ne tient pas sur cet écran : affichage à %2 %.")
                          .arg(Echelle::Ramenee())
                          .arg(Echelle::EnVigueur()));
}

TMainWindow::~TMainWindow() {
    // The game is released while the window's controls still exist; Qt deletes the child widgets
    // later, after this body has run. RemplacePartie also tells the network part that no game is
    // left.
    RemplacePartie({});
    // The global is cleared only when it points to this window, so destroying another instance
    // would leave it alone.
    if (MainWindow == this) MainWindow = nullptr;
}

// ---------------------------------------------------------------------------------------
// Construction

void TMainWindow::CreeMenus() {
    auto action = [this](const QString& texte, int image, const QKeySequence& raccourci,
                         void (TMainWindow::*slot)()) {
        // An image number of -1 falls outside the list, and value() then returns an empty icon
        // instead of failing: that is how entries without a picture are made.
        auto* a = new QAction(ImageList1.value(image), texte, this);
        if (!raccourci.isEmpty()) a->setShortcut(raccourci);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* jeu = menuBar()->addMenu(tr("&Jeu"));
    M_Nouveau =
        action(tr("&Nouveau jeu local"), 0, QKeySequence("Ctrl+N"), &TMainWindow::M_NouveauClick);
    M_Reseau = action(tr("Nouveau jeu &réseau ..."), 15, {}, &TMainWindow::M_ReseauClick);
    M_Internet = action(tr("Jouer par &Internet ..."), 18, {}, &TMainWindow::M_InternetClick);
    M_Composer = action(tr("Com&poser"), 6, {}, &TMainWindow::M_ComposerClick);
    M_Charger = action(tr("&Ouvrir ..."), 8, QKeySequence("Ctrl+O"), &TMainWindow::M_ChargerClick);
    M_Sauver = action(tr("&Sauver ..."), 16, QKeySequence("Ctrl+S"), &TMainWindow::M_SauverClick);
    M_Stats = action(tr("S&tatistiques ..."), 9, QKeySequence("F8"), &TMainWindow::M_StatsClick);
    M_Scores = action(tr("&Meilleurs scores ..."), 11, {}, &TMainWindow::M_ScoresClick);
    M_Options = action(tr("Opt&ions ..."), 1, {}, &TMainWindow::M_OptionsClick);
    M_Quitter = action(tr("&Quitter"), 2, QKeySequence("Ctrl+Q"), &TMainWindow::M_QuitterClick);
    M_ContreOrdinateur =
        action(tr("Nouveau jeu &contre l'ordinateur"), 17, QKeySequence("Ctrl+Shift+N"),
               &TMainWindow::M_ContreOrdinateurClick);
    jeu->addActions({M_Nouveau, M_ContreOrdinateur, M_Reseau, M_Internet, M_Composer});
    // Called between two groups of entries because a submenu takes its place in the order in which
    // it is added: the level comes right after the ways to start a game.
    CreeMenuNiveau(jeu);
    jeu->addSeparator();
    jeu->addActions({M_Charger, M_Sauver});
    jeu->addSeparator();
    // Created disabled: FinDePartie enables it once a result has been shown, and RemplacePartie
    // disables it again for the next game.
    M_Reveler = action(tr("Ré&véler toutes les pièces"), -1, {}, &TMainWindow::M_RevelerClick);
    M_Reveler->setEnabled(false);
    jeu->addAction(M_Reveler);
    M_Abandonner =
        action(tr("&Abandonner la partie réseau"), -1, {}, &TMainWindow::M_AbandonnerClick);
    // This entry and M_Reclamer follow EtatReseau, which RemplacePartie calls with two false
    // values, so neither carries over from one network game to the next.
    M_Abandonner->setEnabled(false);
    M_Reclamer = action(tr("Ré&clamer la partie"), -1, {}, &TMainWindow::M_ReclamerClick);
    M_Reclamer->setEnabled(false);
    jeu->addActions({M_Abandonner, M_Reclamer});
    jeu->addSeparator();
    jeu->addActions({M_Stats, M_Scores, M_Options});
    jeu->addSeparator();
    jeu->addAction(M_Quitter);

    QMenu* replays = menuBar()->addMenu(tr("&Historique"));
    M_Replay = action(tr("&Charger ..."), 10, {}, &TMainWindow::M_ReplayClick);
    M_Auto = action(tr("Replay &Automatique"), 14, QKeySequence("F3"), &TMainWindow::B_AutoClick);
    M_Manuel = action(tr("Replay &Manuel"), 13, QKeySequence("F4"), &TMainWindow::B_ManuelClick);
    M_MovNext =
        action(tr("Déplacement &suivant"), 12, QKeySequence("F5"), &TMainWindow::M_MovNextClick);
    // An action group is exclusive unless told otherwise, so checking one mode unchecks the other.
    // EtatReplay has to lift this rule when it wants neither selected.
    auto* radio = new QActionGroup(this);
    for (QAction* a : {M_Auto, M_Manuel}) {
        a->setCheckable(true);
        radio->addAction(a);
    }
    M_Precedent =
        action(tr("Coup &précédent"), -1, QKeySequence("Shift+F5"), &TMainWindow::M_PrecedentClick);
    M_Aller = action(tr("Aller au c&oup…"), -1, QKeySequence("Ctrl+G"), &TMainWindow::M_AllerClick);
    M_Revoir = action(tr("&Revoir la partie"), -1, {}, &TMainWindow::M_RevoirClick);
    replays->addAction(M_Replay);
    replays->addSeparator();
    replays->addActions({M_Auto, M_Manuel, M_MovNext, M_Precedent, M_Aller});
    replays->addSeparator();
    replays->addAction(M_Revoir);

    QMenu* aides = menuBar()->addMenu(tr("&Aide"));
    M_Aide = action(tr("&Rubriques d'aide"), 7, QKeySequence("F1"), &TMainWindow::M_AideClick);
    M_About = action(tr("&A propos de ..."), 3, {}, &TMainWindow::M_AboutClick);
    aides->addActions({M_Aide, M_About});

    // These need a game or a replay. A disabled action ignores its shortcut too, so F3, F4, F5 or
    // Ctrl+S do nothing until ActiveSauvegarde, EtatReplay and their like enable the entries.
    for (QAction* a :
         {M_Sauver, M_Stats, M_Auto, M_Manuel, M_MovNext, M_Precedent, M_Aller, M_Revoir})
        a->setEnabled(false);
}

QToolButton* TMainWindow::Bouton(int gauche, const QString& indice, int image,
                                 void (TMainWindow::*action)()) {
    // Makes a tool bar button at a fixed left edge; nothing lays the buttons out, so the caller
    // keeps the spacing. The height set here is provisional, as FixeToolbarStyle resizes the
    // buttons to suit the style.
    auto* b = new QToolButton(ToolBar1);
    b->setGeometry(gauche, 0, LargeurBouton, 26);
    b->setIcon(ImageList1.value(image));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(indice);
    // A click on the tool bar must not take the keyboard focus away from the control that has it.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, action);
    return b;
}

void TMainWindow::CreeBarreOutils() {
    // Buttons use the same slots and image numbers as the menu entries they repeat. Their left
    // edges advance by 27, the button width, except where a separator needs room.
    B_Nouveau = Bouton(0, tr("Nouveau jeu local"), 0, &TMainWindow::M_NouveauClick);
    B_Reseau = Bouton(27, tr("Nouveau jeu réseau"), 15, &TMainWindow::M_ReseauClick);
    B_Composer = Bouton(54, tr("Composer une partie"), 6, &TMainWindow::M_ComposerClick);
    B_Charger = Bouton(81, tr("Charger une partie"), 8, &TMainWindow::M_ChargerClick);
    B_Sauver = Bouton(108, tr("Sauvegarder la partie en cours"), 16, &TMainWindow::M_SauverClick);
    B_Stats = Bouton(135, tr("Statistiques de la partie en cours"), 9, &TMainWindow::M_StatsClick);
    B_Scores =
        Bouton(162, tr("Affiche le tableau des meilleurs scores"), 11, &TMainWindow::M_ScoresClick);
    B_Options = Bouton(189, tr("Changer les options"), 1, &TMainWindow::M_OptionsClick);
    B_Quitter = Bouton(216, tr("Quitter le programme"), 2, &TMainWindow::M_QuitterClick);
    B_Replay = Bouton(260, tr("Charger un historique pour voir le replay"), 10,
                      &TMainWindow::M_ReplayClick);
    B_Auto = Bouton(287, tr("Rejouer automatiquement"), 14, &TMainWindow::B_AutoClick);
    B_Manuel = Bouton(314, tr("Rejouer manuellement"), 13, &TMainWindow::B_ManuelClick);
    B_MovNext = Bouton(341, tr("Mouvement suivant"), 12, &TMainWindow::M_MovNextClick);
    B_Aide = Bouton(385, tr("Rubriques d'aide"), 7, &TMainWindow::M_AideClick);
    B_About = Bouton(412, tr("À propos de Tarvolen"), 3, &TMainWindow::M_AboutClick);
    // The two replay modes are check buttons of one group: one stays down.
    auto* groupe = new QButtonGroup(this);
    for (QToolButton* b : {B_Auto, B_Manuel}) {
        b->setCheckable(true);
        groupe->addButton(b);
    }
    // Each value is the right edge of a group: 216 + 27 = 243 and 341 + 27 = 368. The next group
    // starts 17 further on, at 260 and 385, and the line, 3 wide, is set 7 into that gap.
    for (int gauche : {243, 368}) {
        auto* sep = new QFrame(ToolBar1);
        sep->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        sep->setGeometry(gauche + 7, 3, 3, 20);
    }
    // The same commands are disabled in CreeMenus. Button and menu entry are separate objects, so
    // their states have to be changed in pairs, as ActiveSauvegarde and EtatReplay do.
    for (QToolButton* b : {B_Sauver, B_Stats, B_Auto, B_Manuel, B_MovNext}) b->setEnabled(false);
}

QPushButton* TMainWindow::BoutonPlacement(int gauche, const QString& texte, const QString& indice,
                                          const QString& image, void (TMainWindow::*action)()) {
    auto* b = new QPushButton(QIcon(":/embarque/" + image + ".png"), texte, Zone);
    // Row 475 lies below the starting client height of 457: the client area must grow to at least
    // 500 before these buttons can be seen. Four of them side by side take 4 x 156 = 624 in width.
    b->setGeometry(gauche, 475, 156, 25);
    b->setToolTip(indice);
    // Disabled and hidden from the start; EtatPlacement decides later which ones show and which
    // can be pressed.
    b->setEnabled(false);
    b->hide();
    connect(b, &QPushButton::clicked, this, action);
    return b;
}

void TMainWindow::CreeBoutonsPlacement() {
    const QString placer = tr("Placer les pions");
    const QString autom = tr("Placer automatiquement");
    const QString indiceAuto = tr("Placer automatiquement les pièces restantes");
    const QString indiceOk = tr("Confirmer le placement des pions");
    // The red and blue buttons of a kind occupy the same place, so the two sets must not be
    // visible together. EtatPlacement shows one and hides the other.
    BJoueurRouge = BoutonPlacement(0, placer, tr("Placer les pions (Joueur rouge)"),
                                   "bouton_placer", &TMainWindow::BJoueurRougeClick);
    BJoueurBleu = BoutonPlacement(0, placer, tr("Placer les pions (Joueur bleu)"), "bouton_placer",
                                  &TMainWindow::BJoueurBleuClick);
    BJoueurRougeAuto =
        BoutonPlacement(156, autom, indiceAuto, "bouton_auto", &TMainWindow::BJoueurRougeAutoClick);
    BJoueurBleuAuto =
        BoutonPlacement(156, autom, indiceAuto, "bouton_auto", &TMainWindow::BJoueurBleuAutoClick);
    BJoueurRougeOK = BoutonPlacement(312, tr("Valider"), indiceOk, "bouton_valider",
                                     &TMainWindow::BJoueurRougeOKClick);
    BJoueurBleuOK = BoutonPlacement(312, tr("Valider"), indiceOk, "bouton_valider",
                                    &TMainWindow::BJoueurBleuOKClick);
    BCommencer = BoutonPlacement(468, tr("Commencer la partie"), tr("Commencer la partie"),
                                 "bouton_commencer", &TMainWindow::BCommencerClick);
}

void TMainWindow::CreeDialoguesFichiers() {
    // The patterns read in capitals, as the dialogs show them; the file dialog matches them
    // without regard to case.
    const QString jeu = QStringLiteral("Kel Tarvolen Game (*.KTG)");
    const QString hist = QStringLiteral("Kel Tarvolen History (*.KTH)");
    // A copy of its own opens in the program's folder, an installed game in the user's.
    const QString dossierDesDialogues = Application::DossierFichiers();
    // The values are matched to the fields by position, so their order must follow that of the
    // structure. M_ChargerClick and M_SauverClick set the folder again before each opening,
    // whereas M_ReplayClick uses ODReplay without doing so.
    ODCharger = {false, tr("Ouvrir une partie ..."), jeu, "ktg", dossierDesDialogues, {}, true};
    SDSauver = {true,
                tr("Sauvegarder la partie en cours ..."),
                jeu,
                "ktg",
                dossierDesDialogues,
                tr("Saved game"),
                false};
    ODReplay = {
        false, tr("Charger un historique pour le replay ..."), hist, "kth", dossierDesDialogues, {},
        true};
    SDReplay = {true,
                tr("Choisir un nom de fichier pour enregistrer l'historique ..."),
                hist,
                "kth",
                dossierDesDialogues,
                tr("Historique"),
                false};
}

// Reports a problem by throwing std::runtime_error with a translated text, so the caller must
// catch it. It relies on RepertoireProgramme, which the constructor sets, and can therefore run
// only on a finished window.
void TMainWindow::VerifieImages() const {
    // Without its pictures the game would show an empty board or an invisible hand-over
    // screen: say so at once. A picture must be there and read as a picture; a damaged one
    // is as good as missing.
    const QString dossier = RepertoireProgramme + "res";
    // A folder that is there but that the program may not read or search holds pictures
    // that are not missing: name the folder. The check uses the rights the program runs
    // with.
    if (QFileInfo(dossier).isDir() &&
        faccessat(AT_FDCWD, QFile::encodeName(dossier).constData(), R_OK | X_OK, AT_EACCESS) != 0)
        throw std::runtime_error(
            tr("Dossier illisible : %1\nLe programme doit pouvoir lire le dossier "
               "« res » qui se trouve à côté de lui.")
                .arg(QDir::toNativeSeparators(dossier))
                .toStdString());
    // The "À propos" box is made when first opened: its picture is checked here all the same,
    // so that a missing one stops the start rather than a game in progress.
    QStringList fichiers = {"res/map.bmp", "res/map_reserve.bmp", "res/change_rouge.bmp",
                            "res/change_bleu.bmp", "res/aboutlogo.bmp"};
    // Codes::Image has to give a path relative to the program's folder, like the five names above,
    // because the loop below puts the same prefix before both. The check stops at the first bad
    // picture and names that one.
    for (int code = 0; code < Codes::NbCodes; ++code) fichiers << Codes::Image(code);
    for (const QString& f : fichiers) {
        if (!ImageComplete(RepertoireProgramme + f))
            throw std::runtime_error(
                tr("Image introuvable ou illisible : %1\nLe dossier « res » doit se "
                   "trouver à côté du programme, avec toutes ses images.")
                    .arg(QDir::toNativeSeparators(RepertoireProgramme + f))
                    .toStdString());
    }
}

// Runs at construction and again from the language menu, so it must bear being repeated. The
// numbering starts at 1, and the number both selects the file and identifies the cursor.
void TMainWindow::ChargeCurseurs() {
    // A cursor that cannot be read stays the arrow; nothing is reported.
    for (int n = 1; n <= 26; ++n)
        Curseurs::ChargeFichier(n, RepertoireProgramme + Codes::FichierCurseur(n));
    Curseurs::ChargeMain();
}

// ---------------------------------------------------------------------------------------
// Client area

void TMainWindow::InsereControle(QWidget* controle) {
    // Changing a widget's parent hides it, so show() has to come after. raise() puts it above what
    // the client area already holds.
    if (controle->parentWidget() != Zone) controle->setParent(Zone);
    controle->raise();
    controle->show();
}

void TMainWindow::RetireControle(QWidget* controle) {
    // Hidden first, because a widget without a parent becomes a window of its own. Zone no longer
    // deletes it from here on: whoever owns the control must.
    controle->hide();
    controle->setParent(nullptr);
}

void TMainWindow::FixeTailleClient(int largeur, int hauteur) {
    // The size given is that of the client area, and the window is taller by the menu bar. For 444
    // x 457 the status line sits at y = 437 and the window's fixed height is 457 plus the bar's.
    // The bar's size hint is used instead of its current geometry, so this also works before the
    // window is first laid out.
    Zone->setFixedSize(largeur, hauteur);
    CoolBar1->resize(largeur, HauteurBarre);
    ToolBar1->resize(largeur, ToolBar1->height());
    StatusBar1->setGeometry(0, hauteur - HauteurEtat, largeur, HauteurEtat);
    setFixedSize(largeur, hauteur + menuBar()->sizeHint().height());
    // A window that grows (placement, with its reserve) stays wholly on its screen.
    if (isVisible()) Echelle::GardeSurEcran(this);
}

QSize TMainWindow::TailleClient() const {
    return Zone->size();
}

void TMainWindow::Centre() {
    Application::Centre(this);
}

void TMainWindow::FixeTexteEtat(const QString& texte) {
    StatusBar1->setText(texte);
}

QString TMainWindow::LitTexteEtat() const {
    return StatusBar1->text();
}

// ---------------------------------------------------------------------------------------
// Operations

void TMainWindow::RemplacePartie(const std::function<std::unique_ptr<TPartie>()>& fabrique) {
    // These entries belong to the game about to go. They are turned off before the new one is
    // built, so that nothing it enables while being made is undone here.
    M_Reveler->setEnabled(false);
    M_Revoir->setEnabled(false);
    EtatReseau(false, false);
    // The old game is destroyed before the new one is made, so the two never share the window. A
    // factory must therefore not refer to the old game; M_RevoirClick copies what it needs first.
    // While the factory runs Partie is still null, and it stays null if the factory throws.
    Partie.reset();
    // An empty function simply leaves no game, which is how the destructor and ConfirmeQuitter use
    // this method.
    if (fabrique) Partie = fabrique();
    // The network window listens for the guest of a hosted game that lost its connection,
    // and for nothing once another game (or none) has taken its place.
    if (Reseau) Reseau->SuitPartie(Partie.get());
}

void TMainWindow::FixeFenetreReseau(TReseauWindow* fenetre) {
    // No error text is asked for, so when the network part cannot be made the window is quietly
    // not registered.
    if (TReseauPrincipal* reseau = PartReseau()) reseau->FixeFenetre(fenetre);
}

// Makes the network part on first demand. After a failure Reseau stays null, so the next call
// tries again; callers have to test the result.
TReseauPrincipal* TMainWindow::PartReseau(QString* erreur) {
    if (!Reseau) {
        Reseau = ModuleReseau::Cree(this, erreur);
        // A network part made late has missed the earlier calls of RemplacePartie and must be told
        // which game is in progress.
        if (Reseau) Reseau->SuitPartie(Partie.get());
    }
    return Reseau.get();
}

void TMainWindow::PartieReseauTerminee() {
    if (Reseau && Partie && Partie->Distant()) Reseau->PartieTerminee();
}

void TMainWindow::RemplaceJeu(bool compose) {
    // Both are turned off before the replacement, not after, so that whatever the new game enables
    // while it is built stays enabled.
    ActiveStatistiques(false);
    ActiveSauvegarde(false);
    RemplacePartie([this, compose] { return std::make_unique<TPartie>(this, compose); });
}

void TMainWindow::AfficheCombat(int attaquant, int defenseur, int vainqueur,
                                std::function<void()> fermee) {
    // The fight is given to the box before the box opens. Ouvre does not wait, so this method
    // returns with the box still on the screen: whatever must follow the fight belongs in fermee,
    // which may be empty.
    CombatWindow->AfficheCombat(attaquant, defenseur, vainqueur);
    Dialogues::Ouvre(CombatWindow, [fermee = std::move(fermee)](int) {
        if (fermee) fermee();
    });
}

void TMainWindow::SignaleErreur(const QString& texte) {
    Dialogues::Erreur(texte);
}

void TMainWindow::FinDePartie() {
    // The players may now look at the whole board, or watch the game again.
    M_Reveler->setEnabled(Partie != nullptr);
    M_Revoir->setEnabled(Partie && Partie->PeutRevoir());
}

namespace {

// The side at this screen: in a game against another computer the side opposite the
// distant one; red otherwise.
int CouleurIci(const TPartie* partie) {
    // Without a game, or without a distant side, the answer is red, which also stands for the
    // person playing against the computer. If the distant side is red, this screen plays blue.
    const TCampDistant* distant = partie ? partie->Distant() : nullptr;
    if (!distant) return Codes::CouleurRouge;
    return distant->Couleur() == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge;
}

} // namespace

void TMainWindow::AfficheVainqueur(int unite, int drapeau) {
    PartieReseauTerminee();
    VainqueurWindow->AfficheVainqueur(unite, drapeau);
    // Against the computer only the person's win goes into the high-score table.
    // Against the computer or another computer, only this screen's win.
    const int ici = CouleurIci(Partie.get());
    // A game between two people at this screen can give a score to either winner. Against the
    // computer or a distant side the winner's colour must be the one played here: if the computer
    // wins with blue, ici is red and no score is possible.
    VainqueurWindow->FixeScorePossible(!Partie ||
                                       (!Partie->EstContreOrdinateur() && !Partie->Distant()) ||
                                       Codes::Couleur(unite) == ici);
    // Without a game the counters are not passed and the window keeps those it had.
    if (Partie) VainqueurWindow->FixeCompteurs(Partie->LitCompteurs());
    Dialogues::Ouvre(VainqueurWindow, [this](int) { FinDePartie(); });
}

void TMainWindow::AfficheBlocage(int couleurVainqueur) {
    PartieReseauTerminee();
    VainqueurWindow->AfficheBlocage(couleurVainqueur);
    VainqueurWindow->FixeScorePossible(couleurVainqueur == CouleurIci(Partie.get()));
    if (Partie) VainqueurWindow->FixeCompteurs(Partie->LitCompteurs());
    Dialogues::Ouvre(VainqueurWindow, [this](int) { FinDePartie(); });
}

void TMainWindow::AfficheForfait(int couleurVainqueur, const QString& texte) {
    VainqueurWindow->AfficheForfait(couleurVainqueur, texte);
    // Only this screen's win goes into the high-score table.
    VainqueurWindow->FixeScorePossible(Partie && Partie->Distant() &&
                                       couleurVainqueur == CouleurIci(Partie.get()));
    if (Partie) VainqueurWindow->FixeCompteurs(Partie->LitCompteurs());
    Dialogues::Ouvre(VainqueurWindow, [this](int) { FinDePartie(); });
}

void TMainWindow::EtatReseau(bool abandonner, bool reclamer) {
    M_Abandonner->setEnabled(abandonner);
    M_Reclamer->setEnabled(reclamer);
}

void TMainWindow::M_AbandonnerClick() {
    // The pointer is kept to recognise the same game when the answer comes, because the question
    // does not hold up the program.
    TCampDistant* jeu = Partie ? Partie->Distant() : nullptr;
    if (!jeu || !jeu->PeutAbandonner()) return;
    // The game goes on while the question waits: the answer finds it as it is then.
    const QPointer<TMainWindow> moi(this);
    Dialogues::Demande(tr("Abandonner la partie réseau ? Elle reviendra à l'autre "
                          "joueur."),
                       [moi, jeu](bool oui) {
                           // The order of the tests counts: the QPointer tells whether the window
                           // still exists, then Partie whether there is a game, and jeu is used
                           // only once it is known to be the current game's distant side. Until
                           // then it is compared, never followed.
                           if (!oui || !moi || !moi->Partie || moi->Partie->Distant() != jeu)
                               return;
                           jeu->Abandonne();
                       });
}

void TMainWindow::M_ReclamerClick() {
    if (TCampDistant* distant = Partie ? Partie->Distant() : nullptr) distant->Reclame();
}

void TMainWindow::M_RevelerClick() {
    // Besides a board and the phAttente phase, the menu entry itself must be enabled, which
    // FinDePartie does after a result. RemplacePartie disables it, so the pieces of a new game
    // stay hidden.
    if (Partie && Partie->Plateau && Partie->LitPhase() == phAttente && M_Reveler->isEnabled())
        Partie->RevelePions();
}

void TMainWindow::NouveauJeu() {
    RemplaceJeu(false);
}

void TMainWindow::ActiveStatistiques(bool actif) {
    B_Stats->setEnabled(actif);
    M_Stats->setEnabled(actif);
}

void TMainWindow::ActiveSauvegarde(bool actif) {
    // A distant game overrides the request, whoever makes it. M_SauverClick makes the same test
    // itself before saving.
    if (Partie && Partie->Distant()) actif = false;
    B_Sauver->setEnabled(actif);
    M_Sauver->setEnabled(actif);
}

void TMainWindow::EtatReplay(const TEtatReplay& etat) {
    const bool autom = etat.automatique, manuel = etat.manuel, suivant = etat.suivant,
               manuelEnfonce = etat.manuelEnfonce;
    M_Precedent->setEnabled(etat.precedent);
    M_Aller->setEnabled(etat.aller);
    // Checking the manual mode is enough to release the automatic one, since each pair is
    // exclusive. The reverse does not hold: an exclusive button group refuses to uncheck its
    // checked button, so a false value needs the step below.
    B_Manuel->setChecked(manuelEnfonce);
    M_Manuel->setChecked(manuelEnfonce);
    if (!manuelEnfonce) {
        // Releasing the manual mode leaves the automatic one as it is: lift the exclusive
        // groups for a moment so that neither needs to stay selected.
        B_Manuel->group()->setExclusive(false);
        B_Manuel->setChecked(false);
        B_Manuel->group()->setExclusive(true);
        M_Manuel->actionGroup()->setExclusive(false);
        M_Manuel->setChecked(false);
        M_Manuel->actionGroup()->setExclusive(true);
    }
    B_Auto->setEnabled(autom);
    M_Auto->setEnabled(autom);
    B_Manuel->setEnabled(manuel);
    M_Manuel->setEnabled(manuel);
    B_MovNext->setEnabled(suivant);
    M_MovNext->setEnabled(suivant);
}

void TMainWindow::ErreurFormat() {
    Dialogues::Erreur(tr("Format de fichier incorrect"));
    ActiveStatistiques(false);
}

bool TMainWindow::ConfirmeQuitter() {
    if (ReglagesEnCours.ConfirmExit &&
        !Dialogues::Question(tr("Voulez-vous vraiment quitter `Kel Tarvolen´ ?"), tr("Quitter")))
        return false;
    // A yes ends the game at once, before the window has closed. A caller that gets true must go
    // on and close, as closeEvent does.
    RemplacePartie({});
    return true;
}

void TMainWindow::EtatPlacement(const TEtatPlacement& etat) {
    const bool visible = etat.visible, placer = etat.placer, autom = etat.automatique,
               valider = etat.valider, commencer = etat.commencer;
    const unsigned char joueur = etat.joueur;
    // "Commencer" is common to both players and is settled first, so it changes even when the
    // player's number below matches neither side.
    BCommencer->setVisible(visible);
    BCommencer->setEnabled(commencer);
    if (!visible) {
        for (QPushButton* b : {BJoueurRouge, BJoueurRougeAuto, BJoueurRougeOK, BJoueurBleu,
                               BJoueurBleuAuto, BJoueurBleuOK})
            b->hide();
        return;
    }
    // Both arrays list the buttons in the same order, place, automatic, validate, so that one
    // index names the same button on either side.
    QPushButton* const rouges[3] = {BJoueurRouge, BJoueurRougeAuto, BJoueurRougeOK};
    QPushButton* const bleus[3] = {BJoueurBleu, BJoueurBleuAuto, BJoueurBleuOK};
    QPushButton* const* montres;
    QPushButton* const* caches;
    if (joueur == Codes::JoueurRouge) {
        montres = rouges;
        caches = bleus;
    } else if (joueur == Codes::JoueurBleu) {
        montres = bleus;
        caches = rouges;
    } else {
        // With a number that is neither red nor blue the players' buttons stay as they were.
        return;
    }
    for (int i = 0; i < 3; ++i) {
        montres[i]->show();
        caches[i]->hide();
    }
    // Only the set on show gets a new enabled state. The hidden set keeps its old one until its
    // player's turn brings it back.
    montres[0]->setEnabled(placer);
    montres[1]->setEnabled(autom);
    montres[2]->setEnabled(valider);
}

void TMainWindow::OKClick() {
    if (!Partie) return;
    // Three outcomes: a complete placement is confirmed; a composed position that is refused stays
    // with the player, who must place the flag; in an ordinary game the player may have the
    // remaining pieces placed, and declining returns to the placement with nothing changed.
    if (!Partie->ValidePlacement()) {
        if (Partie->EstCompose()) {
            Dialogues::Message(tr("Le drapeau n'a pas été placé"), QStringLiteral("Message"),
                               Dialogues::TIcone::Avertissement);
            return;
        }
        if (!Dialogues::Question(tr("Toutes les pièces n'ont pas été placées\nVoulez-vous "
                                    "placer automatiquement les pièces restantes ?")))
            return;
        // Takes the place of ConfirmePlacement on this path. The argument is true here, whereas
        // the two automatic buttons pass false.
        Partie->PlaceAutomatiquement(true);
    } else {
        Partie->ConfirmePlacement();
    }
    FixeTexteEtat(QString());
    Partie->FinDeTour();
    // A composed game goes straight on as though "Commencer" had been pressed.
    if (Partie->EstCompose()) BCommencerClick();
}

// ---------------------------------------------------------------------------------------
// Settings

void TMainWindow::FixeReglages(const TReglages& reglages) {
    // Goes through the setters instead of copying the structure, because several do more than
    // store a value: they restyle the tool bar, change the timer's interval, centre the window or
    // check the level menu. With Recentrer on, accepting the options therefore centres the window
    // again even if that setting did not change.
    FixeToolbarStyle(reglages.ToolbarStyle);
    FixeReplay(reglages.ReplayStyle, reglages.ReplayFile);
    FixeShowLogo(reglages.ShowLogo);
    FixeConfirmExit(reglages.ConfirmExit);
    FixeReplaySpeed(reglages.ReplaySpeed);
    FixeRecentrer(reglages.Recentrer);
    FixeNiveauOrdinateur(reglages.Niveau);
}

void TMainWindow::FixeToolbarStyle(bool plat) {
    ReglagesEnCours.ToolbarStyle = plat;
    // A flat bar is 26 high and set 2 down, so the texture shows around it; a raised one fills the
    // strip's 30 and has buttons 28 high. FixeTailleClient keeps the height chosen here and
    // changes just the width.
    ToolBar1->setFixedHeight(plat ? 26 : HauteurBarre);
    ToolBar1->move(0, plat ? 2 : 0);
    for (QToolButton* b : ToolBar1->findChildren<QToolButton*>()) {
        b->setAutoRaise(plat);
        b->resize(LargeurBouton, plat ? 26 : HauteurBarre - 2);
    }
    CoolBar1->FixeTexture(plat);
}

void TMainWindow::FixeReplay(int style, const QString& fichier) {
    // The style is kept in a byte, as the program always did.
    ReglagesEnCours.ReplayStyle = static_cast<unsigned char>(style);
    // A path that is too long is cut to the limit, not refused; a shorter one is kept whole.
    ReglagesEnCours.ReplayFile = fichier.left(Reglages::LongueurFichierMax);
}

int TMainWindow::LitReplay(QString* fichier) const {
    // The caller may pass null when it wants the style alone.
    if (fichier) *fichier = ReglagesEnCours.ReplayFile;
    return ReglagesEnCours.ReplayStyle;
}

void TMainWindow::FixeReplaySpeed(int n) {
    ReglagesEnCours.ReplaySpeed = n;
    // Each step of the setting adds 50 ms: 0 gives 1 ms and 10 gives 501 ms. The added 1 matters,
    // since a timer with an interval of 0 fires each time the event loop is free. A replay already
    // running takes up the new interval at once.
    TimerDepl->setInterval(n * 50 + 1);
}

void TMainWindow::FixeRecentrer(bool recentrer) {
    ReglagesEnCours.Recentrer = recentrer;
    // Turning the setting on also centres the window now; turning it off leaves the window where
    // it is.
    if (recentrer) Centre();
}

// ---------------------------------------------------------------------------------------
// Commands

void TMainWindow::M_NouveauClick() {
    NouveauJeu();
}

void TMainWindow::M_ContreOrdinateurClick() {
    // Same preparation as RemplaceJeu, which cannot be used because it does not pass the third
    // argument that asks for the computer as opponent.
    ActiveStatistiques(false);
    ActiveSauvegarde(false);
    RemplacePartie([this] { return std::make_unique<TPartie>(this, false, true); });
}

void TMainWindow::M_ComposerClick() {
    RemplaceJeu(true);
    // Goes straight to the placement, as if the red player's button had been pressed.
    BJoueurRougeClick();
}

void TMainWindow::M_ReseauClick() {
    QString erreur;
    // The error text is filled when the network part cannot be made. Nothing has been changed by
    // then, so the entry can simply be tried again.
    if (TReseauPrincipal* reseau = PartReseau(&erreur))
        reseau->Demande();
    else
        Dialogues::Erreur(erreur);
}

void TMainWindow::M_InternetClick() {
    QString erreur;
    if (TReseauPrincipal* reseau = PartReseau(&erreur))
        reseau->DemandeInternet();
    else
        Dialogues::Erreur(erreur);
}

void TMainWindow::M_ChargerClick() {
    ODCharger.repertoire = Application::DossierFichiers();
    const QString fichier = Dialogues::Fichier(ODCharger);
    if (fichier.isEmpty()) return;
    // The file is read and checked whole before anything changes: a refused file leaves the
    // game in progress exactly as it was.
    Sauvegarde::TDonnees donnees;
    if (!Sauvegarde::LitFichier(fichier, donnees)) {
        Dialogues::Erreur(tr("Format de fichier incorrect"));
        return;
    }
    // Capturing donnees by reference is enough: RemplacePartie runs the function before it
    // returns, while the local data still exists.
    RemplacePartie([this, &donnees] { return TPartie::Charge(this, donnees); });
}

void TMainWindow::M_SauverClick() {
    // A game against another computer cannot be saved: this side does not know the other's
    // ranks.
    if (!Partie || Partie->Distant()) return;
    SDSauver.repertoire = Application::DossierFichiers();
    const QString fichier = Dialogues::Fichier(SDSauver);
    if (fichier.isEmpty()) return;
    QString raison;
    if (!Partie->Sauvegarde(fichier, &raison))
        Dialogues::Erreur(tr("Impossible d'écrire le fichier de sauvegarde « %1 » : %2.")
                              .arg(QDir::toNativeSeparators(fichier), raison));
}

void TMainWindow::M_StatsClick() {
    Application::Montre(StatWindow);
}

void TMainWindow::M_ScoresClick() {
    Dialogues::Modal(HighscoresWindow);
}

void TMainWindow::M_OptionsClick() {
    // The dialog edits a copy; "OK" hands it back, to be applied and written whole.
    const QPointer<TMainWindow> moi(this);
    // Edite returns before the player has answered, and the settings come later through this
    // function. An empty optional means the dialog was cancelled, and nothing is applied or
    // written.
    OptionsDLG->Edite(ReglagesEnCours, [moi](std::optional<TReglages> reglages) {
        if (moi && reglages) moi->AppliqueOptions(*reglages);
    });
}

void TMainWindow::AppliqueOptions(const TReglages& reglages) {
    // Applied before being written, because what is written is ReglagesEnCours: by then the
    // setters have cut a path that is too long and replaced a level out of range.
    FixeReglages(reglages);
    // A failed write is said once; the settings applied stay in force.
    QString raison;
    if (FichierReglages::Enregistre(ReglagesEnCours, &raison) ==
        FichierReglages::TEcriture::Echouee)
        Dialogues::Erreur(tr("Impossible d'enregistrer les options dans le fichier « %1 » : %2.\n"
                             "Les nouvelles options s'appliquent jusqu'à la fermeture du jeu.")
                              .arg(QDir::toNativeSeparators(FichierReglages::Chemin()), raison));
}

void TMainWindow::M_QuitterClick() {
    // close() leads to closeEvent, so this entry asks for the same confirmation as the window's
    // own close button.
    close();
}

void TMainWindow::M_ReplayClick() {
    const QString fichier = Dialogues::Fichier(ODReplay);
    if (fichier.isEmpty()) return;
    // The old game is already destroyed when TPartie::Replay receives the file, so choosing a file
    // ends the game in progress. Cancelling the dialog, which gives an empty name, leaves it
    // alone.
    RemplacePartie([this, &fichier] { return TPartie::Replay(this, fichier); });
}

// Whether a replay can go back from where it stands, and whether it is a replay at all.
namespace {
bool PeutReculer(const TPartie* partie) {
    // Move 0 is the starting position, with nothing before it to go back to. The tests run from
    // left to right, so a missing game is never followed.
    return partie && partie->Plateau && partie->EstReplay() && partie->LitCoupReplay() > 0;
}
bool EnReplay(const TPartie* partie) {
    return partie && partie->Plateau && partie->EstReplay();
}
} // namespace

void TMainWindow::B_AutoClick() {
    // While the timer plays the moves, "next" is off, but both modes stay available so that the
    // player can switch to manual. start() waits one interval before the first step.
    EtatReplay({true, true, false, false, PeutReculer(Partie.get()), EnReplay(Partie.get())});
    TimerDepl->start();
}

void TMainWindow::B_ManuelClick() {
    EtatReplay({true, true, true, true, PeutReculer(Partie.get()), EnReplay(Partie.get())});
    TimerDepl->stop();
}

void TMainWindow::M_MovNextClick() {
    // After a step only "previous" can change: from move 0 to move 1, for example, it becomes
    // possible to go back. A false result means there is nothing left to play, and the modes are
    // then turned off.
    if (Partie && Partie->EtapeReplay()) {
        M_Precedent->setEnabled(PeutReculer(Partie.get()));
        return;
    }
    Dialogues::Information(tr("Partie terminée"));
    EtatReplay({false, false, false, true, PeutReculer(Partie.get()), EnReplay(Partie.get())});
}

void TMainWindow::ReplayManuel() {
    // Stopped first, otherwise the automatic replay would move on from the position the player has
    // just chosen.
    TimerDepl->stop();
    const TPartie* p = Partie.get();
    // With 40 moves, standing at move 40 turns off both modes and "next"; at move 39 they are
    // available again. That is how going back from the end revives a finished replay.
    const bool fin = p && p->LitCoupReplay() >= p->LitNbCoupsReplay();
    // At the end only going back or elsewhere is left, as after the last step.
    EtatReplay({!fin, !fin, !fin, true, PeutReculer(p), EnReplay(p)});
}

void TMainWindow::M_PrecedentClick() {
    // When there is no earlier move nothing changes, and an automatic replay goes on running.
    if (!Partie || !Partie->ReculeReplay()) return;
    ReplayManuel();
}

void TMainWindow::M_AllerClick() {
    if (!EnReplay(Partie.get())) return;
    const int total = Partie->LitNbCoupsReplay();
    // The number runs from 0, the position before the first move, to the total. The game is tested
    // again after the answer, and a cancelled dialog gives no number.
    const std::optional<int> n =
        Dialogues::Entier(tr("Aller au coup"), tr("Numéro du coup à montrer (0 à %1) :").arg(total),
                          Partie->LitCoupReplay(), 0, total);
    if (!n || !Partie || !Partie->AllerAuCoup(*n)) return;
    ReplayManuel();
}

void TMainWindow::M_RevoirClick() {
    if (!Partie || !Partie->PeutRevoir()) return;
    // The starting position and the moves are copied into local values, because RemplacePartie
    // destroys the game, and with it what arbitre points to, before it calls the factory.
    // References in place of these copies would be left dangling.
    const TArbitre* arbitre = Partie->LitArbitre();
    const TPosition depart = arbitre->Depart();
    const std::vector<TCoupJoue> coups = arbitre->Coups();
    RemplacePartie([&] { return TPartie::Revoir(this, depart, coups); });
}

void TMainWindow::M_AideClick() {
    Dialogues::OuvrePage(QStringLiteral("hlp/index.html"));
}

void TMainWindow::M_AboutClick() {
    Dialogues::Modal(AboutDLG);
}

void TMainWindow::TimerDeplTimer() {
    if (Partie && Partie->EtapeReplay()) {
        M_Precedent->setEnabled(PeutReculer(Partie.get()));
        return;
    }
    // Stopped before the message is shown; otherwise the next tick would find the replay finished
    // again and announce the end a second time.
    TimerDepl->stop();
    Dialogues::Information(tr("Partie terminée"));
    EtatReplay({false, false, false, true, PeutReculer(Partie.get()), EnReplay(Partie.get())});
}

void TMainWindow::BJoueurRougeClick() {
    // Red, blue and "Commencer" make the same call: the button does not say whose turn it is, the
    // game has to know.
    if (Partie) Partie->DevoileJoueur();
}

void TMainWindow::BJoueurBleuClick() {
    if (Partie) Partie->DevoileJoueur();
}

void TMainWindow::BJoueurRougeAutoClick() {
    if (Partie) Partie->PlaceAutomatiquement(false);
}

void TMainWindow::BJoueurBleuAutoClick() {
    if (Partie) Partie->PlaceAutomatiquement(false);
}

void TMainWindow::BJoueurRougeOKClick() {
    OKClick();
}

void TMainWindow::BJoueurBleuOKClick() {
    OKClick();
}

void TMainWindow::BCommencerClick() {
    if (Partie) Partie->DevoileJoueur();
}

void TMainWindow::closeEvent(QCloseEvent* e) {
    // FormCloseQuery: the window closes only when the user confirms.
    if (ConfirmeQuitter())
        e->accept();
    else
        e->ignore();
}

// ---------------------------------------------------------------------------------------
// The computer's level

void TMainWindow::CreeMenuNiveau(QMenu* jeu) {
    // Chosen here or in the options dialog, kept in the settings file at once, with the other
    // settings; the computer plays its next move at the new level.
    QMenu* niveaux = jeu->addMenu(tr("Nive&au de l'ordinateur"));
    auto* groupe = new QActionGroup(this);
    const QString noms[3] = {tr("&Facile"), tr("&Moyen"), tr("&Difficile")};
    for (int niveau = 0; niveau < 3; ++niveau) {
        QAction* a = niveaux->addAction(noms[niveau]);
        a->setCheckable(true);
        a->setChecked(niveau == ReglagesEnCours.Niveau);
        groupe->addAction(a);
        // Kept so that FixeNiveauOrdinateur can move the check mark when the level comes from the
        // options dialog or the settings file.
        M_Niveaux[niveau] = a;
        connect(a, &QAction::triggered, this, [this, niveau] {
            // Choosing the level already in force also triggers the action; there is then nothing
            // to change or write.
            if (niveau == ReglagesEnCours.Niveau) return;
            FixeNiveauOrdinateur(niveau);
            // A file the game cannot read is left alone, as the options dialog does.
            QString raison;
            // Writes the settings as a whole, after the setter has put the new level among them.
            // If writing fails, the level still holds for this session.
            if (FichierReglages::Enregistre(ReglagesEnCours, &raison) ==
                FichierReglages::TEcriture::Echouee)
                Dialogues::Erreur(
                    tr("Le niveau de l'ordinateur n'a pas pu être "
                       "enregistré dans « %1 » :\n%2")
                        .arg(QDir::toNativeSeparators(FichierReglages::Chemin()), raison));
        });
    }
}

void TMainWindow::FixeNiveauOrdinateur(int niveau) {
    // A value outside 0 to 2, from a damaged settings file for instance, becomes the default
    // level; 3 or -1 would otherwise match no menu entry.
    ReglagesEnCours.Niveau = niveau >= 0 && niveau <= 2 ? niveau : Reglages::NiveauDefaut;
    // setChecked does not emit triggered, so bringing the menu in line does not write the settings
    // file again.
    for (int n = 0; n < 3; ++n) M_Niveaux[n]->setChecked(n == ReglagesEnCours.Niveau);
}

// ---------------------------------------------------------------------------------------
// Display scale

void TMainWindow::CreeMenuAffichage() {
    // "Affichage ▸ Taille": the scale of the whole program, kept in the settings file. Qt fixes
    // its scale factor when the program starts, so a new choice applies at the next start.
    auto* affichage = new QMenu(tr("Affi&chage"), this);
    QMenu* taille = affichage->addMenu(tr("&Taille"));
    M_Taille = taille;
    auto* groupe = new QActionGroup(this);
    const auto fichier = [] {
        return Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier));
    };
    for (int echelle : Echelle::Valeurs) {
        QAction* a = taille->addAction(QStringLiteral("%1 %").arg(echelle));
        a->setCheckable(true);
        a->setData(echelle);
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, echelle, fichier] {
            // Compared with the stored scale, not the one in force, which stays the same until the
            // next start. Someone running at 100 % who picks 150 % and then 100 % again must have
            // the second choice written too.
            const int avant = Echelle::Lit(TFichierIni(fichier()));
            if (echelle == avant) return;
            QString erreur;
            if (!Echelle::Ecrit(fichier(), echelle, &erreur)) {
                Dialogues::Erreur(tr("La taille d'affichage n'a pas pu être "
                                     "enregistrée dans « %1 » :\n%2")
                                      .arg(QDir::toNativeSeparators(fichier()), erreur));
                // Qt has already checked the entry that was clicked; this puts the mark back on
                // the scale that is really stored.
                MajTailles();
                return;
            }
            Dialogues::Information(tr("La taille d'affichage de %1 % s'appliquera "
                                      "au prochain démarrage de Kel Tarvolen.")
                                       .arg(echelle));
        });
    }
    // Worked out again each time the menu opens, because the window may since have moved to
    // another screen or gained its frame.
    connect(taille, &QMenu::aboutToShow, this, &TMainWindow::MajTailles);
    MajTailles();
    CreeMenuLangue(affichage);
    // Before the help menu, which stays last.
    QAction* avant = nullptr;
    // Recognises the help menu by its M_Aide entry, not by its title, which is translated. If none
    // is found avant stays null, and insertMenu then adds the new menu at the end.
    for (QAction* menu : menuBar()->actions())
        if (menu->menu() && menu->menu()->actions().contains(M_Aide)) avant = menu;
    menuBar()->insertMenu(avant, affichage);
}

void TMainWindow::MajTailles() {
    if (!M_Taille) return;
    // Measures the largest client area the game uses, plus the menu bar, and not the present size:
    // a scale that suits the small window might not leave room for the larger one.
    const QSize fenetre(Echelle::LargeurClientMax,
                        Echelle::HauteurClientMax + menuBar()->sizeHint().height());
    // The desktop's frame is known once the window shows; Qt gives it at the scale in force.
    QSize cadre(0, 0);
    if (isVisible()) {
        const QSize bord = frameGeometry().size() - geometry().size();
        // Converts the frame from the scale in force to the normal one. If these are 150 and 100,
        // a frame measured as 10 x 30 becomes 15 x 45.
        cadre = bord * Echelle::EnVigueur() / Echelle::Normale;
    }
    const QList<int> tiennent = Echelle::QuiTiennent(fenetre, cadre, Echelle::Disponible(screen()));
    // The stored scale is shown checked; one the screen cannot take falls back, as at start,
    // to the largest that fits.
    const int stockee = Echelle::Lit(
        TFichierIni(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier))));
    // The last scale not above the stored one wins, so the list has to be in ascending order. With
    // 100, 125 and 150 fitting and 200 stored, 150 gets checked; if none qualifies, the normal
    // scale does.
    int cochee = Echelle::Normale;
    for (int echelle : tiennent)
        if (echelle <= stockee) cochee = echelle;
    for (QAction* a : M_Taille->actions()) {
        // Scales that do not fit are hidden, not removed, so they can come back when the window is
        // on a larger screen.
        a->setVisible(tiennent.contains(a->data().toInt()));
        a->setChecked(a->data().toInt() == cochee);
    }
}

// ---------------------------------------------------------------------------------------
// Language

void TMainWindow::CreeMenuLangue(QMenu* affichage) {
    // "Affichage ▸ Langue": kept in the settings file and applied at once, to every window
    // already made; each language is named in itself.
    QMenu* langue = affichage->addMenu(tr("&Langue"));
    auto* groupe = new QActionGroup(this);
    const struct {
        QString nom;
        Traduction::TChoix choix;
    } langues[2] = {{QStringLiteral("&Français"), Traduction::TChoix::Francais}, // hors traduction
                    {QStringLiteral("&English"), Traduction::TChoix::Anglais}};
    // The index carries meaning: 0 is French and 1 is English, here and in the check marks set
    // after a change.
    for (int i = 0; i < 2; ++i) {
        QAction* a = langue->addAction(langues[i].nom);
        a->setCheckable(true);
        a->setChecked(Traduction::Anglais() == (i == 1));
        groupe->addAction(a);
        M_Langues[i] = a;
        // The choice is copied into the function, since the langues array is local and no longer
        // exists when the entry is clicked.
        connect(a, &QAction::triggered, this, [this, choix = langues[i].choix] {
            const QString fichier =
                Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier));
            QString erreur;
            // Writing comes before the change of language, so a message about a failure still
            // appears in the language the player was using.
            if (!Traduction::Ecrit(fichier, choix, &erreur))
                Dialogues::Erreur(tr("La langue n'a pas pu être enregistrée dans « %1 » :\n%2")
                                      .arg(QDir::toNativeSeparators(fichier), erreur));
            // Even when it could not be kept, the choice holds until the game closes.
            Traduction::Applique(choix);
            // The drag cursors with a letter (the spy's) in the new language.
            ChargeCurseurs();
            // The marks follow the language really in force, as Traduction reports it, and not the
            // entry that was clicked.
            for (int n = 0; n < 2; ++n) M_Langues[n]->setChecked(Traduction::Anglais() == (n == 1));
        });
    }
}
