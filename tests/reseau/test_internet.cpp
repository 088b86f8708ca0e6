// SPDX-License-Identifier: GPL-3.0-or-later
// Play through a message server: the seal and the code, the messages and their reader, and
// whole games through a real server of the test's own on the loopback (nats-server): the
// list of open games, wrong and taken codes, a server that is down or restarts mid-game,
// and a stranger on the same server that reads everything and sends what it likes.

#include "net/LienInternet.h"
#include "net/MessageInternet.h"
#include "net/Nats.h"
#include "net/Rencontre.h"
#include "net/Sceau.h"
#include "net/Session.h"
#include "tests/Attente.h"
#include "tests/reseau/ServeurNats.h"
#include "tools/arene/Joueurs.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Codes;
using namespace Reseau;
using namespace Reseau::Internet;

// ---------------------------------------------------------------------------------------
// The seal

TEST(Sceau, UneTrameNOuvreQueChezLAutreCoteUneFoisEtDansLOrdre) {
    const TCles h = TCles::Nouvelles(), g = TCles::Nouvelles();
    auto hote = TSceau::Hote(h, g.publique);
    auto invite = TSceau::Invite(g, h.publique);
    ASSERT_TRUE(hote && invite);
    EXPECT_EQ(hote->Empreinte(), invite->Empreinte());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4} \\d{4} \\d{4}$"))
                    .match(hote->Empreinte())
                    .hasMatch());
    char genre = 0;
    QByteArray clair;
    const QByteArray t1 = hote->Scelle('d', "bonjour");
    EXPECT_FALSE(t1.contains("bonjour"));
    // Its own frame does not open on its own side (each direction has its key).
    auto hote2 = TSceau::Hote(h, g.publique);
    EXPECT_EQ(hote2->Ouvre(t1, &genre, &clair), TSceau::TOuverture::Refusee);
    ASSERT_EQ(invite->Ouvre(t1, &genre, &clair), TSceau::TOuverture::Ok);
    EXPECT_EQ(genre, 'd');
    EXPECT_EQ(clair, "bonjour");
    // Played again, changed, or sealed by a third key: ignored, and the order is kept.
    EXPECT_EQ(invite->Ouvre(t1, &genre, &clair), TSceau::TOuverture::Refusee);
    QByteArray change = hote->Scelle('d', "coup");
    change[change.size() - 1] = char(change[change.size() - 1] ^ 1);
    EXPECT_EQ(invite->Ouvre(change, &genre, &clair), TSceau::TOuverture::Refusee);
    const TCles x = TCles::Nouvelles();
    auto intrus = TSceau::Hote(x, g.publique);
    EXPECT_EQ(invite->Ouvre(intrus->Scelle('d', "faux"), &genre, &clair),
              TSceau::TOuverture::Refusee);
    EXPECT_EQ(invite->Ouvre(QByteArray(3, 'x'), &genre, &clair), TSceau::TOuverture::Refusee);
    // Frame 1 was lost on the way (the changed one): frame 2 says frames are missing.
    EXPECT_EQ(invite->Ouvre(hote->Scelle('d', "suite"), &genre, &clair),
              TSceau::TOuverture::Manque);
}

TEST(Sceau, LeCodeSeLitCommeLeJoueurLeTape) {
    const TCles c = TCles::Nouvelles();
    const QByteArray code = CodeDe(c.publique);
    ASSERT_TRUE(EstCode(code));
    EXPECT_EQ(CodeDe(c.publique), code);
    EXPECT_EQ(CodeLu(CodeAffiche(code)), code);
    struct TCas {
        const char* tape;
        const char* lu; // null: not a code
    } cas[] = {
        {"ABCD-EFGH", "ABCDEFGH"},   {"abcd efgh", "ABCDEFGH"},
        {" 0o1i-lL23 ", "00111123"}, {"ABCDEFG", nullptr},
        {"ABCDEFGHJ", nullptr},      {"ABCD-EFGU", nullptr},
        {"ABCDÉFGH", nullptr},       {"", nullptr},
    };
    for (const TCas& k : cas) {
        SCOPED_TRACE(k.tape);
        const auto lu = CodeLu(QString::fromUtf8(k.tape));
        if (k.lu)
            EXPECT_EQ(lu, QByteArray(k.lu));
        else
            EXPECT_FALSE(lu);
    }
}

// ---------------------------------------------------------------------------------------
// The messages

TEST(MessageInternet, ChaqueMessageSeRelitEtLeRestePasse) {
    const TCles c = TCles::Nouvelles();
    TCourrier a;
    a.genre = 'A';
    a.code = CodeDe(c.publique);
    a.attente = 70000;
    a.nom = QStringLiteral("Élodie");
    TCourrier j;
    j.genre = 'J';
    j.cle = c.publique;
    j.boite = NouvelleBoite();
    j.nom = QStringLiteral("Zoé");
    TCourrier r = j;
    r.genre = 'R';
    r.nom.clear();
    TCourrier m;
    m.genre = 'M';
    m.boite = j.boite;
    m.scelle = "0123456789abcdefghijklmnopqrstuvwxyz";
    TCourrier o;
    o.genre = 'O';
    o.cle = c.publique;
    for (auto [lieu, msg] :
         {std::pair{TLieu::Salon, a}, std::pair{TLieu::Hote, j}, std::pair{TLieu::Hote, r},
          std::pair{TLieu::Hote, m}, std::pair{TLieu::Invite, o}}) {
        SCOPED_TRACE(msg.genre);
        const auto lu = Lit(lieu, Ecrit(lieu, msg));
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->genre, msg.genre);
        EXPECT_EQ(lu->code, msg.code);
        EXPECT_EQ(lu->attente, msg.attente);
        EXPECT_EQ(lu->nom, msg.nom);
        EXPECT_EQ(lu->cle, msg.cle);
        EXPECT_EQ(lu->boite, msg.boite);
        EXPECT_EQ(lu->scelle, msg.scelle);
    }
    const QByteArray bon = Ecrit(TLieu::Hote, j);
    struct TCas {
        TLieu lieu;
        QByteArray octets;
    } refuses[] = {
        {TLieu::Salon, {}},
        {TLieu::Salon, "Qx"},
        {TLieu::Salon, "DABCD"},
        {TLieu::Salon, "AABCDEFGH\0\0\0\1"}, // no name
        {TLieu::Salon, QByteArray("AABCDEFGH\0\0\0\1", 13) + "\xff\xfe"},
        {TLieu::Salon, QByteArray("AABCDEFGH\0\0\0\1", 13) + "\x07\x1b"},
        {TLieu::Salon, QByteArray("AABCDEFGH\0\0\0\1", 13) + QByteArray(200, 'n')},
        {TLieu::Hote, bon.left(20)},
        {TLieu::Hote, QByteArray(bon).replace(33, 1, "G")}, // a box not in hexadecimal
        {TLieu::Hote, Ecrit(TLieu::Hote, r) + "x"},
        {TLieu::Hote, "M0123456789abcdef"},
        {TLieu::Hote, "Z"},
        {TLieu::Invite, "O" + QByteArray(31, 'k')},
        {TLieu::Invite, "Nx"},
        {TLieu::Invite, "M"},
        {TLieu::Salon, "A" + QByteArray(TailleMessageMax, 'A')},
    };
    for (const TCas& k : refuses) {
        SCOPED_TRACE(k.octets.toHex().left(80).toStdString());
        EXPECT_FALSE(Lit(k.lieu, k.octets));
    }
    // A name is shown only as clean text of bounded length.
    EXPECT_EQ(
        NomPropre(QStringLiteral("  a\tb\u202e\u0007c  ") + QString(40, QLatin1Char('x'))).size(),
        TailleNomMax);
    EXPECT_EQ(NomPropre(QStringLiteral("  Jean\t\tPierre\u0007 ")), QStringLiteral("Jean Pierre"));
}

// ---------------------------------------------------------------------------------------
// Through a real server

// The uniform player's move for a side (the referee's fallback when it has none legal),
// played through its session.
void JoueUniforme(TSession& session, TJoueurUniforme& uniforme, int& n) {
    TCoup m{};
    const TPartieReseau& p = session.Partie();
    const auto choix = uniforme.Choisit(p.Vue(), ++n);
    if (!choix || p.Arbitre()->Verifie(p.Couleur(), *choix) != Verif::Permis)
        ASSERT_TRUE(CoupDeSecours(*p.Arbitre(), m));
    else
        m = *choix;
    session.Joue(m);
}

// One player's program: its connection to the server.
struct TProgramme {
    std::unique_ptr<TNats> nats = std::make_unique<TNats>();
    bool Connecte(const QString& adresse) {
        nats->Connecte(adresse);
        return Attend([&] { return nats->Etat() == TNats::TEtat::Connecte; }, 20000);
    }
};

// Two sides of a game, each with its session, played by a uniform player to the end.
struct TDeuxCotes {
    TProgramme programmes[3];
    std::unique_ptr<THoteInternet> hote;
    std::unique_ptr<TInviteInternet> invite;
    std::unique_ptr<TSession> sessions[3];
    TJoueurUniforme uniforme;
    int n = 0;
    QString erreurs[3];
    QString empreintes[3];
    int canaux[3] = {};

    void Prepare(int c) {
        TSession& s = *sessions[c];
        s.Partie().FixeLimite(300);
        s.Partie().quandTrait = [this, c] { JoueUniforme(*sessions[c], uniforme, n); };
        s.quandErreur = [this, c](const QString& e) { erreurs[c] = e; };
    }
    void Branche(int c, TCanalNats* canal) {
        empreintes[c] = canal->Empreinte();
        ++canaux[c];
        const bool nouvelle = !sessions[c];
        if (nouvelle) {
            sessions[c] = std::make_unique<TSession>(c);
            Prepare(c);
        }
        sessions[c]->Branche(canal);
        if (nouvelle) sessions[c]->Valide(ComposePlacement(c, c == CouleurRouge ? 3 : 4));
    }
    // The guest asks to come back whenever its carrier went, while the game goes on.
    void Revient() {
        QTimer::singleShot(0, invite.get(), [this] {
            TSession* s = sessions[CouleurBleue].get();
            if (s && !s->Connectee() && s->Partie().Etat() != TEtat::Finie &&
                s->Partie().Etat() != TEtat::Rompue)
                invite->Revient(invite->Code());
        });
    }
    bool Rencontre(const QString& adresse) {
        if (!programmes[CouleurRouge].Connecte(adresse) ||
            !programmes[CouleurBleue].Connecte(adresse))
            return false;
        hote = std::make_unique<THoteInternet>(*programmes[CouleurRouge].nats);
        invite = std::make_unique<TInviteInternet>(*programmes[CouleurBleue].nats);
        hote->quandDemande = [this](const QString& nom) {
            EXPECT_EQ(nom, QStringLiteral("Bleu"));
            hote->Accepte();
        };
        hote->quandCanal = [this](TCanalNats* c) { Branche(CouleurRouge, c); };
        invite->quandCanal = [this](TCanalNats* c) {
            Branche(CouleurBleue, c);
            QObject::connect(c, &QObject::destroyed, invite.get(), [this] { Revient(); });
        };
        invite->quandErreur = [this](const QString& e) { erreurs[0] = e; };
        hote->Ouvre(QStringLiteral("Rouge"));
        invite->Rejoint(hote->Code(), QStringLiteral("Bleu"));
        return Attend([&] { return sessions[CouleurRouge] && sessions[CouleurBleue]; }, 20000);
    }
    bool Finie() const {
        for (int c : {CouleurRouge, CouleurBleue})
            if (!sessions[c] || (sessions[c]->Partie().Etat() != TEtat::Finie &&
                                 sessions[c]->Partie().Etat() != TEtat::Rompue))
                return false;
        return true;
    }
};

class Internet : public ::testing::Test {
protected:
    void SetUp() override {
        TCanalNats::DelaiSilence = 3000;
        TCanalNats::DelaiSigne = 500;
        TListeInternet::DelaiOubli = 1500;
        THoteInternet::DelaiAnnonce = 300;
        TInviteInternet::DelaiReponse = 3000;
        TInviteInternet::DelaiRetour = 500;
        ASSERT_TRUE(serveur.Demarre()) << "nats-server ne démarre pas";
    }
    TServeurNats serveur;
};

TEST_F(Internet, UnePartieEntiereParLeServeur) {
    TDeuxCotes d;
    ASSERT_TRUE(d.Rencontre(serveur.Adresse())) << d.erreurs[0].toStdString();
    EXPECT_EQ(d.empreintes[CouleurRouge], d.empreintes[CouleurBleue]);
    ASSERT_TRUE(Attend([&] { return d.Finie(); }, 120000));
    for (int c : {CouleurRouge, CouleurBleue})
        EXPECT_EQ(d.sessions[c]->Partie().Etat(), TEtat::Finie) << d.erreurs[c].toStdString();
    EXPECT_GT(d.sessions[CouleurRouge]->Partie().Arbitre()->Coups().size(), 20u);
}

TEST_F(Internet, LaListeSuitLesCreateurs) {
    TProgramme a, b, lecteur;
    ASSERT_TRUE(a.Connecte(serveur.Adresse()) && b.Connecte(serveur.Adresse()) &&
                lecteur.Connecte(serveur.Adresse()));
    THoteInternet premier(*a.nats);
    premier.Ouvre(QStringLiteral("Alice"));
    auto second = std::make_unique<THoteInternet>(*b.nats);
    second->Ouvre(QStringLiteral("Bruno\u0007\u202e"));
    TListeInternet liste(*lecteur.nats);
    auto noms = [&] {
        QStringList n;
        for (const auto& [code, o] : liste.Ouvertes()) n << o.nom;
        n.sort();
        return n;
    };
    ASSERT_TRUE(Attend(
        [&] {
            return noms() == QStringList{"Alice", "Bruno"};
        },
        10000))
        << noms().join(',').toStdString();
    EXPECT_TRUE(liste.Ouvertes().count(premier.Code()));
    // Retired: gone at once.
    premier.Retire();
    ASSERT_TRUE(Attend([&] { return noms() == QStringList{"Bruno"}; }, 5000));
    second.reset();
    ASSERT_TRUE(Attend([&] { return liste.Ouvertes().empty(); }, 5000));
    // A creator gone without a word (its program stopped): gone once forgotten. Its last
    // word, sent by hand.
    TCourrier dernier;
    dernier.genre = 'A';
    dernier.code = CodeDe(TCles::Nouvelles().publique);
    dernier.nom = QStringLiteral("Parti");
    b.nats->Publie(SujetSalon(), Ecrit(TLieu::Salon, dernier));
    ASSERT_TRUE(Attend([&] { return noms() == QStringList{"Parti"}; }, 5000));
    ASSERT_TRUE(Attend([&] { return liste.Ouvertes().empty(); }, 10000));
    // A stranger that says a thousand games fills no more than the list's bound.
    for (int i = 0; i < 1000; ++i) {
        dernier.code = CodeDe(TCles::Nouvelles().publique);
        b.nats->Publie(SujetSalon(), Ecrit(TLieu::Salon, dernier));
    }
    ASSERT_TRUE(Attend([&] { return int(liste.Ouvertes().size()) == TListeInternet::Max; }));
}

TEST_F(Internet, UnCodeFauxOuDejaPrisLeDit) {
    TDeuxCotes d;
    ASSERT_TRUE(d.Rencontre(serveur.Adresse()));
    TProgramme tiers;
    ASSERT_TRUE(tiers.Connecte(serveur.Adresse()));
    TInviteInternet autre(*tiers.nats);
    QString erreur;
    autre.quandErreur = [&](const QString& e) { erreur = e; };
    autre.Rejoint(d.hote->Code(), QStringLiteral("Tiers"));
    ASSERT_TRUE(Attend([&] { return !erreur.isEmpty(); }, 10000));
    EXPECT_EQ(erreur, QStringLiteral("Cette partie a déjà un adversaire."));
    erreur.clear();
    const QByteArray faux = CodeDe(TCles::Nouvelles().publique);
    autre.Rejoint(faux, QStringLiteral("Tiers"));
    ASSERT_TRUE(Attend([&] { return !erreur.isEmpty(); }, 10000));
    EXPECT_EQ(erreur,
              QStringLiteral("Aucune partie ouverte ne répond au code %1.").arg(CodeAffiche(faux)));
    // A refusal is said too.
    TProgramme p2, p3;
    ASSERT_TRUE(p2.Connecte(serveur.Adresse()) && p3.Connecte(serveur.Adresse()));
    THoteInternet hote(*p2.nats);
    hote.quandDemande = [&](const QString&) { hote.Refuse(); };
    hote.Ouvre(QStringLiteral("Difficile"));
    TInviteInternet refuse(*p3.nats);
    erreur.clear();
    refuse.quandErreur = [&](const QString& e) { erreur = e; };
    refuse.Rejoint(hote.Code(), QStringLiteral("Moi"));
    ASSERT_TRUE(Attend([&] { return !erreur.isEmpty(); }, 10000));
    EXPECT_EQ(erreur, QStringLiteral("Le créateur de la partie a refusé."));
}

TEST_F(Internet, UnServeurAbsentPuisQuiRedemarreEnCoursDePartie) {
    // No server at this address yet: said, and sought again.
    TServeurNats tardif;
    TProgramme p;
    std::vector<TNats::TEtat> etats;
    p.nats->quandEtat = [&](TNats::TEtat e) { etats.push_back(e); };
    ASSERT_TRUE(p.nats->Connecte(tardif.Adresse()));
    ASSERT_TRUE(Attend([&] { return !p.nats->Message().isEmpty(); }, 10000));
    EXPECT_TRUE(p.nats->Message().contains(QStringLiteral("ne répond pas")))
        << p.nats->Message().toStdString();
    ASSERT_TRUE(tardif.Demarre());
    ASSERT_TRUE(Attend([&] { return p.nats->Etat() == TNats::TEtat::Connecte; }, 20000));
    EXPECT_FALSE(TNats::AdresseInvalide(QStringLiteral("http://x:1")).isEmpty());
    EXPECT_FALSE(TNats::AdresseInvalide(QStringLiteral("nats://")).isEmpty());
    EXPECT_TRUE(TNats::AdresseInvalide(QStringLiteral("tls://[::1]:4222")).isEmpty());
    EXPECT_TRUE(
        TNats::AdresseInvalide(QStringLiteral("nats://a:1, nats://b:2,tls://c:3")).isEmpty());
    EXPECT_FALSE(TNats::AdresseInvalide(QStringLiteral("nats://a:1,")).isEmpty());
    EXPECT_FALSE(TNats::AdresseInvalide(QStringLiteral("nats://moi:secret@a:1")).isEmpty());

    // A game under way when the server goes and comes back on the same port: it goes on.
    TDeuxCotes d;
    ASSERT_TRUE(d.Rencontre(serveur.Adresse()));
    ASSERT_TRUE(Attend(
        [&] {
            const TArbitre* a = d.sessions[CouleurRouge]->Partie().Arbitre();
            return a && a->Coups().size() >= 20;
        },
        60000));
    serveur.Arrete();
    ASSERT_TRUE(
        Attend([&] { return d.programmes[CouleurRouge].nats->Etat() == TNats::TEtat::Reconnexion; },
               20000));
    const std::size_t coupsAvant = d.sessions[CouleurRouge]->Partie().Arbitre()->Coups().size();
    ASSERT_TRUE(serveur.Demarre());
    ASSERT_TRUE(Attend([&] { return d.Finie(); }, 120000));
    for (int c : {CouleurRouge, CouleurBleue})
        EXPECT_EQ(d.sessions[c]->Partie().Etat(), TEtat::Finie) << d.erreurs[c].toStdString();
    // It went on after the server came back, on new carriers.
    EXPECT_GT(d.sessions[CouleurRouge]->Partie().Arbitre()->Coups().size(), coupsAvant);
    EXPECT_GE(d.canaux[CouleurBleue], 2);
    EXPECT_GE(d.canaux[CouleurRouge], 2);
}

TEST_F(Internet, UnTiersQuiLitToutEtEnvoieCeQuIlVeutNeChangeRien) {
    // The stranger: a plain client of the server, subscribed to every subject a player may
    // read.
    TProgramme espion;
    ASSERT_TRUE(espion.Connecte(serveur.Adresse()));
    std::vector<std::pair<QByteArray, QByteArray>> vus;
    QSet<QByteArray> siens; // what it sent itself comes back to it: not answered again
    auto publie = [&](const QByteArray& s, const QByteArray& o) {
        siens.insert(o);
        espion.nats->Publie(s, o);
    };
    espion.nats->Abonne(QByteArray(Prefixe) + ">", [&](const QByteArray& s, const QByteArray& o) {
        if (siens.contains(o)) return;
        vus.emplace_back(s, o);
        // Everything seen goes back, as it was, then changed, then as a request to come back
        // with a key of its own.
        publie(s, o);
        QByteArray change = o;
        if (!change.isEmpty()) change[change.size() - 1] = char(change[change.size() - 1] ^ 0x55);
        publie(s, change);
        if (s.startsWith(QByteArray(Prefixe) + "p.")) {
            TCourrier r;
            r.genre = 'R';
            r.cle = TCles::Nouvelles().publique;
            r.boite = NouvelleBoite();
            publie(s, Ecrit(TLieu::Hote, r));
        }
    });
    TDeuxCotes d;
    ASSERT_TRUE(d.Rencontre(serveur.Adresse()));
    ASSERT_TRUE(Attend([&] { return d.Finie(); }, 180000));
    for (int c : {CouleurRouge, CouleurBleue})
        EXPECT_EQ(d.sessions[c]->Partie().Etat(), TEtat::Finie) << d.erreurs[c].toStdString();
    // Its requests to come back did not push out the real guest.
    EXPECT_EQ(d.canaux[CouleurBleue], 1);
    // It read nothing but sealed frames: the game's own greeting never crossed in clear.
    ASSERT_FALSE(vus.empty());
    int trames = 0;
    for (const auto& [s, o] : vus) {
        const auto m =
            Lit(s.startsWith(QByteArray(Prefixe) + "p.") ? TLieu::Hote : TLieu::Invite, o);
        if (m && m->genre == 'M') {
            ++trames;
            EXPECT_FALSE(m->scelle.contains("KTRV")) << s.toStdString();
        }
    }
    EXPECT_GT(trames, 50);
}

// A program that stops while its server is away, or was never there, stops at once.
TEST_F(Internet, UnProgrammeSArreteMemeSansServeur) {
    auto p = std::make_unique<TProgramme>();
    ASSERT_TRUE(p->Connecte(serveur.Adresse()));
    THoteInternet hote(*p->nats);
    hote.Ouvre(QStringLiteral("Parti"));
    serveur.Arrete();
    ASSERT_TRUE(Attend([&] { return p->nats->Etat() == TNats::TEtat::Reconnexion; }, 20000));
    TProgramme jamais;
    ASSERT_TRUE(jamais.nats->Connecte(
        QStringLiteral("nats://127.0.0.1:%1").arg(TServeurNats::PortLibre())));
    ASSERT_TRUE(Attend([&] { return !jamais.nats->Message().isEmpty(); }, 20000));
}

// A server that wants a password the game does not have refuses it: said in French, and the
// connection is given up rather than tried forever.
TEST_F(Internet, UnServeurQuiRefuseLeDit) {
    QTemporaryDir dossier;
    const QString conf = dossier.filePath(QStringLiteral("prive.conf"));
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("authorization { user: \"prive\", password: \"jamais-dit\" }\n");
    f.close();
    TServeurNats prive;
    prive.FixeConfiguration(conf);
    ASSERT_TRUE(prive.Demarre());
    TProgramme p;
    ASSERT_TRUE(p.nats->Connecte(prive.Adresse()));
    ASSERT_TRUE(Attend([&] { return p.nats->Etat() == TNats::TEtat::Ferme; }, 20000))
        << p.nats->Message().toStdString();
    EXPECT_TRUE(p.nats->Message().contains(QStringLiteral("refuse la connexion")))
        << p.nats->Message().toStdString();
    EXPECT_FALSE(p.nats->Publie(SujetSalon(), "Q"));
}

// Each side's program stops in the middle of the game and starts again from what it kept on
// disk: the guest's first, then the host's. Each finds the other through the server under
// the game's code, and the game ends as it would have.
TEST_F(Internet, UnProgrammeQuiRedemarreRetrouveSaPartie) {
    TProgramme p[3];
    ASSERT_TRUE(p[CouleurRouge].Connecte(serveur.Adresse()) &&
                p[CouleurBleue].Connecte(serveur.Adresse()));
    auto* hote = new THoteInternet(*p[CouleurRouge].nats);
    auto* invite = new TInviteInternet(*p[CouleurBleue].nats);
    std::unique_ptr<TSession> sessions[3];
    QByteArray gardees[3];
    TJoueurUniforme uniforme;
    int n = 0;
    auto prepare = [&](int c) {
        TSession& s = *sessions[c];
        s.Partie().FixeLimite(400);
        s.quandSauve = [&, c](const QByteArray& o) { gardees[c] = o; };
        s.Partie().quandTrait = [&, c] { JoueUniforme(*sessions[c], uniforme, n); };
    };
    auto commence = [&](int c, TCanalNats* canal) {
        sessions[c] = std::make_unique<TSession>(c);
        prepare(c);
        sessions[c]->Branche(canal);
        if (c == CouleurRouge)
            TLienInternet::Relie(*sessions[c], p[c].nats.release(), hote, serveur.Adresse());
        else
            TLienInternet::Relie(*sessions[c], p[c].nats.release(), invite, serveur.Adresse());
        sessions[c]->Valide(ComposePlacement(c, c == CouleurRouge ? 5 : 6));
    };
    hote->quandDemande = [&](const QString&) { hote->Accepte(); };
    hote->quandCanal = [&](TCanalNats* c) { commence(CouleurRouge, c); };
    invite->quandCanal = [&](TCanalNats* c) { commence(CouleurBleue, c); };
    hote->Ouvre(QStringLiteral("Rouge"));
    invite->Rejoint(hote->Code(), QStringLiteral("Bleu"));
    auto coups = [&] {
        const TArbitre* a =
            sessions[CouleurRouge] ? sessions[CouleurRouge]->Partie().Arbitre() : nullptr;
        return a ? a->Coups().size() : std::size_t(0);
    };
    for (int c : {CouleurBleue, CouleurRouge}) {
        const std::size_t avant = coups();
        ASSERT_TRUE(Attend([&] { return coups() >= avant + 15; }, 60000)) << c;
        // The program stops; what it kept on disk starts it again.
        sessions[c].reset();
        QByteArray note;
        auto relue = TPartieReseau::Restaure(gardees[c], {}, &note);
        ASSERT_TRUE(relue);
        sessions[c] = std::make_unique<TSession>(std::move(relue));
        sessions[c]->FixeNote(note);
        prepare(c);
        ASSERT_NE(TLienInternet::Reprend(*sessions[c]), nullptr);
        ASSERT_TRUE(Attend([&] { return coups() >= avant + 30; }, 60000)) << c;
    }
    ASSERT_TRUE(Attend(
        [&] {
            for (int c : {CouleurRouge, CouleurBleue})
                if (sessions[c]->Partie().Etat() != TEtat::Finie) return false;
            return true;
        },
        120000));
    // Anything that is not such a game's note is not taken.
    TSession autre(CouleurBleue);
    autre.FixeNote("[127.0.0.1]:4000");
    EXPECT_EQ(TLienInternet::Reprend(autre), nullptr);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
