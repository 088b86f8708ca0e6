// SPDX-License-Identifier: GPL-3.0-or-later
#include "JeuReseau.h"

#include "Partie.h"
#include "Plateau.h"
#include "TableJeu.h"
#include "files/FormatHistorique.h"
#include "files/Historique.h"
#include "net/Engagement.h"
#include "net/Session.h"
#include "platform/Application.h"
#include "platform/FichierSur.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

using Reseau::TEtat;

namespace {

// The lock beside a role's file: held by the copy of the program that plays that game.
std::shared_ptr<QLockFile> Verrouille(int couleur) {
    auto verrou =
        std::make_shared<QLockFile>(TJeuReseau::Fichier(couleur) + QStringLiteral(".verrou"));
    // Only a copy that is gone lets it go: a game may last for hours.
    verrou->setStaleLockTime(0);
    if (!verrou->tryLock(0)) return {};
    return verrou;
}

} // namespace

QString TJeuReseau::Fichier(int couleur) {
    return Application::FichierDonnees(couleur == Codes::CouleurRouge
                                           ? QStringLiteral("kel_tarvolen_reseau_serveur.ktr")
                                           : QStringLiteral("kel_tarvolen_reseau_client.ktr"));
}

void TJeuReseau::Efface(int couleur) {
    QFile::remove(Fichier(couleur));
}

void TJeuReseau::MetDeCote(int couleur) {
    const QString fichier = Fichier(couleur);
    const QString abime = fichier + QStringLiteral(".abime");
    QFile::remove(abime);
    if (!QFile::rename(fichier, abime))
        qWarning().noquote()
            << QStringLiteral("Le fichier %1 n'a pas pu être renommé.").arg(fichier);
}

std::optional<TJeuReseau::TRelue> TJeuReseau::Relit(int couleur) {
    const QString fichier = Fichier(couleur);
    if (!QFile::exists(fichier)) return std::nullopt;
    TRelue relue;
    relue.verrou = Verrouille(couleur);
    // The game of a copy of the program that runs now is that copy's.
    if (!relue.verrou) return std::nullopt;
    QFile f;
    QString raison;
    if (!FichierSur::OuvreEnLecture(f, fichier, &raison)) {
        relue.erreur = raison;
        return relue;
    }
    // A kept game is a few hundred kilobytes at most; anything much bigger is not one.
    const QByteArray octets = f.read(64 * 1024 * 1024);
    relue.partie = Reseau::TPartieReseau::Restaure(
        octets, [](const QByteArray&) {}, &relue.note, &relue.erreur);
    if (relue.partie && relue.partie->Couleur() != couleur) {
        relue.partie.reset();
        relue.erreur = QCoreApplication::translate("TJeuReseau",
                                                   "Ce fichier garde la partie de l'autre camp.");
    }
    if (!relue.partie && relue.erreur.isEmpty())
        relue.erreur = QCoreApplication::translate("TJeuReseau",
                                                   "Ce fichier ne garde pas une partie en réseau.");
    return relue;
}

TJeuReseau::TJeuReseau(TTableJeu& partie, std::unique_ptr<Reseau::TSession> session)
    : partie_(partie), session_(std::move(session)), vue_(session_->Partie().Couleur()) {
    // Moves wait in order until the board has shown the ones before (and their fights).
    session_->quandCoup = [this](const TReponseArbitre& r) { attente_.push_back(r); };
    session_->quandChange = [this] { Actualise(); };
    session_->quandErreur = [this](const QString& texte) { Erreur(texte); };
    session_->quandSauve = [this](const QByteArray& octets) { Garde(octets); };
    // Play that began before this object existed was read back from disk.
    relue_ = session_->Partie().Arbitre() != nullptr;
    session_->quandRefus = [this](const QString& texte) {
        if (partie_.LitFenetre()) partie_.LitFenetre()->FixeTexteEtat(texte);
    };
    verrou_ = Verrouille(Couleur());
    if (!verrou_)
        erreurDisque_ = QCoreApplication::translate(
            "TJeuReseau", "Une autre copie du jeu garde déjà une partie de ce camp : "
                          "celle-ci ne survivra pas à un arrêt du programme.");
    else
        // What this side has done so far (its greeting, a game read back) is kept at once.
        Garde(session_->Partie().Sauvegarde(session_->Note()));
}

TJeuReseau::~TJeuReseau() {
    // The other side learns that the connection is gone; nothing comes back here. The file
    // stays: the game may be taken up again.
    session_->quandCoup = {};
    session_->quandChange = {};
    session_->quandErreur = {};
    session_->quandSauve = {};
    session_->quandRefus = {};
    session_->Ferme();
}

void TJeuReseau::LacheVerrou() {
    verrou_.reset();
}

bool TJeuReseau::Terminee() const {
    const TEtat etat = session_->Partie().Etat();
    return etat == TEtat::Finie || etat == TEtat::Rompue || etat == TEtat::Forfait;
}

void TJeuReseau::Garde(const QByteArray& octets) {
    if (!verrou_) return;
    // A game over has nothing left to take up again.
    if (Terminee()) {
        if (!efface_) Efface(Couleur());
        efface_ = true;
        return;
    }
    // It holds this side's salts and the game's secret: for its owner's eyes only.
    QString raison;
    if (FichierSur::EcritEntier(Fichier(Couleur()), octets, &raison, 0600)) {
        erreurDisque_.clear();
        return;
    }
    erreurDisque_ = QCoreApplication::translate(
                        "TJeuReseau", "La partie n'a pas pu être gardée sur le disque (%1) : elle "
                                      "ne survivra pas à un arrêt du programme.")
                        .arg(raison);
    qWarning().noquote() << erreurDisque_;
}

bool TJeuReseau::PeutAbandonner() const {
    return debut_ && !fini_ && session_->Partie().EnCours();
}

bool TJeuReseau::Abandonne() {
    return PeutAbandonner() && session_->Abandonne();
}

bool TJeuReseau::PeutReclamer() const {
    // Past the end too: a side that must show its pieces and does not loses the game.
    return debut_ && session_->PeutReclamer();
}

bool TJeuReseau::Reclame() {
    return PeutReclamer() && session_->Reclame();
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

std::unique_ptr<TPartie> TJeuReseau::NouvellePartie(TFenetreJeu* fenetre,
                                                    std::unique_ptr<Reseau::TSession> session) {
    const int ici = session->Partie().Couleur();
    auto gardee = std::make_shared<std::unique_ptr<Reseau::TSession>>(std::move(session));
    const TPartie::TFabriqueCamp personne = [ici](TPartie&) {
        return std::make_unique<TCampEcran>(ici, TCampEcran::TPartage::Seul);
    };
    const TPartie::TFabriqueCamp distant = [gardee](TPartie& partie) {
        return std::make_unique<TCampReseau>(partie, std::move(*gardee));
    };
    TPartie::TSieges sieges;
    sieges.rouge = ici == Codes::CouleurRouge ? personne : distant;
    sieges.bleu = ici == Codes::CouleurRouge ? distant : personne;
    return std::make_unique<TPartie>(fenetre, sieges);
}

TJeuReseau* TJeuReseau::De(const TPartie* partie) {
    auto* camp = partie ? dynamic_cast<TCampReseau*>(partie->Distant()) : nullptr;
    return camp ? &camp->Jeu() : nullptr;
}

TCampReseau::TCampReseau(TTableJeu& partie, std::unique_ptr<Reseau::TSession> session)
    : TCampDistant(session->Partie().CouleurAdverse()), jeu_(partie, std::move(session)),
      vue_(Couleur()) {}

void TJeuReseau::Valide() {
    const TPosition p = partie_.PositionPlacement();
    TPlacement placement{};
    const int couleur = Couleur();
    const int premiere = PremiereLignePlacement(couleur);
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        placement[std::size_t(i)] = p.Case(i % 10, premiere + i / 10);
    valide_ = session_->Valide(placement);
    // Only this side's buttons, idle until the other side has placed too.
    partie_.LitFenetre()->EtatPlacement({true, partie_.LitJoueur(), false, false, false, false});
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
    valide_ = true;
    TPlateau* plateau = partie_.LitPlateau();
    plateau->AfficheReserve(false);
    if (relue_) return DebutRelu();
    // The start of play as this side knows it: its own pieces, the other side's hidden
    // faces on its four rows (the referee's start position holds nothing else).
    const Reseau::TPartieReseau& p = session_->Partie();
    vue_ = TVue::Initiale(p.Arbitre()->Depart(), Couleur());
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i) {
        const int cellule = Reseau::CelluleDepart(p.CouleurAdverse(), i);
        vue_.PoseEnnemie(cellule / 10, cellule % 10);
    }
    partie_.PlacementsConfirmes();
    AfficheVue();
    plateau->MontrePions();
    TFenetreJeu* fenetre = partie_.LitFenetre();
    fenetre->EtatPlacement({});
    fenetre->ActiveStatistiques(true);
    fenetre->ActiveSauvegarde(false);
}

void TJeuReseau::DebutRelu() {
    TPlateau* plateau = partie_.LitPlateau();
    const Reseau::TPartieReseau& p = session_->Partie();
    const TArbitre* arbitre = p.Arbitre();
    // The side's own view, built from every public event, is what the board shows; the
    // moves are not played again (no animation, no combat window).
    vue_ = p.Vue();
    const TPosition& position = arbitre->Position();
    for (int i = 0; i < position.NbElimines; ++i) elimines_.push_back(position.Elimines[i]);
    partie_.FixeCompteurs(arbitre->Compteurs());
    partie_.PlacementsConfirmes();
    if (!arbitre->Coups().empty()) {
        const TCoupJoue& d = arbitre->Coups().back();
        const TCoup c = VersPlateau(d.coup);
        plateau->RetientCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee);
        ligneCoup_ = FichierHistorique::Texte(Codes::JoueurDeCouleur(Codes::Couleur(d.piece)),
                                              c.colonneDepart, c.ligneDepart, c.colonneArrivee,
                                              c.ligneArrivee, d.piece, d.resultat);
    }
    AfficheVue();
    plateau->MontrePions();
    plateau->MontreMarques();
    TFenetreJeu* fenetre = partie_.LitFenetre();
    fenetre->EtatPlacement({});
    fenetre->ActiveStatistiques(true);
    fenetre->ActiveSauvegarde(false);
}

TVueEcran TJeuReseau::Ecran() const {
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
    ecran.position.Joueur = partie_.LitJoueur();
    return ecran;
}

void TJeuReseau::AfficheVue() {
    partie_.LitPlateau()->AfficheVue(Ecran(), Couleur() == Codes::CouleurBleue,
                                     partie_.LitJoueur());
}

void TJeuReseau::Actualise() {
    if (!partie_.LitPlateau()) return;
    const Reseau::TPartieReseau& p = session_->Partie();
    if (!debut_ && p.Arbitre()) Debut();
    Suivants();
    const TArbitre* arbitre = p.Arbitre();
    if (debut_ && !fini_ && !combatOuvert_ && attente_.empty() &&
        arbitre->Fin() == TFinPartie::Blocage) {
        // A side with no move left (it said so itself when its pieces are hidden here).
        fini_ = true;
        partie_.LitPlateau()->FixePhase(phAttente);
        partie_.LitFenetre()->AfficheBlocage(arbitre->Vainqueur());
    }
    if (debut_) {
        // Nothing is played while the connection is lost: the game waits as it is.
        const bool joue =
            p.AuTrait() && !p.ConnexionPerdue() && !fini_ && !combatOuvert_ && attente_.empty();
        partie_.LitPlateau()->FixePhase(joue ? phJeu : phAttente);
    }
    if (p.Etat() == TEtat::Finie && !historiqueEcrit_) Verifiee();
    if (debut_ && !fini_ && !combatOuvert_ && attente_.empty() &&
        (p.Etat() == TEtat::Forfait || p.Etat() == TEtat::Rompue))
        Forfait();
    if (Terminee() && !efface_ && verrou_) {
        Efface(Couleur());
        efface_ = true;
    }
    partie_.LitFenetre()->EtatReseau(PeutAbandonner(), PeutReclamer());
    QString texte = TexteTour();
    // A failed write shows after the move, never as a window in the middle of it.
    if (!erreurDisque_.isEmpty())
        texte = texte.isEmpty() ? erreurDisque_ : texte + QStringLiteral(" — ") + erreurDisque_;
    partie_.LitFenetre()->FixeTexteEtat(texte);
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
    const TIssue& issue = reponse.issue;
    const TCoup c = VersPlateau(reponse.enregistrement.coup);
    // What this side now knows: both ranks of a fight were shown by both sides, and a
    // fight's survivor stays face up.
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
    TCompteurs compteurs = partie_.LitCompteurs();
    compteurs.Compte(issue.resultat);
    const int couleur = Codes::Couleur(issue.attaquant);
    ligneCoup_ =
        FichierHistorique::Texte(Codes::JoueurDeCouleur(couleur), c.colonneDepart, c.ligneDepart,
                                 c.colonneArrivee, c.ligneArrivee, issue.attaquant, issue.resultat);
    if (issue.drapeauPris) fini_ = true;
    // A fight's window holds back the moves that come meanwhile until it is closed.
    combatOuvert_ = issue.attaque && !issue.drapeauPris;
    if (issue.attaque) partie_.LitFenetre()->FixeTexteEtat(ligneCoup_);
    partie_.MontreCoupJoue(issue, c, Ecran(), Couleur() == Codes::CouleurBleue, partie_.LitJoueur(),
                           compteurs, [this, garde = QPointer<TPlateau>(partie_.LitPlateau())] {
                               if (!garde || !combatOuvert_) return;
                               combatOuvert_ = false;
                               // Shown from here when the window closed at once.
                               QTimer::singleShot(0, garde, [this, garde] {
                                   if (garde) Actualise();
                               });
                           });
    // Without hand-over screens the last move shows at once.
    partie_.LitPlateau()->MontreMarques();
}

void TJeuReseau::Verifiee() {
    historiqueEcrit_ = true;
    // Both sides have shown and checked everything: the connection has done its work, and
    // the host is free for the next game.
    QTimer::singleShot(0, partie_.LitPlateau(), [this] { session_->Termine(); });
    const Reseau::TPartieReseau& p = session_->Partie();
    const std::optional<TPosition> depart = p.DepartComplet();
    const TArbitre* arbitre = p.Arbitre();
    if (!depart || !arbitre) return;
    TPlateau* plateau = partie_.LitPlateau();
    // The history is written whole now that every code is known, in red's view. The
    // question and the file dialog it may ask come after this message has been read.
    const std::vector<TCoupJoue> coups = arbitre->Coups();
    const TPosition debut = *depart;
    QTimer::singleShot(0, plateau, [this, coups, debut] {
        QString fichier;
        TFenetreJeu* fenetre = partie_.LitFenetre();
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
    TPlateau* plateau = partie_.LitPlateau();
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
        plateau->AfficheVue(ecran, Couleur() == Codes::CouleurBleue, partie_.LitJoueur(), false);
    }
    plateau->RevelePions();
}

void TJeuReseau::Forfait() {
    fini_ = true;
    partie_.LitPlateau()->FixePhase(phAttente);
    const QString texte = TexteForfait();
    qInfo().noquote() << QStringLiteral("Réseau (partie) : %1").arg(texte);
    const int gagnant = session_->Partie().Gagnant();
    // Shown once the message or the command that ended the game has been handled.
    // (A fault with no winner was shown by Erreur already.)
    if (gagnant == Codes::CouleurAucune) return;
    QTimer::singleShot(0, partie_.LitPlateau(), [f = partie_.LitFenetre(), gagnant, texte] {
        f->AfficheForfait(gagnant, texte);
    });
}

QString TJeuReseau::TexteForfait() const {
    const Reseau::TPartieReseau& p = session_->Partie();
    const bool gagne = p.Gagnant() == Couleur();
    switch (p.Conclusion()) {
    case Reseau::TConclusion::Silence:
        return gagne ? QCoreApplication::translate(
                           "TJeuReseau", "L'autre joueur ne répond plus : la partie vous revient.")
                     : QCoreApplication::translate(
                           "TJeuReseau", "L'autre joueur a réclamé la partie : ce programme ne lui "
                                         "répondait plus.");
    case Reseau::TConclusion::Abandon:
        return gagne ? QCoreApplication::translate(
                           "TJeuReseau", "L'autre joueur abandonne : la partie vous revient.")
                     : QCoreApplication::translate(
                           "TJeuReseau", "Vous avez abandonné la partie : elle revient à l'autre "
                                         "joueur.");
    default:
        return p.Erreur();
    }
}

void TJeuReseau::Erreur(const QString& texte) {
    erreur_ = texte;
    if (!partie_.LitPlateau()) return;
    partie_.LitPlateau()->FixePhase(phAttente);
    partie_.LitFenetre()->FixeTexteEtat(texte);
    // Once play has begun, the fault ends the game with a winner: the winner window says so
    // (Actualise opens it, after the moves still to show).
    if (debut_ && !fini_ && session_->Partie().Gagnant() != Codes::CouleurAucune) return;
    // Shown once the message that brought it has been handled.
    QTimer::singleShot(0, partie_.LitPlateau(),
                       [f = partie_.LitFenetre(), texte] { f->SignaleErreur(texte); });
}

QString TJeuReseau::TexteTour() const {
    const Reseau::TPartieReseau& p = session_->Partie();
    if (p.Etat() == TEtat::Rompue) return p.Erreur();
    if (p.Etat() == TEtat::Forfait) return TexteForfait();
    auto avec = [this](const QString& texte) {
        return ligneCoup_.isEmpty() ? texte : ligneCoup_ + QStringLiteral(" — ") + texte;
    };
    if (p.Etat() == TEtat::Finie)
        return avec(
            QCoreApplication::translate("TJeuReseau", "Partie vérifiée par les deux ordinateurs."));
    if (PeutReclamer())
        return QCoreApplication::translate(
            "TJeuReseau",
            "L'autre joueur ne répond plus : « Jeu ▸ Réclamer la partie » vous la donne.");
    if (p.ConnexionPerdue())
        return Couleur() == Codes::CouleurRouge
                   ? QCoreApplication::translate(
                         "TJeuReseau",
                         "La connexion avec l'autre ordinateur est perdue : la partie "
                         "reprendra quand l'autre joueur se reconnectera.")
                   : QCoreApplication::translate(
                         "TJeuReseau",
                         "La connexion avec l'autre ordinateur est perdue : « Nouveau "
                         "jeu réseau ... » la reprend.");
    if (!valide_) return {};
    if (!debut_)
        return QCoreApplication::translate("TJeuReseau",
                                           "Placement validé : en attente de l'autre joueur...");
    if (p.Etat() == TEtat::Bilan || fini_)
        return avec(QCoreApplication::translate(
            "TJeuReseau", "Partie terminée : les deux ordinateurs la vérifient..."));
    if (combatOuvert_ || !attente_.empty()) return ligneCoup_;
    if (p.AuTrait()) return avec(QCoreApplication::translate("TJeuReseau", "À vous de jouer."));
    if (p.Arbitre()->Trait() == Couleur())
        return QCoreApplication::translate("TJeuReseau",
                                           "Combat : en attente de l'autre ordinateur...");
    return avec(QCoreApplication::translate("TJeuReseau", "À l'autre joueur de jouer."));
}
