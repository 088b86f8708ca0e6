#pragma once

// Qt's own texts in French: the buttons of a message box ("&Oui", "&Non"), the keys of a
// menu's shortcuts ("Maj"), a text box's menu, the file dialogs. They are read the first time
// something that shows them is about to (a menu opens, a window of the program is made, a
// dialog or message box shows): the first window shows none, so a start does without them.
// Nothing happens when Qt's French translation is not installed (Debian:
// qt6-translations-l10n); Qt's English texts show then.
namespace Traduction {

// Installs the translation, the first time it is asked for once the application exists.
void ChargeQt();

} // namespace Traduction
