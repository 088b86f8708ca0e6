#include "Adversaire.h"

#include <QMetaObject>
#include <QPointer>

TAdversaire::TAdversaire(QObject* parent) : QObject(parent) {}

TAdversaire::~TAdversaire() {
    Arrete();
}

void TAdversaire::Arrete() {
    arret_ = true;
    if (fil_.joinable()) fil_.join();
    arret_ = false;
}

void TAdversaire::Demande(const TVue& vue, std::uint64_t graine,
                          std::function<void(std::optional<TCoup>)> reponse) {
    Arrete();
    const unsigned generation = ++generation_;
    fini_ = false;
    fil_ = std::thread([this, vue, graine, generation, reponse = std::move(reponse)] {
        const std::optional<TCoup> coup = TOrdinateur().Choisit(vue, graine, &arret_);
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
                reponse(coup);
            },
            Qt::QueuedConnection);
    });
}
