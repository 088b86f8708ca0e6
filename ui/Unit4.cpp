#include "Unit4.h"

TAboutDLG* AboutDLG = nullptr;

TAboutDLG::TAboutDLG(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("À propos de `Kel Tarvolen´"));
    setFixedSize(543, 305);
}
