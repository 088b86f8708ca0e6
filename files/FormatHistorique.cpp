// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatHistorique.h"

#include "Enregistrement.h"
#include "core/Regles.h"

#include <QCoreApplication>

namespace FichierHistorique {
namespace {

// "KTH 1.0 KEL Tarvolen History »" and "« EOF .KTH" in Windows-1252, each followed by a zero.
const char EnteteOctets[] = "KTH 1.0 KEL Tarvolen History \xBB";
// The space after \xAB also ends the hexadecimal escape; a letter such as E placed right there
// would be read as one more digit.
const char FinOctets[] = "\xAB EOF .KTH";

} // namespace

// The explicit length brings the closing zero into the array: 30 characters and the zero. Built
// from the pointer alone, the array would stop before it.
QByteArray Entete() {
    return QByteArray(EnteteOctets, TailleEntete);
}

QByteArray Fin() {
    return QByteArray(FinOctets, TailleFin);
}

QByteArray Position(const int codes[100]) {
    QByteArray b;
    b.reserve(TaillePosition);
    for (int j = 0; j < 100; ++j) Enregistrement::AjouteEntier(b, codes[j]);
    return b;
}

// The order of the five integers is the file layout, and LitDeplacement reads them back at offsets
// 0, 4, 8, 12 and 16. Change both together.
QByteArray Deplacement(const TDeplacement& d) {
    QByteArray b;
    b.reserve(TailleDeplacement);
    for (int v : {d.XDepart, d.YDepart, d.XArrivee, d.YArrivee, d.Resultat})
        Enregistrement::AjouteEntier(b, v);
    return b;
}

// The size is tested once for the header and all 100 cells, which LitEntier relies on since it
// only asserts its range. On a bad code `codes` is already partly filled, so it must not be used
// after false.
bool LitDebut(QByteArrayView contenu, int codes[100]) {
    if (contenu.size() < TailleEntete + TaillePosition) return false;
    // The header's 30 characters are compared; its closing zero is not.
    if (contenu.first(TailleEntete - 1) != QByteArrayView(EnteteOctets, TailleEntete - 1))
        return false;
    for (int j = 0; j < 100; ++j) {
        const int code = Enregistrement::LitEntier(contenu, TailleEntete + 4 * j);
        if (!Codes::EstCodeDeCase(code)) return false;
        codes[j] = code;
    }
    return true;
}

// `offset` advances only on success, so a caller can loop until false and then find it at the
// first byte not read. The five values are not checked against the board or the piece codes.
bool LitDeplacement(QByteArrayView contenu, qsizetype& offset, TDeplacement& d) {
    if (offset < 0 || contenu.size() - offset < TailleDeplacement) return false;
    d.XDepart = Enregistrement::LitEntier(contenu, offset);
    d.YDepart = Enregistrement::LitEntier(contenu, offset + 4);
    d.XArrivee = Enregistrement::LitEntier(contenu, offset + 8);
    d.YArrivee = Enregistrement::LitEntier(contenu, offset + 12);
    d.Resultat = Enregistrement::LitEntier(contenu, offset + 16);
    offset += TailleDeplacement;
    return true;
}

// The remainder by 13 gives both colours the same name: 3 and 16 are both Colonel. For -3 the
// remainder is -3, then 10 once 13 is added, which is Espion.
QString NomPiece(long long code) {
    static const char* const noms[13] = {"",
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Maréchal (1)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Général (2)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Colonel (3)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Commandant (4)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Capitaine (5)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Lieutenant (6)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Sergent (7)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Démineur (8)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Éclaireur (9)"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Espion"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Bombe"),
                                         QT_TRANSLATE_NOOP("FichierHistorique", "Drapeau")};
    // A value read from a damaged file may be negative: the index stays in the table.
    const long long i = ((code % 13) + 13) % 13;
    return QCoreApplication::translate("FichierHistorique", noms[i]);
}

namespace {
QString Case(int x, int y) {
    return QStringLiteral("[%1,%2]").arg(x).arg(y);
}

// What follows the origin cell, for a move or a fight.
QString Suite(int xArrivee, int yArrivee, int resultat, const QString& nomEgalite) {
    // Must come before the sign tests: the plain-move value 99 is positive and would otherwise
    // read as a capture, with 99 % 13 = 8 naming a Démineur.
    if (resultat == Issue::Deplacement) return QStringLiteral("-> ") + Case(xArrivee, yArrivee);
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in an int.
    if (resultat < 0)
        return QCoreApplication::translate("FichierHistorique", " est pris par %1 %2")
            .arg(NomPiece(-static_cast<long long>(resultat)), Case(xArrivee, yArrivee));
    // The pattern has no space between the name and the cell, so `nomEgalite` brings its own; an
    // empty name then leaves no gap.
    if (resultat == 0)
        return QCoreApplication::translate("FichierHistorique", " et %1%2 sont éliminés")
            .arg(nomEgalite, Case(xArrivee, yArrivee));
    return QCoreApplication::translate("FichierHistorique", " a pris %1 %2")
        .arg(NomPiece(resultat), Case(xArrivee, yArrivee));
}
} // namespace

// Any player value other than red is written as blue.
QString Texte(unsigned char joueur, int xDepart, int yDepart, int xArrivee, int yArrivee, int piece,
              int resultat) {
    QString t = joueur == Codes::JoueurRouge
                    ? QCoreApplication::translate("FichierHistorique", "Joueur rouge : ")
                    : QCoreApplication::translate("FichierHistorique", "Joueur bleu : ");
    // The piece is named only in a fight, so a plain move does not give away its rank.
    // Untranslated, red going from 4,6 to 4,5 reads "Joueur rouge :  [4,6] -> [4,5]".
    if (resultat != Issue::Deplacement) t += NomPiece(piece);
    t += QLatin1Char(' ') + Case(xDepart, yDepart) + QLatin1Char(' ');
    t += Suite(xArrivee, yArrivee, resultat, NomPiece(piece) + QLatin1Char(' '));
    return t.left(255);
}

// Names neither the player nor the moving piece, so a tie passes an empty name and mentions only
// the cells.
QString TexteReplay(const TDeplacement& d) {
    QString t = QStringLiteral("Replay :  ") + Case(d.XDepart, d.YDepart) + QLatin1Char(' ');
    t += Suite(d.XArrivee, d.YArrivee, d.Resultat, QString());
    // Cut to 255 characters, the same limit as in Texte.
    return t.left(255);
}

} // namespace FichierHistorique
