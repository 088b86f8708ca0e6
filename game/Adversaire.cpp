// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adversaire.h"

#include "Interface.h"

#include <QMetaObject>
#include <QPointer>

// Runs one search at a time on a worker thread and hands its move back through the event loop. A
// request first joins the previous thread, then arms the status timer and starts the search; the
// queued answer joins the thread, clears the status and calls back. The two threads share the
// atomics arret_ and fini_.
TAdversaire::TAdversaire(TFenetreJeu* fenetre, TFabrique joueur, QObject* parent)
    : QObject(parent), fenetre_(fenetre), joueur_(std::move(joueur)) {
    if (!joueur_)
        joueur_ = [fenetre] {
            return std::make_shared<const TJoueurOrdinateur>(
                fenetre ? fenetre->LitNiveauOrdinateur() : int(nvMoyen));
        };
    reflexion_.setSingleShot(true);
    reflexion_.setInterval(DelaiReflexion);
    connect(&reflexion_, &QTimer::timeout, this, [this] {
        if (!fenetre_ || !Reflechit()) return;
        fenetre_->FixeTexteEtat(TexteReflexion());
        texteAffiche_ = true;
    });
}

TAdversaire::~TAdversaire() {
    Arrete();
}

QString TAdversaire::TexteReflexion() {
    return tr("L'ordinateur réfléchit...");
}

void TAdversaire::FinReflexion() {
    reflexion_.stop();
    if (texteAffiche_ && fenetre_) fenetre_->FixeTexteEtat(QString());
    texteAffiche_ = false;
}

// The flag drops only after the join; lowered earlier, the search could miss it and run to its
// end.
void TAdversaire::Arrete() {
    arret_ = true;
    if (fil_.joinable()) fil_.join();
    arret_ = false;
}

void TAdversaire::Demande(const TVue& vue, std::uint64_t graine,
                          std::function<void(std::optional<TCoup>)> reponse) {
    Arrete();
    // Joining cannot withdraw an answer already queued: one posted by request 1 still arrives
    // after request 2 raised the counter, and 1 != 2 drops it.
    const unsigned generation = ++generation_;
    std::shared_ptr<const TJoueur> joueur = joueur_();
    fini_ = false;
    reflexion_.start();
    fil_ = std::thread([this, vue, graine, joueur, generation, reponse = std::move(reponse)] {
        const std::optional<TCoup> coup = joueur->ChoisitOuArrete(vue, graine, &arret_);
        const bool abandonne = arret_;
        fini_ = true;
        if (abandonne) return;
        // Back on the interface thread. A queued call to a destroyed object is dropped, and
        // the destructor waits for this thread before the object goes.
        QMetaObject::invokeMethod(
            this,
            [this, generation, coup, reponse] {
                if (generation != generation_) return; // a later request replaced this one
                if (fil_.joinable()) fil_.join();
                // Comes before the callback, which may start a new request whose timer this would
                // stop.
                FinReflexion();
                reponse(coup);
            },
            Qt::QueuedConnection);
    });
}
