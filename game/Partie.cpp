// SPDX-License-Identifier: GPL-3.0-or-later
#include "Partie.h"

#include "Plateau.h"
#include "Replay.h"
#include "files/FormatHistorique.h"
#include "files/Historique.h"
#include "files/Sauvegarde.h"

#include "platform/Dialogues.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QtDebug>

namespace {
constexpr TEtatPlacement SansPlacement{};
} // namespace

void TPartie::Branche() {
    TPlateau* plateau = Plateau.get();
    // The connections go with the board.
    QObject::connect(plateau, &TPlateau::Depot, plateau,
                     [this](int cD, int lD, int cA, int lA) { Depose(cD, lD, cA, lA); });
    QObject::connect(plateau, &TPlateau::EcranClique, plateau,
                     [this](unsigned char joueur) { EcranClique(joueur); });
    plateau->FixeDestinations(
        [this](int colonne, int ligne) { return Destinations(colonne, ligne); });
}

std::vector<Grille::TCase> TPartie::Destinations(int colonne, int ligne) const {
    std::vector<Grille::TCase> cases;
    if (!Plateau || Plateau->LitPhase() != phJeu || !Grille::DansPlateau(colonne, ligne))
        return cases;
    // Where a piece may go depends only on which cells hold a piece of which side, and on the
    // moving piece, which its own side knows: what the board shows that side is enough, and
    // the same in every kind of game (cells as shown; the lakes stand still under the half
    // turn). Nothing the side does not know can show through.
    const TPosition& vue = Plateau->LitPosition();
    TCoup coups[Regles::MaxCoups];
    const int n = Regles::GenereCoups(vue, Codes::Couleur(vue.Case(colonne, ligne)), coups);
    for (int i = 0; i < n; ++i)
        if (coups[i].colonneDepart == colonne && coups[i].ligneDepart == ligne)
            cases.push_back({coups[i].colonneArrivee, coups[i].ligneArrivee});
    return cases;
}

namespace {

TPartie::TSieges SiegesLocaux(bool compose, bool contreOrdinateur) {
    using TPartage = TCampEcran::TPartage;
    if (compose)
        return {[](TPartie&) {
                    return std::make_unique<TCampEcran>(Codes::CouleurRouge, TPartage::Compose);
                },
                [](TPartie&) {
                    return std::make_unique<TCampEcran>(Codes::CouleurBleue, TPartage::Compose);
                },
                true};
    if (contreOrdinateur)
        return {[](TPartie&) {
                    return std::make_unique<TCampEcran>(Codes::CouleurRouge, TPartage::Seul);
                },
                [](TPartie& partie) -> std::unique_ptr<TCamp> {
                    return std::make_unique<TCampOrdinateur>(Codes::CouleurBleue,
                                                             partie.LitFenetre());
                },
                false};
    return {
        [](TPartie&) { return std::make_unique<TCampEcran>(Codes::CouleurRouge, TPartage::Cache); },
        [](TPartie&) { return std::make_unique<TCampEcran>(Codes::CouleurBleue, TPartage::Cache); },
        false};
}

} // namespace

TPartie::TPartie(TFenetreJeu* fenetre, bool compose, bool contreOrdinateur)
    : TPartie(fenetre, SiegesLocaux(compose, contreOrdinateur)) {}

TPartie::TPartie(TFenetreJeu* fenetre, const TSieges& sieges) : Fenetre(fenetre) {
    Commence(sieges);
}

void TPartie::Commence(const TSieges& sieges) {
    Camps[Codes::CouleurRouge] = sieges.rouge(*this);
    Camps[Codes::CouleurBleue] = sieges.bleu(*this);
    TCampDistant* distant = Distant();
    Fenetre->FixeTexteEtat(QString());
    Compteurs = {};
    Fenetre->EtatReplay({});
    Fenetre->ActiveSauvegarde(false);
    Plateau = std::make_unique<TPlateau>(Fenetre, sieges.compose);
    Branche();
    // A two-person board makes its first half turn when red lifts its screen to place its
    // pieces: until then it counts as blue's view of an empty board. A person alone at the
    // screen has its own side at the bottom.
    MiseEnPlace =
        TMiseEnPlace(sieges.compose, DeuxPersonnes() || !Camps[Codes::CouleurRouge]->EstLocal());
    MontrePlacement();
    Plateau->AfficheReserve(true);
    if (distant) {
        // Both sides place at once, each at its own screen; the other computer tells the
        // rest. Its history is written once the game is over and every piece known.
        Joueur = Codes::JoueurDeCouleur(
            distant->Couleur() == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge);
        DebutePlacement(Joueur);
        distant->Actualise();
        return;
    }
    QString fichier;
    const int style = Fenetre->LitReplay(&fichier);
    CreeHistorique(style, fichier);
    // Red places first.
    Joueur = Codes::JoueurBleu;
    FinDeTour();
}

bool TPartie::DeuxPersonnes() const {
    return Camps[Codes::CouleurRouge] && Camps[Codes::CouleurRouge]->Cache() &&
           Camps[Codes::CouleurBleue] && Camps[Codes::CouleurBleue]->Cache();
}

bool TPartie::EstContreOrdinateur() const {
    for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue})
        if (Camps[couleur] && Camps[couleur]->EstOrdinateur()) return true;
    return false;
}

TCampDistant* TPartie::Distant() const {
    for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue})
        if (Camps[couleur])
            if (TCampDistant* distant = Camps[couleur]->Distant()) return distant;
    return nullptr;
}

unsigned char TPartie::Regard(unsigned char joueur) const {
    const int couleur = Codes::CouleurDuJoueur(joueur);
    const unsigned char autre =
        joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge;
    if (Camps[couleur] && !Camps[couleur]->EstLocal()) return autre;
    return joueur;
}

void TPartie::CreeHistorique(int etat, const QString& fichier) {
    // Against the computer the board never turns: its lines and records are as for a
    // composed game, in red's view.
    Historique = std::make_unique<THistorique>(
        etat, fichier, !DeuxPersonnes(),
        [f = Fenetre](const QString& texte) { f->FixeTexteEtat(texte); },
        Fenetre->ChoixHistorique());
}

TPartie::TPartie(TFenetreJeu* fenetre, const Sauvegarde::TDonnees& donnees)
    : Fenetre(fenetre), Compteurs(donnees.compteurs), Joueur(donnees.joueur) {
    // The byte after the header tells a game against the computer.
    const bool compose = donnees.compose;
    const TSieges sieges = SiegesLocaux(compose, donnees.reserve == 1 && !compose);
    Camps[Codes::CouleurRouge] = sieges.rouge(*this);
    Camps[Codes::CouleurBleue] = sieges.bleu(*this);
    Fenetre->FixeTexteEtat(QString());
    Fenetre->EtatReplay({});
    Fenetre->EtatPlacement(SansPlacement);
    Plateau = std::make_unique<TPlateau>(Fenetre, compose);
    Branche();
    // The reserve columns are empty, and the pieces out of play exist without a place. A
    // two-person game is saved as the side that just moved saw it: blue's view when red is
    // to move.
    TPosition position = donnees.position;
    position.Compose = compose;
    MiseEnPlace = TMiseEnPlace(position, DeuxPersonnes() && Joueur == Codes::JoueurRouge);
    Plateau->AfficheReserve(false);
    // Every control is made before a hand-over screen goes over them.
    MontrePlacement();
    // A two-person game waits behind the screen of the side in turn, turned as the side
    // that moved saw it.
    if (DeuxPersonnes()) Plateau->PasseLaMain(Joueur);
    Fenetre->ActiveStatistiques(true);
    Fenetre->ActiveSauvegarde(compose);
    QString historique;
    const int style = Fenetre->LitReplay(&historique);
    CreeHistorique(style, historique);
    FixePhase(phJeu);
    EnregistrePosition(DeuxPersonnes() && Joueur == Codes::JoueurRouge);
    DemarreArbitre();
    const unsigned char autre =
        Joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge;
    if (Camps[Codes::CouleurRouge]->EstLocal() && Camps[Codes::CouleurBleue]->EstLocal()) {
        // Two people: the board as the side that moved saw it (a composed game: open).
        MontreVue(compose ? Joueur : autre);
    } else {
        // A person alone at the screen: the turn is handed over as in play, and a side of
        // the program's own starts again from what the position itself shows.
        Joueur = autre;
        FinDeTour();
    }
}

std::unique_ptr<TPartie> TPartie::Charge(TFenetreJeu* fenetre, const TPartieSauvee& donnees) {
    return std::make_unique<TPartie>(fenetre, donnees);
}

TPartie::TPartie(TFenetreJeu* fenetre) : Fenetre(fenetre) {
    Fenetre->FixeTexteEtat(QString());
    Fenetre->ActiveStatistiques(false);
    Fenetre->ActiveSauvegarde(false);
    Fenetre->EtatPlacement(SansPlacement);
}

std::unique_ptr<TPartie> TPartie::PourReplay(TFenetreJeu* fenetre, const TPosition& depart,
                                             std::vector<TCoupJoue> coups) {
    auto partie = std::unique_ptr<TPartie>(new TPartie(fenetre));
    partie->Relecture = std::make_unique<TReplay>(depart, std::move(coups));
    partie->Plateau = std::make_unique<TPlateau>(fenetre, depart);
    partie->Plateau->AfficheReserve(false);
    // Manual replay from the start: next, automatic and going to a move are offered.
    fenetre->EtatReplay({true, true, true, true, false, true});
    return partie;
}

std::unique_ptr<TPartie> TPartie::Replay(TFenetreJeu* fenetre, const QString& fichier) {
    auto lecteur = std::unique_ptr<TPartie>(new TPartie(fenetre));
    lecteur->CreeHistorique(ehAucun, fichier);
    int codes[100];
    std::vector<TDeplacement> records;
    if (!lecteur->Historique->OuvrePourReplay(codes, records)) {
        fenetre->ErreurFormat();
        return lecteur;
    }
    // The block is the position turned by a half turn: entry j holds the cell 99 − j in
    // red's view.
    TPosition depart = TPosition::Nouvelle();
    for (auto& colonne : depart.Cases) colonne.fill(Codes::Vide);
    for (int k = 0; k < Grille::NbCasesPlateau; ++k)
        if (Codes::EstCodeDeCase(codes[99 - k])) depart.FixeCase(k / 10, k % 10, codes[99 - k]);
    std::vector<TCoupJoue> coups;
    coups.reserve(records.size());
    for (const TDeplacement& d : records)
        coups.push_back({TCoup{std::int8_t(d.XDepart), std::int8_t(d.YDepart),
                               std::int8_t(d.XArrivee), std::int8_t(d.YArrivee)},
                         Codes::Vide, d.Resultat});
    auto partie = PourReplay(fenetre, depart, std::move(coups));
    partie->Historique = std::move(lecteur->Historique);
    return partie;
}

std::unique_ptr<TPartie> TPartie::Revoir(TFenetreJeu* fenetre, const TPosition& depart,
                                         const std::vector<TCoupJoue>& coups) {
    return PourReplay(fenetre, depart, coups);
}

bool TPartie::Sauvegarde(const QString& fichier, QString* erreur) const {
    return Plateau && Sauvegarde::EcritFichier(fichier, Sauvee(), erreur);
}

TPartieSauvee TPartie::Sauvee() const {
    TPartieSauvee donnees;
    // The byte after the header tells a game against the computer; 0 for two people.
    donnees.reserve = EstContreOrdinateur() ? 1 : 0;
    if (Plateau) donnees.position = PositionReelle();
    donnees.compteurs = Compteurs;
    donnees.joueur = Joueur;
    donnees.compose = EstCompose();
    return donnees;
}

// ---------------------------------------------------------------------------------------
// Replay

QString TPartie::TexteReplay() const {
    return Relecture ? Relecture->Texte() : QString();
}

bool TPartie::EstReplay() const {
    return Relecture != nullptr;
}

int TPartie::LitCoupReplay() const {
    return Relecture ? Relecture->Coup() : -1;
}

int TPartie::LitNbCoupsReplay() const {
    return Relecture ? Relecture->NbCoups() : 0;
}

void TPartie::MontreReplay() {
    Plateau->Aligne(Relecture->Position());
    Compteurs = Relecture->Compteurs();
    Fenetre->FixeTexteEtat(Relecture->Texte());
}

bool TPartie::EtapeReplay() {
    if (!Plateau || !Relecture || !Relecture->Etape()) return false;
    MontreReplay();
    return true;
}

bool TPartie::ReculeReplay() {
    if (!Plateau || !Relecture || !Relecture->Recule()) return false;
    MontreReplay();
    return true;
}

bool TPartie::AllerAuCoup(int n) {
    if (!Plateau || !Relecture || !Relecture->Aller(n)) return false;
    MontreReplay();
    return true;
}

bool TPartie::PeutRevoir() const {
    // The referee of a game against another computer starts from hidden faces.
    return !Distant() && Arbitre && Arbitre->Fin() != TFinPartie::EnCours;
}

TPartie::~TPartie() {
    // A search under way is abandoned, and the connection closed, before anything they
    // could answer to goes.
    for (auto& camp : Camps) camp.reset();
    Plateau.reset();
    Historique.reset();
}

// ---------------------------------------------------------------------------------------
// Play: the referee decides, the board shows

TCoup TPartie::VersArbitre(int cD, int lD, int cA, int lA) const {
    // The referee keeps red's view; in a two-person game the board may show blue's.
    if (Plateau && Plateau->EstRetourne()) {
        if (Grille::DansPlateau(cD, lD)) {
            cD = 9 - cD;
            lD = 9 - lD;
        }
        if (Grille::DansPlateau(cA, lA)) {
            cA = 9 - cA;
            lA = 9 - lA;
        }
    }
    return {std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)};
}

TCoup TPartie::VersPlateau(const TCoup& coup) const {
    return VersArbitre(coup.colonneDepart, coup.ligneDepart, coup.colonneArrivee,
                       coup.ligneArrivee);
}

TPosition TPartie::PositionReelle() const {
    if (!Plateau) return TPosition::Nouvelle(EstCompose());
    if (EstReplay()) return Relecture->Position();
    if (!Arbitre) {
        TPosition p = MiseEnPlace.EnRouge();
        MiseEnPlace.RemetRangs(p);
        if (MiseEnPlace.Retourne()) Regles::Retourne(p);
        return p;
    }
    TPosition p = Arbitre->Position();
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        p.Cases[c].fill(Codes::Vide);
    if (Plateau->EstRetourne()) Regles::Retourne(p);
    p.Joueur = Joueur;
    p.Compose = EstCompose();
    return p;
}

TVueEcran TPartie::VueDe(unsigned char joueur) const {
    const TPosition& reel = Arbitre->Position();
    const TCamp* camp = Camps[Codes::CouleurDuJoueur(joueur)].get();
    TVueEcran ecran = camp->Ecran(reel);
    TPosition& vue = ecran.position;
    // Every piece out of play was shown by its fight.
    vue.Elimines = reel.Elimines;
    vue.NbElimines = reel.NbElimines;
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        vue.Cases[c].fill(Codes::Vide);
    vue.Joueur = reel.Joueur;
    vue.Compose = reel.Compose;
    return ecran;
}

bool TPartie::MontreVue(unsigned char joueur, const TCoup* coup) {
    if (!Plateau || !Arbitre || EstReplay() || Plateau->LitAvecReserve()) return false;
    Plateau->AfficheVue(VueDe(joueur), Camps[Codes::CouleurDuJoueur(joueur)]->Retourne(), joueur,
                        true, coup);
    return true;
}

void TPartie::PoseDepart(const TPosition& position) {
    if (!Plateau || EstReplay() || Distant()) return;
    TPosition p = position;
    p.Compose = EstCompose();
    DemarreArbitre(p);
    MontreVue(Regard());
}

TPosition TPartie::PositionPlacement() const {
    return MiseEnPlace.EnRouge();
}

void TPartie::PrepareVue(unsigned char joueur) {
    if (MontreVue(joueur)) return;
    if (!Plateau || EstReplay()) return;
    if (DeuxPersonnes()) {
        MiseEnPlace.Tourne();
    }
    MontrePlacement();
    Plateau->FixeDeplacables(Codes::CouleurDuJoueur(joueur));
}

void TPartie::MontrePlacement() {
    Plateau->Aligne(MiseEnPlace.Position(), MiseEnPlace.Retourne());
}

QString TPartie::MessageDeplacement(int resultat) {
    static const char* const messages[8] = {
        QT_TRANSLATE_NOOP("TPartie", "Erreur : il ne devrait pas y avoir de message d'erreur ;-)"),
        QT_TRANSLATE_NOOP("TPartie", "Erreur : Coordonnées invalides"),
        QT_TRANSLATE_NOOP("TPartie", "Un déplacement ne peut se faire que dans un seul sens"),
        QT_TRANSLATE_NOOP("TPartie", "Ce pion ne peut pas être déplacé de plus d'une case"),
        QT_TRANSLATE_NOOP("TPartie", "Ce pion ne peut pas être déplacé de plus de deux cases"),
        QT_TRANSLATE_NOOP(
            "TPartie",
            "Un pion ne peut pas sauter au-dessus d'un autre pion ou au-dessus d'un lac"),
        QT_TRANSLATE_NOOP("TPartie", "Ce pion ne peut pas être déplacé"),
        QT_TRANSLATE_NOOP("TPartie", "Un pion ne peut pas :\n - Sauter un pion\n - Dépasser un "
                                     "pion ennemi (passer au-dessus d'une case située à côté "
                                     "d'un pion ennemi)")};
    if (resultat < 0 || resultat > 7) return {};
    return QCoreApplication::translate("TPartie", messages[resultat]);
}

void TPartie::Depose(int cD, int lD, int cA, int lA) {
    if (!Plateau) return;
    int r;
    if (Plateau->LitPhase() == phJeu) {
        r = JoueCoup(cD, lD, cA, lA).verification;
    } else if (Plateau->LitPhase() == phPlacement) {
        // Placement: the piece only changes cell.
        r = MiseEnPlace.Deplace(cD, lD, cA, lA);
        if (r == Verif::Permis) MontrePlacement();
    } else {
        return;
    }
    if (r > 0 && !MessageDeplacement(r).isEmpty()) Dialogues::Information(MessageDeplacement(r));
}

void TPartie::EcranClique(unsigned char joueur) {
    if (!Plateau) return;
    if (DeuxPersonnes()) {
        Plateau->RetireEcran(joueur);
        PrepareVue(joueur);
    } else if (!Plateau->LitAvecReserve()) {
        PrepareVue(joueur);
    }
    Plateau->MontrePions();
    if (!Plateau->LitAvecReserve()) {
        Plateau->FixePhase(phJeu);
        Fenetre->ActiveSauvegarde(EstCompose());
    } else {
        Fenetre->EtatPlacement({true, joueur, false, true, true, false});
        Plateau->FixePhase(phPlacement);
        CommenceSiPret();
    }
    AfficheTexteHistorique();
    // The other side's last move, as this side now sees the board.
    if (!Plateau->LitAvecReserve()) Plateau->MontreMarques();
}

bool TPartie::RemplitReserve(unsigned char joueur) {
    if (!MiseEnPlace.RemplitReserve(joueur)) return false;
    MontrePlacement();
    return true;
}

void TPartie::VideReserve() {
    MiseEnPlace.VideReserve();
    MontrePlacement();
}

void TPartie::RevelePions() {
    if (!Plateau) return;
    if (TCampDistant* distant = Distant()) {
        distant->Revele();
        return;
    }
    if (Arbitre && !EstReplay() && !Plateau->LitAvecReserve())
        Plateau->AfficheVue({Arbitre->Position(), {}}, Plateau->EstRetourne(), Joueur, false);
    Plateau->RevelePions();
}

void TPartie::DemarreArbitre() {
    TPosition p = MiseEnPlace.EnRouge();
    // A placement face down holds hidden faces: the game knows their ranks.
    MiseEnPlace.RemetRangs(p);
    DemarreArbitre(p);
}

void TPartie::DemarreArbitre(TPosition p) {
    p.Joueur = Joueur;
    Arbitre = std::make_unique<TArbitre>(p, Compteurs);
    for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue}) Camps[couleur]->Commence(p);
}

TArbitre& TPartie::ArbitreAJour() {
    if (!Arbitre) {
        DemarreArbitre();
    } else if (Arbitre->Trait() != Codes::CouleurDuJoueur(Joueur)) {
        // The turn passed outside play: the referee goes on from its own position.
        TPosition p = Arbitre->Position();
        p.Joueur = Joueur;
        Arbitre = std::make_unique<TArbitre>(p, Compteurs);
        for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue})
            if (Camps[couleur]) Camps[couleur]->Commence(p);
    }
    return *Arbitre;
}

void TPartie::InformeCamps(const TReponseArbitre& reponse) {
    for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue}) {
        TCamp* camp = Camps[couleur].get();
        if (!camp || camp->Informe(reponse)) continue;
        // Never expected: the side's knowledge and the referee disagree. It is logged, and
        // the side starts again from what the position shows.
        qWarning().noquote() << QStringLiteral("La vue du camp %1 refuse le coup %2 : elle "
                                               "repart de la position")
                                    .arg(couleur == Codes::CouleurRouge ? "rouge" : "bleu")
                                    .arg(Arbitre->Coups().size());
        camp->Commence(Arbitre->Position());
    }
}

TResultatCoup TPartie::JoueCoup(int cD, int lD, int cA, int lA) {
    TResultatCoup resultat;
    if (!Plateau || EstReplay()) return resultat;
    if (TCampDistant* distant = Distant()) {
        resultat.verification = distant->Transmet(cD, lD, cA, lA);
        return resultat;
    }
    TArbitre& arbitre = ArbitreAJour();
    const TReponseArbitre reponse =
        arbitre.Joue(Codes::CouleurDuJoueur(Joueur), VersArbitre(cD, lD, cA, lA));
    resultat.verification = reponse.verification;
    if (reponse.verification != Verif::Permis) return resultat;
    const TIssue issue = reponse.issue;
    resultat.issue = issue;
    InformeCamps(reponse);
    // The board shows what the referee played, as the side that moved now knows it (when
    // the program's side moved: as the person at this screen knows it).
    const unsigned char vueDe = Regard();
    const TCoup montre{std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)};
    if (arbitre.Fin() == TFinPartie::Drapeau) {
        // The game is over, whoever took the flag: nobody is left thinking.
        AttendOrdinateur = false;
    }
    MontreCoupJoue(issue, montre, VueDe(vueDe), Camps[Codes::CouleurDuJoueur(vueDe)]->Retourne(),
                   vueDe, arbitre.Compteurs(), [this] { ApresCombat(); });
    return resultat;
}

void TPartie::MontreCoupJoue(const TIssue& issue, const TCoup& montre, const TVueEcran& vue,
                             bool retourne, unsigned char joueur, const TCompteurs& compteurs,
                             std::function<void()> ensuite) {
    const int cD = montre.colonneDepart, lD = montre.ligneDepart;
    const int cA = montre.colonneArrivee, lA = montre.ligneArrivee;
    // The move's two cells are marked for the side that plays next.
    Plateau->RetientCoup(cD, lD, cA, lA);
    Plateau->AfficheVue(vue, retourne, joueur, true, &montre);
    const int couleur = Codes::Couleur(issue.attaquant);
    if (Historique)
        Historique->EnregistreDeplacement(Codes::JoueurDeCouleur(couleur), cD, lD, cA, lA,
                                          issue.attaquant, issue.resultat);
    Compteurs = compteurs;
    if (issue.drapeauPris) {
        Plateau->FixePhase(phAttente);
        Fenetre->ActiveSauvegarde(false);
        if (EstCompose()) Plateau->MontreMarques();
    }
    // The move has settled (played, counted, its end checked): a history write that failed
    // on the way is shown now, without waiting, before the windows that follow a move.
    if (Historique) Historique->SignaleErreur();
    if (issue.drapeauPris) {
        Fenetre->AfficheVainqueur(issue.attaquant, issue.defenseur);
        return;
    }
    if (issue.attaque) {
        const int vainqueur = issue.combat == Combat::Perd    ? issue.defenseur
                              : issue.combat == Combat::Gagne ? issue.attaquant
                                                              : -1;
        // The window opens without blocking; what follows waits until it is closed, and
        // only if this game is still the one in progress.
        Plateau->FixePhase(phAttente);
        Fenetre->AfficheCombat(
            issue.attaquant, issue.defenseur, vainqueur,
            [ensuite = std::move(ensuite), plateau = QPointer<TPlateau>(Plateau.get())] {
                if (plateau) ensuite();
            });
        return;
    }
    ensuite();
}

void TPartie::ApresCombat() {
    FinDeTour();
    // Without hand-over screens the mark shows at once.
    if (EstCompose()) Plateau->MontreMarques();
}

void TPartie::FinDeTour() {
    if (TCampDistant* distant = Distant()) {
        distant->Actualise();
        return;
    }
    Joueur = Joueur == Codes::JoueurBleu ? Codes::JoueurRouge : Codes::JoueurBleu;
    AttendOrdinateur = false;
    Camps[Codes::CouleurDuJoueur(Joueur)]->PrendLaMain(*this);
}

void TPartie::SuitePlacement() {
    if (!Plateau->LitAvecReserve()) return;
    if (MiseEnPlace.DeuxPlaces())
        Fenetre->EtatPlacement({true, Codes::JoueurBleu, false, false, false, true});
    else
        DebutePlacement(Joueur);
}

bool TPartie::EnPlacement() const {
    return Plateau && Plateau->LitAvecReserve();
}

void TPartie::DebutePlacement(unsigned char joueur) {
    Joueur = joueur;
    Fenetre->EtatPlacement({true, joueur, true, false, false, false});
    if (!MiseEnPlace.Place(joueur)) RemplitReserve(joueur);
}

void TPartie::DevoileJoueur() {
    if (Plateau) Plateau->CliqueEcran(Joueur);
}

void TPartie::FixePhase(TPhase phase) {
    Plateau->FixePhase(phase);
}

TPhase TPartie::LitPhase() const {
    return Plateau->LitPhase();
}

void TPartie::EtatBoutonsApresConfirmation() {
    if (MiseEnPlace.DeuxPlaces())
        Fenetre->EtatPlacement({true, Codes::JoueurBleu, false, false, false, true});
    else if (MiseEnPlace.Place(Codes::JoueurRouge))
        Fenetre->EtatPlacement({true, Codes::JoueurBleu, true, false, false, false});
    else
        Fenetre->EtatPlacement({true, Codes::JoueurRouge, true, false, false, false});
}

bool TPartie::ValidePlacement() {
    if (!MiseEnPlace.Complet()) return false;
    if (EstCompose()) {
        VideReserve();
        return true;
    }
    FixePhase(phAttente);
    EtatBoutonsApresConfirmation();
    return true;
}

void TPartie::ConfirmePlacement() {
    if (TCampDistant* distant = Distant()) {
        FixePhase(phAttente);
        distant->Valide();
        return;
    }
    // Two people at one screen: the other side places next here, so the ranks just placed
    // are kept by the game and the board keeps only their hidden faces.
    MiseEnPlace.Confirme(Joueur, DeuxPersonnes());
    if (DeuxPersonnes()) {
        MontrePlacement();
        Plateau->FixeDeplacables(Codes::CouleurAucune);
    }
    FixePhase(phAttente);
    EtatBoutonsApresConfirmation();
}

void TPartie::PlaceAutomatiquement(bool confirmer) {
    MiseEnPlace.PlacementAutomatique(Fenetre->LitHorloge());
    MontrePlacement();
    if (confirmer) ConfirmePlacement();
}

void TPartie::CommencePartie() {
    Plateau->AfficheReserve(false);
    Fenetre->ActiveStatistiques(true);
    Fenetre->ActiveSauvegarde(EstCompose());
    Fenetre->EtatPlacement(SansPlacement);
    FixePhase(phJeu);
    DemarreArbitre();
    EnregistrePosition(false);
    // From now on the board shows only what the side in front of it knows.
    MontreVue(Regard());
}

void TPartie::CommenceSiPret() {
    if (MiseEnPlace.DeuxPlaces()) CommencePartie();
}

void TPartie::AfficheTexteHistorique() {
    if (Historique) Historique->AfficheTexte();
}

void TPartie::EnregistrePosition(bool telQuel) {
    if (!Historique || !Plateau || Historique->LitEtat() != ehActif) return;
    int codes[100];
    Regles::ExportePosition(PositionReelle(), codes, telQuel);
    Historique->EcritPosition(codes);
    Historique->SignaleErreur();
}

void TPartie::ComptePieces(TComptes& comptes) const {
    if (!Plateau) return;
    const TPosition p = PositionReelle();
    auto compte = [&](int code, int colonneTotal, int colonneRouge, int colonneBleue) {
        if (!Codes::EstPiece(code)) return;
        const int type = Codes::Type(code) - 1;
        ++comptes[colonneTotal][type];
        ++comptes[Codes::EstRouge(code) ? colonneRouge : colonneBleue][type];
    };
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int r = 0; r < Grille::NbLignes; ++r) compte(p.Case(c, r), 0, 1, 2);
    for (int i = 0; i < p.NbElimines; ++i) compte(p.Elimines[i], 3, 4, 5);
}

// ---------------------------------------------------------------------------------------
// The program's own sides

TFinPartie TPartie::Fin() {
    return ArbitreAJour().Fin();
}

void TPartie::PlaceEtConfirme(int couleur, const TPlacement& placement) {
    const int premiere = PremiereLignePlacement(couleur);
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        MiseEnPlace.Pose(placement[std::size_t(i)], i % 10, premiere + i / 10);
    MontrePlacement();
    MiseEnPlace.Confirme(Codes::JoueurDeCouleur(couleur), false);
}

void TPartie::JoueProgramme(int couleur, std::optional<TCoup> coup) {
    TArbitre& arbitre = ArbitreAJour();
    TCoup c{};
    if (!coup || arbitre.Verifie(couleur, *coup) != Verif::Permis) {
        // The referee refuses it (never expected): the fault is logged and the side plays a
        // legal move instead, as in the arena.
        qWarning().noquote() << QStringLiteral("L'ordinateur a proposé un coup refusé : un "
                                               "coup légal le remplace");
        if (!CoupDeSecours(arbitre, c)) {
            FinSansCoup(couleur == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge);
            return;
        }
    } else {
        c = *coup;
    }
    const TCoup montre = VersPlateau(c);
    // The piece slides to its cell, so that the person sees the move; then it is played
    // (the board runs the slide, and drops it when it goes).
    Plateau->Glisse(montre, Fenetre->LitDureeGlissement(), [this, montre] {
        JoueCoup(montre.colonneDepart, montre.ligneDepart, montre.colonneArrivee,
                 montre.ligneArrivee);
    });
}

void TPartie::FinSansCoup(int couleurVainqueur) {
    AttendOrdinateur = false;
    Plateau->FixePhase(phAttente);
    Fenetre->ActiveSauvegarde(false);
    Fenetre->AfficheBlocage(couleurVainqueur);
}
