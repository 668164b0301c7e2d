// Stand-ins for the items whose subsystem is not built yet.
#include "frame/attribute_calculation.h"

#define DD_ITEM(id, name, kind) \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int, CDDObject* object) { return object; }
#define DD_VARIABLE(id, name, type, mask) \
    DD_ITEM(id, name, DD_OBJECT_VARIABLE) \
    bool CDDAttributeCalculation::CalcValidity_##name(int, CDDObject*) { return true; }
#define DD_MENU(id, name)             \
    DD_ITEM(id, name, DD_OBJECT_MENU) \
    bool CDDAttributeCalculation::CalcValidity_##name(int, CDDObject*) { return true; }
#define DD_METHOD(id, name)                                                                          \
    DD_ITEM(id, name, DD_OBJECT_METHOD)                                                              \
    bool CDDAttributeCalculation::CalcValidity_##name(int, CDDObject*) { return true; }             \
    int CDDAttributeCalculation::MethodBody_##name(int, CDDMethod*, int, bool, IDDCalculationHost*) { \
        return -1;                                                                                   \
    }
#include "items/pending_items.def"
