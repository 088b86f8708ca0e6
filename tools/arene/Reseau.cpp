// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reseau.h"

#include "game/ia/Alea.h"
#include "net/Liaison.h"
#include "net/Nats.h"
#include "net/PartieReseau.h"
#include "net/Rencontre.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace Reseau;

// One side: its player, its copy of the game and its socket.
struct TCote {
    int couleur = Codes::CouleurAucune;
    const TJoueur* joueur = nullptr;
    TPlacement placement{};
    // Restarted in branche from the game's generator, once the seeds of the two set-ups have been
    // drawn from it.
    TAlea alea{0};
    int tirages = 0; // seeds drawn so far: one per move of the game
    std::unique_ptr<TPartieReseau> partie;
    // Owns the carrier handed to branche. The send callback of partie goes through it, so it has
    // to be in place before Commence.
    std::unique_ptr<TCanal> liaison;
    // This side's own latest moves, newest first and at most 64 of them, as LongueurNavette
    // receives them.
    std::vector<TCoup> derniers;
};

} // namespace

// Prepares both sides, links them through a server or the loopback, then lets events drive the
// game until both sides finish or an error stops it. The result is then read from red's copy of
// the game.
TPartieReseauArene JouePartieReseau(const TJoueur& rouge, const TJoueur& bleu, std::uint64_t graine,
                                    int coupsMax, const QString& serveur) {
    using namespace Codes;
    TPartieReseauArene sortie;
    TResultatPartie& r = sortie.resultat;
    TAlea alea(graine);
    // Indexed directly by colour code.
    TCote cotes[3];
    // Red draws its seed first, then blue. Swapping the two lines would give the players other
    // seeds and so another game.
    cotes[CouleurRouge].placement = rouge.Placement(CouleurRouge, alea.Suivant());
    cotes[CouleurBleue].placement = bleu.Placement(CouleurBleue, alea.Suivant());
    cotes[CouleurRouge].joueur = &rouge;
    cotes[CouleurBleue].joueur = &bleu;

    // Through a message server: each side's connection, and the offer and the request that
    // make the carriers (they go after the carriers, which use them).
    std::unique_ptr<Internet::TNats> nats[3];
    std::unique_ptr<Internet::THoteInternet> hote;
    std::unique_ptr<Internet::TInviteInternet> demande;

    QEventLoop boucle;
    int finies = 0;
    // Keeps the first message: stopping one side can make the other report a lost link, which
    // would hide the real cause.
    auto arrete = [&](const QString& erreur) {
        if (sortie.erreur.isEmpty()) sortie.erreur = erreur;
        boucle.quit();
    };

    // Wires one side once its channel exists. The game is created before Relie, because the
    // callbacks given to the channel dereference it, and the limit and handlers are set before
    // Commence.
    auto branche = [&](int couleur, TCanal* canal) {
        TCote& cote = cotes[couleur];
        cote.couleur = couleur;
        cote.alea = alea; // the seeds of the moves come after the two set-ups'
        cote.partie = std::make_unique<TPartieReseau>(
            couleur, [&cote](const QByteArray& o) { cote.liaison->Envoie(o); });
        cote.liaison.reset(canal);
        canal->Relie(
            [&cote](QByteArrayView o) { cote.partie->Recoit(o); },
            [&cote, &arrete] {
                // A channel that closes after this side has finished is a normal end; before that
                // it stops the run with an error.
                if (cote.partie->Etat() != TEtat::Finie)
                    arrete(QStringLiteral("La connexion avec l'autre ordinateur est perdue."));
            });
        TPartieReseau& partie = *cote.partie;
        partie.FixeLimite(coupsMax);
        partie.quandErreur = arrete;
        partie.quandFin = [&] {
            // The first side to finish must leave the loop running, so that the other can still
            // receive what it needs to finish too.
            if (++finies == 2) boucle.quit();
        };
        // Plays one move for this side: finds the move's seed, times the choice, has the arbiter
        // check it and hands it to Joue.
        partie.quandTrait = [&cote, &r] {
            const TArbitre& arbitre = *cote.partie->Arbitre();
            const int n = int(arbitre.Coups().size());
            // Skips the seeds of the opponent's moves, so that two separate generators behave like
            // one shared by both sides. On blue's first move n is 1 and tirages 0: one seed is
            // skipped, the second is used and tirages becomes 2. At n = 3 blue skips the third and
            // uses the fourth.
            while (cote.tirages < n) {
                cote.alea.Suivant();
                ++cote.tirages;
            }
            const std::uint64_t s = cote.alea.Suivant();
            ++cote.tirages;
            // The clock surrounds Choisit alone, so network time stays out of the figures.
            const auto debut = std::chrono::steady_clock::now();
            const std::optional<TCoup> choix = cote.joueur->Choisit(cote.partie->Vue(), s);
            r.temps[cote.couleur].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                    .count());
            TCoup m{};
            if (!choix || arbitre.Verifie(cote.couleur, *choix) != Verif::Permis) {
                ++r.coupsRefuses[cote.couleur];
                std::fprintf(stderr, "%s : coup refusé au coup %d, remplacé par un coup légal\n",
                             cote.joueur->Nom().c_str(), n + 1);
                if (!CoupDeSecours(arbitre, m)) return;
            } else {
                m = *choix;
            }
            auto& liste = cote.derniers;
            // Measured before m joins the list, which must hold just the earlier moves at this
            // point.
            r.navetteMax[cote.couleur] = std::max(
                r.navetteMax[cote.couleur],
                LongueurNavette(m, liste.data(), int(std::min<std::size_t>(liste.size(), 64))));
            liste.insert(liste.begin(), m);
            if (liste.size() > 64) liste.pop_back();
            cote.partie->Joue(m);
        };
        partie.Commence();
        partie.Valide(cote.placement);
    };

    QTcpServer ecoute;
    QTcpSocket* invite = nullptr;
    if (!serveur.isEmpty()) {
        for (int c : {CouleurRouge, CouleurBleue}) {
            nats[c] = std::make_unique<Internet::TNats>();
            nats[c]->quandEtat = [&, c](Internet::TNats::TEtat e) {
                if (e == Internet::TNats::TEtat::Ferme) arrete(nats[c]->Message());
                // Both connected: red offers, blue asks.
                if (e != Internet::TNats::TEtat::Connecte || hote) return;
                // The side that connects first returns here because the other is not ready; the
                // second one goes through. From then on hote is set and the test above turns later
                // events away.
                for (int d : {CouleurRouge, CouleurBleue})
                    if (nats[d]->Etat() != Internet::TNats::TEtat::Connecte) return;
                hote = std::make_unique<Internet::THoteInternet>(*nats[CouleurRouge]);
                demande = std::make_unique<Internet::TInviteInternet>(*nats[CouleurBleue]);
                hote->quandDemande = [&](const QString&) { hote->Accepte(); };
                hote->quandCanal = [&](Internet::TCanalNats* k) {
                    if (!cotes[CouleurRouge].partie) branche(CouleurRouge, k);
                };
                demande->quandCanal = [&](Internet::TCanalNats* k) {
                    if (!cotes[CouleurBleue].partie) branche(CouleurBleue, k);
                };
                demande->quandErreur = arrete;
                hote->Ouvre(QStringLiteral("arène"));
                // Comes after Ouvre, since blue needs the code of red's offer.
                demande->Rejoint(hote->Code(), QStringLiteral("arène"));
            };
            if (!nats[c]->Connecte(serveur)) {
                sortie.erreur = Internet::TNats::AdresseInvalide(serveur);
                return sortie;
            }
        }
    } else {
        // Port 0 lets the system choose a free port, so games running at once in several threads
        // do not compete for one. The guest reads the number from serverPort.
        if (!ecoute.listen(QHostAddress::LocalHost, 0)) {
            sortie.erreur = ecoute.errorString();
            return sortie;
        }
        QObject::connect(&ecoute, &QTcpServer::newConnection, &boucle, [&] {
            QTcpSocket* h = ecoute.nextPendingConnection();
            if (h && !cotes[CouleurRouge].partie) branche(CouleurRouge, new TLiaison(h, {}, {}));
            ecoute.close(); // one guest
        });
        invite = new QTcpSocket;
        // With boucle as context, Qt drops the connection when the loop is destroyed, so a later
        // signal cannot run a lambda whose captured locals are gone.
        QObject::connect(invite, &QTcpSocket::connected, &boucle,
                         [&] { branche(CouleurBleue, new TLiaison(invite, {}, {})); });
        QObject::connect(invite, &QTcpSocket::errorOccurred, &boucle, [&] {
            // Until blue is wired no channel watches this socket, so a failed connection has to
            // stop the loop here.
            if (!cotes[CouleurBleue].partie) {
                arrete(invite->errorString());
                invite->deleteLater();
            }
        });
        invite->connectToHost(QHostAddress::LocalHost, ecoute.serverPort());
    }
    boucle.exec();

    if (invite && !cotes[CouleurBleue].partie) delete invite;
    const TPartieReseau* rougeCote = cotes[CouleurRouge].partie.get();
    // Without an arbiter on red's side there is no game to read. A message already recorded is
    // kept in preference to the general one.
    if (!rougeCote || !rougeCote->Arbitre()) {
        if (sortie.erreur.isEmpty()) sortie.erreur = QStringLiteral("partie non commencée");
        return sortie;
    }
    const TArbitre& arbitre = *rougeCote->Arbitre();
    // Also reached when an error cut a started game short: the moves recorded so far are returned
    // along with the message.
    sortie.coups = arbitre.Coups();
    r.nbCoups = int(arbitre.Coups().size());
    ConclutPartie(arbitre, coupsMax, r);
    return sortie;
}
