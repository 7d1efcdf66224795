<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Visa topplistan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Produktsida...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanors webbplats...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanors support...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Skicka synpunkter...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Om Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Prenumerera på det kostnadsfria nyhetsbrevet...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Handbok för Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Vill du verkligen avsluta spelet?</translation>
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
        <translation>Inget program kunde öppna handboken. Du hittar den här:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Rapport om senaste kraschen...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Spelet avslutades av ett fel förra gången. Rapporten finns här:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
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
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Prenumerera på det kostnadsfria nyhetsbrevet</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanors nyhetsbrev kommer några gånger om året med nyheter om våra spel: nya nivåer, uppdateringar och verkstadens kommande projekt.&lt;/p&gt;&lt;p&gt;Skriv din e-postadress nedan. &lt;b&gt;Prenumerera&lt;/b&gt; öppnar ditt e-postprogram med en kort förfrågan till oss; ingenting skickas förrän du själv skickar det brevet. Du kan lämna listan när som helst genom att svara på ett nyhetsbrev.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Prenumerera</translation>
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
        <translation>Ett fel har inträffat.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Programmet avslutas på grund av ett fel. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Kontrollera installationen för att lösa problemet.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Nivåerna har ändringar som inte är sparade.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Spara dem i %1 innan du lämnar redigeraren?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Förkasta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Nivåerna kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Systemet angav ingen orsak.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Orsak: %1

Dina ändringar finns kvar i redigeraren.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Spelet avslutades medan redigeraren hade ändringar som inte var sparade.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>De sparades i %1. Återställa dem i redigeraren?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Nivå %1 kan inte klaras.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Kontrollen fann: %1

Spara nivåerna ändå?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Spara &amp;ändå</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Filen %1 kunde inte användas.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Orsak: %1

Spelet körs med standardinställningarna och skriver inte över filen förrän den har flyttats.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Orsak: %1

De medföljande nivåerna spelas och redigeraren sparar inte över filen förrän den har flyttats.</translation>
    </message>
</context>
</TS>
