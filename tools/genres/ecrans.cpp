// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: hand-over screens, splash screen, logo.
#include "commun.h"
#include "familles.h"
#include "pions.h"
#include "plateau.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace kt {

namespace {

// The title is the same in both languages: titreOr gets it directly, without going through
// enLangue.
const QString kTitre = QStringLiteral("Kel Tarvolen");

// Text with a soft dark shadow, centred in a rectangle.
void texteOmbre(QPainter& p, const QRectF& zone, const QString& texte, const QFont& f,
                QColor couleur, double decalage = 2.0) {
    p.setFont(f);
    // The shadow goes first, in translucent black, so that the real text painted afterwards covers
    // all but the offset rim.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(zone.translated(decalage, decalage), Qt::AlignCenter, texte);
    p.setPen(couleur);
    p.drawText(zone, Qt::AlignCenter, texte);
}

// Golden title with a dark outline and a warm glow.
void titreOr(QPainter& p, const QString& texte, const QFont& f, QPointF centre) {
    const QPainterPath chemin = texteCentre(texte, f, centre);
    // Stroke widths are fractions of the text height, so the large splash title and the smaller
    // logo title keep the same proportions.
    const double h = chemin.boundingRect().height();
    p.setBrush(Qt::NoBrush);
    // Four faint strokes of decreasing width, from 0.28 h down to 0.07 h, lie on top of each
    // other. Near the letters all four add up, at the rim a single one remains, and this makes the
    // glow fade outwards.
    for (int i = 4; i >= 1; --i) {
        p.setPen(QPen(QColor(0xFF, 0xB0, 0x30, 14), h * 0.07 * i, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(chemin);
    }
    // The stroke is centred on the letter edge and the fill painted last hides its inner half,
    // which leaves about 0.04 h of dark outline outside.
    p.setPen(QPen(QColor(0x2A, 0x18, 0x02), h * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin);
    const QRectF boite = chemin.boundingRect();
    // The drop from gold to a darker tone between 0.45 and 0.55 gives a sharp horizon across the
    // letters, as on polished metal.
    QLinearGradient g(boite.topLeft(), boite.bottomLeft());
    g.setColorAt(0.0, QColor(0xFF, 0xF6, 0xD0));
    g.setColorAt(0.45, kOr);
    g.setColorAt(0.55, QColor(0xD8, 0x9A, 0x22));
    g.setColorAt(1.0, QColor(0xFF, 0xE0, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(chemin);
}

// A token standing out of the picture, with its shadow.
void jetonOmbre(QPainter& p, QPointF centre, double cote, double angle, Camp camp, Genre genre) {
    p.save();
    // From here the origin is the middle of the token, so shadow and token turn together and the
    // shadow's offset is tilted with them.
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    // The shadow keeps its full darkness up to 0.6 of the radius, then fades to nothing at the
    // ellipse's edge. For a side of 128 the radius is about 79 and the fade starts at about 48.
    QRadialGradient ombre(QPointF(cote * 0.06, cote * 0.10), cote * 0.62);
    ombre.setColorAt(0.6, QColor(0, 0, 0, 140));
    ombre.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(ombre);
    p.drawEllipse(QPointF(cote * 0.06, cote * 0.10), cote * 0.62, cote * 0.62);
    peindrePion(p, QRectF(-cote / 2, -cote / 2, cote, cote), camp, genre);
    p.restore();
}

// Small golden diamond used as an ornament.
void losange(QPainter& p, QPointF c, double r) {
    QPainterPath l;
    l.moveTo(c + QPointF(0, -r));
    l.lineTo(c + QPointF(r, 0));
    l.lineTo(c + QPointF(0, r));
    l.lineTo(c + QPointF(-r, 0));
    l.closeSubpath();
    // Pen and brush stay changed on return, so a caller that goes on drawing must set its own.
    p.setPen(QPen(kOrFonce, 0.8));
    p.setBrush(kOr);
    p.drawPath(l);
}

// Golden rule with a diamond in the middle.
void filet(QPainter& p, double y, double gauche, double droite) {
    const double milieu = (gauche + droite) / 2;
    QLinearGradient g(QPointF(gauche, 0), QPointF(droite, 0));
    g.setColorAt(0.0, QColor(0xF6, 0xCF, 0x57, 0));
    g.setColorAt(0.5, kOr);
    g.setColorAt(1.0, QColor(0xF6, 0xCF, 0x57, 0));
    p.setPen(QPen(QBrush(g), 1.5));
    // Each half stops 9 short of the middle, and the diamond reaches 5, which leaves a gap of 4 on
    // both sides. From 70 to 366 the middle is 218: the lines end at 209 and resume at 227.
    p.drawLine(QPointF(gauche, y), QPointF(milieu - 9, y));
    p.drawLine(QPointF(milieu + 9, y), QPointF(droite, y));
    losange(p, QPointF(milieu, y), 5);
}

// --- hand-over screen -------------------------------------------------------

void fondChangement(QPainter& p, const QRectF& zone, const Teinte& t) {
    // The height is measured from 0 and not from the top of the zone, as are the weave's lines
    // below, so the zone has to start at the origin.
    QRadialGradient g(QPointF(zone.center().x(), zone.height() * 0.38), zone.width() * 0.75);
    g.setColorAt(0.0, t.clair);
    g.setColorAt(0.45, t.moyen);
    g.setColorAt(1.0, t.contour);
    p.fillRect(zone, g);

    // Fine diagonal weave.
    p.save();
    p.setClipRect(zone);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1.0));
    // Starting one full height to the left lets the 45° lines reach the lower left corner too.
    // Each step draws one line per slope, and the clip cuts what sticks out of the zone.
    for (double d = -zone.height(); d < zone.width(); d += 9) {
        p.drawLine(QPointF(d, 0), QPointF(d + zone.height(), zone.height()));
        p.drawLine(QPointF(d, zone.height()), QPointF(d + zone.height(), 0));
    }
    p.restore();
}

void bordureChangement(QPainter& p, const QRectF& zone, const Teinte& t) {
    p.setBrush(Qt::NoBrush);
    // A pen 6 wide is centred on its line: the inset of 3 puts its outer edge exactly on the
    // picture's edge.
    p.setPen(QPen(t.contour, 6));
    p.drawRect(zone.adjusted(3, 3, -3, -3));
    p.setPen(QPen(kOr, 2));
    p.drawRoundedRect(zone.adjusted(9, 9, -9, -9), 6, 6);
    p.setPen(QPen(QColor(0xF6, 0xCF, 0x57, 140), 1));
    p.drawRoundedRect(zone.adjusted(14.5, 14.5, -14.5, -14.5), 4, 4);
    // Same inset as the golden frame above, so that the diamonds sit on its corners; the two
    // values must change together.
    const double m = 9;
    for (QPointF coin : {zone.topLeft() + QPointF(m, m), zone.topRight() + QPointF(-m, m),
                         zone.bottomLeft() + QPointF(m, -m), zone.bottomRight() + QPointF(-m, -m)})
        losange(p, coin, 6);
}

// A picture of the given size in its own pixels, drawn at scale e: the painter
// then works in the picture's own pixels whatever the scale.
QImage imageEchelle(int largeur, int hauteur, int e) {
    // The pixels start uninitialised and the format has no alpha, so each picture must first cover
    // its whole surface, by a full-size gradient or a black fill.
    return QImage(largeur * e, hauteur * e, QImage::Format_RGB32);
}

void aLEchelle(QPainter& p, int e) {
    lisser(p);
    // The scale multiplies the one already on the painter, so this is to be called once per
    // painter, before drawing.
    if (e != 1) p.scale(e, e);
}

// The pictures with words are drawn twice: in French, and in English for res/en/.
QString enLangue(bool anglais, const char* francais, const char* english) {
    return QString::fromUtf8(anglais ? english : francais);
}

QImage ecranChangement(Camp camp, int e, bool en) {
    const Teinte t = teinte(camp);
    QImage image = imageEchelle(436, 435, e);
    QPainter p(&image);
    aLEchelle(p, e);
    const QRectF zone(0, 0, 436, 435);
    // The background must come first: it fills the whole zone and would erase anything drawn
    // before it.
    fondChangement(p, zone, t);
    bordureChangement(p, zone, t);

    // Halo and emblem.
    QRadialGradient halo(QPointF(218, 112), 95);
    halo.setColorAt(0.0, QColor(255, 255, 255, 70));
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(218, 112), 95, 95);
    jetonOmbre(p, QPointF(218, 110), 128, 0, camp, Genre::Cache);

    const QString nom = camp == Camp::Rouge ? enLangue(en, "Joueur rouge", "Red player")
                                            : enLangue(en, "Joueur bleu", "Blue player");
    texteOmbre(p, QRectF(20, 190, 396, 60), nom, police(44), Qt::white, 3);
    filet(p, 258, 70, 366);

    // The invitation, framed like a button.
    const QRectF bouton(58, 278, 320, 70);
    QLinearGradient gb(bouton.topLeft(), bouton.bottomLeft());
    gb.setColorAt(0.0, QColor(255, 255, 255, 60));
    gb.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.setPen(QPen(kOr, 1.6));
    p.setBrush(gb);
    p.drawRoundedRect(bouton, 14, 14);
    // The two lines of text share the button without overlapping: its top is 278, so the first
    // takes 284 to 312 and the second 312 to 340.
    texteOmbre(p, bouton.adjusted(0, 6, 0, -36),
               enLangue(en, "Cliquez ici pour commencer", "Click here to start"), police(20),
               Qt::white, 1.5);
    texteOmbre(p, bouton.adjusted(0, 34, 0, -8), enLangue(en, "votre tour", "your turn"),
               police(20), Qt::white, 1.5);

    // The warning is addressed to the opponent, hence the colours swapped from the name shown
    // above.
    const QString autre = camp == Camp::Rouge ? enLangue(en, "Joueur bleu", "Blue player")
                                              : enLangue(en, "Joueur rouge", "Red player");
    // The punctuation belongs to the translated part, because French puts a space before the colon
    // and English does not.
    texteOmbre(p, QRectF(24, 362, 388, 22),
               autre + enLangue(en, " : détournez le regard,", ": look away,"),
               police(14, false, true), QColor(255, 255, 255, 215), 1);
    texteOmbre(p, QRectF(24, 382, 388, 22),
               enLangue(en, "ce tour ne vous regarde pas !", "this turn is not yours to see!"),
               police(14, false, true), QColor(255, 255, 255, 215), 1);
    return image;
}

// --- splash screen ----------------------------------------------------------

// The board with a game under way, used for the splash screen.
QImage plateauEnJeu(int e) {
    QImage image = imagePlateau(e);
    QPainter p(&image);
    if (e != 1) p.scale(e, e);
    auto poser = [&p](int c, int r, Camp camp, Genre g) {
        // Cells are 43 wide with the first corner at (8, 9): column 4, row 5 starts at (180, 224).
        peindrePion(p, QRectF(8 + 43 * c, 9 + 43 * r, 43, 43), camp, g);
    };
    // The remainder test leaves scattered holes in the rows, the same at each run: cells (0, 0)
    // and (1, 1) give 0 and 10, both multiples of 5, and stay empty.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 3; ++r)
            if ((c * 7 + r * 3) % 5 != 0) poser(c, r, Camp::Bleu, Genre::Cache);
    poser(1, 3, Camp::Bleu, Genre::Cache);
    poser(5, 4, Camp::Bleu, Genre::Cache);
    poser(8, 3, Camp::Bleu, Genre::Cache);
    const Genre rouges[] = {Genre::Eclaireur, Genre::Sergent,    Genre::Bombe,   Genre::Capitaine,
                            Genre::Demineur,  Genre::Lieutenant, Genre::Colonel, Genre::Eclaireur,
                            Genre::Bombe,     Genre::Commandant};
    // Cell (0, 7) gives 7 % 6 = 1, so it is filled, with entry 21 % 10 = 1 of the table, a
    // Sergent.
    for (int c = 0; c < 10; ++c)
        for (int r = 7; r < 10; ++r)
            if ((c * 5 + r) % 6 != 0) poser(c, r, Camp::Rouge, rouges[(c + r * 3) % 10]);
    poser(4, 5, Camp::Rouge, Genre::Marechal);
    poser(0, 6, Camp::Rouge, Genre::General);
    // The loop left this cell empty, since (9 * 5 + 9) % 6 = 0, so the flag does not cover another
    // piece. The other single pieces stand in rows the loops do not touch.
    poser(9, 9, Camp::Rouge, Genre::Drapeau);
    poser(8, 6, Camp::Rouge, Genre::Espion);
    return image;
}

void plateauPerspective(QPainter& p, const QPolygonF& trapeze, int e) {
    const QImage plateau = plateauEnJeu(e);
    QPolygonF source;
    // The corners run clockwise from the top left, and the trapezium must list its own in the same
    // order or the board would come out twisted. The edge below also relies on it, taking corners
    // 2 and 3 as the bottom ones.
    source << QPointF(0, 0) << QPointF(plateau.width(), 0)
           << QPointF(plateau.width(), plateau.height()) << QPointF(0, plateau.height());
    QTransform t;
    QTransform::quadToQuad(source, trapeze, t);

    // The shadow reaches 14 below the board and the edge hides the first 12, so a strip of 2
    // remains visible.
    QPolygonF ombre = trapeze.translated(0, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawPolygon(ombre);

    // Thickness of the board's edge.
    QPolygonF tranche;
    tranche << trapeze[3] << trapeze[2] << trapeze[2] + QPointF(0, 12)
            << trapeze[3] + QPointF(0, 12);
    QLinearGradient g(trapeze[3], trapeze[3] + QPointF(0, 12));
    g.setColorAt(0, QColor(0x4A, 0x2C, 0x14));
    g.setColorAt(1, QColor(0x1E, 0x10, 0x06));
    p.setBrush(g);
    p.drawPolygon(tranche);

    p.save();
    // The second argument combines the perspective with the painter's scale instead of replacing
    // it. The source corners are in the board image's real pixels, so the enlarged board keeps its
    // detail.
    p.setTransform(t, true);
    p.drawImage(0, 0, plateau);
    p.restore();
}

QImage ecranAccueil(int e, bool en) {
    QImage image = imageEchelle(571, 535, e);
    image.fill(Qt::black);
    QPainter p(&image);
    aLEchelle(p, e);

    QRadialGradient lueur(QPointF(285, 300), 300);
    lueur.setColorAt(0.0, QColor(0x3A, 0x2A, 0x18));
    lueur.setColorAt(0.6, QColor(0x14, 0x0E, 0x08));
    lueur.setColorAt(1.0, Qt::black);
    p.fillRect(QRect(0, 0, 571, 535), lueur);

    QPolygonF trapeze;
    trapeze << QPointF(168, 168) << QPointF(403, 168) << QPointF(520, 418) << QPointF(51, 418);
    plateauPerspective(p, trapeze, e);

    // The tokens come after the board because they overlap its two lower corners.
    jetonOmbre(p, QPointF(92, 410), 96, -9, Camp::Rouge, Genre::Drapeau);
    jetonOmbre(p, QPointF(479, 410), 96, 8, Camp::Bleu, Genre::Cache);

    titreOr(p, kTitre, police(66), QPointF(285.5, 80));
    filet(p, 134, 110, 461);
    texteOmbre(
        p, QRectF(0, 472, 571, 40),
        enLangue(en, "Jeu de stratégie pour deux joueurs", "A strategy game for two players"),
        police(23, false), QColor(0xEE, 0xE4, 0xCC), 2);
    return image;
}

QImage logoAPropos(int e, bool en) {
    QImage image = imageEchelle(265, 248, e);
    image.fill(Qt::black);
    QPainter p(&image);
    aLEchelle(p, e);
    QRadialGradient lueur(QPointF(132, 90), 120);
    lueur.setColorAt(0.0, QColor(0x30, 0x24, 0x14));
    lueur.setColorAt(1.0, Qt::black);
    p.fillRect(QRect(0, 0, 265, 248), lueur);

    // Blue first: the red flag is meant to overlap it.
    jetonOmbre(p, QPointF(158, 82), 92, 10, Camp::Bleu, Genre::Cache);
    jetonOmbre(p, QPointF(106, 96), 92, -8, Camp::Rouge, Genre::Drapeau);
    titreOr(p, kTitre, police(34), QPointF(132.5, 182));
    filet(p, 208, 40, 225);
    texteOmbre(p, QRectF(0, 214, 265, 24), enLangue(en, "Jeu de stratégie", "Strategy game"),
               police(13, false), QColor(0xD8, 0xCC, 0xB0), 1);
    return image;
}

} // namespace

void genererEcrans(Ecrivain& sortie) {
    for (bool en : {false, true}) {
        // The language is set before any picture of the pass is drawn, then put back to French
        // after the loops for whatever runs next.
        fixeAnglais(en);
        // The file names are the same in both languages; the prefix keeps the English pictures
        // from overwriting the French ones.
        const QString dossier = en ? QStringLiteral("en/") : QString();
        for (int e : {1, kDouble}) {
            sortie.bmp(dossier + nomEchelle(QStringLiteral("change_rouge.bmp"), e),
                       ecranChangement(Camp::Rouge, e, en));
            sortie.bmp(dossier + nomEchelle(QStringLiteral("change_bleu.bmp"), e),
                       ecranChangement(Camp::Bleu, e, en));
            sortie.bmp(dossier + nomEchelle(QStringLiteral("splashscreen.bmp"), e),
                       ecranAccueil(e, en));
            sortie.bmp(dossier + nomEchelle(QStringLiteral("aboutlogo.bmp"), e),
                       logoAPropos(e, en));
        }
    }
    fixeAnglais(false);
}

} // namespace kt
