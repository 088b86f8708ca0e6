// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"

#include "Fenetres.h"
#include "platform/Dialogues.h"
#include "platform/Identite.h"
#include "platform/Image.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <stdexcept>

// Builds the about dialog and turns mouse events into its actions. The constructor lays out a
// title, a picture, a text panel with three links and two buttons at fixed positions, then reads
// the picture last. A left click on the picture, the panel or the bare window closes the dialog,
// while a link opens the address it holds. Links report hovering by signal and turn aqua; a move
// over the panel or the window turns all three white again.
TFenetreDifferee<TAboutDLG> AboutDLG;

namespace {

const QColor Blanc(255, 255, 255);
const QColor Aqua(0, 255, 255);

// Where the players reach the project. The addresses are example addresses until the
// project has its own.
const QString AdresseMail = QStringLiteral("kel.tarvolen@example.org");
const QString AdresseWeb = QStringLiteral("www.example.org/kel-tarvolen");
// The same digits, without spaces, end the page address below, so the two must change together.
const QString NumeroMessagerie = QStringLiteral("412 357 908");
const QString PageMessagerie = QStringLiteral("https://tchat.example.com/contact/412357908");

// A sunken line along the bottom of its box.
class TTraitBas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws on the last two rows, dark above light: with a height of 9, rows 7 and 8.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, height() - 2, width() - 1, height() - 2);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

// Works on a copy of the widget's palette, so the roles not set here keep their colours.
void Couleurs(QWidget* w, const QColor& fond, const QColor& texte) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, fond);
    pal.setColor(QPalette::WindowText, texte);
    pal.setColor(QPalette::ButtonText, texte);
    w->setPalette(pal);
}

// A text of the panel: the mouse over it is the panel's.
QLabel* Texte(QWidget* parent, const QString& texte, int x, int y) {
    auto* l = new QLabel(texte, parent);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The size is fixed at 129 by 33. Two of these at x 280 and 408 share one pixel column and end at
// 537, the right edge of the 257-wide frame around them.
QToolButton* BoutonPlat(QWidget* parent, const QString& texte, const QString& image, int x, int y,
                        const QString& indice) {
    auto* b = new QToolButton(parent);
    b->setText(texte);
    b->setIcon(QIcon(":/embarque/" + image + ".png"));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setToolTip(indice);
    b->setGeometry(x, y, 129, 33);
    // White text; the button lit under the mouse stays dark so that the text still reads.
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, Blanc);
    pal.setColor(QPalette::Button, QColor(48, 48, 48));
    b->setPalette(pal);
    return b;
}

} // namespace

// The underline is set before adjustSize, so the link is measured in its final font. Mouse
// tracking makes Qt send moves with no button held; without it, hovering would not emit Survole.
TLien::TLien(QWidget* parent, const QString& texte, const QUrl& adresse, const QString& indice)
    : QLabel(texte, parent), adresse_(adresse) {
    QFont police = font();
    police.setUnderline(true);
    setFont(police);
    setCursor(Qt::PointingHandCursor);
    setToolTip(indice);
    setMouseTracking(true);
    FixeCouleur(Blanc);
    adjustSize();
}

// The palette is the only record of the link's colour, so this reads back what FixeCouleur last
// set.
QColor TLien::LitCouleur() const {
    return palette().color(QPalette::WindowText);
}

void TLien::FixeCouleur(const QColor& couleur) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, couleur);
    setPalette(pal);
}

// The accepted move stops here. Passed on to the panel, it would reach Panel1MouseMove, which
// turns the links white.
void TLien::mouseMoveEvent(QMouseEvent* e) {
    emit Survole();
    e->accept();
}

// Accepting the press keeps it from the parent panel and leaves this link to receive the matching
// release.
void TLien::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

// The click counts on release, with the left button and the pointer still inside, so dragging off
// the link cancels it. The event is accepted in every case, so a release on a link does not also
// close the dialog through the panel.
void TLien::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Clique();
}

// The window flags ask for a title bar but no close button.
TAboutDLG::TAboutDLG(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("À propos de `Kel Tarvolen´"));
    setFixedSize(543, 305);
    Couleurs(this, Qt::black, Blanc);
    setAutoFillBackground(true);
    setMouseTracking(true);

    Label9 = new QLabel(
        QStringLiteral("Kel Tarvolen - Version %1").arg(QString::fromUtf8(Identite::Version)),
        this);
    Label9->setGeometry(8, 8, 529, 19);
    Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont titre(QStringLiteral("Arial"));
    titre.setPixelSize(16);
    titre.setBold(true);
    Label9->setFont(titre);
    (new TTraitBas(this))->setGeometry(0, 24, 545, 9);

    Image1 = new TImage(this);
    Image1->setAcceptDrops(false);
    Image1->FixeLimites(8, 48, 265, 248);
    connect(Image1, &TImage::Clique, this, &TAboutDLG::Image1Click);

    Panel1 = new TPanneau(this, bvLowered, bvNone);
    Panel1->setGeometry(280, 48, 257, 209);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    // Set before the panel's texts and links are created: they inherit this font and size
    // themselves from it once, at creation.
    QFont petite = font();
    petite.setPointSizeF(8);
    Panel1->setFont(petite);
    LTexte = Texte(Panel1,
                   tr("Kel Tarvolen est un jeu de stratégie à rangs cachés pour deux joueurs "
                      "qui partagent un même ordinateur.\n\nIl est écrit en C++ avec Qt 6 par "
                      "l'équipe du projet Kel Tarvolen. C'est un jeu libre : vous pouvez le "
                      "copier et le partager.\n\nPour nous écrire ou nous suivre :"),
                   8, 8);
    // The fixed box replaces the one-time size given by Texte. It ends at y 138, just above the
    // first link row at 146.
    LTexte->setWordWrap(true);
    LTexte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LTexte->setGeometry(8, 8, 241, 130);
    Texte(Panel1, tr("Mail :"), 32, 146);
    Texte(Panel1, tr("Web :"), 32, 164);
    Texte(Panel1, tr("Tchat :"), 32, 184);
    // The label shows the bare address; the scheme is added only to the URL that a click opens.
    LMail = new TLien(Panel1, AdresseMail, QUrl(QStringLiteral("mailto:") + AdresseMail),
                      tr("Envoyer un mail"));
    LMail->move(77, 146);
    LWeb = new TLien(Panel1, AdresseWeb, QUrl(QStringLiteral("https://") + AdresseWeb),
                     tr("Aller à cette adresse"));
    LWeb->move(77, 164);
    LMessagerie = new TLien(Panel1, NumeroMessagerie, QUrl(PageMessagerie),
                            tr("Afficher les coordonnées de messagerie du contact"));
    LMessagerie->move(77, 184);
    connect(LMail, &TLien::Clique, this, &TAboutDLG::LMailClick);
    connect(LWeb, &TLien::Clique, this, &TAboutDLG::LWebClick);
    connect(LMessagerie, &TLien::Clique, this, &TAboutDLG::LMessagerieClick);
    connect(LMail, &TLien::Survole, this, &TAboutDLG::LMailMouseMove);
    connect(LWeb, &TLien::Survole, this, &TAboutDLG::LWebMouseMove);
    connect(LMessagerie, &TLien::Survole, this, &TAboutDLG::LMessagerieMouseMove);

    // The frame goes first so that the two buttons stand over it.
    (new TPanneau(this, bvNone, bvLowered))->setGeometry(280, 264, 257, 33);
    SpeedButton1 = BoutonPlat(this, tr("OK"), QStringLiteral("bouton_ok"), 280, 264,
                              tr("Ferme cette fenêtre"));
    SpeedButton2 = BoutonPlat(this, tr("Plus d'infos"), QStringLiteral("bouton_aide"), 408, 264,
                              tr("Informations sur le développement"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TAboutDLG::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TAboutDLG::SpeedButton2Click);

    // Comes last because it can throw. The exception then leaves the constructor, and the widgets
    // already made are destroyed with the QDialog base that is their parent.
    FormCreate();
}

void TAboutDLG::FormCreate() {
    // The picture is read under the program's folder, whatever the current folder.
    if (!Image1->ChargeImage(QStringLiteral("res/aboutlogo.bmp")))
        throw std::runtime_error(
            tr("Impossible de lire l'image « res/aboutlogo.bmp ».").toStdString());
}

void TAboutDLG::LMailClick() {
    Dialogues::OuvreUrl(LMail->LitAdresse());
}

void TAboutDLG::LWebClick() {
    Dialogues::OuvreUrl(LWeb->LitAdresse());
}

void TAboutDLG::LMessagerieClick() {
    Dialogues::OuvreUrl(LMessagerie->LitAdresse());
}

// Colours only the link given; the return to white is left to FormMouseMove.
void TAboutDLG::Survole(TLien* lien) {
    lien->FixeCouleur(Aqua);
}

void TAboutDLG::LMailMouseMove() {
    Survole(LMail);
}

void TAboutDLG::LWebMouseMove() {
    Survole(LWeb);
}

void TAboutDLG::LMessagerieMouseMove() {
    Survole(LMessagerie);
}

// Resets all three links without tracking which one was lit. Both the window's own moves and the
// panel's filtered moves end here.
void TAboutDLG::FormMouseMove() {
    for (TLien* lien : {LMail, LWeb, LMessagerie}) lien->FixeCouleur(Blanc);
}

void TAboutDLG::Panel1MouseMove() {
    FormMouseMove();
}

void TAboutDLG::SpeedButton1Click() {
    close();
}

void TAboutDLG::SpeedButton2Click() {
    Dialogues::OuvrePage(QStringLiteral("hlp/index_moreinfo.html"));
}

void TAboutDLG::FormClick() {
    close();
}

void TAboutDLG::Image1Click() {
    close();
}

void TAboutDLG::Panel1Click() {
    close();
}

// Handles the panel's mouse without subclassing it. Returning true stops the event before the
// panel's own handlers; other events and other objects go to QDialog.
bool TAboutDLG::eventFilter(QObject* objet, QEvent* e) {
    if (objet != Panel1) return QDialog::eventFilter(objet, e);
    switch (e->type()) {
    case QEvent::MouseMove:
        Panel1MouseMove();
        return true;
    case QEvent::MouseButtonPress:
        return true;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The release point is mapped from the screen to the panel, which is 257 by 209: a left
        // release at (256, 208) closes the dialog, one at (257, 100) does not.
        if (m->button() == Qt::LeftButton &&
            Panel1->rect().contains(Panel1->mapFromGlobal(m->globalPosition().toPoint())))
            Panel1Click();
        return true;
    }
    default:
        return QDialog::eventFilter(objet, e);
    }
}

// Relies on the mouse tracking set in the constructor to run while no button is held.
void TAboutDLG::mouseMoveEvent(QMouseEvent*) {
    FormMouseMove();
}

void TAboutDLG::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

// As for the links, a release outside the window or with another button does nothing.
void TAboutDLG::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) FormClick();
}
