// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoliceUnique.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace PoliceUnique {

namespace {

// Below this, text is no longer readable: a window whose boxes cannot hold its texts even
// there keeps it.
constexpr double PlusPetite = 6.0;
constexpr double Pas = 0.25;

// A control the program hid (the winner window's text for a blocked side while it shows a
// capture) is left out; the pages of a tab control that are not in front are not.
bool Compte(QWidget* controle, QWidget* fenetre) {
    for (QWidget* w = controle; w && w != fenetre; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget())) return false;
    return true;
}

// Every control is looked at, so that those sized to their text take the size tried.
bool Tout(QWidget* fenetre) {
    bool tient = true;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (Compte(w, fenetre) && !TexteTient(w)) tient = false;
    return tient;
}

class TGardien : public QObject {
public:
    explicit TGardien(QWidget* fenetre) : QObject(fenetre) {}

    bool eventFilter(QObject* objet, QEvent* e) override {
        auto* fenetre = static_cast<QWidget*>(parent());
        if (objet == fenetre) {
            if (e->type() == QEvent::Show) Ajuste(fenetre);
            // The window's own handler sets the new texts after this one sees the event.
            if (e->type() == QEvent::LanguageChange)
                QTimer::singleShot(0, fenetre, [fenetre] { Ajuste(fenetre); });
        }
        return false;
    }
};

} // namespace

bool TexteTient(QWidget* controle) {
    if (auto* l = qobject_cast<QLabel*>(controle)) {
        if (l->text().isEmpty()) return true;
        if (l->property("kt_taille_auto").toBool()) {
            l->adjustSize();
            return !l->parentWidget() || l->parentWidget()->rect().contains(l->geometry());
        }
        const QRect zone = l->contentsRect();
        if (l->wordWrap()) {
            const QRect texte =
                l->fontMetrics().boundingRect(QRect(0, 0, zone.width(), 100000),
                                              int(l->alignment()) | Qt::TextWordWrap, l->text());
            return texte.width() <= zone.width() && texte.height() <= zone.height();
        }
        return l->sizeHint().width() <= l->width();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(controle))
        return b->text().isEmpty() || b->sizeHint().width() <= b->width();
    if (auto* g = qobject_cast<QGroupBox*>(controle))
        return g->title().isEmpty() || g->minimumSizeHint().width() <= g->width();
    if (auto* t = qobject_cast<QTabBar*>(controle)) {
        const QWidget* onglets = qobject_cast<QTabWidget*>(t->parentWidget());
        return !onglets || t->sizeHint().width() <= onglets->width();
    }
    return true;
}

void Ajuste(QWidget* fenetre) {
    QFont police = QApplication::font(fenetre);
    const double normale = police.pointSizeF();
    if (normale <= 0) return; // a font in pixels: nothing to scale
    for (double taille = normale; taille >= PlusPetite; taille -= Pas) {
        police.setPointSizeF(taille);
        fenetre->setFont(police);
        if (Tout(fenetre)) return;
    }
}

void Garde(QWidget* fenetre) {
    fenetre->installEventFilter(new TGardien(fenetre));
    Ajuste(fenetre);
}

} // namespace PoliceUnique
