// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Regles.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

using namespace Grille;

// Holds the rules as free functions over a TPosition that the caller owns. A move is first judged
// by VerifieDeplacement or listed by GenereCoups, which share the test for an enemy beside a
// scout's path. Joue then settles any fight through ResoudCombat and hands the outcome value to
// AppliqueIssue, the step that AppliqueResultat also uses for recorded moves. None of these
// functions changes Joueur, so passing the turn is left to the caller. The placement functions
// move pieces from the reserve columns to the board through the same move check, with the movement
// rules switched off.
TPosition TPosition::Nouvelle(bool compose) {
    TPosition p;
    // Cases and Elimines have no initial values of their own, so both are filled before use, and
    // the lakes go in after the fill.
    for (auto& colonne : p.Cases) colonne.fill(Codes::Vide);
    p.Elimines.fill(Codes::Vide);
    p.NbElimines = 0;
    p.Joueur = Codes::JoueurRouge;
    p.Compose = compose;
    for (const TCase& l : Lacs) p.FixeCase(l.colonne, l.ligne, Codes::Lac);
    return p;
}

namespace Regles {
namespace {

// A piece of another colour than `couleur` (lakes never count).
inline bool Ennemi(const TPosition& p, int c, int l, int couleur) {
    // A hidden face has its side's colour, so it counts as an enemy too. The caller keeps the cell
    // inside the grid.
    const int code = p.Case(c, l);
    return code > Codes::Lac && Codes::Couleur(code) != couleur;
}

// The scout's path: every cell strictly between the two ends must be empty, and no enemy
// piece may stand beside it, across the line of movement.
int VerifieChemin(const TPosition& p, int cD, int lD, int cA, int lA) {
    // Both ends are left out of the scan. A scout going from (0,9) to (0,5) has rows 6, 7 and 8
    // checked: an enemy at (1,7) gives Depasse, one at (1,5) or (1,9) does not. A one-cell step
    // has nothing between its ends and passes.
    const int couleur = Codes::Couleur(p.Case(cD, lD));
    if (cD == cA) {
        for (int l = std::min(lD, lA) + 1; l < std::max(lD, lA); ++l) {
            if (!p.Libre(cD, l)) return Verif::Saut;
            if (cD > 0 && Ennemi(p, cD - 1, l, couleur)) return Verif::Depasse;
            // Column 9 is the board's edge, but column 10 exists in the grid: the guard keeps
            // reserve pieces from counting as neighbours.
            if (cD < 9 && Ennemi(p, cD + 1, l, couleur)) return Verif::Depasse;
        }
    } else {
        for (int c = std::min(cD, cA) + 1; c < std::max(cD, cA); ++c) {
            if (!p.Libre(c, lD)) return Verif::Saut;
            if (lD > 0 && Ennemi(p, c, lD - 1, couleur)) return Verif::Depasse;
            if (lD < 9 && Ennemi(p, c, lD + 1, couleur)) return Verif::Depasse;
        }
    }
    return Verif::Permis;
}

} // namespace

// Without effectuer the content of the destination is not examined, so a lake or a piece of the
// same colour there must be ruled out by the caller.
int VerifieDeplacement(const TPosition& p, int cD, int lD, int cA, int lA, bool effectuer,
                       bool enJeu) {
    if (!DansGrille(cD, lD) || !DansGrille(cA, lA)) return Verif::Coordonnees;
    if (effectuer) {
        // The same cell, or two empty cells, hold "the same piece".
        if ((cD == cA && lD == lA) || (p.Libre(cD, lD) && p.Libre(cA, lA))) return Verif::Rien;
        if (!p.Libre(cA, lA)) return Verif::Coordonnees;
    }
    const int code = p.Case(cD, lD);
    if (code == Codes::Vide) return Verif::Coordonnees;
    if (enJeu) {
        // This must come before the scout's check, since VerifieChemin takes any move that changes
        // column as a move along row lD.
        if (cD != cA && lD != lA) return Verif::UnSens;
        if (Codes::EstImmobile(code)) return Verif::Immobile;
        if (Codes::EstEclaireur(code)) {
            const int r = VerifieChemin(p, cD, lD, cA, lA);
            if (r != Verif::Permis) return r;
        } else if (std::abs(lA - lD) > 1 || std::abs(cA - cD) > 1) {
            return Verif::UneCase;
        }
    }
    return Verif::Permis;
}

int Deplace(TPosition& p, int cD, int lD, int cA, int lA, bool enJeu) {
    const int r = VerifieDeplacement(p, cD, lD, cA, lA, true, enJeu);
    if (r == Verif::Permis) {
        p.FixeCase(cA, lA, p.Case(cD, lD));
        p.FixeCase(cD, lD, Codes::Vide);
    }
    return r;
}

// The flag is tested on the raw code, before the colours are levelled, so that 12 or 25 comes back
// unchanged and cannot be confused with a Combat value.
int ResoudCombat(int a, int d) {
    if (Codes::EstDrapeau(d)) return d;
    // One subtraction is enough because the two colours differ. Red 5 against blue 17 becomes 5
    // against 4, and the attacker loses because the smaller number is the stronger rank.
    if (a > Codes::FaceRouge)
        a -= Codes::DecalageBleu;
    else if (d > Codes::FaceRouge)
        d -= Codes::DecalageBleu;
    if (a == d) return Combat::Egalite;
    if (a == Codes::Espion && d == Codes::Marechal) return Combat::Gagne;
    if (a == Codes::Demineur && d == Codes::Bombe) return Combat::Gagne;
    // A bomb is 11, higher than every rank, so without this line the last comparison would let the
    // attacker win.
    if (d == Codes::Bombe) return Combat::Perd;
    return d < a ? Combat::Perd : Combat::Gagne;
}

void Elimine(TPosition& p, int colonne, int ligne) {
    if (!DansGrille(colonne, ligne)) return;
    const int code = p.Case(colonne, ligne);
    // The list has room for both sides' 40 pieces. When it is full the piece also stays in its
    // cell.
    if (code == Codes::Vide || code == Codes::Lac || p.NbElimines >= TPosition::MaxElimines) return;
    p.Elimines[p.NbElimines++] = static_cast<std::int8_t>(code);
    p.FixeCase(colonne, ligne, Codes::Vide);
}

namespace {
// The one place a move's outcome is applied to a grid: the attacker takes the cell when it
// won or the cell was empty, it falls when it lost, and both fall on equal ranks (the target
// first). With garde the fallen pieces join Elimines, otherwise they just leave the grid.
void AppliqueIssue(TPosition& p, int cD, int lD, int cA, int lA, int resultat, bool garde) {
    auto tombe = [&](int c, int l) {
        if (garde)
            Elimine(p, c, l);
        else
            p.FixeCase(c, l, Codes::Vide);
    };
    if (resultat == Issue::Egalite) {
        tombe(cA, lA);
        tombe(cD, lD);
    } else if (resultat < 0) {
        tombe(cD, lD);
    } else {
        const int piece = p.Case(cD, lD);
        // The target must leave before the attacker is written over it, or Elimine would record
        // the attacker instead. A plain move finds the cell empty and skips this.
        if (p.Case(cA, lA) != Codes::Vide) tombe(cA, lA);
        p.FixeCase(cA, lA, piece);
        p.FixeCase(cD, lD, Codes::Vide);
    }
}
} // namespace

TIssue Joue(TPosition& p, int cD, int lD, int cA, int lA) {
    TIssue issue;
    // Both codes are read now because AppliqueIssue changes the two cells below.
    issue.attaquant = p.Case(cD, lD);
    issue.defenseur = p.Case(cA, lA);
    if (issue.defenseur == Codes::Vide) {
        issue.resultat = Issue::Deplacement;
    } else {
        issue.attaque = true;
        issue.combat = ResoudCombat(issue.attaquant, issue.defenseur);
        switch (issue.combat) {
        case Combat::Perd:
            // The value names the defender, whoever wins: red 5 beaten by blue 17 gives −17, from
            // which TCompteurs::Compte credits blue.
            issue.resultat = -issue.defenseur;
            break;
        case Combat::Egalite:
            issue.resultat = Issue::Egalite;
            break;
        case Combat::Gagne:
            issue.resultat = issue.defenseur;
            break;
        default: // a flag is taken
            issue.resultat = issue.defenseur;
            issue.drapeauPris = true;
            break;
        }
    }
    AppliqueIssue(p, cD, lD, cA, lA, issue.resultat, true);
    return issue;
}

bool AppliqueResultat(TPosition& p, int cD, int lD, int cA, int lA, int resultat) {
    // The board test, narrower than the grid test, also refuses records that touch the reserve
    // columns.
    if (!DansPlateau(cD, lD) || !DansPlateau(cA, lA) || (cD == cA && lD == lA)) return false;
    const int piece = p.Case(cD, lD);
    if (!Codes::EstPiece(piece)) return false;
    const int cible = p.Case(cA, lA);
    if (resultat == Issue::Deplacement) {
        if (cible != Codes::Vide) return false;
    } else {
        // The sign decides who falls. The code only has to be that of a real piece and is not
        // compared with the one standing in the target cell.
        const int code = std::abs(resultat);
        if (resultat != Issue::Egalite && !Codes::EstPiece(code)) return false;
        if (!Codes::EstPiece(cible)) return false;
    }
    AppliqueIssue(p, cD, lD, cA, lA, resultat, false);
    return true;
}

void Retourne(TPosition& p) {
    // Five rows of ten columns make 50 swaps, which touch each board cell once; going through all
    // ten rows would swap everything back. (2,4) trades with (7,5).
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < NbColonnesPlateau; ++c) std::swap(p.Cases[c][r], p.Cases[9 - c][9 - r]);
}

void ExportePosition(const TPosition& p, int codes[100], bool telQuel) {
    // Cell (2,4) is k = 24 and goes to entry 24, or to 75, which is the index of (7,5) after a
    // half turn.
    for (int k = 0; k < NbCasesPlateau; ++k) codes[telQuel ? k : 99 - k] = p.Case(k / 10, k % 10);
}

int GenereCoups(const TPosition& p, int couleur, TCoup* coups) {
    static constexpr int dc[4] = {0, 0, -1, 1};
    static constexpr int dl[4] = {-1, 1, 0, 0};
    int n = 0;
    // Moves beyond MaxCoups are dropped, and the caller's array must have room for that many.
    auto ajoute = [&](int cD, int lD, int cA, int lA) {
        if (n < MaxCoups)
            coups[n++] = {std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)};
    };
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            const int code = p.Case(c, l);
            if (code <= Codes::Lac || Codes::Couleur(code) != couleur || Codes::EstImmobile(code))
                continue;
            const bool eclaireur = Codes::EstEclaireur(code);
            // Directions 0 and 1 run along a column, 2 and 3 along a row; the side test below
            // relies on this split. The order of the list is fixed by column, row, then direction.
            for (int d = 0; d < 4; ++d) {
                int cc = c + dc[d];
                int ll = l + dl[d];
                while (DansPlateau(cc, ll)) {
                    const int cible = p.Case(cc, ll);
                    if (cible == Codes::Vide) {
                        ajoute(c, l, cc, ll);
                    } else {
                        // An enemy piece or hidden face can be attacked but ends the path; a lake
                        // or a friendly piece ends it without a move.
                        if (cible > Codes::Lac && Codes::Couleur(cible) != couleur)
                            ajoute(c, l, cc, ll);
                        break;
                    }
                    if (!eclaireur) break;
                    // The cell just reached becomes an intermediate cell for the next ones:
                    // an enemy beside it stops the scout there.
                    if (d < 2) {
                        if ((cc > 0 && Ennemi(p, cc - 1, ll, couleur)) ||
                            (cc < 9 && Ennemi(p, cc + 1, ll, couleur)))
                            break;
                    } else if ((ll > 0 && Ennemi(p, cc, ll - 1, couleur)) ||
                               (ll < 9 && Ennemi(p, cc, ll + 1, couleur))) {
                        break;
                    }
                    cc += dc[d];
                    ll += dl[d];
                }
            }
        }
    return n;
}

bool PeutJouer(const TPosition& p, int couleur) {
    TCoup coups[MaxCoups];
    return GenereCoups(p, couleur, coups) > 0;
}

bool ReserveOccupee(const TPosition& p) {
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (!p.Libre(c, r)) return true;
    return false;
}

bool RemplitReserve(TPosition& p, unsigned char joueur) {
    // Written row by row with red codes, 40 in all as in NbParType, while Cases is indexed by
    // column first. For blue, 10 becomes 23.
    static constexpr int reserve[NbLignes][NbColonnesReserve] = {
        {10, 1, 2, 3}, {3, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6},    {7, 7, 7, 7},
        {8, 8, 8, 8},  {8, 9, 9, 9}, {9, 9, 9, 9}, {9, 12, 11, 11}, {11, 11, 11, 11}};
    if (ReserveOccupee(p)) return false;
    const int decalage = joueur == Codes::JoueurRouge ? 0 : Codes::DecalageBleu;
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < NbColonnesReserve; ++c)
            p.FixeCase(NbColonnesPlateau + c, r, reserve[r][c] + decalage);
    return true;
}

bool PlacementComplet(const TPosition& p) {
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            const int code = p.Case(c, r);
            if (code == Codes::Vide) continue;
            // A composed game may leave pieces in the reserve, but not a flag; otherwise one
            // leftover piece makes the placement incomplete.
            if (!p.Compose || Codes::EstDrapeau(code)) return false;
        }
    return true;
}

void PlacementAutomatique(TPosition& p, std::time_t horloge,
                          const std::function<void(int, int, int, int)>& rappel) {
    const int bas = p.Compose ? 0 : 6;
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            if (p.Libre(c, r)) continue;
            // Re-seeded from the clock before every piece: pieces placed within the same
            // second draw the same candidates, each taking the first one still free.
            std::minstd_rand alea(static_cast<unsigned>(horloge));
            bool libre = false;
            int col = 0;
            int lig = 0;
            // The limit on draws ends the search when no cell is free. Lakes hold a code other
            // than Vide, so they are never chosen.
            for (int essai = 0; essai < 100000 && !libre; ++essai) {
                col = int(alea() % 10);
                // With bas = 6 the remainder is 0..3, giving rows 6..9; with bas = 0 it covers all
                // ten rows.
                lig = bas + int(alea() % unsigned(10 - bas));
                libre = p.Libre(col, lig);
            }
            if (!libre) return; // the zone is full: leave the rest in the reserve
            // enJeu is false because a jump from the reserve would break the movement rules. The
            // callback runs once the grid already holds the piece in its new cell.
            if (Deplace(p, c, r, col, lig, false) == Verif::Permis && rappel)
                rappel(c, r, col, lig);
        }
}

} // namespace Regles
