// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace wuxo {

// The settings file's text in the INI form Qt's settings read and write, so
// that files of every earlier version keep working, read and changed one
// group of keys at a time in memory. A change writes anew only the lines of
// the keys it changes: every other byte stays as it was, comments, other
// groups and values that cannot be decoded included.
//
// Decoded are texts, lists of texts and byte arrays, all the program writes;
// any other value reads as an invalid QVariant and, left so, stays as it is.
class Initext {
public:
    explicit Initext(QByteArray text = {});

    [[nodiscard]] const QByteArray& Text() const { return text; }

    // The keys directly in `gruppe`, by name; where a key stands twice, the
    // later one counts, as in Qt.
    [[nodiscard]] QVariantMap Gruppe(const QString& gruppe) const;

    // Makes the keys directly in `gruppe` those of `werte`.
    void SetzeGruppe(const QString& gruppe, const QVariantMap& werte);

private:
    // A line of the text, continued lines included, with its line break.
    struct Zeile {
        qsizetype Anfang = 0;
        qsizetype Ende = 0;
        // A section's header starts a group; a key line names its key within
        // the section; anything else is neither.
        bool Kopf = false;
        QString Gruppe;      // the section's group, for a header and a key line
        QString Schluessel;  // empty for all but a key line
        qsizetype Wert = 0;  // where a key line's value begins
    };

    QByteArray text;
    std::vector<Zeile> zeilen;
};

} // namespace wuxo
