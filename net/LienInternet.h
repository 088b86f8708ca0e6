// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game played through a message server: what its session (TSession) holds besides the
// game, as its child. The connection to the server (TNats), and the host that lets its
// guest come back (THoteInternet) or the guest that asks to come back whenever its carrier
// went (TInviteInternet). The note kept with the game on disk names the server and the
// game's code, so that a game read back after a restart finds its other side again.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Reseau {
class TSession;
}

namespace Reseau::Internet {

class TNats;
class THoteInternet;
class TInviteInternet;
class TCanalNats;

class TLienInternet : public QObject {
public:
    // The note of such a game, and back (false for any other note, a TCP guest's).
    static QByteArray Note(const QString& serveur, const QByteArray& code);
    static bool LitNote(const QByteArray& note, QString* serveur, QByteArray* code);

    // A new game: the first carrier is in the session already. The session takes the
    // connection, the host or the guest, and this link.
    static TLienInternet* Relie(TSession& session, TNats* nats, THoteInternet* hote,
                                const QString& serveur);
    static TLienInternet* Relie(TSession& session, TNats* nats, TInviteInternet* invite,
                                const QString& serveur);
    // A game read back from disk, whose note is such a game's: connects to its server and
    // waits for its other side, or asks it to come back. Null for any other note.
    static TLienInternet* Reprend(TSession& session);
    // The link of a session (none for a TCP game).
    static TLienInternet* De(const TSession& session);

    ~TLienInternet() override;

    TNats& Nats();
    // The fingerprint of the keys of the carrier in use (empty when there is none).
    QString Empreinte() const;

private:
    TLienInternet(TSession& session, TNats* nats);
    void Suit(TCanalNats* canal);
    void Revient();

    TSession& session_;
    QPointer<TNats> nats_;
    // Both use the connection: they go before it.
    QPointer<THoteInternet> hote_;
    QPointer<TInviteInternet> invite_;
    QPointer<TCanalNats> canal_;
    int retoursApresFin_ = 0;
};

} // namespace Reseau::Internet
