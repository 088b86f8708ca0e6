// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

// One entry of the high-score table.
struct TScore {
    QString Nom;
    qint32 Deplacements = 0; // the game's moves
    qint32 Captures = 0;     // the combats the winner won
};

// The high-score file: the plain sequence of 60-byte records in the order they were added,
// no header, no trailer, stored with the line-end translation of the game's files.
//
//   offset  size  field
//   0       52    Nom: at most 50 characters in Windows-1252, a zero byte, then spaces
//   52      4     Deplacements, 32-bit signed little-endian
//   56      4     Captures, idem
namespace Scores {

constexpr const char* NomFichier = "kel_tarvolen.hs";
constexpr int TailleRecord = 60;
constexpr int TailleNom = 52;
constexpr int LongueurNomMax = 50;
// Far more entries than anyone will add by hand; a larger file is not read.
constexpr qint64 TailleFichierMax = 8 * 1024 * 1024;

// The 60 bytes of a score, before the line-end translation. The name keeps its first 50
// characters.
QByteArray Record(const TScore& score);
TScore DepuisRecord(QByteArrayView record);

// What a table file holds: its whole records (60 bytes each, line ends translated back),
// in the file's order, and whether a shorter, damaged remainder followed them.
struct TTable {
    QByteArray records; // a multiple of TailleRecord
    bool resteIgnore = false;

    qsizetype Nombre() const { return records.size() / TailleRecord; }
    TScore Score(qsizetype i) const;
    QList<TScore> Liste() const;
};
// Reads the bytes of a table file as they are on disk.
TTable Lit(QByteArrayView disque);
// The bytes on disk of a table.
QByteArray VersDisque(const TTable& table);

// The order of two names: byte by byte on their Windows-1252 values, the letters a to z
// taken as A to Z and nothing else folded, a prefix before the longer name. Negative when
// `a` comes first, 0 when equal.
int CompareNoms(const QString& a, const QString& b);

// The order of two entries of the table sorted by a column: 0 by name (CompareNoms), 1 by
// moves, 2 by captures. The numbers compare by value, and equal values by name. Negative when
// `a` comes first.
int Compare(const TScore& a, const TScore& b, int colonne);

} // namespace Scores
