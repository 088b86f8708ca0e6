#pragma once

#include <QString>

class TFichierIni;

// The display scale: `Echelle` in the [Interface] section of the settings file, in percent,
// scales the whole program from its start through Qt's scale factor. The pictures drawn at
// twice the size keep it sharp (HauteDensite).
namespace Echelle {

inline constexpr int Normale = 100;
// The scales offered, smallest first.
inline constexpr int Valeurs[] = {100, 150, 200};

// Any value but one of Valeurs is read as 100.
int Borne(int valeur);
// The scale held by a settings file; 100 when it holds none.
int Lit(const TFichierIni& ini);
// Stores a scale (bounded) in the settings file at chemin. False when the file cannot be
// written, with the system's reason in erreur.
bool Ecrit(const QString& chemin, int echelle, QString* erreur = nullptr);

// Before the application object exists: reads the scale from the settings file at chemin and,
// when it is not 100 %, multiplies Qt's scale factor by it (a factor the user set in the
// environment is kept and scaled).
void AppliqueAuDemarrage(const QString& chemin);

} // namespace Echelle
