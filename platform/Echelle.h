// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QScreen;
class QWidget;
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

// The largest window of the program: the main window during placement, its client area
// widened by the reserve (game/Plateau) under the menu bar. At 100 %.
inline constexpr int LargeurClientMax = 624;
inline constexpr int HauteurClientMax = 521;

// Sizes below are in pixels at 100 %: what Qt calls a pixel when the program runs at 100 %
// (a factor the user set in the environment included). A window of `fenetre` at 100 %
// covers fenetre × scale / 100 of them; the frame the desktop draws around it does not
// grow with the scale.

// The scales whose largest window (`fenetre`, its frame `cadre` added) lies within
// `disponible`, smallest first. 100 % is always among them: there is nothing smaller.
QList<int> QuiTiennent(QSize fenetre, QSize cadre, QSize disponible);
// The largest of those that is not above `voulue`.
int Retenue(int voulue, QSize fenetre, QSize cadre, QSize disponible);

// What a start learns of the screen before choosing its scale: the largest window and the
// screen's available area (pixels at 100 %); nothing when it could not look.
struct TEcran {
    QSize fenetre, disponible;
};
using TSonde = std::function<std::optional<TEcran>()>;
// The real look: a short-lived application object on the primary screen (the one the main
// window opens on), with the program's own arguments, so the same display and platform.
TSonde SondeEcran(int argc, char** argv);

// Before the application object exists: reads the scale from the settings file at chemin,
// brings it down to the largest one the screen takes (when a sonde is given) and, when it
// is not 100 %, multiplies Qt's scale factor by it (a factor the user set in the
// environment is kept and scaled).
void AppliqueAuDemarrage(const QString& chemin, const TSonde& sonde = {});
// The scale this run shows, as AppliqueAuDemarrage chose it (100 until then).
int EnVigueur();
// The scale the settings file asked for when the screen could not take it; 0 when the file's
// scale is the one shown.
int Ramenee();
// For tests: what AppliqueAuDemarrage would have left.
void FixeEnVigueur(int echelle, int ramenee = 0);

// The available area of a screen in pixels at 100 %.
QSize Disponible(const QScreen* ecran);
// For tests: an available area (pixels at 100 %) that stands for any screen's; nothing: the
// screen's own.
void FixeDisponible(std::optional<QSize> disponible);
// Moves a top-level window so that it lies wholly within its screen's available area; one
// larger than the area keeps its top left corner in it.
void GardeSurEcran(QWidget* fenetre);

} // namespace Echelle
