/*
 * Draws the board, its pieces and the two hand-over screens, and applies the movement and combat
 * rules when a piece is dropped. Cases holds the pieces by column and row, reserve columns
 * included, and owns them until Elimine moves them to Elimines. A piece's picture is placed
 * separately, so cell and picture must change together. A drop on the board goes through
 * VerifieDeplacement and a drop on a piece through Attaque; in play, the turn then passes through
 * TPartie. The phase decides which drops are accepted: a hand-over sets phAttente, and the click
 * on its screen sets phJeu or phPlacement.
 */
#include "Pieces.h"

#include "Partie.h"
#include "files/Historique.h"
#include "platform/Curseurs.h"
#include "platform/Dialogues.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <utility>

using namespace Geometrie;

// ---------------------------------------------------------------------------------------
// TPion

TPion::TPion(TPlateau* plateau, int code, int colonne, int ligne, int couleur)
    : TImage(nullptr), Code(code), Couleur(couleur), Plateau(plateau) {
    resize(Case, Case);
    Positionne(colonne, ligne);
    // Lakes and the pieces of a replay get no drag mode or hand cursor here, so the phase must be
    // set on the board before its pieces are made.
    if (couleur != Codes::CouleurAucune && plateau->LitPhase() != phReplay) {
        FixeCurseurGlisser(code);
        FixeCurseur(Curseurs::Main);
        FixeModeGlisser(dmAutomatic);
    }
    FixeTransparent(true);
    // A new piece starts face up; AppliqueVue hides it later from the other side.
    ChargeImage(Codes::Image(code));
    FixeIndice(Codes::Nom(code));
}

TPion::~TPion() = default;

// Moves the picture alone. The caller updates Cases, or has already done so through
// VerifieDeplacement.
void TPion::Positionne(int colonne, int ligne) {
    move(Gauche(colonne), Haut(ligne));
}

void TPion::AppliqueVue(unsigned char joueur, bool compose) {
    if (Couleur == Codes::CouleurAucune) return;
    // A piece is face up for its own side; the other side sees only its colour.
    const bool proprietaire = (Couleur == Codes::CouleurRouge) ? joueur != Codes::JoueurBleu
                                                               : joueur != Codes::JoueurRouge;
    // A composed game leaves the faces as they are, and joueur then decides just which pieces can
    // be dragged.
    if (!compose) {
        int vue = proprietaire
                      ? Code
                      : (Couleur == Codes::CouleurRouge ? Codes::FaceRouge : Codes::FaceBleue);
        ChargeImage(Codes::Image(vue));
        FixeIndice(Codes::Nom(vue));
    }
    // Outside the owner's view the piece goes back to manual dragging, so the side in front of the
    // screen cannot pick up the other's pieces.
    if (proprietaire) {
        FixeModeGlisser(dmAutomatic);
        FixeCurseur(Curseurs::Main);
    } else {
        FixeModeGlisser(dmManual);
        FixeCurseur(0);
    }
}

void TPion::DragOver(TImage* source, int, int, TDragState, bool& accepte) {
    if (source == this) {
        // The carried piece leaves its cell at once, so the board and the pieces under the
        // pointer can answer; only the drag cursor shows what is carried.
        hide();
        accepte = true;
        return;
    }
    auto* pion = qobject_cast<TPion*>(source);
    if (!pion) return;
    switch (Plateau->LitPhase()) {
    // Placement changes cells through empty ones, so a piece or a lake never takes a drop there.
    case phAttente:
    case phPlacement:
        accepte = false;
        break;
    case phJeu:
        // In play a drop on a piece is an attack: lakes, which have no colour, and pieces of the
        // same side refuse it.
        accepte = Couleur != Codes::CouleurAucune && Couleur != pion->LitCouleur();
        break;
    case phReplay:
        break;
    }
}

void TPion::DoEndDrag(TImage* cible, int x, int y) {
    // Undoes the hide() of DragOver before any early return, so that a cancelled or refused drag
    // leaves the piece visible on its cell.
    show();
    if (!cible || cible == this) return;
    const int cD = LitColonne();
    const int lD = LitLigne();
    if (cible == Plateau) {
        const int cA = ColonneDuPoint(x);
        const int lA = LigneDuPoint(y);
        // With true, the check also moves the piece in Cases when it returns 0, which leaves just
        // the picture to place. A drop on its own cell returns -1 and ends without a message.
        const int r = Plateau->VerifieDeplacement(cD, lD, cA, lA, true);
        if (r == 0) {
            Positionne(cA, lA);
            // During placement a change of cell is not a move of play: nothing is recorded or
            // counted and the turn stays.
            if (Plateau->LitPhase() == phPlacement) return;
            TMainWindow* fenetre = Plateau->Fenetre();
            TPartie* partie = fenetre->Partie;
            if (!partie) return;
            unsigned char joueur = Code <= 13 ? Codes::JoueurRouge : Codes::JoueurBleu;
            // 99 stands for a move without a fight; it lies outside the results Attaque records,
            // which are a piece code, a negated one or 0.
            if (partie->Historique)
                partie->Historique->EnregistreDeplacement(joueur, cD, lD, cA, lA, Code, 99);
            StatWindow->AjouteDeplacement();
            partie->FinDeTour();
        } else if (r > 0) {
            Dialogues::Information(TPlateau::MessageDeplacement(r));
        }
        return;
    }
    if (auto* autre = qobject_cast<TPion*>(cible)) {
        Plateau->Attaque(cD, lD, autre->LitColonne(), autre->LitLigne());
    }
}

// ---------------------------------------------------------------------------------------
// TChangeJoueur

TChangeJoueur::TChangeJoueur(TPlateau* plateau, unsigned char joueur, bool compose)
    : TImage(nullptr), Plateau(plateau), Joueur(joueur), Compose(compose) {
    resize(436, 435);
    ChargeImage(joueur == Codes::JoueurRouge ? QStringLiteral("res/change_rouge.bmp")
                                             : QStringLiteral("res/change_bleu.bmp"));
    setCursor(Qt::PointingHandCursor);
    // The screen is added to the window at once but kept at the back until Affiche brings it
    // forward.
    Plateau->Fenetre()->InsereControle(this);
    AuFond();
}

TChangeJoueur::~TChangeJoueur() {
    Plateau->Fenetre()->RetireControle(this);
}

// Covers the board for the hand-over. The pieces are hidden too and the status line is emptied, so
// nothing of the last side's view stays readable; Click brings both back.
void TChangeJoueur::Affiche() {
    move(8, 39);
    Plateau->Fenetre()->FixeTexteEtat(QString());
    AuPremierPlan();
    Plateau->CachePions();
}

void TChangeJoueur::Click() {
    TMainWindow* fenetre = Plateau->Fenetre();
    // PrepareVue has to come before MontrePions: the board is turned and the other side's faces
    // are covered while the pieces are still hidden.
    if (!Compose) {
        AuFond();
        Plateau->PrepareVue(Joueur);
    } else if (!Plateau->LitAvecReserve()) {
        Plateau->PrepareVue(Joueur);
    }
    Plateau->MontrePions();
    // Without the reserve the game is in play, otherwise a side is still placing. In play, saving
    // stays on after the click in a composed game alone; otherwise it is on while the hand-over
    // screen is up, through PasseLaMain.
    if (!Plateau->LitAvecReserve()) {
        Plateau->FixePhase(phJeu);
        fenetre->ActiveSauvegarde(Compose);
    } else {
        fenetre->EtatPlacement(true, Joueur, false, true, true, false);
        Plateau->FixePhase(phPlacement);
        // Called once the phase is phPlacement and the buttons are set, so what it changes is not
        // overwritten here.
        if (fenetre->Partie) fenetre->Partie->CommenceSiPret();
    }
    if (fenetre->Partie && fenetre->Partie->Historique) fenetre->Partie->Historique->AfficheTexte();
}

// ---------------------------------------------------------------------------------------
// TPlateau: creation and destruction

TPlateau::TPlateau(TMainWindow* fenetre, bool compose)
    : TImage(nullptr), MainWindow(fenetre), Compose(compose) {
    FixeLimites(PlateauGauche, PlateauHaut, PlateauLargeur, PlateauHauteur);
    ChargeImage(QStringLiteral("res/map.bmp"));
    MainWindow->InsereControle(this);
    // The cells must be null before the lakes go in: everywhere else a non-null cell is taken for
    // a piece to show, move or delete.
    for (auto& colonne : Cases)
        for (auto& c : colonne) c = nullptr;
    for (auto& e : Elimines) e = nullptr;
    static const int lacs[8][2] = {{2, 4}, {3, 4}, {6, 4}, {7, 4}, {2, 5}, {3, 5}, {6, 5}, {7, 5}};
    // Lakes are ordinary TPion objects without a colour, so they block cells and paths through the
    // same null test as pieces.
    for (const auto& l : lacs)
        Cases[l[0]][l[1]] = new TPion(this, Codes::Lac, l[0], l[1], Codes::CouleurAucune);
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < NbColonnes; ++c)
            if (Cases[c][r]) MainWindow->InsereControle(Cases[c][r]);
    EcranRouge = new TChangeJoueur(this, Codes::JoueurRouge, compose);
    EcranBleu = new TChangeJoueur(this, Codes::JoueurBleu, compose);
}

TPlateau::~TPlateau() {
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < NbColonnes; ++c) RetirePion(c, r);
    // Eliminated pieces have already left both Cases and the window, so the loop above did not
    // reach them and they only need deleting.
    for (int i = 0; i < NbElimines; ++i) {
        delete Elimines[i];
        Elimines[i] = nullptr;
    }
    NbElimines = 0;
    delete EcranRouge;
    EcranRouge = nullptr;
    delete EcranBleu;
    EcranBleu = nullptr;
    MainWindow->RetireControle(this);
}

// Null means either an empty cell or one outside the board and its reserve; callers cannot tell
// the two apart.
TPion* TPlateau::LitCase(int colonne, int ligne) const {
    if (colonne < 0 || colonne >= NbColonnes || ligne < 0 || ligne >= NbLignes) return nullptr;
    return Cases[colonne][ligne];
}

void TPlateau::RetirePion(int colonne, int ligne) {
    TPion* pion = LitCase(colonne, ligne);
    if (!pion) return;
    // The window lets go of the piece before it is deleted, and the cell is cleared after, so no
    // pointer to it remains in either.
    MainWindow->RetireControle(pion);
    delete pion;
    Cases[colonne][ligne] = nullptr;
}

TPion* TPlateau::PosePion(int code, int colonne, int ligne) {
    if (colonne < 0 || colonne >= NbColonnes || ligne < 0 || ligne >= NbLignes) return nullptr;
    // An occupied cell is left as it is and null is returned; overwriting it would lose the piece
    // already there.
    if (Cases[colonne][ligne]) return nullptr;
    // Codes up to 13 are red and those above are blue: 9 is red, 22 (9 + 13) is its blue
    // counterpart.
    int couleur = code == Codes::Lac ? Codes::CouleurAucune
                                     : (code > 13 ? Codes::CouleurBleue : Codes::CouleurRouge);
    auto* pion = new TPion(this, code, colonne, ligne, couleur);
    Cases[colonne][ligne] = pion;
    MainWindow->InsereControle(pion);
    return pion;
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
    // The index is the result of VerifieDeplacement; -1, a piece put back on its own cell, gives
    // an empty text.
    if (resultat < 0 || resultat > 7) return {};
    return QString::fromUtf8(messages[resultat]);
}

int TPlateau::VerifieDeplacement(int cD, int lD, int cA, int lA, bool Effectuer) {
    // Returns 0 when the move is allowed, -1 for a drop on the same cell, or the number of a
    // message of MessageDeplacement. Effectuer true asks for an empty target and carries the move
    // out in Cases; false only checks, as an attack needs, since its target is occupied.
    auto dehors = [](int c, int l) { return c < 0 || c >= NbColonnes || l < 0 || l >= NbLignes; };
    if (dehors(cD, lD) || dehors(cA, lA)) return 1;
    if (Effectuer) {
        // Tested before the occupied cell: the start cell holds the piece itself and would
        // otherwise be refused with a message.
        if (Cases[cA][lA] == Cases[cD][lD]) return -1;
        if (Cases[cA][lA]) return 1;
    }
    TPion* pion = Cases[cD][lD];
    if (!pion) return 1;
    // The movement rules hold in play alone. In placement any empty cell inside the array will do,
    // which lets pieces travel between reserve and board.
    if (Phase == phJeu) {
        if (cD != cA && lD != lA) return 2;
        const int code = pion->LitCode();
        switch (code) {
        // These pieces never move; 24 to 26 are the blue counterparts of 11 to 13.
        case 0:
        case 11:
        case 12:
        case 13:
        case 24:
        case 25:
        case 26:
            return 6;
        case 9:
        // The scout, red 9 or blue 22, may go any distance in a straight line if VerifieChemin
        // finds the way clear.
        case 22: {
            int r = VerifieChemin(cD, lD, cA, lA);
            if (r != 0) return r;
            break;
        }
        default:
            // Diagonals are already refused, so one of the two differences is 0: from (4,6) to
            // (4,4) the other is 2, which gives 3.
            if (std::abs(lA - lD) > 1 || std::abs(cA - cD) > 1) return 3;
        }
    }
    if (Effectuer) {
        Cases[cA][lA] = pion;
        Cases[cD][lD] = nullptr;
    }
    return 0;
}

// The scout's path: every cell strictly between the two ends must be empty, and no enemy
// piece may stand beside it, across the line of movement.
int TPlateau::VerifieChemin(int cD, int lD, int cA, int lA) const {
    // The start cell must hold a piece; VerifieDeplacement has checked that before calling.
    const int couleur = Cases[cD][lD]->LitCouleur();
    auto ennemi = [&](int c, int l) {
        TPion* p = Cases[c][l];
        return p && p->LitCode() > 0 && p->LitCouleur() != couleur;
    };
    // The two ends are left out: from (4,6) to (4,3) rows 4 and 5 are examined, so an enemy beside
    // the start or the target does not block the move.
    if (cD == cA) {
        for (int l = std::min(lD, lA) + 1; l < std::max(lD, lA); ++l) {
            if (Cases[cD][l]) return 5;
            if (cD > 0 && ennemi(cD - 1, l)) return 7;
            // The limit of 9 keeps the test on the board: column 10 is the first of the reserve.
            if (cD < 9 && ennemi(cD + 1, l)) return 7;
        }
    } else {
        for (int c = std::min(cD, cA) + 1; c < std::max(cD, cA); ++c) {
            if (Cases[c][lD]) return 5;
            if (lD > 0 && ennemi(c, lD - 1)) return 7;
            if (lD < 9 && ennemi(c, lD + 1)) return 7;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Attack and combat

int TPlateau::ResoudCombat(int a, int d) {
    // A flag is returned as its own code, before blue codes are reduced, so the caller can tell a
    // taken flag from the results 1, -1 and 0.
    if (d == 12 || d == 25) return d;
    // Brings both codes to the red scale. Just one of them is reduced, so the pieces must be of
    // opposite sides: 22 against 4 becomes 9 against 4.
    if (a > 13)
        a -= 13;
    else if (d > 13)
        d -= 13;
    if (a == d) return 0;
    // The exceptions come before the general comparison. The spy beats the marshal only when
    // attacking, and the miner has to be tested before the line that makes the bomb beat any other
    // attacker.
    if (a == Codes::Espion && d == Codes::Marechal) return 1;
    if (a == Codes::Demineur && d == Codes::Bombe) return 1;
    if (d == Codes::Bombe) return -1;
    // The lower number wins: 3 against 18 compares 3 with 5 and gives 1, the attacker; 20 against
    // 4 compares 7 with 4 and gives -1, the defender.
    return d < a ? -1 : 1;
}

void TPlateau::Elimine(int colonne, int ligne) {
    TPion* pion = LitCase(colonne, ligne);
    if (!pion || NbElimines >= MaxElimines) return;
    // The piece leaves the window and its cell but is not deleted: Elimines owns it from here, for
    // ComptePieces to count and the destructor to free.
    MainWindow->RetireControle(pion);
    Elimines[NbElimines++] = pion;
    Cases[colonne][ligne] = nullptr;
}

void TPlateau::Attaque(int cA, int lA, int cC, int lC) {
    // Checked without moving anything, because the cell attacked is occupied; the result of the
    // fight decides who ends up where.
    const int r = VerifieDeplacement(cA, lA, cC, lC, false);
    if (r != 0) {
        if (r > 0) Dialogues::Information(MessageDeplacement(r));
        return;
    }
    TPion* attaquant = Cases[cA][lA];
    TPion* cible = Cases[cC][lC];
    if (!attaquant || !cible) return;
    const unsigned char joueur =
        attaquant->LitCouleur() == Codes::CouleurRouge ? Codes::JoueurRouge : Codes::JoueurBleu;
    const int a = attaquant->LitCode();
    const int d = cible->LitCode();
    const int res = ResoudCombat(a, d);
    TPartie* partie = MainWindow->Partie;
    THistorique* historique = partie ? partie->Historique : nullptr;
    auto enregistre = [&](int resultat) {
        if (historique) historique->EnregistreDeplacement(joueur, cA, lA, cC, lC, a, resultat);
    };
    auto avance = [&] {
        // The defender must be taken off first: writing the attacker into the cell before that
        // would lose the only pointer to it.
        Elimine(cC, lC);
        Cases[cC][lC] = attaquant;
        Cases[cA][lA] = nullptr;
        attaquant->Positionne(cC, lC);
        StatWindow->AjouteVictoire(attaquant->LitCouleur());
    };
    // The history gets the defender's code when the attacker wins, the same code negated when it
    // loses and 0 when both fall: 3 beating 18 records 18, 20 losing to 4 records -4.
    switch (res) {
    case 1:
        enregistre(d);
        avance();
        break;
    case -1:
        enregistre(-d);
        Elimine(cA, lA);
        StatWindow->AjouteVictoire(cible->LitCouleur());
        break;
    case 0:
        enregistre(0);
        Elimine(cC, lC);
        Elimine(cA, lA);
        break;
    default: // a flag is taken
        enregistre(d);
        avance();
        // In phAttente the board and its pieces refuse drops, so play stops behind the winner
        // window.
        FixePhase(phAttente);
        break;
    }
    StatWindow->AjouteDeplacement();
    // The game ends here: the return skips the combat window and FinDeTour.
    if (res == 12 || res == 25) {
        MainWindow->ActiveSauvegarde(false);
        VainqueurWindow->AfficheVainqueur(a, d);
        Dialogues::Modal(VainqueurWindow);
        return;
    }
    // The window receives the winner's code, or -1 when both pieces fall.
    const int vainqueur = res == -1 ? d : (res == 1 ? a : -1);
    CombatWindow->AfficheCombat(a, d, vainqueur);
    // The game may be replaced while the modal window is open, which can delete this board. The
    // QPointer then becomes null and is tested first, before any member is read.
    QPointer<TPlateau> moi(this);
    Dialogues::Modal(CombatWindow);
    // The turn passes only if this board still belongs to the game in progress.
    if (moi && MainWindow->Partie && MainWindow->Partie->Plateau == this)
        MainWindow->Partie->FinDeTour();
}

// ---------------------------------------------------------------------------------------
// Placement

void TPlateau::AfficheReserve(bool avec) {
    // When the reserve is already in the state asked for, only the window size is set again; the
    // picture and placement buttons stay untouched.
    if (avec == AvecReserve) {
        MainWindow->FixeTailleClient(width(), 496);
    } else {
        AvecReserve = avec;
        if (avec) {
            MainWindow->FixeTailleClient(624, 521);
            resize(PlateauLargeurReserve, PlateauHauteur);
            ChargeImage(QStringLiteral("res/map_reserve.bmp"));
            MainWindow->EtatPlacement(true, Codes::JoueurRouge, true, false, false, false);
        } else {
            resize(PlateauLargeur, PlateauHauteur);
            MainWindow->FixeTailleClient(444, 496);
            MainWindow->EtatPlacement(false, 0, false, false, false, false);
            ChargeImage(QStringLiteral("res/map.bmp"));
        }
    }
    // Centring comes last because it depends on the final window size.
    if (MainWindow->LitRecentrer()) MainWindow->Centre();
}

bool TPlateau::ReserveOccupee() const {
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) return true;
    return false;
}

bool TPlateau::RemplitReserve(unsigned char joueur) {
    // One side's forty pieces in red codes, as the four reserve columns show them; decalage turns
    // them into blue ones, 9 becoming 22.
    static const int reserve[NbLignes][4] = {
        {10, 1, 2, 3}, {3, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6},    {7, 7, 7, 7},
        {8, 8, 8, 8},  {8, 9, 9, 9}, {9, 9, 9, 9}, {9, 12, 11, 11}, {11, 11, 11, 11}};
    // Filling over remaining pieces would overwrite their pointers, so the reserve must be empty
    // first.
    if (ReserveOccupee()) return false;
    const bool rouge = joueur == Codes::JoueurRouge;
    const int couleur = rouge ? Codes::CouleurRouge : Codes::CouleurBleue;
    const int decalage = rouge ? 0 : Codes::DecalageBleu;
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < 4; ++c)
            Cases[NbColonnesPlateau + c][r] =
                new TPion(this, reserve[r][c] + decalage, NbColonnesPlateau + c, r, couleur);
    for (int r = 0; r < NbLignes; ++r)
        for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
            MainWindow->InsereControle(Cases[c][r]);
    return true;
}

bool TPlateau::PlacementComplet() const {
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            TPion* p = Cases[c][r];
            if (!p) continue;
            // In a normal game a single piece left in the reserve makes the placement incomplete.
            // A composed game may leave pieces out, except a flag (12 or 25).
            if (!Compose) return false;
            if (p->LitCode() == 12 || p->LitCode() == 25) return false;
        }
    return true;
}

void TPlateau::PlacementAutomatique() {
    // A normal game draws rows 6 to 9, the near side of the board as the placing player sees it; a
    // composed game draws all ten rows.
    const int bas = Compose ? 0 : 6;
    for (int c = NbColonnesPlateau; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r) {
            TPion* pion = Cases[c][r];
            if (!pion) continue;
            // Re-seeded from the clock before every piece: pieces placed within the same
            // second draw the same candidates, each taking the first one still free.
            std::minstd_rand alea(static_cast<unsigned>(std::time(nullptr)));
            bool libre = false;
            int col = 0;
            int lig = 0;
            // Lakes fill their cells in Cases, so a draw never settles on one.
            for (int essai = 0; essai < 100000 && !libre; ++essai) {
                col = int(alea() % 10);
                lig = bas + int(alea() % unsigned(10 - bas));
                libre = !Cases[col][lig];
            }
            if (!libre) return; // the zone is full: leave the rest in the reserve
            // The check moves the piece in Cases and the picture follows. This relies on the phase
            // not being phJeu, whose movement rules would refuse such jumps.
            if (VerifieDeplacement(c, r, col, lig, true) == 0) pion->Positionne(col, lig);
        }
}

void TPlateau::VideReserve() {
    for (int r = 0; r < NbLignes; ++r)
        for (int c = NbColonnesPlateau; c < NbColonnes; ++c) RetirePion(c, r);
}

// ---------------------------------------------------------------------------------------
// Hand-over and concealment

void TPlateau::PasseLaMain(unsigned char joueur) {
    // AvecReserve means placement is still going on, when there is no game in play to save.
    if (!AvecReserve) MainWindow->ActiveSauvegarde(true);
    if (joueur == Codes::JoueurBleu)
        EcranBleu->Affiche();
    else if (joueur == Codes::JoueurRouge)
        EcranRouge->Affiche();
    else
        return;
    // Drops are refused until the hand-over screen is clicked; an unknown joueur returns above and
    // leaves the phase as it was.
    FixePhase(phAttente);
}

void TPlateau::PrepareVue(unsigned char joueur) {
    if (!Compose) {
        // A half turn: (c, r) <-> (9 - c, 9 - r). The lakes come back onto lakes.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < NbColonnesPlateau; ++c) {
                // Five rows are enough, since each swap settles two cells: (2,4) changes with
                // (7,5). Going over all ten would undo the turn. The turn starts from the current
                // state whatever joueur is, so a second call turns the board back.
                std::swap(Cases[c][r], Cases[9 - c][9 - r]);
                if (Cases[c][r]) Cases[c][r]->Positionne(c, r);
                if (Cases[9 - c][9 - r]) Cases[9 - c][9 - r]->Positionne(9 - c, 9 - r);
            }
    }
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->AppliqueVue(joueur, Compose);
}

// Hides the board's columns, lakes included; the reserve columns are left alone.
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

// Has the same effect as the person's click on that side's screen; any other value does nothing.
void TPlateau::CliqueEcran(unsigned char joueur) {
    if (joueur == Codes::JoueurRouge)
        EcranRouge->Click();
    else if (joueur == Codes::JoueurBleu)
        EcranBleu->Click();
}

// ---------------------------------------------------------------------------------------
// Statistics and export

void TPlateau::ExportePosition(int codes[100], bool telQuel) const {
    // Cells are numbered column first: (3,7) is 37. With telQuel false it goes to 62, which is
    // (6,2), the same position after a half turn. An empty cell gives -1.
    for (int k = 0; k < 100; ++k) {
        TPion* p = Cases[k / 10][k % 10];
        codes[telQuel ? k : 99 - k] = p ? p->LitCode() : -1;
    }
}

void TPlateau::ComptePieces(TComptes& comptes) const {
    // Both colours share an index from 0 to 11: red 9 and blue 22 both count at 8. Codes 0, 13 and
    // 26 fall outside the two ranges and are not counted.
    auto compte = [&](int code, int colonneTotal, int colonneRouge, int colonneBleue) {
        if (code >= 1 && code <= 12) {
            ++comptes[colonneTotal][code - 1];
            ++comptes[colonneRouge][code - 1];
        } else if (code >= 14 && code <= 25) {
            ++comptes[colonneTotal][code - 14];
            ++comptes[colonneBleue][code - 14];
        }
    };
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) compte(Cases[c][r]->LitCode(), 0, 1, 2);
    // Rows 0 to 2 of comptes hold the total, red and blue pieces on the board; rows 3 to 5 hold
    // the same for eliminated ones. Pieces in the reserve are in neither.
    for (int i = 0; i < NbElimines; ++i)
        if (Elimines[i]) compte(Elimines[i]->LitCode(), 3, 4, 5);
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
        // In a normal game a piece may be dropped on the lower part of the board or back in the
        // reserve; a composed game accepts the whole height.
        accepte = (dansPlateau || dansReserve) && hauteurOk && (Compose || y >= 267 || x >= 444);
        break;
    case phJeu:
        accepte = dansPlateau && hauteurOk;
        break;
    case phReplay:
        break;
    }
}
