#pragma once

#include "game/Pieces.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TImage;

// "Statistiques de la partie en cours": the pieces of each kind on the board and
// eliminated, per colour, and the game's three counters, which this window keeps for the
// whole program.
class TStatWindow : public QWidget {
    Q_OBJECT
public:
    explicit TStatWindow(QWidget* parent = nullptr);

    void AjouteDeplacement() { ++NbDeplacements; }
    void AjouteVictoire(int couleur);
    int LitDeplacements() const { return NbDeplacements; }
    int LitVictoires(int couleur) const;
    void FixeDeplacements(int n) { NbDeplacements = n; }
    void FixeVictoires(int rouges, int bleues) {
        NbVictoiresRouges = rouges;
        NbVictoiresBleues = bleues;
    }
    const TComptes& LitComptes() const { return Comptes; }

    void RemplitListe();

    QTreeWidget* ListView1;
    TImage *Image1, *Image2;
    QLabel *LDeplacements, *LVictoiresRouges, *LVictoiresBleues;
    QPushButton *B_Refresh, *B_Fermer;

public slots:
    void FormShow();
    void B_RefreshClick();
    void B_FermerClick();
    void ListView1SelectItem(int ligne, bool selectionnee);

protected:
    void showEvent(QShowEvent* e) override;

private:
    TComptes Comptes{};
    int NbDeplacements = 0;
    int NbVictoiresRouges = 0;
    int NbVictoiresBleues = 0;
};

extern TStatWindow* StatWindow;
