#pragma once

#include "game/Compteurs.h"
#include "game/Regles.h"

#include <QByteArray>
#include <QByteArrayView>

// The saved-game record: 784 bytes holding the board cells, the pieces out of play, the side
// to move, the composed flag and the three counters. These functions build and check the
// record itself; the line-end translation of the file is the record layer's.
namespace Sauvegarde {

constexpr int Taille = 784;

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
// pieces out of play, a side or flag other than 0 and 1). Bytes after the record are ignored.
bool Lit(QByteArrayView record, TDonnees& donnees);

} // namespace Sauvegarde

class QString;

// A saved game's file, read and written whole.
namespace Sauvegarde {

// Reads and checks a whole saved-game file; false (and `donnees` untouched) for a file that
// cannot be read or is refused, so that the game in progress can stay as it was.
bool LitFichier(const QString& fichier, TDonnees& donnees);
// Writes a saved game through a temporary file: a failed save leaves the previous file as
// it was. False when it could not be written.
bool EcritFichier(const QString& fichier, const TDonnees& donnees);

} // namespace Sauvegarde
