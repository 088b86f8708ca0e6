#include "Session.h"

#include "net/Liaison.h"

#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace Reseau {

namespace {

QString TextePerte() {
    return QStringLiteral("La connexion avec l'autre ordinateur est perdue.");
}

} // namespace

TSession::TSession(int couleur, QObject* parent)
    : QObject(parent),
      partie_(std::make_unique<TPartieReseau>(couleur, [this](const QByteArray& o) {
          if (liaison_) liaison_->Envoie(o);
      })) {
    partie_->quandCoup = [this](const TReponseArbitre& r) {
        if (quandCoup) quandCoup(r);
    };
    partie_->quandErreur = [this](const QString& texte) {
        // A lost connection is told by Perdue itself.
        if (enPerte_) return;
        // The connection ends once the refusal has gone.
        if (liaison_) {
            QTimer::singleShot(0, liaison_, [l = liaison_] {
                if (l) l->Ferme();
            });
        }
        if (quandErreur) quandErreur(texte);
        if (quandFaute) quandFaute(texte);
    };
}

TSession::~TSession() {
    // The handlers must not run while the session goes.
    quandConnectee = {};
    quandAcceptee = {};
    quandCoup = {};
    quandChange = {};
    quandErreur = {};
    quandFaute = {};
    quandPerdue = {};
    quandConnexion = {};
    delete connexion_.data();
    if (liaison_) {
        // What was written still goes (a refusal, say); the socket closes and goes after.
        QTcpSocket* socket = liaison_->Socket();
        socket->setParent(nullptr);
        delete liaison_.data();
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            delete socket;
        } else {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // A peer that never reads does not keep it for long.
            QTimer::singleShot(5000, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            if (socket->state() == QAbstractSocket::ConnectedState) socket->disconnectFromHost();
        }
    }
}

bool TSession::Connectee() const {
    return !liaison_.isNull() || !connexion_.isNull();
}

bool TSession::Branche(QTcpSocket* socket, const QByteArray& salut) {
    if (partie_->Etat() == TEtat::Rompue) {
        socket->deleteLater();
        return false;
    }
    delete liaison_.data();
    acceptee_ = false;
    // Bytes already read (the greeting) and those already waiting in the socket are taken at
    // once: they wait here until this side has greeted. The host read no more than a greeting
    // of a guest before accepting it, and Qt's buffer was bounded as tightly: a few dozen
    // bytes, never a backlog.
    pret_ = false;
    avance_ = salut;
    liaison_ = new TLiaison(
        socket, [this](QByteArrayView o) { Recoit(o); }, [this] { Perdue(TextePerte()); }, this);
    if (dejaAcceptee_) {
        partie_->Reprend([this](const QByteArray& o) {
            if (liaison_) liaison_->Envoie(o);
        });
    } else {
        partie_->Commence();
    }
    pret_ = true;
    if (!avance_.isEmpty()) {
        const QByteArray octets = std::exchange(avance_, {});
        Recoit(octets);
    } else {
        Change();
    }
    Connexion();
    return true;
}

void TSession::Connecte(const QString& hote, quint16 port) {
    Ferme();
    auto* socket = new QTcpSocket(this);
    connexion_ = socket;
    QObject::connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (connexion_ != socket) return;
        connexion_ = nullptr;
        socket->disconnect(this);
        Branche(socket);
        if (quandConnectee) quandConnectee();
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        if (connexion_ != socket) return;
        connexion_ = nullptr;
        const QString raison = socket->errorString();
        socket->deleteLater();
        if (quandPerdue) quandPerdue(QStringLiteral("Connexion impossible : %1").arg(raison));
    });
    socket->connectToHost(hote, port);
}

void TSession::Ferme() {
    if (connexion_) {
        connexion_->abort();
        connexion_->deleteLater();
        connexion_ = nullptr;
    }
    if (liaison_) {
        TLiaison* l = liaison_;
        liaison_ = nullptr;
        l->Socket()->abort();
        l->deleteLater();
        acceptee_ = false;
        enPerte_ = true;
        partie_->Perdue();
        enPerte_ = false;
        Change();
        Connexion();
    }
}

void TSession::Termine() {
    if (liaison_) liaison_->Ferme();
}

void TSession::Recoit(QByteArrayView octets) {
    if (!pret_) {
        // Never more than the socket's bounded buffer (Branche).
        avance_.append(octets.data(), octets.size());
        return;
    }
    partie_->Recoit(octets);
    if (!acceptee_ && partie_->Etat() != TEtat::Rompue) {
        acceptee_ = true;
        dejaAcceptee_ = true;
        if (quandAcceptee) quandAcceptee();
    }
    Change();
}

void TSession::Perdue(const QString& texte) {
    if (!liaison_) return;
    TLiaison* l = liaison_;
    liaison_ = nullptr;
    l->deleteLater();
    acceptee_ = false;
    // A game ended for a fault, or over and checked, has nothing more to say.
    const bool rompue = partie_->Etat() == TEtat::Rompue || partie_->Etat() == TEtat::Finie;
    enPerte_ = true;
    partie_->Perdue();
    enPerte_ = false;
    if (!rompue && quandPerdue) quandPerdue(texte);
    Change();
    Connexion();
}

bool TSession::Valide(const TPlacement& placement) {
    const bool ok = partie_->Valide(placement);
    Change();
    return ok;
}

int TSession::Joue(const TCoup& coup) {
    const int v = partie_->Joue(coup);
    Change();
    return v;
}

void TSession::Change() {
    if (quandChange) quandChange();
}

void TSession::Connexion() {
    if (quandConnexion) quandConnexion();
}

} // namespace Reseau
