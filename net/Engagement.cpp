// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engagement.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cstring>

namespace Reseau {

// Binds each piece of a set-up to a hash, and later checks a shown piece against it. TireSecrets
// pairs each code with a salt, Engage hashes every pair with its start cell, and Verifie
// recomputes one hash from what the other side shows. CelluleDepart and IndiceDepart must stay
// exact inverses, because Engage places the hashes by one and Verifie finds them by the other.
int CelluleDepart(int couleur, int i) {
    return Grille::Index(i % 10, PremiereLignePlacement(couleur) + i / 10);
}

// If the side's first row is 6, cell 37 is column 3, row 7: ligne is 1 and the result 13, which
// CelluleDepart turns back into 37.
int IndiceDepart(int couleur, int cellule) {
    if (cellule < 0 || cellule >= Grille::NbCasesPlateau) return -1;
    const int ligne = cellule % 10 - PremiereLignePlacement(couleur);
    if (ligne < 0 || ligne >= 4) return -1;
    return ligne * 10 + cellule / 10;
}

// The order and widths (one byte of cell, one of code, then the salt) belong to the commitment:
// both sides must hash the same bytes.
TEmpreinte Empreinte(int cellule, int code, const TSel& sel) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const char tete[2] = {char(cellule), char(code)};
    h.addData(QByteArrayView(tete, 2));
    h.addData(QByteArrayView(reinterpret_cast<const char*>(sel.data()), TailleSel));
    const QByteArray r = h.result();
    TEmpreinte e{};
    std::copy(r.begin(), r.end(), e.begin());
    return e;
}

TSecrets TireSecrets(const TPlacement& placement) {
    TSecrets s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i].code = placement[i];
        // Salts come from the system's generator: nobody can foresee them.
        quint32 mots[TailleSel / 4];
        QRandomGenerator::system()->fillRange(mots);
        std::memcpy(s[i].sel.data(), mots, TailleSel);
    }
    return s;
}

TSecrets TireSecrets(const TPlacement& placement, std::uint64_t graine) {
    // The halves of the seed are folded by XOR, so 0x0000000200000003 seeds with 1; the same seed
    // gives the same salts again.
    QRandomGenerator g(quint32(graine) ^ quint32(graine >> 32));
    TSecrets s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i].code = placement[i];
        quint32 mots[TailleSel / 4];
        g.fillRange(mots);
        std::memcpy(s[i].sel.data(), mots, TailleSel);
    }
    return s;
}

TEngagements Engage(int couleur, const TSecrets& secrets) {
    TEngagements e{};
    for (int i = 0; i < Codes::NbPiecesParCamp; ++i)
        e[std::size_t(i)] = Empreinte(CelluleDepart(couleur, i), secrets[std::size_t(i)].code,
                                      secrets[std::size_t(i)].sel);
    return e;
}

bool Verifie(const TEngagements& engagements, int couleur, const TRevelation& r) {
    const int i = IndiceDepart(couleur, r.cellule);
    // The index must be tested before it is used below, since a cell outside the side's rows gives
    // −1.
    if (i < 0 || Codes::Couleur(r.code) != couleur || !Codes::EstPiece(r.code)) return false;
    return Empreinte(r.cellule, r.code, r.sel) == engagements[std::size_t(i)];
}

TIdentite Identite(const TEngagements& engagements) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const TEmpreinte& e : engagements)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(e.data()), TailleEmpreinte));
    const QByteArray r = h.result();
    TIdentite id{};
    // Only the first 8 of the hash's 32 bytes are kept.
    std::copy(r.begin(), r.begin() + qsizetype(id.size()), id.begin());
    return id;
}

TPlacement PlacementDe(const TSecrets& secrets) {
    TPlacement p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = secrets[i].code;
    return p;
}

} // namespace Reseau
