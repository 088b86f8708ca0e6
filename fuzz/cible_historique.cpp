// SPDX-License-Identifier: GPL-3.0-or-later
// The history reader on any bytes, as the replay uses it: the header and the position block,
// then every record applied to the board, each line built. Nothing may index outside the
// board or the name table, whatever the records say.
#include "core/Regles.h"
#include "files/Enregistrement.h"
#include "files/FormatHistorique.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArrayView disque(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const QByteArray contenu = Enregistrement::DepuisDisque(disque);
    int codes[100];
    if (!FichierHistorique::LitDebut(contenu, codes)) return 0;
    TPosition p = TPosition::Nouvelle();
    for (auto& colonne : p.Cases) colonne.fill(Codes::Vide);
    for (int k = 0; k < 100; ++k) {
        if (!Codes::EstCodeDeCase(codes[99 - k])) std::abort();
        p.FixeCase(k / 10, k % 10, codes[99 - k]);
    }
    qsizetype offset = FichierHistorique::TailleEntete + FichierHistorique::TaillePosition;
    TDeplacement d;
    while (FichierHistorique::LitDeplacement(contenu, offset, d)) {
        if (FichierHistorique::TexteReplay(d).isEmpty()) std::abort();
        Regles::AppliqueResultat(p, d.XDepart, d.YDepart, d.XArrivee, d.YArrivee, d.Resultat);
    }
    return 0;
}
