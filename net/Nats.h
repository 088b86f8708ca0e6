// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A connection to a message server (NATS), for the event loop. The client library works on
// threads of its own; everything it reports comes back here as an event of this object's
// thread, so that handlers run like any other: nothing here waits, not even the first
// connection (made on a short-lived thread). A server that goes away is sought again by
// itself, subscriptions and all; messages sent meanwhile are kept, within a bound.
//
// What a stranger on the server can send is bounded: a message bigger than
// Internet::TailleMessageMax is dropped, and so is everything beyond MemoireMax bytes
// not yet handled by the event loop.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace Reseau::Internet {

struct TPont;

class TNats : public QObject {
public:
    enum class TEtat {
        Aucun,     // not asked to connect
        Connexion, // first connection being made (or sought again: the server did not answer)
        Connecte,
        Reconnexion, // the server went away: sought again
        Ferme,       // given up (the address is wrong, or the server refused)
    };
    static constexpr qint64 MemoireMax = 1 << 20;

    explicit TNats(QObject* parent = nullptr);
    ~TNats() override;

    // An address is "nats://host:port" or "tls://host:port" (host a name, an IPv4 address,
    // or an IPv6 one in brackets); several, separated by commas, are the servers of one
    // cluster (the connection goes to one of them, and to another when it goes). Null text
    // when it reads; the French reason otherwise.
    static QString AdresseInvalide(const QString& adresse);

    // Starts connecting; quandEtat follows. False (and quandEtat not called) when the
    // address does not read.
    bool Connecte(const QString& adresse, const QString& nomClient = {});
    TEtat Etat() const { return etat_; }
    // The last French message about the connection (empty while it is sound).
    QString Message() const { return message_; }

    // Sends (kept while the server is away). False when it cannot be sent at all.
    bool Publie(const QByteArray& sujet, const QByteArray& donnees);
    // Messages on a subject (wildcards allowed) come to `recoit` from the event loop.
    int Abonne(const QByteArray& sujet,
               std::function<void(const QByteArray& sujet, const QByteArray& donnees)> recoit);
    void Desabonne(int id);

    std::function<void(TEtat)> quandEtat;

    // For tests: how many messages were dropped for size or for memory.
    int Ecartes() const;

private:
    friend struct TPont;
    void Change(TEtat etat, const QString& message);
    void Livre(int id, const QByteArray& sujet, const QByteArray& donnees);
    void Lie(void* connexion);
    struct TAbonnement;

    std::shared_ptr<TPont> pont_;
    std::thread connexion_;
    TEtat etat_ = TEtat::Aucun;
    QString message_;
    QString adresse_;
    std::map<int, std::unique_ptr<TAbonnement>> abonnements_;
    int suivant_ = 1;
};

} // namespace Reseau::Internet
