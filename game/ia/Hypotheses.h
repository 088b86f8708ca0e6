// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What hidden pieces can be: for every enemy piece whose rank is unknown, the kinds it can
// still be (what has not been seen yet, no bomb nor flag for a piece that moved, a scout for a
// piece that moved more than one cell), drawn into complete positions; what our attacks on
// such pieces can expect; and, the other way round, what the enemy can believe of our pieces
// whose rank it has not seen.

#include "Alea.h"
#include "Contexte.h"

#include <cstdint>
#include <vector>

namespace Moteur {

// An enemy piece whose kind is not known.
struct TInconnue {
    int indice;
    int rang;                // its row counted from the enemy's back row
    bool bouge;              // neither bomb nor flag
    double poidsDrapeau = 0; // how likely it is the flag, against the others
};

// Draws the unknown enemy kinds: the flag and the bombs among pieces that never moved, the
// flag most likely on the back rows, bombs most likely around it; the rest shuffled.
class TTirage {
public:
    // The unknown pieces of the view's enemy and the kinds left for them. A piece known to be
    // a scout (it ran) is written as one on `base`; the cell of the enemy's flag, when the
    // view knows it, goes to `drapeauEnnemiConnu`.
    TTirage(const TVue& vue, TNoeud& base, int& drapeauEnnemiConnu);

    // Draws the enemy's miners more often among the unknown pieces near our flag (at `cible`):
    // a piece that comes that close is most likely the one that opens the bombs.
    void DevineDemineurs(int cible) { cibleDemineurs_ = cible; }
    // Draws the enemy's spy more often among the unknown pieces that moved near our marshal
    // (at `cible`, −1 for none): the one piece that takes it comes close to strike first.
    void DevineEspion(int cible) { cibleEspion_ = cible; }

    // The cells of the enemy pieces whose kind each draw fills in.
    template <typename F> void PourChaqueInconnue(F&& f) const {
        for (const TInconnue& u : inconnues_) f(u.indice);
    }

    // The cell of the likeliest flag (−1 when no piece can be it), and how many pieces can.
    int DrapeauProbable() const { return candidats_ > 0 ? probable_ : -1; }
    // The cell of the rang-th likeliest flag (0 the likeliest), −1 beyond the candidates.
    int Probable(int rang) const {
        return candidats_ > rang ? classement_[std::size_t(rang)].second : -1;
    }
    int Candidats() const { return candidats_; }

    // Fills the unknown cells of `n` and returns the cell of the enemy's flag (−1 if none).
    int Tire(TNoeud& n, TAlea& alea) const;

private:
    // How likely each still piece is the flag: on the back rows, and the more likely the more
    // still pieces and known bombs stand around it.
    void PeseDrapeau(const TVue& vue);
    // A side with fewer pieces than its unseen kinds (a composed game): each piece draws its
    // kind from what is left, those that moved among the movable kinds only.
    int TireParmiPlus(TNoeud& n, TAlea& alea, int* reste) const;
    // One of the pieces with no kind yet (0 in `types`), drawn with the weights `poidsDe`
    // gives them (kept in `poids`); −1 when none has a positive weight.
    template <typename F>
    int Pioche(const std::vector<int>& types, std::vector<double>& poids, TAlea& alea,
               F&& poidsDe) const;
    // Gives the pieces with no kind yet the movable kinds left in `reste`, shuffled (a
    // sergeant when none is left), and writes every drawn kind on `n`.
    void Complete(std::vector<int>& types, const int* reste, TNoeud& n, TAlea& alea) const;

    int decalage_ = 0;
    int reste_[13] = {};
    std::vector<TInconnue> inconnues_;
    int candidats_ = 0;
    int cibleDemineurs_ = -1;
    int cibleEspion_ = -1;
    int probable_ = -1;
    double poidsProbable_ = 0;
    std::vector<std::pair<double, int>> classement_; // weight, cell: the likeliest first
};

// Fills the expected gains of our attacks on pieces of unknown kind (TContexte::espere):
// how often each kind falls on each such cell over a number of draws of their own.
void Espere(const TTirage& tirage, const TNoeud& base, std::uint64_t graine, TContexte& x);

// Fills TContexte::croit: what each enemy kind expects, to its eyes, from attacking one of
// our pieces whose rank it has not seen. It knows how many of each of our kinds it has not
// seen; a piece it saw move is none of the bombs and not the flag, one it did not may be.
void Croyances(const TVue& vue, TContexte& x);

} // namespace Moteur
