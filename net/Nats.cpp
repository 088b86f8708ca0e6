// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nats.h"

#include "net/MessageInternet.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QUrl>

#include <nats/nats.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace Reseau::Internet {

// Carries messages and connection events from the NATS library's threads to the event loop of a
// TNats. Library callbacks never touch the object directly: they post through a TPont, which is
// kept for the life of the program and knows whether its object still exists. Connecte starts a
// thread that makes the connection, stores it in the bridge and posts the outcome; Lie then gives
// the library the subscriptions recorded so far. An incoming message is checked and counted on a
// library thread, then Livre finds its handler by id in the event loop. The subscription map, the
// state and the message text belong to the object's thread, so they need no lock.
struct TNats::TAbonnement {
    // Names the subscription by id, not by pointer, so a late message for one that has ended finds
    // nothing instead of freed memory.
    struct TFermeture {
        TPont* pont;
        int id;
    };
    QByteArray sujet;
    std::function<void(const QByteArray&, const QByteArray&)> recoit;
    // Null until Lie has registered it with the library; Lie uses this to tell what is left to do.
    natsSubscription* abonnement = nullptr;
};

// What the client library's threads hold of this object: it outlives it (the library may
// still call after the connection is destroyed), and posts to it only while it lives.
struct TPont {
    // Held while cible is tested and posted to, and while the destructor clears it, so the object
    // cannot vanish between the two.
    std::mutex verrou;
    TNats* cible = nullptr;
    // Atomic because the connecting thread stores it while Publie and Abonne may be reading it
    // from the object's thread. Null until the connection attempt has ended.
    std::atomic<natsConnection*> connexion{nullptr};
    // Bytes posted but not yet handled: library threads add, the event loop subtracts.
    std::atomic<qint64> enAttente{0};
    std::atomic<int> ecartes{0};
    // What the subscriptions' handlers are given: kept as long as the bridge, since a
    // message already on its way may still come after a subscription ends.
    std::vector<std::unique_ptr<TNats::TAbonnement::TFermeture>> fermetures;

    // Does nothing once the object is gone. An event already queued when the object is destroyed
    // is discarded by Qt, so its function does not run. The lock is not recursive: code that
    // already holds verrou must not call this.
    template <typename F> void Poste(F&& f) {
        std::lock_guard garde(verrou);
        if (cible) QMetaObject::invokeMethod(cible, std::forward<F>(f), Qt::QueuedConnection);
    }
};

namespace {

// Bridges live as long as the program: the library may call them at any time until then.
// Small, and one for each connection.
std::mutex verrouPonts;
std::vector<std::shared_ptr<TPont>>& Ponts() {
    // Allocated and never deleted, so that no static destructor frees the bridges at exit while
    // library threads may still use them.
    static auto* ponts = new std::vector<std::shared_ptr<TPont>>;
    return *ponts;
}

QString TexteStatut(natsStatus s) {
    return QString::fromUtf8(natsStatus_GetText(s));
}

} // namespace

TNats::TNats(QObject* parent) : QObject(parent), pont_(std::make_shared<TPont>()) {
    pont_->cible = this;
    std::lock_guard garde(verrouPonts);
    Ponts().push_back(pont_);
}

// The order matters: stop the posts, wait for the connecting thread, release the subscriptions,
// then close the connection they depend on.
TNats::~TNats() {
    {
        // Released before the join below: the connecting thread takes this same lock to store its
        // result, and holding it here would block both for good.
        std::lock_guard garde(pont_->verrou);
        pont_->cible = nullptr;
    }
    // May wait for a connection attempt still under way. After it, pont_->connexion holds whatever
    // that thread obtained, so nothing is left unclosed.
    if (connexion_.joinable()) connexion_.join();
    for (auto& [id, a] : abonnements_)
        if (a->abonnement) natsSubscription_Destroy(a->abonnement);
    abonnements_.clear();
    if (pont_->connexion) {
        // Closing can still set off the library's callbacks; Poste then finds no target and drops
        // them.
        natsConnection_Close(pont_->connexion);
        natsConnection_Destroy(pont_->connexion);
        pont_->connexion = nullptr;
    }
}

namespace {

QStringList Adresses(const QString& adresse) {
    QStringList liste;
    for (const QString& a : adresse.split(QLatin1Char(','))) liste << a.trimmed();
    return liste;
}

} // namespace

QString TNats::AdresseInvalide(const QString& adresse) {
    const QStringList liste = Adresses(adresse);
    bool bonne = adresse.size() <= 1000 && liste.size() <= 16;
    for (const QString& a : liste) {
        const QUrl url(a, QUrl::StrictMode);
        const QString schema = url.scheme();
        if (!url.isValid() || (schema != QLatin1String("nats") && schema != QLatin1String("tls")) ||
            url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment() ||
            !url.userInfo().isEmpty())
            bonne = false;
    }
    if (!bonne)
        return QCoreApplication::translate(
            "TNats", "L'adresse du serveur doit avoir la forme nats://nom:port ou "
                     "tls://nom:port.");
    return {};
}

// Works once per object: no path leads back to TEtat::Aucun, so a second call returns false even
// after the connection has closed. This also keeps connexion_ from being assigned over a running
// thread, which would end the program.
bool TNats::Connecte(const QString& adresse, const QString& nomClient) {
    if (!AdresseInvalide(adresse).isEmpty() || etat_ != TEtat::Aucun) return false;
    adresse_ = adresse;
    natsOptions* opts = nullptr;
    if (natsOptions_Create(&opts) != NATS_OK) return false;
    QList<QByteArray> urls;
    for (const QString& a : Adresses(adresse)) urls << a.toUtf8();
    std::vector<const char*> serveurs;
    // These pointers look into the arrays held by urls, which must stay alive and unchanged until
    // the servers are set.
    for (const QByteArray& u : urls) serveurs.push_back(u.constData());
    const QByteArray nom = nomClient.toUtf8();
    TPont* pont = pont_.get();
    natsOptions_SetServers(opts, serveurs.data(), int(serveurs.size()));
    // The first address first: the others are there when it goes.
    natsOptions_SetNoRandomize(opts, true);
    if (!nom.isEmpty()) natsOptions_SetName(opts, nom.constData());
    if (adresse.contains(QLatin1String("tls://"))) {
        natsOptions_SetSecure(opts, true);
        const char* ca = "/etc/ssl/certs/ca-certificates.crt";
        if (QFile::exists(QString::fromLatin1(ca))) natsOptions_LoadCATrustedCertificates(opts, ca);
    }
    // Each small frame leaves at once: a move's round trip, not a batch's.
    natsOptions_SetSendAsap(opts, true);
    // One pool of threads hands every subscription's messages over, not a thread each.
    natsOptions_UseGlobalMessageDelivery(opts, true);
    natsOptions_SetTimeout(opts, 3000);
    natsOptions_SetAllowReconnect(opts, true);
    // A negative count means no limit: the library goes on trying, about once a second, until the
    // connection is closed.
    natsOptions_SetMaxReconnect(opts, -1);
    natsOptions_SetReconnectWait(opts, 1000);
    // What is published while the server is away waits here, up to 262144 bytes, so fewer than 64
    // messages of the largest size. Beyond that the library refuses and Publie returns false.
    natsOptions_SetReconnectBufSize(opts, 256 * 1024);
    natsOptions_SetMaxPendingMsgs(opts, 1000);
    // Together with the next setting, finds a server that went silent without closing: pings go
    // every 5 seconds, and the connection is given up when more than two stay unanswered, after
    // about 15 seconds.
    natsOptions_SetPingInterval(opts, 5000);
    natsOptions_SetMaxPingsOut(opts, 2);
    natsOptions_SetDisconnectedCB(
        opts,
        [](natsConnection*, void* f) {
            auto* p = static_cast<TPont*>(f);
            p->Poste([p] {
                // Tested when the event runs, not when it is posted: a state that has moved on to
                // Ferme meanwhile is not turned back into Reconnexion.
                if (p->cible && p->cible->etat_ == TEtat::Connecte)
                    p->cible->Change(
                        TEtat::Reconnexion,
                        QCoreApplication::translate("TNats", "La connexion au serveur est perdue ; "
                                                             "nouvelle tentative…"));
            });
        },
        pont);
    natsOptions_SetReconnectedCB(
        opts,
        [](natsConnection*, void* f) {
            auto* p = static_cast<TPont*>(f);
            p->Poste([p] {
                if (p->cible) p->cible->Change(TEtat::Connecte, {});
            });
        },
        pont);
    natsOptions_SetClosedCB(
        opts,
        [](natsConnection* nc, void* f) {
            auto* p = static_cast<TPont*>(f);
            const char* derniere = nullptr;
            // Read here, on the library's thread, while nc is valid; only the finished text
            // travels to the event loop.
            const natsStatus s = natsConnection_GetLastError(nc, &derniere);
            const QString raison =
                derniere && *derniere ? QString::fromUtf8(derniere) : TexteStatut(s);
            p->Poste([p, raison] {
                // A reason already given for the closing is kept, not replaced by this more
                // general one.
                if (p->cible && p->cible->etat_ != TEtat::Ferme)
                    p->cible->Change(TEtat::Ferme,
                                     QCoreApplication::translate(
                                         "TNats", "La connexion au serveur est fermée (%1).")
                                         .arg(raison));
            });
        },
        pont);
    natsOptions_SetErrorHandler(
        opts,
        [](natsConnection* nc, natsSubscription*, natsStatus s, void* f) {
            auto* p = static_cast<TPont*>(f);
            const char* derniere = nullptr;
            natsConnection_GetLastError(nc, &derniere);
            const QString raison =
                derniere && *derniere ? QString::fromUtf8(derniere) : TexteStatut(s);
            p->Poste([p, raison] {
                // An error does not by itself end the connection: the state stays, only the text
                // changes, and quandEtat is called again with the same state.
                if (p->cible)
                    p->cible->Change(
                        p->cible->etat_,
                        QCoreApplication::translate("TNats", "Le serveur refuse : %1").arg(raison));
            });
        },
        pont);
    // Set before the thread starts, so its outcome always comes after. quandEtat is thus called
    // once from inside Connecte.
    Change(TEtat::Connexion, {});
    std::shared_ptr<TPont> garde = pont_;
    // Takes over opts and destroys it after the last attempt; Connecte must not use it from here
    // on. The shared pointer keeps the bridge alive for the thread.
    connexion_ = std::thread([garde, opts, adresse] {
        natsConnection* nc = nullptr;
        // A first try as it is, so that a server that refuses says why; a server that is not
        // there is then sought again in the background (the library says when it came).
        natsStatus s = natsConnection_Connect(&nc, opts);
        // Only an absent server is worth trying again. Other failures, such as a refused login,
        // keep their status and end in TEtat::Ferme below.
        if (s == NATS_NO_SERVER) {
            natsOptions_SetRetryOnFailedConnect(
                opts, true,
                [](natsConnection*, void* f) {
                    auto* p = static_cast<TPont*>(f);
                    p->Poste([p] {
                        if (p->cible) p->cible->Change(TEtat::Connecte, {});
                    });
                },
                garde.get());
            // With retry on and a callback given, this returns at once with NATS_NOT_YET_CONNECTED
            // and a usable nc, and the library goes on trying by itself.
            s = natsConnection_Connect(&nc, opts);
        }
        natsOptions_Destroy(opts);
        std::lock_guard verrou(garde->verrou);
        // Closed by the object, or by the destructor once this thread has ended.
        garde->connexion = nc;
        // The destructor has begun and is waiting for this thread; it will close the connection
        // just stored.
        if (!garde->cible) return;
        TPont* p = garde.get();
        // Posted directly, not through Poste, because the lock is already held here.
        QMetaObject::invokeMethod(
            garde->cible,
            [p, s, adresse] {
                if (!p->cible) return;
                TNats* n = p->cible;
                if (s == NATS_OK || s == NATS_NOT_YET_CONNECTED) {
                    // Done before the state is announced, so a handler that publishes a question
                    // on TEtat::Connecte already has its subscriptions in place. It also applies
                    // to a server not yet reached: the library sends them when it connects.
                    n->Lie(p->connexion);
                    if (s == NATS_OK)
                        n->Change(TEtat::Connecte, {});
                    else
                        n->Change(TEtat::Connexion,
                                  QCoreApplication::translate(
                                      "TNats", "Le serveur %1 ne répond pas ; nouvelle "
                                               "tentative…")
                                      .arg(adresse));
                    return;
                }
                const QString raison = TexteStatut(s);
                if (s == NATS_CONNECTION_AUTH_FAILED || s == NATS_NOT_PERMITTED ||
                    s == NATS_SSL_ERROR)
                    n->Change(TEtat::Ferme, QCoreApplication::translate(
                                                "TNats", "Le serveur %1 refuse la connexion (%2).")
                                                .arg(adresse, raison));
                else
                    n->Change(TEtat::Ferme, QCoreApplication::translate(
                                                "TNats", "Connexion impossible au serveur "
                                                         "%1 (%2).")
                                                .arg(adresse, raison));
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Can be called repeatedly, since it skips what is already registered. A subscription made after
// the thread stored the connection, but before its posted outcome ran, is registered by Abonne and
// passed over here the second time.
void TNats::Lie(void* connexion) {
    if (!connexion) return;
    for (auto& [id, a] : abonnements_) {
        if (a->abonnement) continue;
        TAbonnement::TFermeture* fermeture = nullptr;
        {
            std::lock_guard garde(pont_->verrou);
            // Each closure is allocated on its own, so its address, which the library keeps, does
            // not change when the vector grows.
            pont_->fermetures.push_back(std::make_unique<TAbonnement::TFermeture>(
                TAbonnement::TFermeture{pont_.get(), id}));
            fermeture = pont_->fermetures.back().get();
        }
        natsConnection_Subscribe(
            &a->abonnement, static_cast<natsConnection*>(connexion), a->sujet.constData(),
            [](natsConnection*, natsSubscription*, natsMsg* msg, void* f) {
                auto* ferm = static_cast<TAbonnement::TFermeture*>(f);
                TPont* p = ferm->pont;
                const int taille = natsMsg_GetDataLength(msg);
                // Checked before anything is copied. With payloads of 4096 bytes on a 24-byte
                // subject, each message counts 4120, so 254 can wait and the next one is dropped.
                if (taille > TailleMessageMax || p->enAttente.load() + taille > TNats::MemoireMax) {
                    ++p->ecartes;
                    natsMsg_Destroy(msg);
                    return;
                }
                // Subject and data belong to msg, so both are copied before it is destroyed. The
                // data's length is given because it may contain zero bytes.
                const QByteArray sujet(natsMsg_GetSubject(msg));
                const QByteArray donnees(natsMsg_GetData(msg), taille);
                natsMsg_Destroy(msg);
                // Counted before posting; otherwise the event loop could subtract first and bring
                // the total below zero.
                p->enAttente += taille + sujet.size();
                const int ident = ferm->id;
                p->Poste([p, ident, sujet, donnees] {
                    // Takes off exactly what was added, before the handler runs and even if the
                    // subscription has ended, so the total cannot creep up.
                    p->enAttente -= donnees.size() + sujet.size();
                    if (p->cible) p->cible->Livre(ident, sujet, donnees);
                });
            },
            fermeture);
        // Bounds the library's own queue too, in messages and in bytes, ahead of the check made in
        // the handler above.
        if (a->abonnement) natsSubscription_SetPendingLimits(a->abonnement, 1000, int(MemoireMax));
    }
}

// State and text are stored first, so that quandEtat can read both through Etat() and Message().
void TNats::Change(TEtat etat, const QString& message) {
    etat_ = etat;
    message_ = message;
    if (quandEtat) quandEtat(etat);
}

// True means the library accepted the message, not that anyone received it. False until the
// connection attempt has ended; 4096 bytes pass, 4097 do not.
bool TNats::Publie(const QByteArray& sujet, const QByteArray& donnees) {
    if (!pont_->connexion || etat_ == TEtat::Ferme || donnees.size() > TailleMessageMax)
        return false;
    return natsConnection_Publish(pont_->connexion, sujet.constData(), donnees.constData(),
                                  int(donnees.size())) == NATS_OK;
}

int TNats::Abonne(const QByteArray& sujet,
                  std::function<void(const QByteArray&, const QByteArray&)> recoit) {
    // Ids start at 1 and are not reused, so a late message cannot reach a newer subscription.
    const int id = suivant_++;
    auto a = std::make_unique<TAbonnement>();
    a->sujet = sujet;
    a->recoit = std::move(recoit);
    // Recorded before Lie, which walks this map. Without a connection yet, the subscription waits
    // here until the connecting thread's outcome calls Lie.
    abonnements_[id] = std::move(a);
    if (pont_->connexion) Lie(pont_->connexion);
    return id;
}

// An unknown id, or one already ended, is ignored. Messages still queued for it are then dropped
// by Livre, and its closure stays in the bridge.
void TNats::Desabonne(int id) {
    auto it = abonnements_.find(id);
    if (it == abonnements_.end()) return;
    if (it->second->abonnement) {
        natsSubscription_Unsubscribe(it->second->abonnement);
        natsSubscription_Destroy(it->second->abonnement);
    }
    abonnements_.erase(it);
}

void TNats::Livre(int id, const QByteArray& sujet, const QByteArray& donnees) {
    auto it = abonnements_.find(id);
    if (it == abonnements_.end() || !it->second->recoit) return;
    // A copy: the handler may unsubscribe.
    auto recoit = it->second->recoit;
    recoit(sujet, donnees);
}

// Counts what the message handler dropped, not what the library discards at its own limits.
int TNats::Ecartes() const {
    return pont_->ecartes.load();
}

} // namespace Reseau::Internet
