#include "Match.h"

#include "game/ia/Alea.h"

#include <chrono>

TResultatPartie JouePartie(const TJoueur& rouge, const TJoueur& bleu, std::uint64_t graine,
                           int coupsMax, const TSuiviPartie& suivi) {
    using namespace Codes;
    TResultatPartie r;
    TAlea alea(graine);
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurRouge, rouge.Placement(CouleurRouge, alea.Suivant()));
    PosePlacement(p, CouleurBleue, bleu.Placement(CouleurBleue, alea.Suivant()));
    p.Joueur = JoueurRouge;
    TVue vues[3] = {TVue(CouleurRouge), TVue::Initiale(p, CouleurRouge),
                    TVue::Initiale(p, CouleurBleue)};
    const TJoueur* joueurs[3] = {nullptr, &rouge, &bleu};
    std::vector<TCoup> derniers[3];

    int trait = CouleurRouge;
    while (r.nbCoups < coupsMax) {
        const int autre = trait == CouleurRouge ? CouleurBleue : CouleurRouge;
        if (!Regles::PeutJouer(p, trait)) {
            r.vainqueur = autre;
            r.blocage = true;
            return r;
        }
        const auto debut = TempsCalcul();
        const std::optional<TCoup> choix = joueurs[trait]->Choisit(vues[trait], alea.Suivant());
        r.temps[trait].push_back(
            std::chrono::duration<double, std::milli>(TempsCalcul() - debut).count());
        // The move must be one of the legal moves on the real position.
        bool legal = false;
        if (choix) {
            TCoup coups[Regles::MaxCoups];
            const int nb = Regles::GenereCoups(p, trait, coups);
            for (int i = 0; i < nb && !legal; ++i) legal = coups[i] == *choix;
        }
        if (!legal) {
            r.vainqueur = autre;
            r.coupRefuse = true;
            return r;
        }
        const TCoup m = *choix;
        auto& liste = derniers[trait];
        r.navetteMax[trait] = std::max(
            r.navetteMax[trait],
            LongueurNavette(m, liste.data(), int(std::min<std::size_t>(liste.size(), 64))));
        liste.insert(liste.begin(), m);
        if (liste.size() > 64) liste.pop_back();

        const TIssue issue =
            Regles::Joue(p, m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee);
        const TEvenement e = EvenementPublic(m, issue);
        vues[CouleurRouge].Applique(e);
        vues[CouleurBleue].Applique(e);
        ++r.nbCoups;
        if (suivi) suivi(p, m, issue);
        if (issue.drapeauPris) {
            r.vainqueur = trait;
            return r;
        }
        trait = autre;
        p.Joueur = JoueurDeCouleur(trait);
    }
    return r;
}
