#pragma once

// The socket of one side of a game between two computers. Bytes that arrive are handed on
// as they come, in small pieces read without waiting; bytes to send are written without
// waiting. Qt's own buffer of unread bytes is bounded, so a peer that floods the
// connection cannot fill this program's memory.

#include <QByteArray>
#include <QObject>

#include <functional>

class QTcpSocket;

namespace Reseau {

class TLiaison : public QObject {
public:
    // Takes the socket (connected or connecting) as its child.
    TLiaison(QTcpSocket* socket, std::function<void(QByteArrayView)> recoit,
             std::function<void()> perdue, QObject* parent = nullptr);
    ~TLiaison() override;

    void Envoie(const QByteArray& octets);
    // Closes the connection once what was written has gone.
    void Ferme();
    QTcpSocket* Socket() const { return socket_; }

private:
    void Lit();

    QTcpSocket* socket_;
    std::function<void(QByteArrayView)> recoit_;
    std::function<void()> perdue_;
};

} // namespace Reseau
