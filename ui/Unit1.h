// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>

class QTimer;
class TImage;

// The splash screen shown at start-up for three seconds, or until it is clicked.
class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    // Shows itself at once when `montrer` (the ShowLogo setting); throws when its picture
    // cannot be read then, which ends the start-up.
    explicit TSplashScreen(bool montrer, QWidget* parent = nullptr);

    TImage* Splash;
    QTimer* Timer1;

public slots:
    void SplashClick();
};

extern TSplashScreen* SplashScreen;

namespace Demarrage {

// The application object. An error that escapes an event handler stops here instead of
// tearing the program down: it is reported and the run ends as after any other failure.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* e) override;
};

// The report of an error that ends the program: the error's own message, then the closing
// message.
void RapporteErreur(const QString& message);
// Ends the run after an error: reports it (once, however many follow) and leaves every
// event loop, so that the run goes on to its clean-up.
void Abandonne(const QString& message);

// Creates the main window and the splash screen, and says how every other window is made
// when first needed (TFenetreDifferee): only this start-up code makes the windows and hands
// each what it needs of the others. On failure reports the error and the closing message,
// destroys what was created and answers false.
bool CreeFenetres();
// Destroys every window made; none is made afterwards.
void DetruitFenetres();
// The whole run: windows, message loop, clean-up. Always answers 0, whatever went wrong.
// `auDebut`, when given, runs once the main window shows, as the message loop starts (the
// launcher's "game against the computer").
int Lance(const std::function<void()>& auDebut = {});

} // namespace Demarrage
