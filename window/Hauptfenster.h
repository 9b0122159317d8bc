// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Spielzustand.h"
#include "game/Zufallsgenerator.h"
#include "system/Klang.h"
#include "system/LaufendeKopie.h"
#include "window/Spielablauf.h"
#include "window/Tastenbelegung.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>

class QAction;

namespace wuxo {

class Hilfefenster;
class Spielfeldansicht;
class Statuszeile;

// The program's one main window: it holds the game state and the play
// session for the whole run, forwards the player's commands to the session
// and shows its phase and length in the menu, the caption, the status line
// and the board's description. Its menus and actions carry their names as object names
// ("mm_Datei_Neues", …).
class Hauptfenster : public QMainWindow {
    Q_OBJECT

public:
    // `beenden` ends the program at once; tests put a recorder in its place,
    // and may hand in the random source that scatters the boards.
    explicit Hauptfenster(std::function<void()> beenden = BeendeSofort, Zufallsquelle zufall = Zufallsgenerator{},
                          QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    static void BeendeSofort();

    const Spielzustand& Zustand() const { return zustand; }
    // Watches the replay in `datei`, of the player `wessen` if the list names
    // one; a file that cannot be watched is named in a message instead.
    void SieheAn(const QString& datei, const QString& wessen = {});

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void BaueMenue();
    void WaehleStufe(const Spielstaerke& stufe);
    void LiesBeste();
    void WaehleTasten();
    QMap<int, QString> VergebeneTasten() const;
    Tastenbelegung OhneVergebene(Tastenbelegung belegung) const;
    void ZeigeHilfe();
    void ZeigeInfo();
    void Ende();
    void Bewahre();
    bool MenueHatDieTastatur() const;
    bool MenueleisteHatDieTastatur() const;
    // The menu and the status line as the phase and the replay on say.
    void ZeigePhase();
    void ZeigeLaenge(std::uint64_t Laenge);
    void ZeigeSound();
    void ZeigeSpielstand();
    QString Wiederholungsstand(const Spielablauf::Wiederholung& wiederholung) const;

    std::function<void()> beenden;
    Spielzustand zustand;
    Spielfeldansicht* brett;
    Statuszeile* statuszeile;
    Klang klang;
    Spielablauf ablauf;
    QAction* mm_Datei_Neues = nullptr;
    QAction* mm_Datei_Anhalten = nullptr;
    QAction* mm_Datei_Bestenliste = nullptr;
    QAction* mm_Datei_Sound = nullptr;
    std::map<const Spielstaerke*, QAction*> stufeneintraege;
    bool klangGestartet = false;
    QPointer<Hilfefenster> hilfe;
    LaufendeKopie kopie;
    Tastenbelegung tasten;
};

} // namespace wuxo
