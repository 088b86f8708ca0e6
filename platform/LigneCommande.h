#pragma once

#include <QString>
#include <QStringList>

// The few options of the program's command line. Whatever else is there is left to Qt, which
// takes its own options (-platform, -style...) and ignores the rest.
namespace LigneCommande {

enum TAction { lcJouer, lcVersion, lcAide };

struct TOptions {
    TAction action = lcJouer;
    bool contreOrdinateur = false; // start with a game against the computer
};

// Reads the arguments that follow the program's name: --version wins over --help, and both
// over starting a game, wherever they stand.
TOptions Lit(const QStringList& arguments);

// "kel_tarvolen 1.0" and a line, for --version.
QString TexteVersion();

// The usage text, for --help.
QString TexteAide();

} // namespace LigneCommande
