#include "Curseurs.h"

#include <QFile>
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
    if (!LitFichierCurseur(chemin, e.image, e.pointChaud)) {
        e = {};
        return false;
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
