#pragma once

#include "game/ia/Ordinateur.h"
#include "game/ia/Vue.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

// The computer opponent of a game, thinking off the interface thread. It is asked for a move
// with a copy of its fair view; the answer comes back on the interface thread, through the
// event loop. Destroying it (the game replaced, the program closed) abandons a search under
// way and waits for its thread: no answer arrives afterwards.
class TAdversaire : public QObject {
    Q_OBJECT
public:
    explicit TAdversaire(QObject* parent = nullptr);
    ~TAdversaire() override;

    // Asks for the move of the view's side; `reponse` runs later on this object's thread
    // with the move, or nothing when the side has no legal move. A new request first
    // abandons the one under way.
    void Demande(const TVue& vue, std::uint64_t graine,
                 std::function<void(std::optional<TCoup>)> reponse);
    bool Reflechit() const { return fil_.joinable() && !fini_; }

private:
    void Arrete();

    std::thread fil_;
    std::atomic<bool> arret_{false};
    std::atomic<bool> fini_{true};
    unsigned generation_ = 0;
};
