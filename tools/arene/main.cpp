// SPDX-License-Identifier: GPL-3.0-or-later
// kt_arene: whole games with no window between two players, from seeds, sides alternated.
//   kt_arene --parties 400 --graine 1 ordinateur uniforme
// The first player plays red in the even games and blue in the odd ones. The last line
// gives the first player's wins, losses and draws. With --reseau each game goes through a
// TCP connection on the loopback between two sides that each hold only their own set-up;
// with --serveur nats://host:port each game goes through that message server instead. The
// results are the same, move for move.

#include "game/ia/Alea.h"
#include "tools/arene/Match.h"
#include "tools/arene/Reseau.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Goes to stderr, which keeps it out of the results on stdout. The callers in main then return 2.
void Usage() {
    std::fprintf(
        stderr, "usage : kt_arene [--parties N] [--graine G] [--fils F] [--coups-max C] [--detail] "
                "[--reseau | --serveur nats://hôte:port] joueur1 joueur2\n"
                "joueurs : ordinateur, ordinateur:facile, ordinateur:moyen, ordinateur:difficile, "
                "uniforme, glouton, prudent, attentiste, muraille, cache, fuyard\n");
}

// Wilson's interval at 95 % for k successes out of n.
void Intervalle(int k, int n, double& bas, double& haut) {
    // The normal quantile for 95 %. With k = 50 and n = 100, p is 0.5, centre 0.5 and marge about
    // 0.096, which gives 0.404 to 0.596. n must not be zero; main passes the number of games,
    // which is at least 1.
    const double z = 1.959964;
    const double p = double(k) / n;
    const double d = 1 + z * z / n;
    const double centre = (p + z * z / (2.0 * n)) / d;
    const double marge = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / d;
    // With k = 0 or k = n one bound falls exactly on 0 or 1, and the clamp removes what rounding
    // may add beyond it. For 0 out of 100 the interval is 0 to about 0.037.
    bas = std::max(0.0, centre - marge);
    haut = std::min(1.0, centre + marge);
}

// What a side lost, kind by kind from the marshal to the flag.
void EcritPertes(const std::array<int, 13>& perdus) {
    // Kinds are numbered from 1, so slot 0 of the array is not printed.
    for (int t = 1; t <= Codes::NbTypes; ++t) std::printf(" %d", perdus[std::size_t(t)]);
}

// Takes its own copy of the values because nth_element reorders them; the caller's list keeps its
// order.
double Centile(std::vector<double> v, double q) {
    // Must come first: with no values, size() - 1 would wrap round to a huge index.
    if (v.empty()) return 0;
    // Nearest rank, with 0.5 added to round. For 10 values, q = 0.5 gives 5.0, so index 5, the
    // sixth smallest; q = 0 gives the minimum, and q = 1 gives 9.5, cut to 9, the maximum.
    const std::size_t i = std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + long(i), v.end());
    return v[i];
}

// One game move by move, each board drawn as red sees it (hidden ranks shown: this is the
// referee's view, for finding out why a game went as it did).
int Trace(const std::vector<std::string>& noms, std::uint64_t graine, int g, int coupsMax) {
    const auto premier = CreeJoueur(noms[0]);
    const auto second = CreeJoueur(noms[1]);
    // The same formula and the same choice of sides as in main's worker, so that number g here
    // replays game g of a run with the same --graine. Change both places together.
    const std::uint64_t s = TAlea::Melange(graine * 1000003ull + std::uint64_t(g));
    const bool premierRouge = g % 2 == 0;
    int n = 0;
    // Called by JouePartie as the game goes on; n numbers the moves from 1, so odd numbers are
    // red's.
    auto suivi = [&](const TPosition& p, const TCoup& m, const TIssue& issue) {
        ++n;
        std::printf("coup %d (%s) : %d,%d -> %d,%d  %s %d contre %d\n", n, n % 2 ? "rouge" : "bleu",
                    m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee,
                    issue.attaque ? "attaque" : "déplacement", issue.attaquant, issue.defenseur);
        for (int l = 0; l < 10; ++l) {
            for (int c = 0; c < 10; ++c) {
                const int code = p.Case(c, l);
                // Every square takes three characters so that the columns line up. A piece is its
                // colour letter and a sign picked by kind: 1 to 9 print as digits, 10 as E, 11 as
                // B and 12 as D.
                if (code == Codes::Vide)
                    std::printf("  .");
                else if (code == Codes::Lac)
                    std::printf("  ~");
                else
                    std::printf(" %c%c", Codes::EstRouge(code) ? 'r' : 'b',
                                "?123456789EBD"[Codes::Type(code)]);
            }
            std::printf("\n");
        }
    };
    // JouePartie expects red first, hence the swap in odd games.
    const TResultatPartie r = premierRouge ? JouePartie(*premier, *second, s, coupsMax, suivi)
                                           : JouePartie(*second, *premier, s, coupsMax, suivi);
    std::printf("vainqueur : %s%s\n",
                r.vainqueur == Codes::CouleurRouge   ? "rouge"
                : r.vainqueur == Codes::CouleurBleue ? "bleu"
                                                     : "aucun",
                r.blocage ? " (blocage)" : "");
    return 0;
}

} // namespace

// Reads the options, shares the games out among threads, then adds up the results on the main
// thread in game order. Returns 2 for bad arguments, 1 when a network game reported an error and 0
// otherwise.
int main(int argc, char** argv) {
    int parties = 400;
    std::uint64_t graine = 1;
    int fils = 2;
    int coupsMax = CoupsMaxPartie;
    bool detail = false;
    bool reseau = false;
    QString serveur;
    // Stays negative unless --trace gives a game number.
    long long trace = -1;
    std::vector<std::string> noms;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Reads the argument after the option and moves i past it. Fails when there is none or
        // when something follows the number, as in 12x.
        auto valeur = [&](long long& v) {
            if (i + 1 >= argc) return false;
            char* fin = nullptr;
            v = std::strtoll(argv[++i], &fin, 10);
            return fin && *fin == 0;
        };
        long long v = 0;
        // The && order matters: valeur consumes an argument just when the option name matches. A
        // value out of range, such as --parties 0, falls through the remaining tests to the usage
        // message.
        if (a == "--parties" && valeur(v) && v > 0 && v <= 1000000) {
            parties = int(v);
        } else if (a == "--graine" && valeur(v) && v >= 0) {
            graine = std::uint64_t(v);
        } else if (a == "--fils" && valeur(v) && v > 0 && v <= 64) {
            fils = int(v);
        } else if (a == "--coups-max" && valeur(v) && v > 0) {
            coupsMax = int(v);
        } else if (a == "--trace" && valeur(trace) && trace >= 0) {
        } else if (a == "--detail") {
            detail = true;
        } else if (a == "--reseau") {
            reseau = true;
        } else if (a == "--serveur" && i + 1 < argc) {
            // A server address implies network play, since only JouePartieReseau uses it.
            reseau = true;
            serveur = QString::fromUtf8(argv[++i]);
        } else if (!a.empty() && a[0] != '-') {
            noms.push_back(a);
        } else {
            Usage();
            return 2;
        }
    }
    // Builds both players once as a trial. The workers and Trace dereference what CreeJoueur
    // returns without testing it, so unknown names have to be turned away here.
    if (noms.size() != 2 || !CreeJoueur(noms[0]) || !CreeJoueur(noms[1])) {
        Usage();
        return 2;
    }

    // Leaves before the network options are looked at: a traced game goes through JouePartie even
    // with --reseau.
    if (trace >= 0) return Trace(noms, graine, int(trace), coupsMax);
    // The sockets need Qt's application object; each thread runs its own event loop.
    std::unique_ptr<QCoreApplication> application;
    if (reseau) application = std::make_unique<QCoreApplication>(argc, argv);
    std::atomic<int> echecs{0};

    // One slot per game, allocated before the threads start. Each thread writes to the slots of
    // its own games, so no lock is needed and the vector does not move.
    std::vector<TResultatPartie> resultats(static_cast<std::size_t>(parties));
    std::atomic<int> prochaine{0};
    auto travail = [&] {
        // Each thread has its own players; every game depends only on its seed.
        const auto premier = CreeJoueur(noms[0]);
        const auto second = CreeJoueur(noms[1]);
        // The atomic increment gives each number to a single thread. With 3 games and 2 threads, 0
        // and 1 go out first, then 2; the next draws, 3 and 4, end the loops. A slow game
        // therefore does not hold up the other threads.
        for (int g = prochaine++; g < parties; g = prochaine++) {
            // The factor exceeds the largest number of games, so neighbouring values of --graine
            // do not share inputs: a million games with 1 use 1000003 to 2000002, and 2 starts at
            // 2000006.
            const std::uint64_t s = TAlea::Melange(graine * 1000003ull + std::uint64_t(g));
            const bool premierRouge = g % 2 == 0;
            const TJoueur& rouge = premierRouge ? *premier : *second;
            const TJoueur& bleu = premierRouge ? *second : *premier;
            if (!reseau) {
                resultats[std::size_t(g)] = JouePartie(rouge, bleu, s, coupsMax);
                continue;
            }
            const TPartieReseauArene partie = JouePartieReseau(rouge, bleu, s, coupsMax, serveur);
            if (!partie.erreur.isEmpty()) {
                // An error does not stop the run; the count adds a final line and sets the exit
                // code.
                ++echecs;
                std::fprintf(stderr, "partie %d : %s\n", g, partie.erreur.toUtf8().constData());
            }
            resultats[std::size_t(g)] = partie.resultat;
        }
    };
    std::vector<std::thread> threads;
    for (int f = 0; f < fils; ++f) threads.emplace_back(travail);
    // The results may be read once every thread has been joined, which also makes their writes
    // visible here.
    for (auto& t : threads) t.join();

    int victoires = 0, defaites = 0, nulles = 0, blocages = 0, refus = 0;
    // In the two-element arrays here and below, 0 is the first player on the command line and 1
    // the second, whatever colour they had. The arrays inside a result are indexed by colour.
    std::vector<double> coups, temps[2], tempsMur[2];
    int limite = 0; // games stopped by the move limit, no side having won
    int navette[2] = {0, 0};
    int preneurs[13] = {};
    std::array<int, 13> pertes[2] = {};
    for (int g = 0; g < parties; ++g) {
        const TResultatPartie& r = resultats[std::size_t(g)];
        // Must follow the same parity rule as the worker, or wins, losses and times would be
        // credited to the wrong player.
        const int couleurPremier = g % 2 == 0 ? Codes::CouleurRouge : Codes::CouleurBleue;
        const int couleurSecond =
            couleurPremier == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge;
        if (r.vainqueur == Codes::CouleurAucune)
            ++nulles;
        else if (r.vainqueur == couleurPremier)
            ++victoires;
        else
            ++defaites;
        if (detail)
            std::printf("partie %d : %s joue %s, %s en %d coups%s\n", g, noms[0].c_str(),
                        couleurPremier == Codes::CouleurRouge ? "rouge" : "bleu",
                        r.vainqueur == Codes::CouleurAucune ? "nulle"
                        : r.vainqueur == couleurPremier     ? "gagnée"
                                                            : "perdue",
                        r.nbCoups, r.blocage ? " (blocage)" : "");
        if (detail) {
            // A preneur of 0 means that no piece took the flag; other values are kinds and index
            // NomsTypes.
            std::printf("  drapeau pris par : %s ; pertes, du maréchal au drapeau :",
                        r.preneur ? Codes::NomsTypes[r.preneur] : "aucun");
            EcritPertes(r.perdus[couleurPremier]);
            std::printf(" contre");
            EcritPertes(r.perdus[couleurSecond]);
            std::printf("\n");
        }
        if (r.preneur) ++preneurs[r.preneur];
        for (int t = 1; t <= Codes::NbTypes; ++t) {
            pertes[0][std::size_t(t)] += r.perdus[couleurPremier][std::size_t(t)];
            pertes[1][std::size_t(t)] += r.perdus[couleurSecond][std::size_t(t)];
        }
        // The flag counts as 0 or 1.
        blocages += r.blocage;
        refus += r.coupsRefuses[Codes::CouleurRouge] + r.coupsRefuses[Codes::CouleurBleue];
        coups.push_back(r.nbCoups);
        // A game won on the very last allowed move is not counted, because it has a winner.
        limite += r.vainqueur == Codes::CouleurAucune && r.nbCoups >= coupsMax;
        temps[0].insert(temps[0].end(), r.temps[couleurPremier].begin(),
                        r.temps[couleurPremier].end());
        temps[1].insert(temps[1].end(), r.temps[couleurSecond].begin(),
                        r.temps[couleurSecond].end());
        tempsMur[0].insert(tempsMur[0].end(), r.tempsMur[couleurPremier].begin(),
                           r.tempsMur[couleurPremier].end());
        tempsMur[1].insert(tempsMur[1].end(), r.tempsMur[couleurSecond].begin(),
                           r.tempsMur[couleurSecond].end());
        // The longest run over the whole match is kept, not a sum.
        navette[0] = std::max(navette[0], r.navetteMax[couleurPremier]);
        navette[1] = std::max(navette[1], r.navetteMax[couleurSecond]);
    }

    std::printf("%s contre %s : %d parties, graine %llu, %d fil(s), nulle après %d coups\n",
                noms[0].c_str(), noms[1].c_str(), parties, (unsigned long long)graine, fils,
                coupsMax);
    double bas = 0, haut = 0;
    // Draws count among the games without being successes: 200 wins, 150 losses and 50 draws in
    // 400 games print as 50.0 %, 37.5 % and 12.5 %.
    Intervalle(victoires, parties, bas, haut);
    std::printf("victoires de %s : %.1f %% (intervalle à 95 %% : %.1f %% à %.1f %%)\n",
                noms[0].c_str(), 100.0 * victoires / parties, 100 * bas, 100 * haut);
    Intervalle(defaites, parties, bas, haut);
    std::printf("défaites : %.1f %% (%.1f %% à %.1f %%), nulles : %.1f %%\n",
                100.0 * defaites / parties, 100 * bas, 100 * haut, 100.0 * nulles / parties);
    std::printf("fins par blocage : %d, coups refusés : %d\n", blocages, refus);
    double somme = 0;
    for (double c : coups) somme += c;
    // Centile with 0.0 and 1.0 serves as minimum and maximum.
    std::printf("coups par partie : moyenne %.0f, médiane %.0f, min %.0f, max %.0f\n",
                somme / parties, Centile(coups, 0.5), Centile(coups, 0.0), Centile(coups, 1.0));
    std::printf("parties à la limite de coups : %d (%.1f %%)\n", limite, 100.0 * limite / parties);
    for (int j = 0; j < 2; ++j)
        std::printf("décisions de %s : %zu, médiane %.2f ms, 99e centile %.2f ms, max %.2f ms, "
                    "navette la plus longue %d\n",
                    noms[std::size_t(j)].c_str(), temps[j].size(), Centile(temps[j], 0.5),
                    Centile(temps[j], 0.99), Centile(temps[j], 1.0), navette[j]);
    // The same percentiles for the second set of times, tempsMur; a player without any such times
    // gets zeros from Centile.
    for (int j = 0; j < 2; ++j)
        std::printf(
            "décisions de %s en temps réel : médiane %.2f ms, 99e centile %.2f ms, max %.2f ms\n",
            noms[std::size_t(j)].c_str(), Centile(tempsMur[j], 0.5), Centile(tempsMur[j], 0.99),
            Centile(tempsMur[j], 1.0));
    std::printf("drapeaux pris par :");
    // Stays true until a first kind is printed, which both places the commas between entries and
    // selects the closing word when no flag was taken.
    bool aucun = true;
    for (int t = 1; t <= Codes::NbTypes; ++t)
        if (preneurs[t]) {
            std::printf("%s %s %d", aucun ? "" : ",", Codes::NomsTypes[t], preneurs[t]);
            aucun = false;
        }
    std::printf("%s\n", aucun ? " aucun" : "");
    for (int j = 0; j < 2; ++j) {
        std::printf("pertes moyennes de %s, du maréchal au drapeau :",
                    noms[std::size_t(j)].c_str());
        // Divided by the number of games, so the figure is the average number of pieces of that
        // kind lost per game.
        for (int t = 1; t <= Codes::NbTypes; ++t)
            std::printf(" %.1f", double(pertes[j][std::size_t(t)]) / parties);
        std::printf("\n");
    }
    std::printf("victoires %d, défaites %d, nulles %d\n", victoires, defaites, nulles);
    if (echecs > 0) std::printf("parties en réseau interrompues : %d\n", echecs.load());
    return echecs > 0 ? 1 : 0;
}
