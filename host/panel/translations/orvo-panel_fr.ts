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
        <source>The preferences cannot be saved in %1: %2</source>
        <translation>Les préférences ne peuvent pas être enregistrées dans %1 : %2</translation>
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
<context>
    <name>CListFilterTexts</name>
    <message>
        <source>Event IDs are hexadecimal, up to 8 digits, separated by commas: %1</source>
        <translation>Les ID d&apos;événement sont hexadécimaux, 8 chiffres au plus, séparés par des virgules : %1</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>État inconnu : %1</translation>
    </message>
    <message>
        <source>From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Du : écrire un moment sous la forme YYYY-MM-DD[Thh:mm[:ss[.mmm]]], pas %1</translation>
    </message>
    <message>
        <source>To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not %1</source>
        <translation>Au : écrire un moment sous la forme YYYY-MM-DD[Thh:mm[:ss[.mmm]]], pas %1</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>texte « %1 »</translation>
    </message>
    <message>
        <source>event ID %1</source>
        <translation>ID d&apos;événement %1</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>entrant</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>sortant</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>erreur interne</translation>
    </message>
    <message>
        <source>external error</source>
        <translation>erreur externe</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>jusqu&apos;au %1</translation>
    </message>
</context>
<context>
    <name>CFilterBar</name>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>Event &amp;ID:</source>
        <translation>&amp;ID d&apos;événement :</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>External error</source>
        <translation>Erreur externe</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CRatesStrip</name>
    <message>
        <source>Alarms (internal or external error)</source>
        <translation>Alarmes (erreur interne ou externe)</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>Autres événements</translation>
    </message>
    <message>
        <source>Flood</source>
        <translation>Avalanche</translation>
    </message>
    <message>
        <source>%1 to %2: %3 events, %4 of them alarms</source>
        <translation>%1 à %2 : %3 événements, dont %4 alarmes</translation>
    </message>
    <message>
        <source>%1 min per bar</source>
        <translation>%1 min par barre</translation>
    </message>
    <message>
        <source>%1 h per bar</source>
        <translation>%1 h par barre</translation>
    </message>
</context>
<context>
    <name>CBufferViews</name>
    <message>
        <source>No. %1 is No. %2 of the whole buffer</source>
        <translation>Le n° %1 est le n° %2 du tampon entier</translation>
    </message>
    <message>
        <source>Conditions timeline</source>
        <translation>Chronologie des conditions</translation>
    </message>
    <message>
        <source>Alarm figures</source>
        <translation>Indicateurs d&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Conditions timeline</source>
        <translation>&amp;Chronologie des conditions</translation>
    </message>
    <message>
        <source>Alarm &amp;figures</source>
        <translation>&amp;Indicateurs d&apos;alarme</translation>
    </message>
    <message>
        <source>&amp;Save view as...</source>
        <translation>&amp;Enregistrer la vue sous...</translation>
    </message>
    <message>
        <source>&amp;Delete view</source>
        <translation>&amp;Supprimer une vue</translation>
    </message>
    <message>
        <source>Save view</source>
        <translation>Enregistrer la vue</translation>
    </message>
    <message>
        <source>Name of the view:</source>
        <translation>Nom de la vue :</translation>
    </message>
    <message>
        <source>F&amp;ilter...</source>
        <translation>F&amp;iltrer...</translation>
    </message>
    <message>
        <source>Show all &amp;entries</source>
        <translation>Afficher toutes les &amp;entrées</translation>
    </message>
    <message>
        <source>&amp;Rates strip</source>
        <translation>Bande des &amp;taux</translation>
    </message>
    <message>
        <source>Sa&amp;ved views</source>
        <translation>&amp;Vues enregistrées</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>%1 of %2 entries: %3</source>
        <translation>%1 sur %2 entrées : %3</translation>
    </message>
    <message>
        <source>There is no saved view named %1.</source>
        <translation>Il n&apos;y a pas de vue enregistrée nommée %1.</translation>
    </message>
</context>
<context>
    <name>CConditionsTimeline</name>
    <message>
        <source>Alarm condition (error flag)</source>
        <translation>Condition d&apos;alarme (indicateur d&apos;erreur)</translation>
    </message>
    <message>
        <source>Other condition</source>
        <translation>Autre condition</translation>
    </message>
    <message>
        <source>Active to the buffer&apos;s end</source>
        <translation>Active jusqu&apos;à la fin du tampon</translation>
    </message>
    <message>
        <source>Unpaired outgoing entry</source>
        <translation>Entrée sortante sans partenaire</translation>
    </message>
</context>
<context>
    <name>CAlarmFiguresView</name>
    <message>
        <source>Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), EEMUA 191.</source>
        <translation>Alarmes : les entrées entrantes avec une erreur interne ou externe. Références : ISA-18.2 (IEC 62682), EEMUA 191.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>within</source>
        <translation>respecté</translation>
    </message>
    <message>
        <source>above</source>
        <translation>dépassé</translation>
    </message>
    <message>
        <source>Top %1: %2</source>
        <translation>N° %1 : %2</translation>
    </message>
    <message>
        <source>alarms: %1, %2 %</source>
        <translation>alarmes : %1, %2 %</translation>
    </message>
</context>
<context>
    <name>AlarmFigures</name>
    <message>
        <source>alarms</source>
        <translation>alarmes</translation>
    </message>
    <message>
        <source>first</source>
        <translation>première</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernière</translation>
    </message>
    <message>
        <source>span in minutes</source>
        <translation>durée en minutes</translation>
    </message>
    <message>
        <source>average per 10 minutes</source>
        <translation>moyenne par 10 minutes</translation>
    </message>
    <message>
        <source>average per hour</source>
        <translation>moyenne par heure</translation>
    </message>
    <message>
        <source>average per day</source>
        <translation>moyenne par jour</translation>
    </message>
    <message>
        <source>10-minute intervals</source>
        <translation>intervalles de 10 minutes</translation>
    </message>
    <message>
        <source>peak in one interval</source>
        <translation>pic dans un intervalle</translation>
    </message>
    <message>
        <source>intervals over 10 alarms</source>
        <translation>intervalles de plus de 10 alarmes</translation>
    </message>
    <message>
        <source>peak in any 10 minutes</source>
        <translation>pic sur 10 minutes quelconques</translation>
    </message>
    <message>
        <source>floods</source>
        <translation>avalanches</translation>
    </message>
    <message>
        <source>time in flood</source>
        <translation>temps en avalanche</translation>
    </message>
    <message>
        <source>chattering</source>
        <translation>alarmes répétitives</translation>
    </message>
    <message>
        <source>fleeting (under %1 ms)</source>
        <translation>fugaces (moins de %1 ms)</translation>
    </message>
    <message>
        <source>stale (over 24 hours)</source>
        <translation>persistantes (plus de 24 heures)</translation>
    </message>
    <message>
        <source>standing</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>top ten share</source>
        <translation>part des dix premières</translation>
    </message>
    <message>
        <source>up to 1 very likely acceptable, 2 the most manageable</source>
        <translation>jusqu&apos;à 1 très probablement acceptable, 2 au plus gérable</translation>
    </message>
    <message>
        <source>up to 6 very likely acceptable, 12 the most manageable</source>
        <translation>jusqu&apos;à 6 très probablement acceptable, 12 au plus gérable</translation>
    </message>
    <message>
        <source>up to 150 very likely acceptable, 300 the most manageable</source>
        <translation>jusqu&apos;à 150 très probablement acceptable, 300 au plus gérable</translation>
    </message>
    <message>
        <source>at most 10</source>
        <translation>10 au plus</translation>
    </message>
    <message>
        <source>under 1 %</source>
        <translation>moins de 1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>a small share, about 1 % to 5 % at most</source>
        <translation>une faible part, environ 1 % à 5 % au plus</translation>
    </message>
</context>
</TS>
