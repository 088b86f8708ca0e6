// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit8.h"

#include "Fenetres.h"
#include "PoliceUnique.h"
#include "game/Images.h"
#include "platform/Image.h"
#include "platform/Traduction.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace Fenetres;

// Builds the end-of-game dialog and fills it in one of two layouts sharing the same space: two
// piece panels for a taken flag, or one text for a game ended otherwise. A caller fills it through
// one of the Affiche methods, which also settles the winner's colour that the score is computed
// from. Being shown resets the score offer; the first click on BScores may then send the score
// out, and later ones just ask for the table. Other windows are reached through signals, and
// ScoreEcrit brings back the news that a score was written.
TFenetreDifferee<TVainqueurWindow> VainqueurWindow;

// The move counter belongs to the whole game, while the captures are looked up by colour, so the
// winner must be known first. Nom is not filled here: the table window builds its record with the
// name typed there.
TScore ScoreDeLaPartie(const TCompteurs& compteurs, int couleurVainqueur) {
    TScore score;
    score.Deplacements = compteurs.Deplacements;
    score.Captures = compteurs.LitVictoires(couleurVainqueur);
    return score;
}

TVainqueurWindow::TVainqueurWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Partie terminée"));
    // Modal for the game window only, so that the statistics window stays usable.
    setWindowModality(Qt::WindowModal);
    setFixedSize(482, 305);
    EtiquetteCentree(this, tr("La partie est terminée - Le vainqueur est"), 0, 8, 481, 13);
    QFrame* p3 = Panneau(this, 148, 32, 185, 89);
    PVainqueur = ImagePiece(p3, 72, 8);
    LVainqueur = EtiquetteCentree(p3, tr("VAINQUEUR"), 8, 64, 169, 17);
    Ligne(this, 8, 136, 465, 9);
    QFrame* p1 = Panneau(this, 8, 160, 185, 89);
    PanneauDrapeau = p1;
    PDrapeau = ImagePiece(p1, 72, 16);
    LDrapeau = EtiquetteCentree(p1, tr("DRAPEAU"), 8, 64, 169, 17);
    // On one line in the gap between the two panels, level with their middle; the window's
    // one text size lets it fit there (PoliceUnique).
    auto* capture = EtiquetteCentree(this, tr("A été capturé par"), 193, 196, 95, 17);
    LCapture = capture;
    QFrame* p2 = Panneau(this, 288, 160, 185, 89);
    PanneauUnite = p2;
    // Covers exactly the two panels and the gap between them: from x = 8 to 8 + 465 = 473, which
    // is also the right panel's edge, 288 + 185.
    LBlocage = EtiquetteCentree(this, QString(), 8, 160, 465, 89);
    LBlocage->setWordWrap(true);
    LBlocage->hide();
    PUnite = ImagePiece(p2, 72, 16);
    LUnite = EtiquetteCentree(p2, tr("UNITE"), 8, 64, 169, 17);
    BStat = BoutonImage(this, tr("Statistiques de la partie"), "bouton_stats", 8, 264, 151, 33,
                        tr("Affiche les statistiques de la partie"));
    BStat->setIconSize(QSize(12, 12));
    // This button carries its hint but does not show it.
    BScores = BoutonImage(this, tr("Meilleurs scores"), "bouton_scores", 165, 264, 151, 33);
    BScores->setProperty("indice", tr("Rajouter son nom au tableau des meilleurs scores"));
    BFermer = BoutonImage(this, tr("Fermer"), "bouton_fermer", 322, 264, 151, 33,
                          tr("Ferme cette fenêtre"));
    BFermer->setDefault(true);
    BFermer->setFocus();
    connect(BStat, &QPushButton::clicked, this, &TVainqueurWindow::BStatClick);
    connect(BScores, &QPushButton::clicked, this, &TVainqueurWindow::BScoresClick);
    connect(BFermer, &QPushButton::clicked, this, &QDialog::accept);
    PoliceUnique::Garde(this);
}

// Keeps the two layouts exclusive. LitTexteFin relies on this to tell which one is in use.
void TVainqueurWindow::MontreCapture(bool capture) {
    for (QWidget* w : {PanneauDrapeau, PanneauUnite, LCapture}) w->setVisible(capture);
    LBlocage->setVisible(!capture);
}

// Any colour other than red counts as blue. The text names the loser: a red win says that blue can
// no longer move.
void TVainqueurWindow::AfficheBlocage(int couleurVainqueur) {
    MontreCapture(false);
    CouleurVainqueur = couleurVainqueur;
    const bool rouge = couleurVainqueur == Codes::CouleurRouge;
    LVainqueur->setText(rouge ? tr("Joueur rouge") : tr("Joueur bleu"));
    PVainqueur->ChargeImage(Codes::Image(rouge ? Codes::FaceRouge : Codes::FaceBleue));
    LBlocage->setText(rouge ? tr("Le joueur bleu ne peut plus déplacer aucune pièce.")
                            : tr("Le joueur rouge ne peut plus déplacer aucune pièce."));
    PoliceUnique::Ajuste(this);
}

void TVainqueurWindow::AfficheForfait(int couleurVainqueur, const QString& texte) {
    // Sets the winner and the layout, but also its own text, so the forfeit's text has to come
    // after it.
    AfficheBlocage(couleurVainqueur);
    LBlocage->setText(texte);
    PoliceUnique::Ajuste(this);
}

QString TVainqueurWindow::LitTexteFin() const {
    // isVisibleTo ignores whether the dialog itself is on screen, so the text can be read before
    // it is shown or after it closes.
    return LBlocage->isVisibleTo(this) ? LBlocage->text() : QString();
}

void TVainqueurWindow::AfficheVainqueur(int unite, int drapeau) {
    MontreCapture(true);
    LUnite->setText(Traduction::Nom(unite));
    PUnite->ChargeImage(Codes::Image(unite));
    LDrapeau->setText(Traduction::Nom(drapeau));
    PDrapeau->ChargeImage(Codes::Image(drapeau));
    // The flag taken decides the winner: 12 gives blue, 25 gives red. With any other value the
    // colour, name and picture stay as they were.
    if (drapeau == 12) {
        CouleurVainqueur = Codes::CouleurBleue;
        LVainqueur->setText(tr("Joueur bleu"));
        PVainqueur->ChargeImage(Codes::Image(Codes::FaceBleue));
    } else if (drapeau == 25) {
        CouleurVainqueur = Codes::CouleurRouge;
        LVainqueur->setText(tr("Joueur rouge"));
        PVainqueur->ChargeImage(Codes::Image(Codes::FaceRouge));
    }
    PoliceUnique::Ajuste(this);
}

void TVainqueurWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, as when a minimised window is restored; it
    // must not reopen the score offer.
    if (!e->spontaneous()) FormShow();
}

void TVainqueurWindow::FormShow() {
    ScoreOffert = false;
    ScoreEnregistre = false;
}

void TVainqueurWindow::BStatClick() {
    emit StatistiquesDemandees();
}

void TVainqueurWindow::BScoresClick() {
    // The finished game's score is offered once; afterwards the table is shown, where the
    // offer waits until it is on disk.
    if (ScoreOffert || !ScorePossible) {
        emit TableDemandee();
        return;
    }
    // Both flags are set before the signal: a receiver that runs the table modally can have
    // ScoreEcrit called before emit returns, and clearing ScoreEnregistre afterwards would lose
    // that.
    ScoreOffert = true;
    ScoreEnregistre = false;
    const TScore score = ScoreDeLaPartie(Compteurs, CouleurVainqueur);
    emit ScorePropose(score.Deplacements, score.Captures);
}

void TVainqueurWindow::ScoreEcrit() {
    // Only the winner window offers scores: a score written is the one offered last, this
    // showing's when it offered one.
    ScoreEnregistre = true;
}
