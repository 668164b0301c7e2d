// The device parameters' commands: each reads or writes one variable at an
// absolute index of slot 1.  The access state and OnlineTest share index 132:
// the same device parameter, taken as an enumeration and as an integer.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// Every row in this file uses kSlot, so changing it moves all 71 commands here but not the service
// commands, which write slot 1 as a literal. Being constexpr at namespace scope, kSlot is local to
// this file and does not clash with anything in the other files' rows namespace.
constexpr int kSlot = 1;

// Indices 127 to 131 hold five read/write pairs in a row, from the arbitrary volume unit through
// the private code.
constexpr CommandRow read_SYSUNITARBITRARYVOL = {.slot = kSlot, .index = 127, .operation = kRead,
    .items = {{id::SYSUNITARBITRARYVOL}}};
constexpr CommandRow write_SYSUNITARBITRARYVOL = {.slot = kSlot, .index = 127, .operation = kWrite,
    .items = {{id::SYSUNITARBITRARYVOL}}};
constexpr CommandRow read_SYSUNITARBITRARYVOLFACTOR = {.slot = kSlot, .index = 128, .operation = kRead,
    .items = {{id::SYSUNITARBITRARYVOLFACTOR}}};
constexpr CommandRow write_SYSUNITARBITRARYVOLFACTOR = {.slot = kSlot, .index = 128, .operation = kWrite,
    .items = {{id::SYSUNITARBITRARYVOLFACTOR}}};
constexpr CommandRow read_HMILANGUAGE = {.slot = kSlot, .index = 129, .operation = kRead,
    .items = {{id::HMILANGUAGE}}};
constexpr CommandRow write_HMILANGUAGE = {.slot = kSlot, .index = 129, .operation = kWrite,
    .items = {{id::HMILANGUAGE}}};
// The access code at 130 is the value that UpdateAccessCodeAfterRead in access_state.cpp takes as
// a float. It compares that value first with kServiceAccessCode, then with the private code, to
// set the access state.
constexpr CommandRow read_HMIACCESSCODE = {.slot = kSlot, .index = 130, .operation = kRead,
    .items = {{id::HMIACCESSCODE}}};
constexpr CommandRow write_HMIACCESSCODE = {.slot = kSlot, .index = 130, .operation = kWrite,
    .items = {{id::HMIACCESSCODE}}};
// write_HMIPRIVATECODE is named as the writeCommand of kPrivateCodeCopy in access_state.cpp.
// Renaming or dropping this row breaks that id reference.
constexpr CommandRow read_HMIPRIVATECODE = {.slot = kSlot, .index = 131, .operation = kRead,
    .items = {{id::HMIPRIVATECODE}}};
constexpr CommandRow write_HMIPRIVATECODE = {.slot = kSlot, .index = 131, .operation = kWrite,
    .items = {{id::HMIPRIVATECODE}}};
// The access state has no write row: access_state.cpp sets it locally through PutAccessState, and
// its post-read method runs after a read. This row and read_OnlineTest both read index 132, so
// moving that index means changing both rows.
constexpr CommandRow read_HMISTATELOCKING = {.slot = kSlot, .index = 132, .operation = kRead,
    .items = {{id::HMISTATELOCKING}}};
// OnlineTest is a read-only two-byte integer with a default of 0, so this read is its only
// command.
constexpr CommandRow read_OnlineTest = {.slot = kSlot, .index = 132, .operation = kRead,
    .items = {{id::OnlineTest}}};
// Indices 133 to 136 and 140 to 143 are used by no row here or in the service commands.
constexpr CommandRow read_HMI_DAMPING = {.slot = kSlot, .index = 137, .operation = kRead,
    .items = {{id::HMI_DAMPING}}};
constexpr CommandRow write_HMI_DAMPING = {.slot = kSlot, .index = 137, .operation = kWrite,
    .items = {{id::HMI_DAMPING}}};
constexpr CommandRow read_HMILCDCONTRAST = {.slot = kSlot, .index = 138, .operation = kRead,
    .items = {{id::HMILCDCONTRAST}}};
constexpr CommandRow write_HMILCDCONTRAST = {.slot = kSlot, .index = 138, .operation = kWrite,
    .items = {{id::HMILCDCONTRAST}}};
constexpr CommandRow read_HMITST = {.slot = kSlot, .index = 139, .operation = kRead,
    .items = {{id::HMITST}}};
constexpr CommandRow write_HMITST = {.slot = kSlot, .index = 139, .operation = kWrite,
    .items = {{id::HMITST}}};
// From 144 to 157, every index has a read row and a write row.
constexpr CommandRow read_PROCPARAMATINGPIPE = {.slot = kSlot, .index = 144, .operation = kRead,
    .items = {{id::PROCPARAMATINGPIPE}}};
constexpr CommandRow write_PROCPARAMATINGPIPE = {.slot = kSlot, .index = 144, .operation = kWrite,
    .items = {{id::PROCPARAMATINGPIPE}}};
constexpr CommandRow read_PROCPARAASSIGNLOWFLOW = {.slot = kSlot, .index = 145, .operation = kRead,
    .items = {{id::PROCPARAASSIGNLOWFLOW}}};
constexpr CommandRow write_PROCPARAASSIGNLOWFLOW = {.slot = kSlot, .index = 145, .operation = kWrite,
    .items = {{id::PROCPARAASSIGNLOWFLOW}}};
constexpr CommandRow read_PP_LF_CUTTOFF_ON_VALUE = {.slot = kSlot, .index = 146, .operation = kRead,
    .items = {{id::PP_LF_CUTTOFF_ON_VALUE}}};
constexpr CommandRow write_PP_LF_CUTTOFF_ON_VALUE = {.slot = kSlot, .index = 146, .operation = kWrite,
    .items = {{id::PP_LF_CUTTOFF_ON_VALUE}}};
constexpr CommandRow read_PROCPARALOWFLOWCUTHYST = {.slot = kSlot, .index = 147, .operation = kRead,
    .items = {{id::PROCPARALOWFLOWCUTHYST}}};
constexpr CommandRow write_PROCPARALOWFLOWCUTHYST = {.slot = kSlot, .index = 147, .operation = kWrite,
    .items = {{id::PROCPARALOWFLOWCUTHYST}}};
constexpr CommandRow read_SYSPARAPOSITIVEZERORETURN = {.slot = kSlot, .index = 148, .operation = kRead,
    .items = {{id::SYSPARAPOSITIVEZERORETURN}}};
constexpr CommandRow write_SYSPARAPOSITIVEZERORETURN = {.slot = kSlot, .index = 148, .operation = kWrite,
    .items = {{id::SYSPARAPOSITIVEZERORETURN}}};
constexpr CommandRow read_SYSPARAFLOWDAMPING = {.slot = kSlot, .index = 149, .operation = kRead,
    .items = {{id::SYSPARAFLOWDAMPING}}};
constexpr CommandRow write_SYSPARAFLOWDAMPING = {.slot = kSlot, .index = 149, .operation = kWrite,
    .items = {{id::SYSPARAFLOWDAMPING}}};
constexpr CommandRow read_SENSVORTEXPARACALFACTOR = {.slot = kSlot, .index = 150, .operation = kRead,
    .items = {{id::SENSVORTEXPARACALFACTOR}}};
constexpr CommandRow write_SENSVORTEXPARACALFACTOR = {.slot = kSlot, .index = 150, .operation = kWrite,
    .items = {{id::SENSVORTEXPARACALFACTOR}}};
constexpr CommandRow read_VS_K_FACTOR_COMPENS = {.slot = kSlot, .index = 151, .operation = kRead,
    .items = {{id::VS_K_FACTOR_COMPENS}}};
constexpr CommandRow write_VS_K_FACTOR_COMPENS = {.slot = kSlot, .index = 151, .operation = kWrite,
    .items = {{id::VS_K_FACTOR_COMPENS}}};
constexpr CommandRow read_SENSVORTEXPARASENSORBODYTYPE = {.slot = kSlot, .index = 152, .operation = kRead,
    .items = {{id::SENSVORTEXPARASENSORBODYTYPE}}};
constexpr CommandRow write_SENSVORTEXPARASENSORBODYTYPE = {.slot = kSlot, .index = 152, .operation = kWrite,
    .items = {{id::SENSVORTEXPARASENSORBODYTYPE}}};
constexpr CommandRow read_SENSVORTEXPARACALIBDIAMETER = {.slot = kSlot, .index = 153, .operation = kRead,
    .items = {{id::SENSVORTEXPARACALIBDIAMETER}}};
constexpr CommandRow write_SENSVORTEXPARACALIBDIAMETER = {.slot = kSlot, .index = 153, .operation = kWrite,
    .items = {{id::SENSVORTEXPARACALIBDIAMETER}}};
constexpr CommandRow read_SENSVORTEXPARAMATERIALTEMPCOEFF = {.slot = kSlot, .index = 154, .operation = kRead,
    .items = {{id::SENSVORTEXPARAMATERIALTEMPCOEFF}}};
constexpr CommandRow write_SENSVORTEXPARAMATERIALTEMPCOEFF = {.slot = kSlot, .index = 154, .operation = kWrite,
    .items = {{id::SENSVORTEXPARAMATERIALTEMPCOEFF}}};
constexpr CommandRow read_SENSVORTEXPARAAMPLIFICATION = {.slot = kSlot, .index = 155, .operation = kRead,
    .items = {{id::SENSVORTEXPARAAMPLIFICATION}}};
constexpr CommandRow write_SENSVORTEXPARAAMPLIFICATION = {.slot = kSlot, .index = 155, .operation = kWrite,
    .items = {{id::SENSVORTEXPARAAMPLIFICATION}}};
constexpr CommandRow read_SENSVORTEXPARAFILTERLOWPASSVALFREQ = {.slot = kSlot, .index = 156, .operation = kRead,
    .items = {{id::SENSVORTEXPARAFILTERLOWPASSVALFREQ}}};
constexpr CommandRow write_SENSVORTEXPARAFILTERLOWPASSVALFREQ = {.slot = kSlot, .index = 156, .operation = kWrite,
    .items = {{id::SENSVORTEXPARAFILTERLOWPASSVALFREQ}}};
constexpr CommandRow read_SENSVORTEXPARAFILTERHIGHPASSVALFREQ = {.slot = kSlot, .index = 157, .operation = kRead,
    .items = {{id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ}}};
constexpr CommandRow write_SENSVORTEXPARAFILTERHIGHPASSVALFREQ = {.slot = kSlot, .index = 157, .operation = kWrite,
    .items = {{id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ}}};
// The present and previous condition strings at 158 and 159 are read-only. Indices 160 to 166
// return to read/write pairs.
constexpr CommandRow read_SUPERVISIONPRESENTSYSCONDSTRING = {.slot = kSlot, .index = 158, .operation = kRead,
    .items = {{id::SUPERVISIONPRESENTSYSCONDSTRING}}};
constexpr CommandRow read_SUPERVISIONPREVIOUSSYSCONDSTRING = {.slot = kSlot, .index = 159, .operation = kRead,
    .items = {{id::SUPERVISIONPREVIOUSSYSCONDSTRING}}};
constexpr CommandRow read_SUPERVISIONASSIGNSYSERROR = {.slot = kSlot, .index = 160, .operation = kRead,
    .items = {{id::SUPERVISIONASSIGNSYSERROR}}};
constexpr CommandRow write_SUPERVISIONASSIGNSYSERROR = {.slot = kSlot, .index = 160, .operation = kWrite,
    .items = {{id::SUPERVISIONASSIGNSYSERROR}}};
constexpr CommandRow read_SUPERVISIONCATEGORYSYSERROR = {.slot = kSlot, .index = 161, .operation = kRead,
    .items = {{id::SUPERVISIONCATEGORYSYSERROR}}};
constexpr CommandRow write_SUPERVISIONCATEGORYSYSERROR = {.slot = kSlot, .index = 161, .operation = kWrite,
    .items = {{id::SUPERVISIONCATEGORYSYSERROR}}};
constexpr CommandRow read_SUPERVISIONASSIGNPROCERROR = {.slot = kSlot, .index = 162, .operation = kRead,
    .items = {{id::SUPERVISIONASSIGNPROCERROR}}};
constexpr CommandRow write_SUPERVISIONASSIGNPROCERROR = {.slot = kSlot, .index = 162, .operation = kWrite,
    .items = {{id::SUPERVISIONASSIGNPROCERROR}}};
constexpr CommandRow read_SUPERVISIONCATEGORYPROCERROR = {.slot = kSlot, .index = 163, .operation = kRead,
    .items = {{id::SUPERVISIONCATEGORYPROCERROR}}};
constexpr CommandRow write_SUPERVISIONCATEGORYPROCERROR = {.slot = kSlot, .index = 163, .operation = kWrite,
    .items = {{id::SUPERVISIONCATEGORYPROCERROR}}};
constexpr CommandRow read_SUPERVISIONALARMDELAY = {.slot = kSlot, .index = 164, .operation = kRead,
    .items = {{id::SUPERVISIONALARMDELAY}}};
constexpr CommandRow write_SUPERVISIONALARMDELAY = {.slot = kSlot, .index = 164, .operation = kWrite,
    .items = {{id::SUPERVISIONALARMDELAY}}};
constexpr CommandRow read_SUPERVISIONRST = {.slot = kSlot, .index = 165, .operation = kRead,
    .items = {{id::SUPERVISIONRST}}};
constexpr CommandRow write_SUPERVISIONRST = {.slot = kSlot, .index = 165, .operation = kWrite,
    .items = {{id::SUPERVISIONRST}}};
constexpr CommandRow read_SUPERVISIONRSTFCTBLOCKFAILURE = {.slot = kSlot, .index = 166, .operation = kRead,
    .items = {{id::SUPERVISIONRSTFCTBLOCKFAILURE}}};
constexpr CommandRow write_SUPERVISIONRSTFCTBLOCKFAILURE = {.slot = kSlot, .index = 166, .operation = kWrite,
    .items = {{id::SUPERVISIONRSTFCTBLOCKFAILURE}}};
// The two operating-hour values at 167 and 168 are read-only. Indices 169, 170 and 171 are
// read/write pairs again.
constexpr CommandRow read_SUPERVISIONOPERATIONHOURS = {.slot = kSlot, .index = 167, .operation = kRead,
    .items = {{id::SUPERVISIONOPERATIONHOURS}}};
constexpr CommandRow read_SUPERVISIONOPERATIONHOURSSINCERESET = {.slot = kSlot, .index = 168, .operation = kRead,
    .items = {{id::SUPERVISIONOPERATIONHOURSSINCERESET}}};
constexpr CommandRow read_SUPERVISIONSIMFAILSAFEMODE = {.slot = kSlot, .index = 169, .operation = kRead,
    .items = {{id::SUPERVISIONSIMFAILSAFEMODE}}};
constexpr CommandRow write_SUPERVISIONSIMFAILSAFEMODE = {.slot = kSlot, .index = 169, .operation = kWrite,
    .items = {{id::SUPERVISIONSIMFAILSAFEMODE}}};
constexpr CommandRow read_SUPERVISIONSIMMEASVAR = {.slot = kSlot, .index = 170, .operation = kRead,
    .items = {{id::SUPERVISIONSIMMEASVAR}}};
constexpr CommandRow write_SUPERVISIONSIMMEASVAR = {.slot = kSlot, .index = 170, .operation = kWrite,
    .items = {{id::SUPERVISIONSIMMEASVAR}}};
constexpr CommandRow read_SUPERVISIONSIMVAL = {.slot = kSlot, .index = 171, .operation = kRead,
    .items = {{id::SUPERVISIONSIMVAL}}};
constexpr CommandRow write_SUPERVISIONSIMVAL = {.slot = kSlot, .index = 171, .operation = kWrite,
    .items = {{id::SUPERVISIONSIMVAL}}};
// The access-code counter sits at 230, far past the rest of this file, at an index none of the
// service commands claims. It has a read row only, matching its kReadOnly variable in
// access_state.cpp, whose range runs from 0 to 1e21.
constexpr CommandRow read_HMIACCESSCODECOUNTER = {.slot = kSlot, .index = 230, .operation = kRead,
    .items = {{id::HMIACCESSCODECOUNTER}}};

}  // namespace rows

// Lists all 71 rows above: 32 read/write pairs plus seven reads with no write. Like
// SERVICE_COMMANDS it is expanded twice, so a row left out of this list gets neither a command nor
// a table entry, and the list order is the entry order.
#define DEVICE_PARAMETER_COMMANDS(X) \
    X(read_SYSUNITARBITRARYVOL) \
    X(write_SYSUNITARBITRARYVOL) \
    X(read_SYSUNITARBITRARYVOLFACTOR) \
    X(write_SYSUNITARBITRARYVOLFACTOR) \
    X(read_HMILANGUAGE) \
    X(write_HMILANGUAGE) \
    X(read_HMIACCESSCODE) \
    X(write_HMIACCESSCODE) \
    X(read_HMIPRIVATECODE) \
    X(write_HMIPRIVATECODE) \
    X(read_HMISTATELOCKING) \
    X(read_OnlineTest) \
    X(read_HMI_DAMPING) \
    X(write_HMI_DAMPING) \
    X(read_HMILCDCONTRAST) \
    X(write_HMILCDCONTRAST) \
    X(read_HMITST) \
    X(write_HMITST) \
    X(read_PROCPARAMATINGPIPE) \
    X(write_PROCPARAMATINGPIPE) \
    X(read_PROCPARAASSIGNLOWFLOW) \
    X(write_PROCPARAASSIGNLOWFLOW) \
    X(read_PP_LF_CUTTOFF_ON_VALUE) \
    X(write_PP_LF_CUTTOFF_ON_VALUE) \
    X(read_PROCPARALOWFLOWCUTHYST) \
    X(write_PROCPARALOWFLOWCUTHYST) \
    X(read_SYSPARAPOSITIVEZERORETURN) \
    X(write_SYSPARAPOSITIVEZERORETURN) \
    X(read_SYSPARAFLOWDAMPING) \
    X(write_SYSPARAFLOWDAMPING) \
    X(read_SENSVORTEXPARACALFACTOR) \
    X(write_SENSVORTEXPARACALFACTOR) \
    X(read_VS_K_FACTOR_COMPENS) \
    X(write_VS_K_FACTOR_COMPENS) \
    X(read_SENSVORTEXPARASENSORBODYTYPE) \
    X(write_SENSVORTEXPARASENSORBODYTYPE) \
    X(read_SENSVORTEXPARACALIBDIAMETER) \
    X(write_SENSVORTEXPARACALIBDIAMETER) \
    X(read_SENSVORTEXPARAMATERIALTEMPCOEFF) \
    X(write_SENSVORTEXPARAMATERIALTEMPCOEFF) \
    X(read_SENSVORTEXPARAAMPLIFICATION) \
    X(write_SENSVORTEXPARAAMPLIFICATION) \
    X(read_SENSVORTEXPARAFILTERLOWPASSVALFREQ) \
    X(write_SENSVORTEXPARAFILTERLOWPASSVALFREQ) \
    X(read_SENSVORTEXPARAFILTERHIGHPASSVALFREQ) \
    X(write_SENSVORTEXPARAFILTERHIGHPASSVALFREQ) \
    X(read_SUPERVISIONPRESENTSYSCONDSTRING) \
    X(read_SUPERVISIONPREVIOUSSYSCONDSTRING) \
    X(read_SUPERVISIONASSIGNSYSERROR) \
    X(write_SUPERVISIONASSIGNSYSERROR) \
    X(read_SUPERVISIONCATEGORYSYSERROR) \
    X(write_SUPERVISIONCATEGORYSYSERROR) \
    X(read_SUPERVISIONASSIGNPROCERROR) \
    X(write_SUPERVISIONASSIGNPROCERROR) \
    X(read_SUPERVISIONCATEGORYPROCERROR) \
    X(write_SUPERVISIONCATEGORYPROCERROR) \
    X(read_SUPERVISIONALARMDELAY) \
    X(write_SUPERVISIONALARMDELAY) \
    X(read_SUPERVISIONRST) \
    X(write_SUPERVISIONRST) \
    X(read_SUPERVISIONRSTFCTBLOCKFAILURE) \
    X(write_SUPERVISIONRSTFCTBLOCKFAILURE) \
    X(read_SUPERVISIONOPERATIONHOURS) \
    X(read_SUPERVISIONOPERATIONHOURSSINCERESET) \
    X(read_SUPERVISIONSIMFAILSAFEMODE) \
    X(write_SUPERVISIONSIMFAILSAFEMODE) \
    X(read_SUPERVISIONSIMMEASVAR) \
    X(write_SUPERVISIONSIMMEASVAR) \
    X(read_SUPERVISIONSIMVAL) \
    X(write_SUPERVISIONSIMVAL) \
    X(read_HMIACCESSCODECOUNTER)

// Applies DD_COMMAND_FROM_ROW to each of the 71 names in list order, at file scope outside
// namespace rows.
DEVICE_PARAMETER_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// Built from the same list as the expansion above. This kEntries is a separate array from the one
// in service_commands.cpp, each kept local to its file by its unnamed namespace.
constexpr CommandEntry kEntries[] = {DEVICE_PARAMETER_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// The exported view covers all 71 entries. kEntries has static storage, so the span never outlives
// the array it views.
const std::span<const CommandEntry> kDeviceParameterCommands = kEntries;
