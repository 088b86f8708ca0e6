#pragma once

#include "Regles.h"

// The three counters of a game: moves played, and fights won by each colour.
struct TCompteurs {
    int Deplacements = 0;
    int VictoiresRouges = 0;
    int VictoiresBleues = 0;

    void AjouteDeplacement() { ++Deplacements; }
    void AjouteVictoire(int couleur) {
        if (couleur == Codes::CouleurRouge) ++VictoiresRouges;
        if (couleur == Codes::CouleurBleue) ++VictoiresBleues;
    }
    int LitVictoires(int couleur) const {
        return couleur == Codes::CouleurRouge   ? VictoiresRouges
               : couleur == Codes::CouleurBleue ? VictoiresBleues
                                                : 0;
    }
};
