// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recherche.h"

#include "Evaluation.h"

#include <algorithm>
#include <limits>

using namespace Grille;

namespace Moteur {

namespace {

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

// Our attack with `m` on an enemy piece we do not know, `trait` being ours: what it can meet,
// then no further but, when the enemy decides from what it sees, the best capture it then has
// elsewhere (the attacker's fate is what it can meet).
int AttaqueInconnue(const TNoeud& n, const TCoup& m, int trait, const TContexte& x) {
    const int kD = Indice(m.colonneDepart, m.ligneDepart);
    const int kA = Indice(m.colonneArrivee, m.ligneArrivee);
    const int a = n.p.Case(m.colonneDepart, m.ligneDepart);
    int s = Evalue(n, trait, x, false) + GainEspere(n, a, kA, x);
    if (x.vueAdverse) s -= MeilleureCapture(n, x.lui, x, kD) * 3 / 4;
    return s;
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
            const int s = AttaqueInconnue(n, coups[i], trait, x);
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

// Scores every candidate move on one drawn position, as far as the budget goes.
void NoteCoups(const TNoeud& n, const std::vector<TCoup>& coups, int profondeur, TContexte& x,
               std::vector<int>& scores) {
    constexpr int Infini = std::numeric_limits<int>::max() / 2;
    for (std::size_t i = 0; i < coups.size() && !x.Arrete(); ++i) {
        TNoeud fils = n;
        const TIssue issue = JoueNoeud(fils, coups[i]);
        ++x.noeuds;
        scores[i] = issue.drapeauPris ? PriseDrapeau(fils, 0, x)
                                      : Cherche(fils, x.lui, profondeur - 1, 1, -Infini, Infini, x);
    }
}

} // namespace

std::optional<int> Echantillonne(const TTirage& tirage, const TNoeud& base,
                                 const std::vector<TCoup>& coups,
                                 const TReglagesOrdinateur& reglages,
                                 std::chrono::nanoseconds debut,
                                 std::chrono::steady_clock::time_point debutMur, TAlea& alea,
                                 TContexte& x, std::vector<long>& sommes) {
    // The time the decision has taken: the longer of processor and wall-clock time.
    auto ecoule = [&] {
        return std::max(
            x.horloges->calcul() - debut,
            std::chrono::duration_cast<std::chrono::nanoseconds>(x.horloges->mur() - debutMur));
    };
    int nbEchantillons = 0;
    for (int e = 0; e < reglages.echantillons; ++e) {
        TNoeud n = base;
        tirage.Tire(n, alea);
        std::vector<int> scores(coups.size(), 0);
        NoteCoups(n, coups, reglages.profondeur, x, scores);
        if (x.horsDelai) break; // this drawn position is dropped, the others stand
        if (x.Arrete()) return std::nullopt;
        for (std::size_t i = 0; i < coups.size(); ++i) sommes[i] += scores[i];
        ++nbEchantillons;
        if (x.noeuds >= x.limiteNoeuds) break;
        if (reglages.millisecondesDur > 0 && !x.limiteDure) {
            x.limiteDure = debut + std::chrono::milliseconds(reglages.millisecondesDur);
            x.limiteDureMur = debutMur + std::chrono::milliseconds(reglages.millisecondesDur);
        }
        if (reglages.millisecondesMax > 0 &&
            ecoule() > std::chrono::milliseconds(reglages.millisecondesMax) &&
            !Indecis(sommes, nbEchantillons))
            break;
    }
    return nbEchantillons;
}

} // namespace Moteur
