// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One side of a game between two computers. It holds its own set-up and nothing of the
// other side's but commitments: its referee (TArbitre) sees the other side's pieces as
// hidden faces. Moves are public. In a fight the attacker shows its piece first; the
// defender checks it against its commitment and against everything public about that piece
// (a piece that moved is neither bomb nor flag, one that went further than one cell is a
// scout, a rank shown once stays, no army has more of a kind than it started with), and
// only then shows its own, which the attacker checks the same way. At the end the side that
// ended the game (the flag's taker, the side that cannot move, the last mover at a move
// limit) shows every piece first; the other checks the whole game (ControlePartie) before it
// shows its own. The other side is trusted for nothing: the first message that does not
// read, has no place at this point, is an illegal move or a false reveal ends the game,
// lost by the side at fault, and nothing of this side's hidden ranks goes after it.
//
// It knows nothing of sockets: bytes from the other side go in through Recoit, bytes for
// it come out through the sending function, so tests and the fuzzer drive it directly.
// The owner's handlers may call Joue, but must not destroy the side.

#include "core/Arbitre.h"
#include "net/Controle.h"
#include "net/Engagement.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Reseau {

enum class TEtat {
    Attente, // greetings and set-ups
    Jeu,     // play
    Bilan,   // the game is over here: the two sides show every piece, the one that ended it first
    Finie,   // both sides shown and the game checked
    Rompue,  // ended for a fault (Erreur says which; Gagnant who wins by it, if play had begun)
    Forfait, // ended without a check: a side gave up, or the other let its answer wait too long
};

// How a game between two computers ended, once it has.
enum class TConclusion {
    EnCours,
    Verifiee, // both sides showed everything and every move was checked
    Faute,    // a side broke the rules or the format: it loses (when play had begun)
    Silence,  // the other side did not answer in time: this side claimed the game
    Abandon,  // a side gave the game up
};

class TPartieReseau {
public:
    using TEnvoi = std::function<void(const QByteArray&)>;

    // `aleat` draws the random bytes of each greeting (the system's generator when empty:
    // tests and the fuzzer give their own, so that a run can be replayed).
    TPartieReseau(int couleur, TEnvoi envoie, std::function<TAleat()> aleat = {});
    ~TPartieReseau();

    // This side must move now (Joue).
    std::function<void()> quandTrait;
    // A move of either side was played (fights once both pieces were shown).
    std::function<void(const TReponseArbitre&)> quandCoup;
    // The game is over: checked, or ended by a claim or a surrender.
    std::function<void()> quandFin;
    // The game ends for a fault: the French message to show.
    std::function<void(const QString&)> quandErreur;
    // A connection that came back could not prove it is this game's other side: it is
    // dropped, and the game waits as it was (the French message).
    std::function<void(const QString&)> quandRefus;

    // Sends the greeting; then the set-up may be validated.
    void Commence();
    // The side's set-up is validated: its commitments go to the other side. False when it
    // is not a legal set-up of the side, or was validated already. `secrets`: the salts
    // to use (drawn from the system's generator when absent).
    bool Valide(const TPlacement& placement, const std::optional<TSecrets>& secrets = {});
    // A move of this side: Verif::Permis when it was sent, the referee's refusal otherwise
    // (Verif::HorsTour when it is not this side's turn or a fight is being settled).
    int Joue(const TCoup& coup);
    // Bytes from the other side.
    void Recoit(QByteArrayView octets);
    // The connection was lost: the game stays as it is.
    void Perdue();
    // A new connection to the same other side, after a lost one or a restart: both sides
    // greet again, each proves that it knows this game's secret and says how many messages
    // it had received, and each sends again what the other missed; the game goes on where it
    // was. False when the game is over or never began. A connection that does not prove it
    // is the same game is refused (quandRefus) and the game waits as it was.
    bool Reprend(TEnvoi envoie);
    // This side gives the game up (the other side is told): false when there is no game in
    // progress to give up.
    bool Abandonne();
    // The other side let an answer that its program sends by itself wait too long, or stayed
    // away too long: this side takes the game (the other side is told, if it is there).
    // False when there is no game in progress.
    bool Reclame();
    // Play stops after this many moves (a draw), as in the arena.
    void FixeLimite(int coups) { limite_ = coups; }

    int Couleur() const { return couleur_; }
    int CouleurAdverse() const;
    TEtat Etat() const { return etat_; }
    bool ConnexionPerdue() const { return perdue_; }
    QString Erreur() const { return erreur_; }
    TRaison Raison() const { return raison_; }
    TConclusion Conclusion() const { return conclusion_; }
    // The winner's colour once the game is over (CouleurAucune for a draw, or a game that
    // ended for a fault before play began).
    int Gagnant() const { return gagnant_; }
    // Whether this side may move now.
    bool AuTrait() const;
    // Play has begun and is not over, and this side waits for something the other side's
    // program sends by itself (a reveal, its pieces at the end, its greeting and count on
    // a return): the answer a silent or lost program never gives.
    bool AttendReponse() const;
    // Play has begun and the game is not over.
    bool EnCours() const;
    // Null before play begins.
    const TArbitre* Arbitre() const { return arbitre_.get(); }
    // What this side knows, built from the public events only.
    const TVue& Vue() const { return vue_; }
    // The end-of-game check (once both sides have shown everything).
    const TControle& Controle() const { return controle_; }
    // Once both sides have shown everything: the start of play with both sides' real codes
    // (red to move). Nothing before.
    std::optional<TPosition> DepartComplet() const;

    // What this side keeps on disk so that its game survives a crash or a restart: its
    // set-up and salts, the game's secret, its own actions and every message of the game
    // it received, in order. `note` is kept with it for the owner (the host's address).
    QByteArray Sauvegarde(const QByteArray& note = {}) const;
    // The game again from what Sauvegarde wrote, as it was, its connection lost: Reprend
    // brings it back. Null (and *erreur says why, in French) when the bytes are not such
    // a game.
    static std::unique_ptr<TPartieReseau> Restaure(QByteArrayView octets, TEnvoi envoie,
                                                   QByteArray* note = nullptr,
                                                   QString* erreur = nullptr);
    // How many steps the game has kept so far (Sauvegarde changes when it does).
    std::size_t NbEtapes() const { return etapes_.size(); }

private:
    struct TCombat {
        TCoup coup{};
        int attaquant = Codes::CouleurAucune;
    };
    // One step kept for Sauvegarde: an action of this side or a message received.
    struct TEtape {
        char genre =
            0; // 'C' greeting, 'V' set-up, 'J' move, 'A' surrender, 'F' claim, 'R' received
        QByteArray octets;
    };

    void Traite(const TMessage& m);
    void RecoitBonjour(const TMessage& m);
    void RecoitEngagements(const TMessage& m);
    void RecoitCoup(const TCoup& coup);
    void RecoitRevelation(const TRevelation& r);
    void RecoitImpasse();
    void RecoitBilan(const TMessage& m);
    void RecoitReprise(const TMessage& m);
    void RecoitAbandon();
    void DebutJeu();
    void Montre(int colonne, int ligne);
    // Whether a piece of the other side, shown for a fight at this cell, may be what it
    // says: its commitment, and everything public about it so far.
    bool RevelationPossible(int colonne, int ligne, const TRevelation& r) const;
    void Applique(const TReponseArbitre& reponse);
    void Suite();
    // The colour of the side that ended the game (it shows its pieces first).
    int Terminateur() const;
    void Verification();
    void Rompt(TRaison raison);
    void Refuse(TRaison raison);
    void Faute(TRaison raison);
    void Conclut(TEtat etat, TConclusion conclusion, int gagnant);
    void Envoie(const QByteArray& octets);
    bool RepriseEnAttente() const;
    TPreuve Preuve(int couleur, const TAleat& sien, const TAleat& autre) const;
    TIdentite Nom() const;
    void CalculeSecret();
    void Garde(char genre, QByteArray octets);

    int couleur_;
    TEnvoi envoie_;
    std::function<TAleat()> tireAleat_;
    TLecteur lecteur_;
    TEtat etat_ = TEtat::Attente;
    TConclusion conclusion_ = TConclusion::EnCours;
    int gagnant_ = Codes::CouleurAucune;
    bool commence_ = false;
    bool bonjourRecu_ = false;
    // This connection's random bytes, each side's; those of the first connection make the
    // game's secret.
    TAleat aleat_{};
    TAleat aleatAutre_{};
    std::optional<std::array<std::uint8_t, 32>> secret_;
    std::optional<TSecrets> secrets_;
    std::optional<TEngagements> engagementsAutres_;
    std::optional<TSecrets> secretsAutres_;
    std::unique_ptr<TArbitre> arbitre_;
    TVue vue_;
    // The start cell (10 × column + row) of the piece in each board cell, −1 for none:
    // it names the commitment a reveal must match.
    int origine_[Grille::NbColonnesPlateau][Grille::NbLignes];
    // By start cell: what is public about each piece. It moved (so it is neither bomb nor
    // flag), it went further than one cell in one move (so it is a scout), the code it
    // showed (Vide while it showed none).
    std::array<bool, Grille::NbCasesPlateau> bouge_{};
    std::array<bool, Grille::NbCasesPlateau> loin_{};
    std::array<int, Grille::NbCasesPlateau> montre_{};
    std::optional<TCombat> combat_;
    bool bilanEnvoye_ = false;
    int limite_ = -1;
    // Every message sent since the greeting, and how many were received: what a side that
    // comes back after a lost connection asks for again.
    std::vector<QByteArray> journal_;
    std::uint32_t recus_ = 0;
    bool reprise_ = false;       // this connection is a return: Reprise follows Bonjour
    bool attendReprise_ = false; // Bonjour came, its Reprise not yet
    bool impasseRecue_ = false;
    bool perdue_ = false;
    bool restauration_ = false; // steps read back from disk: nothing goes out, nothing is kept
    QString erreur_;
    TRaison raison_ = TRaison::Aucune;
    TControle controle_;
    std::vector<TEtape> etapes_;
};

} // namespace Reseau
