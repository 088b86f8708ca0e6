// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hote.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace Reseau {

namespace {

// Tells a guest why and lets it go once the words have left; a peer that never lets them go
// does not keep its socket for long.
void Renvoie(QTcpSocket* socket, TRaison raison) {
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->write(Erreur(raison));
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(THote::DelaiBonjour, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

// A guest's address as a person reads it: an IPv4 guest of the dual-stack socket shows its
// IPv4 address, not the IPv6 form that carries it.
QHostAddress Adresse(const QTcpSocket* socket) {
    bool v4 = false;
    const quint32 a = socket->peerAddress().toIPv4Address(&v4);
    return v4 ? QHostAddress(a) : socket->peerAddress();
}

quint32 Longueur(const QByteArray& trame) {
    quint32 n = 0;
    for (int i = 0; i < 4; ++i) n |= quint32(quint8(trame[i])) << (8 * i);
    return n;
}

// A guest that greeted may send one more frame before it has an answer: the guest that
// comes back to its game sends Reprise at once. More than that is a flood.
qsizetype TailleTrameReprise() {
    static const qsizetype taille = Reprise(0, {}, {}).size();
    return taille;
}

} // namespace

THote::THote(QObject* parent) : QObject(parent), serveur_(new QTcpServer(this)) {
    QObject::connect(serveur_, &QTcpServer::newConnection, this, [this] { Nouvelle(); });
}

THote::~THote() = default;

bool THote::Ecoute(quint16 port) {
    if (serveur_->isListening()) {
        if (port == 0 || port == serveur_->serverPort()) return true;
        Arrete();
    }
    return serveur_->listen(QHostAddress::Any, port);
}

bool THote::EcouteEnCours() const {
    return serveur_->isListening();
}

void THote::Arrete() {
    while (QTcpSocket* s = serveur_->nextPendingConnection()) {
        s->abort();
        s->deleteLater();
    }
    serveur_->close();
    for (TSalut& t : saluts_) {
        t.socket->disconnect(this);
        t.socket->abort();
        t.socket->deleteLater();
    }
    saluts_.clear();
    if (attente_) {
        attente_->disconnect(this);
        attente_->abort();
        attente_->deleteLater();
        attente_ = nullptr;
        salutAttente_.clear();
    }
}

quint16 THote::Port() const {
    return serveur_->isListening() ? serveur_->serverPort() : 0;
}

qint64 THote::OctetsRetenus() const {
    qint64 n = 0;
    for (const TSalut& t : saluts_) n += t.lu.size() + t.socket->bytesAvailable();
    if (attente_) n += salutAttente_.size() + attente_->bytesAvailable();
    return n;
}

std::vector<THote::TSalut>::iterator THote::Trouve(QTcpSocket* socket) {
    return std::find_if(saluts_.begin(), saluts_.end(),
                        [socket](const TSalut& t) { return t.socket == socket; });
}

void THote::Nouvelle() {
    while (QTcpSocket* s = serveur_->nextPendingConnection()) {
        // Never more than a greeting is read of a guest the player has not accepted: Qt's
        // own buffer is bounded before the socket has read anything.
        s->setReadBufferSize(TailleTrameBonjour);
        if (attente_ || occupe_ || int(saluts_.size()) >= SalutsMax) {
            const QHostAddress adresse = Adresse(s);
            Renvoie(s, TRaison::Occupe);
            if (quandRefuse) quandRefuse(adresse);
            continue;
        }
        saluts_.push_back({s, {}});
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { Lit(s); });
        QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // Gone before it greeted: nobody saw it.
            const auto it = Trouve(s);
            if (it == saluts_.end()) return;
            saluts_.erase(it);
            s->disconnect(this);
            s->deleteLater();
        });
        QTimer::singleShot(DelaiBonjour, this,
                           [this, p = QPointer<QTcpSocket>(s)] { Expire(p.data()); });
        if (s->bytesAvailable() > 0) Lit(s);
    }
}

void THote::Lit(QTcpSocket* s) {
    auto it = Trouve(s);
    if (it == saluts_.end()) return;
    QByteArray& lu = it->lu;
    // The length first, then as much of the body as a greeting of this version has: the
    // signature and the version come first in every version, so another version is told as
    // such whatever its size.
    for (;;) {
        qsizetype besoin = 4;
        if (lu.size() >= 4) {
            const quint32 n = Longueur(lu);
            if (n < 7 || n > quint32(TailleMax)) return Refuse(s, TRaison::Format);
            besoin = 4 + std::min<qsizetype>(n, TailleTrameBonjour - 4);
        }
        if (lu.size() >= besoin) break;
        const QByteArray morceau = s->read(besoin - lu.size());
        if (morceau.isEmpty()) return; // the rest comes later
        lu += morceau;
    }
    TMessage m;
    TRaison raison = TRaison::Format;
    if (!LitCorps(QByteArrayView(lu).sliced(4), m, &raison)) return Refuse(s, raison);
    if (m.type != TType::Bonjour || Longueur(lu) != quint32(TailleTrameBonjour - 4))
        return Refuse(s, TRaison::Format);
    // The host plays red: a guest is blue.
    if (m.couleur != Codes::CouleurBleue) return Refuse(s, TRaison::Inattendu);

    const QByteArray salut = lu;
    saluts_.erase(it);
    s->disconnect(this);
    const QHostAddress adresse = Adresse(s);
    if (attente_ || occupe_) {
        // Another greeted first.
        Renvoie(s, TRaison::Occupe);
        if (quandRefuse) quandRefuse(adresse);
        return;
    }
    attente_ = s;
    salutAttente_ = salut;
    // It is read no further until the player accepts it; what comes meanwhile is only
    // looked at, to drop a flood.
    s->setReadBufferSize(TailleTrameReprise() + 1);
    QObject::connect(s, &QTcpSocket::readyRead, this, [this] { Surveille(); });
    QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (attente_ != s) return;
        attente_ = nullptr;
        salutAttente_.clear();
        s->disconnect(this);
        s->deleteLater();
        if (quandAbandon) quandAbandon();
    });
    if (quandDemande) quandDemande(adresse);
    // The owner may have taken it already (a guest that comes back to its game).
    if (attente_ == s) Surveille();
}

void THote::Surveille() {
    if (!attente_ || attente_->bytesAvailable() <= TailleTrameReprise()) return;
    QTcpSocket* s = attente_;
    attente_ = nullptr;
    salutAttente_.clear();
    s->disconnect(this);
    const QHostAddress adresse = Adresse(s);
    Renvoie(s, TRaison::Flot);
    if (quandFaute) quandFaute(adresse, TRaison::Flot);
}

void THote::Expire(QTcpSocket* s) {
    if (!s || Trouve(s) == saluts_.end()) return;
    Refuse(s, TRaison::Aucune);
}

void THote::Refuse(QTcpSocket* s, TRaison raison) {
    const auto it = Trouve(s);
    if (it != saluts_.end()) saluts_.erase(it);
    s->disconnect(this);
    const QHostAddress adresse = Adresse(s);
    if (raison == TRaison::Aucune) {
        s->abort();
        s->deleteLater();
    } else {
        Renvoie(s, raison);
    }
    if (quandFaute) quandFaute(adresse, raison);
}

QTcpSocket* THote::Accepte(QByteArray* salut) {
    QTcpSocket* s = attente_;
    if (!s) return nullptr;
    if (salut) *salut = salutAttente_;
    attente_ = nullptr;
    salutAttente_.clear();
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
    salutAttente_.clear();
    s->disconnect(this);
    Renvoie(s, TRaison::Rejete);
}

} // namespace Reseau
