#include "Fenetres.h"

#include "platform/Image.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace Fenetres {

QFrame* Panneau(QWidget* parent, int x, int y, int l, int h) {
    auto* p = new QFrame(parent);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(2);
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
    f->setFrameStyle(QFrame::HLine | QFrame::Raised);
    f->setGeometry(x, y, l, h);
    return f;
}

} // namespace Fenetres
