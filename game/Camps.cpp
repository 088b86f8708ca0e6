#include "Camps.h"

#include "Adversaire.h"

#include <QRandomGenerator>

TCamp::~TCamp() = default;

TCampOrdinateur::TCampOrdinateur(int couleur, TFenetreJeu* fenetre)
    : TCamp(couleur), vue_(couleur), fenetre_(fenetre) {}

// A search under way is abandoned (and its thread joined) before the view it reads goes.
TCampOrdinateur::~TCampOrdinateur() = default;

void TCampOrdinateur::Commence(const TPosition& reel) {
    vue_ = TVue::Initiale(reel, Couleur());
}

bool TCampOrdinateur::Informe(const TReponseArbitre& reponse) {
    return vue_.Applique(reponse.evenement);
}

void TCampOrdinateur::ATonTour(std::function<void(std::optional<TCoup>)> joue) {
    if (!adversaire_) adversaire_ = std::make_unique<TAdversaire>(fenetre_);
    vue_.FixeTrait(Couleur());
    adversaire_->Demande(vue_, QRandomGenerator::global()->generate64(), std::move(joue));
}

bool TCampOrdinateur::Reflechit() const {
    return adversaire_ && adversaire_->Reflechit();
}
