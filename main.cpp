#include "ui/Unit1.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    Demarrage::TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kel Tarvolen"));
    // Qt's own French texts, so that the message boxes answer "Oui" and "Non".
    QTranslator qtFrancais;
    if (qtFrancais.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrancais);
    return Demarrage::Lance();
}
