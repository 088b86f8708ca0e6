// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the engine scores a position, from our side: material, ranks kept hidden, the safety of
// our flag, the approach to the enemy's, and the captures open to the side to move; with the
// gains of single fights that the search and the guesses about hidden pieces also use.

#include "Contexte.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Moteur {

// The worth of winning: above any evaluation of a position.
constexpr int Victoire = 10000;
// What taking a flag that was only guessed adds to the position it leaves: the flag will
// still be there later, so a guess is no reason to risk a strong piece on what may be a
// bomb, yet cheap pieces should try.
constexpr int VictoireDevinee = 600;

// A miner is drawn no further than that many steps ahead of our strongest pieces on the way
// to the enemy's flag (a captain or better): alone in front, the guards strike it first.
constexpr int AvanceDemineur = 2;

// Fills TContexte::valeur, the worth of each kind for each side (x.moi and x.lui set): a spy
// is worth much while the enemy's marshal lives.
void FixeValeurs(const TVue& vue, TContexte& x);

// Steps from every board cell to the nearest of `buts`, around the lakes, our own bombs and
// flag, the cells of `evitees` and, unless `parBombes`, the bombs of the enemy that we know
// of; 99 for a cell that cannot reach any.
void Chemins(const TPosition& p, int lui, const std::vector<int>& buts, bool parBombes,
             std::array<std::int8_t, Grille::NbCasesPlateau>& d,
             const std::bitset<Grille::NbCasesPlateau>* evitees = nullptr);

// What an attack by `a` on `v` gains its side, both kinds known (`menace`: what taking `v`
// also lifts).
int GainCombat(int a, int v, int trait, int menace, const TContexte& x);

// What our piece `a` expects from attacking the enemy piece on cell k whose kind we do not
// know.
inline int GainEspere(const TNoeud& n, int a, int k, const TContexte& x) {
    const int t = Codes::Type(a);
    return n.deplaces[k] ? x.espereDeplace[t] : x.espere[k][t];
}

// Whether the enemy, seeing only what it can of our pieces, would attack our piece on cell k
// with its piece `a`: always when it knows our piece's rank, otherwise when that pays on
// average to its eyes.
inline bool EnnemiAttaque(const TNoeud& n, int a, int k, const TContexte& x) {
    if (!x.vueAdverse || n.reveles[k]) return true;
    // Our flag and the bombs around it it may well have guessed: they stand where they are set.
    if (x.drapeauPropre >= 0 && Distance(k, x.drapeauPropre) <= 1) return true;
    return x.croit[n.bouges[k]][Codes::Type(a)] > 0;
}

// The best that the side to move gains by one attack from where its pieces stand (scouts'
// long attacks left out), or 0: the side to move is not forced to attack. A piece on cell
// `exclue` is left out as a target.
int MeilleureCapture(const TNoeud& n, int trait, const TContexte& x, int exclue = -1);

// The evaluation from our side: material, ranks kept hidden, our pieces' approach to the
// enemy's flag, enemy pieces near ours, and what the side to move can take at once (unless
// not `prise`).
int Evalue(const TNoeud& n, int trait, const TContexte& x, bool prise = true);

// The score of a position where we just took the enemy's flag of a drawn position: a win
// when the flag was known, otherwise the position left plus the worth of a lucky guess.
int PriseDrapeau(const TNoeud& fils, int ply, TContexte& x);

} // namespace Moteur
