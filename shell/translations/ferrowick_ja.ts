<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>ハイスコアを見る</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>製品ページ...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanor のウェブサイト...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanor サポート...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>フィードバックを送る...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Pellanor Ferrowick について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>無料ニュースレターを購読...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Pellanor Ferrowick マニュアル...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>ゲームを終了しますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>マニュアルを開けるプログラムがありません。マニュアルの場所：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>前回のクラッシュの報告...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>前回、ゲームはエラーで終了しました。報告はここにあります：</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>無料ニュースレターの購読</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanor のニュースレターは年に数回、私たちのゲームの新しいレベル、アップデート、工房の次のプロジェクトなどをお届けします。&lt;/p&gt;&lt;p&gt;下にメールアドレスを入力してください。&lt;b&gt;購読&lt;/b&gt;を押すと、私たち宛ての短い依頼文を載せてメールソフトが開きます。そのメールをご自身で送信するまで、何も送られません。どのニュースレターに返信しても、いつでも購読をやめられます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>購読</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>アプリケーションはエラーのため終了します。</translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>この問題を解決するにはインストールを確認してください。</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>レベルに保存していない変更があります。</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>エディターを閉じる前に %1 に保存しますか？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>レベルを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>システムは理由を示しませんでした。</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>理由：%1

変更はエディターに残っています。</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>エディターに保存されていない変更があるまま、ゲームが終了しました。</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>変更は %1 に残されています。エディターで復元しますか？</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>レベル %1 はクリアできません。</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>チェックの結果：%1

それでもレベルを保存しますか？</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>それでも保存(&amp;A)</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>ファイル %1 を使用できませんでした。</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>理由：%1

ゲームは既定の設定で動作し、ファイルが移動されるまで上書きしません。</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>理由：%1

付属のレベルでプレイし、ファイルが移動されるまでエディターはそれを上書き保存しません。</translation>
    </message>
</context>
</TS>
