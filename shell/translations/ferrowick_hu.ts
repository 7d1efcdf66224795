<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Rekordok mutatása</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Termékoldal...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>A Pellanor honlapja...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanor ügyfélszolgálat...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Visszajelzés küldése...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>A Pellanor Ferrowick névjegye</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Feliratkozás az ingyenes hírlevélre...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>A Pellanor Ferrowick kézikönyve...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Biztosan ki akarsz lépni a játékból?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Egyetlen program sem tudta megnyitni a kézikönyvet. Itt találod:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Az utolsó összeomlás jelentése...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>A játék legutóbb hibával állt le. A jelentése itt található:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 névjegye</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Feliratkozás az ingyenes hírlevélre</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A Pellanor hírlevele évente néhányszor érkezik, és játékainkról szól: új pályákról, frissítésekről és a műhely következő terveiről.&lt;/p&gt;&lt;p&gt;Add meg lent az e-mail-címedet. A &lt;b&gt;Feliratkozás&lt;/b&gt; megnyitja a levelezőprogramodat egy nekünk címzett rövid kéréssel; semmi sem megy el, amíg azt a levelet magad el nem küldöd. Bármikor leiratkozhatsz, ha válaszolsz valamelyik hírlevélre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Feliratkozás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Hiba történt.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Az alkalmazás hiba miatt leáll. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>A hiba elhárításához ellenőrizd a telepítést.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>A pályákon nem mentett változások vannak.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Mentsük őket ide: %1, mielőtt kilépsz a szerkesztőből?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Elvetés</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>A pályákat nem sikerült ide menteni: %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>A rendszer nem adott meg okot.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Ok: %1

A változtatásaid még a szerkesztőben vannak.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>A játék úgy ért véget, hogy a szerkesztőben mentetlen módosítások voltak.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Megőriztük őket itt: %1. Visszaállítod őket a szerkesztőben?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>A(z) %1. pálya nem teljesíthető.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Az ellenőrzés eredménye: %1

Mégis menti a pályákat?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Mentés &amp;mégis</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>A(z) %1 fájlt nem lehetett használni.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Ok: %1

A játék az alapbeállításokkal fut, és nem írja felül a fájlt, amíg el nem helyezik máshová.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Ok: %1

A mellékelt pályák futnak, és a szerkesztő nem menti felül a fájlt, amíg el nem helyezik máshová.</translation>
    </message>
</context>
</TS>
