<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>numbers</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %.0f and %.0f.</source>
        <translation>%.0f から %.0f までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number between %.0f and %.0f.</source>
        <translation>%.0f から %.0f までの数値を入力してください。</translation>
    </message>
</context>
</TS>
