/*
 * Carries a call made on a service interface to its proxy, and fills in the method descriptions
 * that such calls use. A relayed call first goes through OperationDe, which finds the adapter,
 * description and index from the member-function pointer. RelayerCadre then hands the argument
 * frame to Invoquer, which passes it to the proxy. DecrireOperation sets the stack size that
 * RelayerCadre sends, so a method must be described before it is called.
 */
#include "data/proxies/ConcentrateurServiceInvocable.h"

#include "data/proxies/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace orv {

TConcentrateurDInterface::TConcentrateurDInterface(const TGUID& AInterface, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur), FInterface(AInterface)
{
}

void TConcentrateurDInterface::Invoquer(int32_t AIndiceMethode, int32_t, void*)
{
    // QueryInterface, _AddRef and _Release are the object's own: no call reaches here for them.
    throw EInvalidOperation(Format(proxies::MsgIndiceMethodeInvalide(), {AIndiceMethode}));
}

// AProxy must not be null: its service is read before FProxy is set.
TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy)
    : TConcentrateurDInterface(AProxy->GetService(), static_cast<IProxyServiceInvocable*>(AProxy)), FProxy(AProxy)
{
}

void TConcentrateurServiceInvocable::Invoquer(int32_t AIndiceMethode, int32_t ATaillePile, void* AArguments)
{
    // A negative index also takes this branch and is refused with the same exception.
    if (AIndiceMethode <= 2)
        TConcentrateurDInterface::Invoquer(AIndiceMethode, ATaillePile, AArguments);
    else
        FProxy->InvoquerADistance(AIndiceMethode, ATaillePile, AArguments);
}

const TOperationsService& TConcentrateurServiceInvocable::OperationsDuProxy() const
{
    // The proxy needs its list of operations before the first relayed call; the exception names
    // the service that has none.
    if (!FProxy->Operations())
        throw EInvalidOperation(Format(proxies::MsgOperationsAbsentes(), {FProxy->NomService()}));
    return *FProxy->Operations();
}

TConcentrateurServiceInvocable::TOperationRelayee
TConcentrateurServiceInvocable::OperationDe(const std::type_info& AType, const void* AMethode) const
{
    const TOperationsService& operations = OperationsDuProxy();
    // Negative when no operation was declared with this member function. The list counts from 0,
    // but the interface's first three indexes belong to IInterface, so entry 4 of the list is
    // method 7.
    const int32_t i = operations.IndiceDeMethode(AType, AMethode);
    if (i < 0)
        throw EInvalidOperation(Format(proxies::MsgOperationsAbsentes(), {FProxy->NomService()}));
    return {&operations.Adaptateur(i), FProxy->InfoMethode(i + 3), i + 3};
}

// --- what the adapters of OperationsDeclarees.h reach out of line -------------------------------

void RelayerCadre(TConcentrateurDInterface& AConcentrateur, TInfoMethodeServiceInvocable& AInfo,
                  int32_t AIndiceMethode, char* ACadre)
{
    AConcentrateur.Invoquer(AIndiceMethode, AInfo.TaillePile, ACadre);
}

TInfoParametreServiceInvocable* ParametreDeMethode(TInfoMethodeServiceInvocable& AInfo, int32_t AIndice)
{
    return AInfo.InfoParametres()->Parametre(AIndice);
}

TInfoParametreServiceInvocable* AjouterParametreMethode(TInfoMethodeServiceInvocable& AInfo, const QString& ANom,
                                                       int32_t AOffset, TypeModesParametre AModes,
                                                       ISerialisateurParametre* ASerialisateur)
{
    return AInfo.InfoParametres()->Ajouter(ANom, ANom, AOffset, AModes, ASerialisateur);
}

void DecrireParametreMethode(TInfoMethodeServiceInvocable& AInfo, int32_t& ATaille, const TNomParametre& ANom,
                             size_t AIndice, int32_t ATaillePile, TypeModesParametre AModes,
                             ISerialisateurParametre* ASerialisateur)
{
    // The size adds up the bytes of each parameter, while the offset depends on rank alone: the
    // third parameter (AIndice 2) starts at three slots whatever the sizes before it. Slot 0 goes
    // to no parameter.
    ATaille += ATaillePile;
    TInfoParametreServiceInvocable* p = AjouterParametreMethode(
        AInfo, ANom.Nom, int32_t((AIndice + 1) * proxies::cTailleCase), AModes, ASerialisateur);
    // An array serialiser also needs the parameter's full name; for other kinds the cast gives
    // null and nothing is done.
    if (auto* t = dynamic_cast<TSerialisateurParametreTableau*>(p->Serialisateur()))
        t->SetNomComplet(ANom.Nom);
}

void DecrireOperation(TInfoMethodeServiceInvocable& AInfo, const std::vector<TNomParametre>& ANoms,
                      proxies::TDescriptionResultat AResultat, const proxies::TDescriptionParametre* AParametres)
{
    // Both values go by reference to AResultat, which may change them; without it the result flag
    // stays true. Two parameters of 4 bytes and no AResultat give 4 + 4 + 4 = 12.
    int32_t taille = 4; // the interface pointer
    bool dansEax = true;
    if (AResultat)
        AResultat(AInfo, taille, dansEax);
    // AParametres must hold at least as many entries as ANoms, in the same order.
    for (size_t k = 0; k < ANoms.size(); ++k)
        AParametres[k](AInfo, taille, ANoms[k], k);
    // Stored in 16 bits, so the total must not exceed 65535.
    AInfo.TaillePile = uint16_t(taille);
    AInfo.ResultatDansEax = dansEax;
    // One slot more than the parameters, for slot 0: two parameters make three slots, the count
    // that DeserialiserTout finds from their offsets.
    AInfo.NombreCases = AInfo.InfoParametres()->GetNombreParametres() + 1;
}

void RefuserNomsParametres(const QString& AOperation)
{
    throw EInvalidOperation(Format(proxies::MsgNomsParametres(), {AOperation}));
}

void RefuserImplementation(const QString& AOperation)
{
    throw EInvalidOperation(Format(proxies::MsgImplementationAbsente(), {AOperation}));
}

} // namespace orv
