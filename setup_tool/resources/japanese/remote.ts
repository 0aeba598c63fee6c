<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>remote</name>
    <message>
        <source>Control both motors</source>
        <translation>両方のモータを操作</translation>
    </message>
    <message>
        <source>Control local motor</source>
        <translation>こちらのモータを操作</translation>
    </message>
    <message>
        <source>Control remote motor</source>
        <translation>相手側のモータを操作</translation>
    </message>
    <message>
        <source>Please click to select choice</source>
        <translation>クリックして選択してください</translation>
    </message>
    <message>
        <source>Please enter your Session ID:</source>
        <translation>セッションIDを入力してください:</translation>
    </message>
    <message>
        <source>Please select the motor operation mode</source>
        <translation>モータの操作モードを選択してください</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>リモート接続</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Please enter a UserName</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Do you have a Session ID?</source>
        <translation>セッションIDをお持ちですか?</translation>
    </message>
    <message>
        <source>Control mode:</source>
        <translation>操作モード:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You are no longer in remote status!</source>
        <translation><byte value="xd"/>
リモート接続は終了しました。</translation>
    </message>
    <message>
        <source>Please enter a value for your SessionID!</source>
        <translation>セッションIDを入力してください。</translation>
    </message>
    <message>
        <source>Please select all the fields or hit cancel to exit!</source>
        <translation>すべての項目を入力するか、キャンセルを押して終了してください。</translation>
    </message>
    <message>
        <source>In remote status, please enter a user name.<byte value="xd"/>
<byte value="xd"/>
Select Session ID-&gt;No, program will generate a Session ID.<byte value="xd"/>
Select Session ID-&gt;Yes, you will need to enter a Session ID.<byte value="xd"/>
<byte value="xd"/>
Select Control local motor mode, your motor will be controlled by both parties.<byte value="xd"/>
Select Control remote motor mode, the motor on the other end will be controlled by both parties.<byte value="xd"/>
Select Control both motors mode, both motors will be controlled by both parties.</source>
        <translation>リモート接続で使うユーザー名を入力してください。<byte value="xd"/>
<byte value="xd"/>
セッションIDで「いいえ」を選ぶと、新しいセッションIDが発行されます。<byte value="xd"/>
セッションIDで「はい」を選ぶと、セッションIDの入力が必要です。<byte value="xd"/>
<byte value="xd"/>
「こちらのモータを操作」では、こちらのモータを双方から操作できます。<byte value="xd"/>
「相手側のモータを操作」では、相手側のモータを双方から操作できます。<byte value="xd"/>
「両方のモータを操作」では、両方のモータを双方から操作できます。</translation>
    </message>
    <message>
        <source>Your Session ID is %s. <byte value="xd"/>
Please notify the other party of the session ID for direct connection.<byte value="xd"/>
<byte value="xd"/>
Please be advised that during remote connection, information gathered are strictly limited to data from the motor. No information will be obtained from the computer.</source>
        <translation>セッションIDは %s です。<byte value="xd"/>
接続する相手に、このセッションIDを伝えてください。<byte value="xd"/>
<byte value="xd"/>
リモート接続中に収集される情報は、モータのデータに限られます。コンピュータの情報が取得されることはありません。</translation>
    </message>
    <message>
        <source>Your Session ID is %s.</source>
        <translation>セッションIDは %s です。</translation>
    </message>
    <message>
        <source>The factory reset cannot be opened during a remote help session: it would send the motor&apos;s passwords and serial number to the other party.<byte value="xd"/>
Please disconnect the session first.</source>
        <translation>リモート接続中はモータリセット画面を開けません。モータのパスワードとシリアル番号が相手側に送られてしまいます。<byte value="xd"/>
先にリモート接続を切断してください。</translation>
    </message>
    <message>
        <source>This design view cannot be opened during a remote help session: it reads the motor&apos;s password to unlock the gains, and would send it to the other party.<byte value="xd"/>
Please disconnect the session first.</source>
        <translation>リモート接続中はこの設計画面を開けません。ゲインの書き込みのためにモータのパスワードを読み出すので、それが相手側に送られてしまいます。<byte value="xd"/>
先にリモート接続を切断してください。</translation>
    </message>
    <message>
        <source>The jog cannot be opened while the lines of this side go to the other party in a remote help session: its motor would run each speed in the units of its own resolution, and long after the slider is let go.<byte value="xd"/>
Please disconnect the session, or join it in Control local motor mode.</source>
        <translation>リモート接続中に送信内容が相手側へも送られる間はジョグ画面を開けません。相手側のモータが各速度を自分の分解能の単位で、しかもスライダを離した後もしばらく実行してしまいます。<byte value="xd"/>
リモート接続を切断するか、「こちらのモータを操作」モードで接続してください。</translation>
    </message>
    <message>
        <source>The other party&apos;s motor %d reported event %d (%d).<byte value="xd"/>
</source>
        <translation>相手側のモータ%dがイベント%dを通知しました (%d)。<byte value="xd"/>
</translation>
    </message>
</context>
</TS>
