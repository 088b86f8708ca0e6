// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: one entry point per family of pictures.
#pragma once

namespace kt {

class Ecrivain;

void genererPions(Ecrivain& sortie);    // pion_*.bmp, pion_*.cur
void genererPlateau(Ecrivain& sortie);  // map.bmp, map_reserve.bmp
void genererEcrans(Ecrivain& sortie);   // change_*.bmp, splashscreen.bmp, aboutlogo.bmp
void genererCurseurs(Ecrivain& sortie); // curseur_main.cur
void genererIcones(
    Ecrivain& sortie); // icone.png, texture.png, outil_*.png, bouton_*.png, onglet_*.png

} // namespace kt
