// The device-state group, the alarm windows of the function blocks and the
// diagnosis pages of every block.  Fixed content; the state group names two
// supervision values through the alias collection `pc`.
#include "menu_entries.h"

namespace rows {

// The present condition first, though `pc` holds the operation hours first.
constexpr MenuRow Group_DevState = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Status",
    .entries = {Pc("SUPERVISIONPRESENTSYSCONDSTRING"), Pc("SUPERVISIONOPERATIONHOURS")},
};

constexpr MenuRow Menu_S_Alarm = {
    .access = DD_ACCESS_ONLINE,
    .label = "Alarm States"
             "  |de|Alarmstatus"
             "  |fr|Etat d'alarme"
             "  |it|Stato dell'allarme"
             "  |es|Estado de la alarma",
    .entries = {{id::OnlineWindow_S_alarm_func1}, {id::OnlineWindow_S_alarm_func2}, {id::OnlineWindow_S_alarm_func3},
                {id::OnlineWindow_S_alarm_func4}, {id::OnlineWindow_S_alarm_func5}, {id::OnlineWindow_S_alarm_func6}},
};

// The general page, then the physical, transducer and function blocks.
constexpr MenuRow OnlineWindow_diagnosis = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Device Status"
             "  |de|Gerätezustand"
             "  |fr|Etat de l'appareil"
             "  |it|Stato del dispositivo"
             "  |es|Estado del aparato",
    .entries = {{id::Page_diagnosis_general}, {id::Page_diagnosis_phys_block}, {id::Page_diagnosis_trans1},
                {id::Page_diagnosis_func1}, {id::Page_diagnosis_func2}, {id::Page_diagnosis_func3},
                {id::Page_diagnosis_func4}, {id::Page_diagnosis_func5}, {id::Page_diagnosis_func6}},
};

}  // namespace rows

DD_MENU_FROM_ROW(Group_DevState)
DD_MENU_FROM_ROW(Menu_S_Alarm)
DD_MENU_FROM_ROW(OnlineWindow_diagnosis)
