<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Aufzeichnungsablage</name>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Wiederholung.</source>
        <translation>The file is too large for a replay.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Wuxo-Wiederholung.</source>
        <translation>The file is not a Wuxo replay.</translation>
    </message>
    <message>
        <source>Die Wiederholung ist beschädigt oder abgeschnitten.</source>
        <translation>The replay is damaged or cut off.</translation>
    </message>
    <message>
        <source>Die Wiederholung stammt von einer neueren Wuxo-Version.</source>
        <translation>The replay was made by a newer version of Wuxo.</translation>
    </message>
    <message>
        <source>Die Wiederholung enthält kein mögliches Spiel.</source>
        <translation>The replay holds no game that could have been played.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Wuxo, ein Schlangenspiel. Ohne Optionen öffnet es sein Fenster.</source>
        <translation>Wuxo, a snake game. Run without options to open the game window.</translation>
    </message>
    <message>
        <source>Unbekanntes Argument „%1“.</source>
        <translation>Unknown argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Anfänger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Fortgeschrittener</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Profi</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1: Die Wiederholung stammt von Wuxo %2, dessen Regeln von diesen abweichen; ihre Länge lässt sich hier nicht nachspielen.</source>
        <translation>%1: The replay was made by Wuxo %2, whose rules differ from these; its length cannot be played again here.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Zeigt die Wiederholung DATEI im Fenster.</source>
        <translation>Shows the replay FILE in the window.</translation>
    </message>
    <message>
        <source>Spielt die Wiederholung DATEI ohne Fenster nach und nennt Spielstärke und erreichte Länge.</source>
        <translation>Plays the replay FILE again without a window and tells its level and the length it reaches.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 Meter lang</source>
        <comment>check: level, length</comment>
        <translation>
            <numerusform>%1, %2 metre long</numerusform>
            <numerusform>%1, %2 metres long</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wuxo::Bestenlistendialog</name>
    <message>
        <source>Rang %1</source>
        <translation>Rank %1</translation>
    </message>
    <message>
        <source>Name auf Rang %1</source>
        <translation>Name at rank %1</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Bestenliste löschen?</source>
        <translation>Delete the high-score list?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Weder HOME noch XDG_CONFIG_HOME nennt einen absoluten Ordner für Ihre Einstellungen, daher weiß Wuxo nicht, wohin die Liste gehört.</source>
        <translation>Neither HOME nor XDG_CONFIG_HOME points to an absolute directory for your settings, so Wuxo does not know where to keep the list.</translation>
    </message>
    <message>
        <source>%1 ist weder eine gewöhnliche Datei noch ein Verweis auf eine.</source>
        <translation>%1 is neither a regular file nor a link to one.</translation>
    </message>
    <message>
        <source>%1 gehört einem anderen Benutzer oder verweist auf eine Datei, die einem anderen Benutzer gehört.</source>
        <translation>%1 belongs to another user or links to a file that belongs to another user.</translation>
    </message>
    <message>
        <source>%1 ist größer als 1 MB. So groß wird keine Bestenliste, daher wird die Datei weder gelesen noch überschrieben.</source>
        <translation>%1 is larger than 1 MB. No high-score list grows that large, so the file is neither read nor overwritten.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie, ob %1 eine Datei ist, die gelesen werden kann.</source>
        <translation>Please check that %1 is a file that can be read.</translation>
    </message>
    <message>
        <source>Eine andere Wuxo-Sitzung speichert gerade, oder die Sperrdatei %1 ist übrig geblieben und lässt sich nicht entfernen.</source>
        <translation>Another Wuxo session is saving at the moment, or the lock file %1 was left behind and cannot be removed.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie, ob %1 eine Datei ist, die gelesen und beschrieben werden kann, und ob der Datenträger Platz hat.</source>
        <translation>Please check that %1 is a file that can be read and written, and that the disk has free space.</translation>
    </message>
    <message>
        <source>Die Bestenliste konnte nicht gelesen werden.</source>
        <translation>The high-score list could not be read.</translation>
    </message>
    <message>
        <source>Bis der Fehler behoben ist, zeigt dieses Fenster eine leere Liste, und die gespeicherte Liste bleibt erhalten.</source>
        <translation>Until the problem is fixed, this window shows an empty list, and the stored list is left unchanged.</translation>
    </message>
    <message>
        <source>Die Bestenliste konnte nicht gespeichert werden.</source>
        <translation>The high-score list could not be saved.</translation>
    </message>
    <message>
        <source>Ihr Eintrag bleibt in diesem Fenster, bis Sie es erneut versuchen oder abbrechen.</source>
        <translation>Your entry stays in this window until you try again or cancel.</translation>
    </message>
    <message>
        <source>Die Bestenliste konnte nicht gelöscht werden.</source>
        <translation>The high-score list could not be deleted.</translation>
    </message>
    <message>
        <source>Die Bestenliste wurde geändert, während dieses Fenster offen war, etwa in einer anderen Wuxo-Sitzung. Ihr Eintrag steht darum auf Rang %1.</source>
        <translation>The high-score list was changed while this window was open, perhaps in another Wuxo session. Your entry is therefore at rank %1.</translation>
    </message>
    <message>
        <source>Die Bestenliste wurde geändert, während dieses Fenster offen war, etwa in einer anderen Wuxo-Sitzung. Ihr Eintrag gehört darum nicht mehr zu den fünf besten.</source>
        <translation>The high-score list was changed while this window was open, perhaps in another Wuxo session. Your entry is therefore no longer among the five best.</translation>
    </message>
    <message>
        <source>Bestenliste</source>
        <translation>High Scores</translation>
    </message>
    <message numerus="yes">
        <source>Ihre Schlange wurde %1 Meter lang und kommt auf Rang %2. Bitte geben Sie Ihren Namen ein und drücken Sie die Eingabetaste.</source>
        <comment>high-score prompt: length, rank</comment>
        <translation>
            <numerusform>Your snake grew %1 metre long and takes rank %2. Please type your name and press Enter.</numerusform>
            <numerusform>Your snake grew %1 metres long and takes rank %2. Please type your name and press Enter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ihre Schlange wurde %1 Meter lang. Das reicht diesmal nicht für die Bestenliste.</source>
        <comment>high-score prompt: length</comment>
        <translation>
            <numerusform>Your snake grew %1 metre long. That is not enough for the high scores this time.</numerusform>
            <numerusform>Your snake grew %1 metres long. That is not enough for the high scores this time.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die fünf längsten Schlangen.</source>
        <translation>The five longest snakes.</translation>
    </message>
    <message numerus="yes">
        <source>Länge auf Rang %1: %2 Meter</source>
        <translation>
            <numerusform>Length at rank %1: %2 metre</numerusform>
            <numerusform>Length at rank %1: %2 metres</numerusform>
        </translation>
    </message>
    <message>
        <source>Auf dem Datenträger, auf dem %1 liegt, ist kein Platz mehr frei.</source>
        <translation>The disk that holds %1 has no room left.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist schreibgeschützt, daher kann Wuxo dort nicht speichern.</source>
        <translation>The folder %1 is read-only, so Wuxo cannot save there.</translation>
    </message>
    <message>
        <source>An&amp;sehen</source>
        <translation>&amp;Watch</translation>
    </message>
    <message>
        <source>%1. %2, %3 Meter</source>
        <translation>%1. %2, %3 m</translation>
    </message>
</context>
<context>
    <name>wuxo::Hauptfenster</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Spiel anhalten</source>
        <translation>&amp;Pause Game</translation>
    </message>
    <message>
        <source>&amp;Bestenliste</source>
        <translation>&amp;High Scores</translation>
    </message>
    <message>
        <source>Spiels&amp;tärke</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Anfänger</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>&amp;Fortgeschrittener</source>
        <translation>&amp;Advanced</translation>
    </message>
    <message>
        <source>&amp;Profi</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>I&amp;nfo</source>
        <translation>&amp;About Wuxo</translation>
    </message>
    <message>
        <source>&amp;Spiel fortsetzen</source>
        <translation>&amp;Resume Game</translation>
    </message>
    <message>
        <source>WUXO.HTML</source>
        <comment>file name of the help page in this language</comment>
        <translation>WUXO-EN.HTML</translation>
    </message>
    <message>
        <source>Spielbrett</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full Screen</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 Meter lang</source>
        <comment>board: level, length</comment>
        <translation>
            <numerusform>%1, %2 metre long</numerusform>
            <numerusform>%1, %2 metres long</numerusform>
        </translation>
    </message>
    <message>
        <source>Spiel zu Ende: %1</source>
        <translation>Game over: %1</translation>
    </message>
    <message>
        <source>Angehalten: %1</source>
        <translation>Paused: %1</translation>
    </message>
    <message>
        <source>&amp;Lenktasten…</source>
        <translation>Steering &amp;Keys…</translation>
    </message>
    <message>
        <source>Spiel zu Ende, Rang %1 der Bestenliste: %2</source>
        <translation>Game over, rank %1 on the high scores: %2</translation>
    </message>
    <message>
        <source>Spiel zu Ende, Rang %1 der Bestenliste</source>
        <translation>Game over, rank %1 on the high scores</translation>
    </message>
    <message>
        <source>Spiel zu Ende</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Angehalten</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Die Wiederholung %1 lässt sich nicht ansehen.</source>
        <translation>The replay %1 cannot be watched.</translation>
    </message>
    <message>
        <source>Wiederholung</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Wiederholung von %1</source>
        <translation>Replay of %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>board: replay, level and length</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sie stammt von Wuxo %1, dessen Regeln von diesen abweichen.</source>
        <translation>It was made by Wuxo %1, whose rules differ from these.</translation>
    </message>
    <message>
        <source>%1, angehalten (F3: weiter, Esc: Ende)</source>
        <translation>%1, paused (F3: continue, Esc: end)</translation>
    </message>
    <message>
        <source>%1, zu Ende (Esc: zurück)</source>
        <translation>%1, over (Esc: back)</translation>
    </message>
    <message>
        <source>%1, %2× (1, 2, 4: Tempo, Esc: Ende)</source>
        <translation>%1, %2× (1, 2, 4: speed, Esc: end)</translation>
    </message>
</context>
<context>
    <name>wuxo::Hilfefenster</name>
    <message>
        <source>Wuxo – Hilfe</source>
        <translation>Wuxo – Help</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Die Hilfe fehlt&lt;/h2&gt;&lt;p&gt;Die Hilfedatei wurde nicht gefunden oder lässt sich nicht lesen:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Sie gehört zum Spiel; eine Neuinstallation bringt sie zurück.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;The help is missing&lt;/h2&gt;&lt;p&gt;The help file was not found or cannot be read:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;It belongs to the game; installing the game again brings it back.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>wuxo::Infobox</name>
    <message>
        <source>Info über %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Programmsymbol: der Kopf der Schlange</source>
        <translation>Program icon: the snake&apos;s head</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Freie Software unter der GNU General Public License, Version 3 oder neuer</source>
        <translation>Free software under the GNU General Public License, version 3 or later</translation>
    </message>
    <message>
        <source>Bilder, Klänge und Hilfe unter CC BY-SA 4.0</source>
        <translation>Pictures, sounds and help under CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>Quelltext: %1</source>
        <translation>Source: %1</translation>
    </message>
</context>
<context>
    <name>wuxo::Klang</name>
    <message>
        <source>Klänge</source>
        <translation>Sounds</translation>
    </message>
</context>
<context>
    <name>wuxo::Laengentitel</name>
    <message numerus="yes">
        <source>%1 %2 Meter lang</source>
        <comment>caption: title, length</comment>
        <translation>
            <numerusform>%1 – %2 metre</numerusform>
            <numerusform>%1 – %2 metres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wuxo::Statuszeile</name>
    <message numerus="yes">
        <source>%1 Meter lang</source>
        <comment>status: length</comment>
        <translation>
            <numerusform>%1 metre long</numerusform>
            <numerusform>%1 metres long</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bestenliste: %1 Meter</source>
        <comment>status: best length on the list</comment>
        <translation>
            <numerusform>Best: %1 metre</numerusform>
            <numerusform>Best: %1 metres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wuxo::Tastenwahl</name>
    <message>
        <source>&amp;Links:</source>
        <translation>&amp;Left:</translation>
    </message>
    <message>
        <source>nach links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>&amp;Oben:</source>
        <translation>&amp;Up:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>&amp;Rechts:</source>
        <translation>&amp;Right:</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>&amp;Unten:</source>
        <translation>&amp;Down:</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Lenktasten</source>
        <translation>Steering Keys</translation>
    </message>
    <message>
        <source>Wählen Sie bis zu zwei Tasten für jede Richtung: Drücken Sie die Taste in einem Feld, Entf macht es frei. Die Pfeiltasten und der Ziffernblock lenken immer.</source>
        <translation>Choose up to two keys for each direction: press the key in a field; Delete clears it. The arrow keys and the keypad always steer.</translation>
    </message>
    <message>
        <source>Erste Taste</source>
        <translation>First key</translation>
    </message>
    <message>
        <source>Zweite Taste</source>
        <translation>Second key</translation>
    </message>
    <message>
        <source>%1, erste Taste</source>
        <translation>%1, first key</translation>
    </message>
    <message>
        <source>%1, zweite Taste</source>
        <translation>%1, second key</translation>
    </message>
    <message>
        <source>Vorlagen:</source>
        <translation>Presets:</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>&amp;Pfeiltasten</source>
        <translation>&amp;Arrows</translation>
    </message>
    <message>
        <source>&amp;WASD</source>
        <translation>&amp;WASD</translation>
    </message>
    <message>
        <source>&amp;HJKL</source>
        <translation>&amp;HJKL</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Ziffernblock lenkt schon mit 8, 4, 6 und 2.</source>
        <translation>The keypad steers already with 8, 4, 6 and 2.</translation>
    </message>
    <message>
        <source>Die Pfeiltasten lenken immer in ihre eigene Richtung.</source>
        <translation>The arrow keys always steer in their own direction.</translation>
    </message>
    <message>
        <source>%1 gehört schon zu „%2“.</source>
        <translation>%1 already belongs to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 kann nicht gewählt werden.</source>
        <translation>%1 cannot be chosen.</translation>
    </message>
    <message>
        <source>%1 lenkt schon %2.</source>
        <translation>%1 already steers %2.</translation>
    </message>
</context>
</TS>
