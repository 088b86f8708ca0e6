// SPDX-License-Identifier: GPL-3.0-or-later
#include "Curseurs.h"

#include "HauteDensite.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <array>

namespace Curseurs {
namespace {

struct TEntree {
    // The file, read and decoded when its picture is first needed: a start-up only checks
    // that it is a cursor file (its header), and decoding cursors calls in Qt's icon plugin,
    // which a start-up is better without.
    QString chemin;
    bool double_ = false; // the twin drawn at twice the size
    QPixmap image;
    QPoint pointChaud;
};

std::array<TEntree, Main + 1>& Table() {
    static std::array<TEntree, Main + 1> table;
    return table;
}

// A cursor file's header and first directory entry.
constexpr int TailleEnTete = 22;

// The file's bytes; its first `taille` only, when given.
QByteArray LitOctets(const QString& chemin, qint64 taille = -1) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return QByteArray();
    return taille < 0 ? fichier.readAll() : fichier.read(taille);
}

// A cursor file is an icon file with type 2; its single directory entry keeps the hot spot
// where an icon keeps its planes and bit count (bytes 10 to 13).
bool LitEnTete(const QByteArray& octets, QPoint& pointChaud) {
    if (octets.size() < TailleEnTete) return false;
    auto mot = [&](int i) { return int(quint8(octets[i])) | (int(quint8(octets[i + 1])) << 8); };
    if (mot(0) != 0 || mot(2) != 2 || mot(4) < 1) return false;
    pointChaud = QPoint(mot(10), mot(12));
    return true;
}

QPixmap Decode(const QByteArray& octets) {
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "cur");
    const QImage img = lecteur.read();
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

// The entry with its picture decoded (or emptied when the picture cannot be decoded).
const TEntree& Prete(int n) {
    TEntree& e = Table()[n];
    if (e.chemin.isEmpty()) return e;
    e.image = Decode(LitOctets(e.chemin));
    e.chemin.clear();
    if (e.image.isNull()) {
        e = {};
    } else if (e.double_) {
        // X11 cursors know no scale: Qt's X11 back end hands the server the picture's own
        // pixels but the hot spot unconverted. There the large cursor stays in its own pixels
        // (ratio 1, hot spot as in the file, a drag's cursor centred on its picture);
        // elsewhere it gets its ratio of 2 and the hot spot in the halved units that QCursor
        // expects.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            e.image.setDevicePixelRatio(1.0);
        } else {
            e.image.setDevicePixelRatio(2.0);
            e.pointChaud /= 2;
        }
    }
    return e;
}

} // namespace

bool LitFichierCurseur(const QString& chemin, QPixmap& image, QPoint& pointChaud) {
    const QByteArray octets = LitOctets(chemin);
    QPoint point;
    if (!LitEnTete(octets, point)) return false;
    const QPixmap pm = Decode(octets);
    if (pm.isNull()) return false;
    image = pm;
    pointChaud = point;
    return true;
}

bool ChargeFichier(int n, const QString& chemin) {
    if (n < 1 || n > Main) return false;
    TEntree& e = Table()[n];
    e = {};
    // On a high-density screen, the cursor drawn at twice the size when there is one.
    const QString double_ =
        HauteDensite::Fichier(chemin, HauteDensite::VeutDouble(qGuiApp->devicePixelRatio()));
    if (double_ != chemin) e.double_ = LitEnTete(LitOctets(double_, TailleEnTete), e.pointChaud);
    if (!e.double_ && !LitEnTete(LitOctets(chemin, TailleEnTete), e.pointChaud)) return false;
    e.chemin = e.double_ ? double_ : chemin;
    return true;
}

void ChargeMain() {
    ChargeFichier(Main, QStringLiteral(":/embarque/curseur_main.cur"));
}

bool Existe(int n) {
    return n >= 1 && n <= Main && !Prete(n).image.isNull();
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
