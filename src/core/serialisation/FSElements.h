#pragma once
// The elements format: an object that can tell its elements apart from the rest (a typed
// parameter: its value alone) writes and reads only them, through IFSElements; any other
// object falls back to IFSComplet, still receiving TFSElements as the format in effect.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/FSComplet.h"

namespace orv {

struct IFSElements : virtual IInterface
{
    ORV_INTERFACE("{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
    virtual void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSElements : public TFSComplet
{
public:
    ORV_META_CLASSE_DECLAREE(TFSElements, TFSComplet)
    static TypeClasseFormatSerialisation Classe();

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

} // namespace orv
