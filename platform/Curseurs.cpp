#include "Curseurs.h"

#include "HauteDensite.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <array>

namespace Curseurs {
namespace {

struct TEntree {
    QPixmap image;
    QPoint pointChaud;
};

std::array<TEntree, Main + 1>& Table() {
    static std::array<TEntree, Main + 1> table;
    return table;
}

} // namespace

bool LitFichierCurseur(const QString& chemin, QPixmap& image, QPoint& pointChaud) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    QByteArray octets = fichier.readAll();
    // A cursor file is an icon file with type 2; its single directory entry keeps the hot
    // spot where an icon keeps its planes and bit count (bytes 10 to 13).
    if (octets.size() < 22) return false;
    auto mot = [&](int i) { return int(quint8(octets[i])) | (int(quint8(octets[i + 1])) << 8); };
    if (mot(0) != 0 || mot(2) != 2 || mot(4) < 1) return false;
    QImageReader lecteur(chemin, "cur");
    QImage img = lecteur.read();
    if (img.isNull()) return false;
    image = QPixmap::fromImage(img);
    pointChaud = QPoint(mot(10), mot(12));
    return true;
}

bool ChargeFichier(int n, const QString& chemin) {
    if (n < 1 || n > Main) return false;
    TEntree& e = Table()[n];
    // On a high-density screen, the cursor drawn at twice the size when there is one.
    QString fichier =
        HauteDensite::Fichier(chemin, HauteDensite::VeutDouble(qGuiApp->devicePixelRatio()));
    if (fichier != chemin && !LitFichierCurseur(fichier, e.image, e.pointChaud)) fichier = chemin;
    if (fichier == chemin) {
        if (!LitFichierCurseur(chemin, e.image, e.pointChaud)) {
            e = {};
            return false;
        }
        return true;
    }
    // X11 cursors know no scale: Qt's X11 back end hands the server the picture's own pixels
    // but the hot spot unconverted. There the large cursor stays in its own pixels (ratio 1,
    // hot spot as in the file, a drag's cursor centred on its picture); elsewhere it gets its
    // ratio of 2 and the hot spot in the halved units that QCursor expects.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        e.image.setDevicePixelRatio(1.0);
    } else {
        e.image.setDevicePixelRatio(2.0);
        e.pointChaud /= 2;
    }
    return true;
}

void ChargeMain() {
    ChargeFichier(Main, QStringLiteral(":/embarque/curseur_main.cur"));
}

bool Existe(int n) {
    return n >= 1 && n <= Main && !Table()[n].image.isNull();
}

QCursor Curseur(int n) {
    if (!Existe(n)) return QCursor(Qt::ArrowCursor);
    const TEntree& e = Table()[n];
    return QCursor(e.image, e.pointChaud.x(), e.pointChaud.y());
}

QPixmap Image(int n) {
    return Existe(n) ? Table()[n].image : QPixmap();
}

} // namespace Curseurs
