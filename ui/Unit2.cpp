#include "Unit2.h"

#include "Unit3.h"
#include "files/Reglages.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/FichierIni.h"

#include <QDir>

TOptionsDLG* OptionsDLG = nullptr;

namespace {

// A settings file we could not read is reported once per run and then left alone.
bool refusSignale = false;

QString CheminOptions() {
    return Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier));
}

QString Nomme(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}

// True when the file may be used: read (or absent). Otherwise says why, the first time.
bool FichierUtilisable(const TFichierIni& ini, const QString& chemin) {
    QString raison;
    switch (ini.Etat()) {
    case TFichierIni::TEtat::Absent:
    case TFichierIni::TEtat::Lu:
        return true;
    case TFichierIni::TEtat::Illisible:
        raison = QStringLiteral("Impossible de lire le fichier de réglages « %1 ».");
        break;
    case TFichierIni::TEtat::TropGrand:
        raison = QStringLiteral("Le fichier de réglages « %1 » dépasse 1 Mo : ce n'est pas un "
                                "fichier de réglages de Kel Tarvolen.");
        break;
    case TFichierIni::TEtat::PasDuTexte:
        raison = QStringLiteral("Le fichier de réglages « %1 » n'est pas un fichier texte que "
                                "Kel Tarvolen sait lire (UTF-16, ou des octets nuls).");
        break;
    }
    if (!refusSignale) {
        refusSignale = true;
        Dialogues::Erreur(raison.arg(Nomme(chemin)) +
                          QStringLiteral("\nLes réglages par défaut s'appliquent et ce fichier ne "
                                         "sera pas modifié."));
    }
    return false;
}

} // namespace

TOptionsDLG::TOptionsDLG(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(561, 242);
}

void ChargeOptions(TMainWindow* f) {
    refusSignale = false; // a new run
    const QString chemin = CheminOptions();
    const TFichierIni ini(chemin);
    FichierUtilisable(ini, chemin);
    // A file that could not be read gives every default.
    const TReglages r = Reglages::Lit(ini);
    f->FixeToolbarStyle(r.ToolbarStyle);
    f->FixeReplay(r.ReplayStyle, r.ReplayFile);
    f->FixeShowLogo(r.ShowLogo);
    f->FixeConfirmExit(r.ConfirmExit);
    f->FixeReplaySpeed(r.ReplaySpeed);
    f->FixeRecentrer(r.Recentrer);
}

void AfficheOptions(TMainWindow*) {
    Dialogues::Modal(OptionsDLG);
}
