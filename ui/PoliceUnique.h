// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// One text size for a whole window. Boxes drawn for a narrower font may not hold a text at
// the desktop's size; rather than a label shrunk on its own, the whole window takes the
// largest size, not above the application's, at which every text it shows fits its box.
namespace PoliceUnique {

// Fits the window now, and again each time it is about to show and after its texts change
// language (the new texts set first).
void Garde(QWidget* fenetre);
// Fits the window now: after its texts changed while it stays open.
void Ajuste(QWidget* fenetre);
// Whether a control's text fits its box at the control's font; a control with no text
// fits. A label marked `kt_taille_auto` takes its text's size and must stay within its parent.
bool TexteTient(QWidget* controle);

} // namespace PoliceUnique
