// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scores.h"

#include "Enregistrement.h"
#include "platform/Windows1252.h"

namespace Scores {

namespace {
// The numbers follow the name field, at 52 and 56, and end the record at 60.
constexpr int OffsetDeplacements = TailleNom;
constexpr int OffsetCaptures = TailleNom + 4;

// Only the 26 ASCII letters are folded: "é" and "É" stay two different bytes.
int Majuscule(uchar octet) {
    return octet >= 'a' && octet <= 'z' ? octet - 'a' + 'A' : octet;
}
} // namespace

QByteArray Record(const TScore& score) {
    QByteArray record;
    record.reserve(TailleRecord);
    // 50 characters at most, then the zero byte; the rest of the 52 bytes are spaces.
    Enregistrement::AjouteTexte(record, score.Nom.left(LongueurNomMax), TailleNom, ' ');
    Enregistrement::AjouteEntier(record, score.Deplacements);
    Enregistrement::AjouteEntier(record, score.Captures);
    Q_ASSERT(record.size() == TailleRecord);
    return record;
}

TScore DepuisRecord(QByteArrayView record) {
    // The assertion disappears in release builds, so the caller must supply a full record; Score
    // does so by slicing exactly one.
    Q_ASSERT(record.size() >= TailleRecord);
    TScore score;
    score.Nom = Enregistrement::LitTexte(record, 0, TailleNom);
    score.Deplacements = Enregistrement::LitEntier(record, OffsetDeplacements);
    score.Captures = Enregistrement::LitEntier(record, OffsetCaptures);
    return score;
}

// i must be from 0 to Nombre() - 1. Record 2 covers bytes 120 to 179, and it is decoded afresh at
// each call.
TScore TTable::Score(qsizetype i) const {
    return DepuisRecord(QByteArrayView(records).sliced(i * TailleRecord, TailleRecord));
}

QList<TScore> TTable::Liste() const {
    QList<TScore> liste;
    liste.reserve(Nombre());
    for (qsizetype i = 0; i < Nombre(); ++i) liste.append(Score(i));
    return liste;
}

TTable Lit(QByteArrayView disque) {
    TTable table;
    // Translation comes first, because record boundaries count translated bytes.
    table.records = Enregistrement::DepuisDisque(disque);
    // With 130 bytes, the remainder is 10: two records are kept and resteIgnore is set. The cut
    // keeps the size a multiple of TailleRecord, on which Nombre and Score rely.
    const qsizetype reste = table.records.size() % TailleRecord;
    table.resteIgnore = reste != 0;
    table.records.chop(reste);
    return table;
}

QByteArray VersDisque(const TTable& table) {
    return Enregistrement::VersDisque(table.records);
}

int CompareNoms(const QString& a, const QString& b) {
    const QByteArray octetsA = Windows1252::Encode(a);
    const QByteArray octetsB = Windows1252::Encode(b);
    const qsizetype commun = qMin(octetsA.size(), octetsB.size());
    for (qsizetype i = 0; i < commun; ++i) {
        // The uchar casts keep accented letters above the ASCII ones: "é" is 0xE9, 233, and sorts
        // after "Z", 90. As a signed char it would be negative and come first.
        const int difference = Majuscule(uchar(octetsA[i])) - Majuscule(uchar(octetsB[i]));
        if (difference != 0) return difference;
    }
    // Reached when the common part is equal: "Jean" against "JEANNE" gives -1, and "jean" against
    // "JEAN" gives 0.
    return octetsA.size() < octetsB.size() ? -1 : octetsA.size() > octetsB.size() ? 1 : 0;
}

int Compare(const TScore& a, const TScore& b, int colonne) {
    // The values are compared, not subtracted, since the difference of two 32-bit numbers can
    // overflow.
    if (colonne == 1 && a.Deplacements != b.Deplacements)
        return a.Deplacements < b.Deplacements ? -1 : 1;
    if (colonne == 2 && a.Captures != b.Captures) return a.Captures < b.Captures ? -1 : 1;
    // Ties end here, and so does any column other than 1 and 2.
    return CompareNoms(a.Nom, b.Nom);
}

} // namespace Scores
