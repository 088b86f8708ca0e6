// SPDX-License-Identifier: GPL-3.0-or-later
#include "LienInternet.h"

#include "net/Nats.h"
#include "net/Rencontre.h"
#include "net/Session.h"

#include <QTimer>

namespace Reseau::Internet {

namespace {
// Ties a game played through a message server to its session and gets it a new carrier when the
// old one goes. Relie sets up the link for a new game, and Reprend rebuilds it from the saved
// note. Each later carrier comes through quandCanal, which passes it to Suit and then to the
// session. On the guest's side, Suit watches for the carrier's destruction and Revient then asks
// to come back.
constexpr char Marque[] = "nats\n";
}

QByteArray TLienInternet::Note(const QString& serveur, const QByteArray& code) {
    return QByteArray(Marque) + serveur.toUtf8() + '\n' + code;
}

bool TLienInternet::LitNote(const QByteArray& note, QString* serveur, QByteArray* code) {
    if (!note.startsWith(Marque)) return false;
    // sizeof counts the final zero, so 6 − 1 = 5 skips the mark exactly. The rest must split into
    // two parts, server and code; one more newline makes three and the note is refused.
    const QList<QByteArray> parties = note.mid(int(sizeof Marque) - 1).split('\n');
    if (parties.size() != 2 || !EstCode(parties[1])) return false;
    const QString s = QString::fromUtf8(parties[0]);
    if (!TNats::AdresseInvalide(s).isEmpty()) return false;
    *serveur = s;
    *code = parties[1];
    return true;
}

TLienInternet::TLienInternet(TSession& session, TNats* nats)
    : QObject(&session), session_(session), nats_(nats) {
    nats_->setParent(this);
}

TLienInternet::~TLienInternet() {
    // Explicit deletes set the order: left to QObject, the children would go in the order they
    // were adopted, the connection first. A pointer already cleared is harmless here.
    delete hote_.data();
    delete invite_.data();
    delete nats_.data();
}

TLienInternet* TLienInternet::De(const TSession& session) {
    for (QObject* enfant : session.children())
        if (auto* lien = dynamic_cast<TLienInternet*>(enfant)) return lien;
    return nullptr;
}

TNats& TLienInternet::Nats() {
    return *nats_;
}

QString TLienInternet::Empreinte() const {
    return canal_ ? canal_->Empreinte() : QString();
}

void TLienInternet::Suit(TCanalNats* canal) {
    canal_ = canal;
    // A host has nothing to ask for, so only a guest goes on to watch its carrier.
    if (!invite_ || !canal) return;
    // The guest's carrier went: it asks to come back while the game goes on.
    QObject::connect(canal, &QObject::destroyed, this, [this] {
        QTimer::singleShot(TInviteInternet::DelaiRetour, this, [this] { Revient(); });
    });
}

// Runs after a delay, so the session may have been connected again or the game broken off
// meanwhile. The counter grows only once the game is Finie: calls 1 to 3 go through and the fourth
// stops.
void TLienInternet::Revient() {
    const TEtat e = session_.Partie().Etat();
    if (session_.Connectee() || e == TEtat::Rompue || e == TEtat::Forfait) return;
    // Over here, the game may still owe the host its last messages (the bill of every piece,
    // lost with the carrier): the guest comes back a few times to send them again.
    if (e == TEtat::Finie && ++retoursApresFin_ > 3) return;
    invite_->Revient(invite_->Code());
}

TLienInternet* TLienInternet::Relie(TSession& session, TNats* nats, THoteInternet* hote,
                                    const QString& serveur) {
    auto* lien = new TLienInternet(session, nats);
    lien->hote_ = hote;
    hote->setParent(lien);
    session.FixeNote(Note(serveur, hote->Code()));
    lien->canal_ = hote->Canal();
    // The game already has its guest, so a new request to join is refused without asking the
    // player.
    hote->quandDemande = [hote](const QString&) { hote->Refuse(); };
    hote->quandCanal = [lien](TCanalNats* canal) {
        lien->Suit(canal);
        lien->session_.Branche(canal);
    };
    return lien;
}

TLienInternet* TLienInternet::Relie(TSession& session, TNats* nats, TInviteInternet* invite,
                                    const QString& serveur) {
    auto* lien = new TLienInternet(session, nats);
    lien->invite_ = invite;
    invite->setParent(lien);
    session.FixeNote(Note(serveur, invite->Code()));
    // After Reprend there may be no carrier yet; Suit then watches nothing, and Reprend makes the
    // first request itself.
    lien->Suit(invite->Canal());
    invite->quandCanal = [lien](TCanalNats* canal) {
        lien->Suit(canal);
        lien->session_.Branche(canal);
    };
    // Asking to come back fails only for a while (the host not there yet): it asks again.
    invite->quandErreur = [](const QString&) {};
    return lien;
}

TLienInternet* TLienInternet::Reprend(TSession& session) {
    QString serveur;
    QByteArray code;
    if (!LitNote(session.Note(), &serveur, &code)) return nullptr;
    auto* nats = new TNats;
    nats->Connecte(serveur);
    // Red is the host's colour, so the side kept in the game tells which role to take up again.
    if (session.Partie().Couleur() == Codes::CouleurRouge) {
        auto* hote = new THoteInternet(*nats);
        hote->Rouvre(code);
        return Relie(session, nats, hote, serveur);
    }
    auto* invite = new TInviteInternet(*nats);
    TLienInternet* lien = Relie(session, nats, invite, serveur);
    // Asked only after Relie, so that the handlers for a carrier or an error are in place before
    // an answer can come.
    invite->Revient(code);
    return lien;
}

} // namespace Reseau::Internet
