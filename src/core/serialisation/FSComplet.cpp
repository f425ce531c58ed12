/*
 * Passes whole-object writing and reading on to the object's own IFSComplet methods. An object
 * without that interface is skipped in both directions, so nothing is written and nothing is
 * consumed.
 */
#include "core/serialisation/FSComplet.h"

namespace orv {

TypeClasseFormatSerialisation TFSComplet::Classe()
{
    static const TFSComplet instance;
    return &instance;
}

void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    // Passing this, not Classe(), keeps a derived format in effect when it falls back to this
    // method.
    if (auto c = Supports<IFSComplet>(AInterface))
        c->SerialiserTout(AFormatter, this);
}

void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const
{
    if (auto c = Supports<IFSComplet>(AInterface))
        c->DeserialiserTout(AFormatter, this);
}

// The meta-classes of the classes of FSComplet.h, made here once.
ORV_META_CLASSE_DEFINIE(TFSComplet, TCustomFormatSerialisation)

} // namespace orv
