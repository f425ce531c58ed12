#pragma once
// The serialisation modes of orders, commands and proxies. A mode decides, for each object met
// while writing or reading, which part of it goes: it asks the object for its own marker
// interface and calls that interface's write or read with the formatter and itself; an object
// without the marker is served by the parent mode (down to the complete form, TFSComplet).
// Parameters of an object are passed through the same mode, so a typed parameter (which has
// none of these markers) is always written whole.
//
//   TFSModeRequete::Classe()        IFSModeRequete: the request part of an order
//   TFSModeReponse::Classe()        IFSModeReponse: the reply part
//   TFSTraceInfoInvocation::Classe() IFSTraceInfoInvocation: the trace form; reading does nothing
//   TFSFichierCommandes::Classe()   IFSFichierCommandes: the form kept in a base file's commands
//   TFSFichierCommandesPlusFormat, TFSFichierCommandesAvantArticleNetXiSerialise: the older
//                                   command forms, read only (writing raises)
//
//   formatter.SerialiserInterface(ordre, TFSModeRequete::Classe());

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/FSComplet.h"
#include "values/types/ParametreServiceInvocable.h"

namespace orv {

struct IFSModeRequete : virtual IInterface
{
    ORV_INTERFACE("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}")
    virtual void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSModeReponse : virtual IInterface
{
    ORV_INTERFACE("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}")
    virtual void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSFichierCommandes : virtual IInterface
{
    ORV_INTERFACE("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")
    virtual void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSFichierCommandesPlusFormat : virtual IInterface
{
    ORV_INTERFACE("{0AC4070A-43C5-4752-BCAE-F31F25003DDD}")
    virtual void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSFichierCommandesAvantArticleNetXiSerialise : virtual IInterface
{
    ORV_INTERFACE("{7200DF01-7484-4F81-9318-53C7E8302601}")
    virtual void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                        TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSModeRequete : public TFSComplet
{
public:
    ORV_META_CLASSE_DECLAREE(TFSModeRequete, TFSComplet)
    static TypeClasseFormatSerialisation Classe();
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

class TFSModeReponse : public TFSComplet
{
public:
    ORV_META_CLASSE_DECLAREE(TFSModeReponse, TFSComplet)
    static TypeClasseFormatSerialisation Classe();
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

class TFSTraceInfoInvocation : public TFSComplet
{
public:
    ORV_META_CLASSE_DECLAREE(TFSTraceInfoInvocation, TFSComplet)
    static TypeClasseFormatSerialisation Classe();
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    // Reading a trace does nothing at all.
    void DeserialiserInterface(IInterface*, IFormatter*) const override {}
};

class TFSFichierCommandes : public TFSComplet
{
public:
    ORV_META_CLASSE_DECLAREE(TFSFichierCommandes, TFSComplet)
    static TypeClasseFormatSerialisation Classe();
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

// The command records of bases that carried a format flag: read only.
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes
{
public:
    ORV_META_CLASSE_DECLAREE(TFSFichierCommandesPlusFormat, TFSFichierCommandes)
    static TypeClasseFormatSerialisation Classe();
    // Raises "L'écriture dans un ancien format n'est pas supportée".
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

// The command records of the oldest bases: read only.
class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes
{
public:
    ORV_META_CLASSE_DECLAREE(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)
    static TypeClasseFormatSerialisation Classe();
    // Raises "L'écriture dans un ancien format n'est pas supportée".
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

} // namespace orv
