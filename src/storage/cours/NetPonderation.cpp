/*
 * Copies weightings between their stored records and the in-memory article, describes them as a
 * database table, and registers the formats. The current class reads and writes ident and value;
 * the older class only reads, and has to supply the ident itself. None of these conversions looks
 * at another table or reports an error. The registration links the version thresholds to the
 * factories of both classes.
 */
#include "storage/cours/NetPonderation.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/GestionnairesArticlesInitiauxCours.h"
#include "values/types/DescripteurType.h"

namespace orv {

// Describes the record for field-by-field storage. The static is built at the first call and then
// shared, so the returned pointer stays valid and must not be freed.
const TTypeInfo* TypeNetPonderation::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetPonderation, 8, ORV_CHAMP(TypeNetPonderation, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetPonderation, Valeur, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetPonderationAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPonderationAvant7_0_0, 4, ORV_CHAMP(TypeNetPonderationAvant7_0_0, Valeur, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsPonderation()
{
    // Both layouts are registered because the same 8 bytes (4 + 4) are stored raw in older files
    // and field by field in newer ones. The sizes must agree with those given to ORV_RECORD.
    EnregistrerDispositionNet<TypeNetPonderation>(TypeEreDisposition::edLesDeux, 8);
    EnregistrerDispositionNet<TypeNetPonderationAvant7_0_0>(TypeEreDisposition::edBrute, 4);
}

IPtr<IErreur> TNetPonderation::DeserialiserArticle(const TypeNetPonderation& ANetArticle, TypePonderation& AXiArticle,
                                                   TypeNetCommande)
{
    AXiArticle.Ident = ANetArticle.Ident;
    AXiArticle.Valeur = ANetArticle.Valeur;
    return {};
}

IPtr<IErreur> TNetPonderation::SerialiserArticle(const TypePonderation& AXiArticle, TypeNetPonderation& ANetArticle,
                                                 uint32_t, TypeNetCommande)
{
    ANetArticle.Ident = AXiArticle.Ident;
    ANetArticle.Valeur = AXiArticle.Valeur;
    return {};
}

bool TNetPonderation::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PONDERATION"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_PONDERATION"));
    // The table keeps ownership of the column; the raw pointer is needed below to build the unique
    // index.
    TStructureChamp* valeur = AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("VALEUR")));
    valeur->SetNullInterdit(true);
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_PONDERATION"), true,
                                                       std::vector<TStructureChamp*>{valeur}));
    return true;
}

void TNetPonderation::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPonderation& ANetArticle)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANetArticle.Ident);
    AChamps.GetChamp(QStringLiteral("VALEUR"))->SetValeur(ANetArticle.Valeur);
}

IPtr<IErreur> TNetPonderationAvant7_0_0::DeserialiserArticle(const TypeNetPonderationAvant7_0_0& ANetArticle,
                                                             TypePonderation& AXiArticle, TypeNetCommande)
{
    // The 4-byte record has no ident, so each record read draws a new one.
    AXiArticle.Ident = NouvelIdent();
    AXiArticle.Valeur = ANetArticle.Valeur;
    return {};
}

TypeEnregistrementNetXi EnregistrementPonderation()
{
    // A file of version 6.0.50 falls under the threshold and is read through the older class;
    // later files use the current factory.
    return {QStringLiteral("PONDERATION"),
            QStringLiteral(".PON"),
            false,
            MetaClasseDe<TXiPonderation>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetPonderationAvant7_0_0>}},
            &FabriqueNetXi<TNetPonderation>,
            &EnregistrerGestionnaireArticlesInitiauxPonderation};
}

// The meta-classes of the classes of NetPonderation.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetPonderation, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetPonderationAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
