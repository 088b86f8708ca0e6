// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FichierIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// Expected file contents are spelled out byte for byte: Windows-1252 ("\xE9" is "é") and CRLF.
// Beware that a hex escape swallows the letters after it: "\xE9" "e", not "\xE9e".
// Texts read back are compared as UTF-8 std::string so that gtest prints them readably.

namespace {

// Checks how TFichierIni reads, edits and saves ini files, down to the exact bytes on disk. The
// usual path is to put raw bytes in a temporary folder with Ecrit, build a TFichierIni on that
// path, read or change values, save with Enregistre and compare the result through Contenu. gtest
// builds a new fixture for each test, so no file passes from one test to the next. The first tests
// cover parsing, value conversion and edits that keep the rest of the file; the later ones cover
// files that must be refused and saves that fail, where the old bytes have to survive.
class FichierIni : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test works on paths built from a
    // folder that could not be created.
    void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }

    // WriteOnly truncates, so a second call in the same test replaces the whole file. Without
    // QIODevice::Text the bytes go out untranslated, and the QFile destructor closes the file
    // before a TFichierIni opens it.
    void Ecrit(const QByteArray& octets) {
        QFile fichier(chemin_);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichier.write(octets), octets.size());
    }
    // The marker keeps a file that is missing or cannot be opened apart from an empty one, which
    // gives "".
    std::string Contenu() const {
        QFile fichier(chemin_);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll().toStdString() : "<absent>";
    }

    QTemporaryDir dossier_;
    // Must stay declared after dossier_, since members are initialised in declaration order. This
    // only forms a name: until a test calls Ecrit or saves, there is no file at this path.
    QString chemin_ = dossier_.filePath("kel.ini");
};

TEST_F(FichierIni, FichierAbsentOuIllisibleDonneLesDefauts) {
    TFichierIni absent(chemin_);
    EXPECT_EQ(absent.LitTexte("Interface", "Name", "Pierre").toStdString(), "Pierre");
    EXPECT_EQ(absent.LitEntier("Interface", "ToolbarStyle", 3), 3);
    // Asked with both defaults, so that an answer that is always the same cannot pass.
    EXPECT_TRUE(absent.LitBooleen("Interface", "Sound", true));
    EXPECT_FALSE(absent.LitBooleen("Interface", "Sound", false));
    // A missing file is not an error: Erreur stays empty, and Etat is what reports the absence.
    EXPECT_TRUE(absent.Erreur().isEmpty());
    EXPECT_EQ(absent.Etat(), TFichierIni::TEtat::Absent);

    // A folder in place of the file cannot be read: empty ini, and the reason is kept.
    TFichierIni dossier(dossier_.path());
    EXPECT_EQ(dossier.LitEntier("Interface", "ToolbarStyle", 3), 3);
    EXPECT_FALSE(dossier.Erreur().isEmpty());
    EXPECT_EQ(dossier.Etat(), TFichierIni::TEtat::Illisible);
}

TEST_F(FichierIni, LitLesValeursTellesQuEcrites) {
    // The Commented and Hashed lines both hold an equals sign, so only the mark that starts them
    // keeps them from being keys. In List the same marks come after the value has begun and belong
    // to it.
    Ecrit("; Kel Tarvolen\r\n"
          "Global=g\r\n"
          "[Interface]\r\n"
          "ToolbarStyle=1\r\n"
          "  Name  =  Pierre le Grand  \r\n"
          "\tTab\t=\tt\t\r\n"
          "[ Replay ]  \r\n"
          "ReplayFile=C:\\games\\h.kth\r\n"
          "List=a;b,c # not a comment\r\n"
          "Equation=x=y\r\n"
          "Empty=\r\n"
          ";Commented=1\r\n"
          "  # Hashed=1\r\n"
          "A line without equals sign\r\n"
          "=orphan\r\n");
    TFichierIni ini(chemin_);
    // The default is a text found nowhere in the file, which separates a key that is missing from
    // one that is present but empty.
    const auto texte = [&ini](const char* section, const char* cle) {
        return ini.LitTexte(section, cle, "<defaut>").toStdString();
    };
    EXPECT_EQ(texte("", "Global"), "g"); // keys before any section
    EXPECT_EQ(texte("Interface", "ToolbarStyle"), "1");
    EXPECT_EQ(texte("Interface", "Name"), "Pierre le Grand");
    EXPECT_EQ(texte("Interface", "Tab"), "t");
    EXPECT_EQ(texte("Replay", "ReplayFile"), "C:\\games\\h.kth");
    EXPECT_EQ(texte("Replay", "List"), "a;b,c # not a comment");
    // The line is split at its first equals sign; later ones are part of the value.
    EXPECT_EQ(texte("Replay", "Equation"), "x=y");
    EXPECT_EQ(texte("Replay", "Empty"), ""); // present, so not the default
    EXPECT_EQ(texte("Replay", "Commented"), "<defaut>");
    // Asked for with its mark, to show that the line is not stored as a key named "# Hashed"
    // either.
    EXPECT_EQ(texte("Replay", "# Hashed"), "<defaut>");
    EXPECT_EQ(texte("Replay", "Name"), "<defaut>"); // belongs to another section
    EXPECT_EQ(texte("Missing", "Name"), "<defaut>");
    // The "=orphan" line has nothing before its equals sign, and it cannot be reached through an
    // empty key name.
    EXPECT_EQ(texte("Replay", ""), "<defaut>");
    EXPECT_TRUE(ini.Erreur().isEmpty());
}

TEST_F(FichierIni, NomsSansEgardALaCasseEtPremiereCleRetenue) {
    // The two headers differ only in case and count as one section. Name then occurs three times
    // in it, and the first one wins.
    Ecrit("[Interface]\r\n"
          "Name=first\r\n"
          "NAME=second\r\n"
          "[interface]\r\n"
          "name=third\r\n"
          "Later=4\r\n");
    TFichierIni ini(chemin_);
    EXPECT_EQ(ini.LitTexte("INTERFACE", "nAmE", "").toStdString(), "first");
    EXPECT_EQ(ini.LitEntier("interface", "LATER", 0), 4); // from the second block

    // A write must change the line that a read finds, here the first Name. Changing a later
    // duplicate would leave LitTexte answering "first".
    ini.EcritTexte("iNtErFaCe", "name", "updated");
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(Contenu(), "[Interface]\r\n"
                         "Name=updated\r\n" // the file's own spelling is kept
                         "NAME=second\r\n"
                         "[interface]\r\n"
                         "name=third\r\n"
                         "Later=4\r\n");
}

TEST_F(FichierIni, Entiers) {
    // No well-formed row below has this value, so getting it back can only mean that the default
    // was used.
    const int defaut = -777;
    struct TCas {
        const char* texte;
        std::optional<int> attendu; // nullopt: malformed, gives the default
    };
    // The rows near the limits show that LitEntier does not clamp: 2147483647 is accepted, while
    // 2147483648 gives the default. Nor does hexadecimal wrap round to a negative int, so
    // 0x80000000 is malformed where 0x7FFFFFFF is INT_MAX.
    const TCas cas[] = {
        {"5", 5},
        {" 5 ", 5},
        {"-3", -3},
        {"+7", 7},
        {"0", 0},
        {"-0", 0},
        {"010", 10}, // decimal, not octal
        {"0x1F", 31},
        {"0X10", 16},
        {"0xff", 255},
        {"0x7FFFFFFF", INT_MAX},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"1 2", std::nullopt},
        {"- 3", std::nullopt},
        {"--3", std::nullopt},
        {"+", std::nullopt},
        {"0x", std::nullopt},
        {"0x1G", std::nullopt},
        {"-0x10", std::nullopt}, // hexadecimal takes no sign
        {"0x80000000", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"\xB2", std::nullopt}, // superscript two
    };
    // Each row becomes one key named after its index, for example "k0=5" and "k7=0x1F", so that a
    // single file and a single parse serve the whole table.
    QByteArray contenu = "[N]\r\n";
    for (int i = 0; i < int(std::size(cas)); ++i)
        contenu += "k" + QByteArray::number(i) + "=" + cas[i].texte + "\r\n";
    Ecrit(contenu);

    TFichierIni ini(chemin_);
    for (int i = 0; i < int(std::size(cas)); ++i) {
        // All rows share one expectation, so the trace is what names the failing value in the
        // report.
        SCOPED_TRACE(std::string("value \"") + cas[i].texte + "\"");
        const QString cle = "k" + QString::number(i);
        EXPECT_EQ(ini.LitEntier("N", cle, defaut), cas[i].attendu.value_or(defaut));
    }
}

TEST_F(FichierIni, Booleens) {
    struct TCas {
        const char* texte;
        std::optional<bool> attendu; // nullopt: malformed, gives the default
    };
    // A boolean is read as a number, and any value but zero is true: "0x10" and "-1" are true,
    // "0x0" is false. Words such as "true" or "yes" are not numbers and count as malformed.
    const TCas cas[] = {
        {"1", true},           {"0", false},         {"2", true},
        {"-1", true},          {"0x0", false},       {"0x10", true},
        {" 0 ", false},        {"", std::nullopt},   {"true", std::nullopt},
        {"yes", std::nullopt}, {"1x", std::nullopt},
    };
    QByteArray contenu = "[B]\r\n";
    for (int i = 0; i < int(std::size(cas)); ++i)
        contenu += "k" + QByteArray::number(i) + "=" + cas[i].texte + "\r\n";
    Ecrit(contenu);

    TFichierIni ini(chemin_);
    for (int i = 0; i < int(std::size(cas)); ++i) {
        SCOPED_TRACE(std::string("value \"") + cas[i].texte + "\"");
        const QString cle = "k" + QString::number(i);
        // Read with both defaults: a well-formed value ignores it, a malformed one returns it.
        EXPECT_EQ(ini.LitBooleen("B", cle, false), cas[i].attendu.value_or(false));
        EXPECT_EQ(ini.LitBooleen("B", cle, true), cas[i].attendu.value_or(true));
    }
}

TEST_F(FichierIni, LitDuWindows1252) {
    // Section and key names hold accented bytes as well as values, so the decoding has to cover
    // them too, or "Héros" and "Clé" would not be found.
    Ecrit("[Joueur]\r\n"
          "Nom=\xC9lo\xEFse\r\n"
          "Devise=\x9Cuvre \x80 5\r\n"
          "H\xE9ros=oui\r\n"
          "[Caract\xE8res]\r\n"
          "Cl\xE9=\x81\x8D\r\n");
    TFichierIni ini(chemin_);
    EXPECT_EQ(ini.LitTexte("Joueur", "Nom", "").toStdString(), "Éloïse");
    EXPECT_EQ(ini.LitTexte("Joueur", "Devise", "").toStdString(), "œuvre € 5");
    EXPECT_EQ(ini.LitTexte("Joueur", "Héros", "").toStdString(), "oui");
    // The bytes 0x81 and 0x8D have no character in Windows-1252, yet each must still give one
    // character rather than vanish.
    EXPECT_EQ(ini.LitTexte("Caractères", "Clé", "").size(), 2);

    // Lines we do not change go back to the file unchanged, even bytes the code page leaves
    // undefined.
    ini.EcritTexte("Joueur", "Nom", QString::fromUtf8("Zoé"));
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(Contenu(), "[Joueur]\r\n"
                         "Nom=Zo\xE9\r\n"
                         "Devise=\x9Cuvre \x80 5\r\n"
                         "H\xE9ros=oui\r\n"
                         "[Caract\xE8res]\r\n"
                         "Cl\xE9=\x81\x8D\r\n");
}

TEST_F(FichierIni, CreeUnFichierNeuf) {
    TFichierIni ini(chemin_);
    ini.EcritEntier("Interface", "ToolbarStyle", 1);
    ini.EcritBooleen("Interface", "Sound", false);
    ini.EcritBooleen("Interface", "Music", true);
    ini.EcritEntier("Interface", "Offset", -12);
    ini.EcritTexte("Joueur", "Nom", QString::fromUtf8("Éloïse œuvre 5 €"));
    ini.EcritTexte("Joueur", "ReplayFile", "C:\\games\\h.kth;old,1");
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_TRUE(ini.Erreur().isEmpty());
    // Sections and keys come out in the order of the first writes, with one blank line between
    // sections and none at the top. Booleans are stored as 1 and 0.
    EXPECT_EQ(Contenu(), "[Interface]\r\n"
                         "ToolbarStyle=1\r\n"
                         "Sound=0\r\n"
                         "Music=1\r\n"
                         "Offset=-12\r\n"
                         "\r\n"
                         "[Joueur]\r\n"
                         "Nom=\xC9lo\xEFse \x9Cuvre 5 \x80\r\n"
                         "ReplayFile=C:\\games\\h.kth;old,1\r\n");

    // A second object has to get its values from the saved bytes, not from what the first one
    // holds in memory. The defaults differ from the expected values, so a lost key would show.
    TFichierIni relu(chemin_);
    EXPECT_EQ(relu.LitEntier("Interface", "ToolbarStyle", 0), 1);
    EXPECT_FALSE(relu.LitBooleen("Interface", "Sound", true));
    EXPECT_TRUE(relu.LitBooleen("Interface", "Music", false));
    EXPECT_EQ(relu.LitEntier("Interface", "Offset", 0), -12);
    EXPECT_EQ(relu.LitTexte("Joueur", "Nom", "").toStdString(), "Éloïse œuvre 5 €");
    EXPECT_EQ(relu.LitTexte("Joueur", "ReplayFile", "").toStdString(), "C:\\games\\h.kth;old,1");
}

TEST_F(FichierIni, CeQuiNePeutEtreStockeEstRemplace) {
    TFichierIni ini(chemin_);
    // Outside Windows-1252: a CJK character, a character outside the BMP, a Latin letter
    // with no Windows-1252 form. Line breaks would break the file; outer blanks would be lost
    // on reading anyway.
    ini.EcritTexte("S", "Hors", QString::fromUtf8("a中b😀cĀ"));
    // Each CR and each LF becomes one space, so the CRLF after "un" leaves two and the LF after
    // "deux" leaves one. The final CR turns into a blank and is trimmed with the outer ones.
    ini.EcritTexte("S", "Lignes", "  un\r\ndeux\ntrois\r  ");
    // The replacement already shows before the save, so memory and file agree on the value.
    EXPECT_EQ(ini.LitTexte("S", "Hors", "").toStdString(), "a?b?c?");
    EXPECT_EQ(ini.LitTexte("S", "Lignes", "").toStdString(), "un  deux trois");
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(Contenu(), "[S]\r\n"
                         "Hors=a?b?c?\r\n"
                         "Lignes=un  deux trois\r\n");
}

TEST_F(FichierIni, ReecritureGardeCommentairesEtOrdre) {
    Ecrit("; Kel Tarvolen settings\r\n"
          "\r\n"
          "[Interface]\r\n"
          "# style of the bar\r\n"
          "  ToolbarStyle = 1  \r\n"
          " Name = Pierre \r\n"
          "  ; indented\tcomment  \r\n"
          "something odd\r\n"
          "\r\n"
          "\r\n"
          "[Replay]\r\n"
          "ReplayFile=C:\\old.kth\r\n"
          "; last line, without line end");
    TFichierIni ini(chemin_);
    // The names match whatever their case, and the number is written in decimal: 0x20 becomes 32.
    ini.EcritEntier("interface", "toolbarstyle", 0x20);
    ini.EcritTexte("Replay", "ReplayFile", "D:\\games\\h.kth");
    ini.EcritTexte("Interface", "Name", "Pierre"); // same value: the line is left as it was
    ASSERT_TRUE(ini.Enregistre());
    // A changed line is rewritten as key=value without its old blanks, while untouched lines keep
    // theirs. The last line, which had no line end, gains one.
    EXPECT_EQ(Contenu(), "; Kel Tarvolen settings\r\n"
                         "\r\n"
                         "[Interface]\r\n"
                         "# style of the bar\r\n"
                         "ToolbarStyle=32\r\n"
                         " Name = Pierre \r\n"
                         "  ; indented\tcomment  \r\n"
                         "something odd\r\n"
                         "\r\n"
                         "\r\n"
                         "[Replay]\r\n"
                         "ReplayFile=D:\\games\\h.kth\r\n"
                         "; last line, without line end\r\n");
}

TEST_F(FichierIni, AjouteClesEtSections) {
    Ecrit("; top of the file\r\n"
          "\r\n"
          "[A]\r\n"
          "x=1\r\n"
          "; about B\r\n"
          "\r\n"
          "[Empty]\r\n"
          "\r\n"
          "[B]\r\n"
          "y=2\r\n"
          "\r\n");
    TFichierIni ini(chemin_);
    ini.EcritTexte("a", "z", "after x");          // after the section's last key
    ini.EcritTexte("B", "w", "before the blank"); // before the blank lines that end it
    ini.EcritTexte("Empty", "e", "after header"); // a section without keys
    ini.EcritTexte("", "g", "global");            // keys before any section
    ini.EcritTexte("C", "v", "new section");      // the file ends with a blank line already
    ini.EcritTexte("C", "u", "second key");
    // A section that is not on disk yet can already be read back.
    EXPECT_EQ(ini.LitTexte("C", "u", "").toStdString(), "second key");
    ASSERT_TRUE(ini.Enregistre());
    // A new key goes right after the last key of its section, not at the section's end, so ";
    // about B" keeps its place below it. The global key likewise follows the top comment and stays
    // above the blank line.
    EXPECT_EQ(Contenu(), "; top of the file\r\n"
                         "g=global\r\n"
                         "\r\n"
                         "[A]\r\n"
                         "x=1\r\n"
                         "z=after x\r\n"
                         "; about B\r\n"
                         "\r\n"
                         "[Empty]\r\n"
                         "e=after header\r\n"
                         "\r\n"
                         "[B]\r\n"
                         "y=2\r\n"
                         "w=before the blank\r\n"
                         "\r\n"
                         "[C]\r\n"
                         "v=new section\r\n"
                         "u=second key\r\n");
}

TEST_F(FichierIni, LitDesFinsDeLigneUnix) {
    Ecrit("[Interface]\nToolbarStyle=0x1F\nName=Pierre\n\n[Replay]\nReplayFile=C:\\h.kth");
    TFichierIni ini(chemin_);
    EXPECT_EQ(ini.LitEntier("Interface", "ToolbarStyle", 0), 31);
    EXPECT_EQ(ini.LitTexte("Interface", "Name", "").toStdString(), "Pierre");
    EXPECT_EQ(ini.LitTexte("Replay", "ReplayFile", "").toStdString(), "C:\\h.kth");

    ini.EcritTexte("Interface", "Name", "Paul");
    ASSERT_TRUE(ini.Enregistre());
    // Saving gives CRLF to each line, even those not edited, but leaves their text alone: 0x1F is
    // not turned into 31.
    EXPECT_EQ(Contenu(), "[Interface]\r\nToolbarStyle=0x1F\r\nName=Paul\r\n\r\n"
                         "[Replay]\r\nReplayFile=C:\\h.kth\r\n");
}

TEST_F(FichierIni, GrandsNombresLusEnEntier) {
    // Every digit counts: beyond 64 bits a number stays at the nearest limit instead of
    // becoming malformed, so a caller keeping a setting within a range gets the right end.
    struct TCas {
        const char* texte;
        std::optional<qint64> attendu;
    };
    // The row ending in "x" overflows before its bad character, so parsing must go on to the end
    // after reaching the limit. The row of leading zeros shows that the value decides, not the
    // number of digits.
    const TCas cas[] = {
        {"99999999999", 99999999999},
        {"-99999999999", -99999999999},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", LLONG_MAX},
        {"99999999999999999999999999", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"-99999999999999999999999999", LLONG_MIN},
        {"0x7FFFFFFFFFFFFFFF", LLONG_MAX},
        {"0xFFFFFFFFFFFFFFFFFFFF", LLONG_MAX},
        {"0x100", 256},
        {"0000000000000000000000000012", 12},
        {"99999999999999999999x", std::nullopt},
        {"", std::nullopt},
    };
    QByteArray contenu = "[N]\r\n";
    for (int i = 0; i < int(std::size(cas)); ++i)
        contenu += "k" + QByteArray::number(i) + "=" + cas[i].texte + "\r\n";
    // The content is handed to the constructor directly, so this test writes no file. The object
    // is const because reading must not need to change it.
    const TFichierIni ini(chemin_, contenu);
    for (int i = 0; i < int(std::size(cas)); ++i) {
        SCOPED_TRACE(std::string("value \"") + cas[i].texte + "\"");
        const QString cle = "k" + QString::number(i);
        EXPECT_EQ(ini.LitNombre("N", cle), cas[i].attendu);
        // A boolean is true for any number but 0, however large.
        EXPECT_EQ(ini.LitBooleen("N", cle, false), cas[i].attendu.value_or(0) != 0);
    }
    // LitNombre takes no default, and a missing key gives the same nullopt as a malformed value.
    EXPECT_EQ(ini.LitNombre("N", "absent"), std::nullopt);
    EXPECT_FALSE(ini.LitBooleen("N", "absent", false));
}

TEST_F(FichierIni, FinsDeLigneEtMarqueUtf8DAutresEditeurs) {
    struct TCas {
        const char* nom;
        QByteArray contenu;
        std::string ecrit; // after changing Name to "Zoé"
    };
    // CRLF counts as one line end, while a CR or LF alone counts as one each. In the mixed case
    // "Pierre\r\r\n" is therefore a lone CR and then an empty line ended by CRLF, and
    // "[Replay]\n\r" also leaves one empty line after the header.
    const TCas cas[] = {
        {"lone CR", "[Interface]\rToolbarStyle=0x1F\rName=Pierre\r\r[Replay]\rReplayFile=C:\\h.kth",
         "[Interface]\r\nToolbarStyle=0x1F\r\nName=Zo\xE9\r\n\r\n[Replay]\r\n"
         "ReplayFile=C:\\h.kth\r\n"},
        {"mixed",
         "[Interface]\r\nToolbarStyle=0x1F\nName=Pierre\r\r\n[Replay]\n\rReplayFile=C:\\h.kth\r",
         "[Interface]\r\nToolbarStyle=0x1F\r\nName=Zo\xE9\r\n\r\n[Replay]\r\n\r\n"
         "ReplayFile=C:\\h.kth\r\n"},
        // UTF-8 with its mark: the first section is found, the text decoded as UTF-8, and
        // the file stays UTF-8 with its mark.
        {"UTF-8 mark",
         "\xEF\xBB\xBF[Interface]\r\nToolbarStyle=0x1F\r\nName=Pierre\r\n[Replay]\r\n"
         "ReplayFile=C:\\h.kth\r\n",
         "\xEF\xBB\xBF[Interface]\r\nToolbarStyle=0x1F\r\nName=Zo\xC3\xA9\r\n[Replay]\r\n"
         "ReplayFile=C:\\h.kth\r\n"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit(c.contenu);
        TFichierIni ini(chemin_);
        EXPECT_EQ(ini.Etat(), TFichierIni::TEtat::Lu);
        EXPECT_EQ(ini.LitEntier("Interface", "ToolbarStyle", 0), 31);
        EXPECT_EQ(ini.LitTexte("Interface", "Name", "").toStdString(), "Pierre");
        EXPECT_EQ(ini.LitTexte("Replay", "ReplayFile", "").toStdString(), "C:\\h.kth");
        ini.EcritTexte("Interface", "Name", QString::fromUtf8("Zoé"));
        ASSERT_TRUE(ini.Enregistre());
        EXPECT_EQ(Contenu(), c.ecrit);
        // Read through a new object, so the é must survive the round trip in the file's own
        // encoding: one byte in Windows-1252, two in UTF-8.
        EXPECT_EQ(TFichierIni(chemin_).LitTexte("Interface", "Name", "").toStdString(), "Zoé");
    }

    // Taken as Windows-1252, these two-byte and three-byte sequences would come out as several
    // characters each.
    Ecrit("\xEF\xBB\xBF[Joueur]\nNom=\xC3\x89lo\xC3\xAFse \xE2\x82\xAC\n");
    EXPECT_EQ(TFichierIni(chemin_).LitTexte("Joueur", "Nom", "").toStdString(), "Éloïse €");
}

TEST_F(FichierIni, FichierQuiNEstPasDuTexteNiLuNiRemplace) {
    // The length is given because the text is full of zero bytes, at the first of which a plain C
    // string would end: 26 characters of two bytes make 52. The digit 1 is spelled \x31 since
    // "\01" would be read as a single octal escape.
    const QByteArray utf16 =
        QByteArray("[\0I\0n\0t\0e\0r\0f\0a\0c\0e\0]\0\r\0\n\0R\0e\0c\0e\0n\0t\0"
                   "r\0e\0r\0=\0\x31\0\r\0\n\0",
                   52);
    struct TCas {
        const char* nom;
        QByteArray contenu;
        TFichierIni::TEtat etat;
    };
    // Dropping the first byte with mid(1) puts each zero ahead of its letter, which is the
    // big-endian order. In the zero byte case, 26 bytes of ordinary ini text are followed by one
    // zero, and that is enough for the file to be refused.
    const TCas cas[] = {
        {"UTF-16LE with its mark", "\xFF\xFE" + utf16, TFichierIni::TEtat::PasDuTexte},
        {"UTF-16LE without mark", utf16, TFichierIni::TEtat::PasDuTexte},
        {"UTF-16BE with its mark", "\xFE\xFF" + utf16.mid(1), TFichierIni::TEtat::PasDuTexte},
        {"a zero byte", QByteArray("[Interface]\r\nRecentrer=1\r\n\0", 27),
         TFichierIni::TEtat::PasDuTexte},
        {"over 1 MB", "[Interface]\r\nRecentrer=1\r\n" + QByteArray(1024 * 1024, ' '),
         TFichierIni::TEtat::TropGrand},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit(c.contenu);
        TFichierIni ini(chemin_);
        EXPECT_EQ(ini.Etat(), c.etat);
        // The bytes do contain Recentrer=1 in some form, so getting the default shows that nothing
        // is taken from a refused file.
        EXPECT_FALSE(ini.LitBooleen("Interface", "Recentrer", false));
        // Gives the save something to write. It must still fail, because writing would replace
        // content that was never understood.
        ini.EcritBooleen("Interface", "Recentrer", true);
        EXPECT_FALSE(ini.Enregistre());
        EXPECT_FALSE(ini.Erreur().isEmpty());
        EXPECT_EQ(Contenu(), c.contenu.toStdString());
        // The refused save must not leave a temporary file beside the original.
        EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"kel.ini"});
    }

    // Exactly 1 MB is still read.
    QByteArray limite = "[Interface]\r\nRecentrer=1\r\n;";
    // The semicolon that ends the text turns the padding into a comment, so the file reaches
    // TailleMax exactly without adding a malformed line.
    limite += QByteArray(TFichierIni::TailleMax - limite.size(), ' ');
    Ecrit(limite);
    TFichierIni ini(chemin_);
    EXPECT_EQ(ini.Etat(), TFichierIni::TEtat::Lu);
    EXPECT_TRUE(ini.LitBooleen("Interface", "Recentrer", false));
}

TEST_F(FichierIni, FichierIllisibleNiLuNiRemplace) {
    Ecrit("[Interface]\r\nRecentrer=1\r\n");
    // Write permission stays in place, so the refused save below cannot be put down to a
    // write-protected file.
    ASSERT_TRUE(QFile::setPermissions(chemin_, QFileDevice::WriteOwner));
    QFile essai(chemin_);
    if (essai.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running as root: every file is readable";
    TFichierIni ini(chemin_);
    EXPECT_EQ(ini.Etat(), TFichierIni::TEtat::Illisible);
    EXPECT_FALSE(ini.LitBooleen("Interface", "Recentrer", false));
    EXPECT_FALSE(ini.Enregistre());
    // Reading has to be allowed again before the comparison, or Contenu would return its
    // "<absent>" marker.
    QFile::setPermissions(chemin_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contenu(), "[Interface]\r\nRecentrer=1\r\n");
}

TEST_F(FichierIni, EchecDEcritureSansDossier) {
    // A missing folder, and a "folder" that is a regular file: both fail even for root.
    Ecrit("[A]\r\nx=1\r\n");
    const QString chemins[] = {dossier_.filePath("missing/kel.ini"), chemin_ + "/kel.ini"};
    for (const QString& chemin : chemins) {
        SCOPED_TRACE(chemin.toStdString());
        TFichierIni ini(chemin);
        ini.EcritEntier("A", "x", 2);
        EXPECT_FALSE(ini.Enregistre());
        EXPECT_FALSE(ini.Erreur().isEmpty());
        // Saving does not create the missing folder on the way.
        EXPECT_FALSE(QFile::exists(chemin));
    }
    EXPECT_EQ(Contenu(), "[A]\r\nx=1\r\n");
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kel.ini"});
}

#ifdef Q_OS_UNIX
// Lowers the largest size a file may reach, as a full disk would, whoever runs the tests.
class TLimiteTailleFichier {
public:
    explicit TLimiteTailleFichier(rlim_t octets) {
        // The previous limit is kept for the destructor. It applies to the whole process, so an
        // object of this class should live only around the write under test.
        getrlimit(RLIMIT_FSIZE, &avant_);
        signalAvant_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of killing us
        rlimit limite = avant_;
        // Only the soft limit is lowered. With the hard limit untouched, the destructor may raise
        // the soft one again without special rights.
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Undoes the constructor in reverse: the limit is lifted before the old signal handling
    // returns, so a write can never meet the low limit while SIGXFSZ could end the process.
    ~TLimiteTailleFichier() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signalAvant_);
    }
    // A copy would restore the limit when it was destroyed, while the original still counted on
    // it.
    TLimiteTailleFichier(const TLimiteTailleFichier&) = delete;
    TLimiteTailleFichier& operator=(const TLimiteTailleFichier&) = delete;

private:
    rlimit avant_{};
    void (*signalAvant_)(int) = SIG_DFL;
};
#endif

TEST_F(FichierIni, EchecDEcritureLaisseLAncienFichier) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "needs a limit on file sizes";
#else
    const std::string ancien = "; mine\r\n[A]\r\nx=1\r\n";
    Ecrit(QByteArray::fromStdString(ancien));
    TFichierIni ini(chemin_);
    // About 100 KB, far beyond the 1024 bytes allowed below, so the save is bound to hit the
    // limit.
    ini.EcritTexte("A", "Long", QString(100000, u'z'));
    {
        // The inner block lifts the limit before the checks that follow, so it bears on the save
        // alone.
        TLimiteTailleFichier limite(1024);
        EXPECT_FALSE(ini.Enregistre());
    }
    EXPECT_FALSE(ini.Erreur().isEmpty());
    EXPECT_EQ(Contenu(), ancien);
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kel.ini"}); // no temporary file left behind

    // Once there is room again the same object writes, and the failure is forgotten.
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_TRUE(ini.Erreur().isEmpty());
    // The change outlives the failed save: Long was still held in memory and is added after x,
    // behind the old content.
    EXPECT_EQ(Contenu(), ancien + "Long=" + std::string(100000, 'z') + "\r\n");
#endif
}

} // namespace
