// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hilfefenster.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace wuxo {

Hilfefenster::Hilfefenster(const QString& Datei, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Wuxo – Hilfe"));
    resize(620, 680);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    browser->setOpenExternalLinks(true);
    browser->document()->setDocumentMargin(14);

    const QFileInfo datei(Datei);
    if (datei.isFile() && datei.isReadable()) {
        // As a source, not as text, so that anchors and pictures beside the
        // file resolve.
        browser->setSource(QUrl::fromLocalFile(datei.absoluteFilePath()));
        // The page names itself in its own language, for the window and for
        // a screen reader that reads the page.
        if (!browser->documentTitle().isEmpty())
            setWindowTitle(browser->documentTitle());
    } else {
        browser->setHtml(tr("<h2>Die Hilfe fehlt</h2>"
                            "<p>Die Hilfedatei wurde nicht gefunden oder lässt sich nicht lesen:</p>"
                            "<p><tt>%1</tt></p>"
                            "<p>Sie gehört zum Spiel; eine Neuinstallation bringt sie zurück.</p>")
                             .arg(datei.absoluteFilePath().toHtmlEscaped()));
    }

    browser->setAccessibleName(windowTitle());

    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
}

void Hilfefenster::Zeige()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

} // namespace wuxo
