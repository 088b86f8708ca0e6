// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evaluation.h"

#include <algorithm>

using namespace Grille;

namespace Moteur {

namespace {

// An enemy piece beside our flag that nothing can take first: the flag falls at its next move.
constexpr int PerteDrapeau = 4000;
// What a guard two cells from our flag is worth (less the further it stands, nothing from
// eight cells): a miner that walks up to the bombs finds it there.
constexpr int Garde = 60;

// What each kind is worth on the board (the spy's worth depends on the enemy's marshal); a
// bomb is worth a little to its side, so that miners clear them.
constexpr int ValeurBase[13] = {0, 400, 260, 170, 110, 70, 45, 30, 60, 20, 0, 15, 0};
// What a piece gains by keeping its rank hidden.
constexpr int Cache[13] = {0, 60, 40, 25, 15, 8, 5, 3, 6, 2, 30, 10, 0};
// How strongly a piece is drawn towards the enemy's flag (the miner, which opens the bombs,
// most of all).
constexpr int Attirance[13] = {0, 1, 1, 2, 2, 3, 3, 3, 6, 2, 0, 0, 0};
constexpr int PorteeAttirance = 20;
constexpr int AttiranceChasse = 4;
constexpr int IssueChasse = 6;

constexpr int dc[4] = {0, 0, -1, 1};
constexpr int dl[4] = {-1, 1, 0, 0};

// A side with few pieces left that can move is close to losing by having no move: each one
// it loses then costs more than its rank.
int Rarete(int mobiles) {
    const int manque = std::max(0, 8 - mobiles);
    return -25 * manque * manque;
}

// What an enemy piece at distance d from our flag threatens: beside it, the flag itself; a
// miner, the bombs around it.
int Menace(int type, int d, const TContexte& x) {
    if (d == 1) return 900;
    int m = d <= 4 ? 12 * (5 - d) : 0;
    // A vigilant side sees the miner coming one cell sooner.
    const int portee = x.vigilance ? 5 : 4;
    if (type == Codes::Demineur && d < portee) m += 140 * (portee - d);
    return m;
}

// An enemy piece near our flag: its cell and code, what it threatens (Menace) and from how
// far.
struct TMenace {
    int indice, code, menace, distance;
};

// What a threat to our flag costs: less when one of our pieces that beats the intruder stands
// near it.
int CoutMenace(const TNoeud& n, int trait, const TMenace& m, const TContexte& x) {
    int proche = 99;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            const int code = n.p.Case(c, l);
            if (code <= Codes::Lac || Codes::Couleur(code) != x.moi || Codes::EstImmobile(code))
                continue;
            if (Regles::ResoudCombat(code, m.code) != Combat::Gagne) continue;
            proche = std::min(proche, Distance(Indice(c, l), m.indice));
        }
    // Beside our flag with none of our pieces beside it to take it first: the flag falls.
    if (m.distance == 1 && proche > 1 && trait == x.moi) return PerteDrapeau;
    // Held only by a piece that can strike it now: at its own move the intruder steps on, and
    // a defender that was beside it falls a step behind. A defender on its way still counts a
    // little for each step it has come, so that one sets out before the intruder reaches the
    // bombs.
    if (x.vigilance)
        return proche <= 1 && trait == x.moi ? m.menace / 4
                                             : m.menace * (12 + std::min(4, proche)) / 16;
    return m.menace * std::min(4, proche) / 4;
}

} // namespace

void FixeValeurs(const TVue& vue, TContexte& x) {
    for (int couleur : {x.moi, x.lui}) {
        const int autre = couleur == x.moi ? x.lui : x.moi;
        for (int t = 1; t <= Codes::NbTypes; ++t) x.valeur[couleur][t] = ValeurBase[t];
        x.valeur[couleur][Codes::Espion] = vue.Pris(autre)[Codes::Marechal] ? 15 : 150;
        // Only miners open bombs: the fewer a side has left, the more each one is worth.
        static constexpr int Demineur[6] = {60, 150, 110, 85, 70, 60};
        const int demineurs =
            Codes::NbParType[Codes::Demineur] - vue.Pris(couleur)[Codes::Demineur];
        x.valeur[couleur][Codes::Demineur] = Demineur[std::clamp(demineurs, 0, 5)];
        if (couleur == x.lui) x.demineursEnnemis = demineurs > 0;
    }
}

void Chemins(const TPosition& p, int lui, const std::vector<int>& buts, bool parBombes,
             std::array<std::int8_t, NbCasesPlateau>& d,
             const std::bitset<NbCasesPlateau>* evitees) {
    d.fill(99);
    int file[NbCasesPlateau];
    int debut = 0, fin = 0;
    for (int but : buts) {
        if (d[but] == 0) continue;
        d[but] = 0;
        file[fin++] = but;
    }
    while (debut < fin) {
        const int k = file[debut++];
        for (int i = 0; i < 4; ++i) {
            const int c = k / 10 + dc[i];
            const int l = k % 10 + dl[i];
            if (!DansPlateau(c, l)) continue;
            const int v = Indice(c, l);
            if (d[v] != 99) continue;
            if (evitees && (*evitees)[v]) continue;
            const int code = p.Case(c, l);
            if (code == Codes::Lac) continue;
            // Our own bombs and flag never step aside.
            if (Codes::EstPiece(code) && Codes::Couleur(code) != lui && Codes::EstImmobile(code))
                continue;
            if (!parBombes && Codes::Couleur(code) == lui && Codes::Type(code) == Codes::Bombe)
                continue;
            d[v] = std::int8_t(d[k] + 1);
            file[fin++] = v;
        }
    }
}

int GainCombat(int a, int v, int trait, int menace, const TContexte& x) {
    const int va = x.valeur[Codes::Couleur(a)][Codes::Type(a)];
    const int vv = x.valeur[Codes::Couleur(v)][Codes::Type(v)];
    const int combat = Regles::ResoudCombat(a, v);
    if (combat == Combat::Gagne) return vv + menace;
    if (combat == Combat::Perd) return -va;
    if (combat == Combat::Egalite) return vv - va + menace;
    return trait == x.moi && !x.drapeauSur ? VictoireDevinee / 2 : Victoire / 2;
}

int MeilleureCapture(const TNoeud& n, int trait, const TContexte& x, int exclue) {
    int meilleur = 0;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            const int a = n.p.Case(c, l);
            if (a <= Codes::Lac || Codes::Couleur(a) != trait || Codes::EstImmobile(a)) continue;
            for (int d = 0; d < 4; ++d) {
                const int cc = c + dc[d];
                const int ll = l + dl[d];
                if (!DansPlateau(cc, ll)) continue;
                const int v = n.p.Case(cc, ll);
                if (v <= Codes::Lac || Codes::Couleur(v) == trait) continue;
                const int kv = Indice(cc, ll);
                // Taking an enemy piece that threatens our flag also lifts the threat.
                const int menace = (trait == x.moi && x.drapeauPropre >= 0)
                                       ? Menace(Codes::Type(v), Distance(kv, x.drapeauPropre), x)
                                       : 0;
                if (kv == exclue) continue;
                if (trait == x.lui && !EnnemiAttaque(n, a, kv, x)) continue;
                if (trait == x.moi && x.esperance && n.incertains[kv]) {
                    const bool gagne = Regles::ResoudCombat(a, v) == Combat::Gagne;
                    meilleur = std::max(meilleur, GainEspere(n, a, kv, x) + (gagne ? menace : 0));
                    continue;
                }
                meilleur = std::max(meilleur, GainCombat(a, v, trait, menace, x));
            }
        }
    return meilleur;
}

int Evalue(const TNoeud& n, int trait, const TContexte& x, bool prise) {
    TMenace menaces[8];
    int nbMenaces = 0;
    int score = 0;
    int mobiles[3] = {0, 0, 0};
    int issues = 0; // hunting: the empty cells beside the enemy's movable pieces
    int garde = 99;
    // Our miners' steps to the enemy's flag, and the fewest of our escorts' (see
    // AvanceDemineur): a miner's pull is counted once every piece is seen.
    int demineurs[Codes::NbParType[Codes::Demineur]];
    int nbDemineurs = 0;
    int escorte = 99;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            const int code = n.p.Case(c, l);
            if (code <= Codes::Lac) continue;
            const int type = Codes::Type(code);
            const int k = Indice(c, l);
            const bool cache = !n.reveles[k];
            if (!Codes::EstImmobile(code)) ++mobiles[Codes::Couleur(code)];
            if (Codes::Couleur(code) == x.moi) {
                score += x.valeur[x.moi][type];
                if (type >= Codes::Colonel && type <= Codes::Sergent && x.drapeauPropre >= 0)
                    garde = std::min(garde, Distance(k, x.drapeauPropre));
                if (cache) score += Cache[type];
                // A hunt draws every piece but the miners and the spy alike.
                const int attirance = x.chasse && type != Codes::Demineur && type != Codes::Espion
                                          ? std::max(AttiranceChasse, Attirance[type])
                                          : Attirance[type];
                if (x.attire && type <= Codes::Capitaine)
                    escorte = std::min(escorte, int(x.chemin[1][k]));
                if (x.attire && type == Codes::Demineur && !x.chasse &&
                    nbDemineurs < Codes::NbParType[Codes::Demineur]) {
                    demineurs[nbDemineurs++] = x.chemin[1][k];
                } else if (x.attire && attirance) {
                    score += attirance * std::max(0, PorteeAttirance -
                                                         int(x.chemin[type == Codes::Demineur][k]));
                }
            } else {
                score -= x.valeur[x.lui][type];
                if (cache) score -= Cache[type] / 2;
                if (x.chasse && !Codes::EstImmobile(code))
                    for (int d = 0; d < 4; ++d)
                        issues += DansPlateau(c + dc[d], l + dl[d]) &&
                                  n.p.Case(c + dc[d], l + dl[d]) == Codes::Vide;
                if (x.drapeauPropre >= 0 && !Codes::EstImmobile(code)) {
                    const int d = Distance(k, x.drapeauPropre);
                    const int menace = Menace(type, d, x);
                    if (menace > 0 && nbMenaces < 8) menaces[nbMenaces++] = {k, code, menace, d};
                }
            }
        }
    // A side with no piece that can move loses at its turn: our last movable piece is not
    // risked for anything less than the game.
    if (mobiles[x.moi] == 0) return -Victoire / 2;
    // With no escort left on the way, the miners go alone.
    const int retrait = escorte < 99 ? escorte - AvanceDemineur : 0;
    for (int i = 0; i < nbDemineurs; ++i)
        score += Attirance[Codes::Demineur] *
                 std::max(0, PorteeAttirance - std::max(demineurs[i], retrait));
    score += Rarete(mobiles[x.moi]) - Rarete(mobiles[x.lui]);
    // Hunting: each enemy piece that can still move is one more to take before it has none.
    // A piece on the run is cornered: each way out it has left counts too.
    if (x.chasse) score -= 40 * mobiles[x.lui] + IssueChasse * issues;
    // One of our pieces that beats a miner kept near our flag, to meet the one that comes
    // (while the enemy has one: a hunt then draws the last pieces away from home).
    if (x.demineursEnnemis) score += Garde * (8 - std::clamp(garde, 2, 8)) / 6;
    for (int i = 0; i < nbMenaces; ++i) score -= CoutMenace(n, trait, menaces[i], x);
    if (!prise) return score;
    const int gain = MeilleureCapture(n, trait, x) * 3 / 4;
    if (trait != x.moi) return score - gain;
    // What the enemy could take as we move, at most a marshal's worth (a threat to our flag
    // is counted above).
    if (x.parade > 0) score -= std::min(MeilleureCapture(n, x.lui, x), 400) * x.parade / 100;
    return score + gain;
}

int PriseDrapeau(const TNoeud& fils, int ply, TContexte& x) {
    return x.drapeauSur ? Victoire - ply : Evalue(fils, x.lui, x) + VictoireDevinee;
}

} // namespace Moteur
