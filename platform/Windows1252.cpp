#include "Windows1252.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace {

// Both directions as tables, built once from the system's converter (ICU in Debian's Qt,
// which knows Windows-1252 by this name only). A table keeps the converter's state out of
// the way and never produces the converter's "best fit" look-alikes or its 0x1A for a
// character it lacks.
struct TTables {
    std::array<char16_t, 256> versTexte{};
    QHash<char16_t, char> versOctet;

    TTables() {
        QByteArray tous(256, '\0');
        for (int octet = 0; octet < 256; ++octet) tous[octet] = char(octet);
        QStringDecoder decodeur("windows-1252");
        const QString texte = decodeur.isValid() ? decodeur.decode(tous) : QString();
        const bool complet = texte.size() == 256 && !decodeur.hasError();
        Q_ASSERT(complet);
        for (int octet = 0; octet < 256; ++octet) {
            // Without the converter the bytes are read as Latin-1: only 0x80..0x9F differ.
            versTexte[octet] = complet ? texte[octet].unicode() : char16_t(octet);
            versOctet.insert(versTexte[octet], char(octet));
        }
    }
};

const TTables& Tables() {
    static const TTables tables;
    return tables;
}

} // namespace

namespace Windows1252 {

QByteArray Encode(const QString& texte) {
    const TTables& t = Tables();
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < 0x80) {
            octets += char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i; // one character, one "?"
        octets += t.versOctet.value(c, '?');
    }
    return octets;
}

QString Decode(QByteArrayView octets) {
    const TTables& t = Tables();
    QString texte(octets.size(), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i) sortie[i] = QChar(t.versTexte[uchar(octets[i])]);
    return texte;
}

} // namespace Windows1252
