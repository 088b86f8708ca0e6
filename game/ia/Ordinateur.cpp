// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ordinateur.h"

#include "Alea.h"
#include "Contexte.h"
#include "Evaluation.h"
#include "Hypotheses.h"
#include "Recherche.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

using namespace Grille;
using namespace Moteur;

namespace {

// Candidate moves: every legal move but those that would shuttle one piece too long (all of
// them when each would); none when the side has no legal move.
std::vector<TCoup> Candidats(const TVue& vue) {
    TCoup tous[Regles::MaxCoups];
    const int nbTous = vue.Coups(tous);
    std::vector<TCoup> coups;
    for (int i = 0; i < nbTous; ++i)
        if (vue.Navette(tous[i]) <= TOrdinateur::NavetteMax) coups.push_back(tous[i]);
    if (coups.empty()) coups.assign(tous, tous + nbTous);
    return coups;
}

// The view as a short memory keeps it: each enemy rank it was shown is forgotten with the
// chance `oubli`.
TVue Souvenir(const TVue& vueEntiere, double oubli, TAlea& alea) {
    TVue vue = vueEntiere;
    if (oubli > 0)
        for (int c = 0; c < NbColonnesPlateau; ++c)
            for (int l = 0; l < NbLignes; ++l)
                if (vue.EstEnnemie(c, l) && vue.Connu(c, l).revele && alea.Chance(oubli))
                    vue.Oublie(c, l);
    return vue;
}

// One decision's fixed data as far as the view and the settings give it at once: who is who,
// the worth of each kind, the budget.
TContexte Contexte(const TVue& vue, const TReglagesOrdinateur& reglages,
                   const std::atomic<bool>* arret) {
    TContexte x;
    x.moi = vue.Couleur();
    x.lui = vue.CouleurEnnemie();
    x.arret = arret;
    x.limiteNoeuds = reglages.noeudsMax;
    x.prolonge = reglages.prolonge;
    x.parade = reglages.parade;
    x.vigilance = reglages.vigilance;
    FixeValeurs(vue, x);
    return x;
}

// The position as we know it, what both sides know of each piece, and our flag's cell
// (x.drapeauPropre); the unknown enemy pieces are filled in by each draw.
TNoeud Base(const TVue& vue, bool vueAdverse, TContexte& x) {
    TNoeud base;
    base.p = vue.Position();
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            // With `vueAdverse`, one of our scouts that the enemy saw run is known to it too.
            base.reveles[Indice(c, l)] =
                vue.Connu(c, l).revele ||
                (vueAdverse && vue.EstPropre(c, l) && vue.Connu(c, l).eclaireur);
            base.bouges[Indice(c, l)] = vue.EstPropre(c, l) && vue.Connu(c, l).bouge;
            const int code = vue.Case(c, l);
            if (Codes::EstDrapeau(code) && Codes::Couleur(code) == x.moi)
                x.drapeauPropre = Indice(c, l);
        }
    return base;
}

// How the game goes when the decision is taken: how keenly the side takes the initiative
// (0 while the game moves on) and how many miners it has left.
struct TElan {
    double elan = 0;
    int demineurs = 0;
    // Our pieces that stand on the next step of one of our miners' way: they make way.
    std::bitset<NbCasesPlateau> passage;
    // A miner is pushed no nearer to the flag than this many steps: a little ahead of our
    // nearest captain or better, which go first (0 when none is on the way).
    int retrait = 0;
};

constexpr int dc[4] = {0, 0, -1, 1};
constexpr int dl[4] = {-1, 1, 0, 0};

// A long stretch with the same goal changes the plan: the next likeliest flag, in turn.
constexpr int Patience = 160;
// After this many moves without progress, an enemy with half as many pieces that can move
// as ours is hunted down even while our miners still have a flag to open.
constexpr int CalmeChasse = 40;
// A cell beside an enemy piece known to beat a miner counts that many steps more on a
// miner's way: the miner goes round it, or waits where it is safe.
constexpr int DetourGarde = 6;

// The miners' way to the goal keeps off the cells beside an enemy piece known to beat a
// miner, where one is struck at once: those cells cost DetourGarde steps more.
void EviteGardes(const TVue& vue, TContexte& x) {
    std::bitset<NbCasesPlateau> gardees;
    const int demineur = Codes::Demineur + (x.moi == Codes::CouleurBleue ? Codes::DecalageBleu : 0);
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            if (!vue.EstEnnemie(c, l) || !vue.Connu(c, l).revele) continue;
            const int code = vue.Case(c, l);
            if (Codes::EstImmobile(code) || Regles::ResoudCombat(code, demineur) != Combat::Gagne)
                continue;
            for (int d = 0; d < 4; ++d)
                if (DansPlateau(c + dc[d], l + dl[d]))
                    gardees[std::size_t(Indice(c + dc[d], l + dl[d]))] = true;
        }
    gardees[std::size_t(x.drapeauEnnemi)] = false;
    if (gardees.none()) return;
    std::array<std::int8_t, NbCasesPlateau> sur{};
    Chemins(vue.Position(), x.lui, {x.drapeauEnnemi}, true, sur, &gardees);
    for (std::size_t k = 0; k < NbCasesPlateau; ++k)
        if (sur[k] < 99)
            x.chemin[1][k] = sur[k];
        else if (x.chemin[1][k] < 99)
            x.chemin[1][k] = std::int8_t(std::min(98, x.chemin[1][k] + DetourGarde));
}

// Our pieces (miners aside) that stand on the next step of one of our miners' way.
std::bitset<NbCasesPlateau> Passages(const TVue& vue, const TContexte& x) {
    std::bitset<NbCasesPlateau> passage;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            if (!vue.EstPropre(c, l) || Codes::Type(vue.Case(c, l)) != Codes::Demineur) continue;
            const int ici = x.chemin[1][Indice(c, l)];
            int suivant = ici;
            for (int d = 0; d < 4; ++d)
                if (DansPlateau(c + dc[d], l + dl[d]))
                    suivant = std::min(suivant, int(x.chemin[1][Indice(c + dc[d], l + dl[d])]));
            if (suivant >= ici) continue;
            for (int d = 0; d < 4; ++d) {
                const int cc = c + dc[d], ll = l + dl[d];
                if (!DansPlateau(cc, ll) || x.chemin[1][Indice(cc, ll)] != suivant) continue;
                const int code = vue.Case(cc, ll);
                if (vue.EstPropre(cc, ll) && !Codes::EstImmobile(code) &&
                    Codes::Type(code) != Codes::Demineur)
                    passage[std::size_t(Indice(cc, ll))] = true;
            }
        }
    return passage;
}

// The enemy pieces to hunt: those known to move and, when some of the pieces that can move
// never did (the enemy's count is known: all it has left but its bombs and flag), the still
// pieces that stand alone, with no still piece beside them (no wall): the likeliest of those.
// Sets `peu` when the enemy has at most half as many pieces that can move as we have.
std::vector<int> Proies(const TVue& vue, const TContexte& x, bool& peu) {
    std::vector<int> proies;
    int pieces = 0, nous = 0;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            nous += vue.EstPropre(c, l) && !Codes::EstImmobile(vue.Case(c, l));
            if (!vue.EstEnnemie(c, l)) continue;
            ++pieces;
            const TConnu& k = vue.Connu(c, l);
            if (k.bouge || (k.revele && !Codes::EstImmobile(k.code)))
                proies.push_back(Indice(c, l));
        }
    const auto& pris = vue.Pris(x.lui);
    const int mobiles = pieces - (Codes::NbParType[Codes::Bombe] - pris[Codes::Bombe]) -
                        (Codes::NbParType[Codes::Drapeau] - pris[Codes::Drapeau]);
    peu = 2 * mobiles <= nous;
    if (mobiles <= int(proies.size())) return proies;
    auto immobile = [&](int c, int l) {
        const TConnu& k = vue.Connu(c, l);
        return vue.EstEnnemie(c, l) && !k.bouge && (!k.revele || Codes::EstImmobile(k.code));
    };
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            if (!immobile(c, l) || vue.Connu(c, l).revele) continue;
            bool seule = true;
            for (int d = 0; d < 4 && seule; ++d)
                seule = !DansPlateau(c + dc[d], l + dl[d]) || !immobile(c + dc[d], l + dl[d]);
            if (seule) proies.push_back(Indice(c, l));
        }
    return proies;
}

// The goal on the enemy's side and the paths to it. When the game has gone nowhere for a
// while (no fight, no ground taken), the side takes the initiative the more keenly the longer
// the stretch; after a long stretch it aims at the next likeliest flag. It plays for the
// other win and goes after the enemy's movable pieces with no miner left (unless the flag
// can be reached around the bombs and the game still moves on), or when the enemy has half
// as many pieces that can move as we have and the game has gone nowhere for a while: its
// miners then still make for the flag.
TElan Buts(const TVue& vue, const TReglagesOrdinateur& reglages, int drapeauConnu,
           const TTirage& tirage, const TNoeud& base, TContexte& x) {
    TElan r;
    // One goal for every drawn position, the known flag or the likeliest one, so that the
    // pieces keep one direction from a decision to the next.
    x.drapeauEnnemi = drapeauConnu >= 0 ? drapeauConnu : tirage.DrapeauProbable();
    x.drapeauSur = drapeauConnu >= 0 || tirage.Candidats() == 1;
    // How long the game has gone nowhere, in moves of both sides.
    const int calme = vue.NbCoups() - vue.DernierProgres();
    r.elan = reglages.initiative * std::clamp((calme - 16) / 40.0, 0.0, 2.0);
    if (reglages.initiative > 0 && drapeauConnu < 0 && calme >= Patience && tirage.Candidats() > 1)
        x.drapeauEnnemi = tirage.Probable((calme / Patience) % std::min(3, tirage.Candidats()));
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l)
            r.demineurs += vue.EstPropre(c, l) && Codes::Type(vue.Case(c, l)) == Codes::Demineur;
    if (x.drapeauEnnemi >= 0) {
        x.attire = true;
        for (int miner = 0; miner < 2; ++miner)
            Chemins(base.p, x.lui, {x.drapeauEnnemi}, miner == 1, x.chemin[miner]);
        if (reglages.initiative > 0) {
            EviteGardes(vue, x);
            if (r.demineurs > 0) r.passage = Passages(vue, x);
        }
        int escorte = 99;
        for (int c = 0; c < NbColonnesPlateau; ++c)
            for (int l = 0; l < NbLignes; ++l)
                if (vue.EstPropre(c, l) && Codes::Type(vue.Case(c, l)) <= Codes::Capitaine)
                    escorte = std::min(escorte, int(x.chemin[1][Indice(c, l)]));
        r.retrait = escorte < 99 ? escorte - AvanceDemineur : 0;
    }
    if (reglages.initiative <= 0 || x.drapeauSur) return r;
    bool accessible = false;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l)
            if (x.attire && vue.EstPropre(c, l) && !Codes::EstImmobile(vue.Case(c, l)) &&
                x.chemin[0][Indice(c, l)] < 99)
                accessible = true;
    bool peu = false;
    const std::vector<int> proies = Proies(vue, x, peu);
    peu = peu && calme >= CalmeChasse;
    if (r.demineurs > 0 && !peu) return r;
    if ((peu || !accessible || calme >= Patience) && !proies.empty()) {
        x.chasse = true;
        x.attire = true;
        // Miners keep their way to the flag while they last.
        for (int miner = 0; miner < (r.demineurs > 0 ? 1 : 2); ++miner)
            Chemins(base.p, x.lui, proies, false, x.chemin[miner]);
    }
    return r;
}

// What a root move adds when the game has gone nowhere for a while (`elan` grows with the
// stretch): a cheap piece that strikes an unknown one shows what it is (or dies on a bomb,
// which is shown too); a miner that strikes a piece that never moved most likely opens a
// bomb; any other step along the way to the goal is ground taken, the miner's most of all.
// The search still weighs the risks: this only tips quiet moves that it finds about even.
double Initiative(const TVue& vue, const TCoup& m, const TContexte& x, const TElan& e) {
    const int a = Codes::Type(vue.Case(m.colonneDepart, m.ligneDepart));
    if (vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee)) {
        const TConnu& cible = vue.Connu(m.colonneArrivee, m.ligneArrivee);
        // Two known equal pieces: the exchange thins the guards and the game moves on.
        if (cible.revele)
            return Regles::ResoudCombat(vue.Case(m.colonneDepart, m.ligneDepart), cible.code) ==
                           Combat::Egalite
                       ? e.elan * 20
                       : 0;
        if (a == Codes::Eclaireur) return e.elan * 50;
        if (a == Codes::Sergent) return e.elan * 35;
        if (a == Codes::Lieutenant) return e.elan * 15;
        if (a == Codes::Demineur && !cible.bouge) return e.elan * (e.demineurs > 1 ? 45 : 20);
        return 0;
    }
    if (!x.attire) return 0;
    // A piece that stands in a miner's way steps aside.
    if (e.passage[std::size_t(Indice(m.colonneDepart, m.ligneDepart))]) return e.elan * 10;
    static constexpr int Pas[13] = {0, 1, 1, 2, 2, 3, 3, 4, 10, 3, 1, 0, 0};
    const auto& chemin = x.chemin[a == Codes::Demineur];
    const int depart = chemin[Indice(m.colonneDepart, m.ligneDepart)];
    const int avance = depart - chemin[Indice(m.colonneArrivee, m.ligneArrivee)];
    if (depart >= 99 || avance <= 0) return 0;
    if (a == Codes::Demineur && !x.chasse &&
        chemin[Indice(m.colonneArrivee, m.ligneArrivee)] < e.retrait)
        return 0;
    return e.elan * Pas[a] * std::min(avance, 3);
}

// The cell of our marshal when a fight has shown it to the enemy, −1 otherwise.
int MarechalMontre(const TVue& vue) {
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l)
            if (vue.EstPropre(c, l) && vue.Connu(c, l).revele &&
                Codes::Type(vue.Case(c, l)) == Codes::Marechal)
                return Indice(c, l);
    return -1;
}

// What every drawn position shares, once `tirage` knows the unknown enemy pieces: the goal on
// the enemy's side and the paths to it (Buts), which cells are unknown, what our attacks on
// them can expect and, with `vueAdverse`, what the enemy can believe of our pieces.
TElan Prepare(const TVue& vue, std::uint64_t graine, const TReglagesOrdinateur& reglages,
              int drapeauConnu, TTirage& tirage, TNoeud& base, TContexte& x) {
    if (reglages.devineDemineurs) tirage.DevineDemineurs(x.drapeauPropre);
    if (reglages.devineEspion) tirage.DevineEspion(MarechalMontre(vue));
    const TElan elan = Buts(vue, reglages, drapeauConnu, tirage, base, x);

    tirage.PourChaqueInconnue([&](int k) { base.incertains[k] = true; });
    if (reglages.esperance) Espere(tirage, base, graine, x);
    if (reglages.vueAdverse) Croyances(vue, x);
    return elan;
}

// The enemy pieces whose rank we know that can move, each with the steps to it from every
// cell and the fewest from one of our pieces that beats it: the quarry of TReglagesOrdinateur::
// traque.
struct TGibier {
    int code;
    int indice;
    int chasseur = 99;
    std::array<std::int8_t, NbCasesPlateau> pas{};
};

// How far a quarry is hunted.
constexpr int PorteeTraque = 8;

std::vector<TGibier> Gibiers(const TVue& vue, const TContexte& x) {
    std::vector<TGibier> gibiers;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int l = 0; l < NbLignes; ++l) {
            if (!vue.EstEnnemie(c, l) || !vue.Connu(c, l).revele) continue;
            const int code = vue.Case(c, l);
            if (Codes::EstImmobile(code)) continue;
            TGibier g{code, Indice(c, l)};
            Chemins(vue.Position(), x.lui, {g.indice}, false, g.pas);
            for (int cc = 0; cc < NbColonnesPlateau; ++cc)
                for (int ll = 0; ll < NbLignes; ++ll)
                    if (vue.EstPropre(cc, ll) && !Codes::EstImmobile(vue.Case(cc, ll)) &&
                        Regles::ResoudCombat(vue.Case(cc, ll), code) == Combat::Gagne)
                        g.chasseur = std::min(g.chasseur, int(g.pas[Indice(cc, ll)]));
            if (g.chasseur <= PorteeTraque) gibiers.push_back(g);
        }
    return gibiers;
}

// What a quiet move adds by bringing the nearest of our pieces that beat a known enemy piece
// closer to it.
double Traque(const TVue& vue, const TCoup& m, const std::vector<TGibier>& gibiers,
              const TContexte& x, int parPas) {
    const int a = vue.Case(m.colonneDepart, m.ligneDepart);
    const int depart = Indice(m.colonneDepart, m.ligneDepart);
    const int arrivee = Indice(m.colonneArrivee, m.ligneArrivee);
    double bonus = 0;
    for (const TGibier& g : gibiers) {
        if (g.pas[depart] != g.chasseur || g.pas[arrivee] >= g.pas[depart]) continue;
        if (Regles::ResoudCombat(a, g.code) != Combat::Gagne) continue;
        bonus = std::max(bonus, double(x.valeur[x.lui][Codes::Type(g.code)]) * parPas / 100 *
                                    std::min(3, g.pas[depart] - g.pas[arrivee]));
    }
    return bonus;
}

// The move to play: the best average, a shuttle discouraged before it is forbidden, ties
// broken by the seed. Each move's final score goes to `bilan` when it asks for them.
std::size_t Meilleur(const TVue& vue, const std::vector<TCoup>& coups,
                     const std::vector<long>& sommes, int nbEchantillons,
                     const TReglagesOrdinateur& reglages, const TContexte& x, const TElan& elan,
                     TAlea& alea, TBilanDecision* bilan) {
    std::size_t choix = 0;
    double meilleur = -1e18;
    const std::vector<TGibier> gibiers =
        reglages.traque > 0 ? Gibiers(vue, x) : std::vector<TGibier>{};
    int moinsCher = 1 << 20; // the worth of our cheapest piece that can move
    for (const TCoup& m : coups)
        moinsCher = std::min(
            moinsCher, x.valeur[x.moi][Codes::Type(vue.Case(m.colonneDepart, m.ligneDepart))]);
    for (std::size_t i = 0; i < coups.size(); ++i) {
        double s = double(sommes[i]) / nbEchantillons;
        const TCoup& m = coups[i];
        const int navette = vue.Navette(m);
        if (navette >= 2) s -= 6.0 * (navette - 1);
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        const TConnu& cible = vue.Connu(m.colonneArrivee, m.ligneArrivee);
        const bool inconnue = vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee) && !cible.revele;
        // A beginner likes to strike an unknown piece with a strong one.
        if (reglages.audace && inconnue && Codes::Type(a) <= 4) s += reglages.audace;
        // A piece that never moved may be a bomb: the strong pieces leave it to cheap ones,
        // the strongest most of all.
        // With no miner left, or while hunting the enemy's last movable pieces, each of ours
        // is one hunter fewer: only the cheapest strike still pieces.
        static constexpr int Retenue[6] = {0, 67, 67, 50, 33, 25}; // hundredths of the worth
        if (reglages.retenue && inconnue && !cible.bouge) {
            const int t = Codes::Type(a);
            if ((x.chasse || elan.demineurs == 0) && x.valeur[x.moi][t] > moinsCher)
                s -= x.valeur[x.moi][t];
            else if (t <= Codes::Capitaine)
                s -= x.valeur[x.moi][t] * Retenue[t] / 100;
        }
        if (!gibiers.empty() && !vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee))
            s += Traque(vue, m, gibiers, x, reglages.traque);
        if (elan.elan > 0) s += Initiative(vue, m, x, elan);
        s += alea.Reel() * 2.0;
        if (bilan && bilan->detaille) bilan->moyennes.emplace_back(m, s);
        if (s > meilleur) {
            meilleur = s;
            choix = i;
        }
    }
    return choix;
}

} // namespace

std::chrono::nanoseconds TempsCalcul() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TReglagesOrdinateur TReglagesOrdinateur::DuNiveau(int niveau) {
    TReglagesOrdinateur r;
    if (niveau == nvFacile) {
        // A beginner: a glance at the replies only, few guesses, a short memory, and a taste
        // for bold attacks.
        r.echantillons = 4;
        r.noeudsMax = 40000;
        r.profondeur = 1;
        r.oubli = 0.5;
        r.audace = 45;
        r.initiative = 0.5;
        r.retenue = false;
        r.traque = 0;
        r.parade = 0;
    } else if (niveau == nvDifficile) {
        // One ply deeper and many more drawn positions: a fifth of a second, and up to a
        // second while the best moves stay close. It watches its flag closely: a piece
        // that comes near it is taken for a miner, and is a threat until a piece of ours
        // stands beside it. Once its marshal is known, a piece that comes near it is taken
        // for the spy.
        r.echantillons = 64;
        r.noeudsMax = 100000000;
        r.millisecondesMax = 200;
        r.millisecondesDur = 950;
        r.profondeur = 3;
        r.devineDemineurs = true;
        r.devineEspion = true;
        r.vigilance = true;
        r.vueAdverse = true;
        r.parade = 0;
    }
    return r;
}

std::optional<TCoup> TOrdinateur::Choisit(const TVue& vueEntiere, std::uint64_t graine,
                                          const std::atomic<bool>* arret,
                                          TBilanDecision* bilan) const {
    const auto debut = horloges_.calcul();
    const auto debutMur = horloges_.mur();
    if (vueEntiere.Trait() != vueEntiere.Couleur() || vueEntiere.Fini()) return std::nullopt;
    const std::vector<TCoup> coups = Candidats(vueEntiere);
    if (coups.empty()) return std::nullopt;
    if (bilan) {
        bilan->echantillons = 0;
        bilan->noeuds = 0;
        bilan->coups = int(coups.size());
        bilan->moyennes.clear();
    }
    if (coups.size() == 1) return coups[0];

    TAlea alea(graine);
    const TVue vue = Souvenir(vueEntiere, reglages_.oubli, alea);
    TContexte x = Contexte(vue, reglages_, arret);
    x.horloges = &horloges_;
    TNoeud base = Base(vue, reglages_.vueAdverse, x);
    int drapeauConnu = -1;
    TTirage tirage(vue, base, drapeauConnu);
    const TElan elan = Prepare(vue, graine, reglages_, drapeauConnu, tirage, base, x);

    std::vector<long> sommes(coups.size(), 0);
    const std::optional<int> nbEchantillons =
        Echantillonne(tirage, base, coups, reglages_, debut, debutMur, alea, x, sommes);
    if (!nbEchantillons) return std::nullopt;
    const std::size_t choix =
        Meilleur(vue, coups, sommes, *nbEchantillons, reglages_, x, elan, alea, bilan);
    if (bilan) {
        bilan->echantillons = *nbEchantillons;
        bilan->noeuds = x.noeuds;
    }
    return coups[choix];
}
