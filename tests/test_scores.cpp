// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "files/Scores.h"
#include "platform/Application.h"
#include "platform/FichierSur.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cerrno>
#include <functional>
#include <string>

// Expected bytes are spelled out by hand. Beware that a hex escape swallows the hex digits
// after it.

namespace {

std::string Octets(QByteArrayView v) {
    return std::string(v.data(), size_t(v.size()));
}

// The 52 bytes of a name field: the name, a zero byte, spaces.
std::string ChampNom(const std::string& nom) {
    return nom + std::string(1, '\0') + std::string(51 - nom.size(), ' ');
}

TEST(Scores, RecordOctetParOctet) {
    struct TCas {
        const char* nom;
        TScore score;
        std::string octets;
    };
    const TCas cas[] = {
        {"name of 50",
         {QString(50, 'N'), 7, 3},
         std::string(50, 'N') + std::string("\0 ", 2) + std::string("\x07\0\0\0\x03\0\0\0", 8)},
        {"longer name cut to 50",
         {QString(60, 'N'), 7, 3},
         std::string(50, 'N') + std::string("\0 ", 2) + std::string("\x07\0\0\0\x03\0\0\0", 8)},
        {"empty name", {"", 0, 0}, ChampNom("") + std::string(8, '\0')},
        {"Windows-1252",
         {QString::fromUtf8("Zoé «1»"), 266, -1},
         ChampNom("Zo\xE9 \xAB"
                  "1\xBB") +
             std::string("\x0A\x01\0\0\xFF\xFF\xFF\xFF", 8)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QByteArray record = Scores::Record(c.score);
        ASSERT_EQ(record.size(), 60);
        EXPECT_EQ(Octets(record), c.octets);
        const TScore relu = Scores::DepuisRecord(record);
        EXPECT_EQ(relu.Nom, c.score.Nom.left(50));
        EXPECT_EQ(relu.Deplacements, c.score.Deplacements);
        EXPECT_EQ(relu.Captures, c.score.Captures);
    }
}

TEST(Scores, FichierAvecFinsDeLigneEtFinAbimee) {
    // 10 moves: 61 bytes on disk. The record after it stays aligned; a damaged end of fewer
    // than 60 bytes is ignored.
    const std::string disque = ChampNom("Pierre") + std::string("\x0D\x0A\0\0\0\x02\0\0\0", 9) +
                               ChampNom("Paul") + std::string("\x09\0\0\0\x0D\x0A\0\0\0", 9) +
                               "damaged end";
    ASSERT_EQ(disque.size(), 61u + 61u + 11u);
    const Scores::TTable table = Scores::Lit(QByteArray::fromStdString(disque));
    EXPECT_TRUE(table.resteIgnore);
    const QList<TScore> liste = table.Liste();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].Nom, "Pierre");
    EXPECT_EQ(liste[0].Deplacements, 10);
    EXPECT_EQ(liste[0].Captures, 2);
    EXPECT_EQ(liste[1].Nom, "Paul");
    EXPECT_EQ(liste[1].Deplacements, 9);
    EXPECT_EQ(liste[1].Captures, 10);
    // Written back: the whole records only, with their line ends.
    EXPECT_EQ(Octets(Scores::VersDisque(table)), disque.substr(0, 122));

    EXPECT_FALSE(Scores::Lit(QByteArray::fromStdString(disque.substr(0, 122))).resteIgnore);
    EXPECT_EQ(Scores::Lit(QByteArray()).Nombre(), 0);
    // A name field without its zero byte (a foreign file): the 52 bytes are the name.
    const Scores::TTable etranger = Scores::Lit(QByteArray(52, 'x') + QByteArray(8, '\x01'));
    EXPECT_EQ(etranger.Liste().value(0).Nom, QString(52, 'x'));
}

TEST(Scores, OrdreDesNoms) {
    struct TCas {
        const char* a;
        const char* b;
        int signe; // of CompareNoms(a, b)
    };
    const TCas cas[] = {
        {"abc", "ABC", 0}, {"Abc", "abd", -1},   {"a", "B", -1}, {"Zoe", "anne", 1},
        {"ab", "abc", -1}, {"", "a", -1},        {"", "", 0},    {"[", "a", 1}, // '[' is 0x5B
        {"_", "z", 1},     {"\xC9", "\xE9", -1}, // É before é: no folding beyond a-z
        {"\xE9", "f", 1},  {"Ab", "aB", 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromLatin1(c.a), b = QString::fromLatin1(c.b);
        const int r = Scores::CompareNoms(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.signe);
        const int inverse = Scores::CompareNoms(b, a);
        EXPECT_EQ((inverse > 0) - (inverse < 0), -c.signe);
    }
}

class TableDesScores : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
        w = HighscoresWindow;
    }
    QString Chemin() const { return dossier.filePath("kel_tarvolen.hs"); }
    std::string Contenu() const {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<absent>";
    }
    void Ecrit(const std::string& octets) {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets.data(), qint64(octets.size()));
    }
    QStringList Lignes() const {
        QStringList lignes;
        for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = w->ListView1->topLevelItem(i);
            lignes << l->text(0) + "|" + l->text(1) + "|" + l->text(2);
        }
        return lignes;
    }
    static std::string Record(const std::string& nom, int d, int c) {
        std::string r = ChampNom(nom);
        for (int v : {d, c})
            for (int i = 0; i < 4; ++i) r += char((unsigned(v) >> (8 * i)) & 0xFF);
        return r;
    }

    THighscoresWindow* w = nullptr;
};

TEST_F(TableDesScores, DisposeChaqueControleASaPlace) {
    EXPECT_EQ(w->windowTitle(), "Meilleurs scores");
    EXPECT_EQ(w->size(), QSize(394, 378));
    EXPECT_EQ(w->ListView1->geometry(), QRect(8, 8, 377, 265));
    QTreeWidgetItem* entete = w->ListView1->headerItem();
    EXPECT_EQ(entete->text(0), "Nom");
    EXPECT_EQ(entete->text(1), "Déplacements");
    EXPECT_EQ(entete->text(2), "Captures");
    EXPECT_EQ(w->ListView1->columnWidth(0), 190);
    EXPECT_EQ(w->ListView1->columnWidth(1), 80);
    EXPECT_EQ(w->ListView1->columnWidth(2), 80);
    EXPECT_EQ(w->ListView1->header()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(w->ListView1->header()->sectionResizeMode(2), QHeaderView::Fixed);
    EXPECT_EQ(w->ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(w->ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(w->GroupBox1->geometry(), QRect(8, 284, 377, 45));
    EXPECT_EQ(w->GroupBox1->title(), " Entrez votre nom ");
    EXPECT_EQ(w->ENom->geometry(), QRect(16, 16, 345, 21));
    EXPECT_EQ(w->ENom->maxLength(), 50);
    EXPECT_EQ(w->ENom->text(), "TarvolenMan");
    EXPECT_FALSE(w->ENom->isEnabled());
    const struct {
        QPushButton* bouton;
        QRect place;
        const char* texte;
        const char* indice;
        bool actif;
    } boutons[] = {
        {w->BFermer, {264, 336, 121, 33}, "Fermer", "Ferme cette fenêtre", true},
        {w->BAjouter, {8, 336, 121, 33}, "Ajouter", "Ajoute le nom entré dans la liste", false},
        {w->BDelete, {136, 336, 121, 33}, "Effacer", "Efface la liste des meilleurs scores", true},
    };
    for (const auto& b : boutons) {
        SCOPED_TRACE(b.texte);
        EXPECT_EQ(b.bouton->geometry(), b.place);
        EXPECT_EQ(b.bouton->text(), QString::fromUtf8(b.texte));
        EXPECT_EQ(b.bouton->toolTip(), QString::fromUtf8(b.indice));
        EXPECT_EQ(b.bouton->isEnabled(), b.actif);
        EXPECT_FALSE(b.bouton->icon().isNull());
    }
    EXPECT_TRUE(w->BFermer->isDefault());
    EXPECT_EQ(w->LitColonneTri(), 0);
}

TEST_F(TableDesScores, PremiereOuvertureCreeUnFichierVide) {
    MainWindow->M_ScoresClick();
    EXPECT_EQ(repondeur.modales, QList<QDialog*>{w});
    // Shown for real, the window reads (and here creates) its file.
    w->show();
    EXPECT_EQ(Contenu(), "");
    EXPECT_TRUE(Lignes().isEmpty());
    EXPECT_FALSE(w->BAjouter->isEnabled());
    EXPECT_FALSE(w->ENom->isEnabled());
    EXPECT_TRUE(repondeur.messages.isEmpty());
    w->hide();
}

TEST_F(TableDesScores, AjouteUnScoreOctetParOctet) {
    Ecrit(Record("Pierre", 9, 2));
    w->ProposeScore(10, 3);
    EXPECT_EQ(repondeur.modales, QList<QDialog*>{w});
    EXPECT_TRUE(w->BAjouter->isEnabled());
    EXPECT_TRUE(w->ENom->isEnabled());
    EXPECT_EQ(w->ENom->text(), "TarvolenMan");
    w->ENom->setText(QString::fromUtf8("Zoé"));
    w->BAjouter->click();
    EXPECT_FALSE(w->BAjouter->isEnabled());
    EXPECT_FALSE(w->ENom->isEnabled());
    // The record appended after the first one; 10 moves make it 61 bytes on disk.
    EXPECT_EQ(Contenu(), Record("Pierre", 9, 2) + ChampNom("Zo\xE9") +
                             std::string("\x0D\x0A\0\0\0\x03\0\0\0", 9));
    EXPECT_EQ(Lignes(), (QStringList{"Pierre|9|2", "Zoé|10|3"}));
    // The name typed last stays for the next entry.
    EXPECT_EQ(w->ENom->text(), "Zoé");

    // An empty name is stored and shown as an empty name; a long one keeps 50 characters.
    for (const QString& nom : {QString(), QString(50, 'L')}) {
        w->ProposeScore(1, 0);
        w->ENom->setText(nom);
        w->BAjouterClick();
    }
    EXPECT_EQ(Contenu().substr(121), Record("", 1, 0) + std::string(50, 'L') +
                                         std::string("\0 ", 2) +
                                         std::string("\x01\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(Lignes(), (QStringList{"|1|0", QString(50, 'L') + "|1|0", "Pierre|9|2", "Zoé|10|3"}));
    EXPECT_TRUE(repondeur.messages.isEmpty());
}

TEST_F(TableDesScores, FinAbimeeIgnoreeSignaleeUneFoisEtLaisseeDeCote) {
    const std::string deux = Record("Pierre", 10, 2).replace(52, 1, "\x0D\x0A") +
                             Record("Paul", 9, 10).replace(56, 1, "\x0D\x0A");
    Ecrit(deux + "abc");
    w->FormShow();
    EXPECT_EQ(Lignes(), (QStringList{"Paul|9|10", "Pierre|10|2"}));
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_TRUE(repondeur.messages[0].texte.contains("abîmée"));
    EXPECT_TRUE(repondeur.messages[0].texte.contains(QDir::toNativeSeparators(Chemin())));
    w->FormShow();
    EXPECT_EQ(repondeur.messages.size(), 1) << "said once";
    // A new score goes right after the last whole record, not after the damaged end.
    w->ProposeScore(5, 1);
    w->ENom->setText("Jean");
    w->BAjouterClick();
    EXPECT_EQ(Contenu(), deux + Record("Jean", 5, 1));
}

TEST_F(TableDesScores, TroisOrdresDeTri) {
    Ecrit(Record("bob", 9, 12) + Record("Alice", 12, 9) + Record("carl", 10, 10) +
          Record("Dan", 10, 9));
    w->FormShow();
    EXPECT_EQ(Lignes(), (QStringList{"Alice|12|9", "bob|9|12", "carl|10|10", "Dan|10|9"}));
    // By value, 9 before 10 before 12, equal values by name.
    w->ListView1->header()->sectionClicked(1);
    EXPECT_EQ(w->LitColonneTri(), 1);
    EXPECT_EQ(Lignes(), (QStringList{"bob|9|12", "carl|10|10", "Dan|10|9", "Alice|12|9"}));
    w->ListView1ColumnClick(2);
    EXPECT_EQ(Lignes(), (QStringList{"Alice|12|9", "Dan|10|9", "carl|10|10", "bob|9|12"}));
    // Always ascending, and kept when the file is read again.
    w->ListView1ColumnClick(2);
    w->FormShow();
    EXPECT_EQ(Lignes(), (QStringList{"Alice|12|9", "Dan|10|9", "carl|10|10", "bob|9|12"}));
    w->ListView1ColumnClick(0);
    EXPECT_EQ(Lignes(), (QStringList{"Alice|12|9", "bob|9|12", "carl|10|10", "Dan|10|9"}));
    EXPECT_LT(w->ListView1Compare(w->ListView1->topLevelItem(0), w->ListView1->topLevelItem(1)), 0);
}

TEST_F(TableDesScores, ScoreOffertUneFoisParPartieGagnee) {
    JeuEnCours();
    VainqueurWindow->FixeCompteurs({10, 3, 5});
    VainqueurWindow->AfficheVainqueur(9, 25); // red took the blue flag
    VainqueurWindow->FormShow();

    VainqueurWindow->BScoresClick();
    EXPECT_EQ(repondeur.modales, QList<QDialog*>{w});
    EXPECT_TRUE(w->BAjouter->isEnabled());
    EXPECT_TRUE(w->ENom->isEnabled());

    // Closed without adding: the second click shows the table without a new offer, and the
    // first offer stays ready, also from the menu.
    VainqueurWindow->FixeCompteurs({99, 3, 5});
    VainqueurWindow->BScoresClick();
    MainWindow->M_ScoresClick();
    EXPECT_EQ(repondeur.modales, (QList<QDialog*>{w, w, w}));
    EXPECT_TRUE(w->BAjouter->isEnabled());
    w->BAjouterClick();
    EXPECT_EQ(Contenu(), Record("TarvolenMan", 10, 3).replace(52, 1, "\x0D\x0A"));
    VainqueurWindow->BScoresClick();
    EXPECT_FALSE(w->BAjouter->isEnabled()) << "one score per game";

    // The next game won (by blue) offers its own score.
    VainqueurWindow->FixeCompteurs({40, 3, 5});
    VainqueurWindow->AfficheVainqueur(19, 12);
    VainqueurWindow->FormShow();
    VainqueurWindow->BScoresClick();
    EXPECT_TRUE(w->BAjouter->isEnabled());
    w->BAjouterClick();
    EXPECT_EQ(Lignes(), (QStringList{"TarvolenMan|10|3", "TarvolenMan|40|5"}));
}

// A won game's score that could not be written (a table its owner made read-only, a full
// disk) is not lost: the name box and "Ajouter" stay ready in the same window, also when the
// winner window shows the table again, and the score counts as handed over only once it is
// on disk.
TEST_F(TableDesScores, UnScoreRefuseSEcritUneFoisLaCauseLevee) {
    const struct {
        const char* nom;
        std::function<void()> bloque, libere;
    } cas[] = {
        {"read-only table", [this] { QFile::setPermissions(Chemin(), QFile::ReadOwner); },
         [this] { QFile::setPermissions(Chemin(), QFile::ReadOwner | QFile::WriteOwner); }},
        {"full disk", [] { FichierSur::PourTests::FixeEchecEcriture(ENOSPC); },
         [] { FichierSur::PourTests::FixeEchecEcriture(0); }},
    };
    JeuEnCours();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit(Record("Pierre", 9, 2));
        VainqueurWindow->FixeCompteurs({10, 3, 5});
        VainqueurWindow->AfficheVainqueur(9, 25);
        VainqueurWindow->FormShow();
        repondeur.messages.clear();
        c.bloque();
        VainqueurWindow->BScoresClick();
        w->ENom->setText("Anne");
        w->BAjouterClick();
        EXPECT_EQ(repondeur.messages.size(), 1);
        EXPECT_EQ(Contenu(), Record("Pierre", 9, 2));
        EXPECT_TRUE(w->BAjouter->isEnabled());
        EXPECT_TRUE(w->ENom->isEnabled());
        EXPECT_FALSE(VainqueurWindow->LitScoreTransmis());

        // Shown again from the winner window, the table still offers the same score.
        VainqueurWindow->FixeCompteurs({99, 3, 5});
        VainqueurWindow->BScoresClick();
        EXPECT_TRUE(w->BAjouter->isEnabled());
        c.libere();
        w->BAjouterClick();
        EXPECT_EQ(repondeur.messages.size(), 1);
        EXPECT_EQ(Lignes(), (QStringList{"Anne|10|3", "Pierre|9|2"}));
        EXPECT_TRUE(VainqueurWindow->LitScoreTransmis());
        EXPECT_FALSE(w->BAjouter->isEnabled());
        VainqueurWindow->BScoresClick();
        EXPECT_FALSE(w->BAjouter->isEnabled()) << "one score per game";
    }
}

TEST_F(TableDesScores, EffacerDemandeEtVideLeFichierLuiMeme) {
    const std::string un = Record("Pierre", 9, 2);
    Ecrit(un);
    w->FormShow();
    repondeur.reponses = {Dialogues::TReponse::Non};
    w->BDelete->click();
    ASSERT_EQ(repondeur.messages.size(), 1);
    const Dialogues::TMessage& q = repondeur.messages[0];
    EXPECT_EQ(q.texte, "Ceci effacera le tableau de scores ainsi que le fichier dans lequel ils "
                       "sont mémorisés.\nÊtes-vous sûr ?");
    EXPECT_EQ(q.titre, "Effacer les scores");
    EXPECT_EQ(q.icone, Dialogues::TIcone::Question);
    EXPECT_EQ(q.boutons, Dialogues::TBoutons::OuiNon);
    EXPECT_EQ(Contenu(), un);
    EXPECT_EQ(Lignes(), QStringList{"Pierre|9|2"});

    repondeur.reponses = {Dialogues::TReponse::Oui};
    w->BDeleteClick();
    EXPECT_EQ(repondeur.messages.size(), 2);
    EXPECT_EQ(Contenu(), "") << "emptied, not removed";
    EXPECT_TRUE(Lignes().isEmpty());
    // Nothing else in the folder was touched or created.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files),
              (QStringList{"kel_tarvolen.hs", "kel_tarvolen.ini"}));
}

TEST_F(TableDesScores, DossierSansDroitDEcriture) {
    Ecrit(Record("Pierre", 9, 2));
    w->FormShow();
    // A folder that cannot be written, for everybody: a missing one, and no user's data
    // folder to fall back to.
    TSansDonneesUtilisateur sansDonnees;
    Application::FixeRepertoire(dossier.filePath("absent"));
    w->FormShow();
    const QString absent = dossier.filePath("absent/kel_tarvolen.hs");
    const QString raison = QStringLiteral(" : le fichier ou son dossier n'existe pas.");
    ASSERT_EQ(repondeur.Textes(),
              QStringList{"Impossible d'ouvrir le fichier des meilleurs scores « " + absent +
                          " » ou de le créer" + raison});
    EXPECT_EQ(repondeur.messages[0].titre, "Erreur");
    EXPECT_EQ(Lignes(), QStringList{"Pierre|9|2"}) << "the list keeps its rows";

    w->ProposeScore(10, 3);
    w->BAjouterClick();
    EXPECT_EQ(repondeur.Textes().value(1),
              "Impossible d'ouvrir le fichier des meilleurs scores « " + absent + " » en écriture" +
                  raison);
    // The score is not on disk: it stays offered.
    EXPECT_TRUE(w->BAjouter->isEnabled());
    EXPECT_TRUE(w->ENom->isEnabled());

    w->BDeleteClick();
    EXPECT_EQ(repondeur.Textes().value(3),
              "Impossible d'effacer le fichier des meilleurs scores « " + absent + " »" + raison);
    EXPECT_EQ(repondeur.messages.size(), 4);
    EXPECT_EQ(Lignes(), QStringList{"Pierre|9|2"});
    Application::FixeRepertoire(dossier.path());
    EXPECT_EQ(Contenu(), Record("Pierre", 9, 2));
}

} // namespace
