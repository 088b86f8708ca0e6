#pragma once

// One side of a game between two computers. It holds its own set-up and nothing of the
// other side's but commitments: its referee (TArbitre) sees the other side's pieces as
// hidden faces. Moves are public; a fight is settled when both sides have shown the two
// pieces involved, each checked against its commitment; at the end both show everything
// and each checks the whole game (ControlePartie). The other side is trusted for nothing:
// a message that does not read, has no place at this point, is an illegal move or a false
// reveal ends the connection with a French message (on both sides) and never changes the
// game.
//
// It knows nothing of sockets: bytes from the other side go in through Recoit, bytes for
// it come out through the sending function, so tests and the fuzzer drive it directly.
// The owner's handlers may call Joue, but must not destroy the side.

#include "game/Arbitre.h"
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
    Bilan,   // the game is over here: waiting for the other side's pieces
    Finie,   // both sides shown and the game checked
    Rompue,  // the connection was ended for a fault (Erreur says which)
};

class TPartieReseau {
public:
    using TEnvoi = std::function<void(const QByteArray&)>;

    TPartieReseau(int couleur, TEnvoi envoie);
    ~TPartieReseau();

    // This side must move now (Joue).
    std::function<void()> quandTrait;
    // A move of either side was played (fights once both pieces were shown).
    std::function<void(const TReponseArbitre&)> quandCoup;
    // The game is over and checked.
    std::function<void()> quandFin;
    // The connection ends for a fault: the French message to show.
    std::function<void(const QString&)> quandErreur;

    // Sends the greeting; then the set-up may be validated.
    void Commence();
    // The side's set-up is validated: its commitments go to the other side. False when it
    // is not a legal set-up of the side, or was validated already.
    bool Valide(const TPlacement& placement);
    // A move of this side: Verif::Permis when it was sent, the referee's refusal otherwise
    // (Verif::HorsTour when it is not this side's turn or a fight is being settled).
    int Joue(const TCoup& coup);
    // Bytes from the other side.
    void Recoit(QByteArrayView octets);
    // The connection was lost: the game stays as it is.
    void Perdue();
    // A new connection to the same other side, after a lost one: both sides greet again,
    // say how many messages they had received, and each sends again what the other missed;
    // the game goes on where it was (a side whose game is over and checked may still owe
    // the other its last messages). False when the game was ended for a fault or never
    // began. The other side must come back the same way: a side that greets as a
    // new game, or gives another game's commitments, is refused.
    bool Reprend(TEnvoi envoie);
    // Play stops after this many moves (a draw), as in the arena.
    void FixeLimite(int coups) { limite_ = coups; }

    int Couleur() const { return couleur_; }
    int CouleurAdverse() const;
    TEtat Etat() const { return etat_; }
    bool ConnexionPerdue() const { return perdue_; }
    QString Erreur() const { return erreur_; }
    TRaison Raison() const { return raison_; }
    // Whether this side may move now.
    bool AuTrait() const;
    // Null before play begins.
    const TArbitre* Arbitre() const { return arbitre_.get(); }
    // What this side knows, built from the public events only.
    const TVue& Vue() const { return vue_; }
    // The end-of-game check (once both sides have shown everything).
    const TControle& Controle() const { return controle_; }
    // Once both sides have shown everything: the start of play with both sides' real codes
    // (red to move). Nothing before.
    std::optional<TPosition> DepartComplet() const;

private:
    struct TCombat {
        TCoup coup{};
        int attaquant = Codes::CouleurAucune;
    };

    void Traite(const TMessage& m);
    void RecoitBonjour(const TMessage& m);
    void RecoitEngagements(const TMessage& m);
    void RecoitCoup(const TCoup& coup);
    void RecoitRevelation(const TRevelation& r);
    void RecoitImpasse();
    void RecoitBilan(const TMessage& m);
    void RecoitReprise(const TMessage& m);
    void DebutJeu();
    void Montre(int colonne, int ligne);
    void Applique(const TReponseArbitre& reponse);
    void Suite();
    void Verification();
    void Rompt(TRaison raison);
    void Envoie(const QByteArray& octets);

    int couleur_;
    TEnvoi envoie_;
    TLecteur lecteur_;
    TEtat etat_ = TEtat::Attente;
    bool commence_ = false;
    bool bonjourRecu_ = false;
    std::optional<TSecrets> secrets_;
    std::optional<TEngagements> engagementsAutres_;
    std::optional<TSecrets> secretsAutres_;
    std::unique_ptr<TArbitre> arbitre_;
    TVue vue_;
    // The start cell (10 × column + row) of the piece in each board cell, −1 for none:
    // it names the commitment a reveal must match.
    int origine_[Grille::NbColonnesPlateau][Grille::NbLignes];
    std::optional<TCombat> combat_;
    int limite_ = -1;
    // Every message sent since the greeting, and how many were received: what a side that
    // comes back after a lost connection asks for again.
    std::vector<QByteArray> journal_;
    std::uint32_t recus_ = 0;
    bool reprise_ = false;       // this connection is a return: Reprise follows Bonjour
    bool attendReprise_ = false; // Bonjour came, its Reprise not yet
    bool impasseRecue_ = false;
    bool perdue_ = false;
    QString erreur_;
    TRaison raison_ = TRaison::Aucune;
    TControle controle_;
};

} // namespace Reseau
