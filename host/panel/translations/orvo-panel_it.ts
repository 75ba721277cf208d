<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Continued from the top</source>
        <translation>Proseguito dall'inizio</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Proseguito dalla fine</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Stale</source>
        <translation>Non aggiornato</translation>
    </message>
    <message>
        <source>The file cannot be read again; the list shows its last reading. %1</source>
        <translation>Il file non può essere riletto; l'elenco mostra l'ultima lettura. %1</translation>
    </message>
</context>
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation>La funzione La funzione &quot;Diagnostic Buffer&quot; è chiusa.quot;Buffer di diagnosticaLa funzione &quot;Diagnostic Buffer&quot; è chiusa.quot; è chiusa.</translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation>Nessun dato del modulo è aperto.</translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation>&amp;Riapri</translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation>&amp;Apri dati del modulo...</translation>
    </message>
</context>
<context>
    <name>CFeatureSession</name>
    <message>
        <source>The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in the settings store %2 (orvo-regsvr)?</source>
        <translation>Impossibile creare il controllo di diagnostica (%1). OrvoDiagnosticOCX è registrato nell&apos;archivio delle impostazioni %2 (orvo-regsvr)?</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated (%1).</source>
        <translation>Impossibile attivare il controllo di diagnostica (%1).</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated again (%1).</source>
        <translation>Impossibile riattivare il controllo di diagnostica (%1).</translation>
    </message>
    <message>
        <source>The feature cannot be connected: %1</source>
        <translation>Impossibile collegare la funzione: %1</translation>
    </message>
    <message>
        <source>The diagnostic control could not connect to the module data (%1).</source>
        <translation>Il controllo di diagnostica non ha potuto collegarsi ai dati del modulo (%1).</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation>Guida di Orvo Panel</translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation>Contesto della guida %1: %2</translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation>Contesto della guida %1</translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation>La cartella della guida non ha una pagina per questo numero.</translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>Come &amp;CSV...</translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation>Come &amp;JSON...</translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation>Come &amp;testo UTF-8...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Copia &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation>&amp;Accesso</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Esteso</translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation>&amp;Ridimensionabile</translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation>Ricarica quando il file &amp;cambia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation>&amp;Informazioni su Orvo Panel</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Altra...</translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation>&amp;Altra (%1)...</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The preferences cannot be saved in %1: %2</source>
        <translation>Impossibile salvare le preferenze in %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation>Apri dati del modulo o un registro eventi salvato</translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation>Dati del modulo e registri eventi (*.json *.txt);;Dati del modulo (*.json);;Registri eventi salvati (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation>Nome della lingua (il controllo lo confronta esattamente, ad es. KOREAN):</translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation>Informazioni su Orvo Panel</translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation>Il pannello host di riferimento del visualizzatore del buffer di diagnostica Orvo. Incorpora il controllo di diagnostica, fornisce i dati di un modulo controllore da un file di dati del modulo e offre al controllo il suo servizio di guida.</translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation>I dati del modulo restano caricati: %1</translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation>Accesso esteso</translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation>Accesso standard</translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation>I dati del modulo non offrono alcun oggetto dati %1 con lingue dei testi degli eventi; l&apos;elenco resta vuoto.</translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation>Nessun testo degli eventi in %1: i dati del modulo offrono %2 e nessuna lingua di riserva; l&apos;elenco resta vuoto.</translation>
    </message>
</context>
<context>
    <name>ExportBytes</name>
    <message>
        <source>There is nothing to export: the list is empty.</source>
        <translation>Non c&apos;è nulla da esportare: l&apos;elenco è vuoto.</translation>
    </message>
    <message>
        <source>No temporary folder for the event log can be made.</source>
        <translation>Impossibile creare una cartella temporanea per il registro eventi.</translation>
    </message>
    <message>
        <source>The control did not save its event log.</source>
        <translation>Il controllo non ha salvato il suo registro eventi.</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation>guida generale sul buffer di diagnostica</translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation>guida su un evento che il buffer di questo modulo non contiene</translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation>guida sull&apos;evento %1</translation>
    </message>
</context>
<context>
    <name>CListFilterTexts</name>
    <message>
        <source>Event IDs are hexadecimal, up to 8 digits, separated by commas: %1</source>
        <translation>Gli ID evento sono esadecimali, al massimo 8 cifre, separati da virgole: %1</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Stato sconosciuto: %1</translation>
    </message>
    <message>
        <source>From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Da: scrivere un momento come YYYY-MM-DD[Thh:mm[:ss[.mmm]]], non %1</translation>
    </message>
    <message>
        <source>To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>A: scrivere un momento come YYYY-MM-DD[Thh:mm[:ss[.mmm]]], non %1</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>testo «%1»</translation>
    </message>
    <message>
        <source>event ID %1</source>
        <translation>ID evento %1</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>entrante</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>uscente</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>errore interno</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>errore esterno</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>fino a %1</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>Event &amp;ID:</source>
        <translation>&amp;ID evento:</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Uscente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>External error</source>
        <translation>Errore esterno</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Mostra tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CRatesStrip</name>
    <message>
        <source>Alarms (internal or external error)</source>
        <translation>Allarmi (errore interno o esterno)</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>Altri eventi</translation>
    </message>
    <message>
        <source>Flood</source>
        <translation>Valanga</translation>
    </message>
    <message>
        <source>%1 to %2: %3 events, %4 of them alarms</source>
        <translation>Da %1 a %2: %3 eventi, di cui %4 allarmi</translation>
    </message>
    <message>
        <source>%1 min per bar</source>
        <translation>%1 min per barra</translation>
    </message>
    <message>
        <source>%1 h per bar</source>
        <translation>%1 h per barra</translation>
    </message>
</context>
<context>
    <name>CBufferViews</name>
    <message>
        <source>No. %1 is No. %2 of the whole buffer</source>
        <translation>Il n. %1 è il n. %2 dell&apos;intero buffer</translation>
    </message>
    <message>
        <source>Conditions timeline</source>
        <translation>Cronologia delle condizioni</translation>
    </message>
    <message>
        <source>Alarm figures</source>
        <translation>Indicatori degli allarmi</translation>
    </message>
    <message>
        <source>&amp;Conditions timeline</source>
        <translation>&amp;Cronologia delle condizioni</translation>
    </message>
    <message>
        <source>Alarm &amp;figures</source>
        <translation>&amp;Indicatori degli allarmi</translation>
    </message>
    <message>
        <source>&amp;Save view as...</source>
        <translation>&amp;Salva vista come...</translation>
    </message>
    <message>
        <source>&amp;Delete view</source>
        <translation>&amp;Elimina vista</translation>
    </message>
    <message>
        <source>Save view</source>
        <translation>Salva vista</translation>
    </message>
    <message>
        <source>Name of the view:</source>
        <translation>Nome della vista:</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>F&amp;iltra...</translation>
    </message>
    <message>
        <source>Show all &amp;entries</source>
        <translation>Mostra tutte le &amp;voci</translation>
    </message>
    <message>
        <source>&amp;Rates strip</source>
        <translation>Striscia delle &amp;frequenze</translation>
    </message>
    <message>
        <source>Sa&amp;ved views</source>
        <translation>&amp;Viste salvate</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 voci</translation>
    </message>
    <message>
        <source>%1 of %2 entries: %3</source>
        <translation>%1 di %2 voci: %3</translation>
    </message>
    <message>
        <source>There is no saved view named %1.</source>
        <translation>Non esiste una vista salvata di nome %1.</translation>
    </message>
</context>
<context>
    <name>CConditionsTimeline</name>
    <message>
        <source>Alarm condition (error flag)</source>
        <translation>Condizione di allarme (flag di errore)</translation>
    </message>
    <message>
        <source>Other condition</source>
        <translation>Altra condizione</translation>
    </message>
    <message>
        <source>Active to the buffer&apos;s end</source>
        <translation>Attiva fino alla fine del buffer</translation>
    </message>
    <message>
        <source>Unpaired outgoing entry</source>
        <translation>Voce uscente senza coppia</translation>
    </message>
</context>
<context>
    <name>CAlarmFiguresView</name>
    <message>
        <source>Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), EEMUA 191.</source>
        <translation>Allarmi: le voci entranti con un errore interno o esterno. Riferimenti: ISA-18.2 (IEC 62682), EEMUA 191.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Giudizio</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>within</source>
        <translation>rispettato</translation>
    </message>
    <message>
        <source>above</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>Top %1: %2</source>
        <translation>N. %1: %2</translation>
    </message>
    <message>
        <source>alarms: %1, %2 %</source>
        <translation>allarmi: %1, %2 %</translation>
    </message>
</context>
<context>
    <name>AlarmFigures</name>
    <message>
        <source>alarms</source>
        <translation>allarmi</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primo</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultimo</translation>
    </message>
    <message>
        <source>span in minutes</source>
        <translation>intervallo in minuti</translation>
    </message>
    <message>
        <source>average per 10 minutes</source>
        <translation>media per 10 minuti</translation>
    </message>
    <message>
        <source>average per hour</source>
        <translation>media per ora</translation>
    </message>
    <message>
        <source>average per day</source>
        <translation>media per giorno</translation>
    </message>
    <message>
        <source>10-minute intervals</source>
        <translation>intervalli di 10 minuti</translation>
    </message>
    <message>
        <source>peak in one interval</source>
        <translation>picco in un intervallo</translation>
    </message>
    <message>
        <source>intervals over 10 alarms</source>
        <translation>intervalli oltre 10 allarmi</translation>
    </message>
    <message>
        <source>peak in any 10 minutes</source>
        <translation>picco in 10 minuti qualsiasi</translation>
    </message>
    <message>
        <source>floods</source>
        <translation>valanghe</translation>
    </message>
    <message>
        <source>time in flood</source>
        <translation>tempo in valanga</translation>
    </message>
    <message>
        <source>chattering</source>
        <translation>allarmi ripetitivi</translation>
    </message>
    <message>
        <source>fleeting (under %1 ms)</source>
        <translation>fugaci (meno di %1 ms)</translation>
    </message>
    <message>
        <source>stale (over 24 hours)</source>
        <translation>persistenti (oltre 24 ore)</translation>
    </message>
    <message>
        <source>standing</source>
        <translation>attivi</translation>
    </message>
    <message>
        <source>top ten share</source>
        <translation>quota dei primi dieci</translation>
    </message>
    <message>
        <source>up to 1 very likely acceptable, 2 the most manageable</source>
        <translation>fino a 1 molto probabilmente accettabile, 2 il massimo gestibile</translation>
    </message>
    <message>
        <source>up to 6 very likely acceptable, 12 the most manageable</source>
        <translation>fino a 6 molto probabilmente accettabile, 12 il massimo gestibile</translation>
    </message>
    <message>
        <source>up to 150 very likely acceptable, 300 the most manageable</source>
        <translation>fino a 150 molto probabilmente accettabile, 300 il massimo gestibile</translation>
    </message>
    <message>
        <source>at most 10</source>
        <translation>al massimo 10</translation>
    </message>
    <message>
        <source>under 1 %</source>
        <translation>sotto l&apos;1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>a small share, about 1 % to 5 % at most</source>
        <translation>una quota piccola, circa dall&apos;1 % al 5 % al massimo</translation>
    </message>
</context>
</TS>
