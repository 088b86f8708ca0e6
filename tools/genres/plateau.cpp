// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: the board and the reserve tray.
//
// Board geometry: cell (c, r) covers x 8 + 43c … 8 + 43c + 42 and
// y 9 + 43r … 9 + 43r + 42; the reserve cells (c = 10 … 13) start at
// x = 16 + 43c, same rows. At echelle 2 every length doubles: the painting
// works in these coordinates and the pixel-by-pixel textures sample them at
// half-pixel steps, with their fine grain drawn at the full resolution.
#include "plateau.h"
#include "commun.h"
#include "familles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

constexpr int kCote = 43;
constexpr int kX0 = 8, kY0 = 9;
constexpr int kFinGrille = kX0 + 10 * kCote; // 438, first pixel after the grid (x)
constexpr int kReserveX = 16;

QRect caseRect(int c, int r) {
    return QRect(kX0 + kCote * c, kY0 + kCote * r, kCote, kCote);
}

// Smooth value noise, in [0, 1).
double bruitLisse(double x, double y, double echelle, std::uint32_t graine) {
    const double fx = x / echelle, fy = y / echelle;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    auto v = [&](int a, int b) { return hasard(std::uint32_t(a), std::uint32_t(b), graine); };
    const double haut = v(ix, iy) * (1 - sx) + v(ix + 1, iy) * sx;
    const double bas = v(ix, iy + 1) * (1 - sx) + v(ix + 1, iy + 1) * sx;
    return haut * (1 - sy) + bas * sy;
}

int borne(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

// A rectangle given in board pixels, filled at the picture's scale: the thin
// rules stay one board pixel wide at both sizes.
void remplir(QPainter& p, int x, int y, int largeur, int hauteur, QColor couleur, int e) {
    p.fillRect(QRect(x * e, y * e, largeur * e, hauteur * e), couleur);
}

// Grass: a warm green with soft patches, fine speckle and a faint checker.
void peindreHerbe(QImage& image, int e) {
    for (int py = kY0 * e; py < (kY0 + 10 * kCote) * e; ++py) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = kX0 * e; px < kFinGrille * e; ++px) {
            const double x = double(px) / e, y = double(py) / e;
            const int c = (px - kX0 * e) / (kCote * e), r = (py - kY0 * e) / (kCote * e);
            const double damier = ((c + r) % 2 == 0) ? 5.0 : -3.0;
            const double taches =
                (bruitLisse(x, y, 23, 11) - 0.5) * 20 + (bruitLisse(x, y, 7, 12) - 0.5) * 10;
            const double grain = (hasard(px, py, 13) - 0.5) * 12;
            const double brin = (bruitLisse(x * 3.0, y * 0.5, 4, 14) - 0.5) * 8; // vertical blades
            const double v = damier + taches + grain + brin;
            ligne[px] = qRgb(borne(104 + v * 0.55), borne(150 + v), borne(72 + v * 0.45));
        }
    }
}

void peindreGrille(QPainter& p, int e) {
    const QColor couleur(0x2E, 0x4A, 0x1C, 120);
    for (int i = 0; i <= 10; ++i) {
        const int x = std::min(kX0 + kCote * i, kFinGrille - 1);
        const int y = std::min(kY0 + kCote * i, kY0 + 10 * kCote - 1);
        remplir(p, x, kY0, 1, 10 * kCote, couleur, e);
        remplir(p, kX0, y, 10 * kCote, 1, couleur, e);
    }
}

void peindreLac(QPainter& p, const QRect& zone, std::uint32_t graine) {
    lisser(p);
    const QRectF z = QRectF(zone);

    // Sandy shore with a grassy shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0x5A, 0x22, 110));
    p.drawRoundedRect(z.adjusted(1, 1, -1, -1), 16, 16);
    QRadialGradient sable(z.center(), z.width() * 0.6);
    sable.setColorAt(0.7, QColor(0xE4, 0xCF, 0x98));
    sable.setColorAt(1.0, QColor(0xC2, 0xA4, 0x66));
    p.setBrush(sable);
    p.drawRoundedRect(z.adjusted(2.5, 2.5, -2.5, -2.5), 14, 14);

    // Water.
    const QRectF eau = z.adjusted(7, 7, -7, -7);
    QRadialGradient g(eau.center() + QPointF(-6, -8), eau.width() * 0.75);
    g.setColorAt(0.0, QColor(0x5C, 0xB0, 0xE8));
    g.setColorAt(0.55, QColor(0x23, 0x74, 0xC2));
    g.setColorAt(1.0, QColor(0x14, 0x44, 0x8C));
    p.setPen(QPen(QColor(0x0E, 0x34, 0x6A), 1.4));
    p.setBrush(g);
    p.drawRoundedRect(eau, 11, 11);

    // Ripples: short light arcs.
    p.save();
    p.setClipRect(eau.adjusted(2, 2, -2, -2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const double x = eau.left() + 8 + hasard(i, 1, graine) * (eau.width() - 22);
        const double y = eau.top() + 8 + (i + hasard(i, 2, graine)) * (eau.height() - 16) / 9.0;
        const double l = 9 + hasard(i, 3, graine) * 9;
        p.setPen(QPen(QColor(0xD8, 0xF0, 0xFF, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
        QPainterPath onde;
        onde.moveTo(x, y);
        onde.cubicTo(x + l * 0.25, y - 2.2, x + l * 0.5, y - 2.2, x + l * 0.75, y);
        onde.cubicTo(x + l * 0.85, y + 1.0, x + l * 0.95, y + 1.0, x + l, y);
        p.drawPath(onde);
    }
    // Concentric rings where a fish jumped.
    const QPointF rond = eau.center() + QPointF(hasard(7, 7, graine) * 16 - 8, 10);
    for (int k = 1; k <= 3; ++k) {
        p.setPen(QPen(QColor(0xE8, 0xF8, 0xFF, 170 - 40 * k), 1.0));
        p.drawEllipse(rond, 3.0 * k, 1.4 * k);
    }
    p.restore();

    // Glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(eau.left() + 8, eau.top() + 5, eau.width() * 0.45, 6));

    // Reeds at two corners.
    p.setPen(QPen(QColor(0x3E, 0x6A, 0x24), 1.2, Qt::SolidLine, Qt::RoundCap));
    auto roseaux = [&p](QPointF base, double sens) {
        for (int i = 0; i < 4; ++i) {
            const QPointF b = base + QPointF(i * 2.2 * sens, 0);
            p.drawLine(b, b + QPointF((i - 1.5) * 1.3, -7.0 - (i % 2) * 3));
        }
        p.setPen(QPen(QColor(0x6B, 0x45, 0x22), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base + QPointF(2.2 * sens, -9), base + QPointF(2.2 * sens + 0.3, -12));
        p.setPen(QPen(QColor(0x3E, 0x6A, 0x24), 1.2, Qt::SolidLine, Qt::RoundCap));
    };
    roseaux(QPointF(z.left() + 7, z.bottom() - 4), 1);
    roseaux(QPointF(z.right() - 7, z.top() + 15), -1);
}

// Wood grain over a zone given in board pixels; the painter draws in picture pixels.
void peindreBois(QPainter& p, const QRect& zone, QColor base, std::uint32_t graine, int e) {
    QImage bois(zone.size() * e, QImage::Format_RGB32);
    for (int py = 0; py < bois.height(); ++py) {
        auto* ligne = reinterpret_cast<QRgb*>(bois.scanLine(py));
        for (int px = 0; px < bois.width(); ++px) {
            const double x = double(px) / e, y = double(py) / e;
            const double veine =
                std::sin((y + zone.top()) * 0.55 +
                         bruitLisse(x + zone.left(), y + zone.top(), 31, graine) * 9);
            const double v =
                veine * 7 + (hasard(px, py, graine + 1) - 0.5) * 6 +
                (bruitLisse((x + zone.left()) * 0.2, y + zone.top(), 3, graine + 2) - 0.5) * 10;
            ligne[px] = qRgb(borne(base.red() + v), borne(base.green() + v * 0.7),
                             borne(base.blue() + v * 0.45));
        }
    }
    p.drawImage(zone.topLeft() * e, bois);
}

void peindreCadre(QPainter& p, int largeur, int hauteur, int e) {
    peindreBois(p, QRect(0, 0, largeur, hauteur), QColor(0x5A, 0x36, 0x1C), 21, e);
    // Outer bevel.
    const QColor clair(0x9A, 0x6A, 0x3E), sombre(0x24, 0x14, 0x08);
    remplir(p, 0, 0, largeur, 1, clair, e);
    remplir(p, 0, 0, 1, hauteur, clair, e);
    remplir(p, 0, hauteur - 1, largeur, 1, sombre, e);
    remplir(p, largeur - 1, 0, 1, hauteur, sombre, e);
}

// Vector painting in board pixels over a picture at scale e.
void aLEchelle(QPainter& p, int e) {
    if (e != 1) p.scale(e, e);
}

} // namespace

QImage imagePlateau(int e) {
    QImage image(444 * e, 444 * e, QImage::Format_RGB32);
    QPainter p(&image);
    peindreCadre(p, 444, 444, e);
    // Golden fillet right around the grid.
    const QColor filet(0xD8, 0xB0, 0x5A);
    const int cote = 10 * kCote + 2;
    remplir(p, kX0 - 1, kY0 - 1, cote, 1, filet, e);
    remplir(p, kX0 - 1, kY0 - 1, 1, cote, filet, e);
    remplir(p, kX0 - 1, kY0 + cote - 2, cote, 1, filet, e);
    remplir(p, kX0 + cote - 2, kY0 - 1, 1, cote, filet, e);
    p.end();

    peindreHerbe(image, e);

    p.begin(&image);
    peindreGrille(p, e);
    aLEchelle(p, e);
    peindreLac(p, caseRect(2, 4).united(caseRect(3, 5)), 31);
    peindreLac(p, caseRect(6, 4).united(caseRect(7, 5)), 37);
    p.end();
    chasserCle(image);
    return image;
}

QImage imagePlateauReserve(int e) {
    QImage image(624 * e, 444 * e, QImage::Format_RGB32);
    QPainter p(&image);
    peindreCadre(p, 624, 444, e);

    // Tray: darker wood, recessed slots.
    const QRect plateau(444, 1, 624 - 444 - 1, 442);
    peindreBois(p, plateau, QColor(0x3C, 0x22, 0x10), 41, e);
    aLEchelle(p, e);
    lisser(p);
    for (int c = 10; c < 14; ++c) {
        for (int r = 0; r < 10; ++r) {
            const QRectF fente(kReserveX + kCote * c + 1.5, kY0 + kCote * r + 1.5, kCote - 3,
                               kCote - 3);
            QLinearGradient g(fente.topLeft(), fente.bottomRight());
            g.setColorAt(0.0, QColor(0x12, 0x09, 0x03));
            g.setColorAt(1.0, QColor(0x2E, 0x1A, 0x0C));
            p.setPen(QPen(QColor(0x8A, 0x5E, 0x34, 200), 1.0));
            p.setBrush(g);
            p.drawRoundedRect(fente, 6, 6);
            p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(fente.adjusted(1.2, 1.2, -1.2, -1.2), 5, 5);
        }
    }
    p.end();

    // The board itself, pixel for pixel; the separator is its right frame
    // (x 438 … 443) followed by a dark groove and the lit edge of the tray.
    p.begin(&image);
    p.drawImage(0, 0, imagePlateau(e));
    remplir(p, 444, 1, 1, 442, QColor(0x10, 0x08, 0x03), e);
    remplir(p, 445, 1, 1, 442, QColor(0xB0, 0x80, 0x48), e);
    p.end();
    chasserCle(image);
    return image;
}

void genererPlateau(Ecrivain& sortie) {
    for (int e : {1, kDouble}) {
        sortie.bmp(nomEchelle(QStringLiteral("map.bmp"), e), imagePlateau(e));
        sortie.bmp(nomEchelle(QStringLiteral("map_reserve.bmp"), e), imagePlateauReserve(e));
    }
}

} // namespace kt
