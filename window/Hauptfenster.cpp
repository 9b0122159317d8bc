#include "window/Hauptfenster.h"

#include "window/AppPfad.h"
#include "window/Hilfefenster.h"
#include "highscore/Hitliste.h"
#include "window/Infobox.h"
#include "render/Spielbrett.h"
#include "window/Tastatur.h"
#include "render/Zeiger.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include <cstdlib>

namespace wuxo {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

Hauptfenster::Hauptfenster(std::function<void()> beenden, QWidget* eltern)
    : QMainWindow(eltern),
      beenden(std::move(beenden)),
      appPfad(AppPfad()),
      brett(new Spielbrett(zustand, this)),
      spiel(zustand, *this),
      klang(appPfad, this)
{
    wuxo::ZeigeSanduhr();
    setObjectName("Wuxo");
    setWindowTitle(Anwendungstitel);
    setWindowIcon(QIcon(":/wuxo/kopf.xpm"));
    setGeometry(945 / TwipsProPixel, 1140 / TwipsProPixel, 7215 / TwipsProPixel, 5490 / TwipsProPixel);
    setCentralWidget(brett);
    BaueMenue();

    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { spiel.Tick(); });

    if (!klang.Verfuegbar()) {
        mm_Datei_Sound->setChecked(false);
        mm_Datei_Sound->setEnabled(false);
    }
    // The steering keys reach the game whatever has the focus in this window.
    qApp->installEventFilter(this);
    WaehleStufe(mm_Datei_Spielstaerke_Anfaenger, Anfaenger);
    wuxo::ZeigeStandardzeiger();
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
    QMenu* mm_Datei = menuBar()->addMenu("&Datei");
    mm_Datei_Neues = mm_Datei->addAction("&Neues Spiel", QKeySequence(Qt::Key_F2), this, &Hauptfenster::NeuesSpiel);
    mm_Datei_Anhalfen = mm_Datei->addAction("&Spiel anhalten", QKeySequence(Qt::Key_F3), this,
                                            &Hauptfenster::AnhaltenOderFortsetzen);
    mm_Datei_Anhalfen->setEnabled(false);
    mm_Datei->addSeparator();
    mm_Datei_HitList = mm_Datei->addAction("&Bestenliste", this, &Hauptfenster::ZeigeBestenliste);
    mm_Datei_Sound = mm_Datei->addAction("Sound");
    mm_Datei_Sound->setCheckable(true);
    mm_Datei_Sound->setChecked(true);

    QMenu* mm_Datei_Spielstaerke = mm_Datei->addMenu("Spiels&tärke");
    auto* stufen = new QActionGroup(this);
    const auto stufe = [&](const char* beschriftung, const Spielstaerke& werte) {
        QAction* eintrag = mm_Datei_Spielstaerke->addAction(beschriftung);
        eintrag->setCheckable(true);
        stufen->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [this, eintrag, &werte] { WaehleStufe(eintrag, werte); });
        return eintrag;
    };
    mm_Datei_Spielstaerke_Anfaenger = stufe("&Anfänger", Anfaenger);
    mm_Datei_Spielstaerke_Fortgeschittener = stufe("&Fortgeschittener", Fortgeschittener);
    mm_Datei_Spielstaerke_Profi = stufe("&Profi", Profi);

    mm_Datei->addSeparator();
    mm_Datei_Ende = mm_Datei->addAction("&Ende", QKeySequence(Qt::Key_F4), this, &Hauptfenster::Ende);

    QMenu* hilfeMenue = menuBar()->addMenu("&?");
    Hilfe_Hilfe = hilfeMenue->addAction("&Hilfe", QKeySequence(Qt::Key_F1), this, &Hauptfenster::ZeigeHilfe);
    Hilfe_Info = hilfeMenue->addAction("I&nfo", this, &Hauptfenster::ZeigeInfo);
}

void Hauptfenster::WaehleStufe(QAction* eintrag, const Spielstaerke& stufe)
{
    eintrag->setChecked(true);
    zustand.UebernimmStufe(stufe);
    Timer1.setInterval(stufe.TickIntervallMs);
    spiel.InitSpielfeld();
}

void Hauptfenster::NeuesSpiel()
{
    Timer1.stop();
    mm_Datei_Anhalfen->setText("&Spiel anhalten");
    mm_Datei_Neues->setEnabled(false);
    mm_Datei_Anhalfen->setEnabled(true);
    mm_Datei_HitList->setEnabled(false);
    // A board whose head ended off the grid is never played on: set it up.
    if (!spiel.FeldWeiterspielbar())
        spiel.InitSpielfeld();
    Timer1.start();
}

void Hauptfenster::AnhaltenOderFortsetzen()
{
    if (Timer1.isActive()) {
        Timer1.stop();
        mm_Datei_Neues->setEnabled(true);
        mm_Datei_Anhalfen->setText("&Spiel fortsetzen");
    } else {
        mm_Datei_Anhalfen->setText("&Spiel anhalten");
        mm_Datei_Neues->setEnabled(false);
        Timer1.start();
    }
}

void Hauptfenster::ZeigeBestenliste()
{
    const bool timerLief = Timer1.isActive();
    Timer1.stop();
    Hitliste dialog(QStringLiteral("0"), this);
    dialog.exec();
    SetzeTimerLaeuft(timerLief);
}

void Hauptfenster::ZeigeHilfe()
{
    if (!hilfe)
        hilfe = new Hilfefenster(appPfad, this);
    hilfe->Zeige();
}

void Hauptfenster::ZeigeInfo()
{
    const bool timerLief = Timer1.isActive();
    Timer1.stop();
    Infobox(Anwendungstitel, windowIcon(), this).exec();
    SetzeTimerLaeuft(timerLief);
}

void Hauptfenster::Ende()
{
    Timer1.stop();
    beenden();
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    Ende();
}

bool Hauptfenster::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(ziel);
    if (!widget || widget->window() != this)
        return false;
    const auto code = VirtuellerTastencode(*static_cast<QKeyEvent*>(ereignis));
    if (!code)
        return false;
    spiel.Steuere(*code);
    return true;
}

// ---------------------------------------------------------------- the window as the rules see it

bool Hauptfenster::TimerLaeuft() const { return Timer1.isActive(); }

void Hauptfenster::SetzeTimerLaeuft(bool laeuft)
{
    if (laeuft)
        Timer1.start();
    else
        Timer1.stop();
}

void Hauptfenster::ZeigeSanduhr() { wuxo::ZeigeSanduhr(); }
void Hauptfenster::ZeigeStandardzeiger() { wuxo::ZeigeStandardzeiger(); }
void Hauptfenster::VerarbeiteAnstehendeEreignisse() { QCoreApplication::processEvents(); }
bool Hauptfenster::IstMinimiert() const { return isMinimized(); }
void Hauptfenster::SetzeFenstertitel(const std::string& titel) { setWindowTitle(Text(titel)); }
void Hauptfenster::SkaliereSpielfeld() { brett->SkaliereSpielfeld(); }
void Hauptfenster::ZeichneHintergrund() { brett->ZeichneHintergrund(); }
void Hauptfenster::SpielFeldRefresh() { brett->SpielFeldRefresh(); }
void Hauptfenster::ZeichneKopfBild(std::int16_t X, std::int16_t Y) { brett->ZeichneKopfBild(X, Y); }
void Hauptfenster::ZeichneKoerperBild(std::int16_t X, std::int16_t Y) { brett->ZeichneKoerperBild(X, Y); }
void Hauptfenster::ZeichneSchwanzBild(std::int16_t X, std::int16_t Y) { brett->ZeichneSchwanzBild(X, Y); }
void Hauptfenster::ZeichneFutterBild(std::int16_t X, std::int16_t Y) { brett->ZeichneFutterBild(X, Y); }
void Hauptfenster::StelleHintergrundwiederher(std::int16_t X, std::int16_t Y) { brett->StelleHintergrundwiederher(X, Y); }

void Hauptfenster::PlaySound(const std::string& Datei)
{
    if (isMinimized() || !mm_Datei_Sound->isChecked())
        return;
    klang.Spiele(Text(Datei));
}

void Hauptfenster::Spielende()
{
    Timer1.stop();
    PlaySound("ENDE.WAV");
    VerarbeiteAnstehendeEreignisse();
    VerarbeiteAnstehendeEreignisse();
    {
        Hitliste dialog(Text(Laengentext(zustand.Laenge)), this);
        dialog.exec();
    }
    mm_Datei_HitList->setEnabled(true);
    mm_Datei_Neues->setEnabled(true);
    mm_Datei_Anhalfen->setEnabled(false);
}

} // namespace wuxo
