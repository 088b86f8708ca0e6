// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Regles.h"

#include <QString>

// The pictures of the piece codes and the pixel geometry of the board on screen. The codes
// and their names are the core's (core/Codes.h).

namespace Codes {

// Picture file of a code, relative to the program's folder ("res/pion_rouge_1.bmp").
QString Image(int code);
// Drag cursor file of a code 1..26 ("res/pion_rouge_1.cur"); empty for 0.
QString FichierCurseur(int code);

} // namespace Codes

// Board geometry, in pixels of the main window's client area. Cells are 43 pixels square;
// columns 0..9 are the board, 10..13 the reserve shown during placement; rows run 0..9
// from the top of the screen.
namespace Geometrie {

constexpr int Case = 43;
using Grille::NbColonnes;
using Grille::NbColonnesPlateau;
using Grille::NbLignes;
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

} // namespace Geometrie
