#include "Plateau.h"

#include "Marque.h"
#include "Partie.h"
#include "files/Sauvegarde.h"
#include "platform/Dialogues.h"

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
    // The controls that no longer match their cell go to the reserve, by code...
    std::vector<TPion*> libres[Codes::NbCodes];
    for (TPion* pion : Reserve) libres[pion->LitCode()].push_back(pion);
    Reserve.clear();
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            TPion*& pion = Cases[c][r];
            if (!pion || pion->LitCode() == cible.Case(c, r)) continue;
            libres[pion->LitCode()].push_back(pion);
            pion = nullptr;
        }
    // ...and the cells that lack one take one of their code from there.
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            const int code = cible.Case(c, r);
            Position.FixeCase(c, r, code);
            if (Cases[c][r] || !Codes::EstPiece(code)) continue;
            auto& pile = libres[code];
            if (pile.empty()) {
                CreeImage(c, r);
                Fenetre_->InsereControle(Cases[c][r]);
            } else {
                Cases[c][r] = pile.back();
                pile.pop_back();
                Cases[c][r]->Positionne(c, r);
                Cases[c][r]->show();
            }
        }
    for (auto& pile : libres)
        for (TPion* pion : pile) {
            pion->hide();
            Reserve.push_back(pion);
        }
}

TPlateau::~TPlateau() {
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < NbColonnes; ++c) RetirePion(c, r);
    for (TPion* pion : Reserve) {
        Fenetre_->RetireControle(pion);
        delete pion;
    }
    Reserve.clear();
    for (int i = 0; i < NbElimines; ++i) {
        delete Elimines[i];
        Elimines[i] = nullptr;
    }
    NbElimines = 0;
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
        Elimines[i] = new TPion(this, code, 0, 0, Codes::Couleur(code));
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
    Fenetre_->RetireControle(pion);
    delete pion;
    Cases[colonne][ligne] = nullptr;
    Position.FixeCase(colonne, ligne, Codes::Vide);
}

TPion* TPlateau::PosePion(int code, int colonne, int ligne) {
    if (!Grille::DansGrille(colonne, ligne) || Cases[colonne][ligne]) return nullptr;
    // A hidden face stands for a piece whose rank this program does not know (the other
    // computer's in a network game).
    const bool face = code == Codes::FaceRouge || code == Codes::FaceBleue;
    if ((!Codes::EstCodeDeCase(code) && !face) || code == Codes::Vide) return nullptr;
    Position.FixeCase(colonne, ligne, code);
    CreeImage(colonne, ligne);
    Fenetre_->InsereControle(Cases[colonne][ligne]);
    return Cases[colonne][ligne];
}

// The control of the piece the position holds in a cell.
void TPlateau::CreeImage(int colonne, int ligne) {
    const int code = Position.Case(colonne, ligne);
    Cases[colonne][ligne] = new TPion(this, code, colonne, ligne, Codes::Couleur(code));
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
}

TIssue TPlateau::Joue(int cD, int lD, int cA, int lA) {
    const TIssue issue = Regles::Joue(Position, cD, lD, cA, lA);
    if (!issue.attaque) {
        DeplaceImage(cD, lD, cA, lA);
        return issue;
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
    return issue;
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
    if (!Compose && !ContreOrdinateur) {
        // A half turn: (c, r) <-> (9 - c, 9 - r). The lakes come back onto lakes, and the
        // last move's cells turn with the board.
        Regles::Retourne(Position);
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
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->AppliqueVue(joueur, Compose);
}

void TPlateau::CachePions() {
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->hide();
}

void TPlateau::MontrePions() {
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
// Statistics and export

void TPlateau::ExportePosition(int codes[100], bool telQuel) const {
    Regles::ExportePosition(Position, codes, telQuel);
}

void TPlateau::ComptePieces(TComptes& comptes) const {
    auto compte = [&](int code, int colonneTotal, int colonneRouge, int colonneBleue) {
        if (!Codes::EstPiece(code)) return;
        const int type = Codes::Type(code) - 1;
        ++comptes[colonneTotal][type];
        ++comptes[Codes::EstRouge(code) ? colonneRouge : colonneBleue][type];
    };
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r) compte(Position.Case(c, r), 0, 1, 2);
    for (int i = 0; i < Position.NbElimines; ++i) compte(Position.Elimines[i], 3, 4, 5);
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
