<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Показать рекорды</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Страница игры...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Сайт Pellanor...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Поддержка Pellanor...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Отправить отзыв...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>О программе Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Подписаться на бесплатную рассылку...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Руководство Pellanor Ferrowick...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Вы действительно хотите выйти из игры?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Ни одна программа не смогла открыть руководство. Оно находится здесь:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Отчёт о последнем сбое...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>В прошлый раз игра завершилась из-за ошибки. Отчёт находится здесь:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Подписка на бесплатную рассылку</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Рассылка Pellanor выходит несколько раз в год и рассказывает о наших играх: новые уровни, обновления и следующие проекты мастерской.&lt;/p&gt;&lt;p&gt;Введите ниже свой адрес электронной почты. Кнопка &lt;b&gt;Подписаться&lt;/b&gt; откроет почтовую программу с коротким письмом-запросом для нас; ничего не будет отправлено, пока вы сами не отправите это письмо. Отписаться можно в любой момент, ответив на любой выпуск рассылки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Подписаться</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Приложение будет закрыто из-за ошибки. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Проверьте установку, чтобы устранить проблему.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>В уровнях есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Сохранить их в %1 перед выходом из редактора?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отменить изменения</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Не удалось сохранить уровни в %1.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Система не сообщила причину.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Причина: %1

Ваши изменения остаются в редакторе.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Игра завершилась, когда в редакторе были несохранённые изменения.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Они сохранены в %1. Восстановить их в редакторе?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Уровень %1 невозможно пройти.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Проверка обнаружила: %1

Всё равно сохранить уровни?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>Всё равно &amp;сохранить</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>Не удалось использовать файл %1.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Причина: %1

Игра работает с настройками по умолчанию и не перезаписывает файл, пока его не переместят.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Причина: %1

Играются уровни из поставки, и редактор не сохраняет поверх файла, пока его не переместят.</translation>
    </message>
</context>
</TS>
