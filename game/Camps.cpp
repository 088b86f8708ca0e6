// SPDX-License-Identifier: GPL-3.0-or-later
#include "Camps.h"

#include "Adversaire.h"
#include "Interface.h"
#include "Partie.h"
#include "Plateau.h"
#include "game/ia/Joueur.h"

#include <QRandomGenerator>

namespace {

int Adverse(int couleur) {
    return couleur == Codes::CouleurRouge ? Codes::CouleurBleue : Codes::CouleurRouge;
}

// Every enemy piece of p (seen by couleur) as a hidden face.
void CacheEnnemis(TPosition& p, int couleur) {
    for (auto& colonne : p.Cases)
        for (auto& code : colonne)
            if (Codes::EstPiece(code) && Codes::Couleur(code) != couleur)
                code = std::int8_t(Codes::Couleur(code) == Codes::CouleurRouge ? Codes::FaceRouge
                                                                               : Codes::FaceBleue);
}

} // namespace

TCamp::~TCamp() = default;

TVueEcran TCamp::Ecran(const TPosition& /*reel*/) const {
    TVueEcran ecran;
    ecran.position = Vue().Position();
    CacheEnnemis(ecran.position, Couleur());
    return ecran;
}

// ---------------------------------------------------------------------------------------
// A person at this screen

TVueEcran TCampEcran::Ecran(const TPosition& reel) const {
    if (partage_ == TPartage::Compose) return {reel, {}};
    TVueEcran ecran = TCamp::Ecran(reel);
    // Two people at one screen see every enemy piece face down, as they always did; alone
    // at the screen, a rank that a fight showed stays face up.
    if (partage_ == TPartage::Seul) {
        ecran.position = vue_.Position();
        for (int c = 0; c < Grille::NbColonnesPlateau; ++c)
            for (int l = 0; l < Grille::NbLignes; ++l)
                ecran.reveles[c][l] = vue_.Connu(c, l).revele;
    }
    return ecran;
}

bool TCampEcran::Retourne() const {
    // A composed game is always seen from red's side.
    return partage_ != TPartage::Compose && Couleur() == Codes::CouleurBleue;
}

void TCampEcran::PrendLaMain(TPartie& partie) {
    TPlateau* plateau = partie.LitPlateau();
    TFenetreJeu* fenetre = partie.LitFenetre();
    const unsigned char joueur = Codes::JoueurDeCouleur(Couleur());
    switch (partage_) {
    case TPartage::Cache:
        // The board waits behind this side's hand-over screen.
        if (!partie.EnPlacement()) fenetre->ActiveSauvegarde(true);
        plateau->PasseLaMain(joueur);
        partie.SuitePlacement();
        return;
    case TPartage::Compose:
        partie.PrepareVue(joueur);
        if (!partie.EnPlacement()) plateau->FixePhase(phJeu);
        partie.SuitePlacement();
        return;
    case TPartage::Seul:
        if (partie.EnPlacement()) {
            partie.DebutePlacement(joueur);
            return;
        }
        partie.PrepareVue(joueur);
        plateau->MontrePions();
        if (partie.Fin() == TFinPartie::Blocage) {
            partie.FinSansCoup(Adverse(Couleur()));
            return;
        }
        plateau->FixePhase(phJeu);
        fenetre->ActiveSauvegarde(true);
        // The other side's last move stays marked until this side's next move.
        plateau->MontreMarques();
        partie.AfficheTexteHistorique();
        return;
    }
}

// ---------------------------------------------------------------------------------------
// A player of the program's own

TCampJoueur::TCampJoueur(int couleur, TFenetreJeu* fenetre, TFabrique joueur)
    : TCamp(couleur), vue_(couleur), fenetre_(fenetre), joueur_(std::move(joueur)) {}

// A search under way is abandoned (and its thread joined) before the view it reads goes.
TCampJoueur::~TCampJoueur() = default;

void TCampJoueur::Commence(const TPosition& reel) {
    vue_ = TVue::Initiale(reel, Couleur());
}

bool TCampJoueur::Informe(const TReponseArbitre& reponse) {
    return vue_.Applique(reponse.evenement);
}

void TCampJoueur::PrendLaMain(TPartie& partie) {
    const int couleur = Couleur();
    if (partie.EnPlacement()) {
        // Its pieces are set out at once; once both sides have placed, play begins, red
        // first.
        partie.PlaceEtConfirme(
            couleur, joueur_()->Placement(couleur, QRandomGenerator::global()->generate64()));
        if (!partie.PlacementsFaits()) {
            partie.FinDeTour();
            return;
        }
        partie.FixeJoueur(Codes::JoueurRouge);
        partie.CommencePartie();
        partie.Camp(Codes::CouleurRouge).PrendLaMain(partie);
        return;
    }
    // The board stays with the person in front of it, who waits.
    partie.PrepareVue(partie.Regard());
    TPlateau* plateau = partie.LitPlateau();
    plateau->MontrePions();
    const TFinPartie fin = partie.Fin();
    plateau->FixePhase(phAttente);
    partie.LitFenetre()->ActiveSauvegarde(false);
    if (fin == TFinPartie::Blocage) {
        partie.FinSansCoup(Adverse(couleur));
        return;
    }
    partie.FixeAttenteProgramme(true);
    // The side goes with the game: no answer comes once it is gone.
    Demande([&partie, couleur](std::optional<TCoup> coup) { partie.JoueProgramme(couleur, coup); });
}

void TCampJoueur::Demande(std::function<void(std::optional<TCoup>)> joue) {
    if (!adversaire_) adversaire_ = std::make_unique<TAdversaire>(fenetre_, joueur_);
    vue_.FixeTrait(Couleur());
    adversaire_->Demande(vue_, QRandomGenerator::global()->generate64(), std::move(joue));
}

bool TCampJoueur::Reflechit() const {
    return adversaire_ && adversaire_->Reflechit();
}

TCampOrdinateur::TCampOrdinateur(int couleur, TFenetreJeu* fenetre)
    : TCampJoueur(couleur, fenetre, [fenetre] {
          return std::make_shared<const TJoueurOrdinateur>(fenetre ? fenetre->LitNiveauOrdinateur()
                                                                   : int(nvMoyen));
      }) {}
