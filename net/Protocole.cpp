// SPDX-License-Identifier: GPL-3.0-or-later
#include "Protocole.h"

#include <QCoreApplication>

#include <cstring>

namespace Reseau {
namespace {

// Turns game messages into bytes and back, and puts the reasons for a failure into words for the
// player. Going out, a function per message type builds a body that starts with its type byte, and
// Trame puts the length in front. Coming in, TLecteur::Ajoute gathers bytes, cuts them into frames
// and has LitCorps read each body, until the first fault stops it for good. Each body layout is
// written twice, in its writer and in LitCorps, with the sizes below shared between them, so the
// three must change together. Reading checks sizes and ranges without any game state: whether a
// message fits the game is left to the caller.
constexpr int TailleBonjour = 1 + 4 + 2 + 1 + TailleAleat;
// The body size leaves out the 4 bytes of length that Trame adds; TailleTrameBonjour counts them.
static_assert(TailleTrameBonjour == 4 + TailleBonjour);
constexpr int TailleEngagements = 1 + Codes::NbPiecesParCamp * TailleEmpreinte;
constexpr int TailleCoup = 1 + 4;
constexpr int TailleRevelation = 1 + 2 + TailleSel;
constexpr int TailleImpasse = 1;
constexpr int TailleBilan = 1 + Codes::NbPiecesParCamp * (1 + TailleSel);
constexpr int TailleErreur = 1 + 1;
constexpr int TailleReprise = 1 + 4 + 8 + TaillePreuve;
constexpr int TailleAbandon = 1;
// TLecteur::Ajoute refuses a length above TailleMax, so a body that outgrew it would be sent but
// never read. These two grow with the number of pieces.
static_assert(TailleEngagements <= TailleMax && TailleBilan <= TailleMax);

// A frame: the body's length (32-bit little-endian), then the body.
QByteArray Trame(const QByteArray& corps) {
    // The length does not count its own 4 bytes. A move has a body of 5 bytes, so its frame is 05
    // 00 00 00 and then the body, 9 bytes in all.
    QByteArray t;
    const auto n = std::uint32_t(corps.size());
    t.reserve(4 + corps.size());
    for (int i = 0; i < 4; ++i) t.append(char((n >> (8 * i)) & 0xFF));
    t.append(corps);
    return t;
}

QByteArray Corps(TType type) {
    return QByteArray(1, char(type));
}

std::uint8_t Octet(QByteArrayView v, qsizetype i) {
    // char may be signed: without the cast a byte 0xFF would come out as -1 instead of 255 and
    // slip under the upper range checks.
    return std::uint8_t(v[i]);
}

template <std::size_t N> void Copie(std::array<std::uint8_t, N>& a, QByteArrayView v, qsizetype i) {
    // Nothing is checked here: the caller must already know that N bytes follow position i, which
    // is why LitCorps tests the size first.
    std::memcpy(a.data(), v.data() + i, N);
}

template <std::size_t N> void Ajoute(QByteArray& corps, const std::array<std::uint8_t, N>& a) {
    corps.append(reinterpret_cast<const char*>(a.data()), qsizetype(N));
}

bool CelluleValide(int cellule) {
    return cellule >= 0 && cellule < Grille::NbCasesPlateau;
}

// The size must match exactly, type byte included, so a body with extra bytes at its end is
// refused like a short one. `raison` may be null.
bool Taille(QByteArrayView corps, int attendue, TRaison* raison) {
    if (corps.size() == attendue) return true;
    if (raison) *raison = TRaison::Format;
    return false;
}

} // namespace

// The wording is for the side that found the fault. The switch has no default, so the last return
// serves values that match no case; Aucune gives an empty string.
QString Texte(TRaison raison) {
    switch (raison) {
    case TRaison::Aucune:
        return {};
    case TRaison::Format:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp a envoyé un message illisible.");
    case TRaison::AutreVersion:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp parle une autre version du jeu en "
                      "réseau : mettez les deux programmes à la même version.");
    case TRaison::Inattendu:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp a envoyé un message hors de propos.");
    case TRaison::CoupIllegal:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp a envoyé un coup illégal.");
    case TRaison::Mensonge:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp a montré un rang ou une fin que les "
                      "règles ne permettent pas : la partie est arrêtée.");
    case TRaison::Flot:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp a envoyé trop de messages à la fois.");
    case TRaison::Occupe:
        return QCoreApplication::translate("Reseau", "Le serveur joue déjà avec un autre client.");
    case TRaison::Rejete:
        return QCoreApplication::translate("Reseau",
                                           "Le serveur a rejeté la demande de connexion.");
    case TRaison::Delai:
        return QCoreApplication::translate(
            "Reseau", "L'autre joueur ne répond plus : la partie vous revient.");
    case TRaison::Etranger:
        return QCoreApplication::translate(
            "Reseau", "Une connexion qui ne prouve pas qu'elle vient de l'autre joueur "
                      "de cette partie a été refusée.");
    }
    return QCoreApplication::translate("Reseau",
                                       "Le programme de l'autre camp a mis fin à la connexion.");
}

// The same reasons seen from the other end, when the other side sent them: for Delai this side
// loses the game, where Texte says it wins it. Aucune, which LitCorps gives for a reason it does
// not know, falls to the default and still gets a sentence.
QString TexteRecu(TRaison raison) {
    switch (raison) {
    case TRaison::AutreVersion:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp parle une autre version du jeu en "
                      "réseau : mettez les deux programmes à la même version.");
    case TRaison::Occupe:
    case TRaison::Rejete:
        return Texte(raison);
    case TRaison::Delai:
        return QCoreApplication::translate(
            "Reseau", "Ce programme n'a pas répondu à temps : l'autre joueur a réclamé la "
                      "partie, qu'il gagne.");
    case TRaison::Etranger:
        return QCoreApplication::translate(
            "Reseau", "Le serveur ne reconnaît pas cette partie : la connexion est "
                      "refusée.");
    case TRaison::Mensonge:
    case TRaison::CoupIllegal:
        return QCoreApplication::translate(
            "Reseau", "L'autre ordinateur dit avoir trouvé un coup ou un rang faux venu de "
                      "ce programme : il arrête la partie et se la donne gagnée.");
    default:
        return QCoreApplication::translate(
            "Reseau", "Le programme de l'autre camp a refusé un message de ce programme "
                      "et a mis fin à la connexion.");
    }
}

// The version is a parameter, so a greeting of another version can be written too. It goes low
// byte first: 258 is sent as 2, then 1.
QByteArray Bonjour(int couleur, const TAleat& aleat, std::uint16_t version) {
    QByteArray c = Corps(TType::Bonjour);
    c.append(Signature, 4);
    c.append(char(version & 0xFF));
    c.append(char(version >> 8));
    c.append(char(couleur));
    Ajoute(c, aleat);
    return Trame(c);
}

QByteArray Engagements(const std::array<TEmpreinte, Codes::NbPiecesParCamp>& empreintes) {
    QByteArray c = Corps(TType::Engagements);
    // No index is sent: a commitment's place in the array is what tells the reader which one it
    // is, so the order must be kept.
    for (const TEmpreinte& e : empreintes) Ajoute(c, e);
    return Trame(c);
}

QByteArray Coup(const TCoup& coup) {
    QByteArray c = Corps(TType::Coup);
    // One byte per coordinate, column before row: from column 3, row 6 to column 3, row 5 gives 3,
    // 6, 3, 5. LitCorps fills TCoup in this same order.
    for (int v : {coup.colonneDepart, coup.ligneDepart, coup.colonneArrivee, coup.ligneArrivee})
        c.append(char(v));
    return Trame(c);
}

QByteArray Revelation(const TRevelation& r) {
    QByteArray c = Corps(TType::Revelation);
    c.append(char(r.cellule));
    c.append(char(r.code));
    Ajoute(c, r.sel);
    return Trame(c);
}

QByteArray Impasse() {
    return Trame(Corps(TType::Impasse));
}

QByteArray Bilan(const std::array<TSecret, Codes::NbPiecesParCamp>& secrets) {
    QByteArray c = Corps(TType::Bilan);
    // Each record is a code and then its salt, in array order and without an index, so the reader
    // finds record i by its position alone.
    for (const TSecret& s : secrets) {
        c.append(char(s.code));
        Ajoute(c, s.sel);
    }
    return Trame(c);
}

QByteArray Erreur(TRaison raison) {
    QByteArray c = Corps(TType::Erreur);
    c.append(char(raison));
    return Trame(c);
}

QByteArray Reprise(std::uint32_t recus, const std::array<std::uint8_t, 8>& identite,
                   const TPreuve& preuve) {
    QByteArray c = Corps(TType::Reprise);
    // The count takes bytes 1 to 4 of the body, low byte first; the identity then starts at 5 and
    // the proof at 13, the offsets LitCorps uses.
    for (int i = 0; i < 4; ++i) c.append(char((recus >> (8 * i)) & 0xFF));
    Ajoute(c, identite);
    Ajoute(c, preuve);
    return Trame(c);
}

QByteArray Abandon() {
    return Trame(Corps(TType::Abandon));
}

// The reverse of LitCorps: a message that was read can be written again. The greeting keeps the
// version held in the message, and a type without a case of its own is written as an error with
// the message's reason.
QByteArray Ecrit(const TMessage& m) {
    switch (m.type) {
    case TType::Bonjour:
        return Bonjour(m.couleur, m.aleat, std::uint16_t(m.version));
    case TType::Engagements:
        return Engagements(m.engagements);
    case TType::Coup:
        return Coup(m.coup);
    case TType::Revelation:
        return Revelation(m.revelation);
    case TType::Impasse:
        return Impasse();
    case TType::Bilan:
        return Bilan(m.bilan);
    case TType::Reprise:
        return Reprise(m.recus, m.identite, m.preuve);
    case TType::Abandon:
        return Abandon();
    case TType::Erreur:
        break;
    }
    return Erreur(m.raison);
}

// Returns true when the body is well formed. On false, `m` may be partly filled and must not be
// used. `raison` is set to Format at the start and stays so on success, so it means something only
// after a false.
bool LitCorps(QByteArrayView corps, TMessage& m, TRaison* raison) {
    if (raison) *raison = TRaison::Format;
    if (corps.isEmpty()) return false;
    // Clears what an earlier read left in `m`; the count of Reprise is built with |= and needs to
    // start from zero.
    m = TMessage{};
    // The raw byte is compared, not a converted TType, so an unknown type simply reaches the
    // default and is refused as Format.
    switch (Octet(corps, 0)) {
    case std::uint8_t(TType::Bonjour): {
        // The signature and the version come first in every version of the format: another
        // version is told as such, whatever the size of its greeting.
        if (corps.size() < 7 || std::memcmp(corps.data() + 1, Signature, 4)) return false;
        m.version = Octet(corps, 5) | Octet(corps, 6) << 8;
        if (m.version != Version) {
            if (raison) *raison = TRaison::AutreVersion;
            return false;
        }
        // The full size is tested only once the version is known to be this one; the 7 bytes
        // checked above cover the signature and the version, not the colour or the random bytes.
        if (!Taille(corps, TailleBonjour, raison)) return false;
        m.type = TType::Bonjour;
        m.couleur = Octet(corps, 7);
        Copie(m.aleat, corps, 8);
        return m.couleur == Codes::CouleurRouge || m.couleur == Codes::CouleurBleue;
    }
    case std::uint8_t(TType::Engagements):
        if (!Taille(corps, TailleEngagements, raison)) return false;
        m.type = TType::Engagements;
        for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
            Copie(m.engagements[std::size_t(i)], corps, 1 + i * TailleEmpreinte);
        return true;
    case std::uint8_t(TType::Coup): {
        if (!Taille(corps, TailleCoup, raison)) return false;
        std::int8_t v[4];
        for (int i = 0; i < 4; ++i) {
            const int x = Octet(corps, 1 + i);
            // Tested before the narrowing: a byte of 200 would become -56 as an int8 and pass for
            // less than 10. The one bound serves columns and rows because the board is square.
            if (x >= Grille::NbLignes) return false; // the board is 10 × 10
            v[i] = std::int8_t(x);
        }
        m.type = TType::Coup;
        m.coup = {v[0], v[1], v[2], v[3]};
        return true;
    }
    case std::uint8_t(TType::Revelation):
        if (!Taille(corps, TailleRevelation, raison)) return false;
        m.type = TType::Revelation;
        m.revelation.cellule = Octet(corps, 1);
        m.revelation.code = Octet(corps, 2);
        Copie(m.revelation.sel, corps, 3);
        return CelluleValide(m.revelation.cellule) && Codes::EstPiece(m.revelation.code);
    case std::uint8_t(TType::Impasse):
        if (!Taille(corps, TailleImpasse, raison)) return false;
        m.type = TType::Impasse;
        return true;
    case std::uint8_t(TType::Bilan):
        if (!Taille(corps, TailleBilan, raison)) return false;
        m.type = TType::Bilan;
        for (int i = 0; i < Codes::NbPiecesParCamp; ++i) {
            TSecret& s = m.bilan[std::size_t(i)];
            // Record 0 starts at byte 1, after the type, and record 1 at 2 + TailleSel. The size
            // test above guarantees that the last record is whole.
            const qsizetype debut = 1 + i * (1 + TailleSel);
            s.code = Octet(corps, debut);
            if (!Codes::EstPiece(s.code)) return false;
            Copie(s.sel, corps, debut + 1);
        }
        return true;
    case std::uint8_t(TType::Erreur): {
        if (!Taille(corps, TailleErreur, raison)) return false;
        m.type = TType::Erreur;
        const int r = Octet(corps, 1);
        // A reason this version does not know still ends the connection.
        m.raison = r <= int(TRaison::Etranger) ? TRaison(r) : TRaison::Aucune;
        return true;
    }
    case std::uint8_t(TType::Reprise):
        if (!Taille(corps, TailleReprise, raison)) return false;
        m.type = TType::Reprise;
        // The byte is widened before the shift: as a plain int, a top byte of 0x80 or more shifted
        // by 24 would not fit.
        for (int i = 0; i < 4; ++i) m.recus |= std::uint32_t(Octet(corps, 1 + i)) << (8 * i);
        Copie(m.identite, corps, 5);
        Copie(m.preuve, corps, 13);
        return true;
    case std::uint8_t(TType::Abandon):
        if (!Taille(corps, TailleAbandon, raison)) return false;
        m.type = TType::Abandon;
        return true;
    default:
        return false;
    }
}

// Takes bytes cut anywhere and returns the messages they complete, in order. After a fault it
// ignores all further input and returns nothing.
std::vector<TMessage> TLecteur::Ajoute(QByteArrayView octets) {
    std::vector<TMessage> messages;
    if (faute_ != TRaison::Aucune) return messages;
    tampon_.append(octets.data(), octets.size());
    qsizetype debut = 0;
    while (tampon_.size() - debut >= 4) {
        std::uint32_t n = 0;
        // Going through uint8 first avoids sign extension: a byte 0x80 taken straight from a
        // signed char would become 0xFFFFFF80 and spoil the length.
        for (int i = 0; i < 4; ++i) n |= std::uint32_t(std::uint8_t(tampon_[debut + i])) << (8 * i);
        // Refused on the length alone, before waiting for the body. Otherwise a huge length would
        // keep the buffer growing; this way less than one full frame stays in it between calls.
        if (n == 0 || n > std::uint32_t(TailleMax)) {
            faute_ = TRaison::Format;
            break;
        }
        if (tampon_.size() - debut - 4 < qsizetype(n)) break; // the rest is still to come
        TMessage m;
        TRaison raison = TRaison::Format;
        // The view points into the buffer, which must not change until LitCorps has copied what it
        // needs; consumed frames are therefore removed only after the loop.
        if (!LitCorps(QByteArrayView(tampon_).sliced(debut + 4, n), m, &raison)) {
            faute_ = raison;
            break;
        }
        // The limit is per call and comes after the reading: exactly MessagesEnAttenteMax messages
        // pass, one more readable message is a flood, but an unreadable one in its place is a
        // fault of its own and the earlier messages are kept.
        if (int(messages.size()) >= MessagesEnAttenteMax) {
            faute_ = TRaison::Flot;
            break;
        }
        messages.push_back(m);
        debut += 4 + qsizetype(n);
    }
    if (faute_ != TRaison::Aucune) {
        tampon_.clear();
        // The messages before a fault were sent by a program that then went wrong; a
        // flood is refused whole. The others are handed on, then the fault.
        if (faute_ == TRaison::Flot) messages.clear();
        return messages;
    }
    // Drops the whole frames in one go and keeps the start of the next. With 12 bytes holding a
    // 9-byte move, 3 bytes stay and the next call adds to them.
    tampon_.remove(0, debut);
    return messages;
}

} // namespace Reseau
