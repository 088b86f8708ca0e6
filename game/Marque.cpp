// SPDX-License-Identifier: GPL-3.0-or-later
#include "Marque.h"

#include "Images.h"

#include <QPainter>

TMarque::TMarque(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(Geometrie::Case, Geometrie::Case);
}

void TMarque::paintEvent(QPaintEvent*) {
    // A golden frame with a dark edge on either side reads on grass, lake and pieces alike.
    QPainter p(this);
    p.setPen(QPen(QColor(40, 30, 0), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawRect(rect().adjusted(4, 4, -5, -5));
    p.setPen(QPen(QColor(255, 205, 40), 3));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
}
