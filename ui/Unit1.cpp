#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "game/Partie.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/Image.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <stdexcept>

TSplashScreen* SplashScreen = nullptr;

// A thin tool-window border that shows the caption and no title-bar button.
TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Bienvenue dans `Kel Tarvolen´"));
    setFixedSize(571, 535);
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
    setAutoFillBackground(true);
    Splash = new TImage(this);
    Splash->setAcceptDrops(false);
    Splash->FixeCentre(true);
    Splash->setGeometry(0, 0, 571, 535);
    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TSplashScreen::SplashClick);
    connect(Splash, &TImage::Clique, this, &TSplashScreen::SplashClick);
    if (MainWindow && MainWindow->LitShowLogo()) {
        if (!Splash->ChargeImage(QStringLiteral("res/splashscreen.bmp")))
            throw std::runtime_error("Impossible de lire l'image « res/splashscreen.bmp ».");
        Application::Montre(this);
        Timer1->start();
    } else {
        close();
    }
}

void TSplashScreen::SplashClick() {
    Timer1->stop();
    close();
}

namespace Demarrage {

namespace {
// The run was given up after an error; the report has been shown.
bool abandon = false;

QString MessageDe(std::exception_ptr erreur) {
    try {
        std::rethrow_exception(erreur);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erreur inconnue.");
    }
}
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* destinataire, QEvent* e) {
    try {
        return QApplication::notify(destinataire, e);
    } catch (...) {
        Abandonne(MessageDe(std::current_exception()));
        return false;
    }
}

void RapporteErreur(const QString& message) {
    // The usual report of what went wrong, then the closing message.
    Dialogues::Message(message, QStringLiteral("Kel Tarvolen"), Dialogues::TIcone::Erreur);
    Dialogues::Erreur(QStringLiteral(
        "Ce programme n'a pas vraiment provoqué d'erreur, mais il va quand même être fermé, "
        "et ceci pour suivre l'esprit Windows."));
}

void Abandonne(const QString& message) {
    // What fails while the first report is up, or while the loops wind down, adds nothing.
    if (abandon) return;
    abandon = true;
    RapporteErreur(message);
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

namespace {

// Builds windows; on failure reports why, destroys every window and answers false.
template <typename Construction> bool Construit(Construction construction) {
    try {
        construction();
        return true;
    } catch (...) {
        RapporteErreur(MessageDe(std::current_exception()));
        DetruitFenetres();
        return false;
    }
}

// The main window and the splash screen: what the player sees first.
bool CreeFenetrePrincipale() {
    abandon = false;
    // The windows are laid out for a small 8-point font.
    QFont police = QApplication::font();
    police.setPointSizeF(8);
    QApplication::setFont(police);
    return Construit([] {
        MainWindow = new TMainWindow;
        MainWindow->VerifieImages();
        SplashScreen = new TSplashScreen;
    });
}

// The windows the player meets later; then, with every window there and before any game, the
// notice that the settings and scores are kept elsewhere when the program's folder is closed.
bool CreeDialogues() {
    const bool construits = Construit([] {
        OptionsDLG = new TOptionsDLG(MainWindow);
        AboutDLG = new TAboutDLG(MainWindow);
        StatWindow = new TStatWindow;
        CombatWindow = new TCombatWindow(MainWindow);
        ReseauWindow = new TReseauWindow(MainWindow);
        VainqueurWindow = new TVainqueurWindow(MainWindow);
        HighscoresWindow = new THighscoresWindow(MainWindow);
        StatWindow->setAttribute(Qt::WA_QuitOnClose, false);
        // The statistics are those of the main window's game in progress.
        StatWindow->FixeSource([f = MainWindow](TCompteurs& compteurs, TComptes& comptes) {
            if (!f->Partie) return false;
            compteurs = f->Partie->LitCompteurs();
            f->Partie->ComptePieces(comptes);
            return true;
        });
    });
    if (construits) Application::AnnonceDossierDonnees();
    return construits;
}

} // namespace

bool CreeFenetres() {
    return CreeFenetrePrincipale() && CreeDialogues();
}

void DetruitFenetres() {
    // The game goes first: its board lives among the main window's controls.
    if (MainWindow) MainWindow->RemplacePartie({});
    delete StatWindow;
    StatWindow = nullptr;
    delete SplashScreen;
    SplashScreen = nullptr;
    // The dialogs are children of the main window and go with it.
    delete MainWindow;
    MainWindow = nullptr;
    OptionsDLG = nullptr;
    AboutDLG = nullptr;
    CombatWindow = nullptr;
    ReseauWindow = nullptr;
    VainqueurWindow = nullptr;
    HighscoresWindow = nullptr;
}

int Lance(const std::function<void()>& auDebut) {
    if (!CreeFenetrePrincipale()) return 0;
    try {
        if (!abandon) {
            MainWindow->show();
            if (SplashScreen->isVisible()) SplashScreen->raise();
            // The window reaches the screen first; the other windows are built while the
            // player looks at it. No input is taken before they are all there.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (...) {
        Abandonne(MessageDe(std::current_exception()));
    }
    if (!CreeDialogues()) return 0;
    try {
        if (!abandon) {
            if (auDebut) QTimer::singleShot(0, MainWindow, auDebut);
            QApplication::exec();
        }
    } catch (...) {
        Abandonne(MessageDe(std::current_exception()));
    }
    // Every way out goes through here: the game is destroyed, which closes its history.
    DetruitFenetres();
    return 0;
}

} // namespace Demarrage
