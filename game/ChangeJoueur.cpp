// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeJoueur.h"

#include "Images.h"
#include "Plateau.h"

// Covers the board with one side's picture between turns. It starts behind the board; Affiche
// raises it and hides the pieces, and a click only passes the side on to the board.
TChangeJoueur::TChangeJoueur(TPlateau* plateau, unsigned char joueur)
    : TImage(nullptr), Plateau(plateau), Joueur(joueur) {
    resize(436, 435);
    ChargeImage(joueur == Codes::JoueurRouge ? QStringLiteral("res/change_rouge.bmp")
                                             : QStringLiteral("res/change_bleu.bmp"));
    setCursor(Qt::PointingHandCursor);
    Plateau->Fenetre()->InsereControle(this);
    AuFond();
}

TChangeJoueur::~TChangeJoueur() {
    Plateau->Fenetre()->RetireControle(this);
}

void TChangeJoueur::Affiche() {
    // Top-left corner of cell (0, 0): Gauche(0) = 8, Haut(0) = 39.
    move(8, 39);
    Plateau->Fenetre()->FixeTexteEtat(QString());
    AuPremierPlan();
    Plateau->CachePions();
}

void TChangeJoueur::Click() {
    // Whoever drives the board decides what the click does.
    Plateau->DemandeEcran(Joueur);
}
