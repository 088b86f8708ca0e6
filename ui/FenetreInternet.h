// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Jouer par Internet": a game against anyone through a message server. The player gives
// a name and the server's address; the window lists the games that wait on that server
// (name, time waiting, code), offers one ("Créer une partie": its code to share, and who
// asks to join, to accept or refuse), or joins one ("Rejoindre": the chosen game, or a
// typed code). Once both sides met, quandLance gets the session of the new game, and the
// window shows the fingerprint of the keys, for the two players to compare by voice.
// Nothing here waits: every step shows as a line of the state list (its last lines only).

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
namespace Reseau {
class TSession;
namespace Internet {
class TNats;
class TListeInternet;
class THoteInternet;
class TInviteInternet;
class TCanalNats;
} // namespace Internet
} // namespace Reseau

class TInternetWindow : public QDialog {
    Q_OBJECT
public:
    explicit TInternetWindow(QWidget* parent = nullptr);
    ~TInternetWindow() override;

    QLineEdit *ENom, *EServeur, *ECode;
    QPushButton *BConnecter, *BCreer, *BRejoindre, *BAccepter, *BRefuser, *BFermer;
    QTreeWidget* LParties;
    QLabel *LCode, *LEmpreinte;
    QListWidget* LB_Etat;

    // The session of a new game, once both sides met: its receiver makes the game.
    std::function<void(std::unique_ptr<Reseau::TSession>)> quandLance;

    // Opens the window without waiting.
    void Ouvre();
    static constexpr int LignesEtatMax = 50;

    void BConnecterClick();
    void BCreerClick();
    void BRejoindreClick();
    void BAccepterClick();
    void BRefuserClick();

private:
    void Ligne(const QString& texte);
    void EtatBoutons();
    void Liste();
    void Oublie();
    void Lance(int couleur, Reseau::Internet::TCanalNats* canal);
    void Garde();

    std::unique_ptr<Reseau::Internet::TNats> nats_;
    std::unique_ptr<Reseau::Internet::TListeInternet> liste_;
    std::unique_ptr<Reseau::Internet::THoteInternet> hote_;
    std::unique_ptr<Reseau::Internet::TInviteInternet> invite_;
    QString serveur_; // the address connected to
    bool lancee_ = false;
};
