// SPDX-License-Identifier: GPL-3.0-or-later
#include "Liaison.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

namespace Reseau {

namespace {
// Carries a game's bytes over a TCP socket that it owns. Arriving data goes from readyRead through
// Lit to the owner's handler, in pieces of at most Morceau bytes, and a closed or failed socket
// ends in Perdu. After Lache the object destroys itself, so its former owner must not use it
// again.
constexpr qint64 Morceau = 16 * 1024;
} // namespace

TLiaison::TLiaison(QTcpSocket* socket, std::function<void(QByteArrayView)> recoit,
                   std::function<void()> perdue, QObject* parent)
    : TCanal(parent), socket_(socket) {
    socket_->setParent(this);
    // This makes 65536 bytes; once they are full, Qt stops reading and TCP holds the sender back.
    socket_->setReadBufferSize(4 * Morceau);
    QObject::connect(socket_, &QTcpSocket::readyRead, this, [this] { Lit(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, this, [this] { Perdu(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, this,
                     [this](QAbstractSocket::SocketError erreur) {
                         // A closed connection also says so through disconnected.
                         if (erreur != QAbstractSocket::RemoteHostClosedError &&
                             socket_->state() != QAbstractSocket::ConnectedState)
                             Perdu();
                     });
    // Last, because it calls Lit through Relu: bytes that came before readyRead was connected
    // would raise no signal of their own. The handler may therefore run before the constructor
    // returns.
    Relie(std::move(recoit), std::move(perdue));
}

TLiaison::~TLiaison() {
    socket_->disconnect(this);
}

void TLiaison::Lit() {
    while (socket_->bytesAvailable() > 0) {
        const QByteArray morceau = socket_->read(Morceau);
        if (morceau.isEmpty()) break;
        Recu(morceau);
    }
}

void TLiaison::Envoie(const QByteArray& octets) {
    // Bytes given in any other state, even while connecting, are dropped and not queued.
    if (socket_->state() == QAbstractSocket::ConnectedState) socket_->write(octets);
}

void TLiaison::Ferme() {
    socket_->disconnectFromHost();
}

void TLiaison::Coupe() {
    socket_->abort();
}

void TLiaison::Lache() {
    Oublie();
    setParent(QCoreApplication::instance());
    // A socket already unconnected will not emit disconnected, so the deletion cannot wait for
    // that signal.
    if (socket_->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
        return;
    }
    QObject::connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // A peer that never reads does not keep it for long.
    QTimer::singleShot(5000, this, [this] {
        socket_->abort();
        deleteLater();
    });
    // Not from inside the socket's own signal: what was written goes first.
    QTimer::singleShot(0, this, [this] {
        if (socket_->state() == QAbstractSocket::ConnectedState) socket_->disconnectFromHost();
    });
}

} // namespace Reseau
