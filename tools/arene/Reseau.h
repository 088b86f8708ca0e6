// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One arena game through a real TCP connection on this computer's loopback (or through a
// message server): red hosts,
// blue joins, and each side holds only its own set-up (TPartieReseau). The seeds are drawn
// as in JouePartie, so the same seed gives the same game, move for move.
// It runs its own event loop until both sides have checked the game; a QCoreApplication
// must exist.

#include "core/Arbitre.h"
#include "tools/arene/Match.h"

#include <QString>

struct TPartieReseauArene {
    TResultatPartie resultat;
    std::vector<TCoupJoue> coups; // as red's side recorded them
    QString erreur;               // empty when the game went through and checked
};

// With `serveur` (a message server's address), the game goes through that server instead:
// red offers it, blue joins it by its code, and the frames go sealed.
TPartieReseauArene JouePartieReseau(const TJoueur& rouge, const TJoueur& bleu, std::uint64_t graine,
                                    int coupsMax = CoupsMaxPartie, const QString& serveur = {});
