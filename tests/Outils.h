// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Regles.h"
#include "platform/Dialogues.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <array>
#include <ctime>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

class TPion;
class TPlateau;
struct TVueEcran;
class TImage;
class QWidget;

// Answers every message box, file dialog and modal window at once, and remembers what was
// asked.
class TRepondeurTest : public Dialogues::TRepondeur {
public:
    QList<Dialogues::TMessage> messages;
    QList<Dialogues::TReponse> reponses; // next answers to questions; "Oui" when empty
    QStringList fichiers;                // next file names; cancel when empty
    QList<QDialog*> modales;
    QList<QUrl> urls;
    bool urlsAcceptees = true; // what the desktop answers to a page or link handed to it
    bool navigateur = true;    // whether the desktop has a program for web pages
    QStringList pagesAide;     // pages shown in the program's own help window
    QList<int> entiers;        // next whole numbers asked for; cancel when empty
    QStringList questionsEntier;

    Dialogues::TReponse Message(const Dialogues::TMessage& m) override;
    QString Fichier(const Dialogues::TChoixFichier& choix) override;
    int Modal(QDialog* fenetre) override;
    std::optional<int> Entier(const QString& titre, const QString& texte, int valeur, int minimum,
                              int maximum) override;
    bool OuvreUrl(const QUrl& url) override;
    bool NavigateurDisponible() override { return navigateur; }
    void AfficheAide(const QString& chemin) override { pagesAide.append(chemin); }

    QStringList Textes() const;
};

// Creates every window of the program in a program folder of its own (pictures and pages
// linked from the build), with the answerer in place. The settings file starts with
// `ini` as its contents.
class TFenetresTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the settings file, then creates the windows. By default no history is kept.
    void Demarre(const QByteArray& ini = "[Interface]\r\nShowLogo=0\r\n[Jeu]\r\nReplayStyle=0\r\n");

    QTemporaryDir dossier;
    TRepondeurTest repondeur;
    bool demarre = false;
    std::time_t graine = 0;
};

// While it lives, the user's data folder cannot be made (its home is a path through a plain
// file): a program folder that cannot be written has nowhere to fall back to.
class TSansDonneesUtilisateur {
public:
    TSansDonneesUtilisateur();
    ~TSansDonneesUtilisateur();

private:
    QTemporaryDir dossier_;
    QByteArray home_;
};

// Bytes written out by hand: a 32-bit little-endian integer.
QByteArray Entier(quint32 v);
// The whole content of a file (empty when it cannot be read).
QByteArray Contenu(const QString& chemin);

// The folder of the test program, where the build put res/ and hlp/.
QString RepertoireConstruction();

// Drives the buttons of a new local game (or a composed one) through both placements to
// the start of play: red to move, phase phJeu.
void JeuEnCours(bool compose = false);

// Hand-built Qt drag events: whether `cible` accepts `source` at point p (in cible's
// coordinates), and a whole drop there followed by the end of the drag.
bool Accepte(QWidget* cible, TImage* source, QPoint p);
void Depose(QWidget* cible, TImage* source, QPoint p);

// Clears the board of the game in play and sets out the given pieces {code, column, row},
// seen by red.
void PosePosition(std::initializer_list<std::array<int, 3>> pieces);

// Where a board shows a cell of red's view: on a board turned by a half turn (blue's view)
// a board cell (c, l) stands at (9 − c, 9 − l), each lake on a lake; on a board that is not
// turned, where it is. The reserve columns never turn. The half turn is its own inverse: the
// same call gives the cell of red's view that a cell of the board shows.
Grille::TCase CaseMontree(int colonne, int ligne, bool retourne);

// What the board shows is exactly `vue` (in red's view), the view of the side `joueur`,
// turned when `retourne`: every board cell's control (code, picture, hint, drag cursor,
// pixel place, shown, draggable for the side's own pieces only, whether it shows a rank a
// fight showed), the board's own grid, and the pieces out of play (codes and pictures, in
// order). Each failed check is reported as it fails; false when one did.
bool VerifieEcran(const TPlateau& plateau, const TVueEcran& vue, unsigned char joueur,
                  bool retourne);
