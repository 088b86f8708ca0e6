#pragma once

#include "Pieces.h"

class THistorique;
class TMainWindow;

// One game in progress: it owns the board and the history log, knows the side in turn and
// which sides have confirmed their placement, and drives the turn cycle.
class TPartie {
public:
    // A new local game (compose false) or a composed game (compose true).
    TPartie(TMainWindow* fenetre, bool compose);
    ~TPartie();
    TPartie(const TPartie&) = delete;
    TPartie& operator=(const TPartie&) = delete;

    void FinDeTour();
    void DebutePlacement(unsigned char joueur);
    void DevoileJoueur();
    void FixePhase(TPhase phase);
    TPhase LitPhase() const;
    bool EstCompose() const { return Compose; }
    unsigned char LitJoueur() const { return Joueur; }
    bool LitRougePlace() const { return RougePlace; }
    bool LitBleuPlace() const { return BleuPlace; }

    // Placement.
    bool ValidePlacement();
    void ConfirmePlacement();
    void PlaceAutomatiquement(bool confirmer);
    void CommencePartie();
    void CommenceSiPret();

    void EnregistrePosition(bool telQuel);
    void ComptePieces(TComptes& comptes) const;

    TPlateau* Plateau = nullptr;
    THistorique* Historique = nullptr;

private:
    void EtatBoutonsApresConfirmation();

    TMainWindow* MainWindow;
    unsigned char Joueur = 0;
    bool RougePlace = false;
    bool BleuPlace = false;
    bool Compose = false;
};
