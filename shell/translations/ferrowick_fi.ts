<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Uusi peli</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Näytä ennätykset</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Tuotesivu...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanorin verkkosivut...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanorin tuki...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Lähetä palautetta...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Tietoja: Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Tilaa ilmainen uutiskirje...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Pellanor Ferrowickin käyttöohje...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Peli</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Haluatko varmasti lopettaa pelin?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Mikään ohjelma ei voinut avata käyttöohjetta. Löydät sen täältä:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Viimeisimmän kaatumisen raportti...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Peli päättyi viime kerralla virheeseen. Sen raportti on täällä:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Tilaa ilmainen uutiskirje</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanorin uutiskirje ilmestyy muutaman kerran vuodessa ja kertoo peleistämme: uusista tasoista, päivityksistä ja pajan seuraavista projekteista.&lt;/p&gt;&lt;p&gt;Kirjoita sähköpostiosoitteesi alle. &lt;b&gt;Tilaa&lt;/b&gt; avaa sähköpostiohjelmasi ja meille osoitetun lyhyen pyynnön; mitään ei lähetetä, ennen kuin lähetät viestin itse. Voit erota listalta milloin tahansa vastaamalla mihin tahansa uutiskirjeeseen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Tilaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Tapahtui virhe.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Sovellus suljetaan virheen vuoksi. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Tarkista asennus ongelman korjaamiseksi.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Tasoissa on tallentamattomia muutoksia.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Tallennetaanko ne tiedostoon %1 ennen editorista poistumista?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Hylkää</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Tasoja ei voitu tallentaa tiedostoon %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Järjestelmä ei kertonut syytä.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Syy: %1

Muutoksesi ovat yhä editorissa.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Peli päättyi, kun editorissa oli tallentamattomia muutoksia.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Ne säilytettiin tiedostossa %1. Palautetaanko ne editoriin?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Palauta</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Tasoa %1 ei voi läpäistä.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Tarkistus löysi: %1

Tallennetaanko tasot silti?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Tallenna &amp;silti</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Tiedostoa %1 ei voitu käyttää.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Syy: %1

Peli käyttää oletusasetuksia eikä kirjoita tiedoston päälle ennen kuin se on siirretty pois.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Syy: %1

Pelataan mukana tulevia tasoja, eikä editori tallenna tiedoston päälle ennen kuin se on siirretty pois.</translation>
    </message>
</context>
</TS>
