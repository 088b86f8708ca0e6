#include "Hote.h"

#include "net/Protocole.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace Reseau {

namespace {

// Tells a guest why and lets it go once the words have left.
void Renvoie(QTcpSocket* socket, TRaison raison) {
    socket->write(Erreur(raison));
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

// A guest's address as a person reads it: an IPv4 guest of the dual-stack socket shows its
// IPv4 address, not the IPv6 form that carries it.
QHostAddress Adresse(const QTcpSocket* socket) {
    bool v4 = false;
    const quint32 a = socket->peerAddress().toIPv4Address(&v4);
    return v4 ? QHostAddress(a) : socket->peerAddress();
}

} // namespace

THote::THote(QObject* parent) : QObject(parent), serveur_(new QTcpServer(this)) {
    QObject::connect(serveur_, &QTcpServer::newConnection, this, [this] { Nouvelle(); });
}

THote::~THote() = default;

bool THote::Ecoute(quint16 port) {
    return serveur_->listen(QHostAddress::Any, port);
}

quint16 THote::Port() const {
    return serveur_->serverPort();
}

void THote::Nouvelle() {
    while (QTcpSocket* s = serveur_->nextPendingConnection()) {
        if (attente_ || occupe_) {
            const QHostAddress adresse = Adresse(s);
            Renvoie(s, TRaison::Occupe);
            if (quandRefuse) quandRefuse(adresse);
            continue;
        }
        attente_ = s;
        QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (attente_ != s) return;
            attente_ = nullptr;
            s->deleteLater();
            if (quandAbandon) quandAbandon();
        });
        if (quandDemande) quandDemande(Adresse(s));
    }
}

QTcpSocket* THote::Accepte() {
    QTcpSocket* s = attente_;
    if (!s) return nullptr;
    attente_ = nullptr;
    s->disconnect(this);
    s->setParent(nullptr);
    occupe_ = true;
    // The accepted guest's socket goes with its game or its lost connection: the next guest
    // (the same one coming back, say) may ask.
    QObject::connect(s, &QObject::destroyed, this, [this] { occupe_ = false; });
    return s;
}

void THote::Rejette() {
    if (!attente_) return;
    QTcpSocket* s = attente_;
    attente_ = nullptr;
    s->disconnect(this);
    Renvoie(s, TRaison::Rejete);
}

} // namespace Reseau
