#include "Unit2.h"

#include "Unit3.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/FichierIni.h"

#include <algorithm>

TOptionsDLG* OptionsDLG = nullptr;

TOptionsDLG::TOptionsDLG(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(561, 242);
}

void ChargeOptions(TMainWindow* f) {
    const TFichierIni ini(Application::FichierDonnees(QString::fromLatin1(FichierOptions)));
    const QString interface = QStringLiteral("Interface");
    const QString jeu = QStringLiteral("Jeu");
    f->FixeToolbarStyle(ini.LitBooleen(interface, "ToolbarStyle", true));
    // Values a hand-edited file may hold out of range are brought back into it: an unknown
    // history style means "ask", the speed stays within what the dialog can show, and the
    // file name keeps its first 255 characters.
    int style = ini.LitEntier(jeu, "ReplayStyle", 2) & 0xFF;
    if (style > 2) style = 2;
    f->FixeReplay(style, ini.LitTexte(jeu, "ReplayFile", QString()).left(255));
    f->FixeShowLogo(ini.LitBooleen(interface, "ShowLogo", true));
    f->FixeConfirmExit(ini.LitBooleen(interface, "ConfirmExit", true));
    f->FixeReplaySpeed(std::clamp(ini.LitEntier(jeu, "ReplaySpeed", 5), 0, 100));
    f->FixeRecentrer(ini.LitBooleen(interface, "Recentrer", false));
}

void AfficheOptions(TMainWindow*) {
    Dialogues::Modal(OptionsDLG);
}
