<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Ver recordes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Página do produto...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Site da Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Suporte da Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Enviar comentários...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Sobre o Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Subscrever a newsletter gratuita...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Manual do Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Quer mesmo sair do jogo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Nenhum programa conseguiu abrir o manual. Encontra-o aqui:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Relatório da última falha...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Da última vez o jogo terminou com um erro. O relatório está aqui:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Subscrever a newsletter gratuita</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A newsletter da Pellanor chega algumas vezes por ano com novidades dos nossos jogos: níveis novos, atualizações e os próximos projetos da oficina.&lt;/p&gt;&lt;p&gt;Introduza abaixo o seu endereço de e-mail. &lt;b&gt;Subscrever&lt;/b&gt; abre o seu programa de correio com um pequeno pedido dirigido a nós; nada é enviado até que envie essa mensagem. Pode sair da lista a qualquer momento respondendo a uma newsletter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Subscrever</translation>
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
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>A aplicação vai ser terminada devido a um erro. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Verifique a instalação para resolver o problema.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Os níveis têm alterações por guardar.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Guardá-las em %1 antes de sair do editor?</translation>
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
        <translation>Não foi possível guardar os níveis em %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>O sistema não indicou o motivo.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Motivo: %1

As suas alterações continuam no editor.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>O jogo terminou quando o editor tinha alterações por guardar.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Foram guardadas em %1. Restaurá-las no editor?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>O nível %1 não pode ser concluído.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>A verificação encontrou: %1

Guardar os níveis mesmo assim?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Guardar &amp;mesmo assim</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Não foi possível usar o ficheiro %1.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Motivo: %1

O jogo usa as definições predefinidas e não escreve sobre o ficheiro até que seja movido.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Motivo: %1

São jogados os níveis incluídos e o editor não grava sobre o ficheiro até que seja movido.</translation>
    </message>
</context>
</TS>
