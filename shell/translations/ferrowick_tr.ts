<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>FerrowickWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Pellanor Ferrowick</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Rekorları göster</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Product Page...</source>
        <translation>Ürün sayfası...</translation>
    </message>
    <message>
        <source>Pellanor Website...</source>
        <translation>Pellanor web sitesi...</translation>
    </message>
    <message>
        <source>Pellanor Support...</source>
        <translation>Pellanor destek...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Geri bildirim gönder...</translation>
    </message>
    <message>
        <source>About Pellanor Ferrowick</source>
        <translation>Pellanor Ferrowick hakkında</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Subscribe Free Newsletter...</source>
        <translation>Ücretsiz bültene abone ol...</translation>
    </message>
    <message>
        <source>Pellanor Ferrowick Manual...</source>
        <translation>Pellanor Ferrowick kılavuzu...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Oyundan gerçekten çıkmak istiyor musun?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>No program could open the manual. You will find it here:</source>
        <translation>Kılavuzu hiçbir program açamadı. Onu burada bulabilirsin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Report of the Last Crash...</source>
        <translation>Son çökmenin raporu...</translation>
    </message>
    <message>
        <source>The game ended on an error last time. Its report is here:</source>
        <translation>Oyun geçen sefer bir hatayla sona erdi. Raporu burada:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SubscriptionDialog</name>
    <message>
        <source>Subscribe Free Newsletter</source>
        <translation>Ücretsiz bültene abone ol</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Pellanor newsletter comes a few times a year with news of our games: new levels, updates and the next projects of the workshop.&lt;/p&gt;&lt;p&gt;Enter your e-mail address below. &lt;b&gt;Subscribe&lt;/b&gt; opens your mail program with a short request addressed to us; nothing is sent until you send that mail yourself. You can leave the list at any time by answering any newsletter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pellanor bülteni yılda birkaç kez oyunlarımızla ilgili haberlerle gelir: yeni bölümler, güncellemeler ve atölyenin sıradaki projeleri.&lt;/p&gt;&lt;p&gt;E-posta adresini aşağıya yaz. &lt;b&gt;Abone ol&lt;/b&gt;, bize yazılmış kısa bir istekle e-posta programını açar; o e-postayı kendin gönderene kadar hiçbir şey gönderilmez. Herhangi bir bülteni yanıtlayarak listeden istediğin zaman çıkabilirsin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abone ol</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An error occurred.</source>
        <translation>Bir hata oluştu.</translation>
    </message>
    <message>
        <source>The application will be terminated by an application error. </source>
        <translation>Uygulama bir hata nedeniyle kapatılacak. </translation>
    </message>
    <message>
        <source>Please verify your installation to solve this problem.</source>
        <translation>Sorunu çözmek için kurulumu denetle.</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>The levels have changes that are not saved.</source>
        <translation>Bölümlerde kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Save them to %1 before leaving the editor?</source>
        <translation>Düzenleyiciden çıkmadan önce %1 dosyasına kaydedilsin mi?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Vazgeç</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>The levels could not be saved to %1.</source>
        <translation>Bölümler %1 dosyasına kaydedilemedi.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Sistem bir neden bildirmedi.</translation>
    </message>
    <message>
        <source>Reason: %1

Your changes are still in the editor.</source>
        <translation>Neden: %1

Değişikliklerin hâlâ düzenleyicide.</translation>
    </message>
    <message>
        <source>The game ended while the editor had changes that were not saved.</source>
        <translation>Oyun, düzenleyicide kaydedilmemiş değişiklikler varken sona erdi.</translation>
    </message>
    <message>
        <source>They were kept in %1. Restore them in the editor?</source>
        <translation>Bunlar %1 dosyasında saklandı. Düzenleyicide geri yüklensin mi?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
    <message>
        <source>Level %1 cannot be completed.</source>
        <translation>Bölüm %1 tamamlanamaz.</translation>
    </message>
    <message>
        <source>The check found: %1

Save the levels all the same?</source>
        <translation>Denetim şunu buldu: %1

Bölümler yine de kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Save &amp;anyway</source>
        <translation>&amp;Yine de kaydet</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>The file %1 could not be used.</source>
        <translation>%1 dosyası kullanılamadı.</translation>
    </message>
    <message>
        <source>Reason: %1

The game runs on the default settings and does not write over the file until it is moved away.</source>
        <translation>Neden: %1

Oyun varsayılan ayarlarla çalışır ve dosya başka yere taşınana kadar onun üzerine yazmaz.</translation>
    </message>
    <message>
        <source>Reason: %1

The shipped levels are played and the editor does not save over the file until it is moved away.</source>
        <translation>Neden: %1

Oyunla gelen bölümler oynanır ve düzenleyici dosya başka yere taşınana kadar onun üzerine kaydetmez.</translation>
    </message>
</context>
</TS>
