#include "storage/personnes/NetModaliteAdmission.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetModaliteAdmission::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetModaliteAdmission, 126, ORV_CHAMP(TypeNetModaliteAdmission, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetModaliteAdmission, Libelle, TypeInfoChaineCourte<60>()));
    return &ti;
}

const TTypeInfo* TypeNetModaliteAdmissionAvant8_0_0::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetModaliteAdmissionAvant8_0_0, 65, ORV_CHAMP(TypeNetModaliteAdmissionAvant8_0_0, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetModaliteAdmissionAvant8_0_0, Libelle, TypeInfoChaineCourteAnsi<60>()));
    return &ti;
}

const TTypeInfo* TypeNetModaliteAdmissionAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetModaliteAdmissionAvant7_0_0, 61,
                   ORV_CHAMP(TypeNetModaliteAdmissionAvant7_0_0, Libelle, TypeInfoChaineCourteAnsi<60>()));
    return &ti;
}

bool TNetModaliteAdmission::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_MODALITEADMISSION"),
                             QStringLiteral("ORV_MODALITEADMISSION"));
    s.Chaine(QStringLiteral("LIBELLE"), 60, true);
    s.Index(QStringLiteral("IX_ORV_MODALITEADMISSION"), true, {"LIBELLE"});
    return true;
}

void TNetModaliteAdmission::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                   const TypeNetModaliteAdmission& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(ANet.Libelle.TexteStocke());
}

IPtr<IErreur> TNetModaliteAdmission::DeserialiserArticle(const TypeNetModaliteAdmission& ANet,
                                                         TypeModaliteAdmission& AXi,
                                                         TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    return {};
}

IPtr<IErreur> TNetModaliteAdmission::SerialiserArticle(const TypeModaliteAdmission& AXi, TypeNetModaliteAdmission& ANet,
                                                       uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Libelle = AXi.Libelle;
    return {};
}

IPtr<IErreur> TNetModaliteAdmissionAvant8_0_0::DeserialiserArticle(const TypeNetModaliteAdmissionAvant8_0_0& ANet,
                                                                   TypeModaliteAdmission& AXi, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle.DepuisChaine(ANet.Libelle.TexteStocke());
    return {};
}

IPtr<IErreur> TNetModaliteAdmissionAvant7_0_0::DeserialiserArticle(const TypeNetModaliteAdmissionAvant7_0_0& ANet,
                                                                   TypeModaliteAdmission& AXi, TypeNetCommande)
{
    AXi.Ident = NouvelIdent();
    AXi.Libelle.DepuisChaine(ANet.Libelle.TexteStocke());
    return {};
}

TypeEnregistrementNetXi EnregistrementModaliteAdmission()
{
    return {QStringLiteral("MODALITEADMISSION"),
            QStringLiteral(".MAD"),
            false,
            MetaClasseDe<TXiModaliteAdmission>(),
            {4, 0, 6, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetModaliteAdmissionAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetModaliteAdmissionAvant8_0_0>}},
            &FabriqueNetXi<TNetModaliteAdmission>,
            nullptr};
}

// The meta-classes of the classes of NetModaliteAdmission.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetModaliteAdmission, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetModaliteAdmissionAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetModaliteAdmissionAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
