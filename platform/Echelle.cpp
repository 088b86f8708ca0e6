// SPDX-License-Identifier: GPL-3.0-or-later
#include "Echelle.h"

#include "FichierIni.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Echelle {

namespace {
// Chooses the display scale at start-up and hands it to Qt through QT_SCALE_FACTOR, then helps
// windows fit the screen. AppliqueAuDemarrage reads the stored scale, lets Retenue lower it to
// what the sonde measured, and leaves the outcome in the variables below, which EnVigueur, Ramenee
// and Disponible read. It must run before the application object is built, as Qt reads its scale
// factor then.
const QString Section = QStringLiteral("Interface");
const QString Cle = QStringLiteral("Echelle");

int EnVigueur_ = Normale;
int Ramenee_ = 0;
std::optional<QSize> Disponible_;

// A length at 100 % shown at `echelle`, rounded up as a part pixel still takes the screen's.
int AEchelle(int longueur, int echelle) {
    // 521 at 150 % is 781.5, so (78150 + 99) / 100 gives 782.
    return (longueur * echelle + Normale - 1) / Normale;
}
} // namespace

int Borne(int valeur) {
    // An unlisted value is not rounded to its neighbour: 175 gives 100, not 150.
    return std::find(std::begin(Valeurs), std::end(Valeurs), valeur) != std::end(Valeurs) ? valeur
                                                                                          : Normale;
}

int Lit(const TFichierIni& ini) {
    return Borne(ini.LitEntier(Section, Cle, Normale));
}

bool Ecrit(const QString& chemin, int echelle, QString* erreur) {
    // The file is read first, so its other keys and comments survive the rewrite.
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
    // The list ascends, so the last match is the largest. With 200 wanted, a 624 × 545 window and
    // 1040 lines available, 200 % needs 1090 and 150 % needs 818: 150 is kept.
    for (int echelle : QuiTiennent(fenetre, cadre, disponible))
        if (echelle <= voulue) retenue = echelle;
    return retenue;
}

TSonde SondeEcran(int argc, char** argv) {
    return [argc, argv]() -> std::optional<TEcran> {
        if (QCoreApplication::instance()) return std::nullopt;
        // Qt takes its own options out of the list it is given: the real application
        // gets the whole list again.
        std::vector<char*> copie(argv, argv + argc);
        copie.push_back(nullptr);
        // QApplication keeps a reference to this count, so it must outlive sonde.
        int n = argc;
        QApplication sonde(n, copie.data());
        const QScreen* ecran = QGuiApplication::primaryScreen();
        if (!ecran) return std::nullopt;
        QMenuBar barre;
        barre.addMenu(QStringLiteral("&Jeu"));
        return TEcran{QSize(LargeurClientMax, HauteurClientMax + barre.sizeHint().height()),
                      ecran->availableGeometry().size()};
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
    // Qt's pixels grow with the scale, so the area is multiplied back: 960 wide at 200 % is 1920.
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
    // Left and top come last, so they win when the window is larger than the area.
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
    // A file asking for 200 on a screen that takes 150 leaves 150 and 200 here.
    FixeEnVigueur(echelle, echelle != voulue ? voulue : 0);
    if (echelle == Normale) return;
    bool ok = false;
    double facteur = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || facteur <= 0) facteur = 1.0;
    // Set only after the sonde has measured in pixels at 100 %. A user factor of 1.25 at 150 %
    // becomes 1.875.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(facteur * echelle / Normale));
}

} // namespace Echelle
