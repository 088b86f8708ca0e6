#pragma once

// The host's side of the connection: it listens on a port, shows who asks to join, and
// lets the player accept or refuse. One guest at a time: while one is waiting for an
// answer or playing, another is told that the host is taken and disconnected. A refused
// guest is told so and disconnected. Nothing here waits: every step comes through the
// event loop and the handlers.

#include <QHostAddress>
#include <QObject>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace Reseau {

class THote : public QObject {
public:
    explicit THote(QObject* parent = nullptr);
    ~THote() override;

    // Listens on every address of this computer, IPv4 and IPv6 (`port` 0: any free port).
    bool Ecoute(quint16 port);
    quint16 Port() const;

    // A guest asks to join: its address.
    std::function<void(const QHostAddress&)> quandDemande;
    // Another guest was refused because one is already there: its address.
    std::function<void(const QHostAddress&)> quandRefuse;
    // The guest waiting for an answer went away.
    std::function<void()> quandAbandon;

    bool EnAttente() const { return attente_ != nullptr; }
    // Takes the waiting guest: its socket, now the caller's. Null when none waits.
    QTcpSocket* Accepte();
    // Refuses the waiting guest and disconnects it.
    void Rejette();
    // The accepted guest has gone: the next one may ask (also so once its socket is
    // destroyed).
    void Libere() { occupe_ = false; }
    bool Occupe() const { return occupe_; }

private:
    void Nouvelle();

    QTcpServer* serveur_;
    QTcpSocket* attente_ = nullptr;
    bool occupe_ = false;
};

} // namespace Reseau
