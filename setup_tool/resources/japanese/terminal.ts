<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>terminal</name>
    <message>
        <source>Wait For Data Streaming Finish</source>
        <translation>データストリーミングの終了を待っています</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The following are sent ZTL commands:<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
送信した ZTL コマンド:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The following is the response from the motor:<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
モータからの応答:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Sent Command and Response</source>
        <translation>送信コマンドと応答</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>印刷できませんでした。</translation>
    </message>
    <message>
        <source>Single Line Command Window</source>
        <translation>1 行コマンドの入力欄</translation>
    </message>
    <message>
        <source>ZTL commands that are to be executed</source>
        <translation>実行する ZTL コマンド</translation>
    </message>
    <message>
        <source>The Sent ZTL command and ZTL Script Command</source>
        <translation>送信した ZTL コマンドと ZTL スクリプト</translation>
    </message>
    <message>
        <source>The response from the motor</source>
        <translation>モータからの応答</translation>
    </message>
    <message>
        <source>Select the destination motor</source>
        <translation>送信先のモータを選択します</translation>
    </message>
    <message>
        <source>Select The Bank No For Execution</source>
        <translation>実行するバンクの番号を選択します</translation>
    </message>
    <message>
        <source>ZTL data window</source>
        <translation>ZTL データウィンドウ</translation>
    </message>
    <message>
        <source>Start the execution of a program bank</source>
        <translation>プログラムバンクの実行を開始します</translation>
    </message>
    <message>
        <source>Stop the execution of the program bank</source>
        <translation>プログラムバンクの実行を停止します</translation>
    </message>
    <message>
        <source>Pause the execution of the program bank</source>
        <translation>プログラムバンクの実行を一時停止します</translation>
    </message>
    <message>
        <source>Execute the previous bank command</source>
        <translation>バンクの前のコマンドを実行します</translation>
    </message>
    <message>
        <source>Stop the bank after the current motion</source>
        <translation>現在の動作の完了後にバンクを停止します</translation>
    </message>
    <message>
        <source>Pause the bank after the current motion</source>
        <translation>現在の動作の完了後にバンクを一時停止します</translation>
    </message>
    <message>
        <source>Execute the next command of the bank</source>
        <translation>バンクの次のコマンドを実行します</translation>
    </message>
    <message>
        <source>Query a bank</source>
        <translation>バンクの内容を照会します</translation>
    </message>
    <message>
        <source>Query Position list</source>
        <translation>位置データの一覧を照会します</translation>
    </message>
    <message>
        <source>Query Acceleration list</source>
        <translation>加速度データの一覧を照会します</translation>
    </message>
    <message>
        <source>Query Speed list</source>
        <translation>速度データの一覧を照会します</translation>
    </message>
    <message>
        <source>Query timer list</source>
        <translation>タイマーデータの一覧を照会します</translation>
    </message>
    <message>
        <source>Query K-Parameter list</source>
        <translation>K パラメータの一覧を照会します</translation>
    </message>
    <message>
        <source>Query P,S and A for dynamic motion values</source>
        <translation>ダイレクト動作の P、S、A の値を照会します</translation>
    </message>
    <message>
        <source>Query current motor status</source>
        <translation>現在のモータの状態を照会します</translation>
    </message>
    <message>
        <source>Query current motor torque</source>
        <translation>現在のトルクを照会します</translation>
    </message>
    <message>
        <source>Query current motor position error</source>
        <translation>現在の位置偏差を照会します</translation>
    </message>
    <message>
        <source>Query current motor position</source>
        <translation>現在位置を照会します</translation>
    </message>
    <message>
        <source>Query current motor speed</source>
        <translation>現在の速度を照会します</translation>
    </message>
    <message>
        <source>Search for the origin</source>
        <translation>原点を検出します</translation>
    </message>
    <message>
        <source>Set the current position as the origin</source>
        <translation>現在位置を原点に設定します</translation>
    </message>
    <message>
        <source>Enable the motor</source>
        <translation>モータを有効にします</translation>
    </message>
    <message>
        <source>Disable the motor</source>
        <translation>モータを無効 (フリー) にします</translation>
    </message>
    <message>
        <source>Send ZTL data</source>
        <translation>ZTL データを送信します</translation>
    </message>
    <message>
        <source>Execute the next ZTL Script line</source>
        <translation>ZTL スクリプトの次の行を実行します</translation>
    </message>
    <message>
        <source>Stop the ZTL Script</source>
        <translation>ZTL スクリプトを停止します</translation>
    </message>
    <message>
        <source>Clear the Send window</source>
        <translation>送信ウィンドウを消去します</translation>
    </message>
    <message>
        <source>Clear the Motor Response window</source>
        <translation>モータ応答ウィンドウを消去します</translation>
    </message>
    <message>
        <source>Connect to remote Ombrix for help</source>
        <translation>サポートのためにリモートの Ombrix に接続します</translation>
    </message>
    <message>
        <source>Save the contents of the SentZTL window and the Motor Response window to a File</source>
        <translation>送信ウィンドウとモータ応答ウィンドウの内容をファイルに保存します</translation>
    </message>
    <message>
        <source>Print the contents of the SendZTL window and the Motor Response window</source>
        <translation>送信ウィンドウとモータ応答ウィンドウの内容を印刷します</translation>
    </message>
    <message>
        <source>Send an email with the window contents</source>
        <translation>ウィンドウの内容をメールで送信します</translation>
    </message>
    <message>
        <source>Org Search</source>
        <translation>原点検出</translation>
    </message>
    <message>
        <source>Set as Org</source>
        <translation>原点設定</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Accels</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <source>P - S - A</source>
        <translation>P - S - A</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>トルク</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>位置偏差</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>現在位置</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>現在速度</translation>
    </message>
    <message>
        <source>Jog Motor</source>
        <translation>ジョグ運転</translation>
    </message>
    <message>
        <source>Go To Origin</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Selected Motor:</source>
        <translation>対象モータ:</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>現在位置:</translation>
    </message>
    <message>
        <source>Motor resolution settings</source>
        <translation>モータ分解能の設定</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Speed unit:</source>
        <translation>速度単位:</translation>
    </message>
    <message>
        <source>Max. speed:</source>
        <translation>最高速度:</translation>
    </message>
    <message>
        <source>Max acc:</source>
        <translation>最大加速度:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Accelaration</source>
        <translation>加速度:</translation>
    </message>
    <message>
        <source>Zenthra Language Files (*.ztl);;All Files (*)</source>
        <translation>Zenthra 言語ファイル (*.ztl);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Sends: %1</source>
        <translation>送信内容: %1</translation>
    </message>
    <message>
        <source>Script Window:</source>
        <translation>ZTLエディタ:</translation>
    </message>
    <message>
        <source>ZTL Editor:</source>
        <translation>ZTLエディタ:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Chat Window:</source>
        <translation>チャットウィンドウ:</translation>
    </message>
    <message>
        <source>Multi Line Command</source>
        <translation>複数行コマンド</translation>
    </message>
    <message>
        <source>Single Line Command</source>
        <translation>1 行コマンド</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Write several lines of ZTL here, or load them with File &gt; Open, and send them with the button below.</source>
        <translation>複数行の ZTL をここに入力するか [ファイル] &gt; [開く] で読み込み、下のボタンで送信します。</translation>
    </message>
    <message>
        <source>Command Line:</source>
        <translation>コマンドライン:</translation>
    </message>
    <message>
        <source>Type one line of ZTL and press Enter. &quot;?96.1&quot; asks motor 1 for its position.</source>
        <translation>ZTL を 1 行入力して Enter キーを押します。「?96.1」はモータ 1 の現在位置を照会します。</translation>
    </message>
    <message>
        <source>Sends the script, or the command line while you are typing there. A running script stops first.</source>
        <translation>スクリプトを送信します。コマンドラインに入力中のときは、その行を送信します。実行中のスクリプトは先に停止します。</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Lets a script that runs step by step go on by one line.</source>
        <translation>ステップ実行中のスクリプトを 1 行進めます。</translation>
    </message>
    <message>
        <source>Ends the running script. A motion that has begun goes on; the toolbox stops it.</source>
        <translation>実行中のスクリプトを終了します。開始済みの動作は続きますので、ツールボックスで停止してください。</translation>
    </message>
    <message>
        <source>Starts or ends a help session, in which another Ombrix shares the commands and the replies.</source>
        <translation>別の Ombrix とコマンドや応答を共有するサポートセッションを開始または終了します。</translation>
    </message>
    <message>
        <source>Motor data</source>
        <translation>モータデータ</translation>
    </message>
    <message>
        <source>Motor information</source>
        <translation>モータ情報</translation>
    </message>
    <message>
        <source>Program bank execution</source>
        <translation>プログラムバンクの実行</translation>
    </message>
    <message>
        <source>The motor that the buttons address. Choosing one asks for its status.</source>
        <translation>各ボタンの送信先となるモータです。選択すると、その状態を照会します。</translation>
    </message>
    <message>
        <source>Motor ID:</source>
        <translation>モータ ID:</translation>
    </message>
    <message>
        <source>The program bank that the start and query buttons address.</source>
        <translation>開始ボタンと照会ボタンの対象となるプログラムバンクです。</translation>
    </message>
    <message>
        <source>BankNo.</source>
        <translation>バンク番号</translation>
    </message>
    <message>
        <source>Everything that the terminal has sent, in order.</source>
        <translation>ターミナルが送信した内容を順に表示します。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Empties the window above. Nothing is sent to the motor.</source>
        <translation>上のウィンドウを消去します。モータには何も送信しません。</translation>
    </message>
    <message>
        <source>Sent ZTL:</source>
        <translation>送信した ZTL:</translation>
    </message>
    <message>
        <source>The last 10000 characters that the motors have sent.</source>
        <translation>モータから受信した最新の 10000 文字を表示します。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Writes the time, the sent commands and the replies to a text file.</source>
        <translation>日時、送信コマンド、応答をテキストファイルに保存します。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Prints the time, the sent commands and the replies.</source>
        <translation>日時、送信コマンド、応答を印刷します。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Hands the time, the sent commands and the replies to your mail program.</source>
        <translation>日時、送信コマンド、応答をメールソフトに渡します。</translation>
    </message>
    <message>
        <source>Motor Response:</source>
        <translation>モータの応答:</translation>
    </message>
    <message>
        <source>Current Motor:</source>
        <translation>現在のモータ:</translation>
    </message>
    <message>
        <source>Motor status</source>
        <translation>モータの状態</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>ZT Toolbox</source>
        <translation>ZT ツールボックス</translation>
    </message>
    <message>
        <source>Motor ID</source>
        <translation>モータ ID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>The script has been ended, since motor %d was switched on.</source>
        <translation>モータ %d の電源が入ったため、スクリプトを終了しました。</translation>
    </message>
</context>
</TS>
