// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table reader on any bytes: whole records only, the line-end translation
// undone and redone without loss, every name short enough to be written back unchanged,
// and a name order that is a true order.
#include "files/Scores.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
int Signe(int n) {
    return (n > 0) - (n < 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArrayView disque(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const Scores::TTable table = Scores::Lit(disque);
    if (table.records.size() % Scores::TailleRecord != 0) std::abort();
    if (Scores::Lit(Scores::VersDisque(table)).records != table.records) std::abort();

    const QList<TScore> liste = table.Liste();
    if (liste.size() != table.Nombre()) std::abort();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const TScore& s = liste[i];
        if (s.Nom.size() > Scores::TailleNom) std::abort();
        if (s.Nom.size() <= Scores::LongueurNomMax) {
            const TScore relu = Scores::DepuisRecord(Scores::Record(s));
            if (relu.Nom != s.Nom || relu.Deplacements != s.Deplacements ||
                relu.Captures != s.Captures)
                std::abort();
        }
        if (Scores::CompareNoms(s.Nom, s.Nom) != 0) std::abort();
        if (i > 0) {
            const TScore& p = liste[i - 1];
            if (Signe(Scores::CompareNoms(p.Nom, s.Nom)) !=
                -Signe(Scores::CompareNoms(s.Nom, p.Nom)))
                std::abort();
            for (int colonne = 0; colonne < 3; ++colonne)
                if (Signe(Scores::Compare(p, s, colonne)) != -Signe(Scores::Compare(s, p, colonne)))
                    std::abort();
        }
    }
    return 0;
}
