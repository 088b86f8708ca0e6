#include "Partie.h"

#include "JeuReseau.h"
#include "Plateau.h"
#include "files/FormatHistorique.h"
#include "files/Historique.h"
#include "files/Sauvegarde.h"

#include "game/ia/Placement.h"
#include "net/Session.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QtDebug>

int TPartie::DureeGlissement = 200;

namespace {
constexpr TEtatPlacement SansPlacement{};
} // namespace

TPartie::TPartie(TFenetreJeu* fenetre, bool compose, bool contreOrdinateur)
    : Fenetre(fenetre), Compose(compose), ContreOrdinateur(contreOrdinateur && !compose) {
    Fenetre->FixeTexteEtat(QString());
    RougePlace = false;
    BleuPlace = false;
    Compteurs = {};
    Fenetre->EtatReplay({});
    Plateau = std::make_unique<TPlateau>(Fenetre, Compose);
    Plateau->FixePartie(this);
    Plateau->FixeContreOrdinateur(ContreOrdinateur);
    Plateau->AfficheReserve(true);
    QString fichier;
    const int style = Fenetre->LitReplay(&fichier);
    CreeHistorique(style, fichier);
    Joueur = 0;
    FinDeTour();
}

void TPartie::CreeHistorique(int etat, const QString& fichier) {
    // Against the computer the board never turns: its lines and records are as for a
    // composed game, in red's view.
    Historique = std::make_unique<THistorique>(
        etat, fichier, Compose || ContreOrdinateur,
        [f = Fenetre](const QString& texte) { f->FixeTexteEtat(texte); },
        Fenetre->ChoixHistorique());
}

TPartie::TPartie(TFenetreJeu* fenetre, std::unique_ptr<Reseau::TSession> session)
    : Fenetre(fenetre) {
    Fenetre->FixeTexteEtat(QString());
    Fenetre->EtatReplay({});
    Fenetre->ActiveSauvegarde(false);
    const int couleur = session->Partie().Couleur();
    Joueur = Codes::JoueurDeCouleur(couleur);
    Plateau = std::make_unique<TPlateau>(Fenetre, false);
    Plateau->FixePartie(this);
    // This side at the bottom, no screens, no half turn.
    Plateau->FixeVueReseau(couleur == Codes::CouleurBleue);
    Plateau->FixeJoueur(Joueur);
    Plateau->AfficheReserve(true);
    Reseau = std::make_unique<TJeuReseau>(*this, std::move(session));
    DebutePlacement(Joueur);
    Reseau->Actualise();
}

TPartie::TPartie(TFenetreJeu* fenetre, const Sauvegarde::TDonnees& donnees)
    : Fenetre(fenetre), Compteurs(donnees.compteurs), Joueur(donnees.joueur), RougePlace(true),
      BleuPlace(true), Compose(donnees.compose),
      ContreOrdinateur(donnees.reserve == 1 && !donnees.compose) {
    Fenetre->FixeTexteEtat(QString());
    Fenetre->EtatReplay({});
    Fenetre->EtatPlacement(SansPlacement);
    Plateau = std::make_unique<TPlateau>(Fenetre, donnees);
    Plateau->FixePartie(this);
    Plateau->FixeJoueur(Joueur);
    Plateau->AfficheReserve(false);
    Fenetre->ActiveStatistiques(true);
    Fenetre->ActiveSauvegarde(Compose);
    QString historique;
    const int style = Fenetre->LitReplay(&historique);
    CreeHistorique(style, historique);
    FixePhase(phJeu);
    EnregistrePosition(!Compose && !ContreOrdinateur && Joueur == Codes::JoueurRouge);
    DemarreArbitre();
    // A two-person game waits behind the screen of the side in turn, turned as the side
    // that moved saw it.
    if (!ContreOrdinateur)
        MontreVue(Compose
                      ? Joueur
                      : (Joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge));
    if (ContreOrdinateur) {
        // The computer starts again from what the position itself shows.
        Joueur = Joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge;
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
    partie->DepartReplay = depart;
    partie->CoupsReplay = std::move(coups);
    partie->CoupReplay = 0;
    TArbitre::PositionApres(depart, {}, 0, partie->PositionReplay);
    partie->Plateau = std::make_unique<TPlateau>(fenetre, depart);
    partie->Plateau->FixePartie(partie.get());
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
    donnees.reserve = ContreOrdinateur ? 1 : 0;
    if (Plateau) donnees.position = PositionReelle();
    donnees.compteurs = Compteurs;
    donnees.joueur = Joueur;
    donnees.compose = Compose;
    return donnees;
}

// ---------------------------------------------------------------------------------------
// Replay

QString TPartie::TexteReplay() const {
    if (CoupReplay <= 0 || CoupReplay > int(CoupsReplay.size())) return {};
    const TCoupJoue& c = CoupsReplay[std::size_t(CoupReplay - 1)];
    return FichierHistorique::TexteReplay({c.coup.colonneDepart, c.coup.ligneDepart,
                                           c.coup.colonneArrivee, c.coup.ligneArrivee, c.resultat});
}

void TPartie::MontreReplay(bool suivant) {
    int refus = -1;
    if (suivant) {
        // One step on: the next record applied to the position shown, as PositionApres
        // would apply it.
        const TCoupJoue& c = CoupsReplay[std::size_t(CoupReplay - 1)];
        if (!Regles::AppliqueResultat(PositionReplay, c.coup.colonneDepart, c.coup.ligneDepart,
                                      c.coup.colonneArrivee, c.coup.ligneArrivee, c.resultat))
            refus = CoupReplay - 1;
        PositionReplay.Joueur =
            PositionReplay.Joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge;
    } else {
        TArbitre::PositionApres(DepartReplay, CoupsReplay, CoupReplay, PositionReplay, &refus);
    }
    if (refus > PremierRefusSignale) {
        // A record that does not fit the board (a damaged file) is passed over; the log says
        // which, once.
        PremierRefusSignale = refus;
        qWarning().noquote() << QStringLiteral(
                                    "Replay : le déplacement %1 ne correspond pas au plateau, "
                                    "il est passé")
                                    .arg(refus + 1);
    }
    Plateau->Aligne(PositionReplay);
    // Counters of the replay: moves shown, and fights won by each colour.
    Compteurs = {};
    for (int i = 0; i < CoupReplay; ++i) {
        const TCoupJoue& c = CoupsReplay[std::size_t(i)];
        Compteurs.AjouteDeplacement();
        if (c.resultat == Issue::Deplacement || c.resultat == Issue::Egalite) continue;
        // A positive outcome names the piece taken (the winner is the other colour), a
        // negative one the piece that won.
        if (c.resultat > 0)
            Compteurs.AjouteVictoire(Codes::Couleur(c.resultat) == Codes::CouleurRouge
                                         ? Codes::CouleurBleue
                                         : Codes::CouleurRouge);
        else
            Compteurs.AjouteVictoire(Codes::Couleur(-c.resultat));
    }
    Fenetre->FixeTexteEtat(TexteReplay());
}

bool TPartie::EtapeReplay() {
    if (!Plateau || CoupReplay < 0 || CoupReplay >= int(CoupsReplay.size())) return false;
    ++CoupReplay;
    MontreReplay(true);
    return true;
}

bool TPartie::ReculeReplay() {
    if (!Plateau || CoupReplay <= 0) return false;
    --CoupReplay;
    MontreReplay(false);
    return true;
}

bool TPartie::AllerAuCoup(int n) {
    if (!Plateau || CoupReplay < 0 || n < 0 || n > int(CoupsReplay.size())) return false;
    CoupReplay = n;
    MontreReplay(false);
    return true;
}

bool TPartie::PeutRevoir() const {
    // The referee of a game against another computer starts from hidden faces.
    return !Reseau && Arbitre && Arbitre->Fin() != TFinPartie::EnCours;
}

TPartie::~TPartie() {
    // A search under way is abandoned, and the connection closed, before anything they
    // could answer to goes.
    Reseau.reset();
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
    if (!Plateau) return TPosition::Nouvelle(Compose);
    if (!Arbitre || EstReplay() || Plateau->LitAvecReserve() || Plateau->ModifieALaMain()) {
        TPosition p = Plateau->LitPosition();
        if (EstReplay()) return p;
        if (Plateau->EstRetourne()) Regles::Retourne(p);
        RemetRangs(p);
        if (Plateau->EstRetourne()) Regles::Retourne(p);
        return p;
    }
    TPosition p = Arbitre->Position();
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        p.Cases[c].fill(Codes::Vide);
    if (Plateau->EstRetourne()) Regles::Retourne(p);
    p.Joueur = Joueur;
    p.Compose = Compose;
    return p;
}

TVueEcran TPartie::VueDe(unsigned char joueur) const {
    const TPosition& reel = Arbitre->Position();
    const int couleur = Codes::CouleurDuJoueur(joueur);
    TVueEcran ecran;
    TPosition& vue = ecran.position;
    vue = reel;
    const TCamp* camp = Camps[couleur].get();
    if (!Compose && camp) {
        const TVue& connu = camp->Vue();
        vue = connu.Position();
        if (ContreOrdinateur)
            for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
                for (int l = 0; l < Grille::NbLignes; ++l)
                    ecran.reveles[c][l] = connu.Connu(c, l).revele;
        // Two people at one screen see every enemy piece face down, as they always did;
        // against the computer a rank that a fight showed stays face up.
        if (!ContreOrdinateur)
            for (auto& colonne : vue.Cases)
                for (auto& code : colonne)
                    if (Codes::EstPiece(code) && Codes::Couleur(code) != couleur)
                        code = std::int8_t(Codes::Couleur(code) == Codes::CouleurRouge
                                               ? Codes::FaceRouge
                                               : Codes::FaceBleue);
        // Every piece out of play was shown by its fight.
        vue.Elimines = reel.Elimines;
        vue.NbElimines = reel.NbElimines;
    } else if (!Compose) {
        // Never expected: a side with no knowledge sees the enemy face down.
        for (auto& colonne : vue.Cases)
            for (auto& code : colonne)
                if (Codes::EstPiece(code) && Codes::Couleur(code) != couleur)
                    code =
                        std::int8_t(Codes::Couleur(code) == Codes::CouleurRouge ? Codes::FaceRouge
                                                                                : Codes::FaceBleue);
    }
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        vue.Cases[c].fill(Codes::Vide);
    vue.Joueur = reel.Joueur;
    vue.Compose = Compose;
    return ecran;
}

bool TPartie::MontreVue(unsigned char joueur) {
    if (!Plateau || !Arbitre || EstReplay() || Plateau->LitAvecReserve()) return false;
    // Pieces set out by hand since (a composed position, tests) make the game's start.
    if (Plateau->ModifieALaMain()) DemarreArbitre();
    Plateau->AfficheVue(VueDe(joueur), !Compose && !ContreOrdinateur && joueur == Codes::JoueurBleu,
                        joueur);
    return true;
}

void TPartie::RevelePions() {
    if (!Plateau) return;
    if (Reseau) {
        Reseau->Revele();
        return;
    }
    if (Arbitre && !EstReplay() && !Plateau->LitAvecReserve())
        Plateau->AfficheVue({Arbitre->Position(), {}}, Plateau->EstRetourne(), Joueur, false);
    Plateau->RevelePions();
}

void TPartie::RemetRangs(TPosition& p) const {
    const TPosition& source = Arbitre ? Arbitre->Position() : PlacementsCaches;
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) {
            const int code = p.Case(c, l);
            const int reel = source.Case(c, l);
            if ((code == Codes::FaceRouge || code == Codes::FaceBleue) && Codes::EstPiece(reel) &&
                Codes::Couleur(reel) == Codes::Couleur(code))
                p.FixeCase(c, l, reel);
        }
}

void TPartie::DemarreArbitre() {
    TPosition p = Plateau->LitPosition();
    if (Plateau->EstRetourne()) Regles::Retourne(p);
    // A board that showed a view, or a placement face down, holds hidden faces: the game
    // knows their ranks.
    RemetRangs(p);
    p.Joueur = Joueur;
    Plateau->FixeModifieALaMain(false);
    Arbitre = std::make_unique<TArbitre>(p, Compteurs);
    for (int couleur : {Codes::CouleurRouge, Codes::CouleurBleue}) {
        auto& camp = Camps[couleur];
        const bool ordinateur = ContreOrdinateur && couleur == Codes::CouleurBleue;
        if (!camp || camp->EstLocal() == ordinateur) {
            if (ordinateur)
                camp = std::make_unique<TCampOrdinateur>(couleur, Fenetre);
            else
                camp = std::make_unique<TCampEcran>(couleur);
        }
        camp->Commence(p);
    }
}

TArbitre& TPartie::ArbitreAJour() {
    if (!Arbitre || Plateau->ModifieALaMain()) {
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
    if (Reseau) {
        resultat.verification = Reseau->JoueLocal(cD, lD, cA, lA);
        return resultat;
    }
    TArbitre& arbitre = ArbitreAJour();
    const TReponseArbitre reponse =
        arbitre.Joue(Codes::CouleurDuJoueur(Joueur), VersArbitre(cD, lD, cA, lA));
    resultat.verification = reponse.verification;
    if (reponse.verification != Verif::Permis) return resultat;
    const TIssue issue = reponse.issue;
    resultat.issue = issue;
    // The board shows what the referee played, as the side that moved now knows it (against
    // the computer: the person's view, where a fight's survivor stays face up).
    Plateau->MontreCoup(cD, lD, cA, lA, issue);
    // The move's two cells are marked for the side that plays next.
    Plateau->RetientCoup(cD, lD, cA, lA);
    InformeCamps(reponse);
    MontreVue(ContreOrdinateur ? Codes::JoueurRouge : Joueur);
    const int couleur = Codes::Couleur(issue.attaquant);
    if (Historique)
        Historique->EnregistreDeplacement(Codes::JoueurDeCouleur(couleur), cD, lD, cA, lA,
                                          issue.attaquant, issue.resultat);
    Compteurs = arbitre.Compteurs();
    const bool drapeauPris = arbitre.Fin() == TFinPartie::Drapeau;
    if (drapeauPris) {
        // The game is over, whoever took the flag: nobody is left thinking.
        AttendOrdinateur = false;
        Plateau->FixePhase(phAttente);
        Fenetre->ActiveSauvegarde(false);
        if (Compose) Plateau->MontreMarques();
    }
    // The move has settled (played, counted, its end checked): a history write that failed
    // on the way is shown now, without waiting, before the windows that follow a move.
    if (Historique) Historique->SignaleErreur();
    if (drapeauPris) {
        Fenetre->AfficheVainqueur(issue.attaquant, issue.defenseur);
        return resultat;
    }
    if (issue.attaque) {
        const int vainqueur = issue.combat == Combat::Perd    ? issue.defenseur
                              : issue.combat == Combat::Gagne ? issue.attaquant
                                                              : -1;
        // The window opens without blocking; the turn passes once it is closed, and only if
        // this game is still the one in progress.
        Plateau->FixePhase(phAttente);
        Fenetre->AfficheCombat(issue.attaquant, issue.defenseur, vainqueur,
                               [this, plateau = QPointer<TPlateau>(Plateau.get())] {
                                   if (plateau) ApresCombat();
                               });
        return resultat;
    }
    ApresCombat();
    return resultat;
}

void TPartie::ApresCombat() {
    FinDeTour();
    // Without hand-over screens the mark shows at once.
    if (Compose) Plateau->MontreMarques();
}

void TPartie::FinDeTour() {
    if (Reseau) {
        Reseau->Actualise();
        return;
    }
    Joueur = Joueur == 0 ? 1 : 0;
    Plateau->FixeJoueur(Joueur);
    if (ContreOrdinateur) {
        TourContreOrdinateur();
        return;
    }
    if (!Compose) {
        Plateau->PasseLaMain(Joueur);
    } else {
        Plateau->PrepareVue(Joueur);
        if (!Plateau->LitAvecReserve()) Plateau->FixePhase(phJeu);
    }
    if (Plateau->LitAvecReserve()) {
        if (RougePlace && BleuPlace)
            Fenetre->EtatPlacement({true, Codes::JoueurBleu, false, false, false, true});
        else
            DebutePlacement(Joueur);
    }
}

void TPartie::DebutePlacement(unsigned char joueur) {
    Joueur = joueur;
    Fenetre->EtatPlacement({true, joueur, true, false, false, false});
    if ((joueur == Codes::JoueurRouge && !RougePlace) ||
        (joueur == Codes::JoueurBleu && !BleuPlace))
        Plateau->RemplitReserve(joueur);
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
    if (Reseau) {
        // Only this side's buttons, idle until the other side has placed too.
        Fenetre->EtatPlacement({true, Joueur, false, false, false, false});
        return;
    }
    if (RougePlace && BleuPlace)
        Fenetre->EtatPlacement({true, Codes::JoueurBleu, false, false, false, true});
    else if (RougePlace)
        Fenetre->EtatPlacement({true, Codes::JoueurBleu, true, false, false, false});
    else
        Fenetre->EtatPlacement({true, Codes::JoueurRouge, true, false, false, false});
}

bool TPartie::ValidePlacement() {
    if (!Plateau->PlacementComplet()) return false;
    if (Compose) {
        Plateau->VideReserve();
        return true;
    }
    FixePhase(phAttente);
    EtatBoutonsApresConfirmation();
    return true;
}

void TPartie::ConfirmePlacement() {
    if (Reseau) {
        FixePhase(phAttente);
        EtatBoutonsApresConfirmation();
        Reseau->Valide();
        return;
    }
    if (Joueur == Codes::JoueurRouge) RougePlace = true;
    if (Joueur == Codes::JoueurBleu) BleuPlace = true;
    if (!Compose && !ContreOrdinateur) {
        // The other side places next at this screen: the ranks just placed are kept here and
        // the board keeps only their hidden faces.
        const int couleur = Codes::CouleurDuJoueur(Joueur);
        TPosition p = Plateau->LitPosition();
        if (Plateau->EstRetourne()) Regles::Retourne(p);
        for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
            for (int l = 0; l < Grille::NbLignes; ++l)
                if (Codes::EstPiece(p.Case(c, l)) && Codes::Couleur(p.Case(c, l)) == couleur)
                    PlacementsCaches.FixeCase(c, l, p.Case(c, l));
        Plateau->MasqueCamp(couleur);
    }
    FixePhase(phAttente);
    EtatBoutonsApresConfirmation();
}

void TPartie::PlaceAutomatiquement(bool confirmer) {
    Plateau->PlacementAutomatique();
    if (confirmer) ConfirmePlacement();
}

void TPartie::CommencePartie() {
    Plateau->AfficheReserve(false);
    Fenetre->ActiveStatistiques(true);
    Fenetre->ActiveSauvegarde(Compose);
    Fenetre->EtatPlacement(SansPlacement);
    FixePhase(phJeu);
    DemarreArbitre();
    EnregistrePosition(false);
    // From now on the board shows only what the side in front of it knows.
    MontreVue(ContreOrdinateur ? Codes::JoueurRouge : Joueur);
}

void TPartie::CommenceSiPret() {
    if (RougePlace && BleuPlace) CommencePartie();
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
// A game against the computer: the person plays red, the computer blue; no hand-over
// screens, the board always in red's view.

void TPartie::TourContreOrdinateur() {
    if (Plateau->LitAvecReserve()) {
        if (Joueur == Codes::JoueurRouge) {
            DebutePlacement(Codes::JoueurRouge);
            return;
        }
        // Red has confirmed: the computer sets blue up at once and play begins, red first.
        PlaceOrdinateur();
        Joueur = Codes::JoueurRouge;
        Plateau->FixeJoueur(Joueur);
        CommencePartie();
    }
    Plateau->PrepareVue(Codes::JoueurRouge);
    Plateau->MontrePions();
    TArbitre& arbitre = ArbitreAJour();
    if (Joueur == Codes::JoueurRouge) {
        AttendOrdinateur = false;
        if (arbitre.Fin() == TFinPartie::Blocage) {
            FinSansCoup(Codes::CouleurBleue);
            return;
        }
        Plateau->FixePhase(phJeu);
        Fenetre->ActiveSauvegarde(true);
        // The computer's last move stays marked until the person's next move.
        Plateau->MontreMarques();
        AfficheTexteHistorique();
        return;
    }
    Plateau->FixePhase(phAttente);
    Fenetre->ActiveSauvegarde(false);
    if (arbitre.Fin() == TFinPartie::Blocage) {
        FinSansCoup(Codes::CouleurRouge);
        return;
    }
    DemandeCoupOrdinateur();
}

void TPartie::PlaceOrdinateur() {
    const TPlacement placement =
        ComposePlacement(Codes::CouleurBleue, QRandomGenerator::global()->generate64());
    const int premiere = PremiereLignePlacement(Codes::CouleurBleue);
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        Plateau->PosePion(placement[i], i % 10, premiere + i / 10);
    BleuPlace = true;
}

void TPartie::DemandeCoupOrdinateur() {
    AttendOrdinateur = true;
    Camps[Codes::CouleurBleue]->ATonTour(
        [this](std::optional<TCoup> coup) { JoueOrdinateur(coup); });
}

void TPartie::JoueOrdinateur(std::optional<TCoup> coup) {
    TArbitre& arbitre = ArbitreAJour();
    TCoup c{};
    if (!coup || arbitre.Verifie(Codes::CouleurBleue, *coup) != Verif::Permis) {
        // The referee refuses it (never expected): the fault is logged and the computer
        // plays a legal move instead, as in the arena.
        qWarning().noquote() << QStringLiteral("L'ordinateur a proposé un coup refusé : un "
                                               "coup légal le remplace");
        if (!CoupDeSecours(arbitre, c)) {
            FinSansCoup(Codes::CouleurRouge);
            return;
        }
    } else {
        c = *coup;
    }
    const TCoup montre = VersPlateau(c);
    TPion* pion = Plateau->LitCase(montre.colonneDepart, montre.ligneDepart);
    auto joue = [this, montre, plateau = QPointer<TPlateau>(Plateau.get())] {
        if (!plateau) return;
        JoueCoup(montre.colonneDepart, montre.ligneDepart, montre.colonneArrivee,
                 montre.ligneArrivee);
    };
    if (!pion || DureeGlissement <= 0) {
        joue();
        return;
    }
    // The piece slides to its cell, so that the person sees the move; then it is played.
    pion->raise();
    auto* glissement = new QPropertyAnimation(pion, "pos", pion);
    glissement->setDuration(DureeGlissement);
    glissement->setEndValue(
        QPoint(Geometrie::Gauche(montre.colonneArrivee), Geometrie::Haut(montre.ligneArrivee)));
    QObject::connect(glissement, &QPropertyAnimation::finished, pion, joue);
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}

void TPartie::FinSansCoup(int couleurVainqueur) {
    AttendOrdinateur = false;
    Plateau->FixePhase(phAttente);
    Fenetre->ActiveSauvegarde(false);
    Fenetre->AfficheBlocage(couleurVainqueur);
}
