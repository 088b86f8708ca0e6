#include "Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QString& RepertoireForce() {
    static QString repertoire;
    return repertoire;
}
} // namespace

namespace Application {

QString Repertoire() {
    if (!RepertoireForce().isEmpty()) return RepertoireForce();
    QString rep = QCoreApplication::applicationDirPath();
    if (!rep.endsWith('/')) rep += '/';
    return rep;
}

void FixeRepertoire(const QString& repertoire) {
    QString rep = QDir(repertoire).absolutePath();
    if (!rep.endsWith('/')) rep += '/';
    RepertoireForce() = rep;
}

QString Chemin(const QString& relatif) {
    return Repertoire() + relatif;
}

QString FichierDonnees(const QString& nom) {
    return Repertoire() + nom;
}

void Centre(QWidget* fenetre) {
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    QRect zone = ecran->availableGeometry();
    QSize taille = fenetre->frameGeometry().size();
    fenetre->move(zone.center() - QPoint(taille.width() / 2, taille.height() / 2));
}

void Montre(QWidget* fenetre) {
    // The first showing centres the window; after that it reappears where the user left it.
    if (!fenetre->property("kt_deja_montree").toBool()) {
        fenetre->setProperty("kt_deja_montree", true);
        fenetre->adjustSize();
        Centre(fenetre);
    }
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

} // namespace Application
