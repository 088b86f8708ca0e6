// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"
#include "platform/Image.h"
#include "ui/Fenetres.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit7.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A mouse event sent as the window system would, at p or at the middle of w.
void Souris(QWidget* w, QEvent::Type type, QPoint p = QPoint(-1, -1)) {
    // The default (-1, -1) stands for the middle: for the 543 by 305 box that gives (271, 152). A
    // real target at (-1, -1) therefore cannot be asked for.
    if (p == QPoint(-1, -1)) p = w->rect().center();
    const bool bouge = type == QEvent::MouseMove;
    // The button that caused the event and the buttons still held are separate arguments. A move
    // has neither, a press has the left one in both, and a release names it as the cause but no
    // longer as held.
    QMouseEvent e(type, p, w->mapToGlobal(p), bouge ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // The event is handled before this returns, so a test can check the effect on its next line.
    // It goes straight to w with no search for a child under p, so the caller must pick the widget
    // that would really get it.
    QApplication::sendEvent(w, &e);
}

void Clic(QWidget* w, QPoint p = QPoint(-1, -1)) {
    Souris(w, QEvent::MouseButtonPress, p);
    Souris(w, QEvent::MouseButtonRelease, p);
}

const QColor Blanc(255, 255, 255);
const QColor Aqua(0, 255, 255);

} // namespace

class APropos : public TFenetresTest {
protected:
    void SetUp() override {
        TFenetresTest::SetUp();
        // The box is fetched only after Demarre, and each test then starts with it on screen. The
        // fixture never deletes it.
        Demarre();
        boite = AboutDLG;
        boite->show();
    }
    TAboutDLG* boite = nullptr;
};

TEST_F(APropos, BoxIsBlackWithWhiteTextsAndTheLogo) {
    EXPECT_EQ(boite->windowTitle(), "À propos de `Kel Tarvolen´");
    EXPECT_EQ(boite->size(), QSize(543, 305));
    EXPECT_EQ(boite->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(boite->windowFlags() & Qt::Tool) << "a tool-window border";
    // The three hints are tested as one mask, so a single one of them being set fails the check.
    EXPECT_FALSE(boite->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(boite->Label9->text(), "Kel Tarvolen - Version 1.0");
    EXPECT_EQ(boite->Label9->geometry(), QRect(8, 8, 529, 19));
    EXPECT_TRUE(boite->Label9->font().bold());
    EXPECT_EQ(boite->Label9->font().pixelSize(), 16);
    EXPECT_EQ(boite->Image1->geometry(), QRect(8, 48, 265, 248));
    EXPECT_EQ(boite->Image1->LitImage(), "res/aboutlogo.bmp");
    EXPECT_EQ(boite->Panel1->geometry(), QRect(280, 48, 257, 209));
    EXPECT_EQ(boite->Panel1->LitBevelInner(), bvLowered);
    EXPECT_EQ(boite->Panel1->LitBevelOuter(), bvNone);
    // The search goes down through the panel's children too, and the caption is printed to tell
    // which label failed.
    for (QLabel* l : boite->findChildren<QLabel*>())
        EXPECT_EQ(l->palette().color(QPalette::WindowText), Blanc) << l->text().toStdString();
    struct {
        QToolButton* bouton;
        QRect place;
        const char* texte;
        const char* indice;
    } const boutons[] = {
        {boite->SpeedButton1, {280, 264, 129, 33}, "OK", "Ferme cette fenêtre"},
        {boite->SpeedButton2,
         {408, 264, 129, 33},
         "Plus d'infos",
         "Informations sur le développement"},
    };
    for (const auto& b : boutons) {
        EXPECT_EQ(b.bouton->geometry(), b.place) << b.texte;
        EXPECT_EQ(b.bouton->text(), QString::fromUtf8(b.texte));
        EXPECT_EQ(b.bouton->toolTip(), QString::fromUtf8(b.indice));
        EXPECT_TRUE(b.bouton->autoRaise()) << "flat";
        EXPECT_FALSE(b.bouton->icon().isNull()) << b.texte;
        EXPECT_EQ(b.bouton->palette().color(QPalette::ButtonText), Blanc);
    }
}

// Each link shows the address it opens, goes to the desktop through the seam and leaves
// the box open.
TEST_F(APropos, LinksOpenTheirAddressAndKeepTheBoxOpen) {
    struct {
        TLien* lien;
        // Top of the link inside its parent; the left edge is 77 for all three.
        int haut;
        const char* schema;
        const char* indice;
    } const cas[] = {
        {boite->LMail, 146, "mailto", "Envoyer un mail"},
        {boite->LWeb, 164, "https", "Aller à cette adresse"},
        {boite->LMessagerie, 184, "https", "Afficher les coordonnées de messagerie du contact"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.indice);
        // Emptied on each round, so that the size of 1 checked below counts this click alone.
        repondeur.urls.clear();
        EXPECT_EQ(c.lien->pos(), QPoint(77, c.haut));
        EXPECT_TRUE(c.lien->font().underline());
        EXPECT_EQ(c.lien->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(c.lien->toolTip(), QString::fromUtf8(c.indice));
        Clic(c.lien);
        // Stops the test here when nothing was opened, because first() needs a list that is not
        // empty.
        ASSERT_EQ(repondeur.urls.size(), 1);
        const QUrl url = repondeur.urls.first();
        EXPECT_EQ(url.scheme(), c.schema);
        // A mailto address has no host: what follows the scheme is its path, so the mail link is
        // recognised by the end of the path and the other two by their host.
        EXPECT_TRUE(url.host().endsWith("example.org") || url.host().endsWith("example.com") ||
                    url.path().endsWith("@example.org"))
            << url.toString().toStdString();
        // The caption is the address or number opened.
        QString sansEspaces = c.lien->text();
        // A caption may be spaced for reading while the address is not: "12 34" would be looked
        // for as "1234".
        sansEspaces.remove(' ');
        EXPECT_TRUE(url.toString().contains(sansEspaces)) << url.toString().toStdString();
        EXPECT_TRUE(boite->isVisible());
    }
}

TEST_F(APropos, LinksTurnAquaUnderTheMouseAndWhiteAgainOverTheBackground) {
    TLien* const liens[] = {boite->LMail, boite->LWeb, boite->LMessagerie};
    // The panel's texts leave the mouse to the panel; the links keep it.
    EXPECT_EQ(boite->Panel1->childAt(20, 20), nullptr);
    // childAt passes over widgets that are transparent to the mouse, which is how a text can stand
    // at (20, 20) and still give null. These two checks back up the moves sent directly to the
    // panel and the links below.
    EXPECT_EQ(boite->Panel1->childAt(boite->LMail->geometry().center()), boite->LMail);
    for (TLien* survole : liens) {
        Souris(survole, QEvent::MouseMove);
        // Exactly one link may be aqua at a time, so the other two are checked on each move as
        // well.
        for (TLien* l : liens) EXPECT_EQ(l->LitCouleur(), l == survole ? Aqua : Blanc);
        // Away over the panel's text, the panel, then the window's background.
        const struct {
            QWidget* cible;
            QPoint point;
        } ailleurs[] = {{boite->Panel1, {20, 20}}, {boite->Panel1, {200, 100}}, {boite, {4, 40}}};
        // The point (4, 40) is bare window: left of the title and the logo, which both start at x
        // = 8, and between the title's bottom at 27 and the logo's top at 48.
        for (const auto& a : ailleurs) {
            // The previous round left the link white, so it must be lit again or the check for
            // white would prove nothing.
            Souris(survole, QEvent::MouseMove);
            Souris(a.cible, QEvent::MouseMove, a.point);
            for (TLien* l : liens) EXPECT_EQ(l->LitCouleur(), Blanc);
        }
    }
}

TEST_F(APropos, ClicksOnTheBoxCloseIt) {
    struct {
        const char* nom;
        QWidget* cible;
        QPoint point;
    } const cas[] = {
        {"OK", boite->SpeedButton1, {-1, -1}},
        {"fond", boite, {4, 40}},
        {"logo", boite->Image1, {-1, -1}},
        {"panneau", boite->Panel1, {200, 100}},
        {"texte du panneau", boite->Panel1, {20, 20}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The case before closed the box, so it has to be shown again for this one to have
        // something to close.
        boite->show();
        // A button is triggered through click(), which needs no position, so the point given for
        // OK is unused. The other targets get a real press and release.
        if (auto* b = qobject_cast<QToolButton*>(c.cible))
            b->click();
        else
            Clic(c.cible, c.point);
        EXPECT_FALSE(boite->isVisible());
    }
    // The list is not emptied between cases, so this covers all five clicks: closing the box opens
    // no address.
    EXPECT_TRUE(repondeur.urls.isEmpty());
}

TEST_F(APropos, MoreInformationOpensItsPageUnderTheProgramFolder) {
    // Moves the current folder away from the program's, so that a page path resolved against the
    // current folder would not match the address expected below.
    QDir::setCurrent(QDir::tempPath());
    boite->SpeedButton2->click();
    ASSERT_EQ(repondeur.urls.size(), 1);
    EXPECT_EQ(
        repondeur.urls.first(),
        QUrl::fromLocalFile(QDir(dossier.path()).absoluteFilePath("hlp/index_moreinfo.html")));
    EXPECT_TRUE(boite->isVisible());
}

TEST_F(APropos, AboutCommandShowsTheBoxModally) {
    MainWindow->M_AboutClick();
    // SetUp has already shown the box, so its being visible would prove nothing; the recorded
    // modal call does.
    ASSERT_EQ(repondeur.modales.size(), 1);
    EXPECT_EQ(repondeur.modales.first(), AboutDLG);
}

// Unlike the fixture above, this one leaves Demarre to each test.
class FenetreReseau : public TFenetresTest {};

TEST_F(FenetreReseau, ShowingTheWindowResetsTheStateLists) {
    Demarre();
    TReseauWindow* f = ReseauWindow;
    f->FixePort(0); // any free port: the host listens while its page shows
    // Old lines are put in both lists first, so that the counts after show() prove they were
    // cleared. The server list then holds only its waiting line and the client list nothing.
    f->LB_SEtat->addItem("ancienne ligne");
    f->LB_CEtat->addItem("ancienne ligne");
    f->show();
    ASSERT_EQ(f->LB_SEtat->count(), 1);
    EXPECT_EQ(f->LB_SEtat->item(0)->text(), "En attente de connexion...");
    EXPECT_EQ(f->LB_CEtat->count(), 0);
    EXPECT_EQ(f->LB_SEtat->visualItemRect(f->LB_SEtat->item(0)).height(), 13);
    // Showing it again starts afresh.
    f->hide();
    f->show();
    // Still 1 and not 2: the waiting line replaces the earlier one instead of being added to it.
    EXPECT_EQ(f->LB_SEtat->count(), 1);
    f->BCAnnuler->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FenetreReseau, LayoutHasTwoPagesAndOnlyTheConnectButtonActiveAtFirst) {
    Demarre();
    TReseauWindow* f = ReseauWindow;
    EXPECT_EQ(f->windowTitle(), "Nouveau jeu réseau");
    EXPECT_EQ(f->size(), QSize(431, 226));
    ASSERT_EQ(f->PageControl1->count(), 2);
    EXPECT_EQ(f->PageControl1->tabText(0), "Serveur");
    EXPECT_EQ(f->PageControl1->tabText(1), "Client");
    EXPECT_EQ(f->PageControl1->tabBar()->tabRect(0).size(), QSize(105, 33));
    EXPECT_EQ(f->ESAdresse->text(), "255.255.255.255");
    EXPECT_TRUE(f->ESAdresse->isReadOnly());
    EXPECT_EQ(f->ECAdresse->text(), "127.0.0.1");
    EXPECT_FALSE(f->ECAdresse->isReadOnly());
    EXPECT_FALSE(f->BSOK->isEnabled());
    EXPECT_FALSE(f->BCOK->isEnabled());
    EXPECT_FALSE(f->BDeconnecter->isEnabled());
    // Accepting and refusing wait for a guest that asks.
    EXPECT_FALSE(f->BAccepter->isEnabled() || f->BRejeter->isEnabled());
    EXPECT_TRUE(f->BConnecter->isEnabled());
    EXPECT_EQ(f->BRejeter->toolTip(), "Rejette la demande de connexion et disconnecte le client");
    EXPECT_EQ(f->BSAnnuler->toolTip(), "Ferme cette fenêtre sans créer de nouvelle partie");
    EXPECT_TRUE(f->BCAnnuler->toolTip().isEmpty());
    EXPECT_EQ(f->BSOK->geometry(), QRect(312, 104, 105, 33));
    EXPECT_EQ(f->BSAnnuler->geometry(), QRect(312, 144, 105, 33));
    // With no guest asking, accepting and refusing do nothing; an address that names no host
    // is refused with a line.
    f->FixePort(0);
    f->show();
    // click() does nothing on a disabled button, so the window stays open and the server list
    // keeps its single waiting line.
    for (QPushButton* b : {f->BAccepter, f->BRejeter}) b->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->LB_SEtat->count(), 1);
    // The port is out of range, as 65535 is the highest there is.
    f->ECAdresse->setText("hote:99999");
    f->BConnecter->click();
    ASSERT_EQ(f->LB_CEtat->count(), 1);
    EXPECT_TRUE(f->LB_CEtat->item(0)->text().startsWith("Adresse incorrecte"));
    // The refusal is written in the client list only, without a message box.
    EXPECT_TRUE(repondeur.messages.isEmpty() && repondeur.urls.isEmpty());
    f->BSAnnuler->click();
}
