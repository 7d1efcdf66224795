<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>查看高分榜</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>产品页面...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanor 网站...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanor 技术支持...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>发送反馈...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>关于 Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>订阅免费通讯...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Pellanor Ferrowick 手册...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>确定要退出游戏吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>没有程序能打开手册。手册位于：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>上次崩溃的报告...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>游戏上次因错误而结束。报告位于：</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>订阅免费通讯</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanor 通讯每年发送几次，介绍我们游戏的消息：新关卡、更新以及工坊的下一个项目。&lt;/p&gt;&lt;p&gt;请在下方输入你的电子邮件地址。&lt;b&gt;订阅&lt;/b&gt;会打开你的邮件程序，并生成一封发给我们的简短申请；在你亲自发送这封邮件之前，不会发送任何内容。你可以随时回复任意一期通讯退订。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>发生错误。</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>应用程序将因错误而终止。</translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>请检查安装以解决此问题。</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>关卡有尚未保存的更改。</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>离开编辑器前保存到 %1 吗？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>无法将关卡保存到 %1。</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>系统未给出原因。</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>原因：%1

你的更改仍保留在编辑器中。</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>游戏结束时编辑器中有未保存的更改。</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>这些更改已保留在 %1 中。要在编辑器中恢复吗？</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>第 %1 关无法完成。</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>检查发现：%1

仍要保存这些关卡吗？</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>仍然保存(&amp;A)</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>无法使用文件 %1。</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>原因：%1

游戏使用默认设置运行，在该文件被移走之前不会覆盖它。</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>原因：%1

将使用随游戏提供的关卡，在该文件被移走之前编辑器不会保存覆盖它。</translation>
    </message>
</context>
</TS>
