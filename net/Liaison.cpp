#include "Liaison.h"

#include <QTcpSocket>

namespace Reseau {

namespace {
constexpr qint64 Morceau = 16 * 1024;
} // namespace

TLiaison::TLiaison(QTcpSocket* socket, std::function<void(QByteArrayView)> recoit,
                   std::function<void()> perdue, QObject* parent)
    : QObject(parent), socket_(socket), recoit_(std::move(recoit)), perdue_(std::move(perdue)) {
    socket_->setParent(this);
    socket_->setReadBufferSize(4 * Morceau);
    QObject::connect(socket_, &QTcpSocket::readyRead, this, [this] { Lit(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (perdue_) perdue_();
    });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, this,
                     [this](QAbstractSocket::SocketError erreur) {
                         // A closed connection also says so through disconnected.
                         if (erreur != QAbstractSocket::RemoteHostClosedError &&
                             socket_->state() != QAbstractSocket::ConnectedState && perdue_)
                             perdue_();
                     });
    if (socket_->bytesAvailable() > 0) Lit();
}

TLiaison::~TLiaison() {
    socket_->disconnect(this);
}

void TLiaison::Lit() {
    while (socket_->bytesAvailable() > 0) {
        const QByteArray morceau = socket_->read(Morceau);
        if (morceau.isEmpty()) break;
        if (recoit_) recoit_(morceau);
    }
}

void TLiaison::Envoie(const QByteArray& octets) {
    if (socket_->state() == QAbstractSocket::ConnectedState) socket_->write(octets);
}

void TLiaison::Ferme() {
    socket_->disconnectFromHost();
}

} // namespace Reseau
