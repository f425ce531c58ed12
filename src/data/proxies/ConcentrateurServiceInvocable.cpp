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

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy)
    : TConcentrateurDInterface(AProxy->GetService(), static_cast<IProxyServiceInvocable*>(AProxy)), FProxy(AProxy)
{
}

void TConcentrateurServiceInvocable::Invoquer(int32_t AIndiceMethode, int32_t ATaillePile, void* AArguments)
{
    if (AIndiceMethode <= 2)
        TConcentrateurDInterface::Invoquer(AIndiceMethode, ATaillePile, AArguments);
    else
        FProxy->InvoquerADistance(AIndiceMethode, ATaillePile, AArguments);
}

const TOperationsService& TConcentrateurServiceInvocable::OperationsDuProxy() const
{
    if (!FProxy->Operations())
        throw EInvalidOperation(Format(proxies::MsgOperationsAbsentes(), {FProxy->NomService()}));
    return *FProxy->Operations();
}

void TConcentrateurServiceInvocable::RefuserOperationInconnue() const
{
    throw EInvalidOperation(Format(proxies::MsgOperationsAbsentes(), {FProxy->NomService()}));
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

void DecrireMethode(TInfoMethodeServiceInvocable& AInfo, int32_t ATaillePile, bool AResultatDansEax)
{
    AInfo.TaillePile = uint16_t(ATaillePile);
    AInfo.ResultatDansEax = AResultatDansEax;
    AInfo.NombreCases = AInfo.InfoParametres()->GetNombreParametres() + 1;
}

TInfoParametreServiceInvocable* AjouterParametreMethode(TInfoMethodeServiceInvocable& AInfo, const QString& ANom,
                                                       int32_t AOffset, TypeModesParametre AModes,
                                                       ISerialisateurParametre* ASerialisateur)
{
    return AInfo.InfoParametres()->Ajouter(ANom, ANom, AOffset, AModes, ASerialisateur);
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
