#include "Historique.h"

#include "ui/Unit3.h"

THistorique::THistorique(int, const QString& fichier, bool compose)
    : Fichier(fichier), Etat(ehAucun), Compose(compose) {}

THistorique::~THistorique() = default;

void THistorique::EnregistreDeplacement(unsigned char, int, int, int, int, int, int) {}

void THistorique::EcritPosition(const int*) {}

void THistorique::AfficheTexte() const {
    if (MainWindow) MainWindow->FixeTexteEtat(Texte);
}
