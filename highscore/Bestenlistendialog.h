// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Aufzeichnung.h"
#include "highscore/Bestenliste.h"
#include "highscore/Bestenlistenspeicher.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QPaintEvent;
class QShowEvent;

namespace wuxo {

// The five best lengths with their players' names. The caller creates it for
// each showing with the score of the game just ended, or 0 to only show the
// list, and runs it modally. When shown, the dialog loads the list, places
// the score on its rank and lets the player type a name into that row. "&OK"
// stores the list, every other way out discards the entry.
class Bestenlistendialog : public QDialog {
    Q_OBJECT

public:
    explicit Bestenlistendialog(std::uint64_t punkte, QWidget* parent = nullptr);

    // The game's replay, kept with the new entry when it is stored.
    void LegeAufzeichnungBei(const Aufzeichnung& aufzeichnung) { this->aufzeichnung = aufzeichnung; }

    // The result of a dialog closed to watch an entry's replay.
    static constexpr int Ansehen = 2;
    struct Auswahl {
        QString Pfad;
        QString Name;
        QString Laenge;
    };
    // The entry whose replay the player chose; set when the dialog ends
    // with `Ansehen`.
    const std::optional<Auswahl>& ZuSehen() const { return zuSehen; }

    // Stores the new entry as "&OK" would, with the name typed so far, even
    // before the list has been read, and asks the player nothing: the program
    // is about to end, or the desktop session. The entry is stored once; the
    // dialog stays open with its row closed.
    void Bewahre();

    // The row the new entry was stored in, once it is stored.
    [[nodiscard]] std::optional<std::size_t> Rang() const { return gespeicherterRang; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void Aktiviere();
    void LiesListe();
    void ZeigeListe();
    void FordereAuf();
    void OeffneZeile(std::size_t zeile);
    void Bestaetige();
    void Loesche();
    void TrageEinInDieFrischeListe(Bestenliste& frisch, std::optional<std::size_t>& zeile) const;
    void LegeAufzeichnungAb(Bestenliste& frisch, std::optional<std::size_t> zeile) const;
    std::optional<Speicherfehler> SpeichereEintrag(std::optional<std::size_t>& zeile) const;
    void SchliesseZeile();
    void BieteAnsehenAn();

    Bestenliste liste;
    const std::uint64_t punktzahl;
    std::optional<std::size_t> neueZeile;
    // Until the list has been read, the buttons have no list to act on: a key
    // the player pressed as the game ended must not confirm an unseen list.
    bool aktiviert = false;
    // After clearing, the open row holds a name without a length.
    bool geloescht = false;
    // The entry is in the store; nothing is left to save.
    bool eingetragen = false;
    std::optional<std::size_t> gespeicherterRang;

    QLabel* Aufforderung;
    std::optional<Aufzeichnung> aufzeichnung;
    std::optional<Auswahl> zuSehen;

    QPushButton* Command1;
    QPushButton* Command4;
    std::array<QLineEdit*, Bestenliste::Raenge> namen;
    std::array<QLabel*, Bestenliste::Raenge> laengen;
};

} // namespace wuxo
