// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plateau.h"

#include "Marque.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>
#include <utility>

using namespace Geometrie;

namespace {

// Whether the person's last press, anywhere in the program, was a key rather than a mouse
// button: a board that gets the keyboard shows its frame only to someone using the keyboard
// (a click on a placement button that then hides hands the board the keyboard too).
class TDerniereSaisie : public QObject {
public:
    using QObject::QObject;
    bool clavier = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress)
            clavier = true;
        else if (e->type() == QEvent::MouseButtonPress)
            clavier = false;
        return false;
    }
};

bool DerniereSaisieAuClavier() {
    static TDerniereSaisie* saisie = [] {
        auto* s = new TDerniereSaisie(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s);
        return s;
    }();
    return saisie->clavier;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The layer over the pieces: the chosen piece, where it may go, the keyboard's frame. It
// covers the board and lets every click and drop through to what is under it.

class TCalque : public QWidget {
public:
    explicit TCalque(const TPlateau* plateau) : plateau_(plateau) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto cellule = [this](int c, int l) {
            return QRectF(Gauche(c) - x(), Haut(l) - y(), Case, Case);
        };
        // A frame of the given colour between two dark edges, which reads on grass, lake and
        // pieces of either colour alike (as the last move's frames do).
        const auto cadre = [&p](const QRectF& r, const QColor& couleur, qreal epaisseur) {
            const QRectF milieu = r.adjusted(3.5, 3.5, -3.5, -3.5);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(20, 20, 20), epaisseur + 2));
            p.drawRect(milieu);
            p.setPen(QPen(couleur, epaisseur));
            p.drawRect(milieu);
        };
        for (const Grille::TCase& d : plateau_->LitDestinations()) {
            const QRectF r = cellule(d.colonne, d.ligne);
            if (plateau_->LitPosition().Libre(d.colonne, d.ligne)) {
                // A free cell: a light dot in its middle.
                p.setPen(QPen(QColor(20, 20, 20), 2));
                p.setBrush(QColor(255, 255, 255, 215));
                p.drawEllipse(r.center(), 7, 7);
            } else {
                // An enemy piece it may attack: a red frame.
                cadre(r, QColor(235, 60, 40), 3);
            }
        }
        if (const TPion* choisi = plateau_->LitChoisi())
            cadre(cellule(choisi->LitColonne(), choisi->LitLigne()), QColor(90, 230, 255), 5);
        if (plateau_->CadreVisible()) {
            // The keyboard's frame: dashed white, around the cell.
            const QRectF r = cellule(plateau_->LitCurseur().colonne, plateau_->LitCurseur().ligne);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(20, 20, 20), 4));
            p.drawRect(r.adjusted(1, 1, -1, -1));
            p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }

private:
    const TPlateau* plateau_;
};

// ---------------------------------------------------------------------------------------
// TPlateau: creation and destruction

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
    Calque = new TCalque(this);
    Fenetre_->InsereControle(Calque);
    Calque->hide();
    // The board takes the keyboard, for moves without the mouse; keys it does not use go on
    // to the window (the menus' shortcuts). A new board has it from the start.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    setAccessibleDescription(
        tr("Plateau : les flèches déplacent le cadre, Entrée ou Espace prend et pose une "
           "pièce, Échap la lâche"));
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

TPlateau::TPlateau(TFenetreJeu* fenetre, bool placementLibre)
    : TImage(nullptr), Fenetre_(fenetre), Position(TPosition::Nouvelle(placementLibre)),
      PlacementLibre(placementLibre) {
    CreeControle();
    PoseImages();
    EcranRouge = new TChangeJoueur(this, Codes::JoueurRouge);
    EcranBleu = new TChangeJoueur(this, Codes::JoueurBleu);
}

TPlateau::TPlateau(TFenetreJeu* fenetre, const TPosition& replay)
    : TImage(nullptr), Fenetre_(fenetre), Position(TPosition::Nouvelle(false)),
      PlacementLibre(false) {
    CreeControle();
    Phase = phReplay;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Codes::EstCodeDeCase(replay.Case(c, r))) Position.FixeCase(c, r, replay.Case(c, r));
    PoseImages();
}

void TPlateau::Aligne(const TPosition& montre, bool retourne) {
    // A half turn keeps each piece's control: they turn first, with the last move's frames.
    if (retourne != Retourne) {
        RetourneControles();
        Regles::Retourne(Position);
    }
    AligneCases(montre, true);
    Position.Joueur = montre.Joueur;
    Position.Compose = montre.Compose;
    VerifieChoix();
}

void TPlateau::AligneCases(const TPosition& cible, bool reserve) {
    const int colonnes = reserve ? NbColonnes : NbColonnesPlateau;
    // A control that stays in an occupied cell only changes its code (a hidden face turned
    // to its rank, a jump of the replay); the others become spare...
    for (int c = 0; c < colonnes; ++c)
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
    for (int c = 0; c < colonnes; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (!Cases[c][r] && cible.Case(c, r) != Codes::Vide) {
                Cases[c][r] = Prend(cible.Case(c, r), c, r);
                Cases[c][r]->FixeDeplacable(Phase != phReplay && Codes::Couleur(cible.Case(c, r)) !=
                                                                     Codes::CouleurAucune);
                Cases[c][r]->raise();
            }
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
        if (PionsCaches && colonne < NbColonnesPlateau) pion->hide();
        return pion;
    }
    pion->Positionne(colonne, ligne);
    // Behind a hand-over screen the board's pieces stay hidden; the reserve shows.
    if (!PionsCaches || colonne >= NbColonnesPlateau) pion->show();
    return pion;
}

void TPlateau::Libere(TPion* pion) {
    pion->hide();
    Reserve.push_back(pion);
}

void TPlateau::RetourneControles() {
    // A half turn: (c, r) <-> (9 - c, 9 - r). The lakes come back onto lakes, and the last
    // move's cells turn with the board. A chosen piece is let go: the board now shows another
    // side's view.
    Lache();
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

void TPlateau::AfficheVue(const TVueEcran& ecran, bool retourne, unsigned char joueur,
                          bool deplacable, const TCoup* coup) {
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
    // The controls that stood on the move's two cells, the target's first: a piece that fell
    // there leaves the board as the same control.
    TPion* partis[2] = {nullptr, nullptr};
    if (coup && Grille::DansPlateau(coup->colonneDepart, coup->ligneDepart) &&
        Grille::DansPlateau(coup->colonneArrivee, coup->ligneArrivee)) {
        TPion*& depart = Cases[coup->colonneDepart][coup->ligneDepart];
        TPion*& arrivee = Cases[coup->colonneArrivee][coup->ligneArrivee];
        partis[0] = arrivee;
        partis[1] = depart;
        const int code = montre.Case(coup->colonneArrivee, coup->ligneArrivee);
        if (depart && Codes::EstPiece(code) && Codes::Couleur(code) == depart->LitCouleur()) {
            // The piece that moved stands on the cell it went to: its control goes with it.
            if (arrivee) Libere(arrivee);
            arrivee = depart;
            depart = nullptr;
            arrivee->Positionne(coup->colonneArrivee, coup->ligneArrivee);
            Position.FixeCase(coup->colonneArrivee, coup->ligneArrivee,
                              Position.Case(coup->colonneDepart, coup->ligneDepart));
            Position.FixeCase(coup->colonneDepart, coup->ligneDepart, Codes::Vide);
        }
    }
    AligneCases(montre, false);
    for (int i = 0; i < vue.NbElimines && i < MaxElimines; ++i) {
        const int code = vue.Elimines[i];
        if (i < NbElimines) {
            if (Elimines[i]->LitCode() != code) Elimines[i]->FixeCode(code);
            continue;
        }
        TPion* pion = nullptr;
        for (TPion*& parti : partis) {
            auto place = std::find(Reserve.begin(), Reserve.end(), parti);
            if (!parti || place == Reserve.end()) continue;
            Reserve.erase(place);
            pion = parti;
            parti = nullptr;
            pion->FixeCode(code);
            break;
        }
        if (!pion) pion = Prend(code, 0, 0);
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
    VerifieChoix();
}

void TPlateau::FixeDeplacables(int couleur) {
    for (int c = 0; c < NbColonnes; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (TPion* pion = Cases[c][r]; pion && pion->LitCouleur() != Codes::CouleurAucune)
                pion->FixeDeplacable(pion->LitCouleur() == couleur);
    VerifieChoix();
}

void TPlateau::FixePhase(TPhase phase) {
    Phase = phase;
    VerifieChoix();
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
    Choisi = nullptr;
    Fenetre_->RetireControle(Calque);
    delete Calque;
    Calque = nullptr;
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

void TPlateau::Glisse(const TCoup& coup, int duree, std::function<void()> fin) {
    TPion* pion = LitCase(coup.colonneDepart, coup.ligneDepart);
    if (!pion || duree <= 0) {
        fin();
        return;
    }
    pion->raise();
    auto* glissement = new QPropertyAnimation(pion, "pos", pion);
    glissement->setDuration(duree);
    glissement->setEndValue(QPoint(Gauche(coup.colonneArrivee), Haut(coup.ligneArrivee)));
    // The slide belongs to the piece, which belongs to this board: it goes with them.
    QObject::connect(glissement, &QPropertyAnimation::finished, this,
                     [fin = std::move(fin)] { fin(); });
    glissement->start(QAbstractAnimation::DeleteWhenStopped);
}

void TPlateau::RevelePions() {
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->Revele();
    VerifieChoix();
}

TPion* TPlateau::LitCase(int colonne, int ligne) const {
    if (!Grille::DansGrille(colonne, ligne)) return nullptr;
    return Cases[colonne][ligne];
}

// The control of the piece the position holds in a cell.
void TPlateau::CreeImage(int colonne, int ligne) {
    const int code = Position.Case(colonne, ligne);
    Cases[colonne][ligne] = Cree(code, colonne, ligne);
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
            // The keyboard's frame leaves the reserve with it.
            Curseur.colonne = std::min(Curseur.colonne, NbColonnesPlateau - 1);
        }
        VerifieChoix();
    }
    if (Fenetre_->LitRecentrer()) Fenetre_->Centre();
}

// ---------------------------------------------------------------------------------------
// Hand-over and concealment

void TPlateau::PasseLaMain(unsigned char joueur) {
    if (joueur == Codes::JoueurBleu)
        EcranBleu->Affiche();
    else if (joueur == Codes::JoueurRouge)
        EcranRouge->Affiche();
    else
        return;
    EcranDevant = joueur;
    CachePions();
    FixePhase(phAttente);
}

void TPlateau::RetireEcran(unsigned char joueur) {
    if (EcranDevant == joueur) EcranDevant = -1;
    if (joueur == Codes::JoueurRouge)
        EcranRouge->AuFond();
    else if (joueur == Codes::JoueurBleu)
        EcranBleu->AuFond();
}

void TPlateau::CachePions() {
    PionsCaches = true;
    Lache();
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->hide();
    MetAJourCalque();
}

void TPlateau::MontrePions() {
    PionsCaches = false;
    EcranDevant = -1;
    for (int c = 0; c < NbColonnesPlateau; ++c)
        for (int r = 0; r < NbLignes; ++r)
            if (Cases[c][r]) Cases[c][r]->show();
    MetAJourCalque();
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
        accepte =
            (dansPlateau || dansReserve) && hauteurOk && (PlacementLibre || y >= 267 || x >= 444);
        break;
    case phJeu:
        accepte = dansPlateau && hauteurOk;
        break;
    case phReplay:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Moves without dragging: a click on a piece then on its cell, or the keyboard. Each ends as
// a drop at that place would, through DragOver and DoEndDrag, and so through Depot.

bool TPlateau::Choisissable(const TPion* pion) const {
    return pion && (Phase == phJeu || Phase == phPlacement) && !pion->isHidden() &&
           pion->LitCouleur() != Codes::CouleurAucune && pion->LitModeGlisser() == dmAutomatic;
}

void TPlateau::Choisit(TPion* pion) {
    Choisi = pion;
    DestinationsChoisi.clear();
    if (Destinations_ && Grille::DansPlateau(pion->LitColonne(), pion->LitLigne()))
        DestinationsChoisi = Destinations_(pion->LitColonne(), pion->LitLigne());
    MetAJourCalque();
}

void TPlateau::Lache() {
    if (!Choisi && DestinationsChoisi.empty()) return;
    Choisi = nullptr;
    DestinationsChoisi.clear();
    MetAJourCalque();
}

void TPlateau::VerifieChoix() {
    if (Choisi &&
        (!Choisissable(Choisi) || LitCase(Choisi->LitColonne(), Choisi->LitLigne()) != Choisi))
        Lache();
    else if (Choisi)
        Choisit(Choisi);
    else
        MetAJourCalque();
}

void TPlateau::Designe(int colonne, int ligne, std::optional<QPoint> point) {
    if (!Grille::DansGrille(colonne, ligne) || (colonne >= NbColonnesPlateau && !AvecReserve)) {
        Lache();
        return;
    }
    TPion* pion = LitCase(colonne, ligne);
    TPion* choisi = Choisi;
    if (pion && pion == choisi) {
        Lache();
        return;
    }
    if (Choisissable(pion)) {
        Choisit(pion);
        return;
    }
    if (!choisi) return;
    Lache();
    // The chosen piece goes where a drop at that place would take it: on a control standing
    // there (an enemy, a lake), otherwise on the board picture at the point given or at the
    // cell's middle.
    TImage* cible = this;
    QPoint p =
        point.value_or(QPoint(Gauche(colonne) - x() + Case / 2, Haut(ligne) - y() + Case / 2));
    if (pion) {
        cible = pion;
        p = QPoint(Case / 2, Case / 2);
    }
    bool accepte = false;
    cible->DragOver(choisi, p.x(), p.y(), dsDragMove, accepte);
    if (accepte) choisi->DoEndDrag(cible, p.x(), p.y());
}

void TPlateau::CliquePion(TPion* pion) {
    Clavier = false;
    Curseur = {pion->LitColonne(), pion->LitLigne()};
    setFocus(Qt::MouseFocusReason);
    Designe(pion->LitColonne(), pion->LitLigne());
    MetAJourCalque();
}

void TPlateau::mouseReleaseEvent(QMouseEvent* e) {
    PointClic = e->position().toPoint();
    TImage::mouseReleaseEvent(e);
}

void TPlateau::Click() {
    // A click on the board picture is on a free cell (a piece's control takes its own) or
    // beside the cells, which lets a chosen piece go.
    const int colonne = ColonneDuPoint(PointClic.x());
    const int ligne = LigneDuPoint(PointClic.y());
    const QRect cellule(Gauche(colonne) - x(), Haut(ligne) - y(), Case, Case);
    // The mouse took over from the keyboard: its frame waits on that cell for the next key.
    Clavier = false;
    if (Grille::DansGrille(colonne, ligne) && cellule.contains(PointClic)) {
        Curseur = {colonne, ligne};
        Designe(colonne, ligne, PointClic);
    } else {
        Lache();
    }
    MetAJourCalque();
}

bool TPlateau::CadreVisible() const {
    // A replay is only watched: it has no frame.
    return Clavier && hasFocus() && !PionsCaches && Phase != phReplay;
}

void TPlateau::DeplaceCurseur(int dc, int dl) {
    const int derniere = AvecReserve ? NbColonnes - 1 : NbColonnesPlateau - 1;
    Curseur.colonne = std::clamp(Curseur.colonne + dc, 0, derniere);
    Curseur.ligne = std::clamp(Curseur.ligne + dl, 0, NbLignes - 1);
    MetAJourCalque();
}

void TPlateau::keyPressEvent(QKeyEvent* e) {
    if (Phase == phReplay || (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        TImage::keyPressEvent(e);
        return;
    }
    const bool montre = Clavier;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The cells are those shown, so the frame goes the way the arrow points on a turned
        // board too. A first key only shows where the frame is.
        Clavier = true;
        if (montre)
            DeplaceCurseur(e->key() == Qt::Key_Left    ? -1
                           : e->key() == Qt::Key_Right ? 1
                                                       : 0,
                           e->key() == Qt::Key_Up     ? -1
                           : e->key() == Qt::Key_Down ? 1
                                                      : 0);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A hand-over screen is lifted at once, as a click on it does; then the frame shows.
        Clavier = true;
        if (EcranDevant >= 0) {
            CliqueEcran(static_cast<unsigned char>(EcranDevant));
            break;
        }
        if (montre) Designe(Curseur.colonne, Curseur.ligne);
        break;
    case Qt::Key_Escape:
        if (!Choisi) {
            TImage::keyPressEvent(e);
            return;
        }
        Lache();
        break;
    default:
        TImage::keyPressEvent(e);
        return;
    }
    e->accept();
    MetAJourCalque();
}

void TPlateau::focusInEvent(QFocusEvent* e) {
    // Reached by the keyboard (Tab, or a button pressed by a key that hides), the board
    // shows its frame at once; reached by the mouse, not.
    if (e->reason() != Qt::MouseFocusReason) Clavier = DerniereSaisieAuClavier();
    TImage::focusInEvent(e);
    MetAJourCalque();
}

void TPlateau::focusOutEvent(QFocusEvent* e) {
    TImage::focusOutEvent(e);
    MetAJourCalque();
}

QString TPlateau::DescriptionCase(int colonne, int ligne) const {
    if (!Grille::DansGrille(colonne, ligne)) return {};
    return TPion::Description(Position.Case(colonne, ligne), colonne, ligne);
}

void TPlateau::MetAJourCalque() {
    if (!Calque) return;
    // The board's accessible name is what stands under the keyboard's frame, so that
    // assistive technology says it as the frame moves.
    QString nom = DescriptionCase(Curseur.colonne, Curseur.ligne);
    if (Choisi && Choisi == LitCase(Curseur.colonne, Curseur.ligne))
        nom = tr("%1, pièce choisie").arg(nom);
    if (nom != accessibleName()) setAccessibleName(nom);
    const bool utile = Choisi || CadreVisible();
    if (!utile) {
        Calque->hide();
        return;
    }
    Calque->setGeometry(geometry());
    // Above every piece; shown only while it has something to show, so that the stacking of
    // the pieces and screens is otherwise as it was.
    Calque->raise();
    Calque->show();
    Calque->update();
}
