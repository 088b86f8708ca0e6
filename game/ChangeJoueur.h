// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Image.h"

class TPlateau;

// A side's hand-over screen, laid over the board between turns.
class TChangeJoueur : public TImage {
    Q_OBJECT
public:
    TChangeJoueur(TPlateau* plateau, unsigned char joueur);
    ~TChangeJoueur() override;

    void Affiche();
    // A click asks the board's driver to lift the screen (TPlateau::EcranClique).
    void Click() override;
    unsigned char LitJoueur() const { return Joueur; }

private:
    TPlateau* Plateau;
    unsigned char Joueur;
};
