// SPDX-License-Identifier: GPL-3.0-or-later
#include "Enregistrement.h"

#include "platform/FichierSur.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace Enregistrement {

// Converts record bytes to and from their stored form, and reads or writes whole files. Records
// are built field by field with the Ajoute functions, expanded here, then handed to EcritFichier;
// loading runs LitFichier, DepuisDisque and the Lit functions in turn. Offsets count from the
// unexpanded bytes, so the line-end step must come before any field is read.
QByteArray VersDisque(QByteArrayView records) {
    QByteArray disque;
    disque.reserve(records.size() + records.count('\n'));
    for (char octet : records) {
        if (octet == '\n') disque += '\r';
        disque += octet;
    }
    return disque;
}

QByteArray DepuisDisque(QByteArrayView disque) {
    QByteArray records;
    records.reserve(disque.size());
    // The end test comes before the look at the next byte, so a final 0x0D is kept without reading
    // past the end.
    for (qsizetype i = 0; i < disque.size(); ++i)
        if (disque[i] != '\r' || i + 1 == disque.size() || disque[i + 1] != '\n')
            records += disque[i];
    return records;
}

void AjouteEntier(QByteArray& record, qint32 valeur) {
    char octets[4];
    qToLittleEndian(valeur, octets);
    record.append(octets, 4);
}

qint32 LitEntier(QByteArrayView record, qsizetype offset) {
    Q_ASSERT(offset >= 0 && offset + 4 <= record.size());
    return qFromLittleEndian<qint32>(record.data() + offset);
}

void AjouteTexte(QByteArray& record, const QString& texte, int taille, char bourrage) {
    Q_ASSERT(taille >= 1);
    const QByteArray octets = Windows1252::Encode(texte).left(taille - 1);
    record += octets;
    record += '\0';
    // The field always comes out at `taille` bytes: "Anna" in a field of 10 gives 4 bytes, the
    // zero and 5 of filling.
    record.append(taille - 1 - octets.size(), bourrage);
}

QString LitTexte(QByteArrayView record, qsizetype offset, int taille) {
    Q_ASSERT(offset >= 0 && taille >= 0 && offset + taille <= record.size());
    QByteArrayView champ = record.sliced(offset, taille);
    const qsizetype zero = champ.indexOf('\0');
    if (zero >= 0) champ.truncate(zero);
    return Windows1252::Decode(champ);
}

bool EcritFichier(const QString& chemin, QByteArrayView donnees, QString* erreur) {
    return FichierSur::EcritEntier(chemin, donnees, erreur);
}

TLecture LitFichier(const QString& chemin, qint64 tailleMax, QByteArray& donnees, QString* erreur) {
    donnees.clear();
    QFile fichier;
    // A link whose target is gone does not exist for Qt, yet it is not reported as absent: it goes
    // on to the opening step.
    if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink()) return TLecture::Absent;
    // Only a regular file is read: a named pipe or a device would hold the game waiting.
    if (!FichierSur::OuvreEnLecture(fichier, chemin, erreur)) return TLecture::Illisible;
    if (fichier.size() > tailleMax) return TLecture::TropGrand;
    // Read in pieces until the end rather than trusting size(): a device, or a file that
    // grows while we read it, must not go past the limit either.
    QByteArray lus;
    char morceau[65536];
    for (;;) {
        const qint64 n = fichier.read(morceau, sizeof morceau);
        if (n < 0) {
            if (erreur) *erreur = fichier.errorString();
            return TLecture::Illisible;
        }
        if (n == 0) break;
        // A file of exactly `tailleMax` bytes is still accepted.
        if (lus.size() + n > tailleMax) return TLecture::TropGrand;
        lus.append(morceau, n);
    }
    // Handed over only once complete, so every other result leaves `donnees` empty.
    donnees = std::move(lus);
    return TLecture::Lu;
}

} // namespace Enregistrement
