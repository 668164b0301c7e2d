// Stand-ins for the items whose subsystem is not built yet.  Each pending
// subsystem lists its items in items/pending/, in the item list's form; a
// subsystem that is built deletes its file.  A pending item's callback returns
// the object unchanged, its validity is true and its method body returns -1.
#include "frame/attribute_calculation.h"

// Redefines the item-list macros so that each .def line below expands to a definition. Every item
// gets a CalcAttributes_ function that ignores its int argument and returns the object it was
// given.
#define DD_ITEM(id, name, kind) \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int, CDDObject* object) { return object; }
// Always reports the item valid. Only variables, menus and methods receive one, through the macros
// below.
#define DD_VALIDITY(name) \
    bool CDDAttributeCalculation::CalcValidity_##name(int, CDDObject*) { return true; }
// Blocks, commands, collections, refreshes and units get only the attribute function; DD_ITEM
// drops the kind argument.
#define DD_BLOCK(id, name) DD_ITEM(id, name, DD_OBJECT_BLOCK)
#define DD_COMMAND(id, name) DD_ITEM(id, name, DD_OBJECT_COMMAND)
#define DD_COLLECTION(id, name) DD_ITEM(id, name, DD_OBJECT_COLLECTION)
#define DD_REFRESH(id, name) DD_ITEM(id, name, DD_OBJECT_REFRESH)
#define DD_UNIT(id, name) DD_ITEM(id, name, DD_OBJECT_UNIT)
// The type and mask arguments are dropped.
#define DD_VARIABLE(id, name, type, mask) DD_ITEM(id, name, DD_OBJECT_VARIABLE) DD_VALIDITY(name)
#define DD_MENU(id, name) DD_ITEM(id, name, DD_OBJECT_MENU) DD_VALIDITY(name)
#define DD_METHOD(id, name)                                                                          \
    DD_ITEM(id, name, DD_OBJECT_METHOD)                                                              \
    DD_VALIDITY(name)                                                                                \
    int CDDAttributeCalculation::MethodBody_##name(int, CDDMethod*, int, bool, IDDCalculationHost*) { \
        return -1;                                                                                   \
    }

#if __has_include("items/pending/subsystem_03.def")
#include "items/pending/subsystem_03.def"
#endif
#if __has_include("items/pending/subsystem_04.def")
#include "items/pending/subsystem_04.def"
#endif
#if __has_include("items/pending/subsystem_05.def")
#include "items/pending/subsystem_05.def"
#endif
#if __has_include("items/pending/subsystem_06.def")
#include "items/pending/subsystem_06.def"
#endif
#if __has_include("items/pending/subsystem_07.def")
#include "items/pending/subsystem_07.def"
#endif
#if __has_include("items/pending/subsystem_08.def")
#include "items/pending/subsystem_08.def"
#endif
#if __has_include("items/pending/subsystem_09.def")
#include "items/pending/subsystem_09.def"
#endif
#if __has_include("items/pending/subsystem_10.def")
#include "items/pending/subsystem_10.def"
#endif
#if __has_include("items/pending/subsystem_11.def")
#include "items/pending/subsystem_11.def"
#endif
#if __has_include("items/pending/subsystem_12.def")
#include "items/pending/subsystem_12.def"
#endif
#if __has_include("items/pending/subsystem_13.def")
#include "items/pending/subsystem_13.def"
#endif
#if __has_include("items/pending/subsystem_14.def")
#include "items/pending/subsystem_14.def"
#endif
#if __has_include("items/pending/subsystem_15.def")
#include "items/pending/subsystem_15.def"
#endif
#if __has_include("items/pending/subsystem_18.def")
#include "items/pending/subsystem_18.def"
#endif
#if __has_include("items/pending/subsystem_19.def")
#include "items/pending/subsystem_19.def"
#endif
#if __has_include("items/pending/subsystem_20.def")
#include "items/pending/subsystem_20.def"
#endif
#if __has_include("items/pending/subsystem_21.def")
#include "items/pending/subsystem_21.def"
#endif
