// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenetres.h"

#include "platform/Image.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// Provides a panel that paints its own bevels, and small factories that place widgets at fixed
// pixel positions. The panel reserves one pixel of margin per bevel present, and paintEvent draws
// the outer bevel and then the inner one through Biseau, both in palette colours. Each factory
// gives its widget the parent passed in, which owns it under Qt's rules, so callers do not delete
// the result.
TPanneau::TPanneau(QWidget* parent, TBevelCut interieur, TBevelCut exterieur)
    : QFrame(parent), BevelInner(interieur), BevelOuter(exterieur) {
    setFrameStyle(QFrame::NoFrame);
    // Each comparison counts as 0 or 1: a raised inner and a lowered outer bevel give margins of 2
    // pixels, which keeps a layout's contents off the bevels.
    const int epaisseur = (interieur != bvNone) + (exterieur != bvNone);
    setContentsMargins(epaisseur, epaisseur, epaisseur, epaisseur);
}

namespace {
// One bevel around r: its top and left sides in one colour, its bottom and right sides
// (corners included) in the other.
void Biseau(QPainter& p, const QRect& r, TBevelCut coupe, const QColor& clair,
            const QColor& sombre) {
    if (coupe == bvNone) return;
    p.setPen(coupe == bvRaised ? clair : sombre);
    // These two lines stop one pixel short: in a box 10 wide, the top runs from 0 to 8 and pixel 9
    // belongs to the right side.
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(coupe == bvRaised ? sombre : clair);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}
} // namespace

void TPanneau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor clair = palette().color(QPalette::Light);
    const QColor sombre = palette().color(QPalette::Dark);
    QRect r = rect();
    Biseau(p, r, BevelOuter, clair, sombre);
    // Moves the inner bevel one pixel in: a 100 × 50 panel leaves it 98 × 48. Without an outer
    // bevel it sits on the edge itself.
    if (BevelOuter != bvNone) r.adjust(1, 1, -1, -1);
    Biseau(p, r, BevelInner, clair, sombre);
}

namespace Fenetres {

TPanneau* Panneau(QWidget* parent, int x, int y, int l, int h) {
    auto* p = new TPanneau(parent, bvRaised, bvLowered);
    p->setGeometry(x, y, l, h);
    return p;
}

TImage* ImagePiece(QWidget* parent, int x, int y) {
    auto* i = new TImage(parent);
    i->setAcceptDrops(false);
    i->FixeTransparent(true);
    i->FixeLimites(x, y, 43, 43);
    return i;
}

QLabel* EtiquetteCentree(QWidget* parent, const QString& texte, int x, int y, int l, int h) {
    auto* e = new QLabel(texte, parent);
    e->setAlignment(Qt::AlignCenter);
    e->setGeometry(x, y, l, h);
    return e;
}

QLabel* Etiquette(QWidget* parent, const QString& texte, int x, int y) {
    auto* e = new QLabel(texte, parent);
    e->move(x, y);
    // No layout sizes this label, so it takes the size of its text here; a later change of text
    // needs another call.
    e->adjustSize();
    return e;
}

QPushButton* BoutonImage(QWidget* parent, const QString& texte, const QString& image, int x, int y,
                         int l, int h, const QString& indice) {
    auto* b = new QPushButton(QIcon(":/embarque/" + image + ".png"), texte, parent);
    b->setGeometry(x, y, l, h);
    if (!indice.isEmpty()) b->setToolTip(indice);
    return b;
}

QFrame* Ligne(QWidget* parent, int x, int y, int l, int h) {
    auto* f = new QFrame(parent);
    // QFrame draws the line halfway down its box, so h sets the room around it and not its
    // thickness.
    f->setFrameStyle(QFrame::HLine | QFrame::Raised);
    f->setGeometry(x, y, l, h);
    return f;
}

} // namespace Fenetres
