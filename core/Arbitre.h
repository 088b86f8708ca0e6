// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The referee of one game: it alone holds the real position (in red's view, red's rows 6..9
// at the bottom), the side to move, the counters and the list of moves played. A player
// hands it a move; it checks that the side is in turn and that the move is legal, plays it,
// counts it, records it, and answers with the public event that both sides are told and the
// outcome that the side that moved (and, for a fight, both sides) may know. It ends the game
// when a flag is taken or when the side to move has no legal move left, and says why.
//
// It is plain C++ with no Qt: the arena, the game in the window, the replay and the tests
// all use this one referee.

#include "core/Compteurs.h"
#include "core/Vue.h"

#include <vector>

// Refusals that come from the referee rather than from the move check.
namespace Verif {
constexpr int HorsTour = 8;  // not the side in turn, or the game is over
constexpr int RangCache = 9; // a fight needs a rank that is not known here (see Revele)
} // namespace Verif

// Why a game is over.
enum class TFinPartie { EnCours, Drapeau, Blocage };

// One move as it is recorded: the move (in red's view), the moving piece's code and the
// outcome value a history stores (99 a plain move, 0 both fell, +code taken, −code winner).
struct TCoupJoue {
    TCoup coup{};
    int piece = Codes::Vide;
    int resultat = Issue::Deplacement;
    bool operator==(const TCoupJoue&) const = default;
};

// The referee's answer to a move.
struct TReponseArbitre {
    int verification = Verif::Coordonnees; // Verif::Permis when the move was played
    TIssue issue;                          // what the side that moved knows of it
    TEvenement evenement;                  // what both sides are told
    TCoupJoue enregistrement;              // what the record of the game keeps
};

class TArbitre {
public:
    // A game whose play starts from `depart` (its board cells; the reserve columns are
    // ignored), with the side to move depart.Joueur and the counters so far. A position
    // whose side to move has no legal move is over at once.
    explicit TArbitre(const TPosition& depart, const TCompteurs& compteurs = {});

    const TPosition& Position() const { return position_; }
    const TPosition& Depart() const { return depart_; }
    // The colour to move (Codes::CouleurRouge or CouleurBleue).
    int Trait() const { return Codes::CouleurDuJoueur(position_.Joueur); }
    const TCompteurs& Compteurs() const { return compteurs_; }
    const std::vector<TCoupJoue>& Coups() const { return coups_; }
    TFinPartie Fin() const { return fin_; }
    // The winner's colour once the game is over, CouleurAucune before.
    int Vainqueur() const { return vainqueur_; }

    // The check alone: Verif::Permis when `couleur` may play `coup` now.
    int Verifie(int couleur, const TCoup& coup) const;
    // Checks and plays a move of `couleur`. Nothing changes when it is refused.
    TReponseArbitre Joue(int couleur, const TCoup& coup);
    // The legal moves of the side to move (none once the game is over).
    int CoupsLegaux(TCoup* coups) const;

    // A referee of a game between two computers holds the other side's pieces as hidden
    // faces. Such a piece may make any move that some piece could make (it is checked as
    // a scout would be); whether it really could is checked when the game is over. A fight
    // with a hidden piece waits for its rank: Joue refuses it with Verif::RangCache until
    // Revele has put the real code in its cell (false, and nothing changed, when the cell
    // does not hold a piece of the code's colour). A side whose pieces are hidden here
    // says itself that it cannot move: Impasse ends the game as a blockage of `couleur`
    // (false when it is not in turn, or when its pieces are all known here).
    bool Revele(int colonne, int ligne, int code);
    bool Impasse(int couleur);

    // What `couleur` knows at the start of play: its own pieces, the enemy's hidden faces.
    TVue VueDepart(int couleur) const;

    // The position after the first n recorded moves of a game that started from `depart`,
    // applying each recorded outcome as the replay does (fallen pieces just leave the grid;
    // the side to move alternates). A record that does not fit the position (a damaged
    // file) is passed over: false then, with the index of the first such record in *refus
    // (−1 when every record fits).
    static bool PositionApres(const TPosition& depart, const std::vector<TCoupJoue>& coups, int n,
                              TPosition& position, int* refus = nullptr);

private:
    void ControleBlocage();
    bool ACachees(int couleur) const;

    TPosition depart_;
    TPosition position_;
    TCompteurs compteurs_;
    std::vector<TCoupJoue> coups_;
    TFinPartie fin_ = TFinPartie::EnCours;
    int vainqueur_ = Codes::CouleurAucune;
};

// The one answer to a move that a computer player chose and the referee refused: the side
// plays instead the first of its legal moves on the real position (a list that depends only
// on where the pieces stand and on its own codes, so it reveals nothing hidden). Nothing
// when the side has no legal move.
bool CoupDeSecours(const TArbitre& arbitre, TCoup& coup);
