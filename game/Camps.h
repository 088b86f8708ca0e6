// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sides of a game in the window, behind one interface. The game (TPartie) knows nothing
// of who sits on either side: it hands every side each move as that side may know it (the
// referee's public event), and when the turn passes it hands the turn to the side in turn
// (PrendLaMain), which does what its kind does with it:
// - a person at this screen (TCampEcran) gets the board: behind a hand-over screen when
//   another person shares the screen, at once otherwise; its moves come from the board's
//   requests, through the game's one road in (TPartie::JoueCoup);
// - a player of the program's own (TCampJoueur wrapping a TJoueur: the computer, or any
//   player of the arena) sets out its pieces at once and thinks on its worker thread; its
//   move comes back through the same road (TPartie::JoueProgramme);
// - a player on another computer (TCampDistant, see JeuReseau.h) settles moves, this
//   screen's and its own, on its connection, and leads the turns itself: the game hands it
//   this screen's moves and placement, and it shows every settled move through the game's
//   one road out (TPartie::MontreCoupJoue).
// A new kind of side is one more subclass: the game's turn cycle does not change.

#include "VueEcran.h"
#include "core/Arbitre.h"

#include <functional>
#include <memory>
#include <optional>

class TAdversaire;
class TCampDistant;
class TFenetreJeu;
class TJoueur;
class TPartie;

class TCamp {
public:
    explicit TCamp(int couleur) : couleur_(couleur) {}
    virtual ~TCamp();
    TCamp(const TCamp&) = delete;
    TCamp& operator=(const TCamp&) = delete;

    int Couleur() const { return couleur_; }
    // Whether the side's moves come from the mouse at this screen.
    virtual bool EstLocal() const = 0;
    // Whether the side is a person hidden from another person at this screen (hand-over
    // screens between turns, the board turned towards the side in turn).
    virtual bool Cache() const { return false; }
    // Whether the side is the computer (a saved game says so).
    virtual bool EstOrdinateur() const { return false; }
    // A side played on another computer (none for the sides of this screen and program).
    virtual TCampDistant* Distant() { return nullptr; }

    // Play begins, or begins again, from the real position: the side learns what it may
    // know of it (its own pieces; the enemy's as hidden faces).
    virtual void Commence(const TPosition& reel) = 0;
    // One move of either side, as the referee told it. False when it does not fit what the
    // side knows: a fault, which the game reports before it starts the side again.
    virtual bool Informe(const TReponseArbitre& reponse) = 0;
    // The turn passed to this side, in placement or in play: it does what its kind does.
    virtual void PrendLaMain(TPartie& partie) = 0;
    // Whether the side is working out its move.
    virtual bool Reflechit() const { return false; }
    // What the side knows of the game: its own pieces, the enemy's hidden faces and the
    // ranks that fights showed.
    virtual const TVue& Vue() const = 0;
    // What the board shows when this side sits in front of it (cells in red's view), and
    // whether the board is turned then. By default its own view, every enemy piece face
    // down.
    virtual TVueEcran Ecran(const TPosition& reel) const;
    virtual bool Retourne() const { return false; }

private:
    int couleur_;
};

// A person at this screen: the board shows its view and takes its moves.
class TCampEcran : public TCamp {
public:
    enum class TPartage {
        Seul,    // alone at the screen (against the computer, or another computer): the ranks
                 // a fight showed stay face up
        Cache,   // two people at one screen, each hidden from the other
        Compose, // a composed game: two people, every piece face up, the board never turns
    };
    TCampEcran(int couleur, TPartage partage) : TCamp(couleur), partage_(partage), vue_(couleur) {}
    bool EstLocal() const override { return true; }
    bool Cache() const override { return partage_ == TPartage::Cache; }
    void Commence(const TPosition& reel) override { vue_ = TVue::Initiale(reel, Couleur()); }
    bool Informe(const TReponseArbitre& reponse) override {
        return vue_.Applique(reponse.evenement);
    }
    void PrendLaMain(TPartie& partie) override;
    const TVue& Vue() const override { return vue_; }
    TVueEcran Ecran(const TPosition& reel) const override;
    bool Retourne() const override;

private:
    TPartage partage_;
    TVue vue_;
};

// A player of the program's own (TJoueur: the computer at a level, or any player of the
// arena): it decides from its fair view only, on a worker thread (TAdversaire).
class TCampJoueur : public TCamp {
public:
    using TFabrique = std::function<std::shared_ptr<const TJoueur>()>;
    // `joueur` gives the player for each of its moves; the window shows that it thinks.
    TCampJoueur(int couleur, TFenetreJeu* fenetre, TFabrique joueur);
    ~TCampJoueur() override;
    bool EstLocal() const override { return false; }
    void Commence(const TPosition& reel) override;
    bool Informe(const TReponseArbitre& reponse) override;
    // Placement: its pieces are set out at once, and play begins. Play: it is asked for its
    // move, which comes back later through TPartie::JoueProgramme.
    void PrendLaMain(TPartie& partie) override;
    // Asks for its move: `joue` receives it later (nothing when it has none).
    void Demande(std::function<void(std::optional<TCoup>)> joue);
    bool Reflechit() const override;
    const TVue& Vue() const override { return vue_; }

private:
    TVue vue_;
    TFenetreJeu* fenetre_;
    TFabrique joueur_;
    std::unique_ptr<TAdversaire> adversaire_;
};

// The computer, at the level the window names at each of its moves.
class TCampOrdinateur : public TCampJoueur {
public:
    TCampOrdinateur(int couleur, TFenetreJeu* fenetre);
    bool EstOrdinateur() const override { return true; }
};

// A player on another computer. Moves are settled there, this screen's too; it leads the
// turns, and shows every settled move through the game's one road out.
class TCampDistant : public TCamp {
public:
    using TCamp::TCamp;
    bool EstLocal() const override { return false; }
    TCampDistant* Distant() override { return this; }
    // The pieces on the other computer are never known here: nothing to learn.
    void Commence(const TPosition&) override {}
    bool Informe(const TReponseArbitre&) override { return true; }
    // The turn is told by the other computer: the side looks at where things stand.
    void PrendLaMain(TPartie&) override { Actualise(); }

    // A move of the person at this screen (cells as the board shows them): the move check's
    // result; the move is shown once it is settled.
    virtual int Transmet(int colonneDepart, int ligneDepart, int colonneArrivee,
                         int ligneArrivee) = 0;
    // The person at this screen confirmed its placement.
    virtual void Valide() = 0;
    // Phase, buttons and status line after anything changed.
    virtual void Actualise() = 0;
    // A finished game: every piece face up, once they are all known here.
    virtual void Revele() = 0;
    // Whether the person at this screen may give the game up, and gives it up: the other
    // side is told and wins.
    virtual bool PeutAbandonner() const = 0;
    virtual bool Abandonne() = 0;
    // Whether the other side kept this screen waiting past its delay, and takes the game.
    virtual bool PeutReclamer() const = 0;
    virtual bool Reclame() = 0;
};
