// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: the board pictures, reused by the screens.
#pragma once

#include <QImage>

namespace kt {

// At echelle 2 the same pictures are drawn at twice the size.
QImage imagePlateau(int echelle = 1);        // 444 × 444
QImage imagePlateauReserve(int echelle = 1); // 624 × 444

} // namespace kt
