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
        <source>The preferences cannot be saved in %1: %2</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden: %2</translation>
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
<context>
    <name>CListFilterTexts</name>
    <message>
        <source>Event IDs are hexadecimal, up to 8 digits, separated by commas: %1</source>
        <translation>Ereignis-IDs sind hexadezimal, bis zu 8 Ziffern, durch Kommas getrennt: %1</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Unbekannter Zustand: %1</translation>
    </message>
    <message>
        <source>From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Von: einen Zeitpunkt als YYYY-MM-DD[Thh:mm[:ss[.mmm]]] schreiben, nicht %1</translation>
    </message>
    <message>
        <source>To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Bis: einen Zeitpunkt als YYYY-MM-DD[Thh:mm[:ss[.mmm]]] schreiben, nicht %1</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>Text „%1“</translation>
    </message>
    <message>
        <source>event ID %1</source>
        <translation>Ereignis-ID %1</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>kommend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>gehend</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>interner Fehler</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>externer Fehler</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>bis %1</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Event &amp;ID:</source>
        <translation>Ereignis-&amp;ID:</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Kommend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Gehend</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>External error</source>
        <translation>Externer Fehler</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CRatesStrip</name>
    <message>
        <source>Alarms (internal or external error)</source>
        <translation>Alarme (interner oder externer Fehler)</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>Andere Ereignisse</translation>
    </message>
    <message>
        <source>Flood</source>
        <translation>Alarmflut</translation>
    </message>
    <message>
        <source>%1 to %2: %3 events, %4 of them alarms</source>
        <translation>%1 bis %2: %3 Ereignisse, davon %4 Alarme</translation>
    </message>
    <message>
        <source>%1 min per bar</source>
        <translation>%1 min je Balken</translation>
    </message>
    <message>
        <source>%1 h per bar</source>
        <translation>%1 h je Balken</translation>
    </message>
</context>
<context>
    <name>CBufferViews</name>
    <message>
        <source>No. %1 is No. %2 of the whole buffer</source>
        <translation>Nr. %1 ist Nr. %2 des ganzen Puffers</translation>
    </message>
    <message>
        <source>Conditions timeline</source>
        <translation>Zustände im Zeitverlauf</translation>
    </message>
    <message>
        <source>Alarm figures</source>
        <translation>Alarmkennzahlen</translation>
    </message>
    <message>
        <source>&amp;Conditions timeline</source>
        <translation>&amp;Zustände im Zeitverlauf</translation>
    </message>
    <message>
        <source>Alarm &amp;figures</source>
        <translation>Alarm&amp;kennzahlen</translation>
    </message>
    <message>
        <source>&amp;Save view as...</source>
        <translation>Ansicht &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Delete view</source>
        <translation>Ansicht &amp;löschen</translation>
    </message>
    <message>
        <source>Save view</source>
        <translation>Ansicht speichern</translation>
    </message>
    <message>
        <source>Name of the view:</source>
        <translation>Name der Ansicht:</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>&amp;Filtern...</translation>
    </message>
    <message>
        <source>Show all &amp;entries</source>
        <translation>Alle &amp;Einträge zeigen</translation>
    </message>
    <message>
        <source>&amp;Rates strip</source>
        <translation>&amp;Ratenleiste</translation>
    </message>
    <message>
        <source>Sa&amp;ved views</source>
        <translation>&amp;Gespeicherte Ansichten</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1 of %2 entries: %3</source>
        <translation>%1 von %2 Einträgen: %3</translation>
    </message>
    <message>
        <source>There is no saved view named %1.</source>
        <translation>Es gibt keine gespeicherte Ansicht namens %1.</translation>
    </message>
</context>
<context>
    <name>CConditionsTimeline</name>
    <message>
        <source>Alarm condition (error flag)</source>
        <translation>Alarmzustand (Fehlerbit)</translation>
    </message>
    <message>
        <source>Other condition</source>
        <translation>Anderer Zustand</translation>
    </message>
    <message>
        <source>Active to the buffer&apos;s end</source>
        <translation>Aktiv bis zum Pufferende</translation>
    </message>
    <message>
        <source>Unpaired outgoing entry</source>
        <translation>Gehender Eintrag ohne Partner</translation>
    </message>
</context>
<context>
    <name>CAlarmFiguresView</name>
    <message>
        <source>Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), EEMUA 191.</source>
        <translation>Alarme: die kommenden Einträge mit internem oder externem Fehler. Referenzen: ISA-18.2 (IEC 62682), EEMUA 191.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>within</source>
        <translation>eingehalten</translation>
    </message>
    <message>
        <source>above</source>
        <translation>darüber</translation>
    </message>
    <message>
        <source>Top %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>alarms: %1, %2 %</source>
        <translation>Alarme: %1, %2 %</translation>
    </message>
</context>
<context>
    <name>AlarmFigures</name>
    <message>
        <source>alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erster</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzter</translation>
    </message>
    <message>
        <source>span in minutes</source>
        <translation>Zeitspanne in Minuten</translation>
    </message>
    <message>
        <source>average per 10 minutes</source>
        <translation>Mittel je 10 Minuten</translation>
    </message>
    <message>
        <source>average per hour</source>
        <translation>Mittel je Stunde</translation>
    </message>
    <message>
        <source>average per day</source>
        <translation>Mittel je Tag</translation>
    </message>
    <message>
        <source>10-minute intervals</source>
        <translation>10-Minuten-Intervalle</translation>
    </message>
    <message>
        <source>peak in one interval</source>
        <translation>Spitze in einem Intervall</translation>
    </message>
    <message>
        <source>intervals over 10 alarms</source>
        <translation>Intervalle über 10 Alarmen</translation>
    </message>
    <message>
        <source>peak in any 10 minutes</source>
        <translation>Spitze in beliebigen 10 Minuten</translation>
    </message>
    <message>
        <source>floods</source>
        <translation>Alarmfluten</translation>
    </message>
    <message>
        <source>time in flood</source>
        <translation>Zeit in Alarmflut</translation>
    </message>
    <message>
        <source>chattering</source>
        <translation>flatternd</translation>
    </message>
    <message>
        <source>fleeting (under %1 ms)</source>
        <translation>flüchtig (unter %1 ms)</translation>
    </message>
    <message>
        <source>stale (over 24 hours)</source>
        <translation>veraltet (über 24 Stunden)</translation>
    </message>
    <message>
        <source>standing</source>
        <translation>anstehend</translation>
    </message>
    <message>
        <source>top ten share</source>
        <translation>Anteil der zehn häufigsten</translation>
    </message>
    <message>
        <source>up to 1 very likely acceptable, 2 the most manageable</source>
        <translation>bis 1 sehr wahrscheinlich akzeptabel, 2 höchstens beherrschbar</translation>
    </message>
    <message>
        <source>up to 6 very likely acceptable, 12 the most manageable</source>
        <translation>bis 6 sehr wahrscheinlich akzeptabel, 12 höchstens beherrschbar</translation>
    </message>
    <message>
        <source>up to 150 very likely acceptable, 300 the most manageable</source>
        <translation>bis 150 sehr wahrscheinlich akzeptabel, 300 höchstens beherrschbar</translation>
    </message>
    <message>
        <source>at most 10</source>
        <translation>höchstens 10</translation>
    </message>
    <message>
        <source>under 1 %</source>
        <translation>unter 1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>a small share, about 1 % to 5 % at most</source>
        <translation>ein kleiner Anteil, etwa 1 % bis höchstens 5 %</translation>
    </message>
</context>
</TS>
