// SPDX-License-Identifier: GPL-3.0-or-later
// The display scale: read from the settings file and bounded, applied before the application
// starts, chosen in "Affichage ▸ Taille" and written back.
#include "Outils.h"

#include "platform/Echelle.h"
#include "platform/FichierIni.h"
#include "ui/Unit3.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>

namespace {

bool Ecris(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// The radio items of "Affichage ▸ Taille", smallest first.
QList<QAction*> ItemsTaille() {
    QList<QAction*> items;
    for (QAction* menu : MainWindow->menuBar()->actions()) {
        if (!menu->menu() || menu->menu()->title() != QStringLiteral("Affi&chage")) continue;
        for (QAction* sous : menu->menu()->actions())
            if (sous->menu() && sous->menu()->title() == QStringLiteral("&Taille"))
                items = sous->menu()->actions();
    }
    return items;
}

int ItemCoche() {
    for (QAction* a : ItemsTaille())
        if (a->isChecked()) return a->data().toInt();
    return 0;
}

} // namespace

TEST(Echelle, SeulesLesTaillesProposeesSontRetenues) {
    const struct {
        int valeur, retenue;
    } cas[] = {{100, 100}, {150, 150}, {200, 200},  {0, 100},
               {125, 100}, {300, 100}, {-150, 100}, {2, 100}};
    for (const auto& c : cas) EXPECT_EQ(Echelle::Borne(c.valeur), c.retenue) << c.valeur;
}

TEST(Echelle, SeLitDansLaSectionInterface) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("kel_tarvolen.ini"));
    EXPECT_EQ(Echelle::Lit(TFichierIni(chemin)), 100); // no file
    const struct {
        const char* contenu;
        int echelle;
    } cas[] = {{"[Interface]\r\nEchelle=150\r\n", 150}, {"[interface]\r\nechelle = 200\r\n", 200},
               {"[Interface]\r\nShowLogo=0\r\n", 100},  {"[Interface]\r\nEchelle=abc\r\n", 100},
               {"[Interface]\r\nEchelle=175\r\n", 100}, {"[Interface]\r\nEchelle=\r\n", 100},
               {"[Jeu]\r\nEchelle=200\r\n", 100}};
    for (const auto& c : cas) {
        ASSERT_TRUE(Ecris(chemin, c.contenu));
        EXPECT_EQ(Echelle::Lit(TFichierIni(chemin)), c.echelle) << c.contenu;
    }
}

// Written in [Interface], the player's other lines kept byte for byte.
TEST(Echelle, SEcritSansToucherAuReste) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("kel_tarvolen.ini"));
    ASSERT_TRUE(Ecris(chemin, "; mes r\xe9glages\r\n[Interface]\r\nShowLogo=0\r\n\r\n[Jeu]\r\n"
                              "ReplayFile=C:\\jeux\\h.kth\r\n"));
    ASSERT_TRUE(Echelle::Ecrit(chemin, 150));
    EXPECT_EQ(Contenu(chemin),
              QByteArray("; mes r\xe9glages\r\n[Interface]\r\nShowLogo=0\r\nEchelle=150\r\n\r\n"
                         "[Jeu]\r\nReplayFile=C:\\jeux\\h.kth\r\n"));
    ASSERT_TRUE(Echelle::Ecrit(chemin, 250)); // out of the list: stored as 100
    EXPECT_TRUE(Contenu(chemin).contains("\r\nEchelle=100\r\n"));

    QString erreur;
    EXPECT_FALSE(
        Echelle::Ecrit(dossier.filePath(QStringLiteral("absent/kel_tarvolen.ini")), 200, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

// Qt's scale factor is set from the file before the application starts; a factor the user
// already set is scaled, and 100 % leaves everything as it is.
TEST(Echelle, LeFacteurDeQtSuitLeFichier) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("kel_tarvolen.ini"));
    const bool avait = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray ancien = qgetenv("QT_SCALE_FACTOR");
    const struct {
        const char* contenu;
        const char* avant; // nullptr: unset
        const char* apres;
    } cas[] = {{"[Interface]\r\nEchelle=200\r\n", nullptr, "2"},
               {"[Interface]\r\nEchelle=150\r\n", nullptr, "1.5"},
               {"[Interface]\r\nEchelle=150\r\n", "2", "3"},
               {"[Interface]\r\nEchelle=100\r\n", nullptr, nullptr},
               {"[Interface]\r\nEchelle=120\r\n", "1.25", "1.25"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        ASSERT_TRUE(Ecris(chemin, c.contenu));
        if (c.avant)
            qputenv("QT_SCALE_FACTOR", c.avant);
        else
            qunsetenv("QT_SCALE_FACTOR");
        Echelle::AppliqueAuDemarrage(chemin);
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), c.apres != nullptr);
        if (c.apres) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.apres));
        }
    }
    if (avait)
        qputenv("QT_SCALE_FACTOR", ancien);
    else
        qunsetenv("QT_SCALE_FACTOR");
    Echelle::FixeEnVigueur(avait ? qRound(ancien.toDouble() * 100) : 100);
}

// A screen that takes every scale: what it offers on smaller ones is in test_tailles.cpp.
class MenuTaille : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Echelle::FixeDisponible(QSize(2560, 1440));
    }
    void TearDown() override {
        TFenetresTest::TearDown();
        Echelle::FixeDisponible(std::nullopt);
    }
};

// The menu shows the stored scale; a new choice is written and announced for the next start.
TEST_F(MenuTaille, UnChoixSEnregistrePourLeProchainDemarrage) {
    Demarre("[Interface]\r\nShowLogo=0\r\nEchelle=150\r\n");
    const QList<QAction*> items = ItemsTaille();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("100 %"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("150 %"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("200 %"));
    EXPECT_EQ(ItemCoche(), 150);

    items[2]->trigger();
    EXPECT_EQ(ItemCoche(), 200);
    EXPECT_EQ(Contenu(dossier.filePath(QStringLiteral("kel_tarvolen.ini"))),
              QByteArray("[Interface]\r\nShowLogo=0\r\nEchelle=200\r\n"));
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].titre, QStringLiteral("Message"));
    EXPECT_EQ(repondeur.messages[0].icone, Dialogues::TIcone::Information);
    EXPECT_TRUE(repondeur.messages[0].texte.contains(QStringLiteral("prochain démarrage")));

    items[2]->trigger(); // the stored choice again: nothing to say
    EXPECT_EQ(repondeur.messages.size(), 1);
}

// A settings file that cannot be written: the error is said, the menu shows what is stored.
TEST_F(MenuTaille, UnFichierImpossibleAEcrireLaisseLeChoixPrecedent) {
    Demarre();
    const QString ini = dossier.filePath(QStringLiteral("kel_tarvolen.ini"));
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QDir().mkdir(ini)); // a folder where the file should be
    EXPECT_EQ(ItemCoche(), 100);
    ItemsTaille()[1]->trigger();
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_TRUE(repondeur.messages[0].texte.contains(QStringLiteral("taille d'affichage")));
    EXPECT_EQ(ItemCoche(), 100);
}

// The new menu stands between "Historique" and "Aide".
TEST_F(MenuTaille, AffichageVientAvantAide) {
    Demarre();
    QStringList titres;
    for (QAction* menu : MainWindow->menuBar()->actions()) titres << menu->text();
    EXPECT_EQ(titres, QStringList({QStringLiteral("&Jeu"), QStringLiteral("&Historique"),
                                   QStringLiteral("Affi&chage"), QStringLiteral("&Aide")}));
}
