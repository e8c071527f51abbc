<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>You need a different nozzle (%1 diameter) to print this file.</source>
        <translation>このファイルを印刷するには別のノズル (直径 %1mm) が必要です。</translation>
    </message>
    <message>
        <source>Not Matched</source>
        <translation>一致しません</translation>
    </message>
    <message>
        <source>Cartridge 1 is low on filament.(%1)</source>
        <translation>カートリッジ 1 のフィラメントが残りわずかです。(%1)</translation>
    </message>
    <message>
        <source>Cartridge 2 is low on filament.(%1)</source>
        <translation>カートリッジ 2 のフィラメントが残りわずかです。(%1)</translation>
    </message>
    <message>
        <source>
Cartridge 2 is low on filament.(%1)</source>
        <translation>
カートリッジ 2 のフィラメントが残りわずかです。(%1)</translation>
    </message>
    <message>
        <source>Insufficient ink, please replace (%1) ink cartridges.</source>
        <translation>インクが不足しています。(%1) のインクカートリッジを交換してください。</translation>
    </message>
    <message>
        <source>It looks like you are using an older version of DEZadiderar software to prepare this file, print quality may be affected. We recommend updating to the latest software version and re-slicing this file to ensure optimal print quality.</source>
        <translation>このファイルは旧バージョンの DEZadiderar ソフトウェアで準備されたようです。印刷品質に影響する可能性があります。最適な印刷品質を得るため、最新バージョンに更新してからこのファイルを再スライスすることをお勧めします。</translation>
    </message>
    <message>
        <source>There may not be enough ink left to compete the print. If you print the color quality could be affected.</source>
        <translation>印刷を完了するのに十分なインクが残っていない可能性があります。印刷すると色の品質に影響するおそれがあります</translation>
    </message>
    <message>
        <source>Object Transmitting...</source>
        <translation>オブジェクトを転送中...</translation>
    </message>
    <message>
        <source>Print quality may vary with 3rd party filament</source>
        <translation>サードパーティ製フィラメントでは印刷品質が異なる場合があります</translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected. Continue printing? Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>この印刷ファイルとは異なる種類のノズルを使用しているようです。印刷品質に影響する可能性があります。 印刷を続けますか？ 
設定のノズルの種類: (%1) 
現在のノズルの種類: (%2) </translation>
    </message>
    <message>
        <source>It looks like you are using a different nozzle type to print this file, print quality may be affected.Settings Nozzle type: %1 Current Nozzle type: %2</source>
        <translation>この印刷ファイルとは異なる種類のノズルを使用しているようです。印刷品質に影響する可能性があります。
設定のノズルの種類: (%1) 
現在のノズルの種類: (%2) </translation>
    </message>
    <message>
        <source>You do not have proper printing material to print this file.(%1 is installed; %2 is required)</source>
        <translation>このファイルの印刷に適した材料がありません。(取り付け済み: %1、必要: %2)</translation>
    </message>
    <message>
        <source>Unable to detect loaded filament, please load filament before printing.</source>
        <translation>フィラメントが検出されません。印刷前にフィラメントを装填してください。</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE</source>
        <translation>カートリッジ 1 が見つかりません。取り付けてください。</translation>
    </message>
    <message>
        <source>M_NO_CASSETTE1</source>
        <translation>カートリッジ 2 が見つかりません。取り付けてください。  
エラーコード:0028</translation>
    </message>
    <message>
        <source>Your setting does not apply to the installed material.</source>
        <translation>設定が取り付けられた材料に適合しません。</translation>
    </message>
    <message>
        <source>Continue printing may cause unexpected result, or damage to your printer.</source>
        <translation>印刷を続けると、予期しない結果になったり、プリンターが損傷したりするおそれがあります。</translation>
    </message>
    <message>
        <source>You have installed a %1 cartridge just recently.</source>
        <translation>最近 %1 カートリッジを取り付けました。</translation>
    </message>
    <message>
        <source>Please swap your nozzle and calibrate your printer before printing.</source>
        <translation>印刷する前にノズルを交換し、プリンターをキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>In order to save on material costs, we recommend using general PLA to this print file.</source>
        <translation>材料コストを抑えるため、この印刷ファイルには一般的な PLA の使用をお勧めします。</translation>
    </message>
    <message>
        <source>The printer could not be reached. Check that it is switched on and connected, then try again.</source>
        <translation>プリンターに接続できません。電源が入っていて接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The printer stopped answering while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>ファイルの送信中にプリンターが応答しなくなりました。電源が入っていて接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost while the file was being sent. Check that it is switched on and connected, then try again.</source>
        <translation>ファイルの送信中にプリンターとの接続が切れました。電源が入っていて接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost after the whole file was sent. The printer may have received the file and start printing it: check the printer before you print again.</source>
        <translation>ファイル全体の送信後にプリンターとの接続が切れました。プリンターがファイルを受信して印刷を開始する可能性があります。もう一度印刷する前にプリンターを確認してください。</translation>
    </message>
</context>
</TS>
