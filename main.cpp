// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Reglages.h"
#include "platform/Application.h"
#include "platform/Echelle.h"
#include "platform/FichierIni.h"
#include "platform/Identite.h"
#include "platform/LigneCommande.h"
#include "platform/Traduction.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The name places the user's data folder, where the settings file may be.
    QApplication::setApplicationName(QStringLiteral("Kel Tarvolen"));
    QApplication::setApplicationVersion(QString::fromUtf8(Identite::Version));
    // --version, --help and a refused option answer on the terminal, with no display needed,
    // in the game's language.
    const QString reglages = Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier));
    Traduction::AppliqueAuDemarrage(Traduction::Lit(TFichierIni(reglages)));
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const LigneCommande::TOptions options = LigneCommande::Lit(arguments);
    if (options.action == LigneCommande::lcErreur) {
        std::fputs(LigneCommande::TexteErreur(options.inconnue).toLocal8Bit().constData(), stderr);
        return LigneCommande::StatutErreur;
    }
    if (options.action != LigneCommande::lcJouer) {
        const QString texte = options.action == LigneCommande::lcVersion
                                  ? LigneCommande::TexteVersion()
                                  : LigneCommande::TexteAide();
        std::fputs(texte.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Qt takes its scale factor when the application object is built: the display scale of
    // the settings file is read before, the program's folder found through its own file.
    // A scale the screen cannot take is brought down to the largest one it can.
    Echelle::AppliqueAuDemarrage(reglages, Echelle::SondeEcran(argc, argv));
    Demarrage::TApplication app(argc, argv);
    // The installed launcher "org.keltarvolen.KelTarvolen.desktop": desktops show its name
    // and icon for the window.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(Identite::IdentifiantBureau));
    // Qt's own texts ("Oui" and "Non" in the message boxes, in French) are read when first
    // needed (platform/Traduction).
    if (!options.contreOrdinateur) return Demarrage::Lance();
    // The launcher's second action: the game against the computer, as its menu command.
    return Demarrage::Lance([] { MainWindow->M_ContreOrdinateur->trigger(); });
}
