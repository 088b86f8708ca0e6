// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "core/Codes.h"
#include "files/FormatHistorique.h"
#include "game/ChangeJoueur.h"
#include "game/Images.h"
#include "game/Partie.h"
#include "game/Plateau.h"
#include "platform/Application.h"
#include "platform/DialogueEntier.h"
#include "platform/FichierIni.h"
#include "platform/Traduction.h"
#include "ui/FenetreInternet.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

// Every window of the program in French and in English: no text cut, and in English no French
// left. A text "fits" when its font's advance is within the room its widget gives it, so the
// check holds whatever the font of the machine.

namespace {

QString SansEsperluette(QString texte) {
    texte.replace(QLatin1String("&&"), QLatin1String("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texte;
}

// The French sources whose English differs: such a text on screen in English is French left.
const QSet<QString>& SourcesFrancaises() {
    static const QSet<QString> sources = [] {
        QSet<QString> s;
        QFile f(QStringLiteral(KT_SOURCE_DIR "/traductions/kel_tarvolen_en.ts"));
        if (!f.open(QIODevice::ReadOnly)) return s;
        QXmlStreamReader xml(&f);
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                const QString anglais = xml.readElementText();
                if (anglais != source) s.insert(SansEsperluette(source).trimmed());
            }
        }
        return s;
    }();
    return sources;
}

bool EstFrancais(const QString& texte) {
    static const QRegularExpression accents(QStringLiteral("[àâçéèêëîïôûùüÿœÀÂÇÉÈÊËÎÏÔÛÙÜŸŒ«»]"));
    const QString t = SansEsperluette(texte).trimmed();
    // The language menu names each language in itself.
    if (t == QStringLiteral("Français")) return false;
    return accents.match(t).hasMatch() || SourcesFrancaises().contains(t);
}

// What one window shows: each text with the widget it stands in.
struct TTexte {
    QString texte;
    QString ou;
};

class TInspection {
public:
    QList<TTexte> textes;
    QStringList coupes;

    void Fenetre(QWidget* fenetre) {
        fenetre->ensurePolished();
        Texte(fenetre->windowTitle(), fenetre, "titre");
        QList<QWidget*> tous = fenetre->findChildren<QWidget*>();
        tous.prepend(fenetre);
        for (QWidget* w : tous) {
            Texte(w->toolTip(), w, "indice");
            if (auto* l = qobject_cast<QLabel*>(w))
                Etiquette(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                Bouton(b);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                Cadre(g);
            else if (auto* o = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < o->count(); ++i) Texte(o->tabText(i), o, "onglet");
            else if (auto* a = qobject_cast<QTreeWidget*>(w))
                Colonnes(a);
            for (QAction* action : w->actions()) Texte(action->text(), w, "action");
        }
    }

private:
    static QString Nom(QWidget* w) {
        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
               w->objectName();
    }
    void Texte(const QString& texte, QWidget* w, const char* genre) {
        if (!texte.trimmed().isEmpty())
            textes.append({texte, Nom(w) + QLatin1Char(' ') + QLatin1String(genre)});
    }
    void Coupe(QWidget* w, const QString& texte, int besoin, int place) {
        coupes << QStringLiteral("%1 « %2 » : %3 px pour %4")
                      .arg(Nom(w), texte)
                      .arg(besoin)
                      .arg(place);
    }
    void Etiquette(QLabel* l) {
        Texte(l->text(), l, "texte");
        // Labels that wrap, hidden ones and those the program fills later are left out.
        if (l->wordWrap() || !l->isVisibleTo(l->window()) || l->text().isEmpty() ||
            l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            return;
        const QFontMetrics fm(l->font());
        const int place = l->contentsRect().width() - 2 * l->margin() - qMax(l->indent(), 0);
        for (const QString& ligne : SansEsperluette(l->text()).split(QLatin1Char('\n'))) {
            const int besoin = fm.horizontalAdvance(ligne);
            if (besoin > place) Coupe(l, ligne, besoin, place);
        }
    }
    void Bouton(QAbstractButton* b) {
        Texte(b->text(), b, "texte");
        if (b->text().isEmpty() || !b->isVisibleTo(b->window())) return;
        const QFontMetrics fm(b->font());
        const QString texte = SansEsperluette(b->text());
        int besoin = fm.horizontalAdvance(texte);
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            // The box or the circle and its gap come before the text.
            besoin = b->sizeHint().width();
        } else if (!b->icon().isNull()) {
            besoin += b->iconSize().width() + 4;
        }
        // The style draws the icon and the text centred in the button's whole rectangle.
        if (besoin > b->width()) Coupe(b, texte, besoin, b->width());
    }
    void Colonnes(QTreeWidget* arbre) {
        QHeaderView* entete = arbre->header();
        const QFontMetrics fm(entete->font());
        // The header keeps a margin on each side of a title; a title may spill a few pixels
        // into that blank space (the French "Déplacements" of the scores does), not more.
        const int marge =
            2 * entete->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete) - 3;
        for (int i = 0; i < arbre->columnCount(); ++i) {
            const QString titre = arbre->headerItem()->text(i);
            Texte(titre, arbre, "colonne");
            if (entete->isSectionHidden(i) || !arbre->isVisibleTo(arbre->window())) continue;
            const int besoin = fm.horizontalAdvance(titre) + marge;
            if (besoin > entete->sectionSize(i))
                Coupe(arbre, titre, besoin, entete->sectionSize(i));
        }
    }
    void Cadre(QGroupBox* g) {
        Texte(g->title(), g, "titre");
        if (!g->isVisibleTo(g->window())) return;
        const int besoin = QFontMetrics(g->font()).horizontalAdvance(g->title());
        if (besoin > g->width() - 12) Coupe(g, g->title(), besoin, g->width() - 12);
    }
};

} // namespace

// Each case starts the program in one language: from the settings file, as a player who
// chose it.
class Langue : public TFenetresTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre(QByteArray("[Interface]\r\nShowLogo=0\r\nLangue=") + GetParam() +
                "\r\n[Jeu]\r\nReplayStyle=0\r\n");
    }
    void TearDown() override {
        TFenetresTest::TearDown();
        // The tests that follow expect French.
        Traduction::Applique(Traduction::TChoix::Bureau);
    }
    bool Anglais() const { return QByteArray(GetParam()) == "en"; }

    // Looks at one window shown as the player sees it.
    void Verifie(QWidget* fenetre) {
        SCOPED_TRACE(fenetre->metaObject()->className());
        fenetre->show();
        QApplication::processEvents();
        inspection.Fenetre(fenetre);
    }

    TInspection inspection;
};

TEST_P(Langue, EveryWindowShowsItsTextsWholeAndInItsLanguage) {
    ASSERT_EQ(Traduction::Anglais(), Anglais());
    // The main window and every menu.
    Verifie(MainWindow);
    for (QMenu* menu : MainWindow->findChildren<QMenu*>()) inspection.Fenetre(menu);
    // The options dialog, each page.
    TOptionsDLG* options = OptionsDLG;
    for (int i = 0; i < options->PageControlOptions->count(); ++i) {
        options->PageControlOptions->setCurrentIndex(i);
        Verifie(options);
    }
    options->hide();
    Verifie(AboutDLG);
    AboutDLG->hide();
    Verifie(StatWindow);
    StatWindow->hide();
    CombatWindow->AfficheCombat(Codes::FaceRouge - 8, Codes::FaceRouge + 9, Codes::FaceRouge - 8);
    Verifie(CombatWindow);
    CombatWindow->hide();
    VainqueurWindow->AfficheVainqueur(Codes::FaceRouge + 9, 12);
    Verifie(VainqueurWindow);
    VainqueurWindow->AfficheBlocage(Codes::CouleurRouge);
    Verifie(VainqueurWindow);
    VainqueurWindow->hide();
    Verifie(HighscoresWindow);
    HighscoresWindow->hide();
    // The network windows, as the menus make them.
    {
        auto* reseau = new TReseauWindow(MainWindow);
        // Any free port: the window listens once shown.
        reseau->FixePort(0);
        for (int i = 0; i < reseau->PageControl1->count(); ++i) {
            reseau->PageControl1->setCurrentIndex(i);
            Verifie(reseau);
        }
        delete reseau;
        auto* internet = new TInternetWindow(MainWindow);
        Verifie(internet);
        delete internet;
    }
    // "Aller au coup…" and a message box, as the seam makes them for a person.
    {
        Dialogues::TDialogueEntier saut(
            MainWindow, TMainWindow::tr("Aller au coup"),
            TMainWindow::tr("Numéro du coup à montrer (0 à %1) :").arg(40), 0, 0, 40);
        Verifie(&saut);
        std::unique_ptr<QMessageBox> boite(Dialogues::CreeBoiteMessage(
            {TMainWindow::tr("Voulez-vous vraiment quitter `Kel Tarvolen´ ?"),
             TMainWindow::tr("Quitter"), Dialogues::TIcone::Question, Dialogues::TBoutons::OuiNon},
            MainWindow));
        Verifie(boite.get());
    }
    // A game: the placement buttons, then the hand-over screens' pictures.
    MainWindow->M_Nouveau->trigger();
    Verifie(MainWindow);
    ASSERT_TRUE(MainWindow->Partie);
    TPlateau* plateau = MainWindow->Partie->LitPlateau();
    for (TChangeJoueur* ecran : {plateau->LitEcranRouge(), plateau->LitEcranBleu()}) {
        ASSERT_TRUE(ecran);
        EXPECT_EQ(ecran->LitImage().startsWith(QLatin1String("res/en/")), Anglais())
            << ecran->LitImage().toStdString();
    }

    EXPECT_TRUE(inspection.coupes.isEmpty()) << inspection.coupes.join('\n').toStdString();
    QStringList francais;
    for (const TTexte& t : inspection.textes)
        if (EstFrancais(t.texte)) francais << t.ou + QStringLiteral(" : ") + t.texte;
    if (Anglais())
        EXPECT_TRUE(francais.isEmpty()) << francais.join('\n').toStdString();
    else
        EXPECT_FALSE(francais.isEmpty()) << "the French texts are looked at";
}

INSTANTIATE_TEST_SUITE_P(FrancaisEtAnglais, Langue, ::testing::Values("fr", "en"));

// The language chosen in "Affichage ▸ Langue" goes into the settings file and applies at
// once to the windows already made; an empty choice follows the desktop.
TEST_F(TFenetresTest, LanguageMenuSwitchesAtOnceAndIsKept) {
    Demarre();
    ASSERT_FALSE(Traduction::Anglais());
    TOptionsDLG* options = OptionsDLG; // made before the change
    MainWindow->M_Nouveau->trigger();
    ASSERT_TRUE(MainWindow->Partie);
    TChangeJoueur* ecran = MainWindow->Partie->LitPlateau()->LitEcranRouge();
    ASSERT_EQ(ecran->LitImage(), "res/change_rouge.bmp");
    ASSERT_EQ(MainWindow->M_Langues[1]->text(), "&English");
    MainWindow->M_Langues[1]->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Traduction::Anglais());
    EXPECT_EQ(MainWindow->M_Nouveau->text(), "&New local game");
    EXPECT_EQ(MainWindow->menuBar()->actions().first()->text(), "&Game");
    EXPECT_EQ(options->windowTitle(), "Options");
    EXPECT_EQ(options->PageControlOptions->tabText(1), "Game options");
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // Qt's own texts, read at once now that a menu was used.
    Traduction::ChargeQt();
    EXPECT_EQ(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        "Folder");
    EXPECT_EQ(ecran->LitImage(), "res/en/change_rouge.bmp") << "the hand-over screen's words";
    EXPECT_EQ(Codes::FichierCurseur(10), "res/en/pion_rouge_espion.cur") << "the spy's letter";
    EXPECT_EQ(Codes::FichierCurseur(1), "res/pion_rouge_1.cur");
    QFile f(dossier.filePath("kel_tarvolen.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Langue=en\r\n"));
    f.close();
    // Windows made afterwards come up in English.
    EXPECT_EQ(AboutDLG->windowTitle(), "About `Kel Tarvolen´");
    MainWindow->M_Langues[0]->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Traduction::Anglais());
    EXPECT_EQ(ecran->LitImage(), "res/change_rouge.bmp");
    EXPECT_EQ(Codes::FichierCurseur(10), "res/pion_rouge_espion.cur");
    EXPECT_EQ(MainWindow->M_Nouveau->text(), "&Nouveau jeu local");
    EXPECT_EQ(options->PageControlOptions->tabText(1), "Options de jeu");
    EXPECT_EQ(AboutDLG->windowTitle(), "À propos de `Kel Tarvolen´");
    EXPECT_EQ(QLocale().language(), QLocale::French);
    // The type column of the file dialogs, which Qt's own French lacks.
    EXPECT_EQ(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        "Dossier");
}

TEST(LangueDuBureau, EnglishForAnEnglishDesktopFrenchForAnyOther) {
    const struct {
        QLocale bureau;
        Traduction::TChoix choix;
        bool anglais;
    } cas[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), Traduction::TChoix::Bureau, true},
        {QLocale(QLocale::English, QLocale::UnitedStates), Traduction::TChoix::Bureau, true},
        {QLocale(QLocale::French, QLocale::France), Traduction::TChoix::Bureau, false},
        {QLocale::c(), Traduction::TChoix::Bureau, false},
        {QLocale(QLocale::German, QLocale::Germany), Traduction::TChoix::Bureau, false},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), Traduction::TChoix::Francais, false},
        {QLocale(QLocale::French, QLocale::France), Traduction::TChoix::Anglais, true},
    };
    for (const auto& c : cas) {
        Traduction::FixeBureau(c.bureau);
        EXPECT_EQ(Traduction::EstAnglais(c.choix), c.anglais)
            << c.bureau.name().toStdString() << " " << int(c.choix);
    }
    Traduction::FixeBureau(QLocale(QLocale::French, QLocale::France));
    // What the settings file holds.
    const struct {
        QByteArray ligne;
        Traduction::TChoix choix;
    } lignes[] = {{"", Traduction::TChoix::Bureau},
                  {"Langue=\r\n", Traduction::TChoix::Bureau},
                  {"Langue=fr\r\n", Traduction::TChoix::Francais},
                  {"Langue=EN\r\n", Traduction::TChoix::Anglais},
                  {"Langue=de\r\n", Traduction::TChoix::Bureau}};
    for (const auto& l : lignes)
        EXPECT_EQ(
            Traduction::Lit(TFichierIni(QStringLiteral("x.ini"), "[Interface]\r\n" + l.ligne)),
            l.choix)
            << l.ligne.constData();
}

// The core's names stay French (what the files hold); the screen shows them in the language.
TEST_F(TFenetresTest, PieceNamesFollowTheLanguageOnScreenOnly) {
    Demarre("[Interface]\r\nShowLogo=0\r\nLangue=en\r\n[Jeu]\r\nReplayStyle=0\r\n");
    ASSERT_TRUE(Traduction::Anglais());
    EXPECT_EQ(Codes::Nom(Codes::FaceRouge - 12), "Pion rouge : Maréchal");
    EXPECT_EQ(Traduction::Nom(Codes::FaceRouge - 12), "Red piece: Marshal");
    EXPECT_EQ(FichierHistorique::NomPiece(1), "Marshal (1)") << "the status line";
    EXPECT_EQ(FichierHistorique::Texte(Codes::JoueurRouge, 3, 6, 3, 5, 5, 9),
              "Red player: Captain (5) [3,6]  took Scout (9) [3,5]");
    Traduction::Applique(Traduction::TChoix::Bureau);
}

// In English a help page opens from hlp/en/, in the browser or in the program's own help
// window; a page not translated yet opens in French rather than not at all.
TEST_F(TFenetresTest, HelpPagesOpenInTheLanguage) {
    QTemporaryDir programme;
    ASSERT_TRUE(QDir(programme.path()).mkpath("hlp/en"));
    for (const char* page : {"hlp/index.html", "hlp/index_options.html", "hlp/en/index.html"}) {
        QFile f(programme.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>page</body></html>");
    }
    Application::FixeRepertoire(programme.path());
    const struct {
        Traduction::TChoix langue;
        bool navigateur;
        const char* page;
        const char* ouverte;
    } cas[] = {
        {Traduction::TChoix::Anglais, false, "hlp/index.html", "hlp/en/index.html"},
        {Traduction::TChoix::Anglais, true, "hlp/index.html", "hlp/en/index.html"},
        {Traduction::TChoix::Anglais, false, "hlp/index_options.html", "hlp/index_options.html"},
        {Traduction::TChoix::Francais, false, "hlp/index.html", "hlp/index.html"},
        {Traduction::TChoix::Francais, true, "hlp/index.html", "hlp/index.html"},
    };
    for (const auto& c : cas) {
        Traduction::Applique(c.langue);
        repondeur.navigateur = c.navigateur;
        repondeur.pagesAide.clear();
        repondeur.urls.clear();
        EXPECT_TRUE(Dialogues::OuvrePage(QString::fromLatin1(c.page)));
        const QString attendue = QFileInfo(programme.filePath(c.ouverte)).absoluteFilePath();
        if (c.navigateur) {
            ASSERT_EQ(repondeur.urls.size(), 1) << c.page;
            EXPECT_EQ(repondeur.urls.first().toLocalFile(), attendue) << c.page;
        } else {
            ASSERT_EQ(repondeur.pagesAide.size(), 1) << c.page;
            EXPECT_EQ(repondeur.pagesAide.first(), attendue) << c.page;
        }
    }
    Traduction::Applique(Traduction::TChoix::Bureau);
    EXPECT_FALSE(Traduction::Anglais());
}
