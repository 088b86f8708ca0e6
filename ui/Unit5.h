// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"
#include "game/Partie.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TImage;

// "Statistiques de la partie en cours": the pieces of each kind on the board and
// eliminated, per colour, and the game's three counters.
class TStatWindow : public QWidget {
    Q_OBJECT
public:
    explicit TStatWindow(QWidget* parent = nullptr);

    // Where the window takes what it shows, each time it is shown or refreshed: its caller
    // fills the game's counters and piece counts, or answers false when no game is in
    // progress (zeros are shown).
    using TSource = std::function<bool(TCompteurs& compteurs, TComptes& comptes)>;
    void FixeSource(TSource source) { Source = std::move(source); }

    // The counters of the game in progress (zeros when there is none): the game keeps
    // them, this window shows them.
    int LitDeplacements() const;
    int LitVictoires(int couleur) const;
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
    TCompteurs CompteursEnCours() const;

    TComptes Comptes{};
    TSource Source;
};

extern TFenetreDifferee<TStatWindow> StatWindow;
