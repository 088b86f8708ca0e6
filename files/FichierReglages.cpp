// SPDX-License-Identifier: GPL-3.0-or-later
#include "FichierReglages.h"

#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/FichierIni.h"

#include <QCoreApplication>
#include <QDir>

namespace FichierReglages {

namespace {

// A settings file we could not read is reported once per run and then left alone.
bool refusSignale = false;

// True when the file may be used: read (or absent). Otherwise says why, the first time.
bool Utilisable(const TFichierIni& ini, const QString& chemin) {
    QString raison;
    switch (ini.Etat()) {
    case TFichierIni::TEtat::Absent:
    case TFichierIni::TEtat::Lu:
        return true;
    case TFichierIni::TEtat::Illisible:
        raison = QCoreApplication::translate("FichierReglages",
                                             "Impossible de lire le fichier de réglages « %1 ».");
        break;
    case TFichierIni::TEtat::TropGrand:
        raison = QCoreApplication::translate(
            "FichierReglages", "Le fichier de réglages « %1 » dépasse 1 Mo : ce n'est pas un "
                               "fichier de réglages de Kel Tarvolen.");
        break;
    case TFichierIni::TEtat::PasDuTexte:
        raison = QCoreApplication::translate(
            "FichierReglages", "Le fichier de réglages « %1 » n'est pas un fichier texte que "
                               "Kel Tarvolen sait lire (UTF-16, ou des octets nuls).");
        break;
    }
    if (!refusSignale) {
        refusSignale = true;
        Dialogues::Erreur(
            raison.arg(QDir::toNativeSeparators(chemin)) +
            QCoreApplication::translate("FichierReglages",
                                        "\nLes réglages par défaut s'appliquent et ce fichier ne "
                                        "sera pas modifié."));
    }
    return false;
}

} // namespace

QString Chemin() {
    return Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier));
}

TReglages Charge() {
    refusSignale = false; // a new run
    const QString chemin = Chemin();
    const TFichierIni ini(chemin);
    Utilisable(ini, chemin);
    // A file that could not be read gives every default.
    return Reglages::Lit(ini);
}

TEcriture Enregistre(const TReglages& reglages, QString* raison) {
    const QString chemin = Chemin();
    TFichierIni ini(chemin);
    if (!Utilisable(ini, chemin)) return TEcriture::Refusee;
    Reglages::Ecrit(ini, reglages);
    // The whole file is written at once: one failure, one message.
    if (!ini.Enregistre()) {
        if (raison) *raison = ini.Erreur();
        return TEcriture::Echouee;
    }
    Application::AnnonceDossierDonnees();
    return TEcriture::Ecrite;
}

} // namespace FichierReglages
