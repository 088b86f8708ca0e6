#include "Unit7.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TReseauWindow* ReseauWindow = nullptr;

namespace {

// Page tabs drawn as push buttons, 105 × 33 each; the current page's button stays down.
class TOngletsBoutons : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int) const override { return {105, 33}; }
    QSize minimumTabSizeHint(int) const override { return {105, 33}; }
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionButton o;
            o.initFrom(this);
            o.rect = tabRect(i);
            o.text = tabText(i);
            o.icon = tabIcon(i);
            o.iconSize = QSize(16, 16);
            o.state |= i == currentIndex() ? QStyle::State_Sunken | QStyle::State_On
                                           : QStyle::State_Raised;
            p.drawControl(QStyle::CE_PushButton, o);
        }
    }
};

class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new TOngletsBoutons(this));
        setDocumentMode(true);
    }
};

// Lists whose lines are 13 pixels high.
class TLignes13 : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 13};
    }
};

QPushButton* Bouton(QWidget* parent, const QString& texte, int x, int y,
                    const QString& indice = QString()) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(x, y, 105, 33);
    if (!indice.isEmpty()) b->setToolTip(indice);
    return b;
}

QLineEdit* Adresse(QWidget* parent, const QString& texte) {
    auto* e = new QLineEdit(texte, parent);
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::Monospace);
    police.setPointSizeF(parent->font().pointSizeF());
    e->setFont(police);
    e->setGeometry(16, 44, 145, 22);
    return e;
}

QListWidget* Etat(QWidget* page) {
    auto* groupe = new QGroupBox(QStringLiteral(" État "), page);
    groupe->setGeometry(8, 99, 289, 79);
    auto* liste = new QListWidget(groupe);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setItemDelegate(new TLignes13(liste));
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette gris = liste->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    liste->setPalette(gris);
    auto* remplit = new QVBoxLayout(groupe);
    remplit->setContentsMargins(2, 2, 2, 2);
    remplit->addWidget(liste);
    return liste;
}

} // namespace

TReseauWindow::TReseauWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nouveau jeu réseau"));
    setFixedSize(431, 226);
    PageControl1 = new TPageControl(this);
    PageControl1->setGeometry(0, 0, 431, 226);
    const QIcon reseau(QStringLiteral(":/embarque/outil_15.png"));
    const QString lance = QStringLiteral("Lance le jeu réseau");

    PageServeur = new QWidget;
    PageControl1->addTab(PageServeur, reseau, QStringLiteral("Serveur"));
    auto* client = new QGroupBox(QStringLiteral(" Client "), PageServeur);
    client->setGeometry(8, 8, 409, 81);
    (new QLabel(QStringLiteral("Adresse IP :"), client))->move(16, 24);
    ESAdresse = Adresse(client, QStringLiteral("255.255.255.255"));
    ESAdresse->setReadOnly(true);
    QPalette gris = ESAdresse->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    ESAdresse->setPalette(gris);
    BAccepter = Bouton(client, QStringLiteral("Accepter"), 176, 32,
                       QStringLiteral("Accepte la demande de connexion du client"));
    BRejeter = Bouton(client, QStringLiteral("Rejeter"), 288, 32,
                      QStringLiteral("Rejette la demande de connexion et disconnecte le client"));
    LB_SEtat = Etat(PageServeur);
    BSOK = Bouton(PageServeur, QStringLiteral("OK"), 312, 104, lance);
    BSOK->setEnabled(false);
    BSAnnuler = Bouton(PageServeur, QStringLiteral("Annuler"), 312, 144,
                       QStringLiteral("Ferme cette fenêtre sans créer de nouvelle partie"));
    connect(BSAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    PageClient = new QWidget;
    PageControl1->addTab(PageClient, reseau, QStringLiteral("Client"));
    auto* serveur = new QGroupBox(QStringLiteral(" Serveur "), PageClient);
    serveur->setGeometry(8, 8, 409, 81);
    (new QLabel(QStringLiteral("Adresse IP :"), serveur))->move(16, 24);
    ECAdresse = Adresse(serveur, QStringLiteral("127.0.0.1"));
    BConnecter = Bouton(serveur, QStringLiteral("Connecter"), 176, 32,
                        QStringLiteral("Demande de connexion au serveur"));
    BDeconnecter = Bouton(serveur, QStringLiteral("Déconnecter"), 288, 32,
                          QStringLiteral("Ferme la connexion avec le serveur"));
    BDeconnecter->setEnabled(false);
    LB_CEtat = Etat(PageClient);
    BCOK = Bouton(PageClient, QStringLiteral("OK"), 312, 104, lance);
    BCOK->setEnabled(false);
    BCAnnuler = Bouton(PageClient, QStringLiteral("Annuler"), 312, 144);
    connect(BCAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // "Accepter", "Rejeter" and "Connecter" do nothing: there is no network game.
}

void TReseauWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TReseauWindow::FormShow() {
    LB_SEtat->clear();
    LB_CEtat->clear();
    LB_SEtat->addItem(QStringLiteral("En attente de connexion..."));
}
