#include "Unit9.h"

THighscoresWindow* HighscoresWindow = nullptr;

THighscoresWindow::THighscoresWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Meilleurs scores"));
}
