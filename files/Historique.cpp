#include "Historique.h"

#include "ui/Unit3.h"

THistorique::THistorique(int, const QString& fichier, bool compose)
    : Fichier(fichier), Etat(ehAucun), Compose(compose) {}

THistorique::~THistorique() = default;

void THistorique::EnregistreDeplacement(unsigned char, int xDepart, int yDepart, int xArrivee,
                                        int yArrivee, int, int resultat) {
    Dernier = {xDepart, yDepart, xArrivee, yArrivee, resultat};
    ++NbDeplacements;
}

void THistorique::EcritPosition(const int*) {}

void THistorique::AfficheTexte() const {
    if (MainWindow) MainWindow->FixeTexteEtat(Texte);
}
