// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TImage;

// "Résultat du combat": the two pieces of a fight and its winner, face up.
class TCombatWindow : public QDialog {
    Q_OBJECT
public:
    explicit TCombatWindow(QWidget* parent = nullptr);

    // vainqueur: the winner's code, or −1 when both pieces fell.
    void AfficheCombat(int attaquant, int victime, int vainqueur);

    TImage *PAttaqu, *PVictime, *PVainqueur;
    QLabel *LAttaqu, *LVictime, *LVainqueur;
    QPushButton* BitBtn1;
};

extern TFenetreDifferee<TCombatWindow> CombatWindow;
