// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

// The screen's cursor table: numbers 1 to 26 are the pieces' drag cursors read from
// their .cur files, 27 is the hand compiled into the program. Number 0 (or any number
// that was not loaded) is the default arrow.
namespace Curseurs {

constexpr int Main = 27;

// Loads cursor n from a .cur file; false (and the arrow for n) when it cannot be read or its
// header is no cursor file's. Its picture is read and decoded when first needed: a picture
// that cannot be read or decoded then leaves the arrow.
bool ChargeFichier(int n, const QString& chemin);
// Loads the hand cursor from the program's own resources.
void ChargeMain();

bool Existe(int n);
QCursor Curseur(int n);
// The picture of cursor n (null for the arrow), used to show what a drag carries.
QPixmap Image(int n);

// Reads a Windows cursor file: picture and hot spot. False when the file is unreadable.
bool LitFichierCurseur(const QString& chemin, QPixmap& image, QPoint& pointChaud);

} // namespace Curseurs
