// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

class QFile;

// Opening and writing the game's own files so that nothing already saved is lost and nothing
// odd in the user's folders can freeze the program.
//
// Whole-file writes go through a temporary file of ours beside the real one
// ("<name>.kt-tmp-XXXXXX"), written without a buffer of our own so that a full disk shows at
// the write that meets it, synced, closed, then renamed over the real file; the folder is
// synced after the rename. QSaveFile is not used: on a full disk its buffered writes fail only
// while commit() flushes them, and Qt 6.4's commit() renames the temporary file over the real
// one all the same, which leaves an empty file; its temporary names ("<name>.XXXXXX") cannot
// be told apart from a user's own files when a crash has left one behind.
namespace FichierSur {

// Writes `donnees` as the whole content of `chemin`: on success the file holds exactly those
// bytes; on any failure (missing folder, no right to write, full disk, a target that is not a
// regular file) the previous file is left byte for byte as it was, no temporary file stays,
// and a reason in French goes to `erreur` when given. An existing file is replaced only when
// this user may write it and its owner has not made it read-only (no write right for the
// owner), even when root runs the program: the rename alone would need only the folder's
// right. Symbolic links are followed to the end, up to 40 of them like the system: the
// file at the end of the chain is replaced and every link stays; a longer chain or a loop is
// refused. The new file keeps the rights of the one it replaces, or takes `droits` when given
// (0600 for a file that holds secrets: set before any byte is written, so no other user ever
// reads them).
bool EcritEntier(const QString& chemin, QByteArrayView donnees, QString* erreur = nullptr,
                 int droits = -1);

// Opens `chemin` for reading only if it is a regular file (a link to one included). A named
// pipe, a device or a folder is refused at once, without waiting for a writer, with a reason
// in French in `erreur`; so is a file that cannot be opened.
bool OuvreEnLecture(QFile& fichier, const QString& chemin, QString* erreur = nullptr);

// Opens `chemin` for writing from its start, emptied, created if missing, with no buffer of
// Qt's (each write reaches the system at once): the same refusal as OuvreEnLecture for what is
// not a regular file, and like EcritEntier for a file its owner made read-only, before
// anything is emptied. For files written record by record.
bool OuvreEnEcriture(QFile& fichier, const QString& chemin, QString* erreur = nullptr);

// Appends `donnees` to a file opened by OuvreEnEcriture, straight to the system: false when
// any byte could not be written (a full disk), with the reason in `erreur`.
bool Ajoute(QFile& fichier, QByteArrayView donnees, QString* erreur = nullptr);

// Whether `chemin` names something that is not a regular file (a pipe, a device, a folder,
// a socket); false when nothing is there or for a regular file.
bool ExisteSansEtreFichier(const QString& chemin);

// Removes the temporary files that an interrupted write of `chemin` left beside it: only names
// of our own pattern, only regular files, and only those untouched for `ageMinimal` seconds,
// so that another copy of the game writing the same file at this moment keeps its own.
// Returns how many were removed. EcritEntier calls it before each write.
int NettoieTemporaires(const QString& chemin, int ageMinimal = 60);

// The French reason for a system error number, as shown in the game's messages.
QString Raison(int numero);

namespace PourTests {
// From the next write on, each write of data fails with `numero` (ENOSPC for a full disk)
// until called again with 0. For tests that cannot mount a full filesystem.
void FixeEchecEcriture(int numero);
} // namespace PourTests

} // namespace FichierSur
