// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Arbitre.h"
#include "core/Compteurs.h"

#include <QString>
#include <vector>

// The replay of a game: its start position and its records, and how many of them are shown.
// The position after the first n records is the start position with those n outcomes
// applied, the same for a history file and a game just played. A record that does not fit
// the position (a damaged file) is passed over, and the log says which, once.
class TReplay {
public:
    TReplay(const TPosition& depart, std::vector<TCoupJoue> coups);

    // One record forward (false at the end), one back (false at the start), or any n in
    // 0..NbCoups() (false, nothing changed, outside it).
    bool Etape();
    bool Recule();
    bool Aller(int n);

    int Coup() const { return coup_; }
    int NbCoups() const { return int(coups_.size()); }
    // The position shown (board cells in red's view), its counters (moves shown and fights
    // won by each colour) and its status line.
    const TPosition& Position() const { return position_; }
    TCompteurs Compteurs() const;
    QString Texte() const;

private:
    // The position one record on from the last shown (suivant), or rebuilt from the start.
    void Calcule(bool suivant);

    TPosition depart_;
    std::vector<TCoupJoue> coups_;
    TPosition position_ = TPosition::Nouvelle();
    int coup_ = 0;
    int premierRefusSignale_ = -1;
};
