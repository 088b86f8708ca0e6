// SPDX-License-Identifier: GPL-3.0-or-later
#include "Joueurs.h"

#include "tools/arene/Attente.h"
#include "tools/arene/Prudent.h"

#include "game/ia/Alea.h"

#include <vector>

// Builds plain set-ups, plays the two simplest players and turns a player's name into an object.
// Both set-up functions fill the same layout, one code per cell, row by row from the side's first
// placement row on the board. Both players list the legal moves of their view and draw from a
// generator seeded by the caller, so the same view and seed give the same move.
TPlacement PlacementSimple(int couleur, std::uint64_t graine) {
    // The automatic placement fills red's rows; blue's set-up is that of red turned round.
    TPosition p = TPosition::Nouvelle();
    const unsigned char joueur = Codes::JoueurDeCouleur(couleur);
    Regles::RemplitReserve(p, joueur);
    // The mask keeps the low 31 bits, so the time is never negative; seeds that differ only above
    // them give the same set-up.
    Regles::PlacementAutomatique(p, static_cast<std::time_t>(graine & 0x7FFFFFFF));
    if (couleur == Codes::CouleurBleue) Regles::Retourne(p);
    TPlacement placement{};
    const int premiere = PremiereLignePlacement(couleur);
    // Entry 23 is column 3 of the third row.
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        placement[i] = p.Case(i % 10, premiere + i / 10);
    return placement;
}

TPlacement PlacementDesRangs(const TRangs& rangs, int couleur) {
    TPlacement placement{};
    const int decalage = couleur == Codes::CouleurBleue ? Codes::DecalageBleu : 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 10; ++c) {
            // Board row of rang r: red's back row is 9, blue's is 0.
            const int ligne = couleur == Codes::CouleurRouge ? 9 - r : r;
            // With red's first row at 6, its rang 0 (row 9) fills entries 30 to 39.
            const int entree = 10 * (ligne - PremiereLignePlacement(couleur)) + c;
            placement[std::size_t(entree)] = rangs[std::size_t(r)][std::size_t(c)] + decalage;
        }
    return placement;
}

std::optional<TCoup> TJoueurUniforme::Choisit(const TVue& vue, std::uint64_t graine) const {
    TCoup coups[Regles::MaxCoups];
    const int nb = vue.Coups(coups);
    if (nb == 0) return std::nullopt;
    TAlea alea(graine);
    return coups[alea.Entier(nb)];
}

std::optional<TCoup> TJoueurGlouton::Choisit(const TVue& vue, std::uint64_t graine) const {
    TCoup coups[Regles::MaxCoups];
    const int nb = vue.Coups(coups);
    if (nb == 0) return std::nullopt;
    TAlea alea(graine);
    // Its forward direction: blue starts at the top, so forward is down.
    const int avant = vue.Couleur() == Codes::CouleurBleue ? 1 : -1;
    int meilleurePrise = -1;
    int valeurPrise = -1;
    std::vector<int> enAvant;
    for (int i = 0; i < nb; ++i) {
        const TCoup& m = coups[i];
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        const int d = vue.Case(m.colonneArrivee, m.ligneArrivee);
        // An unrevealed enemy is not a known target: it goes on to the forward test below, like an
        // empty cell.
        const bool cibleConnue = vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee) &&
                                 vue.Connu(m.colonneArrivee, m.ligneArrivee).revele;
        if (cibleConnue) {
            const int r = Regles::ResoudCombat(a, d);
            if (r != Combat::Perd && r != Combat::Egalite) {
                // The most valuable victim: the lowest kind number (flag aside, always best).
                const int valeur = Codes::EstDrapeau(d) ? 100 : 13 - Codes::Type(d);
                // Kind 1 scores 12 and kind 10 scores 3; on equal scores the first move listed
                // stays.
                if (valeur > valeurPrise) {
                    valeurPrise = valeur;
                    meilleurePrise = i;
                }
            }
            // A revealed piece it cannot beat never enters enAvant, so only the last draw can
            // still attack it.
            continue;
        }
        // Red going from row 6 to 5 gives -1 * -1 = 1; a sideways step gives 0 and is left out.
        if ((m.ligneArrivee - m.ligneDepart) * avant > 0) enAvant.push_back(i);
    }
    if (meilleurePrise >= 0) return coups[meilleurePrise];
    if (!enAvant.empty()) return coups[enAvant[std::size_t(alea.Entier(int(enAvant.size())))]];
    return coups[alea.Entier(nb)];
}

std::unique_ptr<TJoueur> CreeJoueur(const std::string& nom) {
    if (nom == "ordinateur") return std::make_unique<TJoueurOrdinateur>();
    for (int n = 0; n < NbNiveaux; ++n)
        if (nom == std::string("ordinateur:") + NomNiveau(n))
            return std::make_unique<TJoueurOrdinateur>(n);
    if (nom == "uniforme") return std::make_unique<TJoueurUniforme>();
    if (nom == "glouton") return std::make_unique<TJoueurGlouton>();
    if (nom == "prudent") return std::make_unique<TJoueurPrudent>();
    for (auto maniere : {TJoueurAttente::Attentiste, TJoueurAttente::Muraille,
                         TJoueurAttente::Cache, TJoueurAttente::Fuyard}) {
        // Each candidate is built to ask its own name, and freed at the end of the turn if it does
        // not match.
        auto joueur = std::make_unique<TJoueurAttente>(maniere);
        if (nom == joueur->Nom()) return joueur;
    }
    return nullptr;
}
