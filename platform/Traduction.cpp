#include "Traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Traduction {

void ChargeQt() {
    static bool demandee = false;
    if (demandee || !QCoreApplication::instance()) return;
    demandee = true;
    // Lives as long as the program; installed on the application, which it outlives.
    static QTranslator qtFrancais;
    if (qtFrancais.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtFrancais);
}

} // namespace Traduction
