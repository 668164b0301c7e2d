// The standard entry menus and the simulation menus: entries with their
// read-only qualifiers and member texts in every access and write
// protection state, the host calls each makes (member look-ups only, and
// one reading of the write protection for the input simulation alone), the
// names the device information gives them, and the simulation unit relation.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// One expected menu entry. The defaulted equality compares the description pointer, not its text,
// which is why Entries maps texts back to the table constants.
struct Entry {
    DDLong id;
    bool readOnly = false;
    const char* description = "";  // a member entry's, from the alias collection
    bool operator==(const Entry&) const = default;
};

// The printer gtest uses for failure messages. It shows only whether a description is present, not
// its text.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.id << (entry.readOnly ? " RO" : "") << (*entry.description ? " member" : "");
}

// Shorthand for a read-only entry with no member text.
Entry RO(DDLong id) { return {id, true}; }

// These descriptions end in two spaces before the first language marker. The help texts checked in
// MemberEntriesCarryTheCollectionsHelp have no such spaces.
const char kVolumeFlow[] = "VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR";
const char kMassFlow[] = "CALC. MASS FLOW  |de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC.";
const char kFrequency[] = "VORTEX FREQUENCY  |de|VORTEX FREQUENZ|fr|FREQUENCE VORTEX|it|FREQUENZA VORTIC";

// Thirteen observed entries. Only the three member entries carry a description, and the vortex
// frequency is the only read-only one.
const std::vector<Entry> kObserved = {
    {id::trans1_volume_flow_value_vn, false, kVolumeFlow}, {id::MEASVARTEMPERATURE},
    {id::trans1_mass_flow_value_vn, false, kMassFlow},     {id::STDVOLFLOW},
    {id::MEASVARHEATFLOW},                                 {id::MEASVARDENSITY},
    {id::MEASVARSPECENTHALPY},                             {id::MEASVARCALCSATPRESS},
    {id::MEASVARZFACTOR},                                  {id::trans1_vortex_frequency_value, true, kFrequency},
    {id::MEASVARFLOWVELOCITY},                             {id::func5_TOT_total_value},
    {id::func6_TOT_total_value}};

// Puts the six display pages first, so the observe menu is the trend menu's entries after those
// pages.
std::vector<Entry> WithDisplayPages(const std::vector<Entry>& observed) {
    std::vector<Entry> entries = {{id::Page_display_func1}, {id::Page_display_func2}, {id::Page_display_func3},
                                  {id::Page_display_func4}, {id::Page_display_func5}, {id::Page_display_func6}};
    entries.insert(entries.end(), observed.begin(), observed.end());
    return entries;
}

// The host calls of one member entry: collection, member, collection again.
std::vector<std::string> MemberLookUp(const char* member) {
    // The object service is fetched again before each of the three calls.
    return {"getObjectService", "getCollection(1727)", "getObjectService",
            std::string("getCollectionMember(1727, ") + member + ")", "getObjectService", "getCollection(1727)"};
}

// The three member look-ups in entry order, 18 calls in all. Both observe menus expect exactly
// this log.
std::vector<std::string> ObservationLookUps() {
    std::vector<std::string> calls;
    for (const char* member : {"MEASVARVOLFLOW", "MEASVARMASSFLOW", "MEASVARFREQ"}) {
        const std::vector<std::string> lookUp = MemberLookUp(member);
        calls.insert(calls.end(), lookUp.begin(), lookUp.end());
    }
    return calls;
}

// The calls logged when the input simulation menu reads the write protection.
const std::vector<std::string> kWriteProtectionRead = {"getObjectService", "getVariableValue(116)"};

// A menu row. When entriesWhileProtected is empty, entries are expected in every state.
struct MenuCase {
    DDLong id;
    enumDDAccessType access;
    const char* label;
    std::vector<Entry> entries;                    // with the write protection off
    std::vector<std::string> calls;                // the host calls of one calculation
    std::vector<Entry> entriesWhileProtected = {};  // where they differ
};

const char kInputSimulationLabel[] =
    "Simulation (Measured Value)  |de|Simulation (Me\xDFwert)  |fr|Simulation (Valeur de mesure)  "
    "|it|Simulazione (valore di misura)  |es|Simulaci\xF3n (valor medido)";

// Only the input simulation row changes under protection: all four of its entries turn read-only.
// The output simulation entries are read-only in every state.
const MenuCase kMenus[] = {
    {id::DTM_online_menu, DD_ACCESS_ONLINE, "ONLINE", {{id::VN_S_Matrix}, {id::mnuVnIdent_combined}}, {}},
    {id::DTM_offline_menu, DD_ACCESS_OFFLINE, "OFFLINE",
     {{id::VN_S_Matrix_offline}, {id::mnuVnIdent_combined_offline}}, {}},
    {id::DTM_reset_menu, DD_ACCESS_ONLINE, "RESET", {{id::SUPERVISIONRST_LOCAL}, {id::phys_diagnosis}}, {}},
    {id::DTM_diagnosis_menu, DD_ACCESS_ONLINE, "Diagnosis", {{id::OnlineWindow_diagnosis}, {id::Menu_S_Alarm}}, {}},
    {id::DTM_observetrend_menu, DD_ACCESS_ONLINE, "Observe", kObserved, ObservationLookUps()},
    {id::DTM_observe_menu, DD_ACCESS_ONLINE, "Observe", WithDisplayPages(kObserved), ObservationLookUps()},
    {id::DTM_write_locking, DD_ACCESS_ONLINE,
     "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de s\xE9" "curit\xE9  |it|Chiusura di sicurezza  "
     "|es|Cierre de seguridad",
     {{id::phys_write_locking}, {id::phys_hw_write_protection}, {id::HMIACCESSCODE}, {id::HMIPRIVATECODE_LOCAL},
      RO(id::HMISTATELOCKING)},
     {}},
    {id::DTM_simulation_menu, DD_ACCESS_ONLINE, "Simulation",
     {{id::OnlineDialog_SimMeasVal}, {id::OnlineDialog_SimFailSafe}, {id::OnlineDialog_simulation_func1},
      {id::OnlineDialog_simulation_func2}, {id::OnlineDialog_simulation_func3}, {id::OnlineDialog_simulation_func4},
      {id::OnlineDialog_simulation_func5}, {id::OnlineDialog_simulation_func6}},
     {}},
    {id::DTM_AI_simulation, DD_ACCESS_OFFLINE,
     "Analog Input 1  |fr|Entr\xE9" "e analogique 1  |it|Ingresso analogico 1  |sp|Entrada anal\xF3gica 1",
     {{id::DTM_AI_input_simulation}, {id::DTM_AI_output_simulation}}, {}},
    {id::DTM_AI_input_simulation, DD_ACCESS_OFFLINE, kInputSimulationLabel,
     {{id::func1_AI_simulation_enabled}, {id::func1_AI_simulate_value}, {id::func1_AI_simulate_status_quality},
      {id::func1_AI_simulate_status_limit}},
     kWriteProtectionRead,
     {RO(id::func1_AI_simulation_enabled), RO(id::func1_AI_simulate_value), RO(id::func1_AI_simulate_status_quality),
      RO(id::func1_AI_simulate_status_limit)}},
    {id::DTM_AI_output_simulation, DD_ACCESS_OFFLINE,
     "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
     "|es|Simulaci\xF3n (salida)",
     {RO(id::func1_AI_target_mode), RO(id::func1_AI_actual_mode), RO(id::func1_AI_out_value),
      RO(id::func1_AI_out_status_quality), RO(id::func1_AI_out_status_limit)},
     {}},
    {id::DTM_TOT_simulation, DD_ACCESS_OFFLINE,
     "Function Block 5 - Totalizer  |fr|Bloc fonctionnel 5 - Totalisateur  |it|Blocco funzionale 5- totalizzatore  "
     "|es|Bloque de funci\xF3n 5 - Totalizador",
     {{id::func5_TOT_target_mode}, {id::func5_TOT_actual_mode}, {id::func5_TOT_total_value},
      {id::func5_TOT_total_status_quality}, {id::func5_TOT_total_status_limit}},
     {}},
};

// Builds each entry from the item's id and qualifier. A description equal to one of the three
// table texts is replaced by that constant's pointer so the defaulted equality can hold. Any other
// text stays "".
std::vector<Entry> Entries(const CDDMenu& menu) {
    std::vector<Entry> entries;
    const CDDMenuItemList* items = menu.getMenuItems();
    for (int i = 0; items && i < items->getCount(); ++i) {
        const CDDMenuItem& item = *items->getItem(i);
        entries.push_back({item.getDefinition()->getID(), item.isReadOnly(), ""});
        // Kept alive by the case tables: compare the text, not the pointer.
        for (const char* text : {kVolumeFlow, kMassFlow, kFrequency})
            if (item.getDescription().str() == text) entries.back().description = text;
    }
    return entries;
}

// Write protection 0 is off; 1 and any other value, or none at all, count as on.
struct StateCase {
    int accessState;
    int writeLocking;
    std::optional<int> writeProtection;
    bool protectedDevice;
};

// The value 7 shows that any non-zero protection counts as on. The last row has no protection
// value at all and is also protected.
const StateCase kStates[] = {
    {61954, 0, 0, false}, {61955, 2457, 1, true}, {61956, 2457, 0, false}, {61956, 2457, 7, true},
    {61955, 0, std::nullopt, true},
};

TEST(EntryMenusTest, EntriesQualifiersAndHostCallsByAccessAndWriteProtection) {
    for (const StateCase& state : kStates) {
        Device device;
        device.Set(id::HMISTATELOCKING, state.accessState);
        device.Set(id::phys_write_locking, state.writeLocking);
        // A missing value is made by marking it missing in the host's values, not by setting one.
        if (state.writeProtection) device.Set(id::phys_hw_write_protection, *state.writeProtection);
        else device.host().values().setMissing(id::phys_hw_write_protection);
        for (const MenuCase& c : kMenus) {
            // Cleared before each menu so the compared calls belong to this calculation alone.
            device.ClearLog();
            auto menu = device.Menu(c.id);
            ASSERT_TRUE(menu) << c.id;
            EXPECT_EQ(device.Calls(), c.calls) << c.id << "\n" << device.host().log().text();
            // A protected state selects the alternative entries only for rows that define them.
            // For example, the first state row is unprotected, so the input simulation keeps its
            // writable entries.
            const bool differs = state.protectedDevice && !c.entriesWhileProtected.empty();
            EXPECT_EQ(Entries(*menu), differs ? c.entriesWhileProtected : c.entries) << c.id;
            EXPECT_EQ(menu->getAccess(), c.access) << c.id;
            EXPECT_STREQ(menu->getLabel().ptr(), c.label) << c.id;
            // The write-locking menu has its own help, checked in
            // WriteLockingCarriesTheWriteLockingHelp.
            if (c.id != id::DTM_write_locking) {
                EXPECT_STREQ(menu->getHelp().ptr(), "") << c.id;
            }
            EXPECT_EQ(menu->getPreEditActions(), nullptr) << c.id;
            EXPECT_EQ(menu->getPreWriteActions(), nullptr) << c.id;
            EXPECT_EQ(menu->getPostWriteActions(), nullptr) << c.id;
            EXPECT_TRUE(menu->getAttributesAvailable()) << c.id;
            // After clearing, the validity check must make no host calls, even for menus whose
            // calculation made some.
            device.ClearLog();
            EXPECT_TRUE(device.Valid(c.id)) << c.id;
            EXPECT_TRUE(device.Calls().empty()) << c.id;
        }
    }
}

// Indexes 0, 2 and 9 are the three member entries of kObserved and take the collection's help.
// Index 1, a plain entry, has none.
TEST(EntryMenusTest, MemberEntriesCarryTheCollectionsHelp) {
    Device device;
    auto menu = device.Menu(id::DTM_observetrend_menu);
    ASSERT_TRUE(menu);
    const CDDMenuItemList& items = *menu->getMenuItems();
    EXPECT_STREQ(items.getItem(0)->getHelp().ptr(), "VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR");
    EXPECT_STREQ(items.getItem(2)->getHelp().ptr(),
                 "CALC. MASS FLOW|de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC.");
    EXPECT_STREQ(items.getItem(9)->getHelp().ptr(),
                 "VORTEX FREQUENCY|de|VORTEX FREQUENZ|fr|FREQUENCE VORTEX|it|FREQUENZA VORTIC");
    EXPECT_STREQ(items.getItem(1)->getHelp().ptr(), "");
}

TEST(EntryMenusTest, WriteLockingCarriesTheWriteLockingHelp) {
    Device device;
    EXPECT_STREQ(device.Menu(id::DTM_write_locking)->getHelp().ptr(),
                 "Storage location for a password used by the host software to check   if the device parameters are "
                 "accessible.  |de|Speicherstelle f\xFCr ein Pa\xDFwort zur Verwendung f\xFCr den Host, dient   zur "
                 "\xDC" "berpr\xFC" "fung der Zugriffsrechte.  |fr|Emplacement de m\xE9moire pour le mot de passe "
                 "utilis\xE9 par le logiciel   h\xF4te pour v\xE9rifier les droits d'acc\xE8s.  |it|Luogo di memoria "
                 "per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso.  "
                 "|es|Posici\xF3n de memoria para una contrase\xF1" "a destinada al host; sirve   para verificar los "
                 "derechos de acceso. ");
}

TEST(EntryMenusTest, DeviceInformationNamesTheStandardMenus) {
    LoadedComponent component;
    std::unique_ptr<IDDDeviceInformation> information(component.NewInformation());
    // The trend menu answers three numbers: 6, 14 and 10007.
    const std::pair<int, const char*> names[] = {
        {0, "Menu_Read_from_Device"}, {1, "Menu_Write_to_Device"}, {2, "DTM_online_menu"},
        {4, "DTM_offline_menu"},      {6, "DTM_observetrend_menu"}, {8, "DTM_simulation_menu"},
        {9, "DTM_diagnosis_menu"},    {14, "DTM_observetrend_menu"}, {10003, "DTM_reset_menu"},
        {10004, "DTM_write_locking"}, {10007, "DTM_observetrend_menu"}};
    Device device;
    for (const auto& [number, name] : names) {
        EXPECT_STREQ(information->GetStandardMenuName(number).ptr(), name) << number;
        // Each name must resolve to a non-zero object id in a loaded device.
        EXPECT_NE(device.host().objects().idOf(name), 0) << name;
    }
}

// A new output unit causes the simulate value, and only it, to be read again. The relation is
// built without any host call.
TEST(SimulationUnitRelationTest, NewOutputUnitRereadsTheSimulationValue) {
    Device device;
    auto relation = device.Calculate<CDDUnit>(id::bug_FC_4461);
    ASSERT_TRUE(relation);
    ASSERT_NE(relation->getUnit(), nullptr);
    EXPECT_EQ(relation->getUnit()->getID(), id::func1_AI_out_unit);
    ASSERT_NE(relation->getReread(), nullptr);
    ASSERT_EQ(relation->getReread()->getCount(), 1);
    EXPECT_EQ(relation->getReread()->getItem(0)->getID(), id::func1_AI_simulate_value);
    EXPECT_TRUE(relation->getAttributesAvailable());
    EXPECT_TRUE(device.Calls().empty());
}

}  // namespace
