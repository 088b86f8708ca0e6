#include "Pion.h"

#include "Plateau.h"
#include "platform/Curseurs.h"
#include "platform/Traduction.h"

using namespace Geometrie;

TPion::TPion(TPlateau* plateau, int code, int colonne, int ligne, int couleur)
    : TImage(nullptr), Code(code), Couleur(couleur), Plateau(plateau) {
    resize(Case, Case);
    Positionne(colonne, ligne);
    if (couleur != Codes::CouleurAucune && plateau->LitPhase() != phReplay) {
        FixeCurseurGlisser(code);
        FixeCurseur(Curseurs::Main);
        FixeModeGlisser(dmAutomatic);
    }
    FixeTransparent(true);
    ChargeImage(Codes::Image(code));
    FixeIndice(Traduction::Nom(code));
}

TPion::~TPion() = default;

void TPion::Positionne(int colonne, int ligne) {
    Colonne = colonne;
    Ligne = ligne;
    move(Gauche(colonne), Haut(ligne));
}

void TPion::FixeCode(int code) {
    Connu = false;
    if (code == Code) return;
    Code = code;
    Couleur = Codes::Couleur(code);
    ChargeImage(Codes::Image(code));
    FixeIndice(Traduction::Nom(code));
    FixeCurseurGlisser(Couleur == Codes::CouleurAucune ? 0 : code);
}

void TPion::FixeDeplacable(bool deplacable) {
    if (LitModeGlisser() == (deplacable ? dmAutomatic : dmManual) &&
        LitCurseur() == (deplacable ? Curseurs::Main : 0))
        return;
    FixeModeGlisser(deplacable ? dmAutomatic : dmManual);
    FixeCurseur(deplacable ? Curseurs::Main : 0);
}

void TPion::Revele() {
    if (Couleur == Codes::CouleurAucune) return;
    ChargeImage(Codes::Image(Code));
    FixeIndice(Traduction::Nom(Code));
    FixeModeGlisser(dmManual);
    FixeCurseur(0);
}

void TPion::DragOver(TImage* source, int, int, TDragState, bool& accepte) {
    // A spare control (its board went while it was carried) takes no part.
    if (!Plateau) return;
    if (source == this) {
        // The carried piece leaves its cell at once, so the board and the pieces under the
        // pointer can answer; only the drag cursor shows what is carried.
        hide();
        accepte = true;
        return;
    }
    auto* pion = qobject_cast<TPion*>(source);
    if (!pion) return;
    switch (Plateau->LitPhase()) {
    case phAttente:
    case phPlacement:
        accepte = false;
        break;
    case phJeu:
        accepte = Couleur != Codes::CouleurAucune && Couleur != pion->LitCouleur();
        break;
    case phReplay:
        break;
    }
}

void TPion::DoEndDrag(TImage* cible, int x, int y) {
    if (!Plateau) return;
    show();
    if (!cible || cible == this) return;
    // The board asks its driver for the move; the piece does not change cell by itself.
    if (cible == Plateau)
        Plateau->DemandeDepot(Colonne, Ligne, ColonneDuPoint(x), LigneDuPoint(y));
    else if (auto* autre = qobject_cast<TPion*>(cible))
        Plateau->DemandeDepot(Colonne, Ligne, autre->LitColonne(), autre->LitLigne());
}
