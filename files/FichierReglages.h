// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Reglages.h"

#include <QString>

// The settings file on disk ("kel_tarvolen.ini", through Application::FichierDonnees): read
// once at start-up, then written whole each time the player changes a setting. A file the
// game cannot read (unreadable, over 1 MB, not text it knows) is said once per run, naming
// it, and is then never written: the defaults apply, and the settings chosen afterwards hold
// until the game closes.
namespace FichierReglages {

// Where the file is.
QString Chemin();

// The file's settings, in range; the defaults when it is missing or cannot be read (which
// is said, once). Each call is a new run for that message.
TReglages Charge();

// What became of a write.
enum class TEcriture {
    Ecrite,  // on disk
    Refusee, // a file the game cannot read, left as it is (and said once)
    Echouee, // the write failed: the earlier file is as it was
};

// Writes the settings into the file, keeping its other lines, its comments and its order
// (Reglages::Ecrit); the whole file goes to disk at once. On a failure `raison` says why;
// the caller reports it in its own words. After a write, says where the files are kept when
// the program's folder could not take them (Application::AnnonceDossierDonnees).
TEcriture Enregistre(const TReglages& reglages, QString* raison = nullptr);

} // namespace FichierReglages
