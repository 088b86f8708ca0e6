// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Regles.h"

#include <limits>

// The three counters of a game: moves played, and fights won by each colour. They stop at
// the largest int rather than overflow.
struct TCompteurs {
    int Deplacements = 0;
    int VictoiresRouges = 0;
    int VictoiresBleues = 0;

    void AjouteDeplacement() { Incremente(Deplacements); }
    void AjouteVictoire(int couleur) {
        if (couleur == Codes::CouleurRouge) Incremente(VictoiresRouges);
        if (couleur == Codes::CouleurBleue) Incremente(VictoiresBleues);
    }
    // One move played, from the outcome value its record holds (Issue::Deplacement,
    // Issue::Egalite, the code of the piece taken when the attacker won, minus the winner's
    // code when the defender won): a move, and a fight won by its winner's colour.
    void Compte(int resultat) {
        AjouteDeplacement();
        if (resultat == Issue::Deplacement || resultat == Issue::Egalite) return;
        if (resultat > 0)
            AjouteVictoire(Codes::Couleur(resultat) == Codes::CouleurRouge ? Codes::CouleurBleue
                                                                           : Codes::CouleurRouge);
        else
            AjouteVictoire(Codes::Couleur(-resultat));
    }
    int LitVictoires(int couleur) const {
        return couleur == Codes::CouleurRouge   ? VictoiresRouges
               : couleur == Codes::CouleurBleue ? VictoiresBleues
                                                : 0;
    }

private:
    static void Incremente(int& compteur) {
        if (compteur < std::numeric_limits<int>::max()) ++compteur;
    }
};
