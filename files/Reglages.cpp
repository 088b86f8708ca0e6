// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reglages.h"

#include "platform/FichierIni.h"

#include <algorithm>

namespace Reglages {

namespace {
const QString Interface = QStringLiteral("Interface");
const QString Jeu = QStringLiteral("Jeu");
const QString Ordinateur = QStringLiteral("Ordinateur");
const QString Reseau = QStringLiteral("Reseau");
} // namespace

TReglages Lit(const TFichierIni& ini) {
    // The fallbacks come from a default-built TReglages, so the member initialisers in the struct
    // are the one place that sets them.
    const TReglages defauts;
    TReglages r;
    r.ToolbarStyle =
        ini.LitBooleen(Interface, QStringLiteral("ToolbarStyle"), defauts.ToolbarStyle);
    r.ShowLogo = ini.LitBooleen(Interface, QStringLiteral("ShowLogo"), defauts.ShowLogo);
    r.ConfirmExit = ini.LitBooleen(Interface, QStringLiteral("ConfirmExit"), defauts.ConfirmExit);
    r.Recentrer = ini.LitBooleen(Interface, QStringLiteral("Recentrer"), defauts.Recentrer);

    // The value stays 64-bit until its range is tested. Narrowed to int first, 4294967296 would
    // become 0 and pass for a valid style; here it gives 2.
    const qint64 style =
        ini.LitNombre(Jeu, QStringLiteral("ReplayStyle")).value_or(defauts.ReplayStyle);
    r.ReplayStyle = style >= 0 && style <= 2 ? int(style) : 2;
    r.ReplayFile =
        ini.LitTexte(Jeu, QStringLiteral("ReplayFile"), QString()).left(LongueurFichierMax);
    const qint64 vitesse =
        ini.LitNombre(Jeu, QStringLiteral("ReplaySpeed")).value_or(defauts.ReplaySpeed);
    // Clamping comes before the cast for the same reason: the cast then only sees 0 to 100.
    r.ReplaySpeed = int(std::clamp<qint64>(vitesse, 0, 100));
    r.Niveau = LitNiveau(ini);
    return r;
}

void Ecrit(TFichierIni& ini, const TReglages& r) {
    ini.EcritBooleen(Interface, QStringLiteral("ToolbarStyle"), r.ToolbarStyle);
    ini.EcritBooleen(Interface, QStringLiteral("ShowLogo"), r.ShowLogo);
    ini.EcritBooleen(Interface, QStringLiteral("ConfirmExit"), r.ConfirmExit);
    ini.EcritEntier(Jeu, QStringLiteral("ReplayStyle"), r.ReplayStyle);
    ini.EcritTexte(Jeu, QStringLiteral("ReplayFile"), r.ReplayFile);
    ini.EcritEntier(Jeu, QStringLiteral("ReplaySpeed"), r.ReplaySpeed);
    ini.EcritBooleen(Interface, QStringLiteral("Recentrer"), r.Recentrer);
    // The level is normalised before the comparison because LitNiveau only returns 0 to 2. A level
    // of 7 becomes 1 here, equals what a file without the key reads as, and nothing is written;
    // going from a stored 2 back to 1 does write the key.
    const int niveau = r.Niveau >= 0 && r.Niveau <= 2 ? r.Niveau : NiveauDefaut;
    if (LitNiveau(ini) != niveau) EcritNiveau(ini, niveau);
}

int LitNiveau(const TFichierIni& ini) {
    const qint64 niveau =
        ini.LitNombre(Ordinateur, QStringLiteral("Niveau")).value_or(NiveauDefaut);
    return niveau >= 0 && niveau <= 2 ? int(niveau) : NiveauDefaut;
}

void EcritNiveau(TFichierIni& ini, int niveau) {
    ini.EcritEntier(Ordinateur, QStringLiteral("Niveau"),
                    niveau >= 0 && niveau <= 2 ? niveau : NiveauDefaut);
}

quint16 LitPort(const TFichierIni& ini) {
    const qint64 port = ini.LitNombre(Reseau, QStringLiteral("Port")).value_or(PortDefaut);
    // The test precedes the cast to 16 bits, which would turn 70000 into 4464, a port that looks
    // valid. 1024 itself is refused.
    return port > 1024 && port <= 65535 ? quint16(port) : PortDefaut;
}

int LitDelaiReponse(const TFichierIni& ini) {
    const qint64 s =
        ini.LitNombre(Reseau, QStringLiteral("DelaiReponse")).value_or(DelaiReponseDefaut);
    // Both bounds are accepted. A value outside them is not pulled to the nearest one: 4 gives 30,
    // not 5.
    return s >= 5 && s <= 3600 ? int(s) : DelaiReponseDefaut;
}

int LitDelaiAbsence(const TFichierIni& ini) {
    const qint64 s =
        ini.LitNombre(Reseau, QStringLiteral("DelaiAbsence")).value_or(DelaiAbsenceDefaut);
    // Here too the default replaces an outlying value: 29 gives 300, not 30.
    return s >= 30 && s <= 86400 ? int(s) : DelaiAbsenceDefaut;
}

} // namespace Reglages
