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
</TS>
