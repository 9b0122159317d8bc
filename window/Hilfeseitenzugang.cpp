// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hilfeseitenzugang.h"

#include "window/Hilfefenster.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace wuxo {

namespace {

// Where each table's cells begin, marked with the white space that reads
// them as rows: a line for the first cell of a row, a tab for the others.
void MarkiereZellen(const QTextFrame& rahmen, QString& text)
{
    // Child frames nest: a table sits in the root frame, and a table inside a cell is a child of
    // the outer table, so the walk goes down through every level.
    for (const QTextFrame* kind : rahmen.childFrames()) {
        if (const auto* tabelle = qobject_cast<const QTextTable*>(kind)) {
            for (int zeile = 0; zeile < tabelle->rows(); ++zeile) {
                for (int spalte = 0; spalte < tabelle->columns(); ++spalte) {
                    const QTextTableCell zelle = tabelle->cellAt(zeile, spalte);
                    // A cell's first position lies just after its mark, so the mark is one
                    // character before it.
                    const int marke = zelle.firstPosition() - 1;
                    // A merged cell is returned for every grid place it covers, and only its top
                    // left one may write. For a cell over columns 0 and 1, column 1 would
                    // otherwise turn its line break into a tab.
                    if (zelle.row() == zeile && zelle.column() == spalte && marke >= 0 && marke < text.size())
                        text[marke] = spalte == 0 ? u'\n' : u'\t';
                }
            }
        }
        MarkiereZellen(*kind, text);
    }
}

} // namespace

// The role is that of a text field, and state() adds that it is read-only.
Hilfeseitenzugang::Hilfeseitenzugang(QTextBrowser* seite)
    : QAccessibleWidget(seite, QAccessible::EditableText)
{
}

QAccessibleInterface* Hilfeseitenzugang::Fabrik(const QString& klasse, QObject* objekt)
{
    // Hilfeseite has no Q_OBJECT, so its meta object still carries the name QTextBrowser and
    // matches here. Null leaves the object to Qt's other factories.
    if (klasse != QLatin1String(QTextBrowser::staticMetaObject.className()))
        return nullptr;
    auto* seite = static_cast<QTextBrowser*>(objekt);
    if (!qobject_cast<Hilfefenster*>(seite->window()))
        return nullptr;
    // Qt's accessibility cache takes ownership of the interface.
    return new Hilfeseitenzugang(seite);
}

QString Hilfeseitenzugang::Lesetext(const QTextBrowser& seite)
{
    const QTextDocument& seitentext = *seite.document();
    // One character per cursor position. Every replacement below is one for one, so an index into
    // this text stays a valid cursor position.
    QString text = seitentext.toRawText();
    for (QChar& zeichen : text) {
        switch (zeichen.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0: // a frame or a cell begins
        case 0xfdd1: // a frame ends
            zeichen = u'\n';
            break;
        case QChar::Nbsp:
            zeichen = u' ';
            break;
        default:
            break;
        }
    }
    // Cell marks are line breaks by now; those beyond column 0 become tabs, so a table of two by
    // two cells reads "a, tab, b" and on the next line "c, tab, d".
    MarkiereZellen(*seitentext.rootFrame(), text);
    // The page's last paragraph mark is no place a cursor can reach.
    text.truncate(std::max(0, seitentext.characterCount() - 1));
    return text;
}

void* Hilfeseitenzugang::interface_cast(QAccessible::InterfaceType art)
{
    // The cast is needed because the text interface is the second base class: its address differs
    // from `this`, and the caller gets only a bare pointer.
    if (art == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
}

QAccessible::State Hilfeseitenzugang::state() const
{
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.readOnly = true;
    zustand.multiLine = true;
    zustand.selectableText = true;
    return zustand;
}

QTextBrowser& Hilfeseitenzugang::Seite() const
{
    return *static_cast<QTextBrowser*>(widget());
}

QTextCursor Hilfeseitenzugang::Cursor(int position) const
{
    QTextCursor cursor(Seite().document());
    // QTextCursor ignores a position outside the document and would stay at 0. Clamped, 250 on a
    // page of 100 characters becomes 100.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    return cursor;
}

void Hilfeseitenzugang::selection(int auswahl, int* anfang, int* ende) const
{
    const QTextCursor cursor = Seite().textCursor();
    *anfang = 0;
    *ende = 0;
    // The page has at most one selection, number 0; any other number, or no selection, yields the
    // empty range 0 to 0.
    if (auswahl == 0 && cursor.hasSelection()) {
        *anfang = cursor.selectionStart();
        *ende = cursor.selectionEnd();
    }
}

int Hilfeseitenzugang::selectionCount() const
{
    return Seite().textCursor().hasSelection() ? 1 : 0;
}

void Hilfeseitenzugang::addSelection(int anfang, int ende)
{
    // There is room for one selection only, so adding one replaces the current one.
    setSelection(0, anfang, ende);
}

void Hilfeseitenzugang::removeSelection(int auswahl)
{
    if (auswahl != 0)
        return;
    QTextCursor cursor = Seite().textCursor();
    cursor.clearSelection();
    // textCursor() hands out a copy, so the change counts only once it is set back.
    Seite().setTextCursor(cursor);
}

void Hilfeseitenzugang::setSelection(int auswahl, int anfang, int ende)
{
    if (auswahl != 0)
        return;
    QTextCursor cursor = Cursor(anfang);
    // The anchor stays at `anfang` and the caret goes to `ende`, which may lie before it;
    // selection() still reports the smaller position first.
    cursor.setPosition(Cursor(ende).position(), QTextCursor::KeepAnchor);
    Seite().setTextCursor(cursor);
}

int Hilfeseitenzugang::cursorPosition() const
{
    return Seite().textCursor().position();
}

void Hilfeseitenzugang::setCursorPosition(int position)
{
    Seite().setTextCursor(Cursor(position));
}

QString Hilfeseitenzugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Value)
        return Lesetext(Seite());
    return QAccessibleWidget::text(art);
}

QString Hilfeseitenzugang::text(int anfang, int ende) const
{
    const QString ganz = Lesetext(Seite());
    // A negative `ende` means up to the end. Of 10 characters, 4 and -1 give the last six, while 8
    // and 3 give nothing, since the start is clamped to the end.
    const auto bis = ende < 0 ? ganz.size() : std::min<qsizetype>(ende, ganz.size());
    const auto von = std::clamp<qsizetype>(anfang, 0, bis);
    return ganz.mid(von, bis - von);
}

int Hilfeseitenzugang::characterCount() const
{
    // Must agree with the length of Lesetext(): an empty page counts one paragraph mark and so has
    // 0 characters.
    return std::max(0, Seite().document()->characterCount() - 1);
}

QRect Hilfeseitenzugang::characterRect(int position) const
{
    const QTextCursor cursor = Cursor(position);
    QRect rechteck = Seite().cursorRect(cursor);
    const QChar zeichen = Seite().document()->characterAt(cursor.position());
    // cursorRect() gives only the caret's narrow strip, so the width comes from the character's
    // advance in its font.
    rechteck.setWidth(QFontMetrics(cursor.charFormat().font()).horizontalAdvance(zeichen));
    return rechteck.translated(Seite().viewport()->mapToGlobal(QPoint(0, 0)));
}

int Hilfeseitenzugang::offsetAtPoint(const QPoint& punkt) const
{
    const QPoint imBild = Seite().viewport()->mapFromGlobal(punkt);
    // Checked first, because cursorForPosition() would answer with the nearest character even for
    // a point outside the view.
    if (!Seite().viewport()->rect().contains(imBild))
        return -1;
    return Seite().cursorForPosition(imBild).position();
}

void Hilfeseitenzugang::scrollToSubstring(int anfang, int ende)
{
    // The part's top at least, and as much of it below as the view holds.
    const QRect teil = Seite().cursorRect(Cursor(anfang)).united(Seite().cursorRect(Cursor(ende)));
    QScrollBar* leiste = Seite().verticalScrollBar();
    const int hoehe = Seite().viewport()->height();
    // With a view 400 high, a part from 500 to 530 scrolls by 131 and ends on the last row, 399. A
    // part from 50 to 900 scrolls by only 50, so that its top is not pushed out.
    if (teil.bottom() >= hoehe)
        leiste->setValue(leiste->value() + std::min(teil.bottom() - hoehe + 1, teil.top()));
    else if (teil.top() < 0)
        leiste->setValue(leiste->value() + teil.top());
}

QString Hilfeseitenzugang::attributes(int position, int* anfang, int* ende) const
{
    // The page's look says nothing a reader needs.
    Q_UNUSED(position);
    *anfang = 0;
    *ende = characterCount();
    // An empty answer for the whole page as one run, so a reader asking run by run is through in
    // one step.
    return {};
}

} // namespace wuxo
