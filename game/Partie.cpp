#include "Partie.h"

#include "Pieces.h"
#include "files/Historique.h"

#include "Adversaire.h"
#include "game/ia/Placement.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QRandomGenerator>

int TPartie::DureeGlissement = 200;

TPartie::TPartie(TFenetreJeu* fenetre, bool compose, bool contreOrdinateur)
    : Fenetre(fenetre), Compose(compose), ContreOrdinateur(contreOrdinateur && !compose) {
    Fenetre->FixeTexteEtat(QString());
    RougePlace = false;
    BleuPlace = false;
    Compteurs = {};
    Fenetre->EtatReplay(false, false, false, false);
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

std::unique_ptr<TPartie> TPartie::Charge(TFenetreJeu* fenetre,
                                         const Sauvegarde::TDonnees& donnees) {
    return std::unique_ptr<TPartie>(new TPartie(fenetre, TOrigine::Fichier, QString(), &donnees));
}

std::unique_ptr<TPartie> TPartie::Replay(TFenetreJeu* fenetre, const QString& fichier) {
    return std::unique_ptr<TPartie>(new TPartie(fenetre, TOrigine::Replay, fichier));
}

TPartie::TPartie(TFenetreJeu* fenetre, TOrigine origine, const QString& fichier,
                 const Sauvegarde::TDonnees* donnees)
    : Fenetre(fenetre), Compose(false) {
    Fenetre->FixeTexteEtat(QString());
    if (origine == TOrigine::Replay) {
        Fenetre->ActiveStatistiques(false);
        Fenetre->ActiveSauvegarde(false);
        Fenetre->EtatPlacement(false, 0, false, false, false, false);
        CreeHistorique(ehAucun, fichier);
        int codes[100];
        if (Historique->OuvrePourReplay(codes)) {
            Plateau = std::make_unique<TPlateau>(Fenetre, codes);
            Plateau->FixePartie(this);
            Plateau->AfficheReserve(false);
            Fenetre->EtatReplay(true, true, true, true);
        } else {
            Fenetre->ErreurFormat();
        }
        return;
    }
    Fenetre->EtatReplay(false, false, false, false);
    Fenetre->EtatPlacement(false, 0, false, false, false, false);
    RougePlace = true;
    BleuPlace = true;
    Joueur = donnees->joueur;
    Compose = donnees->compose;
    Compteurs = donnees->compteurs;
    Plateau = std::make_unique<TPlateau>(Fenetre, *donnees);
    Plateau->FixePartie(this);
    ContreOrdinateur = Plateau->EstContreOrdinateur();
    Plateau->FixeJoueur(Joueur);
    Plateau->AfficheReserve(false);
    Fenetre->ActiveStatistiques(true);
    Fenetre->ActiveSauvegarde(Compose);
    QString historique;
    const int style = Fenetre->LitReplay(&historique);
    CreeHistorique(style, historique);
    FixePhase(phJeu);
    EnregistrePosition(!Compose && !ContreOrdinateur && Joueur == Codes::JoueurRouge);
    if (ContreOrdinateur) {
        // The computer starts again from what the position itself shows.
        Vue = std::make_unique<TVue>(TVue::Initiale(Plateau->LitPosition(), Codes::CouleurBleue));
        Joueur = Joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge;
        FinDeTour();
    }
}

bool TPartie::Sauvegarde(const QString& fichier) {
    return Plateau && Plateau->EcritSauvegarde(fichier, Joueur, Compteurs);
}

bool TPartie::EtapeReplay() {
    if (!Plateau || !Historique) return false;
    TDeplacement d;
    if (!Historique->LitDeplacement(d)) return false;
    // A record that does not fit the board (a damaged file) is shown and passed over.
    Plateau->AppliqueDeplacement(d.XDepart, d.YDepart, d.XArrivee, d.YArrivee, d.Resultat);
    return true;
}

TPartie::~TPartie() {
    // A search under way is abandoned before anything it could answer to goes.
    Adversaire.reset();
    Plateau.reset();
    Historique.reset();
}

TResultatCoup TPartie::JoueCoup(int cD, int lD, int cA, int lA) {
    TResultatCoup resultat;
    const TPosition& position = Plateau->LitPosition();
    // An attack is a move onto an enemy piece; anything else must reach an empty cell.
    const bool attaque =
        Grille::DansGrille(cD, lD) && Grille::DansGrille(cA, lA) &&
        position.Case(cA, lA) > Codes::Lac &&
        Codes::Couleur(position.Case(cA, lA)) != Codes::Couleur(position.Case(cD, lD)) &&
        !position.Libre(cD, lD);
    resultat.verification = Regles::VerifieDeplacement(position, cD, lD, cA, lA, !attaque,
                                                       Plateau->LitPhase() == phJeu);
    if (resultat.verification != Verif::Permis) return resultat;
    const TIssue issue = Plateau->Joue(cD, lD, cA, lA);
    resultat.issue = issue;
    // The move's two cells are marked for the side that plays next.
    Plateau->RetientCoup(cD, lD, cA, lA);
    if (ContreOrdinateur) {
        if (Vue)
            Vue->Applique(EvenementPublic(
                TCoup{std::int8_t(cD), std::int8_t(lD), std::int8_t(cA), std::int8_t(lA)}, issue));
        // Both ranks of a fight are seen: the piece left standing stays face up.
        if (issue.attaque && Plateau->LitCase(cA, lA)) Plateau->LitCase(cA, lA)->FixeConnu(true);
    }
    const int couleur = Codes::Couleur(issue.attaquant);
    if (Historique)
        Historique->EnregistreDeplacement(Codes::JoueurDeCouleur(couleur), cD, lD, cA, lA,
                                          issue.attaquant, issue.resultat);
    if (issue.attaque) {
        if (issue.combat == Combat::Perd)
            Compteurs.AjouteVictoire(Codes::Couleur(issue.defenseur));
        else if (issue.combat != Combat::Egalite)
            Compteurs.AjouteVictoire(couleur);
    }
    Compteurs.AjouteDeplacement();
    if (issue.drapeauPris) {
        // The game is over, whoever took the flag: nobody is left thinking.
        AttendOrdinateur = false;
        Plateau->FixePhase(phAttente);
        Fenetre->ActiveSauvegarde(false);
        if (Compose) Plateau->MontreMarques();
        Fenetre->AfficheVainqueur(issue.attaquant, issue.defenseur);
        return resultat;
    }
    if (issue.attaque) {
        const int vainqueur = issue.combat == Combat::Perd    ? issue.defenseur
                              : issue.combat == Combat::Gagne ? issue.attaquant
                                                              : -1;
        QPointer<TPlateau> plateau(Plateau.get());
        Fenetre->AfficheCombat(issue.attaquant, issue.defenseur, vainqueur);
        // The turn passes only if this game is still the one in progress.
        if (!plateau) return resultat;
    }
    FinDeTour();
    // Without hand-over screens the mark shows at once.
    if (Compose) Plateau->MontreMarques();
    return resultat;
}

void TPartie::FinDeTour() {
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
            Fenetre->EtatPlacement(true, Codes::JoueurBleu, false, false, false, true);
        else
            DebutePlacement(Joueur);
    }
}

void TPartie::DebutePlacement(unsigned char joueur) {
    Joueur = joueur;
    Fenetre->EtatPlacement(true, joueur, true, false, false, false);
    if ((joueur == Codes::JoueurRouge && !RougePlace) ||
        (joueur == Codes::JoueurBleu && !BleuPlace))
        Plateau->RemplitReserve(joueur);
}

void TPartie::DevoileJoueur() {
    Plateau->CliqueEcran(Joueur);
}

void TPartie::FixePhase(TPhase phase) {
    Plateau->FixePhase(phase);
}

TPhase TPartie::LitPhase() const {
    return Plateau->LitPhase();
}

void TPartie::EtatBoutonsApresConfirmation() {
    if (RougePlace && BleuPlace)
        Fenetre->EtatPlacement(true, Codes::JoueurBleu, false, false, false, true);
    else if (RougePlace)
        Fenetre->EtatPlacement(true, Codes::JoueurBleu, true, false, false, false);
    else
        Fenetre->EtatPlacement(true, Codes::JoueurRouge, true, false, false, false);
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
    if (Joueur == Codes::JoueurRouge) RougePlace = true;
    if (Joueur == Codes::JoueurBleu) BleuPlace = true;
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
    Fenetre->EtatPlacement(false, 0, false, false, false, false);
    FixePhase(phJeu);
    EnregistrePosition(false);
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
    Plateau->ExportePosition(codes, telQuel);
    Historique->EcritPosition(codes);
}

void TPartie::ComptePieces(TComptes& comptes) const {
    if (Plateau) Plateau->ComptePieces(comptes);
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
        Vue = std::make_unique<TVue>(TVue::Initiale(Plateau->LitPosition(), Codes::CouleurBleue));
        CommencePartie();
    }
    Plateau->PrepareVue(Codes::JoueurRouge);
    Plateau->MontrePions();
    const TPosition& position = Plateau->LitPosition();
    if (Joueur == Codes::JoueurRouge) {
        AttendOrdinateur = false;
        if (!Regles::PeutJouer(position, Codes::CouleurRouge)) {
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
    if (!Regles::PeutJouer(position, Codes::CouleurBleue)) {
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
    // The view must show the pieces where they stand, and the computer's own as they are;
    // should it not (a position set out by hand), it starts again from what the board shows.
    const TPosition& p = Plateau->LitPosition();
    bool coherente = Vue != nullptr;
    for (int c = 0; coherente && c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; coherente && l < Grille::NbLignes; ++l) {
            const int reel = p.Case(c, l);
            const int vu = Vue->Case(c, l);
            if ((reel == Codes::Vide) != (vu == Codes::Vide) ||
                (Codes::Couleur(reel) == Codes::CouleurBleue && reel != vu) ||
                (Codes::Couleur(reel) != Codes::Couleur(vu)))
                coherente = false;
        }
    if (!coherente) {
        TPosition q = p;
        q.Joueur = Codes::JoueurBleu;
        Vue = std::make_unique<TVue>(TVue::Initiale(q, Codes::CouleurBleue));
    }
    if (!Adversaire) Adversaire = std::make_unique<TAdversaire>(Fenetre);
    AttendOrdinateur = true;
    Vue->FixeTrait(Codes::CouleurBleue);
    Adversaire->Demande(*Vue, QRandomGenerator::global()->generate64(),
                        [this](std::optional<TCoup> coup) { JoueOrdinateur(coup); });
}

void TPartie::JoueOrdinateur(std::optional<TCoup> coup) {
    if (!coup) {
        FinSansCoup(Codes::CouleurRouge);
        return;
    }
    TCoup c = *coup;
    const TPosition& p = Plateau->LitPosition();
    const bool attaque =
        Codes::Couleur(p.Case(c.colonneArrivee, c.ligneArrivee)) == Codes::CouleurRouge;
    if (Codes::Couleur(p.Case(c.colonneDepart, c.ligneDepart)) != Codes::CouleurBleue ||
        Regles::VerifieDeplacement(p, c.colonneDepart, c.ligneDepart, c.colonneArrivee,
                                   c.ligneArrivee, !attaque, true) != Verif::Permis) {
        // Never expected; the game must not stall on it: the first legal move instead.
        TCoup coups[Regles::MaxCoups];
        if (Regles::GenereCoups(p, Codes::CouleurBleue, coups) == 0) {
            FinSansCoup(Codes::CouleurRouge);
            return;
        }
        c = coups[0];
    }
    TPion* pion = Plateau->LitCase(c.colonneDepart, c.ligneDepart);
    auto joue = [this, c, plateau = QPointer<TPlateau>(Plateau.get())] {
        if (!plateau) return;
        JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee);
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
        QPoint(Geometrie::Gauche(c.colonneArrivee), Geometrie::Haut(c.ligneArrivee)));
    QObject::connect(glissement, &QPropertyAnimation::finished, pion, joue);
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}

void TPartie::FinSansCoup(int couleurVainqueur) {
    AttendOrdinateur = false;
    Plateau->FixePhase(phAttente);
    Fenetre->ActiveSauvegarde(false);
    Fenetre->AfficheBlocage(couleurVainqueur);
}
