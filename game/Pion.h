// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Images.h"
#include "Interface.h"
#include "platform/Image.h"

class TPlateau;

// One piece, or one lake cell, standing on the board or in the reserve.
class TPion : public TImage {
    Q_OBJECT
public:
    TPion(TPlateau* plateau, int code, int colonne, int ligne, int couleur);
    ~TPion() override;

    // A spare control taken by another board.
    void FixePlateau(TPlateau* plateau) { Plateau = plateau; }
    // The control stands on a cell, at its pixel position; the grid is not touched.
    void Positionne(int colonne, int ligne);
    int LitCode() const { return Code; }
    int LitCouleur() const { return Couleur; }
    // The cell it stands on (a slide under way does not change it).
    int LitColonne() const { return Colonne; }
    int LitLigne() const { return Ligne; }

    // The control stands for another code: an enemy's hidden face turned to the rank a fight
    // showed, or a control reused for another piece. Its colour, picture, hint and drag
    // cursor follow; it holds nothing of the code it had.
    void FixeCode(int code);
    // Whether the side in front of the screen may drag it (its hand cursor), or not.
    void FixeDeplacable(bool deplacable);
    // Shows the piece face up, and it can no longer be dragged (a finished game).
    void Revele();
    // An enemy piece whose rank a fight showed to both sides: it stays face up from then on.
    void FixeConnu(bool connu) { Connu = connu; }
    bool EstConnu() const { return Connu; }

    // What stands on a cell, as assistive technology tells it: the kind and side of a piece
    // ("Capitaine rouge"), only "Pièce ennemie" for a hidden face, "Lac", "Case vide"; then
    // the cell, counted from 1 from the top left as shown ("colonne 4, ligne 6"; in the
    // reserve, its own columns). The control's accessible name is this for its code and cell.
    static QString Description(int code, int colonne, int ligne);

    // A click chooses the piece, lets it go or takes the chosen one here (TPlateau::Designe).
    void Click() override;
    void DragOver(TImage* source, int x, int y, TDragState etat, bool& accepte) override;
    void DoEndDrag(TImage* cible, int x, int y) override;

private:
    int Code;
    int Couleur;
    TPlateau* Plateau;
    bool Connu = false;
    int Colonne = 0;
    int Ligne = 0;
};
