// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages of play through a message server, as bytes. Every subject starts with
// Prefixe. On the lobby's subject (SujetSalon) the creators of open games say they wait
// ('A': code, seconds waited, name), a newcomer asks who waits ('Q'), a creator says it
// leaves ('D'). On a game's subject (SujetHote: the creator reads it) a guest asks to join
// ('J': its key, its box, its name) or to come back to a game begun ('R': key, box), and
// sends its sealed frames ('M': box, frame). On the guest's box (SujetInvite) the creator
// answers ('O': its key; 'N': refused; 'T': taken) and sends its sealed frames ('M').
//
// Anything may arrive on these subjects from anyone: Lit takes only what has the right
// size and form, and a name only as printable text of bounded length.

#include "net/Sceau.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Reseau::Internet {

constexpr char Prefixe[] = "kt.1.";
// The largest message read; bigger ones are ignored (the server's own limit is the same).
constexpr int TailleMessageMax = 4096;
// The largest sealed frame sent (bytes of the game are cut into frames this size).
constexpr int TailleMorceau = 2048;
constexpr int TailleBoite = 16;
constexpr int TailleNomMax = 24;

QByteArray SujetSalon();
// Where a newcomer asks who waits ('Q'): only creators of open games hear it.
QByteArray SujetQuestion();
QByteArray SujetHote(const QByteArray& code);
QByteArray SujetInvite(const QByteArray& code, const QByteArray& boite);
// A new box: TailleBoite lower-case hexadecimal digits drawn at random.
QByteArray NouvelleBoite();

// A player's name as it may be shown: printable characters only, spaces collapsed, at most
// TailleNomMax characters.
QString NomPropre(const QString& nom);

struct TCourrier {
    char genre = 0;
    QByteArray code;     // 'A', 'D'
    quint32 attente = 0; // 'A': seconds the creator has waited
    QString nom;         // 'A', 'J' (already clean)
    TCle cle{};          // 'J', 'R', 'O'
    QByteArray boite;    // 'J', 'R', and 'M' to the host
    QByteArray scelle;   // 'M'
};

// Where a message was read: each subject has its own kinds.
enum class TLieu { Salon, Hote, Invite };

std::optional<TCourrier> Lit(TLieu lieu, QByteArrayView octets);
QByteArray Ecrit(TLieu lieu, const TCourrier& message);

} // namespace Reseau::Internet
