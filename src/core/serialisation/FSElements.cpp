#include "core/serialisation/FSElements.h"

namespace orv {

TypeClasseFormatSerialisation TFSElements::Classe()
{
    static const TFSElements instance;
    return &instance;
}

void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto e = Supports<IFSElements>(AInterface))
        e->SerialiserElements(AFormatter, this);
    else
        TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSElements::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto e = Supports<IFSElements>(AInterface))
        e->DeserialiserElements(AFormatter, this);
    else
        TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

} // namespace orv
