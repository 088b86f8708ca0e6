#pragma once

#include <QDialog>

// The about box.
class TAboutDLG : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDLG(QWidget* parent = nullptr);
};

extern TAboutDLG* AboutDLG;
