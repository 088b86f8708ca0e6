// SPDX-License-Identifier: GPL-3.0-or-later
// The host's listening socket against hostile peers. Each peer is a bare QTcpSocket that
// writes bytes built here by hand from the wire format (a 32-bit little-endian length, then
// the body, whose first byte is the kind), never through the program's own writer.
#include "net/Hote.h"
#include "tests/Attente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using Reseau::THote;
using Reseau::TRaison;

namespace {

QByteArray Longueur(quint32 n) {
    QByteArray o;
    for (int i = 0; i < 4; ++i) o.append(char((n >> (8 * i)) & 0xFF));
    return o;
}

// A greeting: kind 1, "KTRV", the version (16-bit LE), the colour, 16 random bytes.
QByteArray Salut(quint8 couleur = 2, quint16 version = 2, const char* signature = "KTRV") {
    QByteArray corps;
    corps.append(char(1));
    corps.append(signature, 4);
    corps.append(char(version & 0xFF));
    corps.append(char(version >> 8));
    corps.append(char(couleur));
    corps.append(QByteArray(16, char(0x5A)));
    return Longueur(quint32(corps.size())) + corps;
}

// What the host answers before it lets a peer go: Erreur (kind 7) and its reason.
QByteArray TrameErreur(quint8 raison) {
    return Longueur(2) + char(7) + char(raison);
}

// A peer: its socket, what it received, whether the host let it go.
struct TPair {
    QTcpSocket socket;
    QByteArray recu;
    bool ferme = false;
    bool refuse = false; // the connection itself was refused
};

std::unique_ptr<TPair> Connecte(quint16 port) {
    auto p = std::make_unique<TPair>();
    TPair* q = p.get();
    QObject::connect(&q->socket, &QTcpSocket::readyRead, [q] { q->recu += q->socket.readAll(); });
    QObject::connect(&q->socket, &QTcpSocket::disconnected, [q] { q->ferme = true; });
    QObject::connect(&q->socket, &QTcpSocket::errorOccurred, [q](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::ConnectionRefusedError) q->refuse = true;
        if (q->socket.state() == QAbstractSocket::UnconnectedState) q->ferme = true;
    });
    q->socket.connectToHost(QHostAddress::LocalHost, port);
    return p;
}

class HoteEnAttente : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hote.Ecoute(0));
        hote.quandDemande = [this](const QHostAddress&) { ++demandes; };
        hote.quandRefuse = [this](const QHostAddress&) { ++refus; };
        hote.quandFaute = [this](const QHostAddress&, TRaison r) { fautes.push_back(r); };
    }
    void TearDown() override { THote::DelaiBonjour = delai; }

    const int delai = THote::DelaiBonjour;
    THote hote;
    int demandes = 0, refus = 0;
    std::vector<TRaison> fautes;
};

} // namespace

// 64 MiB after a greeting, or instead of one: the host holds no more than a greeting or two
// of it at any time, and lets the peer go.
TEST_F(HoteEnAttente, AFloodBeforeAcceptanceIsReadNoFurtherThanAGreeting) {
    for (bool salue : {true, false}) {
        SCOPED_TRACE(salue);
        fautes.clear();
        auto pair = Connecte(hote.Port());
        ASSERT_TRUE(
            Attend([&] { return pair->socket.state() == QAbstractSocket::ConnectedState; }));
        qint64 envoye = 0;
        QObject::connect(&pair->socket, &QTcpSocket::bytesWritten,
                         [&envoye](qint64 n) { envoye += n; });
        pair->socket.write((salue ? Salut() : QByteArray()) + QByteArray(64 << 20, '\0'));
        qint64 plus = 0;
        ASSERT_TRUE(Attend([&] {
            plus = std::max(plus, hote.OctetsRetenus());
            return pair->ferme;
        }));
        EXPECT_LE(plus, 4 * Reseau::TailleTrameBonjour);
        // Most of it never left the peer: the host stopped reading.
        EXPECT_LT(envoye, qint64(64) << 20);
        EXPECT_EQ(fautes, std::vector<TRaison>{salue ? TRaison::Flot : TRaison::Format});
        EXPECT_EQ(hote.Connexions(), 0);
        EXPECT_FALSE(hote.EnAttente());
    }
}

// Silent connections hold no slot for long: once the delay has passed they are let go, and
// a guest that greets is shown and accepted with its greeting.
TEST_F(HoteEnAttente, SilentConnectionsAreDroppedAfterTheDelayAndAGuestThenGetsIn) {
    THote::DelaiBonjour = 300;
    std::vector<std::unique_ptr<TPair>> muets;
    for (int i = 0; i < THote::SalutsMax; ++i) {
        muets.push_back(Connecte(hote.Port()));
        TPair* p = muets.back().get();
        QObject::connect(&p->socket, &QTcpSocket::connected,
                         [p] { p->socket.write(Longueur(24)); });
    }
    ASSERT_TRUE(Attend([&] { return hote.Connexions() == THote::SalutsMax; }));
    EXPECT_EQ(demandes, 0);
    ASSERT_TRUE(Attend([&] {
        return std::all_of(muets.begin(), muets.end(), [](const auto& p) { return p->ferme; });
    }));
    EXPECT_EQ(fautes, std::vector<TRaison>(std::size_t(THote::SalutsMax), TRaison::Aucune));
    EXPECT_EQ(hote.Connexions(), 0);

    auto invite = Connecte(hote.Port());
    ASSERT_TRUE(Attend([&] { return invite->socket.state() == QAbstractSocket::ConnectedState; }));
    invite->socket.write(Salut());
    ASSERT_TRUE(Attend([&] { return demandes == 1; }));
    ASSERT_TRUE(hote.EnAttente());
    QByteArray salut;
    std::unique_ptr<QTcpSocket> accepte(hote.Accepte(&salut));
    ASSERT_TRUE(accepte);
    EXPECT_EQ(salut, Salut());
    EXPECT_EQ(accepte->state(), QAbstractSocket::ConnectedState);
}

// While every slot holds a silent connection, one more is told that the host is taken.
TEST_F(HoteEnAttente, OneMoreThanTheSlotsIsToldTheHostIsTaken) {
    std::vector<std::unique_ptr<TPair>> muets;
    for (int i = 0; i < THote::SalutsMax; ++i) muets.push_back(Connecte(hote.Port()));
    ASSERT_TRUE(Attend([&] { return hote.Connexions() == THote::SalutsMax; }));
    auto de_trop = Connecte(hote.Port());
    ASSERT_TRUE(Attend([&] { return de_trop->ferme; }));
    EXPECT_EQ(de_trop->recu, TrameErreur(7));
    EXPECT_EQ(refus, 1);
}

// A greeting that is not one is answered with the reason and dropped; the player never
// sees it.
TEST_F(HoteEnAttente, AGreetingThatIsNotOneIsAnsweredAndDropped) {
    QByteArray v1;
    v1.append(char(1));
    v1.append("KTRV", 4);
    v1.append(char(1));
    v1.append(char(0));
    v1.append(char(2));
    struct Cas {
        QByteArray octets;
        TRaison raison;
    };
    const Cas cas[] = {
        {Salut(2, 3), TRaison::AutreVersion},
        {Longueur(quint32(v1.size())) + v1, TRaison::AutreVersion},
        {Salut(1), TRaison::Inattendu},
        {Salut(2, 2, "XXXX"), TRaison::Format},
        {Longueur(0), TRaison::Format},
        {Longueur(5000), TRaison::Format},
        {Longueur(2) + char(7) + char(1), TRaison::Format},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.octets.toHex().toStdString());
        fautes.clear();
        auto pair = Connecte(hote.Port());
        ASSERT_TRUE(
            Attend([&] { return pair->socket.state() == QAbstractSocket::ConnectedState; }));
        pair->socket.write(c.octets);
        ASSERT_TRUE(Attend([&] { return pair->ferme; }));
        EXPECT_EQ(pair->recu, TrameErreur(quint8(c.raison)));
        EXPECT_EQ(fautes, std::vector<TRaison>{c.raison});
    }
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(hote.Connexions(), 0);
}

// Stopped, the host answers no connection and holds none.
TEST_F(HoteEnAttente, StoppedItListensNoMore) {
    const quint16 port = hote.Port();
    auto muet = Connecte(port);
    ASSERT_TRUE(Attend([&] { return hote.Connexions() == 1; }));
    hote.Arrete();
    EXPECT_EQ(hote.Port(), 0);
    EXPECT_EQ(hote.Connexions(), 0);
    ASSERT_TRUE(Attend([&] { return muet->ferme; }));
    auto apres = Connecte(port);
    ASSERT_TRUE(Attend([&] { return apres->ferme; }));
    EXPECT_TRUE(apres->refuse);
}
