<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Continued from the top</source>
        <translation>先頭から続けました</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>末尾から続けました</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Stale</source>
        <translation>古い内容</translation>
    </message>
    <message>
        <source>The file cannot be read again; the list shows its last reading. %1</source>
        <translation>ファイルを読み直せません。一覧には最後に読み込んだ内容を表示しています。%1</translation>
    </message>
</context>
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation>機能「診断バッファ」は閉じています。</translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation>モジュールデータが開かれていません。</translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation>もう一度開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation>モジュールデータを開く(&amp;O)...</translation>
    </message>
</context>
<context>
    <name>CFeatureSession</name>
    <message>
        <source>The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in the settings store %2 (orvo-regsvr)?</source>
        <translation>診断コントロールを作成できません (%1)。OrvoDiagnosticOCX は設定ストア %2 に登録されていますか (orvo-regsvr)?</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated (%1).</source>
        <translation>診断コントロールをアクティブにできません (%1)。</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated again (%1).</source>
        <translation>診断コントロールを再びアクティブにできません (%1)。</translation>
    </message>
    <message>
        <source>The feature cannot be connected: %1</source>
        <translation>機能を接続できません: %1</translation>
    </message>
    <message>
        <source>The diagnostic control could not connect to the module data (%1).</source>
        <translation>診断コントロールはモジュールデータに接続できませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>検索(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation>Orvo Panel ヘルプ</translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation>ヘルプ コンテキスト %1: %2</translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation>ヘルプ コンテキスト %1</translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation>ヘルプ フォルダーにこの番号のページはありません。</translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>CSV 形式(&amp;C)...</translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation>JSON 形式(&amp;J)...</translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation>UTF-8 テキスト(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>最近使ったファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>前を検索(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>すべてコピー(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation>アクセス(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>拡張(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation>サイズ変更可能(&amp;R)</translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation>ファイルの変更時に再読み込み(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation>Orvo Panel について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>その他(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation>その他 (%1)(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The preferences cannot be saved in %1: %2</source>
        <translation>設定を %1 に保存できません: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation>モジュールデータまたは保存したイベント ログを開く</translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation>モジュールデータとイベント ログ (*.json *.txt);;モジュールデータ (*.json);;保存したイベント ログ (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation>言語名 (コントロールは完全一致で比較します。例: KOREAN):</translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation>Orvo Panel について</translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation>Orvo 診断バッファー ビューアーのリファレンス ホスト パネルです。診断コントロールを埋め込み、モジュールデータ ファイルからコントローラー モジュールのデータを提供し、コントロールにヘルプ サービスを提供します。</translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation>モジュールデータは読み込まれたままです: %1</translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation>拡張アクセス</translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation>標準アクセス</translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation>モジュールデータには、イベント テキストの言語を持つデータ オブジェクト %1 がありません。一覧は空のままです。</translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation>%1 のイベント テキストがありません。モジュールデータが提供するのは %2 で、代替言語はありません。一覧は空のままです。</translation>
    </message>
</context>
<context>
    <name>ExportBytes</name>
    <message>
        <source>There is nothing to export: the list is empty.</source>
        <translation>エクスポートするものがありません。一覧は空です。</translation>
    </message>
    <message>
        <source>No temporary folder for the event log can be made.</source>
        <translation>イベント ログ用の一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The control did not save its event log.</source>
        <translation>コントロールはイベント ログを保存しませんでした。</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation>診断バッファーに関する一般的なヘルプ</translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation>このモジュールのバッファーにないイベントのヘルプ</translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation>イベント %1 のヘルプ</translation>
    </message>
</context>
<context>
    <name>CListFilterTexts</name>
    <message>
        <source>Event IDs are hexadecimal, up to 8 digits, separated by commas: %1</source>
        <translation>イベント ID は 16 進数 8 桁以内で、カンマで区切ります: %1</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>不明な状態: %1</translation>
    </message>
    <message>
        <source>From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>開始: 日時は YYYY-MM-DD[Thh:mm[:ss[.mmm]]] の形で書いてください (%1 ではなく)</translation>
    </message>
    <message>
        <source>To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>終了: 日時は YYYY-MM-DD[Thh:mm[:ss[.mmm]]] の形で書いてください (%1 ではなく)</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>テキスト「%1」</translation>
    </message>
    <message>
        <source>event ID %1</source>
        <translation>イベント ID %1</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>発生</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>解消</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>外部エラー</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 から %2 まで</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>%1 まで</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>&amp;Text:</source>
        <translation>テキスト(&amp;T):</translation>
    </message>
    <message>
        <source>Event &amp;ID:</source>
        <translation>イベント ID(&amp;I):</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>発生</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>解消</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>External error</source>
        <translation>外部エラー</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>開始(&amp;R):</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>終了(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>すべて表示(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CRatesStrip</name>
    <message>
        <source>Alarms (internal or external error)</source>
        <translation>アラーム (内部または外部エラー)</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>その他のイベント</translation>
    </message>
    <message>
        <source>Flood</source>
        <translation>アラームフラッド</translation>
    </message>
    <message>
        <source>%1 to %2: %3 events, %4 of them alarms</source>
        <translation>%1 から %2: イベント %3 件 (うちアラーム %4 件)</translation>
    </message>
    <message>
        <source>%1 min per bar</source>
        <translation>1 本 %1 分</translation>
    </message>
    <message>
        <source>%1 h per bar</source>
        <translation>1 本 %1 時間</translation>
    </message>
</context>
<context>
    <name>CBufferViews</name>
    <message>
        <source>No. %1 is No. %2 of the whole buffer</source>
        <translation>番号 %1 はバッファ全体の番号 %2</translation>
    </message>
    <message>
        <source>Conditions timeline</source>
        <translation>状態タイムライン</translation>
    </message>
    <message>
        <source>Alarm figures</source>
        <translation>アラーム指標</translation>
    </message>
    <message>
        <source>&amp;Conditions timeline</source>
        <translation>状態タイムライン(&amp;C)</translation>
    </message>
    <message>
        <source>Alarm &amp;figures</source>
        <translation>アラーム指標(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save view as...</source>
        <translation>ビューに名前を付けて保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete view</source>
        <translation>ビューを削除(&amp;D)</translation>
    </message>
    <message>
        <source>Save view</source>
        <translation>ビューの保存</translation>
    </message>
    <message>
        <source>Name of the view:</source>
        <translation>ビューの名前:</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>フィルター(&amp;I)...</translation>
    </message>
    <message>
        <source>Show all &amp;entries</source>
        <translation>すべてのエントリを表示(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Rates strip</source>
        <translation>発生率ストリップ(&amp;R)</translation>
    </message>
    <message>
        <source>Sa&amp;ved views</source>
        <translation>保存したビュー(&amp;V)</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 件のエントリ</translation>
    </message>
    <message>
        <source>%1 of %2 entries: %3</source>
        <translation>%2 件中 %1 件: %3</translation>
    </message>
    <message>
        <source>There is no saved view named %1.</source>
        <translation>%1 という名前の保存したビューはありません。</translation>
    </message>
</context>
<context>
    <name>CConditionsTimeline</name>
    <message>
        <source>Alarm condition (error flag)</source>
        <translation>アラーム状態 (エラーフラグ)</translation>
    </message>
    <message>
        <source>Other condition</source>
        <translation>その他の状態</translation>
    </message>
    <message>
        <source>Active to the buffer&apos;s end</source>
        <translation>バッファの終わりまで継続</translation>
    </message>
    <message>
        <source>Unpaired outgoing entry</source>
        <translation>対のない解消エントリ</translation>
    </message>
</context>
<context>
    <name>CAlarmFiguresView</name>
    <message>
        <source>Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), EEMUA 191.</source>
        <translation>アラーム: 内部または外部エラーのある発生エントリ。基準: ISA-18.2 (IEC 62682)、EEMUA 191。</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>within</source>
        <translation>範囲内</translation>
    </message>
    <message>
        <source>above</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>Top %1: %2</source>
        <translation>第 %1 位: %2</translation>
    </message>
    <message>
        <source>alarms: %1, %2 %</source>
        <translation>アラーム: %1 件、%2 %</translation>
    </message>
</context>
<context>
    <name>AlarmFigures</name>
    <message>
        <source>alarms</source>
        <translation>アラーム数</translation>
    </message>
    <message>
        <source>first</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>span in minutes</source>
        <translation>期間 (分)</translation>
    </message>
    <message>
        <source>average per 10 minutes</source>
        <translation>10 分あたりの平均</translation>
    </message>
    <message>
        <source>average per hour</source>
        <translation>1 時間あたりの平均</translation>
    </message>
    <message>
        <source>average per day</source>
        <translation>1 日あたりの平均</translation>
    </message>
    <message>
        <source>10-minute intervals</source>
        <translation>10 分間隔の数</translation>
    </message>
    <message>
        <source>peak in one interval</source>
        <translation>1 区間の最大</translation>
    </message>
    <message>
        <source>intervals over 10 alarms</source>
        <translation>10 件を超える区間</translation>
    </message>
    <message>
        <source>peak in any 10 minutes</source>
        <translation>任意の 10 分間の最大</translation>
    </message>
    <message>
        <source>floods</source>
        <translation>アラームフラッド</translation>
    </message>
    <message>
        <source>time in flood</source>
        <translation>フラッド中の時間</translation>
    </message>
    <message>
        <source>chattering</source>
        <translation>チャタリング</translation>
    </message>
    <message>
        <source>fleeting (under %1 ms)</source>
        <translation>短時間 (%1 ms 未満)</translation>
    </message>
    <message>
        <source>stale (over 24 hours)</source>
        <translation>長期 (24 時間超)</translation>
    </message>
    <message>
        <source>standing</source>
        <translation>継続中</translation>
    </message>
    <message>
        <source>top ten share</source>
        <translation>上位 10 件の割合</translation>
    </message>
    <message>
        <source>up to 1 very likely acceptable, 2 the most manageable</source>
        <translation>1 以下なら十分許容、2 が管理できる上限</translation>
    </message>
    <message>
        <source>up to 6 very likely acceptable, 12 the most manageable</source>
        <translation>6 以下なら十分許容、12 が管理できる上限</translation>
    </message>
    <message>
        <source>up to 150 very likely acceptable, 300 the most manageable</source>
        <translation>150 以下なら十分許容、300 が管理できる上限</translation>
    </message>
    <message>
        <source>at most 10</source>
        <translation>10 以下</translation>
    </message>
    <message>
        <source>under 1 %</source>
        <translation>1 % 未満</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>a small share, about 1 % to 5 % at most</source>
        <translation>小さな割合 (おおむね 1 % から最大 5 %)</translation>
    </message>
</context>
</TS>
