#pragma once
// Object-group structure of an AMF file, one layer per nesting level; the
// loader front turns each layer into one table of the group history.
#include <vector>

struct GroupParent
{
    unsigned id = 0;
    std::vector<unsigned> children;
};

struct GroupLayer
{
    unsigned id = 0;
    std::vector<GroupParent> parents;
};
