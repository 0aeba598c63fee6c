<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>parameters</name>
    <message>
        <source>Next 15 Banks</source>
        <translation>次の15バンク</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>すべて適用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>K Param Setting Window</source>
        <translation>Kパラメータの設定</translation>
    </message>
    <message>
        <source>CurrentVal</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Parameter Description</source>
        <translation>パラメータの説明</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy One Motor to the Other</source>
        <translation>モータ設定のコピー</translation>
    </message>
    <message>
        <source>Source Motor</source>
        <translation>コピー元モータ</translation>
    </message>
    <message>
        <source>Destination Motor</source>
        <translation>コピー先モータ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Current Limit</source>
        <translation>電流制限</translation>
    </message>
    <message>
        <source>Current P Gain</source>
        <translation>電流Pゲイン</translation>
    </message>
    <message>
        <source>Current I Gain</source>
        <translation>電流Iゲイン</translation>
    </message>
    <message>
        <source>PwmFrequency</source>
        <translation>PWM周波数</translation>
    </message>
    <message>
        <source>Velocity CompLimit</source>
        <translation>速度補償リミット</translation>
    </message>
    <message>
        <source>VqTargetLimit</source>
        <translation>Vq目標値リミット</translation>
    </message>
    <message>
        <source>SpeedCompensation</source>
        <translation>速度補償</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>制御モード</translation>
    </message>
    <message>
        <source>idTargetParameter</source>
        <translation>id目標値パラメータ</translation>
    </message>
    <message>
        <source>Product Category</source>
        <translation>製品区分</translation>
    </message>
    <message>
        <source>Agent Password</source>
        <translation>販売店パスワード</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェースタイプ</translation>
    </message>
    <message>
        <source>OverLoad Alarm Level</source>
        <translation>過負荷アラームレベル</translation>
    </message>
    <message>
        <source>Overload Alarm Frequency</source>
        <translation>過負荷アラーム頻度</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Speed Unit</source>
        <translation>速度単位</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>0: Full Closed Loop</source>
        <translation>0: フルクローズループ</translation>
    </message>
    <message>
        <source>0.1: 1-36: Rotor Angle Tolerance</source>
        <translation>0.1: 1-36: ロータ角度の許容範囲</translation>
    </message>
    <message>
        <source>Semi Closed Loop Angular Tolerance (0 = Full Closed Loop)</source>
        <translation>セミクローズループの許容角度 (0 = フルクローズループ)</translation>
    </message>
    <message>
        <source>Time Delay for Semi-Closed Loop Mode</source>
        <translation>セミクローズループへの移行時間</translation>
    </message>
    <message>
        <source>0:Polling</source>
        <translation>0:ポーリング</translation>
    </message>
    <message>
        <source>1:Event Driven --- Alarms, In Position</source>
        <translation>1:自動通知 --- アラーム、インポジション</translation>
    </message>
    <message>
        <source>2:Event Driven1 --- Input Status</source>
        <translation>2:自動通知1 --- 入力状態</translation>
    </message>
    <message>
        <source>4:Event Driven4 --- Output Status</source>
        <translation>4:自動通知4 --- 出力状態</translation>
    </message>
    <message>
        <source>7:Event Driven7 --- Alarm, In Position, Input and Output Status</source>
        <translation>7:自動通知7 --- アラーム、インポジション、入出力状態</translation>
    </message>
    <message>
        <source>Motor Status</source>
        <translation>モータ状態の通知</translation>
    </message>
    <message>
        <source>Timed Trigger Interval</source>
        <translation>定間隔パルスの出力間隔</translation>
    </message>
    <message>
        <source>Time Delay for Slow Response Signal</source>
        <translation>スロー応答信号の遅延時間</translation>
    </message>
    <message>
        <source>Invert Input Signal</source>
        <translation>入力信号の反転</translation>
    </message>
    <message>
        <source>0:No Action</source>
        <translation>0:機能なし</translation>
    </message>
    <message>
        <source>1:General Use</source>
        <translation>1:汎用入力</translation>
    </message>
    <message>
        <source>2:Origin Sensor</source>
        <translation>2:原点センサ</translation>
    </message>
    <message>
        <source>3:Manual Feed CW</source>
        <translation>3:手動送り CW</translation>
    </message>
    <message>
        <source>4:Manual Feed CCW</source>
        <translation>4:手動送り CCW</translation>
    </message>
    <message>
        <source>5:Output Index Signal Instead of Inposition Signal</source>
        <translation>5:インポジション信号の代わりにインデックス信号を出力</translation>
    </message>
    <message>
        <source>Input Function at Target Voltage Level of Quick Response Signal</source>
        <translation>クイック応答信号のレベルでの入力機能</translation>
    </message>
    <message>
        <source>1:Alarm Reset/Pause</source>
        <translation>1:アラーム解除/一時停止</translation>
    </message>
    <message>
        <source>2:Motor Free</source>
        <translation>2:モータフリー</translation>
    </message>
    <message>
        <source>3:Reset Counter</source>
        <translation>3:カウンタリセット</translation>
    </message>
    <message>
        <source>4:Execute Next Step</source>
        <translation>4:次のステップを実行</translation>
    </message>
    <message>
        <source>5:Execute Previous Step</source>
        <translation>5:前のステップを実行</translation>
    </message>
    <message>
        <source>6:Execute Bank 1</source>
        <translation>6:バンク1を実行</translation>
    </message>
    <message>
        <source>7:GoOrigin</source>
        <translation>7:原点復帰</translation>
    </message>
    <message>
        <source>8:Manual Jog CW</source>
        <translation>8:手動ジョグ CW</translation>
    </message>
    <message>
        <source>9:Manual Jog CCW</source>
        <translation>9:手動ジョグ CCW</translation>
    </message>
    <message>
        <source>8:Excute Bank 2</source>
        <translation>8:バンク2を実行</translation>
    </message>
    <message>
        <source>9:Excute Bank 3</source>
        <translation>9:バンク3を実行</translation>
    </message>
    <message>
        <source>Input Function at Rising Edge of Quick Response Signal</source>
        <translation>クイック応答信号の立ち上がりでの入力機能</translation>
    </message>
    <message>
        <source>2:Motor Enable</source>
        <translation>2:モータイネーブル</translation>
    </message>
    <message>
        <source>Input Function at Falling Edge of Quick Response Signal</source>
        <translation>クイック応答信号の立ち下がりでの入力機能</translation>
    </message>
    <message>
        <source>Input Function at Rising Edge of Slow Response Signal</source>
        <translation>スロー応答信号の立ち上がりでの入力機能</translation>
    </message>
    <message>
        <source>1:Normally Closed</source>
        <translation>1:ノーマルクローズ</translation>
    </message>
    <message>
        <source>Output Logic</source>
        <translation>出力論理</translation>
    </message>
    <message>
        <source>0:Command</source>
        <translation>0:コマンド</translation>
    </message>
    <message>
        <source>1:Inposition</source>
        <translation>1:インポジション</translation>
    </message>
    <message>
        <source>2:Alarm</source>
        <translation>2:アラーム</translation>
    </message>
    <message>
        <source>3:General Use1</source>
        <translation>3:汎用出力1</translation>
    </message>
    <message>
        <source>4:General Use2</source>
        <translation>4:汎用出力2</translation>
    </message>
    <message>
        <source>5:Analog Output</source>
        <translation>5:アナログ出力</translation>
    </message>
    <message>
        <source>7:Activate Time Trigged Pulses</source>
        <translation>7:定間隔パルスを出力</translation>
    </message>
    <message>
        <source>Output Function</source>
        <translation>出力機能</translation>
    </message>
    <message>
        <source>0:Target Position</source>
        <translation>0:目標位置</translation>
    </message>
    <message>
        <source>1:Target Position * 8</source>
        <translation>1:目標位置 * 8</translation>
    </message>
    <message>
        <source>2:Current Position</source>
        <translation>2:現在位置</translation>
    </message>
    <message>
        <source>3:Current Position * 8</source>
        <translation>3:現在位置 * 8</translation>
    </message>
    <message>
        <source>6:Current Velocity</source>
        <translation>6:現在速度</translation>
    </message>
    <message>
        <source>7:Current Velocity * 8</source>
        <translation>7:現在速度 * 8</translation>
    </message>
    <message>
        <source>8:Current Torque</source>
        <translation>8:現在トルク</translation>
    </message>
    <message>
        <source>9:Current Torque * 8</source>
        <translation>9:現在トルク * 8</translation>
    </message>
    <message>
        <source>Analog Output Function</source>
        <translation>アナログ出力機能</translation>
    </message>
    <message>
        <source>0:CW/CCW</source>
        <translation>0:CW/CCW</translation>
    </message>
    <message>
        <source>1:Step/Direction</source>
        <translation>1:パルス/方向</translation>
    </message>
    <message>
        <source>2:Enable Bank 2 and 3 Execution</source>
        <translation>2:バンク2、3の実行を有効にする</translation>
    </message>
    <message>
        <source>Pulse Type Interface</source>
        <translation>パルス入力方式</translation>
    </message>
    <message>
        <source>Resolution &amp; Speed</source>
        <translation>分解能と速度単位</translation>
    </message>
    <message>
        <source>0:Speed Control</source>
        <translation>0:速度制御</translation>
    </message>
    <message>
        <source>1:Position Control</source>
        <translation>1:位置制御</translation>
    </message>
    <message>
        <source>Analog Interface(V Type)</source>
        <translation>アナログ入力方式 (Vタイプ)</translation>
    </message>
    <message>
        <source>Filter Gain</source>
        <translation>フィルタゲイン</translation>
    </message>
    <message>
        <source>Max. Speed(At 4.8V) For V Type</source>
        <translation>Vタイプの最高速度 (4.8V時)</translation>
    </message>
    <message>
        <source>Travel Range For V Type</source>
        <translation>Vタイプの移動範囲</translation>
    </message>
    <message>
        <source>Origin Search Speed</source>
        <translation>原点復帰速度</translation>
    </message>
    <message>
        <source>Deceleration Ratio</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>Origin Search Direction</source>
        <translation>原点復帰方向</translation>
    </message>
    <message>
        <source>0:Mechanical Stopper</source>
        <translation>0:押し当て</translation>
    </message>
    <message>
        <source>1:Mechanical Stopper(Automatic)</source>
        <translation>1:押し当て (自動)</translation>
    </message>
    <message>
        <source>2:Origin Switch</source>
        <translation>2:原点スイッチ</translation>
    </message>
    <message>
        <source>3:Origin Switch(Automatic)</source>
        <translation>3:原点スイッチ (自動)</translation>
    </message>
    <message>
        <source>Origin Search Method</source>
        <translation>原点復帰方式</translation>
    </message>
    <message>
        <source>Mechanical Stopper Origin Search Current Level</source>
        <translation>押し当て原点復帰の電流レベル</translation>
    </message>
    <message>
        <source>Offset Distance Between Machine Origin and Mechanical Origin</source>
        <translation>装置原点と機械原点のオフセット距離</translation>
    </message>
    <message>
        <source>Manual Jog Travel Distance</source>
        <translation>手動ジョグの移動量</translation>
    </message>
    <message>
        <source>Creeping Speed</source>
        <translation>クリーピング速度</translation>
    </message>
    <message>
        <source>Position P Gain</source>
        <translation>位置Pゲイン</translation>
    </message>
    <message>
        <source>Velocity P Gain</source>
        <translation>速度Pゲイン</translation>
    </message>
    <message>
        <source>Velocity I Gain</source>
        <translation>速度Iゲイン</translation>
    </message>
    <message>
        <source>Inposition Tolerance</source>
        <translation>インポジション範囲</translation>
    </message>
    <message>
        <source>Overflow Alarm Level</source>
        <translation>オーバーフローアラームレベル</translation>
    </message>
    <message>
        <source>Overload Alarm Time Delay</source>
        <translation>過負荷アラームの遅延時間</translation>
    </message>
    <message>
        <source>Software Limit[+]</source>
        <translation>ソフトウエアリミット[+]</translation>
    </message>
    <message>
        <source>Software Limit[-]</source>
        <translation>ソフトウエアリミット[-]</translation>
    </message>
    <message>
        <source>Push Mode/Open Loop Holding Current Level</source>
        <translation>押し付けモード/オープンループ保持の電流レベル</translation>
    </message>
    <message>
        <source>Push Time</source>
        <translation>押し付け時間</translation>
    </message>
    <message>
        <source>Input Function at Falling Edge of Slow Response Signal</source>
        <translation>スロー応答信号の立ち下がりでの入力機能</translation>
    </message>
    <message>
        <source>0:Normally Open</source>
        <translation>0:ノーマルオープン</translation>
    </message>
    <message>
        <source>Communication Echo</source>
        <translation>通信エコー</translation>
    </message>
    <message>
        <source>Input Function at Target Voltage Level of Slow Response Signal</source>
        <translation>スロー応答信号のレベルでの入力機能</translation>
    </message>
    <message>
        <source>Origin Search/Manual Feed Acceleration</source>
        <translation>原点復帰/手動送りの加速度</translation>
    </message>
    <message>
        <source>Manual Feed Speed</source>
        <translation>手動送り速度</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>TorqueLimit</source>
        <translation>トルク制限</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>円心</translation>
    </message>
    <message>
        <source>GeneralV</source>
        <translation>汎用変数</translation>
    </message>
    <message>
        <source>Next 15 banks</source>
        <translation>次の15バンク</translation>
    </message>
    <message>
        <source>Prev 15 banks</source>
        <translation>前の15バンク</translation>
    </message>
    <message>
        <source>No motor found!</source>
        <translation>モータが見つかりません。</translation>
    </message>
    <message>
        <source>Power on is detected.<byte value="xd"/>
You have to restart the motor browser window again.</source>
        <translation>電源の投入を検出しました。<byte value="xd"/>
モータブラウザを開き直してください。</translation>
    </message>
    <message>
        <source>Reading data from motor!</source>
        <translation>モータからデータを読み込んでいます。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>MotorBrowerINI Is Wrong. Record = %d</source>
        <translation>MotorBrowser の INI ファイルに誤りがあります。レコード = %d</translation>
    </message>
    <message>
        <source> is not found.</source>
        <translation> が見つかりません。</translation>
    </message>
    <message>
        <source>Motor %d reports table sizes that cannot be handled.</source>
        <translation>モータ %d が報告したテーブルのサイズは扱えません。</translation>
    </message>
    <message>
        <source>Motor %d could not be read: the reply to &quot;%s&quot; is missing or incomplete.<byte value="xd"/>
Check the connection and try again.</source>
        <translation>モータ %d を読み込めませんでした。「%s」への応答がないか、不完全です。<byte value="xd"/>
接続を確認して、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Do you want to save data to all the motors?</source>
        <translation>すべてのモータにデータを保存しますか?</translation>
    </message>
    <message>
        <source>Do you want to save data to motor?</source>
        <translation>データを保存しますか? 保存先はモータ</translation>
    </message>
    <message>
        <source>You need a password to change Zenthra parameters.<byte value="xd"/>
 Input the password?</source>
        <translation>Zenthraパラメータの変更にはパスワードが必要です。<byte value="xd"/>
パスワードを入力しますか?</translation>
    </message>
    <message>
        <source>You need a password to change Agent parameters.<byte value="xd"/>
 Input the password?</source>
        <translation>販売店パラメータの変更にはパスワードが必要です。<byte value="xd"/>
パスワードを入力しますか?</translation>
    </message>
    <message>
        <source>Parameters on above table has been written into </source>
        <translation>表のパラメータを次のファイルに書き込みました: </translation>
    </message>
    <message>
        <source>Input value could not be empty!</source>
        <translation>値が入力されていません。</translation>
    </message>
    <message>
        <source>The value you set is too large!</source>
        <translation>設定値が大きすぎます。</translation>
    </message>
    <message>
        <source>The value you set is too small!</source>
        <translation>設定値が小さすぎます。</translation>
    </message>
    <message>
        <source>K parameters or Bank programs have been changed.<byte value="xd"/>
Do you want to save them to motor or not ?</source>
        <translation>Kパラメータまたはバンクプログラムが変更されています。<byte value="xd"/>
モータに保存しますか?</translation>
    </message>
    <message>
        <source>The port is closed. Nothing has been written to the motor.</source>
        <translation>ポートが閉じているため、モータには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%s could not be written.</source>
        <translation>%s に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The Process of Copying is completed sucessfully</source>
        <translation>コピーが正常に完了しました。</translation>
    </message>
    <message>
        <source>The Process of Copying is failed</source>
        <translation>コピーに失敗しました。</translation>
    </message>
    <message>
        <source>Click &apos;Read&apos; to read data from source motor</source>
        <translation>［読み込み］をクリックして、コピー元のデータを読み込んでください。</translation>
    </message>
    <message>
        <source>Ready! Click &apos;Copy&apos; to start copy</source>
        <translation>準備ができました。［コピー］をクリックすると開始します。</translation>
    </message>
    <message>
        <source>Reading data from motor %d</source>
        <translation>モータ %d からデータを読み込んでいます。</translation>
    </message>
    <message>
        <source>Firmwares of Des and Scr are different</source>
        <translation>コピー元とコピー先のファームウェアが異なります。</translation>
    </message>
    <message>
        <source>Copying data to motor %d</source>
        <translation>モータ %d にデータをコピーしています。</translation>
    </message>
    <message>
        <source>Check motor %d</source>
        <translation>モータ %d を確認しています。</translation>
    </message>
    <message>
        <source>Before copying next motor, turn off the power</source>
        <translation>次のモータにコピーする前に、電源を切ってください。</translation>
    </message>
    <message>
        <source>Save the Results to the Selected Motor</source>
        <translation>選択したモータに変更を保存します</translation>
    </message>
    <message>
        <source>Save the Results to All the Motors</source>
        <translation>すべてのモータに変更を保存します</translation>
    </message>
    <message>
        <source>Save the contents to a file</source>
        <translation>内容をファイルに保存します</translation>
    </message>
    <message>
        <source>Show bank from 1 to 15</source>
        <translation>バンク1～15を表示します</translation>
    </message>
    <message>
        <source>Show bank from 16 to 30</source>
        <translation>バンク16～30を表示します</translation>
    </message>
    <message>
        <source>The motors on the link and their groups of parameters. A motor is read when you first select it.</source>
        <translation>接続されているモータとパラメータのグループです。モータは最初に選択したときに読み込まれます。</translation>
    </message>
    <message>
        <source>Double-click a row to change its value. The motor gets it when you click Apply.</source>
        <translation>行をダブルクリックすると値を変更できます。［適用］をクリックするとモータに書き込まれます。</translation>
    </message>
    <message>
        <source>One program in each box. Leave its first line, which names the bank, as it is.</source>
        <translation>1つの枠が1つのプログラムです。バンク名を示す先頭行は変更しないでください。</translation>
    </message>
    <message>
        <source>Turns between banks 1 to 15 and banks 16 to 30. What you typed is kept.</source>
        <translation>バンク1～15と16～30を切り替えます。入力した内容は保持されます。</translation>
    </message>
    <message>
        <source>Writes the rows of the list to KParam.dat in the data folder.</source>
        <translation>一覧の内容をデータフォルダの KParam.dat に書き込みます。</translation>
    </message>
    <message>
        <source>Writes the changes of every motor. It is available once all motors have been read.</source>
        <translation>すべてのモータの変更を書き込みます。全モータを読み込むと使用できます。</translation>
    </message>
    <message>
        <source>Writes your changes to the selected motor and has it store them.</source>
        <translation>選択したモータに変更を書き込み、保存させます。</translation>
    </message>
    <message>
        <source>The value you set is none of the options! The value is kept.</source>
        <translation>設定した値はどの選択肢にもありません。値は変更されません。</translation>
    </message>
</context>
</TS>
