// Kel Tarvolen — picture generator: the board pictures, reused by the screens.
#pragma once

#include <QImage>

namespace kt {

QImage imagePlateau();        // 444 × 444
QImage imagePlateauReserve(); // 624 × 444

} // namespace kt
