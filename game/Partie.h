// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Camps.h"
#include "Interface.h"
#include "MiseEnPlace.h"
#include "Plateau.h"
#include "TableJeu.h"
#include "core/Arbitre.h"
#include "core/Compteurs.h"
#include "files/Sauvegarde.h"
#include "game/ia/Placement.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class THistorique;
class TReplay;

using TPartieSauvee = Sauvegarde::TDonnees;

// What one move did: the move check's result (0 when it was played) and, when played, its
// outcome.
struct TResultatCoup {
    int verification = Verif::Coordonnees;
    TIssue issue;
};

// One game in progress: it owns the board, the history log, the referee of play and its two
// sides (TCamp), knows the side in turn and which sides have confirmed their placement, and
// drives the turn cycle, the same whoever sits on either side: when the turn passes, the side
// in turn takes it (TCamp::PrendLaMain). Every move of play, whoever makes it, takes one road
// in: JoueCoup hands it to the referee (TArbitre), which alone decides, or to the side played
// on another computer; every settled move takes one road out, MontreCoupJoue.
class TPartie : public TTableJeu {
public:
    // Who sits on each side of a new game: each side is made for the game (a side played
    // on another computer needs it). A composed game lets its pieces stand anywhere.
    using TFabriqueCamp = std::function<std::unique_ptr<TCamp>(TPartie&)>;
    struct TSieges {
        TFabriqueCamp rouge, bleu;
        bool compose = false;
    };
    // A new game with these sides, from an empty board.
    TPartie(TFenetreJeu* fenetre, const TSieges& sieges);
    // A new game for two people at one screen (compose false), a composed game (compose
    // true), or with contreOrdinateur a person playing red against the computer.
    TPartie(TFenetreJeu* fenetre, bool compose, bool contreOrdinateur = false);
    // A game from a saved file already read and checked (Sauvegarde::LitFichier), so that a
    // refused file never replaces the game in progress.
    TPartie(TFenetreJeu* fenetre, const TPartieSauvee& sauvee);
    static std::unique_ptr<TPartie> Charge(TFenetreJeu* fenetre, const TPartieSauvee& donnees);
    // The replay of a history file. A refused file leaves a game without a board.
    static std::unique_ptr<TPartie> Replay(TFenetreJeu* fenetre, const QString& fichier);
    // The replay of a game just played, from its start position and its record.
    static std::unique_ptr<TPartie> Revoir(TFenetreJeu* fenetre, const TPosition& depart,
                                           const std::vector<TCoupJoue>& coups);
    ~TPartie() override;
    TPartie(const TPartie&) = delete;
    TPartie& operator=(const TPartie&) = delete;

    // The one road in for a move in play of the side in turn (cells as the board shows
    // them): the referee checks it and plays it, the board shows it, the history records it,
    // then the fight is shown (through the window) and the turn passes once its window is
    // closed, or the game ends. Nothing changes when the referee refuses it; the caller shows
    // the refusal's message. With a side played on another computer the move goes to it, and
    // comes back to be shown once settled there.
    TResultatCoup JoueCoup(int colonneDepart, int ligneDepart, int colonneArrivee,
                           int ligneArrivee);
    // The move of a side of the program's own (cells in red's view; nothing when it has
    // none): a move the referee would refuse (never expected) is logged and a legal one
    // plays instead; the piece slides to its cell, then the move takes the road in.
    void JoueProgramme(int couleur, std::optional<TCoup> coup);

    // The one road out for a move of play that has settled, whoever played it (`montre`: its
    // cells as the board shows them): the last move's frames, the board showing `vue` (as
    // `joueur` sees it, turned when `retourne`), the history's record and status line, the
    // counters, then the winner window at a taken flag, or the combat window at a fight,
    // `ensuite` running once it is closed (never when the game was replaced meanwhile), or
    // `ensuite` at once after a plain move.
    void MontreCoupJoue(const TIssue& issue, const TCoup& montre, const TVueEcran& vue,
                        bool retourne, unsigned char joueur, const TCompteurs& compteurs,
                        std::function<void()> ensuite) override;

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
    bool EstReplay() const;
    int LitCoupReplay() const;
    int LitNbCoupsReplay() const;
    // The status line of the replay at its current move.
    QString TexteReplay() const;

    // The referee of play (none before play begins, nor in a replay).
    const TArbitre* LitArbitre() const { return Arbitre.get(); }
    // The game as it really stands, as the board is turned: the referee's position in play,
    // the board's own before play (placement) and in a replay. Saved games, the history,
    // the statistics and the end-of-game reveal take their codes from here, never from the
    // board, which in play holds only what the side in front of it knows.
    TPosition PositionReelle() const;
    // Play: the board shows what the side joueur knows (false, nothing done, outside play);
    // `coup` (cells as shown) is the move that led there.
    bool MontreVue(unsigned char joueur, const TCoup* coup = nullptr);
    // Play goes on from a position set out in red's view (tests, a position composed
    // elsewhere): the referee starts again from it, the side in turn unchanged.
    void PoseDepart(const TPosition& position);
    // Placement: the position as it stands, in red's view.
    TPosition PositionPlacement() const override;
    // What a refused move says to the person (empty for none).
    static QString MessageDeplacement(int resultat);
    // A finished game: every piece of both sides face up, nothing draggable.
    void RevelePions();
    // A game over with its record: it can be watched again from the start.
    bool PeutRevoir() const;

    // The turn passes: the other side takes it (a side played elsewhere, which leads the
    // turns, is told that something changed instead).
    void FinDeTour();
    void DebutePlacement(unsigned char joueur);
    // Placement after the turn passed: the start button once both sides have placed, this
    // side's placement otherwise.
    void SuitePlacement();
    bool EnPlacement() const;
    bool PlacementsFaits() const { return MiseEnPlace.DeuxPlaces(); }
    // A side of the program's own sets out its pieces (placement order, cells in red's view)
    // and confirms them.
    void PlaceEtConfirme(int couleur, const TPlacement& placement);
    // Where play stands, by the referee.
    TFinPartie Fin();
    // A side has no move left: the other wins.
    void FinSansCoup(int couleurVainqueur);
    // The side whose view the board shows while joueur (by default the side in turn) is in
    // turn: that side when it sits at this screen, the person at this screen otherwise.
    unsigned char Regard() const { return Regard(Joueur); }
    unsigned char Regard(unsigned char joueur) const;
    TCamp& Camp(int couleur) { return *Camps[couleur]; }
    void FixeJoueur(unsigned char joueur) { Joueur = joueur; }
    void FixeAttenteProgramme(bool attend) { AttendOrdinateur = attend; }
    // Placement: the reserve columns take a side's forty pieces (false, nothing done, when
    // they are not empty), or are emptied.
    bool RemplitReserve(unsigned char joueur);
    void VideReserve();
    // The side joueur takes the screen: in play the board shows what it knows; in placement
    // it is turned towards it (two people at one screen) and its pieces can be dragged.
    void PrepareVue(unsigned char joueur);
    void DevoileJoueur();
    void FixePhase(TPhase phase);
    TPhase LitPhase() const;
    bool EstCompose() const { return MiseEnPlace.Position().Compose; }
    bool EstContreOrdinateur() const;
    // The side played on another computer (none otherwise), and its network game.
    TCampDistant* Distant() const;
    // Whether the computer is thinking about its move or showing it.
    bool OrdinateurJoue() const { return AttendOrdinateur; }
    unsigned char LitJoueur() const override { return Joueur; }
    // The window the game is shown in.
    TFenetreJeu* LitFenetre() const override { return Fenetre; }
    TPlateau* LitPlateau() const override { return Plateau.get(); }
    // Both sides' placements are confirmed (a game whose set-ups were exchanged elsewhere).
    void PlacementsConfirmes() override { MiseEnPlace.ConfirmeTout(); }
    // A move in the referee's cells (red's view) from the board's cells, and back.
    TCoup VersArbitre(int cD, int lD, int cA, int lA) const override;
    TCoup VersPlateau(const TCoup& coup) const override;
    bool LitRougePlace() const { return MiseEnPlace.Place(Codes::JoueurRouge); }
    bool LitBleuPlace() const { return MiseEnPlace.Place(Codes::JoueurBleu); }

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

    const TCompteurs& LitCompteurs() const override { return Compteurs; }
    void FixeCompteurs(const TCompteurs& compteurs) override { Compteurs = compteurs; }

    std::unique_ptr<THistorique> Historique;
    std::unique_ptr<TPlateau> Plateau;

private:
    // No board yet, nothing in play: a replay or a refused file.
    explicit TPartie(TFenetreJeu* fenetre);
    // The board's requests come to this game, and it answers the board's question of where
    // a chosen piece may go.
    void Branche();
    // The cells (as shown) where the piece shown on a cell may go now: none outside play.
    std::vector<Grille::TCase> Destinations(int colonne, int ligne) const;
    // A piece dropped by the person (cells as shown): a move in play, a change of cell in
    // placement. A refusal's message is shown.
    void Depose(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee);
    // A hand-over screen was clicked: the side behind it takes the board.
    void EcranClique(unsigned char joueur);
    // Placement: the board shows the position being set out.
    void MontrePlacement();
    // Two people at one screen, each hidden from the other.
    bool DeuxPersonnes() const;
    // The sides sit down and the game starts from an empty board.
    void Commence(const TSieges& sieges);
    static std::unique_ptr<TPartie> PourReplay(TFenetreJeu* fenetre, const TPosition& depart,
                                               std::vector<TCoupJoue> coups);
    void EtatBoutonsApresConfirmation();
    void CreeHistorique(int etat, const QString& fichier);
    // The referee, started from the placement when play begins, and again when the turn
    // passed outside play.
    TArbitre& ArbitreAJour();
    void DemarreArbitre();
    // The referee and both sides start from p (red's view), the side in turn unchanged.
    void DemarreArbitre(TPosition p);
    // What the side joueur knows, as the board is to show it (cells in red's view).
    TVueEcran VueDe(unsigned char joueur) const;
    void InformeCamps(const TReponseArbitre& reponse);
    void ApresCombat();
    // Shows the replay's current move.
    void MontreReplay();

    TFenetreJeu* Fenetre;
    TCompteurs Compteurs;
    unsigned char Joueur = 0;
    bool AttendOrdinateur = false;
    std::unique_ptr<TArbitre> Arbitre;
    // The two sides, by colour (index Codes::CouleurRouge, CouleurBleue); none in a replay.
    std::unique_ptr<TCamp> Camps[3];
    // A replay: its own part (none otherwise).
    std::unique_ptr<TReplay> Relecture;
    // Placement, and a saved game until play starts again: its own part.
    TMiseEnPlace MiseEnPlace;
};
