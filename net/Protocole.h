// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages two copies of the game exchange over a network, and their byte layout
// (DESIGN.md, "A game between two computers"). Every message is a frame: a 32-bit
// little-endian length, then that many bytes, the first of which names the message's kind.
// The first message of each side is Bonjour, with the format's version.
//
// The writer builds frames; the reader takes bytes as they come from the other computer,
// which is trusted for nothing: every length, kind, cell and code is checked before a
// message is handed on, and the first fault stops the reading for good.

#include "core/Regles.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Reseau {

constexpr std::uint16_t Version = 2;
// The four bytes that open Bonjour: a stranger speaking another protocol is refused at once.
constexpr char Signature[4] = {'K', 'T', 'R', 'V'};
// The longest message body (Engagements, 1 + 40 × 32 bytes, is the longest there is).
constexpr int TailleMax = 2048;
// How many whole messages may wait in one reading: a side never sends more than a few
// before it needs an answer, so more is a flood.
constexpr int MessagesEnAttenteMax = 16;

constexpr int TailleSel = 16;
constexpr int TailleEmpreinte = 32;
using TSel = std::array<std::uint8_t, TailleSel>;
using TEmpreinte = std::array<std::uint8_t, TailleEmpreinte>;
// Random bytes a side draws for each connection and sends in its greeting: a side that
// comes back proves that it is the same game by a code that depends on them (Reprise).
constexpr int TailleAleat = 16;
using TAleat = std::array<std::uint8_t, TailleAleat>;
constexpr int TaillePreuve = 32;
using TPreuve = std::array<std::uint8_t, TaillePreuve>;
// A whole Bonjour frame, length included: all that a host reads of a guest before the
// player has accepted it.
constexpr int TailleTrameBonjour = 4 + 1 + 4 + 2 + 1 + TailleAleat;

enum class TType : std::uint8_t {
    Bonjour = 1,     // signature, version, the sender's colour
    Engagements = 2, // the set-up is validated: one commitment per piece
    Coup = 3,        // a move of the sender
    Revelation = 4,  // one piece of the sender shown for a fight: start cell, code, salt
    Impasse = 5,     // the sender, in turn, cannot move
    Bilan = 6,       // the game is over: every piece of the sender with its salt
    Erreur = 7,      // the sender ends the connection, and why
    Reprise = 8,     // after Bonjour on a new connection: how many messages arrived before
    Abandon = 9,     // the sender gives the game up
};

// Why a side ends the connection; each has its French message (Texte).
enum class TRaison : std::uint8_t {
    Aucune = 0,
    Format = 1,       // a message that does not read (size, kind, values)
    AutreVersion = 2, // another version of the format
    Inattendu = 3,    // a message that has no place at this point of the game
    CoupIllegal = 4,  // a move out of turn, illegal, or of a piece of the other side
    Mensonge = 5,     // a reveal that does not match its commitment, or a false claim
    Flot = 6,         // too many messages at once
    Occupe = 7,       // the host already has a guest
    Rejete = 8,       // the host refused the guest
    Delai = 9,        // the other side did not answer in time: the sender claimed the game
    Etranger = 10,    // a return that does not prove it is the same game
};

// The French text of a reason, as the side that found the fault shows it.
QString Texte(TRaison raison);
// What a side shows when the other side ended the connection for `raison`.
QString TexteRecu(TRaison raison);

// One piece shown: the cell it started from (10 × column + row), its code and its salt.
struct TRevelation {
    int cellule = 0;
    int code = Codes::Vide;
    TSel sel{};
    bool operator==(const TRevelation&) const = default;
};

// A piece's code and salt, in the order of its commitment.
struct TSecret {
    int code = Codes::Vide;
    TSel sel{};
    bool operator==(const TSecret&) const = default;
};

// One message as read (only the fields of its kind are meaningful).
struct TMessage {
    TType type = TType::Erreur;
    int version = 0;
    int couleur = Codes::CouleurAucune;
    TAleat aleat{}; // Bonjour: this connection's random bytes
    std::array<TEmpreinte, Codes::NbPiecesParCamp> engagements{};
    TCoup coup{};
    TRevelation revelation;
    std::array<TSecret, Codes::NbPiecesParCamp> bilan{};
    TRaison raison = TRaison::Aucune;
    std::uint32_t recus = 0;                // Reprise: messages received so far
    std::array<std::uint8_t, 8> identite{}; // Reprise: which game (see Identite)
    TPreuve preuve{};                       // Reprise: the proof that the sender knows it
};

// The writer: each returns one whole frame.
QByteArray Bonjour(int couleur, const TAleat& aleat, std::uint16_t version = Version);
QByteArray Engagements(const std::array<TEmpreinte, Codes::NbPiecesParCamp>& empreintes);
QByteArray Coup(const TCoup& coup);
QByteArray Revelation(const TRevelation& r);
QByteArray Impasse();
QByteArray Bilan(const std::array<TSecret, Codes::NbPiecesParCamp>& secrets);
QByteArray Erreur(TRaison raison);
QByteArray Reprise(std::uint32_t recus, const std::array<std::uint8_t, 8>& identite,
                   const TPreuve& preuve);
QByteArray Abandon();
// Any message, as the reader would hand it back.
QByteArray Ecrit(const TMessage& m);

// The reader of one connection. Bytes go in as they arrive; whole messages come out. A
// fault (a length of 0 or above TailleMax, an unknown kind, a body of the wrong size, a
// value out of range, a flood) stops it: Faute() says why (Format, AutreVersion or Flot), and
// nothing more is read. A message cut in the middle just waits for the rest.
class TLecteur {
public:
    // Adds bytes and returns the whole messages they complete, in order. After a fault,
    // nothing (a flood is refused whole: none of its messages is returned).
    std::vector<TMessage> Ajoute(QByteArrayView octets);
    TRaison Faute() const { return faute_; }
    // Bytes of a message not yet complete.
    qsizetype EnAttente() const { return tampon_.size(); }

private:
    QByteArray tampon_;
    TRaison faute_ = TRaison::Aucune;
};

// Reads one message body (without its length). False when it does not read; *raison then
// says why (Format or AutreVersion).
bool LitCorps(QByteArrayView corps, TMessage& m, TRaison* raison = nullptr);

} // namespace Reseau
