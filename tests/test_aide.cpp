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

QString Page(const QTemporaryDir& dossier, const QString& nom) {
    return QDir(dossier.path()).absoluteFilePath("hlp/" + nom);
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
    TFenetreAide* f = TFenetreAide::Affiche(Page(dossier, "index.html"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Kel Tarvolen — Aide");
    EXPECT_TRUE(f->Navigateur->toPlainText().contains("Les pièces"));
    EXPECT_FALSE(f->BPrecedent->isEnabled());
    EXPECT_EQ(f->BFermer->text(), "Fermer");

    f->Suit(QUrl("index_options.html"));
    EXPECT_EQ(f->Navigateur->source(), QUrl::fromLocalFile(Page(dossier, "index_options.html")));
    EXPECT_EQ(f->windowTitle(), "Kel Tarvolen — Options");
    EXPECT_TRUE(f->Navigateur->toPlainText().contains("Afficher le logo au démarrage"));
    EXPECT_TRUE(f->BPrecedent->isEnabled());
    f->BPrecedent->click();
    EXPECT_EQ(f->Navigateur->source(), QUrl::fromLocalFile(Page(dossier, "index.html")));

    // A link to a page that is not there leaves the page shown and names the missing one.
    f->Suit(QUrl("absente.html"));
    ASSERT_EQ(repondeur.messages.size(), 1);
    EXPECT_EQ(repondeur.messages[0].texte,
              "Page d'aide introuvable : " +
                  QDir::toNativeSeparators(Page(dossier, "absente.html")));
    EXPECT_EQ(f->Navigateur->source(), QUrl::fromLocalFile(Page(dossier, "index.html")));

    // Links out of the help go to the desktop.
    f->Suit(QUrl("mailto:kel.tarvolen@example.org"));
    EXPECT_EQ(repondeur.urls, QList<QUrl>{QUrl("mailto:kel.tarvolen@example.org")});

    // Asking again reuses the window.
    EXPECT_EQ(TFenetreAide::Affiche(Page(dossier, "index_moreinfo.html")), f);
    EXPECT_EQ(f->windowTitle(), "Kel Tarvolen — Développement");
    f->BFermer->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TFenetreAide::Actuelle(), nullptr);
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

// Every link of the help pages leads somewhere: the other pages and their sections, or an
// example address.
TEST(AidePages, LinksBetweenHelpPagesAllResolve) {
    const QDir hlp(RepertoireConstruction() + "/hlp");
    const QStringList pages = hlp.entryList({"*.html"}, QDir::Files);
    ASSERT_EQ(pages, (QStringList{"index.html", "index_moreinfo.html", "index_options.html"}));
    const QRegularExpression lien(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression ancre(QStringLiteral("id=\"([^\"]*)\""));
    for (const QString& page : pages) {
        QFile f(hlp.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll());
        for (const auto& m : lien.globalMatch(texte)) {
            const QUrl url(m.captured(1));
            SCOPED_TRACE((page + " → " + url.toString()).toStdString());
            if (!url.scheme().isEmpty()) {
                EXPECT_TRUE(url.host().endsWith("example.org") ||
                            url.host().endsWith("example.com") ||
                            url.path().endsWith("@example.org"));
                continue;
            }
            const QString cible = url.path().isEmpty() ? page : url.path();
            QFile c(hlp.filePath(cible));
            ASSERT_TRUE(c.open(QIODevice::ReadOnly));
            if (url.hasFragment()) {
                QStringList ids;
                for (const auto& a : ancre.globalMatch(QString::fromUtf8(c.readAll())))
                    ids << a.captured(1);
                EXPECT_TRUE(ids.contains(url.fragment()));
            }
        }
    }
}
