#include "ChangeJoueur.h"

#include "Images.h"
#include "Partie.h"
#include "Plateau.h"

TChangeJoueur::TChangeJoueur(TPlateau* plateau, unsigned char joueur, bool compose)
    : TImage(nullptr), Plateau(plateau), Joueur(joueur), Compose(compose) {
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
    move(8, 39);
    Plateau->Fenetre()->FixeTexteEtat(QString());
    AuPremierPlan();
    Plateau->CachePions();
}

void TChangeJoueur::Click() {
    TFenetreJeu* fenetre = Plateau->Fenetre();
    TPartie* partie = Plateau->LitPartie();
    if (!Compose && !Plateau->EstContreOrdinateur()) {
        AuFond();
        Plateau->PrepareVue(Joueur);
    } else if (!Plateau->LitAvecReserve()) {
        Plateau->PrepareVue(Joueur);
    }
    Plateau->MontrePions();
    if (!Plateau->LitAvecReserve()) {
        Plateau->FixePhase(phJeu);
        fenetre->ActiveSauvegarde(Compose);
    } else {
        fenetre->EtatPlacement({true, Joueur, false, true, true, false});
        Plateau->FixePhase(phPlacement);
        if (partie) partie->CommenceSiPret();
    }
    if (partie) partie->AfficheTexteHistorique();
    // The other side's last move, as this side now sees the board.
    if (!Plateau->LitAvecReserve()) Plateau->MontreMarques();
}
