// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator.
//
// Usage: kt_genres <resdir> <embdir> <icondir>
// Draws every picture of the game from code and writes them into three
// folders: the run-time resources (BMP, CUR) into <resdir>, the pictures that
// are compiled into the program (PNG, CUR) into <embdir>, the program's icon
// at the usual desktop sizes (PNG) into <icondir>. Each picture the game shows
// is drawn twice: at its own size and at twice that size ("@2x").
#include "commun.h"
#include "familles.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// The offscreen platform complains about an unset XDG_RUNTIME_DIR, which is
// irrelevant here: keep the build log quiet about it.
void messages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (texte.startsWith(QLatin1String("QStandardPaths:"))) return;
    Q_UNUSED(type);
    Q_UNUSED(contexte);
    QTextStream(stderr) << texte << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(messages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream erreur(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        erreur << "usage : kt_genres <dossier res> <dossier embarque> <dossier icones>\n";
        return 2;
    }

    const QFontInfo info(kt::police(20));
    if (info.family() != QLatin1String("DejaVu Sans"))
        erreur << "kt_genres : attention, police « DejaVu Sans » introuvable (remplacée par « "
               << info.family() << " »)\n";

    kt::Ecrivain sortie(args.at(1), args.at(2), args.at(3));
    if (!sortie.preparer()) return 1;

    kt::genererPlateau(sortie);
    kt::genererPions(sortie);
    kt::genererEcrans(sortie);
    kt::genererCurseurs(sortie);
    kt::genererIcones(sortie);

    if (!sortie.reussi()) {
        erreur << "kt_genres : échec, certaines images n'ont pas été écrites\n";
        return 1;
    }
    return 0;
}
