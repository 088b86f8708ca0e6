#include "files/Reglages.h"
#include "platform/Application.h"
#include "platform/Echelle.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Kel Tarvolen"));
    // Qt takes its scale factor when the application object is built: the display scale of
    // the settings file is read before, the program's folder found through its own file.
    Echelle::AppliqueAuDemarrage(
        Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier)));
    Demarrage::TApplication app(argc, argv);
    // The installed launcher "kel-tarvolen.desktop": desktops show its name and icon for the
    // window.
    QGuiApplication::setDesktopFileName(QStringLiteral("kel-tarvolen"));
    // Qt's own French texts, so that the message boxes answer "Oui" and "Non".
    QTranslator qtFrancais;
    if (qtFrancais.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrancais);
    return Demarrage::Lance();
}
