#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QShowEvent;

namespace wuxo {

// The five best lengths with their players' names. The caller creates it for
// each showing, puts a score text into Punkte and runs it modally; when shown,
// the dialog loads the list, places the score on its rank and lets the player
// type a name into that row. "&OK" stores the list, every other way out
// discards the entry.
class Hitliste : public QDialog {
    Q_OBJECT

public:
    explicit Hitliste(QWidget* parent = nullptr);

    // The list in the user's settings store: application "Wuxo", section
    // "HitListe", keys Name1..Name5 and Score1..Score5, all text.
    void GetIni();
    // False when the store could not be written, so the entry is not lost
    // silently.
    [[nodiscard]] bool SaveIni();
    // Deletes the whole section; a missing one is no fault.
    void KillIni();

    // The numeric score being entered.
    std::uint64_t Points = 0;

    QLabel* Label6;  // "Rang"
    QLabel* Label7;  // "Name"
    QLabel* Label8;  // "Länge"
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Line3;
    QFrame* Line4;
    // The rank digits, the names and the score texts of rows 1 to 5.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    // Hidden; carries the score text handed in by the caller.
    QLabel* Punkte;
    QPushButton* Command1;  // "&OK"
    QPushButton* Command2;  // "&Abbruch"
    QPushButton* Command3;  // "&Löschen"

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    static std::unique_ptr<QSettings> OeffneSpeicher();
    static void ZeigeName(QLineEdit* feld, const QString& name);
    void Aktiviere();
    void Bestaetige();
    void Loesche();

    std::array<QLineEdit*, 5> namen;
    std::array<QLabel*, 5> laengen;
};

} // namespace wuxo
