#pragma once

#include "platform/Image.h"

class TPlateau;

// A side's hand-over screen, laid over the board between turns.
class TChangeJoueur : public TImage {
    Q_OBJECT
public:
    TChangeJoueur(TPlateau* plateau, unsigned char joueur, bool compose);
    ~TChangeJoueur() override;

    void Affiche();
    void Click() override;
    unsigned char LitJoueur() const { return Joueur; }

private:
    TPlateau* Plateau;
    unsigned char Joueur;
    bool Compose;
};
