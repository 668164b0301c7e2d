// The output unit of analog input block 1 and the unit list it offers: the
// codes in the host's order, every help text's language segments, the texts
// that hosts and devices rely on word for word, and the fixed attributes of
// every block's output unit, each with the same list.  Texts arrive as
// Windows-1252 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analog_input_blocks.h"

namespace {

// Both ends are included, so a single code is written as a range from itself to itself.
struct CodeRange {
    DDLong first;
    DDLong last;
};

// Ranges expand in the order given, so the list keeps any order the ranges have, and a range whose
// first exceeds its last adds nothing.
std::vector<DDLong> Codes(std::initializer_list<CodeRange> ranges) {
    std::vector<DDLong> codes;
    for (const CodeRange& range : ranges)
        for (DDLong code = range.first; code <= range.last; ++code) codes.push_back(code);
    return codes;
}

// The host's order: ascending, except that 1997 follows 1999.
const std::vector<DDLong> kCodeOrder = Codes({{1000, 1520}, {1522, 1525}, {1532, 1535}, {1551, 1566}, {1996, 1996},
                                              {1998, 1998}, {1999, 1999}, {1997, 1997}, {32768, 32814},
                                              {33024, 33031}, {33280, 33287}, {34311, 34316}, {57355, 57358},
                                              {57364, 57364}});

// Which language segments follow the English text of each help; every code not
// listed carries all four.
struct SegmentForm {
    const char* name;
    // Language tags in the order they must appear after the English text.
    std::vector<std::string> tags;  // in order; none with `empty`
    bool empty;
    std::vector<DDLong> codes;
};

// A code listed in two forms would keep the later one; the expected counts below hold only when
// each code is in at most one form.
const SegmentForm kSegmentForms[] = {
    {"without_german", {"fr", "it", "es"}, false,
     Codes({{1000, 1000}, {1008, 1008}, {1010, 1010}, {1013, 1017}, {1049, 1049}, {1052, 1052}, {1110, 1114},
            {1117, 1117}, {1127, 1127}, {1161, 1164}, {1167, 1167}, {1183, 1183}, {1209, 1209}, {1211, 1214},
            {1216, 1217}, {1262, 1267}, {1270, 1270}, {1272, 1274}, {1287, 1287}, {1290, 1290}, {1305, 1305},
            {1309, 1309}, {1314, 1314}, {1316, 1316}, {1402, 1403}, {1408, 1408}, {1410, 1413}, {1416, 1416},
            {1423, 1425}, {1464, 1470}, {1473, 1475}, {1478, 1478}})},
    {"without_spanish", {"de", "fr", "it"}, false, Codes({{1555, 1560}, {1562, 1566}})},
    {"english_only", {}, false,
     Codes({{1077, 1081}, {1120, 1124}, {1130, 1135}, {1137, 1138}, {1168, 1174}, {1186, 1189}, {1191, 1194},
            {1215, 1215}, {1218, 1220}, {1243, 1249}})},
    {"empty", {}, true,
     Codes({{1046, 1047}, {1050, 1050}, {1139, 1139}, {1184, 1184}, {1417, 1418}, {1522, 1525}, {1532, 1535},
            {1561, 1561}, {1996, 1999}, {32768, 32814}, {33024, 33031}, {33280, 33287}, {34311, 34316},
            {57355, 57358}, {57364, 57364}})},
};
// The tags and their order for every code no form lists.
const std::vector<std::string> kAllLanguages = {"de", "fr", "it", "es"};

// The helps with three blanks before one tag.
const std::set<DDLong> kThreeBlankHelps = {1031, 1356, 1360};

// One offered unit: its code, its unit text and its help, both as raw bytes.
struct Entry {
    DDLong code;
    std::string unit;
    std::string help;
    bool operator==(const Entry&) const = default;
};

class OutputUnitTest : public testing::Test {
protected:
    // Block 1's output unit list, in offered order; a missing variable or type yields an empty
    // list, which the count checks then report.
    std::vector<Entry> Entries() {
        auto unit = device.Variable(id::func1_AI_out_unit);
        std::vector<Entry> entries;
        if (!unit || !unit->getTypeInfo()) return entries;
        const CDDEnumeratorSet* set = unit->getTypeInfo()->getEnumeratorSet();
        for (int i = 0; i < set->getCount(); ++i) {
            const CDDEnumerator* enumerator = set->getItem(i);
            entries.push_back({enumerator->getValue(), enumerator->getDescription().str(), enumerator->getHelp().str()});
        }
        return entries;
    }

    Device device;
};

// Each code must be offered once and in kCodeOrder's order, not sorted.
TEST_F(OutputUnitTest, OffersEveryCodeOnceInTheHostsOrder) {
    std::vector<DDLong> codes;
    for (const Entry& entry : Entries()) codes.push_back(entry.code);
    // 623 is the sum of kCodeOrder's ranges: 521 codes from 1000 to 1520, then 4, 4, 16, the four
    // single codes, 47, 8, 8, 6, 4 and 1.
    ASSERT_EQ(codes.size(), 623u);
    EXPECT_EQ(codes, kCodeOrder);
    // The 545 codes before 1996 put 1996 at index 545, 1998 at 546, 1999 at 547 and 1997 at 548.
    EXPECT_EQ(codes[548], 1997) << "entry 549";
}

// The tags a help carries, in order, and whether each stands after exactly two
// blanks (three where `threeBlanks` allows it once) behind a non-empty segment.
struct Segments {
    // The text before the first tag, or the whole help when it has no tag.
    std::string english;
    // Tags in order of appearance, without their bars.
    std::vector<std::string> tags;
    // The text after each tag, one per tag.
    std::vector<std::string> texts;
    // Tags standing after three blanks; every other tag needs exactly two.
    int threeBlankTags = 0;
    bool wellFormed = true;
};

// Only ASCII small letters, so a tag such as "|DE|" does not count.
bool IsTagLetter(char c) { return c >= 'a' && c <= 'z'; }

// Splits a help at its language tags and checks the blanks around them; any flaw only clears
// wellFormed, so the tags and texts are still filled for the report.
Segments Split(const std::string& help) {
    Segments segments;
    std::size_t textStart = 0;
    bool first = true;
    // A tag is "|xx|" with two small letters, behind one or more blanks.
    for (std::size_t bar = help.find('|'); bar != std::string::npos; bar = help.find('|', bar + 1)) {
        // A bar counts as a tag only behind a blank inside the current text and followed by two
        // small letters and a closing bar; any other bar is skipped here and fails the bar count
        // at the end.
        const bool tag = bar > textStart && help[bar - 1] == ' ' && bar + 3 < help.size() && help[bar + 3] == '|' &&
                         IsTagLetter(help[bar + 1]) && IsTagLetter(help[bar + 2]);
        if (!tag) continue;
        std::size_t blanks = bar;
        while (blanks > textStart && help[blanks - 1] == ' ') --blanks;
        (first ? segments.english : segments.texts.emplace_back()) = help.substr(textStart, blanks - textStart);
        first = false;
        // In "Piedi quadrati   |es|" the bar stands three places after the segment's end, so one
        // three-blank tag is counted.
        if (bar - blanks == 3) ++segments.threeBlankTags;
        else if (bar - blanks != 2) segments.wellFormed = false;
        segments.tags.push_back(help.substr(bar + 1, 2));
        // Moving to the closing bar makes the next search start after it and the next segment
        // start just behind it.
        bar += 3;
        textStart = bar + 1;
    }
    (first ? segments.english : segments.texts.emplace_back()) = help.substr(textStart);
    // A segment must start with text: an empty segment or one led by a blank fails.
    if (segments.english.empty() || segments.english.front() == ' ') segments.wellFormed = false;
    for (const std::string& text : segments.texts)
        if (text.empty() || text.front() == ' ') segments.wellFormed = false;
    // No stray bar: every '|' belongs to a tag.
    if (std::count(help.begin(), help.end(), '|') != 2 * static_cast<long>(segments.tags.size()))
        segments.wellFormed = false;
    // Empty help gives an empty English text and so is never well formed; empty helps are handled
    // before Split is reached.
    return segments;
}

TEST_F(OutputUnitTest, EveryHelpCarriesTheLanguageSegmentsOfItsCode) {
    std::map<DDLong, const SegmentForm*> forms;
    for (const SegmentForm& form : kSegmentForms)
        for (DDLong code : form.codes) forms[code] = &form;
    std::map<std::string, int> counts;
    for (const Entry& entry : Entries()) {
        // Codes in no form are counted as all four languages.
        const SegmentForm* form = forms.count(entry.code) ? forms[entry.code] : nullptr;
        ++counts[form ? form->name : "all_four"];
        // Helps of the empty form must be empty and are not split.
        if (form && form->empty) {
            EXPECT_EQ(entry.help, "") << entry.code;
            continue;
        }
        const Segments segments = Split(entry.help);
        EXPECT_EQ(segments.tags, form ? form->tags : kAllLanguages) << entry.code << ": " << entry.help;
        EXPECT_TRUE(segments.wellFormed) << entry.code << ": " << entry.help;
        // The three listed codes carry exactly one three-blank tag; every other help carries none.
        EXPECT_EQ(segments.threeBlankTags, kThreeBlankHelps.count(entry.code) ? 1 : 0) << entry.code;
        // A segment is a text in words, never the bare unit symbol.
        EXPECT_NE(segments.english, entry.unit) << entry.code;
        for (const std::string& text : segments.texts) EXPECT_NE(text, entry.unit) << entry.code;
    }
    // The counts add up to all 623 codes: 406, 68, 11, 44 and 94.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"all_four", 406}, {"without_german", 68}, {"without_spanish", 11},
                                                  {"english_only", 44}, {"empty", 94}}));
}

// Texts hosts and devices see word for word: the first and last entries, the
// multi-language unit texts, the odd blanks and the default; no help where the
// entry's help is not one of these.
struct QuotedEntry {
    const char* name;
    DDLong code;
    const char* unit;
    // Null skips the help comparison and checks only the unit text.
    const char* help;  // null: not checked here
};

// Bytes are Windows-1252; an escape such as "\xB0" is closed with "" "" where the next character
// is a hex digit, so the escape ends there; blanks and spellings are compared exactly as written.
const QuotedEntry kQuotedEntries[] = {
    {"first", 1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {"first_in_five_languages", 1001, "\xB0" "C", "degree Celsius; delta-T 1\xB0" "C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1\xB0" "C = delta-T 1K  |fr|Degr\xE9 Celsius ; delta-T 1\xB0" "C = delta-T 1K  |it|Gradi Celsius; delta T 1\xB0 C= delta T 1 K  |es|Grado Celsius; delta T 1\xB0" "C = delta T 1K"},
    {"nautical_mile", 1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla n\xE1utica", "Nautical mile; 1 nautical mile = 1852 meters  |de|Seemeile; 1 Seemeile = 1852 Meter  |fr|Mile nautique ; 1 Mile nautique = 1852 m\xE8tres  |it|Miglio nautico; 1 Miglio nautico = 1852 metri  |es|Milla n\xE1utica; 1 milla n\xE1utica = 1852 metros"},
    {"litre", 1038, "l  |fr|Litre  |it|Litro  |es|L", "Liters; 1 L = 10-\xB3 m\xB3  |de|Liter; 1 l = 10-\xB3 m\xB3  |fr|Litre ; 1 l = 10-\xB3 m\xB3  |it|Litri; 1 l = 10-\xB3 m\xB3  |es|Litros; 1 L = 10-\xB3 m\xB3"},
    {"barrel_liquid", 1052, "bbl (liq) ", "Barrel liquid; 1 liquid bbl = 31.5 US gallons  |fr|Baril liquide ; 1 liquid bbl = 31.5 gallons US  |it|Barili liquidi; 1 barile liquido=31,5 galloni USA  |es|Barril l\xEDquido; 1 liquid bbl = 31.5 US galones"},
    {"revolutions", 1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   |es|Vueltas/segundo", "Revolutions per second  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo  |es|Revoluciones por segundo"},
    {"metric_ton", 1092, "t", "Metric ton; 1 t = 10\xB3kg  |de|Metrische Tonne; 1 t = 1000 kg  |fr|Tonne m\xE9trique ; 1 t = 10\xB3kg  |it|Tonnellate metriche; 1 t = 10\xB3kg  |es|Tonelada m\xE9trica; 1 t = 10\xB3kg "},
    {"inches_of_mercury", 1156, "inHg (0\xB0" "C) ", "Inches of mercury at 0\xB0" "C  |de|Zoll Quecksilbers\xE4ule bei 0\xB0" "C  |fr|Pouces de de colonne mercure \xE0 0\xB0" "C  |it|Pollici (in.) colonna di mercurio a 0\xB0 C  |es|Pulgadas de mercurio a 0\xB0" "C "},
    {"default", 1342, "%", "Percent  |de|Prozent  |fr|Pourcent  |it|Percento  |es|Por ciento"},
    {"steam_quality", 1345, "% stm qual", "Percent steam quality  |de|Prozent  Dampf Qualit\xE4t  |fr|Percent steam quality  |it|Percentuale qualit\xE0 vapore  |es|Porcentaje calidad vapor "},
    {"square_feet", 1031, "ft\xB2", "Square feet  |de|Quadratfuss  |fr|Pied carr\xE9  |it|Piedi quadrati   |es|Pies cuadrados"},
    {"cubic_feet_per_second", 1356, "CFS", "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al secondo   |es|Pies c\xFA" "bicos por segundo"},
    {"standard_cubic_feet", 1360, "SCFM", "Standard cubic feet per minute  |de|Normkubikfu\xDF pro Minute   |fr|Pieds cube standard par minute  |it|Piedi cubi standard al minuto  |es|Pies c\xFA" "bicos est\xE1ndar por minuto"},
    {"kilo_imperial_gallon", 1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s", "Kilo imperial gallon per second  |fr|Kilogallons imp\xE9riaux par seconde  |it|Chilogalloni imperiali al secondo  |es|Kilogalones imperiales/segundo"},
    {"micro_cubic_meter", 1499, "\xB5m\xB3/min ", nullptr},
    {"megaohm_centimeter", 1555, "MOHM*cm", "Mega Ohm times centimeter  |de|Mega Ohm mal Zentimeter  |fr|M\xE9gaohms par centim\xE8tre  |it|Megaohm per centimetri"},
    {"saturation", 1560, "%S\xE4t  |de|%S\xE4t  |fr|%Saturation  |it|% Saturazione", "Percent saturation  |de|Prozent S\xE4ttigung  |fr|Pourcentage de saturation  |it|Saturazione in percentuale"},
    {"vpm", 1561, "vpm", ""},
    {"not_used", 1996, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado", ""},
    {"unknown", 1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
    {"special", 1999, "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial", ""},
    {"blank", 1997, "", ""},
    {"barrel_group", 32795, "bbl/s", ""},
    {"custom_unit", 57355, "CUSTOM UNIT/s", ""},
    {"last", 57364, "", ""},
};

// Prints the entry's name in gtest's messages instead of its bytes.
void PrintTo(const QuotedEntry& entry, std::ostream* os) { *os << entry.name; }

// The device and Entries() of the list fixture, with one quoted entry as parameter.
class QuotedEntryTest : public OutputUnitTest, public testing::WithParamInterface<QuotedEntry> {};

TEST_P(QuotedEntryTest, CarriesItsTextsByteForByte) {
    const QuotedEntry& quoted = GetParam();
    const std::vector<Entry> entries = Entries();
    // The first entry with the code; codes are unique by the order test.
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.code == quoted.code; });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->unit, quoted.unit);
    if (quoted.help) {
        // The help is compared byte for byte, trailing blanks included.
        EXPECT_EQ(entry->help, quoted.help);
    }
}

// Each instance is named after its entry, so the names must be unique and form valid test names.
INSTANTIATE_TEST_SUITE_P(Entries, QuotedEntryTest, testing::ValuesIn(kQuotedEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the item

std::vector<int> ClassBitsSet(const CDDVariable& variable) {
    // The class codes set on the variable, in ascending order from 0 to DD_CLASS_CODE_COUNT minus
    // one.
    std::vector<int> bits;
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
        if (variable.getClass()->getClassInfo(code)) bits.push_back(code);
    return bits;
}

// A device state given as the three values the output unit's attributes must not depend on.
struct DeviceState {
    const char* name;
    int accessState;
    int writeLocking;
    int targetMode;
};

// Three states that differ in all three values.
const DeviceState kDeviceStates[] = {
    {"locked_out_of_service", 61954, 0, 128},
    {"customer_auto", 61955, 2457, 8},
    {"service_manual", 61956, 2457, 16},
};

// Prints the state's name in gtest's messages.
void PrintTo(const DeviceState& state, std::ostream* os) { *os << state.name; }

// Every block's output unit, in each state.
class OutputUnitItemTest : public OutputUnitTest,
                           public testing::WithParamInterface<std::tuple<analog_input_blocks::Block, DeviceState>> {
protected:
    // Access state and write locking are set once for the device; the target mode and output unit
    // are the block's own items.
    void SetUp() override {
        const DeviceState& state = std::get<DeviceState>(GetParam());
        device.Set(id::HMISTATELOCKING, state.accessState);
        device.Set(id::phys_write_locking, state.writeLocking);
        device.Set(block(id::func1_AI_target_mode), state.targetMode);
        // The current unit is set to 1349, not the default 1342, so the default checked below
        // comes from the type and not from the value.
        device.Set(block(id::func1_AI_out_unit), 1349);
    }
    // The block is bound when the fixture is built, before SetUp maps its items.
    const analog_input_blocks::Block& block = std::get<analog_input_blocks::Block>(GetParam());
};

// Readable, writable and valid whatever the device's state, with the default
// 1342 ("%") and maximum enumeration index 0; no request reads the host.
TEST_P(OutputUnitItemTest, FixedAttributesInEveryState) {
    auto unit = device.Variable(block(id::func1_AI_out_unit));
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->getAttributesAvailable());
    EXPECT_STREQ(unit->getLabel().ptr(), "Unit  |de|Einheit  |fr|Unit\xE9  |it|Unit\xE0  |es|Unidad");
    // A prefix check: rfind starting at position 0 returns 0 only when the help begins with this
    // text.
    EXPECT_EQ(unit->getHelp().str().rfind("Engineering unit to be displayed with the Digital Value representation,   "
                                          "Minimum Span, ",
                                          0),
              0u);
    // Exactly these two class bits, none other.
    EXPECT_EQ(ClassBitsSet(*unit), (std::vector<int>{DD_CLASS_11, DD_CLASS_CONTAINED}));
    EXPECT_TRUE(unit->getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(unit->getHandling(DD_HANDLING_WRITE));
    const CDDType& type = *unit->getTypeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
    EXPECT_EQ(type.getSize(), 2);
    // Maximum enumeration index 0, whatever the device's state.
    EXPECT_EQ(type.getMaxEnumIndex(), 0);
    // The default must have the kind of a variant built from 1342 as well as its value.
    EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant(1342).getKind());
    EXPECT_EQ(type.getDefaultValue().getDouble(), 1342.0);
    EXPECT_EQ(type.getDedicatedValues()->getCount(), 0);
    EXPECT_STREQ(unit->getConstantUnit().ptr(), "");
    EXPECT_FALSE(unit->getPostEditActions());
    EXPECT_FALSE(unit->getPostReadActions());
    EXPECT_FALSE(unit->getPostWriteActions());
    // Valid in every state, like the handling above.
    EXPECT_TRUE(device.Valid(block(id::func1_AI_out_unit)));
    // No log was cleared, so the check holds only if nothing since the device was built was
    // recorded as a call.
    EXPECT_TRUE(device.Calls().empty());
    // Blocks 2 to 4 offer block 1's list entry for entry; block 1's own list is checked by the
    // other tests.
    if (block.number > 1) {
        const std::vector<Entry> block1List = Entries();
        const CDDEnumeratorSet& list = *unit->getTypeInfo()->getEnumeratorSet();
        // Asserting the size first keeps the loop within both lists.
        ASSERT_EQ(std::size_t(list.getCount()), block1List.size());
        for (std::size_t i = 0; i < block1List.size(); ++i) {
            const CDDEnumerator& entry = *list.getItem(int(i));
            // Stops at the first entry that differs and reports its index.
            ASSERT_EQ((Entry{entry.getValue(), entry.getDescription().str(), entry.getHelp().str()}), block1List[i]) << i;
        }
    }
}

// 4 blocks by 3 states make 12 instances, named like block2_customer_auto.
INSTANTIATE_TEST_SUITE_P(BlocksAndStates, OutputUnitItemTest,
                         testing::Combine(testing::ValuesIn(analog_input_blocks::kBlocks), testing::ValuesIn(kDeviceStates)),
                         [](const auto& info) {
                             return "block" + std::to_string(std::get<0>(info.param).number) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Each request builds the whole list anew on the object it is given.
TEST_F(OutputUnitTest, EveryRequestYieldsTheSameList) {
    // The list is fetched, the access state changed, and the list fetched again; the second must
    // match the first entry for entry.
    const std::vector<Entry> first = Entries();
    device.Set(id::HMISTATELOCKING, 61954);
    EXPECT_TRUE(Entries() == first);
}

}  // namespace
