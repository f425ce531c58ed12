/*
 * Writes and reads an object's elements alone when it offers IFSElements, and otherwise hands it
 * to the complete format. The same test decides in both directions, so an object must offer the
 * same interfaces when read as when written, or the reader would expect another layout.
 */
#include "core/serialisation/FSElements.h"

namespace orv {

TypeClasseFormatSerialisation TFSElements::Classe()
{
    static const TFSElements instance;
    return &instance;
}

void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    // The fallback names TFSComplet explicitly, which bypasses virtual dispatch; an unqualified
    // call would come straight back here.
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

// The meta-classes of the classes of FSElements.h, made here once.
ORV_META_CLASSE_DEFINIE(TFSElements, TFSComplet)

} // namespace orv
