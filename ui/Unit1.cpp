// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit8.h"
#include "Unit9.h"
#include "files/Reglages.h"
#include "game/Partie.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/FichierIni.h"
#include "platform/Image.h"
#include "platform/Traduction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <stdexcept>

TSplashScreen* SplashScreen = nullptr;

// A thin tool-window border that shows the caption and no title-bar button.
TSplashScreen::TSplashScreen(bool montrer, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("Bienvenue dans `Kel Tarvolen´"));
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
    if (montrer) {
        if (!Splash->ChargeImage(QStringLiteral("res/splashscreen.bmp")))
            throw std::runtime_error(
                tr("Impossible de lire l'image « res/splashscreen.bmp ».").toStdString());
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
        return QCoreApplication::translate("Demarrage", "Erreur inconnue.");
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
    Dialogues::Erreur(QCoreApplication::translate(
        "Demarrage",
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
    // The language, chosen in the settings file or the desktop's, before any text is made.
    Traduction::Applique(Traduction::Lit(
        TFichierIni(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier)))));
    // The windows are laid out for a small 8-point font.
    QFont police = QApplication::font();
    police.setPointSizeF(8);
    QApplication::setFont(police);
    return Construit([] {
        MainWindow = new TMainWindow;
        MainWindow->VerifieImages();
        SplashScreen = new TSplashScreen(MainWindow->LitShowLogo());
    });
}

// The windows the player meets later are made the first time they are needed, each handed
// here what it needs of the others: none of them reaches another by itself. Qt's own texts
// come with the first of them, or with the first menu opened.
void PrepareDialogues() {
    for (QMenu* menu : MainWindow->findChildren<QMenu*>())
        QObject::connect(menu, &QMenu::aboutToShow, menu, &Traduction::ChargeQt);
    OptionsDLG.Prepare([] {
        Traduction::ChargeQt();
        return new TOptionsDLG(MainWindow);
    });
    AboutDLG.Prepare([] {
        Traduction::ChargeQt();
        return new TAboutDLG(MainWindow);
    });
    StatWindow.Prepare([] {
        Traduction::ChargeQt();
        auto* f = new TStatWindow;
        f->setAttribute(Qt::WA_QuitOnClose, false);
        // The statistics are those of the main window's game in progress.
        f->FixeSource([principale = MainWindow](TCompteurs& compteurs, TComptes& comptes) {
            if (!principale->Partie) return false;
            compteurs = principale->Partie->LitCompteurs();
            principale->Partie->ComptePieces(comptes);
            return true;
        });
        return f;
    });
    CombatWindow.Prepare([] {
        Traduction::ChargeQt();
        return new TCombatWindow(MainWindow);
    });
    VainqueurWindow.Prepare([] {
        Traduction::ChargeQt();
        auto* f = new TVainqueurWindow(MainWindow);
        QObject::connect(f, &TVainqueurWindow::StatistiquesDemandees, f,
                         [] { Application::Montre(StatWindow); });
        QObject::connect(f, &TVainqueurWindow::TableDemandee, f,
                         [] { Dialogues::Modal(HighscoresWindow); });
        QObject::connect(f, &TVainqueurWindow::ScorePropose, f, [](int deplacements, int captures) {
            HighscoresWindow->ProposeScore(deplacements, captures);
        });
        return f;
    });
    HighscoresWindow.Prepare([] {
        Traduction::ChargeQt();
        auto* f = new THighscoresWindow(MainWindow);
        // The winner window counts its score as handed over once it is on disk.
        QObject::connect(f, &THighscoresWindow::ScoreEcrit, f, [] {
            if (TVainqueurWindow* vainqueur = VainqueurWindow.SiFaite()) vainqueur->ScoreEcrit();
        });
        return f;
    });
}

// No window is made any more: those made go with the main window (or here, for the one
// without a parent).
void OublieDialogues() {
    QWidget* statistiques = StatWindow.SiFaite();
    OptionsDLG.Oublie();
    AboutDLG.Oublie();
    StatWindow.Oublie();
    CombatWindow.Oublie();
    VainqueurWindow.Oublie();
    HighscoresWindow.Oublie();
    delete statistiques;
}

} // namespace

bool CreeFenetres() {
    if (!CreeFenetrePrincipale()) return false;
    PrepareDialogues();
    // Before any game, the notice that the settings and scores are kept elsewhere when the
    // program's folder is closed.
    Application::AnnonceDossierDonnees();
    return true;
}

void DetruitFenetres() {
    // The game goes first: its board lives among the main window's controls.
    if (MainWindow) MainWindow->RemplacePartie({});
    OublieDialogues();
    delete SplashScreen;
    SplashScreen = nullptr;
    delete MainWindow;
    MainWindow = nullptr;
}

int Lance(const std::function<void()>& auDebut) {
    if (!CreeFenetrePrincipale()) return 0;
    PrepareDialogues();
    try {
        if (!abandon) {
            MainWindow->show();
            if (SplashScreen->isVisible()) SplashScreen->raise();
            Application::AnnonceDossierDonnees();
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
