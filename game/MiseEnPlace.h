// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Regles.h"

#include <ctime>

// Placement, the part of a game before play: the position being set out as the board shows
// it (the reserve columns included), whether that is red's view turned by a half turn, the
// ranks of a side that confirmed its placement while the board shows it face down to the
// other side (two people at one screen), and which sides have confirmed. Every change is made
// here first; the board is then aligned with Position().
class TMiseEnPlace {
public:
    TMiseEnPlace() = default;
    // An empty board (composed: pieces may stand anywhere), turned or not; or a position
    // already set out (a saved game), its reserve columns emptied.
    TMiseEnPlace(bool compose, bool retourne);
    TMiseEnPlace(const TPosition& position, bool retourne);

    const TPosition& Position() const { return position_; }
    bool Retourne() const { return retourne_; }
    // The position in red's view.
    TPosition EnRouge() const;

    // A piece carried from one cell to another (cells as shown): the move check's result,
    // the piece moved on 0.
    int Deplace(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee);
    // The reserve columns take a side's forty pieces (false, nothing done, when they are not
    // empty), or are emptied.
    bool RemplitReserve(unsigned char joueur);
    void VideReserve();
    // What is left in the reserve goes onto free cells of the side's rows.
    void PlacementAutomatique(std::time_t horloge);
    // A side's pieces set out by the program itself (cells as shown).
    void Pose(int code, int colonne, int ligne) { position_.FixeCase(colonne, ligne, code); }
    bool Complet() const { return Regles::PlacementComplet(position_); }
    // The board turns a half turn (two people at one screen, when the other side takes it).
    void Tourne();
    // A side confirmed its placement (joueur: 1 red, 0 blue). With masquer its ranks are kept
    // here and its pieces stand as hidden faces.
    void Confirme(unsigned char joueur, bool masquer);
    bool Place(unsigned char joueur) const {
        return joueur == Codes::JoueurRouge ? rougePlace_ : bleuPlace_;
    }
    bool DeuxPlaces() const { return rougePlace_ && bleuPlace_; }
    void ConfirmeTout() { rougePlace_ = bleuPlace_ = true; }
    // The ranks of hidden faces in p (red's view) put back from the confirmed placements.
    void RemetRangs(TPosition& p) const;

private:
    TPosition position_ = TPosition::Nouvelle();
    bool retourne_ = false;
    TPosition caches_ = TPosition::Nouvelle();
    bool rougePlace_ = false;
    bool bleuPlace_ = false;
};
