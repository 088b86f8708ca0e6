// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit7.h"

#include "core/Codes.h"
#include "files/Reglages.h"
#include "net/Hote.h"
#include "net/Session.h"
#include "platform/Application.h"
#include "platform/FichierIni.h"

#include <QCoreApplication>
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
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

// Sets up a network game, as host on the first page or as guest on the second. Hote listens and
// hands over a client's socket and greeting, which go into a red Session; the guest dials an
// address with a blue one. OK moves the finished Session to quandLance, and from then on it
// belongs to the game. PartieReseau and Reprise refer to a game's session without owning it, so
// that a lost connection can be taken up again. EtatEcoute and EtatBoutons work out the listening
// and the buttons from the current state, so they must run after a change to it.
TFenetreDifferee<TReseauWindow> ReseauWindow;

namespace {

// Page tabs drawn as push buttons, 105 × 33 each; the current page's button stays down.
class TOngletsBoutons : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int) const override { return {105, 33}; }
    // The minimum equals the normal size, so that a lack of room does not squeeze the buttons.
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
            // initFrom has already set flags such as enabled from the tab bar itself, so the
            // button's own state is added to them rather than assigned.
            o.state |= i == currentIndex() ? QStyle::State_Sunken | QStyle::State_On
                                           : QStyle::State_Raised;
            p.drawControl(QStyle::CE_PushButton, o);
        }
    }
};

// A subclass is needed because QTabWidget::setTabBar is protected.
class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent) : QTabWidget(parent) {
        // Qt requires the tab bar to be replaced before the first page is added.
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
    // Where Courier New is not installed, the hint makes Qt pick another fixed-width font.
    police.setStyleHint(QFont::Monospace);
    police.setPointSizeF(parent->font().pointSizeF());
    e->setFont(police);
    e->setGeometry(16, 44, 145, 22);
    return e;
}

// A line at the end of a state list, which keeps its last lines only: a stream of strangers
// knocking at the port costs the same for the thousandth as for the first.
void AjouteLigne(QListWidget* liste, const QString& texte) {
    // The new line goes in first, then the oldest are dropped from the top. takeItem gives up
    // ownership of the line, hence the delete.
    liste->addItem(texte);
    while (liste->count() > TReseauWindow::LignesEtatMax) delete liste->takeItem(0);
    liste->scrollToBottom();
}

QListWidget* Etat(QWidget* page) {
    auto* groupe = new QGroupBox(QCoreApplication::translate("TReseauWindow", " État "), page);
    groupe->setGeometry(8, 99, 289, 79);
    auto* liste = new QListWidget(groupe);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setItemDelegate(new TLignes13(liste));
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette gris = liste->palette();
    // The list takes the window's background colour, so it looks like plain text in its group and
    // not like a field to fill in.
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    liste->setPalette(gris);
    auto* remplit = new QVBoxLayout(groupe);
    remplit->setContentsMargins(2, 2, 2, 2);
    remplit->addWidget(liste);
    return liste;
}

} // namespace

TReseauWindow::TReseauWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Nouveau jeu réseau"));
    setFixedSize(431, 226);
    PageControl1 = new TPageControl(this);
    PageControl1->setGeometry(0, 0, 431, 226);
    const QIcon reseau(QStringLiteral(":/embarque/outil_15.png"));
    const QString lance = tr("Lance le jeu réseau");

    // The order of the pages counts: index 0 is the server and index 1 the client in EtatEcoute,
    // in the handlers below and in RepriseClient.
    PageServeur = new QWidget;
    PageControl1->addTab(PageServeur, reseau, tr("Serveur"));
    auto* client = new QGroupBox(tr(" Client "), PageServeur);
    client->setGeometry(8, 8, 409, 81);
    (new QLabel(tr("Adresse IP :"), client))->move(16, 24);
    // A placeholder until a client asks to connect; its address then replaces this one.
    ESAdresse = Adresse(client, QStringLiteral("255.255.255.255"));
    ESAdresse->setReadOnly(true);
    QPalette gris = ESAdresse->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Window));
    ESAdresse->setPalette(gris);
    BAccepter =
        Bouton(client, tr("Accepter"), 176, 32, tr("Accepte la demande de connexion du client"));
    BRejeter = Bouton(client, tr("Rejeter"), 288, 32,
                      tr("Rejette la demande de connexion et disconnecte le client"));
    LB_SEtat = Etat(PageServeur);
    BSOK = Bouton(PageServeur, QStringLiteral("OK"), 312, 104, lance);
    BSOK->setEnabled(false);
    BSAnnuler = Bouton(PageServeur, tr("Annuler"), 312, 144,
                       tr("Ferme cette fenêtre sans créer de nouvelle partie"));
    connect(BSAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    PageClient = new QWidget;
    PageControl1->addTab(PageClient, reseau, tr("Client"));
    auto* serveur = new QGroupBox(tr(" Serveur "), PageClient);
    serveur->setGeometry(8, 8, 409, 81);
    (new QLabel(tr("Adresse IP :"), serveur))->move(16, 24);
    ECAdresse = Adresse(serveur, QStringLiteral("127.0.0.1"));
    BConnecter = Bouton(serveur, tr("Connecter"), 176, 32, tr("Demande de connexion au serveur"));
    BDeconnecter =
        Bouton(serveur, tr("Déconnecter"), 288, 32, tr("Ferme la connexion avec le serveur"));
    BDeconnecter->setEnabled(false);
    LB_CEtat = Etat(PageClient);
    BCOK = Bouton(PageClient, QStringLiteral("OK"), 312, 104, lance);
    BCOK->setEnabled(false);
    BCAnnuler = Bouton(PageClient, tr("Annuler"), 312, 144);
    connect(BCAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    connect(BAccepter, &QPushButton::clicked, this, &TReseauWindow::BAccepterClick);
    connect(BRejeter, &QPushButton::clicked, this, &TReseauWindow::BRejeterClick);
    connect(BConnecter, &QPushButton::clicked, this, &TReseauWindow::BConnecterClick);
    connect(BDeconnecter, &QPushButton::clicked, this, &TReseauWindow::BDeconnecterClick);
    connect(BSOK, &QPushButton::clicked, this, &TReseauWindow::BSOKClick);
    connect(BCOK, &QPushButton::clicked, this, &TReseauWindow::BCOKClick);
    // The host listens while its page is in use (or a game of its own may come back).
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // While the window is hidden a page change has no effect here: FormShow works out the
        // listening and the buttons at the next opening.
        if (!isVisible()) return;
        EtatEcoute();
        EtatBoutons();
    });
    BAccepter->setEnabled(false);
    BRejeter->setEnabled(false);

    Hote = std::make_unique<Reseau::THote>();
    // The order of the cases counts. A guest coming back to a game is taken even when this window
    // is hidden; a new one is only put to the player while the server page is on view, and is
    // turned away otherwise.
    Hote->quandDemande = [this](const QHostAddress& adresse) {
        if (Reseau::TSession* r = SessionReprise(Codes::CouleurRouge)) {
            // The guest of this side's game comes back: the game takes it at once, and no
            // window opens over it (the game itself checks that it is the same game).
            QByteArray salut;
            QTcpSocket* socket = Hote->Accepte(&salut);
            // Written before Branche, so that any line caused by handling the greeting comes after
            // it.
            LigneServeur(tr("%1 revient : la partie reprend.").arg(adresse.toString()));
            r->Branche(socket, salut);
            EtatBoutons();
            return;
        }
        if (!isVisible() || PageControl1->currentIndex() != 0) {
            // Nobody here to answer it (the listening stops with the page).
            Hote->Rejette();
            return;
        }
        ESAdresse->setText(adresse.toString());
        LigneServeur(tr("Demande de connexion de %1").arg(adresse.toString()));
        EtatBoutons();
    };
    Hote->quandRefuse = [this](const QHostAddress& adresse) {
        LigneServeur(tr("%1 refusé : un client est déjà là.").arg(adresse.toString()));
    };
    Hote->quandFaute = [this](const QHostAddress& adresse, Reseau::TRaison raison) {
        // Aucune here means that the client let the time run out without introducing itself; the
        // other reasons have a text of their own.
        if (raison == Reseau::TRaison::Aucune)
            LigneServeur(
                tr("%1 ne s'est pas présenté à temps : connexion fermée.").arg(adresse.toString()));
        else
            LigneServeur(tr("%1 refusé : %2").arg(adresse.toString(), Reseau::Texte(raison)));
        EtatBoutons();
    };
    Hote->quandAbandon = [this] {
        LigneServeur(tr("Le client a retiré sa demande."));
        EtatBoutons();
    };
}

TReseauWindow::~TReseauWindow() = default;

void TReseauWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

// Once hidden, the window counts as being on neither page, so the listening stops unless a game
// waits for its guest. A hide that comes from the window system, such as minimising, changes
// nothing.
void TReseauWindow::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) EtatEcoute();
}

void TReseauWindow::FormShow() {
    LB_SEtat->clear();
    LB_CEtat->clear();
    LB_SEtat->addItem(tr("En attente de connexion..."));
    qInfo().noquote()
        << QStringLiteral("Réseau (serveur) : En attente de connexion... (port %1)").arg(Port);
    // Comes after the lists are cleared, so that a message about a busy port stays readable.
    EtatEcoute();
    // A request still waiting had its line wiped with the list, so it is announced again;
    // ESAdresse still holds its address.
    if (Hote->EnAttente()) LigneServeur(tr("Demande de connexion de %1").arg(ESAdresse->text()));
    EtatBoutons();
}

// Rereads the port from the settings at each opening, so a changed setting counts without a
// restart, unless PortFixe holds it. A window already open is only raised and keeps its state
// lists.
void TReseauWindow::Ouvre() {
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
    return Hote->Port();
}

// Takes the session of the game now being played, or null when there is none. It only refers to
// the session, whose changes of connection then lead to a new look at the listening.
void TReseauWindow::SuitPartie(Reseau::TSession* session) {
    PartieReseau = session;
    PartieFinie = false;
    if (session) {
        const QPointer<TReseauWindow> moi(this);
        // The session may outlive this window (at the program's end).
        session->quandConnexion = [moi] {
            if (moi) moi->EtatEcouteApres();
        };
    }
    EtatEcouteApres();
}

// From here on SessionReprise accepts the game only in the Bilan state, where pieces are still
// owed.
void TReseauWindow::PartieTerminee() {
    PartieFinie = true;
    EtatEcouteApres();
}

// Puts the update off until control is back in the event loop, so that it does not run inside a
// session's handler. Several calls in a row give a single update.
void TReseauWindow::EtatEcouteApres() {
    if (EcouteDemandee) return;
    EcouteDemandee = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so that a call made during it schedules another round instead
        // of being lost.
        EcouteDemandee = false;
        EtatEcoute();
        EtatBoutons();
    });
}

// Listens while the server page is on view, or while a red game waits for its guest and the client
// page is not on view. In the other cases it stops.
void TReseauWindow::EtatEcoute() {
    const bool retour = SessionReprise(Codes::CouleurRouge) != nullptr;
    const bool serveur = isVisible() && PageControl1->currentIndex() == 0;
    const bool client = isVisible() && PageControl1->currentIndex() == 1;
    if (serveur || (retour && !client)) {
        // A returning guest knows the port it was accepted on, so that one wins over the setting:
        // a game accepted on 5000 still listens there after the setting becomes 6000.
        Ecoute(retour && PortPartie ? PortPartie : Port);
        return;
    }
    if (!Hote->EcouteEnCours()) return;
    // A guest that greeted and waits for an answer is told that it will have none.
    if (Hote->EnAttente()) {
        Hote->Rejette();
        LigneServeur(tr("Client rejeté."));
    }
    Hote->Arrete();
    qInfo().noquote() << QStringLiteral("Réseau (serveur) : plus d'écoute.");
}

// Splits "name", "name:port", "[IPv6]:port" or a bare IPv6 address. "[::1]:4000" gives "::1" and
// 4000; "::1" has two colons, so it is all host and takes the default port. On failure hote may
// already have been written, so the results count only when the answer is true. The default is not
// checked: callers must refuse a port of 0 themselves.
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
    // The range is checked before narrowing to 16 bits, where 65536 would turn into 0.
    if (!ok || p < 1 || p > 65535) return false;
    port = quint16(p);
    return true;
}

void TReseauWindow::Ecoute(quint16 port) {
    // Port 0 is satisfied by whatever port is already open, which is why the log line below asks
    // Hote for the real number.
    if (Hote->EcouteEnCours() && (port == 0 || Hote->Port() == port)) return;
    if (!Hote->Ecoute(port)) {
        LigneServeur(tr("Le port %1 n'est pas libre : ce programme ne peut pas être "
                        "serveur.")
                         .arg(port));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Réseau (serveur) : écoute sur le port %1.").arg(Hote->Port());
}

// Each step also goes to the program's log: a player who asks why a connection fails, or a
// test that drives two copies of the program from outside, reads it there.
void TReseauWindow::LigneServeur(const QString& texte) {
    qInfo().noquote() << QStringLiteral("Réseau (serveur) : %1").arg(texte);
    AjouteLigne(LB_SEtat, texte);
}

void TReseauWindow::LigneClient(const QString& texte) {
    qInfo().noquote() << QStringLiteral("Réseau (client) : %1").arg(texte);
    AjouteLigne(LB_CEtat, texte);
}

// Gives the game's session if it can be taken up again by this side, the host being red and the
// guest blue: it must have been accepted once and have lost its connection. Null otherwise; the
// session still belongs to the game.
Reseau::TSession* TReseauWindow::SessionReprise(int couleur) const {
    if (!PartieReseau) return nullptr;
    Reseau::TSession& s = *PartieReseau;
    // Only a game still going on comes back: one being set up or played, or one over on the
    // board whose two sides still owe each other their pieces (Bilan); not one over and
    // checked, ended for a fault, claimed or given up.
    const Reseau::TEtat etat = s.Partie().Etat();
    const bool enCours = etat == Reseau::TEtat::Attente || etat == Reseau::TEtat::Jeu ||
                         etat == Reseau::TEtat::Bilan;
    if (s.Partie().Couleur() != couleur || !enCours ||
        (PartieFinie && etat != Reseau::TEtat::Bilan) || !s.DejaAcceptee() || s.Connectee())
        return nullptr;
    return &s;
}

// Once OK has handed the session over, Session is empty; this finds the guest's live connection
// through the game, so that it can still be closed from here.
Reseau::TSession* TReseauWindow::SessionClientConnectee() const {
    if (!PartieReseau) return nullptr;
    Reseau::TSession& s = *PartieReseau;
    return s.Partie().Couleur() == Codes::CouleurBleue && s.Connectee() ? &s : nullptr;
}

// Installs the handlers that report a session's progress in the list of the chosen side. It must
// be called before Branche or Connecte, so that nothing they set off goes unheard.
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
        // This test has to come before any use of a member: the handlers also hold the bare window
        // pointer, which moi alone tells to be still valid.
        if (!moi) return;
        // Called from the session's own handlers: it goes once they have returned (its
        // handlers then no longer find it here).
        if (Session.get() == session) Session.release()->deleteLater();
        // For a resumed game only the reference is dropped, so that the player can try again
        // later.
        if (Reprise == session) Reprise = nullptr;
        EtatBoutons();
    };
    session->quandConnectee = [this, moi, ligne] {
        if (!moi) return;
        ligne(tr("Connecté : en attente de la réponse du serveur..."));
        EtatBoutons();
    };
    session->quandAcceptee = [this, moi, session, ligne, client] {
        if (!moi) return;
        // The host has had its own line from BAccepterClick, so only the guest is told here.
        if (client)
            ligne(Reprise == session ? tr("Connexion acceptée : la partie reprend.")
                                     : tr("Connexion acceptée : OK lance le jeu réseau."));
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

// Works everything out from Hote, Session, Reprise and the game's session, keeping nothing from
// one call to the next. Session serves either side, and its colour tells which: red for the host,
// blue for the guest.
void TReseauWindow::EtatBoutons() {
    const bool attente = Hote->EnAttente();
    BAccepter->setEnabled(attente);
    BRejeter->setEnabled(attente);
    const bool hote = Session && Session->Partie().Couleur() == Codes::CouleurRouge;
    const bool client = Session && !hote;
    const bool repriseClient = Reprise && Reprise->Partie().Couleur() == Codes::CouleurBleue;
    // The guest greeted and its greeting was taken: the game may start.
    BSOK->setEnabled(hote && Session->Connectee() && Session->Acceptee());
    const bool connexion = (client && Session->Connectee()) ||
                           (repriseClient && Reprise->Connectee()) || SessionClientConnectee();
    // A guest session that is not connected yet leaves this button enabled, and a new click
    // replaces the attempt. A host session blocks it.
    BConnecter->setEnabled(!connexion && !hote);
    BDeconnecter->setEnabled(connexion);
    BCOK->setEnabled((client && Session->Acceptee()) || (repriseClient && Reprise->Acceptee()));
}

void TReseauWindow::BAccepterClick() {
    if (!Hote->EnAttente()) return;
    QByteArray salut;
    QTcpSocket* socket = Hote->Accepte(&salut);
    // The guest of the game to come knows this port: it comes back to it.
    PortPartie = Hote->Port();
    // Assigning directly would create the new session before destroying the old one; this way the
    // old one ends first.
    Session.reset();
    Session = std::make_unique<Reseau::TSession>(Codes::CouleurRouge);
    SuitSession(Session.get(), false);
    LigneServeur(tr("Client accepté : OK lance le jeu réseau."));
    Session->Branche(socket, salut);
    EtatBoutons();
}

void TReseauWindow::BRejeterClick() {
    if (!Hote->EnAttente()) return;
    Hote->Rejette();
    LigneServeur(tr("Client rejeté."));
    EtatBoutons();
}

void TReseauWindow::BConnecterClick() {
    QString hote;
    quint16 port = 0;
    // Port holds the default and may be 0, which cannot be dialled.
    if (!LitAdresse(ECAdresse->text(), Port, hote, port) || port == 0) {
        LigneClient(tr("Adresse incorrecte : un nom ou une adresse, suivi si besoin "
                       "de « :port »."));
        return;
    }
    // A guest's game that lost its connection comes first: the button then reconnects it instead
    // of preparing a new game.
    Reseau::TSession* session = SessionReprise(Codes::CouleurBleue);
    if (session) {
        Reprise = session;
    } else {
        Session.reset();
        Session = std::make_unique<Reseau::TSession>(Codes::CouleurBleue);
        session = Session.get();
    }
    SuitSession(session, true);
    // The address stays with the session, where RepriseClient reads it back.
    session->FixeNote(NoteAdresse(hote, port));
    LigneClient(tr("Connexion à %1 (port %2)...").arg(hote).arg(port));
    session->Connecte(hote, port);
    EtatBoutons();
}

void TReseauWindow::BDeconnecterClick() {
    // A connection being set up is closed first, then one resuming a game, then that of the game
    // in progress.
    Reseau::TSession* session = Session && Session->Partie().Couleur() == Codes::CouleurBleue
                                    ? Session.get()
                                : Reprise ? Reprise.data()
                                          : SessionClientConnectee();
    if (!session) return;
    // A session being set up belongs to this window and is destroyed; a game's session is only
    // closed, since the game still needs it.
    if (session == Session.get()) {
        Session.reset();
    } else {
        if (session == Reprise) Reprise = nullptr;
        session->Ferme();
    }
    LigneClient(tr("Déconnecté."));
    EtatBoutons();
}

void TReseauWindow::BSOKClick() {
    Lance(Session && Session->Partie().Couleur() == Codes::CouleurRouge && Session->Connectee() &&
          Session->Acceptee());
}

void TReseauWindow::BCOKClick() {
    // Passing false does not always mean that nothing happens: Lance may still have a resumed game
    // to return to.
    Lance(Session && Session->Partie().Couleur() == Codes::CouleurBleue && Session->Acceptee());
}

void TReseauWindow::Lance(bool sessionPrete) {
    if (sessionPrete) {
        // The session leaves the member before the window closes, and the game starts only after
        // that. If quandLance is not set, the session is destroyed at the end of this block.
        std::unique_ptr<Reseau::TSession> session = std::move(Session);
        accept();
        if (quandLance) quandLance(std::move(session));
    } else if (Reprise) {
        // The game already has its session, so closing the window is enough.
        Reprise = nullptr;
        accept();
    }
}

// The host is put in brackets whatever its kind, so that LitAdresse reads back a name as well as
// an IPv6 address full of colons: "::1" and 4000 give "[::1]:4000".
QByteArray TReseauWindow::NoteAdresse(const QString& hote, quint16 port) {
    return QStringLiteral("[%1]:%2").arg(hote).arg(port).toUtf8();
}

// Does for a saved game what Ouvre does for a new one, without showing the window: the port must
// be read before the listening is worked out.
void TReseauWindow::AttendReprise(Reseau::TSession* session) {
    if (!PortFixe)
        Port = Reglages::LitPort(
            TFichierIni(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier))));
    // The game read back waits for its guest: the window listens for it, as for a game of its
    // own that lost its connection.
    SuitPartie(session);
}

void TReseauWindow::RepriseClient(Reseau::TSession* session) {
    QString hote;
    quint16 port = 0;
    // An empty note fails in LitAdresse like a malformed one; the player then has to press the
    // button.
    if (!session || !LitAdresse(QString::fromUtf8(session->Note()), Port, hote, port) ||
        port == 0) {
        LigneClient(tr("L'adresse du serveur n'a pas été gardée : « Connecter » la "
                       "demande."));
        return;
    }
    // Only an IPv6 address needs brackets in the field; both forms are read correctly if the
    // player presses the button again.
    ECAdresse->setText(hote.contains(QLatin1Char(':'))
                           ? QStringLiteral("[%1]:%2").arg(hote).arg(port)
                           : QStringLiteral("%1:%2").arg(hote).arg(port));
    PageControl1->setCurrentIndex(1);
    // Set before the handlers and the connection, because the wording on acceptance and the
    // buttons depend on it.
    Reprise = session;
    SuitSession(session, true);
    LigneClient(tr("Connexion à %1 (port %2)...").arg(hote).arg(port));
    session->Connecte(hote, port);
    EtatBoutons();
}

void TReseauWindow::reject() {
    // A connection being set up ends with the window; a game's stays with its game.
    if (Hote->EnAttente()) Hote->Rejette();
    Session.reset();
    Reprise = nullptr;
    QDialog::reject();
    // Hiding the window has normally done this already; a second call finds nothing left to
    // change, and it still counts if the window was not on view.
    EtatEcoute();
    EtatBoutons();
}
