#include "core/objet/Instanciateur.h"

namespace orv {

IPtr<IInterface> TCustomInstanciateur::InstancierInterface()
{
    TObject* o = Instancier();
    if (!o)
        return {};
    if (auto* i = dynamic_cast<IInterface*>(o))
        return IPtr<IInterface>(i);
    delete o;
    return {};
}

} // namespace orv
