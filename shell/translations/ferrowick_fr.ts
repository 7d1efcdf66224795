<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Page du produit...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Site de Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Assistance Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Envoyer un avis...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>À propos de Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>S’abonner à la lettre gratuite...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Manuel de Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Voulez-vous vraiment quitter le jeu ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Aucun programme n’a pu ouvrir le manuel. Vous le trouverez ici :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Rapport du dernier plantage...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>La dernière fois, le jeu s'est arrêté sur une erreur. Son rapport se trouve ici :</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>S’abonner à la lettre gratuite</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La lettre de Pellanor paraît quelques fois par an avec des nouvelles de nos jeux : nouveaux niveaux, mises à jour et prochains projets de l’atelier.&lt;/p&gt;&lt;p&gt;Saisissez votre adresse e-mail ci-dessous. &lt;b&gt;S’abonner&lt;/b&gt; ouvre votre messagerie avec une courte demande qui nous est adressée ; rien n’est envoyé tant que vous n’envoyez pas ce message vous-même. Vous pouvez quitter la liste à tout moment en répondant à une lettre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S’abonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Une erreur est survenue.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>L’application va être arrêtée par une erreur. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Vérifiez votre installation pour résoudre ce problème.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Les niveaux ont des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Les enregistrer dans %1 avant de quitter l’éditeur ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Les niveaux n’ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Le système n’a donné aucune raison.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Raison : %1

Vos modifications sont toujours dans l’éditeur.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Le jeu s’est arrêté alors que l’éditeur avait des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Elles ont été conservées dans %1. Les rétablir dans l’éditeur ?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Le niveau %1 ne peut pas être terminé.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>La vérification a trouvé : %1

Enregistrer les niveaux quand même ?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Enregistrer &amp;quand même</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Le fichier %1 n’a pas pu être utilisé.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Raison : %1

Le jeu utilise les réglages par défaut et n’écrit pas sur ce fichier tant qu’il n’a pas été déplacé.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Raison : %1

Les niveaux fournis sont joués et l’éditeur n’enregistre pas sur ce fichier tant qu’il n’a pas été déplacé.</translation>
    </message>
</context>
</TS>
