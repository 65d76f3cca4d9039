// The loop that collects one record's tags, shared by the ASCII and the binary tag readers.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/dxf/Tag.h"

#include <vector>

namespace dxf {

// Appends the tags that follow a record's head to tags, up to the next group 0, which goes to
// next_head; false when the input ends first. read_tag(tag) reads one tag as a reader's next does;
// each reader passes its own, which is then inlined: one call per record, where a call and a
// result per tag cost a few per cent of loading a drawing.
template<typename ReadTag>
base::ErrorOr<bool> read_record_tags(ReadTag read_tag, std::vector<Tag>& tags, Tag& next_head)
{
    while (true) {
        // The reader fills the record's own tag: copying each out of a tag just written stalls.
        Tag& tag = tags.emplace_back();
        if (!TRY(read_tag(tag))) {
            tags.pop_back();
            return false;
        }
        if (tag.code == 0) {
            next_head = tag;
            tags.pop_back();
            return true;
        }
    }
}

}
