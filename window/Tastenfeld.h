// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace wuxo {

// A field that takes the next key pressed in it instead of text. Tab, Enter
// and Esc keep their work in the dialog, Backspace and Delete free the field,
// and keys held with Ctrl, Alt or Meta are left to the dialog's shortcuts.
// To a screen reader it is a text field whose text is the key's name.
class Tastenfeld : public QLineEdit {
    Q_OBJECT

public:
    explicit Tastenfeld(QWidget* eltern = nullptr);

    [[nodiscard]] int Taste() const { return taste; }
    void SetzeTaste(int neu);

signals:
    // The player pressed `taste` here (0: freed the field); the dialog
    // decides whether the field takes it.
    void Gedrueckt(int taste, bool ziffernblock);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    int taste = 0;
};

} // namespace wuxo
