#pragma once

#include <QWidget>

class QTimer;
class TImage;

// The splash screen shown at start-up for three seconds, or until it is clicked.
class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    // Shows itself at once when the ShowLogo setting is on; throws when its picture cannot
    // be read, which ends the start-up.
    explicit TSplashScreen(QWidget* parent = nullptr);

    TImage* Splash;
    QTimer* Timer1;

public slots:
    void SplashClick();

protected:
    void paintEvent(QPaintEvent* e) override;
};

extern TSplashScreen* SplashScreen;

namespace Demarrage {

// Creates every window in order, the main window first. On failure reports the error and
// the closing message, destroys what was created and answers false.
bool CreeFenetres();
void DetruitFenetres();
// The whole run: windows, message loop, clean-up. Always answers 0.
int Lance();

} // namespace Demarrage
