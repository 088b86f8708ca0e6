// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controle.h"

#include "game/ia/Placement.h"

namespace Reseau {

// Replays a game on an arbiter that holds the real pieces and returns the first fault it meets,
// with the side held to account. Set-ups come first, then each move and its recorded outcome, then
// the claimed end. When defaut stays Aucun, the game passed all of these.
TControle ControlePartie(const TPosition& depart, const std::vector<TCoupJoue>& coups,
                         TFinPartie fin, int vainqueur) {
    using namespace Codes;
    TControle r;
    for (int couleur : {CouleurRouge, CouleurBleue})
        if (!PlacementLegal(depart, couleur)) {
            r.defaut = TDefaut::PlacementIllegal;
            r.couleur = couleur;
            return r;
        }
    TArbitre reel(depart);
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const int trait = reel.Trait();
        r.couleur = trait;
        r.coup = int(i);
        if (reel.Verifie(trait, coups[i].coup) != Verif::Permis) {
            // A move of a side that could not move at all is its false claim's fault too.
            r.defaut = TDefaut::CoupIllegal;
            return r;
        }
        if (reel.Joue(trait, coups[i].coup).enregistrement.resultat != coups[i].resultat) {
            r.defaut = TDefaut::IssueFausse;
            return r;
        }
    }
    r.coup = -1;
    r.couleur = reel.Trait();
    // Tested before the general case below, which would otherwise report this false claim as
    // FinFausse.
    if (fin == TFinPartie::Blocage && reel.Fin() != TFinPartie::Blocage) {
        r.defaut = TDefaut::ImpasseFausse;
        return r;
    }
    // A game handed over as EnCours has no claimed end, so neither the end nor the winner is
    // compared.
    if (fin != TFinPartie::EnCours && (reel.Fin() != fin || reel.Vainqueur() != vainqueur)) {
        r.defaut = TDefaut::FinFausse;
        return r;
    }
    r.couleur = CouleurAucune;
    return r;
}

} // namespace Reseau
