// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second copy of the game, as far as the list goes: the helper program
// hitliste_helfer in a process of its own, asked one line at a time.
#pragma once

#include "Speicherhilfen.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace speicher {

class Kopie {
public:
    explicit Kopie(const QString& name) : name(name)
    {
        prozess.setProgram(QStringLiteral(WUXO_HITLISTE_HELFER));
        prozess.start();
        const QByteArray bereit = Antwort();
        if (bereit != "bereit")
            qWarning("%s startet nicht: %s", qPrintable(name), bereit.constData());
    }
    Kopie(const Kopie&) = delete;
    Kopie& operator=(const Kopie&) = delete;
    ~Kopie()
    {
        prozess.closeWriteChannel();
        if (!prozess.waitForFinished(static_cast<int>(Frist.count())))
            prozess.kill();
        prozess.waitForFinished();
    }

    void Sende(const QByteArray& befehl) { prozess.write(befehl + '\n'); }

    // The next line, or what the process said instead when it does not come
    // within the time limit.
    QByteArray Antwort()
    {
        QDeadlineTimer frist(Frist);
        while (!prozess.canReadLine()) {
            if (frist.hasExpired() || !prozess.waitForReadyRead(static_cast<int>(frist.remainingTime())))
                return "keine Antwort von " + name.toUtf8() + " (" + prozess.readAllStandardError() + ")";
        }
        return prozess.readLine().trimmed();
    }

    QByteArray Frage(const QByteArray& befehl)
    {
        Sende(befehl);
        return Antwort();
    }

    // As the desktop ends a copy that hangs: no chance to clean up.
    void Toete()
    {
        ::kill(static_cast<pid_t>(prozess.processId()), SIGKILL);
        prozess.waitForFinished(static_cast<int>(Frist.count()));
    }

private:
    QString name;
    QProcess prozess;
};

} // namespace speicher
