// SPDX-License-Identifier: GPL-3.0-or-later
#include "Joueur.h"

// Looks a level's name up by index; a number outside the table, negative included, gives "moyen".
const char* NomNiveau(int niveau) {
    static constexpr const char* noms[NbNiveaux] = {"facile", "moyen", "difficile"};
    return niveau >= 0 && niveau < NbNiveaux ? noms[niveau] : "moyen";
}
