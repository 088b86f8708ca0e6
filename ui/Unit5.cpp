// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"

#include "Fenetres.h"
#include "game/Partie.h"
#include "platform/Image.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

using namespace Fenetres;

// Shows the piece counts and counters of the game in progress in a small tool window. The figures
// come from the function given to FixeSource; without one, everything reads zero. Showing the
// window or pressing B_Refresh runs FormShow, which empties the list, has RemplitListe ask Source
// for the counts, then asks Source again for the counters. Separately, each change of the current
// row goes through ListView1SelectItem, which sets the two pictures.
TFenetreDifferee<TStatWindow> StatWindow;

namespace {
// The order matters: entry r names the counts Comptes[c][r] and goes with pictures r + 1 and r +
// 14. The texts are only marked here and are translated by tr() when the list is filled, so their
// context must stay TStatWindow.
const char* const NomsLignes[12] = {QT_TRANSLATE_NOOP("TStatWindow", "Maréchaux [1]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Généraux [2]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Colonels [3]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Commandants [4]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Capitaines [5]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Lieutenants [6]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Sergents [7]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Démineurs [8]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Éclaireurs [9]"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Espions"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Bombes"),
                                    QT_TRANSLATE_NOOP("TStatWindow", "Drapeaux")};
} // namespace

// These window flags give a title bar without a close button, so B_Fermer is there to hide the
// window.
TStatWindow::TStatWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("Statistiques de la partie en cours"));
    setFixedSize(476, 293);

    ListView1 = new QTreeWidget(this);
    ListView1->setGeometry(8, 8, 460, 209);
    ListView1->setColumnCount(7);
    ListView1->setHeaderLabels({tr("Pièces"), tr("Restants"), tr("Rouges"), tr("Bleus"),
                                tr("Éliminés"), tr("Rouges"), tr("Bleus")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setSectionsMovable(false);
    // The kind names are a little wider than the counts in our font.
    ListView1->setColumnWidth(0, 107);
    // With the first column the widths add up to 107 + 6 × 58 = 455 pixels, within the list's 460.
    for (int c = 1; c < 7; ++c) {
        ListView1->setColumnWidth(c, 58);
        ListView1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Resting the mouse on a row selects it, which shows that kind's two pieces.
    ListView1->setMouseTracking(true);
    ListView1->viewport()->setMouseTracking(true);
    // Qt sends itemEntered only while mouse tracking is on.
    connect(ListView1, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem* item) { ListView1->setCurrentItem(item); });
    connect(ListView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nouvelle, QTreeWidgetItem* ancienne) {
                // The row being left goes first: it puts the lake picture back, which would
                // otherwise wipe out the pictures of the new row.
                if (ancienne) ListView1SelectItem(ListView1->indexOfTopLevelItem(ancienne), false);
                if (nouvelle) ListView1SelectItem(ListView1->indexOfTopLevelItem(nouvelle), true);
            });

    auto* p2 = new QFrame(this);
    p2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p2->setGeometry(8, 224, 121, 63);
    Image1 = ImagePiece(p2, 11, 11);
    Image2 = ImagePiece(p2, 67, 11);

    auto* p1 = new QFrame(this);
    p1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p1->setGeometry(136, 224, 217, 63);
    Etiquette(p1, tr("Nombre de déplacements :"), 8, 8);
    Etiquette(p1, tr("Nombre de victoires rouges :"), 8, 24);
    Etiquette(p1, tr("Nombre de victoires bleues :"), 8, 40);
    auto compteur = [p1](int haut) {
        auto* l = new QLabel(QStringLiteral("0"), p1);
        l->setGeometry(152, haut, 57, 13);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    LDeplacements = compteur(8);
    LVictoiresRouges = compteur(24);
    LVictoiresBleues = compteur(40);

    B_Refresh = BoutonImage(this, tr("Rafraîchir"), "bouton_rafraichir", 360, 224, 108, 29,
                            tr("Met à jour les informations contenues dans cette fenêtre"));
    B_Fermer = BoutonImage(this, tr("Fermer"), "bouton_fermer", 360, 258, 108, 29,
                           tr("Ferme cette fenêtre"));
    B_Fermer->setFocus();
    connect(B_Refresh, &QPushButton::clicked, this, &TStatWindow::B_RefreshClick);
    connect(B_Fermer, &QPushButton::clicked, this, &TStatWindow::B_FermerClick);
}

// Asks Source afresh at each call and throws the piece counts away, so Comptes keeps what the list
// shows. On a refusal it returns new counters, not the local ones, which Source may have partly
// filled.
TCompteurs TStatWindow::CompteursEnCours() const {
    TCompteurs compteurs;
    TComptes comptes{};
    if (!Source || !Source(compteurs, comptes)) return {};
    return compteurs;
}

int TStatWindow::LitDeplacements() const {
    return CompteursEnCours().Deplacements;
}

int TStatWindow::LitVictoires(int couleur) const {
    return CompteursEnCours().LitVictoires(couleur);
}

// Appends twelve rows and a total to whatever the list holds, so the caller clears it first.
void TStatWindow::RemplitListe() {
    for (auto& colonne : Comptes) colonne.fill(0);
    // With no game in progress the list shows zeros.
    TCompteurs compteurs;
    // A source that answers false may already have written some counts, hence the second wipe.
    if (Source && !Source(compteurs, Comptes))
        for (auto& colonne : Comptes) colonne.fill(0);
    int totaux[6] = {};
    auto ajoute = [this](const QString& nom, const int* valeurs) {
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, nom);
        for (int c = 0; c < 6; ++c) {
            item->setText(c + 1, QString::number(valeurs[c]));
            item->setTextAlignment(c + 1, Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    for (int r = 0; r < 12; ++r) {
        int ligne[6];
        for (int c = 0; c < 6; ++c) {
            // Column c of the counts lands in list column c + 1, after the name: Comptes[3][7]
            // shows on the "Démineurs" row under "Éliminés".
            ligne[c] = Comptes[c][r];
            totaux[c] += ligne[c];
        }
        ajoute(tr(NomsLignes[r]), ligne);
    }
    ajoute(tr(">> Total"), totaux);
}

void TStatWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for instance after minimising, and leaves
    // the figures as they were.
    if (!e->spontaneous()) {
        FormShow();
        B_Fermer->setFocus();
    }
}

void TStatWindow::FormShow() {
    // Clearing the list moves the selection away: the pictures keep what they show.
    const QSignalBlocker silence(ListView1);
    // Without this, each refresh would add thirteen more rows under the old ones.
    ListView1->clear();
    RemplitListe();
    const TCompteurs compteurs = CompteursEnCours();
    LDeplacements->setText(QString::number(compteurs.Deplacements));
    LVictoiresRouges->setText(QString::number(compteurs.VictoiresRouges));
    LVictoiresBleues->setText(QString::number(compteurs.VictoiresBleues));
}

void TStatWindow::B_RefreshClick() {
    // FormShow leaves the pictures alone, so they are reset here to match a list that no longer
    // has a selected row.
    Image1->ChargeImage(Codes::Image(Codes::Lac));
    Image2->ChargeImage(Codes::Image(Codes::Lac));
    FormShow();
}

void TStatWindow::B_FermerClick() {
    hide();
}

// Row 0 shows pictures 1 and 14, row 11 shows 12 and 25. The total is row 12: it falls outside the
// range and keeps the lake pictures set when the previous row was left.
void TStatWindow::ListView1SelectItem(int ligne, bool selectionnee) {
    if (!selectionnee) {
        Image1->ChargeImage(Codes::Image(Codes::Lac));
        Image2->ChargeImage(Codes::Image(Codes::Lac));
    } else if (ligne >= 0 && ligne < 12) {
        Image1->ChargeImage(Codes::Image(ligne + 1));
        Image2->ChargeImage(Codes::Image(ligne + 14));
    }
}
