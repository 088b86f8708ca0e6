// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "platform/Dialogues.h"
#include "platform/FichierSur.h"
#include "platform/Identite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

#include <cerrno>
#include <sys/stat.h>

namespace {
struct TRepertoireForce {
    QString repertoire;
    bool installe = false;
};

// The program folder whose move to the user's data folder was last told to the player.
QString& DeplacementAnnonce() {
    static QString dossier;
    return dossier;
}

// Larger than any file of the game's own: such a file is not carried over.
constexpr qint64 TailleRecopieMax = 16 * 1024 * 1024;

TRepertoireForce& RepertoireForce() {
    static TRepertoireForce force;
    return force;
}

// Whether the program may create files in a folder. The permissions alone do not tell (root
// writes where they forbid it, a read-only mount refuses whatever they allow): try it.
bool PeutEcrire(const QString& dossier) {
    QTemporaryFile essai(dossier + QStringLiteral(".kel_tarvolen_XXXXXX"));
    return essai.open();
}

QString AvecSeparateur(QString dossier) {
    if (!dossier.endsWith('/')) dossier += '/';
    return dossier;
}

// The folder of the program file. Before the application object exists (the display scale is
// read then), the system names the program file; like Qt, with its links resolved.
QString DossierProgramme() {
    return AvecSeparateur(
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                  .absolutePath());
}

// The user's data folder for the program, created; empty when it cannot be made or written.
QString DossierUtilisateur() {
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (donnees.isEmpty() || !QDir().mkpath(donnees) || !PeutEcrire(AvecSeparateur(donnees)))
        return {};
    return AvecSeparateur(donnees);
}

// A copy of the game in a folder it cannot write keeps its files in the user's data folder;
// the settings and scores already in its own folder are its starting point there: copied the
// first time the user's folder has none of that name. Only a regular file is read, and a
// failure leaves the user's folder without it, as before.
void RecopieDepuisLeProgramme(const QString& programme, const QString& donnees) {
    struct stat etat {};
    if (::lstat(QFile::encodeName(donnees).constData(), &etat) == 0 || errno != ENOENT) return;
    QFile source;
    if (!FichierSur::OuvreEnLecture(source, programme)) return;
    const QByteArray octets = source.read(TailleRecopieMax + 1);
    if (source.error() != QFileDevice::NoError || octets.size() > TailleRecopieMax) return;
    FichierSur::EcritEntier(donnees, octets);
}
} // namespace

namespace Application {

QString ChoisitRepertoire(const QString& programme, const QString& partageRelatif) {
    const auto aDesImages = [](const QString& dossier) {
        return QFileInfo(dossier + QStringLiteral("res")).isDir();
    };
    if (aDesImages(programme)) return programme;
    const QString partage = AvecSeparateur(QDir::cleanPath(programme + partageRelatif));
    return aDesImages(partage) ? partage : programme;
}

QString Repertoire() {
    if (!RepertoireForce().repertoire.isEmpty()) return RepertoireForce().repertoire;
    return ChoisitRepertoire(DossierProgramme(), QString::fromUtf8(Identite::PartageRelatif));
}

bool Installe() {
    if (!RepertoireForce().repertoire.isEmpty()) return RepertoireForce().installe;
    return Repertoire() != DossierProgramme();
}

QString FichierDonnees(const QString& nom) {
    const QString programme = Repertoire();
    if (!Installe() && PeutEcrire(programme)) return programme + nom;
    // Without a data folder that can be made there is nowhere better for a portable copy: the
    // file stays beside it, and the failure to write is reported with that name.
    const QString donnees = DossierUtilisateur();
    if (!donnees.isEmpty()) {
        if (!Installe()) RecopieDepuisLeProgramme(programme + nom, donnees + nom);
        return donnees + nom;
    }
    // An installed program still names the user's file, never one under its own shared
    // folder, which root could write to.
    if (Installe())
        return AvecSeparateur(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) +
               nom;
    return programme + nom;
}

QString DossierFichiers() {
    if (!Installe()) return Repertoire();
    const QString donnees = DossierUtilisateur();
    return donnees.isEmpty() ? AvecSeparateur(QDir::homePath()) : donnees;
}

void FixeRepertoire(const QString& repertoire, bool installe) {
    RepertoireForce() = {AvecSeparateur(QDir(repertoire).absolutePath()), installe};
    DeplacementAnnonce().clear();
}

void AnnonceDossierDonnees() {
    const QString programme = Repertoire();
    if (Installe() || DeplacementAnnonce() == programme || PeutEcrire(programme)) return;
    const QString donnees = DossierUtilisateur();
    if (donnees.isEmpty()) return;
    DeplacementAnnonce() = programme;
    const auto nomme = [](const QString& dossier) {
        return QDir::toNativeSeparators(QDir::cleanPath(dossier));
    };
    Dialogues::Information(
        QCoreApplication::translate(
            "Application", "Le dossier du jeu « %1 » est protégé en écriture : les réglages et les "
                           "meilleurs scores y sont lus la première fois, puis enregistrés dans "
                           "« %2 ».")
            .arg(nomme(programme), nomme(donnees)));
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
