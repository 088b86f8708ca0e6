// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent without a screen: its set-up, its engine and arena games (its fair
// view is the core's: tests/core/test_vue.cpp). No Qt here.

#include "core/Arbitre.h"
#include "core/Vue.h"
#include "game/ia/Alea.h"
#include "game/ia/Ordinateur.h"
#include "game/ia/Placement.h"
#include "tests/core/Positions.h"
#include "tools/arene/Attente.h"
#include "tools/arene/Match.h"
#include "tools/arene/Prudent.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Codes;
using namespace TestsNoyau;

bool EstLegal(const TPosition& p, int couleur, const TCoup& m) {
    TCoup coups[Regles::MaxCoups];
    const int nb = Regles::GenereCoups(p, couleur, coups);
    return std::find(coups, coups + nb, m) != coups + nb;
}

// A level's settings without its clock limits: its choices then depend on the view and the
// seed only, however busy the machine.
TReglagesOrdinateur SansHorloge(int niveau) {
    TReglagesOrdinateur r = TReglagesOrdinateur::DuNiveau(niveau);
    r.millisecondesMax = 0;
    r.millisecondesDur = 0;
    return r;
}

// A move as "column,row -> column,row", for the messages.
std::string Texte(const TCoup& m) {
    return std::to_string(m.colonneDepart) + "," + std::to_string(m.ligneDepart) + " -> " +
           std::to_string(m.colonneArrivee) + "," + std::to_string(m.ligneArrivee);
}

// Plays `coups` on the real position one after the other, each told to `vue`.
void JoueCoups(TPosition& p, TVue& vue, std::initializer_list<TCoup> coups) {
    for (const TCoup& m : coups) ASSERT_TRUE(vue.Applique(Joue(p, m))) << Texte(m);
}

// The moves `choisit` gives for the seeds 0 .. graines − 1: one for every seed, each checked
// by `verifie`; a failure names the seed and the move chosen.
template <typename Choix, typename Verifie>
void ChaqueGraine(std::uint64_t graines, const Choix& choisit, const Verifie& verifie) {
    for (std::uint64_t s = 0; s < graines; ++s) {
        const std::optional<TCoup> m = choisit(s);
        ASSERT_TRUE(m) << "seed " << s;
        SCOPED_TRACE("seed " + std::to_string(s) + ": " + Texte(*m));
        verifie(*m);
    }
}

// The computer at each of `niveaux`, without its clock, plays `attendu` on `vue` for the
// seeds 0 .. graines − 1.
void AttendCoup(const TVue& vue, std::initializer_list<int> niveaux, std::uint64_t graines,
                const TCoup& attendu) {
    for (int niveau : niveaux) {
        SCOPED_TRACE("level " + std::to_string(niveau));
        const TOrdinateur ordinateur(SansHorloge(niveau));
        ChaqueGraine(
            graines, [&](std::uint64_t s) { return ordinateur.Choisit(vue, s); },
            [&](const TCoup& m) { EXPECT_EQ(m, attendu) << "expected " << Texte(attendu); });
    }
}

// A side's set-up on `p`: its flag on its back row, a bomb in front of it and bombs on either
// side of it.
void AttendDrapeauDerriereBombes(const TPosition& p, int couleur, std::uint64_t graine) {
    const int arriere = couleur == CouleurRouge ? 9 : 0;
    const int devant = couleur == CouleurRouge ? 8 : 1;
    const int decalage = couleur == CouleurRouge ? 0 : DecalageBleu;
    int colonne = -1;
    for (int c = 0; c < 10; ++c)
        if (p.Case(c, arriere) == Drapeau + decalage) colonne = c;
    ASSERT_GE(colonne, 0) << "flag on the back row, seed " << graine;
    EXPECT_EQ(p.Case(colonne, devant), Bombe + decalage) << "seed " << graine;
    for (int c : {colonne - 1, colonne + 1})
        if (c >= 0 && c < 10) {
            EXPECT_EQ(p.Case(c, arriere), Bombe + decalage) << "seed " << graine;
        }
}

// Never attacks: a uniform choice among the plain moves (any move when it has no other).
class TJoueurPassif : public TJoueur {
public:
    std::string Nom() const override { return "passif"; }
    TPlacement Placement(int couleur, std::uint64_t graine) const override {
        return TJoueurPrudent().Placement(couleur, graine);
    }
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const override {
        TCoup coups[Regles::MaxCoups];
        const int nb = vue.Coups(coups);
        if (nb == 0) return std::nullopt;
        std::vector<TCoup> calmes;
        for (int i = 0; i < nb; ++i)
            if (!vue.EstEnnemie(coups[i].colonneArrivee, coups[i].ligneArrivee))
                calmes.push_back(coups[i]);
        TAlea alea(graine);
        if (calmes.empty()) return coups[alea.Entier(nb)];
        return calmes[std::size_t(alea.Entier(int(calmes.size())))];
    }
};

// ---- Fairness ----

// A real game played some moves in, and the same game where the hidden red pieces were
// dealt other ranks: same public history, same view for blue.
struct TDeuxParties {
    TPosition reelle1, reelle2;
    TVue bleu1{CouleurBleue}, bleu2{CouleurBleue};
    int cellulesChangees = 0;
};

TDeuxParties DeuxParties(std::uint64_t graine, int nbCoups) {
    TDeuxParties d;
    const TPosition depart = Depart(graine);
    TPosition p = depart;
    TVue rouge = TVue::Initiale(p, CouleurRouge);
    TVue bleu = TVue::Initiale(p, CouleurBleue);
    // Where each red piece started, followed through the moves.
    std::array<std::array<int, 10>, 10> origine;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) origine[c][l] = c * 10 + l;
    const TJoueurUniforme uniforme;
    const TOrdinateur ordinateur;
    std::vector<TCoup> coups;
    std::vector<TEvenement> evenements;
    for (int i = 0; i < nbCoups; ++i) {
        const bool rougeJoue = p.Joueur == JoueurRouge;
        const auto m = rougeJoue ? uniforme.Choisit(rouge, graine + std::uint64_t(i))
                                 : ordinateur.Choisit(bleu, graine + std::uint64_t(i));
        if (!m) break;
        TPosition avant = p;
        const TEvenement e = Joue(p, *m);
        if (EstDrapeau(e.codeDefenseur)) {
            p = avant;
            break;
        }
        origine[m->colonneArrivee][m->ligneArrivee] = origine[m->colonneDepart][m->ligneDepart];
        rouge.Applique(e);
        bleu.Applique(e);
        coups.push_back(*m);
        evenements.push_back(e);
    }
    // Red pieces blue knows nothing of: never moved, or moved only one cell at a time.
    std::vector<int> immobiles, mobiles;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) {
            if (!EstRouge(p.Case(c, l))) continue;
            const TConnu& k = bleu.Connu(c, l);
            if (k.revele || k.eclaireur) continue;
            (k.bouge ? mobiles : immobiles).push_back(origine[c][l]);
        }
    // Deal their ranks round within each group.
    TPosition depart2 = depart;
    for (const auto* groupe : {&immobiles, &mobiles})
        for (std::size_t i = 0; i < groupe->size(); ++i) {
            const int de = (*groupe)[i];
            const int vers = (*groupe)[(i + 1) % groupe->size()];
            depart2.FixeCase(vers / 10, vers % 10, depart.Case(de / 10, de % 10));
        }
    TPosition p2 = depart2;
    TVue bleu2 = TVue::Initiale(p2, CouleurBleue);
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const int couleur = p2.Joueur == JoueurRouge ? CouleurRouge : CouleurBleue;
        EXPECT_TRUE(EstLegal(p2, couleur, coups[i])) << "move " << i;
        const TEvenement e = Joue(p2, coups[i]);
        EXPECT_EQ(e, evenements[i]) << "the public history must be the same, move " << i;
        bleu2.Applique(e);
    }
    d.reelle1 = p;
    d.reelle2 = p2;
    d.bleu1 = bleu;
    d.bleu2 = bleu2;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 10; ++l) d.cellulesChangees += p.Case(c, l) != p2.Case(c, l);
    return d;
}

TEST(Equite, TheChoiceForASeedIsTheSameWhateverTheHiddenRedRanks) {
    for (std::uint64_t graine : {11u, 12u}) {
        for (int nbCoups : {0, 41}) {
            const TDeuxParties d = DeuxParties(graine, nbCoups);
            ASSERT_GT(d.cellulesChangees, 10) << "the two real games must differ";
            EXPECT_EQ(d.bleu1, d.bleu2) << "same public history, same view";
            AttendVueSansCodeCache(d.bleu1, d.reelle1);
            AttendVueSansCodeCache(d.bleu2, d.reelle2);
            if (d.bleu1.Trait() != CouleurBleue) continue;
            for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
                const TOrdinateur ordinateur(SansHorloge(niveau));
                for (std::uint64_t s = 0; s < 4; ++s)
                    EXPECT_EQ(ordinateur.Choisit(d.bleu1, s), ordinateur.Choisit(d.bleu2, s))
                        << "level " << niveau << ", seed " << s;
            }
        }
    }
}

// ---- The engine ----

TEST(Ordinateur, ChoosesALegalMoveAndTheSameOneForTheSameSeed) {
    const TDeuxParties d = DeuxParties(21, 51);
    ASSERT_EQ(d.bleu1.Trait(), CouleurBleue);
    const TOrdinateur ordinateur;
    const auto m = ordinateur.Choisit(d.bleu1, 5);
    ASSERT_TRUE(m);
    EXPECT_TRUE(EstLegal(d.reelle1, CouleurBleue, *m));
    EXPECT_EQ(ordinateur.Choisit(d.bleu1, 5), m);
}

TEST(Ordinateur, AbandonsWhenAskedToStop) {
    const TVue vue = TVue::Initiale(Depart(4), CouleurRouge);
    const std::atomic<bool> arret{true};
    EXPECT_FALSE(TOrdinateur().Choisit(vue, 1, &arret));
}

TEST(Ordinateur, GivesNoMoveWithoutAMovablePieceOrOutOfTurn) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 0, DrapeauBleu);
    p.FixeCase(1, 0, Bombe + DecalageBleu);
    p.FixeCase(5, 9, DrapeauRouge);
    p.FixeCase(5, 8, 5);
    p.Joueur = JoueurBleu;
    EXPECT_FALSE(TOrdinateur().Choisit(TVue::Initiale(p, CouleurBleue), 1));
    const TVue rouge = TVue::Initiale(p, CouleurRouge);
    EXPECT_FALSE(TOrdinateur().Choisit(rouge, 1)) << "blue's turn";
    TVue rougeAuTrait = rouge;
    rougeAuTrait.FixeTrait(CouleurRouge);
    EXPECT_TRUE(TOrdinateur().Choisit(rougeAuTrait, 1));
}

TEST(Ordinateur, TakesAFlagWithinReach) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 0, DrapeauBleu);
    p.FixeCase(0, 2, EclaireurBleu);
    p.FixeCase(4, 2, 18); // a blue Capitaine
    p.FixeCase(0, 9, DrapeauRouge);
    p.FixeCase(5, 9, 5); // a red Capitaine
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurBleue);
    vue.Revele(0, 9, DrapeauRouge);
    // Blue's scout on the free column goes straight for it.
    ChaqueGraine(
        3, [&](std::uint64_t s) { return TOrdinateur().Choisit(vue, s); },
        [](const TCoup& m) { EXPECT_EQ(m, Coup(0, 2, 0, 9)); });
}

TEST(Ordinateur, NeverShuttlesOnePieceMoreThanThreeTimesInARow) {
    // Blue's Capitaine has gone 4,2 -> 4,3 -> 4,2 -> 4,3 while red's scout shuttled too.
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 0, DrapeauBleu);
    p.FixeCase(4, 2, 18);
    p.FixeCase(9, 9, DrapeauRouge);
    p.FixeCase(9, 7, 9);
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurBleue);
    ASSERT_NO_FATAL_FAILURE(JoueCoups(p, vue,
                                      {Coup(4, 2, 4, 3), Coup(9, 7, 9, 6), Coup(4, 3, 4, 2),
                                       Coup(9, 6, 9, 7), Coup(4, 2, 4, 3), Coup(9, 7, 9, 6)}));
    ASSERT_EQ(vue.Navette(Coup(4, 3, 4, 2)), 4);
    ChaqueGraine(
        8, [&](std::uint64_t s) { return TOrdinateur().Choisit(vue, s); },
        [](const TCoup& m) { EXPECT_NE(m, Coup(4, 3, 4, 2)); });
}

TEST(Ordinateur, EachLevelChoosesALegalMoveAndTheDefaultIsMoyen) {
    const TReglagesOrdinateur moyen = TReglagesOrdinateur::DuNiveau(nvMoyen);
    const TReglagesOrdinateur defaut;
    for (int hors : {-1, 3, 99}) {
        const TReglagesOrdinateur r = TReglagesOrdinateur::DuNiveau(hors);
        EXPECT_EQ(r.echantillons, moyen.echantillons) << hors;
        EXPECT_EQ(r.profondeur, moyen.profondeur) << hors;
    }
    EXPECT_EQ(defaut.echantillons, moyen.echantillons);
    EXPECT_EQ(defaut.profondeur, moyen.profondeur);
    EXPECT_EQ(defaut.oubli, moyen.oubli);
    // The easy level searches less than the default, the hard one more.
    EXPECT_LT(TReglagesOrdinateur::DuNiveau(nvFacile).profondeur, moyen.profondeur);
    EXPECT_GT(TReglagesOrdinateur::DuNiveau(nvDifficile).profondeur, moyen.profondeur);
    EXPECT_LE(TReglagesOrdinateur::DuNiveau(nvDifficile).millisecondesDur, 1000)
        << "a second a move at most";

    const TDeuxParties d = DeuxParties(21, 51);
    ASSERT_EQ(d.bleu1.Trait(), CouleurBleue);
    for (int niveau = 0; niveau < NbNiveaux; ++niveau) {
        const TOrdinateur ordinateur(SansHorloge(niveau));
        TBilanDecision bilan;
        const auto m = ordinateur.Choisit(d.bleu1, 5, nullptr, &bilan);
        ASSERT_TRUE(m) << "level " << niveau;
        EXPECT_TRUE(EstLegal(d.reelle1, CouleurBleue, *m)) << "level " << niveau;
        EXPECT_EQ(ordinateur.Choisit(d.bleu1, 5), m) << "level " << niveau;
        EXPECT_GT(bilan.noeuds, 0);
        const std::atomic<bool> arret{true};
        EXPECT_FALSE(ordinateur.Choisit(d.bleu1, 5, &arret)) << "abandoned, level " << niveau;
    }
}

// The hard level's time limits count processor time and time on the wall, and the earlier to
// run out stops the search: a clock that jumps a second at each reading stops it after its
// first drawn position (the soft limit, or the hard one that drops the next), whichever of
// the two it is; with both clocks standing still, it draws all its positions.
TEST(Ordinateur, HardLevelStopsOnTheEarlierOfItsProcessorAndWallClocks) {
    using namespace std::chrono;
    struct TCas {
        const char* nom;
        bool calculSaute, murSaute;
        int minimum, maximum; // drawn positions counted
    };
    const int tous = TReglagesOrdinateur::DuNiveau(nvDifficile).echantillons;
    const TCas cas[] = {{"no clock moves", false, false, tous, tous},
                        {"the wall clock runs, the processor's stands", false, true, 1, 2},
                        {"the processor clock runs, the wall's stands", true, false, 1, 2},
                        {"both run", true, true, 1, 2}};
    const TDeuxParties d = DeuxParties(21, 51);
    ASSERT_EQ(d.bleu1.Trait(), CouleurBleue);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each reading of a running clock is a second later than the one before.
        auto lectures = std::make_shared<std::array<int, 2>>();
        THorloges horloges;
        horloges.calcul = [=] {
            return nanoseconds(seconds(c.calculSaute ? (*lectures)[0]++ : 0));
        };
        horloges.mur = [=] {
            return steady_clock::time_point(seconds(c.murSaute ? (*lectures)[1]++ : 0));
        };
        const TOrdinateur difficile(TReglagesOrdinateur::DuNiveau(nvDifficile), horloges);
        TBilanDecision bilan;
        const auto m = difficile.Choisit(d.bleu1, 5, nullptr, &bilan);
        ASSERT_TRUE(m);
        EXPECT_TRUE(EstLegal(d.reelle1, CouleurBleue, *m));
        EXPECT_GE(bilan.echantillons, c.minimum);
        EXPECT_LE(bilan.echantillons, c.maximum);
    }
}

// Blue's flag on its back row at column 4, walled by bombs on three sides.
void MureDrapeauBleu(TPosition& p) {
    p.FixeCase(4, 0, DrapeauBleu);
    for (const Grille::TCase& b : {Grille::TCase{3, 0}, Grille::TCase{5, 0}, Grille::TCase{4, 1}})
        p.FixeCase(b.colonne, b.ligne, Bombe + DecalageBleu);
}

// Blue's last pieces: a flag on its back row between bombs, all still, and a sergeant. Red's
// miner and marshal stand beside the bombs: the miner opens the way, the marshal does not
// risk itself on a still piece.
TEST(Ordinateur, SendsAMinerRatherThanTheMarshalOntoTheStillPiecesAroundALikelyFlag) {
    TPosition p = TPosition::Nouvelle();
    MureDrapeauBleu(p);
    p.FixeCase(9, 4, Sergent + DecalageBleu);
    // Every other blue piece is out of play.
    for (int t = 1; t <= NbTypes; ++t) {
        int reste = NbParType[t];
        if (t == Drapeau || t == Sergent) --reste;
        if (t == Bombe) reste -= 3;
        for (int i = 0; i < reste; ++i)
            p.Elimines[std::size_t(p.NbElimines++)] = std::int8_t(t + DecalageBleu);
    }
    p.FixeCase(4, 2, Demineur);
    p.FixeCase(3, 1, Marechal);
    p.FixeCase(0, 9, Drapeau);
    p.FixeCase(1, 9, Sergent);
    p.Joueur = JoueurRouge;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    vue.Revele(9, 4, Sergent + DecalageBleu);
    AttendCoup(vue, {nvMoyen, nvDifficile}, 4, Coup(4, 2, 4, 1));
}

// The pieces of `couleur` that are not on the board are out of play.
void RetireLeReste(TPosition& p, int couleur) {
    const int decalage = couleur == CouleurBleue ? DecalageBleu : 0;
    for (int t = 1; t <= NbTypes; ++t) {
        int reste = NbParType[t];
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 10; ++l) reste -= p.Case(c, l) == t + decalage;
        for (int i = 0; i < reste; ++i)
            p.Elimines[std::size_t(p.NbElimines++)] = std::int8_t(t + decalage);
    }
}

// Swaps a piece that can move into blue's front row at `colonne`, if none stands there.
void MetUnePieceMobile(TPosition& p, int colonne) {
    for (int c = 0; c < 10 && EstImmobile(p.Case(colonne, 3)); ++c)
        if (!EstImmobile(p.Case(c, 3))) {
            const int code = p.Case(c, 3);
            p.FixeCase(c, 3, p.Case(colonne, 3));
            p.FixeCase(colonne, 3, code);
        }
}

// Blue's piece at `colonne` on its front row goes down to row 7 while red's marshal goes back
// and forth between row 6's cells `marechal` and `marechal` + 1.
void DescendLaColonne(TPosition& p, TVue& vue, int colonne, int marechal) {
    for (int l = 3; l < 6; ++l) {
        ASSERT_TRUE(vue.Applique(Joue(p, Coup(colonne, l, colonne, l + 1))));
        const int c = marechal + (l + 1) % 2;
        ASSERT_TRUE(vue.Applique(Joue(p, Coup(c, 6, 2 * marechal + 1 - c, 6))));
    }
    ASSERT_TRUE(vue.Applique(Joue(p, Coup(colonne, 6, colonne, 7))));
}

// Red's flag in its corner behind two bombs; an unknown blue piece that moved stands beside
// both bombs, next to a red lieutenant. It is a general, a colonel or a miner, so the
// lieutenant expects to lose the fight; yet a miner there would open a bomb and take the
// flag with its next two moves, and the lieutenant strikes first.
TEST(Ordinateur, StrikesAnUnknownPieceThatComesForItsWalledFlag) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 9, DrapeauRouge);
    p.FixeCase(1, 9, Bombe);
    p.FixeCase(0, 8, Bombe);
    p.FixeCase(2, 8, Lieutenant);
    p.FixeCase(7, 6, Marechal);
    p.FixeCase(1, 6, Demineur + DecalageBleu);
    p.FixeCase(5, 2, General + DecalageBleu);
    p.FixeCase(6, 2, Colonel + DecalageBleu);
    p.FixeCase(9, 0, DrapeauBleu);
    p.FixeCase(8, 0, Bombe + DecalageBleu);
    p.FixeCase(9, 1, Bombe + DecalageBleu);
    for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(p, couleur);
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(
        JoueCoups(p, vue, {Coup(1, 6, 1, 7), Coup(7, 6, 8, 6), Coup(1, 7, 1, 8)}));
    ASSERT_FALSE(vue.Connu(1, 8).revele);
    AttendCoup(vue, {nvMoyen, nvDifficile}, 4, Coup(2, 8, 1, 8));
}

// Blue has its whole army; one of its pieces, unknown, walked from its front row down to
// red's corner, where red's flag stands behind two bombs, and now stands one step from the
// bombs, beside a red sergeant. A random piece of blue's would beat the sergeant; but what
// walks up to the bombs is most likely a miner, which would open one and take the flag: the
// hard level strikes it now.
TEST(Ordinateur, HardLevelTakesAPieceThatWalksUpToItsBombsForAMiner) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurBleue, ComposePlacement(CouleurBleue, 3));
    MetUnePieceMobile(p, 1);
    p.FixeCase(0, 9, DrapeauRouge);
    p.FixeCase(1, 9, Bombe);
    p.FixeCase(0, 8, Bombe);
    p.FixeCase(2, 7, Sergent);
    p.FixeCase(7, 6, Marechal);
    RetireLeReste(p, CouleurRouge);
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(DescendLaColonne(p, vue, 1, 7));
    ASSERT_EQ(vue.Trait(), CouleurRouge);
    ASSERT_FALSE(vue.Connu(1, 7).revele);
    AttendCoup(vue, {nvDifficile}, 4, Coup(2, 7, 1, 7));
}

// Red's flag in its corner behind two bombs; an unknown blue piece walked down the left edge
// to four cells from it, and a red sergeant stands beside it. Walking alongside would not
// do: at each of its moves the intruder steps on and the sergeant falls behind, until it
// opens the bomb and takes the flag. Three of blue's miners are out of play, so the piece is
// less likely one, yet the hard level strikes now.
TEST(Ordinateur, HardLevelStrikesAnIntruderBesideItsDefenderRatherThanWalkAlongside) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurBleue, ComposePlacement(CouleurBleue, 5));
    MetUnePieceMobile(p, 0);
    int demineurs = 3;
    for (int c = 0; c < 10; ++c)
        for (int l = 0; l < 4; ++l)
            if (demineurs > 0 && (c != 0 || l != 3) && p.Case(c, l) == Demineur + DecalageBleu) {
                p.FixeCase(c, l, Vide);
                p.Elimines[std::size_t(p.NbElimines++)] = std::int8_t(Demineur + DecalageBleu);
                --demineurs;
            }
    ASSERT_EQ(demineurs, 0);
    p.FixeCase(0, 9, DrapeauRouge);
    p.FixeCase(0, 8, Bombe);
    p.FixeCase(1, 9, Bombe);
    p.FixeCase(1, 5, Sergent);
    p.FixeCase(7, 6, Marechal);
    RetireLeReste(p, CouleurRouge);
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(
        JoueCoups(p, vue, {Coup(0, 3, 0, 4), Coup(7, 6, 8, 6), Coup(0, 4, 0, 5)}));
    ASSERT_FALSE(vue.Connu(0, 5).revele);
    AttendCoup(vue, {nvDifficile}, 8, Coup(1, 5, 0, 5));
}

// Red's flag on its back row behind three bombs, a red sergeant two cells from it; an
// unknown blue piece walked down column 8 and stands against the front bomb. The sergeant
// needs three moves to strike it, more than the hard level looks ahead, and stepping out
// takes it further from the flag; yet a miner there opens the bomb and takes the flag, so
// the sergeant sets out now rather than wait until it happens to stand beside the intruder.
TEST(Ordinateur, HardLevelSetsOutTowardsAnIntruderBeforeItOpensTheBombs) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurBleue, ComposePlacement(CouleurBleue, 5));
    MetUnePieceMobile(p, 8);
    p.FixeCase(8, 9, DrapeauRouge);
    p.FixeCase(7, 9, Bombe);
    p.FixeCase(9, 9, Bombe);
    p.FixeCase(8, 8, Bombe);
    p.FixeCase(6, 9, Sergent);
    p.FixeCase(2, 6, Marechal);
    RetireLeReste(p, CouleurRouge);
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(DescendLaColonne(p, vue, 8, 2));
    ASSERT_EQ(vue.Trait(), CouleurRouge);
    ASSERT_FALSE(vue.Connu(8, 7).revele);
    auto distance = [](int c, int l) { return std::abs(c - 8) + std::abs(l - 7); };
    const TOrdinateur difficile(SansHorloge(nvDifficile));
    ChaqueGraine(
        8, [&](std::uint64_t s) { return difficile.Choisit(vue, s); },
        [&](const TCoup& m) {
            const int avant = distance(m.colonneDepart, m.ligneDepart);
            const int apres = distance(m.colonneArrivee, m.ligneArrivee);
            EXPECT_TRUE(apres < avant && apres <= 3);
        });
}

// Moves blue's piece of `type` nearest the left into blue's front row at `colonne`.
void MetAuFront(TPosition& p, int colonne, int type) {
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 10; ++c)
            if (p.Case(c, l) == type + DecalageBleu) {
                p.FixeCase(c, l, p.Case(colonne, 3));
                p.FixeCase(colonne, 3, type + DecalageBleu);
                return;
            }
}

// A known blue captain stands beside a red lieutenant that moved but was never shown; a known
// blue scout stands beside a red sergeant. The captain would win that fight, yet to blue's
// eyes the piece beside it may as well be one of red's four stronger pieces that moved, so
// blue would not risk it: the hard level takes the scout rather than run from a threat that
// only a blue who could see red's ranks would carry out.
TEST(Ordinateur, HardLevelDoesNotRunFromAnAttackTheEnemyCannotKnowWouldPay) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurBleue, ComposePlacement(CouleurBleue, 5));
    MetAuFront(p, 5, Capitaine);
    MetAuFront(p, 8, Eclaireur);
    MetUnePieceMobile(p, 1);
    p.FixeCase(0, 9, DrapeauRouge);
    p.FixeCase(1, 9, Bombe);
    p.FixeCase(0, 8, Bombe);
    p.FixeCase(2, 8, Marechal);
    p.FixeCase(3, 8, General);
    p.FixeCase(4, 8, Colonel);
    p.FixeCase(6, 8, Commandant);
    p.FixeCase(5, 7, Lieutenant);
    p.FixeCase(8, 5, Sergent);
    p.FixeCase(7, 9, Demineur);
    p.FixeCase(8, 9, Eclaireur);
    p.FixeCase(9, 9, Eclaireur);
    RetireLeReste(p, CouleurRouge);
    p.Joueur = JoueurRouge;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(
        JoueCoups(p, vue,
                  {Coup(2, 8, 2, 7), Coup(8, 3, 8, 4), Coup(3, 8, 3, 7), Coup(5, 3, 5, 4),
                   Coup(4, 8, 4, 7), Coup(1, 3, 1, 4), Coup(6, 8, 6, 7), Coup(1, 4, 1, 3),
                   Coup(5, 7, 5, 6), Coup(1, 3, 1, 4), Coup(5, 6, 5, 5), Coup(1, 4, 1, 3)}));
    vue.Revele(5, 4, Capitaine + DecalageBleu);
    vue.Revele(8, 4, Eclaireur + DecalageBleu);
    ASSERT_EQ(vue.Trait(), CouleurRouge);
    AttendCoup(vue, {nvDifficile}, 4, Coup(8, 5, 8, 4));
}

// Blue's marshal just took a red scout and stands beside red's general, which blue saw move
// there. The general can step into a dead end between two of its bombs, where the marshal
// takes it next move, or along its row into the open. Red's colonel could also strike an
// unknown blue piece beside it: an attack like that two moves ahead must not hide that the
// general would then be lost.
TEST(Ordinateur, HardLevelDoesNotFleeIntoADeadEnd) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 9, DrapeauRouge);
    p.FixeCase(0, 8, Bombe);
    p.FixeCase(1, 9, Bombe);
    p.FixeCase(5, 9, Bombe);
    p.FixeCase(7, 9, Bombe);
    p.FixeCase(5, 8, Lieutenant);
    p.FixeCase(7, 8, General);
    p.FixeCase(6, 7, Eclaireur);
    p.FixeCase(1, 6, Colonel);
    p.FixeCase(9, 5, Sergent);
    p.FixeCase(6, 6, Marechal + DecalageBleu);
    p.FixeCase(1, 4, Eclaireur + DecalageBleu);
    p.FixeCase(0, 0, DrapeauBleu);
    p.FixeCase(1, 0, Bombe + DecalageBleu);
    p.FixeCase(0, 1, Bombe + DecalageBleu);
    for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(p, couleur);
    p.Joueur = JoueurBleu;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(
        JoueCoups(p, vue, {Coup(1, 4, 1, 5), Coup(7, 8, 6, 8), Coup(6, 6, 6, 7)}));
    ASSERT_TRUE(vue.Connu(6, 7).revele);
    ASSERT_FALSE(vue.Connu(1, 5).revele);
    AttendCoup(vue, {nvDifficile}, 8, Coup(6, 8, 7, 8));
}
// Shuffles one piece of its back row to and fro and never attacks: a player who waits.
class TJoueurNavette : public TJoueur {
public:
    std::string Nom() const override { return "navette"; }
    TPlacement Placement(int couleur, std::uint64_t graine) const override {
        return TJoueurPrudent().Placement(couleur, graine);
    }
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t) const override {
        TCoup coups[Regles::MaxCoups];
        const int nb = vue.Coups(coups);
        if (nb == 0) return std::nullopt;
        // The plain move of the piece nearest its own back corner.
        auto recul = [&](const TCoup& m) {
            const int ligne = vue.Couleur() == CouleurBleue ? m.ligneDepart : 9 - m.ligneDepart;
            return ligne * 10 + (9 - m.colonneDepart);
        };
        const TCoup* choix = nullptr;
        for (int i = 0; i < nb; ++i)
            if (!vue.EstEnnemie(coups[i].colonneArrivee, coups[i].ligneArrivee) &&
                (!choix || recul(coups[i]) < recul(*choix)))
                choix = &coups[i];
        return choix ? *choix : coups[0];
    }
};

// How red's computer fares against a player who waits, from `depart`: the move of its first
// attack and the move where it opened a bomb with a miner or took the flag (−1 for none
// within `coups` moves); with `cellules` (each column * 10 + row), only a bomb or flag on one
// of those cells counts. Red knows the ranks of the blue pieces on the cells of `connues`
// (shown by earlier fights).
std::pair<int, int> Progres(const TPosition& depart, const TReglagesOrdinateur& reglages,
                            const TJoueur& attente, std::uint64_t graine, int coups,
                            const std::vector<int>& cellules = {},
                            const std::vector<int>& connues = {}) {
    TPosition p = depart;
    TVue rouge = TVue::Initiale(p, CouleurRouge);
    for (int k : connues) rouge.Revele(k / 10, k % 10, p.Case(k / 10, k % 10));
    TVue bleu = TVue::Initiale(p, CouleurBleue);
    const TOrdinateur ordinateur(reglages);
    int premiereAttaque = -1, ouverture = -1;
    TAlea alea(graine);
    for (int coup = 0; coup < coups && ouverture < 0; ++coup) {
        const auto m = ordinateur.Choisit(rouge, alea.Suivant());
        if (!m) break;
        const bool attaque = EstBleu(p.Case(m->colonneArrivee, m->ligneArrivee));
        const TEvenement e = Joue(p, *m);
        EXPECT_TRUE(rouge.Applique(e));
        EXPECT_TRUE(bleu.Applique(e));
        if (attaque && premiereAttaque < 0) premiereAttaque = coup;
        const bool compte = cellules.empty() ||
                            std::find(cellules.begin(), cellules.end(),
                                      m->colonneArrivee * 10 + m->ligneArrivee) != cellules.end();
        if (compte && e.attaque &&
            (Type(e.codeDefenseur) == Drapeau ||
             (Type(e.codeDefenseur) == Bombe && Type(e.codeAttaquant) == Demineur)))
            ouverture = coup;
        if (rouge.Fini()) break;
        const auto r = attente.Choisit(bleu, alea.Suivant());
        if (!r) break;
        const TEvenement eb = Joue(p, *r);
        EXPECT_TRUE(rouge.Applique(eb));
        EXPECT_TRUE(bleu.Applique(eb));
    }
    return {premiereAttaque, ouverture};
}

// Blue walls its flag on its back row with bombs on three sides, keeps two more still pieces
// on that row and two on the next but one, and shuffles one piece at the back; it never
// attacks. Red has two miners, a scout, a sergeant and its marshal far from there. Nothing
// happens unless red makes it happen: within a bounded number of moves red strikes a blue
// piece (a probe, or a miner on the wall), and opens a bomb or takes the flag.
TEST(Ordinateur, MakesProgressAgainstAWalledFlagAndAPassiveEnemy) {
    TPosition depart = TPosition::Nouvelle();
    MureDrapeauBleu(depart);
    depart.FixeCase(0, 0, Sergent + DecalageBleu);
    depart.FixeCase(9, 0, Lieutenant + DecalageBleu);
    depart.FixeCase(0, 2, Capitaine + DecalageBleu);
    depart.FixeCase(9, 2, Sergent + DecalageBleu);
    depart.FixeCase(0, 9, Drapeau);
    depart.FixeCase(1, 9, Bombe);
    depart.FixeCase(0, 8, Bombe);
    depart.FixeCase(4, 7, Demineur);
    depart.FixeCase(6, 8, Demineur);
    depart.FixeCase(0, 6, Eclaireur);
    depart.FixeCase(8, 6, Sergent);
    depart.FixeCase(5, 8, Marechal);
    for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(depart, couleur);
    depart.Joueur = JoueurRouge;
    const TJoueurNavette navette;
    const TJoueurPassif passif;
    for (const TJoueur* attente :
         {static_cast<const TJoueur*>(&navette), static_cast<const TJoueur*>(&passif)})
        for (int niveau : {nvMoyen, nvDifficile})
            for (std::uint64_t graine = 0; graine < 3; ++graine) {
                const auto [attaque, ouverture] =
                    Progres(depart, SansHorloge(niveau), *attente, graine, 200);
                const std::string cas = attente->Nom() + ", level " + std::to_string(niveau) +
                                        ", seed " + std::to_string(graine);
                EXPECT_GE(attaque, 0) << cas;
                EXPECT_LT(attaque, 120) << cas;
                EXPECT_GE(ouverture, 0) << "wall opened or flag taken, " << cas;
            }
}

// The same walled flag with two more bombs away from it, at (0,1) and (8,2): ten still blue
// pieces in all, three of them on the back row beside the flag. Red's miners may open a bomb
// that guards nothing first, but within a bounded number of moves red opens the wall around
// the flag or takes it.
TEST(Ordinateur, OpensAWalledFlagWhenBombsAwayFromItLookLikeAWallToo) {
    TPosition depart = TPosition::Nouvelle();
    MureDrapeauBleu(depart);
    depart.FixeCase(0, 0, Sergent + DecalageBleu);
    depart.FixeCase(9, 0, Lieutenant + DecalageBleu);
    depart.FixeCase(0, 2, Capitaine + DecalageBleu);
    depart.FixeCase(9, 2, Sergent + DecalageBleu);
    depart.FixeCase(0, 1, Bombe + DecalageBleu);
    depart.FixeCase(8, 2, Bombe + DecalageBleu);
    depart.FixeCase(0, 9, Drapeau);
    depart.FixeCase(1, 9, Bombe);
    depart.FixeCase(0, 8, Bombe);
    depart.FixeCase(4, 7, Demineur);
    depart.FixeCase(6, 8, Demineur);
    depart.FixeCase(0, 6, Eclaireur);
    depart.FixeCase(8, 6, Sergent);
    depart.FixeCase(5, 8, Marechal);
    for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(depart, couleur);
    depart.Joueur = JoueurRouge;
    const std::vector<int> mur = {3 * 10 + 0, 5 * 10 + 0, 4 * 10 + 1, 4 * 10 + 0};
    const TJoueurNavette navette;
    const TJoueurPassif passif;
    for (const TJoueur* attente :
         {static_cast<const TJoueur*>(&navette), static_cast<const TJoueur*>(&passif)})
        for (int niveau : {nvMoyen, nvDifficile})
            for (std::uint64_t graine = 0; graine < 3; ++graine) {
                const int ouverture =
                    Progres(depart, SansHorloge(niveau), *attente, graine, 400, mur).second;
                EXPECT_GE(ouverture, 0) << "wall opened or flag taken, " << attente->Nom()
                                        << ", level " << niveau << ", seed " << graine;
            }
}

// How a game from `depart` between red's computer and `attente` (blue) ends: the winner
// (CouleurAucune when nobody won within `coupsMax` moves of both sides), whether the loser
// was left with no move, and the moves played.
struct TIssuePartie {
    int vainqueur = CouleurAucune;
    bool blocage = false;
    int coups = 0;
};
TIssuePartie JusquAuBout(const TPosition& depart, const TReglagesOrdinateur& reglages,
                         const TJoueur& attente, std::uint64_t graine, int coupsMax) {
    TArbitre arbitre(depart);
    TVue vues[3] = {TVue(CouleurRouge), arbitre.VueDepart(CouleurRouge),
                    arbitre.VueDepart(CouleurBleue)};
    const TOrdinateur rouge(reglages);
    TAlea alea(graine);
    TIssuePartie fin;
    while (arbitre.Fin() == TFinPartie::EnCours && fin.coups < coupsMax) {
        const int trait = arbitre.Trait();
        const auto m = trait == CouleurRouge ? rouge.Choisit(vues[trait], alea.Suivant())
                                             : attente.Choisit(vues[trait], alea.Suivant());
        if (!m || arbitre.Verifie(trait, *m) != Verif::Permis) {
            ADD_FAILURE() << "no legal move, colour " << trait << ", move " << fin.coups;
            break;
        }
        const TReponseArbitre reponse = arbitre.Joue(trait, *m);
        for (int couleur : {CouleurRouge, CouleurBleue})
            EXPECT_TRUE(vues[couleur].Applique(reponse.evenement));
        ++fin.coups;
    }
    fin.vainqueur = arbitre.Vainqueur();
    fin.blocage = arbitre.Fin() == TFinPartie::Blocage;
    return fin;
}

// Blue walls its flag with bombs on its back row and never attacks. Red has no miner left: it
// can only win by leaving blue no piece that can move, and all of blue's pieces but one may
// never move (they hide among the bombs). Or red has miners, and before the wall stands a
// blue colonel that nothing of red's beats. Red does not shuffle until the move limit: it
// goes after blue's pieces that can move and wins within a bounded number of moves, by
// blockage when it has no miner.
TEST(Ordinateur, PlaysForTheEnemysLastMovablePieceWhenTheFlagIsOutOfReach) {
    struct TPiece {
        int colonne, ligne, code;
    };
    struct TCas {
        const char* nom;
        std::vector<TPiece> rouges, bleues;
        bool blocageSeulement; // red has no way to the flag: it can only win by blockage
    };
    const TCas cas[] = {
        {"no miner left",
         {{2, 6, Colonel}, {5, 7, Commandant}, {7, 6, Capitaine}, {8, 8, Sergent}},
         {{1, 2, Capitaine + DecalageBleu},
          {7, 1, Lieutenant + DecalageBleu},
          {8, 3, Sergent + DecalageBleu},
          {0, 0, Eclaireur + DecalageBleu}},
         true},
        {"miners that no piece of red can escort",
         {{2, 6, Commandant}, {5, 7, Demineur}, {6, 8, Demineur}, {7, 6, Capitaine}},
         {{4, 2, Colonel + DecalageBleu},
          {8, 1, Lieutenant + DecalageBleu},
          {0, 2, Sergent + DecalageBleu}},
         false},
    };
    const TJoueurNavette navette;
    const TJoueurPassif passif;
    for (const TCas& c : cas)
        for (const TJoueur* attente :
             {static_cast<const TJoueur*>(&navette), static_cast<const TJoueur*>(&passif)})
            for (const auto& [niveau, graine] :
                 {std::pair{nvMoyen, 0}, std::pair{nvMoyen, 1}, std::pair{nvDifficile, 2}}) {
                SCOPED_TRACE(std::string(c.nom) + ", " + attente->Nom() + ", level " +
                             std::to_string(niveau) + ", seed " + std::to_string(graine));
                TPosition depart = TPosition::Nouvelle();
                MureDrapeauBleu(depart);
                depart.FixeCase(6, 0, Bombe + DecalageBleu);
                depart.FixeCase(9, 0, Bombe + DecalageBleu);
                for (const TPiece& b : c.bleues) depart.FixeCase(b.colonne, b.ligne, b.code);
                depart.FixeCase(0, 9, Drapeau);
                depart.FixeCase(1, 9, Bombe);
                depart.FixeCase(0, 8, Bombe);
                for (const TPiece& r : c.rouges) depart.FixeCase(r.colonne, r.ligne, r.code);
                for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(depart, couleur);
                depart.Joueur = JoueurRouge;
                const TIssuePartie fin =
                    JusquAuBout(depart, SansHorloge(niveau), *attente, graine, 1200);
                EXPECT_EQ(fin.vainqueur, CouleurRouge) << "after " << fin.coups << " moves";
                if (c.blocageSeulement) {
                    EXPECT_TRUE(fin.blocage);
                }
            }
}

// Each of the levels Moyen and Difficile with the seeds 0 .. graines − 1, named in the
// messages after `nom`.
template <typename F> void ChaqueNiveauEtGraine(const std::string& nom, int graines, const F& f) {
    for (int niveau : {nvMoyen, nvDifficile})
        for (std::uint64_t graine = 0; graine < std::uint64_t(graines); ++graine) {
            SCOPED_TRACE(nom + ", level " + std::to_string(niveau) + ", seed " +
                         std::to_string(graine));
            f(niveau, graine);
        }
}

// Blue's flag walled at (4,0) and a blue sergeant still in its corner at (9,0); red's flag in
// its own corner at (0,9).
TPosition DrapeauMureEtSergent() {
    TPosition p = TPosition::Nouvelle();
    MureDrapeauBleu(p);
    p.FixeCase(9, 0, Sergent + DecalageBleu);
    p.FixeCase(0, 9, Drapeau);
    return p;
}

// A miner finds its way to a walled flag: blue's wall at (3,0), (5,0) and (4,1) around its
// flag, blue never attacks and a known blue colonel, which nothing of red's beats, stands
// still in front of the wall or beside the way; red's miners start behind a wall of red's
// own bombs, or behind red's own pieces. Within a bounded number of moves a miner opens the
// wall or red takes the flag: the miners go round the guard and what stands in their way.
TEST(Ordinateur, AMinerFindsItsWayPastAKnownGuardAndItsOwnPieces) {
    struct TPiece {
        int colonne, ligne, code;
    };
    struct TCas {
        const char* nom;
        TPiece garde;               // the known blue colonel
        std::vector<TPiece> rouges; // red's pieces besides its flag in its corner
    };
    const TCas cas[] = {
        {"colonel before the wall, miner at the front",
         {4, 3, Colonel + DecalageBleu},
         {{4, 6, Demineur}, {1, 6, Capitaine}, {8, 8, Sergent}}},
        {"colonel beside the way, miner behind its own bombs",
         {8, 3, Colonel + DecalageBleu},
         {{8, 8, Demineur}, {8, 7, Bombe}, {9, 7, Bombe}, {9, 8, Bombe}, {1, 6, Capitaine}}},
        {"colonel before the wall, miner behind its own pieces",
         {4, 3, Colonel + DecalageBleu},
         {{4, 8, Demineur}, {4, 7, Capitaine}, {3, 8, Lieutenant}, {5, 8, Sergent}}},
    };
    const TJoueurNavette navette;
    for (const TCas& c : cas)
        ChaqueNiveauEtGraine(c.nom, 2, [&](int niveau, std::uint64_t graine) {
            TPosition depart = DrapeauMureEtSergent();
            depart.FixeCase(c.garde.colonne, c.garde.ligne, c.garde.code);
            depart.FixeCase(1, 9, Bombe);
            depart.FixeCase(0, 8, Bombe);
            for (const TPiece& r : c.rouges) depart.FixeCase(r.colonne, r.ligne, r.code);
            for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(depart, couleur);
            depart.Joueur = JoueurRouge;
            const int ouverture = Progres(depart, SansHorloge(niveau), navette, graine, 300,
                                          {3 * 10 + 0, 5 * 10 + 0, 4 * 10 + 1, 4 * 10 + 0},
                                          {c.garde.colonne * 10 + c.garde.ligne})
                                      .second;
            EXPECT_GE(ouverture, 0) << "wall opened or flag taken";
        });
}

// Blue's flag is walled at (4,0) and its only other piece stands far from red's. Red's miner
// waits where it is while red's strongest piece on the way is far behind it (that piece goes
// first: a miner alone in front is what a waiting guard strikes), and walks on when red has
// no such piece at all.
TEST(Ordinateur, AMinerDoesNotWalkAheadOfItsEscort) {
    struct TCas {
        const char* nom;
        int escorte;  // the code of red's other piece, at (9,9)
        bool devance; // the miner walks towards the flag
    };
    const TCas cas[] = {
        {"captain far behind", Capitaine, false},
        {"marshal far behind", Marechal, false},
        {"only a sergeant", Sergent, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TPosition p = TPosition::Nouvelle();
        MureDrapeauBleu(p);
        p.FixeCase(9, 2, Sergent + DecalageBleu);
        p.FixeCase(0, 9, Drapeau);
        p.FixeCase(4, 6, Demineur);
        p.FixeCase(9, 9, c.escorte);
        for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(p, couleur);
        p.Joueur = JoueurRouge;
        const TVue vue = TVue::Initiale(p, CouleurRouge);
        for (int niveau : {nvMoyen, nvDifficile}) {
            SCOPED_TRACE("level " + std::to_string(niveau));
            const TOrdinateur ordinateur(SansHorloge(niveau));
            ChaqueGraine(
                4, [&](std::uint64_t s) { return ordinateur.Choisit(vue, s); },
                [&](const TCoup& m) {
                    const bool mineur = m.colonneDepart == 4 && m.ligneDepart == 6;
                    if (c.devance)
                        EXPECT_TRUE(mineur && m.ligneArrivee == 5) << "the miner walks on";
                    else
                        EXPECT_FALSE(mineur) << "the miner waits";
                });
        }
    }
}

// A blue piece whose rank red knows stands away from red's way to the flag; blue shuffles
// another piece at its back. Red's nearest piece that beats it goes after it and takes it
// within a few moves.
TEST(Ordinateur, HuntsDownAKnownPieceItBeats) {
    struct TCas {
        const char* nom;
        int chasseur, gibier; // red's hunter at (4,7); blue's known piece at (9,6)
    };
    const TCas cas[] = {
        {"general after a colonel", General, Colonel},
        {"colonel after a captain", Colonel, Capitaine},
    };
    const TJoueurNavette navette;
    for (const TCas& c : cas)
        ChaqueNiveauEtGraine(c.nom, 2, [&](int niveau, std::uint64_t graine) {
            TPosition p = DrapeauMureEtSergent();
            p.FixeCase(9, 6, c.gibier + DecalageBleu);
            p.FixeCase(1, 8, Sergent);
            p.FixeCase(4, 7, c.chasseur);
            for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(p, couleur);
            p.Joueur = JoueurRouge;
            TVue rouge = TVue::Initiale(p, CouleurRouge);
            rouge.Revele(9, 6, c.gibier + DecalageBleu);
            TVue bleu = TVue::Initiale(p, CouleurBleue);
            const TOrdinateur ordinateur(SansHorloge(niveau));
            TAlea alea(graine);
            int prise = -1;
            for (int coup = 0; coup < 12 && prise < 0; ++coup) {
                const auto m = ordinateur.Choisit(rouge, alea.Suivant());
                ASSERT_TRUE(m);
                if (m->colonneArrivee == 9 && m->ligneArrivee == 6 &&
                    p.Case(m->colonneDepart, m->ligneDepart) == c.chasseur)
                    prise = coup;
                const TEvenement e = Joue(p, *m);
                ASSERT_TRUE(rouge.Applique(e));
                ASSERT_TRUE(bleu.Applique(e));
                const auto r = navette.Choisit(bleu, alea.Suivant());
                ASSERT_TRUE(r);
                const TEvenement eb = Joue(p, *r);
                ASSERT_TRUE(rouge.Applique(eb));
                ASSERT_TRUE(bleu.Applique(eb));
            }
            EXPECT_GE(prise, 0) << "the hunter took the known piece";
        });
}

// A blue lieutenant struck red's marshal and lost: blue knows it now. Blue's sergeant comes
// down to stand beside it, and the piece red saw come out behind it stands beside the sergeant,
// a diagonal step from the marshal: blue's spy, the one piece that takes a marshal. Taking the
// sergeant would put the marshal beside the spy. The hard level takes a piece that came that
// close to its known marshal for the spy most likely, and keeps its marshal off the cells
// beside it.
TEST(Ordinateur, HardLevelKeepsItsKnownMarshalAwayFromAPieceThatCameUpToIt) {
    struct TPiece {
        int colonne, ligne, code;
    };
    constexpr int b = DecalageBleu;
    const TPiece pieces[] = {{0, 0, DrapeauBleu},  {1, 0, Bombe + b},     {0, 1, Bombe + b},
                             {3, 1, General + b},  {7, 1, Capitaine + b}, {8, 0, Lieutenant + b},
                             {9, 1, Demineur + b}, {6, 1, Eclaireur + b}, {4, 3, Lieutenant + b},
                             {4, 2, Sergent + b},  {5, 2, Espion + b},    {0, 9, Drapeau},
                             {1, 9, Bombe},        {0, 8, Bombe},         {4, 6, Marechal},
                             {9, 8, Sergent},      {8, 8, Lieutenant}};
    TPosition p = TPosition::Nouvelle();
    for (const TPiece& piece : pieces) p.FixeCase(piece.colonne, piece.ligne, piece.code);
    for (int couleur : {CouleurRouge, CouleurBleue}) RetireLeReste(p, couleur);
    p.Joueur = JoueurRouge;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    ASSERT_NO_FATAL_FAILURE(JoueCoups(
        p, vue,
        {Coup(9, 8, 9, 7), Coup(4, 3, 4, 4), Coup(8, 8, 8, 7), Coup(4, 4, 4, 5), Coup(9, 7, 9, 6),
         Coup(4, 5, 4, 6), Coup(8, 7, 8, 6), Coup(4, 2, 4, 3), Coup(9, 6, 9, 5), Coup(4, 3, 4, 4),
         Coup(8, 6, 8, 5), Coup(5, 2, 5, 3), Coup(9, 5, 9, 4), Coup(5, 3, 5, 4), Coup(8, 5, 8, 4),
         Coup(5, 4, 5, 5), Coup(9, 4, 9, 3), Coup(4, 4, 4, 5)}));
    ASSERT_EQ(p.Case(4, 6), Marechal);
    ASSERT_EQ(vue.Trait(), CouleurRouge);
    const TOrdinateur ordinateur(SansHorloge(nvDifficile));
    ChaqueGraine(
        6, [&](std::uint64_t s) { return ordinateur.Choisit(vue, s); },
        [&](const TCoup& m) {
            const bool marechal = m.colonneDepart == 4 && m.ligneDepart == 6;
            const int c = marechal ? m.colonneArrivee : 4;
            const int l = marechal ? m.ligneArrivee : 6;
            EXPECT_GT(std::abs(c - 5) + std::abs(l - 5), 1) << "the marshal beside the spy";
        });
}

// The computer goes and takes the flag of a player who never attacks, from either side.
TEST(Ordinateur, TakesTheFlagOfAPlayerWhoNeverAttacks) {
    const TJoueurOrdinateur ordinateur(nvMoyen);
    const TJoueurPassif passif;
    for (std::uint64_t graine : {1u, 2u}) {
        const int camp = graine % 2 ? CouleurRouge : CouleurBleue;
        const TResultatPartie r = camp == CouleurRouge ? JouePartie(ordinateur, passif, graine)
                                                       : JouePartie(passif, ordinateur, graine);
        EXPECT_EQ(r.vainqueur, camp) << "seed " << graine;
        EXPECT_FALSE(r.blocage) << "won by taking the flag, seed " << graine;
        EXPECT_LT(r.nbCoups, 1000) << "seed " << graine;
    }
}

// ---- The set-up ----

TEST(Placement, IsLegalWithTheFlagOnTheBackRowBehindBombsForEverySeed) {
    std::set<TPlacement> differents;
    for (int couleur : {CouleurRouge, CouleurBleue})
        for (std::uint64_t graine = 0; graine < 500; ++graine) {
            const TPlacement placement = ComposePlacement(couleur, graine);
            EXPECT_EQ(ComposePlacement(couleur, graine), placement) << "seeded";
            TPosition p = TPosition::Nouvelle();
            PosePlacement(p, couleur, placement);
            ASSERT_TRUE(PlacementLegal(p, couleur)) << "seed " << graine;
            ASSERT_NO_FATAL_FAILURE(AttendDrapeauDerriereBombes(p, couleur, graine));
            differents.insert(placement);
            EXPECT_NE(placement, PlacementSimple(couleur, graine));
        }
    EXPECT_EQ(differents.size(), 1000u) << "a different set-up for every seed";
}

TEST(Placement, RefusesASetUpWithAMissingOrMisplacedPiece) {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurBleue, ComposePlacement(CouleurBleue, 7));
    ASSERT_TRUE(PlacementLegal(p, CouleurBleue));
    TPosition manque = p;
    manque.FixeCase(5, 3, Vide);
    EXPECT_FALSE(PlacementLegal(manque, CouleurBleue));
    TPosition dehors = p;
    dehors.FixeCase(5, 5, dehors.Case(5, 3));
    dehors.FixeCase(5, 3, Vide);
    EXPECT_FALSE(PlacementLegal(dehors, CouleurBleue));
    TPosition doublon = p;
    doublon.FixeCase(5, 3, DrapeauBleu);
    EXPECT_FALSE(PlacementLegal(doublon, CouleurBleue));
}

// ---- Arena games ----

TEST(Arene, AGameBetweenTheComputerAndTheUniformPlayerEnds) {
    const TJoueurOrdinateur ordinateur;
    const TJoueurUniforme uniforme;
    for (int camp : {CouleurRouge, CouleurBleue}) {
        TPosition fin;
        TIssue derniere;
        auto suivi = [&](const TPosition& p, const TCoup&, const TIssue& issue) {
            fin = p;
            derniere = issue;
        };
        const TResultatPartie r =
            camp == CouleurRouge ? JouePartie(ordinateur, uniforme, 2024, CoupsMaxPartie, suivi)
                                 : JouePartie(uniforme, ordinateur, 2024, CoupsMaxPartie, suivi);
        EXPECT_EQ(r.coupsRefuses[CouleurRouge] + r.coupsRefuses[CouleurBleue], 0);
        EXPECT_EQ(r.vuesRefusees, 0);
        EXPECT_GT(r.nbCoups, 0);
        EXPECT_LE(r.nbCoups, CoupsMaxPartie);
        EXPECT_EQ(r.vainqueur, camp) << "the computer wins this game";
        EXPECT_LE(r.navetteMax[camp], TOrdinateur::NavetteMax);
        // How it ended: the kind that took the flag, and what each side lost, from the board
        // as the game left it.
        ASSERT_FALSE(r.blocage);
        ASSERT_TRUE(derniere.drapeauPris);
        EXPECT_EQ(r.preneur, Type(derniere.attaquant));
        for (int couleur : {CouleurRouge, CouleurBleue})
            for (int t = 1; t <= NbTypes; ++t) {
                int restants = 0;
                for (int c = 0; c < 10; ++c)
                    for (int l = 0; l < 10; ++l)
                        restants += EstPiece(fin.Case(c, l)) &&
                                    Couleur(fin.Case(c, l)) == couleur && Type(fin.Case(c, l)) == t;
                EXPECT_EQ(r.perdus[couleur][std::size_t(t)], NbParType[t] - restants)
                    << "colour " << couleur << ", kind " << t;
            }
        EXPECT_EQ(r.perdus[camp][Drapeau], 0);
        EXPECT_EQ(r.perdus[camp == CouleurRouge ? CouleurBleue : CouleurRouge][Drapeau], 1);
    }
}

TEST(Arene, NamesEveryPlayerAndEachLevel) {
    const char* noms[] = {"ordinateur",
                          "ordinateur:facile",
                          "ordinateur:moyen",
                          "ordinateur:difficile",
                          "uniforme",
                          "glouton",
                          "prudent",
                          "attentiste",
                          "muraille",
                          "cache",
                          "fuyard"};
    for (const char* nom : noms) {
        const auto j = CreeJoueur(nom);
        ASSERT_TRUE(j) << nom;
        EXPECT_EQ(j->Nom(), std::string(nom) == "ordinateur" ? "ordinateur:moyen" : nom);
    }
    for (const char* faux : {"", "ordinateur:", "ordinateur:expert", "Prudent"})
        EXPECT_FALSE(CreeJoueur(faux)) << faux;
}

TEST(Prudent, KeepsItsFlagOnTheBackRowBehindBombs) {
    const TJoueurPrudent prudent;
    for (int couleur : {CouleurRouge, CouleurBleue})
        for (std::uint64_t graine = 0; graine < 100; ++graine) {
            TPosition p = TPosition::Nouvelle();
            PosePlacement(p, couleur, prudent.Placement(couleur, graine));
            ASSERT_TRUE(PlacementLegal(p, couleur)) << "seed " << graine;
            ASSERT_NO_FATAL_FAILURE(AttendDrapeauDerriereBombes(p, couleur, graine));
        }
}

// What the careful player expects of an attack follows what the target can still be.
TEST(Prudent, ExpectsFromAnAttackWhatTheTargetCanStillBe) {
    TPosition p = Depart(8);
    TVue rouge = TVue::Initiale(p, CouleurRouge);
    // A still piece may be a bomb.
    const double marechalImmobile = TJoueurPrudent::GainAttendu(rouge, Marechal, 0, 3);
    // Blue's piece in column 0 moves: no longer a bomb nor the flag.
    ASSERT_TRUE(rouge.Applique(Joue(p, Coup(0, 6, 0, 5))));
    TCoup coups[Regles::MaxCoups];
    const int nb = Regles::GenereCoups(p, CouleurBleue, coups);
    TCoup pas{};
    bool trouve = false;
    for (int i = 0; i < nb && !trouve; ++i)
        if (coups[i].ligneArrivee == coups[i].ligneDepart + 1 &&
            p.Libre(coups[i].colonneArrivee, coups[i].ligneArrivee)) {
            pas = coups[i];
            trouve = true;
        }
    ASSERT_TRUE(trouve);
    ASSERT_TRUE(rouge.Applique(Joue(p, pas)));
    const double marechalMobile =
        TJoueurPrudent::GainAttendu(rouge, Marechal, pas.colonneArrivee, pas.ligneArrivee);
    EXPECT_NE(marechalMobile, marechalImmobile) << "no bomb nor flag among the pieces that moved";
    EXPECT_GT(marechalMobile, 0) << "an attacking marshal beats every movable kind but its peer";
    // A revealed piece: the exchange is known.
    rouge.Revele(pas.colonneArrivee, pas.ligneArrivee, Capitaine + DecalageBleu);
    EXPECT_GT(TJoueurPrudent::GainAttendu(rouge, Colonel, pas.colonneArrivee, pas.ligneArrivee), 0);
    EXPECT_LT(TJoueurPrudent::GainAttendu(rouge, Sergent, pas.colonneArrivee, pas.ligneArrivee), 0);
}

// Beside a known stronger enemy piece, the careful player steps its piece away.
TEST(Prudent, StepsAwayFromAKnownStrongerPiece) {
    TPosition p = TPosition::Nouvelle();
    p.FixeCase(0, 0, DrapeauBleu);
    p.FixeCase(5, 4, General + DecalageBleu);
    p.FixeCase(9, 9, Drapeau);
    p.FixeCase(5, 5, Capitaine);
    p.FixeCase(0, 9, Sergent);
    p.Joueur = JoueurRouge;
    TVue vue = TVue::Initiale(p, CouleurRouge);
    vue.Revele(5, 4, General + DecalageBleu);
    ChaqueGraine(
        8, [&](std::uint64_t s) { return TJoueurPrudent().Choisit(vue, s); },
        [](const TCoup& m) {
            EXPECT_EQ(m.colonneDepart, 5);
            EXPECT_EQ(m.ligneDepart, 5);
            EXPECT_NE(m.ligneArrivee, 4) << "never onto the general";
        });
}

TEST(Arene, TheSimplePlayersUseThePlainPlacementAndEveryGameEnds) {
    const TJoueurGlouton glouton;
    const TJoueurUniforme uniforme;
    for (std::uint64_t graine = 0; graine < 3; ++graine) {
        for (int couleur : {CouleurRouge, CouleurBleue}) {
            TPosition p = TPosition::Nouvelle();
            PosePlacement(p, couleur, glouton.Placement(couleur, graine));
            EXPECT_TRUE(PlacementLegal(p, couleur));
        }
        const TResultatPartie r = JouePartie(glouton, uniforme, graine);
        EXPECT_EQ(r.coupsRefuses[CouleurRouge] + r.coupsRefuses[CouleurBleue], 0);
        EXPECT_EQ(r.vuesRefusees, 0);
        EXPECT_TRUE(r.vainqueur != CouleurAucune || r.nbCoups == CoupsMaxPartie);
    }
}

// The waiting players set up legally, each as it says: the wall's keeper with its flag on the
// back row and bombs on every side, the hider with its flag off the back row and no bomb
// beside it; and a game between two of them ends or reaches the limit without a fault, with
// no piece of theirs ever past the middle of the board.
TEST(Attente, SetsUpAsItSaysAndStaysAtHome) {
    struct TCas {
        TJoueurAttente::TManiere maniere;
        bool drapeauDerriere; // the flag on the back row
        bool muree;           // bombs on every side of the flag on the board
        bool nue;             // no bomb beside the flag
    };
    const TCas cas[] = {{TJoueurAttente::Attentiste, true, false, false},
                        {TJoueurAttente::Muraille, true, true, false},
                        {TJoueurAttente::Cache, false, false, true},
                        {TJoueurAttente::Fuyard, true, false, false}};
    for (const TCas& k : cas) {
        const TJoueurAttente joueur(k.maniere);
        for (int couleur : {CouleurRouge, CouleurBleue})
            for (std::uint64_t graine = 0; graine < 50; ++graine) {
                TPosition p = TPosition::Nouvelle();
                PosePlacement(p, couleur, joueur.Placement(couleur, graine));
                ASSERT_TRUE(PlacementLegal(p, couleur)) << joueur.Nom() << ", seed " << graine;
                EXPECT_EQ(joueur.Placement(couleur, graine), joueur.Placement(couleur, graine));
                const int decalage = couleur == CouleurRouge ? 0 : DecalageBleu;
                int fc = -1, fl = -1;
                for (int c = 0; c < 10; ++c)
                    for (int l = 0; l < 10; ++l)
                        if (p.Case(c, l) == Drapeau + decalage) fc = c, fl = l;
                ASSERT_GE(fc, 0);
                const int arriere = couleur == CouleurRouge ? 9 : 0;
                EXPECT_EQ(fl == arriere, k.drapeauDerriere) << joueur.Nom() << ", seed " << graine;
                int bombes = 0, voisins = 0;
                for (const auto& [vc, vl] : {std::pair{fc - 1, fl}, std::pair{fc + 1, fl},
                                             std::pair{fc, fl - 1}, std::pair{fc, fl + 1}}) {
                    if (!Grille::DansPlateau(vc, vl)) continue;
                    ++voisins;
                    bombes += p.Case(vc, vl) == Bombe + decalage;
                }
                if (k.muree) {
                    EXPECT_EQ(bombes, voisins) << joueur.Nom() << ", seed " << graine;
                }
                if (k.nue) {
                    EXPECT_EQ(bombes, 0) << joueur.Nom() << ", seed " << graine;
                }
            }
    }
    const TJoueurAttente rouge(TJoueurAttente::Attentiste), bleu(TJoueurAttente::Fuyard);
    bool dehors = false;
    auto suivi = [&](const TPosition& p, const TCoup&, const TIssue&) {
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 10; ++l) {
                const int code = p.Case(c, l);
                if (EstPiece(code) && (EstRouge(code) ? l < 5 : l > 4)) dehors = true;
            }
    };
    const TResultatPartie r = JouePartie(rouge, bleu, 7, 300, suivi);
    EXPECT_EQ(r.coupsRefuses[CouleurRouge] + r.coupsRefuses[CouleurBleue], 0);
    EXPECT_EQ(r.vuesRefusees, 0);
    EXPECT_FALSE(dehors) << "neither comes past the middle";
}

} // namespace
