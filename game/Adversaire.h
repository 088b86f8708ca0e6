// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Vue.h"
#include "game/ia/Joueur.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// A player of the program's own (TJoueur) thinking off the interface thread. It is asked for
// a move with a copy of its fair view; the answer comes back on the interface thread, through
// the event loop. Destroying it (the game replaced, the program closed) abandons a search
// under way and waits for its thread: no answer arrives afterwards. The player is made anew
// for each request (by default the computer at the level the window names then), and the
// window's status bar says that it is thinking when a decision takes longer than half a
// second.
class TFenetreJeu;

class TAdversaire : public QObject {
    Q_OBJECT
public:
    using TFabrique = std::function<std::shared_ptr<const TJoueur>()>;
    explicit TAdversaire(TFenetreJeu* fenetre = nullptr, TFabrique joueur = {},
                         QObject* parent = nullptr);
    ~TAdversaire() override;

    // What the status bar says during a long decision, and after how long.
    static constexpr int DelaiReflexion = 500;
    static QString TexteReflexion();
    void FixeDelaiReflexion(int millisecondes) { reflexion_.setInterval(millisecondes); }

    // Asks for the move of the view's side; `reponse` runs later on this object's thread
    // with the move, or nothing when the side has no legal move. A new request first
    // abandons the one under way.
    void Demande(const TVue& vue, std::uint64_t graine,
                 std::function<void(std::optional<TCoup>)> reponse);
    bool Reflechit() const { return fil_.joinable() && !fini_; }

private:
    void Arrete();
    void FinReflexion();

    TFenetreJeu* fenetre_;
    TFabrique joueur_;
    QTimer reflexion_;
    bool texteAffiche_ = false;
    std::thread fil_;
    std::atomic<bool> arret_{false};
    std::atomic<bool> fini_{true};
    unsigned generation_ = 0;
};
