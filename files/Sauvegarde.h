// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Compteurs.h"
#include "core/Regles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The saved-game record: 784 bytes holding the board cells, the pieces out of play, the side
// to move, the composed flag and the three counters. These functions build and check the
// record itself; the line-end translation of the file is the record layer's.
namespace Sauvegarde {

constexpr int Taille = 784;
// The largest counter a saved game may hold: far beyond any real game, far below overflow.
constexpr int CompteurMax = 10'000'000;
// A saved game is 784 bytes and a few line ends: anything much larger is not one.
constexpr qint64 TailleFichierMax = 1024 * 1024;

struct TDonnees {
    TPosition position;       // board cells 0..9 and the pieces out of play
    TCompteurs compteurs;     // moves, red's and blue's fights won
    unsigned char joueur = 1; // side to move
    bool compose = false;
    unsigned char reserve = 0; // the byte after the header
};

// The 784-byte record of a game (before the line-end translation).
QByteArray Ecrit(const TDonnees& donnees);
// Reads a record (after the line-end translation): false for a short record, a wrong header
// or trailer, or values the game cannot hold (a code that names no piece, more than 80
// pieces out of play, a side or flag other than 0 and 1, a counter below 0 or above
// CompteurMax). Bytes after the record are ignored.
bool Lit(QByteArrayView record, TDonnees& donnees);

// Reads and checks a whole saved-game file: false, with `donnees` untouched, for a file that
// is missing, cannot be read, is not a regular file, is too large or holds no valid record.
bool LitFichier(const QString& chemin, TDonnees& donnees);
// Writes a saved game through a temporary file: a failed save leaves the previous file as
// it was. False when it could not be written, with the reason in French in `erreur`.
bool EcritFichier(const QString& fichier, const TDonnees& donnees, QString* erreur = nullptr);

} // namespace Sauvegarde
