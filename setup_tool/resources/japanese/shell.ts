<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>shell</name>
    <message>
        <source>CommManager is not installed on this machine!<byte value="xd"/>
Please reinstall Ombrix!</source>
        <translation>このコンピュータには CommManager がインストールされていません。<byte value="xd"/>
Ombrix を再インストールしてください。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>レディ</translation>
    </message>
    <message>
        <source>Ombrix 4.3.3</source>
        <translation>Ombrix 4.3.3</translation>
    </message>
    <message>
        <source>MotorRespMode = </source>
        <translation>応答モード = </translation>
    </message>
    <message>
        <source>COM%1d is opened.</source>
        <translation>COM%1d 接続中</translation>
    </message>
    <message>
        <source>USB is opened.</source>
        <translation>USB 接続中</translation>
    </message>
    <message>
        <source>Transmitted %d bytes data.</source>
        <translation>送信 %d バイト</translation>
    </message>
    <message>
        <source>Received %d bytes data.</source>
        <translation>受信 %d バイト</translation>
    </message>
    <message>
        <source>Ethernet Connection Broken!!</source>
        <translation>イーサネット接続が切断されました。</translation>
    </message>
    <message>
        <source>Can not create the communication COM object.</source>
        <translation>通信オブジェクトを作成できません。</translation>
    </message>
    <message>
        <source>Can Not Open Comm !</source>
        <translation>通信ポートを開けません。</translation>
    </message>
    <message>
        <source>CommPort is Already Open !</source>
        <translation>通信ポートはすでに開いています。</translation>
    </message>
    <message>
        <source>Please input an integer</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>VersionMan.ini is not found!</source>
        <translation>VersionMan.ini が見つかりません。</translation>
    </message>
    <message>
        <source>File Path Name: &lt;%s&gt;<byte value="x20"/><byte value="xd"/>
 The file can not be open.</source>
        <translation>ファイルのパス: &lt;%s&gt;<byte value="x20"/><byte value="xd"/>
 ファイルを開けません。</translation>
    </message>
    <message>
        <source>Log File of Ombrix</source>
        <translation>Ombrix のログファイル</translation>
    </message>
    <message>
        <source>Can not load MAPI32.dll</source>
        <translation>メールプログラムを読み込めません。</translation>
    </message>
    <message>
        <source>Please fill &lt;To&gt; field with email addresses which you want to send.</source>
        <translation>「宛先」に送信先のメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>The setting %s of the profile cannot be used. Factory mode stays off.</source>
        <translation>プロファイルの設定 %s は使えません。ファクトリモードにはなりません。</translation>
    </message>
    <message>
        <source>Message Sent Successfully</source>
        <translation>メッセージを送信しました。</translation>
    </message>
    <message>
        <source>Open serial port COM %d
COM%d</source>
        <translation>シリアルポート COM %d を開きます
COM%d</translation>
    </message>
    <message>
        <source>Close communication
Close COM</source>
        <translation>通信を終了します
COM を閉じる</translation>
    </message>
    <message>
        <source>Open terminal window
Open terminal window</source>
        <translation>ターミナル画面を開きます
ターミナル</translation>
    </message>
    <message>
        <source>Open jog window
Open jog window</source>
        <translation>ジョグ画面を開きます
ジョグ</translation>
    </message>
    <message>
        <source>Open the serial communication port COM%d
Open COM%d</source>
        <translation>シリアル通信ポート COM%d を開きます
COM%d を開く</translation>
    </message>
    <message>
        <source>Close the communication port
Close Comm.</source>
        <translation>通信ポートを閉じます
通信を閉じる</translation>
    </message>
    <message>
        <source>Open the terminal window
Open Terminal</source>
        <translation>ターミナル画面を開きます
ターミナルを開く</translation>
    </message>
    <message>
        <source>Open the quick run dialog box
Open quick run</source>
        <translation>ジョグ運転のダイアログを開きます
ジョグを開く</translation>
    </message>
    <message>
        <source>Change the application&apos;s options
Options</source>
        <translation>アプリケーションのオプションを変更します
オプション</translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation>速度計算</translation>
    </message>
    <message>
        <source>Variable Calculator</source>
        <translation>動作計算</translation>
    </message>
    <message>
        <source>Open motor browser window
Open motor browser window</source>
        <translation>モータブラウザー画面を開きます
モータブラウザー</translation>
    </message>
    <message>
        <source>Set Factory Parameters
Options</source>
        <translation>工場パラメータを設定します
オプション</translation>
    </message>
    <message>
        <source>Comm Settings
Comm Settings</source>
        <translation>通信を設定します
通信設定</translation>
    </message>
    <message>
        <source>Open reset motor window
Open reset motor window</source>
        <translation>モータリセット画面を開きます
モータリセット</translation>
    </message>
    <message>
        <source>Open graph window
Open graph window</source>
        <translation>グラフ画面を開きます
グラフ</translation>
    </message>
    <message>
        <source>Open Hinf design window
Open Hinf design window</source>
        <translation>H∞ 設計画面を開きます
H∞ 設計</translation>
    </message>
    <message>
        <source>Open response adjustment window
Open response adjustment window</source>
        <translation>応答調整画面を開きます
応答調整</translation>
    </message>
    <message>
        <source>Show or hide the ZT emergency toolbox
Toggle ZT emergency toolbox</source>
        <translation>ZT 非常用ツールボックスの表示を切り替えます
ZT 非常用ツールボックス</translation>
    </message>
    <message>
        <source>Scan Ethernet Card Over the LAN
Scan Ethernet Card</source>
        <translation>LAN 上のイーサネットカードを検索します
イーサネットカードの検索</translation>
    </message>
    <message>
        <source>Manage the Versions of Firmware</source>
        <translation>ファームウェアのバージョンを管理します</translation>
    </message>
    <message>
        <source>Copy the selection
Copy</source>
        <translation>選択範囲をコピーします
コピー</translation>
    </message>
    <message>
        <source>Cut the selection
Cut</source>
        <translation>選択範囲を切り取ります
切り取り</translation>
    </message>
    <message>
        <source>Insert the contents of the clipboard
Paste</source>
        <translation>クリップボードの内容を貼り付けます
貼り付け</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Ombrix のバージョン情報</translation>
    </message>
    <message>
        <source>Ombrix Version 4.3.3</source>
        <translation>Ombrix バージョン 4.3.3</translation>
    </message>
    <message>
        <source>No COM port is present.</source>
        <translation>COM ポートがありません。</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IP, Mac, MotorID</source>
        <translation>IP、MAC、モータ ID</translation>
    </message>
    <message>
        <source>Open COM</source>
        <translation>COM を開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM ポート</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Communication Type</source>
        <translation>通信方式</translation>
    </message>
    <message>
        <source>38400 = Default</source>
        <translation>38400 = 標準</translation>
    </message>
    <message>
        <source>Log file on</source>
        <translation>ログを記録する</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>データログ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>EMail to</source>
        <translation>メール送信</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>EMail Log Message:</source>
        <translation>ログのメール送信</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>件名:</translation>
    </message>
    <message>
        <source>Log message:</source>
        <translation>ログの内容:</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>メッセージを送信できませんでした。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Motion Parameter</source>
        <translation>動作パラメータ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Version Management</source>
        <translation>バージョン管理</translation>
    </message>
    <message>
        <source>Zenthra Version</source>
        <translation>Zenthra バージョン</translation>
    </message>
    <message>
        <source>Velkora Version</source>
        <translation>Velkora バージョン</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>WebDB URL</source>
        <translation>WebDB の URL</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>ZT Toolbox</source>
        <translation>ZT ツールボックス</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Japanese</source>
        <translation>日本語(&amp;J)</translation>
    </message>
    <message>
        <source>COM &amp;1</source>
        <translation>COM &amp;1</translation>
    </message>
    <message>
        <source>COM &amp;2</source>
        <translation>COM &amp;2</translation>
    </message>
    <message>
        <source>COM &amp;3</source>
        <translation>COM &amp;3</translation>
    </message>
    <message>
        <source>COM &amp;4</source>
        <translation>COM &amp;4</translation>
    </message>
    <message>
        <source>COM &amp;5</source>
        <translation>COM &amp;5</translation>
    </message>
    <message>
        <source>COM &amp;6</source>
        <translation>COM &amp;6</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>ターミナル(&amp;T)</translation>
    </message>
    <message>
        <source>Motor &amp;Browser</source>
        <translation>モータブラウザー(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Jog</source>
        <translation>ジョグ(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>グラフ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Response Adjustment</source>
        <translation>応答調整(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Speed Calculator</source>
        <translation>速度計算(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Motion Calculator</source>
        <translation>動作計算(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;CopyMotorSettings</source>
        <translation>モータ設定のコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Data Log</source>
        <translation>データログ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Version Manager</source>
        <translation>バージョン管理(&amp;V)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>&amp;About Ombrix ...</source>
        <translation>Ombrix のバージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Langauage</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>通信(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Session ID</source>
        <translation>セッション ID(&amp;S)</translation>
    </message>
    <message>
        <source>Scan Ethernet Card</source>
        <translation>イーサネットカードの検索</translation>
    </message>
    <message>
        <source>&amp;Motor Browser</source>
        <translation>モータブラウザー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reset Motor</source>
        <translation>モータリセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Motion Graph</source>
        <translation>モーショングラフ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hinf Controller Design Profetional</source>
        <translation>H∞ 制御器の詳細設計(&amp;H)</translation>
    </message>
    <message>
        <source>Hinf Control Design and Test </source>
        <translation>H∞ 制御の設計とテスト</translation>
    </message>
    <message>
        <source>&amp;Dump K Parameters</source>
        <translation>K パラメータの書き出し(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;CopyMotorSetting</source>
        <translation>モータ設定のコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Variable Calculator</source>
        <translation>動作計算(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Parvex</source>
        <translation>&amp;Parvex</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>English(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Factory Parameters</source>
        <translation>工場パラメータ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Chart Password</source>
        <translation>チャートパスワード(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;WebDB URL</source>
        <translation>WebDB の URL(&amp;W)</translation>
    </message>
    <message>
        <source>Search The Topic</source>
        <translation>トピックの検索</translation>
    </message>
    <message>
        <source>Calc&amp;ulators</source>
        <translation>計算(&amp;U)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Echo On</source>
        <translation>エコーあり</translation>
    </message>
    <message>
        <source>Echo Off</source>
        <translation>エコーなし</translation>
    </message>
    <message>
        <source>The message opens in your mail program. Send it from there.</source>
        <translation>メールソフトでメッセージを開きます。そこから送信してください。</translation>
    </message>
    <message>
        <source>The log is on the clipboard. Paste it into the message that opens, and send that.</source>
        <translation>ログをクリップボードにコピーしました。開いたメッセージに貼り付けて送信してください。</translation>
    </message>
</context>
</TS>
