<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Zobrazit rekordy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Stránka produktu...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Web Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Podpora Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Odeslat zpětnou vazbu...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>O hře Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Odebírat bezplatný zpravodaj...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Příručka ke hře Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Opravdu chceš hru ukončit?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Příručku nedokázal otevřít žádný program. Najdeš ji zde:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Zpráva o posledním pádu...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Hra naposledy skončila chybou. Zprávu najdete zde:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>O hře %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Odebírat bezplatný zpravodaj</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zpravodaj Pellanor vychází několikrát do roka a přináší novinky o našich hrách: nové úrovně, aktualizace a další projekty dílny.&lt;/p&gt;&lt;p&gt;Níže zadej svou e-mailovou adresu. &lt;b&gt;Odebírat&lt;/b&gt; otevře tvůj poštovní program s krátkou žádostí adresovanou nám; nic se neodešle, dokud ten e-mail sám neodešleš. Seznam můžeš kdykoli opustit odpovědí na libovolný zpravodaj.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Odebírat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Aplikace bude kvůli chybě ukončena. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Problém vyřešíš kontrolou instalace.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Úrovně mají neuložené změny.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Uložit je do %1 před opuštěním editoru?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Úrovně nebylo možné uložit do %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Systém neuvedl důvod.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Důvod: %1

Tvé změny zůstávají v editoru.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Hra skončila, když měl editor neuložené změny.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Byly uchovány v %1. Obnovit je v editoru?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Úroveň %1 nelze dokončit.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Kontrola zjistila: %1

Přesto úrovně uložit?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Přesto &amp;uložit</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Soubor %1 nebylo možné použít.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Důvod: %1

Hra běží s výchozím nastavením a soubor nepřepíše, dokud nebude přesunut.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Důvod: %1

Hrají se dodané úrovně a editor soubor nepřepíše, dokud nebude přesunut.</translation>
    </message>
</context>
</TS>
