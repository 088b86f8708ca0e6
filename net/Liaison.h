// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The socket of one side of a game between two computers. Bytes that arrive are handed on
// as they come, in small pieces read without waiting; bytes to send are written without
// waiting. Qt's own buffer of unread bytes is bounded, so a peer that floods the
// connection cannot fill this program's memory.

#include "net/Canal.h"

class QTcpSocket;

namespace Reseau {

class TLiaison : public TCanal {
public:
    // Takes the socket (connected or connecting) as its child.
    TLiaison(QTcpSocket* socket, std::function<void(QByteArrayView)> recoit,
             std::function<void()> perdue, QObject* parent = nullptr);
    ~TLiaison() override;

    void Envoie(const QByteArray& octets) override;
    void Ferme() override;
    void Coupe() override;
    void Lache() override;
    QTcpSocket* Socket() const { return socket_; }

private:
    void Relu() override { Lit(); }
    void Lit();

    QTcpSocket* socket_;
};

} // namespace Reseau
