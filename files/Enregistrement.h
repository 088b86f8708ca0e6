// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// What the game's record files (saved game, history, high scores) have in common: fixed-size
// records of 32-bit little-endian integers and fixed-size Windows-1252 texts, stored with the
// line-end translation of text files.
namespace Enregistrement {

// On disk every byte 0x0A of the records is stored as 0x0D 0x0A; nothing else changes.
QByteArray VersDisque(QByteArrayView records);
// The reverse: a 0x0D directly followed by 0x0A is dropped, every other byte stays (a lone
// 0x0D and 0x1A included).
QByteArray DepuisDisque(QByteArrayView disque);

// A 32-bit signed integer, little-endian.
void AjouteEntier(QByteArray& record, qint32 valeur);
// The integer at `offset`. The caller guarantees that the four bytes are there.
qint32 LitEntier(QByteArrayView record, qsizetype offset);

// A text field of `taille` bytes (taille >= 1): the text in Windows-1252 cut to taille - 1
// bytes, a zero byte, then `bourrage` up to the field's size.
void AjouteTexte(QByteArray& record, const QString& texte, int taille, char bourrage);
// The text of a field of `taille` bytes at `offset`, up to its first zero byte (the whole
// field when it has none). The caller guarantees that the field is there.
QString LitTexte(QByteArrayView record, qsizetype offset, int taille);

// Writes the whole file through a temporary file that replaces it only once complete and
// synced: a failure (missing folder, no right to write, full disk, something that is not a
// regular file) leaves the previous file byte for byte as it was. On failure the reason, in
// French, goes to `erreur` when given.
bool EcritFichier(const QString& chemin, QByteArrayView donnees, QString* erreur = nullptr);

enum class TLecture {
    Lu,        // the whole file is in `donnees`
    Absent,    // no such file
    Illisible, // it exists but cannot be read (rights, not a regular file...); reason in `erreur`
    TropGrand, // larger than the limit: not read
};
// Reads a whole file of at most `tailleMax` bytes into `donnees` (emptied otherwise).
TLecture LitFichier(const QString& chemin, qint64 tailleMax, QByteArray& donnees,
                    QString* erreur = nullptr);

} // namespace Enregistrement
