#pragma once

#include <QString>

class QWidget;

// Where the program lives: pictures, cursors, help pages, the settings file and the
// high-score file are all beside the program file.
namespace Application {

// The program's folder with a trailing separator.
QString Repertoire();

// Tests point the program at a folder of their own.
void FixeRepertoire(const QString& repertoire);

// A relative name such as "res/map.bmp" resolved under the program's folder.
QString Chemin(const QString& relatif);

// Where the program keeps the files it writes for itself: the settings file and the
// high-score table (`nom` is "kel_tarvolen.ini" or "kel_tarvolen.hs"). Every use of these two
// files goes through here. Today the program's folder.
QString FichierDonnees(const QString& nom);

// Shows a top-level window: centred on the screen the first time, afterwards where it
// was left.
void Montre(QWidget* fenetre);

// Centres a top-level window on its screen.
void Centre(QWidget* fenetre);

} // namespace Application
