// SPDX-License-Identifier: GPL-3.0-or-later
// A game between two computers through the windows: the host's and the guest's main windows
// and network windows live in this one test program and talk over the loopback interface.
// Everything is driven through the windows' own buttons and the game's one road for a move.
#include "Outils.h"
#include "tests/Attente.h"

#include "files/Historique.h"
#include "files/Reglages.h"
#include "game/JeuReseau.h"
#include "game/Partie.h"
#include "game/Pion.h"
#include "game/Plateau.h"
#include "net/Hote.h"
#include "net/LienInternet.h"
#include "net/Nats.h"
#include "net/Protocole.h"
#include "net/Rencontre.h"
#include "net/Session.h"
#include "platform/Application.h"
#include "platform/FichierIni.h"
#include "tests/reseau/ServeurNats.h"
#include "ui/FenetreInternet.h"
#include "ui/Fenetres.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

QStringList Lignes(const QListWidget* liste) {
    QStringList l;
    for (int i = 0; i < liste->count(); ++i) l << liste->item(i)->text();
    return l;
}

bool Contient(const QListWidget* liste, const QString& morceau) {
    return Lignes(liste).join('\n').contains(morceau);
}

// A greeting built by hand from the wire format: length 24 (32-bit LE), kind 1, "KTRV",
// version 2 (16-bit LE), blue, 16 random bytes.
QByteArray SalutBleu() {
    QByteArray t("\x18\x00\x00\x00\x01KTRV\x02\x00\x02", 12);
    return t + QByteArray(16, char(0x33));
}

// A stranger's socket, with what it received and whether the connection ended.
struct TEtranger {
    QTcpSocket socket;
    QByteArray recu;
    bool fini = false;
    bool connecte = false;
    explicit TEtranger(quint16 port) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { recu += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::connected, [this] { connecte = true; });
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] { fini = true; });
        QObject::connect(&socket, &QTcpSocket::errorOccurred, [this] {
            if (socket.state() == QAbstractSocket::UnconnectedState) fini = true;
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
};

// Whether something listens on `port` of this computer: a connection is made, or refused.
bool Ecoute(quint16 port) {
    TEtranger essai(port);
    EXPECT_TRUE(Attend([&] { return essai.connecte || essai.fini; }));
    return essai.connecte;
}

// A port that nothing listens on now, on any address.
quint16 PortLibre() {
    QTcpServer essai;
    EXPECT_TRUE(essai.listen(QHostAddress::Any));
    return essai.serverPort();
}

std::string Journal(const std::vector<TCoupJoue>& coups) {
    std::string t;
    for (const TCoupJoue& c : coups)
        t += "\n" + std::to_string(c.coup.colonneDepart) + std::to_string(c.coup.ligneDepart) +
             ">" + std::to_string(c.coup.colonneArrivee) + std::to_string(c.coup.ligneArrivee) +
             " " + std::to_string(c.piece) + " " + std::to_string(c.resultat);
    return t;
}

Reseau::TPartieReseau* CampDe(TMainWindow* f) {
    if (!f->Partie || !TJeuReseau::De(f->Partie.get())) return nullptr;
    return &TJeuReseau::De(f->Partie.get())->Session().Partie();
}

// Between the guest and the host: passes every byte both ways until it is told to keep the
// guest's to itself, as a program that hangs would, its connection still open.
class TRelais {
public:
    // The host's port is asked when the guest comes (the host listens by then).
    explicit TRelais(std::function<quint16()> portHote) {
        serveur_.listen(QHostAddress::LocalHost);
        QObject::connect(&serveur_, &QTcpServer::newConnection, [this, portHote] {
            QTcpSocket* invite = serveur_.nextPendingConnection();
            auto* hote = new QTcpSocket(invite);
            versHote_ = hote;
            hote->connectToHost(QHostAddress::LocalHost, portHote());
            QObject::connect(invite, &QTcpSocket::readyRead, invite, [this, invite, hote] {
                const QByteArray o = invite->readAll();
                if (!muet) hote->write(o);
            });
            QObject::connect(hote, &QTcpSocket::readyRead, invite,
                             [invite, hote] { invite->write(hote->readAll()); });
            QObject::connect(hote, &QTcpSocket::disconnected, invite,
                             [invite] { invite->disconnectFromHost(); });
            QObject::connect(invite, &QTcpSocket::disconnected, hote,
                             [hote] { hote->disconnectFromHost(); });
        });
    }
    quint16 Port() const { return serveur_.serverPort(); }
    // Bytes for the host as if the guest had sent them.
    void Injecte(const QByteArray& octets) {
        if (versHote_) versHote_->write(octets);
    }
    bool muet = false;

private:
    QTcpServer serveur_;
    QPointer<QTcpSocket> versHote_;
};

// Every winner window as it opened: who won, what it said, whether the score was offered.
struct TFin {
    int couleur;
    QString texte;
    bool score;
};

class TRepondeurFins : public TRepondeurTest {
public:
    QList<TFin> fins;
    int Modal(QDialog* fenetre) override {
        if (fenetre == VainqueurWindow)
            fins.append({VainqueurWindow->LitCouleurVainqueur(), VainqueurWindow->LitTexteFin(),
                         VainqueurWindow->LitScorePossible()});
        return TRepondeurTest::Modal(fenetre);
    }
};

} // namespace

class JeuReseau : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        MainWindow->FixeDureeGlissement(0);
        hote = MainWindow;
        fenetreHote = ReseauWindow;
        fenetreHote->FixePort(0);
        invite = std::make_unique<TMainWindow>();
        invite->FixeReplay(0, QString());
        invite->FixeHorloge([g = graine] { return g; });
        fenetreInvite = new TReseauWindow(invite.get());
        fenetreInvite->FixePort(0);
        invite->FixeFenetreReseau(fenetreInvite);
    }
    void TearDown() override {
        invite.reset();
        TFenetresTest::TearDown();
        Reseau::THote::DelaiBonjour = delaiBonjour;
    }

    // The host opens its window and listens; the guest asks to join through its own (through
    // a relay when one is given).
    void Demande(TRelais* relais = nullptr) {
        hote->M_ReseauClick();
        ASSERT_TRUE(fenetreHote->isVisible());
        ASSERT_GT(fenetreHote->PortEcoute(), 0);
        portHote = fenetreHote->PortEcoute();
        invite->M_ReseauClick();
        fenetreInvite->PageControl1->setCurrentIndex(1);
        fenetreInvite->ECAdresse->setText(
            QStringLiteral("127.0.0.1:%1")
                .arg(relais ? relais->Port() : fenetreHote->PortEcoute()));
        fenetreInvite->BConnecter->click();
        ASSERT_TRUE(Attend([&] { return fenetreHote->BAccepter->isEnabled(); }))
            << Lignes(fenetreHote->LB_SEtat).join('|').toStdString();
    }

    // Both sides accepted and their games begun, each at its placement.
    void Connectes(TRelais* relais = nullptr) {
        Demande(relais);
        fenetreHote->BAccepter->click();
        ASSERT_TRUE(Attend([&] { return fenetreInvite->BCOK->isEnabled(); }))
            << Lignes(fenetreInvite->LB_CEtat).join('|').toStdString();
        ASSERT_TRUE(fenetreHote->BSOK->isEnabled());
        fenetreHote->BSOK->click();
        fenetreInvite->BCOK->click();
        ASSERT_NE(CampDe(hote), nullptr);
        ASSERT_NE(CampDe(invite.get()), nullptr);
        EXPECT_FALSE(fenetreHote->isVisible());
        EXPECT_FALSE(fenetreInvite->isVisible());
    }

    // Each side places its pieces with its own buttons, at the same time.
    void Places() {
        hote->BJoueurRougeClick();
        invite->BJoueurBleuClick();
        hote->BJoueurRougeAutoClick();
        invite->BJoueurBleuAutoClick();
        hote->BJoueurRougeOKClick();
        invite->BJoueurBleuOKClick();
        ASSERT_TRUE(Attend([&] {
            return TJeuReseau::De(hote->Partie.get())->EnJeu() &&
                   TJeuReseau::De(invite->Partie.get())->EnJeu();
        }));
    }

    // The board of a side shows exactly what the side knows from public events: its own
    // codes, the other side's ranks that fights showed (face up), hidden faces for the rest,
    // and the pieces that fell, in order, as its referee holds them; only its own pieces can
    // be dragged.
    void VerifieVue(TMainWindow* f) {
        const Reseau::TPartieReseau* camp = CampDe(f);
        TVueEcran vue;
        vue.position = camp->Vue().Position();
        for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
            for (int l = 0; l < Grille::NbLignes; ++l)
                vue.reveles[c][l] = camp->Vue().Connu(c, l).revele;
        const TPosition& arbitre = camp->Arbitre()->Position();
        vue.position.Elimines = arbitre.Elimines;
        vue.position.NbElimines = arbitre.NbElimines;
        ASSERT_TRUE(VerifieEcran(*f->Partie->Plateau, vue, Codes::JoueurDeCouleur(camp->Couleur()),
                                 camp->Couleur() == Codes::CouleurBleue))
            << "camp " << camp->Couleur() << Journal(camp->Arbitre()->Coups());
    }

    // The side in turn plays one move through the game's one road (as a drop does), chosen
    // among its legal moves: a fight when `attaque`, a plain move otherwise (when there is
    // one); then both sides have shown it.
    // With `epargneDrapeau` no fight is aimed at a flag (the test knows both set-ups), so
    // that a short game goes on.
    bool JoueUnCoup(std::mt19937& alea, bool attaque, bool epargneDrapeau = false) {
        TMainWindow* f = CampDe(hote)->AuTrait() ? hote : invite.get();
        const Reseau::TPartieReseau* camp = CampDe(f);
        const Reseau::TPartieReseau* autre = CampDe(f == hote ? invite.get() : hote);
        if (!camp->AuTrait()) return false;
        TCoup coups[Regles::MaxCoups];
        const int n = camp->Arbitre()->CoupsLegaux(coups);
        if (n == 0) return false;
        std::vector<TCoup> combats, simples;
        for (int i = 0; i < n; ++i) {
            const int cible =
                camp->Arbitre()->Position().Case(coups[i].colonneArrivee, coups[i].ligneArrivee);
            const bool drapeau = Codes::EstDrapeau(
                autre->Arbitre()->Position().Case(coups[i].colonneArrivee, coups[i].ligneArrivee));
            if (epargneDrapeau && drapeau) continue;
            (cible != Codes::Vide ? combats : simples).push_back(coups[i]);
        }
        const std::vector<TCoup>& choix =
            (attaque && !combats.empty()) || simples.empty() ? combats : simples;
        if (choix.empty()) return false;
        const TCoup c = choix[alea() % choix.size()];
        const bool retourne = camp->Couleur() == Codes::CouleurBleue;
        const Grille::TCase depart = CaseMontree(c.colonneDepart, c.ligneDepart, retourne);
        const Grille::TCase arrivee = CaseMontree(c.colonneArrivee, c.ligneArrivee, retourne);
        const std::size_t avant = camp->Arbitre()->Coups().size();
        EXPECT_EQ(f->Partie->Plateau->LitPhase(), phJeu);
        const TResultatCoup r =
            f->Partie->JoueCoup(depart.colonne, depart.ligne, arrivee.colonne, arrivee.ligne);
        EXPECT_EQ(r.verification, Verif::Permis);
        return Attend([&] {
            for (TMainWindow* m : {hote, invite.get()}) {
                const Reseau::TPartieReseau* p = CampDe(m);
                if (p->Arbitre()->Coups().size() != avant + 1) return false;
            }
            const TArbitre* a = CampDe(hote)->Arbitre();
            if (a->Fin() != TFinPartie::EnCours) return true;
            // The side in turn may play again: its board takes drops.
            TMainWindow* suivant = CampDe(hote)->AuTrait() ? hote : invite.get();
            return CampDe(suivant)->AuTrait() && suivant->Partie->Plateau->LitPhase() == phJeu;
        });
    }

    const int delaiBonjour = Reseau::THote::DelaiBonjour;
    quint16 portHote = 0; // where the guest asked
    TMainWindow* hote = nullptr;
    TReseauWindow* fenetreHote = nullptr;
    std::unique_ptr<TMainWindow> invite;
    TReseauWindow* fenetreInvite = nullptr;
};

TEST_F(JeuReseau, TheNetworkCommandOpensTheWindowWhichListens) {
    EXPECT_TRUE(hote->M_Reseau->isEnabled());
    EXPECT_TRUE(hote->B_Reseau->isEnabled());
    hote->M_ReseauClick();
    EXPECT_TRUE(fenetreHote->isVisible());
    EXPECT_EQ(Lignes(fenetreHote->LB_SEtat), QStringList{"En attente de connexion..."});
    EXPECT_GT(fenetreHote->PortEcoute(), 0);
    EXPECT_FALSE(fenetreHote->BAccepter->isEnabled());
    EXPECT_FALSE(fenetreHote->BSOK->isEnabled());
    fenetreHote->BSAnnuler->click();
    EXPECT_FALSE(fenetreHote->isVisible());
    EXPECT_EQ(fenetreHote->PortEcoute(), 0);
}

TEST_F(JeuReseau, GuestAddressesAreReadWithOrWithoutAPort) {
    struct Cas {
        const char* texte;
        bool ok;
        const char* hote;
        quint16 port;
    };
    const Cas cas[] = {
        {"127.0.0.1", true, "127.0.0.1", 47470},
        {"127.0.0.1:5000", true, "127.0.0.1", 5000},
        {" serveur.local ", true, "serveur.local", 47470},
        {"serveur:80", true, "serveur", 80},
        {"::1", true, "::1", 47470},
        {"[::1]:6000", true, "::1", 6000},
        {"[::1]", true, "::1", 47470},
        {"", false, "", 0},
        {"hote:", false, "", 0},
        {"hote:0", false, "", 0},
        {"hote:70000", false, "", 0},
        {"hote:abc", false, "", 0},
        {"[::1", false, "", 0},
        {"[::1]x", false, "", 0},
    };
    for (const Cas& c : cas) {
        QString h;
        quint16 p = 0;
        EXPECT_EQ(TReseauWindow::LitAdresse(QString::fromUtf8(c.texte), 47470, h, p), c.ok)
            << c.texte;
        if (c.ok) {
            EXPECT_EQ(h, QString::fromUtf8(c.hote)) << c.texte;
            EXPECT_EQ(p, c.port) << c.texte;
        }
    }
}

TEST_F(JeuReseau, HostRejectsThenAcceptsAndTurnsASecondGuestAway) {
    Demande();
    EXPECT_EQ(fenetreHote->ESAdresse->text(), "127.0.0.1");
    EXPECT_TRUE(Contient(fenetreHote->LB_SEtat, "Demande de connexion de 127.0.0.1"));
    EXPECT_TRUE(Contient(fenetreInvite->LB_CEtat, "Connexion à 127.0.0.1"));
    ASSERT_TRUE(Attend(
        [&] { return Contient(fenetreInvite->LB_CEtat, "en attente de la réponse du serveur"); }));
    EXPECT_FALSE(fenetreInvite->BConnecter->isEnabled());
    EXPECT_TRUE(fenetreInvite->BDeconnecter->isEnabled());

    fenetreHote->BRejeter->click();
    EXPECT_FALSE(fenetreHote->BAccepter->isEnabled());
    ASSERT_TRUE(Attend([&] {
        return Contient(fenetreInvite->LB_CEtat, "Le serveur a rejeté la demande de connexion.");
    }));
    EXPECT_FALSE(fenetreInvite->BCOK->isEnabled());
    EXPECT_TRUE(fenetreInvite->BConnecter->isEnabled());

    // Asked again, accepted: both "OK" buttons may start the game.
    fenetreInvite->BConnecter->click();
    ASSERT_TRUE(Attend([&] { return fenetreHote->BAccepter->isEnabled(); }));
    fenetreHote->BAccepter->click();
    ASSERT_TRUE(Attend([&] { return fenetreInvite->BCOK->isEnabled(); }));
    EXPECT_TRUE(fenetreHote->BSOK->isEnabled());
    EXPECT_TRUE(Contient(fenetreInvite->LB_CEtat, "Connexion acceptée"));

    // A second guest is told the host is taken, and the host says so.
    QTcpSocket second;
    QByteArray recu;
    QObject::connect(&second, &QTcpSocket::readyRead, [&] { recu += second.readAll(); });
    second.connectToHost(QHostAddress::LocalHost, fenetreHote->PortEcoute());
    ASSERT_TRUE(Attend([&] { return Contient(fenetreHote->LB_SEtat, "un client est déjà là"); }));
    ASSERT_TRUE(Attend([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(recu, Reseau::Erreur(Reseau::TRaison::Occupe));
    EXPECT_TRUE(fenetreHote->BSOK->isEnabled());
}

TEST_F(JeuReseau, AnotherVersionIsRefusedOnBothSides) {
    // A guest that speaks another version: the host's line says why, and the guest is told.
    hote->M_ReseauClick();
    QTcpSocket etranger;
    QByteArray recu;
    QObject::connect(&etranger, &QTcpSocket::readyRead, [&] { recu += etranger.readAll(); });
    etranger.connectToHost(QHostAddress::LocalHost, fenetreHote->PortEcoute());
    ASSERT_TRUE(Attend([&] { return etranger.state() == QAbstractSocket::ConnectedState; }));
    etranger.write(Reseau::Bonjour(Codes::CouleurBleue, {}, Reseau::Version + 1));
    // It is told at once: the player never sees it.
    ASSERT_TRUE(Attend([&] {
        return Contient(fenetreHote->LB_SEtat, Reseau::Texte(Reseau::TRaison::AutreVersion));
    }));
    EXPECT_FALSE(fenetreHote->BAccepter->isEnabled());
    ASSERT_TRUE(Attend([&] {
        return recu.contains(Reseau::Erreur(Reseau::TRaison::AutreVersion));
    })) << recu.toHex().toStdString();
    EXPECT_FALSE(fenetreHote->BSOK->isEnabled());

    // A host that speaks another version: the guest's line says why.
    QTcpServer serveur;
    ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
    QObject::connect(&serveur, &QTcpServer::newConnection, [&] {
        serveur.nextPendingConnection()->write(Reseau::Bonjour(Codes::CouleurRouge, {}, 7));
    });
    invite->M_ReseauClick();
    fenetreInvite->PageControl1->setCurrentIndex(1);
    fenetreInvite->ECAdresse->setText(QStringLiteral("127.0.0.1:%1").arg(serveur.serverPort()));
    fenetreInvite->BConnecter->click();
    ASSERT_TRUE(Attend([&] {
        return Contient(fenetreInvite->LB_CEtat, Reseau::Texte(Reseau::TRaison::AutreVersion));
    }));
    EXPECT_FALSE(fenetreInvite->BCOK->isEnabled());
}

TEST_F(JeuReseau, WholeGamePlacedAndPlayedThroughTheWindows) {
    const QString historique = dossier.filePath("reseau.kth");
    hote->FixeReplay(1, historique);
    ASSERT_NO_FATAL_FAILURE(Connectes());
    // Each side places its own pieces, at the bottom of its own screen.
    EXPECT_TRUE(hote->BJoueurRouge->isVisible() || !hote->isVisible());
    ASSERT_NO_FATAL_FAILURE(Places());
    for (TMainWindow* f : {hote, invite.get()}) {
        EXPECT_FALSE(f->M_Sauver->isEnabled());
        EXPECT_TRUE(f->M_Stats->isEnabled());
        ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
    }
    EXPECT_EQ(hote->Partie->Plateau->LitPhase(), phJeu);
    EXPECT_EQ(invite->Partie->Plateau->LitPhase(), phAttente);
    EXPECT_EQ(hote->LitTexteEtat(), "À vous de jouer.");
    EXPECT_EQ(invite->LitTexteEtat(), "À l'autre joueur de jouer.");

    std::mt19937 alea{unsigned(graine)};
    int combats = 0;
    for (int i = 0; i < 3000 && CampDe(hote)->Arbitre()->Fin() == TFinPartie::EnCours; ++i) {
        const int avant = repondeur.modales.count(CombatWindow);
        // No flag is taken before a fight has shown both combat windows.
        ASSERT_TRUE(JoueUnCoup(alea, i % 3 == 0, combats == 0)) << "coup " << i;
        combats += repondeur.modales.count(CombatWindow) - avant;
        // Once over, both sides show everything: the views hold until then.
        if (CampDe(hote)->Arbitre()->Fin() != TFinPartie::EnCours) break;
        for (TMainWindow* f : {hote, invite.get()}) {
            ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
            // The last move's two cells are marked on both screens.
            EXPECT_TRUE(f->Partie->Plateau->MarquesVisibles());
        }
        // Whose turn it is shows in the status bar.
        TMainWindow* trait = CampDe(hote)->AuTrait() ? hote : invite.get();
        TMainWindow* autre = trait == hote ? invite.get() : hote;
        EXPECT_TRUE(trait->LitTexteEtat().endsWith("À vous de jouer."));
        EXPECT_TRUE(autre->LitTexteEtat().endsWith("À l'autre joueur de jouer."));
    }
    ASSERT_NE(CampDe(hote)->Arbitre()->Fin(), TFinPartie::EnCours);
    EXPECT_GT(combats, 0);
    // Both combat windows opened for each fight: the two ranks are shown on both screens.
    EXPECT_EQ(combats % 2, 0);
    // The end: both sides show everything and check the whole game.
    ASSERT_TRUE(Attend([&] {
        return CampDe(hote)->Etat() == Reseau::TEtat::Finie &&
               CampDe(invite.get())->Etat() == Reseau::TEtat::Finie;
    }));
    EXPECT_GE(repondeur.modales.count(VainqueurWindow), 2);
    ASSERT_TRUE(Attend([&] { return hote->LitTexteEtat().endsWith("deux ordinateurs."); }));
    // Every code is known now: "Révéler" shows them all, where they stand, on both screens.
    for (TMainWindow* f : {hote, invite.get()}) {
        ASSERT_TRUE(f->M_Reveler->isEnabled());
        f->M_RevelerClick();
        const Reseau::TPartieReseau* camp = CampDe(f);
        TPosition fin;
        TArbitre::PositionApres(*camp->DepartComplet(), camp->Arbitre()->Coups(),
                                int(camp->Arbitre()->Coups().size()), fin);
        const bool retourne = camp->Couleur() == Codes::CouleurBleue;
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 10; ++l) {
                const auto [cm, lm] = CaseMontree(c, l, retourne);
                EXPECT_EQ(f->Partie->Plateau->LitPosition().Case(cm, lm), fin.Case(c, l));
            }
    }
    // The connection has done its work: both sides close it, the game stays as it ended.
    ASSERT_TRUE(Attend([&] {
        return !TJeuReseau::De(hote->Partie.get())->Session().Connectee() &&
               !TJeuReseau::De(invite->Partie.get())->Session().Connectee();
    }));
    EXPECT_TRUE(hote->LitTexteEtat().endsWith("deux ordinateurs."));
    EXPECT_TRUE(invite->LitTexteEtat().endsWith("deux ordinateurs."));
    // The game is over: nobody comes back to it, nothing listens.
    EXPECT_EQ(fenetreHote->PortEcoute(), 0);
    EXPECT_FALSE(Ecoute(portHote));
    // The history, written whole at the end, replays the game as played.
    ASSERT_TRUE(Attend([&] { return QFileInfo(historique).size() > 0; }));
    hote->RemplacePartie({});
    THistorique lu(ehAucun, historique, true);
    int codes[100];
    std::vector<TDeplacement> deplacements;
    ASSERT_TRUE(lu.OuvrePourReplay(codes, deplacements));
    EXPECT_EQ(deplacements.size(), CampDe(invite.get())->Arbitre()->Coups().size());
    const TPosition depart = *CampDe(invite.get())->DepartComplet();
    for (int k = 0; k < 100; ++k) EXPECT_EQ(codes[99 - k], depart.Case(k / 10, k % 10));
}

TEST_F(JeuReseau, LostConnectionInPlacementKeepsBothGamesAndTheGuestComesBack) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    hote->BJoueurRougeClick();
    hote->BJoueurRougeAutoClick();
    hote->BJoueurRougeOKClick();
    // The guest leaves through its window's "Déconnecter".
    invite->M_ReseauClick();
    fenetreInvite->PageControl1->setCurrentIndex(1);
    ASSERT_TRUE(fenetreInvite->BDeconnecter->isEnabled());
    fenetreInvite->BDeconnecter->click();
    EXPECT_TRUE(Contient(fenetreInvite->LB_CEtat, "Déconnecté."));
    ASSERT_TRUE(Attend([&] { return CampDe(hote)->ConnexionPerdue(); }));
    EXPECT_TRUE(hote->LitTexteEtat().contains("perdue"));
    EXPECT_TRUE(invite->LitTexteEtat().contains("perdue"));
    ASSERT_NE(CampDe(hote), nullptr);
    ASSERT_NE(CampDe(invite.get()), nullptr);

    // It comes back: the host's game, which listens again on the same port, takes it at once;
    // no window opens over the host's game.
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == portHote; }));
    fenetreInvite->BConnecter->click();
    ASSERT_TRUE(Attend([&] {
        return Contient(fenetreInvite->LB_CEtat, "Connexion acceptée : la partie reprend.");
    }));
    EXPECT_TRUE(Contient(fenetreHote->LB_SEtat, "127.0.0.1 revient : la partie reprend."));
    EXPECT_FALSE(fenetreHote->isVisible());
    fenetreInvite->BCOK->click();
    // Back with its guest, the host listens no more.
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == 0; }));
    // The guest places now; play begins on both sides as if nothing had happened.
    invite->BJoueurBleuClick();
    invite->BJoueurBleuAutoClick();
    invite->BJoueurBleuOKClick();
    ASSERT_TRUE(Attend([&] {
        return TJeuReseau::De(hote->Partie.get())->EnJeu() &&
               TJeuReseau::De(invite->Partie.get())->EnJeu();
    }));
    std::mt19937 alea{unsigned(graine)};
    for (int i = 0; i < 6 && CampDe(hote)->Arbitre()->Fin() == TFinPartie::EnCours; ++i) {
        ASSERT_TRUE(JoueUnCoup(alea, false, true));
        for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
    }
}

TEST_F(JeuReseau, LostConnectionInPlayKeepsTheGameAndResumesWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    std::mt19937 alea{unsigned(graine)};
    for (int i = 0; i < 8 && CampDe(hote)->Arbitre()->Fin() == TFinPartie::EnCours; ++i) {
        ASSERT_TRUE(JoueUnCoup(alea, i == 5, true));
        if (CampDe(hote)->Etat() != Reseau::TEtat::Jeu) break;
        for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
    }
    ASSERT_EQ(CampDe(hote)->Etat(), Reseau::TEtat::Jeu) << "partie finie trop tôt";
    const std::vector<TCoupJoue> avant = CampDe(hote)->Arbitre()->Coups();
    const TPosition positionHote = hote->Partie->Plateau->LitPosition();

    // The host's side of the connection goes (its network cable, say).
    TJeuReseau::De(hote->Partie.get())->Session().Ferme();
    ASSERT_TRUE(Attend([&] { return CampDe(invite.get())->ConnexionPerdue(); }));
    EXPECT_TRUE(invite->LitTexteEtat().contains("perdue"));
    EXPECT_EQ(hote->Partie->Plateau->LitPhase(), phAttente);
    EXPECT_EQ(invite->Partie->Plateau->LitPhase(), phAttente);
    EXPECT_EQ(CampDe(hote)->Arbitre()->Coups(), avant);
    EXPECT_EQ(CampDe(invite.get())->Arbitre()->Coups().size(), avant.size());
    EXPECT_EQ(hote->Partie->Plateau->LitPosition().Cases, positionHote.Cases);

    invite->M_ReseauClick();
    fenetreInvite->PageControl1->setCurrentIndex(1);
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == portHote; }));
    fenetreInvite->BConnecter->click();
    ASSERT_TRUE(Attend([&] {
        return CampDe(hote)->AuTrait() ? hote->Partie->Plateau->LitPhase() == phJeu
                                       : invite->Partie->Plateau->LitPhase() == phJeu;
    }));
    for (int i = 0; i < 6 && CampDe(hote)->Arbitre()->Fin() == TFinPartie::EnCours; ++i) {
        ASSERT_TRUE(JoueUnCoup(alea, i == 1, true));
        if (CampDe(hote)->Etat() != Reseau::TEtat::Jeu) break;
        for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
    }
}

TEST_F(JeuReseau, AHostileHostEndsTheConnectionWithAMessageAndTheGameStaysAsItWas) {
    // A host that sends a move before any set-up.
    QTcpServer serveur;
    ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
    QTcpSocket* cote = nullptr;
    QObject::connect(&serveur, &QTcpServer::newConnection, [&] {
        cote = serveur.nextPendingConnection();
        cote->write(Reseau::Bonjour(Codes::CouleurRouge, {}));
    });
    invite->M_ReseauClick();
    fenetreInvite->PageControl1->setCurrentIndex(1);
    fenetreInvite->ECAdresse->setText(QStringLiteral("127.0.0.1:%1").arg(serveur.serverPort()));
    fenetreInvite->BConnecter->click();
    ASSERT_TRUE(Attend([&] { return fenetreInvite->BCOK->isEnabled(); }));
    fenetreInvite->BCOK->click();
    ASSERT_NE(CampDe(invite.get()), nullptr);
    invite->BJoueurBleuClick();
    invite->BJoueurBleuAutoClick();
    const TPosition avant = invite->Partie->Plateau->LitPosition();
    QByteArray recu;
    QObject::connect(cote, &QTcpSocket::readyRead, [&] { recu += cote->readAll(); });
    cote->write(Reseau::Coup({0, 3, 0, 4}));
    ASSERT_TRUE(Attend([&] { return CampDe(invite.get())->Etat() == Reseau::TEtat::Rompue; }));
    ASSERT_TRUE(Attend([&] { return recu.contains(Reseau::Erreur(Reseau::TRaison::Inattendu)); }));
    const QString texte = Reseau::Texte(Reseau::TRaison::Inattendu);
    EXPECT_EQ(invite->LitTexteEtat(), texte);
    ASSERT_TRUE(Attend([&] { return repondeur.Textes().contains(texte); }));
    EXPECT_EQ(invite->Partie->Plateau->LitPosition().Cases, avant.Cases);
}

TEST_F(JeuReseau, AGuestThatCannotConnectSaysSoAndMayTryAgain) {
    // A port nothing listens on: the one a server just let go.
    quint16 libre = 0;
    {
        QTcpServer essai;
        ASSERT_TRUE(essai.listen(QHostAddress::LocalHost));
        libre = essai.serverPort();
    }
    invite->M_ReseauClick();
    fenetreInvite->PageControl1->setCurrentIndex(1);
    fenetreInvite->ECAdresse->setText(QStringLiteral("127.0.0.1:%1").arg(libre));
    fenetreInvite->BConnecter->click();
    EXPECT_FALSE(fenetreInvite->BConnecter->isEnabled());
    EXPECT_TRUE(fenetreInvite->BDeconnecter->isEnabled());
    ASSERT_TRUE(Attend([&] { return Contient(fenetreInvite->LB_CEtat, "Connexion impossible"); }));
    EXPECT_TRUE(fenetreInvite->BConnecter->isEnabled());
    EXPECT_FALSE(fenetreInvite->BDeconnecter->isEnabled());
    EXPECT_FALSE(fenetreInvite->BCOK->isEnabled());
    // "Annuler" while connecting lets the attempt go; the window closes.
    fenetreInvite->BConnecter->click();
    fenetreInvite->BCAnnuler->click();
    EXPECT_FALSE(fenetreInvite->isVisible());
    EXPECT_EQ(invite->Partie, nullptr);
}

TEST_F(JeuReseau, TheHostShowsOnlyAGuestThatGreetedAndDropsASilentOne) {
    Reseau::THote::DelaiBonjour = 300;
    hote->M_ReseauClick();
    // Four bytes of a length, then nothing: never shown, let go after the delay.
    TEtranger muet(fenetreHote->PortEcoute());
    QObject::connect(&muet.socket, &QTcpSocket::connected,
                     [&] { muet.socket.write(QByteArray("\x18\x00\x00\x00", 4)); });
    bool vu = false;
    ASSERT_TRUE(Attend([&] {
        vu = vu || fenetreHote->BAccepter->isEnabled() || fenetreHote->BSOK->isEnabled();
        return muet.fini;
    }));
    EXPECT_FALSE(vu);
    EXPECT_TRUE(Contient(fenetreHote->LB_SEtat, "127.0.0.1 ne s'est pas présenté à temps"));
    // The slot is free: a real guest asks, is accepted, and only then may the game start.
    ASSERT_NO_FATAL_FAILURE(Demande());
    EXPECT_FALSE(fenetreHote->BSOK->isEnabled());
    fenetreHote->BAccepter->click();
    ASSERT_TRUE(Attend([&] { return fenetreInvite->BCOK->isEnabled(); }));
    EXPECT_TRUE(fenetreHote->BSOK->isEnabled());
}

TEST_F(JeuReseau, ThousandsOfRefusedStrangersLeaveTheStateListsAtTheirCap) {
    hote->M_ReseauClick();
    const quint16 port = fenetreHote->PortEcoute();
    // A guest that greeted waits for the player's answer: every other one is refused.
    TEtranger invite1(port);
    QObject::connect(&invite1.socket, &QTcpSocket::connected,
                     [&] { invite1.socket.write(SalutBleu()); });
    ASSERT_TRUE(Attend([&] { return fenetreHote->BAccepter->isEnabled(); }));
    constexpr int Total = 2000, Lot = 50;
    for (int fait = 0; fait < Total; fait += Lot) {
        std::vector<std::unique_ptr<TEtranger>> lot;
        for (int i = 0; i < Lot; ++i) lot.push_back(std::make_unique<TEtranger>(port));
        ASSERT_TRUE(Attend([&] {
            return std::all_of(lot.begin(), lot.end(), [](const auto& e) { return e->fini; });
        })) << fait;
        for (const auto& e : lot) ASSERT_EQ(e->recu, Reseau::Erreur(Reseau::TRaison::Occupe));
    }
    EXPECT_EQ(fenetreHote->LB_SEtat->count(), TReseauWindow::LignesEtatMax);
    EXPECT_EQ(fenetreHote->LB_SEtat->item(TReseauWindow::LignesEtatMax - 1)->text(),
              "127.0.0.1 refusé : un client est déjà là.");
    EXPECT_TRUE(fenetreHote->BAccepter->isEnabled());
    // The guest's list too.
    fenetreHote->PageControl1->setCurrentIndex(1);
    fenetreHote->ECAdresse->setText("hote:0");
    for (int i = 0; i < 2 * TReseauWindow::LignesEtatMax; ++i) fenetreHote->BConnecter->click();
    EXPECT_EQ(fenetreHote->LB_CEtat->count(), TReseauWindow::LignesEtatMax);
}

TEST_F(JeuReseau, AConnectionDuringAGameOpensNoWindow) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    // While the game is played, with its guest there, nothing listens.
    EXPECT_EQ(fenetreHote->PortEcoute(), 0);
    EXPECT_FALSE(Ecoute(portHote));
    EXPECT_FALSE(fenetreHote->isVisible());
    // The guest's connection goes: the host's game waits for it on its port. A stranger that
    // greets there is handed to the game, which judges it; no window opens over the game.
    TJeuReseau::De(invite->Partie.get())->Session().Ferme();
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == portHote; }));
    const int modales = repondeur.modales.count(fenetreHote);
    TEtranger etranger(portHote);
    QObject::connect(&etranger.socket, &QTcpSocket::connected,
                     [&] { etranger.socket.write(SalutBleu()); });
    bool ouverte = false;
    ASSERT_TRUE(Attend([&] {
        ouverte = ouverte || fenetreHote->isVisible();
        return Contient(fenetreHote->LB_SEtat, "127.0.0.1 revient");
    }));
    ASSERT_TRUE(Attend([&] {
        ouverte = ouverte || fenetreHote->isVisible();
        return !etranger.recu.isEmpty() || etranger.fini;
    }));
    EXPECT_FALSE(ouverte);
    EXPECT_FALSE(fenetreHote->isVisible());
    EXPECT_EQ(repondeur.modales.count(fenetreHote), modales);
}

TEST_F(JeuReseau, TheHostListensOnlyWhileHostingOrWaitingForItsGuest) {
    const quint16 port = PortLibre();
    fenetreHote->FixePort(port);
    // The "Serveur" page listens; the "Client" page, to join, does not.
    hote->M_ReseauClick();
    EXPECT_EQ(fenetreHote->PortEcoute(), port);
    EXPECT_TRUE(Ecoute(port));
    fenetreHote->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(fenetreHote->PortEcoute(), 0);
    EXPECT_FALSE(Ecoute(port));
    fenetreHote->BCAnnuler->click();
    EXPECT_FALSE(Ecoute(port));
    // A hosted game: nothing listens while its guest is there; once the guest's connection
    // is lost, the game waits for it on the same port.
    fenetreHote->PageControl1->setCurrentIndex(0);
    ASSERT_NO_FATAL_FAILURE(Connectes());
    EXPECT_EQ(portHote, port);
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == 0; }));
    EXPECT_FALSE(Ecoute(port));
    TJeuReseau::De(invite->Partie.get())->Session().Ferme();
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == port; }));
    EXPECT_TRUE(Ecoute(port));
    // A local game takes its place: nobody comes back, nothing listens.
    hote->M_ContreOrdinateurClick();
    ASSERT_TRUE(Attend([&] { return fenetreHote->PortEcoute() == 0; }));
    EXPECT_FALSE(Ecoute(port));
    EXPECT_FALSE(fenetreHote->isVisible());
}

// ---------------------------------------------------------------------------------------
// Claims, surrenders, and a game that survives a restart

namespace {

const QString TexteReclamable =
    QStringLiteral("L'autre joueur ne répond plus : « Jeu ▸ Réclamer la partie » vous la donne.");
const QString TexteReclamee =
    QStringLiteral("L'autre joueur ne répond plus : la partie vous revient.");
const QString TexteAbandon = QStringLiteral("L'autre joueur abandonne : la partie vous revient.");

bool Existe(int couleur) {
    return QFile::exists(TJeuReseau::Fichier(couleur));
}

} // namespace

class JeuReseauFin : public JeuReseau {
protected:
    void SetUp() override {
        JeuReseau::SetUp();
        Dialogues::FixeRepondeur(&fins);
    }

    // Plain moves until it is the host's turn with a fight at hand on anything but a flag;
    // then `avant` runs and the host attacks (through the board's one road).
    void HoteAttaque(std::mt19937& alea, const std::function<void()>& avant) {
        for (int i = 0; i < 40; ++i) {
            const Reseau::TPartieReseau* camp = CampDe(hote);
            if (camp->AuTrait()) {
                TCoup coups[Regles::MaxCoups];
                const int n = camp->Arbitre()->CoupsLegaux(coups);
                for (int k = 0; k < n; ++k) {
                    const TCoup& c = coups[k];
                    const int cible =
                        camp->Arbitre()->Position().Case(c.colonneArrivee, c.ligneArrivee);
                    const int reel = CampDe(invite.get())
                                         ->Arbitre()
                                         ->Position()
                                         .Case(c.colonneArrivee, c.ligneArrivee);
                    if (cible == Codes::Vide || Codes::EstDrapeau(reel)) continue;
                    avant();
                    EXPECT_EQ(hote->Partie
                                  ->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee,
                                             c.ligneArrivee)
                                  .verification,
                              Verif::Permis);
                    return;
                }
            }
            ASSERT_TRUE(JoueUnCoup(alea, false, true)) << "coup " << i;
        }
        FAIL() << "aucun combat en vue";
    }

    TRepondeurFins fins;
};

TEST_F(JeuReseauFin, ASilentGuestInAFightLetsTheHostClaimTheGame) {
    TRelais relais([this] { return fenetreHote->PortEcoute(); });
    ASSERT_NO_FATAL_FAILURE(Connectes(&relais));
    ASSERT_NO_FATAL_FAILURE(Places());
    EXPECT_TRUE(Existe(Codes::CouleurRouge));
    EXPECT_TRUE(Existe(Codes::CouleurBleue));
    TJeuReseau::De(hote->Partie.get())->Session().FixeDelais(200, 60000);
    EXPECT_FALSE(hote->M_Reclamer->isEnabled());
    EXPECT_TRUE(hote->M_Abandonner->isEnabled());
    std::mt19937 alea{unsigned(graine)};
    // The guest's program hangs just before the host attacks: its reveal never comes.
    ASSERT_NO_FATAL_FAILURE(HoteAttaque(alea, [&] { relais.muet = true; }));
    EXPECT_TRUE(CampDe(hote)->AttendReponse());
    ASSERT_TRUE(Attend([&] { return hote->M_Reclamer->isEnabled(); }, 10000));
    EXPECT_EQ(hote->LitTexteEtat(), TexteReclamable);
    EXPECT_TRUE(fins.fins.isEmpty());
    hote->M_ReclamerClick();
    ASSERT_TRUE(Attend([&] { return !fins.fins.isEmpty(); }));
    EXPECT_EQ(fins.fins.first().couleur, Codes::CouleurRouge);
    EXPECT_EQ(fins.fins.first().texte, TexteReclamee);
    EXPECT_TRUE(fins.fins.first().score);
    EXPECT_EQ(hote->LitTexteEtat(), TexteReclamee);
    EXPECT_EQ(CampDe(hote)->Conclusion(), Reseau::TConclusion::Silence);
    EXPECT_FALSE(hote->M_Reclamer->isEnabled());
    EXPECT_FALSE(hote->M_Abandonner->isEnabled());
    // The score of the win is offered, as for any win, and counts once it is written.
    VainqueurWindow->BScoresClick();
    EXPECT_TRUE(HighscoresWindow->BAjouter->isEnabled());
    HighscoresWindow->BAjouterClick();
    EXPECT_TRUE(VainqueurWindow->LitScoreTransmis());
    // Nothing is left to take up: the host's file is gone.
    EXPECT_FALSE(Existe(Codes::CouleurRouge));
}

TEST_F(JeuReseauFin, AFaultOfTheGuestInPlayIsAWinOfTheHost) {
    TRelais relais([this] { return fenetreHote->PortEcoute(); });
    ASSERT_NO_FATAL_FAILURE(Connectes(&relais));
    ASSERT_NO_FATAL_FAILURE(Places());
    ASSERT_TRUE(CampDe(hote)->AuTrait());
    // A move of the guest while the host is to move.
    relais.Injecte(Reseau::Coup({0, 3, 0, 4}));
    ASSERT_TRUE(Attend([&] { return !fins.fins.isEmpty(); }));
    EXPECT_EQ(CampDe(hote)->Etat(), Reseau::TEtat::Rompue);
    EXPECT_EQ(CampDe(hote)->Gagnant(), Codes::CouleurRouge);
    const TFin& fin = fins.fins.first();
    EXPECT_EQ(fin.couleur, Codes::CouleurRouge);
    EXPECT_EQ(fin.texte, CampDe(hote)->Erreur());
    EXPECT_TRUE(fin.texte.endsWith("La partie vous revient.")) << fin.texte.toStdString();
    EXPECT_TRUE(fin.score);
    EXPECT_EQ(hote->LitTexteEtat(), CampDe(hote)->Erreur());
    EXPECT_FALSE(Existe(Codes::CouleurRouge));
}

TEST_F(JeuReseauFin, AGuestThatGivesUpShowsTheHostItsWin) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    std::mt19937 alea{unsigned(graine)};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(alea, false, true));
    ASSERT_TRUE(invite->M_Abandonner->isEnabled());
    invite->M_AbandonnerClick();
    EXPECT_TRUE(fins.Textes().join('\n').contains("Abandonner la partie réseau ?"));
    ASSERT_TRUE(Attend([&] { return fins.fins.size() == 2; }));
    for (const TFin& f : fins.fins) EXPECT_EQ(f.couleur, Codes::CouleurRouge);
    // The guest's own window tells it lost; the host's that it won, its score offered.
    EXPECT_FALSE(fins.fins[0].score);
    EXPECT_EQ(fins.fins[1].texte, TexteAbandon);
    EXPECT_TRUE(fins.fins[1].score);
    EXPECT_EQ(hote->LitTexteEtat(), TexteAbandon);
    EXPECT_EQ(CampDe(hote)->Gagnant(), Codes::CouleurRouge);
    EXPECT_EQ(CampDe(invite.get())->Conclusion(), Reseau::TConclusion::Abandon);
    // Both files are gone.
    EXPECT_FALSE(Existe(Codes::CouleurRouge));
    EXPECT_FALSE(Existe(Codes::CouleurBleue));
    // A surrender is not a whole game's record: no history.
    EXPECT_FALSE(hote->M_Revoir->isEnabled());
}

TEST_F(JeuReseauFin, AGuestThatSaysNoToGivingUpPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    fins.reponses = {Dialogues::TReponse::Non};
    invite->M_AbandonnerClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fins.fins.isEmpty());
    EXPECT_TRUE(CampDe(invite.get())->EnCours());
    EXPECT_TRUE(Existe(Codes::CouleurBleue));
}

class JeuReseauReprise : public JeuReseauFin {
protected:
    // Both programs stop (their games destroyed, as when they quit or crash) and start
    // again: each takes up its game from its file, the guest connects to its host again.
    void Redemarrent() {
        const std::vector<TCoupJoue> coups = CampDe(hote)->Arbitre()->Coups();
        const TPosition positionHote = hote->Partie->Plateau->LitPosition();
        const TPosition positionInvite = invite->Partie->Plateau->LitPosition();
        const TCompteurs compteurs = hote->Partie->LitCompteurs();
        // A restarted host listens on the same port, as the settings give it.
        fenetreHote->FixePort(fenetreHote->PortEcoute());
        hote->RemplacePartie({});
        invite->RemplacePartie({});
        ASSERT_TRUE(Existe(Codes::CouleurRouge));
        ASSERT_TRUE(Existe(Codes::CouleurBleue));
        for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue}) {
            const QFileDevice::Permissions droits =
                QFile::permissions(TJeuReseau::Fichier(couleur));
            EXPECT_TRUE(droits & QFileDevice::ReadOwner);
            EXPECT_FALSE(droits & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                   QFileDevice::WriteGroup | QFileDevice::WriteOther));
        }
        const qsizetype questions = fins.messages.size();
        hote->M_ReseauClick();
        ASSERT_EQ(fins.messages.size(), questions + 1);
        EXPECT_TRUE(fins.messages.last().texte.contains("La reprendre ?"));
        EXPECT_TRUE(fins.messages.last().texte.contains("serveur"));
        ASSERT_NE(CampDe(hote), nullptr);
        EXPECT_FALSE(fenetreHote->isVisible());
        // The host's own game, taken up, is not offered to the guest's program.
        invite->M_ReseauClick();
        ASSERT_EQ(fins.messages.size(), questions + 2);
        EXPECT_TRUE(fins.messages.last().texte.contains("client"));
        ASSERT_NE(CampDe(invite.get()), nullptr);
        // The host takes its guest back by itself, once it has proved it is the same game: no
        // window opens over the game.
        ASSERT_TRUE(Attend([&] {
            return !CampDe(hote)->ConnexionPerdue() && !CampDe(invite.get())->ConnexionPerdue() &&
                   (CampDe(hote)->AuTrait() ? hote->Partie->Plateau->LitPhase() == phJeu
                                            : invite->Partie->Plateau->LitPhase() == phJeu);
        }));
        EXPECT_FALSE(fenetreHote->isVisible());
        // The same game where it was, on both screens, without a move played again: the
        // host's record is the one it kept, hidden faces and shown ranks alike.
        EXPECT_EQ(CampDe(hote)->Arbitre()->Coups(), coups);
        const std::vector<TCoupJoue>& relus = CampDe(invite.get())->Arbitre()->Coups();
        ASSERT_EQ(relus.size(), coups.size());
        for (std::size_t i = 0; i < coups.size(); ++i) {
            EXPECT_EQ(relus[i].coup, coups[i].coup) << "coup " << i;
            EXPECT_EQ(relus[i].resultat, coups[i].resultat) << "coup " << i;
        }
        for (int c = 0; c < Grille::NbColonnesPlateau; ++c) {
            EXPECT_EQ(hote->Partie->Plateau->LitPosition().Cases[c], positionHote.Cases[c]);
            EXPECT_EQ(invite->Partie->Plateau->LitPosition().Cases[c], positionInvite.Cases[c]);
        }
        EXPECT_EQ(hote->Partie->LitCompteurs().Deplacements, compteurs.Deplacements);
        for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
    }

    // Play goes on, then the host gives up: both files go.
    void Continue(std::mt19937& alea) {
        for (int i = 0; i < 4 && CampDe(hote)->Etat() == Reseau::TEtat::Jeu; ++i) {
            ASSERT_TRUE(JoueUnCoup(alea, i == 1, true));
            if (CampDe(hote)->Etat() != Reseau::TEtat::Jeu) break;
            for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
        }
        ASSERT_TRUE(CampDe(hote)->EnCours());
        hote->M_AbandonnerClick();
        ASSERT_TRUE(Attend([&] { return invite->LitTexteEtat() == TexteAbandon; }));
        EXPECT_FALSE(Existe(Codes::CouleurRouge));
        EXPECT_FALSE(Existe(Codes::CouleurBleue));
    }
};

TEST_F(JeuReseauReprise, BothSidesRestartRightAfterPlacement) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    ASSERT_NO_FATAL_FAILURE(Redemarrent());
    EXPECT_EQ(hote->LitTexteEtat(), "À vous de jouer.");
    std::mt19937 alea{unsigned(graine)};
    ASSERT_NO_FATAL_FAILURE(Continue(alea));
}

TEST_F(JeuReseauReprise, BothSidesRestartInPlayAfterAFight) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    std::mt19937 alea{unsigned(graine)};
    bool combat = false;
    for (int i = 0; i < 60 && !combat; ++i) {
        ASSERT_TRUE(JoueUnCoup(alea, i % 2 == 0, true));
        ASSERT_EQ(CampDe(hote)->Etat(), Reseau::TEtat::Jeu) << "partie finie trop tôt";
        combat = CampDe(hote)->Arbitre()->Coups().back().resultat != Issue::Deplacement;
    }
    ASSERT_TRUE(combat);
    ASSERT_NO_FATAL_FAILURE(JoueUnCoup(alea, false, true));
    ASSERT_NO_FATAL_FAILURE(Redemarrent());
    ASSERT_NO_FATAL_FAILURE(Continue(alea));
}

TEST_F(JeuReseauReprise, SayingNoRemovesTheFileAndOpensTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Connectes());
    ASSERT_NO_FATAL_FAILURE(Places());
    invite->RemplacePartie({});
    ASSERT_TRUE(Existe(Codes::CouleurBleue));
    fins.reponses = {Dialogues::TReponse::Non};
    invite->M_ReseauClick();
    EXPECT_TRUE(fins.messages.last().texte.contains("La reprendre ?"));
    EXPECT_FALSE(Existe(Codes::CouleurBleue));
    EXPECT_TRUE(fenetreInvite->isVisible());
    EXPECT_EQ(invite->Partie, nullptr);
}

TEST_F(JeuReseauReprise, AFileThatDoesNotReadIsSaidAndKept) {
    const QString fichier = TJeuReseau::Fichier(Codes::CouleurRouge);
    const QByteArray abime = "KTR? ceci n'est pas une partie";
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(abime);
    }
    hote->M_ReseauClick();
    ASSERT_FALSE(fins.messages.isEmpty());
    const Dialogues::TMessage m = fins.messages.last();
    EXPECT_EQ(m.icone, Dialogues::TIcone::Erreur);
    EXPECT_TRUE(m.texte.contains("kel_tarvolen_reseau_serveur.ktr")) << m.texte.toStdString();
    EXPECT_TRUE(m.texte.contains("ne peut pas être reprise")) << m.texte.toStdString();
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_EQ(Contenu(fichier + ".abime"), abime);
    // The window opens as usual once the message is read.
    EXPECT_TRUE(fenetreHote->isVisible());
    EXPECT_EQ(hote->Partie, nullptr);
}

// Play through a message server, from the "Jouer par Internet" windows of both sides: the
// guest finds the host's game in the list, asks, is accepted; both place and play a whole
// game on their boards, and both see the same fingerprint of the keys.
class JeuInternet : public JeuReseau {
protected:
    void SetUp() override {
        JeuReseau::SetUp();
        ASSERT_TRUE(serveur.Demarre()) << "nats-server ne démarre pas";
    }
    TInternetWindow* Fenetre(TMainWindow* f) {
        f->M_InternetClick();
        auto* w = f->findChild<TInternetWindow*>();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    void Connecte(TInternetWindow* w, const QString& nom) {
        w->ENom->setText(nom);
        w->EServeur->setText(serveur.Adresse());
        w->BConnecter->click();
        ASSERT_TRUE(Attend([&] { return w->BCreer->isEnabled(); }))
            << Lignes(w->LB_Etat).join('|').toStdString();
    }
    TServeurNats serveur;
};

TEST_F(JeuInternet, AGameFoundInTheListIsPlacedAndPlayedToTheEnd) {
    TInternetWindow* h = Fenetre(hote);
    TInternetWindow* g = Fenetre(invite.get());
    ASSERT_TRUE(h && g);
    ASSERT_NO_FATAL_FAILURE(Connecte(h, QStringLiteral("Hélène")));
    ASSERT_NO_FATAL_FAILURE(Connecte(g, QStringLiteral("Gaspard")));
    h->BCreerClick();
    ASSERT_FALSE(h->LCode->text().isEmpty());
    // The guest's list shows the host's game; choosing it fills the code.
    ASSERT_TRUE(Attend([&] { return g->LParties->topLevelItemCount() == 1; }));
    EXPECT_EQ(g->LParties->topLevelItem(0)->text(0), QStringLiteral("Hélène"));
    EXPECT_TRUE(h->LCode->text().endsWith(g->LParties->topLevelItem(0)->text(2)));
    g->LParties->setCurrentItem(g->LParties->topLevelItem(0));
    ASSERT_TRUE(g->BRejoindre->isEnabled());
    g->BRejoindre->click();
    ASSERT_TRUE(Attend([&] { return h->BAccepter->isEnabled(); }))
        << Lignes(h->LB_Etat).join('|').toStdString();
    EXPECT_TRUE(Lignes(h->LB_Etat).contains(QStringLiteral("Gaspard demande à jouer.")));
    h->BAccepter->click();
    ASSERT_TRUE(Attend([&] { return CampDe(hote) && CampDe(invite.get()); }))
        << Lignes(g->LB_Etat).join('|').toStdString();
    // The same fingerprint on both screens.
    EXPECT_FALSE(h->LEmpreinte->text().isEmpty());
    EXPECT_EQ(h->LEmpreinte->text(), g->LEmpreinte->text());
    // Nobody else finds the game in the list any more.
    ASSERT_NO_FATAL_FAILURE(Places());
    std::mt19937 alea{unsigned(graine)};
    for (int i = 0; i < 3000 && CampDe(hote)->Arbitre()->Fin() == TFinPartie::EnCours; ++i) {
        ASSERT_TRUE(JoueUnCoup(alea, i % 3 == 0)) << "coup " << i;
        if (CampDe(hote)->Arbitre()->Fin() != TFinPartie::EnCours) break;
        if (i % 25 == 0) {
            for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
        }
    }
    ASSERT_TRUE(Attend([&] {
        return CampDe(hote)->Etat() == Reseau::TEtat::Finie &&
               CampDe(invite.get())->Etat() == Reseau::TEtat::Finie;
    }));
    // The settings keep the name and the server for the next time.
    const TFichierIni ini(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier)));
    EXPECT_EQ(ini.LitTexte(QStringLiteral("Reseau"), QStringLiteral("Serveur"), {}),
              serveur.Adresse());
}

// A wrong address, a server that does not answer, a code that is not one: said in the
// window's list, and the window goes on.
TEST_F(JeuInternet, BadAddressesAndCodesAreSaidInTheWindow) {
    TInternetWindow* w = Fenetre(hote);
    ASSERT_TRUE(w);
    w->EServeur->setText(QStringLiteral("http://exemple:80"));
    w->BConnecter->click();
    EXPECT_TRUE(Lignes(w->LB_Etat).last().startsWith(QStringLiteral("L'adresse du serveur")));
    EXPECT_FALSE(w->BCreer->isEnabled());
    w->EServeur->setText(QStringLiteral("nats://127.0.0.1:%1").arg(TServeurNats::PortLibre()));
    w->BConnecter->click();
    ASSERT_TRUE(Attend([&] { return Lignes(w->LB_Etat).last().contains("ne répond pas"); }))
        << Lignes(w->LB_Etat).join('|').toStdString();
    w->BConnecter->click(); // gives up
    ASSERT_NO_FATAL_FAILURE(Connecte(w, QStringLiteral("Moi")));
    w->ECode->setText(QStringLiteral("ABC"));
    w->BRejoindreClick();
    EXPECT_TRUE(Lignes(w->LB_Etat).last().startsWith(QStringLiteral("Ce code n'est pas valide")));
    w->ECode->setText(QStringLiteral("abcd-efgh"));
    w->BRejoindreClick();
    ASSERT_TRUE(
        Attend([&] { return Lignes(w->LB_Etat).last().startsWith("Aucune partie"); }, 30000))
        << Lignes(w->LB_Etat).join('|').toStdString();
    EXPECT_TRUE(Attend([&] { return w->BRejoindre->isEnabled(); }));
}

// Both programs stop in the middle of a game played through the server and start again:
// "Jouer par Internet ..." offers each its kept game first, and both find each other through
// the server under the game's code; play goes on where it was.
class JeuInternetReprise : public JeuReseauFin {
protected:
    void SetUp() override {
        JeuReseauFin::SetUp();
        ASSERT_TRUE(serveur.Demarre()) << "nats-server ne démarre pas";
    }
    TServeurNats serveur;
};

TEST_F(JeuInternetReprise, BothProgramsRestartAndFindEachOtherThroughTheServer) {
    TInternetWindow* fenetres[2] = {};
    TMainWindow* mains[2] = {hote, invite.get()};
    for (int i : {0, 1}) {
        mains[i]->M_InternetClick();
        fenetres[i] = mains[i]->findChild<TInternetWindow*>();
        ASSERT_TRUE(fenetres[i]);
        fenetres[i]->ENom->setText(i == 0 ? QStringLiteral("Rouge") : QStringLiteral("Bleu"));
        fenetres[i]->EServeur->setText(serveur.Adresse());
        fenetres[i]->BConnecter->click();
        ASSERT_TRUE(Attend([&] { return fenetres[i]->BCreer->isEnabled(); }));
    }
    fenetres[0]->BCreerClick();
    const QString code = fenetres[0]->LCode->text().right(9);
    fenetres[1]->ECode->setText(code);
    fenetres[1]->BRejoindreClick();
    ASSERT_TRUE(Attend([&] { return fenetres[0]->BAccepter->isEnabled(); }));
    fenetres[0]->BAccepterClick();
    ASSERT_TRUE(Attend([&] { return CampDe(hote) && CampDe(invite.get()); }));
    ASSERT_NO_FATAL_FAILURE(Places());
    std::mt19937 alea{unsigned(graine)};
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(JoueUnCoup(alea, false, true)) << "coup " << i;
    const std::vector<TCoupJoue> coups = CampDe(hote)->Arbitre()->Coups();

    hote->RemplacePartie({});
    invite->RemplacePartie({});
    const qsizetype questions = fins.messages.size();
    for (TMainWindow* f : {hote, invite.get()}) {
        f->M_InternetClick();
        EXPECT_TRUE(fins.messages.last().texte.contains("La reprendre ?"));
        ASSERT_NE(CampDe(f), nullptr);
    }
    EXPECT_EQ(fins.messages.size(), questions + 2);
    ASSERT_TRUE(Attend([&] {
        return !CampDe(hote)->ConnexionPerdue() && !CampDe(invite.get())->ConnexionPerdue() &&
               (CampDe(hote)->AuTrait() ? hote->Partie->Plateau->LitPhase() == phJeu
                                        : invite->Partie->Plateau->LitPhase() == phJeu);
    })) << hote->LitTexteEtat().toStdString()
        << " | " << invite->LitTexteEtat().toStdString();
    EXPECT_EQ(CampDe(hote)->Arbitre()->Coups(), coups);
    ASSERT_TRUE(JoueUnCoup(alea, false, true));
    for (TMainWindow* f : {hote, invite.get()}) ASSERT_NO_FATAL_FAILURE(VerifieVue(f));
}
