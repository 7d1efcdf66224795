<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spill</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Vis rekorder</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Produktside...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanors nettsted...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanors brukerstøtte...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Send tilbakemelding...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Om Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Abonner på det gratis nyhetsbrevet...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Brukerveiledning for Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Vil du virkelig avslutte spillet?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Ingen programmer kunne åpne brukerveiledningen. Du finner den her:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Rapport om siste krasj...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Spillet ble avsluttet av en feil forrige gang. Rapporten ligger her:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Abonner på det gratis nyhetsbrevet</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanors nyhetsbrev kommer noen ganger i året med nytt om spillene våre: nye nivåer, oppdateringer og verkstedets neste prosjekter.&lt;/p&gt;&lt;p&gt;Skriv inn e-postadressen din nedenfor. &lt;b&gt;Abonner&lt;/b&gt; åpner e-postprogrammet ditt med en kort forespørsel til oss; ingenting sendes før du sender den e-posten selv. Du kan forlate listen når som helst ved å svare på et nyhetsbrev.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Det oppstod en feil.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Programmet avsluttes på grunn av en feil. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Kontroller installasjonen for å løse problemet.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Nivåene har endringer som ikke er lagret.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Lagre dem i %1 før du forlater redigeringen?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Forkast</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Nivåene kunne ikke lagres i %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Systemet oppga ingen årsak.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Årsak: %1

Endringene dine er fortsatt i redigeringen.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Spillet ble avsluttet mens redigeringen hadde endringer som ikke var lagret.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>De ble tatt vare på i %1. Gjenopprette dem i redigeringen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gjenopprett</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Brett %1 kan ikke fullføres.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Kontrollen fant: %1

Lagre brettene likevel?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Lagre &amp;likevel</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Filen %1 kunne ikke brukes.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Årsak: %1

Spillet kjører med standardinnstillingene og skriver ikke over filen før den er flyttet.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Årsak: %1

De medfølgende nivåene spilles, og redigeringsverktøyet lagrer ikke over filen før den er flyttet.</translation>
    </message>
</context>
</TS>
