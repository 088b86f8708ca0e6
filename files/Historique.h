#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

namespace Dialogues {
struct TChoixFichier;
}

enum TEtatHistorique { ehAucun = 0, ehActif = 1, ehDemander = 2 };

// One move or attack as a history file stores it: the two cells in red's view and the
// outcome (99 a plain move, 0 both pieces fell, +code of the piece taken, −code of the piece
// that took the mover).
struct TDeplacement {
    int XDepart = 0;
    int YDepart = 0;
    int XArrivee = 0;
    int YArrivee = 0;
    int Resultat = 0;
};

// The history file's layout, shared by the writing and the reading side.
namespace FichierHistorique {

constexpr int TailleEntete = 31;
constexpr int TaillePosition = 400;
constexpr int TailleDeplacement = 20;
constexpr int TailleFin = 11;

QByteArray Entete();
QByteArray Fin();
QByteArray Position(const int codes[100]);
QByteArray Deplacement(const TDeplacement& d);

// Reads the header and the position block of a file's content (after the line-end
// translation) into codes; false when either is short or the header differs, or a code
// names no piece. The first record starts at TailleEntete + TaillePosition.
bool LitDebut(QByteArrayView contenu, int codes[100]);
// Reads the record at offset and moves offset past it; false when no whole record is left.
bool LitDeplacement(QByteArrayView contenu, qsizetype& offset, TDeplacement& d);

// The kind name of a code, by its index modulo 13 ("Maréchal (1)", ..., "Drapeau").
QString NomPiece(long long code);
// The status bar's line for a move, as the player who moves next reads it.
QString Texte(unsigned char joueur, int xDepart, int yDepart, int xArrivee, int yArrivee, int piece,
              int resultat);
// The line of a replay step.
QString TexteReplay(const TDeplacement& d);

} // namespace FichierHistorique

// The history log of a game: the line describing the last move, shown in the status bar
// when the next player lifts the hand-over screen, and the history file, complete up to the
// last move at every moment. The replay reads a history file back through it too.
class THistorique {
public:
    // etat: the history setting (ehAucun, ehActif, ehDemander). choix: the save dialog to
    // run when the player is asked (its proposed name follows the last choice). affiche:
    // shows a line in the status bar.
    THistorique(int etat, const QString& fichier, bool compose,
                std::function<void(const QString&)> affiche = {},
                Dialogues::TChoixFichier* choix = nullptr);
    ~THistorique();
    THistorique(const THistorique&) = delete;
    THistorique& operator=(const THistorique&) = delete;

    void EnregistreDeplacement(unsigned char joueur, int xDepart, int yDepart, int xArrivee,
                               int yArrivee, int piece, int resultat);
    // Appends the position block (100 codes) while the file is being written.
    void EcritPosition(const int codes[100]);
    // The status bar shows the last move's line.
    void AfficheTexte() const;

    // Reading side, for the replay: opens the file, checks its header and reads its position
    // block; then LitDeplacement gives one record after the other and shows its line.
    bool OuvrePourReplay(int codes[100]);
    bool LitDeplacement(TDeplacement& d);

    int LitEtat() const { return Etat; }
    QString LitFichier() const { return Fichier; }
    const TDeplacement& LitDernier() const { return Dernier; }
    int LitNbDeplacements() const { return NbDeplacements; }
    QString LitTexte() const { return Texte; }

private:
    bool Ecrit(const QByteArray& octets);
    void ErreurEcriture();

    QString Texte;
    QString Fichier;
    TDeplacement Dernier;
    int NbDeplacements = 0;
    std::unique_ptr<QFile> Descripteur;
    int Etat = ehAucun;
    bool Compose;
    std::function<void(const QString&)> Affiche;
    // What the replay reads: the file's content after the line-end translation.
    QByteArray Contenu;
    qsizetype Lecture = -1;
};
