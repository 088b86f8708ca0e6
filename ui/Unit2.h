#pragma once

#include <QDialog>

class TMainWindow;

// The options dialog.
class TOptionsDLG : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDLG(QWidget* parent = nullptr);
};

extern TOptionsDLG* OptionsDLG;

// Reads the settings file and applies every setting to the main window. Runs at the end of
// the main window's construction, before the dialog exists.
void ChargeOptions(TMainWindow* fenetre);
// Fills the dialog from the main window's settings and shows it.
void AfficheOptions(TMainWindow* fenetre);
