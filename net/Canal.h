// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What carries one side's bytes to the other side and back: a TCP socket (TLiaison), or a
// message server (TCanalNats). The game above it is the same whatever carries it. Bytes
// that arrive are handed on through `recoit`, in order; `perdue` says once that the carrier
// went (closed, broken, or silent too long). Nothing here waits.

#include <QByteArray>
#include <QObject>

#include <functional>

namespace Reseau {

class TCanal : public QObject {
public:
    explicit TCanal(QObject* parent = nullptr) : QObject(parent) {}

    // Who is handed what arrives, and told when the carrier goes.
    void Relie(std::function<void(QByteArrayView)> recoit, std::function<void()> perdue) {
        recoit_ = std::move(recoit);
        perdue_ = std::move(perdue);
        if (recoit_) Relu();
    }

    virtual void Envoie(const QByteArray& octets) = 0;
    // Closes once what was written has gone.
    virtual void Ferme() = 0;
    // Closes at once.
    virtual void Coupe() = 0;
    // The owner lets go: the carrier is told nothing more, closes once what was written has
    // gone (or soon, if the other side never reads) and destroys itself. It may outlive its
    // parent: it is moved under the application.
    virtual void Lache() = 0;

protected:
    // Someone now takes what arrives: what came before is handed on.
    virtual void Relu() {}
    void Recu(QByteArrayView octets) {
        if (recoit_) recoit_(octets);
    }
    void Perdu() {
        if (perdue_) perdue_();
    }
    void Oublie() {
        recoit_ = {};
        perdue_ = {};
    }

private:
    std::function<void(QByteArrayView)> recoit_;
    std::function<void()> perdue_;
};

} // namespace Reseau
