<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Ver récords</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Página del producto...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Sitio web de Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Soporte de Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Enviar comentarios...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Acerca de Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Suscribirse al boletín gratuito...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Manual de Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>¿Seguro que quieres salir del juego?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Ningún programa pudo abrir el manual. Lo encontrarás aquí:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Informe del último fallo...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>La última vez el juego terminó por un error. Su informe está aquí:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Suscribirse al boletín gratuito</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El boletín de Pellanor llega unas pocas veces al año con novedades de nuestros juegos: niveles nuevos, actualizaciones y los próximos proyectos del taller.&lt;/p&gt;&lt;p&gt;Escribe tu dirección de correo abajo. &lt;b&gt;Suscribirse&lt;/b&gt; abre tu programa de correo con una breve solicitud dirigida a nosotros; no se envía nada hasta que tú mismo envíes ese correo. Puedes darte de baja en cualquier momento respondiendo a cualquier boletín.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>La aplicación se cerrará por un error. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Comprueba tu instalación para resolver el problema.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Los niveles tienen cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>¿Guardarlos en %1 antes de salir del editor?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>No se pudieron guardar los niveles en %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>El sistema no dio ningún motivo.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Motivo: %1

Tus cambios siguen en el editor.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>El juego terminó mientras el editor tenía cambios sin guardar.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Se conservaron en %1. ¿Restaurarlos en el editor?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>El nivel %1 no se puede completar.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>La comprobación encontró: %1

¿Guardar los niveles de todos modos?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Guardar de &amp;todos modos</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>No se pudo usar el archivo %1.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Motivo: %1

El juego usa los ajustes predeterminados y no sobrescribe el archivo hasta que se mueva a otro sitio.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Motivo: %1

Se juegan los niveles incluidos y el editor no guarda sobre el archivo hasta que se mueva a otro sitio.</translation>
    </message>
</context>
</TS>
