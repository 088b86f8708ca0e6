// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay.h"

#include "files/FormatHistorique.h"

#include <QtDebug>

// Steps through a recorded game by keeping a count of the records shown and the position they lead
// to. Etape plays one more record on that position, while Recule and Aller rebuild it from the
// start, since an applied outcome is not undone. All three set coup_ before they call Calcule,
// which reads it, so the count and the position stay in step.
TReplay::TReplay(const TPosition& depart, std::vector<TCoupJoue> coups)
    : depart_(depart), coups_(std::move(coups)) {
    TArbitre::PositionApres(depart_, {}, 0, position_);
}

bool TReplay::Etape() {
    if (coup_ >= NbCoups()) return false;
    ++coup_;
    Calcule(true);
    return true;
}

bool TReplay::Recule() {
    if (coup_ <= 0) return false;
    --coup_;
    Calcule(false);
    return true;
}

bool TReplay::Aller(int n) {
    if (n < 0 || n > NbCoups()) return false;
    coup_ = n;
    Calcule(false);
    return true;
}

void TReplay::Calcule(bool suivant) {
    int refus = -1;
    if (suivant) {
        // One step on: the next record applied to the position shown, as PositionApres
        // would apply it.
        const TCoupJoue& c = coups_[std::size_t(coup_ - 1)];
        if (!Regles::AppliqueResultat(position_, c.coup.colonneDepart, c.coup.ligneDepart,
                                      c.coup.colonneArrivee, c.coup.ligneArrivee, c.resultat))
            refus = coup_ - 1;
        // The turn passes even when the record was refused, so the records after it still meet the
        // side they expect.
        position_.Joueur =
            position_.Joueur == Codes::JoueurRouge ? Codes::JoueurBleu : Codes::JoueurRouge;
    } else {
        TArbitre::PositionApres(depart_, coups_, coup_, position_, &refus);
    }
    // An index no higher than the last one logged stays silent, so going back and forth over a
    // refused record does not repeat the warning.
    if (refus > premierRefusSignale_) {
        premierRefusSignale_ = refus;
        qWarning().noquote() << QStringLiteral(
                                    "Replay : le déplacement %1 ne correspond pas au plateau, "
                                    "il est passé")
                                    .arg(refus + 1);
    }
}

TCompteurs TReplay::Compteurs() const {
    TCompteurs compteurs;
    // Counted afresh from the first record, so going back needs no subtraction.
    for (int i = 0; i < coup_; ++i) compteurs.Compte(coups_[std::size_t(i)].resultat);
    return compteurs;
}

QString TReplay::Texte() const {
    if (coup_ <= 0 || coup_ > NbCoups()) return {};
    const TCoupJoue& c = coups_[std::size_t(coup_ - 1)];
    return FichierHistorique::TexteReplay({c.coup.colonneDepart, c.coup.ligneDepart,
                                           c.coup.colonneArrivee, c.coup.ligneArrivee, c.resultat});
}
