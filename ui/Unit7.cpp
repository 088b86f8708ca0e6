#include "Unit7.h"

TReseauWindow* ReseauWindow = nullptr;

TReseauWindow::TReseauWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nouveau jeu réseau"));
    setFixedSize(431, 226);
}
