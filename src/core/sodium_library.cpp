/*
 * Runs sodium_init once through a static; after a failure each later call throws again.
 */
#include "core/sodium_library.h"

#include "core/app_error.h"

#include <sodium.h>

namespace SodiumLibrary {

void ensureReady()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw AppError(QStringLiteral("A titkosító könyvtár (libsodium) nem indult el."));
}

} // namespace SodiumLibrary
