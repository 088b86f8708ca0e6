// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game in the window against a player on another computer. This side places and plays
// its own pieces at its own screen, always at the bottom, with no hand-over screens; the
// other side's pieces stand as hidden faces whose ranks this program never holds. The truth
// of play is the side's copy of the game (Reseau::TPartieReseau, in its session): a move
// of this side goes to it, and every move of either side comes back from it once it is
// settled (a fight once both pieces were shown), to be shown on the board.
//
// The side's copy of the game is kept on disk after every step that must survive a crash
// (one file per role, so that a host and a guest on one machine never share one), and
// removed once the game is over; a game read back from it is drawn where it stands.

#include "Camps.h"
#include "core/Arbitre.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;
class TFenetreJeu;
class TPartie;
class TTableJeu;
namespace Reseau {
class TPartieReseau;
class TSession;
} // namespace Reseau

class TJeuReseau {
public:
    // A game kept on disk, read back.
    struct TRelue {
        std::unique_ptr<Reseau::TPartieReseau> partie; // null when the file does not read
        QByteArray note;
        QString erreur; // why the file does not read, in French
        // Held while the game is offered: another copy of the program does not take it.
        std::shared_ptr<QLockFile> verrou;
    };

    TJeuReseau(TTableJeu& partie, std::unique_ptr<Reseau::TSession> session);
    // A new game in the window against the player at the other end of a session whose
    // connection was accepted: the person at this screen on the session's side, places its
    // pieces at once; the other side is the network's (TCampReseau).
    static std::unique_ptr<TPartie> NouvellePartie(TFenetreJeu* fenetre,
                                                   std::unique_ptr<Reseau::TSession> session);
    // The network game of a game in the window (none for any other game).
    static TJeuReseau* De(const TPartie* partie);
    ~TJeuReseau();
    TJeuReseau(const TJeuReseau&) = delete;
    TJeuReseau& operator=(const TJeuReseau&) = delete;

    Reseau::TSession& Session() { return *session_; }
    const Reseau::TSession& Session() const { return *session_; }
    // This side's colour.
    int Couleur() const;
    // The side's referee (hidden faces for the other side's pieces); none before play.
    const TArbitre* Arbitre() const;
    // Both sides validated their set-ups: play has begun.
    bool EnJeu() const { return debut_; }
    // What this side knows of the moves shown so far.
    const TVue& Vue() const { return vue_; }

    // The placement of this side is confirmed: its commitments go to the other side.
    void Valide();
    // A move of this side from the board (cells as the board shows them): the move check's
    // result; the move is shown once it is settled.
    int JoueLocal(int cD, int lD, int cA, int lA);
    // Phase, buttons and status line after anything changed (after a lost connection came
    // back, too: whose turn it is is asked again).
    void Actualise();
    // A finished game: every piece face up once both sides have shown them all (the other
    // side's still hidden faces before).
    void Revele();
    // Whether the game may be given up (play has begun and is not over), and gives it up:
    // the other side is told and wins.
    bool PeutAbandonner() const;
    bool Abandonne();
    // Whether the other side kept this one waiting past its delay, and takes the game then.
    bool PeutReclamer() const;
    bool Reclame();

    // The file that keeps the game of a role (red: the host, blue: the guest) in the user's
    // data folder.
    static QString Fichier(int couleur);
    // Removes it.
    static void Efface(int couleur);
    // The game a role kept on disk: none when there is no file, or when another copy of the
    // program runs that game now; its French error when the file does not read.
    static std::optional<TRelue> Relit(int couleur);
    // A file that does not read is set aside beside it (".ktr.abime"), never lost.
    static void MetDeCote(int couleur);

    // For tests: the lock of this game's file is given up, as when the program goes.
    void LacheVerrou();

private:
    void Debut();
    // Play begun before this object existed (a game read back from disk): the board shows
    // at once what the side knows, the counters where they stand.
    void DebutRelu();
    // The game ended without both sides' pieces shown: a surrender, a claim, a fault.
    void Forfait();
    QString TexteForfait() const;
    bool Terminee() const;
    void Garde(const QByteArray& octets);
    void Montre(const TReponseArbitre& reponse);
    void Suivants();
    void FinDePartie(const TReponseArbitre& reponse);
    void Verifiee();
    void Erreur(const QString& texte);
    // A cell of the referee (red's view) as the board shows it, and back.
    TCoup VersPlateau(const TCoup& coup) const;
    // The board shows what this side knows (vue_), and nothing more.
    void AfficheVue();
    // What this side knows, as the board is to show it.
    TVueEcran Ecran() const;
    QString TexteTour() const;

    TTableJeu& partie_;
    std::unique_ptr<Reseau::TSession> session_;
    bool debut_ = false;
    bool valide_ = false;
    bool fini_ = false;         // the winner window has been opened
    bool combatOuvert_ = false; // the combat window is open: later moves wait
    bool historiqueEcrit_ = false;
    std::deque<TReponseArbitre> attente_;
    // What this side knows of the moves shown so far (the queued ones not yet), and the
    // pieces that fell, in order, every one shown by its fight.
    TVue vue_;
    std::vector<int> elimines_;
    QString ligneCoup_; // the status line of the last move
    QString erreur_;
    QString journal_;      // the last status line written to the log
    QString erreurDisque_; // why the game could not be kept on disk (status line)
    bool efface_ = false;  // the file of a finished game is gone
    bool relue_ = false;   // play had begun when this object was made: read back from disk
    std::shared_ptr<QLockFile> verrou_;
};

// The side of the player on another computer, in the game at this screen: its network game
// settles every move and leads the turns.
class TCampReseau : public TCampDistant {
public:
    TCampReseau(TTableJeu& partie, std::unique_ptr<Reseau::TSession> session);
    TJeuReseau& Jeu() { return jeu_; }
    int Transmet(int colonneDepart, int ligneDepart, int colonneArrivee,
                 int ligneArrivee) override {
        return jeu_.JoueLocal(colonneDepart, ligneDepart, colonneArrivee, ligneArrivee);
    }
    void Valide() override { jeu_.Valide(); }
    void Actualise() override { jeu_.Actualise(); }
    void Revele() override { jeu_.Revele(); }
    bool PeutAbandonner() const override { return jeu_.PeutAbandonner(); }
    bool Abandonne() override { return jeu_.Abandonne(); }
    bool PeutReclamer() const override { return jeu_.PeutReclamer(); }
    bool Reclame() override { return jeu_.Reclame(); }
    // Nothing of what the other side knows is held here.
    const TVue& Vue() const override { return vue_; }

private:
    TJeuReseau jeu_;
    TVue vue_;
};
