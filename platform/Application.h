// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Where the program lives. A copy built or unpacked in a folder keeps everything beside the
// program file: the pictures, cursors and help pages, and the settings file and the high-score
// file whenever the program may write there. An installed program (Debian's games layout)
// reads its pictures and help pages from the shared folder and keeps its own files in the
// user's data folder.
namespace Application {

// The folder of the pictures (res/) and help pages (hlp/), with a trailing separator (also
// before the application object exists): the program's own folder when res/ is beside it,
// else the shared folder of an installed program when res/ is there.
QString Repertoire();

// Whether the program runs installed: its pictures are in the shared folder, not beside it.
bool Installe();

// The folder of pictures chosen for a program file in the folder `programme` (with a trailing
// separator): `programme` itself when it holds res/, else the shared folder reached through
// `partageRelatif` when that one holds res/, else `programme`.
QString ChoisitRepertoire(const QString& programme, const QString& partageRelatif);

// Tests point the program at a folder of their own, as a copy beside its program or, with
// `installe`, as the shared folder of an installed program.
void FixeRepertoire(const QString& repertoire, bool installe = false);

// A relative name such as "res/map.bmp" resolved under the folder of pictures.
QString Chemin(const QString& relatif);

// Where the program keeps a file of its own, such as the settings "kel_tarvolen.ini" or the
// high-score table "kel_tarvolen.hs": in the program's folder, as a portable copy always did,
// when the program may create files there; otherwise, and always when installed (even root
// never writes under /usr), in the user's data folder for the program
// (~/.local/share/Kel Tarvolen), created when needed.
QString FichierDonnees(const QString& nom);

// Tells the player once, in a "Message" box, when a copy of the game keeps its settings and
// high scores in the user's data folder because it cannot write its own folder, naming the
// folder it uses. Nothing for an installed program, whose files are always there, nor when
// there is no user's folder either (each failed write then names its file). Said again only
// for another program folder.
void AnnonceDossierDonnees();

// Where the file dialogs open first: the program's folder for a copy of its own, the user's
// data folder (created when needed) for an installed program.
QString DossierFichiers();

// Shows a top-level window: centred on the screen the first time, afterwards where it
// was left.
void Montre(QWidget* fenetre);
// Where a window goes when it is shown: centred the first time, then where it was left.
void Place(QWidget* fenetre);

// Centres a top-level window on its screen.
void Centre(QWidget* fenetre);

} // namespace Application
