// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: the hand cursor shown over a piece that
// can be picked up. (The piece cursors are written with the pieces.)
#include "curseurs.h"
#include "commun.h"
#include "familles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace kt {

namespace {

QPainterPath doigt(double x, double y, double largeur, double hauteur) {
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(x, y, largeur, hauteur), largeur / 2, largeur / 2);
    return chemin;
}

QPainterPath silhouetteMain() {
    QPainterPath main = doigt(7.5, 0.5, 5.6, 18);   // index, pointing up
    main = main.united(doigt(13.1, 9.0, 5.0, 10));  // middle knuckle
    main = main.united(doigt(18.1, 10.0, 5.0, 10)); // ring
    main = main.united(doigt(23.1, 11.5, 4.6, 9));  // little finger
    QPainterPath paume;
    paume.addRoundedRect(QRectF(7.5, 13.5, 20.2, 12.5), 4.5, 4.5);
    main = main.united(paume);
    QTransform t;
    t.translate(9.5, 21.0);
    t.rotate(38);
    main = main.united(t.map(doigt(-8.5, -2.6, 11, 5.2))); // thumb, up and to the left
    return main.simplified();
}

} // namespace

QImage imageMain(int echelle) {
    QImage image = imageVide(32 * echelle, 32 * echelle);
    QPainter p(&image);
    lisser(p);
    if (echelle != 1) p.scale(echelle, echelle);

    QLinearGradient gant(QPointF(4, 0), QPointF(28, 28));
    gant.setColorAt(0.0, Qt::white);
    gant.setColorAt(0.7, QColor(0xF2, 0xF2, 0xF2));
    gant.setColorAt(1.0, QColor(0xCC, 0xCC, 0xD2));
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gant);
    p.drawPath(silhouetteMain());

    // Creases between the folded fingers.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.1, 13.5), QPointF(13.1, 17.0));
    p.drawLine(QPointF(18.1, 14.0), QPointF(18.1, 17.5));
    p.drawLine(QPointF(23.1, 15.0), QPointF(23.1, 18.0));
    // Stitches on the back of the glove.
    p.setPen(QPen(QColor(0x80, 0x80, 0x88), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 20.5), QPointF(15.5, 23.5));
    p.drawLine(QPointF(20.5, 21), QPointF(20.5, 23.5));

    // Cuff.
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10.0, 25.2, 16.5, 5.6), 1.6, 1.6);
    p.setPen(QPen(QColor(0x90, 0x90, 0x98), 0.8));
    p.drawLine(QPointF(11.5, 28.0), QPointF(25.0, 28.0));
    return image;
}

void genererCurseurs(Ecrivain& sortie) {
    for (int e : {1, kDouble})
        sortie.curseurEmb(nomEchelle(QStringLiteral("curseur_main.cur"), e), imageMain(e),
                          kPointeMain * e);
}

} // namespace kt
