<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>Poursuivi depuis le début</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Poursuivi depuis la fin</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>Stale</source>
        <translation>Périmé</translation>
    </message>
    <message>
        <source>The file cannot be read again; the list shows its last reading. %1</source>
        <translation>Le fichier ne peut pas être relu ; la liste montre sa dernière lecture. %1</translation>
    </message>
</context>
<context>
    <name>CFeaturePlaceholder</name>
    <message>
        <source>The feature &quot;Diagnostic Buffer&quot; is closed.</source>
        <translation>La fonction « Tampon de diagnostic » est fermée.</translation>
    </message>
    <message>
        <source>No module data is open.</source>
        <translation>Aucune donnée de module n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>&amp;Open it again</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Open module data...</source>
        <translation>&amp;Ouvrir des données de module...</translation>
    </message>
</context>
<context>
    <name>CFeatureSession</name>
    <message>
        <source>The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in the settings store %2 (orvo-regsvr)?</source>
        <translation>Le contrôle de diagnostic ne peut pas être créé (%1). OrvoDiagnosticOCX est-il enregistré dans le magasin de paramètres %2 (orvo-regsvr) ?</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated (%1).</source>
        <translation>Le contrôle de diagnostic ne peut pas être activé (%1).</translation>
    </message>
    <message>
        <source>The diagnostic control cannot be activated again (%1).</source>
        <translation>Le contrôle de diagnostic ne peut pas être réactivé (%1).</translation>
    </message>
    <message>
        <source>The feature cannot be connected: %1</source>
        <translation>La fonction ne peut pas être connectée : %1</translation>
    </message>
    <message>
        <source>The diagnostic control could not connect to the module data (%1).</source>
        <translation>Le contrôle de diagnostic n&apos;a pas pu se connecter aux données de module (%1).</translation>
    </message>
</context>
<context>
    <name>CFindBar</name>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Orvo Panel Help</source>
        <translation>Aide d&apos;Orvo Panel</translation>
    </message>
    <message>
        <source>Help context %1: %2</source>
        <translation>Contexte d&apos;aide %1 : %2</translation>
    </message>
    <message>
        <source>Help context %1</source>
        <translation>Contexte d&apos;aide %1</translation>
    </message>
    <message>
        <source>The help folder has no page for this number.</source>
        <translation>Le dossier d&apos;aide n&apos;a pas de page pour ce numéro.</translation>
    </message>
</context>
<context>
    <name>CPanelMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>As &amp;CSV...</source>
        <translation>En &amp;CSV...</translation>
    </message>
    <message>
        <source>As &amp;JSON...</source>
        <translation>En &amp;JSON...</translation>
    </message>
    <message>
        <source>As UTF-8 &amp;text...</source>
        <translation>En &amp;texte UTF-8...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>&amp;Tout copier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Access</source>
        <translation>&amp;Accès</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Extended</source>
        <translation>&amp;Étendu</translation>
    </message>
    <message>
        <source>&amp;Resizable</source>
        <translation>&amp;Redimensionnable</translation>
    </message>
    <message>
        <source>Reload when the file &amp;changes</source>
        <translation>Recharger quand le fichier &amp;change</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Orvo Panel</source>
        <translation>&amp;À propos d&apos;Orvo Panel</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Autre...</translation>
    </message>
    <message>
        <source>&amp;Other (%1)...</source>
        <translation>&amp;Autre (%1)...</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
</context>
<context>
    <name>CPanelWindow</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Open module data or a saved event log</source>
        <translation>Ouvrir des données de module ou un journal d&apos;événements enregistré</translation>
    </message>
    <message>
        <source>Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)</source>
        <translation>Données de module et journaux d&apos;événements (*.json *.txt);;Données de module (*.json);;Journaux d&apos;événements enregistrés (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language name (the control compares it exactly, e.g. KOREAN):</source>
        <translation>Nom de la langue (le contrôle le compare exactement, p. ex. KOREAN) :</translation>
    </message>
    <message>
        <source>About Orvo Panel</source>
        <translation>À propos d&apos;Orvo Panel</translation>
    </message>
    <message>
        <source>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the diagnostic control, serves a controller module&apos;s data from a module-data file, and gives the control its help service.</source>
        <translation>Le panneau hôte de référence de la visionneuse du tampon de diagnostic Orvo. Il intègre le contrôle de diagnostic, sert les données d&apos;un module de contrôleur à partir d&apos;un fichier de données de module et fournit au contrôle son service d&apos;aide.</translation>
    </message>
    <message>
        <source>The module data stays loaded: %1</source>
        <translation>Les données de module restent chargées : %1</translation>
    </message>
    <message>
        <source>Extended access</source>
        <translation>Accès étendu</translation>
    </message>
    <message>
        <source>Standard access</source>
        <translation>Accès standard</translation>
    </message>
    <message>
        <source>The module data offers no %1 data object with event-text languages; the list stays empty.</source>
        <translation>Les données de module n&apos;offrent aucun objet de données %1 avec des langues de textes d&apos;événements ; la liste reste vide.</translation>
    </message>
    <message>
        <source>No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.</source>
        <translation>Aucun texte d&apos;événement en %1 : les données de module offrent %2 et aucune langue de repli ; la liste reste vide.</translation>
    </message>
</context>
<context>
    <name>ExportBytes</name>
    <message>
        <source>There is nothing to export: the list is empty.</source>
        <translation>Il n&apos;y a rien à exporter : la liste est vide.</translation>
    </message>
    <message>
        <source>No temporary folder for the event log can be made.</source>
        <translation>Aucun dossier temporaire ne peut être créé pour le journal d&apos;événements.</translation>
    </message>
    <message>
        <source>The control did not save its event log.</source>
        <translation>Le contrôle n&apos;a pas enregistré son journal d&apos;événements.</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>general help on the diagnostic buffer</source>
        <translation>aide générale sur le tampon de diagnostic</translation>
    </message>
    <message>
        <source>help on an event that this module&apos;s buffer does not hold</source>
        <translation>aide sur un événement que le tampon de ce module ne contient pas</translation>
    </message>
    <message>
        <source>help on event %1</source>
        <translation>aide sur l&apos;événement %1</translation>
    </message>
</context>
</TS>
