// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pion.h"

#include "Plateau.h"
#include "platform/Curseurs.h"
#include "platform/Traduction.h"

#include <QCoreApplication>

using namespace Geometrie;

namespace {

// Each kind with its side, red's then blue's, so that each language agrees its adjective
// with the kind.
constexpr const char* NomsPieces[2][Codes::NbTypes] = {
    {QT_TRANSLATE_NOOP("TPion", "Maréchal rouge"), QT_TRANSLATE_NOOP("TPion", "Général rouge"),
     QT_TRANSLATE_NOOP("TPion", "Colonel rouge"), QT_TRANSLATE_NOOP("TPion", "Commandant rouge"),
     QT_TRANSLATE_NOOP("TPion", "Capitaine rouge"), QT_TRANSLATE_NOOP("TPion", "Lieutenant rouge"),
     QT_TRANSLATE_NOOP("TPion", "Sergent rouge"), QT_TRANSLATE_NOOP("TPion", "Démineur rouge"),
     QT_TRANSLATE_NOOP("TPion", "Éclaireur rouge"), QT_TRANSLATE_NOOP("TPion", "Espion rouge"),
     QT_TRANSLATE_NOOP("TPion", "Bombe rouge"), QT_TRANSLATE_NOOP("TPion", "Drapeau rouge")},
    {QT_TRANSLATE_NOOP("TPion", "Maréchal bleu"), QT_TRANSLATE_NOOP("TPion", "Général bleu"),
     QT_TRANSLATE_NOOP("TPion", "Colonel bleu"), QT_TRANSLATE_NOOP("TPion", "Commandant bleu"),
     QT_TRANSLATE_NOOP("TPion", "Capitaine bleu"), QT_TRANSLATE_NOOP("TPion", "Lieutenant bleu"),
     QT_TRANSLATE_NOOP("TPion", "Sergent bleu"), QT_TRANSLATE_NOOP("TPion", "Démineur bleu"),
     QT_TRANSLATE_NOOP("TPion", "Éclaireur bleu"), QT_TRANSLATE_NOOP("TPion", "Espion bleu"),
     QT_TRANSLATE_NOOP("TPion", "Bombe bleue"), QT_TRANSLATE_NOOP("TPion", "Drapeau bleu")}};

QString NomAccessible(int code) {
    if (code == Codes::Vide) return TPion::tr("Case vide");
    // A hidden face says only whose it is not: whatever its rank, the viewer does not know it.
    if (code == Codes::FaceRouge || code == Codes::FaceBleue) return TPion::tr("Pièce ennemie");
    if (!Codes::EstPiece(code)) return TPion::tr("Lac");
    return QCoreApplication::translate(
        "TPion", NomsPieces[Codes::EstBleu(code) ? 1 : 0][Codes::Type(code) - 1]);
}

} // namespace

QString TPion::Description(int code, int colonne, int ligne) {
    if (colonne >= NbColonnesPlateau)
        return tr("%1, réserve, colonne %2, ligne %3")
            .arg(NomAccessible(code))
            .arg(colonne - NbColonnesPlateau + 1)
            .arg(ligne + 1);
    return tr("%1, colonne %2, ligne %3").arg(NomAccessible(code)).arg(colonne + 1).arg(ligne + 1);
}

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
    setAccessibleName(Description(Code, Colonne, Ligne));
}

void TPion::FixeCode(int code) {
    Connu = false;
    if (code == Code) return;
    Code = code;
    Couleur = Codes::Couleur(code);
    setAccessibleName(Description(Code, Colonne, Ligne));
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

void TPion::Click() {
    if (Plateau) Plateau->CliquePion(this);
}

void TPion::DragOver(TImage* source, int, int, TDragState, bool& accepte) {
    // A spare control (its board went while it was carried) takes no part.
    if (!Plateau) return;
    if (source == this) {
        // The carried piece leaves its cell at once, so the board and the pieces under the
        // pointer can answer; only the drag cursor shows what is carried. A piece chosen by
        // a click is let go: the drag moves this one.
        Plateau->Lache();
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
