<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Pokaż rekordy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Strona produktu...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Strona Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pomoc techniczna Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Wyślij opinię...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>O grze Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Zapisz się do bezpłatnego biuletynu...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Instrukcja Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Czy na pewno chcesz zakończyć grę?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Żaden program nie mógł otworzyć instrukcji. Znajdziesz ją tutaj:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Raport z ostatniej awarii...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Ostatnio gra zakończyła się błędem. Raport znajduje się tutaj:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>O grze %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Zapisz się do bezpłatnego biuletynu</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Biuletyn Pellanor ukazuje się kilka razy w roku z wiadomościami o naszych grach: nowe poziomy, aktualizacje i kolejne projekty warsztatu.&lt;/p&gt;&lt;p&gt;Wpisz poniżej swój adres e-mail. &lt;b&gt;Zapisz się&lt;/b&gt; otwiera program pocztowy z krótką prośbą do nas; nic nie zostanie wysłane, dopóki sam nie wyślesz tej wiadomości. Możesz wypisać się w każdej chwili, odpowiadając na dowolny biuletyn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Zapisz się</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Aplikacja zostanie zamknięta z powodu błędu. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Sprawdź instalację, aby rozwiązać problem.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Poziomy mają niezapisane zmiany.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Zapisać je w %1 przed wyjściem z edytora?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Nie udało się zapisać poziomów w %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>System nie podał przyczyny.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Przyczyna: %1

Twoje zmiany nadal są w edytorze.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Gra zakończyła się, gdy edytor miał niezapisane zmiany.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Zachowano je w %1. Przywrócić je w edytorze?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Poziomu %1 nie da się ukończyć.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Sprawdzenie wykazało: %1

Zapisać poziomy mimo to?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Zapisz &amp;mimo to</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Nie można było użyć pliku %1.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Powód: %1

Gra działa na ustawieniach domyślnych i nie nadpisze pliku, dopóki nie zostanie przeniesiony.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Powód: %1

Grane są dołączone poziomy, a edytor nie zapisze niczego w miejsce pliku, dopóki nie zostanie przeniesiony.</translation>
    </message>
</context>
</TS>
