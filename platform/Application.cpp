#include "Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

namespace {
QString& RepertoireForce() {
    static QString repertoire;
    return repertoire;
}

// Whether the program may create files in a folder. The permissions alone do not tell (root
// writes where they forbid it, a read-only mount refuses whatever they allow): try it.
bool PeutEcrire(const QString& dossier) {
    QTemporaryFile essai(dossier + QStringLiteral(".kel_tarvolen_XXXXXX"));
    return essai.open();
}
} // namespace

namespace Application {

QString Repertoire() {
    if (!RepertoireForce().isEmpty()) return RepertoireForce();
    // Before the application object exists (the display scale is read then), the system
    // names the program file; like Qt, with its links resolved.
    QString rep = QCoreApplication::instance()
                      ? QCoreApplication::applicationDirPath()
                      : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                            .absolutePath();
    if (!rep.endsWith('/')) rep += '/';
    return rep;
}

QString FichierDonnees(const QString& nom) {
    const QString programme = Repertoire();
    if (PeutEcrire(programme)) return programme + nom;
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder that can be made there is nowhere better: the file stays where a
    // portable copy keeps it, and the failure to write is reported with that name.
    if (donnees.isEmpty() || !QDir().mkpath(donnees) || !PeutEcrire(donnees + QLatin1Char('/')))
        return programme + nom;
    return donnees + QLatin1Char('/') + nom;
}

void FixeRepertoire(const QString& repertoire) {
    QString rep = QDir(repertoire).absolutePath();
    if (!rep.endsWith('/')) rep += '/';
    RepertoireForce() = rep;
}

QString Chemin(const QString& relatif) {
    return Repertoire() + relatif;
}

void Centre(QWidget* fenetre) {
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    QRect zone = ecran->availableGeometry();
    QSize taille = fenetre->frameGeometry().size();
    fenetre->move(zone.center() - QPoint(taille.width() / 2, taille.height() / 2));
}

void Place(QWidget* fenetre) {
    // The first showing centres the window; after that it reappears where the user left it.
    if (!fenetre->property("kt_deja_montree").toBool()) {
        fenetre->setProperty("kt_deja_montree", true);
        fenetre->adjustSize();
        Centre(fenetre);
    }
}

void Montre(QWidget* fenetre) {
    Place(fenetre);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

} // namespace Application
