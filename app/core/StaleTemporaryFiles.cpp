#include "app/core/StaleTemporaryFiles.h"

namespace voz {

QStringList staleTemporaryFileNames()
{
    return {QStringLiteral("/0.3w"), QStringLiteral("/1.3w"), QStringLiteral("/tempPLYpath.VOZuveza.ply")};
}

} // namespace voz
