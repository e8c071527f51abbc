/*
 * Keeps one shared pair of callbacks for the whole program; until they are installed, pushing and
 * popping do nothing.
 */
#include "FixedFunctionMatrix.h"

namespace FixedFunctionMatrix {
namespace {

struct Stack
{
    PushMultiplied push;
    Pop pop;
};

Stack &stack()
{
    // Built on first use, so install does not depend on static initialisation order.
    static Stack s;
    return s;
}

}  // namespace

void install(PushMultiplied push, Pop pop)
{
    stack().push = std::move(push);
    stack().pop = std::move(pop);
}

bool isInstalled()
{
    return stack().push && stack().pop;
}

void pushMultiplied(const std::array<double, 16> &m)
{
    if (stack().push)
        stack().push(m);
}

void pop()
{
    if (stack().pop)
        stack().pop();
}

}  // namespace FixedFunctionMatrix
