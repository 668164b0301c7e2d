// The physical block's identification, diagnosis, certification, factory
// reset and text parameters: fixed attributes, read and write without any
// access condition where writable, always valid.
#include "items/rules/item_macros.h"

namespace rows {

// Shifts an unsigned 1 so that Bit(31) gives 0x80000000 without overflowing a signed int; number
// must lie in 0..31, since a shift of 32 or more is undefined. Example: Bit(24) = 0x01000000 and
// Bit(7) = 0x00000080.
constexpr DDLong Bit(int number) { return DDLong(1u << number); }

// The entries of the diagnosis word, in the order the variables add them.
constexpr BitEnumeratorRow kStatusOk = {0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK"};
// Bit 24, value 0x01000000, the lowest bit of the word's most significant byte. The adjacent
// literals join into one string, English first and each further language after its |xx| marker. A
// dropped space or marker at a literal boundary would run two languages together.
constexpr BitEnumeratorRow kElectronicsFailure = {Bit(24), "Hardware failure electronics."
                                                           "  |de|Hardware-Fehler Elektronik."
                                                           "  |fr|Erreur du matériel, électronique"
                                                           "  |it|Errore elettronica hardware."
                                                           "  |es|Error electrónica del hardware."};
// Bit 25, value 0x02000000, in the same top byte as the electronics failure bit.
constexpr BitEnumeratorRow kMechanicsFailure = {Bit(25), "Hardware failure mechanics."
                                                         "  |de|Hardware-Fehler Mechanik."
                                                         "  |fr|Erreur du matériel, mécanique"
                                                         "  |it|Errore meccanica hardware."
                                                         "   |es|Error mecánica del hardware."};
// Bit 26, value 0x04000000; the motor and electronics temperature bits sit next to each other, so
// both can be set at once.
constexpr BitEnumeratorRow kMotorTemperatureTooHigh = {Bit(26), "Motor temperature too high."
                                                                "  |de|Motortemperatur zu hoch."
                                                                "  |fr|Température moteur trop élevée"
                                                                "  |it|Temperatura motore troppo elevata."
                                                                "  |es|Temperatura excesiva del motor."};
// Bit 27, value 0x08000000.
constexpr BitEnumeratorRow kElectronicsTemperatureTooHigh = {Bit(27), "Electronics temperature too high."
                                                                      "  |de|Elektroniktemperatur zu hoch."
                                                                      "  |fr|Température électronique trop élevée"
                                                                      "  |it|Temperatura della parte elettronica troppo elevata."
                                                                      "  |es|Temperatura excesiva del sistema electrónico."};
// Bit 28, value 0x10000000.
constexpr BitEnumeratorRow kMemoryChecksumError = {Bit(28), "Memory checksum error."
                                                            "  |de|Speicher Prüfsummenfehler."
                                                            "  |fr|Erreur de total de contrôle mémoire."
                                                            "  |it|Errore cumulativo del controllo della memoria."
                                                            "  |es|Error de suma de control de la memoria."};
// Bit 29, value 0x20000000. Unlike most rows this one passes a second text after the label; it
// repeats the Spanish part of the label.
constexpr BitEnumeratorRow kMeasurementFailure = {Bit(29), "Failure in measurement."
                                                           "  |de|Fehler in Meßwerterfassung."
                                                           "  |fr|Erreur de mesure"
                                                           "  |it|Errore di acquisizione valori di misura."
                                                           "  |es|Error de medición.",
                                                           "  |es|Error de medición. "};
// Bit 30, value 0x40000000.
constexpr BitEnumeratorRow kDeviceNotInitialized = {Bit(30), "Device not initialized."
                                                             "  |de|Gerät nicht initialisiert."
                                                             "  |fr|Appareil non initialisé"
                                                             "  |it|Apparecchio non inizializzato."
                                                             "  |es|Aparato no inicializado."};
// Bit 31, value 0x80000000, the top bit of the four-byte word, reached only because Bit shifts in
// unsigned. A second text follows the label, holding the Italian and Spanish texts again.
constexpr BitEnumeratorRow kSelfCalibrationFailed = {Bit(31), "Selfcalibration failed."
                                                              "  |de|Selbstabgleich fehlerhaft."
                                                              "  |fr|Autocalibrage erroné"
                                                              "  |it|Autocompensazione errata."
                                                              "  |es|Error en la autocompensación. ",
                                                              "  |it|Autocompensazione errata.  |es|Error en la autocompensación."};
// Bit 16, value 0x00010000, the lowest bit of the word's second byte from the top; bits 16 to 23
// fill that byte as bits 24 to 31 fill the top one.
constexpr BitEnumeratorRow kZeroPointError = {Bit(16), "Zero point error (limit position)."
                                                       "  |de|Nullpunktfehler (Endlage)."
                                                       "  |fr|Erreur de point zéro (fin de course)"
                                                       "  |it|Errore punto zero (finecorsa)."
                                                       "  |es|Error límite punto cero (posición final)."};
// Bit 17, value 0x00020000.
constexpr BitEnumeratorRow kPowerSupplyFailed = {Bit(17), "Power supply failed."
                                                          "  |de|Keine Hilfsenergie."
                                                          "  |fr|Pas d'énergie auxiliaire"
                                                          "  |it|Nessuna energia ausiliaria."
                                                          "  |es|Fallo en la fuente de energía."};
// Bit 18, value 0x00040000; a second text after the label repeats the Spanish part.
constexpr BitEnumeratorRow kConfigurationInvalid = {Bit(18), "Configuration not valid."
                                                             "  |de|Konfiguration ungültig."
                                                             "  |fr|Configuration non valide"
                                                             "  |it|Configurazione non valida."
                                                             "  |es|Configuración no válida.",
                                                             "  |es|Configuración no válida. "};
// Bit 19, value 0x00080000; its second text is the Spanish part again.
constexpr BitEnumeratorRow kWarmStartCarriedOut = {Bit(19), "New start-up (warm startup) carried out."
                                                            "  |de|Wiederanlauf (Warmstart) ausgeführt."
                                                            "  |fr|Redémarrage (à chaud) effectué"
                                                            "  |it|Riavviamento (avviamento a caldo) eseguito."
                                                            "  |es|Ejecutado reinicio (arranque en caliente) ",
                                                            "  |es|Ejecutado reinicio (arranque en caliente)"};
// Bit 20, value 0x00100000. The warm start and cold start entries are separate bits, so a reader
// may see both set in one value.
constexpr BitEnumeratorRow kColdStartCarriedOut = {Bit(20), "Restart (cold startup) carried out."
                                                            "  |de|Neuanlauf (Kaltstart) ausgeführt."
                                                            "  |fr|Redémarrage (à froid) effectué"
                                                            "  |it|Nuovo avviamento (avviamento a freddo) eseguito."
                                                            "  |es|Ejecutado reinicio (arranque en frío)"};
// Bit 21, value 0x00200000.
constexpr BitEnumeratorRow kMaintenanceRequired = {Bit(21), "Maintenance required."
                                                            "  |de|Wartung erforderlich."
                                                            "  |fr|Maintenance nécessaire"
                                                            "  |it|Manutenzione necessaria."
                                                            "  |es|Requiere mantenimiento."};
// Bit 22, value 0x00400000.
constexpr BitEnumeratorRow kCharacterizationInvalid = {Bit(22), "Characterization invalid."
                                                                "  |de|Kennlinie ungültig."
                                                                "  |fr|Caractéristique non valide"
                                                                "  |it|Curva caratteristica non valida."
                                                                "  |es|Curva característica no válida. "};
// Bit 23, value 0x00800000, the last of the 16 bits from 16 to 31. Its second text spells out when
// the bit appears: during cyclic operation after the ident number was changed acyclically.
constexpr BitEnumeratorRow kIdentNumberViolation = {Bit(23), "Ident Number Violation."
                                                             "  |de|Verletzung der Identnummer."
                                                             "  |fr|Violation du numéro d'identification"
                                                             "  |it|Violazione del numero ID."
                                                             "  |es|Violación del n° de identificación.",
                                                             "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly."
                                                             "  |de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer azyklisch geändert wurde."
                                                             "  |fr|Violation du numéro d'identification : message en fonctionnement   cyclique  si le numéro d'identification acyclique a été modifié."
                                                             "   |it|Violazione del numero ID: segnalazione con funzionamento ciclico,   se il numero ID è stato modificato con un comando aciclico."
                                                             "  |es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico cuando el n° de identificación cambia acíclicamente."};
// Bit 7, value 0x00000080, the only entry below bit 16, so the diagnosis word uses one bit of its
// lowest byte. Example: a word of 0x01000080 decodes to this entry plus the electronics failure
// entry.
constexpr BitEnumeratorRow kMoreInformationAvailable = {Bit(7), "More information available."
                                                                "  |de|Weitere Informationen verfügbar."
                                                                "  |fr|Informations supplémentaires disponibles"
                                                                "  |it|Ulteriori informazioni disponibili."
                                                                "  |es|Más información disponible."};

// Two-byte read-only enumeration whose one enumerator has value 17, the same as the default, so
// the default value always has a text to show. Because the row is read-only the host cannot select
// another value.
constexpr VariableRow phys_device_man_id = {
    .label = "Manufacturer"
             "  |de|Hersteller"
             "  |fr|Constructeur"
             "  |it|Costruttore"
             "  |es|Fabricante",
    .help = "References a specific manufacturer, which is usually a company name,   that is responsible for the manufacture of this Field Device."
            "  |de|Kennzeichnet eindeutig den Hersteller des Feldgerätes. Üblicherweise   der Name der Firma, die das entsprechende Feldgerät herstellt."
            "  |fr|Spécifie clairement le constructeur de l'appareil de terrain, généralement   le nom de la société qui fabrique l'appareil de terrain."
            "  |it|Contrassegna univocamente il costruttore dell'apparecchio di campo.   Si tratta di solito del nome della ditta costruttrice di tali apparecchi."
            "  |es|Identifica a un fabricante específico que es por lo general la razón   social de una empresa productora del aparato de campo respectivo. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(17),
             .maxEnumIndex = 0,
             .enumerators = {
                 {17, "Varnholm"}}},
};

// A 16-byte read-only string with no default, so its content comes from the device. The read-only
// handling matches the help text's claim that the host cannot change it.
constexpr VariableRow phys_device_ser_num = {
    .label = "Device Serial Num"
             "  |de|Geräte-Seriennummer"
             "  |fr|Numéro de série de l'appareil"
             "  |it|Numero di serie dell'apparecchio"
             "  |es|Número de serie del aparato",
    .help = "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host."
            "  |de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht   vom Anwender verändert werden."
            "  |fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc   pas être modifié par l'utilisateur."
            "  |it|Denomina univocamente l'apparecchio di campo. Questo numero non è   quindi modificabile dall'utente"
            "  |es|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado   por el usuario. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 16},
};

// A four-byte bit enumeration over all 18 entries above, status OK first. The default 0 matches
// kStatusOk's value, so a fresh word reads as status OK; any set bit adds its entry. Example:
// 0x00280000 is bits 19 and 21, warm start carried out and maintenance required. It is marked
// dynamic and read-only, as is the diagnosis extension, while the two masks are contained only.
constexpr VariableRow phys_diagnosis = {
    .label = "Diagnosis"
             "  |de|Diagnose"
             "  |fr|Diagnostic de l'appareil"
             "   |it|Stato del dispositivo"
             "  |es|Estado del aparato",
    .help = "Detailed status information about the field device's operating condition.   Health of device (not process)."
            "  |de|Gerätestatus: Betriebszustand des Gerätes. Zustand des Gerätes (nicht Prozeß)."
            "  |fr|Etat de fonctionnement de l'appareil. Etat de l'appareil (sans processus)."
            "  |it|Stato di esercizio del dispositivo. Stato del dispositivo ( non del   processo)."
            "  |es|Status del aparato: estado operativo del aparato. Estado del aparato   (no del proceso).",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 4,
             .defaultValue = Int(0),
             .maxBitEnumIndex = 0,
             .bitEnumerators = {kStatusOk, kElectronicsFailure, kMechanicsFailure,
                                kMotorTemperatureTooHigh, kElectronicsTemperatureTooHigh, kMemoryChecksumError,
                                kMeasurementFailure, kDeviceNotInitialized, kSelfCalibrationFailed,
                                kZeroPointError, kPowerSupplyFailed, kConfigurationInvalid,
                                kWarmStartCarriedOut, kColdStartCarriedOut, kMaintenanceRequired,
                                kCharacterizationInvalid, kIdentNumberViolation, kMoreInformationAvailable}},
};

// Lists the same bit entries as the diagnosis word except kStatusOk, whose value 0 cannot mark a
// supported bit. A set bit here means the matching diagnosis bit is supported; for example
// 0x80000080 declares self-calibration and more information only. Unlike the diagnosis word it
// gives no default, and its maximum bit-enumerator index is Bit(31), not 0.
constexpr VariableRow phys_diagnosis_mask = {
    .label = "Diagnosis Mask"
             "   |de|Diagnosemaske"
             "  |fr|Masque de diagnostic"
             "  |it|Maschera di diagnostica"
             "  |es|Máscara de diagnóstico",
    .help = "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported."
            "  |de|Definition der vom Gerät unterstützten Diagnose-Informationsbits.   0 = nicht unterstützt, 1 = unterstützt."
            "  |fr|Définition des bits d'information de diagnostic pris en charge par   l'appareil. 0 = non pris en charge, 1 = pris en charge."
            "  |it|Definisce i bits di informazione di diagnostica supportati dal dispositivo.   0 = non supportato, 1 = supportato."
            "  |es|Definición de los bits de información de diagnóstico soportados por   el aparato. 0 = no soportado, 1= soportado.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 4,
             .maxBitEnumIndex = Bit(31),
             .bitEnumerators = {kElectronicsFailure, kMechanicsFailure, kMotorTemperatureTooHigh,
                                kElectronicsTemperatureTooHigh, kMemoryChecksumError, kMeasurementFailure,
                                kDeviceNotInitialized, kSelfCalibrationFailed, kZeroPointError,
                                kPowerSupplyFailed, kConfigurationInvalid, kWarmStartCarriedOut,
                                kColdStartCarriedOut, kMaintenanceRequired, kCharacterizationInvalid,
                                kIdentNumberViolation, kMoreInformationAvailable}},
};

// The extension is a six-byte string even though its help calls it bit-coded, so no bit texts are
// attached. Any decoding of its bits happens outside this row.
constexpr VariableRow phys_diagnosis_extension = {
    .label = "Diagnosis Extension"
             "  |de|Erweiterter Diagnose"
             "  |fr|Diagnostic étendu"
             "  |it|Ulteriori comunicazioni di errore"
             "  |es|Estado detallado del aparato",
    .help = "additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message possible at once."
            "  |de|Zusätzliche herstellerspezifische Information des Gerätes, bitweise   kodiert. Es können mehr als ein Bit gesetzt sein."
            "  |fr|Information supplémentaire spécifique au fabricant, codée bit par   bit. Il est possible de mettre à 1 plus d'un bit."
            "  |it|Informazione supplementare specifica del costruttore, codificata   secondo bit. Può essere impostato più di un bit."
            "  |es|Informaciones adicionales específicas del fabricante sobre el aparato,   codificadas bit a bit. Puede haber más de un bit activado.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 6},
};

// Same six-byte string shape as the extension, so each extension bit has a matching mask bit at
// the same position. Read-only and, unlike the extension, not dynamic.
constexpr VariableRow phys_diagnosis_extension_mask = {
    .label = "Extended Diagnosis Mask"
             "  |de|Erweiterte Diagnosemaske"
             "  |fr|Masque de diagnostic étendu"
             "  |it|Maschera dettagliata di diagnostica"
             "   |es|Máscara detallada de diagnóstico",
    .help = "Definition of supported Diagnosis extension bits."
            "  |de|Definition der unterstützten Bits des erweiterten Diagnose."
            "  |fr|Définition des bits pris en charge de l'état étendu de l'appareil."
            "  |it|Definisce i bit supportati dall'apparecchio"
            "  |es|Definición de los bits soportados por el diagnóstico detallado. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 6},
};

// A read-only 32-byte string whose default is a fixed text naming the certifications; the device
// may report another value.
constexpr VariableRow phys_device_certification = {
    .label = "Device Certification"
             "  |de|Zertifikation Gerät"
             "  |fr|Certification appareil"
             "  |it|Certificato apparecchio"
             "  |es|Certificación del aparato",
    .help = "Certification of the device."
            "  |de|Zertifikation des Gerätes."
            "  |fr|Certification de l'appareil."
            "  |it|Certificato dell'apparecchio"
            "  |es|Certificación del aparato.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 32, .defaultValue = Text("CE,NE21, Exmarking see plate")},
};

// The only writable enumeration here besides local operation; two bytes, so values up to 65535
// fit, 2712 among them. The default 0, "No function", is the first enumerator. Only the four
// listed values have texts: 1 for factory reset, 2506 for warm start and 2712 to reset the
// address. The Italian label has "d" for "di", both here and in enumerator 1.
constexpr VariableRow phys_factory_reset = {
    .label = "Factory Reset"
             "  |de|Rücksetzen in Auslieferzustand"
             "  |fr|Remise à l'état de livraison"
             "  |it|Reset allo stato d fornitura"
             "  |es|Reposición al estado original de suministro",
    .help = "Command for setting device for default value."
            "  |de|Befehl, um das Geräte auf seine Werkseinstellungen zurückzusetzen."
            "  |fr|Commande permettant de remettre l'appareil aux valeurs réglées en usine."
            "  |it|Comando per portare l'apparecchio nella sua configurazione di fabbrica."
            "  |es|Comando para reponer el aparato a la configuración ajustada de fábrica. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .enumerators = {
                 {0, "No function"
                    "  |de|Keine Funktion"
                    "  |fr|Sans fonction"
                    "  |it|Nessuna"
                    "  |es|Ninguna"},
                 {1, "Factory Reset"
                    "  |de|Rücksetzen in Auslieferzustand"
                    "  |fr|Remise à l'état de livraison"
                    "  |it|Reset allo stato d fornitura"
                    "  |es|Reposición al estado original de suministro"},
                 {2506, "Warm start"
                       "  |de|Warmstart"
                       "  |fr|Démarrage à chaud"
                       "  |it|Avvio a caldo"
                       "  |es|Arranque en caliente"},
                 {2712, "Reset Address to '126'"
                       "  |de|Rücksetzen der Adresse auf '126'"
                       "  |fr|Remise de l'adresse à '126'"
                       "  |it|Riportare l'indirizzo su '126'"
                       "  |es|Reponer dirección a '126'"}}},
};

// Free 32-byte text, writable, defaulting to an empty string; its help text and size match the
// message row except for one word in the English help.
constexpr VariableRow phys_descriptor = {
    .label = "Descriptor"
             "  |de|Beschreibung"
             "  |fr|Description"
             "  |it|Descrizione"
             "  |es|Descripción",
    .help = "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use."
            "  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung."
            "  |fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée."
            "  |it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo."
            "  |es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_STRING, .size = 32, .defaultValue = Text("")},
};

// A second free 32-byte writable text with an empty default, separate from the descriptor so the
// two can hold different content.
constexpr VariableRow phys_message = {
    .label = "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje",
    .help = "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no recommended use."
            "  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung."
            "  |fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée."
            "  |it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo."
            "  |es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_STRING, .size = 32, .defaultValue = Text("")},
};

// The installation date is a writable 16-byte plain string, not a date type, so the row shapes no
// format; the default is a fixed text.
constexpr VariableRow phys_install_date = {
    .label = "Installation Date"
             "  |de|Einbaudatum"
             "  |fr|Date d'installation"
             "  |it|Data di installazione"
             "  |es|Fecha de montaje",
    .help = "Date, on which the device was installed."
            "  |de|Datum, an dem das Gerät eingebaut wurde."
            "  |fr|Date d'installation de l'appareil"
            "  |it|Data in cui l'apparecchio è stato installato."
            "  |es|Fecha en que fue montado el aparato.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text("01.10.1998")},
};

// One-byte enumeration with default 1, so local operation starts enabled. The help text describes
// local operation switching on after more than 30 seconds without communication. This row only
// stores and names the setting; the timeout is not in it.
constexpr VariableRow phys_local_operation_enable = {
    .label = "Local Operation"
             "  |de|Lokale Bedienung"
             "  |fr|Commande locale"
             "  |it|Comando locale"
             "  |es|Manejo local",
    .help = "If communication fails for a time greater 30 sec, local operation   will be enabled automatically."
            "  |de|Lokale Bedienung wird automatisch eingeschaltet, wenn nach mehr als   30 Sek. keine Kommunikation aufgebaut werden kann."
            "  |fr|La commande locale est activée automatiquement si aucune communication   ne peut être établie dans un délai supérieur à 30 secondes."
            "  |it|Il comando locale viene acceso automaticamente se, trascorsi più   di 30 secondi, non può essere instaurata alcuna comunicazione."
            "  |es|El manejo local se habilita automáticamente cuando la comunicación   falla por un periodo mayor de 30 segundos. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(1),
             .maxEnumIndex = 0,
             .enumerators = {
                 {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"},
                 {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"}}},
};

}  // namespace rows

// Each call takes the bare name of one row from the rows namespace above, one call per row, and
// the twelve rows appear in the same order they are declared. When adding or renaming a row, keep
// this list in step.
DD_VARIABLE_FROM_ROW(phys_device_man_id)
DD_VARIABLE_FROM_ROW(phys_device_ser_num)
DD_VARIABLE_FROM_ROW(phys_diagnosis)
DD_VARIABLE_FROM_ROW(phys_diagnosis_mask)
DD_VARIABLE_FROM_ROW(phys_diagnosis_extension)
DD_VARIABLE_FROM_ROW(phys_diagnosis_extension_mask)
DD_VARIABLE_FROM_ROW(phys_device_certification)
DD_VARIABLE_FROM_ROW(phys_factory_reset)
DD_VARIABLE_FROM_ROW(phys_descriptor)
DD_VARIABLE_FROM_ROW(phys_message)
DD_VARIABLE_FROM_ROW(phys_install_date)
DD_VARIABLE_FROM_ROW(phys_local_operation_enable)
