#pragma once

// A game in the window against a player on another computer. This side places and plays
// its own pieces at its own screen, always at the bottom, with no hand-over screens; the
// other side's pieces stand as hidden faces whose ranks this program never holds. The truth
// of play is the side's copy of the game (Reseau::TPartieReseau, in its session): a move
// of this side goes to it, and every move of either side comes back from it once it is
// settled (a fight once both pieces were shown), to be shown on the board.

#include "game/Arbitre.h"

#include <QString>

#include <deque>
#include <memory>
#include <vector>

class TPartie;
namespace Reseau {
class TSession;
}

class TJeuReseau {
public:
    TJeuReseau(TPartie& partie, std::unique_ptr<Reseau::TSession> session);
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

private:
    void Debut();
    void Montre(const TReponseArbitre& reponse);
    void Suivants();
    void FinDePartie(const TReponseArbitre& reponse);
    void Verifiee();
    void Erreur(const QString& texte);
    // A cell of the referee (red's view) as the board shows it, and back.
    TCoup VersPlateau(const TCoup& coup) const;
    // The board shows what this side knows (vue_), and nothing more.
    void AfficheVue();
    QString TexteTour() const;

    TPartie& partie_;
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
    QString journal_; // the last status line written to the log
};
