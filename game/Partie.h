#pragma once

#include "Compteurs.h"
#include "Interface.h"
#include "Pieces.h"

#include <memory>

class THistorique;

// What one move did: the move check's result (0 when it was played) and, when played, its
// outcome.
struct TResultatCoup {
    int verification = Verif::Coordonnees;
    TIssue issue;
};

// One game in progress: it owns the board and the history log, knows the side in turn and
// which sides have confirmed their placement, keeps the game's counters and drives the turn
// cycle. Every move of play, whoever makes it, takes one road: JoueCoup.
class TPartie {
public:
    // A new local game (compose false) or a composed game (compose true).
    TPartie(TFenetreJeu* fenetre, bool compose);
    ~TPartie();
    TPartie(const TPartie&) = delete;
    TPartie& operator=(const TPartie&) = delete;

    // The one road for a move in play: checks it, plays it on the board, records it in the
    // history, counts it, then shows the fight (through the window) and passes the turn, or
    // ends the game when a flag was taken. Nothing changes when the check refuses it; the
    // caller shows the refusal's message.
    TResultatCoup JoueCoup(int colonneDepart, int ligneDepart, int colonneArrivee,
                           int ligneArrivee);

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
    // The status bar shows the history's line for the last move.
    void AfficheTexteHistorique();

    const TCompteurs& LitCompteurs() const { return Compteurs; }

    std::unique_ptr<THistorique> Historique;
    std::unique_ptr<TPlateau> Plateau;

private:
    void EtatBoutonsApresConfirmation();

    TFenetreJeu* Fenetre;
    TCompteurs Compteurs;
    unsigned char Joueur = 0;
    bool RougePlace = false;
    bool BleuPlace = false;
    bool Compose = false;
};
