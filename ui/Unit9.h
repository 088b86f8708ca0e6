#pragma once

#include <QDialog>

// The high-score table.
class THighscoresWindow : public QDialog {
    Q_OBJECT
public:
    explicit THighscoresWindow(QWidget* parent = nullptr);
};

extern THighscoresWindow* HighscoresWindow;
