#include "ui/Unit1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kel Tarvolen"));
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
