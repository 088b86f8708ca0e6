// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The host's side of the connection: it listens on a port, reads the greeting of whoever
// connects, shows a guest that greeted as it should, and lets the player accept or refuse
// it. A connection is trusted for nothing before the player has accepted it: it is read no
// further than one greeting (Reseau::TailleTrameBonjour bytes), it has DelaiBonjour to
// greet, and a greeting that is not one (another signature, another version, red's colour,
// another size) is answered with Erreur and dropped. One guest at a time: while one is
// waiting for an answer or playing, another is told that the host is taken and
// disconnected. A refused guest is told so and disconnected. Nothing here waits: every step
// comes through the event loop and the handlers.

#include "net/Protocole.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <functional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace Reseau {

class THote : public QObject {
public:
    // How long a new connection has to greet, in milliseconds, before it is dropped: a
    // greeting is one small frame, sent as soon as the guest is connected. Tests shorten it.
    static inline int DelaiBonjour = 5000;
    // Connections that may greet at the same time; more are told the host is taken. A few,
    // so that one silent stranger does not keep a real guest out while it lasts.
    static constexpr int SalutsMax = 4;

    explicit THote(QObject* parent = nullptr);
    ~THote() override;

    // Listens on every address of this computer, IPv4 and IPv6 (`port` 0: any free port).
    bool Ecoute(quint16 port);
    // Stops listening and drops every connection not accepted yet (without a word). A guest
    // already accepted is not touched.
    void Arrete();
    bool EcouteEnCours() const;
    // The port listened on (0 when it does not listen).
    quint16 Port() const;

    // A guest greeted as it should and asks to join: its address.
    std::function<void(const QHostAddress&)> quandDemande;
    // Another guest was refused because one is already there: its address.
    std::function<void(const QHostAddress&)> quandRefuse;
    // A connection was dropped before the player saw it, or while it waited: what it sent
    // was not a greeting, or too much (the reason it was told), or it did not greet in time
    // (TRaison::Aucune, nothing told).
    std::function<void(const QHostAddress&, TRaison)> quandFaute;
    // The guest waiting for an answer went away.
    std::function<void()> quandAbandon;

    bool EnAttente() const { return attente_ != nullptr; }
    // Takes the waiting guest: its socket, now the caller's, and in `salut` the greeting
    // already read from it (the rest is still in the socket). Null when none waits.
    QTcpSocket* Accepte(QByteArray* salut = nullptr);
    // Refuses the waiting guest and disconnects it.
    void Rejette();
    // The accepted guest has gone: the next one may ask (also so once its socket is
    // destroyed).
    void Libere() { occupe_ = false; }
    bool Occupe() const { return occupe_; }

    // Connections held and not accepted (greeting or waiting for the player), and the
    // bytes read from them or buffered for them: never more than a greeting or two each.
    int Connexions() const { return int(saluts_.size()) + (attente_ ? 1 : 0); }
    qint64 OctetsRetenus() const;

private:
    struct TSalut {
        QTcpSocket* socket = nullptr;
        QByteArray lu; // the greeting read so far
    };

    void Nouvelle();
    void Lit(QTcpSocket* socket);
    void Surveille();
    void Expire(QTcpSocket* socket);
    // Drops a greeting connection: it is told `raison` (none for Aucune).
    void Refuse(QTcpSocket* socket, TRaison raison);
    std::vector<TSalut>::iterator Trouve(QTcpSocket* socket);

    QTcpServer* serveur_;
    std::vector<TSalut> saluts_;
    QTcpSocket* attente_ = nullptr;
    QByteArray salutAttente_; // the waiting guest's greeting
    bool occupe_ = false;
};

} // namespace Reseau
