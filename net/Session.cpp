// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "net/Liaison.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace Reseau {

namespace {

// Keeps one game alive across connections that come and go. Branche ties a carrier to the game,
// either greeting the other side or resuming; the carrier's bytes then pass through Recoit to the
// game, and the game's own bytes leave through whichever carrier is current. Calls that may alter
// the game end in Change, which saves new steps, resets the waiting delays and tells the owner.
// When a carrier goes, liaison_ is emptied before the carrier is told to stop, so that its end is
// not handled twice.
QString TextePerte() {
    return QCoreApplication::translate("TSession",
                                       "La connexion avec l'autre ordinateur est perdue.");
}

} // namespace

TSession::TSession(int couleur, QObject* parent)
    : QObject(parent), partie_(std::make_unique<TPartieReseau>(couleur,
                                                               [this](const QByteArray& o) {
                                                                   // The carrier is looked up at each send, so the game
                                                                   // can outlive it; with none, the bytes are dropped.
                                                                   if (liaison_)
                                                                       liaison_->Envoie(o);
                                                               })),
      reveil_(new QTimer(this)) {
    Initialise();
}

// Marked as accepted before, so that the first Branche resumes the game instead of starting it.
TSession::TSession(std::unique_ptr<TPartieReseau> restauree, QObject* parent)
    : QObject(parent), partie_(std::move(restauree)), dejaAcceptee_(true),
      reveil_(new QTimer(this)) {
    Initialise();
}

void TSession::Initialise() {
    // Starting from the present count keeps the first Change from saving a game that has not
    // moved.
    etapesGardees_ = partie_->NbEtapes();
    reveil_->setSingleShot(true);
    QObject::connect(reveil_, &QTimer::timeout, this, [this] { Change(); });
    Lie();
    Chronometre();
}

void TSession::Lie() {
    partie_->quandCoup = [this](const TReponseArbitre& r) {
        if (quandCoup) quandCoup(r);
    };
    partie_->quandErreur = [this](const QString& texte) {
        // A lost connection is told by Perdue itself.
        if (enPerte_) return;
        // The connection ends once the refusal has gone.
        if (liaison_) {
            // Put off to the event loop, when the carrier may already be gone: l is a guarded
            // pointer, checked again before use.
            QTimer::singleShot(0, liaison_, [l = liaison_] {
                if (l) l->Ferme();
            });
        }
        if (quandErreur) quandErreur(texte);
        if (quandFaute) quandFaute(texte);
    };
    partie_->quandRefus = [this](const QString& texte) {
        // Only this connection goes: the game waits for its own other side.
        if (liaison_) {
            TCanal* l = liaison_;
            // Emptied first, so that a loss reported by this carrier finds nothing to do in
            // Perdue.
            liaison_ = nullptr;
            acceptee_ = false;
            l->Lache();
        }
        if (quandRefus) quandRefus(texte);
        Connexion();
    };
}

void TSession::FixeDelais(int reponse, int absence) {
    delaiReponse_ = reponse;
    delaiAbsence_ = absence;
    Chronometre();
}

void TSession::Chronometre() {
    // One clock needs a connection and the other its absence, so they do not run together. A clock
    // already running is not restarted, and repeated calls do not lengthen the wait.
    const bool attend = partie_->AttendReponse() && Connectee();
    const bool absent = partie_->EnCours() && !Connectee();
    if (!attend)
        attente_.invalidate();
    else if (!attente_.isValid())
        attente_.start();
    if (!absent)
        absence_.invalidate();
    else if (!absence_.isValid())
        absence_.start();
    // Woken when the first delay runs out, to say that the game may be claimed.
    qint64 reste = -1;
    // With a delay of 30000 ms and 12000 already gone, 18000 remain and the timer is set to 18001.
    if (attente_.isValid()) reste = std::max<qint64>(0, delaiReponse_ - attente_.elapsed());
    if (absence_.isValid()) {
        const qint64 r = std::max<qint64>(0, delaiAbsence_ - absence_.elapsed());
        reste = reste < 0 ? r : std::min(reste, r);
    }
    // Once the game can be claimed there is nothing left to wake for. Otherwise the timer is
    // touched only if idle or due too late: waking early does no harm, since Change comes back
    // here and sets it again.
    if (reste < 0 || PeutReclamer())
        reveil_->stop();
    else if (!reveil_->isActive() || reveil_->remainingTime() > reste + 1)
        reveil_->start(int(reste) + 1);
}

bool TSession::PeutReclamer() const {
    if (!partie_->EnCours()) return false;
    return (attente_.isValid() && attente_.elapsed() >= delaiReponse_) ||
           (absence_.isValid() && absence_.elapsed() >= delaiAbsence_);
}

bool TSession::Reclame() {
    if (!PeutReclamer() || !partie_->Reclame()) return false;
    // Ferme, not Coupe: what the game has just written should still reach the other side.
    if (liaison_) liaison_->Ferme();
    Change();
    return true;
}

bool TSession::Abandonne() {
    if (!partie_->Abandonne()) return false;
    if (liaison_) liaison_->Ferme();
    Change();
    return true;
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
    quandRefus = {};
    quandSauve = {};
    quandConnexion = {};
    // A socket still connecting has nothing of the game to deliver, so it goes at once.
    delete connexion_.data();
    // What was written still goes (a refusal, say); the carrier closes and goes after, and
    // with the application at the latest.
    if (liaison_) liaison_->Lache();
}

bool TSession::Connectee() const {
    // An attempt under way counts as connected here, before any carrier exists.
    return !liaison_.isNull() || !connexion_.isNull();
}

bool TSession::Branche(QTcpSocket* socket, const QByteArray& salut) {
    if (partie_->Etat() == TEtat::Rompue) {
        socket->deleteLater();
        return false;
    }
    return Branche(new TLiaison(socket, {}, {}), salut);
}

bool TSession::Branche(TCanal* canal, const QByteArray& salut) {
    if (partie_->Etat() == TEtat::Rompue) {
        canal->Lache();
        return false;
    }
    // A session has one carrier at a time: the new one replaces whatever was left.
    delete liaison_.data();
    acceptee_ = false;
    // Bytes already read (the greeting) and those already waiting in the socket are taken at
    // once: they wait here until this side has greeted. The host read no more than a greeting
    // of a guest before accepting it, and Qt's buffer was bounded as tightly: a few dozen
    // bytes, never a backlog.
    pret_ = false;
    // The greeting goes in first and Recoit appends what arrives meanwhile, so the order of the
    // bytes is kept.
    avance_ = salut;
    canal->setParent(this);
    canal->Relie([this](QByteArrayView o) { Recoit(o); }, [this] { Perdue(TextePerte()); });
    liaison_ = canal;
    // A resumed game is given its way of sending again, as one read back from disk did not get it
    // from this session's constructor.
    if (dejaAcceptee_) {
        partie_->Reprend([this](const QByteArray& o) {
            if (liaison_) liaison_->Envoie(o);
        });
    } else {
        partie_->Commence();
    }
    pret_ = true;
    if (!avance_.isEmpty()) {
        // Emptied before the call, with pret_ already true, so these bytes are handled once.
        // Recoit ends in Change, hence the call in the other branch only.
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
        // Ferme or a later Connecte may have put this socket aside; its signals then no longer
        // matter.
        if (connexion_ != socket) return;
        connexion_ = nullptr;
        // From here the socket belongs to the carrier, and a later error must not be told as a
        // failed attempt.
        socket->disconnect(this);
        Branche(socket);
        if (quandConnectee) quandConnectee();
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        if (connexion_ != socket) return;
        connexion_ = nullptr;
        const QString raison = socket->errorString();
        socket->deleteLater();
        if (quandPerdue)
            quandPerdue(
                QCoreApplication::translate("TSession", "Connexion impossible : %1").arg(raison));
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
        TCanal* l = liaison_;
        liaison_ = nullptr;
        // The handlers are removed before the cut, so that a closing asked for by this side does
        // not come back as a loss: quandPerdue is not called.
        l->Relie({}, {});
        l->Coupe();
        l->deleteLater();
        acceptee_ = false;
        // While this is set, an error the game raises about the loss is not passed on by the
        // handler in Lie.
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
        // Not cleared afterwards, unlike acceptee_: later connections resume the game.
        dejaAcceptee_ = true;
        if (quandAcceptee) quandAcceptee();
    }
    Change();
}

void TSession::Perdue(const QString& texte) {
    if (!liaison_) return;
    TCanal* l = liaison_;
    liaison_ = nullptr;
    l->Relie({}, {});
    l->deleteLater();
    acceptee_ = false;
    // A game ended for a fault, or over and checked, has nothing more to say.
    const bool rompue = partie_->Etat() == TEtat::Rompue || partie_->Etat() == TEtat::Finie ||
                        partie_->Etat() == TEtat::Forfait;
    enPerte_ = true;
    partie_->Perdue();
    enPerte_ = false;
    if (!rompue && quandPerdue) quandPerdue(texte);
    Change();
    Connexion();
}

bool TSession::Valide(const TPlacement& placement) {
    const bool ok = partie_->Valide(placement);
    // Called even when the placement is refused, so the owner can refresh in both cases.
    Change();
    return ok;
}

int TSession::Joue(const TCoup& coup) {
    const int v = partie_->Joue(coup);
    Change();
    return v;
}

void TSession::Change() {
    // Saved only when the number of steps has moved, and before quandChange, so the owner hears of
    // a step after its bytes were handed over to be kept.
    if (partie_->NbEtapes() != etapesGardees_) {
        etapesGardees_ = partie_->NbEtapes();
        if (quandSauve) quandSauve(partie_->Sauvegarde(note_));
    }
    Chronometre();
    if (quandChange) quandChange();
}

void TSession::Connexion() {
    if (quandConnexion) quandConnexion();
}

} // namespace Reseau
