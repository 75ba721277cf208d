<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
