#pragma once

#include <QString>

#include <functional>

enum TEtatHistorique { ehAucun = 0, ehActif = 1, ehDemander = 2 };

// One move or attack: the two cells and the outcome (99 a plain move, 0 both pieces fell,
// +code of the piece taken, −code of the piece that took the mover).
struct TDeplacement {
    int XDepart = 0;
    int YDepart = 0;
    int XArrivee = 0;
    int YArrivee = 0;
    int Resultat = 0;
};

// The history log of a game: the line describing the last move, shown in the status bar
// when the next player lifts the hand-over screen, and (later) the history file.
// For now the log writes no file: it keeps the last move in memory.
class THistorique {
public:
    // affiche: shows a line in the status bar.
    THistorique(int etat, const QString& fichier, bool compose,
                std::function<void(const QString&)> affiche = {});
    ~THistorique();
    THistorique(const THistorique&) = delete;
    THistorique& operator=(const THistorique&) = delete;

    void EnregistreDeplacement(unsigned char joueur, int xDepart, int yDepart, int xArrivee,
                               int yArrivee, int piece, int resultat);
    void EcritPosition(const int codes[100]);
    // The status bar shows the last move's line.
    void AfficheTexte() const;

    int LitEtat() const { return Etat; }
    // The last move recorded, and how many were recorded.
    const TDeplacement& LitDernier() const { return Dernier; }
    int LitNbDeplacements() const { return NbDeplacements; }
    QString LitTexte() const { return Texte; }

private:
    QString Texte;
    QString Fichier;
    TDeplacement Dernier;
    int NbDeplacements = 0;
    int Etat = ehAucun;
    bool Compose;
    std::function<void(const QString&)> Affiche;
};
