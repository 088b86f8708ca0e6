#include "Historique.h"

THistorique::THistorique(int, const QString& fichier, bool compose,
                         std::function<void(const QString&)> affiche)
    : Fichier(fichier), Etat(ehAucun), Compose(compose), Affiche(std::move(affiche)) {}

THistorique::~THistorique() = default;

void THistorique::EnregistreDeplacement(unsigned char, int xDepart, int yDepart, int xArrivee,
                                        int yArrivee, int, int resultat) {
    Dernier = {xDepart, yDepart, xArrivee, yArrivee, resultat};
    ++NbDeplacements;
}

void THistorique::EcritPosition(const int*) {}

void THistorique::AfficheTexte() const {
    if (Affiche) Affiche(Texte);
}
