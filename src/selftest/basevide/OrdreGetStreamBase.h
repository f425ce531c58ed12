#pragma once
// The order that answers the content of base number N as a stream: its name, then the base
// serialised file by file (type 0), or its name then the bytes of its parameters file as they
// lie on disk, written with an empty base identifier meanwhile (type 1); any other type gives the
// name alone. The read/write report of the bases (netbase.affichageTrace) is off meanwhile.
// Its processing never raises: a failure leaves in the stream what was written so far. The
// stream travels with the reply, after the result.
//
//   Possede<TOrdreGetStreamBase> o = Creer<TOrdreGetStreamBase>(nullptr);
//   IPtr<IResultat> r;
//   o->Executer(TComportementSynchrone::Classe(), 0, r);
//   ... o->Stream() ...
//
// Threads: the user-interface thread only.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/reseau/OrdreReseau.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

namespace orv {

class TMemoryStream;

class TOrdreGetStreamBase : public TRequeteReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TOrdreGetStreamBase, TRequeteReseau)
    explicit TOrdreGetStreamBase(TConstructeurVirtuel);
    // AInterlocuteur: none for the default party. Base 0, type 0.
    explicit TOrdreGetStreamBase(TInterlocuteur* AInterlocuteur);
    ~TOrdreGetStreamBase() override;

    // Parameter 0 the result, then "IBase" (Integer), "TypeBase" (Cardinal).
    QList<TInfoProprietePubliee> ProprietesPubliees() const override;
    void Traiter(IPtr<IResultat>& AResultat) override;
    void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    int32_t IBase() const { return GetValeurParametreInteger(1); }
    void SetIBase(int32_t AIBase) { SetValeurParametreInteger(1, AIBase); }
    uint32_t TypeBase() const { return GetValeurParametreCardinal(2); }
    void SetTypeBase(uint32_t ATypeBase) { SetValeurParametreCardinal(2, ATypeBase); }
    // None before processing or reading the reply.
    TMemoryStream* Stream() const { return FStream.get(); }

private:
    Possede<TMemoryStream> FStream;
};

} // namespace orv
