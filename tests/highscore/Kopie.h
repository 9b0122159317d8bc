// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second copy of the game, as far as the list goes: the helper program
// bestenliste_helfer in a process of its own, asked one line at a time.
#pragma once

#include "Speicherhilfen.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace speicher {

class Kopie {
public:
    // `frist`: how long an answer may take before the copy counts as hung.
    explicit Kopie(const QString& name, std::chrono::milliseconds frist = Frist) : name(name), frist(frist)
    {
        prozess.setProgram(QStringLiteral(WUXO_BESTENLISTE_HELFER));
        prozess.start();
        const QByteArray bereit = Antwort();
        if (bereit != "bereit")
            qWarning("%s does not start: %s", qPrintable(name), bereit.constData());
    }
    Kopie(const Kopie&) = delete;
    Kopie& operator=(const Kopie&) = delete;
    ~Kopie()
    {
        prozess.closeWriteChannel();
        if (!prozess.waitForFinished(static_cast<int>(frist.count())))
            prozess.kill();
        prozess.waitForFinished();
    }

    void Sende(const QByteArray& befehl) { prozess.write(befehl + '\n'); }

    // The next line, or what the process said instead when it does not come
    // within the time limit.
    QByteArray Antwort()
    {
        QDeadlineTimer bis(frist);
        while (!prozess.canReadLine()) {
            if (bis.hasExpired() || !prozess.waitForReadyRead(static_cast<int>(bis.remainingTime())))
                return "no answer from " + name.toUtf8() + " (" + prozess.readAllStandardError() + ")";
        }
        return prozess.readLine().trimmed();
    }

    QByteArray Frage(const QByteArray& befehl)
    {
        Sende(befehl);
        return Antwort();
    }

    // What the process wrote to standard error since the last call.
    QByteArray Fehlerausgabe() { return prozess.readAllStandardError(); }

    // As the desktop ends a copy that hangs: no chance to clean up.
    void Toete()
    {
        ::kill(static_cast<pid_t>(prozess.processId()), SIGKILL);
        prozess.waitForFinished(static_cast<int>(frist.count()));
    }

private:
    QString name;
    std::chrono::milliseconds frist;
    QProcess prozess;
};

} // namespace speicher
