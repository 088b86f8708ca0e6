// SPDX-License-Identifier: GPL-3.0-or-later
// The referee of a game, with no Qt: it checks, plays, counts and records the moves, tells
// each side what it may know and ends the game; arena games played on it are the games the
// rules alone give.

#include "core/Arbitre.h"
#include "game/ia/Alea.h"
#include "game/ia/Placement.h"
#include "tests/core/Positions.h"
#include "tools/arene/Match.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Codes;
using namespace TestsNoyau;

// A board with the given pieces {code, column, row} in red's view, `joueur` to move.
TPosition Position(std::initializer_list<std::array<int, 3>> pieces,
                   unsigned char joueur = JoueurRouge) {
    // Each piece is written as code, column, row, while FixeCase takes column, row, code, hence
    // the indices 1, 2, 0. {Sergent, 9, 1} puts a sergeant in column 9, row 1.
    TPosition p = TPosition::Nouvelle();
    for (const auto& piece : pieces) p.FixeCase(piece[1], piece[2], piece[0]);
    p.Joueur = joueur;
    return p;
}

// A short game on a small board: red's scout, miner and flag, blue's sergeant, bomb and flag.
TPosition Petite() {
    return Position({{Eclaireur, 0, 9},
                     {Demineur, 5, 8},
                     {DrapeauRouge, 9, 9},
                     {Sergent + DecalageBleu, 0, 1},
                     {Bombe + DecalageBleu, 5, 0},
                     {DrapeauBleu, 9, 0}});
}

// The arena's game as it was played with the rules alone, before the referee existed: the
// same players, seeds and draws, each move checked against the real legal moves.
struct TPartieReference {
    std::vector<TCoup> coups;
    // Stays CouleurAucune when the move limit stops the game before a flag falls or a side is
    // blocked.
    int vainqueur = CouleurAucune;
    // True only when the loser had no move left; a captured flag leaves it false.
    bool blocage = false;
};
// Plays one game with Regles and the two views alone. The random draws must keep their order:
// red's placement, blue's placement, then one draw for each move asked. One draw more or less
// shifts the later ones, and the moves then differ from those of JouePartie with the same seed.
TPartieReference JoueReference(const TJoueur& rouge, const TJoueur& bleu, std::uint64_t graine,
                               int coupsMax) {
    TPartieReference r;
    TAlea alea(graine);
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurRouge, rouge.Placement(CouleurRouge, alea.Suivant()));
    PosePlacement(p, CouleurBleue, bleu.Placement(CouleurBleue, alea.Suivant()));
    p.Joueur = JoueurRouge;
    // Views and players are indexed by colour, so slot 0 is a filler. Each player is given the
    // view of its own colour and does not see p.
    TVue vues[3] = {TVue(CouleurRouge), TVue::Initiale(p, CouleurRouge),
                    TVue::Initiale(p, CouleurBleue)};
    const TJoueur* joueurs[3] = {nullptr, &rouge, &bleu};
    int trait = CouleurRouge;
    // The limit is tested before the blocked side: a side that becomes blocked on the very last
    // allowed move leaves the game without a winner here.
    while (int(r.coups.size()) < coupsMax) {
        const int autre = trait == CouleurRouge ? CouleurBleue : CouleurRouge;
        // This check comes before the draw for the move, so a blocked side uses up no random
        // number.
        if (!Regles::PeutJouer(p, trait)) {
            r.vainqueur = autre;
            r.blocage = true;
            return r;
        }
        const std::optional<TCoup> choix = joueurs[trait]->Choisit(vues[trait], alea.Suivant());
        if (!choix) {
            ADD_FAILURE() << "no move although the side can move";
            return r;
        }
        const TCoup m = *choix;
        const TIssue issue =
            Regles::Joue(p, m.colonneDepart, m.ligneDepart, m.colonneArrivee, m.ligneArrivee);
        const TEvenement e = EvenementPublic(m, issue);
        // Both views take the same public event, the mover's too. A view left behind would make
        // its player choose on an old board.
        vues[CouleurRouge].Applique(e);
        vues[CouleurBleue].Applique(e);
        r.coups.push_back(m);
        // The winner is read before the turn passes, while trait still names the side that
        // captured the flag.
        if (issue.drapeauPris) {
            r.vainqueur = trait;
            return r;
        }
        // The turn is held twice, as a colour in trait and as a player in p.Joueur, and both must
        // change together.
        trait = autre;
        p.Joueur = JoueurDeCouleur(trait);
    }
    return r;
}

} // namespace

// The scout runs four cells up its empty column, from row 9 to row 5, and stops well short of the
// sergeant in row 1. The answer holds two accounts of the move: the issue with the real code, and
// the public event, where the code stays Vide because nothing was attacked.
TEST(Arbitre, PlaysAMoveCountsItRecordsItAndPassesTheTurn) {
    TArbitre arbitre(Petite());
    ASSERT_EQ(arbitre.Trait(), CouleurRouge);
    const TReponseArbitre r = arbitre.Joue(CouleurRouge, Coup(0, 9, 0, 5));
    ASSERT_EQ(r.verification, Verif::Permis);
    EXPECT_EQ(arbitre.Position().Case(0, 5), Eclaireur);
    EXPECT_EQ(arbitre.Position().Case(0, 9), Vide);
    EXPECT_EQ(arbitre.Trait(), CouleurBleue);
    EXPECT_EQ(arbitre.Compteurs().Deplacements, 1);
    // The side that moved knows its piece; the other side is told only the move.
    EXPECT_EQ(r.issue.attaquant, Eclaireur);
    EXPECT_FALSE(r.evenement.attaque);
    EXPECT_EQ(r.evenement.codeAttaquant, Vide);
    ASSERT_EQ(arbitre.Coups().size(), 1u);
    // A record is the move, the code of the piece that moved and the outcome, which for a move
    // without a fight is Issue::Deplacement.
    EXPECT_EQ(arbitre.Coups()[0], (TCoupJoue{Coup(0, 9, 0, 5), Eclaireur, Issue::Deplacement}));
    EXPECT_EQ(arbitre.Fin(), TFinPartie::EnCours);
}

// Red's scout stops in row 2, just in front of the sergeant in row 1, so blue can attack with a
// single step. The sergeant outranks the scout: the attacker wins, and the point goes to blue, the
// side of the winning piece.
TEST(Arbitre, AFightShowsBothCodesToBothSidesAndCountsTheWinner) {
    TArbitre arbitre(Petite());
    ASSERT_EQ(arbitre.Joue(CouleurRouge, Coup(0, 9, 0, 2)).verification, Verif::Permis);
    const TReponseArbitre r = arbitre.Joue(CouleurBleue, Coup(0, 1, 0, 2));
    ASSERT_EQ(r.verification, Verif::Permis);
    EXPECT_TRUE(r.evenement.attaque);
    EXPECT_EQ(r.evenement.codeAttaquant, Sergent + DecalageBleu);
    EXPECT_EQ(r.evenement.codeDefenseur, Eclaireur);
    EXPECT_EQ(r.issue.combat, Combat::Gagne);
    EXPECT_EQ(arbitre.Compteurs().VictoiresBleues, 1);
    EXPECT_EQ(arbitre.Compteurs().VictoiresRouges, 0);
    // When the attacker wins, the recorded outcome is the code of the piece that fell, here the
    // scout.
    EXPECT_EQ(arbitre.Coups().back().resultat, Eclaireur);
}

TEST(Arbitre, RefusesAMoveOutOfTurnAnIllegalMoveAndAnEnemyPieceAndChangesNothing) {
    struct TCas {
        const char* quoi;
        int couleur;
        TCoup coup;
        int attendu;
    };
    // The first case would be a legal step if it were blue's turn, so the turn alone refuses it. A
    // piece of the other colour gets the same HorsTour. The empty origin aims at the miner's cell
    // on purpose: between two empty cells the rules answer Rien and not Coordonnees.
    const TCas cas[] = {
        {"blue moves while red is in turn", CouleurBleue, Coup(0, 1, 0, 2), Verif::HorsTour},
        {"red moves a blue piece", CouleurRouge, Coup(0, 1, 0, 2), Verif::HorsTour},
        {"red's flag moves", CouleurRouge, Coup(9, 9, 9, 8), Verif::Immobile},
        {"red's miner goes two cells", CouleurRouge, Coup(5, 8, 5, 6), Verif::UneCase},
        {"red's scout turns a corner", CouleurRouge, Coup(0, 9, 1, 8), Verif::UnSens},
        {"red's scout jumps the sergeant", CouleurRouge, Coup(0, 9, 0, 0), Verif::Saut},
        {"an empty origin", CouleurRouge, Coup(4, 3, 5, 8), Verif::Coordonnees},
        {"a reserve cell", CouleurRouge, Coup(10, 9, 9, 9), Verif::Coordonnees},
        {"onto its own piece", CouleurRouge, Coup(9, 9, 9, 9), Verif::Rien},
    };
    for (const TCas& c : cas) {
        // A new referee for each case, so that a move wrongly accepted in one case cannot disturb
        // the next.
        TArbitre arbitre(Petite());
        const TPosition avant = arbitre.Position();
        const TReponseArbitre r = arbitre.Joue(c.couleur, c.coup);
        EXPECT_EQ(r.verification, c.attendu) << c.quoi;
        EXPECT_EQ(arbitre.Position(), avant) << c.quoi;
        EXPECT_TRUE(arbitre.Coups().empty()) << c.quoi;
        EXPECT_EQ(arbitre.Compteurs().Deplacements, 0) << c.quoi;
        EXPECT_EQ(arbitre.Trait(), CouleurRouge) << c.quoi;
    }
}

// Blue keeps a sergeant that can still move, so the end can come only from the flag and not from a
// blocked side.
TEST(Arbitre, TakingTheFlagEndsTheGameAndNothingMoreIsPlayed) {
    TArbitre arbitre(Position({{Sergent, 9, 1},
                               {DrapeauRouge, 0, 9},
                               {DrapeauBleu, 9, 0},
                               {Sergent + DecalageBleu, 3, 0}}));
    const TReponseArbitre r = arbitre.Joue(CouleurRouge, Coup(9, 1, 9, 0));
    ASSERT_EQ(r.verification, Verif::Permis);
    EXPECT_TRUE(r.issue.drapeauPris);
    EXPECT_EQ(arbitre.Fin(), TFinPartie::Drapeau);
    EXPECT_EQ(arbitre.Vainqueur(), CouleurRouge);
    // Blue would be next and this step onto an empty cell would be legal in a running game.
    // HorsTour therefore comes from the end of the game, and the list of legal moves is empty for
    // the same reason.
    EXPECT_EQ(arbitre.Joue(CouleurBleue, Coup(3, 0, 3, 1)).verification, Verif::HorsTour);
    TCoup coups[Regles::MaxCoups];
    EXPECT_EQ(arbitre.CoupsLegaux(coups), 0);
}

TEST(Arbitre, ASideLeftWithoutAMoveLoses) {
    // Blue's scout is its only piece that moves; red takes it, blue is left with a bomb and
    // its flag.
    TArbitre arbitre(Position({{Marechal, 4, 6},
                               {DrapeauRouge, 0, 9},
                               {Eclaireur + DecalageBleu, 4, 5},
                               {Bombe + DecalageBleu, 8, 0},
                               {DrapeauBleu, 9, 0}}));
    // The marshal takes the scout. The referee looks for a blocked side as part of this same move:
    // blue does not have to try a move before the game is over.
    ASSERT_EQ(arbitre.Joue(CouleurRouge, Coup(4, 6, 4, 5)).verification, Verif::Permis);
    EXPECT_EQ(arbitre.Fin(), TFinPartie::Blocage);
    EXPECT_EQ(arbitre.Vainqueur(), CouleurRouge);
    // A position whose side to move cannot move is over from the start.
    TArbitre bloque(
        Position({{Bombe, 0, 9}, {DrapeauRouge, 1, 9}, {Sergent + DecalageBleu, 5, 0}}));
    EXPECT_EQ(bloque.Fin(), TFinPartie::Blocage);
    EXPECT_EQ(bloque.Vainqueur(), CouleurBleue);
}

// The two views use the same cell coordinates: the sergeant is at column 0, row 1 for blue as
// well, and only what the cell shows changes, its code for its owner and a blank face for the
// enemy.
TEST(Arbitre, TheViewsAtTheStartHideTheEnemyCodes) {
    const TArbitre arbitre(Petite());
    const TVue rouge = arbitre.VueDepart(CouleurRouge);
    EXPECT_EQ(rouge.Case(0, 9), Eclaireur);
    EXPECT_EQ(rouge.Case(0, 1), FaceBleue);
    const TVue bleu = arbitre.VueDepart(CouleurBleue);
    EXPECT_EQ(bleu.Case(0, 1), Sergent + DecalageBleu);
    EXPECT_EQ(bleu.Case(9, 9), FaceRouge);
}

// Plays a real game, keeps a copy of the position after each move, then rebuilds each of them from
// the start position and the record. This is what lets a recorded game be shown at any of its
// moves.
TEST(Arbitre, ThePositionAfterNRecordedMovesIsThePositionOfTheGameThen) {
    const TJoueurUniforme uniforme;
    const TJoueurGlouton glouton;
    TAlea alea(7);
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, CouleurRouge, uniforme.Placement(CouleurRouge, alea.Suivant()));
    PosePlacement(p, CouleurBleue, glouton.Placement(CouleurBleue, alea.Suivant()));
    TArbitre arbitre(p);
    // Entry n is the position after n moves; entry 0 is the start, so there is one more position
    // than there are moves.
    std::vector<TPosition> positions{arbitre.Position()};
    TVue vues[3] = {TVue(CouleurRouge), arbitre.VueDepart(CouleurRouge),
                    arbitre.VueDepart(CouleurBleue)};
    // The limit of 300 moves bounds the test when neither side wins.
    while (arbitre.Fin() == TFinPartie::EnCours && arbitre.Coups().size() < 300) {
        const int trait = arbitre.Trait();
        const TJoueur& joueur = trait == CouleurRouge ? static_cast<const TJoueur&>(uniforme)
                                                      : static_cast<const TJoueur&>(glouton);
        const std::optional<TCoup> m = joueur.Choisit(vues[trait], alea.Suivant());
        ASSERT_TRUE(m);
        const TReponseArbitre r = arbitre.Joue(trait, *m);
        ASSERT_EQ(r.verification, Verif::Permis);
        // The public event must fit both views, and must be applied before the next choice, which
        // reads them.
        for (int couleur : {CouleurRouge, CouleurBleue})
            ASSERT_TRUE(vues[couleur].Applique(r.evenement));
        positions.push_back(arbitre.Position());
    }
    // The bound is included: n runs from 0, where no move is replayed, to the whole record. The
    // cells and the side to move are compared, not the list of eliminated pieces.
    for (std::size_t n = 0; n < positions.size(); ++n) {
        TPosition q;
        ASSERT_TRUE(TArbitre::PositionApres(arbitre.Depart(), arbitre.Coups(), int(n), q));
        EXPECT_EQ(q.Cases, positions[n].Cases) << "after " << n << " moves";
        EXPECT_EQ(q.Joueur, positions[n].Joueur) << "after " << n << " moves";
    }
    // A record that does not fit is passed over and named.
    std::vector<TCoupJoue> abime = arbitre.Coups();
    // Index 3 is the fourth move. Asked for four moves, the replay applies three, fails on this
    // one, gives its index 3 in refus and leaves q as it was after three moves.
    abime[3].coup = Coup(2, 4, 2, 3); // from a lake
    TPosition q;
    int refus = -1;
    EXPECT_FALSE(TArbitre::PositionApres(arbitre.Depart(), abime, 4, q, &refus));
    EXPECT_EQ(refus, 3);
    EXPECT_EQ(q.Cases, positions[3].Cases);
    // Three moves stop just before the damaged one, so the replay succeeds and refus, which still
    // held 3, goes back to -1.
    EXPECT_TRUE(TArbitre::PositionApres(arbitre.Depart(), abime, 3, q, &refus));
    EXPECT_EQ(refus, -1);
}

// Plays each pairing twice from the same seed, once with JoueReference and once with JouePartie,
// and expects the same moves and the same end. A draw added, dropped or moved in the arena shows
// up here as a different game.
TEST(Arbitre, TheArenaGamesOnTheRefereeAreTheGamesOfTheRulesAlone) {
    const TJoueurOrdinateur ordinateur;
    const TJoueurUniforme uniforme;
    const TJoueurGlouton glouton;
    struct TMatch {
        const TJoueur* rouge;
        const TJoueur* bleu;
    };
    // The computer's games are long to play: one seed each.
    const TMatch matches[] = {{&glouton, &uniforme},
                              {&uniforme, &glouton},
                              {&ordinateur, &uniforme},
                              {&glouton, &ordinateur}};
    for (const TMatch& m : matches)
        for (std::uint64_t graine : {1ull, 2ull, 3ull}) {
            // Pairings with the computer stop after seed 1. The two others play three seeds, which
            // makes eight games in all.
            if (graine > 1 && (m.rouge == &ordinateur || m.bleu == &ordinateur)) continue;
            const std::uint64_t s = TAlea::Melange(graine * 1000003ull);
            const TPartieReference attendu = JoueReference(*m.rouge, *m.bleu, s, CoupsMaxPartie);
            std::vector<TCoup> coups;
            // The callback gathers the moves as they are played, to compare the whole sequence and
            // not just its length.
            const TResultatPartie r = JouePartie(
                *m.rouge, *m.bleu, s, CoupsMaxPartie,
                [&](const TPosition&, const TCoup& c, const TIssue&) { coups.push_back(c); });
            const std::string quoi =
                m.rouge->Nom() + " contre " + m.bleu->Nom() + ", graine " + std::to_string(graine);
            EXPECT_EQ(coups, attendu.coups) << quoi;
            EXPECT_EQ(r.nbCoups, int(attendu.coups.size())) << quoi;
            EXPECT_EQ(r.vainqueur, attendu.vainqueur) << quoi;
            EXPECT_EQ(r.blocage, attendu.blocage) << quoi;
            // With no refused move, no replacement move took part, so the moves compared are the
            // players' own choices.
            EXPECT_EQ(r.coupsRefuses[CouleurRouge] + r.coupsRefuses[CouleurBleue], 0) << quoi;
        }
}

namespace {
// A player whose every move is illegal: it moves its flag.
class TJoueurFautif : public TJoueurUniforme {
public:
    std::string Nom() const override { return "fautif"; }
    // Looks for its own flag and moves it one row up, or down from row 0, so the target stays on
    // the board: a flag in (9,9) goes to (9,8), one in (9,0) to (9,1). A flag cannot move whatever
    // the target holds, so the move is illegal in each position.
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t) const override {
        for (int c = 0; c < 10; ++c)
            for (int l = 0; l < 10; ++l)
                if (vue.EstPropre(c, l) && Codes::EstDrapeau(vue.Case(c, l)))
                    return Coup(c, l, c, l == 0 ? 1 : l - 1);
        return std::nullopt;
    }
};
} // namespace

TEST(Arbitre, AnIllegalMoveIsRefusedLoggedAndReplacedByALegalOneInTheArena) {
    const TJoueurFautif fautif;
    const TJoueurUniforme uniforme;
    // The refusal is logged on the error stream, so the capture must begin before the game and be
    // read after it.
    testing::internal::CaptureStderr();
    const TResultatPartie r = JouePartie(fautif, uniforme, 5, 40);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_GT(r.coupsRefuses[CouleurRouge], 0);
    EXPECT_EQ(r.coupsRefuses[CouleurBleue], 0);
    // The views accept the events of the replacement moves, so they stay in step with the real
    // board.
    EXPECT_EQ(r.vuesRefusees, 0);
    EXPECT_NE(journal.find("fautif : coup refusé"), std::string::npos);
    // The game went on: the faulty side did not lose by its fault.
    EXPECT_TRUE(r.nbCoups == 40 || r.vainqueur != CouleurAucune);
    TArbitre arbitre(Petite());
    TCoup secours{};
    // The replacement move is also tried by itself: on a board where red can move, one must be
    // found, and the referee must accept it.
    ASSERT_TRUE(CoupDeSecours(arbitre, secours));
    EXPECT_EQ(arbitre.Verifie(CouleurRouge, secours), Verif::Permis);
}
