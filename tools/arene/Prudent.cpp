// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prudent.h"

#include "game/ia/Alea.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A plain worth for each kind, as a beginner would count it.
constexpr double Valeur[13] = {0, 100, 80, 60, 45, 30, 20, 12, 25, 8, 40, 0, 1000};

constexpr int dc[4] = {0, 0, -1, 1};
constexpr int dl[4] = {-1, 1, 0, 0};

// How many of each enemy kind can still stand on the board unseen.
std::array<int, 13> KindsInconnus(const TVue& vue) {
    std::array<int, 13> reste{};
    const int lui = vue.CouleurEnnemie();
    for (int t = 1; t <= Codes::NbTypes; ++t) reste[t] = Codes::NbParType[t] - vue.Pris(lui)[t];
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l)
            if (vue.EstEnnemie(c, l) && Codes::EstPiece(vue.Case(c, l)))
                --reste[Codes::Type(vue.Case(c, l))];
    for (int& r : reste) r = std::max(0, r);
    return reste;
}

// Whether an enemy piece that beats `code` is known to stand beside (c, l), the cell
// `ignore` (the piece being attacked) aside.
bool MenaceConnue(const TVue& vue, int code, int c, int l, int cIgnore = -1, int lIgnore = -1) {
    for (int d = 0; d < 4; ++d) {
        const int cc = c + dc[d];
        const int ll = l + dl[d];
        if (!Grille::DansPlateau(cc, ll) || (cc == cIgnore && ll == lIgnore)) continue;
        if (!vue.EstEnnemie(cc, ll) || !vue.Connu(cc, ll).revele) continue;
        const int e = vue.Case(cc, ll);
        if (Codes::EstImmobile(e)) continue;
        if (Regles::ResoudCombat(e, code) == Combat::Gagne) return true;
    }
    return false;
}

} // namespace

double TJoueurPrudent::GainAttendu(const TVue& vue, int code, int colonne, int ligne) {
    const double va = Valeur[Codes::Type(code)];
    auto gain = [&](int cible) {
        const int r = Regles::ResoudCombat(code, cible);
        if (r == Combat::Perd) return -va;
        if (r == Combat::Egalite) return Valeur[Codes::Type(cible)] - va;
        return Valeur[Codes::Type(cible)];
    };
    const int cible = vue.Case(colonne, ligne);
    if (Codes::EstPiece(cible)) return gain(cible);
    const TConnu& k = vue.Connu(colonne, ligne);
    const std::array<int, 13> reste = KindsInconnus(vue);
    const int decalage = vue.CouleurEnnemie() == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    double somme = 0, poids = 0;
    for (int t = 1; t <= Codes::NbTypes; ++t) {
        if (reste[t] == 0) continue;
        if (k.bouge && (t == Codes::Bombe || t == Codes::Drapeau)) continue;
        if (k.eclaireur && t != Codes::Eclaireur) continue;
        somme += reste[t] * gain(t + decalage);
        poids += reste[t];
    }
    return poids > 0 ? somme / poids : 0;
}

TPlacement TJoueurPrudent::Placement(int couleur, std::uint64_t graine) const {
    // Rows counted from the back: 0 is the back row. The flag on the back row, bombs on
    // both sides of it and in front of it, the other bombs on the second row; the rest
    // shuffled, miners and the spy kept towards the back.
    TAlea alea(graine);
    TRangs rangs{};
    const int colonne = alea.Entier(10);
    rangs[0][std::size_t(colonne)] = Codes::Drapeau;
    int bombes = Codes::NbParType[Codes::Bombe];
    auto bombe = [&](int r, int c) {
        if (c < 0 || c > 9 || rangs[std::size_t(r)][std::size_t(c)] != 0 || bombes == 0) return;
        rangs[std::size_t(r)][std::size_t(c)] = Codes::Bombe;
        --bombes;
    };
    bombe(0, colonne - 1);
    bombe(0, colonne + 1);
    bombe(1, colonne);
    while (bombes > 0) bombe(1 + alea.Entier(2), alea.Entier(10));
    std::vector<int> arriere, autres;
    for (int t = 1; t <= Codes::Espion; ++t)
        for (int j = 0; j < Codes::NbParType[t]; ++j)
            (t == Codes::Demineur || t == Codes::Espion ? arriere : autres).push_back(t);
    alea.Melange(autres);
    // Back rows first for the miners and the spy, then everything else front to back.
    std::size_t a = 0, b = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 10; ++c) {
            int& t = rangs[std::size_t(r)][std::size_t(c)];
            if (t != 0) continue;
            if (r <= 1 && a < arriere.size() && alea.Chance(0.5)) {
                t = arriere[a++];
            } else if (b < autres.size()) {
                t = autres[b++];
            } else {
                t = arriere[a++];
            }
        }
    return PlacementDesRangs(rangs, couleur);
}

std::optional<TCoup> TJoueurPrudent::Choisit(const TVue& vue, std::uint64_t graine) const {
    TCoup coups[Regles::MaxCoups];
    const int nb = vue.Coups(coups);
    if (nb == 0) return std::nullopt;
    TAlea alea(graine);
    const int avant = vue.Couleur() == Codes::CouleurBleue ? 1 : -1;

    // The best attack whose expected exchange is favourable; cheap pieces probe.
    int meilleure = -1;
    double meilleurGain = 0;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = coups[i];
        if (!vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee)) continue;
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        double g = GainAttendu(vue, a, m.colonneArrivee, m.ligneArrivee);
        const bool inconnue = !vue.Connu(m.colonneArrivee, m.ligneArrivee).revele;
        if (inconnue && Valeur[Codes::Type(a)] <= 12) g += 6; // what the probe shows
        g += alea.Reel();
        if (g > meilleurGain) {
            meilleurGain = g;
            meilleure = i;
        }
    }
    if (meilleure >= 0) return coups[meilleure];

    // A piece beside a known stronger enemy steps away to a safe cell.
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = coups[i];
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        if (vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee)) continue;
        if (!MenaceConnue(vue, a, m.colonneDepart, m.ligneDepart)) continue;
        if (!MenaceConnue(vue, a, m.colonneArrivee, m.ligneArrivee)) return m;
    }

    // Otherwise a slow advance: a safe step forward, else a safe step sideways, drawn at
    // random and never back along the piece's last move.
    std::vector<int> devant, cote;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = coups[i];
        if (vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee)) continue;
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        if (MenaceConnue(vue, a, m.colonneArrivee, m.ligneArrivee)) continue;
        if (vue.Navette(m) > 1) continue;
        const int pas = (m.ligneArrivee - m.ligneDepart) * avant;
        if (pas > 0)
            devant.push_back(i);
        else if (pas == 0)
            cote.push_back(i);
    }
    if (!devant.empty() && (cote.empty() || alea.Chance(0.7)))
        return coups[devant[std::size_t(alea.Entier(int(devant.size())))]];
    if (!cote.empty()) return coups[cote[std::size_t(alea.Entier(int(cote.size())))]];
    // Nothing safe and new: any move but an attack it expects to lose much.
    std::vector<int> reste;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = coups[i];
        if (vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee) &&
            GainAttendu(vue, vue.Case(m.colonneDepart, m.ligneDepart), m.colonneArrivee,
                        m.ligneArrivee) < -20)
            continue;
        reste.push_back(i);
    }
    if (!reste.empty()) return coups[reste[std::size_t(alea.Entier(int(reste.size())))]];
    return coups[alea.Entier(nb)];
}
