// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the engine's parts share (game/ia only): a position of the search with what each side
// knows of its pieces, and one decision's fixed data and budget. What hidden enemy pieces can
// be (Hypotheses), how a position is scored (Evaluation) and the search itself (Recherche)
// all work on these.

#include "Ordinateur.h"

#include <array>
#include <atomic>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Moteur {

struct TNoeud {
    TPosition p;
    std::bitset<Grille::NbCasesPlateau> reveles; // the pieces whose rank both sides know
    // The enemy pieces whose kind was only drawn (we do not know it), and those of them that
    // moved during the search (they no longer stand on the cell they had at the root).
    std::bitset<Grille::NbCasesPlateau> incertains;
    std::bitset<Grille::NbCasesPlateau> deplaces;
    // Our pieces that the enemy has seen move (neither bomb nor flag to its eyes).
    std::bitset<Grille::NbCasesPlateau> bouges;
};

inline int Indice(int c, int l) {
    return c * 10 + l;
}

inline int Distance(int k1, int k2) {
    return std::abs(k1 / 10 - k2 / 10) + std::abs(k1 % 10 - k2 % 10);
}

// One decision's fixed data: who is who, the worth of each kind, the budget.
struct TContexte {
    int moi = 0;
    int lui = 0;
    int valeur[3][13] = {};  // by colour
    int drapeauPropre = -1;  // cell index of our flag, −1 when unknown
    int drapeauEnnemi = -1;  // cell index of the enemy's known or most likely flag
    bool drapeauSur = false; // the enemy's flag is known: taking it wins for sure
    bool attire = false;     // `chemin` leads somewhere: our pieces are drawn along it
    // With no miner left and the flag out of reach: the enemy's movable pieces are the goal,
    // each one fewer brings the other win (a side with no move loses) closer.
    bool chasse = false;
    bool prolonge = false;
    int parade = 0;               // see TReglagesOrdinateur::parade
    bool demineursEnnemis = true; // the enemy still has a miner: our bombs are no wall to it
    bool vigilance = false;
    // Steps from each cell to the enemy's flag around the lakes: [0] also around the enemy
    // bombs we know of, [1] through them (for miners).
    std::array<std::int8_t, Grille::NbCasesPlateau> chemin[2] = {};
    // What one of our pieces of each kind (1..10) expects from attacking an enemy piece of
    // unknown kind: by the cell where the piece stood at the root, and for a piece that moved
    // during the search. Filled when `esperance`: an attack on such a piece beyond the root
    // move is then counted by what it can meet, not by the kind one drawn position gave it,
    // which the search would otherwise know in advance.
    bool esperance = false;
    std::array<std::array<std::int16_t, 11>, Grille::NbCasesPlateau> espere{};
    std::array<std::int16_t, 11> espereDeplace{};
    // With `vueAdverse`: what an enemy piece of each kind (1..10) expects, to its own eyes,
    // from attacking one of our pieces whose rank it does not know, [1] one it saw move,
    // [0] one it did not.
    bool vueAdverse = false;
    std::array<std::array<std::int16_t, 11>, 2> croit{};
    long noeuds = 0;
    long limiteNoeuds = 0;
    const std::atomic<bool>* arret = nullptr;
    const THorloges* horloges = nullptr; // the clocks the limits below are read on
    bool abandon = false;
    bool horsDelai = false;                             // the hard time limit was reached
    std::optional<std::chrono::nanoseconds> limiteDure; // in TempsCalcul()
    std::optional<std::chrono::steady_clock::time_point> limiteDureMur; // the same on the wall

    bool Arrete() {
        if (abandon) return true;
        if ((noeuds & 1023) == 0) {
            if (arret && arret->load(std::memory_order_relaxed)) abandon = true;
            if (limiteDure && horloges->calcul() > *limiteDure) abandon = horsDelai = true;
            if (limiteDureMur && horloges->mur() > *limiteDureMur) abandon = horsDelai = true;
        }
        return abandon;
    }
};

} // namespace Moteur
