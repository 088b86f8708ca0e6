// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: the hand cursor.
#pragma once

#include <QImage>
#include <QPoint>

namespace kt {

// Hotspot of the hand: the tip of the index finger.
inline constexpr QPoint kPointeMain{10, 1};

QImage imageMain(int echelle = 1); // 32 × 32 with alpha (64 × 64 at echelle 2)

} // namespace kt
