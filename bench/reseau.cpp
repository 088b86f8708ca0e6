// SPDX-License-Identifier: GPL-3.0-or-later
// A game between two computers on this computer's loopback: the round trip of a move (from
// the moment one side sends its move to the moment the other side's answer is played here,
// the answer chosen at once by the uniform player), median and 99th centile; then whole
// arena games per second, in one process and through the network.
//   kt_bench_reseau [games]

#include "tools/arene/Reseau.h"
#include "net/Liaison.h"
#include "net/PartieReseau.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Reseau;
using Horloge = std::chrono::steady_clock;

// Nearest-rank percentile: the index q * (n - 1) is rounded to the closest whole number. With 200
// values and q = 0.99, 197.01 gives index 197, the third largest. The vector is taken by value, so
// sorting leaves the caller's order alone; an empty one gives 0.
double Centile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5))];
}

// Round trips of red's moves over one connection, for `parties` games of up to 400 moves.
std::vector<double> AllersRetours(int parties) {
    std::vector<double> mesures;
    TJoueurUniforme uniforme;
    for (int g = 0; g < parties; ++g) {
        QEventLoop boucle;
        QTcpServer serveur;
        serveur.listen(QHostAddress::LocalHost, 0);
        // Both arrays are indexed directly by colour code, so the codes must stay below 3. They
        // are declared in this order so that the links are destroyed before the game sides their
        // callbacks call.
        std::unique_ptr<TPartieReseau> cotes[3];
        std::unique_ptr<TLiaison> liaisons[3];
        // The default value means that red has not sent a move yet, so red's first turn yields no
        // measure.
        Horloge::time_point envoi{};
        int finies = 0;
        std::uint64_t graine = std::uint64_t(g) * 1000;
        // Builds one side on its socket. The two callbacks find each other through the arrays when
        // they run, which lets the game side exist before its link. They capture c by value
        // because this parameter is gone once the lambda returns, long before they are called.
        auto branche = [&](int c, QTcpSocket* s) {
            cotes[c] = std::make_unique<TPartieReseau>(
                c, [&, c](const QByteArray& o) { liaisons[c]->Envoie(o); });
            liaisons[c] = std::make_unique<TLiaison>(
                s, [&, c](QByteArrayView o) { cotes[c]->Recoit(o); }, [] {});
            TPartieReseau& p = *cotes[c];
            p.FixeLimite(400);
            p.quandErreur = [&](const QString&) { boucle.quit(); };
            p.quandFin = [&] {
                // The loop runs until both sides have reported the end; stopping at the first
                // would cut the other off.
                if (++finies == 2) boucle.quit();
            };
            p.quandTrait = [&, c] {
                TPartieReseau& moi = *cotes[c];
                // Red's turn coming back closes the round trip that its previous move opened,
                // blue's choice included.
                if (c == Codes::CouleurRouge && envoi != Horloge::time_point{})
                    mesures.push_back(
                        std::chrono::duration<double, std::micro>(Horloge::now() - envoi).count());
                TCoup m{};
                // Both sides draw from the same running seed, so game 2 uses 2001, 2002 and so on.
                // A missing or refused choice falls back to the first legal move.
                const auto choix = uniforme.Choisit(moi.Vue(), ++graine);
                if (!choix || moi.Arbitre()->Verifie(c, *choix) != Verif::Permis)
                    CoupDeSecours(*moi.Arbitre(), m);
                else
                    m = *choix;
                // The clock starts after the choice, so red's own thinking is not counted.
                if (c == Codes::CouleurRouge) envoi = Horloge::now();
                moi.Joue(m);
            };
            // The game starts only once the link and the handlers are in place, since starting may
            // already send data or call them.
            p.Commence();
            p.Valide(ComposePlacement(c, std::uint64_t(g + c)));
        };
        QObject::connect(&serveur, &QTcpServer::newConnection,
                         [&] { branche(Codes::CouleurRouge, serveur.nextPendingConnection()); });
        auto* invite = new QTcpSocket;
        QObject::connect(invite, &QTcpSocket::connected,
                         [&] { branche(Codes::CouleurBleue, invite); });
        // Listening on port 0 let the system pick a free port, so the number has to be read back
        // from the server.
        invite->connectToHost(QHostAddress::LocalHost, serveur.serverPort());
        boucle.exec();
        // The socket has no parent; if the blue side was never set up, no link received it and it
        // must be freed here.
        if (!cotes[Codes::CouleurBleue]) delete invite;
    }
    return mesures;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1 game.
    const int parties = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;

    const std::vector<double> ar = AllersRetours(parties);
    std::printf("aller-retour d'un coup sur la boucle locale : %zu mesures, médiane %.1f µs, "
                "99e centile %.1f µs\n",
                ar.size(), Centile(ar, 0.5), Centile(ar, 0.99));

    TJoueurGlouton glouton;
    TJoueurUniforme uniforme;
    // Both passes use the same players and the same seeds, from 1 to the number of games, so their
    // rates can be compared.
    for (bool reseau : {false, true}) {
        int coups = 0;
        const auto debut = Horloge::now();
        for (int g = 0; g < parties; ++g) {
            const std::uint64_t s = std::uint64_t(g) + 1;
            coups += reseau ? JouePartieReseau(glouton, uniforme, s).resultat.nbCoups
                            : JouePartie(glouton, uniforme, s).nbCoups;
        }
        const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
        std::printf("arène glouton contre uniforme%s : %d parties, %.1f parties/s, %.0f coups/s\n",
                    reseau ? " en réseau" : "", parties, parties / secondes, coups / secondes);
    }
    return 0;
}
