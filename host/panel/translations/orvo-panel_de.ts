<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Continued from the top</source>
        <translation>Von oben fortgesetzt</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Von unten fortgesetzt</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Stale</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>The file cannot be read again; the list shows its last reading. %1</source>
        <translation>Die Datei kann nicht erneut gelesen werden; die Liste zeigt ihren letzten Stand. %1</translation>
    </message>
</context>
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation>Die Funktion „Diagnosepuffer“ ist geschlossen.</translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation>Es sind keine Moduldaten geöffnet.</translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation>&amp;Wieder öffnen</translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation>Moduldaten ö&amp;ffnen...</translation>
    </message>
</context>
<context>
    <name>CFeatureSession</name>
    <message>
        <source>The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in the settings store %2 (orvo-regsvr)?</source>
        <translation>Das Diagnose-Steuerelement kann nicht erzeugt werden (%1). Ist OrvoDiagnosticOCX im Einstellungsspeicher %2 registriert (orvo-regsvr)?</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated (%1).</source>
        <translation>Das Diagnose-Steuerelement kann nicht aktiviert werden (%1).</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated again (%1).</source>
        <translation>Das Diagnose-Steuerelement kann nicht erneut aktiviert werden (%1).</translation>
    </message>
    <message>
        <source>The feature cannot be connected: %1</source>
        <translation>Die Funktion kann nicht verbunden werden: %1</translation>
    </message>
    <message>
        <source>The diagnostic control could not connect to the module data (%1).</source>
        <translation>Das Diagnose-Steuerelement konnte sich nicht mit den Moduldaten verbinden (%1).</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation>Orvo Panel – Hilfe</translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation>Hilfekontext %1: %2</translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation>Hilfekontext %1</translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation>Der Hilfeordner enthält keine Seite zu dieser Nummer.</translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>Als &amp;CSV...</translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation>Als &amp;JSON...</translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation>Als UTF-8-&amp;Text...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation>&amp;Zugriff</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation>&amp;Größe veränderbar</translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation>Bei Dateiänderung neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation>&amp;Über Orvo Panel</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Andere...</translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation>&amp;Andere (%1)...</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation>Moduldaten oder ein gespeichertes Ereignisprotokoll öffnen</translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation>Moduldaten und Ereignisprotokolle (*.json *.txt);;Moduldaten (*.json);;Gespeicherte Ereignisprotokolle (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation>Sprachname (das Steuerelement vergleicht ihn genau, z. B. KOREAN):</translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation>Über Orvo Panel</translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation>Das Referenz-Host-Panel des Orvo-Diagnosepufferbetrachters. Es bettet das Diagnose-Steuerelement ein, stellt die Daten eines Steuerungsmoduls aus einer Moduldatendatei bereit und gibt dem Steuerelement seinen Hilfedienst.</translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation>Die Moduldaten bleiben geladen: %1</translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation>Erweiterter Zugriff</translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation>Standardzugriff</translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation>Die Moduldaten bieten kein Datenobjekt %1 mit Ereignistext-Sprachen; die Liste bleibt leer.</translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation>Keine Ereignistexte in %1: Die Moduldaten bieten %2 und keine Ersatzsprache; die Liste bleibt leer.</translation>
    </message>
</context>
<context>
    <name>ExportBytes</name>
    <message>
        <source>There is nothing to export: the list is empty.</source>
        <translation>Es gibt nichts zu exportieren: Die Liste ist leer.</translation>
    </message>
    <message>
        <source>No temporary folder for the event log can be made.</source>
        <translation>Für das Ereignisprotokoll kann kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>The control did not save its event log.</source>
        <translation>Das Steuerelement hat sein Ereignisprotokoll nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation>allgemeine Hilfe zum Diagnosepuffer</translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation>Hilfe zu einem Ereignis, das der Puffer dieses Moduls nicht enthält</translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation>Hilfe zum Ereignis %1</translation>
    </message>
</context>
</TS>
