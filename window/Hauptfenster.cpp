// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hauptfenster.h"

#include "game/Wiedergabe.h"
#include "highscore/Aufzeichnungsablage.h"
#include "highscore/Bestenlistenspeicher.h"
#include "highscore/Laengentitel.h"
#include "highscore/Zahlwert.h"
#include "render/Spielfeldansicht.h"
#include "system/Abgesichert.h"
#include "system/AppPfad.h"
#include "window/Einstellungen.h"
#include "window/Fensterlage.h"
#include "window/Hilfefenster.h"
#include "window/Infobox.h"
#include "window/Statuszeile.h"
#include "window/Tastatur.h"
#include "window/Tastenwahl.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace wuxo {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The game's own key first, then the desktop's keys for `befehl` that differ.
QList<QKeySequence> Tasten(QKeySequence eigene, QKeySequence::StandardKey befehl)
{
    QList<QKeySequence> tasten{eigene};
    for (const QKeySequence& taste : QKeySequence::keyBindings(befehl)) {
        if (!tasten.contains(taste))
            tasten.append(taste);
    }
    return tasten;
}

} // namespace

Hauptfenster::Hauptfenster(std::function<void()> beenden, Zufallsquelle zufall, QWidget* eltern)
    : QMainWindow(eltern),
      beenden(std::move(beenden)),
      brett(new Spielfeldansicht(zustand, AppDatei, this)),
      statuszeile(new Statuszeile(this)),
      klang(AppDatei),
      ablauf(zustand, *brett, klang, std::move(zufall), this)
{
    setObjectName("Wuxo");
    setWindowTitle(Anwendungstitel);
    setWindowIcon(Programmsymbol());
    setCentralWidget(brett);
    statusBar()->addWidget(statuszeile, 1);
    // The board holds the focus, so a screen reader that follows it speaks
    // the board's description and length as they change.
    brett->setFocusPolicy(Qt::StrongFocus);
    brett->setFocus();
    brett->setAccessibleName(tr("Spielbrett"));
    BaueMenue();
    // The place the player left the window at counts before the first board
    // is laid out for the window's size. Without one the window fits the
    // screen it opens on, with the board in the shape the window was first
    // drawn in: 7215 twips wide, 5490 high with the menu bar.
    const Einstellungen gemerkt = Einstellungen::Lies();
    tasten = OhneVergebene(gemerkt.Tasten());
    if (!StelleFensterlageWiederHer(*this, gemerkt.Fenster())) {
        const int menue = menuBar()->sizeHint().height();
        OeffneBildschirmgerecht(*this, QSize(7215, 5490 - menue * TwipsProPixel),
                                menue + statusBar()->sizeHint().height());
    }
    RueckeZurSeite(*this, kopie.Nummer());

    connect(&ablauf, &Spielablauf::PhaseGeaendert, this, &Hauptfenster::ZeigePhase);
    connect(&ablauf, &Spielablauf::LaengeGeaendert, this, &Hauptfenster::ZeigeLaenge);
    // The list may have changed in the dialog or in another copy of the game.
    connect(&ablauf, &Spielablauf::BestenlisteGeschlossen, this, Abgesichert([this] { LiesBeste(); }));
    connect(&ablauf, &Spielablauf::WiederholungGeaendert, this, &Hauptfenster::ZeigePhase);
    connect(&ablauf, &Spielablauf::WiederholungGewaehlt, this,
            [this](const QString& datei, const QString& wessen) { SieheAn(datei, wessen); });
    ZeigePhase();

    // "Sound" is offered while a sound server is reachable, with the player's
    // choice kept across the times it is not.
    connect(mm_Datei_Sound, &QAction::triggered, this, [this](bool an) {
        FuehreAbgesichertAus([this, an] {
            ablauf.SchalteSound(an);
            Einstellungen::MerkeSound(an);
        });
    });
    connect(&klang, &Klang::VerfuegbarGeaendert, this, &Hauptfenster::ZeigeSound);
    if (gemerkt.Sound())
        ablauf.SchalteSound(*gemerkt.Sound());
    mm_Datei_Sound->setChecked(ablauf.SoundGewuenscht());
    // The steering keys reach the game whatever has the focus in this window.
    qApp->installEventFilter(this);
    // A desktop session that ends first asks its programs to keep what they
    // keep; whether it then closes the window or ends the program by other
    // means is up to the session manager.
    connect(qApp, &QGuiApplication::commitDataRequest, this, Abgesichert([this] { Bewahre(); }));
    // A player who turns to another program finds the game where it was.
    // The game's own menus, dialogs and help window keep the program active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState lage) {
        if (lage != Qt::ApplicationActive)
            FuehreAbgesichertAus([this] { ablauf.HalteAn(); });
    });
    LiesBeste();
    // The board is laid out at the window's size now, not when it is first
    // shown, so the level's board is set up once, at the size it is shown.
    layout()->activate();
    WaehleStufe(gemerkt.Stufe() ? *gemerkt.Stufe() : Anfaenger);
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::BeendeSofort()
{
    // Nothing is saved on the way out, and a tick or a modal dialog that is
    // running must not go on drawing or playing: leave without unwinding.
    std::quick_exit(EXIT_SUCCESS);
}

void Hauptfenster::BaueMenue()
{
    const auto benannt = [](auto* objekt, const char* name) {
        objekt->setObjectName(name);
        return objekt;
    };
    // The menu shows the first key; the desktop's usual keys for the same
    // command follow it.
    const auto befehl = [this, benannt](QMenu* menue, const char* name, const QString& beschriftung,
                                        QList<QKeySequence> kuerzel, auto arbeit) {
        QAction* eintrag = benannt(menue->addAction(beschriftung), name);
        eintrag->setShortcuts(kuerzel);
        connect(eintrag, &QAction::triggered, this, Abgesichert(arbeit));
        return eintrag;
    };

    QMenu* mm_Datei = benannt(menuBar()->addMenu(tr("&Datei")), "mm_Datei");
    mm_Datei_Neues = befehl(mm_Datei, "mm_Datei_Neues", tr("&Neues Spiel"), Tasten(Qt::Key_F2, QKeySequence::New),
                            [this] { ablauf.NeuesSpiel(); });
    mm_Datei_Anhalten = befehl(mm_Datei, "mm_Datei_Anhalten", tr("&Spiel anhalten"),
                               {Qt::Key_F3, Qt::Key_P, Qt::Key_Pause}, [this] { ablauf.AnhaltenOderFortsetzen(); });
    benannt(mm_Datei->addSeparator(), "mm_FUELL1");
    mm_Datei_Bestenliste = befehl(mm_Datei, "mm_Datei_Bestenliste", tr("&Bestenliste"), {},
                                  [this] { ablauf.ZeigeBestenliste(); });
    mm_Datei_Sound = benannt(mm_Datei->addAction(tr("S&ound")), "mm_Datei_Sound");
    mm_Datei_Sound->setCheckable(true);
    mm_Datei_Sound->setChecked(true);

    QMenu* mm_Datei_Spielstaerke = benannt(mm_Datei->addMenu(tr("Spiels&tärke")), "mm_Datei_Spielstaerke");
    auto* stufen = new QActionGroup(this);
    const auto stufe = [&](const char* name, const QString& beschriftung, const Spielstaerke& werte) {
        QAction* eintrag = benannt(mm_Datei_Spielstaerke->addAction(beschriftung), name);
        eintrag->setCheckable(true);
        stufen->addAction(eintrag);
        stufeneintraege[&werte] = eintrag;
        connect(eintrag, &QAction::triggered, this, Abgesichert([this, &werte] {
                    WaehleStufe(werte);
                    Einstellungen::MerkeStufe(werte);
                }));
        return eintrag;
    };
    stufe("mm_Datei_Spielstaerke_Anfaenger", tr("&Anfänger"), Anfaenger);
    stufe("mm_Datei_Spielstaerke_Fortgeschrittener", tr("&Fortgeschrittener"), Fortgeschrittener);
    stufe("mm_Datei_Spielstaerke_Profi", tr("&Profi"), Profi);

    befehl(mm_Datei, "mm_Datei_Tasten", tr("&Lenktasten…"), Tasten(Qt::CTRL | Qt::Key_Comma, QKeySequence::Preferences),
           [this] { WaehleTasten(); });

    benannt(mm_Datei->addSeparator(), "mm_FUELL2");
    befehl(mm_Datei, "mm_Datei_Ende", tr("&Ende"), Tasten(Qt::Key_F4, QKeySequence::Quit), [this] { Ende(); });

    QMenu* Hilfe = benannt(menuBar()->addMenu(tr("&?")), "Hilfe");
    befehl(Hilfe, "Hilfe_Hilfe", tr("&Hilfe"), {Qt::Key_F1}, [this] { ZeigeHilfe(); });
    befehl(Hilfe, "Hilfe_Info", tr("I&nfo"), {}, [this] { ZeigeInfo(); });

    // Full screen has no menu item: the window's own key, as in other games.
    auto* vollbild = benannt(new QAction(tr("Vollbild"), this), "Vollbild");
    vollbild->setShortcuts(Tasten(Qt::Key_F11, QKeySequence::FullScreen));
    connect(vollbild, &QAction::triggered, this,
            Abgesichert([this] { setWindowState(windowState() ^ Qt::WindowFullScreen); }));
    addAction(vollbild);
}

// The item is checked before the board is set up, so that the board's
// description names the new level.
void Hauptfenster::WaehleStufe(const Spielstaerke& stufe)
{
    stufeneintraege.at(&stufe)->setChecked(true);
    ablauf.WaehleStufe(stufe);
}

void Hauptfenster::changeEvent(QEvent* ereignis)
{
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() == QEvent::WindowStateChange && isMinimized())
        FuehreAbgesichertAus([this] { ablauf.HalteAn(); });
}

// A replay that does not play to its recorded end here, made by rules that
// differ, is not shown: the board would show another game.
void Hauptfenster::SieheAn(const QString& datei, const QString& wessen)
{
    const auto gelesen = Aufzeichnungsablage::Lies(datei);
    QString grund;
    if (const auto* fehler = std::get_if<Abspielfehler>(&gelesen))
        grund = Aufzeichnungsablage::Grund(*fehler);
    else if (!PruefeAufzeichnung(std::get<Aufzeichnung>(gelesen)))
        grund = tr("Sie stammt von Wuxo %1, dessen Regeln von diesen abweichen.")
                    .arg(QString::fromStdString(std::get<Aufzeichnung>(gelesen).Programmversion));
    if (!grund.isEmpty()) {
        QMessageBox meldung(QMessageBox::Warning, Anwendungstitel,
                            tr("Die Wiederholung %1 lässt sich nicht ansehen.").arg(datei), QMessageBox::Ok, this);
        meldung.setInformativeText(grund);
        ablauf.ZeigeModal([&meldung] { meldung.exec(); });
        return;
    }
    ablauf.SieheAn(std::get<Aufzeichnung>(gelesen), wessen);
}

void Hauptfenster::LiesBeste()
{
    statuszeile->SetzeBeste(Zahlwert(Bestenlistenspeicher::Lies().Liste[0].Laenge));
}

// The keys the window's commands take without Ctrl, Alt or Meta, which
// therefore cannot steer, with the command's name.
QMap<int, QString> Hauptfenster::VergebeneTasten() const
{
    QMap<int, QString> vergeben;
    for (const QAction* aktion : findChildren<QAction*>())
        for (const QKeySequence& kuerzel : aktion->shortcuts())
            if (kuerzel.count() == 1 && !(kuerzel[0].keyboardModifiers() & ~Qt::ShiftModifier))
                vergeben.insert(kuerzel[0].key(), aktion->iconText());
    return vergeben;
}

Tastenbelegung Hauptfenster::OhneVergebene(Tastenbelegung belegung) const
{
    const QMap<int, QString> vergeben = VergebeneTasten();
    for (std::size_t r = 0; r < Tastenbelegung::Richtungen; ++r)
        for (std::size_t platz = 0; platz < Tastenbelegung::TastenJeRichtung; ++platz) {
            const auto richtung = static_cast<Tastenbelegung::Richtung>(r);
            if (vergeben.contains(belegung.Von(richtung)[platz]))
                belegung.Setze(richtung, platz, 0);
        }
    return belegung;
}

void Hauptfenster::WaehleTasten()
{
    Tastenwahl wahl(tasten, VergebeneTasten(), this);
    ablauf.ZeigeModal([&wahl] { wahl.exec(); });
    if (wahl.result() != QDialog::Accepted)
        return;
    tasten = wahl.Belegung();
    Einstellungen::MerkeTasten(tasten);
}

void Hauptfenster::ZeigeHilfe()
{
    if (!hilfe)
        hilfe = new Hilfefenster(AppDatei(tr("WUXO.HTML", "file name of the help page in this language")), this);
    hilfe->Zeige();
}

void Hauptfenster::ZeigeInfo()
{
    Infobox info(Anwendungstitel, windowIcon(), this);
    ablauf.ZeigeModal([&info] { info.exec(); });
}

void Hauptfenster::Ende()
{
    ablauf.Beende();
    Bewahre();
    kopie.GibFrei();
    beenden();
}

// What a run keeps when it ends, however it ends: a score that waits for its
// name, and the window's place. Only the first copy's window is kept: the
// others stand aside of it, and the next start opens where the first was,
// not a step further each time.
void Hauptfenster::Bewahre()
{
    ablauf.Bewahre();
    if (kopie.Nummer() == 0)
        Einstellungen::MerkeFenster(saveGeometry());
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    FuehreAbgesichertAus([this] { Ende(); });
}

// An open menu, or the menu bar entered from the keyboard, takes the arrows
// to move through its entries, as in every program. The bar keeps the focus
// after it is left when no other widget wants it, but it highlights an entry
// only while it is in use. While the snake crawls, only a menu that is open
// takes them: a lone Alt, pressed by chance or to look at the underlined
// letters, must not leave the player without steering.
bool Hauptfenster::MenueHatDieTastatur() const
{
    return QApplication::activePopupWidget() != nullptr
        || (ablauf.Phase() != Spielphase::Laeuft && MenueleisteHatDieTastatur());
}

bool Hauptfenster::MenueleisteHatDieTastatur() const
{
    return menuBar()->hasFocus() && menuBar()->activeAction();
}

bool Hauptfenster::eventFilter(QObject* ziel, QEvent* ereignis)
{
    // The sound server is looked for once the board is on screen: the first
    // frame waits for no sound, and the first sound is due a tick after F2.
    if (ereignis->type() == QEvent::Paint && ziel == brett && !klangGestartet) {
        klangGestartet = true;
        QMetaObject::invokeMethod(this, Abgesichert([this] { klang.Starte(); }), Qt::QueuedConnection);
    }
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(ziel);
    if (!widget || widget->window() != this || MenueHatDieTastatur())
        return false;
    const auto& taste = *static_cast<QKeyEvent*>(ereignis);
    // While a replay is on, Esc ends it and 1, 2 and 4 set its pace.
    if (ablauf.GezeigteWiederholung()) {
        switch (taste.key()) {
        case Qt::Key_Escape: FuehreAbgesichertAus([this] { ablauf.BeendeWiederholung(); }); return true;
        case Qt::Key_1: FuehreAbgesichertAus([this] { ablauf.SetzeTempo(1); }); return true;
        case Qt::Key_2: FuehreAbgesichertAus([this] { ablauf.SetzeTempo(2); }); return true;
        case Qt::Key_4: FuehreAbgesichertAus([this] { ablauf.SetzeTempo(4); }); return true;
        default: break;
        }
    }
    const auto code = VirtuellerTastencode(taste, tasten);
    if (!code)
        return false;
    // The bar gives the keyboard back as Esc would have it, so that Enter
    // or the next Alt does not open a menu nobody sees chosen.
    if (MenueleisteHatDieTastatur()) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(menuBar(), &esc);
    }
    FuehreAbgesichertAus([this, code] { ablauf.Steuere(*code); });
    return true;
}

// ---------------------------------------------------------------- what the session says

void Hauptfenster::ZeigePhase()
{
    const Menuestand menue = ablauf.Menue();
    mm_Datei_Neues->setEnabled(menue.neuesSpiel);
    mm_Datei_Anhalten->setEnabled(menue.anhalten);
    mm_Datei_Anhalten->setText(menue.fortsetzen ? tr("&Spiel fortsetzen") : tr("&Spiel anhalten"));
    mm_Datei_Bestenliste->setEnabled(menue.bestenliste);
    ZeigeSpielstand();
}

void Hauptfenster::ZeigeLaenge(std::uint64_t Laenge)
{
    setWindowTitle(Laengentitel(Text(Laengentext(Laenge)), Laenge));
    if (Laenge > 0) {
        QAccessibleValueChangeEvent gewachsen(brett, QVariant::fromValue<qulonglong>(Laenge));
        QAccessible::updateAccessibility(&gewachsen);
    }
    ZeigeSpielstand();
}

void Hauptfenster::ZeigeSound()
{
    mm_Datei_Sound->setEnabled(klang.Verfuegbar());
    mm_Datei_Sound->setChecked(klang.Verfuegbar() && ablauf.SoundGewuenscht());
}

// The level, the length, and whether the game is paused or over: in the
// status line, and for a screen reader in the board's description besides
// its name.
// Whose game is on the board, and how it goes.
QString Hauptfenster::Wiederholungsstand(const Spielablauf::Wiederholung& wiederholung) const
{
    const QString wer = wiederholung.Wessen.isEmpty() ? tr("Wiederholung")
                                                      : tr("Wiederholung von %1").arg(wiederholung.Wessen);
    switch (ablauf.Phase()) {
    case Spielphase::Angehalten: return tr("%1, angehalten (F3: weiter, Esc: Ende)").arg(wer);
    case Spielphase::Spielende:
    case Spielphase::Beendet: return tr("%1, zu Ende (Esc: zurück)").arg(wer);
    case Spielphase::Bereit:
    case Spielphase::Laeuft: break;
    }
    return tr("%1, %2× (1, 2, 4: Tempo, Esc: Ende)").arg(wer).arg(wiederholung.Tempo);
}

void Hauptfenster::ZeigeSpielstand()
{
    const auto wiederholung = ablauf.GezeigteWiederholung();
    const QString stufe =
        stufeneintraege.at(wiederholung ? wiederholung->Stufe : &ablauf.Stufe())->iconText();
    const int anzahl = static_cast<int>(std::min<std::uint64_t>(zustand.Laenge, INT_MAX));
    const QString lage = tr("%1, %2 Meter lang", "board: level, length", anzahl)
                             .arg(stufe, Text(Laengentext(zustand.Laenge)));
    statuszeile->SetzeStufe(stufe);
    statuszeile->SetzeLaenge(zustand.Laenge);
    QString hinweis;
    if (wiederholung) {
        hinweis = Wiederholungsstand(*wiederholung);
        brett->setAccessibleDescription(tr("%1: %2", "board: replay, level and length").arg(hinweis, lage));
        statuszeile->SetzeHinweis(hinweis);
        return;
    }
    switch (ablauf.Phase()) {
    case Spielphase::Spielende:
    case Spielphase::Beendet:
        // The rank is known once the list has closed.
        if (const auto rang = ablauf.Rang(); rang && ablauf.Phase() == Spielphase::Beendet) {
            const QString platz = QString::number(*rang + 1);
            hinweis = tr("Spiel zu Ende, Rang %1 der Bestenliste").arg(platz);
            brett->setAccessibleDescription(tr("Spiel zu Ende, Rang %1 der Bestenliste: %2").arg(platz, lage));
        } else {
            hinweis = tr("Spiel zu Ende");
            brett->setAccessibleDescription(tr("Spiel zu Ende: %1").arg(lage));
        }
        break;
    case Spielphase::Angehalten:
        hinweis = tr("Angehalten");
        brett->setAccessibleDescription(tr("Angehalten: %1").arg(lage));
        break;
    case Spielphase::Bereit:
    case Spielphase::Laeuft: brett->setAccessibleDescription(lage); break;
    }
    statuszeile->SetzeHinweis(hinweis);
}

} // namespace wuxo
