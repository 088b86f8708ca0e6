#pragma once

// The sides of a game in the window, behind one interface: the person at this screen and a
// player of the program's own (TCampJoueur wrapping a TJoueur: the computer, thinking on its
// worker thread, or any player of the arena). The game hands every side each move as that
// side may know it (the referee's public event); when a side is in turn it is asked for its
// move. A person's move comes from the board's requests, through the game's one road; the
// others answer through `joue`. The board neither knows nor cares who sits on either side.

#include "core/Arbitre.h"

#include <functional>
#include <memory>
#include <optional>

class TAdversaire;
class TFenetreJeu;
class TJoueur;

class TCamp {
public:
    explicit TCamp(int couleur) : couleur_(couleur) {}
    virtual ~TCamp();
    TCamp(const TCamp&) = delete;
    TCamp& operator=(const TCamp&) = delete;

    int Couleur() const { return couleur_; }
    // Whether the side's moves come from the mouse at this screen.
    virtual bool EstLocal() const = 0;
    // Play begins, or begins again, from the real position: the side learns what it may
    // know of it (its own pieces; the enemy's as hidden faces).
    virtual void Commence(const TPosition& reel) = 0;
    // One move of either side, as the referee told it. False when it does not fit what the
    // side knows: a fault, which the game reports before it starts the side again.
    virtual bool Informe(const TReponseArbitre& reponse) = 0;
    // The side is in turn. `joue` receives its move later (nothing when it has none); a
    // person's move comes from the mouse instead.
    virtual void ATonTour(std::function<void(std::optional<TCoup>)> joue) = 0;
    // Whether the side is working out its move.
    virtual bool Reflechit() const { return false; }
    // What the side knows of the game: its own pieces, the enemy's hidden faces and the
    // ranks that fights showed.
    virtual const TVue& Vue() const = 0;

private:
    int couleur_;
};

// The person at this screen: the board shows its view and takes its moves.
class TCampEcran : public TCamp {
public:
    explicit TCampEcran(int couleur) : TCamp(couleur), vue_(couleur) {}
    bool EstLocal() const override { return true; }
    void Commence(const TPosition& reel) override { vue_ = TVue::Initiale(reel, Couleur()); }
    bool Informe(const TReponseArbitre& reponse) override {
        return vue_.Applique(reponse.evenement);
    }
    void ATonTour(std::function<void(std::optional<TCoup>)>) override {}
    const TVue& Vue() const override { return vue_; }

private:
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
    void ATonTour(std::function<void(std::optional<TCoup>)> joue) override;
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
};
