// The ident number selector, the two write-protection inputs that the access
// conditions of the whole system read, the hardware revision and product
// designation, and the online marker that the two post-read methods set.
#include "items/physical_block/standard/write_locking_texts.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_run.h"

namespace rows {

// Read by read_phys_hardware_rev at relative index 9 and never written. The eight-character
// default fits within the size of 16. The general diagnosis page and the device identification tab
// both show it.
constexpr VariableRow phys_hardware_rev = {
    .label = "Hardware Revision"
             "  |de|Hardware-Revision"
             "  |fr|Révision matériel"
             "  |it|Versione hardware"
             "  |es|Revisión de hardware",
    .help = "Revision that corresponds to the electronics hardware of the Field Device."
            "  |de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes."
            "  |fr|Date de révision de l'électronique de l'appareil de terrain."
            "  |it|Versione della parte elettronica dell'apparecchio di campo."
            "  |es|Estado de la revisión del sistema electrónico del aparato de campo. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text("V1.00.0x")},
};

// Chooses among the ident numbers listed in its eleven enumerators. It is writable only while
// WriteAccessCondition holds, and write_phys_ident_number writes it at relative index 24. Every
// enumerator value fits the one-byte size, the largest being 255. The default 255 is the last
// enumerator, and, as in the other enumerations that have a default, maxEnumIndex is 0.
constexpr VariableRow phys_ident_number = {
    .label = "PROFIBUS Ident Number"
             "  |fr|Numéro d'indentification PROFIBUS"
             "  |it|Numero di identificazione PROFIBUS"
             "  |es|Nº de identificación PROFIBUS",
    .help = "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is able to chose one of both using this parameters."
            "  |de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen."
            "  |fr|Un des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro spécifique   au profil ou au constructeur. L'utilisateur peut choisir l'un des deux."
            "  |it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione specifici per   il profilo. Un dispositivo può essere dotato di un numero specifico   di profilo o di un numero specifico del costruttore. L'utente puó   scegliere tra i due"
            "  |es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la PNO. Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación específico   del perfil o del fabricante. El usuario puede elegir uno de ambos.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(255),
             .maxEnumIndex = 0,
             .enumerators = {{0, "Profile specific"
                                 "  |de|Profil-spezifisch"
                                 "  |fr|Spécifique au profil"
                                 "  |it|Specifico del profilo"
                                 "  |es|Específico del perfil"},
                             {1, "Manufacturer specific"
                                 "  |de|Hersteller-spezifisch"
                                 "  |fr|Spécifique au constructeur"
                                 "  |it|Specifico del costruttore"
                                 "  |es|Específico del fabricante"},
                             {2, "MANUFACT 2.0"},
                             {128, "TALVEN M1"},
                             {129, "TALVEN M2"},
                             {130, "TALVEN M3"},
                             {131, "PROF STANDARD"},
                             {132, "PROF 1AI TOT"},
                             {133, "PROF 2AI TOT"},
                             {134, "PROF 3AI TOT"},
                             {255, "AUTOMATIC"}}},
};

// The unlocked value is 2457, not 1; 0 locks writing.
constexpr VariableRow phys_write_locking = {
    .label = kWriteLockingTexts.label,
    .help = kWriteLockingTexts.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(UnlockedAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(2457),
             .maxEnumIndex = 0,
             .enumerators = {{2457, "Off  |de|Aus"},
                             {0, "On  |de|Ein"}}},
};

// The position of a hardware jumper: only ever read.
constexpr VariableRow phys_hw_write_protection = {
    .label = "HW Write Protection"
             "  |de|Hardware-Schreibschutz"
             "  |fr|Protection en écriture matérielle"
             "  |it|Protezione scrittura hardware"
             "  |es|Protección contra escritura del hardware",
    .help = "Indicates the position of a hardware jumper which protects all writeable   parameters of the device."
            "  |de|Zeigt die Position eines Hardware-Jumpers, der alle schreibbaren   Parameter des Gerätes schützt."
            "  |fr|Donne la position d'un cavalier protégeant les paramètres de l'appareil   contre l'écriture"
            "  |it|Indica la posizione di un ponte hardware che protegge tutti i parametri   scrivibili del dispositivo."
            "  |es|Muestra la posición de un puente de hardware que protege todos los   parámetros del aparato contra escritura.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .enumerators = {{1, "On  |de|Ein"},
                             {0, "Off  |de|Aus"}}},
};

// A read-only text read at relative index 11, with a default of a single space. Its postRead entry
// names post_read_phys_device_id, whose body sets isOnlineLocal to 1. The general page and the
// device tab show it beside the manufacturer id and serial number.
constexpr VariableRow phys_device_id = {
    .label = "Product designation"
             "  |de|Produktname"
             "  |fr|Nom de l'appareil"
             "  |it|Nome prodotto"
             "  |es|Nombre del aparato",
    .help = "References the type of Field Device, usually an advertised model   number, that is unique to a single manufacturer."
            "  |de|Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird."
            "  |fr|Type de l'appareil de terrain, généralement une désignation de type   connue, utilisée par un seul fabricant."
            "  |it|Indica il tipo di apparecchio di campo, si tratta di solito di una   denominazione tipologica conosciuta, che viene utilizzata solamente   da un costruttore."
            "  |es|Tipo del aparato de campo, generalmente un identificador de tipo   conocido que se utiliza por un sólo fabricante.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text(" ")},
    .postRead = {.present = true, .methods = {id::post_read_phys_device_id}},
};

// Held only in the tool; without a default its maximum index is its largest value.
constexpr VariableRow isOnlineLocal = {
    .label = "isOnlineLocal",
    .classes = {DD_CLASS_LOCAL},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 1,
             .enumerators = {{0, "No"},
                             {1, "Yes"}}},
};

// Requires online access, while post_read_HMISTATELOCKING below is offline; both run the same
// body.
constexpr MethodRow post_read_phys_device_id = {.access = DD_ACCESS_ONLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};
// Has an empty label and shares MarkOnline with the method above, so either one leaves
// isOnlineLocal at 1.
constexpr MethodRow post_read_HMISTATELOCKING = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

}  // namespace rows

// Each row becomes an item only through its line here. The two method rows need building as well
// as their bodies defined below.
DD_VARIABLE_FROM_ROW(phys_hardware_rev)
DD_VARIABLE_FROM_ROW(phys_ident_number)
DD_VARIABLE_FROM_ROW(phys_write_locking)
DD_VARIABLE_FROM_ROW(phys_hw_write_protection)
DD_VARIABLE_FROM_ROW(phys_device_id)
DD_VARIABLE_FROM_ROW(isOnlineLocal)
DD_METHOD_FROM_ROW(post_read_phys_device_id)
DD_METHOD_FROM_ROW(post_read_HMISTATELOCKING)

namespace {

// Marks that the device has been read online; nothing sets the marker back.
void MarkOnline(MethodRun& run) {
    // 1 is the Yes enumerator of isOnlineLocal. Putting it again when it is already 1 changes
    // nothing, so running both post-read methods gives the same result as running one.
    run.Context().putIntValue(run.Name(id::isOnlineLocal), 1);
    // Saves right after the put, as TagCopy does after its copy, so the marker is saved together
    // with the other values.
    run.Context().SaveValues();
}

}  // namespace

// MarkOnline has the shape of a method body, taking only the MethodRun, so it is passed as it is
// rather than wrapped in a lambda.
int CDDAttributeCalculation::MethodBody_post_read_phys_device_id(int context, CDDMethod* method, int parameter,
                                                                 bool abortFlag, IDDCalculationHost* host) {
    // context, method, parameter, abortFlag and host go to RunMethod unchanged, as in every method
    // body of these files.
    return RunMethod(*this, context, method, parameter, abortFlag, host, MarkOnline);
}

// Identical to post_read_phys_device_id apart from its access, so a change to MarkOnline changes
// both.
int CDDAttributeCalculation::MethodBody_post_read_HMISTATELOCKING(int context, CDDMethod* method, int parameter,
                                                                  bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(*this, context, method, parameter, abortFlag, host, MarkOnline);
}
