// SPDX-License-Identifier: GPL-3.0-or-later
#include "FenetreAide.h"

#include "Dialogues.h"
#include "Echelle.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Shows local help pages in a window that is reused from one call to the next. Affiche picks the
// parent, keeps or replaces the window held here, and loads the page; clicked links then go
// through Suit, and each page change updates the title. The QPointer turns null by itself once the
// closed window is deleted.
QPointer<TFenetreAide> actuelle;
}

TFenetreAide::TFenetreAide(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Aide de Kel Tarvolen"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running after its other windows close.
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(true);
    // On an available area of 960 × 520 this becomes 780 × 520.
    resize(780, 560);
    // No larger than the screen can take (560 lines at 200 % are more than 1080).
    if (const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen())
        resize(size().boundedTo(ecran->availableGeometry().size()));
    Navigateur = new QTextBrowser(this);
    // Every link goes through Suit, so that a missing page is reported.
    Navigateur->setOpenLinks(false);
    BPrecedent = new QPushButton(tr("Précédent"), this);
    BPrecedent->setToolTip(tr("Revenir à la page précédente"));
    BPrecedent->setEnabled(false);
    // Otherwise Enter would go back a page when this button has the focus, instead of closing.
    BPrecedent->setAutoDefault(false);
    BFermer = new QPushButton(tr("Fermer"), this);
    BFermer->setToolTip(tr("Ferme cette fenêtre"));
    BFermer->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BPrecedent);
    boutons->addStretch();
    boutons->addWidget(BFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Navigateur);
    colonne->addLayout(boutons);
    connect(Navigateur, &QTextBrowser::anchorClicked, this, &TFenetreAide::Suit);
    connect(Navigateur, &QTextBrowser::backwardAvailable, BPrecedent, &QPushButton::setEnabled);
    connect(Navigateur, &QTextBrowser::sourceChanged, this, &TFenetreAide::ChangeTitre);
    connect(BPrecedent, &QPushButton::clicked, Navigateur, &QTextBrowser::backward);
    connect(BFermer, &QPushButton::clicked, this, &QDialog::close);
}

TFenetreAide* TFenetreAide::Affiche(const QString& chemin) {
    // A window opened from a modal one must belong to it, or the modal window would keep
    // it out of reach.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    // When help itself is active, its own parent is kept; otherwise the new window would be a
    // child of the one being closed.
    if (actuelle && parent == actuelle) parent = actuelle->parentWidget();
    if (actuelle && actuelle->parentWidget() != parent) {
        actuelle->close();
        // Deletion on close is deferred, so the pointer is cleared by hand to have a new window
        // created below.
        actuelle = nullptr;
    }
    if (!actuelle) actuelle = new TFenetreAide(parent);
    actuelle->Navigateur->setSource(QUrl::fromLocalFile(chemin));
    actuelle->show();
    // Done after show, since the desktop's frame is not counted before.
    Echelle::GardeSurEcran(actuelle);
    actuelle->raise();
    actuelle->activateWindow();
    return actuelle;
}

TFenetreAide* TFenetreAide::Actuelle() {
    return actuelle;
}

void TFenetreAide::Suit(const QUrl& lien) {
    // A relative link is taken from the current page: b.html seen from /aide/a.html is
    // /aide/b.html.
    const QUrl cible = Navigateur->source().resolved(lien);
    if (!cible.isLocalFile()) {
        Dialogues::OuvreUrl(cible);
        return;
    }
    const QString chemin = cible.toLocalFile();
    if (!QFileInfo(chemin).isFile()) {
        Dialogues::Erreur(tr("Page d'aide introuvable : %1").arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    // The URL is passed rather than chemin, which has lost any #anchor.
    Navigateur->setSource(cible);
}

void TFenetreAide::ChangeTitre() {
    const QString titre = Navigateur->documentTitle();
    setWindowTitle(titre.isEmpty() ? tr("Aide de Kel Tarvolen") : titre);
}
