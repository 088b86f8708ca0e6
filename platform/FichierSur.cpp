#include "FichierSur.h"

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

const QString PasUnFichier = QStringLiteral("ce n'est pas un fichier ordinaire");

// The file a write replaces: the target of a symbolic link, the path itself otherwise.
QString CheminReel(const QString& chemin) {
    const QFileInfo info(chemin);
    if (info.isSymLink()) return info.symLinkTarget();
    return info.absoluteFilePath();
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
        return QStringLiteral("le disque est plein");
    case EACCES:
    case EPERM:
        return QStringLiteral("l'accès est refusé");
    case EROFS:
        return QStringLiteral("le disque est protégé en écriture");
    case ENOENT:
        return QStringLiteral("le fichier ou son dossier n'existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("le nom est trop long");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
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
    const QString reel = CheminReel(chemin);
    const QFileInfo info(reel);
    struct stat avant {};
    const bool existe = ::stat(Natif(reel).constData(), &avant) == 0;
    if (existe && !S_ISREG(avant.st_mode)) {
        Explique(erreur, PasUnFichier);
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
        Explique(erreur, errno == ENXIO ? PasUnFichier : Raison(errno));
        return false;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        Explique(erreur, PasUnFichier);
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
