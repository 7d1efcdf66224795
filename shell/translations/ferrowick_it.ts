<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Mostra i record</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Pagina del prodotto...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Sito di Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Assistenza Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Invia un commento...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Informazioni su Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Iscriviti alla newsletter gratuita...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Manuale di Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Vuoi davvero uscire dal gioco?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Nessun programma è riuscito ad aprire il manuale. Lo trovi qui:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Rapporto dell'ultimo arresto anomalo...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>L'ultima volta il gioco si è chiuso per un errore. Il rapporto si trova qui:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Iscriviti alla newsletter gratuita</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La newsletter di Pellanor arriva qualche volta all’anno con le novità sui nostri giochi: nuovi livelli, aggiornamenti e i prossimi progetti del laboratorio.&lt;/p&gt;&lt;p&gt;Inserisci qui sotto il tuo indirizzo e-mail. &lt;b&gt;Iscriviti&lt;/b&gt; apre il tuo programma di posta con una breve richiesta indirizzata a noi; non viene inviato nulla finché non invii tu stesso quel messaggio. Puoi lasciare la lista in qualsiasi momento rispondendo a una newsletter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>L’applicazione verrà chiusa a causa di un errore. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Verifica l’installazione per risolvere il problema.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>I livelli hanno modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Salvarle in %1 prima di uscire dall’editor?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Non è stato possibile salvare i livelli in %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Il sistema non ha indicato alcun motivo.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Motivo: %1

Le modifiche sono ancora nell’editor.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Il gioco si è chiuso mentre l’editor aveva modifiche non salvate.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Sono state conservate in %1. Ripristinarle nell’editor?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Il livello %1 non può essere completato.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>La verifica ha trovato: %1

Salvare comunque i livelli?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Salva &amp;comunque</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Non è stato possibile usare il file %1.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Motivo: %1

Il gioco usa le impostazioni predefinite e non sovrascrive il file finché non viene spostato.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Motivo: %1

Si giocano i livelli forniti e l’editor non salva sopra il file finché non viene spostato.</translation>
    </message>
</context>
</TS>
