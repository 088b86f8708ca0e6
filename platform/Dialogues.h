// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QMessageBox;
class QUrl;
class QWidget;

// Every message box, question, file dialog, modal window and page opening goes through
// here. The program uses the real Qt dialogs; tests install a TRepondeur that answers at
// once, so no test ever waits for a person.
namespace Dialogues {

enum class TIcone { Information, Avertissement, Erreur, Question };
enum class TBoutons { Ok, OuiNon };
enum class TReponse { Ok, Oui, Non };

struct TMessage {
    QString texte;
    QString titre;
    TIcone icone;
    TBoutons boutons;
};

// What a file dialog is to show.
struct TChoixFichier {
    bool sauver = false; // save dialog rather than open dialog
    QString titre;       // "Ouvrir une partie ..."
    QString filtre;      // Qt filter text, e.g. "Kel Tarvolen Game (*.ktg)"
    QString extension;   // added when the user types none, e.g. "ktg"
    QString repertoire;  // where the dialog starts
    QString nomPropose;  // proposed file name in a save dialog
    bool fichierDoitExister = true;
};

class TRepondeur {
public:
    virtual ~TRepondeur() = default;
    virtual TReponse Message(const TMessage& message) = 0;
    // Full path of the chosen file, empty when the user cancels.
    virtual QString Fichier(const TChoixFichier& choix) = 0;
    // Runs a modal window and returns its result code.
    virtual int Modal(QDialog* fenetre) = 0;
    // Shows a message without waiting; `reponse` runs once with the answer when it is
    // closed. By default it is asked as Message and `reponse` runs at once.
    virtual void Demande(const TMessage& message, std::function<void(TReponse)> reponse);
    // Opens a window-modal window without waiting; `fermee` runs once with its result code
    // when it is closed. By default it is run as Modal and `fermee` runs at once.
    virtual void Ouvre(QDialog* fenetre, std::function<void(int)> fermee);
    // Asks for a whole number between minimum and maximum; nothing when cancelled (which
    // is what an answerer that does not know the question says). The real dialog is a
    // TDialogueEntier (platform/DialogueEntier.h).
    virtual std::optional<int> Entier(const QString& titre, const QString& texte, int valeur,
                                      int minimum, int maximum);
    // Hands a page or link to the user's default program.
    virtual bool OuvreUrl(const QUrl& url) = 0;
    // Whether the desktop has a program for web pages; asked before a help page is handed
    // to it. By default the desktop itself is asked.
    virtual bool NavigateurDisponible();
    // Shows a help page (its full path) in the program's own help window.
    virtual void AfficheAide(const QString& chemin);
};

// The message box shown for a message, ready to run (the caller owns it). It is wide enough
// for the text's longest line, so that the lines break only where the text breaks them.
QMessageBox* CreeBoiteMessage(const TMessage& message, QWidget* parent = nullptr);

// Installs another answerer (nullptr restores the real dialogs). Not owned.
void FixeRepondeur(TRepondeur* repondeur);

TReponse Message(const QString& texte, const QString& titre, TIcone icone,
                 TBoutons boutons = TBoutons::Ok);
// "Erreur" box with the error icon.
void Erreur(const QString& texte);
// "Message" box with the information icon.
void Information(const QString& texte);
// "Question" with yes and no; true only on yes.
bool Question(const QString& texte, const QString& titre = QStringLiteral("Question"));
// The same question without waiting (no event loop of its own runs under the caller, so a
// network game goes on meanwhile): `oui` runs once with true only on yes.
void Demande(const QString& texte, std::function<void(bool)> oui,
             const QString& titre = QStringLiteral("Question"));

// An "Erreur" box without waiting: `fermee` runs once it is closed.
void Avertit(const QString& texte, std::function<void()> fermee);

QString Fichier(const TChoixFichier& choix);
int Modal(QDialog* fenetre);
void Ouvre(QDialog* fenetre, std::function<void(int)> fermee);
std::optional<int> Entier(const QString& titre, const QString& texte, int valeur, int minimum,
                          int maximum);
bool OuvreUrl(const QUrl& url);
// Opens a help page under the program's folder: with the desktop's program for web pages
// when there is one, otherwise (or when the desktop refuses it) in the program's own help
// window. A missing page is reported with its name; false then.
bool OuvrePage(const QString& relatif);

// The desktop file of the program that the desktop's MIME database names for HTML pages,
// empty when it names none (or cannot be asked).
QString ProgrammePagesWeb();
// Whether a web page handed to the desktop would be shown: its opener is installed and a
// program for HTML pages is known.
bool NavigateurDuBureau();

} // namespace Dialogues
