// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Enregistrement.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <string>

// Expected bytes are spelled out by hand. Beware that a hex escape swallows the hex digits
// after it: "\x0A" "B", not "\x0AB".

namespace {

using namespace Enregistrement;

std::string Octets(QByteArrayView v) {
    return std::string(v.data(), size_t(v.size()));
}

TEST(Windows1252, CodeEtDecodeLesCaracteresDuCodePage) {
    // "œ€«é»" and the letters that differ from Latin-1.
    const QString texte = QString::fromUtf8("œ€«é» Šž Ÿ ‰ …");
    const QByteArray octets = "\x9C\x80\xAB\xE9\xBB \x8A\x9E \x9F \x89 \x85";
    EXPECT_EQ(Octets(Windows1252::Encode(texte)), Octets(octets));
    EXPECT_EQ(Windows1252::Decode(octets), texte);

    // Every byte is one character and comes back as itself, the undefined ones included.
    QByteArray tous;
    for (int i = 0; i < 256; ++i) tous += char(i);
    const QString decode = Windows1252::Decode(tous);
    EXPECT_EQ(decode.size(), 256);
    EXPECT_EQ(Octets(Windows1252::Encode(decode)), Octets(tous));
    EXPECT_EQ(decode[0x81].unicode(), 0x81);
    EXPECT_EQ(decode[0x1A].unicode(), 0x1A);
    EXPECT_EQ(decode[0].unicode(), 0);
}

// The codec's own table is the code page as the system's converter knows it, byte for byte.
TEST(Windows1252, LaTableEstCelleDuConvertisseurDuSysteme) {
    QByteArray tous;
    for (int i = 0; i < 256; ++i) tous += char(i);
    QStringDecoder systeme("windows-1252");
    ASSERT_TRUE(systeme.isValid());
    const QString attendu = systeme.decode(tous);
    ASSERT_FALSE(systeme.hasError());
    ASSERT_EQ(attendu.size(), 256);
    const QString decode = Windows1252::Decode(tous);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(decode[i].unicode(), attendu[i].unicode()) << "byte " << i;
}

TEST(Windows1252, CeQuiNEstPasDansLeCodePageDevientUnPointDInterrogation) {
    // A CJK character, one outside the BMP (a surrogate pair), a letter with no Windows-1252
    // form, a lone surrogate.
    QString texte = QString::fromUtf8("a中b😀cĀd");
    texte += QChar(0xD800);
    EXPECT_EQ(Octets(Windows1252::Encode(texte)), "a?b?c?d?");
    EXPECT_TRUE(Windows1252::Encode(QString()).isEmpty());
    EXPECT_TRUE(Windows1252::Decode(QByteArray()).isEmpty());
}

TEST(Enregistrement, TraductionDesFinsDeLigne) {
    struct TCas {
        QByteArray records, disque;
    };
    const TCas cas[] = {
        {"", ""},
        {"\x0A", "\x0D\x0A"},
        {"a\x0A\x0A"
         "b",
         "a\x0D\x0A\x0D\x0A"
         "b"},
        // A 0x0D of the records stays as it is; before a 0x0A it gets one more 0x0D.
        {"\x0D", "\x0D"},
        {"\x0D\x0A", "\x0D\x0D\x0A"},
        {QByteArray("\x1A\x0D\x00\xFF", 4), QByteArray("\x1A\x0D\x00\xFF", 4)},
        {QByteArray("\x0A\x00\x00\x00", 4), QByteArray("\x0D\x0A\x00\x00\x00", 5)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.records.toHex().toStdString());
        EXPECT_EQ(Octets(VersDisque(c.records)), Octets(c.disque));
        EXPECT_EQ(Octets(DepuisDisque(c.disque)), Octets(c.records));
    }
}

TEST(Enregistrement, LectureDUnDisqueQuelconque) {
    // Only a 0x0D directly before a 0x0A goes; lone ones, a 0x0D at the very end, 0x1A and
    // everything after it stay.
    EXPECT_EQ(Octets(DepuisDisque("\x0D\x0D\x0A")), "\x0D\x0A");
    EXPECT_EQ(Octets(DepuisDisque("a\x0D")), "a\x0D");
    EXPECT_EQ(Octets(DepuisDisque("\x0D"
                                  "b\x0A")),
              "\x0D"
              "b\x0A");
    EXPECT_EQ(Octets(DepuisDisque("x\x1Ay\x0D\x0Az")), "x\x1Ay\x0Az");
}

TEST(Enregistrement, EntiersPetitBoutistes) {
    struct TCas {
        qint32 valeur;
        QByteArray octets;
    };
    const TCas cas[] = {
        {0, QByteArray("\x00\x00\x00\x00", 4)},       {10, QByteArray("\x0A\x00\x00\x00", 4)},
        {266, QByteArray("\x0A\x01\x00\x00", 4)},     {-1, "\xFF\xFF\xFF\xFF"},
        {INT_MIN, QByteArray("\x00\x00\x00\x80", 4)}, {0x12345678, "\x78\x56\x34\x12"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.valeur);
        QByteArray record = "ab";
        AjouteEntier(record, c.valeur);
        EXPECT_EQ(Octets(record), "ab" + Octets(c.octets));
        EXPECT_EQ(LitEntier(record, 2), c.valeur);
    }
}

TEST(Enregistrement, ChampsDeTexte) {
    struct TCas {
        QString texte;
        int taille;
        char bourrage;
        QByteArray octets;
        QString relu;
    };
    const TCas cas[] = {
        {"", 4, ' ', QByteArray("\x00   ", 4), ""},
        {"ab", 5, ' ', QByteArray("ab\x00  ", 5), "ab"},
        {"abc", 4, ' ', QByteArray("abc\x00", 4), "abc"},    // exactly fills the field
        {"abcdef", 4, ' ', QByteArray("abc\x00", 4), "abc"}, // cut to taille - 1 bytes
        {"x", 4, '\0', QByteArray("x\x00\x00\x00", 4), "x"},
        {"", 1, ' ', QByteArray("\x00", 1), ""},
        {QString::fromUtf8("«é»"), 6, '*', QByteArray("\xAB\xE9\xBB\x00**", 6),
         QString::fromUtf8("«é»")},
        {QString::fromUtf8("中"), 3, ' ', QByteArray("?\x00 ", 3), "?"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        QByteArray record = "#";
        AjouteTexte(record, c.texte, c.taille, c.bourrage);
        ASSERT_EQ(record.size(), 1 + c.taille);
        EXPECT_EQ(Octets(record), "#" + Octets(c.octets));
        EXPECT_EQ(LitTexte(record, 1, c.taille), c.relu);
    }
    // A field of a foreign file without its zero byte: the whole field is the text.
    EXPECT_EQ(LitTexte("--abcd--", 2, 4), "abcd");
    // Bytes after the first zero are not part of the text.
    EXPECT_EQ(LitTexte(QByteArray("ab\x00"
                                  "cd",
                                  5),
                       0, 5),
              "ab");
}

class FichiersEnregistrement : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
    QStringList Entrees() const {
        return QDir(dossier_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dossier_;
    QString chemin_ = dossier_.filePath("f.bin");
};

TEST_F(FichiersEnregistrement, EcritPuisRelit) {
    const QByteArray donnees("\x0D\x0A\x00\x1A\xFF", 5);
    ASSERT_TRUE(EcritFichier(chemin_, donnees));
    QByteArray lus;
    EXPECT_EQ(LitFichier(chemin_, 5, lus), TLecture::Lu);
    EXPECT_EQ(Octets(lus), Octets(donnees));

    // Rewriting replaces the whole file.
    ASSERT_TRUE(EcritFichier(chemin_, "z"));
    EXPECT_EQ(LitFichier(chemin_, 5, lus), TLecture::Lu);
    EXPECT_EQ(Octets(lus), "z");
    EXPECT_EQ(Entrees(), QStringList{"f.bin"});

    ASSERT_TRUE(EcritFichier(chemin_, QByteArrayView()));
    EXPECT_EQ(LitFichier(chemin_, 5, lus), TLecture::Lu);
    EXPECT_TRUE(lus.isEmpty());
}

TEST_F(FichiersEnregistrement, LecturesRefusees) {
    QByteArray lus = "old";
    EXPECT_EQ(LitFichier(chemin_, 100, lus), TLecture::Absent);
    EXPECT_TRUE(lus.isEmpty());

    // A folder in place of the file.
    QString erreur;
    lus = "old";
    EXPECT_EQ(LitFichier(dossier_.path(), 100, lus, &erreur), TLecture::Illisible);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(lus.isEmpty());

    // One byte over the limit is not read at all.
    ASSERT_TRUE(EcritFichier(chemin_, "123456"));
    lus = "old";
    EXPECT_EQ(LitFichier(chemin_, 5, lus), TLecture::TropGrand);
    EXPECT_TRUE(lus.isEmpty());
    EXPECT_EQ(LitFichier(chemin_, 6, lus), TLecture::Lu);
    EXPECT_EQ(Octets(lus), "123456");
}

TEST_F(FichiersEnregistrement, EchecDEcritureLaisseLAncienFichier) {
    ASSERT_TRUE(EcritFichier(chemin_, "ancien"));
    // A missing folder, and a "folder" that is a regular file: both fail even for root.
    for (const QString& chemin : {dossier_.filePath("absent/f.bin"), chemin_ + "/f.bin"}) {
        SCOPED_TRACE(chemin.toStdString());
        QString erreur;
        EXPECT_FALSE(EcritFichier(chemin, "nouveau", &erreur));
        EXPECT_FALSE(erreur.isEmpty());
    }
    QByteArray lus;
    EXPECT_EQ(LitFichier(chemin_, 100, lus), TLecture::Lu);
    EXPECT_EQ(Octets(lus), "ancien");
    EXPECT_EQ(Entrees(), QStringList{"f.bin"});
}

} // namespace
