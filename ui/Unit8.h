// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"
#include "core/Compteurs.h"
#include "files/Scores.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TImage;

// "Partie terminée": the winning side, the flag taken and the piece that took it. Its two
// buttons ask for the statistics and the high-score table, which whoever made the window
// shows (its signals).
class TVainqueurWindow : public QDialog {
    Q_OBJECT
public:
    explicit TVainqueurWindow(QWidget* parent = nullptr);

    void AfficheVainqueur(int unite, int drapeau);
    // A game won because the other side could no longer move (against the computer).
    void AfficheBlocage(int couleurVainqueur);
    // A game between two computers won by forfeit: `texte` says why.
    void AfficheForfait(int couleurVainqueur, const QString& texte);
    // The text under the winner of a game not won by a taken flag.
    QString LitTexteFin() const;
    // Whether the winner may enter the high-score table (not when the computer won).
    void FixeScorePossible(bool possible) { ScorePossible = possible; }
    bool LitScorePossible() const { return ScorePossible; }
    // The finished game's counters, which its score is taken from.
    void FixeCompteurs(const TCompteurs& compteurs) { Compteurs = compteurs; }
    int LitCouleurVainqueur() const { return CouleurVainqueur; }
    // Whether this showing's score is in the high-score file: offered to the table window and
    // written there (ScoreEcrit), not merely offered.
    bool LitScoreTransmis() const { return ScoreOffert && ScoreEnregistre; }

    TImage *PVainqueur, *PDrapeau, *PUnite;
    QLabel *LVainqueur, *LDrapeau, *LUnite;
    QPushButton *BStat, *BScores, *BFermer;

signals:
    // "Statistiques de la partie": the statistics window is to be shown.
    void StatistiquesDemandees();
    // "Meilleurs scores": the table is to be shown as it is.
    void TableDemandee();
    // "Meilleurs scores", the first time in a showing of a game whose winner may enter the
    // table: the table is to be shown with this score offered for entry.
    void ScorePropose(int deplacements, int captures);

public slots:
    void FormShow();
    void BStatClick();
    void BScoresClick();
    // The table wrote the score it was offered.
    void ScoreEcrit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MontreCapture(bool capture);

    int CouleurVainqueur = 0;
    bool ScoreOffert = false;
    bool ScoreEnregistre = false;
    bool ScorePossible = true;
    TCompteurs Compteurs;
    QWidget *PanneauDrapeau = nullptr, *PanneauUnite = nullptr, *LCapture = nullptr;
    QLabel* LBlocage = nullptr;
};

extern TFenetreDifferee<TVainqueurWindow> VainqueurWindow;

// The score of the game just won: its move counter and the winner's fights won, from the
// game's counters at its end, which the caller hands over.
TScore ScoreDeLaPartie(const TCompteurs& compteurs, int couleurVainqueur);
