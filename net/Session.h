#pragma once

// One side of a game between two computers with its connection: the side's copy of the game
// (TPartieReseau) and the socket it talks through (TLiaison). A lost connection leaves the
// game as it is; a new connection to the same other side brings it back (Reprend). Every
// step comes back through the handlers, from the event loop: nothing here waits.

#include "net/PartieReseau.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QTcpSocket;

namespace Reseau {

class TLiaison;

class TSession : public QObject {
public:
    explicit TSession(int couleur, QObject* parent = nullptr);
    ~TSession() override;

    // The host: joins the game to the guest's socket, accepted and connected (the session
    // takes it); `salut` is what was read from it before (the guest's greeting, read by the
    // host's THote). The first connection greets the other side; a later one comes back to
    // the same game. False when the game cannot come back (it ended for a fault).
    bool Branche(QTcpSocket* socket, const QByteArray& salut = {});
    // The guest: connects to the host (a name or an address). The game greets the host once
    // connected, or comes back to it when it was accepted before.
    void Connecte(const QString& hote, quint16 port);
    // Closes the connection at once; the game stays as it is.
    void Ferme();
    // Closes the connection once what was written has gone (a game over and checked).
    void Termine();

    // A connection is there, or being made.
    bool Connectee() const;
    // The other side answered on this connection (the guest: the host accepted it).
    bool Acceptee() const { return acceptee_; }
    // The other side answered once: a new connection comes back to this game.
    bool DejaAcceptee() const { return dejaAcceptee_; }

    TPartieReseau& Partie() { return *partie_; }
    const TPartieReseau& Partie() const { return *partie_; }

    // The guest's socket is connected: the host's answer is awaited.
    std::function<void()> quandConnectee;
    // The other side's first message on this connection came and did not end it.
    std::function<void()> quandAcceptee;
    // A move of either side was played.
    std::function<void(const TReponseArbitre&)> quandCoup;
    // Anything else may have changed: placement, turn, end of the game.
    std::function<void()> quandChange;
    // The connection ended for a fault (the game stops): the French message.
    std::function<void(const QString&)> quandErreur;
    // The same, for whoever shows the connection's steps (the network window).
    std::function<void(const QString&)> quandFaute;
    // The connection was lost, or could not be made: the French message.
    std::function<void(const QString&)> quandPerdue;
    // A connection came or went, whatever the cause (for whoever listens for the other side
    // coming back: the host's network window).
    std::function<void()> quandConnexion;

    // Calls of the game that send something: the owner is told of what changed.
    bool Valide(const TPlacement& placement);
    int Joue(const TCoup& coup);

private:
    void Recoit(QByteArrayView octets);
    void Perdue(const QString& texte);
    void Change();
    void Connexion();

    std::unique_ptr<TPartieReseau> partie_;
    QPointer<TLiaison> liaison_;
    QPointer<QTcpSocket> connexion_; // the guest's socket while it connects
    bool acceptee_ = false;
    bool dejaAcceptee_ = false;
    bool enPerte_ = false;
    bool pret_ = true;
    QByteArray avance_; // bytes read before this side greeted on a new connection
};

} // namespace Reseau
