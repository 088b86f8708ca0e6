// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include <QHash>

#include <array>

namespace {

// Bytes 0x80 to 0x9F, where the code page differs from Latin-1; the five it leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the matching C1 control characters, as the system's
// converter has them. Written out rather than asked of the system's converter (ICU), whose
// tables cost a start-up about a megabyte of memory for 32 characters.
constexpr char16_t C1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Both directions as tables. A table never produces a converter's "best fit" look-alikes or
// its 0x1A for a character it lacks.
struct TTables {
    std::array<char16_t, 256> versTexte{};
    QHash<char16_t, char> versOctet;

    TTables() {
        for (int octet = 0; octet < 256; ++octet) {
            versTexte[octet] = octet >= 0x80 && octet < 0xA0 ? C1[octet - 0x80] : char16_t(octet);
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
