#include "core/serialisation/SXFactoryGUID.h"

#include "platform/rtl/Exception.h"

namespace orv {

TGUID TSXFactoryGUID::CreateTGUID()
{
    const TGUID g = TGUID::Nouveau();
    // The generator never answers the nil GUID; if it ever did, the system has no randomness.
    if (g.EstNul())
        throw EOSError(QStringLiteral("Le générateur de GUID a échoué"));
    return g;
}

QString TSXFactoryGUID::CreateGUID()
{
    return CreateTGUID().ToString();
}

QString TSXFactoryGUID::CreateGUIDHexa()
{
    return GUIDEnHexa(CreateTGUID());
}

QString TSXFactoryGUID::GUIDEnHexa(const TGUID& AGuid)
{
    return QString::fromLatin1(AGuid.Image().toHex().toUpper());
}

} // namespace orv
