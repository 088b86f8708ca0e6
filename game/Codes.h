#pragma once

#include <QString>

// Piece codes, their pictures and names, and the pixel geometry of the board.
//
// A piece code is 0..26: 0 a lake cell, 1..12 the red kinds (Maréchal, Général, Colonel,
// Commandant, Capitaine, Lieutenant, Sergent, Démineur, Éclaireur, Espion, Bombe, Drapeau),
// 13 the hidden face of a red piece, 14..25 the blue kinds (red code + 13), 26 the hidden
// face of a blue piece. Kinds 1..9 are ranks, 1 the strongest.

enum TPhase { phAttente = 0, phPlacement = 1, phJeu = 2, phReplay = 4 };

namespace Codes {

constexpr int NbCodes = 27;
constexpr int Lac = 0;
constexpr int FaceRouge = 13;
constexpr int FaceBleue = 26;
constexpr int DecalageBleu = 13;

constexpr int Eclaireur = 9;
constexpr int Espion = 10;
constexpr int Bombe = 11;
constexpr int Drapeau = 12;
constexpr int Marechal = 1;
constexpr int Demineur = 8;

// Piece colours (the Couleur of a piece) and player indexes (the side to move): two
// encodings that are never mixed.
constexpr int CouleurAucune = 0;
constexpr int CouleurRouge = 1;
constexpr int CouleurBleue = 2;
constexpr unsigned char JoueurRouge = 1;
constexpr unsigned char JoueurBleu = 0;

// Picture file of a code, relative to the program's folder ("res/pion_rouge_1.bmp").
QString Image(int code);
// Name shown as the hint of a code ("Pion rouge : Maréchal").
QString Nom(int code);
// Drag cursor file of a code 1..26 ("res/pion_rouge_1.cur"); empty for 0.
QString FichierCurseur(int code);

// Kind number 1..12 of a red or blue code (13 and 26 give 13, 0 gives 0).
constexpr int Type(int code) {
    return code > 13 ? code - DecalageBleu : code;
}

// How many pieces of each kind a side has, indexed by kind 1..12 (index 0 unused).
constexpr int NbParType[13] = {0, 1, 1, 2, 3, 4, 4, 4, 5, 8, 1, 6, 1};

} // namespace Codes

// Board geometry, in pixels of the main window's client area. Cells are 43 pixels square;
// columns 0..9 are the board, 10..13 the reserve shown during placement; rows run 0..9
// from the top of the screen.
namespace Geometrie {

constexpr int Case = 43;
constexpr int NbColonnes = 14;
constexpr int NbColonnesPlateau = 10;
constexpr int NbLignes = 10;
constexpr int PlateauGauche = 0;
constexpr int PlateauHaut = 30;
constexpr int PlateauLargeur = 444;
constexpr int PlateauLargeurReserve = 624;
constexpr int PlateauHauteur = 444;

constexpr int Gauche(int colonne) {
    return colonne * Case + (colonne < NbColonnesPlateau ? 8 : 16);
}
constexpr int Haut(int ligne) {
    return ligne * Case + 39;
}
// Cell of a piece from its position (works for board and reserve columns alike).
constexpr int ColonneDe(int gauche) {
    return (gauche - 8) / Case;
}
constexpr int LigneDe(int haut) {
    return (haut - 9) / Case;
}
// Cell of a point in the board control's own coordinates.
constexpr int ColonneDuPoint(int x) {
    return x < PlateauLargeur ? (x - 8) / Case : (x - 16) / Case;
}
constexpr int LigneDuPoint(int y) {
    return (y - 9) / Case;
}

constexpr bool EstLac(int colonne, int ligne) {
    return (ligne == 4 || ligne == 5) &&
           (colonne == 2 || colonne == 3 || colonne == 6 || colonne == 7);
}

} // namespace Geometrie
