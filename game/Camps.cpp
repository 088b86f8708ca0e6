#include "Camps.h"

#include "Adversaire.h"
#include "Interface.h"

#include <QRandomGenerator>

TCamp::~TCamp() = default;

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

void TCampJoueur::ATonTour(std::function<void(std::optional<TCoup>)> joue) {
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
