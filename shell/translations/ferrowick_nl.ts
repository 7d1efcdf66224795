<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Topscores tonen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Productpagina...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Website van Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Ondersteuning van Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Feedback sturen...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Over Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Abonneren op de gratis nieuwsbrief...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Handleiding van Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Wil je het spel echt afsluiten?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Geen enkel programma kon de handleiding openen. Je vindt haar hier:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Verslag van de laatste crash...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Het spel is de vorige keer door een fout gestopt. Het verslag staat hier:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Abonneren op de gratis nieuwsbrief</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De nieuwsbrief van Pellanor verschijnt een paar keer per jaar met nieuws over onze spellen: nieuwe levels, updates en de volgende projecten van de werkplaats.&lt;/p&gt;&lt;p&gt;Vul hieronder je e-mailadres in. &lt;b&gt;Abonneren&lt;/b&gt; opent je e-mailprogramma met een kort verzoek aan ons; er wordt niets verstuurd tot je die mail zelf verstuurt. Je kunt je op elk moment afmelden door op een nieuwsbrief te antwoorden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonneren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Er is een fout opgetreden.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Het programma wordt door een fout beëindigd. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Controleer je installatie om dit op te lossen.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>De levels hebben wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Opslaan in %1 voordat je de editor verlaat?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>De levels konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Het systeem gaf geen reden.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Reden: %1

Je wijzigingen staan nog in de editor.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Het spel werd beëindigd terwijl de editor niet-opgeslagen wijzigingen had.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Ze zijn bewaard in %1. Herstellen in de editor?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Level %1 kan niet worden voltooid.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>De controle vond: %1

De levels toch opslaan?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>&amp;Toch opslaan</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Het bestand %1 kon niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Reden: %1

Het spel draait met de standaardinstellingen en overschrijft het bestand niet tot het is verplaatst.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Reden: %1

De meegeleverde levels worden gespeeld en de editor slaat niet op over het bestand tot het is verplaatst.</translation>
    </message>
</context>
</TS>
