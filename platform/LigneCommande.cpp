#include "LigneCommande.h"

#include "platform/Identite.h"

namespace LigneCommande {

TOptions Lit(const QStringList& arguments) {
    TOptions options;
    for (const QString& a : arguments) {
        if (a == QLatin1String("--version"))
            options.action = lcVersion;
        else if ((a == QLatin1String("--help") || a == QLatin1String("-h")) &&
                 options.action == lcJouer)
            options.action = lcAide;
        else if (a == QLatin1String("--contre-ordinateur"))
            options.contreOrdinateur = true;
    }
    return options;
}

QString TexteVersion() {
    return QStringLiteral("kel_tarvolen %1\n").arg(QString::fromUtf8(Identite::Version));
}

QString TexteAide() {
    return QStringLiteral(
        "Utilisation : kel_tarvolen [--contre-ordinateur]\n"
        "Kel Tarvolen, jeu de stratégie à rangs cachés pour deux joueurs sur un même écran.\n"
        "\n"
        "  --contre-ordinateur  commence une partie contre l'ordinateur\n"
        "  --version            affiche la version du jeu et s'arrête\n"
        "  -h, --help           affiche cette aide et s'arrête\n"
        "\n"
        "Page de manuel : man kel_tarvolen ; aide complète dans le jeu (touche F1).\n");
}

} // namespace LigneCommande
