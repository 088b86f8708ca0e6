// SPDX-License-Identifier: GPL-3.0-or-later
#include "FichierSur.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FichierSur {

namespace {

std::atomic<int> echecInjecte{0};

// The temporary name of ours beside `nom`: the name, this marker, then six letters or digits.
const QString MarqueTemporaire = QStringLiteral(".kt-tmp-");
constexpr int LongueurAleatoire = 6;

QByteArray Natif(const QString& chemin) {
    return QFile::encodeName(chemin);
}

void Explique(QString* erreur, const QString& texte) {
    if (erreur) *erreur = texte;
}

QString PasUnFichier() {
    return QCoreApplication::translate("FichierSur", "ce n'est pas un fichier ordinaire");
}

// As many links as the system itself follows in one path before it gives up.
constexpr int LiensMax = 40;

// The file a write replaces: the end of a chain of symbolic links, each relative one read from
// the folder of the link that holds it, the path itself otherwise; the end may not exist yet.
// The path is built by hand rather than cleaned by Qt: "lien/.." is where the system goes
// through the link, not where the text says. A chain longer than LiensMax (a loop among
// others) gives an empty path and ELOOP in `numero`.
QString CheminReel(const QString& chemin, int* numero = nullptr) {
    QString courant = QDir::isAbsolutePath(chemin) ? chemin : QDir::currentPath() + u'/' + chemin;
    for (int liens = 0;; ++liens) {
        struct stat etat {};
        if (::lstat(Natif(courant).constData(), &etat) != 0 || !S_ISLNK(etat.st_mode))
            return courant;
        if (liens == LiensMax) {
            if (numero) *numero = ELOOP;
            return {};
        }
        QByteArray cible(qMax<qsizetype>(etat.st_size, 255) + 1, '\0');
        const ssize_t n =
            ::readlink(Natif(courant).constData(), cible.data(), size_t(cible.size()));
        // A target as long as the room given is one that grew under us.
        if (n < 0 || n >= cible.size()) {
            if (numero) *numero = n < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        cible.truncate(n);
        const QString suite = QFile::decodeName(cible);
        courant = QDir::isAbsolutePath(suite) ? suite
                                              : courant.left(courant.lastIndexOf(u'/') + 1) + suite;
    }
}

// Why an existing regular file may not be replaced, 0 when it may. A file its owner cannot
// write is one they made read-only: it is refused whoever runs the program, root included,
// whom the rights would let through. Otherwise this user's own right to write it counts,
// not only the folder's, which is all that a rename over the file would ask for.
int RefusRemplacement(const QString& reel, const struct stat& etat) {
    if (!(etat.st_mode & S_IWUSR)) return EACCES;
    if (::faccessat(AT_FDCWD, Natif(reel).constData(), W_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

bool EstTemporaireDe(const QString& candidat, const QString& nom) {
    const QString prefixe = nom + MarqueTemporaire;
    if (!candidat.startsWith(prefixe) || candidat.size() != prefixe.size() + LongueurAleatoire)
        return false;
    for (qsizetype i = prefixe.size(); i < candidat.size(); ++i) {
        const QChar c = candidat[i];
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

int OuvreTemporaire(const QString& dossier, const QString& nom, QString& temporaire) {
    static const char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        QString suffixe;
        for (int i = 0; i < LongueurAleatoire; ++i)
            suffixe += QChar(lettres[QRandomGenerator::global()->bounded(62)]);
        temporaire = dossier + u'/' + nom + MarqueTemporaire + suffixe;
        // 0666 as a new file of the user's: the umask applies.
        const int fd =
            ::open(Natif(temporaire).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool EcritTout(int fd, QByteArrayView donnees) {
    const char* p = donnees.data();
    qsizetype reste = donnees.size();
    while (reste > 0) {
        if (const int numero = echecInjecte.load()) {
            errno = numero;
            return false;
        }
        const ssize_t n = ::write(fd, p, size_t(reste));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        reste -= n;
    }
    return true;
}

void SynchroniseDossier(const QString& dossier) {
    // Makes the rename itself last through a power cut. Some file systems refuse to sync a
    // folder; the file is in place all the same, so that is no failure.
    const int fd = ::open(Natif(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString Raison(int numero) {
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FichierSur", "le disque est plein");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FichierSur", "l'accès est refusé");
    case EROFS:
        return QCoreApplication::translate("FichierSur", "le disque est protégé en écriture");
    case ENOENT:
        return QCoreApplication::translate("FichierSur", "le fichier ou son dossier n'existe pas");
    case ENOTDIR:
        return QCoreApplication::translate("FichierSur",
                                           "un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QCoreApplication::translate("FichierSur", "c'est un dossier");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FichierSur", "le nom est trop long");
    case EIO:
        return QCoreApplication::translate("FichierSur",
                                           "erreur de lecture ou d'écriture sur le disque");
    case ELOOP:
        return QCoreApplication::translate(
            "FichierSur", "les liens symboliques forment une boucle ou une chaîne trop longue");
    default:
        return QString::fromLocal8Bit(std::strerror(numero));
    }
}

bool ExisteSansEtreFichier(const QString& chemin) {
    struct stat etat {};
    return ::stat(Natif(chemin).constData(), &etat) == 0 && !S_ISREG(etat.st_mode);
}

int NettoieTemporaires(const QString& chemin, int ageMinimal) {
    const QFileInfo cible(CheminReel(chemin));
    const QString nom = cible.fileName();
    if (nom.isEmpty()) return 0;
    const QDir dossier = cible.absoluteDir();
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-ageMinimal);
    int enleves = 0;
    const QStringList candidats =
        dossier.entryList({nom + MarqueTemporaire + u'*'}, QDir::Files | QDir::Hidden);
    for (const QString& candidat : candidats) {
        if (!EstTemporaireDe(candidat, nom)) continue;
        const QString complet = dossier.filePath(candidat);
        const QFileInfo info(complet);
        if (info.isSymLink() || !info.isFile() || info.lastModified().toUTC() > limite) continue;
        if (::unlink(Natif(complet).constData()) == 0) ++enleves;
    }
    return enleves;
}

bool EcritEntier(const QString& chemin, QByteArrayView donnees, QString* erreur, int droits) {
    if (chemin.isEmpty()) {
        Explique(erreur, Raison(ENOENT));
        return false;
    }
    int numeroLien = 0;
    const QString reel = CheminReel(chemin, &numeroLien);
    if (reel.isEmpty()) {
        Explique(erreur, Raison(numeroLien));
        return false;
    }
    const QFileInfo info(reel);
    struct stat avant {};
    const bool existe = ::stat(Natif(reel).constData(), &avant) == 0;
    if (existe && !S_ISREG(avant.st_mode)) {
        Explique(erreur, PasUnFichier());
        return false;
    }
    if (const int refus = existe ? RefusRemplacement(reel, avant) : 0) {
        Explique(erreur, Raison(refus));
        return false;
    }
    NettoieTemporaires(reel);

    const QString dossier = info.absolutePath();
    QString temporaire;
    const int fd = OuvreTemporaire(dossier, info.fileName(), temporaire);
    if (fd < 0) {
        Explique(erreur, Raison(errno));
        return false;
    }
    // The replaced file keeps its rights, unless the caller names them.
    if (droits >= 0)
        ::fchmod(fd, mode_t(droits) & 07777);
    else if (existe)
        ::fchmod(fd, avant.st_mode & 07777);

    // Every step is checked: data that the disk refused shows at write() itself (there is no
    // buffer of ours), data that it accepted but could not keep shows at fsync() or close().
    bool ok = EcritTout(fd, donnees) && ::fsync(fd) == 0;
    int numero = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        numero = errno;
    }
    if (ok && ::rename(Natif(temporaire).constData(), Natif(reel).constData()) != 0) {
        ok = false;
        numero = errno;
    }
    if (!ok) {
        ::unlink(Natif(temporaire).constData());
        Explique(erreur, Raison(numero));
        return false;
    }
    SynchroniseDossier(dossier);
    if (erreur) erreur->clear();
    return true;
}

namespace {

// Opens `chemin` without waiting (a named pipe would otherwise hold the open for ever), keeps
// it only if it is a regular file, emptied first when `vide`, then turns waiting back on and
// hands the descriptor to `fichier`.
bool OuvreOrdinaire(QFile& fichier, const QString& chemin, int drapeauxOuverture,
                    QIODevice::OpenMode mode, bool vide, QString* erreur) {
    const int fd =
        ::open(Natif(chemin).constData(), drapeauxOuverture | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A named pipe with no reader answers ENXIO to a writer at once.
        Explique(erreur, errno == ENXIO ? PasUnFichier() : Raison(errno));
        return false;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        Explique(erreur, PasUnFichier());
        return false;
    }
    // A file its owner made read-only is not written, not even by root.
    if ((drapeauxOuverture & O_ACCMODE) != O_RDONLY && !(etat.st_mode & S_IWUSR)) {
        ::close(fd);
        Explique(erreur, Raison(EACCES));
        return false;
    }
    if (vide && ::ftruncate(fd, 0) != 0) {
        Explique(erreur, Raison(errno));
        ::close(fd);
        return false;
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0) ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    if (!fichier.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Explique(erreur, fichier.errorString());
        return false;
    }
    return true;
}

} // namespace

bool OuvreEnLecture(QFile& fichier, const QString& chemin, QString* erreur) {
    return OuvreOrdinaire(fichier, chemin, O_RDONLY, QIODevice::ReadOnly, false, erreur);
}

bool OuvreEnEcriture(QFile& fichier, const QString& chemin, QString* erreur) {
    // No O_TRUNC: the file is emptied only once it is known to be a regular file.
    return OuvreOrdinaire(fichier, chemin, O_WRONLY | O_CREAT,
                          QIODevice::WriteOnly | QIODevice::Unbuffered, true, erreur);
}

bool Ajoute(QFile& fichier, QByteArrayView donnees, QString* erreur) {
    const int fd = fichier.handle();
    if (fd < 0) {
        Explique(erreur, Raison(EBADF));
        return false;
    }
    if (!EcritTout(fd, donnees)) {
        Explique(erreur, Raison(errno));
        return false;
    }
    return true;
}

namespace PourTests {
void FixeEchecEcriture(int numero) {
    echecInjecte.store(numero);
}
} // namespace PourTests

} // namespace FichierSur
