// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FenetreDifferee.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
namespace Reseau {
class THote;
class TSession;
} // namespace Reseau

// "Nouveau jeu réseau": a game against a player on another computer is set up here. While
// its "Serveur" page is in use, it listens on the settings' port and lets the player accept
// or refuse a guest that greeted; the "Client" page connects to a host. Once accepted, "OK"
// hands the connection to whoever starts the game (quandLance). A lost game comes back
// without the player: while the host's own game waits for its guest (its connection lost,
// the game not over), the window listens again and hands a guest that greets straight to
// that game; the guest connects again through its "Client" page. It listens at no other
// time. Nothing here waits: every step comes through the event loop and shows as a line of
// the page's state list (its last lines only).
class TReseauWindow : public QDialog {
    Q_OBJECT
public:
    explicit TReseauWindow(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *PageServeur, *PageClient;
    QLineEdit *ESAdresse, *ECAdresse;
    QListWidget *LB_SEtat, *LB_CEtat;
    QPushButton *BAccepter, *BRejeter, *BSOK, *BSAnnuler;
    QPushButton *BConnecter, *BDeconnecter, *BCOK, *BCAnnuler;

    ~TReseauWindow() override;

    // "OK" with a session ready for a game: its receiver makes the game (the main window that
    // opens this window, wired by whoever made it).
    std::function<void(std::unique_ptr<Reseau::TSession>)> quandLance;

    // Opens the window without waiting.
    void Ouvre();
    // The port to listen on and to connect to when the address names none; by default the
    // settings' (0: any free port, for the tests).
    void FixePort(quint16 port) {
        Port = port;
        PortFixe = true;
    }
    // The port the host listens on (0 when it does not).
    quint16 PortEcoute() const;
    // The main window that opens this window holds a new game (or none): its network game,
    // none otherwise. A game of its own that it hosts and that loses its connection is waited
    // for here.
    void SuitPartie(Reseau::TSession* session);
    // The main window's game is over on its board: nobody comes back to it.
    void PartieTerminee();
    // The lines a state list keeps: the last ones only.
    static constexpr int LignesEtatMax = 50;
    // Reads "name", "address", "name:port" or "[IPv6 address]:port" (a bare IPv6 address
    // takes the default port). False when it names no host or its port is not a number
    // from 1 to 65535.
    static bool LitAdresse(const QString& texte, quint16 defaut, QString& hote, quint16& port);
    // What the guest keeps with its game on disk: the host it joined ("[host]:port", which
    // LitAdresse reads back).
    static QByteArray NoteAdresse(const QString& hote, quint16 port);
    // A host's game read back from disk waits for its guest: the host listens, and the
    // window opens when the guest asks, as for a lost connection.
    void AttendReprise(Reseau::TSession* session);
    // A guest's game read back from disk connects again to the host its note names.
    void RepriseClient(Reseau::TSession* session);

public slots:
    void FormShow();
    void BAccepterClick();
    void BRejeterClick();
    void BConnecterClick();
    void BDeconnecterClick();
    void BSOKClick();
    void BCOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Listens when the "Serveur" page is in use or this side's hosted game waits for its
    // guest, and not otherwise.
    void EtatEcoute();
    // The same, once the handler that asks for it has returned.
    void EtatEcouteApres();
    void Ecoute(quint16 port);
    void LigneServeur(const QString& texte);
    void LigneClient(const QString& texte);
    void EtatBoutons();
    // "OK" on either page: the session set up goes to quandLance when it is ready for a game;
    // a game coming back just closes the window.
    void Lance(bool sessionPrete);
    // The main window's game against another computer that lost its connection and may
    // come back on a new one, as host (red) or guest (blue); none otherwise.
    Reseau::TSession* SessionReprise(int couleur) const;
    // The main window's game as guest (blue), while connected.
    Reseau::TSession* SessionClientConnectee() const;
    void SuitSession(Reseau::TSession* session, bool client);

    std::unique_ptr<Reseau::THote> Hote;
    // The main window's network game (owned by it), as it told this window; whether it is
    // over on its board; the port its guest knows, when this side hosts it.
    QPointer<Reseau::TSession> PartieReseau;
    bool PartieFinie = false;
    quint16 PortPartie = 0;
    bool EcouteDemandee = false;
    // The connection being set up, until "OK" hands it over.
    std::unique_ptr<Reseau::TSession> Session;
    // A lost game coming back (owned by the main window's game, which may go first).
    QPointer<Reseau::TSession> Reprise;
    quint16 Port = 0;
    bool PortFixe = false;
};

extern TFenetreDifferee<TReseauWindow> ReseauWindow;
