#pragma once
// The form assistant as the controls reach it: the service that shows the formatted help
// message of an identifier and gives its title. The boxes' library implements it; the
// application registers it in the registry of extensions, where DonnerMonsieurFiche finds it.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IMonsieurFiche : virtual IInterface
{
    ORV_INTERFACE("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}")

    // Shows the message; answers the modal result of the button that closed it, 0 when none
    // was shown.
    virtual int32_t AfficherMessageFormate(const QString& AIdentifiant) = 0;
    // The message's title, empty when there is none.
    virtual QString TitreMessageFormate(const QString& AIdentifiant) = 0;
    virtual int32_t AfficherAide(const QString& AIdentifiant) = 0;
    virtual QString TitreAide(const QString& AIdentifiant) = 0;

protected:
    ~IMonsieurFiche() = default;
};

// The registered form assistant, or nothing.
IPtr<IMonsieurFiche> DonnerMonsieurFiche();

} // namespace orv
