// SPDX-License-Identifier: GPL-3.0-or-later
#include "Historique.h"

#include "Enregistrement.h"
#include "core/Regles.h"
#include "platform/Dialogues.h"
#include "platform/FichierSur.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace FichierHistorique;

namespace {
// A replay reads the whole file at once; a history of a real game is a few tens of kilobytes.
constexpr qint64 TailleMaximale = 64 * 1024 * 1024;
} // namespace

THistorique::THistorique(int etat, const QString& fichier, bool compose,
                         std::function<void(const QString&)> affiche,
                         Dialogues::TChoixFichier* choix)
    : Fichier(fichier.left(255)), Etat(etat), Compose(compose), Affiche(std::move(affiche)) {
    if (Etat == ehDemander) {
        Etat = ehAucun;
        if (Dialogues::Question(QCoreApplication::translate(
                "THistorique",
                "Voulez-vous choisir un fichier pour que l'historique de la partie y soit "
                "enregistré à chaque déplacement ?")) &&
            choix) {
            const QString choisi = Dialogues::Fichier(*choix);
            if (!choisi.isEmpty()) {
                Fichier = choisi;
                Etat = ehActif;
                // The dialog proposes the last chosen name next time.
                choix->nomPropose = QFileInfo(choisi).fileName();
            }
        }
    }
    if (Etat == ehAucun) return;
    Etat = ehActif;
    Descripteur = std::make_unique<QFile>();
    // Only a regular file: a named pipe chosen as the history would hold the game waiting.
    if (Fichier.isEmpty() || !FichierSur::OuvreEnEcriture(*Descripteur, Fichier)) {
        Descripteur.reset();
        Etat = ehAucun;
        Dialogues::Erreur(QCoreApplication::translate(
            "THistorique", "Impossible d'ouvrir le fichier pour enregistrer l'historique"));
        return;
    }
    Ecrit(Entete());
}

THistorique::~THistorique() {
    if (Etat == ehActif) Ecrit(Fin());
    if (Descripteur) Descripteur->close();
    SignaleErreur();
}

// Appends bytes with the line-end translation. The file is unbuffered: what is written is on
// disk at once, and a full disk shows here rather than at the close.
bool THistorique::Ecrit(const QByteArray& octets) {
    if (Etat != ehActif || !Descripteur) return false;
    const QByteArray disque = Enregistrement::VersDisque(octets);
    if (!FichierSur::Ajoute(*Descripteur, disque)) {
        ErreurEcriture();
        return false;
    }
    return true;
}

void THistorique::ErreurEcriture() {
    Etat = ehAucun;
    if (Descripteur) Descripteur->close();
    Descripteur.reset();
    // The file is closed for good, so this is the one failure of this history: it is shown
    // once, by SignaleErreur, and later moves are silent.
    ErreurASignaler = true;
}

void THistorique::SignaleErreur() {
    if (!ErreurASignaler) return;
    ErreurASignaler = false;
    Dialogues::Avertit(QCoreApplication::translate(
                           "THistorique", "Impossible d'écrire dans le fichier de l'historique"),
                       {});
}

void THistorique::EnregistreDeplacement(unsigned char joueur, int xDepart, int yDepart,
                                        int xArrivee, int yArrivee, int piece, int resultat) {
    ++NbDeplacements;
    // The line is read by the next player, who sees the board turned by a half turn.
    if (!Compose) {
        xDepart = 9 - xDepart;
        yDepart = 9 - yDepart;
        xArrivee = 9 - xArrivee;
        yArrivee = 9 - yArrivee;
    }
    Texte = FichierHistorique::Texte(joueur, xDepart, yDepart, xArrivee, yArrivee, piece, resultat);
    // The record is always in red's view: red's own moves are turned back.
    if (!Compose && joueur == Codes::JoueurRouge) {
        xDepart = 9 - xDepart;
        yDepart = 9 - yDepart;
        xArrivee = 9 - xArrivee;
        yArrivee = 9 - yArrivee;
    }
    Dernier = {xDepart, yDepart, xArrivee, yArrivee, resultat};
    if (Etat != ehActif) return;
    Ecrit(Deplacement(Dernier));
}

void THistorique::EcritPosition(const int codes[100]) {
    if (Etat == ehActif) Ecrit(Position(codes));
}

void THistorique::AfficheTexte() const {
    if (Affiche) Affiche(Texte);
}

bool THistorique::OuvrePourReplay(int codes[100]) {
    Lecture = -1;
    QByteArray disque;
    if (Enregistrement::LitFichier(Fichier, TailleMaximale, disque) != Enregistrement::TLecture::Lu)
        return false;
    Contenu = Enregistrement::DepuisDisque(disque);
    if (!LitDebut(Contenu, codes)) return false;
    Lecture = TailleEntete + TaillePosition;
    return true;
}

bool THistorique::LitDeplacement(TDeplacement& d) {
    if (!FichierHistorique::LitDeplacement(Contenu, Lecture, d)) return false;
    Texte = TexteReplay(d);
    AfficheTexte();
    return true;
}

bool THistorique::OuvrePourReplay(int codes[100], std::vector<TDeplacement>& deplacements) {
    deplacements.clear();
    if (!OuvrePourReplay(codes)) return false;
    TDeplacement d;
    while (FichierHistorique::LitDeplacement(Contenu, Lecture, d)) deplacements.push_back(d);
    return true;
}
