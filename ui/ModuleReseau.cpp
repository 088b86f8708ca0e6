// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleReseau.h"

#include "platform/Identite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

// Finds, loads and calls the code that makes a window's network play. Cree uses a factory kept for
// the whole process: either Installe has set it, or the first successful load does, and later
// calls go straight to it. A failed load keeps nothing, so the next call searches again.
TReseauPrincipal::~TReseauPrincipal() = default;

namespace {

ModuleReseau::TFabrique fabriqueInstallee = nullptr;

// The module's file: beside the program in a build tree, in the modules' folder of an
// installed tree.
QStringList Emplacements() {
    const QDir dossier(QCoreApplication::applicationDirPath());
    const QString nom = QString::fromLatin1(Identite::NomModuleReseau);
    // The order matters: Cree stops at the first file that yields the entry point, so a module
    // beside the program wins over an installed one.
    return {dossier.filePath(nom),
            QDir::cleanPath(dossier.filePath(QString::fromLatin1(Identite::ModulesRelatif) +
                                             QLatin1Char('/') + nom))};
}

} // namespace

namespace ModuleReseau {

void Installe(TFabrique fabrique) {
    fabriqueInstallee = fabrique;
}

std::unique_ptr<TReseauPrincipal> Cree(TMainWindow* fenetre, QString* erreur) {
    if (!fabriqueInstallee) {
        QString raison;
        for (const QString& chemin : Emplacements()) {
            // A missing file leaves raison empty, which later tells "not found" apart from "found
            // but does not load".
            if (!QFile::exists(chemin)) continue;
            // Loaded once, for the rest of the run: it is never unloaded.
            QLibrary module(chemin);
            module.setLoadHints(QLibrary::PreventUnloadHint);
            // resolve() loads the library if needed and returns null when either the load or the
            // symbol lookup fails. The pointer outlives the local QLibrary because the module
            // stays loaded.
            auto fabrique = reinterpret_cast<TFabrique>(module.resolve(PointEntree));
            if (fabrique) {
                fabriqueInstallee = fabrique;
                break;
            }
            raison = module.errorString();
        }
        if (!fabriqueInstallee) {
            if (erreur)
                *erreur =
                    raison.isEmpty()
                        ? QCoreApplication::translate(
                              "ModuleReseau", "Le module du jeu en réseau (%1) est introuvable.")
                              .arg(QString::fromLatin1(Identite::NomModuleReseau))
                        : QCoreApplication::translate(
                              "ModuleReseau", "Le module du jeu en réseau ne se charge pas : %1")
                              .arg(raison);
            return nullptr;
        }
    }
    return std::unique_ptr<TReseauPrincipal>(fabriqueInstallee(fenetre));
}

} // namespace ModuleReseau
