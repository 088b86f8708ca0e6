// SPDX-License-Identifier: GPL-3.0-or-later
#include "LigneCommande.h"

#include "Traduction.h"
#include "platform/Identite.h"

namespace LigneCommande {
namespace {

// Qt's options for every program (QGuiApplication, QApplication) and those of its X11
// platform: the ones followed by a value take the next argument with them.
constexpr QLatin1String OptionsQtAvecValeur[] = {
    QLatin1String("-platform"),
    QLatin1String("-platformpluginpath"),
    QLatin1String("-platformtheme"),
    QLatin1String("-plugin"),
    QLatin1String("-qwindowgeometry"),
    QLatin1String("-qwindowicon"),
    QLatin1String("-qwindowtitle"),
    QLatin1String("-session"),
    QLatin1String("-style"),
    QLatin1String("-stylesheet"),
    QLatin1String("-display"),
    QLatin1String("-geometry"),
    QLatin1String("-title"),
    QLatin1String("-icon"),
    QLatin1String("-name"),
    QLatin1String("-visual"),
};
// A match here makes OptionQt return 0: the option is known, and the argument after it is read on
// its own.
constexpr QLatin1String OptionsQtSeules[] = {
    QLatin1String("-reverse"), QLatin1String("-widgetcount"), QLatin1String("-testability"),
    QLatin1String("-nograb"),  QLatin1String("-dograb"),      QLatin1String("-sync"),
};
// Written with their value after "=".
constexpr QLatin1String OptionsQtEgal[] = {
    QLatin1String("-style="),
    QLatin1String("-stylesheet="),
    QLatin1String("-qmljsdebugger="),
};

// How many arguments a Qt option takes with it (its value, if any), or -1 when `a` is not
// one of Qt's options. Qt reads each of them with one dash or two.
int OptionQt(const QString& a) {
    // Two dashes are brought down to the one the tables use: "--style" becomes "-style". The
    // comparisons are exact, case included.
    const QString o = a.startsWith(QLatin1String("--")) ? a.mid(1) : a;
    for (QLatin1String q : OptionsQtAvecValeur)
        if (o == q) return 1;
    for (QLatin1String q : OptionsQtSeules)
        if (o == q) return 0;
    // The value sits in the same argument, so a prefix is compared and nothing more is skipped:
    // "-style=fusion" gives 0, while "-style" alone matched the first table and gave 1.
    for (QLatin1String q : OptionsQtEgal)
        if (o.startsWith(q)) return 0;
    return -1;
}

} // namespace

// Reads the arguments in one pass, then picks the action. An argument without a leading dash is
// passed over, as is a lone "-".
TOptions Lit(const QStringList& arguments) {
    TOptions options;
    bool version = false;
    bool aide = false;
    // A Qt option's value is jumped over unread: in "-title --help", i moves past "--help", which
    // is then a title and asks for no help. When the value is missing at the end, i passes the
    // size and the loop stops.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Must come before the last test, which would take "--" for an unknown option. What
        // follows it is not looked at.
        if (a == QLatin1String("--")) break;
        if (a == QLatin1String("--version"))
            version = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            aide = true;
        else if (a == QLatin1String("--contre-ordinateur"))
            options.contreOrdinateur = true;
        else if (const int valeurs = OptionQt(a); valeurs >= 0)
            i += valeurs;
        else if (a.startsWith('-') && a != QLatin1String("-") && options.inconnue.isNull())
            options.inconnue = a;
    }
    // Decided after the loop so that the order typed does not matter: an unknown option wins over
    // the version, and the version over the help. The first unknown one is kept.
    if (!options.inconnue.isNull())
        options.action = lcErreur;
    else if (version)
        options.action = lcVersion;
    else if (aide)
        options.action = lcAide;
    return options;
}

QString TexteVersion() {
    return QStringLiteral("kel_tarvolen %1\n").arg(QString::fromUtf8(Identite::Version));
}

// The context given to the macro is the one lupdate files the text under, so it must stay equal to
// Terminal's first argument.
QString TexteAide() {
    return Traduction::Terminal(
        "LigneCommande",
        QT_TRANSLATE_NOOP(
            "LigneCommande",
            "Utilisation : kel_tarvolen [--contre-ordinateur]\n"
            "Kel Tarvolen, jeu de stratégie à rangs cachés pour deux joueurs sur un même écran.\n"
            "\n"
            "  --contre-ordinateur  commence une partie contre l'ordinateur\n"
            "  --version            affiche la version du jeu et s'arrête\n"
            "  -h, --help           affiche cette aide et s'arrête\n"
            "\n"
            "Page de manuel : man kel_tarvolen ; aide complète dans le jeu (touche F1).\n"));
}

QString TexteErreur(const QString& inconnue) {
    // The option is put in before the help is appended, so arg() does not touch the help text.
    return Traduction::Terminal("LigneCommande",
                                QT_TRANSLATE_NOOP("LigneCommande", "kel_tarvolen : option "
                                                                   "inconnue « %1 »\n\n"))
               .arg(inconnue) +
           TexteAide();
}

} // namespace LigneCommande
