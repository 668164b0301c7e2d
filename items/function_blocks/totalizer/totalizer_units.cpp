// The totalizer units, one group per channel, and the rules that read the
// channel or the fluid selection for a totalizer's unit and channel.
#include "totalizer_block.h"

#include "items/rules/appliers.h"
#include "items/rules/conditions.h"

namespace {

constexpr EnumeratorRow kVolumeUnits[] = {
    {1034, "|en|m³"},  {1035, "|en|dm³"}, {1036, "|en|cm³"},  {1038, "|en|l"},    {1040, "|en|ml"},
    {1041, "|en|hl"},  {1043, "|en|ft³"}, {1048, "|en|gal"},  {1049, "|en|gal"},  {1051, "|en|bbl"},
    {33536, "|en|Ml"}, {33537, "|en|cc"}, {33538, "|en|af"},  {33539, "|en|oz f"}, {33540, "|en|Mgl"},
    {33541, "|en|bbl"}, {33542, "|en|bbl"}, {33543, "|en|bbl"}, {33544, "|en|Mgl"}, {33545, "|en|bbl"},
    {33546, "|en|bbl"}, {57352, "CUSTOM UNIT"},
};

constexpr EnumeratorRow kMassUnits[] = {
    {1088, "kg", "Kilogram; SI  |de|Kilogramm; SI  |fr|Kilogramme; SI  |it|Chilogrammo; SI  |es|Kilogramo; SI"},
    {1089, "g", "Gram  |de|Gramm  |fr|Gramme  |it|Grammo  |es|Gramos"},
    {1092, "t",
     "Metric ton; 1 t = 10³kg"
     "  |de|Metrische Tonne; 1 t = 1000 kg"
     "  |fr|Tonne métrique ; 1 t = 10³kg"
     "  |it|Tonnellate metriche; 1 t = 10³kg"
     "  |es|Tonelada métrica; 1 t = 10³kg "},
    {1093, "oz", "Ounce  |de|Unze  |fr|Once  |it|Oncia  |es|Onza"},
    {1094, "lb", "Pound (mass)  |de|Pfund (lb)  |fr|Livre  |it|Libbra  |es|Libra (masa)"},
    {34048, "ton"},
};

constexpr EnumeratorRow kCorrectedVolumeUnits[] = {
    {1053, "|en|Scf"}, {1521, "|en|Nm³"}, {1526, "|en|Sm³"}, {1531, "|en|Nl"},
};

constexpr EnumeratorRow kEnergyUnits[] = {
    {1171, "|en|GJ"},    {1172, "|en|MJ"},    {1173, "|en|kJ"},    {1178, "|en|MWh"},
    {1179, "|en|kWh"},   {1181, "|en|kcal"},  {1182, "|en|Mcal"},  {35840, "|en|Gcal"},
    {35841, "|en|tonh"}, {35842, "|en|kBtu"}, {35843, "|en|MBtu"}, {35844, "|en|GBtu"},
};

// A case list: the host's value read once and compared with each case in
// order; null where the host has none or no case is equal.
template <class Case, class Key>
const Case* FirstEqual(const CDDCommonVariant* value, std::span<const Case> cases, Key key) {
    if (!value) return nullptr;
    for (const Case& c : cases)
        if (*value == CDDCommonVariant(key(c))) return &c;
    return nullptr;
}

const TotalizerUnitGroup* GroupOfChannel(const CDDCommonVariant* channel) {
    return FirstEqual(channel, std::span<const TotalizerUnitGroup>(kTotalizerUnitTable),
                      [](const TotalizerUnitGroup& group) { return group.channel; });
}

}  // namespace

const TotalizerUnitGroup kTotalizerUnitTable[4] = {
    {channel::kVolumeFlow, 1034, kVolumeUnits},
    {channel::kCalculatedMassFlow, 1088, kMassUnits},
    {channel::kCorrectedVolumeFlow, 1521, kCorrectedVolumeUnits},
    {channel::kCalculatedHeatFlow, 1179, kEnergyUnits},
};

int UnitOfChannel(DDLong channel) {
    const CDDCommonVariant value = CDDCommonVariant::FromLong(channel);
    const TotalizerUnitGroup* group = GroupOfChannel(&value);
    return group ? group->defaultUnit : kUnitOfUnknownChannel;
}

// A fluid of none of the codes, or none at all, leaves the channel without default.
void SetChannelDefault(RuleContext& rules, CDDVariable& variable, std::span<const FluidChannel> channelByFluid) {
    const FluidChannel* found = FirstEqual(rules.Read(id::PROCPARASELECTFLUID), channelByFluid,
                                           [](const FluidChannel& c) { return c.fluid; });
    if (found) variable.getTypeInfo()->putDefaultValue(CDDCommonVariant(found->channel));
}

// A channel of no group leaves the unit without default and without units.
void SetUnitsOfChannel(RuleContext& rules, CDDVariable& variable, DDLong channelVariable) {
    CDDType& type = *variable.getTypeInfo();
    if (const TotalizerUnitGroup* group = GroupOfChannel(rules.Read(channelVariable)))
        type.putDefaultValue(CDDCommonVariant(group->defaultUnit));
    if (const TotalizerUnitGroup* group = GroupOfChannel(rules.Read(channelVariable)))
        for (const EnumeratorRow& unit : group->units) AddEnumerator(type, unit.value, unit.description, unit.help);
}
