#pragma once

#include <QString>

class QWidget;

// Where the program lives: pictures, cursors and help pages are beside the program file, and
// so are the settings file and the high-score file whenever the program may write there.
namespace Application {

// The program's folder with a trailing separator (also before the application object exists).
QString Repertoire();

// Tests point the program at a folder of their own.
void FixeRepertoire(const QString& repertoire);

// A relative name such as "res/map.bmp" resolved under the program's folder.
QString Chemin(const QString& relatif);

// Where the program keeps a file of its own, such as the settings "kel_tarvolen.ini" or the
// high-score table "kel_tarvolen.hs": in the program's folder, as a portable copy always did,
// when the program may create files there; otherwise (a system-wide install) in the user's
// data folder for the program (~/.local/share/Kel Tarvolen), created when needed.
QString FichierDonnees(const QString& nom);

// Shows a top-level window: centred on the screen the first time, afterwards where it
// was left.
void Montre(QWidget* fenetre);
// Where a window goes when it is shown: centred the first time, then where it was left.
void Place(QWidget* fenetre);

// Centres a top-level window on its screen.
void Centre(QWidget* fenetre);

} // namespace Application
