// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"

#include "Fenetres.h"
#include "PoliceUnique.h"
#include "platform/Application.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

using namespace Fenetres;

TFenetreDifferee<TOptionsDLG> OptionsDLG;

namespace {

// What the dialog keeps of the history file name; the main window keeps one more.
constexpr int LongueurFichierSaisi = 254;

QGroupBox* Cadre(QWidget* parent, const QString& titre, int x, int y, int l, int h) {
    auto* cadre = new QGroupBox(titre, parent);
    cadre->setGeometry(x, y, l, h);
    return cadre;
}

template <class T> T* Place(T* controle, int x, int y, int l, int h) {
    controle->setGeometry(x, y, l, h);
    return controle;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Layout

TOptionsDLG::TOptionsDLG(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Options"));
    setFixedSize(561, 242);

    PageControlOptions = Place(new QTabWidget(this), 8, 8, 449, 225);
    PageControlOptions->tabBar()->setAttribute(Qt::WA_Hover); // tabs light up under the mouse
    PageInterface = new QWidget;
    PageJeu = new QWidget;
    PageControlOptions->addTab(PageInterface, QIcon(":/embarque/onglet_interface.png"),
                               tr("Interface"));
    PageControlOptions->addTab(PageJeu, QIcon(":/embarque/onglet_jeu.png"), tr("Options de jeu"));
    PageOrdinateur = new QWidget;
    PageControlOptions->addTab(PageOrdinateur, QIcon(":/embarque/onglet_ordinateur.png"),
                               tr("Ordinateur"));
    CreePageInterface();
    CreePageJeu();
    CreePageOrdinateur();

    BAide = BoutonImage(this, tr("Aide"), QStringLiteral("bouton_aide"), 464, 48, 89, 33,
                        tr("Rubriques d'aide"));
    BDefaut = BoutonImage(this, tr("Par défaut"), QStringLiteral("bouton_defaut"), 464, 88, 89, 33,
                          tr("Restaurer les options par défaut"));
    BOK = BoutonImage(this, tr("OK"), QStringLiteral("bouton_ok"), 464, 160, 89, 33,
                      tr("Enregistrer ces options et les appliquer"));
    BAnnuler = BoutonImage(this, tr("Annuler"), QStringLiteral("bouton_annuler"), 464, 200, 89, 33,
                           tr("Ne pas tenir compte des nouvelles options"));
    // Enter presses "OK"; Escape rejects the dialog, as "Annuler" does.
    BOK->setDefault(true);
    BOK->setFocus();
    connect(BAide, &QPushButton::clicked, this, &TOptionsDLG::BAideClick);
    connect(BDefaut, &QPushButton::clicked, this, &TOptionsDLG::BDefautClick);
    connect(BOK, &QPushButton::clicked, this, &TOptionsDLG::BOKClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    ODParcourir.sauver = true; // a file that may not exist yet, and a question before overwriting
    ODParcourir.titre = tr("Fichier d'historique - Parcourir ...");
    ODParcourir.filtre = tr("Kel Tarvolen History (*.KTH);;Tout fichier (*)");
    ODParcourir.extension = QStringLiteral("kth");
    ODParcourir.nomPropose = tr("historique.kth");
    ODParcourir.fichierDoitExister = false;
    PoliceUnique::Garde(this);
}

void TOptionsDLG::CreePageInterface() {
    // Every text has the page's width, to the right edge of the frames: the window's one
    // text size is as large as the longest of them allows (PoliceUnique).
    QGroupBox* barre = Cadre(PageInterface, tr(" Barre d'outils "), 8, 8, 425, 81);
    Toolbar_Flat =
        Place(new QRadioButton(tr("Boutons plats, avec texture"), barre), 24, 32, 393, 17);
    Toolbar_Normal =
        Place(new QRadioButton(tr("Boutons normaux, sans texture"), barre), 24, 56, 393, 17);
    CBLogo =
        Place(new QCheckBox(tr("Afficher le logo au démarrage"), PageInterface), 8, 104, 425, 17);
    CBConfirmExit =
        Place(new QCheckBox(tr("Confirmation lors de la sortie"), PageInterface), 8, 134, 425, 17);
    CBRecentrer = Place(new QCheckBox(tr("Recentrer la fenêtre de jeu lorsqu'elle "
                                         "change de taille"),
                                      PageInterface),
                        8, 162, 425, 17);
}

void TOptionsDLG::CreePageJeu() {
    QGroupBox* historique = Cadre(
        PageJeu, tr(" Historique (changements pris en compte en début de partie) "), 8, 8, 425, 97);
    // The file's field gives its left part to the text before it.
    RBEnreg =
        Place(new QRadioButton(tr("Enregistrer l'historique dans :"), historique), 24, 24, 204, 25);
    EFichierHistorique = Place(new QLineEdit(historique), 232, 26, 153, 21);
    BOpenHistorique =
        Place(new QPushButton(QIcon(":/embarque/bouton_parcourir.png"), QString(), historique), 392,
              24, 25, 25);
    BOpenHistorique->setToolTip(tr("Parcourir ..."));
    RBDemander = Place(new QRadioButton(tr("Demander en début de partie le nom du "
                                           "fichier où enregistrer l'historique"),
                                        historique),
                       24, 48, 393, 25);
    // Its last row of pixels lies under the long line below it: the button stays on top.
    BOpenHistorique->raise();
    RBPasReplay =
        Place(new QRadioButton(tr("Ne pas enregistrer l'historique"), historique), 24, 72, 393, 25);
    // A group of its own, so that the program can also select none of the three.
    GroupeHistorique = new QButtonGroup(this);
    for (QRadioButton* b : {RBEnreg, RBDemander, RBPasReplay}) GroupeHistorique->addButton(b);
    connect(BOpenHistorique, &QPushButton::clicked, this, &TOptionsDLG::BOpenHistoriqueClick);

    QGroupBox* vitesse = Cadre(PageJeu, tr(" Vitesse du replay de l'historique "), 8, 112, 425, 73);
    // At (24, 136) on the page.
    TrackVitesse = Place(new QSlider(Qt::Horizontal, vitesse), 16, 24, 393, 17);
    TrackVitesse->setRange(0, 100);
    TrackVitesse->setSingleStep(1);
    TrackVitesse->setPageStep(1);
    TrackVitesse->setTickPosition(QSlider::NoTicks);
    TrackVitesse->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: palette(mid); }"
        "QSlider::handle:horizontal { width: 10px; margin: -6px 0; background: palette(button);"
        " border: 1px solid palette(dark); }"));
    LNbSecondes = Place(new QLabel(QStringLiteral("0"), vitesse), 18, 48, 25, 17);
    LNbSecondes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Etiquette(vitesse, tr("seconde(s) entre chaque déplacement"), 50, 48)
        ->setProperty("kt_taille_auto", true);
    connect(TrackVitesse, &QSlider::valueChanged, this, &TOptionsDLG::TrackVitesseChange);
}

void TOptionsDLG::CreePageOrdinateur() {
    QGroupBox* niveau = Cadre(PageOrdinateur, tr(" Niveau de l'ordinateur "), 8, 8, 425, 105);
    const QString noms[3] = {
        tr("Facile : il fait les erreurs d'un débutant"), tr("Moyen : il joue vite et bien"),
        tr("Difficile : il prend jusqu'à une seconde par coup pour mieux jouer")};
    for (int n = 0; n < 3; ++n)
        RBNiveaux[n] = Place(new QRadioButton(noms[n], niveau), 24, 24 + 24 * n, 393, 21);
}

// ---------------------------------------------------------------------------------------
// Showing and handing back

void TOptionsDLG::Edite(const TReglages& r, TFin fin) {
    Donnes = r;
    Fin = std::move(fin);
    (r.ToolbarStyle ? Toolbar_Flat : Toolbar_Normal)->setChecked(true);
    CBLogo->setChecked(r.ShowLogo);
    CBConfirmExit->setChecked(r.ConfirmExit);
    const int style = r.ReplayStyle;
    QRadioButton* choix = style == 0   ? RBPasReplay
                          : style == 1 ? RBEnreg
                          : style == 2 ? RBDemander
                                       : nullptr;
    if (choix) {
        choix->setChecked(true);
    } else {
        GroupeHistorique->setExclusive(false);
        for (QAbstractButton* b : GroupeHistorique->buttons()) b->setChecked(false);
        GroupeHistorique->setExclusive(true);
    }
    EFichierHistorique->setText(r.ReplayFile);
    TrackVitesse->setValue(r.ReplaySpeed); // kept within 0 to 100 by the track bar
    TrackVitesseChange();
    CBRecentrer->setChecked(r.Recentrer);
    RBNiveaux[r.Niveau >= 0 && r.Niveau <= 2 ? r.Niveau : Reglages::NiveauDefaut]->setChecked(true);
    PageControlOptions->setCurrentWidget(PageInterface);
    BOK->setFocus();
    Dialogues::Ouvre(this, [](int) {});
}

TReglages TOptionsDLG::LitReglages() const {
    TReglages r = Donnes;
    r.ToolbarStyle = Toolbar_Flat->isChecked();
    r.ShowLogo = CBLogo->isChecked();
    r.ConfirmExit = CBConfirmExit->isChecked();
    r.ReplaySpeed = TrackVitesse->value();
    r.Recentrer = CBRecentrer->isChecked();
    // The file name is kept whatever the style, so that it comes back next time; with no
    // style chosen both stay as they were.
    const QString fichier = EFichierHistorique->text().left(LongueurFichierSaisi);
    for (auto [bouton, style] : {std::pair{RBEnreg, 1}, {RBDemander, 2}, {RBPasReplay, 0}})
        if (bouton->isChecked()) {
            r.ReplayStyle = style;
            r.ReplayFile = fichier;
            break;
        }
    for (int n = 0; n < 3; ++n)
        if (RBNiveaux[n]->isChecked()) r.Niveau = n;
    return r;
}

void TOptionsDLG::done(int resultat) {
    // Handed back before the dialog hides: a message about the saving shows over it.
    if (Fin)
        Fin(resultat == QDialog::Accepted ? std::optional<TReglages>(LitReglages()) : std::nullopt);
    QDialog::done(resultat);
}

// ---------------------------------------------------------------------------------------
// Handlers

void TOptionsDLG::BOKClick() {
    accept();
}

void TOptionsDLG::BDefautClick() {
    // Only the controls: nothing is applied before "OK". The speed is one second, not the
    // file's default of 5.
    Toolbar_Flat->setChecked(true);
    CBLogo->setChecked(true);
    CBConfirmExit->setChecked(true);
    CBRecentrer->setChecked(false);
    EFichierHistorique->clear();
    RBDemander->setChecked(true);
    TrackVitesse->setValue(20);
    RBNiveaux[Reglages::NiveauDefaut]->setChecked(true);
}

void TOptionsDLG::TrackVitesseChange() {
    // "%.2f" with a point, whatever the user's language.
    LNbSecondes->setText(QString::asprintf("%.2f", TrackVitesse->value() * 0.05));
}

void TOptionsDLG::BOpenHistoriqueClick() {
    ODParcourir.repertoire = Application::DossierFichiers();
    const QString choisi = Dialogues::Fichier(ODParcourir);
    if (!choisi.isEmpty()) EFichierHistorique->setText(QDir::toNativeSeparators(choisi));
}

void TOptionsDLG::BAideClick() {
    Dialogues::OuvrePage(QStringLiteral("hlp/index_options.html"));
}
