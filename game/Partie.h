#pragma once

#include "Camps.h"
#include "Interface.h"
#include "Plateau.h"
#include "core/Arbitre.h"
#include "core/Compteurs.h"
#include "files/Sauvegarde.h"

#include <memory>
#include <optional>
#include <vector>

class THistorique;
class TJeuReseau;
namespace Reseau {
class TSession;
}

using TPartieSauvee = Sauvegarde::TDonnees;

// What one move did: the move check's result (0 when it was played) and, when played, its
// outcome.
struct TResultatCoup {
    int verification = Verif::Coordonnees;
    TIssue issue;
};

// One game in progress: it owns the board, the history log, the referee of play and its two
// sides, knows the side in turn and which sides have confirmed their placement, and drives
// the turn cycle. Every move of play, whoever makes it, takes one road: JoueCoup hands it to
// the referee (TArbitre), which alone decides; the board then shows it.
class TPartie {
public:
    // A new local game (compose false) or a composed game (compose true); with
    // contreOrdinateur, a person plays red against the computer.
    TPartie(TFenetreJeu* fenetre, bool compose, bool contreOrdinateur = false);
    // A game from a saved file already read and checked (Sauvegarde::LitFichier), so that a
    // refused file never replaces the game in progress.
    TPartie(TFenetreJeu* fenetre, const TPartieSauvee& sauvee);
    // A game against a player on another computer, on a session whose connection was
    // accepted: this side places its pieces at once.
    TPartie(TFenetreJeu* fenetre, std::unique_ptr<Reseau::TSession> session);
    static std::unique_ptr<TPartie> Charge(TFenetreJeu* fenetre, const TPartieSauvee& donnees);
    // The replay of a history file. A refused file leaves a game without a board.
    static std::unique_ptr<TPartie> Replay(TFenetreJeu* fenetre, const QString& fichier);
    // The replay of a game just played, from its start position and its record.
    static std::unique_ptr<TPartie> Revoir(TFenetreJeu* fenetre, const TPosition& depart,
                                           const std::vector<TCoupJoue>& coups);
    ~TPartie();
    TPartie(const TPartie&) = delete;
    TPartie& operator=(const TPartie&) = delete;

    // The one road for a move in play of the side in turn (cells as the board shows them):
    // the referee checks it and plays it, the board shows it, the history records it, then
    // the fight is shown (through the window) and the turn passes once its window is closed,
    // or the game ends. Nothing changes when the referee refuses it; the caller shows the
    // refusal's message.
    TResultatCoup JoueCoup(int colonneDepart, int ligneDepart, int colonneArrivee,
                           int ligneArrivee);

    // What is written to a saved game, and its writing (false when it could not be written,
    // with the reason in French in `erreur`).
    TPartieSauvee Sauvee() const;
    bool Sauvegarde(const QString& fichier, QString* erreur = nullptr) const;

    // Replay: the position after the first n records is the start position with those n
    // outcomes applied, the same for a history file and a game just played. EtapeReplay
    // goes one forward (false at the end), Recule one back (false at the start), AllerAuCoup
    // to any n in 0..LitNbCoupsReplay() (false, nothing changed, outside it).
    bool EtapeReplay();
    bool ReculeReplay();
    bool AllerAuCoup(int n);
    bool EstReplay() const { return CoupReplay >= 0; }
    int LitCoupReplay() const { return CoupReplay; }
    int LitNbCoupsReplay() const { return int(CoupsReplay.size()); }
    // The status line of the replay at its current move.
    QString TexteReplay() const;

    // The referee of play (none before play begins, nor in a replay).
    const TArbitre* LitArbitre() const { return Arbitre.get(); }
    // The game as it really stands, as the board is turned: the referee's position in play,
    // the board's own before play (placement) and in a replay. Saved games, the history,
    // the statistics and the end-of-game reveal take their codes from here, never from the
    // board, which in play holds only what the side in front of it knows.
    TPosition PositionReelle() const;
    // Play: the board shows what the side joueur knows (false, nothing done, outside play).
    bool MontreVue(unsigned char joueur);
    // A finished game: every piece of both sides face up, nothing draggable.
    void RevelePions();
    // A game over with its record: it can be watched again from the start.
    bool PeutRevoir() const;

    void FinDeTour();
    void DebutePlacement(unsigned char joueur);
    void DevoileJoueur();
    void FixePhase(TPhase phase);
    TPhase LitPhase() const;
    bool EstCompose() const { return Compose; }
    bool EstContreOrdinateur() const { return ContreOrdinateur; }
    // A game against another computer (none otherwise).
    TJeuReseau* LitReseau() const { return Reseau.get(); }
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
    // No board yet, nothing in play: a replay or a refused file.
    explicit TPartie(TFenetreJeu* fenetre);
    static std::unique_ptr<TPartie> PourReplay(TFenetreJeu* fenetre, const TPosition& depart,
                                               std::vector<TCoupJoue> coups);
    // A game against the computer: what each turn brings.
    void TourContreOrdinateur();
    void PlaceOrdinateur();
    void DemandeCoupOrdinateur();
    void JoueOrdinateur(std::optional<TCoup> coup);
    void FinSansCoup(int couleurVainqueur);
    void EtatBoutonsApresConfirmation();
    void CreeHistorique(int etat, const QString& fichier);
    // The referee, started from the board when play begins, and again when the board was set
    // out by hand or the turn passed outside play (tests, the composing of a position).
    TArbitre& ArbitreAJour();
    void DemarreArbitre();
    // What the side joueur knows, as the board is to show it (cells in red's view).
    TVueEcran VueDe(unsigned char joueur) const;
    // The ranks a board shows face down (p in red's view), put back from what the game
    // keeps: the referee's position in play, the confirmed placements before.
    void RemetRangs(TPosition& p) const;
    // A move in the referee's cells (red's view) from the board's cells, and back.
    TCoup VersArbitre(int cD, int lD, int cA, int lA) const;
    TCoup VersPlateau(const TCoup& coup) const;
    void InformeCamps(const TReponseArbitre& reponse);
    void ApresCombat();
    // Shows the replay's current move: one step on from the last shown, or from the start.
    void MontreReplay(bool suivant);

    TFenetreJeu* Fenetre;
    TCompteurs Compteurs;
    unsigned char Joueur = 0;
    bool RougePlace = false;
    bool BleuPlace = false;
    bool Compose = false;
    bool ContreOrdinateur = false;
    bool AttendOrdinateur = false;
    std::unique_ptr<TArbitre> Arbitre;
    // The two sides, by colour (index Codes::CouleurRouge, CouleurBleue).
    std::unique_ptr<TCamp> Camps[3];
    // Replay: the start position, the records, and how many are shown (−1: no replay).
    TPosition DepartReplay = TPosition::Nouvelle();
    TPosition PositionReplay = TPosition::Nouvelle();
    std::vector<TCoupJoue> CoupsReplay;
    int CoupReplay = -1;
    int PremierRefusSignale = -1;
    // Two people at one screen: the ranks of the sides that confirmed their placement, in
    // red's view, while the board shows them face down to the other side.
    TPosition PlacementsCaches = TPosition::Nouvelle();
    // A game against another computer: its side and its connection.
    std::unique_ptr<TJeuReseau> Reseau;
    friend class TJeuReseau;
};
