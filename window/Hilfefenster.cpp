// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hilfefenster.h"

#include "system/Datendatei.h"
#include "window/Hilfeseitenzugang.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace wuxo {

namespace {

// The help is a page of text and a few small pictures; megabytes at their
// place are not the help.
constexpr qint64 HoechsteHilfedatei = 1 << 20;

// Shows the page and what it names, pictures, style sheets and the pages it
// links to, only from the page's own folder and each as a data file: a
// pipe, a device, a huge file or a file elsewhere in its place is not shown,
// and nothing is fetched from the network.
class Hilfeseite : public QTextBrowser {
public:
    Hilfeseite(const QString& ordner, QWidget* eltern)
        : QTextBrowser(eltern)
        , ordner(QDir(ordner).canonicalPath())
    {
    }

    QVariant loadResource(int art, const QUrl& name) override
    {
        const QUrl ziel = document()->baseUrl().resolved(name);
        if (!ordner.isEmpty() && ziel.isLocalFile()) {
            const QString pfad = QFileInfo(ziel.toLocalFile()).canonicalFilePath();
            if (pfad.startsWith(ordner + QLatin1Char('/'))) {
                if (auto inhalt = LiesDatendatei(pfad, HoechsteHilfedatei)) {
                    if (art != QTextDocument::ImageResource)
                        return *inhalt;
                    if (QImage bild; bild.loadFromData(*inhalt))
                        return bild;
                }
            }
        }
        // Empty, not nothing: for nothing the page would read the file itself.
        // For a picture it does so even for empty data, from wherever its name
        // points (a full name, or one from the current folder), so a picture
        // left out is an empty one.
        if (art == QTextDocument::ImageResource) {
            QImage leer(1, 1, QImage::Format_ARGB32);
            leer.fill(Qt::transparent);
            return leer;
        }
        return QByteArray("");
    }

private:
    QString ordner;
};

} // namespace

Hilfefenster::Hilfefenster(const QString& Datei, QWidget* eltern)
    : QMainWindow(eltern)
    , browser(new Hilfeseite(QFileInfo(Datei).absolutePath(), this))
{
    static const bool zugangEingerichtet = [] {
        QAccessible::installFactory(&Hilfeseitenzugang::Fabrik);
        return true;
    }();
    Q_UNUSED(zugangEingerichtet);
    setWindowTitle(tr("Wuxo – Hilfe"));
    resize(620, 680);

    setCentralWidget(browser);
    browser->setOpenExternalLinks(true);
    browser->document()->setDocumentMargin(14);

    const QFileInfo datei(Datei);
    if (const auto inhalt = LiesDatendatei(Datei, HoechsteHilfedatei)) {
        // Links and pictures resolve beside the file.
        browser->document()->setBaseUrl(QUrl::fromLocalFile(datei.absoluteFilePath()));
        browser->setHtml(QString::fromUtf8(*inhalt));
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
