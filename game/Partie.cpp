#include "Partie.h"

#include "Pieces.h"
#include "files/Historique.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"

TPartie::TPartie(TMainWindow* fenetre, bool compose) : MainWindow(fenetre), Compose(compose) {
    MainWindow->FixeTexteEtat(QString());
    RougePlace = false;
    BleuPlace = false;
    StatWindow->FixeDeplacements(0);
    StatWindow->FixeVictoires(0, 0);
    MainWindow->EtatReplay(false, false, false, false);
    Plateau = new TPlateau(MainWindow, Compose);
    Plateau->AfficheReserve(true);
    QString fichier;
    const int style = MainWindow->LitReplay(&fichier);
    Historique = new THistorique(style, fichier, Compose);
    Joueur = 0;
    FinDeTour();
}

TPartie::~TPartie() {
    delete Plateau;
    Plateau = nullptr;
    delete Historique;
    Historique = nullptr;
}

void TPartie::FinDeTour() {
    Joueur = Joueur == 0 ? 1 : 0;
    if (!Compose) {
        Plateau->PasseLaMain(Joueur);
    } else {
        Plateau->PrepareVue(Joueur);
        if (!Plateau->LitAvecReserve()) Plateau->FixePhase(phJeu);
    }
    if (Plateau->LitAvecReserve()) {
        if (RougePlace && BleuPlace)
            MainWindow->EtatPlacement(true, Codes::JoueurBleu, false, false, false, true);
        else
            DebutePlacement(Joueur);
    }
}

void TPartie::DebutePlacement(unsigned char joueur) {
    Joueur = joueur;
    MainWindow->EtatPlacement(true, joueur, true, false, false, false);
    if ((joueur == Codes::JoueurRouge && !RougePlace) ||
        (joueur == Codes::JoueurBleu && !BleuPlace))
        Plateau->RemplitReserve(joueur);
}

void TPartie::DevoileJoueur() {
    Plateau->CliqueEcran(Joueur);
}

void TPartie::FixePhase(TPhase phase) {
    Plateau->FixePhase(phase);
}

TPhase TPartie::LitPhase() const {
    return Plateau->LitPhase();
}

void TPartie::EtatBoutonsApresConfirmation() {
    if (RougePlace && BleuPlace)
        MainWindow->EtatPlacement(true, Codes::JoueurBleu, false, false, false, true);
    else if (RougePlace)
        MainWindow->EtatPlacement(true, Codes::JoueurBleu, true, false, false, false);
    else
        MainWindow->EtatPlacement(true, Codes::JoueurRouge, true, false, false, false);
}

bool TPartie::ValidePlacement() {
    if (!Plateau->PlacementComplet()) return false;
    if (Compose) {
        Plateau->VideReserve();
        return true;
    }
    FixePhase(phAttente);
    EtatBoutonsApresConfirmation();
    return true;
}

void TPartie::ConfirmePlacement() {
    if (Joueur == Codes::JoueurRouge) RougePlace = true;
    if (Joueur == Codes::JoueurBleu) BleuPlace = true;
    FixePhase(phAttente);
    EtatBoutonsApresConfirmation();
}

void TPartie::PlaceAutomatiquement(bool confirmer) {
    Plateau->PlacementAutomatique();
    if (confirmer) ConfirmePlacement();
}

void TPartie::CommencePartie() {
    Plateau->AfficheReserve(false);
    MainWindow->ActiveStatistiques(true);
    MainWindow->ActiveSauvegarde(Compose);
    MainWindow->EtatPlacement(false, 0, false, false, false, false);
    FixePhase(phJeu);
    EnregistrePosition(false);
}

void TPartie::CommenceSiPret() {
    if (RougePlace && BleuPlace) CommencePartie();
}

void TPartie::EnregistrePosition(bool telQuel) {
    if (!Historique || !Plateau || Historique->LitEtat() != ehActif) return;
    int codes[100];
    Plateau->ExportePosition(codes, telQuel);
    Historique->EcritPosition(codes);
}

void TPartie::ComptePieces(TComptes& comptes) const {
    if (Plateau) Plateau->ComptePieces(comptes);
}
