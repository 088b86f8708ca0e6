#pragma once

#include <QString>

enum TEtatHistorique { ehAucun = 0, ehActif = 1, ehDemander = 2 };

// The history log of a game: the line describing the last move, shown in the status bar
// when the next player lifts the hand-over screen, and (later) the history file.
// For now the log records no file: it keeps the last move's line only.
class THistorique {
public:
    THistorique(int etat, const QString& fichier, bool compose);
    ~THistorique();
    THistorique(const THistorique&) = delete;
    THistorique& operator=(const THistorique&) = delete;

    void EnregistreDeplacement(unsigned char joueur, int xDepart, int yDepart, int xArrivee,
                               int yArrivee, int piece, int resultat);
    void EcritPosition(const int codes[100]);
    // The status bar shows the last move's line.
    void AfficheTexte() const;

    int LitEtat() const { return Etat; }
    QString LitTexte() const { return Texte; }

private:
    QString Texte;
    QString Fichier;
    int Etat = ehAucun;
    bool Compose;
};
