// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartieReseau.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <cstring>

namespace Reseau {

using namespace Codes;

namespace {

int Face(int couleur) {
    return couleur == CouleurRouge ? FaceRouge : FaceBleue;
}

TAleat AleatSysteme() {
    quint32 mots[TailleAleat / 4];
    QRandomGenerator::system()->fillRange(mots);
    TAleat a{};
    std::memcpy(a.data(), mots, TailleAleat);
    return a;
}

QByteArray Octets(const auto& tableau) {
    return QByteArray(reinterpret_cast<const char*>(tableau.data()), qsizetype(tableau.size()));
}

// The file a side keeps of its game: a signature, the version of the layout, the side's
// colour, the move limit, the owner's note, then each step (its kind, its length, its
// bytes), and the SHA-256 of all that, so that a damaged file is told as such.
constexpr char SignatureFichier[4] = {'K', 'T', 'R', 'S'};
constexpr int VersionFichier = 1;
constexpr int NoteMax = 1024;
constexpr int EtapesMax = 200000;
constexpr int TailleSecrets = NbPiecesParCamp * (1 + TailleSel);

void AjouteEntier(QByteArray& o, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) o.append(char((n >> (8 * i)) & 0xFF));
}

bool LitEntier(QByteArrayView o, qsizetype& i, std::uint32_t& n) {
    if (o.size() - i < 4) return false;
    n = 0;
    for (int k = 0; k < 4; ++k) n |= std::uint32_t(std::uint8_t(o[i + k])) << (8 * k);
    i += 4;
    return true;
}

QByteArray EcritSecrets(const TSecrets& secrets) {
    QByteArray o;
    for (const TSecret& s : secrets) {
        o.append(char(s.code));
        o.append(reinterpret_cast<const char*>(s.sel.data()), TailleSel);
    }
    return o;
}

} // namespace

TPartieReseau::TPartieReseau(int couleur, TEnvoi envoie, std::function<TAleat()> aleat)
    : couleur_(couleur), envoie_(std::move(envoie)),
      tireAleat_(aleat ? std::move(aleat) : AleatSysteme), vue_(couleur) {
    for (auto& colonne : origine_)
        for (int& o : colonne) o = -1;
    montre_.fill(Vide);
}

TPartieReseau::~TPartieReseau() = default;

int TPartieReseau::CouleurAdverse() const {
    return couleur_ == CouleurRouge ? CouleurBleue : CouleurRouge;
}

bool TPartieReseau::AuTrait() const {
    return etat_ == TEtat::Jeu && !combat_ && arbitre_->Trait() == couleur_;
}

bool TPartieReseau::EnCours() const {
    return arbitre_ && (etat_ == TEtat::Jeu || etat_ == TEtat::Bilan);
}

bool TPartieReseau::AttendReponse() const {
    if (!EnCours() || perdue_) return false;
    if (RepriseEnAttente()) return true;
    // In a fight each side's reveal follows the move at once; at the end each side's pieces
    // follow the game's end, or the other side's pieces.
    if (combat_) return true;
    return etat_ == TEtat::Bilan && !secretsAutres_;
}

void TPartieReseau::Garde(char genre, QByteArray octets) {
    etapes_.push_back({genre, std::move(octets)});
}

void TPartieReseau::Envoie(const QByteArray& octets) {
    // The greetings and the refusals belong to one connection; the rest is the game's.
    const auto type = TType(octets.size() > 4 ? octets[4] : 0);
    const bool duJeu = type != TType::Bonjour && type != TType::Reprise && type != TType::Erreur;
    if (duJeu) journal_.push_back(octets);
    if (restauration_) return;
    // On a return, the game's messages wait until the other side has said how many it had:
    // RecoitReprise sends them then, after those it missed and in their order, and only once.
    if (duJeu && RepriseEnAttente()) return;
    if (envoie_) envoie_(octets);
}

bool TPartieReseau::RepriseEnAttente() const {
    return reprise_ && (!bonjourRecu_ || attendReprise_);
}

void TPartieReseau::Commence() {
    if (commence_) return;
    commence_ = true;
    aleat_ = tireAleat_();
    Garde('C', Octets(aleat_));
    // The other side's greeting may have come first (the host reads its guest's before it
    // answers).
    if (bonjourRecu_) CalculeSecret();
    Envoie(Bonjour(couleur_, aleat_));
}

bool TPartieReseau::Valide(const TPlacement& placement, const std::optional<TSecrets>& secrets) {
    if (!commence_ || secrets_ || etat_ != TEtat::Attente) return false;
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, couleur_, placement);
    if (!PlacementLegal(p, couleur_)) return false;
    if (secrets && PlacementDe(*secrets) != placement) return false;
    secrets_ = secrets ? *secrets : TireSecrets(placement);
    Garde('V', EcritSecrets(*secrets_));
    Envoie(Engagements(Engage(couleur_, *secrets_)));
    if (engagementsAutres_) DebutJeu();
    return true;
}

int TPartieReseau::Joue(const TCoup& coup) {
    if (!AuTrait()) return Verif::HorsTour;
    const int v = arbitre_->Verifie(couleur_, coup);
    if (v != Verif::Permis) return v;
    Garde('J', Coup(coup).sliced(5));
    Envoie(Coup(coup));
    if (arbitre_->Position().Case(coup.colonneArrivee, coup.ligneArrivee) != Vide) {
        // A fight: the attacker shows its piece first; the defender's comes back once the
        // other side has checked it.
        combat_ = TCombat{coup, couleur_};
        Montre(coup.colonneDepart, coup.ligneDepart);
        return Verif::Permis;
    }
    Applique(arbitre_->Joue(couleur_, coup));
    Suite();
    return Verif::Permis;
}

void TPartieReseau::Montre(int colonne, int ligne) {
    const int cellule = origine_[colonne][ligne];
    const TSecret& s = (*secrets_)[std::size_t(IndiceDepart(couleur_, cellule))];
    Envoie(Revelation({cellule, s.code, s.sel}));
}

void TPartieReseau::Recoit(QByteArrayView octets) {
    auto fini = [this] { return etat_ == TEtat::Rompue || (perdue_ && !restauration_); };
    if (fini()) return;
    for (const TMessage& m : lecteur_.Ajoute(octets)) {
        Traite(m);
        if (fini()) return;
    }
    if (lecteur_.Faute() == TRaison::Aucune || etat_ == TEtat::Finie || etat_ == TEtat::Forfait)
        return;
    Faute(lecteur_.Faute());
}

void TPartieReseau::Faute(TRaison raison) {
    // Before a return has proved the game, a fault only costs the connection.
    if (RepriseEnAttente())
        Refuse(raison);
    else
        Rompt(raison);
}

void TPartieReseau::Perdue() {
    perdue_ = true;
    if (etat_ == TEtat::Rompue || etat_ == TEtat::Finie || etat_ == TEtat::Forfait) return;
    if (quandErreur)
        quandErreur(QCoreApplication::translate(
            "TPartieReseau", "La connexion avec l'autre ordinateur est perdue."));
}

bool TPartieReseau::Reprend(TEnvoi envoie) {
    // A game over may still owe the other side its last messages; one ended for a fault
    // owes nothing, and a game whose secret was never agreed cannot be proved.
    if (!commence_ || etat_ == TEtat::Rompue || !secret_) return false;
    envoie_ = std::move(envoie);
    lecteur_ = TLecteur{};
    bonjourRecu_ = false;
    attendReprise_ = false;
    reprise_ = true;
    perdue_ = false;
    aleat_ = tireAleat_();
    Envoie(Bonjour(couleur_, aleat_));
    return true;
}

TIdentite TPartieReseau::Nom() const {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData("KTRV nom");
    h.addData(Octets(*secret_));
    const QByteArray r = h.result();
    TIdentite id{};
    std::copy(r.begin(), r.begin() + qsizetype(id.size()), id.begin());
    return id;
}

TPreuve TPartieReseau::Preuve(int couleur, const TAleat& sien, const TAleat& autre) const {
    // Bound to both sides' random bytes of this connection: a proof heard once is worth
    // nothing on another connection.
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, Octets(*secret_));
    code.addData("KTRV reprise");
    const char c = char(couleur);
    code.addData(&c, 1);
    code.addData(Octets(autre));
    code.addData(Octets(sien));
    const QByteArray r = code.result();
    TPreuve p{};
    std::copy(r.begin(), r.end(), p.begin());
    return p;
}

void TPartieReseau::RecoitReprise(const TMessage& m) {
    if (!attendReprise_) return Refuse(TRaison::Inattendu);
    // Compared whole, in a time that does not tell how much of it was right.
    const TPreuve attendue = Preuve(CouleurAdverse(), aleatAutre_, aleat_);
    std::uint8_t difference = 0;
    for (int i = 0; i < TaillePreuve; ++i)
        difference |= attendue[std::size_t(i)] ^ m.preuve[std::size_t(i)];
    if (m.identite != Nom() || difference != 0) return Refuse(TRaison::Etranger);
    if (m.recus > journal_.size()) return Rompt(TRaison::Inattendu);
    attendReprise_ = false;
    for (std::size_t i = m.recus; i < journal_.size(); ++i)
        if (envoie_) envoie_(journal_[i]);
    // A claim made while the other side was away is told when it comes back.
    if (conclusion_ == TConclusion::Silence && envoie_) envoie_(Reseau::Erreur(TRaison::Delai));
}

void TPartieReseau::Traite(const TMessage& m) {
    // A game over has nothing more to hear but a return's greeting and count.
    const bool finie = etat_ == TEtat::Finie || etat_ == TEtat::Forfait;
    if (finie && m.type != TType::Bonjour && m.type != TType::Reprise) return;
    if (m.type == TType::Erreur) {
        if (RepriseEnAttente()) {
            // The other end refused this connection: the game waits as it was.
            perdue_ = true;
            envoie_ = {};
            erreur_ = TexteRecu(m.raison);
            if (quandRefus) quandRefus(erreur_);
            return;
        }
        // The other side ends the game: nothing is sent back.
        raison_ = m.raison;
        erreur_ = TexteRecu(m.raison);
        Conclut(TEtat::Rompue, TConclusion::Faute, CouleurAucune);
        if (quandErreur) quandErreur(erreur_);
        return;
    }
    if ((!bonjourRecu_ && m.type != TType::Bonjour) || attendReprise_ != (m.type == TType::Reprise))
        return Faute(TRaison::Inattendu);
    if (m.type != TType::Bonjour && m.type != TType::Reprise) {
        ++recus_;
        Garde('R', Ecrit(m));
    }
    switch (m.type) {
    case TType::Bonjour:
        return RecoitBonjour(m);
    case TType::Engagements:
        return RecoitEngagements(m);
    case TType::Coup:
        return RecoitCoup(m.coup);
    case TType::Revelation:
        return RecoitRevelation(m.revelation);
    case TType::Impasse:
        return RecoitImpasse();
    case TType::Bilan:
        return RecoitBilan(m);
    case TType::Reprise:
        return RecoitReprise(m);
    case TType::Abandon:
        return RecoitAbandon();
    case TType::Erreur:
        break;
    }
}

void TPartieReseau::RecoitBonjour(const TMessage& m) {
    if (bonjourRecu_ || m.couleur != CouleurAdverse()) {
        if (reprise_) return Refuse(TRaison::Inattendu);
        return Rompt(TRaison::Inattendu);
    }
    bonjourRecu_ = true;
    aleatAutre_ = m.aleat;
    if (reprise_) {
        // A return: this side proves that it is the same game, bound to this connection.
        attendReprise_ = true;
        if (envoie_ && !restauration_)
            envoie_(Reprise(recus_, Nom(), Preuve(couleur_, aleat_, aleatAutre_)));
        return;
    }
    Garde('R', Ecrit(m));
    if (commence_) CalculeSecret();
}

void TPartieReseau::CalculeSecret() {
    // The random bytes of both greetings of the game's first connection: nobody but the two
    // sides heard both, so a stranger cannot prove that it is one of them.
    const TAleat& rouge = couleur_ == CouleurRouge ? aleat_ : aleatAutre_;
    const TAleat& bleu = couleur_ == CouleurRouge ? aleatAutre_ : aleat_;
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData("KTRV partie");
    h.addData(Octets(rouge));
    h.addData(Octets(bleu));
    std::array<std::uint8_t, 32> s{};
    const QByteArray r = h.result();
    std::copy(r.begin(), r.end(), s.begin());
    secret_ = s;
}

void TPartieReseau::RecoitEngagements(const TMessage& m) {
    if (engagementsAutres_ || etat_ != TEtat::Attente) return Rompt(TRaison::Inattendu);
    engagementsAutres_ = m.engagements;
    if (secrets_) DebutJeu();
}

void TPartieReseau::DebutJeu() {
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, couleur_, PlacementDe(*secrets_));
    const int adverse = CouleurAdverse();
    for (int i = 0; i < NbPiecesParCamp; ++i) {
        const int cellule = CelluleDepart(adverse, i);
        p.FixeCase(cellule / 10, cellule % 10, Face(adverse));
    }
    for (int couleur : {CouleurRouge, CouleurBleue})
        for (int i = 0; i < NbPiecesParCamp; ++i) {
            const int cellule = CelluleDepart(couleur, i);
            origine_[cellule / 10][cellule % 10] = cellule;
        }
    p.Joueur = JoueurRouge;
    arbitre_ = std::make_unique<TArbitre>(p);
    vue_ = TVue::Initiale(p, couleur_);
    for (int i = 0; i < NbPiecesParCamp; ++i) {
        const int cellule = CelluleDepart(adverse, i);
        vue_.PoseEnnemie(cellule / 10, cellule % 10);
    }
    etat_ = TEtat::Jeu;
    Suite();
}

void TPartieReseau::RecoitCoup(const TCoup& coup) {
    if (etat_ != TEtat::Jeu || combat_) return Rompt(TRaison::Inattendu);
    const int adverse = CouleurAdverse();
    // Out of turn, illegal as far as this side can tell, or a piece of this side.
    if (arbitre_->Verifie(adverse, coup) != Verif::Permis) return Rompt(TRaison::CoupIllegal);
    if (arbitre_->Position().Case(coup.colonneArrivee, coup.ligneArrivee) != Vide) {
        // A fight: the attacker's piece comes next; this side shows its own only after it.
        combat_ = TCombat{coup, adverse};
        return;
    }
    Applique(arbitre_->Joue(adverse, coup));
    Suite();
}

bool TPartieReseau::RevelationPossible(int colonne, int ligne, const TRevelation& r) const {
    const int origine = origine_[colonne][ligne];
    if (origine < 0 || r.cellule != origine) return false;
    if (!Verifie(*engagementsAutres_, CouleurAdverse(), r)) return false;
    const int type = Type(r.code);
    const auto o = std::size_t(origine);
    // A piece that ever moved is neither a bomb nor a flag; one that ever went further than
    // one cell in a move is a scout.
    if (bouge_[o] && (type == Bombe || type == Drapeau)) return false;
    if (loin_[o] && type != Eclaireur) return false;
    // A rank shown once stays that piece's rank.
    if (montre_[o] != Vide) return montre_[o] == r.code;
    // No army holds more pieces of a kind than it started with.
    int memes = 0;
    for (std::size_t i = 0; i < montre_.size(); ++i)
        if (i != o && montre_[i] == r.code) ++memes;
    return memes < NbParType[type];
}

void TPartieReseau::RecoitRevelation(const TRevelation& r) {
    if (etat_ != TEtat::Jeu || !combat_) return Rompt(TRaison::Inattendu);
    const TCoup coup = combat_->coup;
    // The other side's piece in the fight: the attacker when it moved, the defender else.
    const bool attaque = combat_->attaquant != couleur_;
    const int colonne = attaque ? coup.colonneDepart : coup.colonneArrivee;
    const int ligne = attaque ? coup.ligneDepart : coup.ligneArrivee;
    if (!RevelationPossible(colonne, ligne, r)) return Rompt(TRaison::Mensonge);
    // An attacker that could not have made its move with the rank it shows (a bomb, or a
    // piece other than a scout that struck from further than one cell).
    TArbitre essai = *arbitre_;
    if (!essai.Revele(colonne, ligne, r.code)) return Rompt(TRaison::Mensonge);
    const TReponseArbitre reponse = essai.Joue(combat_->attaquant, coup);
    if (reponse.verification != Verif::Permis) return Rompt(TRaison::Mensonge);
    montre_[std::size_t(origine_[colonne][ligne])] = r.code;
    // The attacker's piece was shown and checked: now the defender shows its own.
    if (attaque) Montre(coup.colonneArrivee, coup.ligneArrivee);
    *arbitre_ = essai;
    combat_.reset();
    Applique(reponse);
    Suite();
}

void TPartieReseau::RecoitImpasse() {
    const int adverse = CouleurAdverse();
    if (impasseRecue_) return Rompt(TRaison::Inattendu);
    impasseRecue_ = true;
    // This side may have seen it already, when it knows every piece the other side has.
    if (etat_ == TEtat::Bilan && !combat_ && arbitre_->Fin() == TFinPartie::Blocage &&
        arbitre_->Vainqueur() == couleur_)
        return;
    if (etat_ != TEtat::Jeu || combat_ || arbitre_->Trait() != adverse)
        return Rompt(TRaison::Inattendu);
    if (!arbitre_->Impasse(adverse)) return Rompt(TRaison::Mensonge);
    // The claim is proved by the pieces that the other side shows now, before this side
    // shows any.
    Suite();
}

void TPartieReseau::RecoitBilan(const TMessage& m) {
    if (etat_ != TEtat::Bilan || secretsAutres_) return Rompt(TRaison::Inattendu);
    const int adverse = CouleurAdverse();
    TSecrets secrets{};
    for (int i = 0; i < NbPiecesParCamp; ++i) {
        const TSecret& s = m.bilan[std::size_t(i)];
        if (!Verifie(*engagementsAutres_, adverse, {CelluleDepart(adverse, i), s.code, s.sel}))
            return Rompt(TRaison::Mensonge);
        secrets[std::size_t(i)] = s;
    }
    secretsAutres_ = secrets;
    Verification();
}

void TPartieReseau::RecoitAbandon() {
    if (!EnCours()) return Rompt(TRaison::Inattendu);
    Conclut(TEtat::Forfait, TConclusion::Abandon, couleur_);
    if (quandFin) quandFin();
}

void TPartieReseau::Applique(const TReponseArbitre& reponse) {
    const TCoup& c = reponse.enregistrement.coup;
    int& depart = origine_[c.colonneDepart][c.ligneDepart];
    int& arrivee = origine_[c.colonneArrivee][c.ligneArrivee];
    if (depart >= 0) {
        bouge_[std::size_t(depart)] = true;
        if (std::abs(c.colonneArrivee - c.colonneDepart) +
                std::abs(c.ligneArrivee - c.ligneDepart) >
            1)
            loin_[std::size_t(depart)] = true;
    }
    const TIssue& issue = reponse.issue;
    if (!issue.attaque || issue.combat == Combat::Gagne || issue.drapeauPris) {
        arrivee = depart;
    } else if (issue.combat == Combat::Egalite) {
        arrivee = -1;
    }
    depart = -1;
    vue_.Applique(reponse.evenement);
    if (quandCoup) quandCoup(reponse);
}

int TPartieReseau::Terminateur() const {
    // The side that cannot move ends the game by saying so; otherwise the last move did
    // (a flag taken, or the move limit reached).
    if (arbitre_->Fin() == TFinPartie::Blocage)
        return arbitre_->Vainqueur() == CouleurRouge ? CouleurBleue : CouleurRouge;
    if (arbitre_->Coups().empty()) return CouleurRouge;
    return Codes::Couleur(arbitre_->Coups().back().piece);
}

void TPartieReseau::Suite() {
    if (etat_ != TEtat::Jeu || combat_) return;
    const bool limite = limite_ >= 0 && int(arbitre_->Coups().size()) >= limite_;
    if (arbitre_->Fin() == TFinPartie::EnCours && !limite) {
        if (arbitre_->Trait() == couleur_ && quandTrait) quandTrait();
        return;
    }
    etat_ = TEtat::Bilan;
    // The side that ended the game shows everything first; the other checks the whole game
    // before it shows anything.
    if (Terminateur() != couleur_) return;
    // This side's own blockage is known only here: it says so, and its pieces prove it.
    if (!limite && arbitre_->Fin() == TFinPartie::Blocage) Envoie(Impasse());
    Envoie(Bilan(*secrets_));
    bilanEnvoye_ = true;
}

std::optional<TPosition> TPartieReseau::DepartComplet() const {
    if (!secrets_ || !secretsAutres_) return std::nullopt;
    TPosition depart = TPosition::Nouvelle();
    PosePlacement(depart, couleur_, PlacementDe(*secrets_));
    PosePlacement(depart, CouleurAdverse(), PlacementDe(*secretsAutres_));
    depart.Joueur = JoueurRouge;
    return depart;
}

void TPartieReseau::Verification() {
    const TPosition depart = *DepartComplet();
    const bool limite = limite_ >= 0 && int(arbitre_->Coups().size()) >= limite_;
    controle_ =
        ControlePartie(depart, arbitre_->Coups(), limite ? TFinPartie::EnCours : arbitre_->Fin(),
                       arbitre_->Vainqueur());
    if (controle_.defaut != TDefaut::Aucun) return Rompt(TRaison::Mensonge);
    // Everything the other side showed holds: now this side shows its own.
    if (!bilanEnvoye_) {
        Envoie(Bilan(*secrets_));
        bilanEnvoye_ = true;
    }
    Conclut(TEtat::Finie, TConclusion::Verifiee, limite ? CouleurAucune : arbitre_->Vainqueur());
    if (quandFin) quandFin();
}

bool TPartieReseau::Abandonne() {
    if (!EnCours()) return false;
    Garde('A', {});
    Envoie(Reseau::Abandon());
    Conclut(TEtat::Forfait, TConclusion::Abandon, CouleurAdverse());
    if (quandFin) quandFin();
    return true;
}

bool TPartieReseau::Reclame() {
    if (!EnCours()) return false;
    Garde('F', {});
    // Told once, if the other side is there to hear it; never sent again on a return.
    if (envoie_ && !perdue_ && !restauration_) envoie_(Reseau::Erreur(TRaison::Delai));
    raison_ = TRaison::Delai;
    erreur_ = Texte(TRaison::Delai);
    Conclut(TEtat::Forfait, TConclusion::Silence, couleur_);
    if (quandFin) quandFin();
    return true;
}

void TPartieReseau::Conclut(TEtat etat, TConclusion conclusion, int gagnant) {
    etat_ = etat;
    conclusion_ = conclusion;
    gagnant_ = gagnant;
    combat_.reset();
}

void TPartieReseau::Rompt(TRaison raison) {
    if (etat_ == TEtat::Rompue || etat_ == TEtat::Forfait || etat_ == TEtat::Finie) return;
    // Once play has begun, the side at fault loses the game.
    const bool enJeu = EnCours();
    raison_ = raison;
    erreur_ = Texte(raison);
    if (enJeu) erreur_ += QCoreApplication::translate("TPartieReseau", " La partie vous revient.");
    Conclut(TEtat::Rompue, TConclusion::Faute, enJeu ? couleur_ : CouleurAucune);
    Envoie(Reseau::Erreur(raison));
    if (quandErreur) quandErreur(erreur_);
}

void TPartieReseau::Refuse(TRaison raison) {
    // The connection is dropped; the game is left exactly as it was, waiting for its own
    // other side.
    if (envoie_ && !restauration_) envoie_(Reseau::Erreur(raison));
    envoie_ = {};
    perdue_ = true;
    lecteur_ = TLecteur{};
    const QString texte = Texte(TRaison::Etranger);
    if (quandRefus) quandRefus(texte);
}

QByteArray TPartieReseau::Sauvegarde(const QByteArray& note) const {
    QByteArray o(SignatureFichier, 4);
    o.append(char(VersionFichier));
    o.append(char(couleur_));
    AjouteEntier(o, std::uint32_t(limite_));
    const QByteArray n = note.left(NoteMax);
    AjouteEntier(o, std::uint32_t(n.size()));
    o.append(n);
    AjouteEntier(o, std::uint32_t(etapes_.size()));
    for (const TEtape& e : etapes_) {
        o.append(e.genre);
        AjouteEntier(o, std::uint32_t(e.octets.size()));
        o.append(e.octets);
    }
    o.append(QCryptographicHash::hash(o, QCryptographicHash::Sha256));
    return o;
}

std::unique_ptr<TPartieReseau> TPartieReseau::Restaure(QByteArrayView octets, TEnvoi envoie,
                                                       QByteArray* note, QString* erreur) {
    auto refus = [erreur](const QString& pourquoi) -> std::unique_ptr<TPartieReseau> {
        if (erreur)
            *erreur = QCoreApplication::translate(
                          "TPartieReseau",
                          "La partie en réseau gardée sur le disque ne se relit pas : %1.")
                          .arg(pourquoi);
        return nullptr;
    };
    constexpr int Empreinte = 32;
    if (octets.size() < 18 + Empreinte || std::memcmp(octets.data(), SignatureFichier, 4))
        return refus(
            QCoreApplication::translate("TPartieReseau", "ce n'est pas une partie de ce jeu"));
    const QByteArrayView corps = octets.first(octets.size() - Empreinte);
    if (QCryptographicHash::hash(corps, QCryptographicHash::Sha256) !=
        octets.sliced(corps.size()).toByteArray())
        return refus(QCoreApplication::translate("TPartieReseau", "le fichier est abîmé"));
    if (std::uint8_t(octets[4]) != VersionFichier)
        return refus(
            QCoreApplication::translate("TPartieReseau", "il vient d'une autre version du jeu"));
    const int couleur = std::uint8_t(octets[5]);
    if (couleur != CouleurRouge && couleur != CouleurBleue)
        return refus(QCoreApplication::translate("TPartieReseau", "le camp n'existe pas"));
    qsizetype i = 6;
    std::uint32_t limite = 0, taille = 0, nombre = 0;
    if (!LitEntier(corps, i, limite) || !LitEntier(corps, i, taille) || taille > NoteMax ||
        corps.size() - i < qsizetype(taille))
        return refus(QCoreApplication::translate("TPartieReseau", "le fichier est abîmé"));
    const QByteArray laNote = corps.sliced(i, taille).toByteArray();
    i += taille;
    if (!LitEntier(corps, i, nombre) || nombre > EtapesMax)
        return refus(QCoreApplication::translate("TPartieReseau", "le fichier est abîmé"));

    auto p = std::make_unique<TPartieReseau>(couleur, TEnvoi{});
    p->restauration_ = true;
    p->limite_ = int(std::int32_t(limite));
    for (std::uint32_t k = 0; k < nombre; ++k) {
        if (corps.size() - i < 5)
            return refus(QCoreApplication::translate("TPartieReseau", "le fichier est abîmé"));
        const char genre = corps[i++];
        std::uint32_t n = 0;
        LitEntier(corps, i, n);
        if (n > std::uint32_t(4 + TailleMax) || corps.size() - i < qsizetype(n))
            return refus(QCoreApplication::translate("TPartieReseau", "le fichier est abîmé"));
        const QByteArrayView e = corps.sliced(i, n);
        i += n;
        bool ok = true;
        switch (genre) {
        case 'C': {
            if (n != TailleAleat || p->commence_)
                return refus(QCoreApplication::translate("TPartieReseau", "étape illisible"));
            TAleat a{};
            std::memcpy(a.data(), e.data(), TailleAleat);
            p->tireAleat_ = [a] { return a; };
            p->Commence();
            break;
        }
        case 'V': {
            if (n != TailleSecrets)
                return refus(QCoreApplication::translate("TPartieReseau", "étape illisible"));
            TSecrets s{};
            for (int j = 0; j < NbPiecesParCamp; ++j) {
                s[std::size_t(j)].code = std::uint8_t(e[j * (1 + TailleSel)]);
                std::memcpy(s[std::size_t(j)].sel.data(), e.data() + j * (1 + TailleSel) + 1,
                            TailleSel);
            }
            ok = p->Valide(PlacementDe(s), s);
            break;
        }
        case 'J': {
            if (n != 4)
                return refus(QCoreApplication::translate("TPartieReseau", "étape illisible"));
            TMessage m;
            ok = LitCorps(Coup({}).sliced(4, 1) + e.toByteArray(), m) &&
                 p->Joue(m.coup) == Verif::Permis;
            break;
        }
        case 'A':
            ok = n == 0 && p->Abandonne();
            break;
        case 'F':
            ok = n == 0 && p->Reclame();
            break;
        case 'R': {
            const std::size_t avant = p->etapes_.size();
            p->Recoit(e);
            // One whole message, taken into the game.
            ok = p->etapes_.size() == avant + 1 && p->lecteur_.EnAttente() == 0;
            break;
        }
        default:
            ok = false;
        }
        if (!ok)
            return refus(
                QCoreApplication::translate("TPartieReseau", "étape %1 impossible").arg(k + 1));
    }
    if (i != corps.size())
        return refus(QCoreApplication::translate("TPartieReseau", "le fichier est abîmé"));
    p->restauration_ = false;
    p->tireAleat_ = AleatSysteme;
    p->envoie_ = std::move(envoie);
    p->perdue_ = true;
    if (note) *note = laNote;
    return p;
}

} // namespace Reseau
