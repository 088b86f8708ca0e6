// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeJoueur.h"
#include "Images.h"
#include "Interface.h"
#include "Pion.h"
#include "VueEcran.h"
#include "core/Compteurs.h"
#include "platform/Image.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class TCalque;
class TMarque;

// Piece counts for the statistics: [column][kind − 1]; columns: on the board (both,
// red, blue), eliminated (both, red, blue).
using TComptes = std::array<std::array<int, 12>, 6>;

// The board on screen: its picture, the grid of piece controls with the reserve columns,
// the eliminated pieces, the last move's two frames and the two hand-over screens, all owned
// by it. It is a view and nothing more: it shows the position it is handed (a placement grid,
// one side's view in play, a replay's position) and asks for what the person does on it (a
// piece dropped on a cell or on another piece, a click on a hand-over screen) through its
// signals. It knows no game, no rule and nobody's turn; which drops it accepts, and whose
// pieces can be dragged, are told to it. A move made without dragging (a piece clicked, then
// its cell; or the keyboard) ends as a drop does, through the same signal; the legal
// destinations it shows for a chosen piece are asked of whoever drives it.
class TPlateau : public TImage {
    Q_OBJECT
public:
    static constexpr int MaxElimines = TPosition::MaxElimines;

    // An empty board (its eight lakes). With placementLibre a piece may be dropped on any
    // free cell during placement (a composed game), otherwise only on the bottom four rows.
    TPlateau(TFenetreJeu* fenetre, bool placementLibre);
    // A replay board showing a position in red's view: every piece face up, nothing
    // draggable, no screens.
    TPlateau(TFenetreJeu* fenetre, const TPosition& replay);
    ~TPlateau() override;

    // The board shows a position as it is to be seen (placement, a replay): every cell,
    // reserve columns included, reusing the piece controls: a control that stays in its cell
    // only changes its code, one that leaves the board is hidden and kept, and none is
    // created while spare ones are left. `retourne` says whether that is red's view turned
    // by a half turn (the last move's frames turn with it).
    void Aligne(const TPosition& montre, bool retourne = false);
    // Play: the board shows one side's view of the game (`vue`, in red's view) and nothing
    // more, turned by a half turn when `retourne`; the pieces of `joueur` can be dragged when
    // `deplacable`. `coup` (cells as shown) is the move that led there: the control of the
    // piece that moved follows it rather than another taking its place.
    void AfficheVue(const TVueEcran& vue, bool retourne, unsigned char joueur,
                    bool deplacable = true, const TCoup* coup = nullptr);
    // Placement: the pieces of a colour can be dragged, the others not (none for
    // Codes::CouleurAucune).
    void FixeDeplacables(int couleur);
    // Whether the board shows the position turned by a half turn from red's view (blue's
    // view in a two-person game).
    bool EstRetourne() const { return Retourne; }

    // Which drops the board accepts: none (phAttente), placement, a move in play, none in a
    // replay.
    TPhase LitPhase() const { return Phase; }
    void FixePhase(TPhase phase);
    bool LitAvecReserve() const { return AvecReserve; }
    bool EstPlacementLibre() const { return PlacementLibre; }
    TFenetreJeu* Fenetre() const { return Fenetre_; }
    // What the board shows, as shown.
    const TPosition& LitPosition() const { return Position; }

    TPion* LitCase(int colonne, int ligne) const;
    int LitNbElimines() const { return NbElimines; }
    TPion* LitElimine(int i) const { return i >= 0 && i < NbElimines ? Elimines[i] : nullptr; }
    TChangeJoueur* LitEcranRouge() const { return EcranRouge; }
    TChangeJoueur* LitEcranBleu() const { return EcranBleu; }

    // The placement picture (with the reserve columns) or the play picture.
    void AfficheReserve(bool avec);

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
    // The piece on the move's first cell slides to its second over `duree` milliseconds,
    // then `fin` runs (at once when there is nothing to slide; never once the board is gone).
    void Glisse(const TCoup& coup, int duree, std::function<void()> fin);

    // Hand-over screens: the side joueur's screen is laid over the board and the pieces are
    // hidden; RetireEcran puts it back behind the board. CliqueEcran clicks it, as the
    // person does.
    void PasseLaMain(unsigned char joueur);
    void RetireEcran(unsigned char joueur);
    void CliqueEcran(unsigned char joueur);
    void CachePions();
    void MontrePions();

    // What the person does, asked of whoever drives the board. A piece carried from a cell
    // and dropped on a cell or on another piece (cells as shown; a piece chosen by a click
    // is let go first):
    void DemandeDepot(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee) {
        Lache();
        emit Depot(colonneDepart, ligneDepart, colonneArrivee, ligneArrivee);
    }
    // A hand-over screen was clicked:
    void DemandeEcran(unsigned char joueur) { emit EcranClique(joueur); }

    // Moves without dragging. The cells a piece standing on a cell may go to (cells as
    // shown), as whoever drives the board knows them; the board only marks them.
    using TDestinations = std::function<std::vector<Grille::TCase>(int colonne, int ligne)>;
    void FixeDestinations(TDestinations destinations) { Destinations_ = std::move(destinations); }
    // The person points at a cell, by a click or by the keyboard (`point`: where, in the
    // board's own coordinates; the cell's middle when none). With no piece chosen a piece
    // the person may move is chosen; with one, the
    // chosen one lets it go, another of the person's own pieces is chosen instead, and any
    // other cell takes the chosen piece there exactly as a drop at that point would (the
    // same acceptance, the same request): a cell where a drop would not be taken lets it go.
    void Designe(int colonne, int ligne, std::optional<QPoint> point = std::nullopt);
    // A click on a piece control (TPion::Click): the board takes the keyboard, so that Échap
    // reaches it, and its frame waits on that cell for the next key.
    void CliquePion(TPion* pion);
    // The chosen piece, if any, is let go (Échap, a drag, a drop).
    void Lache();
    TPion* LitChoisi() const { return Choisi; }
    // Where the chosen piece may go (cells as shown); empty when none is chosen.
    const std::vector<Grille::TCase>& LitDestinations() const { return DestinationsChoisi; }
    // The keyboard's frame: its cell (board or reserve column, as shown), and whether it is
    // shown (the board has the keyboard and a key was used on it since the last click).
    Grille::TCase LitCurseur() const { return Curseur; }
    bool CadreVisible() const;
    // The keyboard's frame moves by (dc, dl) cells on the screen, within the board and, in
    // placement, the reserve columns.
    void DeplaceCurseur(int dc, int dl);
    // What stands on a cell, as the person may be told it (assistive technology): "Capitaine
    // rouge, colonne 4, ligne 6", only "Pièce ennemie" for a hidden face; columns and rows
    // counted from 1 from the top left of the board as shown.
    QString DescriptionCase(int colonne, int ligne) const;

    void Click() override;
    void DragOver(TImage* source, int x, int y, TDragState etat, bool& accepte) override;

signals:
    void Depot(int colonneDepart, int ligneDepart, int colonneArrivee, int ligneArrivee);
    void EcranClique(unsigned char joueur);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void CreeControle();
    // Whether the person may choose this piece now: one of those it may drag, in placement
    // or in play.
    bool Choisissable(const TPion* pion) const;
    void Choisit(TPion* pion);
    // After the board changed: a chosen piece that can no longer move is let go, the
    // destinations are asked again, and the layer over the pieces follows.
    void VerifieChoix();
    // The layer over the pieces (chosen piece, destinations, keyboard's frame) and the
    // board's accessible name follow what they show.
    void MetAJourCalque();
    void PoseImages();
    void CreeImage(int colonne, int ligne);
    // A new control, owned by the board.
    TPion* Cree(int code, int colonne, int ligne);
    // A control for a piece that comes onto a cell: a spare one, of its code if there is
    // one, or a new one. It is shown unless the pieces are hidden.
    TPion* Prend(int code, int colonne, int ligne);
    // A control that leaves the board without falling: hidden, kept as a spare.
    void Libere(TPion* pion);
    // The cells (board columns, and the reserve's when `reserve`) brought in line with a
    // position's, reusing the controls.
    void AligneCases(const TPosition& cible, bool reserve);
    // A half turn of the controls and of the last move's cells.
    void RetourneControles();

    TFenetreJeu* Fenetre_;
    TPosition Position;
    TPhase Phase = phAttente;
    bool AvecReserve = false;
    bool PlacementLibre;
    TPion* Cases[Geometrie::NbColonnes][Geometrie::NbLignes];
    TPion* Elimines[MaxElimines];
    int NbElimines = 0;
    TChangeJoueur* EcranRouge = nullptr;
    TChangeJoueur* EcranBleu = nullptr;
    bool Retourne = false;
    // Every piece control the board has made, and their one owner: the cells, the
    // eliminated pieces and the spares only point into it.
    std::vector<std::unique_ptr<TPion>> Pions;
    // Spare controls: off the board, hidden, ready to come back (a replay going back, a view
    // showing more pieces).
    std::vector<TPion*> Reserve;
    bool PionsCaches = false;
    std::array<int, 4> Marques{-1, -1, -1, -1};
    TMarque* Marque[2] = {nullptr, nullptr};
    // Moves without dragging.
    TDestinations Destinations_;
    TPion* Choisi = nullptr;
    std::vector<Grille::TCase> DestinationsChoisi;
    Grille::TCase Curseur{0, 9};
    bool Clavier = false;
    // The side whose hand-over screen is over the board (−1: none).
    int EcranDevant = -1;
    // Where the last click on the board picture was released.
    QPoint PointClic;
    TCalque* Calque = nullptr;
};
