// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player of the program's own: it sets its side up and decides its moves from its fair
// view only. The window's computer side and every player of the arena are one of these.

#include "core/Vue.h"
#include "game/ia/Ordinateur.h"
#include "game/ia/Placement.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

class TJoueur {
public:
    virtual ~TJoueur() = default;
    virtual std::string Nom() const = 0;
    // The side's set-up (see ComposePlacement for the layout of the entries).
    virtual TPlacement Placement(int couleur, std::uint64_t graine) const = 0;
    // A move of the view's side; nothing when it has none.
    virtual std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const = 0;
    // The same, for a player asked on a worker thread: one that searches gives up (nothing)
    // once `arret` is set. Others just decide.
    virtual std::optional<TCoup> ChoisitOuArrete(const TVue& vue, std::uint64_t graine,
                                                 const std::atomic<bool>* arret) const {
        (void)arret;
        return Choisit(vue, graine);
    }
};

// The name of a level ("facile", "moyen", "difficile").
const char* NomNiveau(int niveau);

// The computer at one of its levels: its set-up and its engine.
class TJoueurOrdinateur : public TJoueur {
public:
    explicit TJoueurOrdinateur(int niveau = nvMoyen)
        : moteur_(TReglagesOrdinateur::DuNiveau(niveau)), niveau_(niveau) {}
    std::string Nom() const override { return std::string("ordinateur:") + NomNiveau(niveau_); }
    TPlacement Placement(int couleur, std::uint64_t graine) const override {
        return ComposePlacement(couleur, graine);
    }
    std::optional<TCoup> Choisit(const TVue& vue, std::uint64_t graine) const override {
        return moteur_.Choisit(vue, graine);
    }
    std::optional<TCoup> ChoisitOuArrete(const TVue& vue, std::uint64_t graine,
                                         const std::atomic<bool>* arret) const override {
        return moteur_.Choisit(vue, graine, arret);
    }

private:
    TOrdinateur moteur_;
    int niveau_;
};
