// SPDX-License-Identifier: GPL-3.0-or-later
// The command line (--version, --help, --contre-ordinateur) and the one version that the
// program, its about box and its information page show.
#include "Outils.h"

#include "platform/Identite.h"
#include "platform/LigneCommande.h"
#include "ui/Unit4.h"

#include <QFile>

using LigneCommande::lcAide;
using LigneCommande::lcErreur;
using LigneCommande::lcJouer;
using LigneCommande::lcVersion;

// Our options are read wherever they stand; --version wins over --help, and both over a
// game; Qt's own options (with their values) and stray words are left alone. Any other option
// makes the line an error, wherever it stands and whatever else is asked; the first one is
// named.
TEST(LigneCommande, OptionsLuesQuOnQuellesSoient) {
    const struct {
        QStringList arguments;
        LigneCommande::TAction action;
        bool contreOrdinateur;
        const char* inconnue;
    } cas[] = {
        {{}, lcJouer, false, ""},
        {{"--contre-ordinateur"}, lcJouer, true, ""},
        {{"-platform", "xcb", "--contre-ordinateur"}, lcJouer, true, ""},
        {{"--version"}, lcVersion, false, ""},
        {{"--help"}, lcAide, false, ""},
        {{"-h"}, lcAide, false, ""},
        {{"--help", "--version"}, lcVersion, false, ""},
        {{"--version", "-h"}, lcVersion, false, ""},
        {{"--contre-ordinateur", "--help"}, lcAide, true, ""},
        {{"-style", "fusion", "partie.ktg"}, lcJouer, false, ""},
        {{"version", "partie.ktg", "-"}, lcJouer, false, ""},
        {{"--platform", "offscreen", "-style=fusion", "--reverse", "-qmljsdebugger=port:4000",
          "-display", ":0", "--geometry", "100x100", "-nograb", "-stylesheet", "a.qss"},
         lcJouer,
         false,
         ""},
        {{"-platform", "--bizarre", "--contre-ordinateur"}, lcJouer, true, ""},
        {{"--contre-ordinateur", "--", "--bizarre", "-h"}, lcJouer, true, ""},
        {{"-style"}, lcJouer, false, ""},
        {{"--bogus"}, lcErreur, false, "--bogus"},
        {{"-x"}, lcErreur, false, "-x"},
        {{"--contre_ordinateur", "-version", "version", "--Version"},
         lcErreur,
         false,
         "--contre_ordinateur"},
        {{"--help", "--bogus"}, lcErreur, false, "--bogus"},
        {{"--bogus", "--version"}, lcErreur, false, "--bogus"},
        {{"--contre-ordinateur", "-platform", "offscreen", "--style=", "--autre"},
         lcErreur,
         true,
         "--autre"},
        {{"-platformoffscreen", "--bogus"}, lcErreur, false, "-platformoffscreen"},
        {{"--contre-ordinateur=oui"}, lcErreur, false, "--contre-ordinateur=oui"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const LigneCommande::TOptions o = LigneCommande::Lit(c.arguments);
        EXPECT_EQ(o.action, c.action);
        EXPECT_EQ(o.contreOrdinateur, c.contreOrdinateur);
        EXPECT_EQ(o.inconnue, QString::fromUtf8(c.inconnue));
    }
}

// A refused option is named, then the usage follows.
TEST(LigneCommande, UneOptionInconnueEstNommeeAvantLUtilisation) {
    const QString texte = LigneCommande::TexteErreur(QStringLiteral("--bogus"));
    EXPECT_TRUE(texte.startsWith(QStringLiteral("kel_tarvolen : option inconnue « --bogus »\n")));
    EXPECT_TRUE(texte.endsWith(LigneCommande::TexteAide()));
    EXPECT_EQ(LigneCommande::StatutErreur, 2);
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
// page, in either language, all show it.
TEST_F(Version, LaMemeVersionPartout) {
    const QString version = QString::fromUtf8(Identite::Version);
    ASSERT_FALSE(version.isEmpty());
    EXPECT_EQ(LigneCommande::TexteVersion(), "kel_tarvolen " + version + "\n");

    Demarre();
    EXPECT_EQ(AboutDLG->Label9->text(), "Kel Tarvolen - Version " + version);

    for (const char* aide : {"hlp", "hlp/en"}) {
        SCOPED_TRACE(aide);
        QFile page(RepertoireConstruction() + "/" + aide + "/index_moreinfo.html");
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(texte.contains("Version <strong>" + version + "</strong>"));
        EXPECT_FALSE(texte.contains("@PROJECT_VERSION@"));
    }
}
