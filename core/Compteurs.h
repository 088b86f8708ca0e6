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
