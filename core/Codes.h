// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The piece codes and their names: plain C++ with no Qt, shared by the rules, the referee,
// the files and the windows. Pictures and pixel geometry belong to the board on screen
// (game/Images.h).

#include <string>

// Piece codes. 0 is a lake cell, 1..12 the red kinds (Maréchal, Général, Colonel,
// Commandant, Capitaine, Lieutenant, Sergent, Démineur, Éclaireur, Espion, Bombe, Drapeau),
// 13 the hidden face of a red piece, 14..25 the blue kinds (red code + 13), 26 the hidden
// face of a blue piece. Kinds 1..9 are ranks, 1 the strongest. −1 is an empty cell, as the
// files store it.
namespace Codes {

constexpr int Vide = -1;
constexpr int Lac = 0;
constexpr int PremierRouge = 1;
constexpr int DernierRouge = 12;
constexpr int FaceRouge = 13;
constexpr int PremierBleu = 14;
constexpr int DernierBleu = 25;
constexpr int FaceBleue = 26;
constexpr int NbCodes = 27;
constexpr int DecalageBleu = 13;

// Kinds.
constexpr int Marechal = 1;
constexpr int General = 2;
constexpr int Colonel = 3;
constexpr int Commandant = 4;
constexpr int Capitaine = 5;
constexpr int Lieutenant = 6;
constexpr int Sergent = 7;
constexpr int Demineur = 8;
constexpr int Eclaireur = 9;
constexpr int Espion = 10;
constexpr int Bombe = 11;
constexpr int Drapeau = 12;
constexpr int NbTypes = 12;

constexpr int DrapeauRouge = Drapeau;
constexpr int DrapeauBleu = Drapeau + DecalageBleu;
constexpr int EclaireurRouge = Eclaireur;
constexpr int EclaireurBleu = Eclaireur + DecalageBleu;

// Piece colours (the Couleur of a piece) and player indexes (the side to move): two
// encodings that are never mixed.
constexpr int CouleurAucune = 0;
constexpr int CouleurRouge = 1;
constexpr int CouleurBleue = 2;
constexpr unsigned char JoueurRouge = 1;
constexpr unsigned char JoueurBleu = 0;

constexpr bool EstRouge(int code) {
    return code >= PremierRouge && code <= DernierRouge;
}
constexpr bool EstBleu(int code) {
    return code >= PremierBleu && code <= DernierBleu;
}
// A real piece of either side (not a lake, an empty cell or a hidden face).
constexpr bool EstPiece(int code) {
    return EstRouge(code) || EstBleu(code);
}
// Kind number 1..12 of a red or blue code (13 and 26 give 13, 0 gives 0).
constexpr int Type(int code) {
    return code > 13 ? code - DecalageBleu : code;
}
// Colour of a code; a hidden face has its side's colour.
constexpr int Couleur(int code) {
    return code <= Lac ? CouleurAucune : (code <= FaceRouge ? CouleurRouge : CouleurBleue);
}
constexpr unsigned char JoueurDeCouleur(int couleur) {
    return couleur == CouleurRouge ? JoueurRouge : JoueurBleu;
}
constexpr int CouleurDuJoueur(unsigned char joueur) {
    return joueur == JoueurRouge ? CouleurRouge : CouleurBleue;
}
constexpr bool EstDrapeau(int code) {
    return code == DrapeauRouge || code == DrapeauBleu;
}
constexpr bool EstEclaireur(int code) {
    return code == EclaireurRouge || code == EclaireurBleu;
}
// Lakes, bombs, flags and hidden faces never move.
constexpr bool EstImmobile(int code) {
    return code == Lac || code == Bombe || code == Drapeau || code == FaceRouge ||
           code == Bombe + DecalageBleu || code == DrapeauBleu || code == FaceBleue;
}
// A code that may stand in a cell of a stored position.
constexpr bool EstCodeDeCase(int code) {
    return code == Vide || code == Lac || EstPiece(code);
}

// How many pieces of each kind a side has, indexed by kind 1..12 (index 0 unused).
constexpr int NbParType[13] = {0, 1, 1, 2, 3, 4, 4, 4, 5, 8, 1, 6, 1};
constexpr int NbPiecesParCamp = 40;

// The core has no Qt: its texts are only marked for Qt's translation tools (the same marker
// as Qt's own, which does nothing), and the windows translate them where they show them, in
// the context "Codes" (Traduction::Nom). What the files hold stays in French.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The name of each kind 1..12 as the game shows it, and of a hidden face (13).
constexpr const char* NomsTypes[14] = {"",
                                       QT_TRANSLATE_NOOP("Codes", "Maréchal"),
                                       QT_TRANSLATE_NOOP("Codes", "Général"),
                                       QT_TRANSLATE_NOOP("Codes", "Colonel"),
                                       QT_TRANSLATE_NOOP("Codes", "Commandant"),
                                       QT_TRANSLATE_NOOP("Codes", "Capitaine"),
                                       QT_TRANSLATE_NOOP("Codes", "Lieutenant"),
                                       QT_TRANSLATE_NOOP("Codes", "Sergent"),
                                       QT_TRANSLATE_NOOP("Codes", "Démineur"),
                                       QT_TRANSLATE_NOOP("Codes", "Éclaireur"),
                                       QT_TRANSLATE_NOOP("Codes", "Espion"),
                                       QT_TRANSLATE_NOOP("Codes", "Bombe"),
                                       QT_TRANSLATE_NOOP("Codes", "Drapeau"),
                                       QT_TRANSLATE_NOOP("Codes", "Unité ennemie")};
// What Nom puts before the kind, and its name of a lake or of a code out of range.
constexpr const char* PrefixeRouge = QT_TRANSLATE_NOOP("Codes", "Pion rouge : ");
constexpr const char* PrefixeBleu = QT_TRANSLATE_NOOP("Codes", "Pion bleu : ");
constexpr const char* ZoneInterdite = QT_TRANSLATE_NOOP("Codes", "Zone interdite");

// Name shown as the hint of a code, in UTF-8 ("Pion rouge : Maréchal"); a lake or a code
// out of range is "Zone interdite".
std::string Nom(int code);

} // namespace Codes
