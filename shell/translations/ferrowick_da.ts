<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nyt spil</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Produktside...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanors websted...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanors support...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Send feedback...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Om Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Abonnér på det gratis nyhedsbrev...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Vejledning til Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Vil du virkelig afslutte spillet?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Intet program kunne åbne vejledningen. Du finder den her:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Rapport om sidste nedbrud...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Spillet stoppede sidst på grund af en fejl. Rapporten ligger her:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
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
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Abonnér på det gratis nyhedsbrev</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanors nyhedsbrev kommer et par gange om året med nyt om vores spil: nye baner, opdateringer og værkstedets næste projekter.&lt;/p&gt;&lt;p&gt;Skriv din e-mailadresse herunder. &lt;b&gt;Abonnér&lt;/b&gt; åbner dit mailprogram med en kort anmodning til os; intet sendes, før du selv sender den mail. Du kan forlade listen når som helst ved at svare på et nyhedsbrev.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Der opstod en fejl.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Programmet afsluttes på grund af en fejl. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Kontrollér installationen for at løse problemet.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Banerne har ændringer, der ikke er gemt.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Gem dem i %1, før du forlader editoren?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Kassér</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annullér</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Banerne kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Systemet angav ingen årsag.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Årsag: %1

Dine ændringer er stadig i editoren.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Spillet sluttede, mens editoren havde ændringer, der ikke var gemt.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>De blev gemt i %1. Gendan dem i editoren?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Gendan</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Bane %1 kan ikke gennemføres.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Kontrollen fandt: %1

Gem banerne alligevel?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Gem &amp;alligevel</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Filen %1 kunne ikke bruges.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Årsag: %1

Spillet kører med standardindstillingerne og skriver ikke over filen, før den er flyttet.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Årsag: %1

De medfølgende baner spilles, og editoren gemmer ikke over filen, før den er flyttet.</translation>
    </message>
</context>
</TS>
