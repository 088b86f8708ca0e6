// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The few options of the program's command line. Qt's own options (-platform, -style...)
// are left to Qt, which takes them when the application object is built; words that are not
// options are left alone. Any other option is refused.
namespace LigneCommande {

enum TAction { lcJouer, lcVersion, lcAide, lcErreur };

struct TOptions {
    TAction action = lcJouer;
    bool contreOrdinateur = false; // start with a game against the computer
    QString inconnue;              // the first option refused, for lcErreur
};

// Reads the arguments that follow the program's name. An option that is neither ours nor
// Qt's makes the whole line an error (lcErreur), wherever it stands; otherwise --version
// wins over --help, and both over starting a game, wherever they stand. After "--" nothing
// more is read as an option.
TOptions Lit(const QStringList& arguments);

// "kel_tarvolen 1.0" and a line, for --version.
QString TexteVersion();

// The usage text, for --help.
QString TexteAide();

// What the terminal shows for a refused option: which one, then the usage text.
QString TexteErreur(const QString& inconnue);

// The exit status for a refused command line.
constexpr int StatutErreur = 2;

} // namespace LigneCommande
