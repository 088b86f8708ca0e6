#include "Ordinateur.h"

#include "Alea.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

using namespace Grille;

namespace {

// The worth of winning: above any evaluation of a position.
constexpr int Victoire = 10000;
// An enemy piece beside our flag that nothing can take first: the flag falls at its next move.
constexpr int PerteDrapeau = 4000;
// What a guard two cells from our flag is worth (less the further it stands, nothing from
// eight cells): a miner that walks up to the bombs finds it there.
constexpr int Garde = 60;
// What taking a flag that was only guessed adds to the position it leaves: the flag will
// still be there later, so a guess is no reason to risk a strong piece on what may be a
// bomb, yet cheap pieces should try.
constexpr int VictoireDevinee = 600;

// What each kind is worth on the board (the spy's worth depends on the enemy's marshal); a
// bomb is worth a little to its side, so that miners clear them.
constexpr int ValeurBase[13] = {0, 400, 260, 170, 110, 70, 45, 30, 60, 20, 0, 15, 0};
// What a piece gains by keeping its rank hidden.
constexpr int Cache[13] = {0, 60, 40, 25, 15, 8, 5, 3, 6, 2, 30, 10, 0};
// How strongly a piece is drawn towards the enemy's flag (the miner, which opens the bombs,
// most of all).
constexpr int Attirance[13] = {0, 1, 1, 2, 2, 3, 3, 3, 6, 2, 0, 0, 0};
constexpr int PorteeAttirance = 20;

// A side with few pieces left that can move is close to losing by having no move: each one
// it loses then costs more than its rank.
int Rarete(int mobiles) {
    const int manque = std::max(0, 8 - mobiles);
    return -25 * manque * manque;
}

struct TNoeud {
    TPosition p;
    std::bitset<NbCasesPlateau> reveles; // the pieces whose rank both sides know
    // The enemy pieces whose kind was only drawn (we do not know it), and those of them that
    // moved during the search (they no longer stand on the cell they had at the root).
    std::bitset<NbCasesPlateau> incertains;
    std::bitset<NbCasesPlateau> deplaces;
    // Our pieces that the enemy has seen move (neither bomb nor flag to its eyes).
    std::bitset<NbCasesPlateau> bouges;
};

inline int Indice(int c, int l) {
    return c * 10 + l;
}

// A move on a search position, keeping what is revealed attached to its piece.
TIssue JoueNoeud(TNoeud& n, const TCoup& m) {
    const int kD = Indice(m.colonneDepart, m.ligneDepart);
    const int kA = Indice(m.colonneArrivee, m.ligneArrivee);
    const TIssue issue =
        Regles::Joue(n.p, m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee);
    if (!issue.attaque) {
        n.reveles[kA] = n.reveles[kD];
    } else if (issue.combat == Combat::Perd) {
        n.reveles[kA] = true;
    } else if (issue.combat == Combat::Egalite) {
        n.reveles[kA] = false;
    } else {
        n.reveles[kA] = true;
    }
    n.reveles[kD] = false;
    // A piece that fought is shown: whatever stands on the cell is known.
    n.incertains[kA] = !issue.attaque && n.incertains[kD];
    n.deplaces[kA] = !issue.attaque && n.incertains[kD];
    n.incertains[kD] = false;
    n.deplaces[kD] = false;
    n.bouges[kA] = issue.attaque ? n.bouges[kA] || issue.combat != Combat::Perd : true;
    n.bouges[kD] = false;
    return issue;
}

// One decision's fixed data: who is who, the worth of each kind, the budget.
struct TContexte {
    int moi = 0;
    int lui = 0;
    int valeur[3][13] = {};  // by colour
    int drapeauPropre = -1;  // cell index of our flag, −1 when unknown
    int drapeauEnnemi = -1;  // cell index of the enemy's known or most likely flag
    bool drapeauSur = false; // the enemy's flag is known: taking it wins for sure
    bool prolonge = false;
    bool vigilance = false;
    // Steps from each cell to the enemy's flag around the lakes: [0] also around the enemy
    // bombs we know of, [1] through them (for miners).
    std::array<std::int8_t, NbCasesPlateau> chemin[2] = {};
    // What one of our pieces of each kind (1..10) expects from attacking an enemy piece of
    // unknown kind: by the cell where the piece stood at the root, and for a piece that moved
    // during the search. Filled when `esperance`: an attack on such a piece beyond the root
    // move is then counted by what it can meet, not by the kind one drawn position gave it,
    // which the search would otherwise know in advance.
    bool esperance = false;
    std::array<std::array<std::int16_t, 11>, NbCasesPlateau> espere{};
    std::array<std::int16_t, 11> espereDeplace{};
    // With `vueAdverse`: what an enemy piece of each kind (1..10) expects, to its own eyes,
    // from attacking one of our pieces whose rank it does not know, [1] one it saw move,
    // [0] one it did not.
    bool vueAdverse = false;
    std::array<std::array<std::int16_t, 11>, 2> croit{};
    long noeuds = 0;
    long limiteNoeuds = 0;
    const std::atomic<bool>* arret = nullptr;
    bool abandon = false;
    bool horsDelai = false;                             // the hard time limit was reached
    std::optional<std::chrono::nanoseconds> limiteDure; // in TempsCalcul()

    bool Arrete() {
        if (abandon) return true;
        if ((noeuds & 1023) == 0) {
            if (arret && arret->load(std::memory_order_relaxed)) abandon = true;
            if (limiteDure && TempsCalcul() > *limiteDure) abandon = horsDelai = true;
        }
        return abandon;
    }
};

inline int Distance(int k1, int k2) {
    return std::abs(k1 / 10 - k2 / 10) + std::abs(k1 % 10 - k2 % 10);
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

// What an attack by `a` on `v` gains its side, both kinds known (`menace`: what taking `v`
// also lifts).
int GainCombat(int a, int v, int trait, int menace, const TContexte& x) {
    const int va = x.valeur[Codes::Couleur(a)][Codes::Type(a)];
    const int vv = x.valeur[Codes::Couleur(v)][Codes::Type(v)];
    const int combat = Regles::ResoudCombat(a, v);
    if (combat == Combat::Gagne) return vv + menace;
    if (combat == Combat::Perd) return -va;
    if (combat == Combat::Egalite) return vv - va + menace;
    return trait == x.moi && !x.drapeauSur ? VictoireDevinee / 2 : Victoire / 2;
}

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
int MeilleureCapture(const TNoeud& n, int trait, const TContexte& x, int exclue = -1) {
    static constexpr int dc[4] = {0, 0, -1, 1};
    static constexpr int dl[4] = {-1, 1, 0, 0};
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

// The evaluation from our side: material, ranks kept hidden, our pieces' approach to the
// enemy's flag, enemy pieces near ours, and what the side to move can take at once.
int Evalue(const TNoeud& n, int trait, const TContexte& x, bool prise = true) {
    struct TMenace {
        int indice, code, menace, distance;
    };
    TMenace menaces[8];
    int nbMenaces = 0;
    int score = 0;
    int mobiles[3] = {0, 0, 0};
    int garde = 99;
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
                if (x.drapeauEnnemi >= 0 && Attirance[type])
                    score +=
                        Attirance[type] *
                        std::max(0, PorteeAttirance - int(x.chemin[type == Codes::Demineur][k]));
            } else {
                score -= x.valeur[x.lui][type];
                if (cache) score -= Cache[type] / 2;
                if (x.drapeauPropre >= 0 && !Codes::EstImmobile(code)) {
                    const int d = Distance(k, x.drapeauPropre);
                    const int menace = Menace(type, d, x);
                    if (menace > 0 && nbMenaces < 8) menaces[nbMenaces++] = {k, code, menace, d};
                }
            }
        }
    score += Rarete(mobiles[x.moi]) - Rarete(mobiles[x.lui]);
    // One of our pieces that beats a miner kept near our flag, to meet the one that comes.
    score += Garde * (8 - std::clamp(garde, 2, 8)) / 6;
    // A threat weighs less when one of our pieces that beats the intruder stands near it.
    for (int i = 0; i < nbMenaces; ++i) {
        int proche = 99;
        for (int c = 0; c < NbColonnesPlateau; ++c)
            for (int l = 0; l < NbLignes; ++l) {
                const int code = n.p.Case(c, l);
                if (code <= Codes::Lac || Codes::Couleur(code) != x.moi || Codes::EstImmobile(code))
                    continue;
                if (Regles::ResoudCombat(code, menaces[i].code) != Combat::Gagne) continue;
                proche = std::min(proche, Distance(Indice(c, l), menaces[i].indice));
            }
        // Beside our flag with none of our pieces beside it to take it first: the flag falls.
        if (menaces[i].distance == 1 && proche > 1 && trait == x.moi)
            score -= PerteDrapeau;
        else if (x.vigilance)
            // Held only by a piece that can strike it now: at its own move the intruder steps
            // on, and a defender that was beside it falls a step behind. A defender on its way
            // still counts a little for each step it has come, so that one sets out before
            // the intruder reaches the bombs.
            score -= proche <= 1 && trait == x.moi
                         ? menaces[i].menace / 4
                         : menaces[i].menace * (12 + std::min(4, proche)) / 16;
        else
            score -= menaces[i].menace * std::min(4, proche) / 4;
    }
    if (!prise) return score;
    const int gain = MeilleureCapture(n, trait, x) * 3 / 4;
    return trait == x.moi ? score + gain : score - gain;
}

// The score of a position where we just took the enemy's flag of a drawn position: a win
// when the flag was known, otherwise the position left plus the worth of a lucky guess.
int PriseDrapeau(const TNoeud& fils, int ply, TContexte& x) {
    return x.drapeauSur ? Victoire - ply : Evalue(fils, x.lui, x) + VictoireDevinee;
}

// Alpha-beta below a root move: the side to move's best after `profondeur` more plies,
// attacks tried first.
int Cherche(const TNoeud& n, int trait, int profondeur, int ply, int alpha, int beta,
            TContexte& x) {
    ++x.noeuds;
    if (profondeur == 0) return Evalue(n, trait, x);
    TCoup coups[Regles::MaxCoups];
    const int nb = Regles::GenereCoups(n.p, trait, coups);
    if (nb == 0) return trait == x.moi ? -Victoire + ply : Victoire - ply; // cannot move: lost
    std::stable_partition(coups, coups + nb, [&](const TCoup& m) {
        return n.p.Case(m.colonneArrivee, m.ligneArrivee) > Codes::Lac;
    });
    const bool maxi = trait == x.moi;
    const int autre = maxi ? x.lui : x.moi;
    int meilleur = maxi ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    bool joue = false;
    for (int i = 0; i < nb; ++i) {
        if (x.Arrete()) return 0;
        const int kA = Indice(coups[i].colonneArrivee, coups[i].ligneArrivee);
        if (!maxi && n.p.Case(coups[i].colonneArrivee, coups[i].ligneArrivee) > Codes::Lac &&
            !EnnemiAttaque(n, n.p.Case(coups[i].colonneDepart, coups[i].ligneDepart), kA, x))
            continue; // an attack the enemy would not risk
        joue = true;
        if (maxi && x.esperance && n.incertains[kA]) {
            // An attack on a piece we do not know: what it can meet, then no further but, when
            // the enemy decides from what it sees, the best capture it then has elsewhere
            // (the attacker's fate is what it can meet).
            const int kD = Indice(coups[i].colonneDepart, coups[i].ligneDepart);
            const int a = n.p.Case(coups[i].colonneDepart, coups[i].ligneDepart);
            int s = Evalue(n, trait, x, false) + GainEspere(n, a, kA, x);
            if (x.vueAdverse) s -= MeilleureCapture(n, autre, x, kD) * 3 / 4;
            meilleur = std::max(meilleur, s);
            alpha = std::max(alpha, s);
            if (alpha >= beta) break;
            continue;
        }
        TNoeud fils = n;
        const TIssue issue = JoueNoeud(fils, coups[i]);
        int s;
        if (issue.drapeauPris) {
            s = maxi ? PriseDrapeau(fils, ply, x) : -Victoire + ply;
        } else {
            // A fight on the last ply is seen through to the answer it calls for.
            const int suite =
                profondeur - 1 + (x.prolonge && profondeur == 1 && issue.attaque && ply < 4);
            s = Cherche(fils, autre, suite, ply + 1, alpha, beta, x);
        }
        if (maxi) {
            meilleur = std::max(meilleur, s);
            alpha = std::max(alpha, s);
        } else {
            meilleur = std::min(meilleur, s);
            beta = std::min(beta, s);
        }
        if (alpha >= beta) break;
    }
    // The enemy's only moves were attacks it would not risk: it stays where it is.
    if (!joue) return Evalue(n, trait, x);
    return meilleur;
}

// Steps from every board cell to `but`, around the lakes and, unless `parBombes`, around the
// bombs of the enemy that we know of; 99 for a cell that cannot reach it.
void Chemins(const TPosition& p, int lui, int but, bool parBombes,
             std::array<std::int8_t, NbCasesPlateau>& d) {
    d.fill(99);
    int file[NbCasesPlateau];
    int debut = 0, fin = 0;
    d[but] = 0;
    file[fin++] = but;
    static constexpr int dc[4] = {0, 0, -1, 1};
    static constexpr int dl[4] = {-1, 1, 0, 0};
    while (debut < fin) {
        const int k = file[debut++];
        for (int i = 0; i < 4; ++i) {
            const int c = k / 10 + dc[i];
            const int l = k % 10 + dl[i];
            if (!DansPlateau(c, l)) continue;
            const int v = Indice(c, l);
            if (d[v] != 99) continue;
            const int code = p.Case(c, l);
            if (code == Codes::Lac) continue;
            if (!parBombes && Codes::Couleur(code) == lui && Codes::Type(code) == Codes::Bombe)
                continue;
            d[v] = std::int8_t(d[k] + 1);
            file[fin++] = v;
        }
    }
}

// An enemy piece whose kind is not known.
struct TInconnue {
    int indice;
    int rang;                // its row counted from the enemy's back row
    bool bouge;              // neither bomb nor flag
    double poidsDrapeau = 0; // how likely it is the flag, against the others
};

// Draws the unknown enemy kinds: the flag and the bombs among pieces that never moved, the
// flag most likely on the back rows, bombs most likely around it; the rest shuffled.
class TTirage {
public:
    TTirage(const TVue& vue, TNoeud& base, int& drapeauEnnemiConnu) {
        const int lui = vue.CouleurEnnemie();
        decalage_ = lui == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
        for (int t = 1; t <= Codes::NbTypes; ++t)
            reste_[t] = Codes::NbParType[t] - vue.Pris(lui)[t];
        for (int c = 0; c < NbColonnesPlateau; ++c)
            for (int l = 0; l < NbLignes; ++l) {
                if (!vue.EstEnnemie(c, l)) continue;
                const TConnu& k = vue.Connu(c, l);
                const int indice = Indice(c, l);
                if (Codes::EstPiece(k.code)) {
                    --reste_[Codes::Type(k.code)];
                    if (Codes::EstDrapeau(k.code)) drapeauEnnemiConnu = indice;
                } else if (k.eclaireur) {
                    --reste_[Codes::Eclaireur];
                    base.p.FixeCase(c, l, Codes::Eclaireur + decalage_);
                } else {
                    const int rang = lui == Codes::CouleurBleue ? l : 9 - l;
                    inconnues_.push_back({indice, rang, k.bouge, 0});
                }
            }
        for (int t = 1; t <= Codes::NbTypes; ++t) reste_[t] = std::max(0, reste_[t]);
        // The flag: on the back rows, among pieces that never moved, and the more likely
        // the more still pieces and known bombs stand around it.
        static constexpr int dc[4] = {0, 0, -1, 1};
        static constexpr int dl[4] = {-1, 1, 0, 0};
        for (TInconnue& u : inconnues_) {
            if (u.bouge) continue;
            static constexpr double parRang[4] = {4.0, 2.0, 1.2, 1.0};
            double w = u.rang >= 0 && u.rang < 4 ? parRang[u.rang] : 0.5;
            double autour = 1;
            for (int d = 0; d < 4; ++d) {
                const int c = u.indice / 10 + dc[d];
                const int l = u.indice % 10 + dl[d];
                if (!DansPlateau(c, l)) {
                    autour += 0.3; // the edge guards that side
                    continue;
                }
                if (!vue.EstEnnemie(c, l)) continue;
                const TConnu& k = vue.Connu(c, l);
                if (Codes::EstPiece(k.code) && Codes::Type(k.code) == Codes::Bombe)
                    autour += 2.5;
                else if (!Codes::EstPiece(k.code) && !k.bouge)
                    autour += 0.5;
            }
            u.poidsDrapeau = w * autour;
            ++candidats_;
            if (u.poidsDrapeau > poidsProbable_) {
                poidsProbable_ = u.poidsDrapeau;
                probable_ = u.indice;
            }
        }
        if (reste_[Codes::Drapeau] == 0) candidats_ = 0;
    }

    // Draws the enemy's miners more often among the unknown pieces near our flag (at `cible`):
    // a piece that comes that close is most likely the one that opens the bombs.
    void DevineDemineurs(int cible) { cibleDemineurs_ = cible; }

    // The cells of the enemy pieces whose kind each draw fills in.
    template <typename F> void PourChaqueInconnue(F&& f) const {
        for (const TInconnue& u : inconnues_) f(u.indice);
    }

    // The cell of the likeliest flag (−1 when no piece can be it), and how many pieces can.
    int DrapeauProbable() const { return candidats_ > 0 ? probable_ : -1; }
    int Candidats() const { return candidats_; }

    // Fills the unknown cells of `n` and returns the cell of the enemy's flag (−1 if none).
    int Tire(TNoeud& n, TAlea& alea) const {
        int reste[13];
        std::copy(std::begin(reste_), std::end(reste_), reste);
        std::vector<int> types(inconnues_.size(), 0);
        std::vector<double> poids(inconnues_.size(), 0.0);
        int drapeau = -1;
        int taille = 0;
        for (int t = 1; t <= Codes::NbTypes; ++t) taille += reste[t];
        if (taille > int(inconnues_.size())) return TireParmiPlus(n, alea, reste);

        auto choisit = [&](auto&& poidsDe) -> int {
            double total = 0;
            for (std::size_t i = 0; i < inconnues_.size(); ++i) {
                poids[i] = types[i] == 0 ? poidsDe(inconnues_[i]) : 0;
                total += poids[i];
            }
            if (total <= 0) return -1;
            double r = alea.Reel() * total;
            int dernier = -1;
            for (std::size_t i = 0; i < inconnues_.size(); ++i) {
                if (poids[i] <= 0) continue;
                dernier = int(i);
                r -= poids[i];
                if (r < 0) break;
            }
            return dernier;
        };
        if (reste[Codes::Drapeau] > 0) {
            const int i = choisit([](const TInconnue& u) { return u.bouge ? 0 : u.poidsDrapeau; });
            if (i >= 0) {
                types[i] = Codes::Drapeau;
                drapeau = inconnues_[i].indice;
                --reste[Codes::Drapeau];
            }
        }
        while (reste[Codes::Bombe] > 0) {
            const int i = choisit([&](const TInconnue& u) {
                if (u.bouge) return 0.0;
                if (drapeau >= 0 && Distance(u.indice, drapeau) == 1) return 6.0;
                return u.rang <= 1 ? 1.5 : 1.0;
            });
            if (i < 0) break;
            types[i] = Codes::Bombe;
            --reste[Codes::Bombe];
        }
        // The miners first, when asked, most likely on the pieces nearest our flag.
        while (cibleDemineurs_ >= 0 && reste[Codes::Demineur] > 0) {
            const int i = choisit([&](const TInconnue& u) {
                return 1.0 + 8.0 * std::max(0, 7 - Distance(u.indice, cibleDemineurs_));
            });
            if (i < 0) break;
            types[i] = Codes::Demineur;
            --reste[Codes::Demineur];
        }
        // The movable kinds left, shuffled over the remaining pieces.
        std::vector<int> sac;
        for (int t = 1; t <= Codes::Espion; ++t)
            for (int j = 0; j < reste[t]; ++j) sac.push_back(t);
        for (std::size_t i = sac.size(); i > 1; --i)
            std::swap(sac[i - 1], sac[std::size_t(alea.Entier(int(i)))]);
        std::size_t prochain = 0;
        for (std::size_t i = 0; i < inconnues_.size(); ++i) {
            if (types[i] == 0) types[i] = prochain < sac.size() ? sac[prochain++] : Codes::Sergent;
            const int k = inconnues_[i].indice;
            n.p.FixeCase(k / 10, k % 10, types[i] + decalage_);
        }
        return drapeau;
    }

private:
    // A side with fewer pieces than its unseen kinds (a composed game): each piece draws its
    // kind from what is left, those that moved among the movable kinds only.
    int TireParmiPlus(TNoeud& n, TAlea& alea, int* reste) const {
        int drapeau = -1;
        for (int passe = 0; passe < 2; ++passe)
            for (const TInconnue& u : inconnues_) {
                if (u.bouge != (passe == 0)) continue;
                const int dernier = u.bouge ? Codes::Espion : Codes::Drapeau;
                int total = 0;
                for (int t = 1; t <= dernier; ++t) total += reste[t];
                int type = Codes::Sergent;
                if (total > 0) {
                    int r = alea.Entier(total);
                    for (type = 1; r >= reste[type]; ++type) r -= reste[type];
                    --reste[type];
                }
                if (type == Codes::Drapeau) drapeau = u.indice;
                n.p.FixeCase(u.indice / 10, u.indice % 10, type + decalage_);
            }
        return drapeau;
    }

    int decalage_ = 0;
    int reste_[13] = {};
    std::vector<TInconnue> inconnues_;
    int candidats_ = 0;
    int cibleDemineurs_ = -1;
    int probable_ = -1;
    double poidsProbable_ = 0;
};

// Whether the two best moves are still too close to tell apart: more drawn positions help.
bool Indecis(const std::vector<long>& sommes, int nbEchantillons) {
    if (sommes.size() < 2) return false;
    long premier = std::numeric_limits<long>::min(), second = premier;
    for (long s : sommes) {
        if (s > premier) {
            second = premier;
            premier = s;
        } else if (s > second) {
            second = s;
        }
    }
    return double(premier - second) / nbEchantillons < 12.0;
}

// Fills the expected gains of our attacks on pieces of unknown kind (TContexte::espere):
// how often each kind falls on each such cell over a number of draws of their own.
void Espere(const TTirage& tirage, const TNoeud& base, std::uint64_t graine, TContexte& x) {
    constexpr int Tirages = 48;
    std::array<std::array<std::uint8_t, 13>, NbCasesPlateau> compte{};
    TAlea alea(TAlea::Melange(graine ^ 0x6A09E667F3BCC909ull));
    TNoeud n = base;
    for (int i = 0; i < Tirages; ++i) {
        tirage.Tire(n, alea);
        tirage.PourChaqueInconnue(
            [&](int k) { ++compte[k][Codes::Type(n.p.Case(k / 10, k % 10))]; });
    }
    const int nous = x.moi == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    const int eux = x.lui == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    int gain[11][13] = {};
    for (int a = 1; a <= Codes::Espion; ++a)
        for (int t = 1; t <= Codes::NbTypes; ++t)
            gain[a][t] = GainCombat(a + nous, t + eux, x.moi, 0, x);
    std::array<long, 13> mobiles{};
    tirage.PourChaqueInconnue([&](int k) {
        for (int a = 1; a <= Codes::Espion; ++a) {
            long somme = 0;
            for (int t = 1; t <= Codes::NbTypes; ++t) somme += long(compte[k][t]) * gain[a][t];
            x.espere[k][a] = std::int16_t(somme / Tirages);
        }
        for (int t = 1; t <= Codes::Espion; ++t) mobiles[t] += compte[k][t];
    });
    x.esperance = true;
    long total = 0;
    for (int t = 1; t <= Codes::Espion; ++t) total += mobiles[t];
    if (total == 0) return;
    for (int a = 1; a <= Codes::Espion; ++a) {
        long somme = 0;
        for (int t = 1; t <= Codes::Espion; ++t) somme += mobiles[t] * gain[a][t];
        x.espereDeplace[a] = std::int16_t(somme / total);
    }
}

// Fills TContexte::croit: what each enemy kind expects, to its eyes, from attacking one of
// our pieces whose rank it has not seen. It knows how many of each of our kinds it has not
// seen; a piece it saw move is none of the bombs and not the flag, one it did not may be.
void Croyances(const TVue& vue, TContexte& x) {
    std::array<int, 13> caches{};
    int immobiles = 0; // our hidden pieces the enemy never saw move
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            if (!vue.EstPropre(c, l)) continue;
            const TConnu& k = vue.Connu(c, l);
            if (k.revele || k.eclaireur) continue;
            ++caches[Codes::Type(k.code)];
            immobiles += !k.bouge;
        }
    int mobiles = 0;
    for (int t = 1; t <= Codes::Espion; ++t) mobiles += caches[t];
    const int fixes = caches[Codes::Bombe] + caches[Codes::Drapeau];
    const int nous = x.moi == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    const int eux = x.lui == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    x.vueAdverse = true;
    for (int a = 1; a <= Codes::Espion; ++a) {
        // The enemy's gain in a fight of its `a` against our `t`, a guessed flag as a guess.
        auto gain = [&](int t) {
            if (t == Codes::Drapeau) return double(VictoireDevinee) / 2;
            const int combat = Regles::ResoudCombat(a + eux, t + nous);
            const double va = x.valeur[x.lui][a];
            const double vt = x.valeur[x.moi][t];
            if (combat == Combat::Gagne) return vt;
            if (combat == Combat::Perd) return -va;
            return vt - va;
        };
        double bouge = 0;
        double immobile = 0;
        for (int t = 1; t <= Codes::NbTypes; ++t) {
            if (caches[t] == 0) continue;
            const double g = gain(t);
            if (t <= Codes::Espion) {
                const double p = double(caches[t]) / mobiles;
                bouge += p * g;
                if (immobiles > 0) immobile += p * double(immobiles - fixes) / immobiles * g;
            } else if (immobiles > 0) {
                immobile += double(caches[t]) / immobiles * g;
            }
        }
        x.croit[1][a] = std::int16_t(mobiles > 0 ? bouge : 0);
        x.croit[0][a] = std::int16_t(immobile);
    }
}

} // namespace

std::chrono::nanoseconds TempsCalcul() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TReglagesOrdinateur TReglagesOrdinateur::DuNiveau(int niveau) {
    TReglagesOrdinateur r;
    if (niveau == nvFacile) {
        // A beginner: a glance at the replies only, few guesses, a short memory, and a taste
        // for bold attacks.
        r.echantillons = 4;
        r.noeudsMax = 40000;
        r.profondeur = 1;
        r.oubli = 0.5;
        r.audace = 45;
    } else if (niveau == nvDifficile) {
        // One ply deeper and many more drawn positions: a fifth of a second, and up to a
        // second while the best moves stay close. It watches its flag closely: a piece
        // that comes near it is taken for a miner, and is a threat until a piece of ours
        // stands beside it.
        r.echantillons = 64;
        r.noeudsMax = 100000000;
        r.millisecondesMax = 200;
        r.millisecondesDur = 950;
        r.profondeur = 3;
        r.devineDemineurs = true;
        r.vigilance = true;
        r.vueAdverse = true;
    }
    return r;
}

std::optional<TCoup> TOrdinateur::Choisit(const TVue& vueEntiere, std::uint64_t graine,
                                          const std::atomic<bool>* arret,
                                          TBilanDecision* bilan) const {
    const auto debut = TempsCalcul();
    TContexte x;
    x.moi = vueEntiere.Couleur();
    x.lui = vueEntiere.CouleurEnnemie();
    x.arret = arret;
    x.limiteNoeuds = reglages_.noeudsMax;
    x.prolonge = reglages_.prolonge;
    x.vigilance = reglages_.vigilance;

    // Candidate moves: every legal move but those that would shuttle one piece too long.
    if (vueEntiere.Trait() != vueEntiere.Couleur() || vueEntiere.Fini()) return std::nullopt;
    TCoup tous[Regles::MaxCoups];
    const int nbTous = vueEntiere.Coups(tous);
    if (nbTous == 0) return std::nullopt;
    std::vector<TCoup> coups;
    for (int i = 0; i < nbTous; ++i)
        if (vueEntiere.Navette(tous[i]) <= NavetteMax) coups.push_back(tous[i]);
    if (coups.empty()) coups.assign(tous, tous + nbTous);
    if (bilan) {
        bilan->echantillons = 0;
        bilan->noeuds = 0;
        bilan->coups = int(coups.size());
        bilan->moyennes.clear();
    }
    if (coups.size() == 1) return coups[0];

    TAlea alea(graine);
    // A short memory forgets some of the ranks it was shown.
    TVue vue = vueEntiere;
    if (reglages_.oubli > 0)
        for (int c = 0; c < NbColonnesPlateau; ++c)
            for (int l = 0; l < NbLignes; ++l)
                if (vue.EstEnnemie(c, l) && vue.Connu(c, l).revele && alea.Chance(reglages_.oubli))
                    vue.Oublie(c, l);

    // Worth of each kind for each side; a spy is worth much while the enemy's marshal lives.
    for (int couleur : {x.moi, x.lui}) {
        const int autre = couleur == x.moi ? x.lui : x.moi;
        for (int t = 1; t <= Codes::NbTypes; ++t) x.valeur[couleur][t] = ValeurBase[t];
        x.valeur[couleur][Codes::Espion] = vue.Pris(autre)[Codes::Marechal] ? 15 : 150;
    }

    // The position as we know it; the unknown enemy pieces are filled in by each draw.
    TNoeud base;
    base.p = vue.Position();
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            // With `vueAdverse`, one of our scouts that the enemy saw run is known to it too.
            base.reveles[Indice(c, l)] =
                vue.Connu(c, l).revele ||
                (reglages_.vueAdverse && vue.EstPropre(c, l) && vue.Connu(c, l).eclaireur);
            base.bouges[Indice(c, l)] = vue.EstPropre(c, l) && vue.Connu(c, l).bouge;
            const int code = vue.Case(c, l);
            if (Codes::EstDrapeau(code) && Codes::Couleur(code) == x.moi)
                x.drapeauPropre = Indice(c, l);
        }
    int drapeauConnu = -1;
    TTirage tirage(vue, base, drapeauConnu);
    if (reglages_.devineDemineurs) tirage.DevineDemineurs(x.drapeauPropre);

    // One goal for every drawn position, the known flag or the likeliest one, so that the
    // pieces keep one direction from a decision to the next.
    x.drapeauEnnemi = drapeauConnu >= 0 ? drapeauConnu : tirage.DrapeauProbable();
    x.drapeauSur = drapeauConnu >= 0 || tirage.Candidats() == 1;
    if (x.drapeauEnnemi >= 0)
        for (int miner = 0; miner < 2; ++miner)
            Chemins(base.p, x.lui, x.drapeauEnnemi, miner == 1, x.chemin[miner]);

    tirage.PourChaqueInconnue([&](int k) { base.incertains[k] = true; });
    if (reglages_.esperance) Espere(tirage, base, graine, x);
    if (reglages_.vueAdverse) Croyances(vue, x);

    constexpr int Infini = std::numeric_limits<int>::max() / 2;
    std::vector<long> sommes(coups.size(), 0);
    int nbEchantillons = 0;
    for (int e = 0; e < reglages_.echantillons; ++e) {
        TNoeud n = base;
        tirage.Tire(n, alea);
        std::vector<int> scores(coups.size(), 0);
        for (std::size_t i = 0; i < coups.size() && !x.Arrete(); ++i) {
            TNoeud fils = n;
            const TIssue issue = JoueNoeud(fils, coups[i]);
            ++x.noeuds;
            scores[i] = issue.drapeauPris
                            ? PriseDrapeau(fils, 0, x)
                            : Cherche(fils, x.lui, reglages_.profondeur - 1, 1, -Infini, Infini, x);
        }
        if (x.horsDelai) break; // this drawn position is dropped, the others stand
        if (x.Arrete()) return std::nullopt;
        for (std::size_t i = 0; i < coups.size(); ++i) sommes[i] += scores[i];
        ++nbEchantillons;
        if (x.noeuds >= x.limiteNoeuds) break;
        if (reglages_.millisecondesDur > 0 && !x.limiteDure)
            x.limiteDure = debut + std::chrono::milliseconds(reglages_.millisecondesDur);
        if (reglages_.millisecondesMax > 0 &&
            TempsCalcul() - debut > std::chrono::milliseconds(reglages_.millisecondesMax) &&
            !Indecis(sommes, nbEchantillons))
            break;
    }

    // The best average, a shuttle discouraged before it is forbidden, ties broken by the seed.
    std::size_t choix = 0;
    double meilleur = -1e18;
    for (std::size_t i = 0; i < coups.size(); ++i) {
        double s = double(sommes[i]) / nbEchantillons;
        const TCoup& m = coups[i];
        const int navette = vue.Navette(m);
        if (navette >= 2) s -= 6.0 * (navette - 1);
        // A beginner likes to strike an unknown piece with a strong one.
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        if (reglages_.audace && vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee) &&
            !vue.Connu(m.colonneArrivee, m.ligneArrivee).revele && Codes::Type(a) <= 4)
            s += reglages_.audace;
        s += alea.Reel() * 2.0;
        if (bilan && bilan->detaille) bilan->moyennes.emplace_back(m, s);
        if (s > meilleur) {
            meilleur = s;
            choix = i;
        }
    }
    if (bilan) {
        bilan->echantillons = nbEchantillons;
        bilan->noeuds = x.noeuds;
    }
    return coups[choix];
}
