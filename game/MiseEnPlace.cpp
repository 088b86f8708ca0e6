// SPDX-License-Identifier: GPL-3.0-or-later
#include "MiseEnPlace.h"

TMiseEnPlace::TMiseEnPlace(bool compose, bool retourne)
    : position_(TPosition::Nouvelle(compose)), retourne_(retourne) {}

// Both sides count as confirmed from the start, since a position already set out has no placement
// left to do; caches_ keeps its default, as no rank is hidden here.
TMiseEnPlace::TMiseEnPlace(const TPosition& position, bool retourne)
    : position_(position), retourne_(retourne), rougePlace_(true), bleuPlace_(true) {
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        position_.Cases[c].fill(Codes::Vide);
}

// The half turn is made on a copy, so the position as shown stays put.
TPosition TMiseEnPlace::EnRouge() const {
    TPosition p = position_;
    if (retourne_) Regles::Retourne(p);
    return p;
}

int TMiseEnPlace::Deplace(int cD, int lD, int cA, int lA) {
    return Regles::Deplace(position_, cD, lD, cA, lA, false);
}

bool TMiseEnPlace::RemplitReserve(unsigned char joueur) {
    return Regles::RemplitReserve(position_, joueur);
}

void TMiseEnPlace::VideReserve() {
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        position_.Cases[c].fill(Codes::Vide);
}

void TMiseEnPlace::PlacementAutomatique(std::time_t horloge) {
    Regles::PlacementAutomatique(position_, horloge);
}

// Cells and flag change together, so EnRouge() gives the same red's view before and after;
// caches_, kept in that view, needs no turning.
void TMiseEnPlace::Tourne() {
    Regles::Retourne(position_);
    retourne_ = !retourne_;
}

void TMiseEnPlace::Confirme(unsigned char joueur, bool masquer) {
    if (joueur == Codes::JoueurRouge) rougePlace_ = true;
    if (joueur == Codes::JoueurBleu) bleuPlace_ = true;
    if (!masquer) return;
    const int couleur = Codes::CouleurDuJoueur(joueur);
    // The ranks must be copied before the loop below overwrites them with faces. They are stored
    // in red's view: on a turned board, a piece shown at column 2, row 9 is kept at column 7, row
    // 0.
    const TPosition p = EnRouge();
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l)
            if (Codes::EstPiece(p.Case(c, l)) && Codes::Couleur(p.Case(c, l)) == couleur)
                caches_.FixeCase(c, l, p.Case(c, l));
    const int face = couleur == Codes::CouleurRouge ? Codes::FaceRouge : Codes::FaceBleue;
    for (auto& colonne : position_.Cases)
        for (auto& code : colonne)
            if (Codes::EstPiece(code) && Codes::Couleur(code) == couleur) code = std::int8_t(face);
}

void TMiseEnPlace::RemetRangs(TPosition& p) const {
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) {
            // A rank returns only where a face and a kept piece of the same colour share a cell,
            // so p must still have the confirmed layout.
            const int code = p.Case(c, l);
            const int reel = caches_.Case(c, l);
            if ((code == Codes::FaceRouge || code == Codes::FaceBleue) && Codes::EstPiece(reel) &&
                Codes::Couleur(reel) == Codes::Couleur(code))
                p.FixeCase(c, l, reel);
        }
}
