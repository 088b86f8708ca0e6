#include "PartieReseau.h"

namespace Reseau {

using namespace Codes;

namespace {

int Face(int couleur) {
    return couleur == CouleurRouge ? FaceRouge : FaceBleue;
}

} // namespace

TPartieReseau::TPartieReseau(int couleur, TEnvoi envoie)
    : couleur_(couleur), envoie_(std::move(envoie)), vue_(couleur) {
    for (auto& colonne : origine_)
        for (int& o : colonne) o = -1;
}

TPartieReseau::~TPartieReseau() = default;

int TPartieReseau::CouleurAdverse() const {
    return couleur_ == CouleurRouge ? CouleurBleue : CouleurRouge;
}

bool TPartieReseau::AuTrait() const {
    return etat_ == TEtat::Jeu && !combat_ && arbitre_->Trait() == couleur_;
}

void TPartieReseau::Envoie(const QByteArray& octets) {
    // The greetings and the refusals belong to one connection; the rest is the game's.
    const auto type = TType(octets.size() > 4 ? octets[4] : 0);
    const bool duJeu = type != TType::Bonjour && type != TType::Reprise && type != TType::Erreur;
    if (duJeu) journal_.push_back(octets);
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
    Envoie(Bonjour(couleur_, TAleat{}));
}

bool TPartieReseau::Valide(const TPlacement& placement) {
    if (!commence_ || secrets_ || etat_ != TEtat::Attente) return false;
    TPosition p = TPosition::Nouvelle();
    PosePlacement(p, couleur_, placement);
    if (!PlacementLegal(p, couleur_)) return false;
    secrets_ = TireSecrets(placement);
    Envoie(Engagements(Engage(couleur_, *secrets_)));
    if (engagementsAutres_) DebutJeu();
    return true;
}

int TPartieReseau::Joue(const TCoup& coup) {
    if (!AuTrait()) return Verif::HorsTour;
    const int v = arbitre_->Verifie(couleur_, coup);
    if (v != Verif::Permis) return v;
    Envoie(Coup(coup));
    if (arbitre_->Position().Case(coup.colonneArrivee, coup.ligneArrivee) != Vide) {
        // A fight: this side shows its piece at once; the other side's comes back.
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
    if (etat_ == TEtat::Rompue) return;
    for (const TMessage& m : lecteur_.Ajoute(octets)) {
        Traite(m);
        if (etat_ == TEtat::Rompue) return;
    }
    if (lecteur_.Faute() != TRaison::Aucune) Rompt(lecteur_.Faute());
}

void TPartieReseau::Perdue() {
    perdue_ = true;
    if (etat_ == TEtat::Rompue || etat_ == TEtat::Finie) return;
    if (quandErreur)
        quandErreur(QStringLiteral("La connexion avec l'autre ordinateur est perdue."));
}

bool TPartieReseau::Reprend(TEnvoi envoie) {
    if (!commence_ || etat_ == TEtat::Rompue) return false;
    envoie_ = std::move(envoie);
    lecteur_ = TLecteur{};
    bonjourRecu_ = false;
    attendReprise_ = false;
    reprise_ = true;
    perdue_ = false;
    Envoie(Bonjour(couleur_, TAleat{}));
    Envoie(
        Reprise(recus_, secrets_ ? Identite(Engage(couleur_, *secrets_)) : TIdentite{}, TPreuve{}));
    return true;
}

void TPartieReseau::RecoitReprise(const TMessage& m) {
    if (!attendReprise_ || m.recus > journal_.size()) return Rompt(TRaison::Inattendu);
    if (engagementsAutres_ && m.identite != Identite(*engagementsAutres_))
        return Rompt(TRaison::Inattendu);
    attendReprise_ = false;
    for (std::size_t i = m.recus; i < journal_.size(); ++i)
        if (envoie_) envoie_(journal_[i]);
}

void TPartieReseau::Traite(const TMessage& m) {
    if (m.type == TType::Erreur) {
        // The other side ends the connection: nothing is sent back.
        etat_ = TEtat::Rompue;
        raison_ = m.raison;
        erreur_ = TexteRecu(m.raison);
        if (quandErreur) quandErreur(erreur_);
        return;
    }
    if (!bonjourRecu_ && m.type != TType::Bonjour) return Rompt(TRaison::Inattendu);
    if (attendReprise_ != (m.type == TType::Reprise)) return Rompt(TRaison::Inattendu);
    if (m.type != TType::Bonjour && m.type != TType::Reprise) ++recus_;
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
    case TType::Erreur:
        break;
    }
}

void TPartieReseau::RecoitBonjour(const TMessage& m) {
    if (bonjourRecu_ || m.couleur != CouleurAdverse()) return Rompt(TRaison::Inattendu);
    bonjourRecu_ = true;
    attendReprise_ = reprise_;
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
        combat_ = TCombat{coup, adverse};
        Montre(coup.colonneArrivee, coup.ligneArrivee);
        return;
    }
    Applique(arbitre_->Joue(adverse, coup));
    Suite();
}

void TPartieReseau::RecoitRevelation(const TRevelation& r) {
    if (etat_ != TEtat::Jeu || !combat_) return Rompt(TRaison::Inattendu);
    const TCoup coup = combat_->coup;
    // The other side's piece in the fight: the attacker when it moved, the defender else.
    const bool attaque = combat_->attaquant != couleur_;
    const int colonne = attaque ? coup.colonneDepart : coup.colonneArrivee;
    const int ligne = attaque ? coup.ligneDepart : coup.ligneArrivee;
    if (r.cellule != origine_[colonne][ligne] || !Verifie(*engagementsAutres_, CouleurAdverse(), r))
        return Rompt(TRaison::Mensonge);
    // A rank that contradicts one shown before, or an attacker that could not have made
    // its move (a bomb, or a piece other than a scout that went further than one cell).
    TArbitre essai = *arbitre_;
    if (!essai.Revele(colonne, ligne, r.code)) return Rompt(TRaison::Mensonge);
    const TReponseArbitre reponse = essai.Joue(combat_->attaquant, coup);
    if (reponse.verification != Verif::Permis) return Rompt(TRaison::Mensonge);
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
    if ((etat_ == TEtat::Bilan || etat_ == TEtat::Jeu) && !combat_ &&
        arbitre_->Fin() == TFinPartie::Blocage && arbitre_->Vainqueur() == couleur_)
        return;
    if (etat_ != TEtat::Jeu || combat_ || arbitre_->Trait() != adverse)
        return Rompt(TRaison::Inattendu);
    if (!arbitre_->Impasse(adverse)) return Rompt(TRaison::Mensonge);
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

void TPartieReseau::Applique(const TReponseArbitre& reponse) {
    const TCoup& c = reponse.enregistrement.coup;
    int& depart = origine_[c.colonneDepart][c.ligneDepart];
    int& arrivee = origine_[c.colonneArrivee][c.ligneArrivee];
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

void TPartieReseau::Suite() {
    if (etat_ != TEtat::Jeu || combat_) return;
    const bool limite = limite_ >= 0 && int(arbitre_->Coups().size()) >= limite_;
    if (arbitre_->Fin() == TFinPartie::EnCours && !limite) {
        if (arbitre_->Trait() == couleur_ && quandTrait) quandTrait();
        return;
    }
    // This side's own blockage is known only here: it says so before it shows everything.
    if (!limite && arbitre_->Fin() == TFinPartie::Blocage && arbitre_->Vainqueur() != couleur_)
        Envoie(Impasse());
    etat_ = TEtat::Bilan;
    Envoie(Bilan(*secrets_));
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
    etat_ = TEtat::Finie;
    if (quandFin) quandFin();
}

void TPartieReseau::Rompt(TRaison raison) {
    if (etat_ == TEtat::Rompue) return;
    etat_ = TEtat::Rompue;
    raison_ = raison;
    erreur_ = Texte(raison);
    Envoie(Reseau::Erreur(raison));
    if (quandErreur) quandErreur(erreur_);
}

} // namespace Reseau
