/*
 * Keeps a transactional base in a single file by routing stored tables, parameter blocks and
 * committed commands to file 0, whose suffix serves as the key for each declaration.
 */
#include "data/monofichier/NetBaseMonoFichier.h"

#include "data/base/NetParametresBase.h"
#include "data/base/NetXi.h"
#include "platform/rtl/Possede.h"

namespace orv {

TNetBaseMonoFichier::TNetBaseMonoFichier(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                         TypeClasseFormatterFichier AFormatterClass,
                                         const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                         TFabriqueNetFichierParametres ANetFichierParametresClass,
                                         TFabriqueSessionDeTravail ASessionDeTravailClass)
    : TNetBaseTrans(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                    AGestionnaireEvenementsExterne, ANetFichierParametresClass, ASessionDeTravailClass)
{
    // Commits append to the parameters file itself, so the journal follows the tables it modifies.
    FNetFichierCommandes = NetFichierParametres();
}

QString TNetBaseMonoFichier::GetSuffixe() const
{
    return GetNetFichier(0)->GetSuffixe();
}

TNetDonneeParametresBase* TNetBaseMonoFichier::DeclarerNetDonneeParametresBase(
    Possede<TNetDonneeParametresBase> ANetDonnee)
{
    // The cast relies on getting back the very item whose ownership was just handed over.
    return static_cast<TNetDonneeParametresBase*>(DeclarerNetDonnee(GetSuffixe(), std::move(ANetDonnee)));
}

TNetXi* TNetBaseMonoFichier::AjouterNetXiMF(TFabriqueNetXi AClasseNetXi, TClasse AClasseTableXi,
                                            uint32_t ANoSousRelease, uint32_t ANoRelease, uint32_t ANoSousVersion,
                                            uint32_t ANoVersion, const QString& ANomNetXi)
{
    // The version numbers arrive lowest first and are passed on highest first: 0, 0, 0, 8 declares
    // version 8.0.0.0.
    return AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, GetSuffixe(), ANoVersion, ANoSousVersion, ANoRelease,
                        ANoSousRelease);
}

void TNetBaseMonoFichier::ReprendreInfosNetBase(TNetBase* ANetBase)
{
    TNetBaseTrans::ReprendreInfosNetBase(ANetBase);
    // Without a source file there is no suffix to take, so this base keeps its own.
    if (!ANetBase || ANetBase->GetNbNetFichiers() == 0)
        return;
    const QString suffixe = ANetBase->GetNetFichier(0)->GetSuffixe();
    // Changing the suffix also renames the file: base.old becomes base.orv.
    if (suffixe != GetSuffixe())
        GetNetFichier(0)->SetSuffixe(suffixe);
}

} // namespace orv
