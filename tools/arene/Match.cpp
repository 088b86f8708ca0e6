// SPDX-License-Identifier: GPL-3.0-or-later
#include "Match.h"

#include "core/Arbitre.h"
#include "game/ia/Alea.h"

#include <chrono>
#include <cstdio>

TResultatPartie JouePartie(const TJoueur& rouge, const TJoueur& bleu, std::uint64_t graine,
                           int coupsMax, const TSuiviPartie& suivi) {
    using namespace Codes;
    TResultatPartie r;
    TAlea alea(graine);
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurRouge, rouge.Placement(CouleurRouge, alea.Suivant()));
    PosePlacement(p, CouleurBleue, bleu.Placement(CouleurBleue, alea.Suivant()));
    p.Joueur = JoueurRouge;
    // The real position stays with the referee; each player gets only its view.
    TArbitre arbitre(p);
    TVue vues[3] = {TVue(CouleurRouge), arbitre.VueDepart(CouleurRouge),
                    arbitre.VueDepart(CouleurBleue)};
    const TJoueur* joueurs[3] = {nullptr, &rouge, &bleu};
    std::vector<TCoup> derniers[3];

    while (arbitre.Fin() == TFinPartie::EnCours && r.nbCoups < coupsMax) {
        const int trait = arbitre.Trait();
        const auto debut = TempsCalcul();
        const auto debutMur = std::chrono::steady_clock::now();
        const std::optional<TCoup> choix = joueurs[trait]->Choisit(vues[trait], alea.Suivant());
        r.temps[trait].push_back(
            std::chrono::duration<double, std::milli>(TempsCalcul() - debut).count());
        r.tempsMur[trait].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debutMur)
                .count());
        TCoup m{};
        if (!choix || arbitre.Verifie(trait, *choix) != Verif::Permis) {
            // The referee refuses the move: the fault is logged and the side plays a legal
            // move instead, as in the window.
            ++r.coupsRefuses[trait];
            std::fprintf(stderr, "%s : coup refusé au coup %d, remplacé par un coup légal\n",
                         joueurs[trait]->Nom().c_str(), r.nbCoups + 1);
            if (!CoupDeSecours(arbitre, m)) break; // never: the referee ends such a game
        } else {
            m = *choix;
        }
        auto& liste = derniers[trait];
        r.navetteMax[trait] = std::max(
            r.navetteMax[trait],
            LongueurNavette(m, liste.data(), int(std::min<std::size_t>(liste.size(), 64))));
        liste.insert(liste.begin(), m);
        if (liste.size() > 64) liste.pop_back();

        const TReponseArbitre reponse = arbitre.Joue(trait, m);
        for (int couleur : {CouleurRouge, CouleurBleue})
            if (!vues[couleur].Applique(reponse.evenement)) {
                ++r.vuesRefusees;
                std::fprintf(stderr, "la vue de %s refuse le coup %d\n",
                             joueurs[couleur]->Nom().c_str(), r.nbCoups + 1);
            }
        ++r.nbCoups;
        if (suivi) suivi(arbitre.Position(), m, reponse.issue);
    }
    ConclutPartie(arbitre, coupsMax, r);
    return r;
}

void ConclutPartie(const TArbitre& arbitre, int coupsMax, TResultatPartie& r) {
    using namespace Codes;
    // A side left without a move after the last move allowed is a draw, like any game that
    // reaches the limit; a flag taken by that move still wins.
    const bool limite = r.nbCoups >= coupsMax && arbitre.Fin() == TFinPartie::Blocage;
    if (arbitre.Fin() != TFinPartie::EnCours && !limite) {
        r.vainqueur = arbitre.Vainqueur();
        r.blocage = arbitre.Fin() == TFinPartie::Blocage;
    }
    if (arbitre.Fin() == TFinPartie::Drapeau && !arbitre.Coups().empty())
        r.preneur = Type(arbitre.Coups().back().piece);
    // From the pieces out of play: each side's referee knows their codes, while in a network
    // game it sees the other side's pieces still on the board only as hidden faces.
    const TPosition& fin = arbitre.Position();
    for (int i = 0; i < fin.NbElimines; ++i) {
        const int code = fin.Elimines[std::size_t(i)];
        if (EstPiece(code)) ++r.perdus[Couleur(code)][std::size_t(Type(code))];
    }
}
