// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Times a program's start-up as a player sees it: from starting it to the
 * first frame painted in its main window, on the X server of $DISPLAY.
 *
 *   startuhr TITEL NACHLAUF_MS PROGRAMM [ARGUMENT...]
 *
 * Starts PROGRAMM, polls every millisecond for a mapped top-level window
 * titled TITEL, then for the middle of that window to show a picture rather
 * than a blank, leaves the program NACHLAUF_MS to settle (so what it loads
 * after the first frame counts towards its memory), and closes the window as
 * a window manager would. Prints "FENSTER_MS BILD_MS CPU_MS": the times to
 * the mapped window and to the painted frame, and the CPU time the program
 * used in all, which a busy machine blurs less than the other two. Run on a server whose root window
 * is one flat colour (Xvfb -br), so an unpainted window reads as blank. */

#define _DEFAULT_SOURCE

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { Probe = 32, WarteMs = 20000, SchliessenMs = 5000 };

static double Jetzt(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void Schlafe1Ms(void)
{
    const struct timespec t = {0, 1000000};
    nanosleep(&t, NULL);
}

/* A window may vanish or change between two requests; that is no fault. */
static int IgnoriereFehler(Display* anzeige, XErrorEvent* fehler)
{
    (void)anzeige;
    (void)fehler;
    return 0;
}

static int TitelIst(Display* anzeige, Window fenster, const char* titel)
{
    const Atom eigenschaften[] = {XInternAtom(anzeige, "_NET_WM_NAME", False), XA_WM_NAME};
    for (size_t i = 0; i < sizeof eigenschaften / sizeof eigenschaften[0]; ++i) {
        Atom typ;
        int format;
        unsigned long anzahl, rest;
        unsigned char* wert = NULL;
        if (XGetWindowProperty(anzeige, fenster, eigenschaften[i], 0, 1024, False, AnyPropertyType, &typ,
                               &format, &anzahl, &rest, &wert) != Success || !wert)
            continue;
        const int gleich = format == 8 && anzahl == strlen(titel) && memcmp(wert, titel, anzahl) == 0;
        XFree(wert);
        if (gleich)
            return 1;
    }
    return 0;
}

/* Without a window manager every top-level window is a child of the root. */
static Window SichtbaresFenster(Display* anzeige, const char* titel)
{
    Window wurzel, eltern, *kinder = NULL, gefunden = None;
    unsigned int anzahl = 0;
    if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl))
        return None;
    for (unsigned int i = 0; i < anzahl && gefunden == None; ++i) {
        XWindowAttributes merkmale;
        if (XGetWindowAttributes(anzeige, kinder[i], &merkmale) && merkmale.map_state == IsViewable
            && TitelIst(anzeige, kinder[i], titel))
            gefunden = kinder[i];
    }
    if (kinder)
        XFree(kinder);
    return gefunden;
}

/* A frame is painted once the middle of the window holds more than one colour. */
static int Bemalt(Display* anzeige, Window fenster)
{
    XWindowAttributes merkmale;
    if (!XGetWindowAttributes(anzeige, fenster, &merkmale) || merkmale.width < Probe || merkmale.height < Probe)
        return 0;
    XImage* bild = XGetImage(anzeige, fenster, (merkmale.width - Probe) / 2, (merkmale.height - Probe) / 2, Probe,
                             Probe, AllPlanes, ZPixmap);
    if (!bild)
        return 0;
    const unsigned long erstes = XGetPixel(bild, 0, 0);
    int bunt = 0;
    for (int y = 0; y < Probe && !bunt; ++y)
        for (int x = 0; x < Probe && !bunt; ++x)
            bunt = XGetPixel(bild, x, y) != erstes;
    XDestroyImage(bild);
    return bunt;
}

static void SchliesseWieFensterverwalter(Display* anzeige, Window fenster)
{
    XEvent ereignis = {0};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = fenster;
    ereignis.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    ereignis.xclient.format = 32;
    ereignis.xclient.data.l[0] = (long)XInternAtom(anzeige, "WM_DELETE_WINDOW", False);
    ereignis.xclient.data.l[1] = CurrentTime;
    XSendEvent(anzeige, fenster, False, NoEventMask, &ereignis);
    XFlush(anzeige);
}

static struct rusage verbrauch;

static int Beendet(pid_t kind)
{
    static int abgeholt = 0;
    if (!abgeholt)
        abgeholt = wait4(kind, NULL, WNOHANG, &verbrauch) == kind;
    return abgeholt;
}

static double Millisekunden(struct timeval zeit)
{
    return zeit.tv_sec * 1e3 + zeit.tv_usec / 1e3;
}

/* Ends the program, and whatever it started, if it has not ended by itself. */
static void WarteAufEnde(pid_t kind, double frist_ms)
{
    const double ende = Jetzt() + frist_ms;
    while (Jetzt() < ende)
        if (Beendet(kind))
            return;
        else
            Schlafe1Ms();
    kill(-kind, SIGKILL);
    while (!Beendet(kind))
        Schlafe1Ms();
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        fprintf(stderr, "Aufruf: %s TITEL NACHLAUF_MS PROGRAMM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const char* titel = argv[1];
    const double nachlauf_ms = atof(argv[2]);
    Display* anzeige = XOpenDisplay(NULL);
    if (!anzeige) {
        fprintf(stderr, "startuhr: keine Verbindung zum X-Server\n");
        return 1;
    }
    XSetErrorHandler(IgnoriereFehler);
    if (SichtbaresFenster(anzeige, titel) != None) {
        fprintf(stderr, "startuhr: ein Fenster \"%s\" ist schon offen\n", titel);
        return 1;
    }

    const double start = Jetzt();
    const pid_t kind = fork();
    if (kind == 0) {
        setpgid(0, 0);
        execvp(argv[3], argv + 3);
        fprintf(stderr, "startuhr: %s: %s\n", argv[3], strerror(errno));
        _exit(127);
    }
    if (kind < 0) {
        perror("startuhr: fork");
        return 1;
    }
    setpgid(kind, kind);

    Window fenster = None;
    double fenster_ms = 0, bild_ms = 0;
    while (bild_ms == 0) {
        const double vergangen = Jetzt() - start;
        if (vergangen > WarteMs || Beendet(kind)) {
            fprintf(stderr, "startuhr: kein bemaltes Fenster \"%s\" nach %.0f ms\n", titel, vergangen);
            WarteAufEnde(kind, 0);
            return 1;
        }
        if (fenster == None && (fenster = SichtbaresFenster(anzeige, titel)) != None)
            fenster_ms = Jetzt() - start;
        if (fenster != None && Bemalt(anzeige, fenster))
            bild_ms = Jetzt() - start;
        else
            Schlafe1Ms();
    }

    const double ruhe = Jetzt() + nachlauf_ms;
    while (Jetzt() < ruhe && !Beendet(kind))
        Schlafe1Ms();
    SchliesseWieFensterverwalter(anzeige, fenster);
    WarteAufEnde(kind, SchliessenMs);
    XCloseDisplay(anzeige);
    printf("%.1f %.1f %.1f\n", fenster_ms, bild_ms, Millisekunden(verbrauch.ru_utime) + Millisekunden(verbrauch.ru_stime));
    return 0;
}
