// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rencontre.h"

#include "net/Nats.h"

#include <QCoreApplication>
#include <QTimer>

namespace Reseau::Internet {

namespace {

// The kinds of sealed frames: bytes of the game, a sign of life, a farewell.
constexpr char Donnees = 'd';
// Sent when nothing else goes out: Arrive() hands no bytes on for it, but opening it restarts the
// other side's silence timer like any frame that opens.
constexpr char SigneDeVie = 's';
constexpr char Adieu = 'f';

// A handler may put another in its own place while it runs: it runs from a copy.
template <typename F, typename... A> void Appelle(const F& gestionnaire, A&&... arguments) {
    // There is no test for an empty handler here: callers check it before they come.
    const F copie = gestionnaire;
    copie(std::forward<A>(arguments)...);
}

} // namespace

// ---------------------------------------------------------------------------------------
// The carrier

TCanalNats::TCanalNats(TSceau sceau, std::function<bool(const QByteArray&)> publie, QObject* parent)
    : TCanal(parent), sceau_(std::move(sceau)), publie_(std::move(publie)),
      silence_(new QTimer(this)), signe_(new QTimer(this)) {
    age_.start();
    silence_->setSingleShot(true);
    // No farewell after a silence: the other side has not been heard for DelaiSilence, so the
    // carrier just ends on this side.
    QObject::connect(silence_, &QTimer::timeout, this, [this] { Part(false); });
    silence_->start(DelaiSilence);
    QObject::connect(signe_, &QTimer::timeout, this, [this] { Signe(); });
    signe_->start(DelaiSigne);
}

TCanalNats::~TCanalNats() = default;

void TCanalNats::Signe() {
    if (perdu_) return;
    ++scellees_;
    publie_(sceau_.Scelle(SigneDeVie, {}));
}

// Takes one sealed frame from the network. What the seal says of it decides first, then its kind;
// once the carrier is lost, nothing more is opened or handed on.
void TCanalNats::Arrive(QByteArrayView scelle) {
    if (perdu_) return;
    char genre = 0;
    QByteArray clair;
    switch (sceau_.Ouvre(scelle, &genre, &clair)) {
    case TSceau::TOuverture::Refusee:
        // The silence timer is left alone, so frames that do not open cannot keep a dead carrier
        // going.
        ++refusees_;
        return;
    case TSceau::TOuverture::Manque:
        // Frames of the game went missing: this carrier can no longer be trusted to bring
        // every byte in order; the game comes back on a new one.
        Part(true);
        return;
    case TSceau::TOuverture::Ok:
        break;
    }
    // Set only once a frame has opened, which takes the right keys. THoteInternet::Recoit relies
    // on it to keep a carrier in use against a newcomer's return.
    prouve_ = true;
    ++ouvertes_;
    silence_->start(DelaiSilence);
    if (genre == Adieu) {
        // The other side is already leaving, so no farewell goes back.
        Part(false);
        return;
    }
    if (genre == Donnees && !clair.isEmpty()) Recu(clair);
}

// Cuts the bytes into pieces of at most TailleMorceau, one sealed frame each. Were TailleMorceau
// 1000, 2500 bytes would leave as 1000, 1000 and 500. The receiver gets them piece by piece, so
// the cuts need not fall between messages.
void TCanalNats::Envoie(const QByteArray& octets) {
    if (perdu_) return;
    for (qsizetype i = 0; i < octets.size(); i += TailleMorceau, ++scellees_)
        publie_(sceau_.Scelle(Donnees, QByteArrayView(octets).sliced(i).first(
                                           std::min<qsizetype>(TailleMorceau, octets.size() - i))));
    // Data proves life as well as a sign does: the next sign is due a full DelaiSigne after this
    // sending.
    signe_->start(DelaiSigne);
}

// The one way a carrier ends, whether by silence, farewell, missing frames or the owner's wish.
// The test of perdu_ makes it work once: later calls send no second farewell and report no second
// loss.
void TCanalNats::Part(bool direAdieu) {
    if (perdu_) return;
    if (direAdieu) {
        ++scellees_;
        publie_(sceau_.Scelle(Adieu, {}));
    }
    perdu_ = true;
    silence_->stop();
    signe_->stop();
    // As a socket says it: from the event loop, not from inside a call of the owner.
    QTimer::singleShot(0, this, [this] { TCanal::Perdu(); });
}

void TCanalNats::Ferme() {
    Part(true);
}

void TCanalNats::Coupe() {
    Part(true);
}

// For an owner that is replacing this carrier. A carrier already lost skips Part()'s work but is
// still deleted, from the event loop, so the call may come from inside one of its own handlers.
// The pointer must not be kept afterwards.
void TCanalNats::Lache() {
    Oublie();
    Part(true);
    deleteLater();
}

// ---------------------------------------------------------------------------------------
// The list of open games

TListeInternet::TListeInternet(TNats& nats, QObject* parent)
    : QObject(parent), nats_(nats), minuteur_(new QTimer(this)) {
    // Listening starts before the question is asked, so that the creators' immediate answers are
    // not missed.
    abonnement_ =
        nats_.Abonne(SujetSalon(), [this](const QByteArray&, const QByteArray& d) { Recoit(d); });
    QObject::connect(minuteur_, &QTimer::timeout, this, [this] { Oublie(); });
    minuteur_->start(1000);
    Demande();
}

TListeInternet::~TListeInternet() {
    nats_.Desabonne(abonnement_);
}

void TListeInternet::Demande() {
    TCourrier q;
    q.genre = 'Q';
    nats_.Publie(SujetQuestion(), Ecrit(TLieu::Salon, q));
}

void TListeInternet::Recoit(const QByteArray& donnees) {
    const auto m = Lit(TLieu::Salon, donnees);
    if (!m) return;
    if (m->genre == 'D') {
        // A withdrawal of a game that is not in the list changes nothing and wakes no one.
        if (ouvertes_.erase(m->code) && quandChange) quandChange();
        return;
    }
    if (m->genre != 'A') return;
    auto it = ouvertes_.find(m->code);
    if (it == ouvertes_.end()) {
        // A stranger that says a thousand games does not fill the list.
        if (int(ouvertes_.size()) >= Max) return;
        it = ouvertes_.emplace(m->code, TOuverte{}).first;
        it->second.code = m->code;
    }
    it->second.nom = m->nom;
    it->second.attente = m->attente;
    // Each announcement restarts the clock that Oublie() reads; a creator that vanishes without a
    // withdrawal drops out after DelaiOubli, within about a second more.
    it->second.vue.start();
    if (quandChange) quandChange();
}

void TListeInternet::Oublie() {
    bool change = false;
    for (auto it = ouvertes_.begin(); it != ouvertes_.end();) {
        if (it->second.vue.elapsed() > DelaiOubli) {
            it = ouvertes_.erase(it);
            change = true;
        } else {
            ++it;
        }
    }
    // Told once, after the loop: the handler may then read or change the list without upsetting
    // the iterator.
    if (change && quandChange) quandChange();
}

// ---------------------------------------------------------------------------------------
// The creator

THoteInternet::THoteInternet(TNats& nats, QObject* parent)
    : QObject(parent), nats_(nats), annonce_(new QTimer(this)) {
    QObject::connect(annonce_, &QTimer::timeout, this, [this] { Annonce(); });
}

THoteInternet::~THoteInternet() {
    Retire();
    nats_.Desabonne(abonnement_);
    nats_.Desabonne(abonnementQuestion_);
}

// Opens a new game to guests. The code is drawn from the public key, which lets the guest check
// that the key it receives belongs to the code it typed. The subscriptions, offerte_ and depuis_
// must be ready before the first Annonce(), which says nothing while offerte_ is false.
void THoteInternet::Ouvre(const QString& nom) {
    cles_ = TCles::Nouvelles();
    code_ = CodeDe(cles_.publique);
    nom_ = NomPropre(nom);
    abonnement_ = nats_.Abonne(SujetHote(code_),
                               [this](const QByteArray&, const QByteArray& d) { Recoit(d); });
    // Creators answer a newcomer's question at once. The question has a subject of its own:
    // creators do not hear each other's games said.
    abonnementQuestion_ =
        nats_.Abonne(SujetQuestion(), [this](const QByteArray&, const QByteArray& d) {
            const auto m = Lit(TLieu::Salon, d);
            if (m && m->genre == 'Q' && offerte_) Annonce();
        });
    offerte_ = true;
    depuis_.start();
    Annonce();
    annonce_->start(DelaiAnnonce);
}

// Takes up a game already begun, under its known code. It is not announced, and since commencee_
// is set, first requests ('J') are told it is taken while returns ('R') are heard.
void THoteInternet::Rouvre(const QByteArray& code) {
    code_ = code;
    commencee_ = true;
    abonnement_ = nats_.Abonne(SujetHote(code_),
                               [this](const QByteArray&, const QByteArray& d) { Recoit(d); });
}

// Ends the offer but keeps the subscription to the host's subject, which still brings the game's
// frames and later returns. Accepte() and the destructor both call it; the second call does
// nothing.
void THoteInternet::Retire() {
    if (!offerte_) return;
    offerte_ = false;
    annonce_->stop();
    nats_.Desabonne(abonnementQuestion_);
    abonnementQuestion_ = 0;
    TCourrier d;
    d.genre = 'D';
    d.code = code_;
    nats_.Publie(SujetSalon(), Ecrit(TLieu::Salon, d));
}

void THoteInternet::Annonce() {
    if (!offerte_) return;
    TCourrier a;
    a.genre = 'A';
    a.code = code_;
    a.nom = nom_.isEmpty() ? QStringLiteral("?") : nom_;
    // Whole seconds, rounded down: 7900 ms of waiting is announced as 7.
    a.attente = quint32(depuis_.elapsed() / 1000);
    nats_.Publie(SujetSalon(), Ecrit(TLieu::Salon, a));
}

void THoteInternet::Repond(const QByteArray& boite, const TCourrier& m) {
    nats_.Publie(SujetInvite(code_, boite), Ecrit(TLieu::Invite, m));
}

// Builds the carrier for one guest and puts it in the place of the former one. The seal comes
// first: if the guest's key gives none, nothing is answered and the current carrier stays.
TCanalNats* THoteInternet::NouveauCanal(const TCles& cles, const TCourrier& demande) {
    auto sceau = TSceau::Hote(cles, demande.cle);
    if (!sceau) return nullptr;
    TCourrier oui;
    oui.genre = 'O';
    oui.cle = cles.publique;
    // The key must leave before any sealed frame: the guest has no carrier until it reads this
    // answer, and drops frames that come earlier.
    Repond(demande.boite, oui);
    const QByteArray sujet = SujetInvite(code_, demande.boite);
    // The subject is captured by value, so the carrier keeps writing to its own guest when boite_
    // changes. It publishes through this object, which must exist as long as it does.
    TCanalNats* canal = new TCanalNats(std::move(*sceau), [this, sujet](const QByteArray& s) {
        TCourrier t;
        t.genre = 'M';
        t.scelle = s;
        return nats_.Publie(sujet, Ecrit(TLieu::Invite, t));
    });
    // The former carrier's farewell still goes to its own guest, by the subject it captured.
    if (canal_ && canal_ != canal) canal_->Lache();
    canal_ = canal;
    boite_ = demande.boite;
    return canal;
}

void THoteInternet::Recoit(const QByteArray& donnees) {
    const auto m = Lit(TLieu::Hote, donnees);
    if (!m) return;
    if (m->genre == 'M') {
        // The box tells guests apart: late frames of a replaced carrier bear the old box and stop
        // here, before they reach the new seal.
        if (canal_ && m->boite == boite_) canal_->Arrive(m->scelle);
        return;
    }
    TCourrier pris;
    pris.genre = 'T';
    if (m->genre == 'J') {
        if (!offerte_ || attente_ || commencee_) {
            // The same guest asking again is not turned away by its own first request.
            if (attente_ && attente_->boite == m->boite) return;
            // The guest repeats its request until it is answered; a repeat that crossed the
            // acceptance must not be told that the game is taken.
            if (m->boite == boite_) return;
            Repond(m->boite, pris);
            return;
        }
        // Repeats of a refused request are dropped. The same player may still ask anew, since a
        // new request has a new box.
        if (m->boite == refusee_) return;
        // Stored before the handler runs, because the handler may call Accepte() or Refuse() at
        // once.
        attente_ = *m;
        if (quandDemande) Appelle(quandDemande, m->nom);
        return;
    }
    if (m->genre == 'R') {
        if (!commencee_) return;
        // The carrier in use stays while its other side is there, or while a newcomer has
        // had a fair moment to prove itself: a stranger who knows the code does not push out
        // the real guest.
        if (canal_ && !canal_->EstPerdu() && (canal_->Prouve() || canal_->Age() < 3000)) {
            Repond(m->boite, pris);
            return;
        }
        // Fresh keys will do here: on a return, the guest does not compare the key with the code.
        TCanalNats* canal = NouveauCanal(TCles::Nouvelles(), *m);
        if (canal && quandCanal) Appelle(quandCanal, canal);
    }
}

void THoteInternet::Accepte() {
    if (!attente_) return;
    // Emptied before the rest, so one request cannot be accepted twice or refused afterwards.
    const TCourrier demande = *std::exchange(attente_, std::nullopt);
    commencee_ = true;
    Retire();
    // These must be the keys made in Ouvre(): the guest ignores an answer whose key does not give
    // the code.
    TCanalNats* canal = NouveauCanal(cles_, demande);
    if (canal && quandCanal) Appelle(quandCanal, canal);
}

void THoteInternet::Refuse() {
    if (!attente_) return;
    const TCourrier demande = *std::exchange(attente_, std::nullopt);
    // The game stays offered, and with attente_ empty another guest can be heard.
    refusee_ = demande.boite;
    TCourrier non;
    non.genre = 'N';
    Repond(demande.boite, non);
}

// ---------------------------------------------------------------------------------------
// The guest

TInviteInternet::TInviteInternet(TNats& nats, QObject* parent)
    : QObject(parent), nats_(nats), delai_(new QTimer(this)), relance_(new QTimer(this)) {
    delai_->setSingleShot(true);
    QObject::connect(relance_, &QTimer::timeout, this, [this] {
        // The same bytes again, with the same box and key, so that the host recognises a repeat
        // and not a second guest.
        if (delai_->isActive()) nats_.Publie(SujetHote(code_), demande_);
    });
    QObject::connect(delai_, &QTimer::timeout, this, [this] {
        // A return never gives up by itself: each delay that runs out makes a new request, until
        // an answer is taken or Arrete() is called.
        if (retour_) {
            Demande();
            return;
        }
        Arrete();
        if (quandErreur)
            quandErreur(QCoreApplication::translate("Rencontre",
                                                    "Aucune partie ouverte ne répond au code %1.")
                            .arg(CodeAffiche(code_)));
    });
}

TInviteInternet::~TInviteInternet() {
    nats_.Desabonne(abonnement_);
}

void TInviteInternet::Rejoint(const QByteArray& code, const QString& nom) {
    Arrete();
    code_ = code;
    nom_ = NomPropre(nom);
    retour_ = false;
    Demande();
}

void TInviteInternet::Revient(const QByteArray& code) {
    Arrete();
    code_ = code;
    retour_ = true;
    Demande();
}

// Also cuts off the current carrier, whose frames arrive by this same subscription.
void TInviteInternet::Arrete() {
    delai_->stop();
    relance_->stop();
    if (abonnement_) nats_.Desabonne(abonnement_);
    abonnement_ = 0;
}

void TInviteInternet::Demande() {
    if (abonnement_) nats_.Desabonne(abonnement_);
    // New keys and a new box for every request: an old answer finds no one.
    cles_ = TCles::Nouvelles();
    boite_ = NouvelleBoite();
    // Subscribed before the request is published, as the answer may come at once.
    abonnement_ = nats_.Abonne(SujetInvite(code_, boite_),
                               [this](const QByteArray&, const QByteArray& d) { Recoit(d); });
    TCourrier j;
    j.genre = retour_ ? 'R' : 'J';
    j.cle = cles_.publique;
    j.boite = boite_;
    j.nom = nom_.isEmpty() ? QStringLiteral("?") : nom_;
    demande_ = Ecrit(TLieu::Hote, j);
    nats_.Publie(SujetHote(code_), demande_);
    delai_->start(retour_ ? DelaiRetour : DelaiReponse);
    // Eight parts to the delay, but never under 100 ms: a DelaiReponse of 8000 repeats each 1000
    // ms, one of 400 each 100 ms and not 50.
    if (!retour_) relance_->start(std::max(100, DelaiReponse / 8));
}

void TInviteInternet::Recoit(const QByteArray& donnees) {
    const auto m = Lit(TLieu::Invite, donnees);
    if (!m) return;
    if (m->genre == 'M') {
        if (canal_) canal_->Arrive(m->scelle);
        return;
    }
    if (!delai_->isActive()) return; // no request waits for an answer
    if (m->genre == 'O') {
        // A first meeting takes only the key the code was drawn from.
        if (!retour_ && CodeDe(m->cle) != code_) return;
        auto sceau = TSceau::Invite(cles_, m->cle);
        // The delay keeps running, so a usable answer can still come, or the time runs out as
        // usual.
        if (!sceau) return;
        delai_->stop();
        relance_->stop();
        const QByteArray sujet = SujetHote(code_);
        const QByteArray boite = boite_;
        // Box and subject are copies, since Demande() changes boite_. The host passes on only
        // frames that bear the box it accepted.
        auto* canal = new TCanalNats(std::move(*sceau), [this, sujet, boite](const QByteArray& s) {
            TCourrier t;
            t.genre = 'M';
            t.boite = boite;
            t.scelle = s;
            return nats_.Publie(sujet, Ecrit(TLieu::Hote, t));
        });
        if (canal_) canal_->Lache();
        canal_ = canal;
        if (quandCanal) Appelle(quandCanal, canal);
        return;
    }
    if (retour_) return; // asked again soon
    delai_->stop();
    // Stopped before the handler is told, so that a new Rejoint() made from it is not undone here.
    Arrete();
    if (quandErreur)
        quandErreur(
            m->genre == 'N'
                ? QCoreApplication::translate("Rencontre", "Le créateur de la partie a refusé.")
                : QCoreApplication::translate("Rencontre", "Cette partie a déjà un adversaire."));
}

} // namespace Reseau::Internet
