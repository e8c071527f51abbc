#pragma once
// One group of the group history: tables of records, outermost groups first.
#include <cstdint>
#include <vector>

struct GroupRecord
{
    std::int32_t shapeType = 1;  // only user groups (1) are rebuilt
    std::int32_t id = 0;         // object index the rebuilt group receives
    std::vector<std::int32_t> memberIndices;
};

using GroupHistory = std::vector<std::vector<GroupRecord>>;
