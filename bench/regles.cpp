// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the rules on a full 40-against-40 position: move checks per second over every
// piece and every target cell, and the generation of all legal moves of the side to move.
// Run on demand: bash bench/regles.sh

#include "core/Regles.h"

#include <chrono>
#include <cstdio>

namespace {

TPosition PositionComplete(std::time_t graine) {
    TPosition p = TPosition::Nouvelle();
    Regles::RemplitReserve(p, Codes::JoueurRouge);
    Regles::PlacementAutomatique(p, graine);
    Regles::Retourne(p);
    Regles::RemplitReserve(p, Codes::JoueurBleu);
    Regles::PlacementAutomatique(p, graine + 1);
    Regles::Retourne(p);
    return p;
}

double Secondes(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main() {
    using horloge = std::chrono::steady_clock;
    const TPosition p = PositionComplete(1700000000);

    // Move checks: every piece of the board against every board cell.
    long long verifications = 0;
    long long permis = 0;
    const auto debut = horloge::now();
    for (int tour = 0; tour < 400; ++tour)
        for (int cD = 0; cD < 10; ++cD)
            for (int lD = 0; lD < 10; ++lD) {
                if (!Codes::EstPiece(p.Case(cD, lD))) continue;
                for (int cA = 0; cA < 10; ++cA)
                    for (int lA = 0; lA < 10; ++lA) {
                        const bool vide = p.Libre(cA, lA);
                        permis += Regles::VerifieDeplacement(p, cD, lD, cA, lA, vide, true) == 0;
                        ++verifications;
                    }
            }
    const double tVerif = Secondes(horloge::now() - debut);

    // All legal moves of each side.
    TCoup coups[Regles::MaxCoups];
    long long generations = 0;
    long long total = 0;
    const auto debut2 = horloge::now();
    for (int tour = 0; tour < 1000000; ++tour) {
        total +=
            Regles::GenereCoups(p, tour % 2 ? Codes::CouleurRouge : Codes::CouleurBleue, coups);
        ++generations;
    }
    const double tGen = Secondes(horloge::now() - debut2);

    const double parSeconde = double(verifications) / tVerif;
    const double nsGeneration = tGen / double(generations) * 1e9;
    std::printf("Vérifications de coups : %lld en %.3f s, %.1f millions par seconde "
                "(objectif 20 : %.2f×)\n",
                verifications, tVerif, parSeconde / 1e6, parSeconde / 20e6);
    std::printf("  dont permises : %lld\n", permis);
    std::printf("Génération de tous les coups : %.0f ns par position complète, %.1f coups "
                "en moyenne (objectif 1000 ns : %.2f×)\n",
                nsGeneration, double(total) / double(generations), 1000.0 / nsGeneration);
    return 0;
}
