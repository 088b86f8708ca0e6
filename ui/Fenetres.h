// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class TImage;

// How a bevel is cut: none, sunk into the window or standing out of it.
enum TBevelCut { bvNone, bvLowered, bvRaised };

// A panel framed by two bevels one pixel wide each: the outer one along its edge, the inner
// one just inside it. A raised bevel is light on its top and left sides and dark on the
// others; a lowered one the other way round.
class TPanneau : public QFrame {
    Q_OBJECT
public:
    TPanneau(QWidget* parent, TBevelCut interieur, TBevelCut exterieur);

    TBevelCut LitBevelInner() const { return BevelInner; }
    TBevelCut LitBevelOuter() const { return BevelOuter; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TBevelCut BevelInner;
    TBevelCut BevelOuter;
};

// Small building blocks shared by the game's windows.
namespace Fenetres {

// A panel with a raised inner and a lowered outer bevel.
TPanneau* Panneau(QWidget* parent, int x, int y, int l, int h);
// A 43 × 43 piece picture with a transparent background.
TImage* ImagePiece(QWidget* parent, int x, int y);
// A label whose text is centred in its box.
QLabel* EtiquetteCentree(QWidget* parent, const QString& texte, int x, int y, int l, int h);
QLabel* Etiquette(QWidget* parent, const QString& texte, int x, int y);
// A button with a picture from the program's resources ("bouton_ok").
QPushButton* BoutonImage(QWidget* parent, const QString& texte, const QString& image, int x, int y,
                         int l, int h, const QString& indice = QString());
// A raised horizontal line.
QFrame* Ligne(QWidget* parent, int x, int y, int l, int h);

} // namespace Fenetres
