// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One move or attack as a history file stores it: the two cells in red's view and the
// outcome (99 a plain move, 0 both pieces fell, +code of the piece taken, −code of the piece
// that took the mover).
struct TDeplacement {
    int XDepart = 0;
    int YDepart = 0;
    int XArrivee = 0;
    int YArrivee = 0;
    int Resultat = 0;
};

// The history file's layout, shared by the writing and the reading side.
namespace FichierHistorique {

constexpr int TailleEntete = 31;
constexpr int TaillePosition = 400;
constexpr int TailleDeplacement = 20;
constexpr int TailleFin = 11;

QByteArray Entete();
QByteArray Fin();
QByteArray Position(const int codes[100]);
QByteArray Deplacement(const TDeplacement& d);

// Reads the header and the position block of a file's content (after the line-end
// translation) into codes; false when either is short or the header differs, or a code
// names no piece. The first record starts at TailleEntete + TaillePosition.
bool LitDebut(QByteArrayView contenu, int codes[100]);
// Reads the record at offset and moves offset past it; false when no whole record is left.
bool LitDeplacement(QByteArrayView contenu, qsizetype& offset, TDeplacement& d);

// The kind name of a code, by its index modulo 13 ("Maréchal (1)", ..., "Drapeau").
QString NomPiece(long long code);
// The status bar's line for a move, as the player who moves next reads it.
QString Texte(unsigned char joueur, int xDepart, int yDepart, int xArrivee, int yArrivee, int piece,
              int resultat);
// The line of a replay step.
QString TexteReplay(const TDeplacement& d);

} // namespace FichierHistorique
