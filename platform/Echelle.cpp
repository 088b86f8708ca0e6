#include "Echelle.h"

#include "FichierIni.h"

#include <algorithm>
#include <iterator>

namespace Echelle {

namespace {
const QString Section = QStringLiteral("Interface");
const QString Cle = QStringLiteral("Echelle");
} // namespace

int Borne(int valeur) {
    return std::find(std::begin(Valeurs), std::end(Valeurs), valeur) != std::end(Valeurs) ? valeur
                                                                                          : Normale;
}

int Lit(const TFichierIni& ini) {
    return Borne(ini.LitEntier(Section, Cle, Normale));
}

bool Ecrit(const QString& chemin, int echelle, QString* erreur) {
    TFichierIni ini(chemin);
    ini.EcritEntier(Section, Cle, Borne(echelle));
    const bool ok = ini.Enregistre();
    if (erreur) *erreur = ini.Erreur();
    return ok;
}

void AppliqueAuDemarrage(const QString& chemin) {
    const int echelle = Lit(TFichierIni(chemin));
    if (echelle == Normale) return;
    bool ok = false;
    double facteur = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || facteur <= 0) facteur = 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(facteur * echelle / Normale));
}

} // namespace Echelle
