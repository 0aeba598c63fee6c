<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>chart</name>
    <message>
        <source>There are no motors connected!</source>
        <translation>モータが接続されていません。</translation>
    </message>
    <message>
        <source>XStart has to be less then XEnd</source>
        <translation>X 軸の開始値は終了値より小さくしてください。</translation>
    </message>
    <message>
        <source>YStart has to be less then YEnd</source>
        <translation>Y 軸の開始値は終了値より小さくしてください。</translation>
    </message>
    <message>
        <source>Polling needs a sampling time between %d and %d ms.</source>
        <translation>ポーリングのサンプリング時間は %d～%d ms で指定してください。</translation>
    </message>
    <message>
        <source>Streaming needs a sampling time between %d and %d ms.</source>
        <translation>ストリーミングのサンプリング時間は %d～%d ms で指定してください。</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>RealPos</source>
        <translation>現在位置</translation>
    </message>
    <message>
        <source>RealSpd</source>
        <translation>現在速度</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>トルク</translation>
    </message>
    <message>
        <source>PosErr</source>
        <translation>位置偏差</translation>
    </message>
    <message>
        <source>RealSpd(I)</source>
        <translation>現在速度(I)</translation>
    </message>
    <message>
        <source>RealPos(I)</source>
        <translation>現在位置(I)</translation>
    </message>
    <message>
        <source>Target Speed</source>
        <translation>目標速度</translation>
    </message>
    <message>
        <source>Time History Plot of selected variable</source>
        <translation>選択した変数を時系列で表示します</translation>
    </message>
    <message>
        <source>Plot two variables on an X-Y Plane</source>
        <translation>2 つの変数を X-Y 平面に表示します</translation>
    </message>
    <message>
        <source>Select a variable to plot</source>
        <translation>表示する変数を選択します</translation>
    </message>
    <message>
        <source>Select a motor</source>
        <translation>モータを選択します</translation>
    </message>
    <message>
        <source>Run the ZTL commands</source>
        <translation>ZTL コマンドを実行します</translation>
    </message>
    <message>
        <source>The Chart window</source>
        <translation>グラフウィンドウ</translation>
    </message>
    <message>
        <source>Select a variable for plotting</source>
        <translation>表示する変数を選択します</translation>
    </message>
    <message>
        <source>ZTL data window</source>
        <translation>ZTL データウィンドウ</translation>
    </message>
    <message>
        <source>The sampling time for data streaming</source>
        <translation>データストリーミングのサンプリング時間</translation>
    </message>
    <message>
        <source>Settings for the Chart window</source>
        <translation>グラフウィンドウの設定</translation>
    </message>
    <message>
        <source>Clear the Chart window</source>
        <translation>グラフを消去します</translation>
    </message>
    <message>
        <source>Stop the ZTL commands</source>
        <translation>ZTL コマンドを停止します</translation>
    </message>
    <message>
        <source>Stop draw</source>
        <translation>描画を停止します</translation>
    </message>
    <message>
        <source>Start draw</source>
        <translation>描画を開始します</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>加速度:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離:</translation>
    </message>
    <message>
        <source>Choose what to calculate, enter the other three values and press Calculate.</source>
        <translation>求める項目を選び、残りの 3 つの値を入力して [計算] を押してください。</translation>
    </message>
    <message>
        <source>WARNING: Speed not reached.

Decrease speed or increase time or acceleration.</source>
        <translation>警告: 指定の速度に達しません。

速度を下げるか、時間または加速度を大きくしてください。</translation>
    </message>
    <message>
        <source>Required speed reached at t1. 

At t2 the motor will decelerate to zero.</source>
        <translation>t1 で指定の速度に達します。

t2 から減速して停止します。</translation>
    </message>
    <message>
        <source>Warning: Unable to convert as pitch = 0</source>
        <translation>警告: ピッチが 0 のため換算できません</translation>
    </message>
    <message>
        <source>Converted from rotational to linear</source>
        <translation>回転から直線に換算しました</translation>
    </message>
    <message>
        <source>Converted from linear to rotational</source>
        <translation>直線から回転に換算しました</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Distance, Speeed, Acceleration and Time Calculator</source>
        <translation>距離・速度・加速度・時間の計算</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Solution and Time Periods</source>
        <translation>計算結果と時刻</translation>
    </message>
    <message>
        <source>Motion Type</source>
        <translation>運動の種類</translation>
    </message>
    <message>
        <source>pitch(mm/rot):</source>
        <translation>ピッチ(mm/回転):</translation>
    </message>
    <message>
        <source>Resolution + speed unit</source>
        <translation>分解能と速度単位</translation>
    </message>
    <message>
        <source>Speed (pps)</source>
        <translation>速度 (pps)</translation>
    </message>
    <message>
        <source>Speed Unit (pps)</source>
        <translation>速度単位 (pps)</translation>
    </message>
    <message>
        <source>Resolution (ppr)</source>
        <translation>分解能 (ppr)</translation>
    </message>
    <message>
        <source>Speed (rpm)</source>
        <translation>速度 (rpm)</translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation>速度計算</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Motor Speed (rpm):</source>
        <translation>モータ速度 (rpm):</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>ZTL Data</source>
        <translation>ZTL データ</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Stop Draw</source>
        <translation>描画停止</translation>
    </message>
    <message>
        <source>Graph Prop</source>
        <translation>グラフ設定</translation>
    </message>
    <message>
        <source>Clear Graph</source>
        <translation>グラフ消去</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>SamplingTime</source>
        <translation>サンプリング時間</translation>
    </message>
    <message>
        <source>Time History Plot</source>
        <translation>時系列プロット</translation>
    </message>
    <message>
        <source>X-Y Plot</source>
        <translation>X-Y プロット</translation>
    </message>
    <message>
        <source>Plot Type</source>
        <translation>プロットの種類</translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation>データ選択</translation>
    </message>
    <message>
        <source>Motor ID</source>
        <translation>モータ ID</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データの種類</translation>
    </message>
    <message>
        <source>Shows the samples. The legend gives the newest value of each curve.</source>
        <translation>サンプルを表示します。凡例には各曲線の最新値が表示されます。</translation>
    </message>
    <message>
        <source>The ZTL lines that Run sends. File &gt; Open loads them from a script file.</source>
        <translation>[実行] で送信する ZTL コマンドです。[ファイル] &gt; [開く] でスクリプトファイルから読み込めます。</translation>
    </message>
    <message>
        <source>Sends the lines above to the motors, which may then move.</source>
        <translation>上のコマンドをモータに送信します。モータが動くことがあります。</translation>
    </message>
    <message>
        <source>Stops motor 1. Other motors are stopped from the ZT Toolbox.</source>
        <translation>モータ 1 を停止します。他のモータは ZT ツールボックスから停止してください。</translation>
    </message>
    <message>
        <source>Clears the chart and starts sampling the selected data.</source>
        <translation>グラフを消去し、選択したデータのサンプリングを開始します。</translation>
    </message>
    <message>
        <source>Stops sampling. The motors go on moving.</source>
        <translation>サンプリングを停止します。モータは動き続けます。</translation>
    </message>
    <message>
        <source>Sets the ranges, labels and colours of the present plot type.</source>
        <translation>現在のプロットの範囲、ラベル、色を設定します。</translation>
    </message>
    <message>
        <source>Erases the curves. Sampling goes on.</source>
        <translation>曲線を消去します。サンプリングは続きます。</translation>
    </message>
    <message>
        <source>The motors send their samples by themselves, at a steady rate.</source>
        <translation>モータが一定の周期で自動的にサンプルを送信します。</translation>
    </message>
    <message>
        <source>Ombrix asks the motors for every sample.</source>
        <translation>Ombrix がサンプルごとにモータへ問い合わせます。</translation>
    </message>
    <message>
        <source>The time between two samples, from the next Draw on.</source>
        <translation>サンプルの間隔です。次の描画から有効になります。</translation>
    </message>
    <message>
        <source>Plots one curve over time for each motor that has a data type.</source>
        <translation>データの種類を選んだモータごとに、時系列の曲線を 1 本表示します。</translation>
    </message>
    <message>
        <source>Plots the data of one motor against that of another.</source>
        <translation>2 台のモータのデータを X 軸と Y 軸にとって表示します。</translation>
    </message>
    <message>
        <source>The motor whose data type is shown beside it. Each motor keeps its own.</source>
        <translation>右にデータの種類を表示するモータです。データの種類はモータごとに保持されます。</translation>
    </message>
    <message>
        <source>What is sampled of this motor. Choosing it starts drawing.</source>
        <translation>このモータからサンプリングするデータです。選択すると描画が始まります。</translation>
    </message>
    <message>
        <source>The motor for the Y axis of the X-Y plot.</source>
        <translation>X-Y プロットの Y 軸に使うモータです。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>グリッドの色</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Setting of Graph Properties</source>
        <translation>グラフのプロパティ設定</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>XLabel</source>
        <translation>X 軸ラベル</translation>
    </message>
    <message>
        <source>YLabel</source>
        <translation>Y 軸ラベル</translation>
    </message>
    <message>
        <source>X Axis Range</source>
        <translation>X 軸の範囲</translation>
    </message>
    <message>
        <source>Y Axis Range</source>
        <translation>Y 軸の範囲</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Horn. Grid No.</source>
        <translation>横の分割数</translation>
    </message>
    <message>
        <source>Vert. Grid No.</source>
        <translation>縦の分割数</translation>
    </message>
    <message>
        <source>Width and Scale</source>
        <translation>線幅とスケール</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線幅</translation>
    </message>
    <message>
        <source>Graph Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Color &amp;&amp; Font</source>
        <translation>色とフォント</translation>
    </message>
    <message>
        <source>Line No.</source>
        <translation>線番号</translation>
    </message>
    <message>
        <source>ZTL Script Files (*.spt);;All Files (*)</source>
        <translation>ZTL スクリプトファイル (*.spt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source> Torque</source>
        <translation> トルク</translation>
    </message>
    <message>
        <source>WARNING: The distance cannot be covered in this time.

Increase time or acceleration, or decrease distance.</source>
        <translation>警告: この時間ではこの距離を移動できません。

時間または加速度を大きくするか、距離を小さくしてください。</translation>
    </message>
    <message>
        <source>WARNING: The distance cannot be covered at this speed.

Increase speed or time, or decrease distance.</source>
        <translation>警告: この速度ではこの距離を移動できません。

速度または時間を大きくするか、距離を小さくしてください。</translation>
    </message>
    <message>
        <source>WARNING: Speed not reached.

Decrease speed or time, or increase distance.</source>
        <translation>警告: 指定の速度に達しません。

速度または時間を小さくするか、距離を大きくしてください。</translation>
    </message>
    <message>
        <source>WARNING: Speed not reached.

Decrease speed, or increase acceleration or distance.</source>
        <translation>警告: 指定の速度に達しません。

速度を小さくするか、加速度または距離を大きくしてください。</translation>
    </message>
    <message>
        <source>K37 could not be read</source>
        <translation>K37を読めませんでした</translation>
    </message>
    <message>
        <source>Experimental Data</source>
        <translation>実験データ</translation>
    </message>
    <message>
        <source>Time(sampling point)</source>
        <translation>時間(サンプリング点)</translation>
    </message>
</context>
</TS>
