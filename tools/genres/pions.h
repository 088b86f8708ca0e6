// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: the pieces.
#pragma once

#include "commun.h"

#include <QRectF>

#include <array>

class QPainter;

namespace kt {

enum class Genre {
    Marechal = 1,
    General,
    Colonel,
    Commandant,
    Capitaine,
    Lieutenant,
    Sergent,
    Demineur,
    Eclaireur,
    Espion,
    Bombe,
    Drapeau,
    Cache // hidden face: no hint of the kind
};

inline constexpr std::array<Genre, 12> kGenresVisibles{
    Genre::Marechal,  Genre::General,    Genre::Colonel, Genre::Commandant,
    Genre::Capitaine, Genre::Lieutenant, Genre::Sergent, Genre::Demineur,
    Genre::Eclaireur, Genre::Espion,     Genre::Bombe,   Genre::Drapeau};

// Size of a board cell, and of a piece picture, in pixels.
inline constexpr int kCase = 43;

// Name part after "pion_<camp>": "_1" … "_9", "_espion", "_bombe", "_drapeau", "" (hidden).
QString suffixe(Genre genre);

// Token outline in the 43 × 43 frame of a piece picture.
QPainterPath formePion();

// Paints a piece, antialiased, scaled from its 43 × 43 frame into `cible`.
void peindrePion(QPainter& p, const QRectF& cible, Camp camp, Genre genre);
// The spy's letter: "E" (Espion) for the French pictures, "S" (Spy) for the English ones
// (res/en/). French until told otherwise.
void fixeAnglais(bool anglais);

// The 43 × 43 board picture (key colour outside the token); echelle 2 draws it
// at 86 × 86 for high-density screens.
QImage pionCle(Camp camp, Genre genre, int echelle = 1);

// 32 × 32 picture with alpha for a cursor, token about 28 px wide, centred
// (64 × 64 at echelle 2).
QImage pionCurseur(Camp camp, Genre genre, int echelle = 1);

} // namespace kt
