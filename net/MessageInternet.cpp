// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageInternet.h"

#include <sodium.h>

#include <cstring>

namespace Reseau::Internet {

// Turns messages into bytes and back, and builds the subjects they travel on. A message is one
// kind letter followed by fields at fixed offsets, so only the last field may vary in length and
// no separators are needed. Ecrit and Lit mirror each other for each TLieu: a field moved or
// resized in one must move in the other. Lit answers malformed input with nullopt, while Ecrit
// writes its caller's fields as they are, except the name, which both pass through NomPropre.
QByteArray SujetSalon() {
    return QByteArray(Prefixe) + "salon";
}

QByteArray SujetQuestion() {
    return QByteArray(Prefixe) + "question";
}

QByteArray SujetHote(const QByteArray& code) {
    return QByteArray(Prefixe) + "p." + code;
}

QByteArray SujetInvite(const QByteArray& code, const QByteArray& boite) {
    return QByteArray(Prefixe) + "j." + code + '.' + boite;
}

QByteArray NouvelleBoite() {
    // Only a negative result is a failure: sodium_init may be called again and then returns 1.
    if (sodium_init() < 0) std::abort();
    // TailleBoite counts digits, so 8 random bytes become 16 lower-case digits, the form EstBoite
    // asks for.
    std::array<std::uint8_t, TailleBoite / 2> o{};
    randombytes_buf(o.data(), o.size());
    return QByteArray(reinterpret_cast<const char*>(o.data()), qsizetype(o.size())).toHex();
}

// A run of spaces is only remembered, then written as one space before the next character kept, so
// none leads or trails. Cleaning a clean name changes nothing, so writer and reader can both do
// it.
QString NomPropre(const QString& nom) {
    QString propre;
    bool espace = false;
    for (QChar c : nom) {
        if (c.isSpace()) {
            espace = !propre.isEmpty();
            continue;
        }
        // A character outside the basic plane comes as two surrogates; both are dropped, so the
        // cut below cannot leave half of one.
        if (!c.isPrint() || c.isSurrogate()) continue;
        // With 23 characters kept, a letter still fits, but a pending space and a letter would
        // make 25: the loop stops and the space is not written.
        if (propre.size() + (espace ? 2 : 1) > TailleNomMax) break;
        if (espace) propre.append(QLatin1Char(' '));
        espace = false;
        propre.append(c);
    }
    return propre;
}

namespace {

bool EstBoite(QByteArrayView b) {
    if (b.size() != TailleBoite) return false;
    for (char c : b)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<QString> NomLu(QByteArrayView o) {
    // Bounds the work before decoding: at most 96 bytes for 24 characters.
    if (o.size() > TailleNomMax * 4) return std::nullopt;
    QString nom = QString::fromUtf8(o);
    // Not valid UTF-8: not a name this program wrote.
    if (nom.toUtf8() != o) return std::nullopt;
    nom = NomPropre(nom);
    if (nom.isEmpty()) return std::nullopt;
    return nom;
}

} // namespace

std::optional<TCourrier> Lit(TLieu lieu, QByteArrayView o) {
    if (o.isEmpty() || o.size() > TailleMessageMax) return std::nullopt;
    TCourrier m;
    m.genre = o[0];
    const QByteArrayView reste = o.sliced(1);
    auto cle = [&](QByteArrayView b) { std::memcpy(m.cle.data(), b.data(), TailleCle); };
    switch (lieu) {
    case TLieu::Salon:
        if (m.genre == 'Q') return reste.isEmpty() ? std::optional(m) : std::nullopt;
        if (m.genre == 'D') {
            if (!EstCode(reste)) return std::nullopt;
            m.code = reste.toByteArray();
            return m;
        }
        if (m.genre == 'A') {
            // The size is tested first because first() needs that many bytes to be there.
            if (reste.size() < TailleCode + 4 || !EstCode(reste.first(TailleCode)))
                return std::nullopt;
            m.code = reste.first(TailleCode).toByteArray();
            for (int i = 0; i < 4; ++i)
                m.attente = (m.attente << 8) | std::uint8_t(reste[TailleCode + i]);
            auto nom = NomLu(reste.sliced(TailleCode + 4));
            if (!nom) return std::nullopt;
            m.nom = *nom;
            return m;
        }
        return std::nullopt;
    case TLieu::Hote:
        if (m.genre == 'J' || m.genre == 'R') {
            if (reste.size() < TailleCle + TailleBoite) return std::nullopt;
            if (!EstBoite(reste.sliced(TailleCle, TailleBoite))) return std::nullopt;
            cle(reste);
            m.boite = reste.sliced(TailleCle, TailleBoite).toByteArray();
            const QByteArrayView n = reste.sliced(TailleCle + TailleBoite);
            if (m.genre == 'R') return n.isEmpty() ? std::optional(m) : std::nullopt;
            auto nom = NomLu(n);
            if (!nom) return std::nullopt;
            m.nom = *nom;
            return m;
        }
        if (m.genre == 'M') {
            // The sealed part may not be empty: 16 bytes are refused, 17 leave one.
            if (reste.size() <= TailleBoite || !EstBoite(reste.first(TailleBoite)))
                return std::nullopt;
            m.boite = reste.first(TailleBoite).toByteArray();
            m.scelle = reste.sliced(TailleBoite).toByteArray();
            return m;
        }
        return std::nullopt;
    case TLieu::Invite:
        if (m.genre == 'O') {
            if (reste.size() != TailleCle) return std::nullopt;
            cle(reste);
            return m;
        }
        if (m.genre == 'N' || m.genre == 'T')
            return reste.isEmpty() ? std::optional(m) : std::nullopt;
        if (m.genre == 'M') {
            if (reste.isEmpty()) return std::nullopt;
            m.scelle = reste.toByteArray();
            return m;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

QByteArray Ecrit(TLieu lieu, const TCourrier& m) {
    // Kinds without fields, such as 'Q', 'N' and 'T', match no branch below and go out as this
    // single letter.
    QByteArray o(1, m.genre);
    const auto cle = [&] { o.append(reinterpret_cast<const char*>(m.cle.data()), TailleCle); };
    switch (lieu) {
    case TLieu::Salon:
        if (m.genre == 'D') o += m.code;
        if (m.genre == 'A') {
            o += m.code;
            for (int i = 3; i >= 0; --i) o.append(char(std::uint8_t(m.attente >> (8 * i))));
            o += NomPropre(m.nom).toUtf8();
        }
        break;
    case TLieu::Hote:
        if (m.genre == 'J' || m.genre == 'R') {
            cle();
            o += m.boite;
            if (m.genre == 'J') o += NomPropre(m.nom).toUtf8();
        }
        if (m.genre == 'M') o += m.boite + m.scelle;
        break;
    case TLieu::Invite:
        if (m.genre == 'O') cle();
        if (m.genre == 'M') o += m.scelle;
        break;
    }
    return o;
}

} // namespace Reseau::Internet
