// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class TFichierIni;

namespace Reglages {
// The computer's level when the file names none: Moyen.
constexpr int NiveauDefaut = 1;
} // namespace Reglages

// The settings as the settings file holds them: the seven of the options dialog's first two
// pages and the computer's level.
struct TReglages {
    bool ToolbarStyle = true; // flat buttons over the texture
    bool ShowLogo = true;
    bool ConfirmExit = true;
    int ReplayStyle = 2; // 0 no history, 1 into ReplayFile, 2 ask at each game
    QString ReplayFile;
    int ReplaySpeed = 5; // steps of 50 ms
    bool Recentrer = false;
    int Niveau = Reglages::NiveauDefaut; // the computer's: 0 Facile, 1 Moyen, 2 Difficile
};

// "kel_tarvolen.ini": section "Interface" with ToolbarStyle, ShowLogo, ConfirmExit and
// Recentrer, section "Jeu" with ReplayStyle, ReplayFile and ReplaySpeed, section "Ordinateur"
// with Niveau.
namespace Reglages {

constexpr const char* NomFichier = "kel_tarvolen.ini";
constexpr int LongueurFichierMax = 255; // what the main window keeps of ReplayFile

// A missing key, or one whose value is not a number, gives its default. Values a hand-edited
// file may hold out of range are brought back into it, whatever their size: a history style
// other than 0, 1 or 2 means "ask" (2); the replay speed is kept within 0 to 100, the
// dialog's range (so 99999999999 is 100 and -5 is 0); the file name keeps its first 255
// characters; the level is read by LitNiveau.
TReglages Lit(const TFichierIni& ini);

// Writes the seven keys in the order the options dialog saves them: ToolbarStyle, ShowLogo,
// ConfirmExit, ReplayStyle, ReplayFile, ReplaySpeed, Recentrer; then the level, only when it
// differs from what the file says (a file without it means Moyen, and stays without it while
// the level is Moyen). A new file thus holds "Interface" (ToolbarStyle, ShowLogo,
// ConfirmExit, Recentrer), then "Jeu", then "Ordinateur" when the level is not Moyen.
void Ecrit(TFichierIni& ini, const TReglages& reglages);

// The computer's level, `Niveau` in the "Ordinateur" section: 0 Facile, 1 Moyen, 2 Difficile.
// A missing key or any other value gives Moyen; a level out of range is written as Moyen.
int LitNiveau(const TFichierIni& ini);
void EcritNiveau(TFichierIni& ini, int niveau);

// The port of a game between two computers, `Port` in the "Reseau" section: the host listens
// on it, the guest connects to it unless its address names another ("hôte:port"). A missing
// key, or a value outside 1025 to 65535, gives the default.
constexpr quint16 PortDefaut = 47470;
quint16 LitPort(const TFichierIni& ini);

// How long, in seconds, a network game waits before the player may claim it: for an answer
// the other side's program sends by itself while connected (`DelaiReponse` in "Reseau", 5 to
// 3600), and for the other side to come back once its connection is lost (`DelaiAbsence`,
// 30 to 86400). A missing key, or a value outside its range, gives the default.
constexpr int DelaiReponseDefaut = 30;
constexpr int DelaiAbsenceDefaut = 300;
int LitDelaiReponse(const TFichierIni& ini);
int LitDelaiAbsence(const TFichierIni& ini);

} // namespace Reglages
