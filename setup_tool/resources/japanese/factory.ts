<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>factory</name>
    <message>
        <source>Sent = %s, Recv = %s</source>
        <translation>送信 = %s, 受信 = %s</translation>
    </message>
    <message>
        <source>KParameter Download Manager</source>
        <translation>K パラメータ ダウンロードマネージャー</translation>
    </message>
    <message>
        <source>Download K Files</source>
        <translation>K ファイルをダウンロード</translation>
    </message>
    <message>
        <source>Get Starting No and  Register Range</source>
        <translation>開始番号を取得して範囲を登録</translation>
    </message>
    <message>
        <source>Downloading ....</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>K Parameter File Download</source>
        <translation>K パラメータファイルのダウンロード</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Path to save K files</source>
        <translation>K ファイルの保存先</translation>
    </message>
    <message>
        <source>SerialNo</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>HardwareType</source>
        <translation>ハードウェアの種類</translation>
    </message>
    <message>
        <source>Firmware Type</source>
        <translation>ファームウェアの種類</translation>
    </message>
    <message>
        <source>File Name List</source>
        <translation>ファイル名の一覧</translation>
    </message>
    <message>
        <source>Starting Number</source>
        <translation>開始番号</translation>
    </message>
    <message>
        <source>Desired Range</source>
        <translation>必要な個数</translation>
    </message>
    <message>
        <source>The serial numbers run from today&apos;s date with the starting number to today&apos;s date with the starting number plus the range.</source>
        <translation>シリアル番号は「今日の日付 + 開始番号」から「今日の日付 + 開始番号に個数を足した番号」までになります。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>KFile</source>
        <translation>K ファイル</translation>
    </message>
    <message>
        <source>MPWD</source>
        <translation>モータ PW</translation>
    </message>
    <message>
        <source>APWD</source>
        <translation>代理店 PW</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>ユーザー ID</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信状態</translation>
    </message>
    <message>
        <source>Register to Web DB</source>
        <translation>Web データベースへの登録</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>Web の URL</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Uploading the data...</source>
        <translation>データをアップロードしています...</translation>
    </message>
    <message>
        <source>P Type</source>
        <translation>P タイプ</translation>
    </message>
    <message>
        <source>V Type</source>
        <translation>V タイプ</translation>
    </message>
    <message>
        <source>C Type</source>
        <translation>C タイプ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>MotorType and KSetting File</source>
        <translation>モータの種類と K 設定ファイル</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>インターフェースの種類</translation>
    </message>
    <message>
        <source>Overwrite SN</source>
        <translation>シリアル番号の上書き</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>する</translation>
    </message>
    <message>
        <source>No</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Zenthra Pwd</source>
        <translation>Zenthra パスワード</translation>
    </message>
    <message>
        <source>Agent Pwd</source>
        <translation>代理店パスワード</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>モータ情報</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>製品 ID</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ユーザー ID</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Starting Value</source>
        <translation>開始値</translation>
    </message>
    <message>
        <source>Ending Value</source>
        <translation>終了値</translation>
    </message>
    <message>
        <source>Set and Test</source>
        <translation>設定とテスト</translation>
    </message>
    <message>
        <source>Reset Motor</source>
        <translation>モータをリセット</translation>
    </message>
    <message>
        <source>Test Motor</source>
        <translation>モータをテスト</translation>
    </message>
    <message>
        <source>Stop Motor</source>
        <translation>モータを停止</translation>
    </message>
    <message>
        <source>Using Web DB Data</source>
        <translation>Web データベースの利用</translation>
    </message>
    <message>
        <source>DnloadKParam_Range</source>
        <translation>K・範囲の取得</translation>
    </message>
    <message>
        <source>UpLoadKParam</source>
        <translation>K の送信</translation>
    </message>
    <message>
        <source>UploadLogFile</source>
        <translation>ログの送信</translation>
    </message>
    <message>
        <source>Upload Manager</source>
        <translation>アップロードマネージャー</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>K Parameters</source>
        <translation>K パラメータ</translation>
    </message>
    <message>
        <source>Commumicating with the Motor</source>
        <translation>モータと通信しています</translation>
    </message>
    <message>
        <source>Select motor type and click reset_motor button to continue !</source>
        <translation>モータの種類を選び、[モータをリセット] をクリックしてください。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>OK. Before Changing to Next Motor, You Must Turn Off the Power!</source>
        <translation>完了しました。次のモータに交換する前に、必ず電源を切ってください。</translation>
    </message>
    <message>
        <source>Sensor Calibrating, About 10 Sec</source>
        <translation>センサーを校正しています (約 10 秒)</translation>
    </message>
    <message>
        <source>Write bank data to eeprom.</source>
        <translation>バンクデータを EEPROM に書き込んでいます。</translation>
    </message>
    <message>
        <source>Reseting is successed</source>
        <translation>リセットに成功しました</translation>
    </message>
    <message>
        <source>Calibration failed, K-parameter does not set !</source>
        <translation>校正に失敗しました。K パラメータは設定されていません。</translation>
    </message>
    <message>
        <source>Click test_motor button to test motor !</source>
        <translation>[モータをテスト] をクリックして動作を確認してください。</translation>
    </message>
    <message>
        <source>Reseting is failed.</source>
        <translation>リセットに失敗しました。</translation>
    </message>
    <message>
        <source>Click the Stop_Motor button to stop motor !</source>
        <translation>停止するには [モータを停止] をクリックしてください。</translation>
    </message>
    <message>
        <source>You  have to save K parameters into a file, before it can be sent to motor.<byte value="xd"/>
Do you want to save it and send it to motor?</source>
        <translation>K パラメータをモータに送るには、先にファイルに保存する必要があります。<byte value="xd"/>
保存してモータに送りますか?</translation>
    </message>
    <message>
        <source>Do you want to send the original file to motor?</source>
        <translation>元のファイルをモータに送りますか?</translation>
    </message>
    <message>
        <source>Password has to be a number.</source>
        <translation>パスワードは数字で入力してください。</translation>
    </message>
    <message>
        <source>Motor is running!<byte value="xd"/>
Do you want to stop the motor?</source>
        <translation>モータが動作中です。<byte value="xd"/>
モータを停止しますか?</translation>
    </message>
    <message>
        <source>Motor is not powered on !<byte value="xd"/>
Power on the motor please</source>
        <translation>モータの電源が入っていません。<byte value="xd"/>
モータの電源を入れてください。</translation>
    </message>
    <message>
        <source>Motor states are wrong !<byte value="xd"/>
Motor is not reset</source>
        <translation>モータの状態が正しくありません。<byte value="xd"/>
リセットは行われていません。</translation>
    </message>
    <message>
        <source>Fill in all information please !</source>
        <translation>すべての項目を入力してください。</translation>
    </message>
    <message>
        <source>Fatal error. The filename is wrong !</source>
        <translation>重大なエラーです。ファイル名が正しくありません。</translation>
    </message>
    <message>
        <source>Your serial number is beyond the assigned range, you have to apply for new starting No. and range!</source>
        <translation>シリアル番号が割り当て範囲を超えています。新しい開始番号と範囲を申請してください。</translation>
    </message>
    <message>
        <source>The serial number has not been set !<byte value="xd"/>
Do you want to set the serial number ?</source>
        <translation>シリアル番号が設定されていません。<byte value="xd"/>
シリアル番号を設定しますか?</translation>
    </message>
    <message>
        <source> is not set properly</source>
        <translation> が正しく設定されていません</translation>
    </message>
    <message>
        <source>Sensor Calibration Time out.</source>
        <translation>センサーの校正がタイムアウトしました。</translation>
    </message>
    <message>
        <source>The motor&apos;s present parameters could not be read.<byte value="xd"/>
Motor is not reset</source>
        <translation>モータの現在のパラメータを読み取れませんでした。<byte value="xd"/>
リセットは行われていません。</translation>
    </message>
    <message>
        <source>A comma or a line break cannot be used in the file name, the passwords or the motor information.</source>
        <translation>ファイル名、パスワード、モータ情報には、カンマと改行を使用できません。</translation>
    </message>
    <message>
        <source>The K file holds no parameters.<byte value="xd"/>
Motor is not reset</source>
        <translation>K ファイルにパラメータがありません。<byte value="xd"/>
リセットは行われていません。</translation>
    </message>
    <message>
        <source>DeviceRecord does not exist. The application can not continue</source>
        <translation>DeviceRecord がありません。処理を続行できません。</translation>
    </message>
    <message>
        <source>DeviceInfo.ini does not exist, The application can not continue.</source>
        <translation>DeviceInfo.ini がありません。処理を続行できません。</translation>
    </message>
    <message>
        <source>No K parameter files exist, The application can not continue.<byte value="xd"/>
Try to download K parameter files from our Web database.</source>
        <translation>K パラメータファイルがないため、処理を続行できません。<byte value="xd"/>
Web データベースから K パラメータファイルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>The starting No. has to be a number.</source>
        <translation>開始番号は数字で入力してください。</translation>
    </message>
    <message>
        <source>The starting No. is too large, it has to be four digits</source>
        <translation>開始番号が大きすぎます。4 桁以内で入力してください。</translation>
    </message>
    <message>
        <source>KFile does not exist!</source>
        <translation>K ファイルがありません。</translation>
    </message>
    <message>
        <source>File could not be opend!</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The filename is wrong !<byte value="xd"/>
It should contain device type in it.<byte value="xd"/>
The device types allowed are as follows:<byte value="xd"/>
QAL QAS QBL QBS QCL QCS QMX USB QTX<byte value="xd"/>
The file is not saved</source>
        <translation>ファイル名が正しくありません。<byte value="xd"/>
ファイル名には機種名を含めてください。<byte value="xd"/>
使用できる機種名は次のとおりです。<byte value="xd"/>
QAL QAS QBL QBS QCL QCS QMX USB QTX<byte value="xd"/>
ファイルは保存されていません。</translation>
    </message>
    <message>
        <source>The range No. has to be a number.</source>
        <translation>終了値は数字で入力してください。</translation>
    </message>
    <message>
        <source>The intial value has to be a number.</source>
        <translation>開始値は数字で入力してください。</translation>
    </message>
    <message>
        <source>%s could not be saved.</source>
        <translation>%s を保存できませんでした。</translation>
    </message>
    <message>
        <source>%s could not be read.</source>
        <translation>%s を読み取れませんでした。</translation>
    </message>
    <message>
        <source>does_not_exist!</source>
        <translation>が見つかりません。</translation>
    </message>
    <message>
        <source>Registering of log file is successed.</source>
        <translation>ログファイルの登録に成功しました。</translation>
    </message>
    <message>
        <source>Registering of log file is failed!</source>
        <translation>ログファイルの登録に失敗しました。</translation>
    </message>
    <message>
        <source>The file named with %s is already in the server<byte value="xd"/>
You have to change the file name!</source>
        <translation>%s という名前のファイルは既にサーバーにあります。<byte value="xd"/>
ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>Uploading of KParamter file is successed!</source>
        <translation>K パラメータファイルのアップロードに成功しました。</translation>
    </message>
    <message>
        <source>Can not connect to Web database for temperoary<byte value="xd"/>
Do you like to set range data manually?</source>
        <translation>現在 Web データベースに接続できません。<byte value="xd"/>
範囲を手動で設定しますか?</translation>
    </message>
    <message>
        <source>Noting is changed!</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>You have log files that are not sent to Web database. Would you like to send them now ?</source>
        <translation>Web データベースに送信していないログがあります。今すぐ送信しますか?</translation>
    </message>
    <message>
        <source>files downloaded and saved.</source>
        <translation>個のファイルをダウンロードして保存しました。</translation>
    </message>
    <message>
        <source>Can not download files from WebDB !<byte value="xd"/>
Try again later!</source>
        <translation>Web データベースからダウンロードできません。<byte value="xd"/>
しばらくしてからやり直してください。</translation>
    </message>
    <message>
        <source>No file found for this motor.</source>
        <translation>このモータのファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>The Web database did not confirm the upload.</source>
        <translation>Web データベースからアップロードの確認が得られませんでした。</translation>
    </message>
    <message>
        <source>The address of the Web database is not a valid http or https URL.</source>
        <translation>Web データベースのアドレスが、有効な http または https の URL ではありません。</translation>
    </message>
    <message>
        <source>The Web database did not answer in time.</source>
        <translation>Web データベースが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The Web database answered with HTTP error %d.</source>
        <translation>Web データベースが HTTP エラー %d を返しました。</translation>
    </message>
    <message>
        <source>The request to the Web database failed: %s</source>
        <translation>Web データベースへの要求に失敗しました: %s</translation>
    </message>
    <message>
        <source>The Web database closed the connection without an answer.</source>
        <translation>Web データベースが応答しないまま接続を切断しました。</translation>
    </message>
    <message>
        <source>The answer of the Web database could not be understood.</source>
        <translation>Web データベースの応答を解釈できませんでした。</translation>
    </message>
    <message>
        <source>%s, line %d: &quot;%s&quot; holds no product ID from 1 to 32767.<byte value="xd"/>
Motor is not reset</source>
        <translation>%s の %d 行目「%s」には 1 から 32767 までの製品 ID がありません。<byte value="xd"/>
リセットは行われていません。</translation>
    </message>
    <message>
        <source>%s, line %d: &quot;%s&quot; holds no counter, range No. and initial value as numbers.<byte value="xd"/>
Motor is not reset</source>
        <translation>%s の %d 行目「%s」のカウンター、範囲番号、初期値が数値ではありません。<byte value="xd"/>
リセットは行われていません。</translation>
    </message>
    <message>
        <source>%s, line %d: &quot;%s&quot; is no line of this file. None of its values is used.</source>
        <translation>%s の %d 行目「%s」はこのファイルの行ではありません。どの値も使われません。</translation>
    </message>
    <message>
        <source>The setting %s of the profile cannot be used: %s<byte value="xd"/>
Motor is not reset</source>
        <translation>プロファイルの設定 %s は使えません: %s<byte value="xd"/>
リセットは行われていません。</translation>
    </message>
    <message>
        <source>it has to be three digits.</source>
        <translation>3 桁の数字でなければなりません。</translation>
    </message>
    <message>
        <source>Range used up</source>
        <translation>範囲を使い切りました</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is no whole record. It stays in the log and is not registered.</source>
        <translation>「%s」は完全な記録ではありません。ログに残され、登録されません。</translation>
    </message>
    <message>
        <source>The port was closed or lost during the reset. The motor may be left unlocked with the factory code: open the port and reset the motor again.</source>
        <translation>リセット中にポートが閉じられたか失われました。モータは工場コードでロック解除されたままの可能性があります。ポートを開き、モータをもう一度リセットしてください。</translation>
    </message>
    <message>
        <source>The port of the reset that was cut short is back. The motor may still be unlocked with the factory code: reset it again.</source>
        <translation>中断されたリセットのポートが戻りました。モータは工場コードでロック解除されたままの可能性があります。もう一度リセットしてください。</translation>
    </message>
    <message>
        <source>The record of serial number %s is kept, and written to the log with the next reset or when this view closes.</source>
        <translation>シリアル番号 %s の記録は保持され、次のリセット時またはこのビューを閉じるときにログに書き込まれます。</translation>
    </message>
    <message>
        <source>The reset log still cannot be written. Note these motors, which are not logged:</source>
        <translation>リセットログにまだ書き込めません。ログに記録されていない次のモータを控えてください:</translation>
    </message>
</context>
</TS>
