// SPDX-License-Identifier: GPL-3.0-or-later
#include "Attente.h"

#include "tools/arene/Prudent.h"

#include "game/ia/Alea.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr int dc[4] = {0, 0, -1, 1};
constexpr int dl[4] = {-1, 1, 0, 0};

// A set-up is built as four rows counted from the back (TRangs), then written out.

// Fills the empty cells of `rangs` with the kinds not yet placed, shuffled.
void Complete(TRangs& rangs, TAlea& alea) {
    int reste[13];
    for (int t = 1; t <= Codes::NbTypes; ++t) reste[t] = Codes::NbParType[t];
    for (const auto& r : rangs)
        for (int t : r)
            if (t) --reste[t];
    std::vector<int> sac;
    for (int t = 1; t <= Codes::NbTypes; ++t)
        for (int j = 0; j < reste[t]; ++j) sac.push_back(t);
    alea.Melange(sac);
    std::size_t k = 0;
    for (auto& r : rangs)
        for (int& t : r)
            if (t == 0) t = sac[k++];
}

// Puts kind `t` in (r, c) if the cell is on the four rows and still empty.
bool Pose(TRangs& rangs, int r, int c, int t) {
    if (r < 0 || r > 3 || c < 0 || c > 9) return false;
    int& cell = rangs[std::size_t(r)][std::size_t(c)];
    if (cell != 0) return false;
    cell = t;
    return true;
}

// The row of a board line counted from the viewer's back row (0 is its back row).
int Rang(const TVue& vue, int ligne) {
    return vue.Couleur() == Codes::CouleurBleue ? ligne : 9 - ligne;
}

// Whether an enemy piece known to beat `code` stands beside (c, l), or within two cells with
// `large`.
bool Menace(const TVue& vue, int code, int c, int l, bool large = false) {
    for (int cc = c - 2; cc <= c + 2; ++cc)
        for (int ll = l - 2; ll <= l + 2; ++ll) {
            const int d = std::abs(cc - c) + std::abs(ll - l);
            if (d == 0 || d > (large ? 2 : 1) || !Grille::DansPlateau(cc, ll)) continue;
            if (!vue.EstEnnemie(cc, ll) || !vue.Connu(cc, ll).revele) continue;
            const int e = vue.Case(cc, ll);
            if (!Codes::EstImmobile(e) && Regles::ResoudCombat(e, code) == Combat::Gagne)
                return true;
        }
    return false;
}

// The cell of the viewer's own flag, −1 when it has none.
int DrapeauPropre(const TVue& vue) {
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l)
            if (vue.EstPropre(c, l) && Codes::EstDrapeau(vue.Case(c, l))) return c * 10 + l;
    return -1;
}

int Distance(int k, int c, int l) {
    return std::abs(k / 10 - c) + std::abs(k % 10 - l);
}

bool Attaque(const TVue& vue, const TCoup& m) {
    return vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee);
}

bool Adjacent(const TCoup& m) {
    return std::abs(m.colonneArrivee - m.colonneDepart) +
               std::abs(m.ligneArrivee - m.ligneDepart) ==
           1;
}

const TCoup& Tire(const std::vector<TCoup>& v, TAlea& alea) {
    return v[std::size_t(alea.Entier(int(v.size())))];
}

} // namespace

std::string TJoueurAttente::Nom() const {
    switch (maniere_) {
    case Attentiste:
        return "attentiste";
    case Muraille:
        return "muraille";
    case Cache:
        return "cache";
    case Fuyard:
        return "fuyard";
    }
    return "attentiste";
}

TPlacement TJoueurAttente::Placement(int couleur, std::uint64_t graine) const {
    TAlea alea(graine ^ 0x5151u);
    TRangs rangs{};
    int bombes = Codes::NbParType[Codes::Bombe];
    auto bombe = [&](int r, int c) {
        if (bombes > 0 && Pose(rangs, r, c, Codes::Bombe)) --bombes;
    };
    auto bombesAuHasard = [&](int premier, int dernier, int eviteCellule) {
        while (bombes > 0) {
            const int r = premier + alea.Entier(dernier - premier + 1);
            const int c = alea.Entier(10);
            if (eviteCellule >= 0 && Distance(eviteCellule, c, r) <= 1) continue;
            bombe(r, c);
        }
    };
    if (maniere_ == Muraille) {
        // The flag on the back row away from the edges, bombs on its three sides and on the
        // two cells diagonally in front, one more in front of the front bomb; the strong
        // pieces in the gaps around the wall.
        const int c = 1 + alea.Entier(8);
        Pose(rangs, 0, c, Codes::Drapeau);
        bombe(0, c - 1);
        bombe(0, c + 1);
        bombe(1, c);
        bombe(1, c - 1);
        bombe(1, c + 1);
        bombe(2, c);
        const int gardes[] = {Codes::General,    Codes::Colonel,    Codes::Colonel,
                              Codes::Commandant, Codes::Commandant, Codes::Commandant};
        const int trous[][2] = {{0, c - 2}, {0, c + 2}, {2, c - 1}, {2, c + 1},
                                {1, c - 2}, {1, c + 2}, {3, c},     {2, c - 2}};
        int g = 0;
        for (const auto& t : trous)
            if (g < 6 && Pose(rangs, t[0], t[1], gardes[g])) ++g;
        bombesAuHasard(1, 2, -1);
    } else if (maniere_ == Cache) {
        // The flag on the second or third row, nothing but plain pieces beside it; on the
        // back row, well away, a plain piece walled in bombs like a flag.
        const int r = 1 + alea.Entier(2);
        const int c = alea.Entier(10);
        Pose(rangs, r, c, Codes::Drapeau);
        for (int d = 0; d < 4; ++d) {
            static constexpr int sortes[4] = {Codes::Sergent, Codes::Lieutenant, Codes::Capitaine,
                                              Codes::Sergent};
            Pose(rangs, r + dl[d], c + dc[d], sortes[d]);
        }
        int leurre = alea.Entier(10);
        while (std::abs(leurre - c) < 3) leurre = alea.Entier(10);
        Pose(rangs, 0, leurre, Codes::Eclaireur);
        bombe(0, leurre - 1);
        bombe(0, leurre + 1);
        bombe(1, leurre);
        bombesAuHasard(0, 2, c * 10 + r);
    } else {
        // The flag on the back row, bombs beside it and in front of it where they fit, the
        // other bombs on the rows in front.
        const int c = alea.Entier(10);
        Pose(rangs, 0, c, Codes::Drapeau);
        bombe(0, c - 1);
        bombe(0, c + 1);
        bombe(1, c);
        bombesAuHasard(1, 2, -1);
    }
    Complete(rangs, alea);
    return PlacementDesRangs(rangs, couleur);
}

std::optional<TCoup> TJoueurAttente::Choisit(const TVue& vue, std::uint64_t graine) const {
    TCoup tous[Regles::MaxCoups];
    const int nb = vue.Coups(tous);
    if (nb == 0) return std::nullopt;
    TAlea alea(graine);
    const int drapeau = DrapeauPropre(vue);

    // A strike on an enemy piece that came next to ours: the best expected exchange, when it
    // is not a loss (the runner strikes only what it knows it beats). The wall's keeper
    // strikes anything that reaches the flag's surroundings, whatever it costs.
    int meilleure = -1;
    double meilleurGain = -1e9;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = tous[i];
        if (!Attaque(vue, m) || !Adjacent(m)) continue;
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        double g = TJoueurPrudent::GainAttendu(vue, a, m.colonneArrivee, m.ligneArrivee);
        const bool connue = vue.Connu(m.colonneArrivee, m.ligneArrivee).revele;
        if (maniere_ == Fuyard && !connue) continue;
        const bool pres = drapeau >= 0 && Distance(drapeau, m.colonneArrivee, m.ligneArrivee) <= 2;
        if (maniere_ == Muraille && pres) g += 200;
        if (g < 0) continue;
        g += alea.Reel();
        if (g > meilleurGain) {
            meilleurGain = g;
            meilleure = i;
        }
    }
    if (meilleure >= 0) return tous[meilleure];

    // Runs from a known stronger piece: the runner from two cells away, the others from
    // beside it.
    const bool large = maniere_ == Fuyard;
    std::vector<TCoup> fuites;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = tous[i];
        if (Attaque(vue, m)) continue;
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        if (!Menace(vue, a, m.colonneDepart, m.ligneDepart, large)) continue;
        if (Menace(vue, a, m.colonneArrivee, m.ligneArrivee, large)) continue;
        fuites.push_back(m);
    }
    if (!fuites.empty()) {
        // Backwards first.
        std::vector<TCoup> arriere;
        for (const TCoup& m : fuites)
            if (Rang(vue, m.ligneArrivee) < Rang(vue, m.ligneDepart)) arriere.push_back(m);
        return Tire(arriere.empty() ? fuites : arriere, alea);
    }

    // Otherwise it waits: a quiet move at home (a piece out in front comes back first), never
    // next to a known stronger enemy piece. The pieces beside a hidden flag stay, and the
    // wall's guards stay near it.
    std::vector<TCoup> retours, calmes, dehors;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = tous[i];
        if (Attaque(vue, m)) continue;
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        if (Menace(vue, a, m.colonneArrivee, m.ligneArrivee)) continue;
        if (maniere_ == Cache && drapeau >= 0 &&
            Distance(drapeau, m.colonneDepart, m.ligneDepart) == 1)
            continue;
        if (maniere_ == Muraille && drapeau >= 0 && Codes::Type(a) <= Codes::Commandant &&
            Codes::Type(a) >= Codes::General &&
            Distance(drapeau, m.colonneArrivee, m.ligneArrivee) > 3)
            continue;
        const int depart = Rang(vue, m.ligneDepart);
        const int arrivee = Rang(vue, m.ligneArrivee);
        if (depart > 3 && arrivee < depart)
            retours.push_back(m);
        else if (arrivee <= 3)
            calmes.push_back(m);
        else if (arrivee == 4)
            dehors.push_back(m);
    }
    if (!retours.empty()) return Tire(retours, alea);
    if (!calmes.empty()) return Tire(calmes, alea);
    if (!dehors.empty()) return Tire(dehors, alea);

    // Nothing quiet left: any move but an attack it expects to lose much.
    std::vector<TCoup> reste;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = tous[i];
        if (Attaque(vue, m) &&
            TJoueurPrudent::GainAttendu(vue, vue.Case(m.colonneDepart, m.ligneDepart),
                                        m.colonneArrivee, m.ligneArrivee) < -20)
            continue;
        reste.push_back(m);
    }
    if (!reste.empty()) return Tire(reste, alea);
    return tous[alea.Entier(nb)];
}
