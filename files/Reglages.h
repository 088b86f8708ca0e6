#pragma once

#include <QString>
#include <QtGlobal>

class TFichierIni;

// The seven settings as the settings file holds them.
struct TReglages {
    bool ToolbarStyle = true; // flat buttons over the texture
    bool ShowLogo = true;
    bool ConfirmExit = true;
    int ReplayStyle = 2; // 0 no history, 1 into ReplayFile, 2 ask at each game
    QString ReplayFile;
    int ReplaySpeed = 5; // steps of 50 ms
    bool Recentrer = false;
};

// "kel_tarvolen.ini": section "Interface" with ToolbarStyle, ShowLogo, ConfirmExit and
// Recentrer, section "Jeu" with ReplayStyle, ReplayFile and ReplaySpeed.
namespace Reglages {

constexpr const char* NomFichier = "kel_tarvolen.ini";
constexpr int LongueurFichierMax = 255; // what the main window keeps of ReplayFile

// A missing key, or one whose value is not a number, gives its default. Values a hand-edited
// file may hold out of range are brought back into it, whatever their size: a history style
// other than 0, 1 or 2 means "ask" (2); the replay speed is kept within 0 to 100, the
// dialog's range (so 99999999999 is 100 and -5 is 0); the file name keeps its first 255
// characters.
TReglages Lit(const TFichierIni& ini);

// Writes the seven keys in the order the options dialog saves them: ToolbarStyle, ShowLogo,
// ConfirmExit, ReplayStyle, ReplayFile, ReplaySpeed, Recentrer. A new file thus holds
// "Interface" (ToolbarStyle, ShowLogo, ConfirmExit, Recentrer), then "Jeu".
void Ecrit(TFichierIni& ini, const TReglages& reglages);

// The computer's level, `Niveau` in the "Ordinateur" section: 0 Facile, 1 Moyen, 2 Difficile.
// A missing key or any other value gives Moyen.
constexpr int NiveauDefaut = 1;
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
