// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Arbitre.h"

using namespace Codes;

namespace {

// The board alone: the reserve columns are empty once play has begun.
TPosition SansReserve(TPosition p) {
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) p.FixeCase(c, l, Vide);
    return p;
}

// An attack is a move onto a piece of the other colour; anything else must reach an empty
// cell.
bool EstAttaque(const TPosition& p, const TCoup& m) {
    // Cells outside the grid are ruled out first, because Case is read just below.
    if (!Grille::DansGrille(m.colonneDepart, m.ligneDepart) ||
        !Grille::DansGrille(m.colonneArrivee, m.ligneArrivee))
        return false;
    const int depart = p.Case(m.colonneDepart, m.ligneDepart);
    const int arrivee = p.Case(m.colonneArrivee, m.ligneArrivee);
    // The test against Lac keeps a lake from counting as an enemy piece: a move onto one is
    // treated as a plain move and left to the rules to judge.
    return depart != Vide && arrivee > Lac && Couleur(arrivee) != Couleur(depart);
}

} // namespace

// position_ is copied from depart_, so depart_ must be declared before it in the class. The game
// can be over at once, if the side to move is already blocked.
TArbitre::TArbitre(const TPosition& depart, const TCompteurs& compteurs)
    : depart_(SansReserve(depart)), position_(depart_), compteurs_(compteurs) {
    ControleBlocage();
}

// Checks a move without changing anything. The order decides the code returned: a finished game or
// the wrong side comes first, then cells off the board, then a piece of the other colour. An empty
// or lake departure cell passes these tests and is left to VerifieDeplacement.
int TArbitre::Verifie(int couleur, const TCoup& m) const {
    if (fin_ != TFinPartie::EnCours || couleur != Trait()) return Verif::HorsTour;
    // Only the board is in play, and only the side's own pieces move.
    if (!Grille::DansPlateau(m.colonneDepart, m.ligneDepart) ||
        !Grille::DansPlateau(m.colonneArrivee, m.ligneArrivee))
        return Verif::Coordonnees;
    const int piece = position_.Case(m.colonneDepart, m.ligneDepart);
    if (piece != Vide && piece != Lac && Couleur(piece) != couleur) return Verif::HorsTour;
    if (piece == FaceRouge || piece == FaceBleue) {
        // A hidden piece may do what a scout does; the rest is checked at the end.
        TPosition essai = position_;
        // The scout stands in on a copy only, so position_ keeps the hidden face.
        essai.FixeCase(m.colonneDepart, m.ligneDepart,
                       piece == FaceRouge ? EclaireurRouge : EclaireurBleu);
        return Regles::VerifieDeplacement(essai, m.colonneDepart, m.ligneDepart, m.colonneArrivee,
                                          m.ligneArrivee, !EstAttaque(essai, m), true);
    }
    return Regles::VerifieDeplacement(position_, m.colonneDepart, m.ligneDepart, m.colonneArrivee,
                                      m.ligneArrivee, !EstAttaque(position_, m), true);
}

// Plays a move in full or leaves the game untouched: both early returns come before the first
// change to the position, the record, the counters or the turn.
TReponseArbitre TArbitre::Joue(int couleur, const TCoup& m) {
    TReponseArbitre r;
    r.verification = Verifie(couleur, m);
    if (r.verification != Verif::Permis) return r;
    for (int code : {position_.Case(m.colonneDepart, m.ligneDepart),
                     position_.Case(m.colonneArrivee, m.ligneArrivee)})
        if (code == FaceRouge || code == FaceBleue) {
            if (!EstAttaque(position_, m)) break; // a plain move shows no rank
            // An attack cannot be settled while either rank is hidden. The caller can give the
            // ranks through Revele, then call Joue again with the same move.
            r.verification = Verif::RangCache;
            return r;
        }
    r.issue =
        Regles::Joue(position_, m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee);
    r.evenement = EvenementPublic(m, r.issue);
    r.enregistrement = {m, r.issue.attaquant, r.issue.resultat};
    coups_.push_back(r.enregistrement);
    compteurs_.Compte(r.issue.resultat);
    // The turn must pass before ControleBlocage, which looks at the side now to move. The winner
    // by flag is taken from couleur, so the change of turn does not affect it.
    position_.Joueur = position_.Joueur == JoueurRouge ? JoueurBleu : JoueurRouge;
    if (r.issue.drapeauPris) {
        fin_ = TFinPartie::Drapeau;
        vainqueur_ = couleur;
        return r;
    }
    ControleBlocage();
    return r;
}

// Ends the game when the side to move has no legal move, and gives the win to the other side. It
// runs at construction and after each move that does not take the flag.
void TArbitre::ControleBlocage() {
    // Whether a side with hidden pieces can move is known only to that side.
    if (fin_ != TFinPartie::EnCours || ACachees(Trait()) || Regles::PeutJouer(position_, Trait()))
        return;
    fin_ = TFinPartie::Blocage;
    vainqueur_ = Trait() == CouleurRouge ? CouleurBleue : CouleurRouge;
}

bool TArbitre::ACachees(int couleur) const {
    const int face = couleur == CouleurRouge ? FaceRouge : FaceBleue;
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l)
            if (position_.Case(c, l) == face) return true;
    return false;
}

// Replaces a hidden face by its real code. Giving the same code twice succeeds without effect, but
// a known rank cannot be changed, and the colour must match: a red scout is accepted on FaceRouge
// and refused on FaceBleue.
bool TArbitre::Revele(int colonne, int ligne, int code) {
    if (!Grille::DansPlateau(colonne, ligne) || !EstPiece(code)) return false;
    const int actuel = position_.Case(colonne, ligne);
    if (actuel == code) return true;
    if (actuel != (Couleur(code) == CouleurRouge ? FaceRouge : FaceBleue)) return false;
    position_.FixeCase(colonne, ligne, code);
    return true;
}

// The side to move declares that it is blocked, and loses. This is accepted only while it has
// hidden pieces; with all ranks known, ControleBlocage decides instead.
bool TArbitre::Impasse(int couleur) {
    if (fin_ != TFinPartie::EnCours || couleur != Trait() || !ACachees(couleur)) return false;
    fin_ = TFinPartie::Blocage;
    vainqueur_ = couleur == CouleurRouge ? CouleurBleue : CouleurRouge;
    return true;
}

// The array needs room for Regles::MaxCoups moves. Returns how many were written, 0 once the game
// is over.
int TArbitre::CoupsLegaux(TCoup* coups) const {
    if (fin_ != TFinPartie::EnCours) return 0;
    return Regles::GenereCoups(position_, Trait(), coups);
}

// Built from the starting position, so the result does not depend on the moves played since.
TVue TArbitre::VueDepart(int couleur) const {
    return TVue::Initiale(depart_, couleur);
}

// Replays the first n recorded moves using their stored results. An n beyond the list is cut to
// its length, and a negative one plays nothing. A refused move does not stop the replay: if moves
// 2 and 3 of 10 are refused with n = 4, refus receives 2 and the function returns false. Without a
// refusal it receives -1.
bool TArbitre::PositionApres(const TPosition& depart, const std::vector<TCoupJoue>& coups, int n,
                             TPosition& position, int* refus) {
    position = SansReserve(depart);
    position.NbElimines = 0;
    const int fin = std::min<int>(n, int(coups.size()));
    int premierRefus = -1;
    for (int i = 0; i < fin; ++i) {
        const TCoupJoue& c = coups[std::size_t(i)];
        if (!Regles::AppliqueResultat(position, c.coup.colonneDepart, c.coup.ligneDepart,
                                      c.coup.colonneArrivee, c.coup.ligneArrivee, c.resultat) &&
            premierRefus < 0)
            premierRefus = i;
        // The turn passes even after a refused move, so the side to move stays in step with the
        // move number.
        position.Joueur = position.Joueur == JoueurRouge ? JoueurBleu : JoueurRouge;
    }
    if (refus) *refus = premierRefus;
    return premierRefus < 0;
}

// Takes the first move generated; when there is none, coup is left as it was.
bool CoupDeSecours(const TArbitre& arbitre, TCoup& coup) {
    TCoup coups[Regles::MaxCoups];
    if (arbitre.CoupsLegaux(coups) == 0) return false;
    coup = coups[0];
    return true;
}
