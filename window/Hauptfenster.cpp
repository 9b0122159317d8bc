// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Hauptfenster.h"

#include "system/Abgesichert.h"
#include "system/AppPfad.h"
#include "window/Einstellungen.h"
#include "window/Fensterlage.h"
#include "window/Hilfefenster.h"
#include "highscore/Bestenlistendialog.h"
#include "highscore/Laengentitel.h"
#include "window/Infobox.h"
#include "highscore/Bestenlistenspeicher.h"
#include "highscore/Zahlwert.h"
#include "window/Statuszeile.h"
#include "render/Spielfeldansicht.h"
#include "window/Tastatur.h"
#include "window/Tastenwahl.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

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
      takt(new QTimer(this)),
      brett(new Spielfeldansicht(zustand, AppDatei, this)),
      statuszeile(new Statuszeile(this)),
      spiel(zustand, *this, std::move(zufall)),
      klang(AppDatei)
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

    takt->setObjectName("Takt");
    takt->setTimerType(Qt::PreciseTimer);
    connect(takt, &QTimer::timeout, this, Abgesichert([this] { spiel.Tick(); }));

    // "Sound" is offered while a sound server is reachable, with the player's
    // choice kept across the times it is not.
    connect(mm_Datei_Sound, &QAction::triggered, this, [this](bool an) {
        soundGewuenscht = an;
        SchalteKlang();
    });
    connect(&klang, &Klang::VerfuegbarGeaendert, this, [this](bool verfuegbar) {
        mm_Datei_Sound->setEnabled(verfuegbar);
        mm_Datei_Sound->setChecked(verfuegbar && soundGewuenscht);
    });
    if (gemerkt.Sound()) {
        soundGewuenscht = *gemerkt.Sound();
        mm_Datei_Sound->setChecked(soundGewuenscht);
    }
    SchalteKlang();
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
            FuehreAbgesichertAus([this] { HalteAnWennAbgewandt(); });
    });
    LiesBeste();
    // The board is laid out at the window's size now, not when it is first
    // shown, so the level's board is set up once, at the size it is shown.
    layout()->activate();
    const Spielstaerke& stufe = gemerkt.Stufe() ? *gemerkt.Stufe() : Anfaenger;
    WaehleStufe(stufeneintraege.at(&stufe), stufe);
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
                                        QList<QKeySequence> kuerzel, void (Hauptfenster::*arbeit)()) {
        QAction* eintrag = benannt(menue->addAction(beschriftung), name);
        eintrag->setShortcuts(kuerzel);
        connect(eintrag, &QAction::triggered, this, Abgesichert([this, arbeit] { (this->*arbeit)(); }));
        return eintrag;
    };

    QMenu* mm_Datei = benannt(menuBar()->addMenu(tr("&Datei")), "mm_Datei");
    mm_Datei_Neues = befehl(mm_Datei, "mm_Datei_Neues", tr("&Neues Spiel"),
                            Tasten(Qt::Key_F2, QKeySequence::New), &Hauptfenster::NeuesSpiel);
    mm_Datei_Anhalten = befehl(mm_Datei, "mm_Datei_Anhalten", tr("&Spiel anhalten"),
                               {Qt::Key_F3, Qt::Key_P, Qt::Key_Pause}, &Hauptfenster::AnhaltenOderFortsetzen);
    mm_Datei_Anhalten->setEnabled(false);
    benannt(mm_Datei->addSeparator(), "mm_FUELL1");
    mm_Datei_Bestenliste = befehl(mm_Datei, "mm_Datei_Bestenliste", tr("&Bestenliste"), {},
                              &Hauptfenster::ZeigeBestenliste);
    mm_Datei_Sound = benannt(mm_Datei->addAction(tr("S&ound")), "mm_Datei_Sound");
    mm_Datei_Sound->setCheckable(true);
    mm_Datei_Sound->setChecked(true);
    connect(mm_Datei_Sound, &QAction::triggered, this,
            Abgesichert([this] { Einstellungen::MerkeSound(mm_Datei_Sound->isChecked()); }));

    QMenu* mm_Datei_Spielstaerke = benannt(mm_Datei->addMenu(tr("Spiels&tärke")), "mm_Datei_Spielstaerke");
    auto* stufen = new QActionGroup(this);
    const auto stufe = [&](const char* name, const QString& beschriftung, const Spielstaerke& werte) {
        QAction* eintrag = benannt(mm_Datei_Spielstaerke->addAction(beschriftung), name);
        eintrag->setCheckable(true);
        stufen->addAction(eintrag);
        stufeneintraege[&werte] = eintrag;
        connect(eintrag, &QAction::triggered, this, Abgesichert([this, eintrag, &werte] {
                    WaehleStufe(eintrag, werte);
                    Einstellungen::MerkeStufe(werte);
                }));
        return eintrag;
    };
    stufe("mm_Datei_Spielstaerke_Anfaenger", tr("&Anfänger"), Anfaenger);
    stufe("mm_Datei_Spielstaerke_Fortgeschrittener", tr("&Fortgeschrittener"), Fortgeschrittener);
    stufe("mm_Datei_Spielstaerke_Profi", tr("&Profi"), Profi);

    befehl(mm_Datei, "mm_Datei_Tasten", tr("&Lenktasten…"), Tasten(Qt::CTRL | Qt::Key_Comma, QKeySequence::Preferences),
           &Hauptfenster::WaehleTasten);

    benannt(mm_Datei->addSeparator(), "mm_FUELL2");
    befehl(mm_Datei, "mm_Datei_Ende", tr("&Ende"), Tasten(Qt::Key_F4, QKeySequence::Quit), &Hauptfenster::Ende);

    QMenu* Hilfe = benannt(menuBar()->addMenu(tr("&?")), "Hilfe");
    befehl(Hilfe, "Hilfe_Hilfe", tr("&Hilfe"), {Qt::Key_F1}, &Hauptfenster::ZeigeHilfe);
    befehl(Hilfe, "Hilfe_Info", tr("I&nfo"), {}, &Hauptfenster::ZeigeInfo);

    // Full screen has no menu item: the window's own key, as in other games.
    auto* vollbild = benannt(new QAction(tr("Vollbild"), this), "Vollbild");
    vollbild->setShortcuts(Tasten(Qt::Key_F11, QKeySequence::FullScreen));
    connect(vollbild, &QAction::triggered, this,
            Abgesichert([this] { setWindowState(windowState() ^ Qt::WindowFullScreen); }));
    addAction(vollbild);
}

void Hauptfenster::WaehleStufe(QAction* eintrag, const Spielstaerke& stufe)
{
    eintrag->setChecked(true);
    gewaehlteStufe = eintrag;
    zustand.UebernimmStufe(stufe);
    takt->setInterval(stufe.TickIntervallMs);
    spiel.InitSpielfeld();
}

void Hauptfenster::NeuesSpiel()
{
    takt->stop();
    mm_Datei_Anhalten->setText(tr("&Spiel anhalten"));
    mm_Datei_Neues->setEnabled(false);
    mm_Datei_Anhalten->setEnabled(true);
    mm_Datei_Bestenliste->setEnabled(false);
    spielZuEnde = false;
    rangDerPartie.reset();
    SchalteKlang();
    // A board whose head ended off the grid is never played on: set it up.
    if (!spiel.FeldWeiterspielbar())
        spiel.InitSpielfeld();
    takt->start();
    ZeigeSpielstand();
}

void Hauptfenster::AnhaltenOderFortsetzen()
{
    if (takt->isActive()) {
        takt->stop();
        mm_Datei_Neues->setEnabled(true);
        mm_Datei_Anhalten->setText(tr("&Spiel fortsetzen"));
    } else {
        mm_Datei_Anhalten->setText(tr("&Spiel anhalten"));
        mm_Datei_Neues->setEnabled(false);
        takt->start();
    }
    ZeigeSpielstand();
}

// Only a running game pauses; it goes on at the player's own command.
void Hauptfenster::HalteAnWennAbgewandt()
{
    if (takt->isActive() && mm_Datei_Anhalten->isEnabled())
        AnhaltenOderFortsetzen();
}

void Hauptfenster::changeEvent(QEvent* ereignis)
{
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() == QEvent::WindowStateChange && isMinimized())
        FuehreAbgesichertAus([this] { HalteAnWennAbgewandt(); });
}

void Hauptfenster::ZeigeBestenliste()
{
    Bestenlistendialog dialog(Text(Laengentext(0)), this);
    ZeigeModal(dialog);
    LiesBeste();
}

// The list may have changed in the dialog or in another copy of the game.
void Hauptfenster::LiesBeste()
{
    statuszeile->SetzeBeste(Zahlwert(Bestenlistenspeicher::Lies().Liste[0].Laenge));
}

// No tick runs behind a modal window; the game goes on as it was when it closes.
void Hauptfenster::ZeigeModal(QDialog& dialog)
{
    const bool timerLief = takt->isActive();
    takt->stop();
    dialog.exec();
    SetzeTimerLaeuft(timerLief);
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
    ZeigeModal(wahl);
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
    ZeigeModal(info);
}

void Hauptfenster::Ende()
{
    takt->stop();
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
    if (offenerDialog)
        offenerDialog->Bewahre();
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
    return QApplication::activePopupWidget() != nullptr || (!takt->isActive() && MenueleisteHatDieTastatur());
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
    const auto code = VirtuellerTastencode(*static_cast<QKeyEvent*>(ereignis), tasten);
    if (!code)
        return false;
    // The bar gives the keyboard back as Esc would have it, so that Enter
    // or the next Alt does not open a menu nobody sees chosen.
    if (MenueleisteHatDieTastatur()) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(menuBar(), &esc);
    }
    FuehreAbgesichertAus([this, code] { spiel.Steuere(*code); });
    return true;
}

// ---------------------------------------------------------------- the window as the rules see it

bool Hauptfenster::TimerLaeuft() const { return takt->isActive(); }

void Hauptfenster::SetzeTimerLaeuft(bool laeuft)
{
    if (laeuft)
        takt->start();
    else
        takt->stop();
}

// Setting up and scattering a board take microseconds, too short for any
// pointer to be seen; the board shows the busy pointer itself for the one
// step that can take longer, stretching its background.
void Hauptfenster::ZeigeSanduhr() {}
void Hauptfenster::ZeigeStandardzeiger() {}
void Hauptfenster::VerarbeiteAnstehendeEreignisse() { QCoreApplication::processEvents(); }
bool Hauptfenster::IstMinimiert() const { return isMinimized(); }

void Hauptfenster::ZeigeLaengeImTitel(std::uint64_t Laenge)
{
    setWindowTitle(Laengentitel(Text(Laengentext(Laenge)), Laenge));
    if (Laenge == 0) {
        spielZuEnde = false;
        rangDerPartie.reset();
    } else {
        QAccessibleValueChangeEvent gewachsen(brett, QVariant::fromValue<qulonglong>(Laenge));
        QAccessible::updateAccessibility(&gewachsen);
    }
    ZeigeSpielstand();
}

// The level, the length, and whether the game is paused or over: in the
// status line, and for a screen reader in the board's description besides
// its name.
void Hauptfenster::ZeigeSpielstand()
{
    const QString stufe = gewaehlteStufe ? gewaehlteStufe->iconText() : QString();
    const int anzahl = static_cast<int>(std::min<std::uint64_t>(zustand.Laenge, INT_MAX));
    const QString lage = tr("%1, %2 Meter lang", "board: level, length", anzahl)
                             .arg(stufe, Text(Laengentext(zustand.Laenge)));
    statuszeile->SetzeStufe(stufe);
    statuszeile->SetzeLaenge(zustand.Laenge);
    if (spielZuEnde && rangDerPartie) {
        const QString rang = QString::number(*rangDerPartie + 1);
        brett->setAccessibleDescription(tr("Spiel zu Ende, Rang %1 der Bestenliste: %2").arg(rang, lage));
        statuszeile->SetzeHinweis(tr("Spiel zu Ende, Rang %1 der Bestenliste").arg(rang));
    } else if (spielZuEnde) {
        brett->setAccessibleDescription(tr("Spiel zu Ende: %1").arg(lage));
        statuszeile->SetzeHinweis(tr("Spiel zu Ende"));
    } else if (mm_Datei_Anhalten->isEnabled() && !takt->isActive()) {
        brett->setAccessibleDescription(tr("Angehalten: %1").arg(lage));
        statuszeile->SetzeHinweis(tr("Angehalten"));
    } else {
        brett->setAccessibleDescription(lage);
        statuszeile->SetzeHinweis(QString());
    }
}

void Hauptfenster::SkaliereSpielfeld() { brett->SkaliereSpielfeld(); }
void Hauptfenster::ZeichneHintergrund() { brett->ZeichneHintergrund(); }
void Hauptfenster::SpielFeldRefresh() { brett->SpielFeldRefresh(); }
void Hauptfenster::ZeichneKopfBild(std::int16_t X, std::int16_t Y) { brett->ZeichneKopfBild(X, Y); }
void Hauptfenster::ZeichneKoerperBild(std::int16_t X, std::int16_t Y) { brett->ZeichneKoerperBild(X, Y); }
void Hauptfenster::ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) { brett->ZeichneSchwanzBild(X, Y); }
void Hauptfenster::ZeichneFutterBild(std::int16_t X, std::int16_t Y) { brett->ZeichneFutterBild(X, Y); }
void Hauptfenster::StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) { brett->StelleHintergrundwiederher(X, Y); }

void Hauptfenster::SpieleKlang(const std::string& Datei)
{
    if (isMinimized() || !mm_Datei_Sound->isChecked())
        return;
    klang.Spiele(Text(Datei));
}

// Commands queued before the end run inside this sequence: a pause or
// continue command may start the timer again, a level command sets up a new
// board. The score is the one the game ended with, the dialog opens once, and
// the timer is stopped when the sequence is over, whatever ran inside.
void Hauptfenster::Spielende()
{
    takt->stop();
    const std::uint64_t punkte = zustand.Laenge;
    // Said before the list opens and takes the focus.
    spielZuEnde = true;
    ZeigeSpielstand();
    SpieleKlang("ENDE.WAV");
    SchalteKlang();
    // Made before pending events run: a logout among them keeps the score.
    Bestenlistendialog dialog(Text(Laengentext(punkte)), this);
    offenerDialog = &dialog;
    VerarbeiteAnstehendeEreignisse();
    VerarbeiteAnstehendeEreignisse();
    takt->stop();
    ZeigeModal(dialog);
    rangDerPartie = dialog.Rang();
    LiesBeste();
    ZeigeSpielstand();
    mm_Datei_Bestenliste->setEnabled(true);
    mm_Datei_Neues->setEnabled(true);
    mm_Datei_Anhalten->setEnabled(false);
}

// The sound server's voices are kept only while a game is on, paused or
// not, with "Sound" chosen, and a few seconds after: a window left open
// between games soon costs the server nothing. A new game's first sound is
// a tick away, time enough to open them again.
void Hauptfenster::SchalteKlang()
{
    klang.Schalte(soundGewuenscht && mm_Datei_Anhalten->isEnabled() && !spielZuEnde);
}

} // namespace wuxo
