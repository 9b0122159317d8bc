// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QTextBrowser;
class QTextCursor;

namespace wuxo {

// The help page as a screen reader reads it: read-only text whose tables
// read row by row, one line a row and a tab between cells. Qt's own reading
// of a rich text page hands over the characters that mark where its tables
// and cells begin and end, which no reader can speak. Offsets are the page's
// own cursor positions, so caret, selection and character places stay Qt's.
class Hilfeseitenzugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Hilfeseitenzugang(QTextBrowser* seite);

    // Qt asks this for every object that wants an accessible interface; it
    // answers for the page of the help window alone.
    static QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt);

    // The page's text as it is read: the same length as the page, each mark
    // replaced by the white space it stands for.
    static QString Lesetext(const QTextBrowser& seite);

    void* interface_cast(QAccessible::InterfaceType art) override;
    QAccessible::State state() const override;

    void selection(int auswahl, int* anfang, int* ende) const override;
    int selectionCount() const override;
    void addSelection(int anfang, int ende) override;
    void removeSelection(int auswahl) override;
    void setSelection(int auswahl, int anfang, int ende) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text art) const override;
    QString text(int anfang, int ende) const override;
    int characterCount() const override;
    QRect characterRect(int position) const override;
    int offsetAtPoint(const QPoint& punkt) const override;
    void scrollToSubstring(int anfang, int ende) override;
    QString attributes(int position, int* anfang, int* ende) const override;

private:
    QTextBrowser& Seite() const;
    // The page's cursor at `position`, kept within the page.
    QTextCursor Cursor(int position) const;
};

} // namespace wuxo
