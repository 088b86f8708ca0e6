// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Reglages.h"
#include "platform/FichierIni.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how the settings are read from and written to an ini file: defaults, limits, key names
// and the exact bytes produced. The contents are given in memory under a path that does not exist,
// so no test depends on a file on disk. Reading goes from a TFichierIni to a TReglages, or to a
// single value for the level, the port and the delays; writing changes the TFichierIni, whose
// Contenu is then compared. Several tests write to the same object more than once, so the order of
// their steps matters.
TReglages Lit(const QByteArray& contenu) {
    return Reglages::Lit(TFichierIni(QStringLiteral("/nonexistent/kel_tarvolen.ini"), contenu));
}

TEST(Reglages, SansFichierLesDefauts) {
    const TReglages r = Reglages::Lit(TFichierIni(QStringLiteral("/nonexistent/kel.ini")));
    EXPECT_TRUE(r.ToolbarStyle);
    EXPECT_TRUE(r.ShowLogo);
    EXPECT_TRUE(r.ConfirmExit);
    EXPECT_EQ(r.ReplayStyle, 2);
    EXPECT_EQ(r.ReplayFile, QString());
    EXPECT_EQ(r.ReplaySpeed, 5);
    EXPECT_FALSE(r.Recentrer);
}

// One rule for every integer setting: the whole number is read, however long; a value that
// is no number gives the default; a number out of range is brought into it.
TEST(Reglages, ValeursHorsLimitesRameneesDansLeurDomaine) {
    struct TCas {
        const char* valeur;
        int style;   // read as ReplayStyle
        int vitesse; // read as ReplaySpeed
    };
    // The two settings treat a number out of range differently. ReplaySpeed goes to the nearest
    // limit, 0 or 100, while ReplayStyle becomes 2 on either side: -1 gives speed 0 but style 2.
    // Text that is not wholly a number, such as "12abc", gives the defaults 2 and 5 and is not
    // read as 12.
    const TCas cas[] = {
        {"0", 0, 0},
        {"1", 1, 1},
        {"2", 2, 2},
        {"0x2", 2, 2},
        {"3", 2, 3},
        {"100", 2, 100},
        {"101", 2, 100},
        {"256", 2, 100}, // not the low byte: 256 is not "no history"
        {"-1", 2, 0},
        {"-5", 2, 0},
        {"99999999999", 2, 100},
        {"-99999999999", 2, 0},
        {"99999999999999999999999999", 2, 100},
        {"-99999999999999999999999999", 2, 0},
        {"0xFFFFFFFFFFFFFFFFFFFF", 2, 100},
        {"0x10", 2, 16},
        {"abc", 2, 5},
        {"12abc", 2, 5},
        {"", 2, 5},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string("value \"") + c.valeur + "\"");
        // The same text is stored under both keys, so one row checks both rules on one value.
        const TReglages r =
            Lit(QByteArray("[Jeu]\r\nReplayStyle=") + c.valeur + "\r\nReplaySpeed=" + c.valeur);
        EXPECT_EQ(r.ReplayStyle, c.style);
        EXPECT_EQ(r.ReplaySpeed, c.vitesse);
    }
}

TEST(Reglages, BooleensEtNomDeFichier) {
    // ToolbarStyle and ConfirmExit are true by default, so reading false shows that "0" and "0x0"
    // were really taken from the file. The file name is 300 characters long to go past the limit
    // of 255, where it is cut.
    const TReglages r = Lit("[Interface]\r\nToolbarStyle=0\r\nShowLogo=99999999999\r\n"
                            "ConfirmExit=0x0\r\nRecentrer=oui\r\n[Jeu]\r\nReplayFile=" +
                            QByteArray(300, 'a') + "\r\n");
    EXPECT_FALSE(r.ToolbarStyle);
    EXPECT_TRUE(r.ShowLogo); // any number but 0
    EXPECT_FALSE(r.ConfirmExit);
    EXPECT_FALSE(r.Recentrer); // no number: the default
    EXPECT_EQ(r.ReplayFile, QString(255, 'a'));
}

TEST(Reglages, FichierNeufDansLOrdreDesOptions) {
    TFichierIni ini(QStringLiteral("/nonexistent/kel.ini"));
    TReglages r;
    r.ToolbarStyle = false;
    r.ReplayStyle = 0;
    r.ReplayFile = QString::fromUtf8("C:\\jeux\\héros.kth");
    r.ReplaySpeed = 20;
    r.Recentrer = true;
    Reglages::Ecrit(ini, r);
    // The bytes are compared whole: CRLF line ends, a blank line between sections, booleans as 0
    // or 1, and é as the single byte E9, not as UTF-8. The escape \xE9 ends at the r, which is no
    // hexadecimal digit. The level was left at its default, so there is no [Ordinateur] section.
    EXPECT_EQ(ini.Contenu().toStdString(), "[Interface]\r\n"
                                           "ToolbarStyle=0\r\n"
                                           "ShowLogo=1\r\n"
                                           "ConfirmExit=1\r\n"
                                           "Recentrer=1\r\n"
                                           "\r\n"
                                           "[Jeu]\r\n"
                                           "ReplayStyle=0\r\n"
                                           "ReplayFile=C:\\jeux\\h\xE9ros.kth\r\n"
                                           "ReplaySpeed=20\r\n");
}

// [Ordinateur] Niveau: 0, 1 or 2; anything else, or nothing, is Moyen (1).
TEST(Reglages, NiveauDeLOrdinateur) {
    struct TCas {
        const char* contenu;
        int niveau;
    };
    // A level out of range is not brought to the nearest limit as the replay speed is: 3 gives 1,
    // not 2. Section and key names match in any case, and a Niveau under another section is
    // ignored.
    const TCas cas[] = {
        {"", 1},
        {"[Ordinateur]\r\nNiveau=0\r\n", 0},
        {"[Ordinateur]\r\nNiveau=1\r\n", 1},
        {"[ordinateur]\r\nniveau=2\r\n", 2},
        {"[Ordinateur]\r\nNiveau=3\r\n", 1},
        {"[Ordinateur]\r\nNiveau=-1\r\n", 1},
        {"[Ordinateur]\r\nNiveau=difficile\r\n", 1},
        {"[Ordinateur]\r\nNiveau=99999999999\r\n", 1},
        {"[Jeu]\r\nNiveau=2\r\n", 1},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(
            Reglages::LitNiveau(TFichierIni(QStringLiteral("/nonexistent/kel.ini"), c.contenu)),
            c.niveau)
            << c.contenu;

    // The file has no [Ordinateur] section yet: it is added at the end after a blank line, and
    // what was there stays as it is.
    TFichierIni ini(QStringLiteral("/nonexistent/kel.ini"), "[Jeu]\r\nReplayStyle=0\r\n");
    Reglages::EcritNiveau(ini, 2);
    EXPECT_EQ(ini.Contenu().toStdString(),
              "[Jeu]\r\nReplayStyle=0\r\n\r\n[Ordinateur]\r\nNiveau=2\r\n");
    // The key now holds 2, so reading 1 shows that the refused 7 replaced it and did not leave the
    // old level in place.
    Reglages::EcritNiveau(ini, 7);
    EXPECT_EQ(Reglages::LitNiveau(ini), 1) << "a level out of range is written as Moyen";
}

// The level is one of the settings: read with the others, and written after them only when
// it differs from the file's, so that a file without it (Moyen) stays without it.
TEST(Reglages, NiveauLuEtEcritAvecLesAutres) {
    EXPECT_EQ(TReglages().Niveau, Reglages::NiveauDefaut);
    EXPECT_EQ(Lit("[Ordinateur]\r\nNiveau=2\r\n").Niveau, 2);
    EXPECT_EQ(Lit("[Ordinateur]\r\nNiveau=5\r\n").Niveau, 1);
    EXPECT_EQ(Lit("").Niveau, 1);

    // The bytes of a file written with default settings only, used below as the fixed start to
    // which the level section is added.
    const QByteArray sansNiveau = "[Interface]\r\nToolbarStyle=1\r\nShowLogo=1\r\n"
                                  "ConfirmExit=1\r\nRecentrer=0\r\n\r\n[Jeu]\r\n"
                                  "ReplayStyle=2\r\nReplayFile=\r\nReplaySpeed=5\r\n";
    TFichierIni ini(QStringLiteral("/nonexistent/kel.ini"));
    TReglages r;
    Reglages::Ecrit(ini, r);
    EXPECT_EQ(ini.Contenu(), sansNiveau) << "Moyen is not written";
    // The file has no level, which reads as 1; 0 differs from it, so the section is added.
    r.Niveau = 0;
    Reglages::Ecrit(ini, r);
    EXPECT_EQ(ini.Contenu(), sansNiveau + "\r\n[Ordinateur]\r\nNiveau=0\r\n");
    // The file now holds 0, so the default has to be written out. Leaving it out as in the first
    // step would keep the old 0 in the file.
    r.Niveau = 1;
    Reglages::Ecrit(ini, r);
    EXPECT_EQ(ini.Contenu(), sansNiveau + "\r\n[Ordinateur]\r\nNiveau=1\r\n")
        << "once there, the key follows the level";
    r.Niveau = 9;
    Reglages::Ecrit(ini, r);
    EXPECT_EQ(Reglages::Lit(ini).Niveau, 1) << "out of range: Moyen";
}

} // namespace

// [Reseau] Port: the network game's port, 1025 to 65535; anything else, or nothing (an older
// file), is the default. The section changes nothing else the file holds.
TEST(Reglages, DelaisDuJeuEnReseau) {
    struct TCas {
        const char* contenu;
        int reponse, absence;
    };
    const int r = Reglages::DelaiReponseDefaut, a = Reglages::DelaiAbsenceDefaut;
    // The accepted ranges are 5 to 3600 for DelaiReponse and 30 to 86400 for DelaiAbsence, limits
    // included. One step outside, as with 4 and 29 or 3601 and 86401, gives the default and not
    // the nearest limit. An empty value or a key under another section does the same.
    const TCas cas[] = {
        {"", r, a},
        {"[Reseau]\r\nPort=5000\r\n", r, a},
        {"[Reseau]\r\nDelaiReponse=10\r\nDelaiAbsence=600\r\n", 10, 600},
        {"[reseau]\r\ndelaireponse=5\r\ndelaiabsence=30\r\n", 5, 30},
        {"[Reseau]\r\nDelaiReponse=3600\r\nDelaiAbsence=86400\r\n", 3600, 86400},
        {"[Reseau]\r\nDelaiReponse=4\r\nDelaiAbsence=29\r\n", r, a},
        {"[Reseau]\r\nDelaiReponse=3601\r\nDelaiAbsence=86401\r\n", r, a},
        {"[Reseau]\r\nDelaiReponse=-30\r\nDelaiAbsence=99999999999999\r\n", r, a},
        {"[Reseau]\r\nDelaiReponse=trente\r\nDelaiAbsence=\r\n", r, a},
        {"[Jeu]\r\nDelaiReponse=10\r\nDelaiAbsence=600\r\n", r, a},
    };
    for (const TCas& c : cas) {
        const TFichierIni ini(QStringLiteral("/nonexistent/kel.ini"), c.contenu);
        EXPECT_EQ(Reglages::LitDelaiReponse(ini), c.reponse) << c.contenu;
        EXPECT_EQ(Reglages::LitDelaiAbsence(ini), c.absence) << c.contenu;
    }
}

TEST(Reglages, PortDuJeuEnReseau) {
    struct TCas {
        const char* contenu;
        int port;
    };
    // Both limits are tested from each side: 1025 and 65535 are kept, 1024 and 65536 give the
    // default. Hexadecimal is read too: 0x1389 is 4096 + 768 + 128 + 9 = 5001.
    const TCas cas[] = {
        {"", Reglages::PortDefaut},
        {"[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=1\r\n", Reglages::PortDefaut},
        {"[Reseau]\r\nPort=5000\r\n", 5000},
        {"[reseau]\r\nport=0x1389\r\n", 5001},
        {"[Reseau]\r\nPort=65535\r\n", 65535},
        {"[Reseau]\r\nPort=1025\r\n", 1025},
        {"[Reseau]\r\nPort=1024\r\n", Reglages::PortDefaut},
        {"[Reseau]\r\nPort=65536\r\n", Reglages::PortDefaut},
        {"[Reseau]\r\nPort=-80\r\n", Reglages::PortDefaut},
        {"[Reseau]\r\nPort=quatre\r\n", Reglages::PortDefaut},
        {"[Jeu]\r\nPort=5000\r\n", Reglages::PortDefaut},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(Reglages::LitPort(TFichierIni(QStringLiteral("/nonexistent/kel.ini"), c.contenu)),
                  c.port)
            << c.contenu;
    // The default has to satisfy the lower limit itself, since it is what every refused value
    // turns into.
    EXPECT_GT(Reglages::PortDefaut, 1024);
    // The other settings read the same with or without the section.
    const QByteArray ancien = "[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplaySpeed=20\r\n";
    const TReglages sans =
        Reglages::Lit(TFichierIni(QStringLiteral("/nonexistent/kel.ini"), ancien));
    const TReglages avec = Reglages::Lit(
        TFichierIni(QStringLiteral("/nonexistent/kel.ini"), ancien + "[Reseau]\r\nPort=5000\r\n"));
    EXPECT_EQ(sans.ShowLogo, avec.ShowLogo);
    EXPECT_EQ(sans.ReplaySpeed, avec.ReplaySpeed);
    EXPECT_EQ(sans.ReplayStyle, avec.ReplayStyle);
}
