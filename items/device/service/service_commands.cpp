// The commands of the service, sensor and fluid parameters: each carries its
// one variable at slot 1; a read and a write command of one variable share its index.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// Index 172 has only a read row. The sensor type is a kReadOnly variable with a fixed default text
// in version_information.cpp, so there is nothing to write to it.
constexpr CommandRow read_VERSIONINFOSENSTYPE = {.slot = 1, .index = 172, .operation = kRead,
    .items = {{id::VERSIONINFOSENSTYPE}}};
constexpr CommandRow read_VERSIONINFODSCSENSNR = {.slot = 1, .index = 173, .operation = kRead,
    .items = {{id::VERSIONINFODSCSENSNR}}};
// This write shares index 173 with the read above, so both commands address one device parameter.
// The variable they carry is writable only while ServiceAccessCondition holds.
constexpr CommandRow write_VERSIONINFODSCSENSNR = {.slot = 1, .index = 173, .operation = kWrite,
    .items = {{id::VERSIONINFODSCSENSNR}}};
// Indices 174 to 179 have read rows only. A write row added for one of them would also need its
// name added to SERVICE_COMMANDS below, or it would produce no command.
constexpr CommandRow read_SERVICEVORTEXCURRENTSV1 = {.slot = 1, .index = 174, .operation = kRead,
    .items = {{id::SERVICEVORTEXCURRENTSV1}}};
constexpr CommandRow read_SERVICEVORTEXCURRENTSV2 = {.slot = 1, .index = 175, .operation = kRead,
    .items = {{id::SERVICEVORTEXCURRENTSV2}}};
constexpr CommandRow read_SERVICEVORTEXCURRENTDIFFSV = {.slot = 1, .index = 176, .operation = kRead,
    .items = {{id::SERVICEVORTEXCURRENTDIFFSV}}};
constexpr CommandRow read_SERVICEVORTEXMAXSV1CHANGE = {.slot = 1, .index = 177, .operation = kRead,
    .items = {{id::SERVICEVORTEXMAXSV1CHANGE}}};
constexpr CommandRow read_SERVICEVORTEXMAXSV2CHANGE = {.slot = 1, .index = 178, .operation = kRead,
    .items = {{id::SERVICEVORTEXMAXSV2CHANGE}}};
constexpr CommandRow read_SERVICEVORTEXMAXDIFFSV = {.slot = 1, .index = 179, .operation = kRead,
    .items = {{id::SERVICEVORTEXMAXDIFFSV}}};
constexpr CommandRow read_SERVICEVORTEXWARNLEVEL = {.slot = 1, .index = 180, .operation = kRead,
    .items = {{id::SERVICEVORTEXWARNLEVEL}}};
// The warn level and the two frequency alarms at 180, 181 and 182 are the first settable values
// here, each a read/write pair on one index.
constexpr CommandRow write_SERVICEVORTEXWARNLEVEL = {.slot = 1, .index = 180, .operation = kWrite,
    .items = {{id::SERVICEVORTEXWARNLEVEL}}};
constexpr CommandRow read_SERVICEVORTEXDSCRESONANCEFREQALARM = {.slot = 1, .index = 181, .operation = kRead,
    .items = {{id::SERVICEVORTEXDSCRESONANCEFREQALARM}}};
constexpr CommandRow write_SERVICEVORTEXDSCRESONANCEFREQALARM = {.slot = 1, .index = 181, .operation = kWrite,
    .items = {{id::SERVICEVORTEXDSCRESONANCEFREQALARM}}};
constexpr CommandRow read_SERVICEVORTEXHIGHERFREQALARM = {.slot = 1, .index = 182, .operation = kRead,
    .items = {{id::SERVICEVORTEXHIGHERFREQALARM}}};
constexpr CommandRow write_SERVICEVORTEXHIGHERFREQALARM = {.slot = 1, .index = 182, .operation = kWrite,
    .items = {{id::SERVICEVORTEXHIGHERFREQALARM}}};
// Index 183 is read-only. Indices 184 and 185 are used by no row in this file or in the device
// parameter commands, so the next row jumps to 186.
constexpr CommandRow read_SERVICEVORTEXMAXFREQ = {.slot = 1, .index = 183, .operation = kRead,
    .items = {{id::SERVICEVORTEXMAXFREQ}}};
// Every index from 186 to 192 has both a read and a write row. The three sensor offsets at 188,
// 189 and 190 are three separate variables, each on its own index.
constexpr CommandRow read_SENSVORTEXPARAHEATCOEFF1 = {.slot = 1, .index = 186, .operation = kRead,
    .items = {{id::SENSVORTEXPARAHEATCOEFF1}}};
constexpr CommandRow write_SENSVORTEXPARAHEATCOEFF1 = {.slot = 1, .index = 186, .operation = kWrite,
    .items = {{id::SENSVORTEXPARAHEATCOEFF1}}};
constexpr CommandRow read_SENSVORTEXPARAHEATCOEFF2 = {.slot = 1, .index = 187, .operation = kRead,
    .items = {{id::SENSVORTEXPARAHEATCOEFF2}}};
constexpr CommandRow write_SENSVORTEXPARAHEATCOEFF2 = {.slot = 1, .index = 187, .operation = kWrite,
    .items = {{id::SENSVORTEXPARAHEATCOEFF2}}};
constexpr CommandRow read_SENSVORTEXPARATSENSOFFSET = {.slot = 1, .index = 188, .operation = kRead,
    .items = {{id::SENSVORTEXPARATSENSOFFSET}}};
constexpr CommandRow write_SENSVORTEXPARATSENSOFFSET = {.slot = 1, .index = 188, .operation = kWrite,
    .items = {{id::SENSVORTEXPARATSENSOFFSET}}};
constexpr CommandRow read_SENSVORTEXPARATSENSOFFSET1 = {.slot = 1, .index = 189, .operation = kRead,
    .items = {{id::SENSVORTEXPARATSENSOFFSET1}}};
constexpr CommandRow write_SENSVORTEXPARATSENSOFFSET1 = {.slot = 1, .index = 189, .operation = kWrite,
    .items = {{id::SENSVORTEXPARATSENSOFFSET1}}};
constexpr CommandRow read_SENSVORTEXPARATSENSOFFSET2 = {.slot = 1, .index = 190, .operation = kRead,
    .items = {{id::SENSVORTEXPARATSENSOFFSET2}}};
constexpr CommandRow write_SENSVORTEXPARATSENSOFFSET2 = {.slot = 1, .index = 190, .operation = kWrite,
    .items = {{id::SENSVORTEXPARATSENSOFFSET2}}};
constexpr CommandRow read_SENSVORTEXPARATEMPCALCULATE = {.slot = 1, .index = 191, .operation = kRead,
    .items = {{id::SENSVORTEXPARATEMPCALCULATE}}};
constexpr CommandRow write_SENSVORTEXPARATEMPCALCULATE = {.slot = 1, .index = 191, .operation = kWrite,
    .items = {{id::SENSVORTEXPARATEMPCALCULATE}}};
constexpr CommandRow read_SENSVORTEXPARACABLELENGTH = {.slot = 1, .index = 192, .operation = kRead,
    .items = {{id::SENSVORTEXPARACABLELENGTH}}};
constexpr CommandRow write_SENSVORTEXPARACABLELENGTH = {.slot = 1, .index = 192, .operation = kWrite,
    .items = {{id::SENSVORTEXPARACABLELENGTH}}};
// Indices 193 to 202 are all read-only. They include the seven temperatures of
// temperature_analysis.cpp, whose variables are kReadOnly, so none of them has a write row.
constexpr CommandRow read_SERVICEVORTEXDYNVISCOSITY = {.slot = 1, .index = 193, .operation = kRead,
    .items = {{id::SERVICEVORTEXDYNVISCOSITY}}};
constexpr CommandRow read_SERVICEVORTEXREYNOLDSNO = {.slot = 1, .index = 194, .operation = kRead,
    .items = {{id::SERVICEVORTEXREYNOLDSNO}}};
constexpr CommandRow read_SERVICEVORTEXTHERMCONDUCTIVITY = {.slot = 1, .index = 195, .operation = kRead,
    .items = {{id::SERVICEVORTEXTHERMCONDUCTIVITY}}};
constexpr CommandRow read_SERVICEVORTEXTEMPPT1 = {.slot = 1, .index = 196, .operation = kRead,
    .items = {{id::SERVICEVORTEXTEMPPT1}}};
constexpr CommandRow read_SERVICEVORTEXTEMPPT2 = {.slot = 1, .index = 197, .operation = kRead,
    .items = {{id::SERVICEVORTEXTEMPPT2}}};
constexpr CommandRow read_SERVICEVORTEXMINTEMPFLUIDINVENT = {.slot = 1, .index = 198, .operation = kRead,
    .items = {{id::SERVICEVORTEXMINTEMPFLUIDINVENT}}};
constexpr CommandRow read_SERVICEVORTEXMAXTEMPFLUIDINVENT = {.slot = 1, .index = 199, .operation = kRead,
    .items = {{id::SERVICEVORTEXMAXTEMPFLUIDINVENT}}};
constexpr CommandRow read_SERVICEVORTEXTEMPELECTR = {.slot = 1, .index = 200, .operation = kRead,
    .items = {{id::SERVICEVORTEXTEMPELECTR}}};
constexpr CommandRow read_SERVICEVORTEXMINTEMPELECTRINVENT = {.slot = 1, .index = 201, .operation = kRead,
    .items = {{id::SERVICEVORTEXMINTEMPELECTRINVENT}}};
constexpr CommandRow read_SERVICEVORTEXMAXTEMPELECTRINVENT = {.slot = 1, .index = 202, .operation = kRead,
    .items = {{id::SERVICEVORTEXMAXTEMPELECTRINVENT}}};
// The totalizer at 203 has a write row, unlike the read-only inventory temperatures just before
// it.
constexpr CommandRow read_TOTSUMINVENTTOT = {.slot = 1, .index = 203, .operation = kRead,
    .items = {{id::TOTSUMINVENTTOT}}};
constexpr CommandRow write_TOTSUMINVENTTOT = {.slot = 1, .index = 203, .operation = kWrite,
    .items = {{id::TOTSUMINVENTTOT}}};
constexpr CommandRow read_FILTERLOWPASSVALFREQG = {.slot = 1, .index = 204, .operation = kRead,
    .items = {{id::FILTERLOWPASSVALFREQG}}};
constexpr CommandRow write_FILTERLOWPASSVALFREQG = {.slot = 1, .index = 204, .operation = kWrite,
    .items = {{id::FILTERLOWPASSVALFREQG}}};
constexpr CommandRow read_FILTERHIGHPASSVALFREQG = {.slot = 1, .index = 205, .operation = kRead,
    .items = {{id::FILTERHIGHPASSVALFREQG}}};
constexpr CommandRow write_FILTERHIGHPASSVALFREQG = {.slot = 1, .index = 205, .operation = kWrite,
    .items = {{id::FILTERHIGHPASSVALFREQG}}};
// Index 206 ends the run that starts at 186. Indices 207 to 211 are used by no row here.
constexpr CommandRow read_SERVICEVORTEXSENSORCHECK = {.slot = 1, .index = 206, .operation = kRead,
    .items = {{id::SERVICEVORTEXSENSORCHECK}}};
constexpr CommandRow write_SERVICEVORTEXSENSORCHECK = {.slot = 1, .index = 206, .operation = kWrite,
    .items = {{id::SERVICEVORTEXSENSORCHECK}}};
// The value at 212 is read-only, while the unit at 213 can be both read and written.
constexpr CommandRow read_STDVOLFLOW = {.slot = 1, .index = 212, .operation = kRead,
    .items = {{id::STDVOLFLOW}}};
constexpr CommandRow read_SYSUNITSTDVOLFLOW = {.slot = 1, .index = 213, .operation = kRead,
    .items = {{id::SYSUNITSTDVOLFLOW}}};
constexpr CommandRow write_SYSUNITSTDVOLFLOW = {.slot = 1, .index = 213, .operation = kWrite,
    .items = {{id::SYSUNITSTDVOLFLOW}}};
// After 213 the indices jump to 233. Index 230 belongs to the access-code counter in the device
// parameter commands, so the two files never claim the same index.
constexpr CommandRow read_SERVICEVORTEXKINVISCOSITY = {.slot = 1, .index = 233, .operation = kRead,
    .items = {{id::SERVICEVORTEXKINVISCOSITY}}};
// Indices 234, 235 and 236 are read/write pairs and close the table.
constexpr CommandRow read_SYSUNIT_VISCOSITY_DYNAMIC = {.slot = 1, .index = 234, .operation = kRead,
    .items = {{id::SYSUNIT_VISCOSITY_DYNAMIC}}};
constexpr CommandRow write_SYSUNIT_VISCOSITY_DYNAMIC = {.slot = 1, .index = 234, .operation = kWrite,
    .items = {{id::SYSUNIT_VISCOSITY_DYNAMIC}}};
constexpr CommandRow read_SYSUNIT_VISCOSITY_KINETIC = {.slot = 1, .index = 235, .operation = kRead,
    .items = {{id::SYSUNIT_VISCOSITY_KINETIC}}};
constexpr CommandRow write_SYSUNIT_VISCOSITY_KINETIC = {.slot = 1, .index = 235, .operation = kWrite,
    .items = {{id::SYSUNIT_VISCOSITY_KINETIC}}};
constexpr CommandRow read_SYSUNITTHERMCONDUCT = {.slot = 1, .index = 236, .operation = kRead,
    .items = {{id::SYSUNITTHERMCONDUCT}}};
constexpr CommandRow write_SYSUNITTHERMCONDUCT = {.slot = 1, .index = 236, .operation = kWrite,
    .items = {{id::SYSUNITTHERMCONDUCT}}};

}  // namespace rows

// Lists all 58 rows above, each name spelled exactly as declared in namespace rows. The list is
// expanded twice below, so a row left out of it gets neither a command nor a table entry. The list
// order is also the order of kEntries.
#define SERVICE_COMMANDS(X) \
    X(read_VERSIONINFOSENSTYPE) \
    X(read_VERSIONINFODSCSENSNR) \
    X(write_VERSIONINFODSCSENSNR) \
    X(read_SERVICEVORTEXCURRENTSV1) \
    X(read_SERVICEVORTEXCURRENTSV2) \
    X(read_SERVICEVORTEXCURRENTDIFFSV) \
    X(read_SERVICEVORTEXMAXSV1CHANGE) \
    X(read_SERVICEVORTEXMAXSV2CHANGE) \
    X(read_SERVICEVORTEXMAXDIFFSV) \
    X(read_SERVICEVORTEXWARNLEVEL) \
    X(write_SERVICEVORTEXWARNLEVEL) \
    X(read_SERVICEVORTEXDSCRESONANCEFREQALARM) \
    X(write_SERVICEVORTEXDSCRESONANCEFREQALARM) \
    X(read_SERVICEVORTEXHIGHERFREQALARM) \
    X(write_SERVICEVORTEXHIGHERFREQALARM) \
    X(read_SERVICEVORTEXMAXFREQ) \
    X(read_SENSVORTEXPARAHEATCOEFF1) \
    X(write_SENSVORTEXPARAHEATCOEFF1) \
    X(read_SENSVORTEXPARAHEATCOEFF2) \
    X(write_SENSVORTEXPARAHEATCOEFF2) \
    X(read_SENSVORTEXPARATSENSOFFSET) \
    X(write_SENSVORTEXPARATSENSOFFSET) \
    X(read_SENSVORTEXPARATSENSOFFSET1) \
    X(write_SENSVORTEXPARATSENSOFFSET1) \
    X(read_SENSVORTEXPARATSENSOFFSET2) \
    X(write_SENSVORTEXPARATSENSOFFSET2) \
    X(read_SENSVORTEXPARATEMPCALCULATE) \
    X(write_SENSVORTEXPARATEMPCALCULATE) \
    X(read_SENSVORTEXPARACABLELENGTH) \
    X(write_SENSVORTEXPARACABLELENGTH) \
    X(read_SERVICEVORTEXDYNVISCOSITY) \
    X(read_SERVICEVORTEXREYNOLDSNO) \
    X(read_SERVICEVORTEXTHERMCONDUCTIVITY) \
    X(read_SERVICEVORTEXTEMPPT1) \
    X(read_SERVICEVORTEXTEMPPT2) \
    X(read_SERVICEVORTEXMINTEMPFLUIDINVENT) \
    X(read_SERVICEVORTEXMAXTEMPFLUIDINVENT) \
    X(read_SERVICEVORTEXTEMPELECTR) \
    X(read_SERVICEVORTEXMINTEMPELECTRINVENT) \
    X(read_SERVICEVORTEXMAXTEMPELECTRINVENT) \
    X(read_TOTSUMINVENTTOT) \
    X(write_TOTSUMINVENTTOT) \
    X(read_FILTERLOWPASSVALFREQG) \
    X(write_FILTERLOWPASSVALFREQG) \
    X(read_FILTERHIGHPASSVALFREQG) \
    X(write_FILTERHIGHPASSVALFREQG) \
    X(read_SERVICEVORTEXSENSORCHECK) \
    X(write_SERVICEVORTEXSENSORCHECK) \
    X(read_STDVOLFLOW) \
    X(read_SYSUNITSTDVOLFLOW) \
    X(write_SYSUNITSTDVOLFLOW) \
    X(read_SERVICEVORTEXKINVISCOSITY) \
    X(read_SYSUNIT_VISCOSITY_DYNAMIC) \
    X(write_SYSUNIT_VISCOSITY_DYNAMIC) \
    X(read_SYSUNIT_VISCOSITY_KINETIC) \
    X(write_SYSUNIT_VISCOSITY_KINETIC) \
    X(read_SYSUNITTHERMCONDUCT) \
    X(write_SYSUNITTHERMCONDUCT)

// This first expansion, at file scope outside namespace rows, applies DD_COMMAND_FROM_ROW to each
// of the 58 names in list order.
SERVICE_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// Built from the same list as the expansion above, so the table cannot drift from the commands.
// The unnamed namespace keeps kEntries local to this file, which lets
// device_parameter_commands.cpp use the same name.
constexpr CommandEntry kEntries[] = {SERVICE_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// The exported view covers all 58 entries. kEntries has static storage, so the span stays valid
// for the whole program run.
const std::span<const CommandEntry> kDeviceServiceCommands = kEntries;
