// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: program icon, tool-bar texture,
// tool-bar and menu icons, button and tab pictures (PNG with alpha).
//
// The small icons are drawn straight at 16 × 16: one-pixel strokes sit on
// pixel centres (x.5) so that they stay crisp. Their twins at 32 × 32 for
// high-density screens are the same drawings at twice the scale, where the
// strokes become two pixels wide on whole pixels, just as crisp.
#include "commun.h"
#include "familles.h"
#include "pions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace kt {

namespace {

using Dessin = std::function<void(QPainter&)>;

const QColor kEncre(0x1E, 0x24, 0x2C);
const QColor kVert(0x2E, 0xA0, 0x3A);
const QColor kVertFonce(0x14, 0x5A, 0x1C);
const QColor kRouge(0xD8, 0x2A, 0x22);
const QColor kRougeFonce(0x70, 0x0C, 0x08);
const QColor kBleu(0x2C, 0x6E, 0xD8);
const QColor kBleuFonce(0x10, 0x30, 0x70);

QImage dessiner(int cote, const Dessin& dessin, int echelle = 1) {
    QImage image = imageVide(cote * echelle, cote * echelle);
    QPainter p(&image);
    lisser(p);
    // The drawing keeps working in units of `cote` whatever the scale: a 16-unit icon at scale 2
    // fills 32 pixels, with its strokes doubled too.
    if (echelle != 1) p.scale(echelle, echelle);
    dessin(p);
    return image;
}

QPen trait(QColor couleur, double largeur = 1.0) {
    return QPen(couleur, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The two points are in the coordinates of the shape being filled. Beyond them the gradient
// continues with its end colours, so they need not enclose the shape exactly.
QLinearGradient degrade(QPointF a, QPointF b, QColor debut, QColor fin) {
    QLinearGradient g(a, b);
    g.setColorAt(0, debut);
    g.setColorAt(1, fin);
    return g;
}

QPainterPath polygone(std::initializer_list<QPointF> points) {
    QPainterPath chemin;
    bool premier = true;
    for (QPointF pt : points) {
        if (premier)
            chemin.moveTo(pt);
        else
            chemin.lineTo(pt);
        premier = false;
    }
    // Closing adds the last edge back to the first point, so callers do not repeat that point, and
    // the outline gets a proper join there.
    chemin.closeSubpath();
    return chemin;
}

// --- shared motifs -----------------------------------------------------------

void pastille(QPainter& p, QColor clair, QColor fonce, const QString& signe) {
    p.setPen(trait(fonce));
    p.setBrush(degrade(QPointF(0, 1), QPointF(0, 15), clair, fonce));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    // The translucent white ellipse is a reflection on the upper half. The sign is painted after
    // it and so stays plain white.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(3.5, 2.2, 9, 5));
    p.setBrush(Qt::white);
    p.drawPath(texteCentre(signe, police(11), QPointF(8, 8.2)));
}

void aide(QPainter& p) {
    pastille(p, QColor(0x5C, 0xA8, 0xF0), QColor(0x18, 0x4C, 0xA0), QStringLiteral("?"));
}

void pion(QPainter& p, QPointF base, double echelle, QColor clair, QColor fonce) {
    p.save();
    // The piece is described around its foot: it goes from 11.7 above the base to 0.5 below it,
    // before the half stroke. At scale 1.15 on y = 14.5 that gives about 1 to 15, nearly the whole
    // icon.
    p.translate(base);
    p.scale(echelle, echelle);
    QPainterPath corps = polygone(
        {{-2.2, -6}, {2.2, -6}, {3.6, -1.2}, {5, -1}, {5, 0.5}, {-5, 0.5}, {-5, -1}, {-3.6, -1.2}});
    QPainterPath tete;
    tete.addEllipse(QPointF(0, -8.5), 3.2, 3.2);
    // Dividing by the scale cancels the painter's enlargement, so the outline is one unit wide on
    // pieces of all sizes: at 0.55 the pen is 1.82, and 1.82 * 0.55 = 1.
    p.setPen(trait(fonce, 1.0 / echelle));
    p.setBrush(degrade(QPointF(-4, -11), QPointF(4, 0), clair, fonce));
    // Head and body are merged first, otherwise the outline of one would cut across the other at
    // the neck.
    p.drawPath(corps.united(tete));
    p.restore();
}

void pionRouge(QPainter& p) {
    pion(p, QPointF(8, 14.5), 1.15, QColor(0xFF, 0x80, 0x70), kRougeFonce);
}
void pionBleu(QPainter& p) {
    pion(p, QPointF(8, 14.5), 1.15, QColor(0x80, 0xB8, 0xFF), kBleuFonce);
}

void coche(QPainter& p) {
    // The tick is a closed outline of six points and not a thick stroke, so that it can have both
    // a border and a gradient.
    const QPainterPath v =
        polygone({{1.5, 8.5}, {4.5, 5.8}, {6.8, 8.2}, {12.5, 1.8}, {15, 4.6}, {6.8, 13.8}});
    p.setPen(trait(kVertFonce));
    p.setBrush(
        degrade(QPointF(0, 2), QPointF(0, 14), QColor(0x7C, 0xE0, 0x6A), QColor(0x1C, 0x88, 0x28)));
    p.drawPath(v);
}

void croix(QPainter& p) {
    QPainterPath x;
    x.moveTo(3.5, 3.5);
    x.lineTo(12.5, 12.5);
    x.moveTo(12.5, 3.5);
    x.lineTo(3.5, 12.5);
    // Both bars are drawn in the dark colour before either gets the light one. The crossing stays
    // free of dark lines, and a border of (4.6 - 2.8) / 2 = 0.9 remains all round.
    p.setPen(QPen(kRougeFonce, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(x);
    p.setPen(QPen(QColor(0xF0, 0x4A, 0x3C), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(x);
}

void dossier(QPainter& p) {
    const QColor bord(0x8A, 0x5C, 0x08);
    p.setPen(trait(bord));
    p.setBrush(QColor(0xE8, 0xB8, 0x40));
    // Painted from back to front: the rear flap with its tab, the sheet of paper, then the front
    // flap, which hides the bottom of the sheet.
    p.drawPath(polygone({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 6, 9, 3));
    p.setPen(trait(bord));
    p.setBrush(
        degrade(QPointF(0, 7), QPointF(0, 14), QColor(0xFF, 0xE2, 0x7A), QColor(0xF0, 0xB0, 0x30)));
    p.drawPath(polygone({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void graphique(QPainter& p) {
    p.setPen(trait(kEncre));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
    const struct {
        double x, haut;
        QColor c;
    } barres[] = {{3.5, 8.5, QColor(0x3C, 0x8C, 0xE8)},
                  {7.5, 3.5, QColor(0x3C, 0xB8, 0x48)},
                  {11.5, 6.5, QColor(0xE8, 0x50, 0x3C)}};
    for (const auto& b : barres) {
        p.setPen(trait(b.c.darker(190)));
        p.setBrush(degrade(QPointF(b.x, 0), QPointF(b.x + 3, 0), b.c.lighter(140), b.c));
        // `haut` is the top of the bar, and the bottom is always 13.5, one unit above the axis at
        // 14.5. For the middle bar, 14.5 - 3.5 - 1 = 10 high.
        p.drawRect(QRectF(b.x, b.haut, 3, 14.5 - b.haut - 1.0));
    }
}

void coupe(QPainter& p) {
    const QColor bord(0x7A, 0x50, 0x00);
    // The handles are full ellipses; the vase drawn later covers their inner part. As with the
    // cross, a wide dark stroke under a thin golden one makes the border.
    QPainterPath anses;
    anses.addEllipse(QPointF(3.6, 5.5), 2.4, 2.6);
    anses.addEllipse(QPointF(12.4, 5.5), 2.4, 2.6);
    p.setPen(QPen(bord, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(anses);
    p.setPen(QPen(kOr, 1.2));
    p.drawPath(anses);
    QPainterPath vase;
    // The outline goes down the right side and back up the left one, mirrored around x = 8: 12.5
    // answers 3.5, 9 answers 7, 11.5 answers 4.5. A point moved on one side needs its twin moved
    // too.
    vase.moveTo(3.5, 1.5);
    vase.lineTo(12.5, 1.5);
    vase.cubicTo(12.5, 7, 10.5, 9.5, 9, 10);
    vase.lineTo(9, 11.5);
    vase.lineTo(11.5, 13);
    vase.lineTo(11.5, 14.5);
    vase.lineTo(4.5, 14.5);
    vase.lineTo(4.5, 13);
    vase.lineTo(7, 11.5);
    vase.lineTo(7, 10);
    vase.cubicTo(5.5, 9.5, 3.5, 7, 3.5, 1.5);
    vase.closeSubpath();
    p.setPen(trait(bord));
    p.setBrush(degrade(QPointF(3, 0), QPointF(13, 0), kOrClair, QColor(0xD8, 0x98, 0x18)));
    p.drawPath(vase);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRect(QRectF(5, 2.5, 1.2, 4.5));
}

void triangle(QPainter& p, double x, double largeur, QColor clair, QColor fonce) {
    p.setPen(trait(fonce));
    p.setBrush(degrade(QPointF(0, 2), QPointF(0, 14), clair, fonce));
    // The height is fixed, from 2.5 to 13.5, and `barre` uses the same span, so the two line up
    // when placed side by side.
    p.drawPath(polygone({{x, 2.5}, {x + largeur, 8}, {x, 13.5}}));
}

void barre(QPainter& p, double x, QColor clair, QColor fonce) {
    p.setPen(trait(fonce));
    p.setBrush(degrade(QPointF(0, 2), QPointF(0, 14), clair, fonce));
    p.drawRoundedRect(QRectF(x, 2.5, 3, 11), 0.8, 0.8);
}

void porte(QPainter& p) {
    p.setPen(trait(QColor(0x3C, 0x24, 0x10)));
    p.setBrush(QColor(0x6A, 0x46, 0x26));
    p.drawRect(QRectF(1.5, 1.5, 9, 13)); // frame
    p.setBrush(
        degrade(QPointF(3, 0), QPointF(9, 0), QColor(0xC8, 0x88, 0x48), QColor(0x8A, 0x54, 0x28)));
    // The right edge of the leaf is taller than the left one, which makes the door look ajar.
    p.drawPath(polygone({{2.5, 2.5}, {8.5, 1.5}, {8.5, 14.5}, {2.5, 14}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kOr);
    p.drawEllipse(QPointF(7.2, 8.5), 0.9, 0.9);
}

void flecheSortie(QPainter& p, QColor clair, QColor fonce) {
    // The tail starts at x = 6.5, inside the door frame that ends at 10.5, so the arrow has to be
    // painted after the door.
    const QPainterPath f = polygone({{6.5, 6.5},
                                     {10.5, 6.5},
                                     {10.5, 3.5},
                                     {15.5, 8.5},
                                     {10.5, 13.5},
                                     {10.5, 10.5},
                                     {6.5, 10.5}});
    p.setPen(trait(fonce));
    p.setBrush(degrade(QPointF(0, 4), QPointF(0, 13), clair, fonce));
    p.drawPath(f);
}

// A circular arrow around the centre, from angle `debut` over `etendue` degrees
// (counter-clockwise when positive), with its head at the end.
void flecheRonde(QPainter& p, double debut, double etendue, double rayon, QColor couleur,
                 QColor bord) {
    const QRectF cercle(8 - rayon, 8 - rayon, 2 * rayon, 2 * rayon);
    QPainterPath arc;
    // Moves to the start of the arc without drawing; arcTo alone would add a line from the path's
    // origin to it.
    arc.arcMoveTo(cercle, debut);
    arc.arcTo(cercle, debut, etendue);
    const double fin = (debut + etendue) * std::numbers::pi / 180.0;
    // Angles turn counter-clockwise but y grows downwards, hence the minus sign. For `defaut`, 330
    // - 280 = 50° with a radius of 5.2 puts the end at about (11.3, 4.0), at the upper right.
    const QPointF bout(8 + rayon * std::cos(fin), 8 - rayon * std::sin(fin));
    // Reverses the tangent for a clockwise arc, so the head points forwards. At 50° clockwise the
    // tangent is about (0.77, 0.64): to the right and down.
    const double sens = etendue > 0 ? 1 : -1;
    // Tangent direction of travel at the end of the arc (screen coordinates).
    const QPointF tangente(-std::sin(fin) * sens, -std::cos(fin) * sens);
    const QPointF normale(std::cos(fin), -std::sin(fin));
    // The tip goes 3.6 past the end of the arc and the base starts 0.8 before it, so that the head
    // overlaps the stroke without a gap.
    const QPainterPath tete =
        polygone({bout + tangente * 3.6, bout + normale * 3.6 - tangente * 0.8,
                  bout - normale * 3.6 - tangente * 0.8});
    p.setBrush(Qt::NoBrush);
    // Flat caps stop the stroke at the exact angle; round ones would lengthen the tail and spill
    // around the base of the head.
    p.setPen(QPen(bord, 3.8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(couleur, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(trait(bord, 1.0));
    p.setBrush(couleur);
    p.drawPath(tete);
}

void ecran(QPainter& p, QRectF zone) {
    p.setPen(trait(QColor(0x40, 0x44, 0x4C)));
    p.setBrush(QColor(0xB8, 0xBC, 0xC4));
    p.drawRoundedRect(zone, 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(degrade(zone.topLeft(), zone.bottomRight(), QColor(0x9C, 0xD0, 0xF4),
                       QColor(0x3C, 0x78, 0xB8)));
    // `moniteur` clips its content with this same inset of 1.5; changing one alone would let the
    // content run over the casing or stop short of the glass's edge.
    p.drawRect(zone.adjusted(1.5, 1.5, -1.5, -1.5));
}

// --- tool-bar icons ------------------------------------------------------------

void nouveau(QPainter& p) {
    p.setPen(trait(QColor(0x50, 0x58, 0x64)));
    p.setBrush(degrade(QPointF(3, 1), QPointF(13, 15), Qt::white, QColor(0xDC, 0xE2, 0xEA)));
    p.drawPath(polygone({{2.5, 0.5}, {9.5, 0.5}, {12.5, 3.5}, {12.5, 14.5}, {2.5, 14.5}}));
    p.setBrush(QColor(0xC8, 0xD0, 0xDA));
    // The folded corner repeats the three points of the page's cut corner, so both shapes must be
    // moved together.
    p.drawPath(polygone({{9.5, 0.5}, {9.5, 3.5}, {12.5, 3.5}}));
    p.setPen(trait(kOrFonce, 0.9));
    p.setBrush(degrade(QPointF(0, 6), QPointF(0, 15), kOrClair, QColor(0xF0, 0xA8, 0x10)));
    p.drawPath(etoile(QPointF(11, 10.8), 5, 0.45));
}

void engrenage(QPainter& p) {
    QPainterPath roue;
    roue.addEllipse(QPointF(8, 8), 5.2, 5.2);
    for (int i = 0; i < 8; ++i) {
        QPainterPath dent;
        // A tooth pointing up: it starts at 4 from the centre, inside the disc of radius 5.2, and
        // sticks out by 2.3. The overlap lets the union fuse them without a seam.
        dent.addRect(QRectF(-1.4, -7.5, 2.8, 3.5));
        QTransform t;
        // Points are transformed in the reverse order of the calls: the tooth is first rotated
        // around the origin, then moved to the centre of the icon.
        t.translate(8, 8);
        // Eight steps of 45° make the full turn. The extra 22.5° puts the vertical axis between
        // two teeth.
        t.rotate(i * 45.0 + 22.5);
        roue = roue.united(t.map(dent));
    }
    QPainterPath trou;
    trou.addEllipse(QPointF(8, 8), 2.1, 2.1);
    p.setPen(trait(QColor(0x30, 0x36, 0x40)));
    p.setBrush(degrade(QPointF(2, 1), QPointF(14, 15), QColor(0xE4, 0xE8, 0xEE),
                       QColor(0x78, 0x82, 0x90)));
    // The hole is cut out of the shape and not painted over, so the background shows through it.
    p.drawPath(roue.subtracted(trou));
}

void quitter(QPainter& p) {
    porte(p);
    flecheSortie(p, QColor(0xFF, 0x7A, 0x66), kRougeFonce);
}

void aPropos(QPainter& p) {
    pastille(p, QColor(0x5C, 0xA8, 0xF0), QColor(0x18, 0x4C, 0xA0), QStringLiteral("i"));
}

void composer(QPainter& p) {
    // A little board...
    p.setPen(trait(QColor(0x2C, 0x4A, 0x1A)));
    p.setBrush(QColor(0x78, 0xB0, 0x50));
    p.drawRect(QRectF(0.5, 4.5, 11, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x58, 0x90, 0x38));
    // A 3 × 3 chequerboard in the 10 × 10 inside of the frame: an even sum gives the five dark
    // squares, corners and centre, and the rest keep the light green beneath.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i + j) % 2 == 0)
                p.drawRect(QRectF(1 + i * 10.0 / 3, 5 + j * 10.0 / 3, 10.0 / 3, 10.0 / 3));
    p.setBrush(kRouge);
    // Column 1, row 2: the sum is odd, so the red square replaces a light one.
    p.drawRect(QRectF(1 + 10.0 / 3, 5 + 20.0 / 3, 10.0 / 3, 10.0 / 3));
    // ...and a pencil across it.
    p.save();
    // The pencil is drawn lying along the x axis, with its point at -8.2. The turn of -45° sends
    // that point to about (3.7, 13.3), at the lower left, onto the board.
    p.translate(9.5, 7.5);
    p.rotate(-45);
    p.setPen(trait(QColor(0x5A, 0x40, 0x10), 0.8));
    p.setBrush(degrade(QPointF(0, -1.8), QPointF(0, 1.8), QColor(0xFF, 0xE0, 0x60),
                       QColor(0xE0, 0x9A, 0x10)));
    p.drawRect(QRectF(-5, -1.8, 9, 3.6));
    p.setBrush(QColor(0xF0, 0x90, 0xA0));
    p.drawRect(QRectF(4, -1.8, 2.2, 3.6));
    p.setBrush(QColor(0xF0, 0xD8, 0xB0));
    p.drawPath(polygone({{-5, -1.8}, {-8.2, 0}, {-5, 1.8}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kEncre);
    p.drawPath(polygone({{-7, -0.7}, {-8.3, 0}, {-7, 0.7}}));
    p.restore();
}

void parchemin(QPainter& p) {
    const QColor bord(0x7A, 0x58, 0x28);
    p.setPen(trait(bord));
    p.setBrush(
        degrade(QPointF(3, 0), QPointF(13, 0), QColor(0xFC, 0xF0, 0xD0), QColor(0xE8, 0xD0, 0x98)));
    p.drawRect(QRectF(3.5, 2.5, 9, 11));
    p.setBrush(
        degrade(QPointF(0, 0), QPointF(0, 4), QColor(0xF0, 0xD8, 0xA0), QColor(0xB8, 0x8C, 0x48)));
    // The rolls come after the sheet, to hide its top and bottom edges.
    p.drawRoundedRect(QRectF(1.5, 0.5, 13, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(1.5, 12.5, 13, 3), 1.5, 1.5);
    p.setPen(trait(QColor(0x8A, 0x70, 0x48), 0.8));
    for (double y : {5.5, 7.5, 9.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
    // Small clock in the corner.
    p.setPen(trait(kBleuFonce));
    p.setBrush(Qt::white);
    // The white disc also hides the right end of the last line of writing, so the clock has to
    // follow the lines.
    p.drawEllipse(QPointF(11.5, 11), 3.6, 3.6);
    p.drawLine(QPointF(11.5, 11), QPointF(11.5, 8.8));
    p.drawLine(QPointF(11.5, 11), QPointF(13, 11.8));
}

void suivant(QPainter& p) {
    triangle(p, 2.5, 8, QColor(0x7C, 0xD8, 0x70), kVertFonce);
    barre(p, 11.5, QColor(0x7C, 0xD8, 0x70), kVertFonce);
}

void replayManuel(QPainter& p) {
    barre(p, 3.5, QColor(0x80, 0xB8, 0xFF), kBleuFonce);
    barre(p, 9.5, QColor(0x80, 0xB8, 0xFF), kBleuFonce);
}

void replayAuto(QPainter& p) {
    // The first triangle ends at x = 8 and the second begins at 7.5; they touch, so that both fit
    // in the 16 units.
    triangle(p, 0.5, 7.5, QColor(0x7C, 0xD8, 0x70), kVertFonce);
    triangle(p, 7.5, 7.5, QColor(0x7C, 0xD8, 0x70), kVertFonce);
}

void reseau(QPainter& p) {
    p.setPen(trait(QColor(0x50, 0x54, 0x5C), 1.2));
    // The cable is laid first, so that the screens and their bases cover its ends.
    p.drawLine(QPointF(4.5, 8), QPointF(4.5, 13.5));
    p.drawLine(QPointF(4.5, 13.5), QPointF(11.5, 13.5));
    p.drawLine(QPointF(11.5, 13.5), QPointF(11.5, 9));
    ecran(p, QRectF(0.5, 1.5, 8, 6.5));
    ecran(p, QRectF(7.5, 3.5, 8, 6.5));
    p.setPen(trait(QColor(0x40, 0x44, 0x4C)));
    p.setBrush(QColor(0xA0, 0xA4, 0xAC));
    p.drawRect(QRectF(2.5, 8, 4, 1.5));
    p.drawRect(QRectF(9.5, 10, 4, 1.5));
}

void disquette(QPainter& p) {
    p.setPen(trait(kBleuFonce));
    p.setBrush(
        degrade(QPointF(0, 1), QPointF(0, 15), QColor(0x50, 0x8C, 0xE8), QColor(0x1C, 0x48, 0xA0)));
    p.drawPath(polygone({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    p.setPen(trait(QColor(0x60, 0x68, 0x74)));
    p.setBrush(QColor(0xD8, 0xDC, 0xE2));
    p.drawRect(QRectF(4.5, 1.5, 7, 4.5)); // shutter
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x48, 0x54));
    p.drawRect(QRectF(8.5, 2.5, 2, 2.5));
    p.setPen(trait(QColor(0x80, 0x88, 0x94)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 8.5, 9, 6)); // label
    p.setPen(trait(QColor(0xB0, 0xB8, 0xC4), 0.8));
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
}

// A desk monitor: its screen (with `dedans` drawn on the glass, in the screen's own
// coordinates) on a neck and a foot.
void moniteur(QPainter& p, QRectF zone, const Dessin& dedans) {
    const QColor bord(0x40, 0x44, 0x4C);
    const double milieu = zone.center().x();
    p.setPen(trait(bord));
    p.setBrush(QColor(0xA0, 0xA4, 0xAC));
    p.drawRect(QRectF(milieu - 1, zone.bottom(), 2, 1.5));
    p.drawRoundedRect(QRectF(milieu - 3.5, zone.bottom() + 1.5, 7, 1.5), 0.6, 0.6);
    ecran(p, zone);
    p.save();
    // The clip is set before the origin moves, because `zone` is in the icon's coordinates. The
    // restore below removes both, and what the caller draws next is not cut.
    p.setClipRect(zone.adjusted(1.5, 1.5, -1.5, -1.5));
    p.translate(zone.topLeft());
    dedans(p);
    p.restore();
}

// Like "Nouveau jeu réseau", which shows the other side's computer: here the computer's
// screen, with blue's army on it, and a red piece in front of it.
void nouveauContreOrdinateur(QPainter& p) {
    moniteur(p, QRectF(5.5, 0.5, 10, 9), [](QPainter& q) {
        // In the screen's coordinates: with the zone at (5.5, 0.5) the base lands at (10.5, 9),
        // below the glass that ends at 8. The clip cuts off the foot, and the piece seems to rise
        // from behind the screen's edge.
        pion(q, QPointF(5, 8.5), 0.6, QColor(0xC8, 0xE0, 0xFF), kBleuFonce);
    });
    // Drawn last and outside the monitor's clip, so that it stands in front of the screen.
    pion(p, QPointF(5, 15.5), 1.0, QColor(0xFF, 0x80, 0x70), kRougeFonce);
}

// Play through the Internet: a globe, its meridians and parallels, with a red and a blue
// piece on either side of it.
void internet(QPainter& p) {
    const QPointF centre(8, 7.5);
    p.setPen(trait(QColor(0x1C, 0x48, 0x80)));
    p.setBrush(degrade(QPointF(4, 2), QPointF(12, 14), QColor(0x9C, 0xD0, 0xF8),
                       QColor(0x30, 0x78, 0xC8)));
    p.drawEllipse(centre, 6.5, 6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(trait(QColor(0xE8, 0xF4, 0xFF, 200), 0.8));
    // An ellipse as tall as the globe but narrower: its two sides read as two curved meridians
    // meeting at the poles.
    p.drawEllipse(centre, 2.8, 6.5);
    p.drawLine(QPointF(8, 1), QPointF(8, 14));
    p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
    // Three units from the centre, the globe is about 5.8 wide on each side (the root of 6.5² -
    // 3²). The line stops at 5.4, just inside the outline.
    p.drawLine(QPointF(2.6, 4.5), QPointF(13.4, 4.5));
    p.drawLine(QPointF(2.6, 10.5), QPointF(13.4, 10.5));
    pion(p, QPointF(2.5, 15.5), 0.55, QColor(0xFF, 0x80, 0x70), kRougeFonce);
    pion(p, QPointF(13.5, 15.5), 0.55, QColor(0xC8, 0xE0, 0xFF), kBleuFonce);
}

// --- buttons and tabs ----------------------------------------------------------

// The computer's settings: a screen with a gear on it.
void ordinateur(QPainter& p) {
    moniteur(p, QRectF(0.5, 1.5, 15, 10), [](QPainter& q) {
        QPainterPath roue;
        // (7.5, 5) is the middle of the 15 × 10 screen, counted from its own corner and not from
        // the icon's.
        roue.addEllipse(QPointF(7.5, 5), 2.3, 2.3);
        for (int i = 0; i < 6; ++i) {
            // Same construction as `engrenage`, with six teeth every 60° and no outline, which
            // would fill the gaps at this size.
            QPainterPath dent;
            dent.addRect(QRectF(-0.8, -3.6, 1.6, 1.8));
            QTransform t;
            t.translate(7.5, 5);
            t.rotate(i * 60.0);
            roue = roue.united(t.map(dent));
        }
        QPainterPath trou;
        trou.addEllipse(QPointF(7.5, 5), 1.0, 1.0);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0xF4, 0xF8, 0xFC));
        q.drawPath(roue.subtracted(trou));
    });
}

void placer(QPainter& p) {
    // The piece stands on the left to leave the right side free for the arrow and the line that
    // marks the cell.
    pion(p, QPointF(6, 15), 1.05, QColor(0xFF, 0x80, 0x70), kRougeFonce);
    // Green arrow coming down onto its cell.
    p.setPen(trait(kVertFonce));
    p.setBrush(degrade(QPointF(0, 0), QPointF(0, 10), QColor(0x90, 0xE8, 0x80), kVert));
    p.drawPath(polygone(
        {{11, 0.5}, {14, 0.5}, {14, 5.5}, {15.8, 5.5}, {12.5, 9.5}, {9.2, 5.5}, {11, 5.5}}));
    p.setPen(trait(QColor(0x2C, 0x4A, 0x1A)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10.5, 14.5), QPointF(15, 14.5));
}

void de(QPainter& p, QPointF centre, double angle, int points) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(trait(QColor(0x40, 0x44, 0x50)));
    p.setBrush(degrade(QPointF(-4, -4), QPointF(4, 4), Qt::white, QColor(0xC8, 0xCC, 0xD6)));
    p.drawRoundedRect(QRectF(-4.5, -4.5, 9, 9), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kRouge);
    const double d = 2.2;
    QList<QPointF> pips;
    // 5 gives five pips; any other number gives the diagonal of three.
    if (points == 5)
        pips = {{-d, -d}, {d, -d}, {0, 0}, {-d, d}, {d, d}};
    else
        pips = {{-d, -d}, {0, 0}, {d, d}};
    for (QPointF pt : pips) p.drawEllipse(pt, 1.05, 1.05);
    p.restore();
}

void des(QPainter& p) {
    // The die showing three is painted first, so the upright one showing five lies over its
    // corner.
    de(p, QPointF(10.8, 5.2), 20, 3);
    de(p, QPointF(5.5, 10.5), 0, 5);
}

void epee(QPainter& p, double angle) {
    p.save();
    // The sword is drawn upright around the icon's centre, then tilted. Upright it would be too
    // long for the frame, from -0.6 to 16.9; at 45° its tip comes to about 1.9 from the edge.
    p.translate(8, 8);
    p.rotate(angle);
    p.setPen(trait(QColor(0x28, 0x30, 0x3C), 0.9));
    p.setBrush(degrade(QPointF(-1.6, 0), QPointF(1.6, 0), Qt::white, QColor(0x80, 0x8C, 0x9C)));
    p.drawPath(polygone({{-1.6, 2.5}, {-1.6, -6}, {0, -8.6}, {1.6, -6}, {1.6, 2.5}}));
    p.setPen(trait(QColor(0x5A, 0x36, 0x00), 0.9));
    p.setBrush(kOr);
    p.drawRoundedRect(QRectF(-4, 2.5, 8, 2), 0.8, 0.8);
    p.setBrush(QColor(0x8A, 0x48, 0x1C));
    p.drawRect(QRectF(-1, 4.5, 2, 2.6));
    p.setBrush(kOr);
    p.drawEllipse(QPointF(0, 7.6), 1.3, 1.3);
    p.restore();
}

void epees(QPainter& p) {
    epee(p, -45);
    epee(p, 45);
}

void fermer(QPainter& p) {
    // Same door and arrow as `quitter`, with blue instead of red to tell closing a window from
    // leaving the program.
    porte(p);
    flecheSortie(p, QColor(0x9C, 0xC8, 0xF8), kBleuFonce);
}

void defaut(QPainter& p) {
    // Clockwise from 330° to 50°, over the bottom, the left and the top: the gap of 80° is on the
    // right.
    flecheRonde(p, 330, -280, 5.2, QColor(0x3C, 0x86, 0xE8), kBleuFonce);
}

void rafraichir(QPainter& p) {
    // Two arcs half a turn apart, 200° to 50° and 20° to -130°, leave two equal gaps of 30°, in
    // which the heads extend.
    flecheRonde(p, 200, -150, 5.4, QColor(0x4C, 0xC0, 0x50), kVertFonce);
    flecheRonde(p, 20, -150, 5.4, QColor(0x4C, 0xC0, 0x50), kVertFonce);
}

void gomme(QPainter& p) {
    p.save();
    p.translate(8, 8.5);
    p.rotate(-35);
    p.setPen(trait(QColor(0x50, 0x30, 0x40)));
    p.setBrush(
        degrade(QPointF(0, -3), QPointF(0, 3), QColor(0xFF, 0xB0, 0xC0), QColor(0xD8, 0x60, 0x80)));
    // The two halves share the edge x = -1; they are turned together around the centre, so they
    // stay joined.
    p.drawRoundedRect(QRectF(-1, -3.5, 7.5, 7), 1, 1);
    p.setBrush(
        degrade(QPointF(0, -3), QPointF(0, 3), QColor(0x90, 0xC8, 0xFF), QColor(0x30, 0x70, 0xD0)));
    p.drawRoundedRect(QRectF(-6.5, -3.5, 5.5, 7), 1, 1);
    p.restore();
    // After the restore, so that the line under the eraser stays horizontal.
    p.setPen(trait(QColor(0x90, 0x90, 0x98), 0.9));
    p.drawLine(QPointF(1.5, 14.5), QPointF(8, 14.5));
}

void fenetre(QPainter& p) {
    p.setPen(trait(QColor(0x30, 0x40, 0x60)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 15, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(
        degrade(QPointF(0, 2), QPointF(0, 5), QColor(0x6C, 0xA8, 0xF0), QColor(0x28, 0x60, 0xC0)));
    p.drawRect(QRectF(1, 2, 14, 3.5));
    p.setBrush(QColor(0xE8, 0x50, 0x40));
    p.drawRect(QRectF(12, 2.7, 2.2, 2.1));
    p.setBrush(QColor(0xD8, 0xE0, 0xEC));
    p.drawRect(QRectF(2, 7, 4, 6.5));
    p.setPen(trait(QColor(0xA8, 0xB0, 0xBC), 0.8));
    for (double y : {8.0, 10.0, 12.0}) p.drawLine(QPointF(7.5, y), QPointF(13.5, y));
}

void pions(QPainter& p) {
    // Blue is painted first, a little smaller and higher, so it seems to stand behind the red
    // piece.
    pion(p, QPointF(10.5, 13), 0.95, QColor(0x80, 0xB8, 0xFF), kBleuFonce);
    pion(p, QPointF(6, 15), 1.05, QColor(0xFF, 0x80, 0x70), kRougeFonce);
}

// --- larger pictures -----------------------------------------------------------

// The program's icon in its 64 × 64 frame: the red flag over a hidden blue piece.
void dessinIcone(QPainter& p) {
    p.save();
    p.translate(38.5, 25);
    p.rotate(9);
    peindrePion(p, QRectF(-21.5, -21.5, 43, 43), Camp::Bleu, Genre::Cache);
    p.restore();
    // The first token's translation and rotation are dropped here; the second position is again
    // measured in the 64 × 64 frame.
    p.save();
    p.translate(27.5, 36.5);
    p.rotate(-7);
    p.setPen(Qt::NoPen);
    // The shadow lies between the two tokens: over the blue one, and under the red flag drawn
    // next.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(-20, -19, 43, 43), 9, 9);
    peindrePion(p, QRectF(-23.5, -23.5, 47, 47), Camp::Rouge, Genre::Drapeau);
    p.restore();
}

// The icon at a desktop size: below 32 pixels the two leaning tokens would blur into
// each other, so the small sizes show the red flag alone, upright and filling the frame.
QImage iconeBureau(int cote) {
    // Of the sizes asked for by `genererIcones`, 16, 22 and 24 get the single flag, and 32 and
    // above the two tokens.
    if (cote >= 32)
        return dessiner(cote, [cote](QPainter& p) {
            // The divisor is a floating-point number because whole division would give 0 for 48;
            // here 48 gives 0.75 and 256 gives 4.
            p.scale(cote / 64.0, cote / 64.0);
            dessinIcone(p);
        });
    return dessiner(cote, [cote](QPainter& p) {
        peindrePion(p, QRectF(0, 0, cote, cote), Camp::Rouge, Genre::Drapeau);
    });
}

// Brushed light metal, seamless: every noise wraps around the 64-pixel tile.
QImage texture() {
    constexpr int cote = 64;
    QImage image(cote, cote, QImage::Format_ARGB32);
    double stries[cote][cote];
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
            double somme = 0;
            // Averaging 13 neighbours along the row stretches the noise into horizontal streaks.
            // Adding `cote` before the remainder keeps the column positive: x = 0, k = -6 gives
            // 58, the other side of the tile.
            for (int k = -6; k <= 6; ++k) somme += hasard((x + k + cote) % cote, y, 51);
            // For noise running from 0 to 1, taking away 0.5 centres the mean on zero, so the
            // streaks lighten as much as they darken.
            stries[y][x] = somme / 13.0 - 0.5;
        }
    for (int y = 0; y < cote; ++y) {
        // The cast relies on the ARGB32 format chosen above, which stores one 32-bit QRgb per
        // pixel.
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // One value for the whole row, smoothed with the rows above and below; row 0 takes rows 63
        // and 1, which hides the joint between tiles.
        const double rangee = (hasard(y, 0, 52) + hasard((y + 1) % cote, 0, 52) +
                               hasard((y + cote - 1) % cote, 0, 52)) /
                                  3.0 -
                              0.5;
        for (int x = 0; x < cote; ++x) {
            // With noise from 0 to 1 the parts add up to at most 5, 9 and 1.5 either way, so the
            // grey stays between about 206 and 238.
            const double v = 222 + rangee * 10 + stries[y][x] * 18 + (hasard(x, y, 53) - 0.5) * 3;
            const int g = std::clamp(int(std::lround(v)), 0, 255);
            // A slightly cold tint: 222 becomes (219, 221, 225). The two subtractions have no
            // lower bound, so a much darker base grey would need one.
            ligne[x] = qRgb(g - 3, g - 1, std::min(255, g + 3));
        }
    }
    return image;
}

} // namespace

void genererIcones(Ecrivain& sortie) {
    for (int e : {1, kDouble})
        sortie.png(nomEchelle(QStringLiteral("icone.png"), e), dessiner(64, dessinIcone, e));
    sortie.png(QStringLiteral("texture.png"), texture());
    // The desktop's menus and task bars pick the size they need.
    for (int cote : {16, 22, 24, 32, 48, 64, 128, 256})
        sortie.icone(QStringLiteral("kel-tarvolen_%1.png").arg(cote), iconeBureau(cote));

    // The position in this table becomes the number in the file name, from outil_00 to outil_18. A
    // new drawing goes at the end: inserted earlier, it would shift the names of all those after
    // it.
    const Dessin outils[] = {
        nouveau,  engrenage,    quitter,    aPropos,   pionRouge, pionBleu,
        composer, aide,         dossier,    graphique, parchemin, coupe,
        suivant,  replayManuel, replayAuto, reseau,    disquette, nouveauContreOrdinateur,
        internet};
    int numero = 0;
    for (const Dessin& d : outils) {
        // Two digits, padded with a zero. The counter advances once per drawing, outside the loop
        // on scales, so both sizes share a number.
        const QString nom = QStringLiteral("outil_%1.png").arg(numero++, 2, 10, QLatin1Char('0'));
        for (int e : {1, kDouble}) sortie.png(nomEchelle(nom, e), dessiner(16, d, e));
    }

    // These files are found by name, so their order is free. Several drawings serve more than
    // once: the tick for two buttons, and the help, folder, chart and cup pictures also in the
    // tool bar.
    const std::pair<const char*, Dessin> boutons[] = {{"bouton_placer", placer},
                                                      {"bouton_auto", des},
                                                      {"bouton_valider", coche},
                                                      {"bouton_commencer", epees},
                                                      {"bouton_ok", coche},
                                                      {"bouton_fermer", fermer},
                                                      {"bouton_annuler", croix},
                                                      {"bouton_aide", aide},
                                                      {"bouton_defaut", defaut},
                                                      {"bouton_parcourir", dossier},
                                                      {"bouton_stats", graphique},
                                                      {"bouton_scores", coupe},
                                                      {"bouton_rafraichir", rafraichir},
                                                      {"bouton_effacer", gomme},
                                                      {"onglet_interface", fenetre},
                                                      {"onglet_jeu", pions},
                                                      {"onglet_ordinateur", ordinateur}};
    for (const auto& [nom, d] : boutons)
        for (int e : {1, kDouble})
            sortie.png(nomEchelle(QLatin1String(nom) + QStringLiteral(".png"), e),
                       dessiner(16, d, e));
}

} // namespace kt
