// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"
#include "files/Scores.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Meilleurs scores": the table of the players who won a game, read from the high-score
// file each time the window is shown. After a win the winner window offers the game's score
// here once; the name box and "Ajouter" then stay enabled until the score is on disk, also
// across closing and reopening the window and after a write that failed.
class THighscoresWindow : public QDialog {
    Q_OBJECT
public:
    explicit THighscoresWindow(QWidget* parent = nullptr);

    // Reads the table file into the list, creating it empty when missing.
    void LitFichier();
    // Offers a score for entry and shows the window modally.
    void ProposeScore(int deplacements, int captures);
    // The order of two rows of the list for the column it is sorted by.
    int ListView1Compare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
    int LitColonneTri() const { return ColonneTri; }
    // Whether a score offered by ProposeScore is still to be written to the table file.
    bool LitScoreEnAttente() const { return ScoreEnAttente; }

    QTreeWidget* ListView1;
    QPushButton *BFermer, *BAjouter, *BDelete;
    QGroupBox* GroupBox1;
    QLineEdit* ENom;

signals:
    // The score offered by ProposeScore is on disk now.
    void ScoreEcrit();

public slots:
    void FormShow();
    void BAjouterClick();
    void BDeleteClick();
    void ListView1ColumnClick(int colonne);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Trie();

    qint32 Deplacements = 0;
    qint32 Captures = 0;
    int ColonneTri = 0;
    bool resteSignale = false;
    bool ScoreEnAttente = false;
};

extern TFenetreDifferee<THighscoresWindow> HighscoresWindow;
