// A status quality whose offer follows its block's target mode: in MAN the
// operator may set the quality, so the variable offers the manual qualities,
// may be written where access allows and may name the block's status-limit
// reset as post-edit action; in any other mode it shows every quality the
// device reports, read only.
//
// The callback reads the target mode anew at each use, in this order: the
// list, the post-edit list, the last term of the write condition.  The row
// engine evaluates the handling first, so these variables are calculated here.
#pragma once

#include "items/rules/item_macros.h"

struct ModeQualityRow {
    const char* label;
    const char* help;
    int defaultQuality;
    Condition manualMode;       // ManualModeCondition on the block's own target mode
    Condition writable;         // ManualWriteAccessCondition on the same target mode
    ActionListRow postEdit = {};  // not present: no post-edit list is set at all
};

CDDObject* ApplyModeQuality(CDDAttributeCalculation& component, int context, CDDObject* object,
                            const ModeQualityRow& row);

#define DD_MODE_QUALITY_FROM_ROW(name)                                                          \
    CDDObject* CDDAttributeCalculation::CalcAttributes_##name(int context, CDDObject* object) { \
        return ApplyModeQuality(*this, context, object, rows::name);                            \
    }                                                                                           \
    bool CDDAttributeCalculation::CalcValidity_##name(int context, CDDObject*) {                \
        return ApplyValidity(*this, context, nullptr);                                          \
    }
