// What the device's access items and their tool-side copies share: the
// access state's label and type (its enumeration's help texts all empty), and
// the access code's label and four-digit type.
//
// Include from item sources only, which hand their texts to the library in
// Windows-1252.
#pragma once

#include "conditions.h"
#include "rows.h"

inline constexpr const char* kAccessStateLabel = "STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO";

inline constexpr EnumeratorRow kAccessStateEnumeration[] = {
    {kAccessLocked, "LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO"},
    {kAccessCustomer, "ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE"},
    {kAccessService, "ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE"},
};

// Offline, before anything is read from the device, the tool has customer access.
inline constexpr TypeRow kAccessStateType = {.code = DD_TYPE_ENUMERATED,
                                             .size = 2,
                                             .defaultValue = Int(kAccessCustomer),
                                             .maxEnumIndex = 0,
                                             .sharedEnumerators = kAccessStateEnumeration};

inline constexpr const char* kAccessCodeLabel = "ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";

// Shown and edited with "4.0f", 0 to 9999, starting at 0.
inline constexpr TypeRow kAccessCodeType = {.code = DD_TYPE_FLOAT,
                                            .displayFormat = "4.0f",
                                            .editFormat = "4.0f",
                                            .ranges = {{Double(0.0), Double(9999.0)}},
                                            .defaultValue = Double(0.0)};
