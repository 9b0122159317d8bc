// SPDX-FileCopyrightText: 2026 The Wuxo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop session's manager, as small as a test needs: it takes programs
// into the session over the X session management protocol and, when told,
// logs the session out as a desktop does.
//
// Speaks in lines. It first prints "SESSION_MANAGER=…", the address for the
// programs' environment; then "angemeldet" for each program that joins,
// "gesichert 1" (or 0) when a program has kept what it keeps, and "getrennt"
// when a program leaves. It reads commands on standard input: "abmelden"
// asks every program to save as at a logout (shutdown, global), "beenden"
// tells them to end; at the end of its input it ends itself. Any program
// that wants to ask its player is allowed to at once.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Exported by the ICE library of every distribution and used by desktop
// session managers, though missing from its header.
extern "C" int _IceTransNoListen(const char* protokoll);

namespace {

struct Programm {
    IceConn ice;
    SmsConn sms = nullptr;
};

std::vector<Programm> programme;

void Sage(const char* zeile)
{
    std::printf("%s\n", zeile);
    std::fflush(stdout);
}

// Any program of this user on this machine may join: the session lives only
// as long as the test.
Bool JederDarf(char*)
{
    return True;
}

// A connection that breaks is noticed where its messages are read; the
// library's own handlers would end this program.
void IceFehler(IceConn) {}

void SmsFehler(SmsConn, Bool, int, unsigned long, int, int, SmPointer)
{
    std::fprintf(stderr, "sitzungsverwalter: protocol error\n");
}

Programm* Finde(SmsConn sms)
{
    for (Programm& programm : programme)
        if (programm.sms == sms)
            return &programm;
    return nullptr;
}

Status Melde(SmsConn sms, SmPointer, char* vorige)
{
    std::free(vorige);
    char* erzeugt = SmsGenerateClientID(sms);
    std::string kennung = erzeugt ? erzeugt : "1wuxo-probe";
    std::free(erzeugt);
    const Status ergebnis = SmsRegisterClientReply(sms, kennung.data());
    Sage("angemeldet");
    return ergebnis;
}

void Fragen(SmsConn sms, SmPointer, int)
{
    SmsInteract(sms);
}

void Gefragt(SmsConn, SmPointer, Bool) {}
void SicherungErbeten(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void ZweiteRunde(SmsConn sms, SmPointer)
{
    SmsSaveYourselfPhase2(sms);
}

void Gesichert(SmsConn, SmPointer, Bool erfolg)
{
    Sage(erfolg ? "gesichert 1" : "gesichert 0");
}

void Trenne(Programm& programm)
{
    if (programm.sms)
        SmsCleanUp(programm.sms);
    IceSetShutdownNegotiation(programm.ice, False);
    IceCloseConnection(programm.ice);
    programm.ice = nullptr;
    Sage("getrennt");
}

void Geht(SmsConn sms, SmPointer, int anzahl, char** gruende)
{
    SmFreeReasons(anzahl, gruende);
    if (Programm* programm = Finde(sms))
        Trenne(*programm);
}

void SetzeEigenschaften(SmsConn, SmPointer, int anzahl, SmProp** eigenschaften)
{
    for (int nummer = 0; nummer < anzahl; ++nummer)
        SmFreeProperty(eigenschaften[nummer]);
    std::free(eigenschaften);
}

void LoescheEigenschaften(SmsConn, SmPointer, int anzahl, char** namen)
{
    for (int nummer = 0; nummer < anzahl; ++nummer)
        std::free(namen[nummer]);
    std::free(namen);
}

void NenneEigenschaften(SmsConn sms, SmPointer)
{
    SmsReturnProperties(sms, 0, nullptr);
}

Status NeuesProgramm(SmsConn sms, SmPointer, unsigned long* maske, SmsCallbacks* antworten, char**)
{
    for (Programm& programm : programme)
        if (programm.ice == SmsGetIceConnection(sms))
            programm.sms = sms;
    *antworten = {};
    antworten->register_client.callback = Melde;
    antworten->interact_request.callback = Fragen;
    antworten->interact_done.callback = Gefragt;
    antworten->save_yourself_request.callback = SicherungErbeten;
    antworten->save_yourself_phase2_request.callback = ZweiteRunde;
    antworten->save_yourself_done.callback = Gesichert;
    antworten->close_connection.callback = Geht;
    antworten->set_properties.callback = SetzeEigenschaften;
    antworten->delete_properties.callback = LoescheEigenschaften;
    antworten->get_properties.callback = NenneEigenschaften;
    *maske = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
             | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
             | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
             | SmsGetPropertiesProcMask;
    return 1;
}

// Carries out one command line; false at the end of the input.
bool Befolge(std::string& eingabe)
{
    std::array<char, 256> puffer{};
    const ssize_t gelesen = ::read(STDIN_FILENO, puffer.data(), puffer.size());
    if (gelesen <= 0)
        return false;
    eingabe.append(puffer.data(), static_cast<std::size_t>(gelesen));
    for (std::size_t ende; (ende = eingabe.find('\n')) != std::string::npos; eingabe.erase(0, ende + 1)) {
        const std::string befehl = eingabe.substr(0, ende);
        for (const Programm& programm : programme) {
            if (!programm.sms || !programm.ice)
                continue;
            if (befehl == "abmelden")
                SmsSaveYourself(programm.sms, SmSaveBoth, True, SmInteractStyleAny, False);
            else if (befehl == "beenden")
                SmsDie(programm.sms);
        }
    }
    return true;
}

} // namespace

int main()
{
    IceSetIOErrorHandler(IceFehler);
    SmsSetErrorHandler(SmsFehler);
    std::array<char, 256> fehler{};
    int anzahl = 0;
    IceListenObj* ohren = nullptr;
    // Only sockets on this machine: nothing listens on the network.
    _IceTransNoListen("tcp");
    if (!IceListenForConnections(&anzahl, &ohren, fehler.size(), fehler.data())
        || !SmsInitialize("Wuxo", "1.0", NeuesProgramm, nullptr, JederDarf, fehler.size(), fehler.data())) {
        std::fprintf(stderr, "sitzungsverwalter: %s\n", fehler.data());
        return 1;
    }
    for (int nummer = 0; nummer < anzahl; ++nummer)
        IceSetHostBasedAuthProc(ohren[nummer], JederDarf);
    char* adresse = IceComposeNetworkIdList(anzahl, ohren);
    std::printf("SESSION_MANAGER=%s\n", adresse);
    std::fflush(stdout);
    std::free(adresse);

    std::string eingabe;
    for (bool weiter = true; weiter;) {
        std::vector<pollfd> quellen{{STDIN_FILENO, POLLIN, 0}};
        for (int nummer = 0; nummer < anzahl; ++nummer)
            quellen.push_back({IceGetListenConnectionNumber(ohren[nummer]), POLLIN, 0});
        for (const Programm& programm : programme)
            quellen.push_back({IceConnectionNumber(programm.ice), POLLIN, 0});
        if (::poll(quellen.data(), quellen.size(), -1) < 0)
            continue;

        if (quellen[0].revents)
            weiter = Befolge(eingabe);
        for (int nummer = 0; nummer < anzahl; ++nummer) {
            if (!quellen[1 + nummer].revents)
                continue;
            IceAcceptStatus angenommen;
            if (IceConn ice = IceAcceptConnection(ohren[nummer], &angenommen))
                programme.push_back({ice});
        }
        // Messages may open or close connections: the list is walked by
        // number, and closed ones go afterwards.
        const std::size_t bekannte = quellen.size() - 1 - anzahl;
        for (std::size_t nummer = 0; nummer < bekannte; ++nummer) {
            if (!quellen[1 + anzahl + nummer].revents || !programme[nummer].ice)
                continue;
            if (IceProcessMessages(programme[nummer].ice, nullptr, nullptr) != IceProcessMessagesSuccess
                && programme[nummer].ice)
                Trenne(programme[nummer]);
        }
        std::erase_if(programme, [](const Programm& programm) { return !programm.ice; });
    }
    IceFreeListenObjs(anzahl, ohren);
    return 0;
}
