// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace wuxo {

// The signals by which the system ends a program, SIGTERM (logout, `kill`),
// SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal closed), turned into
// an ordinary event, so the game can end as if the player had closed it and
// keep what it keeps at the end. The handler itself only writes a byte to a
// pipe, which is all a signal handler may safely do; the event loop reads it.
// Should the event loop not take it up within two seconds, or the end then
// take more than ten, the program ends as the signal ends a program without
// a handler.
// A signal that was ignored when the program started (`nohup`, a shell's
// background job) stays ignored. One object per program; while it lives it
// owns these signals.
class Endesignale : public QObject {
    Q_OBJECT

public:
    explicit Endesignale(QObject* eltern = nullptr);
    ~Endesignale() override;
    Endesignale(const Endesignale&) = delete;
    Endesignale& operator=(const Endesignale&) = delete;

signals:
    // One of the signals arrived; several at once count once.
    void Empfangen();

private:
    class Wache;

    int lesende = -1;
    QSocketNotifier* melder = nullptr;
    std::unique_ptr<Wache> wache;
};

} // namespace wuxo
