// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include "FormatHistorique.h"

#include <functional>
#include <memory>
#include <vector>

namespace Dialogues {
struct TChoixFichier;
}

enum TEtatHistorique { ehAucun = 0, ehActif = 1, ehDemander = 2 };

// The history log of a game: the line describing the last move, shown in the status bar
// when the next player lifts the hand-over screen, and the history file, complete up to the
// last move at every moment. The replay reads a history file back through it too.
class THistorique {
public:
    // etat: the history setting (ehAucun, ehActif, ehDemander). choix: the save dialog to
    // run when the player is asked (its proposed name follows the last choice). affiche:
    // shows a line in the status bar.
    THistorique(int etat, const QString& fichier, bool compose,
                std::function<void(const QString&)> affiche = {},
                Dialogues::TChoixFichier* choix = nullptr);
    ~THistorique();
    THistorique(const THistorique&) = delete;
    THistorique& operator=(const THistorique&) = delete;

    void EnregistreDeplacement(unsigned char joueur, int xDepart, int yDepart, int xArrivee,
                               int yArrivee, int piece, int resultat);
    // Appends the position block (100 codes) while the file is being written.
    void EcritPosition(const int codes[100]);
    // The status bar shows the last move's line.
    void AfficheTexte() const;
    // A write that failed is only recorded where it happened (inside a move, the counters
    // and the end-of-game check have not run yet); this shows it once, without waiting, when
    // its caller has settled. Nothing happens when no write failed since the last call. A
    // history destroyed with a failure not yet shown shows it then.
    void SignaleErreur();

    // Reading side, for the replay: opens the file, checks its header and reads its position
    // block; then LitDeplacement gives one record after the other and shows its line.
    bool OuvrePourReplay(int codes[100]);
    // The same, with every whole record of the file read at once (no line shown).
    bool OuvrePourReplay(int codes[100], std::vector<TDeplacement>& deplacements);
    bool LitDeplacement(TDeplacement& d);

    int LitEtat() const { return Etat; }
    QString LitFichier() const { return Fichier; }
    const TDeplacement& LitDernier() const { return Dernier; }
    int LitNbDeplacements() const { return NbDeplacements; }
    QString LitTexte() const { return Texte; }

private:
    bool Ecrit(const QByteArray& octets);
    void ErreurEcriture();

    bool ErreurASignaler = false;

    QString Texte;
    QString Fichier;
    TDeplacement Dernier;
    int NbDeplacements = 0;
    std::unique_ptr<QFile> Descripteur;
    int Etat = ehAucun;
    bool Compose;
    std::function<void(const QString&)> Affiche;
    // What the replay reads: the file's content after the line-end translation.
    QByteArray Contenu;
    qsizetype Lecture = -1;
};
