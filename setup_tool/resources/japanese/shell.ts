<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>shell</name>
    <message>
        <source>CommManager is not installed on this machine!<byte value="xd"/>
Please reinstall Ombrix!</source>
        <translation>このコンピューターには CommManager がインストールされていません。<byte value="xd"/>
Ombrix を再インストールしてください。</translation>
    </message>
</context>
</TS>
