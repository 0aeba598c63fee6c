<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>design</name>
    <message>
        <source>The Simulated and Experimental Results</source>
        <translation>シミュレーションと実験の結果</translation>
    </message>
    <message>
        <source>Motor<byte value="xd"/>
ID</source>
        <translation>モータ<byte value="xd"/>
ID</translation>
    </message>
    <message>
        <source>Motor
Type</source>
        <translation>モータ
型式</translation>
    </message>
    <message>
        <source>Estimated Inertia(gcm^2)</source>
        <translation>推定イナーシャ(gcm^2)</translation>
    </message>
    <message>
        <source>Identify System Inertia</source>
        <translation>システムイナーシャの同定</translation>
    </message>
    <message>
        <source>Load Inertia(g.cm^2)</source>
        <translation>負荷イナーシャ(g.cm^2)</translation>
    </message>
    <message>
        <source>Viscosity Coef(g/cm/s)</source>
        <translation>粘性係数(g/cm/s)</translation>
    </message>
    <message>
        <source>Control Design and Simulation</source>
        <translation>制御設計とシミュレーション</translation>
    </message>
    <message>
        <source>Plot Type</source>
        <translation>プロットの種類</translation>
    </message>
    <message>
        <source>Step Test</source>
        <translation>ステップ試験</translation>
    </message>
    <message>
        <source>Freq Test</source>
        <translation>周波数試験</translation>
    </message>
    <message>
        <source>Test Controller</source>
        <translation>制御器の試験</translation>
    </message>
    <message>
        <source>A larger value lets the controller bear more dynamics that the model leaves out, such as resonances.</source>
        <translation>値を大きくするほど、共振などモデル化されていない特性に強い制御器になります。</translation>
    </message>
    <message>
        <source>A larger value makes the motor follow its command faster.</source>
        <translation>値を大きくするほど、モータは指令に速く追従します。</translation>
    </message>
    <message>
        <source>Pos P Gain</source>
        <translation>位置Pゲイン</translation>
    </message>
    <message>
        <source>Speed P Gain</source>
        <translation>速度Pゲイン</translation>
    </message>
    <message>
        <source>Speed I Gain</source>
        <translation>速度Iゲイン</translation>
    </message>
    <message>
        <source>The proportional gain of the position loop (K52).</source>
        <translation>位置ループの比例ゲイン(K52)です。</translation>
    </message>
    <message>
        <source>The proportional gain of the speed loop (K53).</source>
        <translation>速度ループの比例ゲイン(K53)です。</translation>
    </message>
    <message>
        <source>The integral gain of the speed loop (K54).</source>
        <translation>速度ループの積分ゲイン(K54)です。</translation>
    </message>
    <message>
        <source>The type sets the inertia of the rotor and the torque for a unit of current.</source>
        <translation>型式によって、ロータイナーシャと単位電流あたりのトルクが決まります。</translation>
    </message>
    <message>
        <source>The motor shakes its load at every whole frequency from this one upwards.</source>
        <translation>モータはこの周波数から1 Hzずつ上げながら負荷を加振します。</translation>
    </message>
    <message>
        <source>The identification ends at this frequency, unless the current reaches its limit first.</source>
        <translation>先に電流が上限に達しない限り、この周波数で同定が終了します。</translation>
    </message>
    <message>
        <source>How far the shaft swings to either side. A turn has 50,000 pulses.</source>
        <translation>軸の片側の振れ幅です。1回転は50,000パルスです。</translation>
    </message>
    <message>
        <source>The motor is stopped as soon as it reports a current above this value.</source>
        <translation>電流がこの値を超えると、直ちにモータを停止します。</translation>
    </message>
    <message>
        <source>The inertia of the rotor and the load together.</source>
        <translation>ロータと負荷を合わせたイナーシャです。</translation>
    </message>
    <message>
        <source>Shakes the load to measure its inertia. Keep clear of the machine.</source>
        <translation>負荷を加振してイナーシャを測定します。機械から離れてください。</translation>
    </message>
    <message>
        <source>The inertia of the load without the rotor. An identification fills it in.</source>
        <translation>ロータを除いた負荷のイナーシャです。同定すると自動で入力されます。</translation>
    </message>
    <message>
        <source>The friction that grows with speed. 0 suits most machines.</source>
        <translation>速度に比例する摩擦です。ほとんどの機械では0のままでかまいません。</translation>
    </message>
    <message>
        <source>Computes the gains for the values shown, and draws their step response.</source>
        <translation>表示中の値からゲインを計算し、そのステップ応答を描きます。</translation>
    </message>
    <message>
        <source>The chart shows the simulation after every design and every move of a slider.</source>
        <translation>設計するたび、またスライダを動かすたびに、シミュレーション結果がグラフに表示されます。</translation>
    </message>
    <message>
        <source>Writes the gains into the motor. A design that is not stable cannot be sent.</source>
        <translation>ゲインをモータに書き込みます。不安定な設計は送信できません。</translation>
    </message>
    <message>
        <source>Moves the motor, and draws what it does over what the model predicts.</source>
        <translation>モータを動かし、実際の動きをモデルの予測に重ねて描きます。</translation>
    </message>
    <message>
        <source>The motor that is identified, tuned and tested.</source>
        <translation>同定、調整、試験の対象となるモータです。</translation>
    </message>
    <message>
        <source>The simulated response, and during a test the measured one too.</source>
        <translation>シミュレーションの応答を表示します。試験中は実測の応答も表示します。</translation>
    </message>
    <message>
        <source>Shows how the same controller would behave with another load.</source>
        <translation>同じ制御器が別の負荷でどう動くかを表示します。</translation>
    </message>
    <message>
        <source>A step test makes the motor jump to a position; a frequency test shakes it from 1 to 100 Hz.</source>
        <translation>ステップ試験ではモータを目標位置へ一気に動かし、周波数試験では1～100 Hzで加振します。</translation>
    </message>
    <message>
        <source>Start Iden.</source>
        <translation>同定開始</translation>
    </message>
    <message>
        <source>Robustness</source>
        <translation>ロバスト性</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>応答性</translation>
    </message>
    <message>
        <source>Velocity I Gain</source>
        <translation>速度Iゲイン</translation>
    </message>
    <message>
        <source>The Simulated Inertia(g.cm^2)</source>
        <translation>模擬イナーシャ(g.cm^2)</translation>
    </message>
    <message>
        <source>Design Control</source>
        <translation>制御設計</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>シミュレーション</translation>
    </message>
    <message>
        <source>Send to Motor</source>
        <translation>モータへ送信</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop Iden.</source>
        <translation>同定停止</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Hints of chosing design parameters<byte value="xd"/>
<byte value="xd"/>
Response: Large -&gt; fast response<byte value="xd"/>
<byte value="xd"/>
Robustness: Large -&gt; great unmodelled<byte value="xd"/>
dynamics<byte value="xd"/>
</source>
        <translation>設計パラメータ選定のヒント<byte value="xd"/>
<byte value="xd"/>
応答性: 大きいほど応答が速い<byte value="xd"/>
<byte value="xd"/>
ロバスト性: 大きいほどモデル化されていない<byte value="xd"/>
特性に強い<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The Identification Process<byte value="xd"/>
is terminated<byte value="xd"/>
</source>
        <translation>同定処理は<byte value="xd"/>
終了しました<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Auto Tunning Module</source>
        <translation>オートチューニング</translation>
    </message>
    <message>
        <source>Start Auto Tunning</source>
        <translation>オートチューニング開始</translation>
    </message>
    <message>
        <source>Auto Tuning Setting of Motor Side</source>
        <translation>モータ側のオートチューニング設定</translation>
    </message>
    <message>
        <source>Estimated Inertia(g.cm^2)</source>
        <translation>推定イナーシャ(g.cm^2)</translation>
    </message>
    <message>
        <source>Estimated Inertia(oz.in.s^2)</source>
        <translation>推定イナーシャ(oz.in.s^2)</translation>
    </message>
    <message>
        <source>Experimental Results</source>
        <translation>実験結果</translation>
    </message>
    <message>
        <source>Current Freq.(HZ)</source>
        <translation>現在の周波数(Hz)</translation>
    </message>
    <message>
        <source>Iq(Sampling Value)</source>
        <translation>Iq(サンプリング値)</translation>
    </message>
    <message>
        <source>Amplitude(Pulse)</source>
        <translation>振幅(パルス)</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
The altitude of the vibration increases during the identification process.<byte value="xd"/>
Pay attention please</source>
        <translation>警告:<byte value="xd"/>
同定中は振動の振幅が大きくなっていきます。<byte value="xd"/>
十分に注意してください。</translation>
    </message>
    <message>
        <source>Current Frequency</source>
        <translation>現在の周波数</translation>
    </message>
    <message>
        <source>Identification of Inertia</source>
        <translation>イナーシャの同定</translation>
    </message>
    <message>
        <source>Identifying...</source>
        <translation>同定中...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Frequency Response Experiment</source>
        <translation>周波数応答実験</translation>
    </message>
    <message>
        <source>Step Response</source>
        <translation>ステップ応答</translation>
    </message>
    <message>
        <source>Step Response Experiment</source>
        <translation>ステップ応答実験</translation>
    </message>
    <message>
        <source>Time(1msec)</source>
        <translation>時間(1msec)</translation>
    </message>
    <message>
        <source>Starting Freq.(HZ)</source>
        <translation>開始周波数(Hz)</translation>
    </message>
    <message>
        <source>Ending Freq.(HZ)</source>
        <translation>終了周波数(Hz)</translation>
    </message>
    <message>
        <source>Amplitude(pulse)</source>
        <translation>振幅(パルス)</translation>
    </message>
    <message>
        <source>MaxIq(Sampling<byte value="xd"/>
               Value)</source>
        <translation>最大Iq<byte value="xd"/>
(サンプリング値)</translation>
    </message>
    <message>
        <source>Sim:</source>
        <translation>計算:</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>実測:</translation>
    </message>
    <message>
        <source>The motor did not answer.<byte value="xd"/>
The sliders may not show the values that it holds.</source>
        <translation>モータから応答がありません。<byte value="xd"/>
スライダの位置はモータの設定値と異なる場合があります。</translation>
    </message>
    <message>
        <source>W1 and W2 frequency response</source>
        <translation>W1とW2の周波数応答</translation>
    </message>
    <message>
        <source>Sensitivity (S)</source>
        <translation>感度関数 (S)</translation>
    </message>
    <message>
        <source>Complementary sensitivity (T)</source>
        <translation>相補感度関数 (T)</translation>
    </message>
    <message>
        <source>S and T</source>
        <translation>SとT</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>固有値</translation>
    </message>
    <message>
        <source>Step response</source>
        <translation>ステップ応答</translation>
    </message>
    <message>
        <source>Bode, Mangnitude</source>
        <translation>ボード線図(ゲイン)</translation>
    </message>
    <message>
        <source>Instructions and Results</source>
        <translation>説明と結果</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>プロフェッショナル</translation>
    </message>
    <message>
        <source>Determine<byte value="xd"/>
Load Inertia</source>
        <translation>負荷イナーシャ<byte value="xd"/>
の同定</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>設計モード</translation>
    </message>
    <message>
        <source>Load inertia for design</source>
        <translation>設計用負荷イナーシャ</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>モータ</translation>
    </message>
    <message>
        <source>Current - Torque<byte value="xd"/>
Coefficient:</source>
        <translation>電流 - トルク<byte value="xd"/>
係数:</translation>
    </message>
    <message>
        <source>Inertia:</source>
        <translation>イナーシャ:</translation>
    </message>
    <message>
        <source>Design Gains</source>
        <translation>ゲイン設計</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>試験開始</translation>
    </message>
    <message>
        <source>Simulation settings</source>
        <translation>シミュレーション設定</translation>
    </message>
    <message>
        <source>Load inertia for simulation</source>
        <translation>模擬負荷イナーシャ</translation>
    </message>
    <message>
        <source>Graph type</source>
        <translation>グラフの種類</translation>
    </message>
    <message>
        <source>Nornimal Motor Model:</source>
        <translation>モータの公称モデル:</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Weight Function W1:</source>
        <translation>重み関数 W1:</translation>
    </message>
    <message>
        <source>Weight Function W2:</source>
        <translation>重み関数 W2:</translation>
    </message>
    <message>
        <source>Control Design Parameters</source>
        <translation>制御設計パラメータ</translation>
    </message>
    <message>
        <source>Frequency Response</source>
        <translation>周波数応答</translation>
    </message>
    <message>
        <source>Frequency Response, with feedward</source>
        <translation>周波数応答(フィードフォワードあり)</translation>
    </message>
    <message>
        <source>Step response, with feedward</source>
        <translation>ステップ応答(フィードフォワードあり)</translation>
    </message>
    <message>
        <source>Test conditions:</source>
        <translation>試験条件:</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>試験設定</translation>
    </message>
    <message>
        <source>Show H - Parameters</source>
        <translation>Hパラメータを表示</translation>
    </message>
    <message>
        <source>Show graph data</source>
        <translation>グラフのデータを表示</translation>
    </message>
    <message>
        <source>Show graph descriptions</source>
        <translation>グラフの説明を表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Hold the plant to the max inertial load of the motor</source>
        <translation>負荷をモータの最大許容イナーシャに固定</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>The hints of chosing design parameters for<byte value="xd"/>
 Hinf controller<byte value="xd"/>
<byte value="xd"/>
Gamma: Large value means bad tolerance of<byte value="xd"/>
 unmodelled dynamics<byte value="xd"/>
<byte value="xd"/>
d1: Large value means fast system response<byte value="xd"/>
<byte value="xd"/>
d2: Large value means great unmodelled<byte value="xd"/>
      dynamics<byte value="xd"/>
</source>
        <translation>H∞制御器の設計パラメータ<byte value="xd"/>
 選定のヒント<byte value="xd"/>
<byte value="xd"/>
ガンマ: 大きいほどモデル化されていない<byte value="xd"/>
 特性に弱い<byte value="xd"/>
<byte value="xd"/>
d1: 大きいほど応答が速い<byte value="xd"/>
<byte value="xd"/>
d2: 大きいほどモデル化されていない<byte value="xd"/>
      特性に強い<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Step Response<byte value="xd"/>
</source>
        <translation>ステップ応答<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Frequency Response<byte value="xd"/>
</source>
        <translation>周波数応答<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Freq(Hz)</source>
        <translation>周波数(Hz)</translation>
    </message>
    <message>
        <source>Frequency (rad/sec)</source>
        <translation>周波数 (rad/sec)</translation>
    </message>
    <message>
        <source>Magnitude (dB)</source>
        <translation>ゲイン (dB)</translation>
    </message>
    <message>
        <source>Complementary Sensitivity and inv(W2)</source>
        <translation>相補感度関数と1/W2</translation>
    </message>
    <message>
        <source>W1 and W2</source>
        <translation>W1とW2</translation>
    </message>
    <message>
        <source>Data of Frequency Response<byte value="xd"/>
W(rad/s)	 W1(db)	W2(dB)<byte value="xd"/>
</source>
        <translation>周波数応答のデータ<byte value="xd"/>
W(rad/s)	 W1(db)	W2(dB)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Sensitivity and inv(W1)</source>
        <translation>感度関数と1/W1</translation>
    </message>
    <message>
        <source>Data of Frequency Response<byte value="xd"/>
W(rad/s)	S(db)	inv(W1)(dB)<byte value="xd"/>
</source>
        <translation>周波数応答のデータ<byte value="xd"/>
W(rad/s)	S(db)	inv(W1)(dB)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Data of Frequency Response<byte value="xd"/>
W(rad/s)	T(db)	inv(W2)(dB)<byte value="xd"/>
</source>
        <translation>周波数応答のデータ<byte value="xd"/>
W(rad/s)	T(db)	inv(W2)(dB)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Data of Frequency Response<byte value="xd"/>
W(rad/s)	S(dB)	T(dB)  1/W1(dB) 1/W2(dB) <byte value="xd"/>
</source>
        <translation>周波数応答のデータ<byte value="xd"/>
W(rad/s)	S(dB)	T(dB)  1/W1(dB) 1/W2(dB) <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>EigenValues</source>
        <translation>固有値</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>実部</translation>
    </message>
    <message>
        <source>Imag</source>
        <translation>虚部</translation>
    </message>
    <message>
        <source>EigenValues<byte value="xd"/>
Real	Imag<byte value="xd"/>
</source>
        <translation>固有値<byte value="xd"/>
実部	虚部<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Step Response<byte value="xd"/>
  T(sec)	Y<byte value="xd"/>
</source>
        <translation>ステップ応答<byte value="xd"/>
  T(sec)	Y<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The frequencies must lie between 0 and %d Hz,<byte value="xd"/>
and the starting frequency must not be above the ending frequency.</source>
        <translation>周波数は0～%d Hzの範囲で指定し、<byte value="xd"/>
開始周波数は終了周波数以下にしてください。</translation>
    </message>
    <message>
        <source>mul for W2 must be equal to mul=[1 41.5 987]</source>
        <translation>W2のmulは mul=[1 41.5 987] でなければなりません</translation>
    </message>
    <message>
        <source>The Gains of Hinf Controller<byte value="xd"/>
</source>
        <translation>H∞制御器のゲイン<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Hinf Controller is designed successed<byte value="xd"/>
</source>
        <translation>H∞制御器の設計に成功しました<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>h7 &lt; 0 is not implemented in the firmware.<byte value="xd"/>
 Choose other d1 and d2 parameters and redesign the controller again.</source>
        <translation>ファームウェアは h7 &lt; 0 に対応していません。<byte value="xd"/>
 d1とd2を変更して、制御器を設計し直してください。</translation>
    </message>
    <message>
        <source>h7 &lt; 0 is not implemented in the firmware.<byte value="xd"/>
 Choose other Response and Robustness values and design the controller again.</source>
        <translation>ファームウェアは h7 &lt; 0 に対応していません。<byte value="xd"/>
 応答性とロバスト性を変更して、制御器を設計し直してください。</translation>
    </message>
    <message>
        <source>Time(msec)</source>
        <translation>時間(msec)</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>pulse (@50,000ppr)</source>
        <translation>パルス (@50,000ppr)</translation>
    </message>
    <message>
        <source>Step Responses</source>
        <translation>ステップ応答</translation>
    </message>
    <message>
        <source>Complementary Sensitivities</source>
        <translation>相補感度関数</translation>
    </message>
    <message>
        <source>Freq(Rad/sec)</source>
        <translation>周波数(rad/sec)</translation>
    </message>
    <message>
        <source>Amp(DB)</source>
        <translation>振幅(dB)</translation>
    </message>
    <message>
        <source>The motor ID must be a number from 1 to 16.</source>
        <translation>モータIDは1～16の数値で指定してください。</translation>
    </message>
    <message>
        <source>The stiffness must be a number from 30 to 100.</source>
        <translation>剛性は30～100の数値で指定してください。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Motor ID</source>
        <translation>モータID</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>剛性</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source> Frequency Response</source>
        <translation> 周波数応答</translation>
    </message>
    <message>
        <source>Response Test</source>
        <translation>応答試験</translation>
    </message>
    <message>
        <source>Design the Hinf controller</source>
        <translation>H∞制御器を設計します</translation>
    </message>
    <message>
        <source>Simulation of the closed loop system</source>
        <translation>閉ループ系をシミュレーションします</translation>
    </message>
    <message>
        <source>Start a step/freq testing</source>
        <translation>ステップ試験または周波数試験を開始します</translation>
    </message>
    <message>
        <source>Stop the testing</source>
        <translation>試験を停止します</translation>
    </message>
    <message>
        <source>Stop the process of identification</source>
        <translation>同定を停止します</translation>
    </message>
    <message>
        <source>The estimated inertia</source>
        <translation>推定されたイナーシャ</translation>
    </message>
    <message>
        <source>Choose motor type</source>
        <translation>モータの型式を選択します</translation>
    </message>
    <message>
        <source>The starting frequency for motor inertia identification</source>
        <translation>イナーシャ同定の開始周波数</translation>
    </message>
    <message>
        <source>The ending frequency for motor inertia identification</source>
        <translation>イナーシャ同定の終了周波数</translation>
    </message>
    <message>
        <source>The amplitude of vibration for motor inertia identifcation</source>
        <translation>イナーシャ同定の加振振幅</translation>
    </message>
    <message>
        <source>The terminating condition for testing</source>
        <translation>試験の終了条件</translation>
    </message>
    <message>
        <source>Accept the identified inertia for control design</source>
        <translation>同定したイナーシャを制御設計に適用します</translation>
    </message>
    <message>
        <source>The inertia for control design. Identified or given by the designer</source>
        <translation>制御設計に使うイナーシャ。同定値または設計者が指定した値</translation>
    </message>
    <message>
        <source>The viscosity of the system. If you do not understand the value, put a zero in it</source>
        <translation>システムの粘性。値がわからない場合は0を入力してください</translation>
    </message>
    <message>
        <source>The instruction of results and warning</source>
        <translation>結果の説明と警告</translation>
    </message>
    <message>
        <source>Start the process of identification</source>
        <translation>同定を開始します</translation>
    </message>
    <message>
        <source>Send the design result to the motor</source>
        <translation>設計結果をモータへ送信します</translation>
    </message>
    <message>
        <source>Identification of Inertia is wrong!</source>
        <translation>イナーシャの同定が正しく行われていません。</translation>
    </message>
    <message>
        <source>Num is empty</source>
        <translation>係数がありません</translation>
    </message>
    <message>
        <source>The closed loop system is not stable.<byte value="xd"/>
the Hinf is not proper, because you have chosen a wrong parameter</source>
        <translation>閉ループ系が不安定です。<byte value="xd"/>
パラメータが不適切なため、H∞制御器を正しく設計できません</translation>
    </message>
    <message>
        <source>Control gain is only sutiable for very heavy load!!<byte value="xd"/>
</source>
        <translation>この制御ゲインは非常に重い負荷にのみ適しています。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The controller is designed for a heavy payload.<byte value="xd"/>
If it is run with a light payload then it may cause problems at higher speeds.</source>
        <translation>この制御器は重負荷用に設計されています。<byte value="xd"/>
軽負荷で運転すると、高速域で問題が起きるおそれがあります。</translation>
    </message>
    <message>
        <source>The controller is designed for light payload.<byte value="xd"/>
If it is run with a heavy payload then it may have problems.</source>
        <translation>この制御器は軽負荷用に設計されています。<byte value="xd"/>
重負荷で運転すると、問題が起きるおそれがあります。</translation>
    </message>
    <message>
        <source>The communication port is not open</source>
        <translation>通信ポートが開いていません</translation>
    </message>
    <message>
        <source>Model of motor is wrong. It must looks like num=[0 0 *];den=[* * 0]</source>
        <translation>モータのモデルが正しくありません。num=[0 0 *];den=[* * 0] の形式にしてください</translation>
    </message>
    <message>
        <source>W1 must looks like num=[* *], den=[1 0]</source>
        <translation>W1は num=[* *], den=[1 0] の形式にしてください</translation>
    </message>
    <message>
        <source>W2 must be num=[* *], den=[1 150]</source>
        <translation>W2は num=[* *], den=[1 150] の形式にしてください</translation>
    </message>
    <message>
        <source>Start identification of inertia<byte value="xd"/>
Please be careful that <byte value="xd"/>
motor is vibrating.<byte value="xd"/>
</source>
        <translation>イナーシャの同定を開始します<byte value="xd"/>
モータが振動しますので<byte value="xd"/>
注意してください。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The Process of Identification<byte value="xd"/>
is terminated.<byte value="xd"/>
</source>
        <translation>同定処理を<byte value="xd"/>
中止しました。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Sending data to motor<byte value="xd"/>
</source>
        <translation>モータへデータを送信しています<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Data is sent<byte value="xd"/>
</source>
        <translation>データを送信しました<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Start step test<byte value="xd"/>
</source>
        <translation>ステップ試験を開始します<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Start Frequency test<byte value="xd"/>
</source>
        <translation>周波数試験を開始します<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The test is terminated<byte value="xd"/>
</source>
        <translation>試験を中止しました<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The process of identication of inertia terminated</source>
        <translation>イナーシャの同定を中止しました</translation>
    </message>
    <message>
        <source>The identification of inertia successed</source>
        <translation>イナーシャの同定に成功しました</translation>
    </message>
    <message>
        <source>Experiment finished</source>
        <translation>実験が終了しました</translation>
    </message>
    <message>
        <source>Experiment Terminated</source>
        <translation>実験を中止しました</translation>
    </message>
    <message>
        <source>Inertia Identification</source>
        <translation>イナーシャの同定</translation>
    </message>
    <message>
        <source>The identification of inertia failed</source>
        <translation>イナーシャの同定に失敗しました</translation>
    </message>
    <message>
        <source>Change the settings for identification<byte value="xd"/>
and try again.</source>
        <translation>同定の設定を変更して、<byte value="xd"/>
もう一度実行してください。</translation>
    </message>
    <message>
        <source>The motor did not report the value that unlocks its gains, so they have not been sent.<byte value="xd"/>
Send them again once the motor answers.</source>
        <translation>書き込み許可の値をモータから取得できなかったため、ゲインは送信していません。<byte value="xd"/>
モータが応答するようになってから、もう一度送信してください。</translation>
    </message>
    <message>
        <source>What the view showed had been read from another motor, or before the motor was switched on again.<byte value="xd"/>
It now shows what the motor holds: check it, and send again.</source>
        <translation>表示していた値は、別のモータから、またはモータの電源が入り直す前に読んだものでした。<byte value="xd"/>
モータが今持っている値を表示しています。確認してから、もう一度送信してください。</translation>
    </message>
</context>
</TS>
