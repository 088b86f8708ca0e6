// SPDX-License-Identifier: GPL-3.0-or-later
// Driver of the real-mouse tests: reads the history file a running game writes, rebuilds the
// position in red's view (as the replay does) and prints one line:
//
//     MOVES FIGHTS LAST NEXT
//
// MOVES is the number of move records, FIGHTS how many of them were attacks, LAST the last
// record's move "cD lD cA lA" ("- - - -" before the first), and NEXT a legal red move
// "cD lD cA lA", or "-" when red cannot move; cells in red's view, as on the screen of a
// game against the computer. Red prefers an attack it wins, then any attack, then the move that
// brings a piece nearest to a blue one. Exit 2 when the file cannot be read.
//
//     kt_coup_souris --fin-proche SAVED_GAME
//
// writes a two-person saved game near its end, red to move: red's Maréchal two cells below
// blue's flag in the right-hand lane, a few pieces of each side around (the cell between the
// lakes that shows whether a hand-over screen is up stays empty), so that a real-mouse test reaches
// a taken flag in three moves.

#include "core/Regles.h"
#include "files/Enregistrement.h"
#include "files/Historique.h"
#include "files/Sauvegarde.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Cells from the nearest blue piece (lakes ignored): how far a red piece stands from a fight.
int DistanceAuBleu(const TPosition& p, int colonne, int ligne) {
    int meilleure = 100;
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l)
            if (Codes::Couleur(p.Case(c, l)) == Codes::CouleurBleue)
                meilleure = std::min(meilleure, std::abs(c - colonne) + std::abs(l - ligne));
    return meilleure;
}

// The saved game of --fin-proche; cells as red sees them.
int EcritFinProche(const QString& chemin) {
    Sauvegarde::TDonnees donnees;
    donnees.position = TPosition::Nouvelle(false);
    TPosition& p = donnees.position;
    struct TPiece {
        int code, colonne, ligne;
    };
    for (const TPiece& piece :
         {TPiece{1, 8, 5}, TPiece{12, 0, 9}, TPiece{11, 1, 9}, TPiece{9, 9, 9}, TPiece{5, 7, 8},
          TPiece{25, 8, 3}, TPiece{24, 7, 3}, TPiece{24, 9, 3}, TPiece{22, 9, 0}, TPiece{15, 0, 0},
          TPiece{18, 6, 1}})
        p.FixeCase(piece.colonne, piece.ligne, piece.code);
    // A game is saved as the side that just moved saw it; loading turns it for red.
    Regles::Retourne(p);
    donnees.joueur = Codes::JoueurRouge;
    donnees.compteurs.Deplacements = 120;
    return Enregistrement::EcritFichier(chemin,
                                        Enregistrement::VersDisque(Sauvegarde::Ecrit(donnees)))
               ? 0
               : 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--fin-proche")
        return EcritFinProche(QString::fromLocal8Bit(argv[2]));
    if (argc != 2) {
        std::fprintf(stderr, "usage : kt_coup_souris FICHIER_HISTORIQUE\n");
        return 2;
    }
    THistorique historique(ehAucun, QString::fromLocal8Bit(argv[1]), false);
    int codes[Grille::NbCasesPlateau];
    if (!historique.OuvrePourReplay(codes)) return 2;
    TPosition p = TPosition::Nouvelle(false);
    for (auto& colonne : p.Cases) colonne.fill(Codes::Vide);
    // The block is the position turned by a half turn.
    for (int k = 0; k < Grille::NbCasesPlateau; ++k)
        if (Codes::EstCodeDeCase(codes[99 - k])) p.FixeCase(k / 10, k % 10, codes[99 - k]);
    int coups = 0, combats = 0;
    TDeplacement d, dernier;
    while (historique.LitDeplacement(d)) {
        dernier = d;
        if (!Regles::AppliqueResultat(p, d.XDepart, d.YDepart, d.XArrivee, d.YArrivee, d.Resultat))
            return 2;
        ++coups;
        if (d.Resultat != Issue::Deplacement) ++combats;
    }
    TCoup possibles[Regles::MaxCoups];
    const int n = Regles::GenereCoups(p, Codes::CouleurRouge, possibles);
    int choisi = -1, note = 1000;
    for (int i = 0; i < n; ++i) {
        const TCoup& c = possibles[i];
        const int cible = p.Case(c.colonneArrivee, c.ligneArrivee);
        int valeur;
        if (Codes::Couleur(cible) == Codes::CouleurBleue)
            valeur =
                Regles::ResoudCombat(p.Case(c.colonneDepart, c.ligneDepart), cible) == Combat::Gagne
                    ? -2
                    : -1;
        else
            valeur = DistanceAuBleu(p, c.colonneArrivee, c.ligneArrivee);
        if (valeur < note) {
            note = valeur;
            choisi = i;
        }
    }
    std::printf("%d %d ", coups, combats);
    if (coups == 0)
        std::printf("- - - - ");
    else
        std::printf("%d %d %d %d ", dernier.XDepart, dernier.YDepart, dernier.XArrivee,
                    dernier.YArrivee);
    if (choisi < 0) {
        std::printf("-\n");
    } else {
        const TCoup& c = possibles[choisi];
        std::printf("%d %d %d %d\n", c.colonneDepart, c.ligneDepart, c.colonneArrivee,
                    c.ligneArrivee);
    }
    return 0;
}
