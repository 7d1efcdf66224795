<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Προβολή ρεκόρ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Σελίδα προϊόντος...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Ιστότοπος της Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Υποστήριξη της Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Αποστολή σχολίων...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Σχετικά με το Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Εγγραφή στο δωρεάν ενημερωτικό δελτίο...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Εγχειρίδιο του Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Θέλεις σίγουρα να βγεις από το παιχνίδι;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Κανένα πρόγραμμα δεν μπόρεσε να ανοίξει το εγχειρίδιο. Θα το βρεις εδώ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Αναφορά της τελευταίας κατάρρευσης...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Την προηγούμενη φορά το παιχνίδι τερματίστηκε από σφάλμα. Η αναφορά του βρίσκεται εδώ:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Εγγραφή στο δωρεάν ενημερωτικό δελτίο</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Το ενημερωτικό δελτίο της Pellanor έρχεται λίγες φορές τον χρόνο με νέα για τα παιχνίδια μας: νέες πίστες, ενημερώσεις και τα επόμενα σχέδια του εργαστηρίου.&lt;/p&gt;&lt;p&gt;Γράψε παρακάτω τη διεύθυνση email σου. Η &lt;b&gt;Εγγραφή&lt;/b&gt; ανοίγει το πρόγραμμα αλληλογραφίας σου με ένα σύντομο αίτημα προς εμάς· τίποτα δεν στέλνεται μέχρι να στείλεις εσύ το μήνυμα. Μπορείς να αποχωρήσεις από τη λίστα οποτεδήποτε απαντώντας σε ένα δελτίο.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Παρουσιάστηκε σφάλμα.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Η εφαρμογή θα τερματιστεί λόγω σφάλματος. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Έλεγξε την εγκατάσταση για να λύσεις το πρόβλημα.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Οι πίστες έχουν αλλαγές που δεν έχουν αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Να αποθηκευτούν στο %1 πριν φύγεις από τον επεξεργαστή;</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Απόρριψη</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ά&amp;κυρο</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Οι πίστες δεν μπόρεσαν να αποθηκευτούν στο %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Το σύστημα δεν έδωσε αιτία.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Αιτία: %1

Οι αλλαγές σου παραμένουν στον επεξεργαστή.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Το παιχνίδι τερματίστηκε ενώ ο επεξεργαστής είχε μη αποθηκευμένες αλλαγές.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Φυλάχτηκαν στο %1. Να επαναφερθούν στον επεξεργαστή;</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Επαναφορά</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Η πίστα %1 δεν μπορεί να ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Ο έλεγχος βρήκε: %1

Αποθήκευση των πιστών παρ’ όλα αυτά;</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Αποθήκευση &amp;παρ’ όλα αυτά</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Το αρχείο %1 δεν ήταν δυνατό να χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Αιτία: %1

Το παιχνίδι τρέχει με τις προεπιλεγμένες ρυθμίσεις και δεν γράφει πάνω στο αρχείο μέχρι να μετακινηθεί.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Αιτία: %1

Παίζονται οι πίστες που συνοδεύουν το παιχνίδι και ο επεξεργαστής δεν αποθηκεύει πάνω στο αρχείο μέχρι να μετακινηθεί.</translation>
    </message>
</context>
</TS>
