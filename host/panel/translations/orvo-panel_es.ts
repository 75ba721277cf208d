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
</TS>
