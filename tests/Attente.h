// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the event loop until a condition holds: what a test or a measure waits for, never a
// fixed time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <functional>

// Runs the event loop until `condition` holds, for at most `limite` milliseconds; whether it
// holds. Objects let go with deleteLater go too, as in the program's own loop.
inline bool Attend(const std::function<bool()>& condition, int limite = 60000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > limite) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
