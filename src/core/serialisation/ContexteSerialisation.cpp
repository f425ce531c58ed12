/*
 * Keeps two separate tables by name, one of plain object pointers and one of counted interface
 * references. Setting a null removes the name, so a lookup in either table finds a non-null entry
 * or raises.
 */
#include "core/serialisation/ContexteSerialisation.h"

#include "core/serialisation/Messages.h"
#include "platform/rtl/Exception.h"

namespace orv {

TContexteSerialisation::TContexteSerialisation() = default;

TContexteSerialisation::~TContexteSerialisation()
{
    // The interfaces are released before the object table goes.
    FInterfacesConnues.clear();
    FObjetsConnus.clear();
}

// The pointer is not owned: whoever registers an object must remove its name before destroying it,
// or this would answer a dangling pointer.
TObject* TContexteSerialisation::GetObjetConnu(const QString& ANom)
{
    const auto it = FObjetsConnus.constFind(ANom);
    if (it == FObjetsConnus.constEnd())
        throw EListError(serialisation::MsgElementIntrouvable());
    return it.value();
}

void TContexteSerialisation::SetObjetConnu(const QString& ANom, TObject* AObjet)
{
    if (AObjet)
        FObjetsConnus.insert(ANom, AObjet);
    else
        FObjetsConnus.remove(ANom);
}

// Answers a counted reference, so the interface stays alive for the caller even if its name is
// removed afterwards.
IPtr<IInterface> TContexteSerialisation::GetInterfaceConnue(const QString& ANom)
{
    const auto it = FInterfacesConnues.constFind(ANom);
    if (it == FInterfacesConnues.constEnd())
        throw EListError(serialisation::MsgElementIntrouvable());
    return it.value();
}

void TContexteSerialisation::SetInterfaceConnue(const QString& ANom, IInterface* AInterface)
{
    if (AInterface)
        FInterfacesConnues.insert(ANom, IPtr<IInterface>(AInterface));
    else
        FInterfacesConnues.remove(ANom);
}

} // namespace orv
