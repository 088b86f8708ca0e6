// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include "Alea.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// The side's four rows counted from its back row: rang 0 is the back row, 3 the front row.
constexpr int NbRangs = 4;
constexpr int NbColonnes = Grille::NbColonnesPlateau;

// Front-row columns that face open ground rather than a lake.
constexpr bool Couloir(int colonne) {
    return colonne == 0 || colonne == 1 || colonne == 4 || colonne == 5 || colonne == 8 ||
           colonne == 9;
}

class TComposition {
public:
    explicit TComposition(std::uint64_t graine) : alea_(graine) {
        for (auto& rang : kinds_) rang.fill(0);
    }

    bool Libre(int rang, int colonne) const {
        return rang >= 0 && rang < NbRangs && colonne >= 0 && colonne < NbColonnes &&
               kinds_[rang][colonne] == 0;
    }
    int Type(int rang, int colonne) const { return kinds_[rang][colonne]; }
    void Met(int rang, int colonne, int type) { kinds_[rang][colonne] = type; }

    // Puts one piece of `type` on a free cell drawn with the given weights; a free cell of
    // any weight when no cell has a positive one. Returns the cell as 10 × rang + colonne.
    int Tire(int type, const std::function<double(int, int)>& poids) {
        double total = 0;
        for (int r = 0; r < NbRangs; ++r)
            for (int c = 0; c < NbColonnes; ++c)
                if (Libre(r, c)) total += std::max(0.0, poids(r, c));
        double x = alea_.Reel() * total;
        int dernier = -1;
        for (int r = 0; r < NbRangs; ++r)
            for (int c = 0; c < NbColonnes; ++c) {
                if (!Libre(r, c)) continue;
                const double w = total > 0 ? std::max(0.0, poids(r, c)) : 1.0;
                if (w <= 0) continue;
                dernier = 10 * r + c;
                if (total > 0) {
                    x -= w;
                    if (x < 0) {
                        Met(r, c, type);
                        return dernier;
                    }
                }
            }
        if (total <= 0) {
            // Uniform among the free cells.
            int n = 0;
            for (int r = 0; r < NbRangs; ++r)
                for (int c = 0; c < NbColonnes; ++c) n += Libre(r, c);
            int k = alea_.Entier(n);
            for (int r = 0; r < NbRangs; ++r)
                for (int c = 0; c < NbColonnes; ++c)
                    if (Libre(r, c) && k-- == 0) {
                        Met(r, c, type);
                        return 10 * r + c;
                    }
        }
        // Rounding left x just above zero: the last weighted cell.
        Met(dernier / 10, dernier % 10, type);
        return dernier;
    }

    TAlea& Alea() { return alea_; }

private:
    TAlea alea_;
    std::array<std::array<int, NbColonnes>, NbRangs> kinds_;
};

} // namespace

TPlacement ComposePlacement(int couleur, std::uint64_t graine) {
    using namespace Codes;
    TComposition p(graine ^ 0x5EED0F5E7B1ACE5ull);
    TAlea& alea = p.Alea();
    int bombes = NbParType[Bombe];

    // The flag on the back row, corners and edges a little more often (fewer sides to cover).
    const int drapeau = p.Tire(Drapeau, [](int r, int c) {
        if (r != 0) return 0.0;
        return (c == 0 || c == 9) ? 2.0 : (c == 1 || c == 8) ? 1.2 : 1.0;
    });
    const int fc = drapeau % 10;
    // Bombs on every side of the flag that an attacker could come from.
    const int cotes[3][2] = {{0, fc - 1}, {0, fc + 1}, {1, fc}};
    for (const auto& k : cotes)
        if (p.Libre(k[0], k[1])) {
            p.Met(k[0], k[1], Bombe);
            --bombes;
        }
    // Now and then a second layer in front of the front bomb.
    if (bombes > 0 && alea.Chance(0.25) && p.Libre(2, fc)) {
        p.Met(2, fc, Bombe);
        --bombes;
    }

    // A decoy: another back-row cell walled like the flag, holding a cheap piece.
    int leurre = -1;
    if (bombes >= 2 && alea.Chance(0.6)) {
        leurre = p.Tire(-1, [&](int r, int c) {
            if (r != 0 || std::abs(c - fc) < 3) return 0.0;
            return 1.0;
        });
        if (leurre >= 0) {
            const int lc = leurre % 10;
            p.Met(0, lc, 0); // kept free for the cheap piece placed below
            for (const auto& k : {std::array{1, lc}, std::array{0, lc - 1}, std::array{0, lc + 1}})
                if (bombes > 0 && p.Libre(k[0], k[1]) && (k[0] == 1 || alea.Chance(0.5))) {
                    p.Met(k[0], k[1], Bombe);
                    --bombes;
                }
            p.Met(0, lc, Sergent);
        }
    }
    // The other bombs in the back rows, a few blocking a lane now and then.
    while (bombes-- > 0)
        p.Tire(Bombe, [](int r, int c) {
            static constexpr double parRang[NbRangs] = {2.0, 3.0, 1.5, 0.3};
            return parRang[r] * ((r == 2 && Couloir(c)) ? 1.5 : 1.0);
        });

    // Strong pieces forward, the two best on different halves of the board.
    const int marechal = p.Tire(Marechal, [](int r, int) {
        static constexpr double parRang[NbRangs] = {0.1, 1.0, 4.0, 2.5};
        return parRang[r];
    });
    const bool gaucheMarechal = marechal % 10 < 5;
    const int general = p.Tire(General, [&](int r, int c) {
        static constexpr double parRang[NbRangs] = {0.1, 1.0, 4.0, 2.5};
        return parRang[r] * (((c < 5) != gaucheMarechal) ? 4.0 : 1.0);
    });
    // The spy beside the general, so that it can answer the enemy's marshal.
    const int gr = general / 10, gc = general % 10;
    p.Tire(Espion, [&](int r, int c) {
        const int d = std::abs(r - gr) + std::abs(c - gc);
        if (d == 1) return r < gr ? 12.0 : 6.0;
        return r >= 1 ? 0.5 : 0.05;
    });
    for (int i = 0; i < NbParType[Colonel]; ++i)
        p.Tire(Colonel, [](int r, int) {
            static constexpr double parRang[NbRangs] = {0.3, 1.5, 2.0, 1.5};
            return parRang[r];
        });
    // Scouts mostly on the front row's open lanes and just behind.
    for (int i = 0; i < NbParType[Eclaireur]; ++i)
        p.Tire(Eclaireur, [](int r, int c) {
            static constexpr double parRang[NbRangs] = {0.3, 0.8, 1.5, 2.5};
            return parRang[r] * ((r == 3 && Couloir(c)) ? 2.0 : 1.0);
        });
    // Miners kept back for the end of the game.
    for (int i = 0; i < NbParType[Demineur]; ++i)
        p.Tire(Demineur, [](int r, int) {
            static constexpr double parRang[NbRangs] = {3.0, 3.0, 1.0, 0.3};
            return parRang[r];
        });
    for (int i = 0; i < NbParType[Commandant]; ++i)
        p.Tire(Commandant, [](int r, int) {
            static constexpr double parRang[NbRangs] = {0.5, 1.5, 2.0, 2.0};
            return parRang[r];
        });
    // What is left (captains, lieutenants, sergeants) anywhere: a mixed front.
    for (int type : {Capitaine, Lieutenant, Sergent}) {
        const int n = NbParType[type] - (type == Sergent && leurre >= 0 ? 1 : 0);
        for (int i = 0; i < n; ++i) p.Tire(type, [](int, int) { return 1.0; });
    }

    TPlacement resultat{};
    const int decalage = couleur == CouleurRouge ? 0 : DecalageBleu;
    const int premiere = PremiereLignePlacement(couleur);
    for (int r = 0; r < NbRangs; ++r)
        for (int c = 0; c < NbColonnes; ++c) {
            const int ligne = couleur == CouleurRouge ? 9 - r : r;
            resultat[10 * (ligne - premiere) + c] = p.Type(r, c) + decalage;
        }
    return resultat;
}

void PosePlacement(TPosition& p, int couleur, const TPlacement& placement) {
    const int premiere = PremiereLignePlacement(couleur);
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        p.FixeCase(i % 10, premiere + i / 10, placement[i]);
}

bool PlacementLegal(const TPosition& p, int couleur) {
    int compte[Codes::NbTypes + 1] = {};
    const int premiere = PremiereLignePlacement(couleur);
    for (int c = 0; c < Grille::NbColonnes; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) {
            const int code = p.Case(c, l);
            if (!Codes::EstPiece(code)) continue;
            const bool zone = c < Grille::NbColonnesPlateau && l >= premiere && l < premiere + 4;
            if (Codes::Couleur(code) != couleur) {
                if (zone) return false;
                continue;
            }
            if (!zone) return false;
            ++compte[Codes::Type(code)];
        }
    for (int t = 1; t <= Codes::NbTypes; ++t)
        if (compte[t] != Codes::NbParType[t]) return false;
    return true;
}
