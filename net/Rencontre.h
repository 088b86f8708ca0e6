// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Meeting and playing through a message server (TNats). The creator of a game offers it
// (THoteInternet): it says on the lobby's subject that it waits, under a code drawn from
// its key, and lets its player accept or refuse whoever asks. A guest asks with a code
// (TInviteInternet), from the list of open games (TListeInternet) or typed. Once accepted,
// each side has a carrier (TCanalNats) for the same game as over TCP: the frames go sealed
// (TSceau), so that the server and whoever else is on it neither read nor forge them.
//
// A carrier is lost when the other side says it closes, when frames went missing (the
// server went away and came back, say), or when the other side is silent past
// DelaiSilence: the game then waits, and the guest asks again to come back ('R'), with new
// keys, until the host lets it; the game itself then checks that it is the same other
// side, as over TCP. Nothing here waits.

#include "net/Canal.h"
#include "net/MessageInternet.h"
#include "net/Sceau.h"

#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class QTimer;

namespace Reseau::Internet {

class TNats;

class TCanalNats : public TCanal {
public:
    // How long the other side may be silent before the carrier counts as lost, and how
    // often a side that has nothing to say says it is there (milliseconds; tests shorten).
    static inline int DelaiSilence = 20'000;
    static inline int DelaiSigne = 5'000;

    // `publie` sends one sealed frame to the other side (its owner knows where).
    TCanalNats(TSceau sceau, std::function<bool(const QByteArray&)> publie,
               QObject* parent = nullptr);
    ~TCanalNats() override;

    // A sealed frame for this carrier: opened, or ignored when it does not open.
    void Arrive(QByteArrayView scelle);
    void Envoie(const QByteArray& octets) override;
    void Ferme() override;
    void Coupe() override;
    void Lache() override;

    QString Empreinte() const { return sceau_.Empreinte(); }
    // A frame of the other side opened on this carrier.
    bool Prouve() const { return prouve_; }
    bool EstPerdu() const { return perdu_; }
    // Sealed frames that did not open (a stranger's, or played again); frames opened and
    // frames sealed here, of every kind.
    int Refusees() const { return refusees_; }
    int Ouvertes() const { return ouvertes_; }
    int Scellees() const { return scellees_; }
    qint64 Age() const { return age_.elapsed(); }

private:
    void Part(bool direBientot);
    void Signe();

    TSceau sceau_;
    std::function<bool(const QByteArray&)> publie_;
    QTimer* silence_;
    QTimer* signe_;
    QElapsedTimer age_;
    bool prouve_ = false;
    bool perdu_ = false;
    int refusees_ = 0;
    int ouvertes_ = 0;
    int scellees_ = 0;
};

// The open games on a server, as their creators say them.
class TListeInternet : public QObject {
public:
    struct TOuverte {
        QByteArray code;
        QString nom;
        quint32 attente = 0; // seconds, as last said
        QElapsedTimer vue;   // since it was last said
    };
    // A game not said again for this long is gone (milliseconds).
    static inline int DelaiOubli = 7'000;
    static constexpr int Max = 100;

    explicit TListeInternet(TNats& nats, QObject* parent = nullptr);
    ~TListeInternet() override;
    // Asks every creator to say itself (also done on creation).
    void Demande();
    const std::map<QByteArray, TOuverte>& Ouvertes() const { return ouvertes_; }
    std::function<void()> quandChange;

private:
    void Recoit(const QByteArray& donnees);
    void Oublie();
    TNats& nats_;
    int abonnement_ = 0;
    std::map<QByteArray, TOuverte> ouvertes_;
    QTimer* minuteur_;
};

class THoteInternet : public QObject {
public:
    // How often an open game says itself on the lobby's subject (milliseconds).
    static inline int DelaiAnnonce = 2'000;

    explicit THoteInternet(TNats& nats, QObject* parent = nullptr);
    ~THoteInternet() override;

    // Offers a new game under the player's name: its code is Code().
    void Ouvre(const QString& nom);
    // A game begun under this code (read back after a restart): no longer offered, it lets
    // its guest come back.
    void Rouvre(const QByteArray& code);
    QByteArray Code() const { return code_; }
    // Stops offering (it is said on the lobby); a game begun goes on.
    void Retire();

    // Someone asks to join: its name.
    std::function<void(const QString&)> quandDemande;
    // Who asked went away, or asked again: no one waits for an answer.
    std::function<void()> quandAbandon;
    // A carrier to the guest (the first one once accepted; later ones when it comes back).
    // The receiver takes it.
    std::function<void(TCanalNats*)> quandCanal;

    bool EnAttente() const { return attente_.has_value(); }
    void Accepte();
    void Refuse();
    TCanalNats* Canal() const { return canal_; }

private:
    void Recoit(const QByteArray& donnees);
    void Annonce();
    void Repond(const QByteArray& boite, const TCourrier& m);
    TCanalNats* NouveauCanal(const TCles& cles, const TCourrier& demande);

    TNats& nats_;
    TCles cles_;
    QByteArray code_;
    QString nom_;
    int abonnement_ = 0;
    int abonnementQuestion_ = 0;
    bool offerte_ = false;
    bool commencee_ = false;
    std::optional<TCourrier> attente_;
    QElapsedTimer depuis_;
    QTimer* annonce_;
    QPointer<TCanalNats> canal_;
    QByteArray boite_;   // the guest's box of the carrier in use
    QByteArray refusee_; // the box of the last guest refused: its request again is not news
};

class TInviteInternet : public QObject {
public:
    // How long a request waits for the creator's answer (milliseconds), and how long the
    // guest waits before asking again to come back.
    static inline int DelaiReponse = 10'000;
    static inline int DelaiRetour = 2'000;

    explicit TInviteInternet(TNats& nats, QObject* parent = nullptr);
    ~TInviteInternet() override;

    // Asks to join the game with this code (as CodeLu reads it).
    void Rejoint(const QByteArray& code, const QString& nom);
    // Asks to come back to the game begun under this code, until the host lets it.
    void Revient(const QByteArray& code);
    // Stops asking.
    void Arrete();
    QByteArray Code() const { return code_; }

    std::function<void(TCanalNats*)> quandCanal;
    // A request that did not succeed: the French message.
    std::function<void(const QString&)> quandErreur;
    TCanalNats* Canal() const { return canal_; }

private:
    void Demande();
    void Recoit(const QByteArray& donnees);

    TNats& nats_;
    TCles cles_;
    QByteArray code_;
    QString nom_;
    QByteArray boite_;
    bool retour_ = false;
    int abonnement_ = 0;
    QTimer* delai_;
    QTimer* relance_; // the request again, in case it came before the creator listened
    QByteArray demande_;
    QPointer<TCanalNats> canal_;
};

} // namespace Reseau::Internet
