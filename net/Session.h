// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One side of a game between two computers with its connection: the side's copy of the game
// (TPartieReseau) and what carries its bytes (a TCanal: a TCP socket, or a message server). A lost
// connection leaves the game as it is; a new connection to the same other side brings it back
// (Reprend). Every step comes back through the handlers, from the event loop: nothing here waits.

#include "net/PartieReseau.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QTcpSocket;
class QTimer;

namespace Reseau {

class TCanal;

class TSession : public QObject {
public:
    explicit TSession(int couleur, QObject* parent = nullptr);
    // A game read back from disk (TPartieReseau::Restaure), its connection lost: the next
    // connection comes back to it.
    explicit TSession(std::unique_ptr<TPartieReseau> restauree, QObject* parent = nullptr);
    ~TSession() override;

    // How long an answer that the other side's program sends by itself may keep this side
    // waiting while connected, and how long the other side may stay away, before this side
    // may claim the game (milliseconds).
    static constexpr int DelaiReponseDefaut = 30'000;
    static constexpr int DelaiAbsenceDefaut = 300'000;
    void FixeDelais(int reponse, int absence);
    // The other side kept this side waiting past its delay: Reclame may take the game.
    bool PeutReclamer() const;
    // Takes the game for the other side's silence (false when PeutReclamer is not true).
    bool Reclame();
    // Gives the game up; the other side is told.
    bool Abandonne();
    // Kept with the game on disk (the host's address, for the guest).
    void FixeNote(const QByteArray& note) { note_ = note; }
    const QByteArray& Note() const { return note_; }

    // The host: joins the game to the guest's socket, accepted and connected (the session
    // takes it); `salut` is what was read from it before (the guest's greeting, read by the
    // host's THote). The first connection greets the other side; a later one comes back to
    // the same game. False when the game cannot come back (it ended for a fault).
    bool Branche(QTcpSocket* socket, const QByteArray& salut = {});
    // The same with any carrier, connected (the session takes it).
    bool Branche(TCanal* canal, const QByteArray& salut = {});
    // The guest: connects to the host (a name or an address). The game greets the host once
    // connected, or comes back to it when it was accepted before.
    void Connecte(const QString& hote, quint16 port);
    // Closes the connection at once; the game stays as it is.
    void Ferme();
    // Closes the connection once what was written has gone (a game over and checked).
    void Termine();

    // A connection is there, or being made.
    bool Connectee() const;
    // The other side answered on this connection (the guest: the host accepted it).
    bool Acceptee() const { return acceptee_; }
    // The other side answered once: a new connection comes back to this game.
    bool DejaAcceptee() const { return dejaAcceptee_; }

    TPartieReseau& Partie() { return *partie_; }
    const TPartieReseau& Partie() const { return *partie_; }

    // The guest's socket is connected: the host's answer is awaited.
    std::function<void()> quandConnectee;
    // The other side's first message on this connection came and did not end it.
    std::function<void()> quandAcceptee;
    // A move of either side was played.
    std::function<void(const TReponseArbitre&)> quandCoup;
    // Anything else may have changed: placement, turn, end of the game.
    std::function<void()> quandChange;
    // The connection ended for a fault (the game stops): the French message.
    std::function<void(const QString&)> quandErreur;
    // The same, for whoever shows the connection's steps (the network window).
    std::function<void(const QString&)> quandFaute;
    // The connection was lost, or could not be made: the French message.
    std::function<void(const QString&)> quandPerdue;
    // A connection that came back did not prove it is this game's other side (or the other
    // side did not know this one): it was dropped, the game waits as it was.
    std::function<void(const QString&)> quandRefus;
    // The game changed in a way that must survive a crash: the bytes to keep on disk.
    std::function<void(const QByteArray&)> quandSauve;
    // A connection came or went, whatever the cause (for whoever listens for the other side
    // coming back: the host's network window).
    std::function<void()> quandConnexion;

    // Calls of the game that send something: the owner is told of what changed.
    bool Valide(const TPlacement& placement);
    int Joue(const TCoup& coup);

private:
    void Recoit(QByteArrayView octets);
    void Perdue(const QString& texte);
    void Change();
    void Initialise();
    void Lie();
    void Chronometre();
    void Connexion();

    std::unique_ptr<TPartieReseau> partie_;
    QPointer<TCanal> liaison_;
    QPointer<QTcpSocket> connexion_; // the guest's socket while it connects
    bool acceptee_ = false;
    bool dejaAcceptee_ = false;
    bool enPerte_ = false;
    bool pret_ = true;
    QByteArray avance_; // bytes read before this side greeted on a new connection
    QByteArray note_;
    std::size_t etapesGardees_ = 0;
    int delaiReponse_ = DelaiReponseDefaut;
    int delaiAbsence_ = DelaiAbsenceDefaut;
    // Since when this side has waited for an answer while connected, or for the other side
    // to come back (invalid while it does not).
    QElapsedTimer attente_;
    QElapsedTimer absence_;
    QTimer* reveil_;
};

} // namespace Reseau
