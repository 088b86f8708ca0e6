// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader on any bytes: a record it accepts holds only codes the game can
// show, and writing it back gives a record that reads the same.
#include "files/Enregistrement.h"
#include "files/Sauvegarde.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArrayView disque(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    Sauvegarde::TDonnees lu;
    if (!Sauvegarde::Lit(Enregistrement::DepuisDisque(disque), lu)) return 0;
    if (lu.position.NbElimines < 0 || lu.position.NbElimines > TPosition::MaxElimines) std::abort();
    for (int k = 0; k < Grille::NbCasesPlateau; ++k)
        if (!Codes::EstCodeDeCase(lu.position.Case(k / 10, k % 10))) std::abort();
    for (int i = 0; i < lu.position.NbElimines; ++i)
        if (!Codes::EstPiece(lu.position.Elimines[i])) std::abort();
    const QByteArray record = Sauvegarde::Ecrit(lu);
    if (record.size() != Sauvegarde::Taille) std::abort();
    Sauvegarde::TDonnees relu;
    if (!Sauvegarde::Lit(Enregistrement::DepuisDisque(Enregistrement::VersDisque(record)), relu))
        std::abort();
    if (relu.position.Cases != lu.position.Cases || relu.joueur != lu.joueur ||
        relu.compteurs.Deplacements != lu.compteurs.Deplacements)
        std::abort();
    return 0;
}
