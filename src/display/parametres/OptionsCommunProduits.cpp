#include "display/parametres/OptionsCommunProduits.h"

namespace orv {

TypeOptionsCommunProduits& OptionsCommunProduits()
{
    static TypeOptionsCommunProduits options;
    return options;
}

} // namespace orv
