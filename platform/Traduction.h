// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class TFichierIni;

// The language of the program's texts, French or English.
//
// The French texts in the sources are the source of every translation: French needs nothing
// loaded, English comes from the program's own translation (traductions/kel_tarvolen_en.ts,
// compiled into the program). The language is the one chosen in "Affichage ▸ Langue"
// (`Langue` in the [Interface] section of the settings file: "fr" or "en"), or, when none was
// chosen, the desktop's: English for an English locale, French for any other, the C locale
// included.
//
// Qt's own texts (the buttons of a message box, "Maj" in a menu's shortcut, the file dialogs)
// follow the same language. They are read the first time something that shows them is about
// to (a menu opens, a window of the program is made, a dialog or message box shows): the
// first window shows none, so a start does without them. Nothing happens when Qt's
// translation is not installed (Debian: qt6-translations-l10n); Qt's English texts show then.
namespace Traduction {

enum class TChoix {
    Bureau,   // the desktop's language (no value in the file)
    Francais, // "fr"
    Anglais,  // "en"
};

// The choice held by a settings file; Bureau when it holds none or one we do not know.
TChoix Lit(const TFichierIni& ini);
// Stores a choice (Bureau empties the value) in the settings file at chemin. False when the
// file cannot be written, with the system's reason in erreur.
bool Ecrit(const QString& chemin, TChoix choix, QString* erreur = nullptr);

// The desktop's locale as the program reads it: QLocale::system() unless set here (the tests
// set French, so that their expectations hold whatever the machine's language).
void FixeBureau(const QLocale& locale);
// Whether a choice shows English.
bool EstAnglais(TChoix choix);

// Puts a choice in force: the program's texts, Qt's own (when they were read already), the
// locale of dates and numbers (QLocale::setDefault). The texts of the windows already made
// are set again in the new language; a window made later comes up in it. Needs the
// application object.
void Applique(TChoix choix);
// The choice in force, and whether its language is English.
TChoix Choix();
bool Anglais();

// Installs Qt's own translation for the language in force, the first time it is asked for
// once the application exists.
void ChargeQt();

// A text of the core (which has no Qt, so its texts are only marked there) in the language
// in force.
QString Noyau(const char* contexte, const char* texte);
// Before the application exists, the choice of the settings file:
// - the terminal's texts (--help, an unknown option) are written then, in its language:
//   Terminal reads the translation from the program's file itself;
// - Qt's file dialogs write dates in the desktop's own locale (QLocale::system(), which Qt
//   reads from the environment once): when the desktop's dates are in another language (the
//   C locale's "Dec"), Qt reads them in the game's language instead. A desktop that sets
//   LC_ALL keeps its dates.
void AppliqueAuDemarrage(TChoix choix);
QString Terminal(const char* contexte, const char* texte);

// The name of a piece code as the game shows it (Codes::Nom: "Pion rouge : Maréchal"), in the
// language in force.
QString Nom(int code);

} // namespace Traduction
