/*
 * Describes, reads, writes and exports the stored countries and provinces. A registration entry
 * ties version bounds to reader classes; the reader chosen fills a TypePays or TypeProvince, and
 * SerialiserArticle does the reverse for the current layouts. The TypeInfo functions give the
 * field list of each record, which has to stay in step with the structs of the header. For the
 * table export, GetInfosStructure declares the columns that GetValeursStructureNet later fills by
 * name.
 */
#include "storage/personnes/NetPays.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The descriptor is a function-local static, built at the first call and valid until the program
// ends, so callers may keep the pointer. The size 16 is written by hand and works out at 4 bytes
// for each of four fields; a new field means changing it as well.
const TTypeInfo* TypeNetPays::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPays, 16, ORV_CHAMP(TypeNetPays, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetPays, Code, TypeInfoString()), ORV_CHAMP(TypeNetPays, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeNetPays, Nationalite, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetPaysAvant8_0_0::TypeInfo()
{
    // 70 = 4 for the ident + 4 for the code + 31 + 31 for the two texts, the same figure the
    // header asserts with sizeof.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPaysAvant8_0_0, 70, ORV_CHAMP(TypeNetPaysAvant8_0_0, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetPaysAvant8_0_0, Code, TypeInfoChaineCourteAnsi<3>()),
                   ORV_CHAMP(TypeNetPaysAvant8_0_0, Nom, TypeInfoChaineCourteAnsi<30>()),
                   ORV_CHAMP(TypeNetPaysAvant8_0_0, Nationalite, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

const TTypeInfo* TypeNetPaysAvant7_0_0::TypeInfo()
{
    // 66 = 4 + 31 + 31: the layout above less its 4-byte ident.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPaysAvant7_0_0, 66, ORV_CHAMP(TypeNetPaysAvant7_0_0, Code, TypeInfoChaineCourteAnsi<3>()),
                   ORV_CHAMP(TypeNetPaysAvant7_0_0, Nom, TypeInfoChaineCourteAnsi<30>()),
                   ORV_CHAMP(TypeNetPaysAvant7_0_0, Nationalite, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

const TTypeInfo* TypeNetProvince::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetProvince, 8, ORV_CHAMP(TypeNetProvince, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetProvince, Nom, TypeInfoString()));
    return &ti;
}

bool TNetPays::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // No line here declares IDENT, yet GetValeursStructureNet fills it: the builder's constructor
    // provides that column.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PAYS"), QStringLiteral("ORV_PAYS"));
    // The widths 3, 30 and 30 equal the capacities of the older ANSI fields, so a text read from
    // an old base fits its column.
    s.Chaine(QStringLiteral("CODE"), 3, true);
    s.Chaine(QStringLiteral("NOM"), 30, true);
    s.Chaine(QStringLiteral("NATIONALITE"), 30, true);
    s.Index(QStringLiteral("IX_ORV_PAYS_NOM"), true, {"NOM"});
    s.Index(QStringLiteral("IX_ORV_PAYS_NATIONALITE"), true, {"NATIONALITE"});
    return true;
}

// The result of GetChamp is used directly, so a column renamed in GetInfosStructure has to be
// renamed here too.
void TNetPays::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPays& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("CODE"))->SetValeur(ANet.Code);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANet.Nom);
    AChamps.GetChamp(QStringLiteral("NATIONALITE"))->SetValeur(ANet.Nationalite);
}

// An empty pointer means success. Countries refer to no other table, so there is no lookup that
// could fail.
IPtr<IErreur> TNetPays::DeserialiserArticle(const TypeNetPays& ANet, TypePays& AXi, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Code = ANet.Code;
    AXi.Nom = ANet.Nom;
    AXi.Nationalite = ANet.Nationalite;
    return {};
}

IPtr<IErreur> TNetPays::SerialiserArticle(const TypePays& AXi, TypeNetPays& ANet, uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Code = AXi.Code;
    ANet.Nom = AXi.Nom;
    ANet.Nationalite = AXi.Nationalite;
    return {};
}

IPtr<IErreur> TNetPaysAvant8_0_0::DeserialiserArticle(const TypeNetPaysAvant8_0_0& ANet, TypePays& AXi,
                                                      TypeNetCommande)
{
    // The stored ident is kept, since the places of a 7.0 base refer to their country by it.
    AXi.Ident = ANet.Ident;
    AXi.Code = ANet.Code.TexteStocke();
    AXi.Nom = ANet.Nom.TexteStocke();
    AXi.Nationalite = ANet.Nationalite.TexteStocke();
    return {};
}

IPtr<IErreur> TNetPaysAvant7_0_0::DeserialiserArticle(const TypeNetPaysAvant7_0_0& ANet, TypePays& AXi,
                                                      TypeNetCommande)
{
    // One new ident is drawn per record, so the reading order decides it: in an empty base the
    // first country gets 1 and the second 2. Reading the records in another order would number
    // them differently.
    AXi.Ident = NouvelIdent();
    AXi.Code = ANet.Code.TexteStocke();
    AXi.Nom = ANet.Nom.TexteStocke();
    AXi.Nationalite = ANet.Nationalite.TexteStocke();
    return {};
}

bool TNetProvince::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PROVINCE"), QStringLiteral("ORV_PROVINCE"));
    // This has to follow the construction of s, which creates the IDENT column in AInfos; before
    // it there would be nothing to find. Provinces, unlike countries, then let that column be
    // null.
    AInfos->ChercherChamp(QStringLiteral("IDENT"))->SetNullInterdit(false);
    s.Chaine(QStringLiteral("NOM"), 80);
    s.Index(QStringLiteral("IX_ORV_PROVINCE"), true, {"NOM"});
    return true;
}

void TNetProvince::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProvince& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANet.Nom);
}

IPtr<IErreur> TNetProvince::DeserialiserArticle(const TypeNetProvince& ANet, TypeProvince& AXi,
                                                TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    return {};
}

IPtr<IErreur> TNetProvince::SerialiserArticle(const TypeProvince& AXi, TypeNetProvince& ANet, uint32_t,
                                              TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    return {};
}

TypeEnregistrementNetXi EnregistrementPays()
{
    // The zero version means countries exist in every base. The older readers stand in ascending
    // order of version bound: a 6.0.3 base gets TNetPaysAvant7_0_0, a 7.0.5 base
    // TNetPaysAvant8_0_0, and a 9.0.0 base passes both bounds and gets TNetPays.
    return {QStringLiteral("PAYS"),
            QStringLiteral(".PAY"),
            false,
            MetaClasseDe<TXiPays>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetPaysAvant7_0_0>}, {7, 0, 99, &FabriqueNetXi<TNetPaysAvant8_0_0>}},
            &FabriqueNetXi<TNetPays>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementProvince()
{
    // Provinces start at 8.0.5 and the list of older readers is empty, so TNetProvince serves all
    // the bases that have them.
    return {QStringLiteral("PROVINCE"), QStringLiteral(".PRV"), false, MetaClasseDe<TXiProvince>(), {8, 0, 5, 0}, {},
            &FabriqueNetXi<TNetProvince>, nullptr};
}

// The meta-classes of the classes of NetPays.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetPays, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetPaysAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetPaysAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetProvince, TNetXiOVType)

} // namespace orv
