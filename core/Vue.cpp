// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Vue.h"

#include <cstdlib>

using namespace Grille;

// Turns played moves into events that hold what both sides saw, and keeps one side's picture of
// the game up to date from them. A view starts from Initiale or from the piece-placing calls, then
// Applique must receive the events in game order, because each one is checked against the side to
// move and the codes already known. The recorded captures, last own moves and progress marks are
// by-products of Applique. EvenementPublic copies the two codes for an attack only, so those of a
// plain move stay Vide.
TEvenement EvenementPublic(const TCoup& coup, const TIssue& issue) {
    TEvenement e;
    e.coup = coup;
    e.attaque = issue.attaque;
    if (issue.attaque) {
        e.codeAttaquant = issue.attaquant;
        e.codeDefenseur = issue.defenseur;
    }
    return e;
}

// A tie stores no code, so the defender is worked out from the attacker by moving its code to the
// other colour.
TEvenement EvenementDHistorique(const TCoup& coup, int codeAttaquant, int resultat) {
    TEvenement e;
    e.coup = coup;
    // Tested first: the plain-move value is not a piece code, and the last branch would store it
    // as the defender's.
    if (resultat == Issue::Deplacement) return e;
    e.attaque = true;
    e.codeAttaquant = codeAttaquant;
    if (resultat == Issue::Egalite) {
        // Both fell: the defender was the same kind on the other side.
        e.codeDefenseur = Codes::Couleur(codeAttaquant) == Codes::CouleurRouge
                              ? codeAttaquant + Codes::DecalageBleu
                              : codeAttaquant - Codes::DecalageBleu;
    } else {
        // The sign only says who fell. A positive value is the defender taken and a negative one
        // is the defender that won, so 3 and -3 both give defender 3. Applique works out the
        // winner again from the two codes.
        e.codeDefenseur = std::abs(resultat);
    }
    return e;
}

// Walks back through the moves while each one undoes the move that followed it. With A to B
// proposed after B to A, A to B and C to A (latest first), the count goes 1, 2, 3 and stops at C
// to A, giving 3. With no earlier move it is 1.
int LongueurNavette(const TCoup& coup, const TCoup* derniers, int nbDerniers) {
    int longueur = 1;
    TCoup suivant = coup;
    for (int i = 0; i < nbDerniers; ++i) {
        const TCoup& c = derniers[i];
        const bool inverse =
            c.colonneDepart == suivant.colonneArrivee && c.ligneDepart == suivant.ligneArrivee &&
            c.colonneArrivee == suivant.colonneDepart && c.ligneArrivee == suivant.ligneDepart;
        if (!inverse) break;
        ++longueur;
        suivant = c;
    }
    return longueur;
}

TVue::TVue(int couleur) : couleur_(couleur) {
    for (const TCase& l : Lacs) cases_[l.colonne][l.ligne].code = Codes::Lac;
}

// The move count, progress marks and remembered moves start empty, whatever was played before on
// `p`.
TVue TVue::Initiale(const TPosition& p, int couleur) {
    TVue v(couleur);
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            const int code = p.Case(c, l);
            // Lakes are skipped too, since the constructor has already placed them.
            if (!Codes::EstPiece(code)) continue;
            if (Codes::Couleur(code) == couleur)
                v.PosePropre(c, l, code);
            else
                v.PoseEnnemie(c, l);
        }
    // Every piece out of play was shown by the combat that took it.
    for (int i = 0; i < p.NbElimines; ++i)
        if (Codes::EstPiece(p.Elimines[i])) v.Prend(p.Elimines[i]);
    v.trait_ = Codes::CouleurDuJoueur(p.Joueur);
    return v;
}

// Bad input is ignored without a word. A valid call replaces the whole cell, so its revealed,
// moved and scout marks are cleared.
void TVue::PosePropre(int colonne, int ligne, int code) {
    if (!DansPlateau(colonne, ligne) || Codes::Couleur(code) != couleur_ || !Codes::EstPiece(code))
        return;
    cases_[colonne][ligne] = TConnu{std::int8_t(code), false, false, false};
}

void TVue::PoseEnnemie(int colonne, int ligne) {
    if (!DansPlateau(colonne, ligne)) return;
    const int face = couleur_ == Codes::CouleurRouge ? Codes::FaceBleue : Codes::FaceRouge;
    cases_[colonne][ligne] = TConnu{std::int8_t(face), false, false, false};
}

// The cell must already hold an enemy piece, so PoseEnnemie comes first. The moved and scout marks
// are kept.
void TVue::Revele(int colonne, int ligne, int code) {
    if (!DansPlateau(colonne, ligne) || !EstEnnemie(colonne, ligne)) return;
    if (!Codes::EstPiece(code) || Codes::Couleur(code) != CouleurEnnemie()) return;
    TConnu& k = cases_[colonne][ligne];
    k.code = std::int8_t(code);
    k.revele = true;
}

// With the hidden face back, Applique has no known code to compare, and the next combat may show
// any enemy piece here.
void TVue::Oublie(int colonne, int ligne) {
    if (!DansPlateau(colonne, ligne) || !EstEnnemie(colonne, ligne)) return;
    TConnu& k = cases_[colonne][ligne];
    k.code = std::int8_t(couleur_ == Codes::CouleurRouge ? Codes::FaceBleue : Codes::FaceRouge);
    k.revele = false;
}

// A hidden face counts as an enemy piece. Case does not check its indexes, so callers test
// DansPlateau first.
bool TVue::EstEnnemie(int colonne, int ligne) const {
    const int code = Case(colonne, ligne);
    return code > Codes::Lac && Codes::Couleur(code) == CouleurEnnemie();
}

bool TVue::EstPropre(int colonne, int ligne) const {
    const int code = Case(colonne, ligne);
    return code > Codes::Lac && Codes::Couleur(code) == couleur_;
}

TPosition TVue::Position() const {
    TPosition p = TPosition::Nouvelle();
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) p.FixeCase(c, l, cases_[c][l].code);
    p.Joueur = Codes::JoueurDeCouleur(trait_);
    return p;
}

// Moves are generated for the viewer even when the other side is to move. No size is passed, so
// `coups` must have room for them all.
int TVue::Coups(TCoup* coups) const {
    return Regles::GenereCoups(Position(), couleur_, coups);
}

int TVue::Navette(const TCoup& coup) const {
    return LongueurNavette(coup, derniers_.data(), nbDerniers_);
}

// Kinds outside 1..12 are dropped, which keeps the index inside the 13 counters.
void TVue::Prend(int code) {
    auto& pris = Codes::Couleur(code) == Codes::CouleurRouge ? prisRouges_ : prisBleus_;
    const int type = Codes::Type(code);
    if (type >= 1 && type <= Codes::NbTypes) ++pris[type];
}

void TVue::Retient(const TCoup& coup) {
    // Shifts from the oldest end so that no move is overwritten before it is copied; the oldest of
    // a full list drops out.
    for (int i = NbDerniersCoups - 1; i > 0; --i) derniers_[i] = derniers_[i - 1];
    derniers_[0] = coup;
    if (nbDerniers_ < NbDerniersCoups) ++nbDerniers_;
}

// Every test comes before the first write to the view, which is what leaves it unchanged on a
// refusal. Once a flag is taken, every further event is refused.
bool TVue::Applique(const TEvenement& e) {
    const TCoup& m = e.coup;
    if (fini_ || !DansPlateau(m.colonneDepart, m.ligneDepart) ||
        !DansPlateau(m.colonneArrivee, m.ligneArrivee))
        return false;
    TConnu& depart = cases_[m.colonneDepart][m.ligneDepart];
    TConnu& arrivee = cases_[m.colonneArrivee][m.ligneArrivee];
    if (depart.code <= Codes::Lac || Codes::Couleur(depart.code) != trait_) return false;
    // Sum of the column and row distances: from row 6 to row 3 in one column gives 3, the mark of
    // a scout.
    const bool loin =
        std::abs(m.colonneArrivee - m.colonneDepart) + std::abs(m.ligneArrivee - m.ligneDepart) > 1;
    const int adversaire =
        trait_ == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge;

    if (!e.attaque) {
        if (arrivee.code != Codes::Vide) return false;
        // The piece is copied with all its marks before its origin is emptied; the other order
        // would lose it.
        arrivee = depart;
        arrivee.bouge = true;
        arrivee.eclaireur = arrivee.eclaireur || loin;
        depart = TConnu{};
    } else {
        const int a = e.codeAttaquant;
        const int d = e.codeDefenseur;
        if (arrivee.code <= Codes::Lac || Codes::Couleur(arrivee.code) != adversaire) return false;
        if (!Codes::EstPiece(a) || Codes::Couleur(a) != trait_) return false;
        if (!Codes::EstPiece(d) || Codes::Couleur(d) != adversaire) return false;
        // A code already known (own, or revealed earlier) must be the one the combat shows.
        auto contredit = [](const TConnu& k, int code) {
            return Codes::EstPiece(k.code) && k.code != code;
        };
        if (contredit(depart, a) || contredit(arrivee, d)) return false;
        // Both fighters are worked on as copies, because the origin is emptied before the outcome
        // is known.
        TConnu attaquant = depart;
        attaquant.code = std::int8_t(a);
        attaquant.revele = true;
        attaquant.bouge = true;
        attaquant.eclaireur = attaquant.eclaireur || loin;
        // Being attacked is not a move, so the defender's moved mark stays as it was.
        TConnu defenseur = arrivee;
        defenseur.code = std::int8_t(d);
        defenseur.revele = true;
        depart = TConnu{};
        const int combat = Regles::ResoudCombat(a, d);
        if (combat == Combat::Perd) {
            Prend(a);
            arrivee = defenseur;
        } else if (combat == Combat::Egalite) {
            Prend(d);
            Prend(a);
            arrivee = TConnu{};
        } else {
            Prend(d);
            arrivee = attaquant;
            fini_ = Codes::EstDrapeau(d);
        }
    }
    if (trait_ == couleur_) {
        Retient(m);
        // Counted from the viewer's own back row: 1 for it, 10 for the enemy's back row.
        const int avancee =
            couleur_ == Codes::CouleurRouge ? 10 - m.ligneArrivee : m.ligneArrivee + 1;
        // Only plain moves raise the furthest row; a fight counts as progress below, whichever
        // side started it.
        if (!e.attaque && avancee > avanceeMax_) {
            avanceeMax_ = avancee;
            dernierProgres_ = nbCoups_ + 1;
        }
    }
    if (e.attaque) dernierProgres_ = nbCoups_ + 1;
    // Passed last, since the steps above still need to know who moved.
    trait_ = adversaire;
    ++nbCoups_;
    return true;
}
