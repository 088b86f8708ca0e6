#include "Pion.h"

#include "Partie.h"
#include "Plateau.h"
#include "platform/Curseurs.h"
#include "platform/Dialogues.h"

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
    FixeIndice(QString::fromStdString(Codes::Nom(code)));
}

TPion::~TPion() = default;

void TPion::Positionne(int colonne, int ligne) {
    move(Gauche(colonne), Haut(ligne));
}

void TPion::FixeCode(int code) {
    Connu = false;
    if (code == Code) return;
    Code = code;
    Couleur = Codes::Couleur(code);
    ChargeImage(Codes::Image(code));
    FixeIndice(QString::fromStdString(Codes::Nom(code)));
    FixeCurseurGlisser(Couleur == Codes::CouleurAucune ? 0 : code);
}

void TPion::FixeDeplacable(bool deplacable) {
    if (LitModeGlisser() == (deplacable ? dmAutomatic : dmManual) &&
        LitCurseur() == (deplacable ? Curseurs::Main : 0))
        return;
    FixeModeGlisser(deplacable ? dmAutomatic : dmManual);
    FixeCurseur(deplacable ? Curseurs::Main : 0);
}

void TPion::AppliqueVue(unsigned char joueur, bool compose) {
    if (Couleur == Codes::CouleurAucune) return;
    // A piece is face up for its own side; the other side sees only its colour.
    const bool proprietaire = (Couleur == Codes::CouleurRouge) ? joueur != Codes::JoueurBleu
                                                               : joueur != Codes::JoueurRouge;
    if (!compose) {
        int vue = proprietaire || Connu
                      ? Code
                      : (Couleur == Codes::CouleurRouge ? Codes::FaceRouge : Codes::FaceBleue);
        const QString image = Codes::Image(vue);
        if (LitImage() != image) {
            ChargeImage(image);
            FixeIndice(QString::fromStdString(Codes::Nom(vue)));
        }
    }
    FixeDeplacable(proprietaire);
}

void TPion::Revele() {
    if (Couleur == Codes::CouleurAucune) return;
    ChargeImage(Codes::Image(Code));
    FixeIndice(QString::fromStdString(Codes::Nom(Code)));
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
    const int cD = LitColonne();
    const int lD = LitLigne();
    if (cible == Plateau) {
        const int cA = ColonneDuPoint(x);
        const int lA = LigneDuPoint(y);
        TPartie* partie = Plateau->LitPartie();
        int r;
        if (Plateau->LitPhase() == phJeu && partie) {
            r = partie->JoueCoup(cD, lD, cA, lA).verification;
        } else {
            // Placement: the piece only changes cell.
            r = Plateau->VerifieDeplacement(cD, lD, cA, lA, true);
            if (r == Verif::Permis) Positionne(cA, lA);
        }
        if (r > 0 && !TPlateau::MessageDeplacement(r).isEmpty())
            Dialogues::Information(TPlateau::MessageDeplacement(r));
        return;
    }
    if (auto* autre = qobject_cast<TPion*>(cible)) {
        Plateau->Attaque(cD, lD, autre->LitColonne(), autre->LitLigne());
    }
}
