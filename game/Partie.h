#pragma once

#include "Compteurs.h"
#include "Interface.h"
#include "Pieces.h"
#include "files/Sauvegarde.h"

#include <memory>
#include <optional>

class THistorique;
class TAdversaire;
class TVue;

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
    // A new local game (compose false) or a composed game (compose true); with
    // contreOrdinateur, a person plays red against the computer.
    TPartie(TFenetreJeu* fenetre, bool compose, bool contreOrdinateur = false);
    // A game from a saved file already read and checked (Sauvegarde::LitFichier), so that a
    // refused file never replaces the game in progress.
    static std::unique_ptr<TPartie> Charge(TFenetreJeu* fenetre,
                                           const Sauvegarde::TDonnees& donnees);
    // The replay of a history file. A refused file leaves a game without a board.
    static std::unique_ptr<TPartie> Replay(TFenetreJeu* fenetre, const QString& fichier);
    ~TPartie();
    TPartie(const TPartie&) = delete;
    TPartie& operator=(const TPartie&) = delete;

    // The one road for a move in play: checks it, plays it on the board, records it in the
    // history, counts it, then shows the fight (through the window) and passes the turn, or
    // ends the game when a flag was taken. Nothing changes when the check refuses it; the
    // caller shows the refusal's message.
    TResultatCoup JoueCoup(int colonneDepart, int ligneDepart, int colonneArrivee,
                           int ligneArrivee);

    // Writes the game to a saved-game file; false when it could not be written.
    bool Sauvegarde(const QString& fichier);
    // One replay step: false when there is no further record (or no replay at all).
    bool EtapeReplay();

    void FinDeTour();
    void DebutePlacement(unsigned char joueur);
    void DevoileJoueur();
    void FixePhase(TPhase phase);
    TPhase LitPhase() const;
    bool EstCompose() const { return Compose; }
    bool EstContreOrdinateur() const { return ContreOrdinateur; }
    // Whether the computer is thinking about its move or showing it.
    bool OrdinateurJoue() const { return AttendOrdinateur; }
    // How long the computer's piece takes to slide to its cell, in milliseconds.
    static int DureeGlissement;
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
    void FixeCompteurs(const TCompteurs& compteurs) { Compteurs = compteurs; }

    std::unique_ptr<THistorique> Historique;
    std::unique_ptr<TPlateau> Plateau;

private:
    enum class TOrigine { Fichier, Replay };
    // A game against the computer: what each turn brings.
    void TourContreOrdinateur();
    void PlaceOrdinateur();
    void DemandeCoupOrdinateur();
    void JoueOrdinateur(std::optional<TCoup> coup);
    void FinSansCoup(int couleurVainqueur);
    TPartie(TFenetreJeu* fenetre, TOrigine origine, const QString& fichier,
            const Sauvegarde::TDonnees* donnees = nullptr);
    void EtatBoutonsApresConfirmation();
    void CreeHistorique(int etat, const QString& fichier);

    TFenetreJeu* Fenetre;
    TCompteurs Compteurs;
    unsigned char Joueur = 0;
    bool RougePlace = false;
    bool BleuPlace = false;
    bool Compose = false;
    bool ContreOrdinateur = false;
    bool AttendOrdinateur = false;
    // What the computer knows of the game, and the computer itself.
    std::unique_ptr<TVue> Vue;
    std::unique_ptr<TAdversaire> Adversaire;
};
