// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lock on a game played through a message server. The two sides agree on a key of their
// own (an exchange of public keys: nobody who only sees them can find it), and every frame
// goes sealed with it: the server, and anyone else on it, reads nothing of it, and a frame
// that was not sealed by the other side (forged, changed, or played again) does not open.
//
// A game offered on the server has a code: eight letters and digits drawn from the
// creator's public key. A guest who typed that code takes the creator's answer only if its
// key gives the same code, so that whoever carries the messages cannot put itself between
// the two sides on the first meeting. Both screens show a short fingerprint of the keys to
// compare by voice.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace Reseau::Internet {

constexpr int TailleCle = 32;
using TCle = std::array<std::uint8_t, TailleCle>;
constexpr int TailleCode = 8;

// A pair of keys for one meeting.
struct TCles {
    TCle publique{};
    TCle secrete{};
    static TCles Nouvelles();
    // The same pair for the same seed (tests and the fuzzer).
    static TCles DeGraine(std::uint8_t graine);
};

// The code of a game offered with this public key (TailleCode characters from
// "0123456789ABCDEFGHJKMNPQRSTVWXYZ").
QByteArray CodeDe(const TCle& publique);
// A code as the screen shows it ("ABCD-EFGH").
QString CodeAffiche(const QByteArray& code);
// A code typed by a player: case, spaces and dashes do not matter, and letters that look
// like digits (O, I, L) read as those. None when it is not a code.
std::optional<QByteArray> CodeLu(const QString& texte);
// Whether these bytes are a code as CodeDe writes it.
bool EstCode(QByteArrayView code);

class TSceau {
public:
    // The sides' halves: the creator of the meeting (the host) and the one who joins.
    static std::optional<TSceau> Hote(const TCles& moi, const TCle& invite);
    static std::optional<TSceau> Invite(const TCles& moi, const TCle& hote);

    // Bytes added to each frame: its number and the seal's tag.
    static constexpr int Surcout = 8 + 16;
    // The next frame to the other side: its number, then the sealed kind and bytes.
    QByteArray Scelle(char genre, QByteArrayView clair);

    enum class TOuverture {
        Ok,
        Refusee, // not sealed by the other side, or played again: to be ignored
        Manque,  // sealed by the other side, but frames before it never came
    };
    // A frame from the other side.
    TOuverture Ouvre(QByteArrayView scelle, char* genre, QByteArray* clair);

    // The same on both sides: three groups of four digits.
    QString Empreinte() const { return empreinte_; }

private:
    TSceau() = default;
    static std::optional<TSceau> Fait(bool hote, const TCles& moi, const TCle& autre);
    std::array<std::uint8_t, 32> envoi_{};
    std::array<std::uint8_t, 32> reception_{};
    std::uint64_t suivantEnvoi_ = 0;
    std::uint64_t suivantRecu_ = 0;
    QString empreinte_;
};

} // namespace Reseau::Internet
