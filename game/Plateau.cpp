#include "Plateau.h"

#include "Marque.h"
#include "Partie.h"
#include "files/Sauvegarde.h"
#include "platform/Dialogues.h"

#include <QAbstractAnimation>
#include <algorithm>
#include <utility>

using namespace Geometrie;

namespace {
std::function<std::time_t()>& Horloge() {
    static std::function<std::time_t()> horloge = [] { return std::time(nullptr); };
    return horloge;
}
} // namespace

// ---------------------------------------------------------------------------------------
// TPlateau: creation and destruction

void TPlateau::FixeHorloge(std::function<std::time_t()> horloge) {
    Horloge() = horloge ? std::move(horloge) : [] { return std::time(nullptr); };
}

void TPlateau::CreeControle() {
    FixeLimites(PlateauGauche, PlateauHaut, PlateauLargeur, PlateauHauteur);
    ChargeImage(QStringLiteral("res/map.bmp"));
    Fenetre_->InsereControle(this);
    for (auto*& m : Marque) {
        m = new TMarque;
        Fenetre_->InsereControle(m);
        m->hide();
        // Right above the board, below every piece placed afterwards.
        m->stackUnder(this);
        stackUnder(m);
    }
    for (auto& colonne : Cases)
        for (auto& c : colonne) c = nullptr;
    for (auto& e : Elimines) e = nullptr;
}

// Every piece of the position gets its control, placed on the window row by row.
void TPlateau::PoseImages() {
    for (int c = 0; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (!Position.Libre(c, r)) CreeImage(c, r);
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < NbColonnes; ++c)
            if (Cases[c][r]) Fenetre_->InsereControle(Cases[c][r]);
}

TPlateau::TPlateau(TFenetreJeu* fenetre, bool compose)
    : TImage(nullptr), Fenetre_(fenetre), Position(TPosition::Nouvelle(compose)), Compose(compose),
      // A two-person board makes its first half turn when red lifts its screen to place its
      // pieces: until then it counts as blue's view of an empty board.
      Retourne(!compose) {
    CreeControle();
    PoseImages();
    EcranRouge = new TChangeJoueur(this, Codes::JoueurRouge, compose);
    EcranBleu = new TChangeJoueur(this, Codes::JoueurBleu, compose);
}

TPlateau::TPlateau(TFenetreJeu* fenetre, const Sauvegarde::TDonnees& donnees)
    : TImage(nullptr), Fenetre_(fenetre), Position(TPosition::Nouvelle(false)), Compose(false) {
    CreeControle();
    PoseSauvegarde(donnees);
    // A two-person game is saved as the side that just moved saw it: blue's view when red is
    // to move.
    Retourne = !Compose && !ContreOrdinateur && donnees.joueur == Codes::JoueurRouge;
    PoseImages();
    EcranRouge = new TChangeJoueur(this, Codes::JoueurRouge, Compose);
    EcranBleu = new TChangeJoueur(this, Codes::JoueurBleu, Compose);
    if (ContreOrdinateur)
        PrepareVue(Codes::JoueurRouge); // the person plays red, the board never turns
    else if (!Compose)
        PasseLaMain(donnees.joueur);
    else
        PrepareVue(donnees.joueur);
}

TPlateau::TPlateau(TFenetreJeu* fenetre, const TPosition& replay)
    : TImage(nullptr), Fenetre_(fenetre), Position(TPosition::Nouvelle(false)), Compose(false) {
    CreeControle();
    Phase = phReplay;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Codes::EstCodeDeCase(replay.Case(c, r))) Position.FixeCase(c, r, replay.Case(c, r));
    PoseImages();
}

void TPlateau::Aligne(const TPosition& cible) {
    AligneCases(cible);
}

void TPlateau::AligneCases(const TPosition& cible) {
    // A control that stays in an occupied cell only changes its code (a hidden face turned
    // to its rank, a jump of the replay); the others become spare...
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            const int code = cible.Case(c, r);
            Position.FixeCase(c, r, code);
            TPion*& pion = Cases[c][r];
            if (!pion) continue;
            if (code == Codes::Vide || (code == Codes::Lac) != (pion->LitCode() == Codes::Lac)) {
                Libere(pion);
                pion = nullptr;
            } else if (pion->LitCode() != code) {
                pion->FixeCode(code);
            }
        }
    // ...and the cells that lack one take a spare one, of their code when there is one.
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (!Cases[c][r] && cible.Case(c, r) != Codes::Vide)
                Cases[c][r] = Prend(cible.Case(c, r), c, r);
}

TPion* TPlateau::Cree(int code, int colonne, int ligne) {
    auto& rechange = Fenetre_->PionsDeRechange();
    if (rechange.empty()) {
        Pions.push_back(std::make_unique<TPion>(this, code, colonne, ligne, Codes::Couleur(code)));
        return Pions.back().get();
    }
    // A control an earlier board left, of the same code when there is one: it becomes this
    // board's, as a new one would be.
    auto meme = std::find_if(rechange.rbegin(), rechange.rend(),
                             [code](const auto& p) { return p->LitCode() == code; });
    if (meme == rechange.rend()) meme = rechange.rbegin();
    Pions.push_back(std::move(*meme));
    rechange.erase(std::next(meme).base());
    TPion* pion = Pions.back().get();
    pion->FixePlateau(this);
    pion->FixeCode(code);
    pion->FixeDeplacable(Codes::Couleur(code) != Codes::CouleurAucune && Phase != phReplay);
    pion->Positionne(colonne, ligne);
    return pion;
}

TPion* TPlateau::Prend(int code, int colonne, int ligne) {
    TPion* pion = nullptr;
    auto meme = std::find_if(Reserve.rbegin(), Reserve.rend(),
                             [code](const TPion* p) { return p->LitCode() == code; });
    if (meme != Reserve.rend()) {
        pion = *meme;
        Reserve.erase(std::next(meme).base());
    } else if (!Reserve.empty()) {
        pion = Reserve.back();
        Reserve.pop_back();
        pion->FixeCode(code);
    }
    if (!pion) {
        pion = Cree(code, colonne, ligne);
        Fenetre_->InsereControle(pion);
        if (PionsCaches) pion->hide();
        return pion;
    }
    pion->Positionne(colonne, ligne);
    if (!PionsCaches) pion->show();
    return pion;
}

void TPlateau::Libere(TPion* pion) {
    pion->hide();
    Reserve.push_back(pion);
}

void TPlateau::RetourneControles() {
    // A half turn: (c, r) <-> (9 - c, 9 - r). The lakes come back onto lakes, and the last
    // move's cells turn with the board.
    Retourne = !Retourne;
    if (Marques[0] >= 0)
        for (int& v : Marques) v = 9 - v;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < NbColonnesPlateau; ++c) {
            std::swap(Cases[c][r], Cases[9 - c][9 - r]);
            if (Cases[c][r]) Cases[c][r]->Positionne(c, r);
            if (Cases[9 - c][9 - r]) Cases[9 - c][9 - r]->Positionne(9 - c, 9 - r);
        }
}

void TPlateau::MasqueCamp(int couleur) {
    const int face = couleur == Codes::CouleurRouge ? Codes::FaceRouge : Codes::FaceBleue;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            const int code = Position.Case(c, r);
            if (!Codes::EstPiece(code) || Codes::Couleur(code) != couleur) continue;
            Position.FixeCase(c, r, face);
            if (Cases[c][r]) {
                Cases[c][r]->FixeCode(face);
                Cases[c][r]->FixeDeplacable(false);
            }
        }
}

void TPlateau::AfficheVue(const TVueEcran& ecran, bool retourne, unsigned char joueur,
                          bool deplacable) {
    const TPosition& vue = ecran.position;
    TPosition montre = vue;
    if (retourne) Regles::Retourne(montre);
    if (retourne != Retourne) {
        RetourneControles();
        Regles::Retourne(Position);
    }
    // The pieces out of play, in the order they fell: every one was shown by its fight. Those
    // that come back (a view of an earlier move) are spares for the cells first.
    while (NbElimines > vue.NbElimines) {
        TPion* pion = Elimines[--NbElimines];
        Elimines[NbElimines] = nullptr;
        Fenetre_->InsereControle(pion);
        Libere(pion);
    }
    AligneCases(montre);
    for (int i = 0; i < vue.NbElimines && i < MaxElimines; ++i) {
        const int code = vue.Elimines[i];
        if (i < NbElimines) {
            if (Elimines[i]->LitCode() != code) Elimines[i]->FixeCode(code);
            continue;
        }
        TPion* pion = Prend(code, 0, 0);
        Fenetre_->RetireControle(pion);
        Elimines[NbElimines++] = pion;
    }
    Position.Elimines = vue.Elimines;
    Position.NbElimines = vue.NbElimines;
    Position.Joueur = vue.Joueur;
    const int couleur = Codes::CouleurDuJoueur(joueur);
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            TPion* pion = Cases[c][r];
            if (!pion || pion->LitCouleur() == Codes::CouleurAucune) continue;
            pion->FixeDeplacable(pion->LitCouleur() == couleur && deplacable);
            pion->FixeConnu(Retourne ? ecran.reveles[9 - c][9 - r] : ecran.reveles[c][r]);
        }
    ALaMain = false;
}

TPlateau::~TPlateau() {
    // The piece controls go to the window's spares, hidden, for the next board; a slide
    // under way stops where it is.
    for (auto& colonne : Cases)
        for (auto& c : colonne) c = nullptr;
    for (auto& e : Elimines) e = nullptr;
    NbElimines = 0;
    Reserve.clear();
    auto& rechange = Fenetre_->PionsDeRechange();
    for (auto& pion : Pions) {
        for (auto* animation : pion->findChildren<QAbstractAnimation*>()) animation->stop();
        pion->hide();
        pion->FixePlateau(nullptr);
        rechange.push_back(std::move(pion));
    }
    Pions.clear();
    delete EcranRouge;
    EcranRouge = nullptr;
    delete EcranBleu;
    EcranBleu = nullptr;
    for (auto*& m : Marque) {
        Fenetre_->RetireControle(m);
        delete m;
        m = nullptr;
    }
    Fenetre_->RetireControle(this);
}

void TPlateau::RetientCoup(int cD, int lD, int cA, int lA) {
    EffaceMarques();
    Marques = {cD, lD, cA, lA};
}

void TPlateau::MontreMarques() {
    if (Marques[0] < 0) return;
    for (int i = 0; i < 2; ++i) {
        Marque[i]->move(Gauche(Marques[2 * i]), Haut(Marques[2 * i + 1]));
        Marque[i]->show();
    }
}

void TPlateau::EffaceMarques() {
    for (auto* m : Marque) m->hide();
}

bool TPlateau::MarquesVisibles() const {
    return !Marque[0]->isHidden() && !Marque[1]->isHidden();
}

void TPlateau::RevelePions() {
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->Revele();
}

void TPlateau::PoseSauvegarde(const Sauvegarde::TDonnees& donnees) {
    Position = donnees.position;
    // The reserve columns are empty, and the pieces out of play exist without a place.
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r) Position.FixeCase(c, r, Codes::Vide);
    NbElimines = Position.NbElimines;
    for (int i = 0; i < NbElimines; ++i) {
        const int code = Position.Elimines[i];
        Elimines[i] = Cree(code, 0, 0);
    }
    Compose = donnees.compose;
    ContreOrdinateur = donnees.reserve == 1 && !Compose;
}

TPion* TPlateau::LitCase(int colonne, int ligne) const {
    if (!Grille::DansGrille(colonne, ligne)) return nullptr;
    return Cases[colonne][ligne];
}

void TPlateau::RetirePion(int colonne, int ligne) {
    TPion* pion = LitCase(colonne, ligne);
    if (!pion) return;
    Libere(pion);
    Cases[colonne][ligne] = nullptr;
    Position.FixeCase(colonne, ligne, Codes::Vide);
    ALaMain = true;
}

TPion* TPlateau::PosePion(int code, int colonne, int ligne) {
    if (!Grille::DansGrille(colonne, ligne) || Cases[colonne][ligne]) return nullptr;
    if (!Codes::EstCodeDeCase(code) || code == Codes::Vide) return nullptr;
    Position.FixeCase(colonne, ligne, code);
    ALaMain = true;
    Cases[colonne][ligne] = Prend(code, colonne, ligne);
    Cases[colonne][ligne]->FixeDeplacable(Phase != phReplay &&
                                          Codes::Couleur(code) != Codes::CouleurAucune);
    Cases[colonne][ligne]->raise();
    return Cases[colonne][ligne];
}

// The control of the piece the position holds in a cell.
void TPlateau::CreeImage(int colonne, int ligne) {
    const int code = Position.Case(colonne, ligne);
    Cases[colonne][ligne] = Cree(code, colonne, ligne);
}

void TPlateau::DeplaceImage(int cD, int lD, int cA, int lA) {
    Cases[cA][lA] = Cases[cD][lD];
    Cases[cD][lD] = nullptr;
    if (Cases[cA][lA]) Cases[cA][lA]->Positionne(cA, lA);
}

void TPlateau::ElimineImage(int colonne, int ligne) {
    TPion* pion = Cases[colonne][ligne];
    if (!pion || NbElimines >= MaxElimines) return;
    Fenetre_->RetireControle(pion);
    Elimines[NbElimines++] = pion;
    Cases[colonne][ligne] = nullptr;
}

// ---------------------------------------------------------------------------------------
// Move rules

QString TPlateau::MessageDeplacement(int resultat) {
    static const char* const messages[8] = {
        "Erreur : il ne devrait pas y avoir de message d'erreur ;-)",
        "Erreur : Coordonnées invalides",
        "Un déplacement ne peut se faire que dans un seul sens",
        "Ce pion ne peut pas être déplacé de plus d'une case",
        "Ce pion ne peut pas être déplacé de plus de deux cases",
        "Un pion ne peut pas sauter au-dessus d'un autre pion ou au-dessus d'un lac",
        "Ce pion ne peut pas être déplacé",
        "Un pion ne peut pas :\n - Sauter un pion\n - Dépasser un pion ennemi (passer "
        "au-dessus d'une case située à côté d'un pion ennemi)"};
    if (resultat < 0 || resultat > 7) return {};
    return QString::fromUtf8(messages[resultat]);
}

int TPlateau::VerifieDeplacement(int cD, int lD, int cA, int lA, bool Effectuer) {
    const int r = Regles::VerifieDeplacement(Position, cD, lD, cA, lA, Effectuer, Phase == phJeu);
    if (r == Verif::Permis && Effectuer) {
        ALaMain = true;
        // The grid changes; the caller moves the piece's picture.
        Position.FixeCase(cA, lA, Position.Case(cD, lD));
        Position.FixeCase(cD, lD, Codes::Vide);
        Cases[cA][lA] = Cases[cD][lD];
        Cases[cD][lD] = nullptr;
    }
    return r;
}

// ---------------------------------------------------------------------------------------
// Attack and combat

int TPlateau::ResoudCombat(int a, int d) {
    return Regles::ResoudCombat(a, d);
}

void TPlateau::Elimine(int colonne, int ligne) {
    if (!Grille::DansGrille(colonne, ligne) || !Cases[colonne][ligne]) return;
    if (Position.Case(colonne, ligne) == Codes::Lac) return;
    Regles::Elimine(Position, colonne, ligne);
    ElimineImage(colonne, ligne);
    ALaMain = true;
}

TIssue TPlateau::Joue(int cD, int lD, int cA, int lA) {
    TPosition avant = Position;
    const TIssue issue = Regles::Joue(avant, cD, lD, cA, lA);
    MontreCoup(cD, lD, cA, lA, issue);
    ALaMain = true;
    return issue;
}

void TPlateau::MontreCoup(int cD, int lD, int cA, int lA, const TIssue& issue) {
    // The grid follows with what the board holds (the view's codes); the fight's outcome is
    // the referee's.
    if (!issue.attaque) {
        Position.FixeCase(cA, lA, Position.Case(cD, lD));
        Position.FixeCase(cD, lD, Codes::Vide);
        DeplaceImage(cD, lD, cA, lA);
        return;
    }
    switch (issue.combat) {
    case Combat::Perd:
        Regles::Elimine(Position, cD, lD);
        break;
    case Combat::Egalite:
        Regles::Elimine(Position, cA, lA);
        Regles::Elimine(Position, cD, lD);
        break;
    default:
        Regles::Elimine(Position, cA, lA);
        Position.FixeCase(cA, lA, Position.Case(cD, lD));
        Position.FixeCase(cD, lD, Codes::Vide);
        break;
    }
    switch (issue.combat) {
    case Combat::Perd:
        ElimineImage(cD, lD);
        break;
    case Combat::Egalite:
        ElimineImage(cA, lA);
        ElimineImage(cD, lD);
        break;
    default: // the attacker takes the cell, a flag's included
        ElimineImage(cA, lA);
        DeplaceImage(cD, lD, cA, lA);
        break;
    }
}

void TPlateau::Attaque(int cA, int lA, int cC, int lC) {
    int r;
    if (Partie_) {
        r = Partie_->JoueCoup(cA, lA, cC, lC).verification;
    } else {
        r = VerifieDeplacement(cA, lA, cC, lC, false);
        if (r == Verif::Permis) Joue(cA, lA, cC, lC);
    }
    if (r > 0 && !MessageDeplacement(r).isEmpty()) Dialogues::Information(MessageDeplacement(r));
}

// ---------------------------------------------------------------------------------------
// Placement

void TPlateau::AfficheReserve(bool avec) {
    if (avec == AvecReserve) {
        Fenetre_->FixeTailleClient(width(), 496);
    } else {
        AvecReserve = avec;
        if (avec) {
            Fenetre_->FixeTailleClient(624, 521);
            resize(PlateauLargeurReserve, PlateauHauteur);
            ChargeImage(QStringLiteral("res/map_reserve.bmp"));
            Fenetre_->EtatPlacement({true, Codes::JoueurRouge, true, false, false, false});
        } else {
            resize(PlateauLargeur, PlateauHauteur);
            Fenetre_->FixeTailleClient(444, 496);
            Fenetre_->EtatPlacement({});
            ChargeImage(QStringLiteral("res/map.bmp"));
        }
    }
    if (Fenetre_->LitRecentrer()) Fenetre_->Centre();
}

bool TPlateau::RemplitReserve(unsigned char joueur) {
    if (!Regles::RemplitReserve(Position, joueur)) return false;
    ALaMain = true;
    for (int r = 0; r < NbLignes; ++r)
        for (int c = NbColonnesPlateau; c < NbColonnes; ++c) CreeImage(c, r);
    for (int r = 0; r < NbLignes; ++r)
        for (int c = NbColonnesPlateau; c < NbColonnes; ++c) Fenetre_->InsereControle(Cases[c][r]);
    return true;
}

bool TPlateau::PlacementComplet() const {
    return Regles::PlacementComplet(Position);
}

void TPlateau::PlacementAutomatique() {
    ALaMain = true;
    Regles::PlacementAutomatique(Position, Horloge()(), [this](int cD, int lD, int cA, int lA) {
        DeplaceImage(cD, lD, cA, lA);
    });
}

void TPlateau::VideReserve() {
    for (int r = 0; r < NbLignes; ++r)
        for (int c = NbColonnesPlateau; c < NbColonnes; ++c) RetirePion(c, r);
}

// ---------------------------------------------------------------------------------------
// Hand-over and concealment

void TPlateau::PasseLaMain(unsigned char joueur) {
    if (!AvecReserve) Fenetre_->ActiveSauvegarde(true);
    if (joueur == Codes::JoueurBleu)
        EcranBleu->Affiche();
    else if (joueur == Codes::JoueurRouge)
        EcranRouge->Affiche();
    else
        return;
    FixePhase(phAttente);
}

void TPlateau::PrepareVue(unsigned char joueur) {
    // In play the game hands the board that side's view.
    if (Partie_ && Partie_->MontreVue(joueur)) return;
    if (!Compose && !ContreOrdinateur) {
        Regles::Retourne(Position);
        RetourneControles();
    }
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->AppliqueVue(joueur, Compose);
}

void TPlateau::CachePions() {
    PionsCaches = true;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->hide();
}

void TPlateau::MontrePions() {
    PionsCaches = false;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->show();
}

void TPlateau::CliqueEcran(unsigned char joueur) {
    if (joueur == Codes::JoueurRouge)
        EcranRouge->Click();
    else if (joueur == Codes::JoueurBleu)
        EcranBleu->Click();
}

// ---------------------------------------------------------------------------------------
// Drops on the board picture

void TPlateau::DragOver(TImage* source, int x, int y, TDragState, bool& accepte) {
    if (!qobject_cast<TPion*>(source)) {
        accepte = false;
        return;
    }
    const bool dansPlateau = x >= 8 && x <= 436;
    const bool dansReserve = x >= 446 && x <= 615;
    const bool hauteurOk = y >= 9 && y <= 435;
    switch (Phase) {
    case phAttente:
        accepte = false;
        break;
    case phPlacement:
        accepte = (dansPlateau || dansReserve) && hauteurOk && (Compose || y >= 267 || x >= 444);
        break;
    case phJeu:
        accepte = dansPlateau && hauteurOk;
        break;
    case phReplay:
        break;
    }
}
