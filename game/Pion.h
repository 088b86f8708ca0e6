#pragma once

#include "Codes.h"
#include "Interface.h"
#include "platform/Image.h"

class TPlateau;

// One piece, or one lake cell, standing on the board or in the reserve.
class TPion : public TImage {
    Q_OBJECT
public:
    TPion(TPlateau* plateau, int code, int colonne, int ligne, int couleur);
    ~TPion() override;

    // Moves the control to the pixel position of a cell; the grid is not touched.
    void Positionne(int colonne, int ligne);
    int LitCode() const { return Code; }
    int LitCouleur() const { return Couleur; }
    int LitColonne() const { return Geometrie::ColonneDe(x()); }
    int LitLigne() const { return Geometrie::LigneDe(y()); }

    // Shows the piece as the side joueur (1 red, 0 blue) is to see it.
    void AppliqueVue(unsigned char joueur, bool compose);
    // Shows the piece face up, and it can no longer be dragged (a finished game).
    void Revele();
    // A fight showed this piece's rank to both sides: it stays face up from then on.
    void FixeConnu(bool connu) { Connu = connu; }
    bool EstConnu() const { return Connu; }

    void DragOver(TImage* source, int x, int y, TDragState etat, bool& accepte) override;
    void DoEndDrag(TImage* cible, int x, int y) override;

private:
    int Code;
    int Couleur;
    TPlateau* Plateau;
    bool Connu = false;
};
