#pragma once

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TImage;

// Small building blocks shared by the game's windows.
namespace Fenetres {

// A panel with a raised inner and a lowered outer bevel.
QFrame* Panneau(QWidget* parent, int x, int y, int l, int h);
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
