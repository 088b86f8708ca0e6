// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the game on a plain position value: the grid, the move check,
// combat and the applying of a move's outcome. Nothing here needs Qt: the board on screen,
// the replay, the saved games and the computer player all work through these functions.

#include "core/Codes.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>

enum TPhase { phAttente = 0, phPlacement = 1, phJeu = 2, phReplay = 4 };

// The grid: columns 0..9 are the board, 10..13 the reserve shown during placement; rows
// run 0..9 from the top of the screen. In files a board cell is 10 × column + row.
namespace Grille {

constexpr int NbColonnes = 14;
constexpr int NbColonnesPlateau = 10;
constexpr int NbLignes = 10;
constexpr int NbCasesPlateau = 100;
constexpr int NbColonnesReserve = 4;

struct TCase {
    int colonne;
    int ligne;
};
// The eight lake cells, in the order the board creates them.
constexpr TCase Lacs[8] = {{2, 4}, {3, 4}, {6, 4}, {7, 4}, {2, 5}, {3, 5}, {6, 5}, {7, 5}};

constexpr bool EstLac(int colonne, int ligne) {
    for (const TCase& l : Lacs)
        if (l.colonne == colonne && l.ligne == ligne) return true;
    return false;
}
constexpr bool DansGrille(int colonne, int ligne) {
    return colonne >= 0 && colonne < NbColonnes && ligne >= 0 && ligne < NbLignes;
}
constexpr bool DansPlateau(int colonne, int ligne) {
    return colonne >= 0 && colonne < NbColonnesPlateau && ligne >= 0 && ligne < NbLignes;
}
constexpr int Index(int colonne, int ligne) {
    return colonne * 10 + ligne;
}

} // namespace Grille

// Results of the move check; the message of each positive code is shown to the player.
namespace Verif {
constexpr int Rien = -1;       // the piece was put back on its own cell
constexpr int Permis = 0;      // the move is allowed
constexpr int Coordonnees = 1; // destination occupied, origin empty, or off the grid
constexpr int UnSens = 2;      // column and row both change
constexpr int UneCase = 3;     // a piece that moves one cell went further
constexpr int DeuxCases = 4;   // never produced; its message exists
constexpr int Saut = 5;        // a scout's path crosses a piece or a lake
constexpr int Immobile = 6;    // bombs, flags and lakes do not move
constexpr int Depasse = 7;     // a scout's path passes beside an enemy piece
} // namespace Verif

// Combat results, seen from the attacker; a taken flag gives the flag's code instead.
namespace Combat {
constexpr int Gagne = 1;
constexpr int Egalite = 0;
constexpr int Perd = -1;
} // namespace Combat

// The outcome value a history record stores: 99 for a plain move, 0 when both pieces fell,
// +code of the attacked piece when the attacker took it (or the flag), −code of the attacked
// piece when it took the attacker.
namespace Issue {
constexpr int Deplacement = 99;
constexpr int Egalite = 0;
} // namespace Issue

// A whole game's state as the rules see it.
struct TPosition {
    static constexpr int MaxElimines = 80;

    // Cases[column][row]: a code, or Codes::Vide.
    std::array<std::array<std::int8_t, Grille::NbLignes>, Grille::NbColonnes> Cases;
    // Pieces taken out of play, in order.
    std::array<std::int8_t, MaxElimines> Elimines;
    int NbElimines = 0;
    unsigned char Joueur = Codes::JoueurRouge; // the side to move
    bool Compose = false;

    // An empty grid with its eight lakes.
    static TPosition Nouvelle(bool compose = false);

    int Case(int colonne, int ligne) const { return Cases[colonne][ligne]; }
    void FixeCase(int colonne, int ligne, int code) {
        Cases[colonne][ligne] = static_cast<std::int8_t>(code);
    }
    bool Libre(int colonne, int ligne) const { return Cases[colonne][ligne] == Codes::Vide; }
    bool operator==(const TPosition&) const = default;
};

// One move or attack from a cell to a cell.
struct TCoup {
    std::int8_t colonneDepart, ligneDepart, colonneArrivee, ligneArrivee;
    bool operator==(const TCoup&) const = default;
};

// What a move or attack did.
struct TIssue {
    int combat = 0;   // Combat::*, a flag's code, or 0 for a plain move (see attaque)
    int resultat = 0; // the history record's outcome value
    int attaquant = 0;
    int defenseur = Codes::Vide; // the attacked piece's code, Vide for a plain move
    bool attaque = false;
    bool drapeauPris = false;
};

namespace Regles {

// The move check. Off the grid gives 1 before any cell is read. With effectuer the
// destination must be empty (the same cell, or two empty cells, give −1); without it the
// destination may hold a piece (an attack). Movement rules apply only when enJeu; otherwise
// only the cells are checked (placement). Nothing changes here: see Deplace.
int VerifieDeplacement(const TPosition& p, int colonneDepart, int ligneDepart, int colonneArrivee,
                       int ligneArrivee, bool effectuer, bool enJeu);
// The check with effectuer, and on 0 the move in the grid.
int Deplace(TPosition& p, int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee,
            bool enJeu);

// Combat of two pieces of different colours: Combat::* or the taken flag's code.
int ResoudCombat(int codeAttaquant, int codeDefenseur);

// Takes the piece of a cell out of play (appended to Elimines); nothing for an empty cell,
// a lake, or a full list.
void Elimine(TPosition& p, int colonne, int ligne);

// Plays a move already checked (a plain move to an empty cell or an attack on an enemy
// piece) and says what it did; eliminated pieces go to Elimines in the fight's order.
TIssue Joue(TPosition& p, int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee);

// Applies a recorded outcome value as the replay does: pieces that fall just leave the grid.
// False (and nothing changed) when the record does not fit the position: a cell off the
// board, an empty origin, a value that names no piece.
bool AppliqueResultat(TPosition& p, int colonneDepart, int ligneDepart, int colonneArrivee,
                      int ligneArrivee, int resultat);

// The half turn of the board: (c, r) <-> (9 − c, 9 − r). The lakes come back onto lakes.
void Retourne(TPosition& p);

// The 100 board cells' codes: cell k as entry k when telQuel, as entry 99 − k otherwise.
void ExportePosition(const TPosition& p, int codes[100], bool telQuel);

// Every legal move and attack of the pieces of a colour in play. Returns how many were
// written (at most MaxCoups).
constexpr int MaxCoups = 512;
int GenereCoups(const TPosition& p, int couleur, TCoup* coups);
bool PeutJouer(const TPosition& p, int couleur);

// Placement: the reserve columns filled with a side's 40 pieces in their fixed order (false
// when the reserve is not empty), whether placement is complete, and the automatic
// placement of what is left in the reserve onto free cells of the side's four rows (any
// row in a composed game). The generator is re-seeded from horloge before every piece.
bool RemplitReserve(TPosition& p, unsigned char joueur);
bool ReserveOccupee(const TPosition& p);
bool PlacementComplet(const TPosition& p);
// The rows of automatic placement: 6..9, or 0..9 in a composed game. The callback is told
// of every piece moved (column and row before, then after), so the board on screen follows.
void PlacementAutomatique(TPosition& p, std::time_t horloge,
                          const std::function<void(int, int, int, int)>& rappel = {});

} // namespace Regles
