// The labels and help texts of the standard profile parameters that every
// block of the device repeats word for word: the block object record, the
// static revision, strategy, alert key, the mode parameters, the alarm sums and
// the engineering unit.
#pragma once

// Every item source compiles its texts to Windows-1252, one byte per character.
static_assert(sizeof("é") == 2, "include the block parameter texts from item sources only");

// Pairs an item's label with its help. Both are pointers to string literals, so they stay valid
// for the whole program, are never freed, and a value of this type copies as two pointers.
struct ItemTexts {
    // One string that holds all language segments. The English text comes first without a tag.
    // Each further language follows two spaces and its tag between bars, in the order de, fr, it,
    // es where present. Adjacent literals join at compile time into this one string.
    const char* label;
    // Laid out like the label. Runs of several spaces inside a segment are part of the string and
    // reach the library as they stand.
    const char* help;
};

// As an inline constexpr variable, it is one object shared by every item source that includes this
// header, so every item that uses it shows identical texts. Both strings carry all five segments,
// and the accented letters in them are single bytes under the encoding that the static_assert
// checks.
inline constexpr ItemTexts kBlockReserve = {
    .label = "Reserved Profile Parameter"
             "  |de|Reservierter Profilparameter"
             "  |fr|Paramètre de profil réservé"
             "  |it|Parametro di profilo riservato"
             "  |es|Parámetro de perfil reservado",
    .help = "Parameter is reserved and contains no relevant data."
            "  |de|Parameter ist reserviert und enthält keine relevanten Daten."
            "  |fr|Le paramètre est réservé et ne contient pas de données importantes."
            "  |it|Questo parametro è riservato e non contiene dati di rilievo"
            "  |es|El parámetro está reservado y no contiene datos relevantes."};

// Label and help each carry all five languages. Every segment here is plain ASCII, so these
// strings come out the same whatever single-byte encoding an item source uses.
inline constexpr ItemTexts kBlockObject = {
    .label = "Block Object"
             "  |de|Blockobjekt"
             "  |fr|Objet bloc"
             "  |it|Oggetto blocco"
             "  |es|Objeto bloque",
    .help = "Type of related block."
            "  |de|Typ des entsprechenden Blocks."
            "  |fr|Type du bloc correspondant."
            "  |it|Tipo del relativo blocco."
            "  |es|Tipo del respectivo bloque"};

// Each help segment is a single literal. Its letters such as é, È and ó depend on the item
// sources' one-byte encoding, so a segment's byte count equals its character count.
inline constexpr ItemTexts kBlockDdReference = {
    .label = "DD Reference"
             "  |de|DD-Referenz"
             "  |fr|Référence DD"
             "  |it|Referenza DD"
             "  |es|Referencia DD",
    .help = "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description."
            "  |de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen."
            "  |fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil."
            "  |it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description."
            "  |es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato"};

// The longest help among these texts, one literal per language. The Spanish help segment repeats
// the label before its description; the other segments start directly with the description.
inline constexpr ItemTexts kBlockDdRevision = {
    .label = "DD Revision"
             "  |de|DD-Revision"
             "  |fr|Révision DD"
             "  |it|Revisione DD"
             "  |es|Revisión DD ",
    .help = "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host."
            "  |de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich."
            "  |fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil."
            "  |it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision)."
            "   |es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host."};

// The label is one literal with all five segments inline. The two spaces before each tag match the
// entries split over several literals, so the joined strings follow the same layout either way.
inline constexpr ItemTexts kBlockProfile = {
    .label = "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
    .help = "Class and term of the profile associated with the block."
            "  |de|Klasse und Bezeichnung des zum Block gehörenden Profils."
            "  |fr|Catégorie et désignation du profil associé au bloc."
            "  |it|Classe e denominazione del profilo appartenente al blocco."
            "  |es|Clase y denominación del perfil asociado al bloque."};

// All five segments are present in both strings. The help describes the revision number of the
// block's profile, the same item whose values the block header's revision enumeration lists.
inline constexpr ItemTexts kBlockProfileRevision = {
    .label = "Profile Revision"
             "  |de|Profil-Revision"
             "  |fr|Révision de profil"
             "  |it|Versione profilo"
             "  |es|Versión del perfil",
    .help = "Revision number of the profile relating to the block."
            "  |de|Revisionsnummer des Blockprofils."
            "  |fr|Numéro de révision du profil de bloc."
            "  |it|Versione del profilo blocco"
            "  |es|Versión del perfil referido al bloque."};

// Although labelled Execution Time, its help says in every segment that the parameter is reserved
// for future use and holds no relevant data. It carries the same message as kBlockReserve but is a
// separate object with its own label.
inline constexpr ItemTexts kBlockExecutionTime = {
    .label = "Execution Time"
             "  |de|Ausführungszeit"
             "  |fr|Temps d'exécution"
             "  |it|Tempo di esecuzione"
             "  |es|Periodo de ejecución",
    .help = "Parameter is reserved for future use and contains no relevant data."
            "  |de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten."
            "  |fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes."
            "   |it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo."
            "  |es|Parámetro reservado para usos futuros; no contiene datos relevantes."};

// The German label segment keeps the English wording, while the French, Italian and Spanish
// segments translate it. The help names the index of the first view list.
inline constexpr ItemTexts kBlockIndexView1 = {
    .label = "Index of View_1"
             "  |de|Index of View_1"
             "  |fr|Index de visualisation_1"
             "  |it|Indice di visualizzazione_1"
             "  |es|Índice de View_1",
    .help = "The index of the View 1."
            "  |de|Index View_1: Index der Anzeigeliste 1."
            "  |fr|Index de la liste d'affichage 1."
            "  |it|Indice della lista di visualizzazione 1"
            "  |es|Indice de View_1: El índice del listado 1."};

// The help says, in all five languages, that this counts the view lists a block defines. The
// struct carries only texts, never the count itself.
inline constexpr ItemTexts kBlockNumViewLists = {
    .label = "Number of View Lists"
             "  |de|Anzahl Anzeigelisten"
             "  |fr|Nombre de listes d'affichage"
             "  |it|Numero liste di visualizzazione"
             "  |es|Número de listados de visualización",
    .help = "Number of view lists defined in a block."
            "  |de|Anzahl der Anzeigelisten die in einem Block definiert sind."
            "  |fr|Nombre de listes d'affichage définies dans un bloc."
            "  |it|Numero delle liste di visualizzazione che sono definite in un blocco."
            "  |es|Número de listados de visualización definidos en un bloque."};

// The English help says the device changes the number each time static data are written. The other
// segments say it is incremented after each parameter change. The label segments use °, one byte
// under the encoding the static_assert checks.
inline constexpr ItemTexts kStaticRevision = {
    .label = "Static Revision No."
             "  |de|Statische Rev.-Nr."
             "  |fr|N° de révision statique"
             "  |it|N° di revisione statica"
             "  |es|Revisión estática n°",
    .help = "The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter."
            "  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert."
            "  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre."
            "  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri."
            "  |es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. "};

// The label is one literal, like the profile's. The help says in every language that the block
// neither checks nor processes the value, which only serves to group blocks.
inline constexpr ItemTexts kStrategy = {
    .label = "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
    .help = "The strategy field can be used to help group blocks. These data are   not checked or processed by the block."
            "  |de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn geprüft."
            "  |fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc."
            "  |it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco."
            "  |es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o procesados por el bloque."};

// The help states the range 0 to 255 as text only; ItemTexts holds no range, so nothing here
// enforces it. Each segment describes a value the user assigns for sorting alarms and events.
inline constexpr ItemTexts kAlertKey = {
    .label = "Alert Key"
             "  |de|Alarmschlüssel"
             "  |fr|Clé d'alarme"
             "  |it|Chiave di allarme"
             "  |es|Clave de alarma",
    .help = "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block."
            "  |de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann."
            "  |fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc."
            "  |it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi generati   da un blocco."
            "  |es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. "};

// The tag carries no German label segment.
inline constexpr ItemTexts kTagDescription = {
    .label = "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
    .help = "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant."
            "  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben."
            "  |fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil."
            "  |it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto."
            "  |es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. "};

// First of the four texts for the parts of the mode parameter: target, actual, permitted and
// normal, each a separate object with its own label and help.
inline constexpr ItemTexts kTargetMode = {
    .label = "Target Mode"
             "  |de|Zielmodus"
             "  |fr|Mode cible"
             "  |it|Modo di destinazione"
             "  |es|Modo de destino",
    .help = "Defines the target mode of the block."
            "  |de|Einstellbarer Modus für den Block."
            "  |fr|Mode pouvant être défini pour un bloc."
            "  |it|Modo operativo per il blocco."
            "  |es|Modos de destino: Modo ajustable para el bloque."};

// The help explains that comparing the actual mode with the target shows whether the target was
// reached, and that the block, not the user, sets the actual mode.
inline constexpr ItemTexts kActualMode = {
    .label = "Actual Mode"
             "  |de|Aktueller Modus"
             "  |fr|Mode actuel"
             "  |it|Modo attuale"
             "  |es|Modo actual",
    .help = "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block."
            "  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt."
            "  |fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc."
            "  |it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo."
            "  |es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. "};

// The help describes the part of the mode parameter that says which modes of operation the block
// allows.
inline constexpr ItemTexts kPermittedMode = {
    .label = "Permitted Mode"
             "  |de|Erlaubter Modus"
             "  |fr|Mode autorisé"
             "  |it|Modo permesso"
             "  |es|Modo permitido",
    .help = "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block."
            "  |de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist."
            "  |fr|Cette partie du paramètre de mode indique le mode possible pour le bloc."
            "  |it|Questa parte del parametro indica il modo consentito per il gruppo."
            "  |es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible con el bloque. "};

// Its help is the longest of the four mode texts. It describes the normal mode as the desired mode
// of operation, offered to help an operator choose among the available modes.
inline constexpr ItemTexts kNormalMode = {
    .label = "Normal Mode"
             "  |de|Normalmodus"
             "  |fr|Mode normal"
             "  |it|Modo normale"
             "  |es|Modo normal",
    .help = "To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block."
            "  |de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar."
            "  |fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité."
            "  |it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato."
            "  |es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. "};

// First of the four alarm sum texts: current, unacknowledged, unreported and disabled. Their help
// follows one pattern, naming the alarm state, in capitals in the non-English segments.
inline constexpr ItemTexts kCurrentStateAlarmSum = {
    .label = "Current State Alarm Sum"
             "  |de|Aktueller Summenalarm"
             "  |fr|Etat actuel de l'alarme groupée"
             "  |it|Allarme cumulativo attuale"
             "  |es|Alarma agrupada actual",
    .help = "The alarm sum of the current alarm state."
            "  |de|Summenalarm für Alarmstatus AKTUELL."
            "  |fr|Alarme groupée pour l'état d'alarme ACTUEL"
            "  |it|Allarme cumulativo per lo stato di allarme ATTUALE"
            "  |es|La alarma agrupada para el status de alarma ACTUAL."};

// Help for the sum over alarms not yet acknowledged; all five segments are present in label and
// help.
inline constexpr ItemTexts kUnacknowledgedStateAlarmSum = {
    .label = "Unacknowledged State Alarm Sum"
             "  |de|Unquittierter Summenalarm"
             "  |fr|Alarme groupée non acquittée"
             "  |it|Allarme cumulativo non confermato"
             "  |es|Alarma agrupada sin confirmar",
    .help = "The alarm sum of the unacknowledged alarm state."
            "  |de|Summenalarm für Alarmstatus UNQUITTIERT."
            "  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE."
            "  |it|Allarme cumulativo per stato di allarme NON CONFERMATO."
            "  |es|Alarma agrupada para el status IGNORADO."};

// Help for the sum over alarms not yet reported; the French segment spells the state name without
// accents, so no byte of it depends on the encoding.
inline constexpr ItemTexts kUnreportedStateAlarmSum = {
    .label = "Unreported State Alarm Sum"
             "  |de|Ungemeldeter Summenalarm"
             "  |fr|Alarme groupée non signalée"
             "  |it|Allarme cumulativo non segnalato"
             "  |es|Alarma agrupada no declarada",
    .help = "The alarm sum of the unreported alarm state."
            "  |de|Summenalarm für Alarmstatus UNGEMELDET."
            "  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE."
            "  |it|Allarme cumulativo per stato di allarme NON SEGNALATO"
            "  |es|Alarma agrupada para el status de alarma NO DECLARADA."};

// Help for the sum over disabled alarms; the last of the four alarm sums, with the same
// five-segment layout as the others.
inline constexpr ItemTexts kDisabledStateAlarmSum = {
    .label = "Disabled State Alarm Sum"
             "  |de|Deaktivierter Summenalarm"
             "  |fr|Alarme groupée désactivée"
             "  |it|Allarme cumulativo disattivato"
             "  |es|Alarma agrupada desactivada",
    .help = "The alarm sum of the disabled alarm state."
            "  |de|Summenalarm für Alarmstatus DEAKTIVIERT."
            "  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE"
            "  |it|Allarme cumulativo per stato di allarme DISATTIVATO."
            "  |es|Alarma agrupada para el status de alarma DESACTIVADA."};

// The help of every unit selector that shows the unit of a value and its scale.
inline constexpr const char* kEngineeringUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit."
    "  |de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    "  |fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue de mesure   supérieure."
    "  |it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione."
    "  |es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, límite inferior y límite superior del rango   de medida.";

// The two entries every alarm sum offers.
inline constexpr const char* kNoAlarmText = "No Alarm"
                                            "  |de|Kein Alarm"
                                            "  |fr|Pas d'alarme"
                                            "  |it|Nessun allarme"
                                            "  |es|No alarma";

// A single string rather than an ItemTexts, so it carries no help. The German segment contains Ä,
// one byte under the encoding that the item sources use.
inline constexpr const char* kParameterModificationText = "Parameter modification"
                                                          "  |de|Parametersatz-Änderung"
                                                          "  |fr|Modification du jeu de paramètres"
                                                          "  |it|Modifica set di parametri"
                                                          "  |es|Modificación de los parámetros";
