#include "Echelle.h"

#include "FichierIni.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace Echelle {

namespace {
const QString Section = QStringLiteral("Interface");
const QString Cle = QStringLiteral("Echelle");

int EnVigueur_ = Normale;
int Ramenee_ = 0;
std::optional<QSize> Disponible_;

// A length at 100 % shown at `echelle`, rounded up as a part pixel still takes the screen's.
int AEchelle(int longueur, int echelle) {
    return (longueur * echelle + Normale - 1) / Normale;
}
} // namespace

int Borne(int valeur) {
    return std::find(std::begin(Valeurs), std::end(Valeurs), valeur) != std::end(Valeurs) ? valeur
                                                                                          : Normale;
}

int Lit(const TFichierIni& ini) {
    return Borne(ini.LitEntier(Section, Cle, Normale));
}

bool Ecrit(const QString& chemin, int echelle, QString* erreur) {
    TFichierIni ini(chemin);
    ini.EcritEntier(Section, Cle, Borne(echelle));
    const bool ok = ini.Enregistre();
    if (erreur) *erreur = ini.Erreur();
    return ok;
}

QList<int> QuiTiennent(QSize fenetre, QSize cadre, QSize disponible) {
    QList<int> tiennent;
    for (int echelle : Valeurs)
        if (echelle == Normale ||
            (AEchelle(fenetre.width(), echelle) + cadre.width() <= disponible.width() &&
             AEchelle(fenetre.height(), echelle) + cadre.height() <= disponible.height()))
            tiennent << echelle;
    return tiennent;
}

int Retenue(int voulue, QSize fenetre, QSize cadre, QSize disponible) {
    int retenue = Normale;
    for (int echelle : QuiTiennent(fenetre, cadre, disponible))
        if (echelle <= voulue) retenue = echelle;
    return retenue;
}

TSonde SondeEcran(int argc, char** argv) {
    return [argc, argv]() -> std::optional<TEcran> {
        if (QCoreApplication::instance()) return std::nullopt;
        // The look runs in a child process: a second application object in the same process,
        // made right after the first one went, was seen to find no display on a loaded
        // machine one start in ten, and Qt then ends the program. Nothing of Qt exists yet
        // here, so the child starts clean; it writes four numbers to a pipe and leaves.
        int tube[2];
        if (pipe(tube) != 0) return std::nullopt;
        const pid_t enfant = fork();
        if (enfant < 0) {
            close(tube[0]);
            close(tube[1]);
            return std::nullopt;
        }
        if (enfant == 0) {
            close(tube[0]);
            int mesures[4] = {0, 0, 0, 0};
            {
                // Qt takes its own options out of the list it is given.
                std::vector<char*> copie(argv, argv + argc);
                copie.push_back(nullptr);
                int n = argc;
                QApplication sonde(n, copie.data());
                if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
                    QMenuBar barre;
                    barre.addMenu(QStringLiteral("&Jeu"));
                    mesures[0] = LargeurClientMax;
                    mesures[1] = HauteurClientMax + barre.sizeHint().height();
                    mesures[2] = ecran->availableGeometry().width();
                    mesures[3] = ecran->availableGeometry().height();
                }
            }
            const bool ecrit = write(tube[1], mesures, sizeof mesures) == sizeof mesures;
            _exit(ecrit ? 0 : 1);
        }
        close(tube[1]);
        int mesures[4] = {0, 0, 0, 0};
        std::size_t lus = 0;
        while (lus < sizeof mesures) {
            const ssize_t n =
                read(tube[0], reinterpret_cast<char*>(mesures) + lus, sizeof mesures - lus);
            if (n > 0)
                lus += static_cast<std::size_t>(n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        close(tube[0]);
        int statut = 0;
        while (waitpid(enfant, &statut, 0) < 0 && errno == EINTR) {
        }
        if (lus != sizeof mesures || mesures[0] <= 0) return std::nullopt;
        return TEcran{QSize(mesures[0], mesures[1]), QSize(mesures[2], mesures[3])};
    };
}

int EnVigueur() {
    return EnVigueur_;
}

int Ramenee() {
    return Ramenee_;
}

void FixeEnVigueur(int echelle, int ramenee) {
    EnVigueur_ = Borne(echelle);
    Ramenee_ = ramenee;
}

void FixeDisponible(std::optional<QSize> disponible) {
    Disponible_ = disponible;
}

QSize Disponible(const QScreen* ecran) {
    if (Disponible_) return *Disponible_;
    if (!ecran) return {};
    const QSize zone = ecran->availableGeometry().size();
    return {zone.width() * EnVigueur_ / Normale, zone.height() * EnVigueur_ / Normale};
}

void GardeSurEcran(QWidget* fenetre) {
    const QScreen* ecran = fenetre->screen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    const QRect cadre = fenetre->frameGeometry();
    QPoint coin = cadre.topLeft();
    if (cadre.right() > zone.right()) coin.rx() -= cadre.right() - zone.right();
    if (cadre.bottom() > zone.bottom()) coin.ry() -= cadre.bottom() - zone.bottom();
    coin.setX(std::max(coin.x(), zone.left()));
    coin.setY(std::max(coin.y(), zone.top()));
    if (coin != cadre.topLeft()) fenetre->move(coin);
}

void AppliqueAuDemarrage(const QString& chemin, const TSonde& sonde) {
    const int voulue = Lit(TFichierIni(chemin));
    int echelle = voulue;
    // The frame the desktop will draw is not known before a window shows: the window alone
    // must fit.
    if (voulue != Normale && sonde)
        if (const std::optional<TEcran> ecran = sonde())
            echelle = Retenue(voulue, ecran->fenetre, QSize(0, 0), ecran->disponible);
    FixeEnVigueur(echelle, echelle != voulue ? voulue : 0);
    if (echelle == Normale) return;
    bool ok = false;
    double facteur = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || facteur <= 0) facteur = 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(facteur * echelle / Normale));
}

} // namespace Echelle
