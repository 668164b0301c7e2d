// The commands of the physical block's identity, diagnosis and process
// parameters: each addresses slot 0 at an absolute index.  A float value
// that travels with its status byte is followed by the status placeholder.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

// Goes in an items list right after a float that the device sends with a status byte, taking that
// byte's place. The order matters: value first, placeholder second. The rows that use it are at
// indices 57, 105, 112, 115, 130, 132, 134, 136 and 140. At 130 and 140 the write rows list it
// too, so the read and the write at each of those indices name the same items.
constexpr CommandDataItemRow kStatusPlaceholder = {id::DynDummyInt1};

// Every command here uses slot 0, so the index alone tells them apart. A read and a write on one
// variable share that index. This one has only a read, matching the row's kReadOnly handling.
constexpr CommandRow read_PB_DEV_BUS_ADDR = {.slot = 0, .index = 54, .operation = kRead,
    .items = {{id::PB_DEV_BUS_ADDR}}};
// The user display value is a dynamic float, so it comes with its status byte and takes the
// placeholder.
constexpr CommandRow read_PH_USER_DISP_VALUE = {.slot = 0, .index = 57, .operation = kRead,
    .items = {{id::PH_USER_DISP_VALUE}, kStatusPlaceholder}};
// The read and the write at 59 both carry only the 16-character text; the variable is kReadWrite,
// so both directions exist.
constexpr CommandRow read_USER_DISP_VALUE_TEXT = {.slot = 0, .index = 59, .operation = kRead,
    .items = {{id::USER_DISP_VALUE_TEXT}}};
constexpr CommandRow write_USER_DISP_VALUE_TEXT = {.slot = 0, .index = 59, .operation = kWrite,
    .items = {{id::USER_DISP_VALUE_TEXT}}};
// CLEAR_LAST_ERROR has a read and a write at 60, matching its kReadWrite handling.
constexpr CommandRow read_CLEAR_LAST_ERROR = {.slot = 0, .index = 60, .operation = kRead,
    .items = {{id::CLEAR_LAST_ERROR}}};
constexpr CommandRow write_CLEAR_LAST_ERROR = {.slot = 0, .index = 60, .operation = kWrite,
    .items = {{id::CLEAR_LAST_ERROR}}};
// Indices 65 to 75 form a run of single-item reads with no writes. It starts with
// VERSIONINFODEVICEPRODID, followed by five VERSIONINFOAMP items and then five VERSIONINFOINPOUTP
// items, both groups in the same suffix order.
constexpr CommandRow read_VERSIONINFODEVICEPRODID = {.slot = 0, .index = 65, .operation = kRead,
    .items = {{id::VERSIONINFODEVICEPRODID}}};
constexpr CommandRow read_VERSIONINFOAMPHWREV = {.slot = 0, .index = 66, .operation = kRead,
    .items = {{id::VERSIONINFOAMPHWREV}}};
constexpr CommandRow read_VERSIONINFOAMPHWID = {.slot = 0, .index = 67, .operation = kRead,
    .items = {{id::VERSIONINFOAMPHWID}}};
constexpr CommandRow read_VERSIONINFOAMPSWREV = {.slot = 0, .index = 68, .operation = kRead,
    .items = {{id::VERSIONINFOAMPSWREV}}};
constexpr CommandRow read_VERSIONINFOAMPSWID = {.slot = 0, .index = 69, .operation = kRead,
    .items = {{id::VERSIONINFOAMPSWID}}};
constexpr CommandRow read_VERSIONINFOAMPPRODID = {.slot = 0, .index = 70, .operation = kRead,
    .items = {{id::VERSIONINFOAMPPRODID}}};
constexpr CommandRow read_VERSIONINFOINPOUTPHWREV = {.slot = 0, .index = 71, .operation = kRead,
    .items = {{id::VERSIONINFOINPOUTPHWREV}}};
constexpr CommandRow read_VERSIONINFOINPOUTPHWID = {.slot = 0, .index = 72, .operation = kRead,
    .items = {{id::VERSIONINFOINPOUTPHWID}}};
constexpr CommandRow read_VERSIONINFOINPOUTPSWREV = {.slot = 0, .index = 73, .operation = kRead,
    .items = {{id::VERSIONINFOINPOUTPSWREV}}};
constexpr CommandRow read_VERSIONINFOINPOUTPSWID = {.slot = 0, .index = 74, .operation = kRead,
    .items = {{id::VERSIONINFOINPOUTPSWID}}};
constexpr CommandRow read_VERSIONINFOINPOUTPPRODID = {.slot = 0, .index = 75, .operation = kRead,
    .items = {{id::VERSIONINFOINPOUTPPRODID}}};
// DEV_BUS_ADDR_CONFIG at 82 is read and written, while PB_DEV_BUS_ADDR at 54 is only read.
constexpr CommandRow read_DEV_BUS_ADDR_CONFIG = {.slot = 0, .index = 82, .operation = kRead,
    .items = {{id::DEV_BUS_ADDR_CONFIG}}};
constexpr CommandRow write_DEV_BUS_ADDR_CONFIG = {.slot = 0, .index = 82, .operation = kWrite,
    .items = {{id::DEV_BUS_ADDR_CONFIG}}};
// Indices 83 to 85 are read only. IDENTNUMBER's enumerator text does not come from this read; it
// comes from the phys_ident_number rule in bus_and_configuration.cpp.
constexpr CommandRow read_IDENTNUMBER = {.slot = 0, .index = 83, .operation = kRead,
    .items = {{id::IDENTNUMBER}}};
// CHECK_CFG is a size-1 enumeration that maps 1 to ACCEPTED and 0 to NOT ACCEPTED.
constexpr CommandRow read_CHECK_CFG = {.slot = 0, .index = 84, .operation = kRead,
    .items = {{id::CHECK_CFG}}};
constexpr CommandRow read_DEVICETYPESTORED = {.slot = 0, .index = 85, .operation = kRead,
    .items = {{id::DEVICETYPESTORED}}};
// Indices 90 to 92 read the three VI_..._SUB_IO items; the indices between 85 and 90 and between
// 92 and 100 are skipped in this table.
constexpr CommandRow read_VI_HW_REV_SUB_IO = {.slot = 0, .index = 90, .operation = kRead,
    .items = {{id::VI_HW_REV_SUB_IO}}};
constexpr CommandRow read_VI_HW_IDENT_SUB_IO = {.slot = 0, .index = 91, .operation = kRead,
    .items = {{id::VI_HW_IDENT_SUB_IO}}};
constexpr CommandRow read_VI_PRODNO_IDENT_SUB_IO = {.slot = 0, .index = 92, .operation = kRead,
    .items = {{id::VI_PRODNO_IDENT_SUB_IO}}};
// Indices 100 to 120 hold the PB_MAINTVORTEX values. The fluid temperature's minimum and maximum
// at 100 and 101 are read only, while the reset and the two warning limits at 102 to 104 are read
// and written.
constexpr CommandRow read_PB_MAINTVORTEX_MINTEMPFLUID = {.slot = 0, .index = 100, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_MINTEMPFLUID}}};
constexpr CommandRow read_PB_MAINTVORTEX_MAXTEMPFLUID = {.slot = 0, .index = 101, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_MAXTEMPFLUID}}};
constexpr CommandRow read_PB_MAINTVORTEX_RESETTEMPFLUID = {.slot = 0, .index = 102, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_RESETTEMPFLUID}}};
constexpr CommandRow write_PB_MAINTVORTEX_RESETTEMPFLUID = {.slot = 0, .index = 102, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_RESETTEMPFLUID}}};
constexpr CommandRow read_PB_MAINTVORTEX_WARNTEMPFLUIDLOW = {.slot = 0, .index = 103, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW}}};
constexpr CommandRow write_PB_MAINTVORTEX_WARNTEMPFLUIDLOW = {.slot = 0, .index = 103, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW}}};
constexpr CommandRow read_PB_MAINTVORTEX_WARNTEMPFLUIDHIGH = {.slot = 0, .index = 104, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH}}};
constexpr CommandRow write_PB_MAINTVORTEX_WARNTEMPFLUIDHIGH = {.slot = 0, .index = 104, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH}}};
// The electronics temperature is read through its _value item followed by the status placeholder,
// unlike its minimum, maximum and limits.
constexpr CommandRow read_PB_MAINTVORTEX_TEMPELECTR = {.slot = 0, .index = 105, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_TEMPELECTR_value}, kStatusPlaceholder}};
// For the electronics temperature the maximum comes first, at 106, and the minimum at 107, the
// reverse of the fluid pair at 100 and 101.
constexpr CommandRow read_PB_MAINTVORTEX_MAXTEMPELECRT = {.slot = 0, .index = 106, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_MAXTEMPELECRT}}};
constexpr CommandRow read_PB_MAINTVORTEX_MINTEMPELECRT = {.slot = 0, .index = 107, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_MINTEMPELECRT}}};
constexpr CommandRow read_PB_MAINTVORTEX_RESETTEMPELECTR = {.slot = 0, .index = 108, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_RESETTEMPELECTR}}};
constexpr CommandRow write_PB_MAINTVORTEX_RESETTEMPELECTR = {.slot = 0, .index = 108, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_RESETTEMPELECTR}}};
constexpr CommandRow read_PB_MAINTVORTEX_WARNTEMPELECRTLOW = {.slot = 0, .index = 109, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPELECRTLOW}}};
constexpr CommandRow write_PB_MAINTVORTEX_WARNTEMPELECRTLOW = {.slot = 0, .index = 109, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPELECRTLOW}}};
constexpr CommandRow read_PB_MAINTVORTEX_WARNTEMPELECRTHIGH = {.slot = 0, .index = 110, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH}}};
constexpr CommandRow write_PB_MAINTVORTEX_WARNTEMPELECRTHIGH = {.slot = 0, .index = 110, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH}}};
// SENSDIAG and the Reynolds and velocity warning limits at 111, 113 and 114 are read and written.
// The Reynolds number at 112 and the flow velocity at 115 are reads that carry the placeholder.
constexpr CommandRow read_PB_MAINTVORTEX_SENSDIAG = {.slot = 0, .index = 111, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_SENSDIAG}}};
constexpr CommandRow write_PB_MAINTVORTEX_SENSDIAG = {.slot = 0, .index = 111, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_SENSDIAG}}};
constexpr CommandRow read_PB_MAINTVORTEX_REYNOLDSNO = {.slot = 0, .index = 112, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_REYNOLDSNO_value}, kStatusPlaceholder}};
constexpr CommandRow read_PB_MAINTVORTEX_WARNREYNOLDS = {.slot = 0, .index = 113, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_WARNREYNOLDS}}};
constexpr CommandRow write_PB_MAINTVORTEX_WARNREYNOLDS = {.slot = 0, .index = 113, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_WARNREYNOLDS}}};
constexpr CommandRow read_PB_MAINTVORTEX_WARNVELOCITY = {.slot = 0, .index = 114, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_WARNVELOCITY}}};
constexpr CommandRow write_PB_MAINTVORTEX_WARNVELOCITY = {.slot = 0, .index = 114, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_WARNVELOCITY}}};
constexpr CommandRow read_MEASVARFLOWVELOCITY = {.slot = 0, .index = 115, .operation = kRead,
    .items = {{id::MEASVARFLOWVELOCITY}, kStatusPlaceholder}};
// Indices 116 to 120 read the five diagnosis statuses from diagnosis_status.cpp, each a size-2
// enumeration; only the Reynolds status at 118 also has a write.
constexpr CommandRow read_PB_MAINTVORTEX_FLUIDTEMP_STATUS = {.slot = 0, .index = 116, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_FLUIDTEMP_STATUS}}};
constexpr CommandRow read_PB_MAINTVORTEX_ELECTRTEMP_STATUS = {.slot = 0, .index = 117, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_ELECTRTEMP_STATUS}}};
constexpr CommandRow read_PB_MAINTVORTEX_REYNOLDS_STATUS = {.slot = 0, .index = 118, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_REYNOLDS_STATUS}}};
constexpr CommandRow write_PB_MAINTVORTEX_REYNOLDS_STATUS = {.slot = 0, .index = 118, .operation = kWrite,
    .items = {{id::PB_MAINTVORTEX_REYNOLDS_STATUS}}};
constexpr CommandRow read_PB_MAINTVORTEX_VELOCITY_STATUS = {.slot = 0, .index = 119, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_VELOCITY_STATUS}}};
constexpr CommandRow read_PB_MAINTVORTEX_SENSOR_STATUS = {.slot = 0, .index = 120, .operation = kRead,
    .items = {{id::PB_MAINTVORTEX_SENSOR_STATUS}}};
// Indices 130 to 146 are the process parameters. The operating pressure is a float with status in
// both directions, so its read and its write each carry the placeholder.
constexpr CommandRow read_PROCPARAOPNPRESSURE = {.slot = 0, .index = 130, .operation = kRead,
    .items = {{id::PROCPARAOPNPRESSURE}, kStatusPlaceholder}};
constexpr CommandRow write_PROCPARAOPNPRESSURE = {.slot = 0, .index = 130, .operation = kWrite,
    .items = {{id::PROCPARAOPNPRESSURE}, kStatusPlaceholder}};
// A unit selector like this one is a plain read and write with no status. Its choice sets the unit
// that UnitChain gives the operating pressure and the computed saturation pressure.
constexpr CommandRow read_SYSUNITPRESSURE = {.slot = 0, .index = 131, .operation = kRead,
    .items = {{id::SYSUNITPRESSURE}}};
constexpr CommandRow write_SYSUNITPRESSURE = {.slot = 0, .index = 131, .operation = kWrite,
    .items = {{id::SYSUNITPRESSURE}}};
// Heat flow, specific enthalpy and the computed saturation pressure are reads with status and have
// no write; their unit selectors at 133 and 135 are read and written.
constexpr CommandRow read_MEASVARHEATFLOW = {.slot = 0, .index = 132, .operation = kRead,
    .items = {{id::MEASVARHEATFLOW}, kStatusPlaceholder}};
constexpr CommandRow read_SYSUNITHEATFLOW = {.slot = 0, .index = 133, .operation = kRead,
    .items = {{id::SYSUNITHEATFLOW}}};
constexpr CommandRow write_SYSUNITHEATFLOW = {.slot = 0, .index = 133, .operation = kWrite,
    .items = {{id::SYSUNITHEATFLOW}}};
constexpr CommandRow read_MEASVARSPECENTHALPY = {.slot = 0, .index = 134, .operation = kRead,
    .items = {{id::MEASVARSPECENTHALPY}, kStatusPlaceholder}};
constexpr CommandRow read_SYSUNITSPECENTHALPY = {.slot = 0, .index = 135, .operation = kRead,
    .items = {{id::SYSUNITSPECENTHALPY}}};
constexpr CommandRow write_SYSUNITSPECENTHALPY = {.slot = 0, .index = 135, .operation = kWrite,
    .items = {{id::SYSUNITSPECENTHALPY}}};
constexpr CommandRow read_MEASVARCALCSATPRESS = {.slot = 0, .index = 136, .operation = kRead,
    .items = {{id::MEASVARCALCSATPRESS}, kStatusPlaceholder}};
// Writing the fluid selection at 137 changes which of the values at 130, 132, 134, 136 and 138 to
// 140 are valid, through the conditions in fluid_selection.cpp and pressure_heat_enthalpy.cpp.
constexpr CommandRow read_PROCPARASELECTFLUID = {.slot = 0, .index = 137, .operation = kRead,
    .items = {{id::PROCPARASELECTFLUID}}};
constexpr CommandRow write_PROCPARASELECTFLUID = {.slot = 0, .index = 137, .operation = kWrite,
    .items = {{id::PROCPARASELECTFLUID}}};
constexpr CommandRow read_PROCPARADRYNESSFRACTION = {.slot = 0, .index = 138, .operation = kRead,
    .items = {{id::PROCPARADRYNESSFRACTION}}};
constexpr CommandRow write_PROCPARADRYNESSFRACTION = {.slot = 0, .index = 138, .operation = kWrite,
    .items = {{id::PROCPARADRYNESSFRACTION}}};
constexpr CommandRow read_PROCPARAEXPCOEFF = {.slot = 0, .index = 139, .operation = kRead,
    .items = {{id::PROCPARAEXPCOEFF}}};
constexpr CommandRow write_PROCPARAEXPCOEFF = {.slot = 0, .index = 139, .operation = kWrite,
    .items = {{id::PROCPARAEXPCOEFF}}};
// The operating Z factor carries the placeholder in both directions, like the operating pressure;
// the dryness fraction and expansion coefficient just before it do not.
constexpr CommandRow read_PROCPARAOPNZFACTOR = {.slot = 0, .index = 140, .operation = kRead,
    .items = {{id::PROCPARAOPNZFACTOR}, kStatusPlaceholder}};
constexpr CommandRow write_PROCPARAOPNZFACTOR = {.slot = 0, .index = 140, .operation = kWrite,
    .items = {{id::PROCPARAOPNZFACTOR}, kStatusPlaceholder}};
// Indices 141 to 146 are plain read and write pairs of one item each, with no placeholder.
constexpr CommandRow read_PROCPARAFIXREFDENSITY = {.slot = 0, .index = 141, .operation = kRead,
    .items = {{id::PROCPARAFIXREFDENSITY}}};
constexpr CommandRow write_PROCPARAFIXREFDENSITY = {.slot = 0, .index = 141, .operation = kWrite,
    .items = {{id::PROCPARAFIXREFDENSITY}}};
constexpr CommandRow read_PROCPARAREFPRESSURE = {.slot = 0, .index = 142, .operation = kRead,
    .items = {{id::PROCPARAREFPRESSURE}}};
constexpr CommandRow write_PROCPARAREFPRESSURE = {.slot = 0, .index = 142, .operation = kWrite,
    .items = {{id::PROCPARAREFPRESSURE}}};
constexpr CommandRow read_PROCPARAREFERENCETEMP = {.slot = 0, .index = 143, .operation = kRead,
    .items = {{id::PROCPARAREFERENCETEMP}}};
constexpr CommandRow write_PROCPARAREFERENCETEMP = {.slot = 0, .index = 143, .operation = kWrite,
    .items = {{id::PROCPARAREFERENCETEMP}}};
constexpr CommandRow read_PROCPARAREFZFACTOR = {.slot = 0, .index = 144, .operation = kRead,
    .items = {{id::PROCPARAREFZFACTOR}}};
constexpr CommandRow write_PROCPARAREFZFACTOR = {.slot = 0, .index = 144, .operation = kWrite,
    .items = {{id::PROCPARAREFZFACTOR}}};
constexpr CommandRow read_PROCPARAMOLPERCENTN2 = {.slot = 0, .index = 145, .operation = kRead,
    .items = {{id::PROCPARAMOLPERCENTN2}}};
constexpr CommandRow write_PROCPARAMOLPERCENTN2 = {.slot = 0, .index = 145, .operation = kWrite,
    .items = {{id::PROCPARAMOLPERCENTN2}}};
constexpr CommandRow read_PROCPARAMOLPERCENTCO2 = {.slot = 0, .index = 146, .operation = kRead,
    .items = {{id::PROCPARAMOLPERCENTCO2}}};
constexpr CommandRow write_PROCPARAMOLPERCENTCO2 = {.slot = 0, .index = 146, .operation = kWrite,
    .items = {{id::PROCPARAMOLPERCENTCO2}}};

}  // namespace rows

// One list of command names feeds both the expansion at 602 and the entry table at 605, so both
// hold the same 87 names in the same order. To add a command, define its row in namespace rows
// above and add its name here once.
#define IDENTITY_COMMANDS(X) \
    X(read_PB_DEV_BUS_ADDR) \
    X(read_PH_USER_DISP_VALUE) \
    X(read_USER_DISP_VALUE_TEXT) \
    X(write_USER_DISP_VALUE_TEXT) \
    X(read_CLEAR_LAST_ERROR) \
    X(write_CLEAR_LAST_ERROR) \
    X(read_VERSIONINFODEVICEPRODID) \
    X(read_VERSIONINFOAMPHWREV) \
    X(read_VERSIONINFOAMPHWID) \
    X(read_VERSIONINFOAMPSWREV) \
    X(read_VERSIONINFOAMPSWID) \
    X(read_VERSIONINFOAMPPRODID) \
    X(read_VERSIONINFOINPOUTPHWREV) \
    X(read_VERSIONINFOINPOUTPHWID) \
    X(read_VERSIONINFOINPOUTPSWREV) \
    X(read_VERSIONINFOINPOUTPSWID) \
    X(read_VERSIONINFOINPOUTPPRODID) \
    X(read_DEV_BUS_ADDR_CONFIG) \
    X(write_DEV_BUS_ADDR_CONFIG) \
    X(read_IDENTNUMBER) \
    X(read_CHECK_CFG) \
    X(read_DEVICETYPESTORED) \
    X(read_VI_HW_REV_SUB_IO) \
    X(read_VI_HW_IDENT_SUB_IO) \
    X(read_VI_PRODNO_IDENT_SUB_IO) \
    X(read_PB_MAINTVORTEX_MINTEMPFLUID) \
    X(read_PB_MAINTVORTEX_MAXTEMPFLUID) \
    X(read_PB_MAINTVORTEX_RESETTEMPFLUID) \
    X(write_PB_MAINTVORTEX_RESETTEMPFLUID) \
    X(read_PB_MAINTVORTEX_WARNTEMPFLUIDLOW) \
    X(write_PB_MAINTVORTEX_WARNTEMPFLUIDLOW) \
    X(read_PB_MAINTVORTEX_WARNTEMPFLUIDHIGH) \
    X(write_PB_MAINTVORTEX_WARNTEMPFLUIDHIGH) \
    X(read_PB_MAINTVORTEX_TEMPELECTR) \
    X(read_PB_MAINTVORTEX_MAXTEMPELECRT) \
    X(read_PB_MAINTVORTEX_MINTEMPELECRT) \
    X(read_PB_MAINTVORTEX_RESETTEMPELECTR) \
    X(write_PB_MAINTVORTEX_RESETTEMPELECTR) \
    X(read_PB_MAINTVORTEX_WARNTEMPELECRTLOW) \
    X(write_PB_MAINTVORTEX_WARNTEMPELECRTLOW) \
    X(read_PB_MAINTVORTEX_WARNTEMPELECRTHIGH) \
    X(write_PB_MAINTVORTEX_WARNTEMPELECRTHIGH) \
    X(read_PB_MAINTVORTEX_SENSDIAG) \
    X(write_PB_MAINTVORTEX_SENSDIAG) \
    X(read_PB_MAINTVORTEX_REYNOLDSNO) \
    X(read_PB_MAINTVORTEX_WARNREYNOLDS) \
    X(write_PB_MAINTVORTEX_WARNREYNOLDS) \
    X(read_PB_MAINTVORTEX_WARNVELOCITY) \
    X(write_PB_MAINTVORTEX_WARNVELOCITY) \
    X(read_MEASVARFLOWVELOCITY) \
    X(read_PB_MAINTVORTEX_FLUIDTEMP_STATUS) \
    X(read_PB_MAINTVORTEX_ELECTRTEMP_STATUS) \
    X(read_PB_MAINTVORTEX_REYNOLDS_STATUS) \
    X(write_PB_MAINTVORTEX_REYNOLDS_STATUS) \
    X(read_PB_MAINTVORTEX_VELOCITY_STATUS) \
    X(read_PB_MAINTVORTEX_SENSOR_STATUS) \
    X(read_PROCPARAOPNPRESSURE) \
    X(write_PROCPARAOPNPRESSURE) \
    X(read_SYSUNITPRESSURE) \
    X(write_SYSUNITPRESSURE) \
    X(read_MEASVARHEATFLOW) \
    X(read_SYSUNITHEATFLOW) \
    X(write_SYSUNITHEATFLOW) \
    X(read_MEASVARSPECENTHALPY) \
    X(read_SYSUNITSPECENTHALPY) \
    X(write_SYSUNITSPECENTHALPY) \
    X(read_MEASVARCALCSATPRESS) \
    X(read_PROCPARASELECTFLUID) \
    X(write_PROCPARASELECTFLUID) \
    X(read_PROCPARADRYNESSFRACTION) \
    X(write_PROCPARADRYNESSFRACTION) \
    X(read_PROCPARAEXPCOEFF) \
    X(write_PROCPARAEXPCOEFF) \
    X(read_PROCPARAOPNZFACTOR) \
    X(write_PROCPARAOPNZFACTOR) \
    X(read_PROCPARAFIXREFDENSITY) \
    X(write_PROCPARAFIXREFDENSITY) \
    X(read_PROCPARAREFPRESSURE) \
    X(write_PROCPARAREFPRESSURE) \
    X(read_PROCPARAREFERENCETEMP) \
    X(write_PROCPARAREFERENCETEMP) \
    X(read_PROCPARAREFZFACTOR) \
    X(write_PROCPARAREFZFACTOR) \
    X(read_PROCPARAMOLPERCENTN2) \
    X(write_PROCPARAMOLPERCENTN2) \
    X(read_PROCPARAMOLPERCENTCO2) \
    X(write_PROCPARAMOLPERCENTCO2)

// Applies DD_COMMAND_FROM_ROW to each name in the list, one expansion per row.
IDENTITY_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
// Kept in the anonymous namespace, so outside this file only the span below reaches it.
constexpr CommandEntry kEntries[] = {IDENTITY_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

// A view over kEntries, which has static storage, so the view stays valid for the whole run. It
// copies nothing and holds the 87 entries in list order.
const std::span<const CommandEntry> kPhysicalBlockIdentityCommands = kEntries;
