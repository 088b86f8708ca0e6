// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sauvegarde.h"

#include "Enregistrement.h"

namespace Sauvegarde {
namespace {

// "KTG 1.0 KEL Tarvolen Game    »" and "« EOF .KTG" in Windows-1252.
const QByteArray Entete("KTG 1.0 KEL Tarvolen Game    \xBB", 30);
// The length is given explicitly and counts bytes: one for the escape, nine for the rest. The
// space after \xAB also ends the escape; an E placed right there would be read as another hex
// digit.
const QByteArray Fin("\xAB EOF .KTG", 10);

// Positions in the record once line ends are translated back. Each block starts where the one
// before ends: 100 cells of 4 bytes take 52 to 451, 80 pieces of 4 bytes take 452 to 771, then the
// trailer. Lit reads by these offsets while Ecrit only appends, so a change to one must be made in
// the other.
constexpr int OffsetReserve = 30;
constexpr int OffsetJoueur = 31;
constexpr int OffsetCompose = 32;
constexpr int OffsetNbElimines = 36;
constexpr int OffsetDeplacements = 40;
constexpr int OffsetVictoiresRouges = 44;
constexpr int OffsetVictoiresBleues = 48;
constexpr int OffsetPosition = 52;
constexpr int OffsetElimines = 452;
constexpr int OffsetFin = 772;

} // namespace

QByteArray Ecrit(const TDonnees& d) {
    QByteArray r;
    r.reserve(Taille);
    r.append(Entete);
    r.append(char(d.reserve));
    r.append(char(d.joueur));
    r.append(char(d.compose ? 1 : 0));
    // Three filler bytes, 33 to 35, bring the first integer to offset 36.
    r.append(3, '\0');
    Enregistrement::AjouteEntier(r, d.position.NbElimines);
    Enregistrement::AjouteEntier(r, d.compteurs.Deplacements);
    Enregistrement::AjouteEntier(r, d.compteurs.VictoiresRouges);
    Enregistrement::AjouteEntier(r, d.compteurs.VictoiresBleues);
    // The first coordinate varies slowest: k = 37 is Case(3, 7), stored at 52 + 4 * 37 = 200.
    for (int k = 0; k < Grille::NbCasesPlateau; ++k)
        Enregistrement::AjouteEntier(r, d.position.Case(k / 10, k % 10));
    // All the slots are written, the unused ones as 0, so the trailer stays at its fixed offset
    // whatever the number of pieces out of play.
    for (int i = 0; i < TPosition::MaxElimines; ++i)
        Enregistrement::AjouteEntier(r, i < d.position.NbElimines ? d.position.Elimines[i] : 0);
    r.append(Fin);
    r.append(2, '\0');
    return r;
}

bool Lit(QByteArrayView r, TDonnees& d) {
    // This comes first: every offset read below lies within Taille bytes.
    if (r.size() < Taille) return false;
    if (r.first(Entete.size()) != Entete || r.sliced(OffsetFin, Fin.size()) != Fin) return false;
    const int nbElimines = Enregistrement::LitEntier(r, OffsetNbElimines);
    // Through unsigned char, a byte 0xFF reads as 255 and is refused below; as a signed char it
    // would be -1 and pass the test against 1.
    const int joueur = static_cast<unsigned char>(r[OffsetJoueur]);
    const int compose = static_cast<unsigned char>(r[OffsetCompose]);
    // The count must be bounded here, since it drives the loop that indexes Elimines.
    if (nbElimines < 0 || nbElimines > TPosition::MaxElimines || joueur > 1 || compose > 1)
        return false;
    TDonnees lu;
    lu.position = TPosition::Nouvelle(compose == 1);
    for (auto& colonne : lu.position.Cases) colonne.fill(Codes::Vide);
    for (int k = 0; k < Grille::NbCasesPlateau; ++k) {
        const int code = Enregistrement::LitEntier(r, OffsetPosition + 4 * k);
        if (!Codes::EstCodeDeCase(code)) return false;
        lu.position.FixeCase(k / 10, k % 10, code);
    }
    // Only the slots in use are read and checked; what the later ones hold has no effect.
    for (int i = 0; i < nbElimines; ++i) {
        const int code = Enregistrement::LitEntier(r, OffsetElimines + 4 * i);
        if (!Codes::EstPiece(code)) return false;
        lu.position.Elimines[i] = static_cast<std::int8_t>(code);
    }
    lu.position.NbElimines = nbElimines;
    lu.joueur = static_cast<unsigned char>(joueur);
    // The side to move is held twice, in the position and beside it, and both must agree.
    lu.position.Joueur = lu.joueur;
    lu.compose = compose == 1;
    lu.reserve = static_cast<unsigned char>(r[OffsetReserve]);
    lu.compteurs.Deplacements = Enregistrement::LitEntier(r, OffsetDeplacements);
    lu.compteurs.VictoiresRouges = Enregistrement::LitEntier(r, OffsetVictoiresRouges);
    lu.compteurs.VictoiresBleues = Enregistrement::LitEntier(r, OffsetVictoiresBleues);
    for (int compteur :
         {lu.compteurs.Deplacements, lu.compteurs.VictoiresRouges, lu.compteurs.VictoiresBleues})
        if (compteur < 0 || compteur > CompteurMax) return false;
    // The caller's data is replaced only once every check has passed, so a refused record leaves
    // it as it was.
    d = lu;
    return true;
}

bool LitFichier(const QString& chemin, TDonnees& donnees) {
    QByteArray disque;
    if (chemin.isEmpty() || Enregistrement::LitFichier(chemin, TailleFichierMax, disque) !=
                                Enregistrement::TLecture::Lu)
        return false;
    // The line ends are translated back before Lit, whose offsets and size test count record
    // bytes, not disk bytes.
    return Lit(Enregistrement::DepuisDisque(disque), donnees);
}

bool EcritFichier(const QString& fichier, const TDonnees& donnees, QString* erreur) {
    return Enregistrement::EcritFichier(fichier, Enregistrement::VersDisque(Ecrit(donnees)),
                                        erreur);
}

} // namespace Sauvegarde
