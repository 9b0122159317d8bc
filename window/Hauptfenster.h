// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Fenster.h"
#include "system/Klang.h"
#include "system/LaufendeKopie.h"
#include "window/Tastenbelegung.h"
#include "game/Spiel.h"
#include "game/Spielzustand.h"
#include "game/Zufallsgenerator.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QDialog;
class QTimer;

namespace wuxo {

class Hilfefenster;
class Bestenlistendialog;
class Spielfeldansicht;
class Statuszeile;

// The program's one main window: it owns the game for the whole run, drives
// the ticks with its timer, shows the play state in its menu and gives the
// rules the window they draw on. Its timer, menus and actions carry their
// names as object names ("Takt", "mm_Datei_Neues", …).
class Hauptfenster : public QMainWindow, private Fenster {
    Q_OBJECT

public:
    // `beenden` ends the program at once; tests put a recorder in its place,
    // and may hand in the random source that scatters the boards.
    explicit Hauptfenster(std::function<void()> beenden = BeendeSofort, Zufallsquelle zufall = Zufallsgenerator{},
                          QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    static void BeendeSofort();

    const Spielzustand& Zustand() const { return zustand; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void BaueMenue();
    void WaehleStufe(QAction* eintrag, const Spielstaerke& stufe);
    void NeuesSpiel();
    void SchalteKlang();
    void AnhaltenOderFortsetzen();
    void HalteAnWennAbgewandt();
    void ZeigeBestenliste();
    void LiesBeste();
    void ZeigeModal(QDialog& dialog);
    void WaehleTasten();
    QMap<int, QString> VergebeneTasten() const;
    Tastenbelegung OhneVergebene(Tastenbelegung belegung) const;
    void ZeigeHilfe();
    void ZeigeInfo();
    void Ende();
    void Bewahre();
    bool MenueHatDieTastatur() const;
    bool MenueleisteHatDieTastatur() const;
    void ZeigeSpielstand();

    // The window as the rules see it.
    bool TimerLaeuft() const override;
    void SetzeTimerLaeuft(bool laeuft) override;
    void ZeigeSanduhr() override;
    void ZeigeStandardzeiger() override;
    void VerarbeiteAnstehendeEreignisse() override;
    bool IstMinimiert() const override;
    void ZeigeLaengeImTitel(std::uint64_t Laenge) override;
    void SkaliereSpielfeld() override;
    void ZeichneHintergrund() override;
    void SpielFeldRefresh() override;
    void ZeichneKopfBild(std::int16_t X, std::int16_t Y) override;
    void ZeichneKoerperBild(std::int16_t X, std::int16_t Y) override;
    void ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) override;
    void ZeichneFutterBild(std::int16_t X, std::int16_t Y) override;
    void StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) override;
    void SpieleKlang(const std::string& Datei) override;
    void Spielende() override;

    std::function<void()> beenden;
    QTimer* takt;
    QAction* mm_Datei_Neues = nullptr;
    QAction* mm_Datei_Anhalten = nullptr;
    QAction* mm_Datei_Bestenliste = nullptr;
    QAction* mm_Datei_Sound = nullptr;
    std::map<const Spielstaerke*, QAction*> stufeneintraege;
    QAction* gewaehlteStufe = nullptr;
    bool spielZuEnde = false;
    // Where the last game's length went on the list, once it is stored.
    std::optional<std::size_t> rangDerPartie;
    Spielzustand zustand;
    Spielfeldansicht* brett;
    Statuszeile* statuszeile;
    Spiel spiel;
    Klang klang;
    bool klangGestartet = false;
    // The player's choice in "Sound", which stays while no server is there.
    bool soundGewuenscht = true;
    QPointer<Hilfefenster> hilfe;
    // The list after a game, from the end of the game until it closes.
    QPointer<Bestenlistendialog> offenerDialog;
    LaufendeKopie kopie;
    Tastenbelegung tasten;
};

} // namespace wuxo
