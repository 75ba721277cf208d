<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Continued from the top</source>
        <translation>Continuado desde el principio</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Continuado desde el final</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Stale</source>
        <translation>Desactualizado</translation>
    </message>
    <message>
        <source>The file cannot be read again; the list shows its last reading. %1</source>
        <translation>El archivo no se puede volver a leer; la lista muestra su última lectura. %1</translation>
    </message>
</context>
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation>La función «Búfer de diagnóstico» está cerrada.</translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation>No hay datos de módulo abiertos.</translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation>&amp;Volver a abrir</translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation>&amp;Abrir datos de módulo...</translation>
    </message>
</context>
<context>
    <name>CFeatureSession</name>
    <message>
        <source>The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in the settings store %2 (orvo-regsvr)?</source>
        <translation>No se puede crear el control de diagnóstico (%1). ¿Está OrvoDiagnosticOCX registrado en el almacén de configuración %2 (orvo-regsvr)?</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated (%1).</source>
        <translation>No se puede activar el control de diagnóstico (%1).</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated again (%1).</source>
        <translation>No se puede volver a activar el control de diagnóstico (%1).</translation>
    </message>
    <message>
        <source>The feature cannot be connected: %1</source>
        <translation>No se puede conectar la función: %1</translation>
    </message>
    <message>
        <source>The diagnostic control could not connect to the module data (%1).</source>
        <translation>El control de diagnóstico no pudo conectarse a los datos de módulo (%1).</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation>Ayuda de Orvo Panel</translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation>Contexto de ayuda %1: %2</translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation>Contexto de ayuda %1</translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation>La carpeta de ayuda no tiene ninguna página para este número.</translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>Como &amp;CSV...</translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation>Como &amp;JSON...</translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation>Como &amp;texto UTF-8...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation>&amp;Acceso</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Ampliado</translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation>&amp;Redimensionable</translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation>Recargar cuando el archivo &amp;cambie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation>&amp;Acerca de Orvo Panel</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Otro...</translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation>&amp;Otro (%1)...</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The preferences cannot be saved in %1: %2</source>
        <translation>No se pueden guardar las preferencias en %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation>Abrir datos de módulo o un registro de eventos guardado</translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation>Datos de módulo y registros de eventos (*.json *.txt);;Datos de módulo (*.json);;Registros de eventos guardados (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation>Nombre del idioma (el control lo compara exactamente, p. ej. KOREAN):</translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation>Acerca de Orvo Panel</translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation>El panel anfitrión de referencia del visor del búfer de diagnóstico Orvo. Integra el control de diagnóstico, sirve los datos de un módulo de controlador desde un archivo de datos de módulo y proporciona al control su servicio de ayuda.</translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation>Los datos de módulo siguen cargados: %1</translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation>Acceso ampliado</translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation>Acceso estándar</translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation>Los datos de módulo no ofrecen ningún objeto de datos %1 con idiomas de textos de eventos; la lista queda vacía.</translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation>No hay textos de eventos en %1: los datos de módulo ofrecen %2 y ningún idioma de reserva; la lista queda vacía.</translation>
    </message>
</context>
<context>
    <name>ExportBytes</name>
    <message>
        <source>There is nothing to export: the list is empty.</source>
        <translation>No hay nada que exportar: la lista está vacía.</translation>
    </message>
    <message>
        <source>No temporary folder for the event log can be made.</source>
        <translation>No se puede crear una carpeta temporal para el registro de eventos.</translation>
    </message>
    <message>
        <source>The control did not save its event log.</source>
        <translation>El control no guardó su registro de eventos.</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation>ayuda general sobre el búfer de diagnóstico</translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation>ayuda sobre un evento que el búfer de este módulo no contiene</translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation>ayuda sobre el evento %1</translation>
    </message>
</context>
<context>
    <name>CListFilterTexts</name>
    <message>
        <source>Event IDs are hexadecimal, up to 8 digits, separated by commas: %1</source>
        <translation>Los ID de evento son hexadecimales, de hasta 8 dígitos, separados por comas: %1</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Estado desconocido: %1</translation>
    </message>
    <message>
        <source>From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Desde: escriba un momento como YYYY-MM-DD[Thh:mm[:ss[.mmm]]], no %1</translation>
    </message>
    <message>
        <source>To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Hasta: escriba un momento como YYYY-MM-DD[Thh:mm[:ss[.mmm]]], no %1</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>texto «%1»</translation>
    </message>
    <message>
        <source>event ID %1</source>
        <translation>ID de evento %1</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>entrante</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>saliente</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>error externo</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>desde %1 hasta %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>hasta %1</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>Event &amp;ID:</source>
        <translation>&amp;ID de evento:</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>External error</source>
        <translation>Error externo</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Mostrar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CRatesStrip</name>
    <message>
        <source>Alarms (internal or external error)</source>
        <translation>Alarmas (error interno o externo)</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>Otros eventos</translation>
    </message>
    <message>
        <source>Flood</source>
        <translation>Avalancha</translation>
    </message>
    <message>
        <source>%1 to %2: %3 events, %4 of them alarms</source>
        <translation>%1 a %2: %3 eventos, %4 de ellos alarmas</translation>
    </message>
    <message>
        <source>%1 min per bar</source>
        <translation>%1 min por barra</translation>
    </message>
    <message>
        <source>%1 h per bar</source>
        <translation>%1 h por barra</translation>
    </message>
</context>
<context>
    <name>CBufferViews</name>
    <message>
        <source>No. %1 is No. %2 of the whole buffer</source>
        <translation>El n.º %1 es el n.º %2 del búfer completo</translation>
    </message>
    <message>
        <source>Conditions timeline</source>
        <translation>Cronología de condiciones</translation>
    </message>
    <message>
        <source>Alarm figures</source>
        <translation>Indicadores de alarmas</translation>
    </message>
    <message>
        <source>&amp;Conditions timeline</source>
        <translation>&amp;Cronología de condiciones</translation>
    </message>
    <message>
        <source>Alarm &amp;figures</source>
        <translation>&amp;Indicadores de alarmas</translation>
    </message>
    <message>
        <source>&amp;Save view as...</source>
        <translation>&amp;Guardar vista como...</translation>
    </message>
    <message>
        <source>&amp;Delete view</source>
        <translation>&amp;Eliminar vista</translation>
    </message>
    <message>
        <source>Save view</source>
        <translation>Guardar vista</translation>
    </message>
    <message>
        <source>Name of the view:</source>
        <translation>Nombre de la vista:</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>F&amp;iltrar...</translation>
    </message>
    <message>
        <source>Show all &amp;entries</source>
        <translation>Mostrar todas las &amp;entradas</translation>
    </message>
    <message>
        <source>&amp;Rates strip</source>
        <translation>Franja de &amp;tasas</translation>
    </message>
    <message>
        <source>Sa&amp;ved views</source>
        <translation>&amp;Vistas guardadas</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>%1 of %2 entries: %3</source>
        <translation>%1 de %2 entradas: %3</translation>
    </message>
    <message>
        <source>There is no saved view named %1.</source>
        <translation>No hay ninguna vista guardada llamada %1.</translation>
    </message>
</context>
<context>
    <name>CConditionsTimeline</name>
    <message>
        <source>Alarm condition (error flag)</source>
        <translation>Condición de alarma (indicador de error)</translation>
    </message>
    <message>
        <source>Other condition</source>
        <translation>Otra condición</translation>
    </message>
    <message>
        <source>Active to the buffer&apos;s end</source>
        <translation>Activa hasta el final del búfer</translation>
    </message>
    <message>
        <source>Unpaired outgoing entry</source>
        <translation>Entrada saliente sin pareja</translation>
    </message>
</context>
<context>
    <name>CAlarmFiguresView</name>
    <message>
        <source>Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), EEMUA 191.</source>
        <translation>Alarmas: las entradas entrantes con un error interno o externo. Referencias: ISA-18.2 (IEC 62682), EEMUA 191.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>within</source>
        <translation>dentro</translation>
    </message>
    <message>
        <source>above</source>
        <translation>por encima</translation>
    </message>
    <message>
        <source>Top %1: %2</source>
        <translation>N.º %1: %2</translation>
    </message>
    <message>
        <source>alarms: %1, %2 %</source>
        <translation>alarmas: %1, %2 %</translation>
    </message>
</context>
<context>
    <name>AlarmFigures</name>
    <message>
        <source>alarms</source>
        <translation>alarmas</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primera</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>span in minutes</source>
        <translation>intervalo en minutos</translation>
    </message>
    <message>
        <source>average per 10 minutes</source>
        <translation>media por 10 minutos</translation>
    </message>
    <message>
        <source>average per hour</source>
        <translation>media por hora</translation>
    </message>
    <message>
        <source>average per day</source>
        <translation>media por día</translation>
    </message>
    <message>
        <source>10-minute intervals</source>
        <translation>intervalos de 10 minutos</translation>
    </message>
    <message>
        <source>peak in one interval</source>
        <translation>pico en un intervalo</translation>
    </message>
    <message>
        <source>intervals over 10 alarms</source>
        <translation>intervalos con más de 10 alarmas</translation>
    </message>
    <message>
        <source>peak in any 10 minutes</source>
        <translation>pico en cualquier lapso de 10 minutos</translation>
    </message>
    <message>
        <source>floods</source>
        <translation>avalanchas</translation>
    </message>
    <message>
        <source>time in flood</source>
        <translation>tiempo en avalancha</translation>
    </message>
    <message>
        <source>chattering</source>
        <translation>alarmas repetitivas</translation>
    </message>
    <message>
        <source>fleeting (under %1 ms)</source>
        <translation>fugaces (menos de %1 ms)</translation>
    </message>
    <message>
        <source>stale (over 24 hours)</source>
        <translation>persistentes (más de 24 horas)</translation>
    </message>
    <message>
        <source>standing</source>
        <translation>activas</translation>
    </message>
    <message>
        <source>top ten share</source>
        <translation>cuota de las diez principales</translation>
    </message>
    <message>
        <source>up to 1 very likely acceptable, 2 the most manageable</source>
        <translation>hasta 1 muy probablemente aceptable, 2 lo máximo manejable</translation>
    </message>
    <message>
        <source>up to 6 very likely acceptable, 12 the most manageable</source>
        <translation>hasta 6 muy probablemente aceptable, 12 lo máximo manejable</translation>
    </message>
    <message>
        <source>up to 150 very likely acceptable, 300 the most manageable</source>
        <translation>hasta 150 muy probablemente aceptable, 300 lo máximo manejable</translation>
    </message>
    <message>
        <source>at most 10</source>
        <translation>10 como máximo</translation>
    </message>
    <message>
        <source>under 1 %</source>
        <translation>menos del 1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>a small share, about 1 % to 5 % at most</source>
        <translation>una cuota pequeña, entre un 1 % y un 5 % como máximo</translation>
    </message>
</context>
</TS>
