#include "storage/personnes/NetLieu.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/basexi/BaseXi.h"
#include "domain/referentiel/Pays.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetLieu::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetLieu, 12, ORV_CHAMP(TypeNetLieu, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetLieu, IdentPays, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetLieu, Libelle, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetLieuAvant8_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLieuAvant8_0_0, 39, ORV_CHAMP(TypeNetLieuAvant8_0_0, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetLieuAvant8_0_0, IdentPays, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetLieuAvant8_0_0, Libelle, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

const TTypeInfo* TypeNetLieuAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLieuAvant7_0_0, 36, ORV_CHAMP(TypeNetLieuAvant7_0_0, Libelle, TypeInfoChaineCourteAnsi<30>()),
                   ORV_CHAMP(TypeNetLieuAvant7_0_0, PositionPays, TypeInfoInteger()));
    return &ti;
}

bool TNetLieu::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_LIEU"), QStringLiteral("ORV_LIEU"));
    s.Chaine(QStringLiteral("LIBELLE"), 30, true);
    s.Reference(QStringLiteral("IDENTPAYS"), false, QStringLiteral("FK_LIEUPAYS"), QStringLiteral("TXiPays"));
    s.Index(QStringLiteral("IX_ORV_LIEU"), true, {"LIBELLE"});
    return true;
}

void TNetLieu::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLieu& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(ANet.Libelle);
    AChamps.GetChamp(QStringLiteral("IDENTPAYS"))->SetValeur(ANet.IdentPays);
}

IPtr<IErreur> TNetLieu::DeserialiserArticle(const TypeNetLieu& ANet, TypeLieu& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    AXi.NumeroPays = IdentEnNumero(BaseXi()->DonnerTable<TXiPays>(), ANet.IdentPays, false, erreur);
    return erreur;
}

IPtr<IErreur> TNetLieu::SerialiserArticle(const TypeLieu& AXi, TypeNetLieu& ANet, uint32_t,
                                          TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Libelle = AXi.Libelle;
    ANet.IdentPays = NumeroEnIdent(BaseXi()->DonnerTable<TXiPays>(), AXi.NumeroPays, false, erreur);
    return erreur;
}

IPtr<IErreur> TNetLieuAvant8_0_0::DeserialiserArticle(const TypeNetLieuAvant8_0_0& ANet, TypeLieu& AXi,
                                                      TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle.TexteStocke();
    AXi.NumeroPays = IdentEnNumero(BaseXi()->DonnerTable<TXiPays>(), ANet.IdentPays, false, erreur);
    return erreur;
}

IPtr<IErreur> TNetLieuAvant7_0_0::DeserialiserArticle(const TypeNetLieuAvant7_0_0& ANet, TypeLieu& AXi,
                                                      TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = NouvelIdent();
    AXi.Libelle = ANet.Libelle.TexteStocke();
    AXi.NumeroPays =
        DeserialiserPosition(BaseXi()->DonnerTable<TXiPays>(), uint32_t(ANet.PositionPays), 0, false, erreur, false);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementLieu()
{
    return {QStringLiteral("LIEU"),
            QStringLiteral(".LIE"),
            false,
            MetaClasseDe<TXiLieu>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetLieuAvant7_0_0>}, {7, 0, 99, &FabriqueNetXi<TNetLieuAvant8_0_0>}},
            &FabriqueNetXi<TNetLieu>,
            nullptr};
}

// The meta-classes of the classes of NetLieu.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetLieu, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetLieuAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLieuAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
