// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures on high-density screens. Every picture of the game has a twin drawn at twice its
// size, named with "@2x" before the extension ("res/map.bmp" and "res/map@2x.bmp"). Above a
// screen scale of 100 % the twin is shown at the picture's own size, so the board, the pieces
// and the icons stay sharp instead of being stretched; at 100 % nothing changes.
namespace HauteDensite {

// "res/map.bmp" → "res/map@2x.bmp".
QString NomDouble(const QString& chemin);

// Whether a screen of this device pixel ratio is shown the twins.
inline bool VeutDouble(qreal ratio) {
    return ratio > 1.0;
}

// The file to read for a picture: its twin when `haute` and the twin exists, otherwise the
// picture itself.
QString Fichier(const QString& chemin, bool haute);

// Reads the picture (or its twin, with a device pixel ratio of 2). With `transparent`, the
// colour of its bottom-left pixel becomes transparent, at either size. Null when unreadable.
QPixmap Image(const QString& chemin, bool transparent, bool haute);

// An icon holding the picture and its twin, so that Qt picks the sharp one on each screen.
QIcon Icone(const QString& chemin);

} // namespace HauteDensite
