// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one side knows of a game: the fair view a player (the computer, or a simple arena
// player) decides from. It holds the codes of its own pieces, the cells of the enemy's
// pieces with their hidden face, and what the game has shown of them: the ranks revealed
// in combats, the pieces that moved (neither bomb nor flag) and those that moved more than
// one cell (scouts), and the pieces taken out of play. It never holds the code of an enemy
// piece that no combat revealed: it is built only from public events, and the one
// constructor that reads a real position masks the enemy's codes at once.
//
// Piece identity follows the moves: what is known of a piece travels with it from cell to
// cell. The same type serves either colour, on the board as red sees it (red's rows 6..9
// at the bottom, blue's 0..3 at the top); a game against the computer never turns it.

#include "core/Regles.h"

#include <array>
#include <cstdint>
#include <optional>

// What both players see of one move: the move itself and, for an attack, the two codes that
// the combat shows. A plain move shows no code.
struct TEvenement {
    TCoup coup{};
    bool attaque = false;
    int codeAttaquant = Codes::Vide;
    int codeDefenseur = Codes::Vide;
    bool operator==(const TEvenement&) const = default;
};

// The public part of a move played on a real position (the issue Regles::Joue returned):
// the attacker's code of a plain move is dropped.
TEvenement EvenementPublic(const TCoup& coup, const TIssue& issue);
// The same from a history record: the moving piece's code and the outcome value (99 for a
// plain move, +code of the piece taken, −code of the piece that won, 0 when both fell).
TEvenement EvenementDHistorique(const TCoup& coup, int codeAttaquant, int resultat);

// What is known of the piece standing in a cell.
struct TConnu {
    std::int8_t code = Codes::Vide; // own piece: its code; enemy: revealed code or hidden face
    bool revele = false;            // a combat showed its code to both sides
    bool bouge = false;             // it moved: neither bomb nor flag
    bool eclaireur = false;         // it moved more than one cell at once: a scout
    bool operator==(const TConnu&) const = default;
};

class TVue {
public:
    // How many of its own last moves a view remembers (for the back-and-forth rule).
    static constexpr int NbDerniersCoups = 8;

    // An empty board with its lakes, seen by `couleur` (Codes::CouleurRouge or
    // CouleurBleue), red to move.
    explicit TVue(int couleur);

    // The view of `couleur` on a real position at the start of play: own pieces with their
    // codes, enemy pieces as hidden faces; the side to move is p.Joueur.
    static TVue Initiale(const TPosition& p, int couleur);

    // Set-up calls, for a view rebuilt piece by piece (e.g. from a loaded game).
    void PosePropre(int colonne, int ligne, int code);
    void PoseEnnemie(int colonne, int ligne);
    // A combat once showed the enemy piece in this cell: `code` (its real code).
    void Revele(int colonne, int ligne, int code);
    void FixeTrait(int couleur) { trait_ = couleur; }
    // Forgets the rank a combat showed of the enemy piece in this cell: it wears its hidden
    // face again, still known to have moved if it did (the easy computer's short memory).
    void Oublie(int colonne, int ligne);

    // Records one public event (a move by the side to move) and passes the turn. False, and
    // nothing changed, when the event does not fit the view (no piece of the side to move at
    // the origin, a code that contradicts a known one, an attack on an empty cell).
    bool Applique(const TEvenement& e);

    // The viewer's colour, and the colour of the side to move.
    int Couleur() const { return couleur_; }
    int CouleurEnnemie() const {
        return couleur_ == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge;
    }
    int Trait() const { return trait_; }

    // The code in a board cell as the viewer sees it: Vide, Lac, an own code, an enemy's
    // revealed code or the enemy's hidden face (13 or 26).
    int Case(int colonne, int ligne) const { return cases_[colonne][ligne].code; }
    const TConnu& Connu(int colonne, int ligne) const { return cases_[colonne][ligne]; }
    bool EstEnnemie(int colonne, int ligne) const;
    bool EstPropre(int colonne, int ligne) const;

    // The board as a position (enemy pieces as their visible code): the viewer's legal
    // moves can be generated on it.
    TPosition Position() const;
    // The viewer's legal moves.
    int Coups(TCoup* coups) const;

    // Pieces taken out of play, by kind 1..12 (index 0 unused), for each colour.
    const std::array<std::uint8_t, 13>& Pris(int couleur) const {
        return couleur == Codes::CouleurRouge ? prisRouges_ : prisBleus_;
    }
    // How many moves were applied, and whether a flag was taken.
    int NbCoups() const { return nbCoups_; }
    // The number of moves applied when the game last moved on: a fight (two ranks shown, a
    // piece or two out of play) or one of the viewer's pieces further into the enemy's rows
    // than any of them had been. 0 when nothing did yet. A long stretch since then is a
    // game that goes nowhere.
    int DernierProgres() const { return dernierProgres_; }
    bool Fini() const { return fini_; }

    // The viewer's own last moves, the latest first (only those that are still known).
    int NbDerniers() const { return nbDerniers_; }
    const TCoup& Dernier(int i) const { return derniers_[i]; }
    // The length of the shuttle of the same piece between the same two cells that `coup`
    // would make: 1 for a move that does not reverse the previous own move, 2 for one that
    // does, and so on.
    int Navette(const TCoup& coup) const;

    bool operator==(const TVue&) const = default;

private:
    int couleur_;
    int trait_ = Codes::CouleurRouge;
    std::array<std::array<TConnu, Grille::NbLignes>, Grille::NbColonnesPlateau> cases_{};
    std::array<std::uint8_t, 13> prisRouges_{};
    std::array<std::uint8_t, 13> prisBleus_{};
    int nbCoups_ = 0;
    int dernierProgres_ = 0;
    int avanceeMax_ = 0; // the furthest row into the enemy's side one of ours reached (1..10)
    bool fini_ = false;
    std::array<TCoup, NbDerniersCoups> derniers_{};
    int nbDerniers_ = 0;

    void Prend(int code);
    void Retient(const TCoup& coup);
};

// The shuttle length that `coup` would make after the own moves `derniers` (latest first).
int LongueurNavette(const TCoup& coup, const TCoup* derniers, int nbDerniers);
