// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sceau.h"

#include <sodium.h>

#include <cstring>

namespace Reseau::Internet {

namespace {

// Ties a game on a message server to keys: a short code drawn from the host's public key, and two
// session keys that seal numbered frames, one key for each direction. A key pair comes from TCles,
// CodeDe turns the public half into the code, and Fait joins one side's pair with the other's
// public key into a TSceau. After that, Scelle and Ouvre depend on counters: the sender numbers
// its frames, and the receiver keeps the next number it expects, so frames have to be opened in
// the order they were sealed.
constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

void Initialise() {
    // Safe to call more than once, from any thread.
    if (sodium_init() < 0) std::abort();
}

// The number fills the first 8 bytes, lowest byte first, and the rest stay zero: frame 258 gives
// 2, 1, 0 and so on. A nonce must not serve twice under one key, which is why Scelle takes a new
// number for each frame.
std::array<std::uint8_t, crypto_secretbox_NONCEBYTES> Nonce(std::uint64_t numero) {
    // Each direction has its own key: the frame's number is enough.
    std::array<std::uint8_t, crypto_secretbox_NONCEBYTES> n{};
    for (int i = 0; i < 8; ++i) n[std::size_t(i)] = std::uint8_t(numero >> (8 * i));
    return n;
}

} // namespace

TCles TCles::Nouvelles() {
    Initialise();
    TCles c;
    crypto_kx_keypair(c.publique.data(), c.secrete.data());
    return c;
}

TCles TCles::DeGraine(std::uint8_t graine) {
    Initialise();
    TCles c;
    std::array<std::uint8_t, crypto_kx_SEEDBYTES> g{};
    g.fill(graine);
    crypto_kx_seed_keypair(c.publique.data(), c.secrete.data(), g.data());
    return c;
}

QByteArray CodeDe(const TCle& publique) {
    Initialise();
    std::array<std::uint8_t, 16> h{};
    crypto_generichash(h.data(), h.size(), publique.data(), publique.size(), nullptr, 0);
    // Five bits a character: 40 bits.
    std::uint64_t v = 0;
    // Five bytes of the hash are kept, so two different keys can, rarely, share a code.
    for (int i = 0; i < 5; ++i) v = (v << 8) | h[std::size_t(i)];
    QByteArray code(TailleCode, '0');
    // Filled from the end, because the lowest five bits are the last character: 10 gives 'A' and
    // 31 gives 'Z'.
    for (int i = TailleCode - 1; i >= 0; --i) {
        code[i] = Alphabet[v & 31];
        v >>= 5;
    }
    return code;
}

QString CodeAffiche(const QByteArray& code) {
    return QString::fromLatin1(code.left(4)) + QLatin1Char('-') + QString::fromLatin1(code.mid(4));
}

bool EstCode(QByteArrayView code) {
    if (code.size() != TailleCode) return false;
    for (char c : code)
        if (!std::memchr(Alphabet, c, sizeof Alphabet - 1) || c == '\0') return false;
    return true;
}

std::optional<QByteArray> CodeLu(const QString& texte) {
    if (texte.size() > 32) return std::nullopt;
    QByteArray code;
    for (QChar q : texte) {
        if (q.isSpace() || q == QLatin1Char('-')) continue;
        // A character outside ASCII becomes zero, which EstCode refuses below. So "abcd-efgo"
        // reads as "ABCDEFG0", while a text with a 'U' gives no code.
        char c = char(q.toUpper().unicode() < 128 ? q.toUpper().unicode() : 0);
        if (c == 'O') c = '0';
        if (c == 'I' || c == 'L') c = '1';
        code.append(c);
    }
    if (!EstCode(code)) return std::nullopt;
    return code;
}

std::optional<TSceau> TSceau::Hote(const TCles& moi, const TCle& invite) {
    return Fait(true, moi, invite);
}

std::optional<TSceau> TSceau::Invite(const TCles& moi, const TCle& hote) {
    return Fait(false, moi, hote);
}

std::optional<TSceau> TSceau::Fait(bool hote, const TCles& moi, const TCle& autre) {
    Initialise();
    TSceau s;
    // The key one side sends with is the key the other receives with, so the two sides must call
    // opposite functions: with the same role on both, no frame would open.
    const int r =
        hote ? crypto_kx_server_session_keys(s.reception_.data(), s.envoi_.data(),
                                             moi.publique.data(), moi.secrete.data(), autre.data())
             : crypto_kx_client_session_keys(s.reception_.data(), s.envoi_.data(),
                                             moi.publique.data(), moi.secrete.data(), autre.data());
    // libsodium reports here a public key it cannot accept; the caller then gets no seal at all.
    if (r != 0) return std::nullopt;
    // The host's key, then the guest's: the same bytes on both sides.
    std::array<std::uint8_t, 2 * TailleCle> cles{};
    const TCle& h = hote ? moi.publique : autre;
    const TCle& g = hote ? autre : moi.publique;
    std::memcpy(cles.data(), h.data(), TailleCle);
    std::memcpy(cles.data() + TailleCle, g.data(), TailleCle);
    std::array<std::uint8_t, 8> e{};
    crypto_generichash(e.data(), e.size(), cles.data(), cles.size(), nullptr, 0);
    std::uint64_t v = 0;
    for (auto o : e) v = (v << 8) | o;
    // Padded to twelve digits so that the three groups are full: 1234567 shows as "0000 0123
    // 4567".
    const QString chiffres =
        QStringLiteral("%1").arg(v % 1'000'000'000'000ULL, 12, 10, QLatin1Char('0'));
    s.empreinte_ = chiffres.mid(0, 4) + QLatin1Char(' ') + chiffres.mid(4, 4) + QLatin1Char(' ') +
                   chiffres.mid(8, 4);
    return s;
}

QByteArray TSceau::Scelle(char genre, QByteArrayView clair) {
    // The number is spent even if the frame is then not sent: the other side will see a gap at the
    // next one.
    const std::uint64_t numero = suivantEnvoi_++;
    QByteArray message(1 + clair.size(), Qt::Uninitialized);
    message[0] = genre;
    if (!clair.isEmpty()) std::memcpy(message.data() + 1, clair.data(), std::size_t(clair.size()));
    QByteArray trame(8 + crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
    // Highest byte first here, unlike in Nonce. The number travels in clear, but the nonce is made
    // from it, so a frame whose number was changed does not open.
    for (int i = 0; i < 8; ++i) trame[i] = char(std::uint8_t(numero >> (8 * (7 - i))));
    const auto n = Nonce(numero);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(trame.data()) + 8,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          std::size_t(message.size()), n.data(), envoi_.data());
    return trame;
}

TSceau::TOuverture TSceau::Ouvre(QByteArrayView scelle, char* genre, QByteArray* clair) {
    // At least 25 bytes: number, tag and kind. The message below thus has its first byte.
    if (scelle.size() < 8 + qsizetype(crypto_secretbox_MACBYTES) + 1) return TOuverture::Refusee;
    std::uint64_t numero = 0;
    for (int i = 0; i < 8; ++i) numero = (numero << 8) | std::uint8_t(scelle[i]);
    // Played again: it opened once already.
    if (numero < suivantRecu_) return TOuverture::Refusee;
    QByteArray message(scelle.size() - 8 - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    const auto n = Nonce(numero);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   reinterpret_cast<const unsigned char*>(scelle.data()) + 8,
                                   std::size_t(scelle.size() - 8), n.data(),
                                   reception_.data()) != 0)
        return TOuverture::Refusee;
    // Only once it opened: a stranger cannot make this side believe frames were lost.
    if (numero != suivantRecu_) {
        // Expecting 3 and opening 5, this side now expects 6, and a late 4 is refused. The content
        // of 5 is dropped: genre and clair stay untouched.
        suivantRecu_ = numero + 1;
        return TOuverture::Manque;
    }
    suivantRecu_ = numero + 1;
    *genre = message[0];
    *clair = message.mid(1);
    return TOuverture::Ok;
}

} // namespace Reseau::Internet
