// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program's one Windows-1252 codec: the settings file, the player names of the
// high-score table and the texts of the saved games and histories are all in this code page.
// Every byte decodes to exactly one character (the five bytes the code page leaves undefined
// give the matching C1 control characters), so a decoded text has as many characters as the
// bytes it came from, and decoding then encoding gives the same bytes back.
namespace Windows1252 {

// A character the code page cannot hold becomes "?" (one "?" for a character outside the
// Basic Multilingual Plane, and for a lone surrogate).
QByteArray Encode(const QString& texte);
QString Decode(QByteArrayView octets);

} // namespace Windows1252
