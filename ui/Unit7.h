#pragma once

#include <QDialog>

// The network game window. Nothing opens it: the program has no network function.
class TReseauWindow : public QDialog {
    Q_OBJECT
public:
    explicit TReseauWindow(QWidget* parent = nullptr);
};

extern TReseauWindow* ReseauWindow;
