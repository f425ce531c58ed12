#include "core/objet/Instanciateur.h"

namespace orv {

IPtr<IInterface> TCustomInstanciateur::InstancierInterface()
{
    return PartagerObjet(Instancier());
}

// The meta-classes of the classes of Instanciateur.h, made here once.
ORV_META_CLASSE_DEFINIE(TCustomInstanciateur, TObjetInterfacable)

} // namespace orv
