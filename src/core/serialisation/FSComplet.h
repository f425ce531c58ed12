#pragma once
// The complete format: the object writes and reads everything it holds, through IFSComplet.
// A format is used through its one instance: TFSComplet::Classe().
//
//   formatter.SerialiserInterface(objet, TFSComplet::Classe());
//   // -> the class name, then objet->SerialiserTout(formatter, TFSComplet::Classe())

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Formatter.h"

namespace orv {

struct IFSComplet : virtual IInterface
{
    ORV_INTERFACE("{F6766612-2D48-4121-A057-46E58AF0585A}")
    // AFormat is the format in effect, so that contained objects use the same one.
    virtual void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSComplet : public TCustomFormatSerialisation
{
public:
    ORV_META_CLASSE_DECLAREE(TFSComplet, TCustomFormatSerialisation)
    static TypeClasseFormatSerialisation Classe();

    // IFSComplet's SerialiserTout with this format; an object without it: nothing written.
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

} // namespace orv
