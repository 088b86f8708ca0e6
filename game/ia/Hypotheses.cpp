// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hypotheses.h"

#include "Evaluation.h"

#include <algorithm>
#include <array>

using namespace Grille;

namespace Moteur {

// Guesses what the enemy's unidentified pieces may be. The constructor works out which kinds are
// still unplaced and how likely each unmoved piece is to be the flag; Tire then deals those kinds
// at random over the unknown cells of a node, and can be called again and again because it works
// on copies. Espere averages many such deals into what our attacks can expect, and Croyances does
// the reverse, judging our hidden pieces as the enemy sees them. Both fill tables of TContexte
// that the evaluation reads, and need its sides and piece values set first.
TTirage::TTirage(const TVue& vue, TNoeud& base, int& drapeauEnnemiConnu) {
    const int lui = vue.CouleurEnnemie();
    decalage_ = lui == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    // The full set less the pieces taken; the loop below then removes those identified on the
    // board, which leaves the kinds to deal.
    for (int t = 1; t <= Codes::NbTypes; ++t) reste_[t] = Codes::NbParType[t] - vue.Pris(lui)[t];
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
                // Written into the base position as a settled piece, so the draws, which touch
                // only inconnues_, leave it alone.
                base.p.FixeCase(c, l, Codes::Eclaireur + decalage_);
            } else {
                // Rows are counted from the enemy's own edge: row 0 for blue, row 9 for red, both
                // giving 0.
                const int rang = lui == Codes::CouleurBleue ? l : 9 - l;
                inconnues_.push_back({indice, rang, k.bouge, 0});
            }
        }
    // Tire sums these counts, and one below zero would hide kinds that are still to be dealt.
    for (int t = 1; t <= Codes::NbTypes; ++t) reste_[t] = std::max(0, reste_[t]);
    PeseDrapeau(vue);
}

// The weight is a factor for the row times one for the four neighbours. An unmoved piece in a back
// corner, with a known bomb on one side and an unmoved unknown piece on the other, gets 4.0 * (1 +
// 0.3 + 0.3 + 2.5 + 0.5) = 18.4. A piece that has moved keeps weight 0.
void TTirage::PeseDrapeau(const TVue& vue) {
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
        classement_.emplace_back(u.poidsDrapeau, u.indice);
        if (u.poidsDrapeau > poidsProbable_) {
            poidsProbable_ = u.poidsDrapeau;
            probable_ = u.indice;
        }
    }
    // With no flag left to place, no piece counts as a candidate, though the ranking is still
    // filled.
    if (reste_[Codes::Drapeau] == 0) candidats_ = 0;
    // Stable, so that equal weights keep the order in which the board was read.
    std::stable_sort(classement_.begin(), classement_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
}

// Draws one piece not yet given a kind, with a chance in proportion to its weight, or returns -1
// when none has any. With weights 4, 0 and 6 and a draw of 0.5, r starts at 5, drops to 1 after
// the first, skips the second and goes below zero on the third, which is chosen. `poids` is the
// caller's scratch space, as long as inconnues_.
template <typename F>
int TTirage::Pioche(const std::vector<int>& types, std::vector<double>& poids, TAlea& alea,
                    F&& poidsDe) const {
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
    // If rounding leaves r at zero or above after the last piece, the last one with a weight is
    // taken.
    return dernier;
}

// Deals every unknown piece a kind and returns the flag's cell, or -1 when none was placed. The
// flag and bombs go first because only unmoved pieces can take them; dealt later, they could find
// those places filled. The bombs also need the flag's cell, as they gather around it.
int TTirage::Tire(TNoeud& n, TAlea& alea) const {
    int reste[13];
    std::copy(std::begin(reste_), std::end(reste_), reste);
    std::vector<int> types(inconnues_.size(), 0);
    std::vector<double> poids(inconnues_.size(), 0.0);
    int drapeau = -1;
    int taille = 0;
    for (int t = 1; t <= Codes::NbTypes; ++t) taille += reste[t];
    // The steps below expect a piece for each kind left; with more kinds than pieces, each piece
    // draws from the surplus instead.
    if (taille > int(inconnues_.size())) return TireParmiPlus(n, alea, reste);

    if (reste[Codes::Drapeau] > 0) {
        const int i = Pioche(types, poids, alea,
                             [](const TInconnue& u) { return u.bouge ? 0 : u.poidsDrapeau; });
        if (i >= 0) {
            types[i] = Codes::Drapeau;
            drapeau = inconnues_[i].indice;
            --reste[Codes::Drapeau];
        }
    }
    while (reste[Codes::Bombe] > 0) {
        const int i = Pioche(types, poids, alea, [&](const TInconnue& u) {
            if (u.bouge) return 0.0;
            if (drapeau >= 0 && Distance(u.indice, drapeau) == 1) return 6.0;
            return u.rang <= 1 ? 1.5 : 1.0;
        });
        // No unmoved piece is left to take a bomb, so the rest of them stay undealt.
        if (i < 0) break;
        types[i] = Codes::Bombe;
        --reste[Codes::Bombe];
    }
    // The spy, when asked, most likely on a piece that moved up to our marshal.
    if (cibleEspion_ >= 0 && reste[Codes::Espion] > 0) {
        const int i = Pioche(types, poids, alea, [&](const TInconnue& u) {
            if (!u.bouge) return 1.0;
            const int d = Distance(u.indice, cibleEspion_);
            return d <= 2 ? 17.0 : d == 3 ? 9.0 : 1.0;
        });
        if (i >= 0) {
            types[i] = Codes::Espion;
            --reste[Codes::Espion];
        }
    }
    // The miners first, when asked, most likely on the pieces nearest our flag.
    while (cibleDemineurs_ >= 0 && reste[Codes::Demineur] > 0) {
        const int i = Pioche(types, poids, alea, [&](const TInconnue& u) {
            // A piece two cells from the target weighs 1 + 8 * 5 = 41, one seven or more cells
            // away just 1, so no piece is ruled out.
            return 1.0 + 8.0 * std::max(0, 7 - Distance(u.indice, cibleDemineurs_));
        });
        if (i < 0) break;
        types[i] = Codes::Demineur;
        --reste[Codes::Demineur];
    }
    Complete(types, reste, n, alea);
    return drapeau;
}

void TTirage::Complete(std::vector<int>& types, const int* reste, TNoeud& n, TAlea& alea) const {
    // The movable kinds left, shuffled over the remaining pieces.
    std::vector<int> sac;
    for (int t = 1; t <= Codes::Espion; ++t)
        for (int j = 0; j < reste[t]; ++j) sac.push_back(t);
    alea.Melange(sac);
    std::size_t prochain = 0;
    for (std::size_t i = 0; i < inconnues_.size(); ++i) {
        // The bag can run short when a bomb or the flag found no place; a sergeant then fills the
        // gap, so no unknown cell keeps the piece of an earlier draw.
        if (types[i] == 0) types[i] = prochain < sac.size() ? sac[prochain++] : Codes::Sergent;
        const int k = inconnues_[i].indice;
        n.p.FixeCase(k / 10, k % 10, types[i] + decalage_);
    }
}

// Moved pieces draw in the first pass, since they can only be movable kinds, which the unmoved
// ones might otherwise use up. The flag may stay undrawn, and the result is then -1.
int TTirage::TireParmiPlus(TNoeud& n, TAlea& alea, int* reste) const {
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
                // Walks the counts until r falls inside one: with one piece of kind 1, three of
                // kind 2 and r = 2, kind 1 takes r down to 1, which falls in kind 2.
                for (type = 1; r >= reste[type]; ++type) r -= reste[type];
                --reste[type];
            }
            if (type == Codes::Drapeau) drapeau = u.indice;
            n.p.FixeCase(u.indice / 10, u.indice % 10, type + decalage_);
        }
    return drapeau;
}

void Espere(const TTirage& tirage, const TNoeud& base, std::uint64_t graine, TContexte& x) {
    constexpr int Tirages = 48;
    std::array<std::array<std::uint8_t, 13>, NbCasesPlateau> compte{};
    TAlea alea(TAlea::Melange(graine ^ 0x6A09E667F3BCC909ull));
    // One node serves all the draws, as each draw overwrites every unknown cell.
    TNoeud n = base;
    for (int i = 0; i < Tirages; ++i) {
        tirage.Tire(n, alea);
        tirage.PourChaqueInconnue(
            [&](int k) { ++compte[k][Codes::Type(n.p.Case(k / 10, k % 10))]; });
    }
    const int nous = x.moi == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    const int eux = x.lui == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    int gain[11][13] = {};
    // No threat is counted here; MeilleureCapture adds it to the expected gain itself.
    for (int a = 1; a <= Codes::Espion; ++a)
        for (int t = 1; t <= Codes::NbTypes; ++t)
            gain[a][t] = GainCombat(a + nous, t + eux, x.moi, 0, x);
    std::array<long, 13> mobiles{};
    tirage.PourChaqueInconnue([&](int k) {
        for (int a = 1; a <= Codes::Espion; ++a) {
            long somme = 0;
            for (int t = 1; t <= Codes::NbTypes; ++t) somme += long(compte[k][t]) * gain[a][t];
            // The mean over the draws: a gain of 60 in 12 of them and a loss of 45 in 36 give (720
            // - 1620) / 48, cut to -18.
            x.espere[k][a] = std::int16_t(somme / Tirages);
        }
        // A piece that moves in the search cannot be a bomb or flag, so its table pools just the
        // movable kinds over all the unknown pieces.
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

void Croyances(const TVue& vue, TContexte& x) {
    std::array<int, 13> caches{};
    int immobiles = 0; // our hidden pieces the enemy never saw move
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            if (!vue.EstPropre(c, l)) continue;
            const TConnu& k = vue.Connu(c, l);
            // The enemy already knows these, so they are not among the ranks it has to guess.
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
            // A flat 300, so the hope of finding the flag does not swamp the other kinds in the
            // average.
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
                // An unmoved piece may still be a movable one. With 10 unmoved hidden pieces, 7 of
                // them bombs or flag, the movable kinds share a chance of 3/10 and the fixed ones
                // 7/10.
                if (immobiles > 0) immobile += p * double(immobiles - fixes) / immobiles * g;
            } else if (immobiles > 0) {
                immobile += double(caches[t]) / immobiles * g;
            }
        }
        // With no hidden movable piece the gain stays 0, which EnnemiAttaque reads as an attack
        // not worth making.
        x.croit[1][a] = std::int16_t(mobiles > 0 ? bouge : 0);
        x.croit[0][a] = std::int16_t(immobile);
    }
}

} // namespace Moteur
