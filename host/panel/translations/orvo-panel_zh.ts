<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Continued from the top</source>
        <translation>已从顶部继续</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>已从底部继续</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Stale</source>
        <translation>已过时</translation>
    </message>
    <message>
        <source>The file cannot be read again; the list shows its last reading. %1</source>
        <translation>无法重新读取该文件；列表显示的是上次读取的内容。%1</translation>
    </message>
</context>
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation>功能“诊断缓冲区”已关闭。</translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation>未打开模块数据。</translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation>重新打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation>打开模块数据(&amp;O)...</translation>
    </message>
</context>
<context>
    <name>CFeatureSession</name>
    <message>
        <source>The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in the settings store %2 (orvo-regsvr)?</source>
        <translation>无法创建诊断控件 (%1)。OrvoDiagnosticOCX 是否已在设置存储 %2 中注册 (orvo-regsvr)？</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated (%1).</source>
        <translation>无法激活诊断控件 (%1)。</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated again (%1).</source>
        <translation>无法再次激活诊断控件 (%1)。</translation>
    </message>
    <message>
        <source>The feature cannot be connected: %1</source>
        <translation>无法连接功能：%1</translation>
    </message>
    <message>
        <source>The diagnostic control could not connect to the module data (%1).</source>
        <translation>诊断控件无法连接到模块数据 (%1)。</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>查找(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation>Orvo Panel 帮助</translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation>帮助上下文 %1：%2</translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation>帮助上下文 %1</translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation>帮助文件夹中没有此编号的页面。</translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>CSV 格式(&amp;C)...</translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation>JSON 格式(&amp;J)...</translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation>UTF-8 文本(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>查找上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>全部复制(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation>访问(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>标准(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>扩展(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation>可调整大小(&amp;R)</translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation>文件更改时重新加载(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation>关于 Orvo Panel(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>其他(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation>其他 (%1)(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The preferences cannot be saved in %1: %2</source>
        <translation>无法将首选项保存到 %1：%2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation>打开模块数据或已保存的事件日志</translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation>模块数据和事件日志 (*.json *.txt);;模块数据 (*.json);;已保存的事件日志 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation>语言名称（控件按原样比较，例如 KOREAN）：</translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation>关于 Orvo Panel</translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation>Orvo 诊断缓冲区查看器的参考宿主面板。它嵌入诊断控件，从模块数据文件提供控制器模块的数据，并为控件提供帮助服务。</translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation>模块数据仍保持加载：%1</translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation>扩展访问</translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation>标准访问</translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation>模块数据未提供带有事件文本语言的数据对象 %1；列表保持为空。</translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation>没有 %1 的事件文本：模块数据提供 %2，且没有备用语言；列表保持为空。</translation>
    </message>
</context>
<context>
    <name>ExportBytes</name>
    <message>
        <source>There is nothing to export: the list is empty.</source>
        <translation>没有可导出的内容：列表为空。</translation>
    </message>
    <message>
        <source>No temporary folder for the event log can be made.</source>
        <translation>无法为事件日志创建临时文件夹。</translation>
    </message>
    <message>
        <source>The control did not save its event log.</source>
        <translation>控件未保存其事件日志。</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation>诊断缓冲区的一般帮助</translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation>关于此模块缓冲区中没有的事件的帮助</translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation>事件 %1 的帮助</translation>
    </message>
</context>
<context>
    <name>CListFilterTexts</name>
    <message>
        <source>Event IDs are hexadecimal, up to 8 digits, separated by commas: %1</source>
        <translation>事件 ID 为十六进制，最多 8 位，以逗号分隔：%1</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>未知状态：%1</translation>
    </message>
    <message>
        <source>From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>从：请将时刻写为 YYYY-MM-DD[Thh:mm[:ss[.mmm]]]，而不是 %1</translation>
    </message>
    <message>
        <source>To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>到：请将时刻写为 YYYY-MM-DD[Thh:mm[:ss[.mmm]]]，而不是 %1</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>文本“%1”</translation>
    </message>
    <message>
        <source>event ID %1</source>
        <translation>事件 ID %1</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>外部错误</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>从 %1 起</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>到 %1 为止</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>&amp;Text:</source>
        <translation>文本(&amp;T)：</translation>
    </message>
    <message>
        <source>Event &amp;ID:</source>
        <translation>事件 ID(&amp;I)：</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>External error</source>
        <translation>外部错误</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>从(&amp;R)：</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>到(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>全部显示(&amp;A)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CRatesStrip</name>
    <message>
        <source>Alarms (internal or external error)</source>
        <translation>报警（内部或外部错误）</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>其他事件</translation>
    </message>
    <message>
        <source>Flood</source>
        <translation>报警泛滥</translation>
    </message>
    <message>
        <source>%1 to %2: %3 events, %4 of them alarms</source>
        <translation>%1 至 %2：%3 个事件，其中 %4 个报警</translation>
    </message>
    <message>
        <source>%1 min per bar</source>
        <translation>每条 %1 分钟</translation>
    </message>
    <message>
        <source>%1 h per bar</source>
        <translation>每条 %1 小时</translation>
    </message>
</context>
<context>
    <name>CBufferViews</name>
    <message>
        <source>No. %1 is No. %2 of the whole buffer</source>
        <translation>序号 %1 是整个缓冲区的序号 %2</translation>
    </message>
    <message>
        <source>Conditions timeline</source>
        <translation>状态时间线</translation>
    </message>
    <message>
        <source>Alarm figures</source>
        <translation>报警指标</translation>
    </message>
    <message>
        <source>&amp;Conditions timeline</source>
        <translation>状态时间线(&amp;C)</translation>
    </message>
    <message>
        <source>Alarm &amp;figures</source>
        <translation>报警指标(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save view as...</source>
        <translation>视图另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete view</source>
        <translation>删除视图(&amp;D)</translation>
    </message>
    <message>
        <source>Save view</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Name of the view:</source>
        <translation>视图名称：</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>筛选(&amp;I)...</translation>
    </message>
    <message>
        <source>Show all &amp;entries</source>
        <translation>显示所有条目(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Rates strip</source>
        <translation>频率条(&amp;R)</translation>
    </message>
    <message>
        <source>Sa&amp;ved views</source>
        <translation>已保存的视图(&amp;V)</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 个条目</translation>
    </message>
    <message>
        <source>%1 of %2 entries: %3</source>
        <translation>%2 个条目中的 %1 个：%3</translation>
    </message>
    <message>
        <source>There is no saved view named %1.</source>
        <translation>没有名为 %1 的已保存视图。</translation>
    </message>
</context>
<context>
    <name>CConditionsTimeline</name>
    <message>
        <source>Alarm condition (error flag)</source>
        <translation>报警状态（错误标志）</translation>
    </message>
    <message>
        <source>Other condition</source>
        <translation>其他状态</translation>
    </message>
    <message>
        <source>Active to the buffer&apos;s end</source>
        <translation>持续到缓冲区末尾</translation>
    </message>
    <message>
        <source>Unpaired outgoing entry</source>
        <translation>未配对的离开条目</translation>
    </message>
</context>
<context>
    <name>CAlarmFiguresView</name>
    <message>
        <source>Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), EEMUA 191.</source>
        <translation>报警：带有内部或外部错误的进入条目。参考：ISA-18.2 (IEC 62682)、EEMUA 191。</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>within</source>
        <translation>达标</translation>
    </message>
    <message>
        <source>above</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>Top %1: %2</source>
        <translation>第 %1 名：%2</translation>
    </message>
    <message>
        <source>alarms: %1, %2 %</source>
        <translation>报警：%1 个，%2 %</translation>
    </message>
</context>
<context>
    <name>AlarmFigures</name>
    <message>
        <source>alarms</source>
        <translation>报警数</translation>
    </message>
    <message>
        <source>first</source>
        <translation>首个</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后</translation>
    </message>
    <message>
        <source>span in minutes</source>
        <translation>时间跨度（分钟）</translation>
    </message>
    <message>
        <source>average per 10 minutes</source>
        <translation>每 10 分钟平均</translation>
    </message>
    <message>
        <source>average per hour</source>
        <translation>每小时平均</translation>
    </message>
    <message>
        <source>average per day</source>
        <translation>每天平均</translation>
    </message>
    <message>
        <source>10-minute intervals</source>
        <translation>10 分钟区间数</translation>
    </message>
    <message>
        <source>peak in one interval</source>
        <translation>单个区间峰值</translation>
    </message>
    <message>
        <source>intervals over 10 alarms</source>
        <translation>超过 10 个报警的区间</translation>
    </message>
    <message>
        <source>peak in any 10 minutes</source>
        <translation>任意 10 分钟峰值</translation>
    </message>
    <message>
        <source>floods</source>
        <translation>报警泛滥</translation>
    </message>
    <message>
        <source>time in flood</source>
        <translation>泛滥时间占比</translation>
    </message>
    <message>
        <source>chattering</source>
        <translation>颤振报警</translation>
    </message>
    <message>
        <source>fleeting (under %1 ms)</source>
        <translation>瞬时（不足 %1 毫秒）</translation>
    </message>
    <message>
        <source>stale (over 24 hours)</source>
        <translation>陈旧（超过 24 小时）</translation>
    </message>
    <message>
        <source>standing</source>
        <translation>持续中</translation>
    </message>
    <message>
        <source>top ten share</source>
        <translation>前十名占比</translation>
    </message>
    <message>
        <source>up to 1 very likely acceptable, 2 the most manageable</source>
        <translation>不超过 1 很可能可接受，2 为可管理上限</translation>
    </message>
    <message>
        <source>up to 6 very likely acceptable, 12 the most manageable</source>
        <translation>不超过 6 很可能可接受，12 为可管理上限</translation>
    </message>
    <message>
        <source>up to 150 very likely acceptable, 300 the most manageable</source>
        <translation>不超过 150 很可能可接受，300 为可管理上限</translation>
    </message>
    <message>
        <source>at most 10</source>
        <translation>最多 10</translation>
    </message>
    <message>
        <source>under 1 %</source>
        <translation>低于 1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>a small share, about 1 % to 5 % at most</source>
        <translation>较小占比，约 1 % 至最多 5 %</translation>
    </message>
</context>
</TS>
