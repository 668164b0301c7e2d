// Define an item's callbacks from its row rows::<name>; method bodies and the
// items no row expresses are written by hand beside them.
#pragma once

#include "appliers.h"

#define DD_VARIABLE_FROM_ROW(name)                                                              \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyVariable(*this, context, object, rows::name);                               \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, rows::name.validity);                              \
    }

#define DD_MENU_FROM_ROW(name)                                                                  \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyMenu(*this, context, object, rows::name);                                   \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, rows::name.validity);                              \
    }

// A method's attribute callback and validity; its body is written by hand.
#define DD_METHOD_FROM_ROW(name)                                                                \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyMethod(*this, context, object, rows::name);                                 \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, rows::name.validity);                              \
    }

#define DD_COMMAND_FROM_ROW(name)                                                               \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyCommand(*this, context, object, rows::name);                                \
    }

// An entry of a subsystem's command table, which the catalogue's command
// registration reads.
#define DD_COMMAND_ENTRY(name) CommandEntry{id::name, &rows::name},

#define DD_OBJECT_FROM_ROW(name, Apply)                                                         \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return Apply(*this, context, object, rows::name);                                       \
    }
#define DD_COLLECTION_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyCollection)
#define DD_REFRESH_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyRefresh)
#define DD_UNIT_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyUnitRelation)
#define DD_BLOCK_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyBlock)
