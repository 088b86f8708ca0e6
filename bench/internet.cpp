// SPDX-License-Identifier: GPL-3.0-or-later
// Play through a message server (nats-server) started here on the loopback, under load:
// 1. a move's round trip (from the moment one side sends its move to the moment the other
//    side's answer, chosen at once by the uniform player, is played here) through one server,
//    against the same through direct TCP;
// 2. many games at once through one server, each side with its own connection (all connect at
//    once, meet by waves of a hundred games, then all play at once): games per second, round
//    trips under that load, the server's memory and processor time, against arena games per
//    second in one process;
// 3. a cluster of three servers, one of which is killed in the middle of the games: the games
//    on it come back through the others (TLienInternet) and end as in one process.
//   kt_bench_internet [move cap (300)] [sides connected at once (100 1000 5000)]

#include "game/ia/Alea.h"
#include "net/LienInternet.h"
#include "net/MessageInternet.h"
#include "net/Nats.h"
#include "net/Rencontre.h"
#include "net/Session.h"
#include "tools/arene/Match.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

namespace {

using namespace Reseau;
using namespace Reseau::Internet;
using namespace Codes;
using Horloge = std::chrono::steady_clock;

double Centile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5))];
}

double Secondes(Horloge::time_point debut) {
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// Runs the event loop until `condition` holds, for at most `limite` milliseconds; whether it
// holds. A timer wakes the loop now and then so that the limit is seen.
bool Attend(const std::function<bool()>& condition, int limite) {
    QElapsedTimer t;
    t.start();
    QTimer reveil;
    reveil.start(100);
    while (!condition()) {
        if (t.elapsed() > limite) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Free ports on the loopback, all different: held together, then let go.
std::vector<quint16> PortsLibres(int n) {
    std::vector<std::unique_ptr<QTcpServer>> ecoutes;
    std::vector<quint16> ports;
    for (int i = 0; i < n; ++i) {
        ecoutes.push_back(std::make_unique<QTcpServer>());
        ecoutes.back()->listen(QHostAddress::LocalHost, 0);
        ports.push_back(ecoutes.back()->serverPort());
    }
    return ports;
}

QString Adresse(quint16 port) {
    return QStringLiteral("nats://127.0.0.1:%1").arg(port);
}

// A line "Clé:   1234 kB" of /proc/<pid>/status, in MB.
double MemoireMo(qint64 pid, const char* cle) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(cle))
            return ligne.mid(int(qstrlen(cle))).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}

// utime + stime of /proc/<pid>/stat, in seconds.
double ProcesseurS(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray s = f.readAll();
    const QList<QByteArray> champs = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (champs.size() < 13) return 0;
    return (champs[11].toDouble() + champs[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// One nats-server of the bench's own on the loopback, with the project's configuration;
// alone, or one of a cluster whose other members' route ports are given.
class TServeur {
public:
    quint16 port = 0, route = 0; // for clients, for the other servers of a cluster

    TServeur() {
        const auto p = PortsLibres(2);
        port = p[0];
        route = p[1];
    }

    ~TServeur() { Tue(); }

    void Lance(const std::vector<quint16>& routes = {}) {
        QStringList args{
            QStringLiteral("-a"), QStringLiteral("127.0.0.1"),
            QStringLiteral("-p"), QString::number(port),
            QStringLiteral("-c"), QStringLiteral(KT_SOURCE_DIR "/installation/nats-server.conf")};
        if (!routes.empty()) {
            QStringList autres;
            for (quint16 r : routes) autres << QStringLiteral("nats://127.0.0.1:%1").arg(r);
            args << QStringLiteral("--cluster") << QStringLiteral("nats://127.0.0.1:%1").arg(route)
                 << QStringLiteral("--routes") << autres.join(QLatin1Char(','))
                 << QStringLiteral("--cluster_name") << QStringLiteral("kt");
        }
        processus_.setStandardOutputFile(QProcess::nullDevice());
        processus_.setStandardErrorFile(QProcess::nullDevice());
        // It goes with this program, even one killed.
        processus_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        processus_.start(QStringLiteral("nats-server"), args);
    }
    // Waits until the port accepts (asked again every 20 ms); false if the server is gone.
    bool Pret() {
        QObject garde;
        bool pret = false;
        std::function<void()> sonde = [&] {
            auto* s = new QTcpSocket(&garde);
            QObject::connect(s, &QTcpSocket::connected, &garde, [&pret, s] {
                pret = true;
                s->deleteLater();
            });
            QObject::connect(s, &QTcpSocket::errorOccurred, &garde, [&, s] {
                s->deleteLater();
                QTimer::singleShot(20, &garde, sonde);
            });
            s->connectToHost(QHostAddress::LocalHost, port);
        };
        sonde();
        return Attend([&] { return pret || processus_.state() == QProcess::NotRunning; }, 20000) &&
               pret && processus_.state() == QProcess::Running;
    }
    // Killed at once; the event loop goes on while it goes.
    void Tue() {
        if (processus_.state() == QProcess::NotRunning) return;
        processus_.kill();
        Attend([&] { return processus_.state() == QProcess::NotRunning; }, 10000);
    }
    qint64 Pid() const { return processus_.processId(); }
    QString Bilan() const {
        return QStringLiteral("mémoire du serveur %1 Mo au plus (VmHWM), %2 Mo à la fin (VmRSS), "
                              "processeur %3 s (utime+stime)")
            .arg(MemoireMo(Pid(), "VmHWM:"), 0, 'f', 1)
            .arg(MemoireMo(Pid(), "VmRSS:"), 0, 'f', 1)
            .arg(ProcesseurS(Pid()), 0, 'f', 2);
    }

private:
    QProcess processus_;
};

TJoueurGlouton glouton;
TJoueurUniforme uniforme;
const TJoueur* const Joueurs[3] = {nullptr, &glouton, &uniforme};

bool Terminee(TEtat e) {
    return e == TEtat::Finie || e == TEtat::Rompue || e == TEtat::Forfait;
}

// What the games of one measure share: red's round trips, sides connected, games over.
struct TBilan {
    std::vector<double> allers; // microseconds
    int connectes = 0;
    int finies = 0;
    int abandons = 0; // guests whose request to join went unanswered
    QString faute;    // the first connection that could not be made
};

// Runs the event loop until `total` games are over, or none ended for `silence` seconds;
// whether all are over.
bool AttendFins(const TBilan& bilan, int total, double silence) {
    auto progres = Horloge::now();
    int vues = bilan.finies;
    Attend(
        [&] {
            if (bilan.finies != vues) {
                vues = bilan.finies;
                progres = Horloge::now();
            }
            return bilan.finies >= total || Secondes(progres) > silence;
        },
        600000);
    return bilan.finies >= total;
}

// One game between two sides of this process, greedy red against uniform blue, each side
// with its own session (TSession) and carrier, the moves drawn from the game's seed as
// JouePartie draws them: the same seed gives the same game, move for move.
class TJeu {
public:
    TJeu(std::uint64_t graine, int limite, TBilan& bilan)
        : graine_(graine), limite_(limite), alea_(graine), bilan_(bilan) {
        placements_[CouleurRouge] = glouton.Placement(CouleurRouge, alea_.Suivant());
        placements_[CouleurBleue] = uniforme.Placement(CouleurBleue, alea_.Suivant());
    }
    ~TJeu() {
        // The sessions take with them the connections tied to them; the rest goes here.
        for (auto& s : sessions_) s.reset();
        delete hote_.data();
        delete invite_.data();
        for (auto& n : nats_) delete n.data();
    }

    // Through message servers: each side connects to its address (a list for a cluster);
    // once Rencontre is called and both are connected, red offers the game and blue joins it
    // by its code, both sides tied to their server.
    void Connecte(const QString& rouge, const QString& bleue) {
        adresses_[CouleurRouge] = rouge;
        adresses_[CouleurBleue] = bleue;
        for (int c : {CouleurRouge, CouleurBleue}) {
            nats_[c] = new TNats;
            nats_[c]->quandEtat = [this, c](TNats::TEtat e) {
                if (e == TNats::TEtat::Ferme && bilan_.faute.isEmpty())
                    bilan_.faute = nats_[c]->Message();
                if (e != TNats::TEtat::Connecte || connecte_[c]) return;
                connecte_[c] = true;
                ++bilan_.connectes;
                Propose();
            };
            try {
                nats_[c]->Connecte(adresses_[c]);
            } catch (const std::system_error& e) {
                if (bilan_.faute.isEmpty())
                    bilan_.faute = QStringLiteral("fil de connexion impossible (%1)")
                                       .arg(QString::fromLocal8Bit(e.what()));
            }
        }
    }
    void Rencontre() {
        rencontre_ = true;
        Propose();
    }
    // The sides set up (and play begins) only once Lance is called.
    void Retient() { retenue_ = true; }
    void Lance() {
        retenue_ = false;
        for (int c : {CouleurRouge, CouleurBleue})
            if (sessions_[c]) sessions_[c]->Valide(placements_[c]);
    }
    // Through TCP on the loopback, red listening on `ecoute`.
    void RencontreTcp(QTcpServer& ecoute) {
        QObject::connect(&ecoute, &QTcpServer::newConnection, &ecoute, [this, &ecoute] {
            TSession& s = Ouvre(CouleurRouge);
            s.Branche(ecoute.nextPendingConnection());
            s.Valide(placements_[CouleurRouge]);
        });
        TSession& s = Ouvre(CouleurBleue);
        s.quandConnectee = [this] { sessions_[CouleurBleue]->Valide(placements_[CouleurBleue]); };
        s.Connecte(QStringLiteral("127.0.0.1"), ecoute.serverPort());
    }

    bool Fin() const { return fin_; }
    bool Commencee() const { return sessions_[CouleurRouge] && sessions_[CouleurBleue]; }
    // Messages the two connections dropped (too many not yet handled).
    int Ecartes() const {
        int n = 0;
        for (int c : {CouleurRouge, CouleurBleue}) {
            if (sessions_[c] && TLienInternet::De(*sessions_[c]))
                n += TLienInternet::De(*sessions_[c])->Nats().Ecartes();
            else if (nats_[c])
                n += nats_[c]->Ecartes();
        }
        return n;
    }
    bool Connecte() const { return connecte_[CouleurRouge] && connecte_[CouleurBleue]; }
    // Carriers each side had (more than one: the game was interrupted and came back).
    int Canaux(int c) const { return canaux_[c]; }
    bool Finie() const {
        for (int c : {CouleurRouge, CouleurBleue})
            if (!sessions_[c] || sessions_[c]->Partie().Etat() != TEtat::Finie) return false;
        return true;
    }
    // Where each side of a game that did not end stands.
    QString Etat() const {
        static const char* const etats[] = {"attente", "jeu",    "bilan",
                                            "finie",   "rompue", "forfait"};
        static const char* const serveur[] = {"aucun", "connexion", "connecté", "reconnexion",
                                              "fermé"};
        QString t = QStringLiteral("graine %1, %2 coups").arg(graine_).arg(Coups());
        for (int c : {CouleurRouge, CouleurBleue}) {
            const TSession* s = sessions_[c].get();
            TLienInternet* lien = s ? TLienInternet::De(*s) : nullptr;
            t += QStringLiteral(" ; %1 : %2, %3, %4 canaux, serveur %5 %6")
                     .arg(QLatin1String(c == CouleurRouge ? "rouge" : "bleu"),
                          QLatin1String(s ? etats[int(s->Partie().Etat())] : "sans partie"),
                          QLatin1String(s && s->Connectee() ? "un canal" : "sans canal"))
                     .arg(canaux_[c])
                     .arg(QString::fromUtf8(lien ? serveur[int(lien->Nats().Etat())] : "-"),
                          s ? s->Partie().Erreur() : QString());
        }
        return t;
    }
    int Coups() const {
        const TArbitre* a =
            sessions_[CouleurRouge] ? sessions_[CouleurRouge]->Partie().Arbitre() : nullptr;
        return a ? int(a->Coups().size()) : 0;
    }
    // The moves are those of the same seed's game in one process.
    bool CommeEnProcessus() const {
        std::vector<TCoup> attendus;
        JouePartie(glouton, uniforme, graine_, limite_,
                   [&](const TPosition&, const TCoup& m, const TIssue&) { attendus.push_back(m); });
        const auto& joues = sessions_[CouleurRouge]->Partie().Arbitre()->Coups();
        if (joues.size() != attendus.size()) return false;
        for (std::size_t i = 0; i < joues.size(); ++i)
            if (!(joues[i].coup == attendus[i])) return false;
        return true;
    }

private:
    TSession& Ouvre(int c) {
        sessions_[c] = std::make_unique<TSession>(c);
        TSession& s = *sessions_[c];
        s.Partie().FixeLimite(limite_);
        s.Partie().quandTrait = [this, c] { Trait(c); };
        s.quandChange = [this] {
            if (fin_) return;
            for (const auto& se : sessions_)
                if (se && !Terminee(se->Partie().Etat())) return;
            if (!sessions_[CouleurRouge] || !sessions_[CouleurBleue]) return;
            fin_ = true;
            ++bilan_.finies;
        };
        return s;
    }

    void Trait(int c) {
        TSession& s = *sessions_[c];
        const TArbitre& arbitre = *s.Partie().Arbitre();
        if (c == CouleurRouge && envoi_ != Horloge::time_point{}) {
            bilan_.allers.push_back(
                std::chrono::duration<double, std::micro>(Horloge::now() - envoi_).count());
            envoi_ = {};
        }
        // The seed of the n-th move, however often a side is asked (a game that came back).
        const std::size_t n = arbitre.Coups().size();
        while (graines_.size() <= n) graines_.push_back(alea_.Suivant());
        const auto choix = Joueurs[c]->Choisit(s.Partie().Vue(), graines_[n]);
        TCoup m{};
        if (!choix || arbitre.Verifie(c, *choix) != Verif::Permis) {
            if (!CoupDeSecours(arbitre, m)) return;
        } else {
            m = *choix;
        }
        const auto envoi = Horloge::now();
        if (s.Joue(m) == Verif::Permis && c == CouleurRouge) envoi_ = envoi;
    }

    void Propose() {
        if (hote_ || !rencontre_ || !Connecte()) return;
        hote_ = new THoteInternet(*nats_[CouleurRouge]);
        invite_ = new TInviteInternet(*nats_[CouleurBleue]);
        hote_->quandDemande = [this](const QString&) { hote_->Accepte(); };
        hote_->quandCanal = [this](TCanalNats* k) { Commence(CouleurRouge, k); };
        invite_->quandCanal = [this](TCanalNats* k) { Commence(CouleurBleue, k); };
        invite_->quandErreur = [this](const QString& e) {
            ++bilan_.abandons;
            if (bilan_.faute.isEmpty()) bilan_.faute = e;
        };
        hote_->Ouvre(QStringLiteral("arène"));
        invite_->Rejoint(hote_->Code(), QStringLiteral("arène"));
    }

    // The first carrier of a side: its session, tied to its server so that the guest comes
    // back by itself whenever its carrier goes, and the host lets it.
    void Commence(int c, TCanalNats* canal) {
        ++canaux_[c];
        TSession& s = Ouvre(c);
        s.Branche(canal);
        std::function<void(TCanalNats*)>* suite = nullptr;
        if (c == CouleurRouge) {
            TLienInternet::Relie(s, nats_[c], hote_, adresses_[c]);
            suite = &hote_->quandCanal;
        } else {
            TLienInternet::Relie(s, nats_[c], invite_, adresses_[c]);
            suite = &invite_->quandCanal;
        }
        // The later carriers are counted before the link takes them.
        *suite = [this, c, lien = *suite](TCanalNats* k) {
            ++canaux_[c];
            lien(k);
        };
        if (!retenue_) s.Valide(placements_[c]);
    }

    std::uint64_t graine_;
    int limite_;
    TAlea alea_; // after the two set-ups: the seeds of the moves
    TBilan& bilan_;
    TPlacement placements_[3]{};
    std::vector<std::uint64_t> graines_;
    QString adresses_[3];
    QPointer<TNats> nats_[3];
    QPointer<THoteInternet> hote_;
    QPointer<TInviteInternet> invite_;
    std::unique_ptr<TSession> sessions_[3];
    bool connecte_[3] = {};
    bool rencontre_ = false;
    bool retenue_ = false;
    int canaux_[3] = {};
    bool fin_ = false;
    Horloge::time_point envoi_{}; // red's last move sent, its answer not yet played
};

// Red's round trips over games played one after the other, through `serveur` or, when it is
// empty, through TCP, until `mesures` are taken.
std::vector<double> AllersRetours(const QString& serveur, std::size_t mesures) {
    TBilan bilan;
    for (std::uint64_t g = 1; bilan.allers.size() < mesures; ++g) {
        TJeu jeu(g, 400, bilan);
        QTcpServer ecoute;
        if (serveur.isEmpty()) {
            ecoute.listen(QHostAddress::LocalHost, 0);
            jeu.RencontreTcp(ecoute);
        } else {
            jeu.Connecte(serveur, serveur);
            jeu.Rencontre();
        }
        if (!Attend([&] { return jeu.Fin(); }, 120000)) {
            std::printf("partie %d inachevée (%s)\n", int(g), qPrintable(bilan.faute));
            break;
        }
    }
    return bilan.allers;
}

void AfficheAllers(const char* quoi, const std::vector<double>& v) {
    std::printf("  %s : %zu mesures, médiane %.3f ms, 99e centile %.3f ms\n", quoi, v.size(),
                Centile(v, 0.5) / 1000, Centile(v, 0.99) / 1000);
}

// `cotes` sides at once through one server, two by game, every game played to its end.
void Charge(int cotes, int limite) {
    TServeur serveur;
    serveur.Lance();
    if (!serveur.Pret()) {
        std::printf("  nats-server ne démarre pas\n");
        return;
    }
    // The lobby's messages: each one goes to every creator still subscribed to it.
    TNats observateur;
    int salon = 0;
    observateur.Connecte(Adresse(serveur.port));
    observateur.Abonne(SujetSalon(), [&](const QByteArray&, const QByteArray&) { ++salon; });
    Attend([&] { return observateur.Etat() == TNats::TEtat::Connecte; }, 10000);

    // All the sides connect at once; then the games meet by waves of a hundred (players come
    // one after the other, not all in the same second); then all play at once.
    TBilan bilan;
    std::vector<std::unique_ptr<TJeu>> jeux;
    const auto debut = Horloge::now();
    for (int g = 0; g < cotes / 2; ++g) {
        jeux.push_back(std::make_unique<TJeu>(1000 + g, limite, bilan));
        jeux.back()->Retient();
        jeux.back()->Connecte(Adresse(serveur.port), Adresse(serveur.port));
    }
    const bool tous = Attend([&] { return bilan.connectes == cotes; }, 90000);
    const double connexion = Secondes(debut);
    if (!tous)
        std::printf("  LIMITE : %d connexions établies sur %d en %.1f s (%s)\n", bilan.connectes,
                    cotes, connexion,
                    bilan.faute.isEmpty() ? "sans message" : qPrintable(bilan.faute));
    const auto rencontres = Horloge::now();
    std::size_t offertes = 0;
    for (std::size_t v = 0; v < jeux.size() && Secondes(rencontres) < 60; v += 100) {
        const std::size_t fin = std::min(jeux.size(), v + 100);
        for (std::size_t g = v; g < fin; ++g) jeux[g]->Rencontre();
        offertes = fin;
        const int abandons = bilan.abandons;
        Attend(
            [&] {
                int n = bilan.abandons - abandons;
                for (std::size_t g = v; g < fin; ++g)
                    n += jeux[g]->Commencee() || !jeux[g]->Connecte();
                return n >= int(fin - v);
            },
            30000);
    }
    const double rencontre = Secondes(rencontres);
    int paires = 0;
    for (auto& j : jeux) {
        paires += j->Commencee();
        j->Lance();
    }
    if (offertes < jeux.size())
        std::printf("  LIMITE : rencontres arrêtées après 60 s, %zu parties offertes sur %zu\n",
                    offertes, jeux.size());
    std::printf("  %d connexions en %.1f s ; %d parties rencontrées en %.1f s\n", bilan.connectes,
                connexion, paires, rencontre);
    // Played until all are over, or none ends for 45 s.
    const auto jeu = Horloge::now();
    const bool toutes = AttendFins(bilan, paires, 45);
    const double duree = Secondes(jeu);
    int coups = 0, ecartes = 0;
    for (auto& j : jeux) {
        coups += j->Coups();
        ecartes += j->Ecartes();
    }
    if (!toutes)
        std::printf(
            "  LIMITE : arrêté (aucune partie finie depuis 45 s), %d parties finies sur %d ; "
            "invités sans réponse à leur demande : %d ; messages écartés par les connexions : "
            "%d\n",
            bilan.finies, paires, bilan.abandons, ecartes);
    std::printf("  %d parties sur %d finies en %.1f s : %.1f parties/s, %.0f coups/s\n",
                bilan.finies, paires, duree, bilan.finies / duree, coups / duree);
    AfficheAllers("aller-retour d'un coup sous cette charge", bilan.allers);
    std::printf("  %s\n", qPrintable(serveur.Bilan()));
    std::printf("  messages du salon : %d (remis aux listes seulement ; les créateurs n'entendent "
                "que les questions)\n",
                salon);
    std::printf("  mémoire du programme des joueurs : %.0f Mo au plus\n",
                MemoireMo(getpid(), "VmHWM:"));
}

// Three servers as a cluster, `parties` games spread over them; one server killed once half
// the games have passed `coupsAvant` moves.
void Grappe(int parties, int limite, int coupsAvant) {
    TServeur serveurs[3];
    const auto ports = PortsLibres(6);
    for (int i = 0; i < 3; ++i) {
        serveurs[i].port = ports[std::size_t(2 * i)];
        serveurs[i].route = ports[std::size_t(2 * i + 1)];
    }
    for (int i = 0; i < 3; ++i)
        serveurs[i].Lance({serveurs[(i + 1) % 3].route, serveurs[(i + 2) % 3].route});
    for (auto& s : serveurs)
        if (!s.Pret()) {
            std::printf("  nats-server ne démarre pas\n");
            return;
        }
    // Each server's list starts with itself.
    QString listes[3];
    for (int i = 0; i < 3; ++i)
        listes[i] = QStringList{Adresse(serveurs[i].port), Adresse(serveurs[(i + 1) % 3].port),
                                Adresse(serveurs[(i + 2) % 3].port)}
                        .join(QLatin1Char(','));
    // The routes are up once a message sent on each server reaches the two others.
    {
        TNats sondes[3];
        int recus[3][3] = {};
        for (int i = 0; i < 3; ++i) {
            sondes[i].Connecte(Adresse(serveurs[i].port));
            sondes[i].Abonne(
                QByteArray(Prefixe) + "sonde",
                [&, i](const QByteArray&, const QByteArray& d) { recus[i][d.toInt()] = 1; });
        }
        QTimer envoi;
        QObject::connect(&envoi, &QTimer::timeout, [&] {
            for (int i = 0; i < 3; ++i)
                sondes[i].Publie(QByteArray(Prefixe) + "sonde", QByteArray::number(i));
        });
        envoi.start(20);
        if (!Attend(
                [&] {
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j)
                            if (!recus[i][j]) return false;
                    return true;
                },
                30000)) {
            std::printf("  la grappe ne se forme pas\n");
            for (int i = 0; i < 3; ++i)
                std::printf("  serveur %d : connexion %d %s, reçu des serveurs %d%d%d\n", i + 1,
                            int(sondes[i].Etat()), qPrintable(sondes[i].Message()), recus[i][0],
                            recus[i][1], recus[i][2]);
            return;
        }
    }

    TBilan bilan;
    std::vector<std::unique_ptr<TJeu>> jeux;
    for (int g = 0; g < parties; ++g) {
        jeux.push_back(std::make_unique<TJeu>(5000 + g, limite, bilan));
        jeux.back()->Connecte(listes[g % 3], listes[(g + 1) % 3]);
        jeux.back()->Rencontre();
    }
    const bool moitie = Attend(
        [&] {
            return 2 * std::count_if(jeux.begin(), jeux.end(),
                                     [&](auto& j) { return j->Coups() >= coupsAvant; }) >=
                   parties;
        },
        120000);
    const int avant = bilan.finies;
    serveurs[0].Tue();
    std::printf("  serveur 1 tué %s (%d parties déjà finies)\n",
                moitie ? qPrintable(QStringLiteral("quand la moitié des parties avaient passé %1 "
                                                   "coups")
                                        .arg(coupsAvant))
                       : "faute de voir la moitié des parties avancer",
                avant);
    const auto apres = Horloge::now();
    AttendFins(bilan, parties, 30);
    int interrompues = 0, reprises = 0, perdues = 0, conformes = 0, finies = 0;
    for (auto& j : jeux) {
        const bool interrompue = j->Canaux(CouleurRouge) > 1 || j->Canaux(CouleurBleue) > 1;
        interrompues += interrompue;
        if (!j->Finie()) {
            if (++perdues <= 5) std::printf("  non finie : %s\n", qPrintable(j->Etat()));
            continue;
        }
        ++finies;
        reprises += interrompue;
        conformes += j->CommeEnProcessus();
    }
    std::printf("  %d parties (rouge sur le serveur g mod 3, bleu sur le suivant), %d finies "
                "%.1f s après la panne\n",
                parties, finies, Secondes(apres));
    std::printf("  interrompues : %d ; reprises : %d ; perdues : %d (but : aucune)\n", interrompues,
                reprises, perdues);
    std::printf("  coups identiques à la même partie en processus : %d sur %d finies\n", conformes,
                finies);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int limite = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    std::vector<int> charges;
    for (int i = 2; i < argc; ++i) charges.push_back(std::max(2, std::atoi(argv[i])));
    if (charges.empty()) charges = {100, 1000, 5000};
    // A socket for each connection: as many files as the system lets.
    rlimit fichiers{};
    getrlimit(RLIMIT_NOFILE, &fichiers);
    fichiers.rlim_cur = fichiers.rlim_max;
    setrlimit(RLIMIT_NOFILE, &fichiers);
    std::printf("fichiers ouverts permis : %llu\n",
                static_cast<unsigned long long>(fichiers.rlim_cur));

    std::printf("1. aller-retour d'un coup (glouton contre uniforme, réponse immédiate)\n");
    {
        TServeur serveur;
        serveur.Lance();
        if (!serveur.Pret()) {
            std::printf("nats-server ne démarre pas\n");
            return 1;
        }
        AfficheAllers("par un serveur local", AllersRetours(Adresse(serveur.port), 2000));
        AfficheAllers("par TCP direct", AllersRetours({}, 2000));
        std::printf("  but : médiane ≤ 0,3 ms par le serveur\n");
    }

    std::printf("2. charge sur un serveur (limite de %d coups)\n", limite);
    {
        const int n = 500;
        const auto debut = Horloge::now();
        int coups = 0;
        for (int g = 0; g < n; ++g)
            coups += JouePartie(glouton, uniforme, 1000 + g, limite).nbCoups;
        const double s = Secondes(debut);
        std::printf("  en processus, sans réseau : %d parties, %.1f parties/s, %.0f coups/s\n", n,
                    n / s, coups / s);
    }
    for (int cotes : charges) {
        std::printf(" %d côtés connectés, %d parties :\n", cotes, cotes / 2);
        Charge(cotes, limite);
    }

    TCanalNats::DelaiSilence = 3000;
    TCanalNats::DelaiSigne = 500;
    TInviteInternet::DelaiRetour = 500;
    std::printf("3. grappe de trois serveurs, l'un tué en cours de partie (silence %d ms, signe "
                "%d ms, retour %d ms)\n",
                TCanalNats::DelaiSilence, TCanalNats::DelaiSigne, TInviteInternet::DelaiRetour);
    Grappe(200, limite, 40);
    return 0;
}
