// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the game's files: the automatic replay of a 1,000-move history at ReplaySpeed 0
// with the board drawn, a step back and a jump across it, and saving and loading a game. Run on
// demand: bash bench/fichiers.sh

#include "game/Partie.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// Answers every dialog at once: the next file name, and notes when the game is over.
class TRepondeurBanc : public Dialogues::TRepondeur {
public:
    QString fichier;
    bool termine = false;
    Dialogues::TReponse Message(const Dialogues::TMessage& m) override {
        if (m.texte == QStringLiteral("Partie terminée")) termine = true;
        return Dialogues::TReponse::Non;
    }
    QString Fichier(const Dialogues::TChoixFichier&) override { return fichier; }
    int Modal(QDialog*) override { return QDialog::Accepted; }
    bool OuvreUrl(const QUrl&) override { return true; }
};

// A composed game played 1,000 plain moves long by random pieces: no fight ends it early.
void JoueMilleCoups(TMainWindow* f) {
    f->M_ComposerClick();
    f->BJoueurRougeAutoClick();
    f->BJoueurRougeOKClick();
    f->BJoueurBleuAutoClick();
    f->BJoueurBleuOKClick();
    std::mt19937 alea(1);
    for (int n = 0; n < 1000; ++n) {
        const TPosition& p = f->Partie->Plateau->LitPosition();
        TCoup coups[Regles::MaxCoups];
        const int total =
            Regles::GenereCoups(p, Codes::CouleurDuJoueur(f->Partie->LitJoueur()), coups);
        int libres = 0;
        for (int i = 0; i < total; ++i)
            if (p.Libre(coups[i].colonneArrivee, coups[i].ligneArrivee)) coups[libres++] = coups[i];
        if (libres == 0) break;
        const TCoup& c = coups[alea() % unsigned(libres)];
        f->Partie->JoueCoup(c.colonneDepart, c.ligneDepart, c.colonneArrivee, c.ligneArrivee);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    for (const char* sous : {"res", "hlp"})
        QFile::link(QCoreApplication::applicationDirPath() + "/" + sous, dossier.filePath(sous));
    const QString historique = dossier.filePath("mille.kth");
    {
        QFile ini(dossier.filePath("kel_tarvolen.ini"));
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[Interface]\r\nShowLogo=0\r\nConfirmExit=0\r\n[Jeu]\r\nReplayStyle=1\r\n"
                  "ReplaySpeed=0\r\nReplayFile=" +
                  historique.toUtf8() + "\r\n");
    }
    Application::FixeRepertoire(dossier.path());
    TRepondeurBanc repondeur;
    Dialogues::FixeRepondeur(&repondeur);
    if (!Demarrage::CreeFenetres()) return 1;
    TMainWindow* f = MainWindow;
    f->show();

    // Saving and loading, 200 times each.
    JoueMilleCoups(f);
    const int coups = f->Partie->LitCompteurs().Deplacements;
    const QString sauvegarde = dossier.filePath("partie.ktg");
    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < 200; ++i) f->Partie->Sauvegarde(sauvegarde);
    const double msSauve = double(chrono.nsecsElapsed()) / 200 / 1e6;
    f->RemplacePartie({}); // closes the history file
    // Loading alone: no history file is started for the loaded games.
    f->FixeReplay(0, QString());
    repondeur.fichier = sauvegarde;
    chrono.restart();
    for (int i = 0; i < 200; ++i) f->M_ChargerClick();
    const double msCharge = double(chrono.nsecsElapsed()) / 200 / 1e6;

    // The automatic replay of the history, drawn.
    repondeur.fichier = historique;
    f->M_ReplayClick();
    chrono.restart();
    f->B_AutoClick();
    QEventLoop boucle;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (repondeur.termine) boucle.quit();
    });
    veille.start(50);
    boucle.exec();
    const double secondes = double(chrono.nsecsElapsed()) / 1e9;
    const double parSeconde = coups / secondes;

    // The same steps one after the other, without the timer, for comparison.
    f->M_ReplayClick();
    chrono.restart();
    int etapes = 0;
    while (f->Partie->EtapeReplay()) {
        ++etapes;
        app.processEvents();
    }
    const double usEtape = double(chrono.nsecsElapsed()) / etapes / 1e3;

    // Back from the end one move at a time, then jumps between the start and the last move.
    chrono.restart();
    int reculs = 0;
    while (f->Partie->ReculeReplay()) {
        ++reculs;
        app.processEvents();
    }
    const double usRecul = double(chrono.nsecsElapsed()) / std::max(reculs, 1) / 1e3;
    const int dernier = f->Partie->LitNbCoupsReplay();
    double nsSaut = 0;
    for (int i = 0; i < 100; ++i) {
        f->Partie->AllerAuCoup(0);
        app.processEvents();
        chrono.restart();
        f->Partie->AllerAuCoup(dernier);
        app.processEvents();
        nsSaut += double(chrono.nsecsElapsed());
    }
    const double msSaut = nsSaut / 100 / 1e6;

    std::printf("Historique de %d coups rejoué automatiquement (ReplaySpeed 0) : %.2f s, %.0f "
                "étapes par seconde (objectif 900 : %.2f×)\n",
                coups, secondes, parSeconde, parSeconde / 900);
    std::printf("  une étape seule, dessin compris : %.0f µs (objectif 2 ms : %.0f×)\n", usEtape,
                2000 / usEtape);
    std::printf("  une étape en arrière, dessin compris : %.0f µs (objectif 2 ms : %.0f×)\n",
                usRecul, 2000 / usRecul);
    std::printf("  saut du début au coup %d : %.3f ms (objectif 20 ms : %.0f×)\n", dernier, msSaut,
                20 / msSaut);
    std::printf("Sauvegarde d'une partie : %.3f ms (objectif 1 ms : %.2f×)\n", msSauve,
                1.0 / msSauve);
    std::printf("Chargement d'une partie : %.3f ms (objectif 1 ms : %.2f×)\n", msCharge,
                1.0 / msCharge);
    Demarrage::DetruitFenetres();
    Dialogues::FixeRepondeur(nullptr);
    return 0;
}
