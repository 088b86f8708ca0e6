// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TPion;
namespace Dialogues {
struct TChoixFichier;
}

// Which replay commands are offered: automatic (F3), manual (F4) and its button pressed,
// next move (F5), previous move (Maj+F5) and going to a move (Ctrl+G).
struct TEtatReplay {
    bool automatique = false;
    bool manuel = false;
    bool suivant = false;
    bool manuelEnfonce = false;
    bool precedent = false;
    bool aller = false;
};

// The placement buttons: whether they show, for which side (1 red, 0 blue), and which of
// its three buttons (place, automatic, confirm) and "Commencer" are enabled.
struct TEtatPlacement {
    bool visible = false;
    unsigned char joueur = 0;
    bool placer = false;
    bool automatique = false;
    bool valider = false;
    bool commencer = false;
};

// What the game needs of the window it is shown in. The main window implements it; the
// board, its pieces and the game object reach the window only through here.
class TFenetreJeu {
public:
    virtual ~TFenetreJeu() = default;

    // The client area where the board and its pieces stand.
    virtual void InsereControle(QWidget* controle) = 0;
    virtual void RetireControle(QWidget* controle) = 0;
    // Piece controls kept for the next board: a board hands its controls over when it goes
    // and takes from here before it makes one, so that a new or loaded game does not build
    // its pieces again. Whoever holds a control in its vector owns it: the window keeps
    // these hidden and deletes them when it goes.
    virtual std::vector<std::unique_ptr<TPion>>& PionsDeRechange() = 0;
    virtual void FixeTailleClient(int largeur, int hauteur) = 0;
    virtual void Centre() = 0;
    virtual bool LitRecentrer() const = 0;
    virtual void FixeTexteEtat(const QString& texte) = 0;

    // Commands that follow the game's state.
    virtual void ActiveStatistiques(bool actif) = 0;
    virtual void ActiveSauvegarde(bool actif) = 0;
    virtual void EtatReplay(const TEtatReplay& etat) = 0;
    virtual void EtatPlacement(const TEtatPlacement& etat) = 0;

    // A file was refused: "Format de fichier incorrect", and no statistics.
    virtual void ErreurFormat() = 0;

    // The history setting: its style, and its file name when fichier is given.
    virtual int LitReplay(QString* fichier = nullptr) const = 0;
    // The save dialog that asks where to write a history.
    virtual Dialogues::TChoixFichier* ChoixHistorique() = 0;
    // The computer's level (0 Facile, 1 Moyen, 2 Difficile), read at each of its moves.
    virtual int LitNiveauOrdinateur() const { return 1; }
    // How long the computer's piece takes to slide to its cell, in milliseconds (0: no
    // slide), and the clock that seeds the automatic placement.
    virtual int LitDureeGlissement() const { return 200; }
    virtual std::time_t LitHorloge() const { return std::time(nullptr); }
    // The program's folder, with a trailing separator.
    virtual QString LitRepertoireProgramme() const = 0;

    // A fight is over (its state final, recorded and counted): the window shows it and
    // returns at once; `fermee` runs once the players have closed it (never when the game
    // has been replaced meanwhile: the caller guards it). vainqueur: the winner's code, or −1.
    virtual void AfficheCombat(int attaquant, int defenseur, int vainqueur,
                               std::function<void()> fermee) = 0;
    // A flag was taken: the game is over for good. The window opens without waiting.
    virtual void AfficheVainqueur(int unite, int drapeau) = 0;
    // The other side has no legal move left: the game is over for good.
    virtual void AfficheBlocage(int couleurVainqueur) = 0;
    // A game between two computers won without a taken flag (a side gave up, did not
    // answer, or broke the rules): `texte` says how. The window opens without waiting.
    virtual void AfficheForfait(int couleurVainqueur, const QString& texte) {
        (void)couleurVainqueur;
        (void)texte;
    }
    // The commands of a game between two computers: giving it up, claiming it.
    virtual void EtatReseau(bool abandonner, bool reclamer) {
        (void)abandonner;
        (void)reclamer;
    }
    // A fault the players should know of (a record or a move refused where none should be).
    virtual void SignaleErreur(const QString& texte) = 0;
};
