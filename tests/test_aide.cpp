// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "platform/Application.h"
#include "platform/FenetreAide.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

namespace {

QString Page(const QTemporaryDir& dossier, const QString& nom, const QString& aide = "hlp") {
    return QDir(dossier.path()).absoluteFilePath(aide + "/" + nom);
}

// The help in each language: its folder, the style sheet its pages link to, and what the
// help window shows of each page.
struct TLangueAide {
    const char* dossier;
    const char* feuille;
    const char* titreAide;
    const char* texteAide;
    const char* titreOptions;
    const char* texteOptions;
    const char* titreInfos;
};
const TLangueAide Langues[] = {
    {"hlp", "aide.css", "Kel Tarvolen — Aide", "Les pièces", "Kel Tarvolen — Options",
     "Afficher le logo au démarrage", "Kel Tarvolen — Développement"},
    {"hlp/en", "../aide.css", "Kel Tarvolen — Help", "The pieces", "Kel Tarvolen — Options",
     "Show the logo at start-up", "Kel Tarvolen — Development"},
};
const QStringList PagesAide{"index.html", "index_moreinfo.html", "index_options.html"};

QString LitPage(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every capture of the expression's first group in the text, in order.
QStringList Captures(const QString& texte, const QString& expression) {
    QStringList trouves;
    for (const auto& m : QRegularExpression(expression).globalMatch(texte))
        trouves << m.captured(1);
    return trouves;
}

// A list on one line, as a failed check prints it.
std::string EnLigne(const QStringList& liste) {
    return liste.join(' ').toStdString();
}

// Closes the help window, if one is up, and lets it go.
void FermeAide() {
    if (TFenetreAide* f = TFenetreAide::Actuelle()) f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The three ways to a help page: the main window's help command, the about box's page of
// further information and the options dialog's help button.
struct TEntree {
    const char* nom;
    const char* page;
    void (*ouvre)();
};
const TEntree Entrees[] = {
    {"F1", "index.html", [] { MainWindow->M_AideClick(); }},
    {"Plus d'infos", "index_moreinfo.html", [] { AboutDLG->SpeedButton2->click(); }},
    {"Aide des options", "index_options.html",
     [] { Dialogues::OuvrePage(QStringLiteral("hlp/index_options.html")); }},
};

// Puts a script under the given name in a folder of its own on the PATH for its lifetime.
class TOutilsBureau {
public:
    TOutilsBureau() : ancien_(qgetenv("PATH")) { qputenv("PATH", dossier_.path().toUtf8()); }
    ~TOutilsBureau() { qputenv("PATH", ancien_); }
    void Ajoute(const QString& nom, const QByteArray& script) {
        QFile f(QDir(dossier_.path()).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + script + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir dossier_;
    QByteArray ancien_;
};

} // namespace

class Aide : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        Demarre();
    }
    void TearDown() override {
        FermeAide();
        TFenetresTest::TearDown();
    }
};

TEST_F(Aide, PagesGoToTheBrowserWhenTheDesktopHasOne) {
    for (const TEntree& e : Entrees) {
        SCOPED_TRACE(e.nom);
        repondeur.urls.clear();
        e.ouvre();
        ASSERT_EQ(repondeur.urls.size(), 1);
        EXPECT_EQ(repondeur.urls.first(), QUrl::fromLocalFile(Page(dossier, e.page)));
        EXPECT_TRUE(repondeur.pagesAide.isEmpty());
        EXPECT_TRUE(repondeur.messages.isEmpty());
    }
}

TEST_F(Aide, PagesOpenInTheHelpWindowWithoutABrowser) {
    repondeur.navigateur = false;
    for (const TEntree& e : Entrees) {
        SCOPED_TRACE(e.nom);
        repondeur.pagesAide.clear();
        e.ouvre();
        EXPECT_EQ(repondeur.pagesAide, QStringList{Page(dossier, e.page)});
        EXPECT_TRUE(repondeur.urls.isEmpty()) << "nothing is handed to the desktop";
        EXPECT_TRUE(repondeur.messages.isEmpty());
    }
}

TEST_F(Aide, PageTheDesktopRefusesOpensInTheHelpWindow) {
    repondeur.urlsAcceptees = false;
    MainWindow->M_AideClick();
    EXPECT_EQ(repondeur.urls.size(), 1);
    EXPECT_EQ(repondeur.pagesAide, QStringList{Page(dossier, "index.html")});
}

// Without the hlp folder each page is named in a message, whichever road it would take.
TEST_F(Aide, MissingPageIsNamedInAMessage) {
    ASSERT_TRUE(QFile::remove(dossier.filePath("hlp")));
    for (bool navigateur : {true, false}) {
        repondeur.navigateur = navigateur;
        for (const TEntree& e : Entrees) {
            SCOPED_TRACE(e.nom);
            repondeur.messages.clear();
            e.ouvre();
            ASSERT_EQ(repondeur.messages.size(), 1);
            EXPECT_EQ(repondeur.messages[0].texte,
                      "Page d'aide introuvable : " +
                          QDir::toNativeSeparators(Page(dossier, e.page)));
            EXPECT_EQ(repondeur.messages[0].titre, "Erreur");
            EXPECT_EQ(repondeur.messages[0].icone, Dialogues::TIcone::Erreur);
        }
    }
    EXPECT_TRUE(repondeur.urls.isEmpty());
    EXPECT_TRUE(repondeur.pagesAide.isEmpty());
    EXPECT_FALSE(Dialogues::OuvrePage(QStringLiteral("hlp/index.html")));
}

TEST_F(Aide, HelpWindowFollowsTheLinksBetweenPages) {
    for (const TLangueAide& l : Langues) {
        SCOPED_TRACE(l.dossier);
        const auto page = [&](const QString& nom) { return Page(dossier, nom, l.dossier); };
        repondeur.messages.clear();
        repondeur.urls.clear();
        TFenetreAide* f = TFenetreAide::Affiche(page("index.html"));
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), l.titreAide);
        EXPECT_TRUE(f->Navigateur->toPlainText().contains(l.texteAide));
        EXPECT_FALSE(f->BPrecedent->isEnabled());
        EXPECT_EQ(f->BFermer->text(), "Fermer");
        // The page's style sheet is found from where the page is.
        EXPECT_TRUE(f->Navigateur->loadResource(QTextDocument::StyleSheetResource, QUrl(l.feuille))
                        .toByteArray()
                        .contains("font-family"));

        f->Suit(QUrl("index_options.html"));
        EXPECT_EQ(f->Navigateur->source(), QUrl::fromLocalFile(page("index_options.html")));
        EXPECT_EQ(f->windowTitle(), l.titreOptions);
        EXPECT_TRUE(f->Navigateur->toPlainText().contains(l.texteOptions));
        EXPECT_TRUE(f->BPrecedent->isEnabled());
        f->BPrecedent->click();
        EXPECT_EQ(f->Navigateur->source(), QUrl::fromLocalFile(page("index.html")));

        // A link to a page that is not there leaves the page shown and names the missing one.
        f->Suit(QUrl("absente.html"));
        ASSERT_EQ(repondeur.messages.size(), 1);
        EXPECT_EQ(repondeur.messages[0].texte,
                  "Page d'aide introuvable : " + QDir::toNativeSeparators(page("absente.html")));
        EXPECT_EQ(f->Navigateur->source(), QUrl::fromLocalFile(page("index.html")));

        // Links out of the help go to the desktop.
        f->Suit(QUrl("mailto:kel.tarvolen@example.org"));
        EXPECT_EQ(repondeur.urls, QList<QUrl>{QUrl("mailto:kel.tarvolen@example.org")});

        // Asking again reuses the window.
        EXPECT_EQ(TFenetreAide::Affiche(page("index_moreinfo.html")), f);
        EXPECT_EQ(f->windowTitle(), l.titreInfos);
        f->BFermer->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TFenetreAide::Actuelle(), nullptr);
    }
}

// Opened while a modal window is up, the help window belongs to it and stays usable.
TEST_F(Aide, HelpWindowOpenedFromAModalWindowBelongsToIt) {
    AboutDLG->setWindowModality(Qt::ApplicationModal);
    AboutDLG->show();
    ASSERT_EQ(QApplication::activeModalWidget(), AboutDLG);
    TFenetreAide* f = TFenetreAide::Affiche(Page(dossier, "index_moreinfo.html"));
    EXPECT_EQ(f->parentWidget(), AboutDLG);
    EXPECT_TRUE(f->isWindow());
    FermeAide();
    AboutDLG->hide();
}

// The desktop is asked through its own tools, found on the PATH; the command line is
// fixed.
TEST(AideBureau, BrowserIsKnownOnlyWhenTheDesktopNamesAProgramForWebPages) {
    const struct {
        const char* cas;
        bool ouvreur;
        const char* reponseMime; // null: no xdg-mime
        const char* programme;
        bool navigateur;
    } cas[] = {
        {"navigateur installé", true, "echo navigo.desktop", "navigo.desktop", true},
        {"aucun programme pour text/html", true, "exit 0", "", false},
        {"l'outil échoue", true, "echo navigo.desktop; exit 3", "", false},
        {"pas d'ouvreur", false, "echo navigo.desktop", "navigo.desktop", false},
        {"pas d'outil MIME", true, nullptr, "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        TOutilsBureau outils;
        if (c.ouvreur) outils.Ajoute("xdg-open", "exit 0");
        if (c.reponseMime)
            outils.Ajoute("xdg-mime",
                          QByteArray("[ \"$*\" = \"query default text/html\" ] || exit 9\n") +
                              c.reponseMime);
        EXPECT_EQ(Dialogues::ProgrammePagesWeb(), c.programme);
        EXPECT_EQ(Dialogues::NavigateurDuBureau(), c.navigateur);
    }
}

// Every link of the help pages, in each language, leads somewhere: the other pages and their
// sections, the style sheet, or an example address.
TEST(AidePages, LinksBetweenHelpPagesAllResolve) {
    for (const TLangueAide& l : Langues) {
        SCOPED_TRACE(l.dossier);
        const QDir hlp(RepertoireConstruction() + "/" + l.dossier);
        const QStringList pages = hlp.entryList({"*.html"}, QDir::Files);
        ASSERT_EQ(pages, PagesAide);
        for (const QString& page : pages) {
            const QString texte = LitPage(hlp.filePath(page));
            ASSERT_FALSE(texte.isEmpty());
            EXPECT_FALSE(texte.contains("@PROJECT_VERSION@"));
            for (const QString& adresse : Captures(texte, "href=\"([^\"]*)\"")) {
                const QUrl url(adresse);
                SCOPED_TRACE((page + " → " + url.toString()).toStdString());
                if (!url.scheme().isEmpty()) {
                    EXPECT_TRUE(url.host().endsWith("example.org") ||
                                url.host().endsWith("example.com") ||
                                url.path().endsWith("@example.org"));
                    continue;
                }
                const QString cible =
                    LitPage(hlp.filePath(url.path().isEmpty() ? page : url.path()));
                ASSERT_FALSE(cible.isEmpty());
                if (url.hasFragment()) {
                    EXPECT_TRUE(Captures(cible, "id=\"([^\"]*)\"").contains(url.fragment()));
                }
            }
        }
    }
}

// Each English page is the French one translated: the same sections under the same names and
// the same links in the same order, so that a link from either language lands in the same
// place; only the way to the shared style sheet differs.
TEST(AidePages, EnglishPagesKeepTheFrenchPagesSectionsAndLinks) {
    const QString construction = RepertoireConstruction();
    for (const QString& page : PagesAide) {
        SCOPED_TRACE(page.toStdString());
        const QString francais = LitPage(construction + "/hlp/" + page);
        const QString anglais = LitPage(construction + "/hlp/en/" + page);
        ASSERT_FALSE(francais.isEmpty());
        ASSERT_FALSE(anglais.isEmpty());
        EXPECT_TRUE(francais.contains("<html lang=\"fr\">"));
        EXPECT_TRUE(anglais.contains("<html lang=\"en\">"));
        const QString id = "id=\"([^\"]*)\"";
        EXPECT_EQ(EnLigne(Captures(anglais, id)), EnLigne(Captures(francais, id)));
        EXPECT_FALSE(Captures(anglais, id).isEmpty());
        QStringList liens = Captures(anglais, "href=\"([^\"]*)\"");
        EXPECT_TRUE(liens.contains("../aide.css"));
        liens.replaceInStrings(QRegularExpression("^\\.\\./aide\\.css$"), "aide.css");
        EXPECT_EQ(EnLigne(liens), EnLigne(Captures(francais, "href=\"([^\"]*)\"")));
    }
}

// No French is left in the English pages: no accented letter but in the language's own name,
// "Français", and none of French's commonest little words. The names of the settings file's
// sections and keys stay as the file spells them, and none of them is such a word.
TEST(AidePages, EnglishPagesHoldNoFrench) {
    const QRegularExpression accent(
        QStringLiteral("\\w*[àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ]\\w*"));
    const QRegularExpression motFrancais(
        QStringLiteral("\\b(le|la|les|des|du|une|est|et|pour|dans|avec|sur|qui|pas|vous|au|aux|"
                       "ne|ce|cette|sont|ses|mais|partie|pièce|pièces)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& page : PagesAide) {
        SCOPED_TRACE(page.toStdString());
        QString texte = LitPage(RepertoireConstruction() + "/hlp/en/" + page);
        ASSERT_FALSE(texte.isEmpty());
        // The markup's own names (classes, anchors) are the French pages' and are not shown;
        // its titles are, as tooltips.
        const QStringList titres = Captures(texte, "title=\"([^\"]*)\"");
        texte.remove(QRegularExpression("<[^>]*>"));
        texte += ' ' + titres.join(' ');
        QStringList accentues;
        for (const auto& m : accent.globalMatch(texte))
            if (m.captured() != "Français") accentues << m.captured();
        EXPECT_TRUE(accentues.isEmpty()) << EnLigne(accentues);
        QStringList mots;
        for (const auto& m : motFrancais.globalMatch(texte)) mots << m.captured();
        EXPECT_TRUE(mots.isEmpty()) << EnLigne(mots);
    }
}
