// Driver of the real-mouse tests: reads the history file a running game writes, rebuilds the
// position in red's view (as the replay does) and prints one line:
//
//     MOVES FIGHTS LAST NEXT
//
// MOVES is the number of move records, FIGHTS how many of them were attacks, LAST the last
// record's move "cD lD cA lA" ("- - - -" before the first), and NEXT a legal red move
// "cD lD cA lA", or "-" when red cannot move; cells in red's view, as on the screen of a
// game against the computer. Red prefers an attack it wins, then any attack, then the move that brings a
// piece nearest to a blue one. Exit 2 when the file cannot be read.

#include "files/Historique.h"
#include "game/Regles.h"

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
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
        if (!Regles::AppliqueResultat(p, d.XDepart, d.YDepart, d.XArrivee, d.YArrivee,
                                      d.Resultat))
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
            valeur = Regles::ResoudCombat(p.Case(c.colonneDepart, c.ligneDepart), cible) ==
                             Combat::Gagne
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
