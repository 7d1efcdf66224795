<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Produktseite...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanor-Website...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanor-Support...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Feedback senden...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Über Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Kostenlosen Newsletter abonnieren...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Handbuch zu Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Möchtest du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Kein Programm konnte das Handbuch öffnen. Du findest es hier:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Bericht zum letzten Absturz...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Das Spiel wurde beim letzten Mal durch einen Fehler beendet. Den Bericht findest du hier:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Kostenlosen Newsletter abonnieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Pellanor-Newsletter erscheint einige Male im Jahr mit Neuigkeiten zu unseren Spielen: neue Level, Updates und die nächsten Projekte der Werkstatt.&lt;/p&gt;&lt;p&gt;Gib unten deine E-Mail-Adresse ein. &lt;b&gt;Abonnieren&lt;/b&gt; öffnet dein Mailprogramm mit einer kurzen Anfrage an uns; nichts wird gesendet, bevor du diese Mail selbst abschickst. Du kannst die Liste jederzeit verlassen, indem du auf einen Newsletter antwortest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Die Anwendung wird wegen eines Fehlers beendet. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Bitte prüfe deine Installation, um das Problem zu beheben.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Die Level haben ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Vor dem Verlassen des Editors in %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Die Level konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Das System nannte keinen Grund.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Grund: %1

Deine Änderungen sind noch im Editor.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Das Spiel wurde beendet, während der Editor ungespeicherte Änderungen hatte.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Sie wurden in %1 aufbewahrt. Im Editor wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Level %1 kann nicht geschafft werden.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Die Prüfung ergab: %1

Die Level trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Die Datei %1 konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Grund: %1

Das Spiel läuft mit den Standardeinstellungen und überschreibt die Datei nicht, bis sie verschoben wurde.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Grund: %1

Es werden die mitgelieferten Level gespielt, und der Editor speichert nicht über die Datei, bis sie verschoben wurde.</translation>
    </message>
</context>
</TS>
