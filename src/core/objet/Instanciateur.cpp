#include "core/objet/Instanciateur.h"

namespace orv {

IPtr<IInterface> TCustomInstanciateur::InstancierInterface()
{
    return PartagerObjet(Instancier());
}

} // namespace orv
