// The command line (--version, --help, --contre-ordinateur) and the one version that the
// program, its about box and its information page show.
#include "Outils.h"

#include "platform/Identite.h"
#include "platform/LigneCommande.h"
#include "ui/Unit4.h"

#include <QFile>

using LigneCommande::lcAide;
using LigneCommande::lcJouer;
using LigneCommande::lcVersion;

// Our options are read wherever they stand; --version wins over --help, and both over a
// game; anything else (Qt's own options, stray words) is left alone.
TEST(LigneCommande, OptionsLuesQuOnQuellesSoient) {
    const struct {
        QStringList arguments;
        LigneCommande::TAction action;
        bool contreOrdinateur;
    } cas[] = {
        {{}, lcJouer, false},
        {{"--contre-ordinateur"}, lcJouer, true},
        {{"-platform", "xcb", "--contre-ordinateur"}, lcJouer, true},
        {{"--version"}, lcVersion, false},
        {{"--help"}, lcAide, false},
        {{"-h"}, lcAide, false},
        {{"--help", "--version"}, lcVersion, false},
        {{"--version", "-h"}, lcVersion, false},
        {{"--contre-ordinateur", "--help"}, lcAide, true},
        {{"--contre_ordinateur", "-version", "version", "--Version"}, lcJouer, false},
        {{"-style", "fusion", "partie.ktg"}, lcJouer, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LigneCommande::TOptions o = LigneCommande::Lit(c.arguments);
        EXPECT_EQ(o.action, c.action);
        EXPECT_EQ(o.contreOrdinateur, c.contreOrdinateur);
    }
}

// The help names every option, in French.
TEST(LigneCommande, LAideNommeChaqueOption) {
    const QString aide = LigneCommande::TexteAide();
    EXPECT_TRUE(aide.startsWith("Utilisation : kel_tarvolen"));
    for (const char* option : {"--contre-ordinateur", "--version", "-h, --help"})
        EXPECT_TRUE(aide.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(aide.endsWith('\n'));
}

class Version : public TFenetresTest {};

// One version, written once in CMakeLists.txt: --version, the about box and its information
// page all show it.
TEST_F(Version, LaMemeVersionPartout) {
    const QString version = QString::fromUtf8(Identite::Version);
    ASSERT_FALSE(version.isEmpty());
    EXPECT_EQ(LigneCommande::TexteVersion(), "kel_tarvolen " + version + "\n");

    Demarre();
    EXPECT_EQ(AboutDLG->Label9->text(), "Kel Tarvolen - Version " + version);

    QFile page(RepertoireConstruction() + "/hlp/index_moreinfo.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(texte.contains("Version <strong>" + version + "</strong>"));
    EXPECT_FALSE(texte.contains("@PROJECT_VERSION@"));
}
