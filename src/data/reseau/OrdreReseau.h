#pragma once
// Network orders: serialisable units of work between a client and the server of a base. An
// order has typed parameters (parameter 0, ResultatTraiter, is the result of its processing;
// subclasses publish theirs from 1 on), is addressed to a party and is executed through a
// behaviour that processes it in the process or sends it away; its processing (Traiter) is the
// same at both ends.
//
// Its request part (written with TFSModeRequete) is the flag FReponseAttendue then the request
// parameters (by default every parameter but 0); its reply part (TFSModeReponse) the reply
// parameters (by default parameter 0 alone), each parameter written whole.
//
//   class TMaRequete : public TRequeteReseau { ... Traiter(r) override { ... } };
//   Possede<TMaRequete> o(Creer<TMaRequete>());     // the default party
//   IPtr<IResultat> r;
//   o->Executer(TComportementSynchrone::Classe(), 0, r);
//
// In this edition every party is the local one: requests are processed in the process, and
// serialised orders appear only in base files (modification commands) and in traces.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Erreur.h"
#include "data/reseau/Comportements.h"
#include "data/reseau/ModesSerialisation.h"
#include "platform/rtl/Possede.h"
#include "values/types/Serializable.h"

#include <memory>
#include <vector>

namespace orv {

class TOrdreReseau : public TSerializable,
                     public virtual IComportementLocal,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse
{
public:
    ORV_META_CLASSE_DECLAREE(TOrdreReseau, TSerializable)
    // The bare constructor of an order read back: neither party nor FAvecReponse set.
    explicit TOrdreReseau(TConstructeurVirtuel);
    // An order expecting an answer, addressed to AInterlocuteur, or to the default party when
    // none is given.
    TOrdreReseau();
    explicit TOrdreReseau(TInterlocuteur* AInterlocuteur);
    ORV_INTERFACES(TSerializable, IComportementLocal, IComportementCS, IFSModeRequete, IFSModeReponse)

    // Parameter 0: "ResultatTraiter", an IResultat.
    QList<TInfoProprietePubliee> ProprietesPubliees() const override;

    // The processing of the order.
    virtual void Traiter(IPtr<IResultat>& AResultat) = 0;
    virtual bool EstParametreRequete(int32_t AIndice) { return AIndice != 0; }
    virtual bool EstParametreReponse(int32_t AIndice) { return AIndice == 0; }
    void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    virtual void AvantTraitement() {}
    virtual void ApresTraitement() {}
    // Executes the order with the behaviour given, else its party's default behaviour; with
    // neither, the result is empty and nothing happens. FReponseAttendue is true meanwhile when
    // the order expects an answer or the behaviour is synchronous, and restored afterwards.
    virtual void Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                          IPtr<IResultat>& AResultat);
    // The handling of the answer of an asynchronous request: an empty result here.
    virtual void TraiterReponseAsynchrone(IPtr<IResultat>& AResultat) { AResultat = nullptr; }

    // AvantTraitement, Traiter, the result stored as parameter 0, ApresTraitement.
    void TraiterLocalement(IPtr<IResultat>& AResultat) override;

    // Typed accessors of interface and exception parameters: EInvalidCast for a parameter of
    // another kind, or holding an object without the interface.
    IPtr<IResultat> GetValeurParametreResultat(int32_t AIndice) const;
    void SetValeurParametreResultat(int32_t AIndice, IResultat* AValeur);
    IPtr<IErreur> GetValeurParametreErreur(int32_t AIndice) const;
    void SetValeurParametreErreur(int32_t AIndice, IErreur* AValeur);
    // An exception parameter owns its exception.
    EExceptionSerialisable* GetValeurParametreExceptionSerialisable(int32_t AIndice) const;
    void SetValeurParametreExceptionSerialisable(int32_t AIndice, EExceptionSerialisable* AValeur);

    IPtr<IResultat> ResultatTraiter() const { return GetValeurParametreResultat(0); }
    TInterlocuteur* Interlocuteur() const { return FInterlocuteur; }
    void SetInterlocuteur(TInterlocuteur* AInterlocuteur) { FInterlocuteur = AInterlocuteur; }
    uint32_t IdentConnexion() const { return FIdentConnexion; }
    void SetIdentConnexion(uint32_t AIdent) { FIdentConnexion = AIdent; }
    bool AvecReponse() const { return FAvecReponse; }
    void SetAvecReponse(bool AAvecReponse) { FAvecReponse = AAvecReponse; }
    bool ReponseAttendue() const { return FReponseAttendue; }

protected:
    // The parameter as the interface a mode is given.
    IInterface* InterfaceParametre(int32_t AIndice) const;

    TInterlocuteur* FInterlocuteur = nullptr;
    uint32_t FIdentConnexion = 0;
    bool FAvecReponse = false;
    bool FReponseAttendue = false;
};

// An order without answer.
class TCommandeReseau : public TOrdreReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TCommandeReseau, TOrdreReseau)
    explicit TCommandeReseau(TConstructeurVirtuel) : TOrdreReseau(TConstructeurVirtuel{}) {}
    TCommandeReseau();
    explicit TCommandeReseau(TInterlocuteur* AInterlocuteur);
};

// A command addressed to the notification party (none in this edition).
class TNotificationReseau : public TCommandeReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TNotificationReseau, TCommandeReseau)
    explicit TNotificationReseau(TConstructeurVirtuel) : TCommandeReseau(TConstructeurVirtuel{}) {}
    TNotificationReseau();
};

// A request: an answer is expected. A request made while its source of simulation state (an
// IBaseTrans) is in simulation never leaves the process.
class TRequeteReseau : public TOrdreReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TRequeteReseau, TOrdreReseau)
    explicit TRequeteReseau(TConstructeurVirtuel) : TOrdreReseau(TConstructeurVirtuel{}) {}
    TRequeteReseau() = default;
    explicit TRequeteReseau(TInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur) {}

    virtual void SourceSimulation(IPtr<IInterface>& ASource) { ASource = nullptr; }
    void Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                  IPtr<IResultat>& AResultat) override;
};

// Asks for the connection identifier of the party: parameter 1 "IdentifiantConnexion"
// (Cardinal) travels with the reply, not with the request.
class TOrdreIdentifiantConnexion : public TCommandeReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TOrdreIdentifiantConnexion, TCommandeReseau)
    explicit TOrdreIdentifiantConnexion(TConstructeurVirtuel) : TCommandeReseau(TConstructeurVirtuel{}) {}
    TOrdreIdentifiantConnexion() = default;
    explicit TOrdreIdentifiantConnexion(TInterlocuteur* AInterlocuteur) : TCommandeReseau(AInterlocuteur) {}

    QList<TInfoProprietePubliee> ProprietesPubliees() const override;
    bool EstParametreRequete(int32_t AIndice) override { return AIndice != 0 && AIndice != 1; }
    bool EstParametreReponse(int32_t AIndice) override { return AIndice == 0 || AIndice == 1; }
    // An empty result; parameter 1 := the order's connection identifier.
    void Traiter(IPtr<IResultat>& AResultat) override;
    uint32_t IdentifiantConnexion() const { return GetValeurParametreCardinal(1); }
};

// The connection identifier of a party, asked through a TOrdreIdentifiantConnexion executed
// synchronously (0 for the local party: nothing in this edition sets it).
uint32_t DonnerIdentifiantConnexion(TInterlocuteur* AInterlocuteur);

// A command made of sub-commands, executed one after the other in the process. Its result is
// empty when every sub-command gave an empty result, else an error holding the non-empty
// results in order; a failing sub-command does not stop the following ones.
class TCommandeReseauComposee : public TCommandeReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TCommandeReseauComposee, TCommandeReseau)
    explicit TCommandeReseauComposee(TConstructeurVirtuel) : TCommandeReseau(TConstructeurVirtuel{}) {}
    TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur);
    ~TCommandeReseauComposee() override;

    void AjouterSousCommande(Possede<TOrdreReseau> ACommande);
    int32_t NombreSousCommandes() const { return static_cast<int32_t>(FSousCommandes.size()); }
    TOrdreReseau* SousCommande(int32_t AIndice) const { return FSousCommandes.at(size_t(AIndice)).get(); }
    // Hands the sub-commands over, leaving the composite empty.
    std::vector<Possede<TOrdreReseau>> ExtraireSousCommandes();

    void Traiter(IPtr<IResultat>& AResultat) override;
    // The request part of an order, the number of sub-commands, each sub-command as an object
    // (its class, then its content in the same mode).
    void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // No reply part.
    void SerialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
    void DeserialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}

private:
    std::vector<Possede<TOrdreReseau>> FSousCommandes;
};

// A composite without answer addressed to the notification party.
class TNotificationsReseau : public TCommandeReseauComposee
{
public:
    ORV_META_CLASSE_DECLAREE(TNotificationsReseau, TCommandeReseauComposee)
    explicit TNotificationsReseau(TConstructeurVirtuel) : TCommandeReseauComposee(TConstructeurVirtuel{}) {}
    TNotificationsReseau();
};

} // namespace orv
