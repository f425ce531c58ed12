/*
 * Converts course groupings between three stored layouts and one in-memory article, and describes
 * their table with a unique name. The current class both reads and writes; the two older classes
 * only read, widening the 8-bit name and, for the oldest layout, supplying an ident. The
 * conversions need no other table and return no error. The registration decides by file version
 * which class is used.
 */
#include "storage/cours/NetRegroupementCours.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetRegroupementCours::TypeInfo()
{
    using T = TypeNetRegroupementCours;
    // The size counts the stored fields: 4 bytes for the ident and 18 for the name, that is a
    // 2-byte length and 8 characters of 2 bytes.
    static const TTypeInfo ti = ORV_RECORD(TypeNetRegroupementCours, 22, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Nom, TypeInfoChaineCourte<8>()));
    return &ti;
}

const TTypeInfo* TypeNetRegroupementCoursAvant8_0_0::TypeInfo()
{
    using T = TypeNetRegroupementCoursAvant8_0_0;
    // The 8-bit name takes 9 bytes, a length byte and 8 characters, so 4 + 9 = 13.
    static const TTypeInfo ti = ORV_RECORD(TypeNetRegroupementCoursAvant8_0_0, 13, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<8>()));
    return &ti;
}

const TTypeInfo* TypeNetRegroupementCoursAvant7_0_0::TypeInfo()
{
    using T = TypeNetRegroupementCoursAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRegroupementCoursAvant7_0_0, 9, ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<8>()));
    return &ti;
}

void EnregistrerDispositionsRegroupementCours()
{
    // The current record is registered for field-by-field storage only, unlike the weightings:
    // files from before that storage have their own record types, registered below as raw.
    EnregistrerDispositionNet<TypeNetRegroupementCours>(TypeEreDisposition::edChampParChamp, 22);
    EnregistrerDispositionNet<TypeNetRegroupementCoursAvant8_0_0>(TypeEreDisposition::edBrute, 13);
    EnregistrerDispositionNet<TypeNetRegroupementCoursAvant7_0_0>(TypeEreDisposition::edBrute, 9);
}

IPtr<IErreur> TNetRegroupementCours::DeserialiserArticle(const TypeNetRegroupementCours& N, TypeRegroupementCours& X,
                                                         TypeNetCommande)
{
    X.Ident = N.Ident;
    X.Nom = N.Nom;
    return {};
}

IPtr<IErreur> TNetRegroupementCours::SerialiserArticle(const TypeRegroupementCours& X, TypeNetRegroupementCours& N,
                                                       uint32_t, TypeNetCommande)
{
    N.Ident = X.Ident;
    N.Nom = X.Nom;
    return {};
}

bool TNetRegroupementCours::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_REGROUPEMENTCOURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_REGROUPEMENTCOURS"));
    // The width of 8 matches the capacity of the short string, so a name that fits the record fits
    // the column.
    TStructureChamp* nom = AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 8));
    nom->SetNullInterdit(true);
    // The index is unique on the name, so two groupings with the same name cannot both be stored
    // in the table.
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_REGROUPEMENTCOURS"), true,
                                                       std::vector<TStructureChamp*>{nom}));
    return true;
}

void TNetRegroupementCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                   const TypeNetRegroupementCours& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(N.Nom.EnChaine());
}

IPtr<IErreur> TNetRegroupementCoursAvant8_0_0::DeserialiserArticle(const TypeNetRegroupementCoursAvant8_0_0& N,
                                                                   TypeRegroupementCours& X, TypeNetCommande)
{
    X.Ident = N.Ident;
    // The 8-bit text passes through a QString to reach the 16-bit name type. Both hold 8
    // characters, so the conversion needs no length check.
    X.Nom = TypeNomRegroupementCours(N.Nom.EnChaine());
    return {};
}

IPtr<IErreur> TNetRegroupementCoursAvant7_0_0::DeserialiserArticle(const TypeNetRegroupementCoursAvant7_0_0& N,
                                                                   TypeRegroupementCours& X, TypeNetCommande)
{
    // The record is the name alone, so the ident is drawn at reading and does not come from the
    // file.
    X.Ident = NouvelIdent();
    X.Nom = TypeNomRegroupementCours(N.Nom.EnChaine());
    return {};
}

TypeEnregistrementNetXi EnregistrementRegroupementCours()
{
    // Version 6.0.50 selects the 9-byte reader and 7.0.50 the 13-byte one. Both thresholds are
    // needed, because the two raw layouts differ only in the leading ident and nothing in the
    // record tells them apart.
    return {QStringLiteral("REGROUPEMENTCOURS"),
            QStringLiteral(".RGC"),
            false,
            MetaClasseDe<TXiRegroupementCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRegroupementCoursAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetRegroupementCoursAvant8_0_0>}},
            &FabriqueNetXi<TNetRegroupementCours>,
            nullptr};
}

// The meta-classes of the classes of NetRegroupementCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetRegroupementCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRegroupementCoursAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRegroupementCoursAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
