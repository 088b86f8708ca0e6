// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: shared helpers.
#include "commun.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

#include <cmath>
#include <numbers>

namespace kt {

// The colours are listed in the order of Teinte's fields, from highlight to outline; reordering
// the fields would silently change the pictures.
Teinte teinte(Camp camp) {
    if (camp == Camp::Rouge)
        return {QColor(0xFF, 0xA8, 0x98), QColor(0xE8, 0x4A, 0x3A), QColor(0xC2, 0x22, 0x1B),
                QColor(0x86, 0x0F, 0x0D), QColor(0x3A, 0x05, 0x05)};
    return {QColor(0xA8, 0xCC, 0xFF), QColor(0x44, 0x86, 0xE8), QColor(0x1E, 0x55, 0xC4),
            QColor(0x10, 0x33, 0x86), QColor(0x05, 0x10, 0x30)};
}

QFont police(double pixels, bool gras, bool italique) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels and kept at 1 or more, because Qt refuses a pixel size of zero or
    // less. 12.6 gives 13 and 0.2 gives 1.
    f.setPixelSize(qMax(1, int(std::lround(pixels))));
    f.setBold(gras);
    f.setItalic(italique);
    // Without hinting, glyphs are not bent to the pixel grid, so text keeps its shape between the
    // normal and the double-size pictures.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage imageVide(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    // Needed because a new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    return image;
}

void lisser(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

double hasard(std::uint32_t x, std::uint32_t y, std::uint32_t graine) {
    // Unsigned arithmetic wraps, which the mixing relies on. A different factor for each input
    // makes swapped coordinates give different values; three zeros give 0.
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ graine * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps 24 bits and divides by 2 to the power 24, so the largest result, 0xFFFFFF / 0x1000000,
    // stays below 1.
    return double(h & 0xFFFFFFu) / double(0x1000000u);
}

QPainterPath etoile(QPointF centre, double rayon, double creux) {
    QPainterPath chemin;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart. The first is at -90 degrees, which points up because y
        // grows downwards.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        // Even corners are the tips and odd ones the hollows: with rayon 10 and creux 0.45 the
        // radii alternate between 10 and 4.5.
        const double r = (i % 2 == 0) ? rayon : rayon * creux;
        const QPointF pt = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            chemin.moveTo(pt);
        else
            chemin.lineTo(pt);
    }
    chemin.closeSubpath();
    return chemin;
}

QPainterPath texteCentre(const QString& texte, const QFont& f, QPointF centre) {
    QPainterPath chemin;
    // The text is first laid out with its baseline at the origin, then moved by its bounding box.
    // A box 8 wide and 10 high starting at (1, -9) has its centre at (5, -4), so centring it on
    // (50, 50) shifts it by (45, 54).
    chemin.addText(0, 0, f, texte);
    const QRectF boite = chemin.boundingRect();
    return chemin.translated(centre - boite.center());
}

// Works in place on an image with 32-bit pixels, since the lines are read as QRgb.
void chasserCle(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Forcing the alpha bits to 1 makes the comparison depend on the colour alone.
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] | 0xFF000000u) == kCouleurCle) ligne[x] = 0xFFF000F0u;
    }
}

// Works in three steps: a mask from forme, the drawing flattened onto fond, then the key colour
// wherever the mask is empty.
QImage decouper(const QImage& dessin, const QPainterPath& forme, QColor fond) {
    QImage masque(dessin.size(), QImage::Format_ARGB32);
    masque.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are accessed directly.
        QPainter p(&masque);
        // Without antialiasing a mask pixel is either empty or full, so no edge pixel mixes the
        // picture with the key colour.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(forme, Qt::white);
    }

    QImage resultat(dessin.size(), QImage::Format_RGB32);
    resultat.fill(fond);
    {
        QPainter p(&resultat);
        p.drawImage(0, 0, dessin);
    }
    // Has to run before the loop below, otherwise it would also replace the key colour painted
    // outside the shape.
    chasserCle(resultat);
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(masque.constScanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if (qAlpha(m[x]) == 0) ligne[x] = kCouleurCle;
    }
    return resultat;
}

// Encodes the image, then patches the header bytes in place. An empty result means failure, and
// the cursor writers of Ecrivain test for it.
QByteArray octetsCurseur(const QImage& image, QPoint chaud) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "cur");
    if (!ecrivain.write(image.convertToFormat(QImage::Format_ARGB32))) return {};
    QByteArray octets = tampon.data();
    // The file header takes 6 bytes and the first directory entry 16, so the offsets patched below
    // lie within these 22.
    if (octets.size() < 22) return {};
    // Writes 16 bits, low byte first, as the format requires: 258 becomes the bytes 2 and 1.
    auto mot = [&octets](int position, int valeur) {
        octets[position] = char(valeur & 0xFF);
        octets[position + 1] = char((valeur >> 8) & 0xFF);
    };
    mot(2, 2);          // resource type: cursor
    mot(10, chaud.x()); // hotspot x in the directory entry
    mot(12, chaud.y()); // hotspot y
    return octets;
}

QString nomDouble(const QString& nom) {
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? nom + QStringLiteral("@2x")
                     : nom.left(point) + QStringLiteral("@2x") + nom.mid(point);
}

Ecrivain::Ecrivain(const QString& res, const QString& emb, const QString& icones)
    : m_res(res), m_emb(emb), m_icones(icones) {}

// Creates the three folders and goes on after a failure, so that one run reports each folder that
// cannot be made. A folder that exists already is no error.
bool Ecrivain::preparer() {
    for (const QDir* dossier : {&m_res, &m_emb, &m_icones})
        if (!QDir().mkpath(dossier->absolutePath()))
            echec(QStringLiteral("impossible de créer le dossier %1").arg(dossier->absolutePath()));
    return m_ok;
}

void Ecrivain::echec(const QString& message) {
    // Nothing sets this back to true, so reussi answers for the whole run.
    m_ok = false;
    QTextStream(stderr) << "kt_genres : " << message << '\n';
}

// The common last step of the five writers. Empty content is reported and leaves an existing file
// untouched, because the test comes before the file is opened and truncated.
void Ecrivain::ecrireOctets(const QDir& dossier, const QString& nom, const QByteArray& octets) {
    const QString chemin = dossier.filePath(nom);
    // A picture of one language goes in a folder of its own (res/en/).
    if (nom.contains(QLatin1Char('/'))) dossier.mkpath(QFileInfo(chemin).path());
    if (octets.isEmpty()) {
        echec(QStringLiteral("rien à écrire pour %1").arg(chemin));
        return;
    }
    QFile fichier(chemin);
    // Comparing the size catches a partial write, and flush brings out errors that buffering would
    // otherwise hide until the file closes.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(octets) != octets.size() || !fichier.flush()) {
        echec(QStringLiteral("échec d'écriture de %1 : %2").arg(chemin, fichier.errorString()));
        return;
    }
    // Reached after a complete write, so nombre leaves failures out.
    ++m_nombre;
}

void Ecrivain::bmp(const QString& nom, const QImage& image) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    // RGB32 makes Qt write a plain 24-bit BMP.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP")) {
        echec(QStringLiteral("encodage BMP impossible pour %1").arg(nom));
        return;
    }
    ecrireOctets(m_res, nom, tampon.data());
}

namespace {
// Returns an empty array when encoding fails, which png and icone turn into a message naming the
// picture.
QByteArray octetsPng(const QImage& image) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&tampon, "PNG")) return {};
    return tampon.data();
}
} // namespace

void Ecrivain::png(const QString& nom, const QImage& image) {
    const QByteArray octets = octetsPng(image);
    if (octets.isEmpty())
        echec(QStringLiteral("encodage PNG impossible pour %1").arg(nom));
    else
        ecrireOctets(m_emb, nom, octets);
}

void Ecrivain::icone(const QString& nom, const QImage& image) {
    const QByteArray octets = octetsPng(image);
    if (octets.isEmpty())
        echec(QStringLiteral("encodage PNG impossible pour %1").arg(nom));
    else
        ecrireOctets(m_icones, nom, octets);
}

// Encodes before opening a file, so a failure here is reported once and leaves the folder
// unchanged.
void Ecrivain::curseurRes(const QString& nom, const QImage& image, QPoint chaud) {
    const QByteArray octets = octetsCurseur(image, chaud);
    if (octets.isEmpty())
        echec(QStringLiteral("encodage du curseur impossible pour %1 (greffon ico absent ?)")
                  .arg(nom));
    else
        ecrireOctets(m_res, nom, octets);
}

void Ecrivain::curseurEmb(const QString& nom, const QImage& image, QPoint chaud) {
    const QByteArray octets = octetsCurseur(image, chaud);
    if (octets.isEmpty())
        echec(QStringLiteral("encodage du curseur impossible pour %1 (greffon ico absent ?)")
                  .arg(nom));
    else
        ecrireOctets(m_emb, nom, octets);
}

} // namespace kt
