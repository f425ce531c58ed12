#pragma once
// The description of one operation of a service interface as a proxy carries it: its name, the
// 32-bit size of its arguments on the stack (interface pointer included), whether its result
// comes back in the result register, the special authorisations a marshalled call passes on, and
// its parameter descriptions ("Result" first when it returns a value). On the wire: the name, the
// stack size as a word, the register flag, the authorisations, then the parameters; once read,
// every parameter is entered by full name and each serialiser binds the parameters it needs.
//
//   TInfoMethodeServiceInvocable* m = proxy->InfoMethodeParNom("Creer");
//   m->InfoParametres()->GetInfoParametreDeNom("AListeRessource.Elements");
//
// Threads: built once where the base opens, then read only.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametreServiceInvocable.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TInfoMethodeServiceInvocable : public TObjetSerialisable, public virtual IFSTraceInfoInvocation
{
public:
    ORV_META_CLASSE_DECLAREE(TInfoMethodeServiceInvocable, TObjetSerialisable)
    TInfoMethodeServiceInvocable();
    explicit TInfoMethodeServiceInvocable(const QString& ANom);
    ~TInfoMethodeServiceInvocable() override;
    ORV_INTERFACES(TObjetSerialisable, IFSTraceInfoInvocation)

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Nom", then the block "Parametres".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    TListeInfoParametresServiceInvocable* InfoParametres() const { return FInfoParametres.get(); }

    QString Nom;
    uint16_t TaillePile = 0;
    bool ResultatDansEax = false;
    int32_t AutorisationsSpeciales = 0;
    // The frame of a local call: how many slots (see PassageParametre.h); not on the wire, since
    // each side lays out its own frames.
    int32_t NombreCases = 0;

private:
    Possede<TListeInfoParametresServiceInvocable> FInfoParametres;
};

} // namespace orv
