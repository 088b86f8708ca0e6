// SPDX-License-Identifier: GPL-3.0-or-later
#include "FenetreInternet.h"

#include "core/Codes.h"
#include "files/Reglages.h"
#include "net/LienInternet.h"
#include "net/Nats.h"
#include "net/Rencontre.h"
#include "net/Session.h"
#include "platform/Application.h"
#include "platform/FichierIni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

using namespace Reseau::Internet;

namespace {

// Drives a dialog that connects to a message server and turns a meeting of two players into a game
// session. Clicks and the callbacks of the network objects change one shared state (nats_, hote_,
// invite_, lancee_), from which EtatBoutons derives what may be clicked. The connection comes
// first: liste_, hote_ and invite_ are each built on *nats_ and must go before it. Hosting and
// joining exclude each other and both end in Lance, which hands the connection over and leaves the
// window idle until it is closed and opened again through Ouvre.
const QString Section = QStringLiteral("Reseau");

// Integer division rounds a wait down: 59 gives "59 s", 3599 gives "59 min" and 3900 gives "1 h
// 05", the minutes being padded to two digits.
QString Duree(quint32 secondes) {
    if (secondes < 60) return QStringLiteral("%1 s").arg(secondes);
    if (secondes < 3600) return QStringLiteral("%1 min").arg(secondes / 60);
    return QStringLiteral("%1 h %2")
        .arg(secondes / 3600)
        .arg((secondes / 60) % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TInternetWindow::TInternetWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Jouer par Internet"));
    auto* grille = new QGridLayout;
    ENom = new QLineEdit(this);
    ENom->setMaxLength(TailleNomMax);
    EServeur = new QLineEdit(this);
    BConnecter = new QPushButton(tr("Se connecter"), this);
    grille->addWidget(new QLabel(tr("Votre nom :"), this), 0, 0);
    grille->addWidget(ENom, 0, 1, 1, 2);
    grille->addWidget(new QLabel(tr("Serveur :"), this), 1, 0);
    grille->addWidget(EServeur, 1, 1);
    grille->addWidget(BConnecter, 1, 2);

    LParties = new QTreeWidget(this);
    // The code must stay in column 2: the selection handler and Liste read it back from there.
    LParties->setHeaderLabels({tr("Nom"), tr("Attente"), QStringLiteral("Code")});
    LParties->setRootIsDecorated(false);
    LParties->setMinimumHeight(140);
    // The last section gives up its default stretching so that the name column alone takes the
    // spare width.
    LParties->header()->setStretchLastSection(false);
    LParties->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    BCreer = new QPushButton(tr("Créer une partie"), this);
    ECode = new QLineEdit(this);
    ECode->setPlaceholderText(QStringLiteral("ABCD-EFGH"));
    ECode->setMaxLength(20);
    BRejoindre = new QPushButton(tr("Rejoindre"), this);
    auto* ligneJeu = new QHBoxLayout;
    ligneJeu->addWidget(BCreer);
    ligneJeu->addStretch();
    ligneJeu->addWidget(new QLabel(tr("Code :"), this));
    ligneJeu->addWidget(ECode);
    ligneJeu->addWidget(BRejoindre);

    LCode = new QLabel(this);
    LCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BAccepter = new QPushButton(tr("Accepter"), this);
    BRefuser = new QPushButton(tr("Refuser"), this);
    auto* ligneHote = new QHBoxLayout;
    ligneHote->addWidget(LCode, 1);
    ligneHote->addWidget(BAccepter);
    ligneHote->addWidget(BRefuser);

    LEmpreinte = new QLabel(this);
    LEmpreinte->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LB_Etat = new QListWidget(this);
    LB_Etat->setMinimumHeight(90);
    LB_Etat->setWordWrap(true);
    BFermer = new QPushButton(tr("Fermer"), this);
    auto* ligneBas = new QHBoxLayout;
    ligneBas->addStretch();
    ligneBas->addWidget(BFermer);

    auto* tout = new QVBoxLayout(this);
    tout->addLayout(grille);
    tout->addWidget(new QLabel(tr("Parties ouvertes sur ce serveur :"), this));
    tout->addWidget(LParties);
    tout->addLayout(ligneJeu);
    tout->addLayout(ligneHote);
    tout->addWidget(LEmpreinte);
    tout->addWidget(LB_Etat);
    tout->addLayout(ligneBas);
    resize(520, 520);

    // Brings back what Garde last wrote. With nothing kept, the name is empty and the server is
    // one on this same computer.
    const TFichierIni ini(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier)));
    ENom->setText(ini.LitTexte(Section, QStringLiteral("Nom"), {}));
    EServeur->setText(
        ini.LitTexte(Section, QStringLiteral("Serveur"), QStringLiteral("nats://localhost:4222")));

    connect(BConnecter, &QPushButton::clicked, this, [this] { BConnecterClick(); });
    connect(BCreer, &QPushButton::clicked, this, [this] { BCreerClick(); });
    connect(BRejoindre, &QPushButton::clicked, this, [this] { BRejoindreClick(); });
    connect(BAccepter, &QPushButton::clicked, this, [this] { BAccepterClick(); });
    connect(BRefuser, &QPushButton::clicked, this, [this] { BRefuserClick(); });
    connect(BFermer, &QPushButton::clicked, this, [this] { close(); });
    connect(LParties, &QTreeWidget::itemSelectionChanged, this, [this] {
        // The code is copied as displayed, and BRejoindreClick parses it like a typed one. Without
        // a current item, what the player typed stays.
        if (auto* i = LParties->currentItem()) ECode->setText(i->text(2));
        EtatBoutons();
    });
    connect(LParties, &QTreeWidget::itemDoubleClicked, this, [this] { BRejoindreClick(); });
    connect(ECode, &QLineEdit::textChanged, this, [this] { EtatBoutons(); });
    // With no connection yet, this leaves only connecting, the text fields and closing available.
    EtatBoutons();
}

// Defined here because the header only forward-declares the types the unique_ptr members delete.
// The widgets that the callbacks write to still exist while Oublie runs.
TInternetWindow::~TInternetWindow() {
    Oublie();
}

// After a launch, a window still on screen is only brought to the front, so the fingerprint stays
// readable; the reset waits until it has been closed.
void TInternetWindow::Ouvre() {
    // A game began from here before: the window is ready for another.
    if (lancee_ && !isVisible()) {
        lancee_ = false;
        LCode->clear();
        LEmpreinte->clear();
        EtatBoutons();
    }
    show();
    raise();
    activateWindow();
}

void TInternetWindow::Oublie() {
    // What uses the connection goes before it.
    liste_.reset();
    hote_.reset();
    invite_.reset();
    nats_.reset();
}

void TInternetWindow::Ligne(const QString& texte) {
    // The log tells the steps too (for whoever follows a game from outside).
    qInfo().noquote() << QStringLiteral("Internet : ") + texte;
    LB_Etat->addItem(texte);
    while (LB_Etat->count() > LignesEtatMax) delete LB_Etat->takeItem(0);
    LB_Etat->scrollToBottom();
}

void TInternetWindow::EtatBoutons() {
    // nats_ exists from the first attempt on, so its presence alone does not mean connected;
    // hosting and joining need the Connecte state as well.
    const bool connecte = nats_ && nats_->Etat() == TNats::TEtat::Connecte;
    // After Lance, hote_ and invite_ are empty again; lancee_ is what keeps the window busy from
    // then on.
    const bool occupe = hote_ || invite_ || lancee_;
    BConnecter->setText(nats_ ? tr("Se déconnecter") : tr("Se connecter"));
    BConnecter->setEnabled(!lancee_);
    EServeur->setEnabled(!nats_);
    ENom->setEnabled(!occupe);
    BCreer->setEnabled(connecte && !occupe);
    BRejoindre->setEnabled(connecte && !occupe && !ECode->text().trimmed().isEmpty());
    const bool demande = hote_ && hote_->EnAttente();
    BAccepter->setEnabled(demande);
    BRefuser->setEnabled(demande);
}

// A failed save is only reported in the state list; the callers carry on with the values in the
// fields.
void TInternetWindow::Garde() {
    TFichierIni ini(Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier)));
    ini.EcritTexte(Section, QStringLiteral("Serveur"), EServeur->text().trimmed());
    ini.EcritTexte(Section, QStringLiteral("Nom"), NomPropre(ENom->text()));
    if (!ini.Enregistre())
        Ligne(tr("Les réglages ne peuvent pas être enregistrés : %1").arg(ini.Erreur()));
}

void TInternetWindow::BConnecterClick() {
    // The same button disconnects. As nats_ is set before the server answers, this also abandons
    // an attempt still under way, along with a hosted game or a pending request.
    if (nats_) {
        Oublie();
        LParties->clear();
        LCode->clear();
        Ligne(tr("Déconnecté du serveur."));
        EtatBoutons();
        return;
    }
    const QString adresse = EServeur->text().trimmed();
    // AdresseInvalide returns the reason as text, empty when the address will do. It is checked
    // before Garde so that a refused address is not saved.
    const QString invalide = TNats::AdresseInvalide(adresse);
    if (!invalide.isEmpty()) {
        Ligne(invalide);
        return;
    }
    Garde();
    serveur_ = adresse;
    nats_ = std::make_unique<TNats>();
    // Set before Connecte is called, so that no state change goes unreported.
    nats_->quandEtat = [this](TNats::TEtat etat) {
        if (etat == TNats::TEtat::Connecte) {
            Ligne(tr("Connecté au serveur %1.").arg(serveur_));
            // The list is made at the first Connecte and kept if that state is reported again.
            if (!liste_) {
                liste_ = std::make_unique<TListeInternet>(*nats_);
                liste_->quandChange = [this] { Liste(); };
            }
        } else if (!nats_->Message().isEmpty()) {
            Ligne(nats_->Message());
        }
        EtatBoutons();
    };
    Ligne(tr("Connexion au serveur %1...").arg(adresse));
    nats_->Connecte(adresse, QStringLiteral("kel-tarvolen"));
    EtatBoutons();
}

void TInternetWindow::Liste() {
    // Remembered before clear() destroys the items, so that the player's choice survives a refresh
    // if that game is still open.
    const QString choisi = LParties->currentItem() ? LParties->currentItem()->text(2) : QString();
    LParties->clear();
    if (!liste_) return;
    for (const auto& [code, o] : liste_->Ouvertes()) {
        // One's own game is not there to join.
        if (hote_ && code == hote_->Code()) continue;
        auto* i = new QTreeWidgetItem(LParties, {o.nom, Duree(o.attente), CodeAffiche(code)});
        if (i->text(2) == choisi) LParties->setCurrentItem(i);
    }
}

void TInternetWindow::BCreerClick() {
    // Checked again here even though the buttons are disabled in these cases: one window hosts or
    // joins, never both.
    if (!nats_ || hote_ || invite_) return;
    Garde();
    hote_ = std::make_unique<THoteInternet>(*nats_);
    // Both handlers are in place before Ouvre offers the game. The host plays red, the guest blue.
    hote_->quandDemande = [this](const QString& nom) {
        Ligne(tr("%1 demande à jouer.").arg(nom));
        EtatBoutons();
    };
    hote_->quandCanal = [this](TCanalNats* canal) { Lance(Codes::CouleurRouge, canal); };
    const QString nom = NomPropre(ENom->text());
    hote_->Ouvre(nom.isEmpty() ? QStringLiteral("?") : nom);
    LCode->setText(tr("Votre partie : code %1").arg(CodeAffiche(hote_->Code())));
    Ligne(tr("Partie créée. Donnez le code %1 à votre adversaire, ou attendez qu'il "
             "la choisisse dans la liste.")
              .arg(CodeAffiche(hote_->Code())));
    // Rebuilds the list now that hote_ has a code, so that the player's own game is left out.
    Liste();
    EtatBoutons();
}

void TInternetWindow::BRejoindreClick() {
    if (!nats_ || hote_ || invite_) return;
    // The text is parsed before anything is created: an invalid code leaves the window as it was,
    // and *code is only read past this test.
    const auto code = CodeLu(ECode->text());
    if (!code) {
        Ligne(tr("Ce code n'est pas valide : huit lettres et chiffres, comme "
                 "ABCD-EFGH."));
        return;
    }
    Garde();
    invite_ = std::make_unique<TInviteInternet>(*nats_);
    invite_->quandCanal = [this](TCanalNats* canal) { Lance(Codes::CouleurBleue, canal); };
    invite_->quandErreur = [this](const QString& texte) {
        Ligne(texte);
        // The request is over: another may be made. Not from inside its own handler.
        QTimer::singleShot(0, this, [this] {
            // Until this runs, invite_ still counts as busy, so the buttons are refreshed only
            // after the reset. The timer has this window as its context and is dropped if the
            // window goes first.
            invite_.reset();
            EtatBoutons();
        });
    };
    const QString nom = NomPropre(ENom->text());
    invite_->Rejoint(*code, nom.isEmpty() ? QStringLiteral("?") : nom);
    Ligne(tr("Demande envoyée pour la partie %1...").arg(CodeAffiche(*code)));
    EtatBoutons();
}

void TInternetWindow::BAccepterClick() {
    // Accepting does not start the game here: Lance runs when hote_ calls quandCanal with the
    // carrier.
    if (hote_ && hote_->EnAttente()) hote_->Accepte();
}

void TInternetWindow::BRefuserClick() {
    // Refusing keeps hote_ alive, so the game stays open under the same code.
    if (!hote_ || !hote_->EnAttente()) return;
    hote_->Refuse();
    Ligne(tr("Demande refusée. La partie attend toujours un adversaire."));
    EtatBoutons();
}

// Called from inside the quandCanal handler of hote_ or invite_, so these are released to their
// next owner and not destroyed here.
void TInternetWindow::Lance(int couleur, TCanalNats* canal) {
    auto session = std::make_unique<Reseau::TSession>(couleur);
    session->Branche(canal);
    // Read while this window still holds the objects behind the canal.
    const QString empreinte = canal->Empreinte();
    // The list uses *nats_, so it has to go before the connection is given away.
    liste_.reset();
    // The game's session takes the connection and whoever made the carrier.
    if (couleur == Codes::CouleurRouge)
        TLienInternet::Relie(*session, nats_.release(), hote_.release(), serveur_);
    else
        TLienInternet::Relie(*session, nats_.release(), invite_.release(), serveur_);
    // Set before EtatBoutons, since the released pointers are now empty and the window would
    // otherwise look merely disconnected.
    lancee_ = true;
    LParties->clear();
    LEmpreinte->setText(tr("Empreinte des clés : %1").arg(empreinte));
    Ligne(tr("La partie commence. Comparez de vive voix l'empreinte des clés avec "
             "votre adversaire : %1.")
              .arg(empreinte));
    EtatBoutons();
    // Comes last, once the window is up to date. Ownership of the session moves to the receiver;
    // if no receiver is set, the session ends with this function.
    if (quandLance) quandLance(std::move(session));
}
