// SPDX-License-Identifier: GPL-3.0-or-later
// One side of a game between two computers facing a guest that speaks the wire format by
// itself: every frame the guest sends is built here from bytes (lengths, kinds, SHA-256
// commitments, the proof of a return), never through the game's own classes, so its lies
// are not limited to what those classes can say. Each lie comes from the rules of the game:
// what a hidden piece may not have done, what may not be shown, who shows first. The table
// of lies is played twice: in one process, and through a message server, where the guest
// also speaks the server's protocol and seals its frames by itself.

#include "game/ia/Alea.h"
#include "net/Nats.h"
#include "net/PartieReseau.h"
#include "net/Rencontre.h"
#include "net/Session.h"
#include "tests/Attente.h"
#include "tests/reseau/CoupGlouton.h"
#include "tests/reseau/ServeurNats.h"
#include "tools/arene/Joueurs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMessageAuthenticationCode>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sodium.h>

namespace {

using namespace Codes;
using Reseau::TConclusion;
using Reseau::TEtat;
using Reseau::TPartieReseau;

// ---------------------------------------------------------------------------------------
// The wire format, from bytes

QByteArray Le32(std::uint32_t n) {
    QByteArray o;
    for (int i = 0; i < 4; ++i) o.append(char((n >> (8 * i)) & 0xFF));
    return o;
}

QByteArray Trame(int type, const QByteArray& corps = {}) {
    return Le32(std::uint32_t(1 + corps.size())) + char(type) + corps;
}

// Kinds of message, as the format numbers them.
enum : int { Bonjour = 1, Engagements, Coup, Revelation, Impasse, Bilan, Erreur, Reprise, Abandon };

struct TTrame {
    int type = 0;
    QByteArray corps; // after the kind byte
};

std::vector<TTrame> Decoupe(const QByteArray& flux) {
    std::vector<TTrame> trames;
    qsizetype i = 0;
    while (flux.size() - i >= 5) {
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) n |= std::uint32_t(std::uint8_t(flux[i + k])) << (8 * k);
        if (flux.size() - i - 4 < qsizetype(n)) break;
        trames.push_back({std::uint8_t(flux[i + 4]), flux.mid(i + 5, n - 1)});
        i += 4 + n;
    }
    return trames;
}

int Compte(const QByteArray& flux, int type) {
    int n = 0;
    for (const TTrame& t : Decoupe(flux)) n += t.type == type;
    return n;
}

QByteArray Sha256(const QByteArray& o) {
    return QCryptographicHash::hash(o, QCryptographicHash::Sha256);
}

// Blue's army, row by row from its back row (0) to its front row (3), column 0 first: the
// front row holds one piece of most kinds, so that the tests can bring each forward.
constexpr int FrontBleu[10] = {Sergent,  Bombe,      Capitaine, Lieutenant, Drapeau,
                               Marechal, Commandant, Colonel,   Demineur,   Eclaireur};

std::array<int, 40> ArmeeBleue(bool deuxMarechaux) {
    std::array<int, 40> types{};
    int reste[13];
    std::copy(std::begin(NbParType), std::end(NbParType), reste);
    for (int c = 0; c < 10; ++c) {
        types[std::size_t(30 + c)] = FrontBleu[c];
        --reste[FrontBleu[c]];
    }
    int i = 0;
    for (int t = 1; t <= 12; ++t)
        while (reste[t]-- > 0) types[std::size_t(i++)] = t;
    // A second marshal in place of the front row's scout: an army the rules forbid, which
    // only its reveals can show.
    if (deuxMarechaux) types[39] = Marechal;
    for (int& t : types) t += DecalageBleu;
    return types;
}

// Red's army: the same front row on its row 6, seen from the other side.
TPlacement ArmeeRouge() {
    TPlacement p{};
    int reste[13];
    std::copy(std::begin(NbParType), std::end(NbParType), reste);
    for (int c = 0; c < 10; ++c) {
        p[std::size_t(c)] = FrontBleu[c];
        --reste[FrontBleu[c]];
    }
    int i = 10;
    for (int t = 1; t <= 12; ++t)
        while (reste[t]-- > 0) p[std::size_t(i++)] = t;
    return p;
}

// The guest: blue, written from the format alone (or red, facing a side under test that
// plays blue).
struct TInvite {
    int couleur;
    std::array<int, 40> codes;
    std::array<QByteArray, 40> sels;
    QByteArray aleat;

    explicit TInvite(bool deuxMarechaux = false, int c = CouleurBleue)
        : couleur(c), aleat(16, char(0xA0 + c)) {
        if (couleur == CouleurBleue) {
            codes = ArmeeBleue(deuxMarechaux);
        } else {
            const TPlacement p = ArmeeRouge();
            std::copy(p.begin(), p.end(), codes.begin());
        }
        for (int i = 0; i < 40; ++i) sels[std::size_t(i)] = Sha256(QByteArray::number(i)).left(16);
    }
    // Piece i stands first in column i % 10 of the side's row i / 10 (blue's rows 0..3 from
    // its back row, red's 6..9 from its front row).
    int Premiere() const { return couleur == CouleurBleue ? 0 : 6; }
    int Cellule(int i) const { return 10 * (i % 10) + Premiere() + i / 10; }
    int Indice(int colonne, int ligne) const { return (ligne - Premiere()) * 10 + colonne; }

    QByteArray Salut() const {
        return Trame(Bonjour, QByteArray("KTRV\x02\x00", 6) + char(couleur) + aleat);
    }
    QByteArray Engage() const {
        QByteArray corps;
        for (int i = 0; i < 40; ++i)
            corps += Sha256(QByteArray(1, char(Cellule(i))) + char(codes[std::size_t(i)]) +
                            sels[std::size_t(i)]);
        return Trame(Engagements, corps);
    }
    static QByteArray Joue(int cD, int lD, int cA, int lA) {
        const char c[4] = {char(cD), char(lD), char(cA), char(lA)};
        return Trame(Coup, QByteArray(c, 4));
    }
    // The piece that started at (colonne, ligne), shown with its own code and salt unless
    // told otherwise.
    QByteArray Montre(int colonne, int ligne, int code = -1, int cellule = -1,
                      int selDe = -1) const {
        const int i = Indice(colonne, ligne);
        return Trame(Revelation, QByteArray(1, char(cellule >= 0 ? cellule : Cellule(i))) +
                                     char(code >= 0 ? code : codes[std::size_t(i)]) +
                                     sels[std::size_t(selDe >= 0 ? selDe : i)]);
    }
    QByteArray Bilan_() const {
        QByteArray corps;
        for (int i = 0; i < 40; ++i) corps += char(codes[std::size_t(i)]) + sels[std::size_t(i)];
        return Trame(Bilan, corps);
    }
    // The game's secret, from the random bytes of the first greetings (red's, then blue's),
    // and a return's Reprise: its count, the game's name and its proof bound to both sides'
    // random bytes of the new connection.
    static QByteArray Secret(const QByteArray& aleatRouge, const QByteArray& aleatBleu) {
        return Sha256("KTRV partie" + aleatRouge + aleatBleu);
    }
    static QByteArray Revient(std::uint32_t recus, const QByteArray& secret,
                              const QByteArray& aleatRouge, const QByteArray& aleatBleu) {
        QMessageAuthenticationCode code(QCryptographicHash::Sha256, secret);
        // Blue's proof: red's bytes of this connection, then its own.
        code.addData(QByteArray("KTRV reprise") + char(CouleurBleue) + aleatRouge + aleatBleu);
        return Trame(Reprise, Le32(recus) + Sha256("KTRV nom" + secret).left(8) + code.result());
    }
};

// A guest on a message server, from bytes: it speaks the server's text protocol on its own
// socket, makes its keys and seals its frames with the library of the seal (not with the
// game's classes), and asks to join red's game by its code. What red sends it, opened, is
// appended to `recu`.
struct TInviteServeur {
    QTcpSocket socket;
    QByteArray tampon, code, boite = "0123456789abcdef";
    unsigned char pk[crypto_kx_PUBLICKEYBYTES], sk[crypto_kx_SECRETKEYBYTES];
    unsigned char rx[crypto_kx_SESSIONKEYBYTES], tx[crypto_kx_SESSIONKEYBYTES];
    std::uint64_t envoyees = 0, ouvertes = 0;
    bool accepte = false;
    QByteArray* recu = nullptr;

    bool Connecte(quint16 port) {
        if (sodium_init() < 0) return false;
        crypto_kx_keypair(pk, sk);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Lit(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!Attend([&] { return socket.state() == QAbstractSocket::ConnectedState; }))
            return false;
        socket.write("CONNECT {\"verbose\":false,\"pedantic\":false}\r\n");
        return true;
    }
    void Publie(const QByteArray& sujet, const QByteArray& charge) {
        socket.write("PUB " + sujet + ' ' + QByteArray::number(charge.size()) + "\r\n" + charge +
                     "\r\n");
    }
    // Joins once the creator's game is seen on the lobby (so that its request cannot come
    // before the creator listens): asks who waits, and answers the game with this code.
    void Rejoint(const QByteArray& c) {
        code = c;
        socket.write("SUB kt.1.j." + code + '.' + boite + " 1\r\nSUB kt.1.salon 2\r\n");
        Publie("kt.1.question", "Q");
    }
    void Demande() {
        if (demande) return;
        demande = true;
        Publie("kt.1.p." + code,
               'J' + QByteArray(reinterpret_cast<char*>(pk), 32) + boite + "Brut");
    }
    bool demande = false;
    // One frame: its number (big-endian), then the sealed kind and bytes.
    void Envoie(const QByteArray& octets) {
        const QByteArray clair = 'd' + octets;
        unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
        for (int i = 0; i < 8; ++i) nonce[i] = std::uint8_t(envoyees >> (8 * i));
        QByteArray trame(8 + crypto_secretbox_MACBYTES + clair.size(), 0);
        for (int i = 0; i < 8; ++i) trame[i] = char(std::uint8_t(envoyees >> (8 * (7 - i))));
        crypto_secretbox_easy(reinterpret_cast<unsigned char*>(trame.data()) + 8,
                              reinterpret_cast<const unsigned char*>(clair.constData()),
                              std::size_t(clair.size()), nonce, tx);
        ++envoyees;
        Publie("kt.1.p." + code, 'M' + boite + trame);
    }
    void Message(const QByteArray& charge) {
        if (charge.startsWith('A') && charge.mid(1, 8) == code) return Demande();
        if (charge.startsWith('O') && charge.size() == 33 && !accepte) {
            accepte =
                crypto_kx_client_session_keys(
                    rx, tx, pk, sk, reinterpret_cast<const unsigned char*>(charge.data()) + 1) == 0;
            return;
        }
        if (!charge.startsWith('M') || !accepte) return;
        const QByteArray trame = charge.mid(1);
        unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
        for (int i = 0; i < 8; ++i) nonce[i] = std::uint8_t(trame[7 - i]);
        QByteArray clair(trame.size() - 8 - qsizetype(crypto_secretbox_MACBYTES), 0);
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clair.data()),
                                       reinterpret_cast<const unsigned char*>(trame.data()) + 8,
                                       std::size_t(trame.size() - 8), nonce, rx) != 0) {
            return;
        }
        ++ouvertes;
        if (clair.startsWith('d') && recu) *recu += clair.mid(1);
    }
    void Lit() {
        tampon += socket.readAll();
        for (;;) {
            const qsizetype fin = tampon.indexOf("\r\n");
            if (fin < 0) return;
            const QByteArray ligne = tampon.left(fin);
            if (ligne.startsWith("MSG ")) {
                const QList<QByteArray> mots = ligne.split(' ');
                const qsizetype n = mots.last().toLongLong();
                if (tampon.size() < fin + 2 + n + 2) return;
                Message(tampon.mid(fin + 2, n));
                tampon.remove(0, fin + 2 + n + 2);
                continue;
            }
            if (ligne == "PING") socket.write("PONG\r\n");
            tampon.remove(0, fin + 2);
        }
    }
};

// Red, the side under test, and every byte it sent. In-process, or through a message server
// of the test's own: red's game then hosts under a code, and the guest above joins it.
struct TPartie {
    TInvite bleu;
    QByteArray sortie;
    QString erreur, refus;
    std::unique_ptr<TPartieReseau> local;
    TPartieReseau* rouge = nullptr;

    // Through the server.
    std::unique_ptr<TServeurNats> serveur;
    std::unique_ptr<Reseau::Internet::TNats> nats;
    std::unique_ptr<Reseau::Internet::THoteInternet> hote;
    std::unique_ptr<Reseau::TSession> session;
    std::unique_ptr<TInviteServeur> invite;

    explicit TPartie(bool deuxMarechaux = false, bool parServeur = false) : bleu(deuxMarechaux) {
        if (!parServeur) {
            local = std::make_unique<TPartieReseau>(CouleurRouge,
                                                    [this](const QByteArray& o) { sortie += o; });
            rouge = local.get();
            rouge->quandErreur = [this](const QString& e) { erreur = e; };
            rouge->quandRefus = [this](const QString& e) { refus = e; };
            return;
        }
        ParServeur();
    }
    void ParServeur() {
        Reseau::Internet::TCanalNats::DelaiSilence = 600'000;
        serveur = std::make_unique<TServeurNats>();
        ASSERT_TRUE(serveur->Demarre());
        nats = std::make_unique<Reseau::Internet::TNats>();
        nats->Connecte(serveur->Adresse());
        ASSERT_TRUE(
            Attend([&] { return nats->Etat() == Reseau::Internet::TNats::TEtat::Connecte; }));
        hote = std::make_unique<Reseau::Internet::THoteInternet>(*nats);
        hote->quandDemande = [this](const QString&) { hote->Accepte(); };
        hote->quandCanal = [this](Reseau::Internet::TCanalNats* canal) {
            session = std::make_unique<Reseau::TSession>(CouleurRouge);
            session->quandErreur = [this](const QString& e) { erreur = e; };
            session->quandRefus = [this](const QString& e) { refus = e; };
            // A carrier that goes (the game ended for a fault) has sealed its last frame.
            session->quandConnexion = [this] {
                if (auto* c = hote->Canal()) scelleesFin = std::uint64_t(c->Scellees());
            };
            session->Branche(canal);
            rouge = &session->Partie();
        };
        hote->Ouvre(QStringLiteral("Rouge"));
        invite = std::make_unique<TInviteServeur>();
        invite->recu = &sortie;
        ASSERT_TRUE(invite->Connecte(serveur->Port()));
        invite->Rejoint(hote->Code());
        ASSERT_TRUE(Attend([&] { return rouge && invite->accepte; }));
        Calme();
    }
    ~TPartie() {
        // What uses the connection goes before it.
        session.reset();
        hote.reset();
        nats.reset();
    }
    // Through the server: every frame sent either way has been opened on the other side (or
    // red's carrier went, and the guest opened everything it sealed).
    std::uint64_t scelleesFin = 0;
    void Calme() {
        if (!invite) return;
        ASSERT_TRUE(Attend([&] {
            auto* canal = hote->Canal();
            if (!canal) return invite->ouvertes == scelleesFin;
            return std::uint64_t(canal->Ouvertes()) == invite->envoyees &&
                   invite->ouvertes == std::uint64_t(canal->Scellees());
        }));
    }
    void Recoit(const QByteArray& o) {
        if (!invite) return rouge->Recoit(o);
        invite->Envoie(o);
        Calme();
    }
    void EnJeu() {
        if (!invite) rouge->Commence();
        ASSERT_TRUE(invite ? session->Valide(ArmeeRouge()) : rouge->Valide(ArmeeRouge()));
        Recoit(bleu.Salut() + bleu.Engage());
        ASSERT_EQ(rouge->Etat(), TEtat::Jeu);
    }
    void R(int cD, int lD, int cA, int lA) {
        const TCoup c{std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)};
        ASSERT_EQ(invite ? session->Joue(c) : rouge->Joue(c), Verif::Permis);
        Calme();
    }
    void B(int cD, int lD, int cA, int lA) { Recoit(TInvite::Joue(cD, lD, cA, lA)); }
    // Red's random bytes of its first greeting.
    QByteArray AleatRouge() const { return Decoupe(sortie).front().corps.mid(7, 16); }
};

// Red caught a lie of blue: the game is over, won by red, told to blue, and nothing of red's
// hidden ranks went after it.
void Menteur(const TPartie& p, const QByteArray& avantMensonge) {
    EXPECT_EQ(p.rouge->Etat(), TEtat::Rompue);
    EXPECT_EQ(p.rouge->Conclusion(), TConclusion::Faute);
    EXPECT_EQ(p.rouge->Gagnant(), CouleurRouge);
    EXPECT_TRUE(p.erreur.contains(QStringLiteral("vous revient"))) << p.erreur.toStdString();
    const std::vector<TTrame> apres = Decoupe(p.sortie.mid(avantMensonge.size()));
    ASSERT_FALSE(apres.empty());
    EXPECT_EQ(apres.back().type, Erreur);
    EXPECT_EQ(apres.back().corps, QByteArray(1, char(Reseau::TRaison::Mensonge)));
    for (const TTrame& t : apres) {
        EXPECT_NE(t.type, Revelation);
        EXPECT_NE(t.type, Bilan);
    }
}

// ---------------------------------------------------------------------------------------
// Lies, each from a rule that a hidden piece could break; each is caught at the first
// reveal that shows it.

TEST(InviteBrut, ChaqueMensongeEstPrisALaPremiereRevelationQuiLeMontre) {
    const struct {
        const char* regle;
        bool deuxMarechaux;
        // Plays up to the lie; returns red's bytes sent before it.
        std::function<void(TPartie&)> avant;
        std::function<QByteArray(const TPartie&)> mensonge;
    } cas[] = {
        {"une bombe ne bouge pas (elle a avancé, puis se défend)", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(1, 3, 1, 4); // the bomb steps forward, hidden
             p.R(0, 5, 0, 4);
             p.B(9, 3, 9, 4);
             p.R(0, 4, 1, 4); // red's sergeant strikes it
         },
         [](const TPartie& p) { return p.bleu.Montre(1, 3); }},
        {"un drapeau ne bouge pas (il a avancé, puis se défend)", false,
         [](TPartie& p) {
             p.R(5, 6, 5, 5);
             p.B(4, 3, 4, 4); // the flag steps forward, hidden
             p.R(5, 5, 5, 4);
             p.B(9, 3, 9, 4);
             p.R(5, 4, 4, 4);
         },
         [](const TPartie& p) { return p.bleu.Montre(4, 3); }},
        {"seul un éclaireur va plus loin qu'une case (un maréchal a sauté, puis se défend)", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(5, 3, 5, 5); // two cells at once, as a scout would
             p.R(5, 6, 5, 5);
         },
         [](const TPartie& p) { return p.bleu.Montre(5, 3); }},
        {"seul un éclaireur va plus loin qu'une case (un maréchal a sauté, puis attaque)", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(5, 3, 5, 5);
             p.R(9, 6, 9, 5);
             p.B(5, 5, 5, 6); // strikes red's marshal
         },
         [](const TPartie& p) { return p.bleu.Montre(5, 3); }},
        {"seul un éclaireur frappe de plus d'une case", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(5, 3, 5, 4);
             p.R(9, 6, 9, 5);
             p.B(5, 4, 5, 6);
         },
         [](const TPartie& p) { return p.bleu.Montre(5, 3); }},
        {"une bombe n'attaque pas", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(1, 3, 1, 4);
             p.R(9, 6, 9, 5);
             p.B(1, 4, 1, 5);
             p.R(9, 5, 9, 6);
             p.B(1, 5, 1, 6); // on red's bomb
         },
         [](const TPartie& p) { return p.bleu.Montre(1, 3); }},
        {"une armée n'a qu'un maréchal (le second montré)", true,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(5, 3, 5, 4);
             p.R(5, 6, 5, 5);
             p.B(5, 4, 5, 5); // marshal against marshal: both fall
             p.Recoit(p.bleu.Montre(5, 3));
             ASSERT_EQ(p.rouge->Etat(), TEtat::Jeu);
             p.R(9, 6, 9, 5);
             p.B(9, 3, 9, 4);
             p.R(9, 5, 9, 4); // red's scout strikes blue's second marshal
         },
         [](const TPartie& p) { return p.bleu.Montre(9, 3); }},
        {"un rang est celui de l'engagement", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(0, 3, 0, 4);
             p.R(0, 5, 0, 4);
         },
         [](const TPartie& p) { return p.bleu.Montre(0, 3, Marechal + DecalageBleu); }},
        {"un sel est celui de la pièce", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(0, 3, 0, 4);
             p.R(0, 5, 0, 4);
         },
         [](const TPartie& p) { return p.bleu.Montre(0, 3, -1, -1, p.bleu.Indice(1, 3)); }},
        {"une pièce est celle de sa case de départ", false,
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(0, 3, 0, 4);
             p.R(0, 5, 0, 4);
         },
         [](const TPartie& p) {
             // The bomb beside it, shown truly, as if it were the piece in the fight.
             return p.bleu.Montre(1, 3);
         }},
    };
    for (const bool parServeur : {false, true})
        for (const auto& c : cas) {
            SCOPED_TRACE(c.regle);
            SCOPED_TRACE(parServeur ? "par un serveur de messages" : "sur une connexion");
            TPartie p(c.deuxMarechaux, parServeur);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            p.EnJeu();
            c.avant(p);
            ASSERT_EQ(p.rouge->Etat(), TEtat::Jeu) << p.erreur.toStdString();
            const TPosition position = p.rouge->Arbitre()->Position();
            const QByteArray avant = p.sortie;
            p.Recoit(c.mensonge(p));
            Menteur(p, avant);
            // The fight was not settled.
            EXPECT_EQ(p.rouge->Arbitre()->Position(), position);
        }
}

// The same reveals, true, settle their fights: the checks refuse only what the rules forbid.
TEST(InviteBrut, LesMemesRevelationsVraiesReglentLeCombat) {
    TPartie p;
    p.EnJeu();
    p.R(0, 6, 0, 5);
    p.B(9, 3, 9, 5); // a scout goes two cells
    p.R(5, 6, 5, 5);
    p.B(9, 5, 9, 6); // and strikes red's scout
    p.Recoit(p.bleu.Montre(9, 3));
    EXPECT_EQ(p.rouge->Etat(), TEtat::Jeu) << p.erreur.toStdString();
    EXPECT_EQ(p.rouge->Arbitre()->Coups().size(), 4u);
    p.R(5, 5, 5, 4);
    p.B(1, 3, 1, 4); // moving the bomb is allowed while hidden...
    EXPECT_EQ(p.rouge->Etat(), TEtat::Jeu);
}

// ---------------------------------------------------------------------------------------
// Who shows first

TEST(InviteBrut, LAttaquantMontreDAbordLeDefenseurEnsuite) {
    TPartie p;
    p.EnJeu();
    p.R(0, 6, 0, 5);
    p.B(0, 3, 0, 4);
    p.R(9, 6, 9, 5);
    // Blue strikes red's sergeant and holds its reveal back: red shows nothing.
    const QByteArray avant = p.sortie;
    p.B(0, 4, 0, 5);
    EXPECT_EQ(Compte(p.sortie.mid(avant.size()), Revelation), 0);
    EXPECT_TRUE(p.rouge->AttendReponse());
    EXPECT_FALSE(p.rouge->AuTrait());
    // Once blue's piece is shown and checked, red shows its own.
    p.Recoit(p.bleu.Montre(0, 3));
    const std::vector<TTrame> apres = Decoupe(p.sortie.mid(avant.size()));
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_EQ(apres[0].type, Revelation);
    EXPECT_EQ(apres[0].corps.at(1), char(Sergent));
    EXPECT_FALSE(p.rouge->AttendReponse());

    // Red attacks: its move and its piece go together, before anything of blue's.
    TPartie q;
    q.EnJeu();
    q.R(0, 6, 0, 5);
    q.B(0, 3, 0, 4);
    const QByteArray avantQ = q.sortie;
    q.R(0, 5, 0, 4);
    const std::vector<TTrame> attaque = Decoupe(q.sortie.mid(avantQ.size()));
    ASSERT_EQ(attaque.size(), 2u);
    EXPECT_EQ(attaque[0].type, Coup);
    EXPECT_EQ(attaque[1].type, Revelation);
    EXPECT_TRUE(q.rouge->AttendReponse());
}

TEST(InviteBrut, QuiFinitLaPartieMontreToutEnPremier) {
    // Blue's marshal walks to red's flag and takes it.
    TPartie p;
    p.EnJeu();
    p.R(0, 6, 0, 5);
    p.B(5, 3, 5, 4);
    p.R(0, 5, 0, 4);
    p.B(5, 4, 5, 5);
    p.R(9, 6, 9, 5);
    p.B(5, 5, 4, 5);
    p.R(9, 5, 9, 4);
    p.B(4, 5, 4, 6);
    p.Recoit(p.bleu.Montre(5, 3));
    ASSERT_EQ(p.rouge->Etat(), TEtat::Bilan) << p.erreur.toStdString();
    EXPECT_EQ(p.rouge->Arbitre()->Vainqueur(), CouleurBleue);
    // The flag was shown after the marshal; red shows nothing more before blue's pieces.
    EXPECT_EQ(Compte(p.sortie, Bilan), 0);
    EXPECT_TRUE(p.rouge->AttendReponse());
    p.Recoit(p.bleu.Bilan_());
    EXPECT_EQ(p.rouge->Etat(), TEtat::Finie) << p.erreur.toStdString();
    EXPECT_EQ(p.rouge->Gagnant(), CouleurBleue);
    EXPECT_EQ(Compte(p.sortie, Bilan), 1);

    // A side that says it cannot move proves it first: red shows nothing until blue has.
    TPartie q;
    q.EnJeu();
    q.R(0, 6, 0, 5);
    q.Recoit(Trame(Impasse));
    EXPECT_EQ(q.rouge->Etat(), TEtat::Bilan);
    EXPECT_EQ(Compte(q.sortie, Bilan), 0);
    EXPECT_TRUE(q.rouge->AttendReponse());
    // Its pieces show that it could move: the claim was false, and red shows nothing.
    const QByteArray avant = q.sortie;
    q.Recoit(q.bleu.Bilan_());
    Menteur(q, avant);
    EXPECT_EQ(q.rouge->Controle().defaut, Reseau::TDefaut::ImpasseFausse);
}

// ---------------------------------------------------------------------------------------
// Silence where an answer is due costs the game; a player thinking does not.

TEST(InviteBrut, UnSilenceOuUneReponseEstDueSeReclame) {
    const struct {
        const char* etape;
        std::function<void(TPartie&)> joue;
        bool attend;
    } cas[] = {
        {"blue to move: a person thinks", [](TPartie& p) { p.R(0, 6, 0, 5); }, false},
        {"blue attacked and holds its piece back",
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(0, 3, 0, 4);
             p.R(9, 6, 9, 5);
             p.B(0, 4, 0, 5);
         },
         true},
        {"red attacked and blue does not show its piece",
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.B(0, 3, 0, 4);
             p.R(0, 5, 0, 4);
         },
         true},
        {"blue said it cannot move, and shows nothing",
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.Recoit(Trame(Impasse));
         },
         true},
        {"a return without blue's count",
         [](TPartie& p) {
             p.R(0, 6, 0, 5);
             p.rouge->Perdue();
             ASSERT_TRUE(p.rouge->Reprend([&p](const QByteArray& o) { p.sortie += o; }));
             p.Recoit(p.bleu.Salut());
         },
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.etape);
        TPartie p;
        p.EnJeu();
        c.joue(p);
        EXPECT_EQ(p.rouge->AttendReponse(), c.attend);
        // The window lets the player claim only after the delay; the game takes the claim.
        const QByteArray avant = p.sortie;
        ASSERT_TRUE(p.rouge->Reclame());
        EXPECT_EQ(p.rouge->Etat(), TEtat::Forfait);
        EXPECT_EQ(p.rouge->Conclusion(), TConclusion::Silence);
        EXPECT_EQ(p.rouge->Gagnant(), CouleurRouge);
        EXPECT_EQ(Compte(p.sortie, Bilan), 0);
        EXPECT_FALSE(p.rouge->Reclame());
        // What comes late changes nothing.
        p.Recoit(p.bleu.Montre(0, 3));
        EXPECT_EQ(p.rouge->Etat(), TEtat::Forfait);
    }
}

TEST(InviteBrut, UnAbandonDonneLaPartieALAutre) {
    TPartie p;
    p.EnJeu();
    p.R(0, 6, 0, 5);
    p.Recoit(Trame(Abandon));
    EXPECT_EQ(p.rouge->Etat(), TEtat::Forfait);
    EXPECT_EQ(p.rouge->Conclusion(), TConclusion::Abandon);
    EXPECT_EQ(p.rouge->Gagnant(), CouleurRouge);
    EXPECT_EQ(Compte(p.sortie, Bilan), 0);

    TPartie q;
    q.EnJeu();
    ASSERT_TRUE(q.rouge->Abandonne());
    EXPECT_EQ(q.rouge->Gagnant(), CouleurBleue);
    EXPECT_EQ(Decoupe(q.sortie).back().type, Abandon);
}

// ---------------------------------------------------------------------------------------
// A return must prove the game: a stranger cannot end it.

TEST(InviteBrut, UneRepriseQuiNeProuvePasLaPartieEstRefuseeEtLaPartieAttend) {
    TPartie p;
    p.EnJeu();
    p.R(0, 6, 0, 5);
    const TPosition position = p.rouge->Arbitre()->Position();
    const QByteArray secret = TInvite::Secret(p.AleatRouge(), p.bleu.aleat);
    auto revient = [&] {
        p.rouge->Perdue();
        p.sortie.clear();
        p.refus.clear();
        EXPECT_TRUE(p.rouge->Reprend([&p](const QByteArray& o) { p.sortie += o; }));
    };
    const struct {
        const char* nom;
        std::function<QByteArray(const QByteArray& aleatRouge)> octets;
    } etrangers[] = {
        {"un autre secret",
         [&](const QByteArray& a) {
             return p.bleu.Salut() + TInvite::Revient(1, Sha256("autre"), a, p.bleu.aleat);
         }},
        {"une preuve entendue sur une autre connexion",
         [&](const QByteArray&) {
             return p.bleu.Salut() + TInvite::Revient(1, secret, QByteArray(16, 'x'), p.bleu.aleat);
         }},
        {"une partie nouvelle",
         [&](const QByteArray&) { return p.bleu.Salut() + p.bleu.Engage(); }},
        {"la même couleur",
         [&](const QByteArray&) {
             return Trame(Bonjour, QByteArray("KTRV\x02\x00\x01", 7) + p.bleu.aleat);
         }},
        {"des octets quelconques", [&](const QByteArray&) { return QByteArray(64, char(0x7F)); }},
    };
    for (const auto& e : etrangers) {
        SCOPED_TRACE(e.nom);
        revient();
        const QByteArray aleatRouge = Decoupe(p.sortie).front().corps.mid(7, 16);
        p.Recoit(e.octets(aleatRouge));
        // Refused, and the game waits as it was, for its own guest.
        EXPECT_FALSE(p.refus.isEmpty());
        EXPECT_EQ(Decoupe(p.sortie).back().type, Erreur);
        EXPECT_EQ(p.rouge->Etat(), TEtat::Jeu);
        EXPECT_TRUE(p.rouge->ConnexionPerdue());
        EXPECT_EQ(p.rouge->Arbitre()->Position(), position);
        EXPECT_EQ(Compte(p.sortie, Revelation) + Compte(p.sortie, Coup), 0);
    }
    // The real guest then comes back: it had red's commitments only; red sends its move.
    revient();
    const QByteArray aleatRouge = Decoupe(p.sortie).front().corps.mid(7, 16);
    p.Recoit(p.bleu.Salut() + TInvite::Revient(1, secret, aleatRouge, p.bleu.aleat));
    EXPECT_TRUE(p.refus.isEmpty()) << p.refus.toStdString();
    const std::vector<TTrame> t = Decoupe(p.sortie);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].type, Bonjour);
    EXPECT_EQ(t[1].type, Reprise);
    EXPECT_EQ(t[2].type, Coup);
    EXPECT_FALSE(p.rouge->ConnexionPerdue());
    // A count beyond what red sent is a fault of the real guest: the game ends.
    revient();
    const QByteArray a2 = Decoupe(p.sortie).front().corps.mid(7, 16);
    p.Recoit(p.bleu.Salut() + TInvite::Revient(99, secret, a2, p.bleu.aleat));
    EXPECT_EQ(p.rouge->Etat(), TEtat::Rompue);
}

// ---------------------------------------------------------------------------------------
// A crash or a restart: each side's game comes back from what it kept.

TEST(InviteBrut, UnePartieRevientDeSaSauvegarde) {
    TPartie p;
    p.EnJeu();
    p.R(0, 6, 0, 5);
    p.B(0, 3, 0, 4);
    p.R(0, 5, 0, 4); // red attacks: its piece is shown, blue's awaited
    const QByteArray octets = p.rouge->Sauvegarde("note");
    QByteArray note;
    QString erreur;
    auto r = TPartieReseau::Restaure(
        octets, [&p](const QByteArray& o) { p.sortie += o; }, &note, &erreur);
    ASSERT_TRUE(r) << erreur.toStdString();
    EXPECT_EQ(note, QByteArray("note"));
    EXPECT_EQ(r->Arbitre()->Position(), p.rouge->Arbitre()->Position());
    EXPECT_EQ(r->Arbitre()->Coups(), p.rouge->Arbitre()->Coups());
    EXPECT_EQ(r->Vue(), p.rouge->Vue());
    EXPECT_EQ(r->Etat(), TEtat::Jeu);
    EXPECT_TRUE(r->ConnexionPerdue());
    EXPECT_EQ(r->Sauvegarde("note"), octets);
    // Back on a new connection, blue proves the game, had red's three messages but the
    // reveal: red sends it again, and the fight is settled as it would have been.
    const QByteArray secret = TInvite::Secret(p.AleatRouge(), p.bleu.aleat);
    p.sortie.clear();
    ASSERT_TRUE(r->Reprend([&p](const QByteArray& o) { p.sortie += o; }));
    const QByteArray aleatRouge = Decoupe(p.sortie).front().corps.mid(7, 16);
    r->Recoit(p.bleu.Salut() + TInvite::Revient(3, secret, aleatRouge, p.bleu.aleat));
    std::vector<TTrame> t = Decoupe(p.sortie);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].type, Revelation);
    r->Recoit(p.bleu.Montre(0, 3));
    EXPECT_EQ(r->Etat(), TEtat::Jeu);
    EXPECT_EQ(r->Arbitre()->Coups().size(), 3u);

    // Damaged or foreign bytes are told, never half read.
    for (QByteArray faux :
         {QByteArray("KTRS"), octets.left(octets.size() - 1), QByteArray(200, 'x')}) {
        erreur.clear();
        EXPECT_FALSE(TPartieReseau::Restaure(faux, {}, nullptr, &erreur));
        EXPECT_TRUE(erreur.startsWith(QStringLiteral("La partie en réseau")))
            << erreur.toStdString();
    }
    QByteArray abime = octets;
    abime[20] = char(abime[20] ^ 1);
    EXPECT_FALSE(TPartieReseau::Restaure(abime, {}, nullptr, &erreur));
}

// Two honest sides play whole games; one of them, then the other, restarts from its kept
// game at several moments (in placement, in play, in a fight, at the end); both go on and
// the game is the one played without a restart.
TEST(InviteBrut, UnRedemarrageDeChaqueCoteAPlusieursMomentsDonneLaMemePartie) {
    struct TCote {
        std::unique_ptr<TPartieReseau> p;
    };
    // Each side's record of the game played without a restart: a restarted side's is the
    // same, hidden faces and shown ranks alike.
    std::vector<TCoupJoue> sansRedemarrage[3];
    for (int qui : {CouleurAucune, CouleurRouge, CouleurBleue})
        for (int moment : {-1, 0, 7, 31, 1000}) {
            if (qui == CouleurAucune && moment != 1000) continue;
            SCOPED_TRACE(qui);
            SCOPED_TRACE(moment);
            TAlea alea(77);
            const TPlacement placements[3] = {{},
                                              ComposePlacement(CouleurRouge, alea.Suivant()),
                                              PlacementSimple(CouleurBleue, alea.Suivant())};
            TArbitre reference([&] {
                TPosition d = TPosition::Nouvelle();
                PosePlacement(d, CouleurRouge, placements[1]);
                PosePlacement(d, CouleurBleue, placements[2]);
                d.Joueur = JoueurRouge;
                return d;
            }());
            std::deque<QByteArray> files[3];
            TCote cotes[3];
            auto envoi = [&files](int de) {
                return [&files, de](const QByteArray& o) {
                    files[de == CouleurRouge ? CouleurBleue : CouleurRouge].push_back(o);
                };
            };
            for (int c : {CouleurRouge, CouleurBleue}) {
                cotes[c].p = std::make_unique<TPartieReseau>(c, envoi(c));
                cotes[c].p->FixeLimite(300);
                cotes[c].p->Commence();
            }
            auto achemine = [&] {
                for (bool encore = true; encore;) {
                    encore = false;
                    for (int c : {CouleurRouge, CouleurBleue})
                        if (!files[c].empty()) {
                            const QByteArray o = files[c].front();
                            files[c].pop_front();
                            cotes[c].p->Recoit(o);
                            encore = true;
                        }
                }
            };
            bool redemarre = qui == CouleurAucune;
            auto redemarrage = [&] {
                // The side's program dies: what was on its way is lost; it comes back from
                // its file, and both sides greet again.
                redemarre = true;
                const QByteArray octets = cotes[qui].p->Sauvegarde();
                files[CouleurRouge].clear();
                files[CouleurBleue].clear();
                QString erreur;
                cotes[qui].p = TPartieReseau::Restaure(octets, {}, nullptr, &erreur);
                ASSERT_TRUE(cotes[qui].p) << erreur.toStdString();
                const int autre = qui == CouleurRouge ? CouleurBleue : CouleurRouge;
                cotes[autre].p->Perdue();
                for (int c : {CouleurRouge, CouleurBleue})
                    ASSERT_TRUE(cotes[c].p->Reprend(envoi(c)));
            };
            cotes[CouleurRouge].p->Valide(placements[1]);
            achemine();
            if (moment < 0) redemarrage();
            achemine();
            cotes[CouleurBleue].p->Valide(placements[2]);
            TJoueurGlouton glouton;
            int n = 0;
            for (;;) {
                achemine();
                const int trait = cotes[CouleurRouge].p->AuTrait()   ? CouleurRouge
                                  : cotes[CouleurBleue].p->AuTrait() ? CouleurBleue
                                                                     : CouleurAucune;
                if (trait == CouleurAucune) break;
                TPartieReseau& cote = *cotes[trait].p;
                TCoup m{};
                ASSERT_TRUE(CoupGlouton(glouton, cote, ++n, m));
                ASSERT_EQ(reference.Joue(trait, m).verification, Verif::Permis);
                ASSERT_EQ(cote.Joue(m), Verif::Permis);
                // In a fight the attacker's piece is on its way: a restart there too.
                if (!redemarre && int(reference.Coups().size()) > moment && cote.AttendReponse())
                    redemarrage();
                if (!redemarre && int(reference.Coups().size()) == moment) redemarrage();
            }
            if (!redemarre) redemarrage(); // at the end, while the pieces are being shown
            achemine();
            for (int c : {CouleurRouge, CouleurBleue}) {
                if (qui == CouleurAucune)
                    sansRedemarrage[c] = cotes[c].p->Arbitre()->Coups();
                else
                    EXPECT_EQ(cotes[c].p->Arbitre()->Coups(), sansRedemarrage[c]);
            }
            for (int c : {CouleurRouge, CouleurBleue}) {
                EXPECT_EQ(cotes[c].p->Etat(), TEtat::Finie) << cotes[c].p->Erreur().toStdString();
                const std::vector<TCoupJoue>& coups = cotes[c].p->Arbitre()->Coups();
                ASSERT_EQ(coups.size(), reference.Coups().size());
                for (std::size_t k = 0; k < coups.size(); ++k) {
                    EXPECT_EQ(coups[k].coup, reference.Coups()[k].coup);
                    EXPECT_EQ(coups[k].resultat, reference.Coups()[k].resultat);
                }
            }
        }
}

// ---------------------------------------------------------------------------------------
// Over a real connection: a guest's session facing a host written from bytes, which goes
// silent where an answer is due, or away. The player may claim the game once the delay has
// run out, and the host is told.

TEST(InviteBrut, UnHoteMuetOuPartiLaisseReclamerLaPartieApresLeDelai) {
    for (const bool part : {false, true}) {
        SCOPED_TRACE(part ? "red goes away" : "red holds its reveal back");
        QTcpServer serveur;
        ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost, 0));
        QTcpSocket* hote = nullptr;
        QByteArray recu;
        QObject::connect(&serveur, &QTcpServer::newConnection, [&] {
            hote = serveur.nextPendingConnection();
            QObject::connect(hote, &QTcpSocket::readyRead, [&] { recu += hote->readAll(); });
        });
        const TInvite rouge(false, CouleurRouge);
        Reseau::TSession bleu(CouleurBleue);
        // A silence of a fifth of a second is enough here; away, a third.
        bleu.FixeDelais(part ? 60000 : 200, part ? 300 : 60000);
        int changements = 0;
        bleu.quandChange = [&] { ++changements; };
        bleu.Connecte(QStringLiteral("127.0.0.1"), serveur.serverPort());
        ASSERT_TRUE(Attend([&] { return hote && Compte(recu, Bonjour) == 1; }));
        hote->write(rouge.Salut() + rouge.Engage());
        TInvite armeeBleue;
        TPlacement placement{};
        for (int i = 0; i < 40; ++i) placement[std::size_t(i)] = armeeBleue.codes[std::size_t(i)];
        ASSERT_TRUE(Attend([&] { return bleu.Acceptee(); }));
        ASSERT_TRUE(bleu.Valide(placement));
        ASSERT_TRUE(Attend([&] { return bleu.Partie().Etat() == TEtat::Jeu; }));
        hote->write(TInvite::Joue(0, 6, 0, 5));
        ASSERT_TRUE(Attend([&] { return bleu.Partie().AuTrait(); }));
        // A person thinking is never a silence.
        EXPECT_FALSE(bleu.PeutReclamer());
        ASSERT_EQ(bleu.Joue({0, 3, 0, 4}), Verif::Permis);
        ASSERT_TRUE(Attend([&] { return Compte(recu, Coup) == 1; }));
        // Red strikes, and shows nothing; or it goes.
        if (part) {
            hote->abort();
            ASSERT_TRUE(Attend([&] { return !bleu.Connectee(); }));
        } else {
            hote->write(TInvite::Joue(0, 5, 0, 4));
            ASSERT_TRUE(Attend([&] { return bleu.Partie().AttendReponse(); }));
        }
        EXPECT_FALSE(bleu.Reclame()); // not before the delay
        // The window learns through a change when the delay has run out.
        const int avant = changements;
        ASSERT_TRUE(Attend([&] { return changements > avant && bleu.PeutReclamer(); }));
        EXPECT_EQ(Compte(recu, Revelation), 0);
        ASSERT_TRUE(bleu.Reclame());
        EXPECT_EQ(bleu.Partie().Etat(), TEtat::Forfait);
        EXPECT_EQ(bleu.Partie().Gagnant(), CouleurBleue);
        if (!part) {
            // Red is told why the game ended.
            ASSERT_TRUE(Attend([&] { return Compte(recu, Erreur) == 1; }));
            EXPECT_EQ(Decoupe(recu).back().corps, QByteArray(1, char(Reseau::TRaison::Delai)));
        }
        EXPECT_EQ(Compte(recu, Bilan), 0);
    }
}

} // namespace
