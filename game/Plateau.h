#pragma once

#include "ChangeJoueur.h"
#include "Images.h"
#include "Interface.h"
#include "Pion.h"
#include "core/Compteurs.h"
#include "files/Sauvegarde.h"
#include "platform/Image.h"

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace Sauvegarde {
struct TDonnees;
}

class TMarque;
class TPartie;

// Piece counts for the statistics: [column][kind − 1]; columns: on the board (both,
// red, blue), eliminated (both, red, blue).
using TComptes = std::array<std::array<int, 12>, 6>;

// What the side in front of the screen sees of a game in play, in red's view: the codes it
// knows (its own pieces, the enemy's hidden faces or the ranks that fights showed, the lakes,
// and in Elimines the pieces out of play), and which pieces a fight showed to both sides.
struct TVueEcran {
    TPosition position = TPosition::Nouvelle();
    std::array<std::array<bool, Grille::NbLignes>, Grille::NbColonnesPlateau> reveles{};
};

// The board on screen: its picture, the grid of piece controls with the reserve columns,
// the eliminated pieces and the two hand-over screens, all owned by it. It is a view of a
// position value (TPosition): every change is made to the position by the rules first, and
// the pictures follow.
class TPlateau : public TImage {
    Q_OBJECT
public:
    static constexpr int MaxElimines = TPosition::MaxElimines;

    TPlateau(TFenetreJeu* fenetre, bool compose);
    // A board from a saved game already read and checked (Sauvegarde::LitFichier).
    TPlateau(TFenetreJeu* fenetre, const Sauvegarde::TDonnees& donnees);
    // A game against the computer: the board never turns and there are no hand-over screens.
    void FixeContreOrdinateur(bool contre) {
        ContreOrdinateur = contre;
        if (contre) Retourne = false;
    }
    bool EstContreOrdinateur() const { return ContreOrdinateur; }
    // A game against another computer: as against the computer, no hand-over screens and
    // no half turn; the side at this screen is at the bottom (blue's view when retourne).
    void FixeVueReseau(bool retourne) {
        ContreOrdinateur = true;
        Retourne = retourne;
    }
    // A replay board showing a position in red's view: every piece face up, nothing
    // draggable, no screens.
    TPlateau(TFenetreJeu* fenetre, const TPosition& replay);
    ~TPlateau() override;

    // Replay: the board is brought in line with a position (its board cells, in red's view),
    // reusing its piece controls: a piece that left the board is hidden and kept, and comes
    // back when the replay goes back. No control is created once every code has had one.
    void Aligne(const TPosition& position);
    // Play: the board shows one side's view of the game (`vue`) and nothing more, turned by
    // a half turn when `retourne`; the pieces of `joueur` can be dragged when `deplacable`.
    // The controls are reused: one that stays in its cell only changes its code, and none
    // is created while spare ones are left.
    void AfficheVue(const TVueEcran& vue, bool retourne, unsigned char joueur,
                    bool deplacable = true);
    // Play: a move the referee played, shown by moving its controls (a fight's fallen pieces
    // leave the board); the codes follow with the next AfficheVue.
    void MontreCoup(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee,
                    const TIssue& issue);
    // Two people at one screen: the pieces of a colour that has confirmed its placement are
    // shown face down (their controls take the hidden face's code) until play begins.
    void MasqueCamp(int couleur);
    // Whether pieces were set out, moved or taken away by hand (placement, a composed
    // position, tests) since the board last showed a view: what it holds is then the game.
    bool ModifieALaMain() const { return ALaMain; }
    void FixeModifieALaMain(bool modifie) { ALaMain = modifie; }
    // Whether the board shows the position turned by a half turn from red's view (blue's
    // view in a two-person game).
    bool EstRetourne() const { return Retourne; }

    TPhase LitPhase() const { return Phase; }
    void FixePhase(TPhase phase) { Phase = phase; }
    bool LitAvecReserve() const { return AvecReserve; }
    bool EstCompose() const { return Compose; }
    TFenetreJeu* Fenetre() const { return Fenetre_; }
    // The game this board belongs to (none for a board built alone).
    TPartie* LitPartie() const { return Partie_; }
    void FixePartie(TPartie* partie) { Partie_ = partie; }
    const TPosition& LitPosition() const { return Position; }
    void FixeJoueur(unsigned char joueur) { Position.Joueur = joueur; }

    // The clock that seeds the automatic placement; tests set their own to replay a draw.
    static void FixeHorloge(std::function<std::time_t()> horloge);

    TPion* LitCase(int colonne, int ligne) const;
    int LitNbElimines() const { return NbElimines; }
    TPion* LitElimine(int i) const { return i >= 0 && i < NbElimines ? Elimines[i] : nullptr; }
    TChangeJoueur* LitEcranRouge() const { return EcranRouge; }
    TChangeJoueur* LitEcranBleu() const { return EcranBleu; }

    // Destroys the piece of a cell outside the game: it is not counted as eliminated.
    void RetirePion(int colonne, int ligne);
    // Puts a new piece on an empty cell (used to build a position from stored codes).
    TPion* PosePion(int code, int colonne, int ligne);

    // Move rules.
    int VerifieDeplacement(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee,
                           bool Effectuer);
    static QString MessageDeplacement(int resultat);

    // Attack and combat. Attaque goes through the game's one road for a move and shows
    // the move check's message when the attack is refused.
    void Attaque(int colonneAttaquant, int ligneAttaquant, int colonneCible, int ligneCible);
    // Plays a checked move or attack on the position, and the pictures follow.
    TIssue Joue(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee);
    static int ResoudCombat(int codeAttaquant, int codeDefenseur);
    void Elimine(int colonne, int ligne);

    // Placement.
    void AfficheReserve(bool avec);
    bool RemplitReserve(unsigned char joueur);
    bool PlacementComplet() const;
    void PlacementAutomatique();
    void VideReserve();

    // The last move's two cells: remembered as the board holds them when it is played,
    // turned with the board, shown by MontreMarques until the next drop clears them.
    void RetientCoup(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee);
    void MontreMarques();
    void EffaceMarques();
    bool MarquesVisibles() const;
    // The cells marked (column, row of the origin then of the destination); −1 when none.
    std::array<int, 4> LitMarques() const { return Marques; }

    // A finished game: every piece of both sides face up, nothing draggable.
    void RevelePions();

    // Hand-over and concealment.
    void PasseLaMain(unsigned char joueur);
    void PrepareVue(unsigned char joueur);
    void CachePions();
    void MontrePions();
    void CliqueEcran(unsigned char joueur);

    void DragOver(TImage* source, int x, int y, TDragState etat, bool& accepte) override;

private:
    void PoseSauvegarde(const Sauvegarde::TDonnees& donnees);
    void CreeControle();
    void PoseImages();
    void DeplaceImage(int cD, int lD, int cA, int lA);
    void ElimineImage(int colonne, int ligne);
    void CreeImage(int colonne, int ligne);
    // A new control, owned by the board.
    TPion* Cree(int code, int colonne, int ligne);
    // A control for a piece that comes onto a cell: a spare one, of its code if there is
    // one, or a new one. It is shown unless the pieces are hidden.
    TPion* Prend(int code, int colonne, int ligne);
    // A control that leaves the board without falling: hidden, kept as a spare.
    void Libere(TPion* pion);
    // The board cells brought in line with a position's, reusing the controls.
    void AligneCases(const TPosition& cible);
    // A half turn of the controls and of the last move's cells.
    void RetourneControles();

    TFenetreJeu* Fenetre_;
    TPartie* Partie_ = nullptr;
    TPosition Position;
    TPhase Phase = phAttente;
    bool AvecReserve = false;
    bool Compose;
    TPion* Cases[Geometrie::NbColonnes][Geometrie::NbLignes];
    TPion* Elimines[MaxElimines];
    int NbElimines = 0;
    TChangeJoueur* EcranRouge = nullptr;
    TChangeJoueur* EcranBleu = nullptr;
    bool ContreOrdinateur = false;
    bool Retourne = false;
    // Every piece control the board has made, and their one owner: the cells, the
    // eliminated pieces and the spares only point into it.
    std::vector<std::unique_ptr<TPion>> Pions;
    // Spare controls: off the board, hidden, ready to come back (a replay going back, a view
    // showing more pieces).
    std::vector<TPion*> Reserve;
    bool ALaMain = false;
    bool PionsCaches = false;
    std::array<int, 4> Marques{-1, -1, -1, -1};
    TMarque* Marque[2] = {nullptr, nullptr};
};
