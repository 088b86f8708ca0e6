// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The computer opponent. It decides from a TVue only, so it cannot read an enemy code that
// no combat revealed: nothing else reaches it.
//
// How it chooses: for every enemy piece whose rank is unknown it keeps the kinds it can
// still be (what has not been seen yet, no bomb nor flag for a piece that moved, a scout for
// a piece that moved more than one cell). It draws complete positions consistent with that
// (the flag more likely on the back row among pieces that never moved, bombs more likely
// around it), searches each a short way (its move, the reply, the captures it would then
// have) with an evaluation of material, the safety of its flag, the approach to the enemy's
// and what its own pieces still keep hidden, and plays the move with the best average over
// the drawn positions. It never moves the same piece back and forth between two cells more
// than three times in a row. The hard level also lets the enemy's replies in its search
// depend on what the enemy can see of its pieces (`vueAdverse`).
//
// Everything depends only on the view and the seed: the same view and seed give the same
// move (unless a time limit is set and reached). Choisit may run on a worker thread: it
// reads nothing shared but its arguments, and stops soon after *arret becomes true.
//
// This class is the engine's face; its parts, beside it in game/ia, serve it alone:
// Hypotheses.h (what the hidden pieces can be, drawn into complete positions), Recherche.h
// (the search on each drawn position), Evaluation.h (the score of a position), and
// Contexte.h (the search position and the decision's data that they share).

#include "core/Vue.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The computer's levels, as the settings store them.
enum TNiveau { nvFacile = 0, nvMoyen = 1, nvDifficile = 2 };
constexpr int NbNiveaux = 3;

// The processor time the calling thread has used: what a decision costs on one core, however
// busy the machine is with other work. The time limits of a decision count it, and the time
// on the wall as well: a decision stops on the earlier of the two, so that on a busy machine
// a second's limit still roughly holds for the person who waits.
std::chrono::nanoseconds TempsCalcul();

// The two clocks a decision reads: the processor time of its thread and the time on the wall.
// The real ones unless told otherwise; a test gives its own, so that it can show which one
// stopped a search without depending on how busy the machine is.
struct THorloges {
    std::function<std::chrono::nanoseconds()> calcul = TempsCalcul;
    std::function<std::chrono::steady_clock::time_point()> mur = [] {
        return std::chrono::steady_clock::now();
    };
};

struct TReglagesOrdinateur {
    int echantillons = 16;    // positions drawn per decision
    long noeudsMax = 200000;  // positions searched per decision, all drawn positions together
    int millisecondesMax = 0; // 0: no time limit; otherwise stop drawing after that long,
                              // unless the best moves are still too close to tell apart
    int millisecondesDur = 0; // 0: none; otherwise a drawn position under way after that
                              // long is dropped (never the first one)
                              // (both count processor time and wall-clock time, the
                              // earlier to run out stops)
    int profondeur = 2;       // plies searched from the root before the evaluation
    bool prolonge = false;    // an attack on the last ply is followed one ply further
    double oubli = 0;         // share of the revealed enemy ranks forgotten at each decision
    int audace = 0;           // how much it likes a strong piece attacking an unknown one
    bool esperance = true;    // beyond its own move, an attack on an unknown piece counts what
                              // that piece can be, not the kind one drawn position gave it
    // An unknown enemy piece near its flag is more likely a miner.
    bool devineDemineurs = false;
    // While its marshal is known to the enemy and the enemy's spy is not, an unknown enemy
    // piece that moved near the marshal is more likely that spy.
    bool devineEspion = false;
    // An enemy piece near its flag is a threat until one of its pieces that beats it stands
    // beside it with the move, ready to strike (one on its way counts a little); a miner is
    // a threat from one cell further.
    bool vigilance = false;
    // The enemy decides from what it can see of our pieces: it attacks one of our pieces whose
    // rank it does not know only when that pays on average over what the piece can be (what
    // it has not seen of ours; neither bomb nor flag once it moved), as a player would, not
    // because the drawn position lets it win that fight.
    bool vueAdverse = false;
    // How keenly it takes the initiative when the game goes nowhere (no fight, no ground
    // taken for a while): probes with cheap pieces, exchanges of known equal pieces, miners
    // sent towards the likeliest flag round the guards they know of, other pieces brought
    // forward or out of a miner's way; 0 never. After a long stretch it changes its goal, and
    // with no miner left to open a wall, or facing half as many pieces that can move as it
    // has, it hunts the enemy's movable pieces (the other win).
    double initiative = 1.0;
    // Its strong pieces leave the pieces that never moved (bombs among them) to cheaper ones:
    // striking one costs the marshal and the general two thirds of their worth in its
    // reckoning, down to a quarter for a captain; with no miner left, or while it hunts the
    // enemy's last movable pieces, every piece but its cheapest pays its whole worth.
    bool retenue = true;
    // An enemy piece whose rank it knows is hunted down: the nearest of its pieces that
    // beat it, within a few steps, is drawn towards it by that share (in hundredths) of its
    // worth for each step.
    int traque = 10;
    // Where the search stops with its own side to move, the enemy's best capture is still
    // there: it can be parried by one move only, and not at all when the piece is caught or
    // two are attacked. That share (in hundredths) of it is counted against the position.
    int parade = 33;

    // The settings of a level (nvFacile, nvMoyen, nvDifficile); a value out of range gives
    // the default level, Moyen, whose settings are also those of a plain TReglagesOrdinateur.
    static TReglagesOrdinateur DuNiveau(int niveau);
};

// Figures of one decision, for the arena and the benchmark.
struct TBilanDecision {
    int echantillons = 0; // drawn positions searched
    long noeuds = 0;      // positions searched
    int coups = 0;        // candidate moves
    // Each candidate move with its average score, when asked for (detaille).
    bool detaille = false;
    std::vector<std::pair<TCoup, double>> moyennes;
};

class TOrdinateur {
public:
    explicit TOrdinateur(const TReglagesOrdinateur& reglages = {}, THorloges horloges = {})
        : reglages_(reglages), horloges_(std::move(horloges)) {}

    // The move of the view's side for a seed. Nothing when it is not that side's turn, when
    // the game is over or the side has no legal move, or when *arret became true during the
    // search (abandoned). The limits of `reglages` bound the work: a few milliseconds in
    // most positions, well under a second in the most open ones.
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine,
                                 const std::atomic<bool>* arret = nullptr,
                                 TBilanDecision* bilan = nullptr) const;

    // The longest shuttle of one piece between two cells that the computer allows itself.
    static constexpr int NavetteMax = 3;

private:
    TReglagesOrdinateur reglages_;
    THorloges horloges_;
};
