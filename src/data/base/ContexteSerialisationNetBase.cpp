#include "data/base/ContexteSerialisationNetBase.h"

#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"

namespace orv {

namespace {
const QString KNomNetBase = QStringLiteral("NetBase");
const QString KNomBaseXi = QStringLiteral("BaseXi");
} // namespace

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase)
{
    SetObjetConnu(KNomNetBase, ANetBase);
}

TObject* TContexteSerialisationNetBase::GetObjetConnu(const QString& ANom)
{
    if (FNetBase) {
        if (TCustomNetDonnee* d = FNetBase->ChercherNetDonnee(ANom))
            return d;
        // The in-memory base the base holds now (it is attached after the base is made).
        if (ANom == KNomBaseXi && FNetBase->BaseXi())
            return FNetBase->BaseXi();
    }
    return TContexteSerialisation::GetObjetConnu(ANom);
}

} // namespace orv
