#include "JeuReseau.h"

#include "Partie.h"
#include "Plateau.h"
#include "files/FormatHistorique.h"
#include "files/Historique.h"
#include "net/Engagement.h"
#include "net/Session.h"

#include <QPointer>
#include <QTimer>
#include <QtDebug>

using Reseau::TEtat;

TJeuReseau::TJeuReseau(TPartie& partie, std::unique_ptr<Reseau::TSession> session)
    : partie_(partie), session_(std::move(session)), vue_(session_->Partie().Couleur()) {
    // Moves wait in order until the board has shown the ones before (and their fights).
    session_->quandCoup = [this](const TReponseArbitre& r) { attente_.push_back(r); };
    session_->quandChange = [this] { Actualise(); };
    session_->quandErreur = [this](const QString& texte) { Erreur(texte); };
}

TJeuReseau::~TJeuReseau() {
    // The other side learns that the connection is gone; nothing comes back here.
    session_->quandCoup = {};
    session_->quandChange = {};
    session_->quandErreur = {};
    session_->Ferme();
}

int TJeuReseau::Couleur() const {
    return session_->Partie().Couleur();
}

const TArbitre* TJeuReseau::Arbitre() const {
    return session_->Partie().Arbitre();
}

TCoup TJeuReseau::VersPlateau(const TCoup& coup) const {
    return partie_.VersPlateau(coup);
}

void TJeuReseau::Valide() {
    TPosition p = partie_.Plateau->LitPosition();
    if (partie_.Plateau->EstRetourne()) Regles::Retourne(p);
    TPlacement placement{};
    const int couleur = Couleur();
    const int premiere = PremiereLignePlacement(couleur);
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        placement[std::size_t(i)] = p.Case(i % 10, premiere + i / 10);
    valide_ = session_->Valide(placement);
    Actualise();
}

int TJeuReseau::JoueLocal(int cD, int lD, int cA, int lA) {
    if (!debut_ || fini_ || combatOuvert_ || !attente_.empty() ||
        session_->Partie().ConnexionPerdue())
        return Verif::HorsTour;
    return session_->Joue(partie_.VersArbitre(cD, lD, cA, lA));
}

void TJeuReseau::Debut() {
    debut_ = true;
    TPlateau* plateau = partie_.Plateau.get();
    plateau->AfficheReserve(false);
    // The start of play as this side knows it: its own pieces, the other side's hidden
    // faces on its four rows (the referee's start position holds nothing else).
    const Reseau::TPartieReseau& p = session_->Partie();
    vue_ = TVue::Initiale(p.Arbitre()->Depart(), Couleur());
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i) {
        const int cellule = Reseau::CelluleDepart(p.CouleurAdverse(), i);
        vue_.PoseEnnemie(cellule / 10, cellule % 10);
    }
    partie_.RougePlace = partie_.BleuPlace = true;
    AfficheVue();
    plateau->MontrePions();
    TFenetreJeu* fenetre = partie_.Fenetre;
    fenetre->EtatPlacement({});
    fenetre->ActiveStatistiques(true);
    fenetre->ActiveSauvegarde(false);
}

void TJeuReseau::AfficheVue() {
    TVueEcran ecran;
    ecran.position = vue_.Position();
    for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
        ecran.position.Cases[c].fill(Codes::Vide);
    for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
        for (int l = 0; l < Grille::NbLignes; ++l) ecran.reveles[c][l] = vue_.Connu(c, l).revele;
    ecran.position.NbElimines = 0;
    for (int code : elimines_)
        if (ecran.position.NbElimines < TPosition::MaxElimines)
            ecran.position.Elimines[ecran.position.NbElimines++] = std::int8_t(code);
    ecran.position.Joueur = partie_.Joueur;
    partie_.Plateau->AfficheVue(ecran, Couleur() == Codes::CouleurBleue, partie_.Joueur);
}

void TJeuReseau::Actualise() {
    if (!partie_.Plateau) return;
    const Reseau::TPartieReseau& p = session_->Partie();
    if (!debut_ && p.Arbitre()) Debut();
    Suivants();
    const TArbitre* arbitre = p.Arbitre();
    if (debut_ && !fini_ && !combatOuvert_ && attente_.empty() &&
        arbitre->Fin() == TFinPartie::Blocage) {
        // A side with no move left (it said so itself when its pieces are hidden here).
        fini_ = true;
        partie_.Plateau->FixePhase(phAttente);
        partie_.Fenetre->AfficheBlocage(arbitre->Vainqueur());
    }
    if (debut_) {
        // Nothing is played while the connection is lost: the game waits as it is.
        const bool joue =
            p.AuTrait() && !p.ConnexionPerdue() && !fini_ && !combatOuvert_ && attente_.empty();
        partie_.Plateau->FixePhase(joue ? phJeu : phAttente);
    }
    if (p.Etat() == TEtat::Finie && !historiqueEcrit_) Verifiee();
    const QString texte = TexteTour();
    partie_.Fenetre->FixeTexteEtat(texte);
    // The game's steps go to the program's log too, as the network window's do.
    if (texte != journal_) {
        journal_ = texte;
        if (!texte.isEmpty())
            qInfo().noquote() << QStringLiteral("Réseau (partie) : %1").arg(texte);
    }
}

void TJeuReseau::Suivants() {
    while (!combatOuvert_ && !attente_.empty()) {
        const TReponseArbitre r = attente_.front();
        attente_.pop_front();
        Montre(r);
    }
}

void TJeuReseau::Montre(const TReponseArbitre& reponse) {
    TPlateau* plateau = partie_.Plateau.get();
    const TIssue& issue = reponse.issue;
    const TCoup c = VersPlateau(reponse.enregistrement.coup);
    const int cD = c.colonneDepart, lD = c.ligneDepart, cA = c.colonneArrivee, lA = c.ligneArrivee;
    // The controls move, then the board shows what this side now knows: both ranks of a
    // fight were shown by both sides, and a fight's survivor stays face up.
    plateau->MontreCoup(cD, lD, cA, lA, issue);
    plateau->RetientCoup(cD, lD, cA, lA);
    plateau->MontreMarques();
    if (!vue_.Applique(reponse.evenement))
        qWarning().noquote()
            << QStringLiteral("La vue de ce camp refuse le coup %1").arg(vue_.NbCoups() + 1);
    if (issue.attaque) {
        if (issue.combat == Combat::Perd || issue.combat == Combat::Egalite) {
            if (issue.combat == Combat::Egalite) elimines_.push_back(issue.defenseur);
            elimines_.push_back(issue.attaquant);
        } else {
            elimines_.push_back(issue.defenseur);
        }
    }
    AfficheVue();
    partie_.Compteurs.AjouteDeplacement();
    if (issue.attaque && issue.combat != Combat::Egalite)
        partie_.Compteurs.AjouteVictoire(
            Codes::Couleur(issue.combat == Combat::Perd ? issue.defenseur : issue.attaquant));
    const int couleur = Codes::Couleur(issue.attaquant);
    ligneCoup_ = FichierHistorique::Texte(Codes::JoueurDeCouleur(couleur), cD, lD, cA, lA,
                                          issue.attaquant, issue.resultat);
    TFenetreJeu* fenetre = partie_.Fenetre;
    if (issue.drapeauPris) {
        fini_ = true;
        plateau->FixePhase(phAttente);
        fenetre->FixeTexteEtat(ligneCoup_);
        fenetre->AfficheVainqueur(issue.attaquant, issue.defenseur);
        return;
    }
    if (!issue.attaque) return;
    const int vainqueur = issue.combat == Combat::Perd    ? issue.defenseur
                          : issue.combat == Combat::Gagne ? issue.attaquant
                                                          : -1;
    // The window opens without blocking; the moves that come meanwhile wait for its close.
    combatOuvert_ = true;
    plateau->FixePhase(phAttente);
    fenetre->FixeTexteEtat(ligneCoup_);
    fenetre->AfficheCombat(issue.attaquant, issue.defenseur, vainqueur,
                           [this, garde = QPointer<TPlateau>(plateau)] {
                               if (!garde || !combatOuvert_) return;
                               combatOuvert_ = false;
                               // Shown from here when the window closed at once.
                               QTimer::singleShot(0, garde, [this, garde] {
                                   if (garde) Actualise();
                               });
                           });
}

void TJeuReseau::Verifiee() {
    historiqueEcrit_ = true;
    // Both sides have shown and checked everything: the connection has done its work, and
    // the host is free for the next game.
    QTimer::singleShot(0, partie_.Plateau.get(), [this] { session_->Termine(); });
    const Reseau::TPartieReseau& p = session_->Partie();
    const std::optional<TPosition> depart = p.DepartComplet();
    const TArbitre* arbitre = p.Arbitre();
    if (!depart || !arbitre) return;
    TPlateau* plateau = partie_.Plateau.get();
    // The history is written whole now that every code is known, in red's view. The
    // question and the file dialog it may ask come after this message has been read.
    const std::vector<TCoupJoue> coups = arbitre->Coups();
    const TPosition debut = *depart;
    QTimer::singleShot(0, plateau, [this, coups, debut] {
        QString fichier;
        TFenetreJeu* fenetre = partie_.Fenetre;
        const int style = fenetre->LitReplay(&fichier);
        if (style == ehAucun) return;
        THistorique historique(style, fichier, true, {}, fenetre->ChoixHistorique());
        if (historique.LitEtat() != ehActif) return;
        int codes[100];
        Regles::ExportePosition(debut, codes, false);
        historique.EcritPosition(codes);
        for (const TCoupJoue& c : coups) {
            const int couleur = Codes::Couleur(c.piece);
            historique.EnregistreDeplacement(Codes::JoueurDeCouleur(couleur), c.coup.colonneDepart,
                                             c.coup.ligneDepart, c.coup.colonneArrivee,
                                             c.coup.ligneArrivee, c.piece, c.resultat);
        }
    });
}

void TJeuReseau::Revele() {
    TPlateau* plateau = partie_.Plateau.get();
    const Reseau::TPartieReseau& p = session_->Partie();
    const std::optional<TPosition> depart = p.DepartComplet();
    if (debut_ && depart && p.Arbitre()) {
        // Every piece is known now: the board shows them all, where they stand.
        TVueEcran ecran;
        TArbitre::PositionApres(*depart, p.Arbitre()->Coups(), int(p.Arbitre()->Coups().size()),
                                ecran.position);
        for (int c = Grille::NbColonnesPlateau; c < Grille::NbColonnes; ++c)
            ecran.position.Cases[c].fill(Codes::Vide);
        ecran.position.NbElimines = 0;
        for (int code : elimines_)
            if (ecran.position.NbElimines < TPosition::MaxElimines)
                ecran.position.Elimines[ecran.position.NbElimines++] = std::int8_t(code);
        plateau->AfficheVue(ecran, Couleur() == Codes::CouleurBleue, partie_.Joueur, false);
    }
    plateau->RevelePions();
}

void TJeuReseau::Erreur(const QString& texte) {
    erreur_ = texte;
    if (!partie_.Plateau) return;
    partie_.Plateau->FixePhase(phAttente);
    partie_.Fenetre->FixeTexteEtat(texte);
    // Shown once the message that brought it has been handled.
    QTimer::singleShot(0, partie_.Plateau.get(),
                       [f = partie_.Fenetre, texte] { f->SignaleErreur(texte); });
}

QString TJeuReseau::TexteTour() const {
    const Reseau::TPartieReseau& p = session_->Partie();
    if (p.Etat() == TEtat::Rompue) return p.Erreur();
    auto avec = [this](const QString& texte) {
        return ligneCoup_.isEmpty() ? texte : ligneCoup_ + QStringLiteral(" — ") + texte;
    };
    if (p.Etat() == TEtat::Finie)
        return avec(QStringLiteral("Partie vérifiée par les deux ordinateurs."));
    if (p.ConnexionPerdue())
        return Couleur() == Codes::CouleurRouge
                   ? QStringLiteral("La connexion avec l'autre ordinateur est perdue : la partie "
                                    "reprendra quand l'autre joueur se reconnectera.")
                   : QStringLiteral("La connexion avec l'autre ordinateur est perdue : « Nouveau "
                                    "jeu réseau ... » la reprend.");
    if (!valide_) return {};
    if (!debut_) return QStringLiteral("Placement validé : en attente de l'autre joueur...");
    if (p.Etat() == TEtat::Bilan || fini_)
        return avec(QStringLiteral("Partie terminée : les deux ordinateurs la vérifient..."));
    if (combatOuvert_ || !attente_.empty()) return ligneCoup_;
    if (p.AuTrait()) return avec(QStringLiteral("À vous de jouer."));
    if (p.Arbitre()->Trait() == Couleur())
        return QStringLiteral("Combat : en attente de l'autre ordinateur...");
    return avec(QStringLiteral("À l'autre joueur de jouer."));
}
