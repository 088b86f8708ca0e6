#include "Unit7.h"

#include "Unit3.h"
#include "files/Reglages.h"
#include "game/JeuReseau.h"
#include "game/Partie.h"
#include "net/Hote.h"
#include "net/Session.h"
#include "platform/Application.h"
#include "platform/FichierIni.h"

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
#include <QTcpSocket>
#include <QVBoxLayout>
#include <QtDebug>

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

    connect(BAccepter, &QPushButton::clicked, this, &TReseauWindow::BAccepterClick);
    connect(BRejeter, &QPushButton::clicked, this, &TReseauWindow::BRejeterClick);
    connect(BConnecter, &QPushButton::clicked, this, &TReseauWindow::BConnecterClick);
    connect(BDeconnecter, &QPushButton::clicked, this, &TReseauWindow::BDeconnecterClick);
    connect(BSOK, &QPushButton::clicked, this, &TReseauWindow::BSOKClick);
    connect(BCOK, &QPushButton::clicked, this, &TReseauWindow::BCOKClick);
    // The host listens while its page is shown (or a game of its own may come back).
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (isVisible() && page == 0) Ecoute();
    });
    BAccepter->setEnabled(false);
    BRejeter->setEnabled(false);
}

TReseauWindow::~TReseauWindow() = default;

void TReseauWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TReseauWindow::FormShow() {
    LB_SEtat->clear();
    LB_CEtat->clear();
    LB_SEtat->addItem(QStringLiteral("En attente de connexion..."));
    qInfo().noquote()
        << QStringLiteral("Réseau (serveur) : En attente de connexion... (port %1)").arg(Port);
    if (PageControl1->currentIndex() == 0) Ecoute();
    if (Hote && Hote->EnAttente())
        LigneServeur(QStringLiteral("Demande de connexion de %1").arg(ESAdresse->text()));
    EtatBoutons();
}

void TReseauWindow::Ouvre(TMainWindow* principale) {
    Principale = principale;
    if (!PortFixe)
        Port = Reglages::LitPort(
            TFichierIni(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier))));
    if (isVisible()) {
        raise();
        return;
    }
    open();
}

quint16 TReseauWindow::PortEcoute() const {
    return Hote ? Hote->Port() : 0;
}

bool TReseauWindow::LitAdresse(const QString& texte, quint16 defaut, QString& hote, quint16& port) {
    const QString t = texte.trimmed();
    QString reste;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype fin = t.indexOf(QLatin1Char(']'));
        if (fin < 0) return false;
        hote = t.mid(1, fin - 1);
        reste = t.mid(fin + 1);
        if (!reste.isEmpty() && !reste.startsWith(QLatin1Char(':'))) return false;
        reste = reste.mid(1);
    } else if (t.count(QLatin1Char(':')) == 1) {
        hote = t.section(QLatin1Char(':'), 0, 0);
        reste = t.section(QLatin1Char(':'), 1);
        if (reste.isEmpty()) return false;
    } else {
        hote = t; // a name, an IPv4 address or a bare IPv6 address
    }
    if (hote.isEmpty()) return false;
    if (reste.isEmpty()) {
        port = defaut;
        return true;
    }
    bool ok = false;
    const uint p = reste.toUInt(&ok, 10);
    if (!ok || p < 1 || p > 65535) return false;
    port = quint16(p);
    return true;
}

void TReseauWindow::Ecoute() {
    if (Hote) return;
    Hote = std::make_unique<Reseau::THote>();
    if (!Hote->Ecoute(Port)) {
        Hote.reset();
        LigneServeur(QStringLiteral("Le port %1 n'est pas libre : ce programme ne peut pas être "
                                    "serveur.")
                         .arg(Port));
        return;
    }
    Hote->quandDemande = [this](const QHostAddress& adresse) {
        ESAdresse->setText(adresse.toString());
        if (!isVisible() && Principale) {
            // A guest that comes back to a lost game finds the window closed: it opens
            // again, and its state list says who asks.
            PageControl1->setCurrentIndex(0);
            Ouvre(Principale);
        } else {
            LigneServeur(QStringLiteral("Demande de connexion de %1").arg(adresse.toString()));
        }
        EtatBoutons();
    };
    Hote->quandRefuse = [this](const QHostAddress& adresse) {
        LigneServeur(QStringLiteral("%1 refusé : un client est déjà là.").arg(adresse.toString()));
    };
    Hote->quandAbandon = [this] {
        LigneServeur(QStringLiteral("Le client a retiré sa demande."));
        EtatBoutons();
    };
}

// Each step also goes to the program's log: a player who asks why a connection fails, or a
// test that drives two copies of the program from outside, reads it there.
void TReseauWindow::LigneServeur(const QString& texte) {
    qInfo().noquote() << QStringLiteral("Réseau (serveur) : %1").arg(texte);
    LB_SEtat->addItem(texte);
    LB_SEtat->scrollToBottom();
}

void TReseauWindow::LigneClient(const QString& texte) {
    qInfo().noquote() << QStringLiteral("Réseau (client) : %1").arg(texte);
    LB_CEtat->addItem(texte);
    LB_CEtat->scrollToBottom();
}

Reseau::TSession* TReseauWindow::SessionReprise(int couleur) const {
    if (!Principale || !Principale->Partie) return nullptr;
    TJeuReseau* jeu = Principale->Partie->LitReseau();
    if (!jeu) return nullptr;
    Reseau::TSession& s = jeu->Session();
    const Reseau::TEtat etat = s.Partie().Etat();
    if (s.Partie().Couleur() != couleur || etat == Reseau::TEtat::Rompue ||
        etat == Reseau::TEtat::Finie || !s.DejaAcceptee() || s.Connectee())
        return nullptr;
    return &s;
}

namespace {

// The main window's game against another computer, as guest (blue), while connected.
Reseau::TSession* SessionClientConnectee(TMainWindow* principale) {
    if (!principale || !principale->Partie || !principale->Partie->LitReseau()) return nullptr;
    Reseau::TSession& s = principale->Partie->LitReseau()->Session();
    return s.Partie().Couleur() == Codes::CouleurBleue && s.Connectee() ? &s : nullptr;
}

} // namespace

void TReseauWindow::SuitSession(Reseau::TSession* session, bool client) {
    // The session of a game may outlive this window (at the program's end).
    const QPointer<TReseauWindow> moi(this);
    auto ligne = [moi, client](const QString& texte) {
        if (!moi) return;
        if (client)
            moi->LigneClient(texte);
        else
            moi->LigneServeur(texte);
    };
    // A connection being set up that ends is let go; a game's stays with its game.
    auto lache = [this, moi, session] {
        if (!moi) return;
        // Called from the session's own handlers: it goes once they have returned (its
        // handlers then no longer find it here).
        if (Session.get() == session) Session.release()->deleteLater();
        if (Reprise == session) Reprise = nullptr;
        EtatBoutons();
    };
    session->quandConnectee = [this, moi, ligne] {
        if (!moi) return;
        ligne(QStringLiteral("Connecté : en attente de la réponse du serveur..."));
        EtatBoutons();
    };
    session->quandAcceptee = [this, moi, session, ligne, client] {
        if (!moi) return;
        if (client)
            ligne(Reprise == session
                      ? QStringLiteral("Connexion acceptée : la partie reprend.")
                      : QStringLiteral("Connexion acceptée : OK lance le jeu réseau."));
        EtatBoutons();
    };
    session->quandFaute = [ligne, lache](const QString& texte) {
        ligne(texte);
        lache();
    };
    session->quandPerdue = [ligne, lache](const QString& texte) {
        ligne(texte);
        lache();
    };
}

void TReseauWindow::EtatBoutons() {
    const bool attente = Hote && Hote->EnAttente();
    BAccepter->setEnabled(attente);
    BRejeter->setEnabled(attente);
    const bool hote = Session && Session->Partie().Couleur() == Codes::CouleurRouge;
    const bool client = Session && !hote;
    const bool repriseHote = Reprise && Reprise->Partie().Couleur() == Codes::CouleurRouge;
    const bool repriseClient = Reprise && !repriseHote;
    BSOK->setEnabled((hote && Session->Connectee()) || (repriseHote && Reprise->Connectee()));
    const bool connexion = (client && Session->Connectee()) ||
                           (repriseClient && Reprise->Connectee()) ||
                           SessionClientConnectee(Principale);
    BConnecter->setEnabled(!connexion && !hote);
    BDeconnecter->setEnabled(connexion);
    BCOK->setEnabled((client && Session->Acceptee()) || (repriseClient && Reprise->Acceptee()));
}

void TReseauWindow::BAccepterClick() {
    if (!Hote || !Hote->EnAttente()) return;
    QTcpSocket* socket = Hote->Accepte();
    if (Reseau::TSession* r = SessionReprise(Codes::CouleurRouge)) {
        Reprise = r;
        SuitSession(r, false);
        LigneServeur(QStringLiteral("Client accepté : la partie reprend."));
        r->Branche(socket);
    } else {
        Session.reset();
        Session = std::make_unique<Reseau::TSession>(Codes::CouleurRouge);
        SuitSession(Session.get(), false);
        LigneServeur(QStringLiteral("Client accepté : OK lance le jeu réseau."));
        Session->Branche(socket);
    }
    EtatBoutons();
}

void TReseauWindow::BRejeterClick() {
    if (!Hote || !Hote->EnAttente()) return;
    Hote->Rejette();
    LigneServeur(QStringLiteral("Client rejeté."));
    EtatBoutons();
}

void TReseauWindow::BConnecterClick() {
    QString hote;
    quint16 port = 0;
    if (!LitAdresse(ECAdresse->text(), Port, hote, port) || port == 0) {
        LigneClient(QStringLiteral("Adresse incorrecte : un nom ou une adresse, suivi si besoin "
                                   "de « :port »."));
        return;
    }
    Reseau::TSession* session = SessionReprise(Codes::CouleurBleue);
    if (session) {
        Reprise = session;
    } else {
        Session.reset();
        Session = std::make_unique<Reseau::TSession>(Codes::CouleurBleue);
        session = Session.get();
    }
    SuitSession(session, true);
    session->FixeNote(NoteAdresse(hote, port));
    LigneClient(QStringLiteral("Connexion à %1 (port %2)...").arg(hote).arg(port));
    session->Connecte(hote, port);
    EtatBoutons();
}

void TReseauWindow::BDeconnecterClick() {
    Reseau::TSession* session = Session && Session->Partie().Couleur() == Codes::CouleurBleue
                                    ? Session.get()
                                : Reprise ? Reprise.data()
                                          : SessionClientConnectee(Principale);
    if (!session) return;
    if (session == Session.get()) {
        Session.reset();
    } else {
        if (session == Reprise) Reprise = nullptr;
        session->Ferme();
    }
    LigneClient(QStringLiteral("Déconnecté."));
    EtatBoutons();
}

void TReseauWindow::BSOKClick() {
    Lance(Session && Session->Partie().Couleur() == Codes::CouleurRouge && Session->Connectee());
}

void TReseauWindow::BCOKClick() {
    Lance(Session && Session->Partie().Couleur() == Codes::CouleurBleue && Session->Acceptee());
}

void TReseauWindow::Lance(bool sessionPrete) {
    if (sessionPrete) {
        std::unique_ptr<Reseau::TSession> session = std::move(Session);
        accept();
        if (Principale) Principale->CommenceJeuReseau(std::move(session));
    } else if (Reprise) {
        Reprise = nullptr;
        accept();
    }
}

QByteArray TReseauWindow::NoteAdresse(const QString& hote, quint16 port) {
    return QStringLiteral("[%1]:%2").arg(hote).arg(port).toUtf8();
}

void TReseauWindow::AttendReprise(TMainWindow* principale) {
    Principale = principale;
    if (!PortFixe)
        Port = Reglages::LitPort(
            TFichierIni(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier))));
    Ecoute();
    EtatBoutons();
}

void TReseauWindow::RepriseClient(TMainWindow* principale, Reseau::TSession* session) {
    Principale = principale;
    QString hote;
    quint16 port = 0;
    if (!session || !LitAdresse(QString::fromUtf8(session->Note()), Port, hote, port) ||
        port == 0) {
        LigneClient(QStringLiteral("L'adresse du serveur n'a pas été gardée : « Connecter » la "
                                   "demande."));
        return;
    }
    ECAdresse->setText(hote.contains(QLatin1Char(':'))
                           ? QStringLiteral("[%1]:%2").arg(hote).arg(port)
                           : QStringLiteral("%1:%2").arg(hote).arg(port));
    PageControl1->setCurrentIndex(1);
    Reprise = session;
    SuitSession(session, true);
    LigneClient(QStringLiteral("Connexion à %1 (port %2)...").arg(hote).arg(port));
    session->Connecte(hote, port);
    EtatBoutons();
}

void TReseauWindow::reject() {
    // A connection being set up ends with the window; a game's stays with its game.
    if (Hote && Hote->EnAttente()) Hote->Rejette();
    Session.reset();
    Reprise = nullptr;
    const bool partieHote = Principale && Principale->Partie && Principale->Partie->LitReseau() &&
                            Principale->Partie->LitReseau()->Couleur() == Codes::CouleurRouge;
    if (!partieHote) Hote.reset();
    EtatBoutons();
    QDialog::reject();
}
