// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader on any bytes: reading never fails, writing back the values read
// gives a file that reads back the same values, and the settings (the computer's level with
// them) come out in range and survive being saved and read again.
#include "files/Reglages.h"
#include "platform/FichierIni.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct TValeurs {
    QString texte;
    int entier;
    bool booleen;
    bool operator==(const TValeurs&) const = default;
};

const char* const Cles[][2] = {
    {"Interface", "ToolbarStyle"}, {"Interface", "ShowLogo"}, {"Interface", "ConfirmExit"},
    {"Interface", "Recentrer"},    {"Jeu", "ReplayStyle"},    {"Jeu", "ReplayFile"},
    {"Jeu", "ReplaySpeed"},        {"Ordinateur", "Niveau"},  {"", "Global"},
};

TValeurs Lit(const TFichierIni& ini, const char* section, const char* cle) {
    return {ini.LitTexte(section, cle, QStringLiteral("<defaut>")), ini.LitEntier(section, cle, -7),
            ini.LitBooleen(section, cle, true)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArrayView octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    // The path is never opened: the bytes stand for the file.
    TFichierIni ini(QStringLiteral("/nonexistent/kel_tarvolen.ini"), octets);
    TValeurs lues[std::size(Cles)];
    for (size_t i = 0; i < std::size(Cles); ++i) {
        lues[i] = Lit(ini, Cles[i][0], Cles[i][1]);
        if (lues[i].texte != QStringLiteral("<defaut>"))
            ini.EcritTexte(Cles[i][0], Cles[i][1], lues[i].texte);
    }
    const TFichierIni relu(QStringLiteral("/nonexistent/kel_tarvolen.ini"), ini.Contenu());
    for (size_t i = 0; i < std::size(Cles); ++i)
        if (!(Lit(relu, Cles[i][0], Cles[i][1]) == lues[i])) std::abort();

    const TReglages r = Reglages::Lit(relu);
    if (r.ReplayStyle < 0 || r.ReplayStyle > 2 || r.ReplaySpeed < 0 || r.ReplaySpeed > 100 ||
        r.ReplayFile.size() > Reglages::LongueurFichierMax || r.Niveau < 0 || r.Niveau > 2)
        std::abort();
    TFichierIni sauve(QStringLiteral("/nonexistent/kel_tarvolen.ini"), relu.Contenu());
    Reglages::Ecrit(sauve, r);
    const TReglages r2 = Reglages::Lit(
        TFichierIni(QStringLiteral("/nonexistent/kel_tarvolen.ini"), sauve.Contenu()));
    if (r2.ToolbarStyle != r.ToolbarStyle || r2.ShowLogo != r.ShowLogo ||
        r2.ConfirmExit != r.ConfirmExit || r2.ReplayStyle != r.ReplayStyle ||
        r2.ReplayFile != r.ReplayFile || r2.ReplaySpeed != r.ReplaySpeed ||
        r2.Recentrer != r.Recentrer || r2.Niveau != r.Niveau)
        std::abort();
    return 0;
}
