#include "Ordinateur.h"

#include "Alea.h"
#include "Contexte.h"
#include "Evaluation.h"
#include "Hypotheses.h"
#include "Recherche.h"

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

// What every drawn position shares, once `tirage` knows the unknown enemy pieces: the goal on
// the enemy's side and the paths to it, which cells are unknown, what our attacks on them can
// expect and, with `vueAdverse`, what the enemy can believe of our pieces.
void Prepare(const TVue& vue, std::uint64_t graine, const TReglagesOrdinateur& reglages,
             int drapeauConnu, TTirage& tirage, TNoeud& base, TContexte& x) {
    if (reglages.devineDemineurs) tirage.DevineDemineurs(x.drapeauPropre);
    // One goal for every drawn position, the known flag or the likeliest one, so that the
    // pieces keep one direction from a decision to the next.
    x.drapeauEnnemi = drapeauConnu >= 0 ? drapeauConnu : tirage.DrapeauProbable();
    x.drapeauSur = drapeauConnu >= 0 || tirage.Candidats() == 1;
    if (x.drapeauEnnemi >= 0)
        for (int miner = 0; miner < 2; ++miner)
            Chemins(base.p, x.lui, x.drapeauEnnemi, miner == 1, x.chemin[miner]);

    tirage.PourChaqueInconnue([&](int k) { base.incertains[k] = true; });
    if (reglages.esperance) Espere(tirage, base, graine, x);
    if (reglages.vueAdverse) Croyances(vue, x);
}

// The move to play: the best average, a shuttle discouraged before it is forbidden, ties
// broken by the seed. Each move's final score goes to `bilan` when it asks for them.
std::size_t Meilleur(const TVue& vue, const std::vector<TCoup>& coups,
                     const std::vector<long>& sommes, int nbEchantillons, int audace, TAlea& alea,
                     TBilanDecision* bilan) {
    std::size_t choix = 0;
    double meilleur = -1e18;
    for (std::size_t i = 0; i < coups.size(); ++i) {
        double s = double(sommes[i]) / nbEchantillons;
        const TCoup& m = coups[i];
        const int navette = vue.Navette(m);
        if (navette >= 2) s -= 6.0 * (navette - 1);
        // A beginner likes to strike an unknown piece with a strong one.
        const int a = vue.Case(m.colonneDepart, m.ligneDepart);
        if (audace && vue.EstEnnemie(m.colonneArrivee, m.ligneArrivee) &&
            !vue.Connu(m.colonneArrivee, m.ligneArrivee).revele && Codes::Type(a) <= 4)
            s += audace;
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
    } else if (niveau == nvDifficile) {
        // One ply deeper and many more drawn positions: a fifth of a second, and up to a
        // second while the best moves stay close. It watches its flag closely: a piece
        // that comes near it is taken for a miner, and is a threat until a piece of ours
        // stands beside it.
        r.echantillons = 64;
        r.noeudsMax = 100000000;
        r.millisecondesMax = 200;
        r.millisecondesDur = 950;
        r.profondeur = 3;
        r.devineDemineurs = true;
        r.vigilance = true;
        r.vueAdverse = true;
    }
    return r;
}

std::optional<TCoup> TOrdinateur::Choisit(const TVue& vueEntiere, std::uint64_t graine,
                                          const std::atomic<bool>* arret,
                                          TBilanDecision* bilan) const {
    const auto debut = TempsCalcul();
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
    TNoeud base = Base(vue, reglages_.vueAdverse, x);
    int drapeauConnu = -1;
    TTirage tirage(vue, base, drapeauConnu);
    Prepare(vue, graine, reglages_, drapeauConnu, tirage, base, x);

    std::vector<long> sommes(coups.size(), 0);
    const std::optional<int> nbEchantillons =
        Echantillonne(tirage, base, coups, reglages_, debut, alea, x, sommes);
    if (!nbEchantillons) return std::nullopt;
    const std::size_t choix =
        Meilleur(vue, coups, sommes, *nbEchantillons, reglages_.audace, alea, bilan);
    if (bilan) {
        bilan->echantillons = *nbEchantillons;
        bilan->noeuds = x.noeuds;
    }
    return coups[choix];
}
