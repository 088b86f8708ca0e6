// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit6.h"

#include "Fenetres.h"
#include "game/Images.h"
#include "platform/Image.h"
#include "platform/Traduction.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Fenetres;

// Presents the outcome of one fight in a fixed-size dialog. The constructor lays out three
// pictures and captions with placeholder texts; AfficheCombat then replaces them all for the fight
// at hand, so it has to run before the dialog is shown. It neither opens the window nor works out
// who won: the caller does both.
TFenetreDifferee<TCombatWindow> CombatWindow;

TCombatWindow::TCombatWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Résultat du combat"));
    // Modal for the game window only, so that the statistics window stays usable.
    setWindowModality(Qt::WindowModal);
    setFixedSize(450, 266);
    QFrame* p1 = Panneau(this, 8, 8, 185, 89);
    PAttaqu = ImagePiece(p1, 72, 10);
    LAttaqu = EtiquetteCentree(p1, tr("ATTAQUANT"), 8, 64, 169, 13);
    Etiquette(this, tr("A attaqué"), 200, 48);
    QFrame* p2 = Panneau(this, 256, 8, 185, 89);
    PVictime = ImagePiece(p2, 72, 8);
    LVictime = EtiquetteCentree(p2, tr("VICTIME"), 8, 64, 169, 13);
    Ligne(this, 8, 104, 433, 9);
    auto* groupe = new QGroupBox(tr(" Le vainqueur est : "), this);
    groupe->setGeometry(8, 120, 433, 97);
    PVainqueur = ImagePiece(groupe, 196, 16);
    LVainqueur = EtiquetteCentree(groupe, tr("VAINQUEUR"), 8, 72, 417, 13);
    BitBtn1 = BoutonImage(this, tr("OK"), QStringLiteral("bouton_ok"), 8, 224, 433, 33);
    // The default button also answers the Enter key, so a fight can be dismissed from the
    // keyboard.
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// The same code selects both the name and the picture of a piece.
void TCombatWindow::AfficheCombat(int attaquant, int victime, int vainqueur) {
    LAttaqu->setText(Traduction::Nom(attaquant));
    LVictime->setText(Traduction::Nom(victime));
    PAttaqu->ChargeImage(Codes::Image(attaquant));
    PVictime->ChargeImage(Codes::Image(victime));
    // −1 is not a piece code, so it must not reach the name and picture lookups; the lake picture
    // stands in for the winner.
    if (vainqueur == -1) {
        PVainqueur->ChargeImage(Codes::Image(Codes::Lac));
        LVainqueur->setText(tr("Aucun vainqueur !"));
    } else {
        PVainqueur->ChargeImage(Codes::Image(vainqueur));
        LVainqueur->setText(Traduction::Nom(vainqueur));
    }
}
