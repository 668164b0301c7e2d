// Define an item's callbacks from its row rows::<name>, or with the _AS forms
// from any row (a block template's instance); method bodies and the items no
// row expresses are written by hand beside them.
#pragma once

#include "appliers.h"

// Expands to two member definitions of CDDAttributeCalculation, CalcAttributes_<name> and
// CalcValidity_<name>, so both must be declared in that class and the macro used once per name.
// The row is expanded twice, once whole and once for its validity field, so it must be an
// expression without side effects that names a row with a validity member.
#define DD_VARIABLE_AS(name, row)                                                               \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyVariable(*this, context, object, row);                                      \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, (row).validity);                                   \
    }
// Takes its row from rows::<name>, so the item id and the row must share one name.
#define DD_VARIABLE_FROM_ROW(name) DD_VARIABLE_AS(name, rows::name)

// Same pair as the variable form, but the attributes come from ApplyMenu, while validity still
// reads the row's validity field.
#define DD_MENU_AS(name, row)                                                                   \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyMenu(*this, context, object, row);                                          \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, (row).validity);                                   \
    }
#define DD_MENU_FROM_ROW(name) DD_MENU_AS(name, rows::name)

// A method's attribute callback and validity; its body is written by hand.
#define DD_METHOD_AS(name, row)                                                                 \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyMethod(*this, context, object, row);                                        \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, (row).validity);                                   \
    }
#define DD_METHOD_FROM_ROW(name) DD_METHOD_AS(name, rows::name)

// Commands get only the attribute callback, and no CalcValidity_<name> is defined for them.
#define DD_COMMAND_AS(name, row)                                                                \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyCommand(*this, context, object, row);                                       \
    }
#define DD_COMMAND_FROM_ROW(name) DD_COMMAND_AS(name, rows::name)

// An entry of a subsystem's command table, which the catalogue's command
// registration reads.
#define DD_COMMAND_ENTRY(name) CommandEntry{id::name, &rows::name},
// Both entry forms end in a comma so they can be listed one per line inside a braced table
// initializer. The entry keeps the row's address, so the row must be an lvalue that outlives the
// table.
#define DD_COMMAND_ENTRY_AS(name, row) CommandEntry{id::name, &(row)},

// Generic attribute-only form: Apply is any callable taking the component, context, object and
// row, and the shorthands below bind it to a fixed applier.
#define DD_OBJECT_AS(name, row, Apply)                                                          \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return Apply(*this, context, object, row);                                              \
    }
#define DD_OBJECT_FROM_ROW(name, Apply) DD_OBJECT_AS(name, rows::name, Apply)
// Collections, refreshes, unit relations and blocks, like commands, get no validity callback.
#define DD_COLLECTION_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyCollection)
#define DD_REFRESH_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyRefresh)
#define DD_UNIT_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyUnitRelation)
#define DD_BLOCK_FROM_ROW(name) DD_OBJECT_FROM_ROW(name, ApplyBlock)
#define DD_COLLECTION_AS(name, row) DD_OBJECT_AS(name, row, ApplyCollection)
#define DD_UNIT_AS(name, row) DD_OBJECT_AS(name, row, ApplyUnitRelation)
#define DD_BLOCK_AS(name, row) DD_OBJECT_AS(name, row, ApplyBlock)
