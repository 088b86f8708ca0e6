#pragma once

#include <QString>

class QWidget;
namespace Dialogues {
struct TChoixFichier;
}

// What the game needs of the window it is shown in. The main window implements it; the
// board, its pieces and the game object reach the window only through here.
class TFenetreJeu {
public:
    virtual ~TFenetreJeu() = default;

    // The client area where the board and its pieces stand.
    virtual void InsereControle(QWidget* controle) = 0;
    virtual void RetireControle(QWidget* controle) = 0;
    virtual void FixeTailleClient(int largeur, int hauteur) = 0;
    virtual void Centre() = 0;
    virtual bool LitRecentrer() const = 0;
    virtual void FixeTexteEtat(const QString& texte) = 0;

    // Commands that follow the game's state.
    virtual void ActiveStatistiques(bool actif) = 0;
    virtual void ActiveSauvegarde(bool actif) = 0;
    virtual void EtatReplay(bool autom, bool manuel, bool suivant, bool manuelEnfonce) = 0;
    virtual void EtatPlacement(bool visible, unsigned char joueur, bool placer, bool autom,
                               bool valider, bool commencer) = 0;

    // A file was refused: "Format de fichier incorrect", and no statistics.
    virtual void ErreurFormat() = 0;

    // The history setting: its style, and its file name when fichier is given.
    virtual int LitReplay(QString* fichier = nullptr) const = 0;
    // The save dialog that asks where to write a history.
    virtual Dialogues::TChoixFichier* ChoixHistorique() = 0;
    // The computer's level (0 Facile, 1 Moyen, 2 Difficile), read at each of its moves.
    virtual int LitNiveauOrdinateur() const { return 1; }
    // The program's folder, with a trailing separator.
    virtual QString LitRepertoireProgramme() const = 0;

    // A fight is over (its state final, recorded and counted): the window shows it and
    // returns once the players have closed it. vainqueur: the winner's code, or −1.
    virtual void AfficheCombat(int attaquant, int defenseur, int vainqueur) = 0;
    // A flag was taken: the game is over for good.
    virtual void AfficheVainqueur(int unite, int drapeau) = 0;
    // The other side has no legal move left: the game is over for good.
    virtual void AfficheBlocage(int couleurVainqueur) = 0;
};
