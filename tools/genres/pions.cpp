// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: the pieces.
//
// Every piece is drawn in a 43 × 43 frame: a bevelled token in the colour of
// its side, the rank number large on top and a small gold insignia below it.
// The Espion, the Bombe and the Drapeau carry a large emblem instead.
#include "pions.h"
#include "familles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace kt {

namespace {

// The token leaves a margin of 1 around itself in the 43-unit frame. Its painting and the cut-out
// outline of formePion both use this rectangle and radius, so they stay in step, but pionCurseur
// repeats the width 41 as a plain number and must follow any change here.
const QRectF kJeton(1, 1, 41, 41);
constexpr double kRayonJeton = 8.0;
// Only the centre of this zone is used, (21.5, 15), to place the rank number; the text is not
// fitted to the rectangle.
const QRectF kZoneNombre(4, 4, 35, 22);
const QRectF kZoneInsigne(6, 27, 31, 10);
const QColor kTraitOr(0x4A, 0x2E, 0x00);

// The gradient runs over the height of the zone passed in, so a thin bar and a tall crown both go
// through the full range from light to dark gold.
QBrush brosseOr(const QRectF& zone) {
    QLinearGradient g(zone.topLeft(), zone.bottomLeft());
    g.setColorAt(0.0, kOrClair);
    g.setColorAt(0.5, kOr);
    g.setColorAt(1.0, QColor(0xD0, 0x93, 0x1C));
    return g;
}

// Leaves its own pen and brush set on the painter, so callers that go on drawing must choose
// theirs again.
void peindreOr(QPainter& p, const QPainterPath& forme, double trait = 0.8) {
    p.setPen(QPen(kTraitOr, trait, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(brosseOr(forme.boundingRect()));
    p.drawPath(forme);
}

// --- token -----------------------------------------------------------------

void peindreJeton(QPainter& p, const Teinte& t) {
    // The token is built from back to front, each layer smaller than the one below, so what stays
    // uncovered forms the edges. The first layer leaves a dark outline 1 unit wide. No pen is used
    // in any layer, which keeps the widths equal to the insets.
    p.setPen(Qt::NoPen);
    p.setBrush(t.contour);
    p.drawRoundedRect(kJeton, kRayonJeton, kRayonJeton);

    // Bevelled rim: lit from the top left.
    const QRectF rebord = kJeton.adjusted(1, 1, -1, -1);
    QLinearGradient gr(rebord.topLeft(), rebord.bottomRight());
    gr.setColorAt(0.0, t.eclat);
    gr.setColorAt(0.45, t.clair);
    gr.setColorAt(1.0, t.fonce);
    p.setBrush(gr);
    p.drawRoundedRect(rebord, kRayonJeton - 1, kRayonJeton - 1);

    // Face, slightly sunk.
    const QRectF face = kJeton.adjusted(3.2, 3.2, -3.2, -3.2);
    // The dark shape shows around the face painted over it. The inset is 0.9 at the top left but
    // 0.6 at the bottom right, and the thicker shaded edge on the lit side makes the face look
    // sunk.
    p.setBrush(t.contour);
    p.drawRoundedRect(face, 5.5, 5.5);
    QLinearGradient gf(face.topLeft(), face.bottomLeft());
    gf.setColorAt(0.0, t.clair);
    gf.setColorAt(0.5, t.moyen);
    gf.setColorAt(1.0, t.fonce);
    p.setBrush(gf);
    p.drawRoundedRect(face.adjusted(0.9, 0.9, -0.6, -0.6), 5, 5);

    // Soft gloss on the upper half.
    const QRectF reflet(face.left() + 2, face.top() + 1.2, face.width() - 4, face.height() * 0.42);
    QLinearGradient gg(reflet.topLeft(), reflet.bottomLeft());
    gg.setColorAt(0.0, QColor(255, 255, 255, 70));
    gg.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gg);
    p.drawRoundedRect(reflet, 4, 4);
}

void peindreTexte(QPainter& p, const QString& texte, double taille, QPointF centre,
                  const Teinte& t) {
    // One path serves three passes whose order matters: an offset shadow, a contour stroke, then
    // the white fill. The stroke of 1.3 is centred on the path, so the fill hides its inner half
    // and about 0.65 remains visible outside, without thinning the glyph.
    const QPainterPath chemin = texteCentre(texte, police(taille, true), centre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(chemin.translated(0.9, 1.2));
    p.setPen(QPen(t.contour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(chemin);
}

// --- rank insignia (drawn in kZoneInsigne) --------------------------------

void couronne(QPainter& p, const QRectF& z) {
    // Heights are fractions of the zone, but widths are fixed units around its centre. With the
    // 10-unit zone ending at y 37, the middle point reaches 37 - 9.8 = 27.2.
    const double cx = z.center().x(), b = z.bottom(), h = z.height();
    QPainterPath c;
    c.moveTo(cx - 9, b);
    c.lineTo(cx - 10, b - h * 0.78);
    c.lineTo(cx - 5, b - h * 0.40);
    c.lineTo(cx, b - h * 0.98);
    c.lineTo(cx + 5, b - h * 0.40);
    c.lineTo(cx + 10, b - h * 0.78);
    c.lineTo(cx + 9, b);
    c.closeSubpath();
    peindreOr(p, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x10, 0x30));
    p.drawEllipse(QPointF(cx, b - 2.2), 1.3, 1.3);
    p.setBrush(QColor(0x10, 0x70, 0xD0));
    p.drawEllipse(QPointF(cx - 5, b - 2.2), 1.1, 1.1);
    p.drawEllipse(QPointF(cx + 5, b - 2.2), 1.1, 1.1);
}

// Centres the row by moving the first star back half of the total pitch. For n = 2, x0 is 21.5 -
// 5.75 = 15.75 and the second star lands at 27.25.
void etoiles(QPainter& p, const QRectF& z, int n) {
    const double r = 5.6, pas = 11.5;
    const double x0 = z.center().x() - pas * (n - 1) / 2.0;
    for (int i = 0; i < n; ++i)
        peindreOr(p, etoile(QPointF(x0 + pas * i, z.center().y() + 0.6), r, 0.44), 0.7);
}

// Stacks n bars centred vertically in the zone. Three bars take 3 × 2.4 + 2 × 1.3 = 9.8 of the 10
// units available; a fourth would need 13.5 and spill out.
void galons(QPainter& p, const QRectF& z, int n) {
    const double h = 2.4, ecart = 1.3, largeur = 22;
    const double total = n * h + (n - 1) * ecart;
    double y = z.center().y() - total / 2.0;
    for (int i = 0; i < n; ++i, y += h + ecart) {
        QPainterPath barre;
        barre.addRect(QRectF(z.center().x() - largeur / 2, y, largeur, h));
        peindreOr(p, barre, 0.6);
    }
}

// Unlike the bars, the chevrons hang from the top of the zone and are not centred for n. Their
// tips lie at y 28.5 and 32.7; a third would start at 36.9 and run down onto the rim.
void chevrons(QPainter& p, const QRectF& z, int n) {
    const double cx = z.center().x();
    for (int i = 0; i < n; ++i) {
        const double y = z.top() + 1.5 + i * 4.2;
        QPainterPath v;
        v.moveTo(cx - 9, y + 5);
        v.lineTo(cx, y);
        v.lineTo(cx + 9, y + 5);
        // The stroker turns the open V into a closed band that peindreOr can fill and outline.
        // Passing the V itself would fill the triangle between its arms.
        QPainterPathStroker s;
        s.setWidth(2.6);
        s.setJoinStyle(Qt::MiterJoin);
        s.setCapStyle(Qt::FlatCap);
        peindreOr(p, s.createStroke(v), 0.6);
    }
}

void pelle(QPainter& p, const QRectF& z) {
    const double y = z.center().y() + 0.5, x0 = z.center().x() - 13;
    QPainterPath manche;
    manche.addRoundedRect(QRectF(x0 + 3, y - 1.1, 15, 2.2), 1, 1);
    manche.addRoundedRect(QRectF(x0, y - 3.2, 2.6, 6.4), 1, 1); // grip
    manche.addRect(QRectF(x0 + 1.5, y - 1.1, 2.5, 2.2));
    QPainterPath fer;
    fer.moveTo(x0 + 17, y - 3.8);
    fer.lineTo(x0 + 22, y - 4.2);
    fer.quadTo(x0 + 28, y - 3.5, x0 + 27, y);
    fer.quadTo(x0 + 28, y + 3.5, x0 + 22, y + 4.2);
    fer.lineTo(x0 + 17, y + 3.8);
    fer.closeSubpath();
    p.setPen(QPen(kTraitOr, 0.7));
    p.setBrush(QColor(0x9A, 0x60, 0x2C));
    // The grip, shaft and joint overlap. Merging them removes the inner edges the pen would trace,
    // and the holes that the path's default odd-even fill would leave in the overlaps.
    p.drawPath(manche.simplified());
    QLinearGradient g(0, y - 4, 0, y + 4);
    g.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
    g.setColorAt(1, QColor(0x9A, 0xA4, 0xAE));
    p.setPen(QPen(QColor(0x20, 0x24, 0x2A), 0.7));
    p.setBrush(g);
    // Drawn after the handle so that the blade, which starts at x0 + 17, covers the shaft's end at
    // x0 + 18.
    p.drawPath(fer);
}

void botte(QPainter& p, const QRectF& z) {
    const double x = z.center().x() - 5, b = z.bottom();
    QPainterPath s;
    s.moveTo(x - 1, b - 10);
    s.lineTo(x + 6, b - 10);
    s.lineTo(x + 6.5, b - 4.5);
    s.quadTo(x + 13, b - 4, x + 14, b - 1.5);
    s.lineTo(x + 14, b);
    s.lineTo(x - 1.5, b);
    s.closeSubpath();
    peindreOr(p, s);
    // Speed lines behind the boot.
    p.setPen(QPen(kOrClair, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Each line starts 1.5 further right but all end at x - 4, so their lengths shrink downwards:
    // 7, 5.5, then 4.
    for (int i = 0; i < 3; ++i) {
        const double yy = b - 8 + i * 3;
        p.drawLine(QPointF(x - 11 + i * 1.5, yy), QPointF(x - 4, yy));
    }
}

// Draws the small sign under a rank number. Kinds without one fall to the default and draw
// nothing; peindrePion handles those in cases of its own and does not call this for them.
void insigne(QPainter& p, Genre g) {
    const QRectF& z = kZoneInsigne;
    switch (g) {
    case Genre::Marechal:
        couronne(p, z);
        break;
    case Genre::General:
        etoiles(p, z, 2);
        break;
    case Genre::Colonel:
        peindreOr(p, etoile(z.center() + QPointF(0, 0.3), 6.6, 0.44), 0.7);
        break;
    case Genre::Commandant:
        galons(p, z, 3);
        break;
    case Genre::Capitaine:
        galons(p, z, 2);
        break;
    case Genre::Lieutenant:
        galons(p, z, 1);
        break;
    case Genre::Sergent:
        chevrons(p, z, 2);
        break;
    case Genre::Demineur:
        pelle(p, z);
        break;
    case Genre::Eclaireur:
        botte(p, z);
        break;
    default:
        break;
    }
}

// --- large emblems -----------------------------------------------------------

void masque(QPainter& p, QPointF c) {
    // All points are offsets from c, and the outline is symmetrical about the vertical through it,
    // so a change on one side needs its mirror on the other.
    QPainterPath m;
    m.moveTo(c + QPointF(-14, -3));
    m.cubicTo(c + QPointF(-8, -7), c + QPointF(-3, -4), c + QPointF(0, -3.5));
    m.cubicTo(c + QPointF(3, -4), c + QPointF(8, -7), c + QPointF(14, -3));
    m.cubicTo(c + QPointF(15, 3), c + QPointF(10, 6), c + QPointF(6, 5.5));
    m.cubicTo(c + QPointF(3, 5), c + QPointF(1.5, 2), c + QPointF(0, 2));
    m.cubicTo(c + QPointF(-1.5, 2), c + QPointF(-3, 5), c + QPointF(-6, 5.5));
    m.cubicTo(c + QPointF(-10, 6), c + QPointF(-15, 3), c + QPointF(-14, -3));
    m.closeSubpath();
    QPainterPath yeux;
    yeux.addEllipse(c + QPointF(-6.3, 0.2), 3.4, 2.1);
    yeux.addEllipse(c + QPointF(6.3, 0.2), 3.4, 2.1);
    QLinearGradient g(c + QPointF(0, -6), c + QPointF(0, 6));
    g.setColorAt(0, QColor(0x4A, 0x4E, 0x58));
    g.setColorAt(1, QColor(0x0C, 0x0D, 0x10));
    p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0, 200), 0.8));
    p.setBrush(g);
    // The eyes are cut out of the mask, not painted on it, so the token's face shows through them.
    p.drawPath(m.subtracted(yeux));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF3, 0xB0));
    // Both pupils sit 0.3 to the right of their eye's centre (-6.3 to -6.0, 6.3 to 6.6), which
    // gives a slight sideways glance.
    p.drawEllipse(c + QPointF(-6.0, 0.3), 1.1, 1.1);
    p.drawEllipse(c + QPointF(6.6, 0.3), 1.1, 1.1);
}

// Shared by every painting call in this file: espion reads it at the moment it draws, so it has to
// be set before the picture is painted.
bool anglais = false;

// The letter is smaller than a rank number, 21 against 25, and sits one unit higher, to leave room
// for the mask centred at y 30.
void espion(QPainter& p, const Teinte& t) {
    peindreTexte(p, anglais ? QStringLiteral("S") : QStringLiteral("E"), 21, QPointF(21.5, 14), t);
    masque(p, QPointF(21.5, 30));
}

void bombe(QPainter& p) {
    const QPointF c(19.5, 25.5);
    const double r = 11.5;
    // Cap and fuse.
    p.save();
    // The cap is drawn upright above the origin, then turned 40 degrees clockwise about the bomb's
    // centre. It reaches inwards to r - 1.4, and the body painted later hides that part so the two
    // look joined.
    p.translate(c);
    p.rotate(40);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
    p.setBrush(QColor(0x70, 0x74, 0x7C));
    p.drawRoundedRect(QRectF(-3.2, -r - 3.2, 6.4, 4.6), 1, 1);
    p.restore();
    QPainterPath meche;
    // Repeats the cap's tilt without the rotated frame: 0.70 rad is about 40 degrees, so both
    // angles must change together. The distance r + 2.6 falls just inside the cap's outer edge at
    // r + 3.2, giving a start near (28.6, 14.7).
    const QPointF depart = c + QPointF(std::sin(0.70) * (r + 2.6), -std::cos(0.70) * (r + 2.6));
    meche.moveTo(depart);
    meche.cubicTo(depart + QPointF(3, -4), depart + QPointF(6, 0), depart + QPointF(8, -5.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xE8, 0xD9, 0xB0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(meche);

    // The gradient's centre is moved up and left to match the light on the token, and its radius
    // is 1.5 r so that the far side still lies within the range.
    QRadialGradient g(c + QPointF(-4, -4.5), r * 1.5);
    g.setColorAt(0.0, QColor(0x88, 0x8C, 0x96));
    g.setColorAt(0.35, QColor(0x30, 0x32, 0x38));
    g.setColorAt(1.0, QColor(0x05, 0x05, 0x07));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c + QPointF(-4.6, -5.2), 2.4, 1.6);

    // Spark.
    const QPointF etincelle = depart + QPointF(8, -5.5);
    // The spark is centred on the fuse's end point, so its offset must equal the last one in the
    // curve above. It has no outline because the pen was switched off for the highlight.
    p.setBrush(QColor(0xFF, 0x8A, 0x10));
    p.drawPath(etoile(etincelle, 5.2, 0.38));
    p.setBrush(QColor(0xFF, 0xF2, 0x60));
    p.drawPath(etoile(etincelle, 2.8, 0.45));
}

void drapeau(QPainter& p, const Teinte& t) {
    // Pole with a golden knob, planted in a small grassy mound.
    QLinearGradient gm(QPointF(12, 0), QPointF(16, 0));
    gm.setColorAt(0, QColor(0xF0, 0xE6, 0xD0));
    gm.setColorAt(1, QColor(0x6E, 0x5A, 0x3A));
    p.setPen(QPen(QColor(0x20, 0x18, 0x10), 0.6));
    p.setBrush(gm);
    p.drawRect(QRectF(12.6, 8.5, 2.6, 27));
    QPainterPath butte;
    butte.moveTo(6.5, 37.5);
    butte.cubicTo(9, 32.5, 18, 32, 21, 35);
    butte.cubicTo(23, 34, 27, 34.5, 29, 37.5);
    butte.closeSubpath();
    QLinearGradient gb(QPointF(0, 32), QPointF(0, 38));
    gb.setColorAt(0, QColor(0x7C, 0xC0, 0x4A));
    gb.setColorAt(1, QColor(0x2E, 0x62, 0x1A));
    p.setPen(QPen(QColor(0x14, 0x30, 0x0A), 0.6));
    p.setBrush(gb);
    // Painted over the pole, whose foot at y 35.5 disappears into the mound.
    p.drawPath(butte);
    QPainterPath boule;
    boule.addEllipse(QPointF(13.9, 7.5), 2.3, 2.3);
    peindreOr(p, boule, 0.6);

    // Waving cloth.
    QPainterPath toile;
    // The cloth starts at x 15.2, the pole's right edge (12.6 + 2.6). The lower edge is the upper
    // curve run backwards 14 units further down, which keeps the cloth equally high along the
    // wave.
    toile.moveTo(15.2, 9.5);
    toile.cubicTo(21, 6.5, 25, 12.5, 33.5, 9);
    toile.lineTo(33.5, 23);
    toile.cubicTo(25, 26.5, 21, 20.5, 15.2, 23.5);
    toile.closeSubpath();
    QLinearGradient gt(QPointF(15, 0), QPointF(34, 0));
    gt.setColorAt(0.0, QColor(0xFF, 0xFA, 0xE8));
    gt.setColorAt(0.5, QColor(0xFF, 0xE2, 0x7A));
    gt.setColorAt(1.0, QColor(0xE6, 0xB0, 0x30));
    p.setPen(QPen(kTraitOr, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gt);
    p.drawPath(toile);
    p.setPen(QPen(t.contour, 0.5));
    // The cloth is gold for both sides; the star takes the side's colour.
    p.setBrush(t.moyen);
    p.drawPath(etoile(QPointF(24.6, 16.2), 4.3, 0.45));
}

void blason(QPainter& p, const Teinte& t) {
    QPainterPath ecu;
    ecu.moveTo(12, 9.5);
    ecu.lineTo(31, 9.5);
    ecu.lineTo(31, 20);
    ecu.cubicTo(31, 28, 25, 32, 21.5, 34.5);
    ecu.cubicTo(18, 32, 12, 28, 12, 20);
    ecu.closeSubpath();
    QLinearGradient g(QPointF(0, 9), QPointF(0, 34));
    g.setColorAt(0, t.fonce);
    g.setColorAt(1, t.contour);
    p.setPen(QPen(kOr, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(ecu);
    // Two crossed golden lines and a centre dot: the same crest on every hidden piece.
    p.setPen(QPen(QColor(0xE8, 0xC2, 0x50, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 13), QPointF(27.5, 27));
    p.drawLine(QPointF(27.5, 13), QPointF(15.5, 27));
    p.setPen(QPen(kTraitOr, 0.6));
    p.setBrush(kOr);
    // The dot covers the point where the two lines cross, the midpoint (21.5, 20) of both.
    p.drawEllipse(QPointF(21.5, 20), 2.6, 2.6);
}

} // namespace

// Affects pictures painted from now on, through pionCle and pionCurseur as well as peindrePion;
// images already made keep their letter.
void fixeAnglais(bool oui) {
    anglais = oui;
}

// Ranks are named by their enum value, from "_1" for Marechal to "_9" for Eclaireur, so reordering
// the enum renames files and also changes the numbers painted on the pieces. The hidden face adds
// nothing to the base name.
QString suffixe(Genre genre) {
    switch (genre) {
    case Genre::Espion:
        return QStringLiteral("_espion");
    case Genre::Bombe:
        return QStringLiteral("_bombe");
    case Genre::Drapeau:
        return QStringLiteral("_drapeau");
    case Genre::Cache:
        return {};
    default:
        return QStringLiteral("_%1").arg(int(genre));
    }
}

QPainterPath formePion() {
    QPainterPath forme;
    forme.addRoundedRect(kJeton, kRayonJeton, kRayonJeton);
    return forme;
}

void peindrePion(QPainter& p, const QRectF& cible, Camp camp, Genre genre) {
    const Teinte t = teinte(camp);
    p.save();
    lisser(p);
    // Moving comes before scaling so that the offset counts in the target's units; the other way
    // round it would be multiplied by the scale. Width and height scale separately, so a target
    // that is not square stretches the piece.
    p.translate(cible.topLeft());
    p.scale(cible.width() / kCase, cible.height() / kCase);
    peindreJeton(p, t);
    switch (genre) {
    case Genre::Espion:
        espion(p, t);
        break;
    case Genre::Bombe:
        bombe(p);
        break;
    case Genre::Drapeau:
        drapeau(p, t);
        break;
    case Genre::Cache:
        blason(p, t);
        break;
    default:
        peindreTexte(p, QString::number(int(genre)), 25, kZoneNombre.center(), t);
        insigne(p, genre);
        break;
    }
    // Gives the caller back its transform, pen, brush and hints, which the helpers above change
    // freely.
    p.restore();
}

QImage pionCle(Camp camp, Genre genre, int echelle) {
    const int cote = kCase * echelle;
    QImage dessin = imageVide(cote, cote);
    {
        // The inner block ends the painter before the image is read for cutting out.
        QPainter p(&dessin);
        peindrePion(p, QRectF(0, 0, cote, cote), camp, genre);
    }
    QPainterPath forme = formePion();
    // The outline is in 43-unit coordinates and has to grow with the picture: at echelle 2 the
    // token's edges move from 1 and 42 to 2 and 84.
    if (echelle != 1) forme = QTransform::fromScale(echelle, echelle).map(forme);
    return decouper(dessin, forme, teinte(camp).contour);
}

QImage pionCurseur(Camp camp, Genre genre, int echelle) {
    QImage image = imageVide(32 * echelle, 32 * echelle);
    QPainter p(&image);
    // Works back from the wanted token width to the whole frame, because the token fills 41 of its
    // 43 units. At echelle 1 the frame is about 30.4 wide and the token runs from 1.5 to 30.5 in
    // the 32-pixel picture.
    const double cote = 29.0 * kCase / 41.0 * echelle; // the token itself spans about 29 px
    const double centre = 16.0 * echelle;
    peindrePion(p, QRectF(centre - cote / 2, centre - cote / 2, cote, cote), camp, genre);
    return image;
}

namespace {

// One piece's picture and drag cursor, at both sizes; the hot spot is the centre.
void ecrirePion(Ecrivain& sortie, const QString& nom, Camp camp, Genre genre) {
    for (int e : {1, kDouble}) {
        // The two files need separate drawings: the bitmap marks its outside with the key colour,
        // while the cursor keeps alpha and a smaller token.
        sortie.bmp(nomEchelle(nom + QStringLiteral(".bmp"), e), pionCle(camp, genre, e));
        sortie.curseurRes(nomEchelle(nom + QStringLiteral(".cur"), e), pionCurseur(camp, genre, e),
                          QPoint(16 * e, 16 * e));
    }
}

} // namespace

void genererPions(Ecrivain& sortie) {
    for (int e : {1, kDouble}) {
        // A cell picture without a token, filled entirely with the key colour.
        QImage vide(kCase * e, kCase * e, QImage::Format_RGB32);
        vide.fill(kCouleurCle);
        sortie.bmp(nomEchelle(QStringLiteral("pion_vide.bmp"), e), vide);
    }

    for (Camp camp : {Camp::Rouge, Camp::Bleu}) {
        const QString base = QStringLiteral("pion_") + nomCamp(camp);
        // The hidden face is written apart because kGenresVisibles leaves it out. That makes 13
        // faces per side, each giving four files.
        ecrirePion(sortie, base, camp, Genre::Cache);
        for (Genre genre : kGenresVisibles) ecrirePion(sortie, base + suffixe(genre), camp, genre);
    }
    // The spy carries a letter: the English twin says "S".
    fixeAnglais(true);
    // Only the spy is drawn again, since no other piece reads the language flag. The "en/" prefix
    // keeps these files from replacing the French ones of the same name.
    for (Camp camp : {Camp::Rouge, Camp::Bleu})
        ecrirePion(sortie, QStringLiteral("en/pion_") + nomCamp(camp) + suffixe(Genre::Espion),
                   camp, Genre::Espion);
    // Returns to the default so that a spy painted later in the same run gets the French letter.
    fixeAnglais(false);
}

} // namespace kt
