// SPDX-License-Identifier: GPL-3.0-or-later
// Every size on the screen it is shown on, and one text size per window: the display scales
// a screen takes, the fall back at start, the main window kept on screen as it grows, and
// the options and winner windows in one text size at which all their texts fit.
#include "Outils.h"

#include "platform/Application.h"
#include "platform/Echelle.h"
#include "platform/FenetreAide.h"
#include "ui/Fenetres.h"
#include "ui/PoliceUnique.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

namespace {

const QSize Fenetre(Echelle::LargeurClientMax, Echelle::HauteurClientMax + 18);

// The scale the tests run at: the one Qt was started with (a ctest entry sets
// QT_SCALE_FACTOR to see the windows at 150 and 200 %).
int EchelleDuTest() {
    bool ok = false;
    const double facteur = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && facteur > 0 ? qRound(facteur * 100) : 100;
}

// The scales "Affichage ▸ Taille" offers, and the one checked.
QList<QAction*> ItemsTaille() {
    return MainWindow->M_Taille ? MainWindow->M_Taille->actions() : QList<QAction*>();
}
QList<int> TaillesOffertes() {
    emit MainWindow->M_Taille->aboutToShow();
    QList<int> offertes;
    for (QAction* a : ItemsTaille())
        if (a->isVisible()) offertes << a->data().toInt();
    return offertes;
}
int TailleCochee() {
    for (QAction* a : ItemsTaille())
        if (a->isChecked()) return a->data().toInt();
    return 0;
}

// Whether a window, its frame included, lies within its screen's available area.
::testing::AssertionResult SurLEcran(QWidget* fenetre) {
    const QRect zone = fenetre->screen()->availableGeometry();
    if (zone.contains(fenetre->frameGeometry())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << fenetre->windowTitle().toStdString() << " at " << fenetre->frameGeometry().x() << ","
           << fenetre->frameGeometry().y() << " " << fenetre->frameGeometry().width() << "x"
           << fenetre->frameGeometry().height() << " leaves " << zone.width() << "x"
           << zone.height();
}

} // namespace

// Which scales a screen takes: the main window in placement (624 × 521 under an 18-pixel menu
// bar at 100 %), the desktop's frame around it.
TEST(Echelle, LesTaillesOffertesSontCellesQuiTiennentSurLEcran) {
    const struct {
        QSize disponible, cadre;
        QList<int> tiennent;
    } cas[] = {
        {{2560, 1440}, {0, 0}, {100, 150, 200}},
        {{1920, 1080}, {0, 0}, {100, 150, 200}},
        {{1920, 1080}, {4, 30}, {100, 150}},
        {{1920, 1040}, {0, 0}, {100, 150}},
        {{1280, 1024}, {0, 0}, {100, 150}},
        {{1280, 800}, {0, 0}, {100}},
        {{1366, 768}, {0, 0}, {100}},
        {{1024, 768}, {0, 0}, {100}},
        {{800, 600}, {0, 0}, {100}},
        {{640, 480}, {0, 0}, {100}},
        {{1248, 1078}, {0, 0}, {100, 150, 200}},
        {{1247, 1078}, {0, 0}, {100, 150}},
        {{1248, 1077}, {0, 0}, {100, 150}},
        {{936, 809}, {0, 0}, {100, 150}},
        {{936, 808}, {0, 0}, {100}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1x%2, frame %3x%4")
                         .arg(c.disponible.width())
                         .arg(c.disponible.height())
                         .arg(c.cadre.width())
                         .arg(c.cadre.height())
                         .toStdString());
        EXPECT_EQ(Echelle::QuiTiennent(Fenetre, c.cadre, c.disponible), c.tiennent);
        for (int voulue : Echelle::Valeurs) {
            int attendue = 100;
            for (int t : c.tiennent)
                if (t <= voulue) attendue = t;
            EXPECT_EQ(Echelle::Retenue(voulue, Fenetre, c.cadre, c.disponible), attendue) << voulue;
        }
    }
}

// A scale stored for a larger screen: the start shows the largest this one takes, and says
// which it was asked for.
TEST(Echelle, UneTailleTropGrandePourLEcranRevientALaPlusGrandeQuiTient) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("kel_tarvolen.ini"));
    const bool avait = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray ancien = qgetenv("QT_SCALE_FACTOR");
    const struct {
        int stockee;
        QSize disponible;
        const char* facteur; // nullptr: unset
        int enVigueur, ramenee;
    } cas[] = {
        {200, {1920, 1080}, "2", 200, 0},      {200, {1280, 1024}, "1.5", 150, 200},
        {200, {1024, 768}, nullptr, 100, 200}, {150, {1280, 1024}, "1.5", 150, 0},
        {150, {1024, 768}, nullptr, 100, 150}, {100, {640, 480}, nullptr, 100, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                         .arg(c.stockee)
                         .arg(c.disponible.width())
                         .arg(c.disponible.height())
                         .toStdString());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Interface]\r\nEchelle=%1\r\n").arg(c.stockee).toLatin1());
        f.close();
        qunsetenv("QT_SCALE_FACTOR");
        int sondages = 0;
        Echelle::AppliqueAuDemarrage(chemin, [&] {
            ++sondages;
            return std::optional<Echelle::TEcran>({Fenetre, c.disponible});
        });
        EXPECT_EQ(sondages, c.stockee == 100 ? 0 : 1) << "only a scale above 100 % looks";
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), c.facteur != nullptr);
        if (c.facteur) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.facteur));
        }
        EXPECT_EQ(Echelle::EnVigueur(), c.enVigueur);
        EXPECT_EQ(Echelle::Ramenee(), c.ramenee);
        EXPECT_EQ(Contenu(chemin),
                  QStringLiteral("[Interface]\r\nEchelle=%1\r\n").arg(c.stockee).toLatin1())
            << "the stored scale stays for the larger screen";
    }
    // A start that could not look keeps the stored scale.
    qunsetenv("QT_SCALE_FACTOR");
    Echelle::AppliqueAuDemarrage(chemin, [] { return std::optional<Echelle::TEcran>(); });
    EXPECT_EQ(Echelle::EnVigueur(), 100);
    EXPECT_EQ(Echelle::Ramenee(), 0);
    if (avait)
        qputenv("QT_SCALE_FACTOR", ancien);
    else
        qunsetenv("QT_SCALE_FACTOR");
    Echelle::FixeEnVigueur(EchelleDuTest());
}

class Tailles : public TFenetresTest {
protected:
    void TearDown() override {
        TFenetresTest::TearDown();
        Echelle::FixeDisponible(std::nullopt);
        Echelle::FixeEnVigueur(EchelleDuTest());
    }
};

// The menu offers what the screen takes and checks the stored scale, or the largest offered
// below it.
TEST_F(Tailles, LeMenuNOffreQueCeQueLEcranPrend) {
    const struct {
        QSize disponible;
        int stockee;
        QList<int> offertes;
        int cochee;
    } cas[] = {
        {{2560, 1440}, 200, {100, 150, 200}, 200},
        {{1280, 1024}, 200, {100, 150}, 150},
        {{1280, 1024}, 150, {100, 150}, 150},
        {{1024, 768}, 150, {100}, 100},
        {{1024, 768}, 100, {100}, 100},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1x%2 %3")
                         .arg(c.disponible.width())
                         .arg(c.disponible.height())
                         .arg(c.stockee)
                         .toStdString());
        Echelle::FixeDisponible(c.disponible);
        Demarre(QStringLiteral("[Interface]\r\nShowLogo=0\r\nEchelle=%1\r\n")
                    .arg(c.stockee)
                    .toLatin1());
        EXPECT_EQ(TaillesOffertes(), c.offertes);
        EXPECT_EQ(TailleCochee(), c.cochee);
        Demarrage::DetruitFenetres();
        demarre = false;
    }
}

// A start that brought the scale down says so in the status bar.
TEST_F(Tailles, UneTailleRameneeSeDitDansLaBarreDEtat) {
    Echelle::FixeEnVigueur(150, 200);
    Echelle::FixeDisponible(QSize(1280, 1024));
    Demarre("[Interface]\r\nShowLogo=0\r\nEchelle=200\r\n");
    EXPECT_EQ(MainWindow->LitTexteEtat(),
              QStringLiteral("200 % ne tient pas sur cet écran : affichage à 150 %."));
    EXPECT_EQ(TailleCochee(), 150);
}

// The main window keeps wholly on its screen as it grows for the placement, wherever it was
// left; one larger than the screen keeps its top left corner on it.
TEST_F(Tailles, LaFenetreQuiGranditResteSurLEcran) {
    Demarre();
    TMainWindow* f = MainWindow;
    f->show();
    const QRect zone = f->screen()->availableGeometry();
    const QPoint coins[] = {zone.topLeft(), zone.center(),
                            zone.bottomRight() - QPoint(f->width(), f->height()),
                            zone.bottomRight() - QPoint(40, 40)};
    for (const QPoint& coin : coins) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(coin.x()).arg(coin.y()).toStdString());
        f->FixeTailleClient(444, 457);
        f->move(coin);
        f->FixeTailleClient(624, 521);
        if (f->frameGeometry().width() <= zone.width() &&
            f->frameGeometry().height() <= zone.height()) {
            EXPECT_TRUE(SurLEcran(f));
        } else {
            EXPECT_TRUE(zone.contains(f->frameGeometry().topLeft()));
        }
    }
}

// On the screen the tests run on (a ctest entry gives the offscreen platform a screen of
// 1920 × 1080 or 1280 × 1024 and a scale): the menu offers what the table says, and at the
// scale in force no window leaves the screen, the main window in placement included.
TEST_F(Tailles, SurLEcranDuTestAucuneFenetreNeSortDeLEcran) {
    Echelle::FixeEnVigueur(EchelleDuTest());
    Demarre();
    TMainWindow* f = MainWindow;
    f->show();
    Application::Centre(f);
    const QScreen* ecran = f->screen();
    // The screen in its own pixels (Qt's at a scale of 1.5 round a pixel either way).
    const QSize physique = ecran->geometry().size() * ecran->devicePixelRatio();
    const bool cadre = f->frameGeometry() != f->geometry();
    const struct {
        QSize ecran;
        bool cadre;
        QList<int> offertes;
    } cas[] = {{{1920, 1080}, false, {100, 150, 200}},
               {{1280, 1024}, false, {100, 150}},
               {{800, 800}, true, {100}}};
    bool connu = false;
    for (const auto& c : cas)
        if (std::abs(c.ecran.width() - physique.width()) <= 1 &&
            std::abs(c.ecran.height() - physique.height()) <= 1 && c.cadre == cadre) {
            connu = true;
            EXPECT_EQ(TaillesOffertes(), c.offertes);
        }
    EXPECT_TRUE(connu) << "a screen of " << physique.width() << "x" << physique.height()
                       << " not in the table";
    if (!TaillesOffertes().contains(EchelleDuTest())) GTEST_SKIP() << "a scale it does not offer";

    f->M_NouveauClick(); // placement: the largest window
    EXPECT_EQ(f->TailleClient(), QSize(Echelle::LargeurClientMax, Echelle::HauteurClientMax));
    EXPECT_TRUE(SurLEcran(f));
    OptionsDLG->Edite(MainWindow->LitReglages(), [](std::optional<TReglages>) {});
    VainqueurWindow->AfficheVainqueur(1, 12);
    for (QWidget* w :
         std::initializer_list<QWidget*>{OptionsDLG, VainqueurWindow, StatWindow, CombatWindow}) {
        Application::Montre(w);
        EXPECT_TRUE(SurLEcran(w));
        w->hide();
    }
    // The help window, which can be resized, is no larger than the screen.
    TFenetreAide* aide = TFenetreAide::Affiche(RepertoireConstruction() + "/hlp/index.html");
    ASSERT_TRUE(aide);
    EXPECT_TRUE(SurLEcran(aide));
    aide->close();
}

// ---------------------------------------------------------------------------------------
// One text size per window

namespace {

// Every text of a window in one point size, each within its box: a label's text by its
// font's measure, a button's and a frame's with their decorations.
void UneTailleQuiTient(QWidget* fenetre) {
    SCOPED_TRACE(fenetre->windowTitle().toStdString());
    const double taille = fenetre->font().pointSizeF();
    EXPECT_LE(taille, QApplication::font().pointSizeF());
    int textes = 0;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        QString texte;
        if (auto* l = qobject_cast<QLabel*>(w)) texte = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texte = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texte = g->title();
        if (texte.isEmpty()) continue;
        SCOPED_TRACE(texte.toStdString());
        ++textes;
        EXPECT_EQ(w->font().pointSizeF(), taille);
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
            const QFontMetrics mesure(l->font());
            EXPECT_LE(mesure.horizontalAdvance(texte), l->contentsRect().width());
            if (l->parentWidget()) {
                EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry()));
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(texte), g->width());
        }
        EXPECT_TRUE(PoliceUnique::TexteTient(w));
    }
    EXPECT_GT(textes, 5);
}

} // namespace

class UneTailleDeTexte : public TFenetresTest {};

// The options dialog, all its pages, and the winner window in both its forms.
TEST_F(UneTailleDeTexte, ChaqueFenetreAUneTailleOuToutTient) {
    Demarre();
    OptionsDLG->Edite(MainWindow->LitReglages(), [](std::optional<TReglages>) {});
    UneTailleQuiTient(OptionsDLG);
    for (int drapeau : {12, 25}) {
        VainqueurWindow->AfficheVainqueur(3, drapeau);
        Application::Montre(VainqueurWindow);
        UneTailleQuiTient(VainqueurWindow);
        VainqueurWindow->hide();
    }
    VainqueurWindow->AfficheBlocage(Codes::CouleurRouge);
    UneTailleQuiTient(VainqueurWindow);
}

// "A été capturé par" on one line, in the gap between the two panels.
TEST_F(UneTailleDeTexte, AEteCaptureParSurUneLigne) {
    Demarre();
    VainqueurWindow->AfficheVainqueur(3, 12);
    QLabel* capture = nullptr;
    for (QLabel* l : VainqueurWindow->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("A été capturé par")) capture = l;
    ASSERT_TRUE(capture);
    EXPECT_FALSE(capture->wordWrap());
    const QFontMetrics mesure(capture->font());
    EXPECT_LE(mesure.horizontalAdvance(capture->text()), capture->contentsRect().width());
    EXPECT_LE(mesure.height(), capture->contentsRect().height());
    int gauche = 0, droite = VainqueurWindow->width();
    for (QWidget* panneau : VainqueurWindow->findChildren<TPanneau*>())
        if (panneau->geometry().top() <= capture->y() &&
            panneau->geometry().bottom() >= capture->geometry().bottom()) {
            if (panneau->x() < capture->x())
                gauche = std::max(gauche, panneau->geometry().right());
            else
                droite = std::min(droite, panneau->x());
        }
    EXPECT_GT(capture->x(), gauche);
    EXPECT_LT(capture->geometry().right(), droite);
}

// Texts that change (another language) take the window to the size at which they fit, and
// back again: the fitting follows the texts shown, not today's.
TEST_F(UneTailleDeTexte, DesTextesPlusLongsReduisentToutLaFenetre) {
    Demarre();
    TOptionsDLG* d = OptionsDLG;
    const double avant = d->font().pointSizeF();
    const QString texte = d->CBLogo->text();
    // Longer than its box at the window's size, within it a little smaller.
    d->CBLogo->setText(
        texte + QStringLiteral(", avec son nom et les deux camps, à chaque démarrage du jeu"));
    QEvent langue(QEvent::LanguageChange);
    QApplication::sendEvent(d, &langue);
    QCoreApplication::processEvents();
    EXPECT_LT(d->font().pointSizeF(), avant);
    UneTailleQuiTient(d);
    d->CBLogo->setText(texte);
    QApplication::sendEvent(d, &langue);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->font().pointSizeF(), avant);
}
