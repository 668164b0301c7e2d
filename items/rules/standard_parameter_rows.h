// Rows of the standard block parameters that several blocks carry word for
// word: static revision, strategy, alert key and the tag with its copy into
// the physical block.  Include from item sources only.
#pragma once

#include "block_parameter_texts.h"
#include "conditions.h"
#include "rows.h"

inline constexpr VariableRow kStaticRevisionRow = {
    .label = kStaticRevision.label,
    .help = kStaticRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2, Int(0)),
};

inline constexpr VariableRow kStrategyRow = {
    .label = kStrategy.label,
    .help = kStrategy.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(2, Int(0)),
};

inline constexpr VariableRow kAlertKeyRow = {
    .label = kAlertKey.label,
    .help = kAlertKey.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(1, Int(0)),
};

// Writable with write access; after an edit the physical block copies it.
inline constexpr VariableRow kTagDescriptionRow = {
    .label = kTagDescription.label,
    .help = kTagDescription.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_STRING, .size = 32},
    .postEdit = {.present = true, .methods = {id::phys_tag_desc_post_edit}},
};
