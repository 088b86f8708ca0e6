// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's decision time on generated positions, on one core: positions reached by
// playing a seeded game between the computer and the uniform player for a drawn number of
// moves, then one decision timed there. Prints the distribution of the decision times and
// the positions searched per second of processor time on one core (and the same decisions'
// wall-clock times), for one level (0 Facile, 1
// Moyen, 2 Difficile).
//   kt_bench_ia [positions] [graine] [niveau]

#include "game/ia/Alea.h"
#include "tools/arene/Joueurs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A position of a game some moves in, with the view of the side to move.
bool Genere(std::uint64_t graine, TVue& vue) {
    TAlea alea(graine);
    const TJoueurOrdinateur ordinateur;
    const TJoueurUniforme uniforme;
    const TJoueur* joueurs[3] = {nullptr, &ordinateur, &uniforme};
    if (alea.Chance(0.5)) std::swap(joueurs[1], joueurs[2]);
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, Codes::CouleurRouge,
                  joueurs[1]->Placement(Codes::CouleurRouge, alea.Suivant()));
    PosePlacement(p, Codes::CouleurBleue,
                  joueurs[2]->Placement(Codes::CouleurBleue, alea.Suivant()));
    TVue vues[3] = {TVue(Codes::CouleurRouge), TVue::Initiale(p, Codes::CouleurRouge),
                    TVue::Initiale(p, Codes::CouleurBleue)};
    const int coups = alea.Entier(300);
    int trait = Codes::CouleurRouge;
    for (int i = 0; i < coups; ++i) {
        const auto m = joueurs[trait]->Choisit(vues[trait], alea.Suivant());
        if (!m) return false;
        const TIssue issue =
            Regles::Joue(p, m->colonneDepart, m->ligneDepart, m->colonneArrivee, m->ligneArrivee);
        const TEvenement e = EvenementPublic(*m, issue);
        vues[1].Applique(e);
        vues[2].Applique(e);
        if (issue.drapeauPris) return false;
        trait = trait == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge;
    }
    if (!Regles::PeutJouer(p, trait)) return false;
    vue = vues[trait];
    return true;
}

double Centile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char** argv) {
    const int nb = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const std::uint64_t graine = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int niveau = argc > 3 ? std::clamp(std::atoi(argv[3]), 0, NbNiveaux - 1) : nvMoyen;
    const TOrdinateur moteur(TReglagesOrdinateur::DuNiveau(niveau));
    std::vector<double> temps, tempsMur, noeuds;
    double tempsTotal = 0, noeudsTotal = 0;
    long coupsTotal = 0;
    for (int i = 0; int(temps.size()) < nb && i < nb * 10; ++i) {
        TVue vue(Codes::CouleurRouge);
        if (!Genere(TAlea::Melange(graine * 7919 + std::uint64_t(i)), vue)) continue;
        TBilanDecision bilan;
        const auto debut = TempsCalcul();
        const auto debutMur = std::chrono::steady_clock::now();
        moteur.Choisit(vue, std::uint64_t(i), nullptr, &bilan);
        temps.push_back(std::chrono::duration<double, std::milli>(TempsCalcul() - debut).count());
        tempsMur.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debutMur)
                .count());
        noeuds.push_back(double(bilan.noeuds));
        tempsTotal += temps.back();
        noeudsTotal += double(bilan.noeuds);
        coupsTotal += bilan.coups;
    }
    if (temps.empty()) return 1;
    static const char* noms[NbNiveaux] = {"facile", "moyen", "difficile"};
    std::printf("niveau %s\n", noms[niveau]);
    std::printf("décisions : %zu positions, %.1f coups candidats en moyenne\n", temps.size(),
                double(coupsTotal) / double(temps.size()));
    std::printf("temps (ms) : médiane %.2f, 90e centile %.2f, 99e centile %.2f, max %.2f\n",
                Centile(temps, 0.5), Centile(temps, 0.9), Centile(temps, 0.99),
                Centile(temps, 1.0));
    std::printf("temps réel (ms) : médiane %.2f, 90e centile %.2f, 99e centile %.2f, max %.2f\n",
                Centile(tempsMur, 0.5), Centile(tempsMur, 0.9), Centile(tempsMur, 0.99),
                Centile(tempsMur, 1.0));
    std::printf("positions cherchées : médiane %.0f, max %.0f\n", Centile(noeuds, 0.5),
                Centile(noeuds, 1.0));
    std::printf("positions cherchées par seconde : %.0f\n", noeudsTotal / (tempsTotal / 1000.0));
    return 0;
}
