/*
 * Reads and writes the course types, and converts two older stored layouts into the current
 * article. The old layouts carry a structure byte that has no place in the article, so it is
 * picked out of the raw buffer after loading and, for class types, noted in the table by article
 * number. The current layout is handled field by field because its name is a QString, whereas the
 * old ones are fixed blocks of bytes. The registration at the end links each range of versions to
 * its reading class.
 */
#include "storage/cours/NetTypologieCours.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/GestionnairesArticlesInitiauxCours.h"
#include "values/types/DescripteurType.h"

#include <cstddef>

namespace orv {

namespace {

// The structure of an old type: ST_Classe types are remembered by the table.
void NoterStructureClasse(TXiClientServeur_* ATable, TypeStructureTypologieAvant7_0_0 AStructure, uint32_t ANumero)
{
    // Other structures leave no trace in the table, so the former value cannot be recovered from a
    // loaded article.
    if (AStructure != TypeStructureTypologieAvant7_0_0::ST_Classe)
        return;
    // The number noted is the one in the table, not the stored ident. A table of another class
    // gives a null pointer and the note is skipped.
    if (auto* table = dynamic_cast<TXiTypologieCours*>(ATable))
        table->FTypesDeGenreClasse.Ajouter(ANumero);
}

// A structure above the known values is kept as it is: only ST_Classe matters.
TypeStructureTypologieAvant7_0_0 StructureLue(const void* ANetBuffer, std::size_t AOffset)
{
    // Reads one byte, which is enough because the enumeration is declared over uint8_t; for the
    // same reason any value from 0 to 255 is a valid conversion. A byte of 9, for example, simply
    // differs from ST_Classe and is ignored later.
    return static_cast<TypeStructureTypologieAvant7_0_0>(static_cast<const uint8_t*>(ANetBuffer)[AOffset]);
}

} // namespace

const TTypeInfo* TypeInfoStructureTypologieAvant7_0_0()
{
    // The names follow the order of the enumeration, whose values start at 0, so ST_Classe is 1.
    // Reordering either list alone would give stored bytes the wrong name.
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeStructureTypologieAvant7_0_0"),
        {QStringLiteral("ST_Aucune"), QStringLiteral("ST_Classe"), QStringLiteral("ST_Td"), QStringLiteral("ST_Option")});
    return &ti;
}

const TTypeInfo* TypeNetTypologieCours::TypeInfo()
{
    // Nom is a QString, which manages memory of its own, so this record cannot be copied as raw
    // bytes and each field needs its own descriptor here.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetTypologieCours, 17, ORV_CHAMP(TypeNetTypologieCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetTypologieCours, Couleur, TypeInfoInteger()),
                   ORV_CHAMP(TypeNetTypologieCours, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeNetTypologieCours, Duree, TypeInfoInteger()),
                   ORV_CHAMP(TypeNetTypologieCours, AppelObligatoire, TypeInfoAppelObligTypologieCours()));
    return &ti;
}

const TTypeInfo* TypeNetTypologieCoursAvant8_0_0::TypeInfo()
{
    // Packed layout: 4 for the ident, 4 for the colour, 14 for the name (a length byte and 13
    // characters), 4 for the duration and 1 for the structure, 27 in all.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetTypologieCoursAvant8_0_0, 27, ORV_CHAMP(TypeNetTypologieCoursAvant8_0_0, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetTypologieCoursAvant8_0_0, Couleur, TypeInfoInteger()),
        ORV_CHAMP(TypeNetTypologieCoursAvant8_0_0, Nom, TypeInfoChaineCourteAnsi<13>()),
        ORV_CHAMP(TypeNetTypologieCoursAvant8_0_0, Duree, TypeInfoInteger()),
        ORV_CHAMP(TypeNetTypologieCoursAvant8_0_0, Structure, TypeInfoStructureTypologieAvant7_0_0()));
    return &ti;
}

const TTypeInfo* TypeNetTypologieCoursAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetTypologieCoursAvant7_0_0, 28,
        ORV_CHAMP(TypeNetTypologieCoursAvant7_0_0, Nom, TypeInfoChaineCourteAnsi<13>()),
        ORV_CHAMP(TypeNetTypologieCoursAvant7_0_0, Couleur, TypeInfoInteger()),
        ORV_CHAMP(TypeNetTypologieCoursAvant7_0_0, Duree, TypeInfoInteger()),
        ORV_CHAMP(TypeNetTypologieCoursAvant7_0_0, Structure, TypeInfoStructureTypologieAvant7_0_0()));
    return &ti;
}

void EnregistrerDispositionsTypologieCours()
{
    // The size passed must agree with the one in the matching descriptor. Only the two fixed
    // layouts may be taken as raw bytes.
    EnregistrerDispositionNet<TypeNetTypologieCours>(TypeEreDisposition::edChampParChamp, 17);
    EnregistrerDispositionNet<TypeNetTypologieCoursAvant8_0_0>(TypeEreDisposition::edBrute, 27);
    EnregistrerDispositionNet<TypeNetTypologieCoursAvant7_0_0>(TypeEreDisposition::edBrute, 28);
}

// --- current layout -----------------------------------------------------------------------------

IPtr<IErreur> TNetTypologieCours::DeserialiserArticle(const TypeNetTypologieCours& ANetArticle,
                                                      TypeTypologieCours& AXiArticle,
                                                      TypeNetCommande)
{
    // Nothing here refers to another table, so no lookup can fail and the returned error is always
    // empty. A field added to the record must be copied here and in SerialiserArticle, or it is
    // lost on one of the two ways.
    AXiArticle.Ident = ANetArticle.Ident;
    AXiArticle.Nom = ANetArticle.Nom;
    AXiArticle.Couleur = ANetArticle.Couleur;
    AXiArticle.Duree = ANetArticle.Duree;
    AXiArticle.AppelObligatoire = ANetArticle.AppelObligatoire;
    return {};
}

IPtr<IErreur> TNetTypologieCours::SerialiserArticle(const TypeTypologieCours& AXiArticle,
                                                    TypeNetTypologieCours& ANetArticle,
                                                    uint32_t, TypeNetCommande)
{
    ANetArticle.Ident = AXiArticle.Ident;
    ANetArticle.Nom = AXiArticle.Nom;
    ANetArticle.Couleur = AXiArticle.Couleur;
    ANetArticle.Duree = AXiArticle.Duree;
    ANetArticle.AppelObligatoire = AXiArticle.AppelObligatoire;
    return {};
}

bool TNetTypologieCours::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_TYPOLOGIECOURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_TYPOLOGIECOURS"));
    AInfos->AjouterChamp(FairePossede<TStructureChampCouleur>(QStringLiteral("COULEUR")));
    // The names have no length limit in the table: the column takes the longest text a
    // VARCHAR holds in every dialect.
    TStructureChamp* nom = AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 255));
    nom->SetNullInterdit(true);
    AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("DUREE")));
    // The index is unique on the name, so two course types with the same name cannot both be
    // stored in this structure. It needs the column pointer, hence nom is kept when the column is
    // added.
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_TYPOLOGIECOURS"), true,
                                                       std::vector<TStructureChamp*>{nom}));
    return true;
}

void TNetTypologieCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                const TypeNetTypologieCours& ANetArticle)
{
    // Each name must be one of the columns declared in GetInfosStructure. The colour is passed as
    // a signed 32-bit integer.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANetArticle.Ident);
    AChamps.GetChamp(QStringLiteral("COULEUR"))->SetValeur(int32_t(ANetArticle.Couleur));
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANetArticle.Nom);
    AChamps.GetChamp(QStringLiteral("DUREE"))->SetValeur(ANetArticle.Duree);
}

// --- older layouts ------------------------------------------------------------------------------

IPtr<IErreur> TNetTypologieCoursAvant8_0_0::DeserialiserArticle(const TypeNetTypologieCoursAvant8_0_0& ANetArticle,
                                                                TypeTypologieCours& AXiArticle, TypeNetCommande)
{
    // This layout already has an ident, which is kept, so references to the type by ident stay
    // valid. It says nothing about the required call: AppelObligatoire keeps the value the article
    // had on entry.
    AXiArticle.Ident = ANetArticle.Ident;
    AXiArticle.Nom = ANetArticle.Nom.EnChaine();
    AXiArticle.Couleur = ANetArticle.Couleur;
    AXiArticle.Duree = ANetArticle.Duree;
    return {};
}

IPtr<IErreur> TNetTypologieCoursAvant8_0_0::FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero, void*)
{
    // Done here and not in DeserialiserArticle because the article's number is needed, and that
    // method does not receive it. The structure is the last byte of the packed record, at offset
    // 26.
    NoterStructureClasse(TableXi(), StructureLue(ANetBuffer, offsetof(TypeNetTypologieCoursAvant8_0_0, Structure)),
                         ANumero);
    return {};
}

IPtr<IErreur> TNetTypologieCoursAvant7_0_0::DeserialiserArticle(const TypeNetTypologieCoursAvant7_0_0& ANetArticle,
                                                                TypeTypologieCours& AXiArticle, TypeNetCommande)
{
    // Records of this layout have no ident, so each one read is given a new one. As in the other
    // old layout, AppelObligatoire is left untouched.
    AXiArticle.Ident = NouvelIdent();
    AXiArticle.Nom = ANetArticle.Nom.EnChaine();
    AXiArticle.Couleur = ANetArticle.Couleur;
    AXiArticle.Duree = ANetArticle.Duree;
    return {};
}

IPtr<IErreur> TNetTypologieCoursAvant7_0_0::FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero, void*)
{
    // Same step as for the packed layout, but alignment puts the structure at offset 24; offsetof
    // keeps each class on its own record.
    NoterStructureClasse(TableXi(), StructureLue(ANetBuffer, offsetof(TypeNetTypologieCoursAvant7_0_0, Structure)),
                         ANumero);
    return {};
}

TypeEnregistrementNetXi EnregistrementTypologieCours()
{
    // The old layouts are listed by rising version: 6.0.50 is read by the first class, 7.0.10 by
    // the second, 8.0.0 by the current one. A new layout means adding the present class to this
    // list with its limit, after the others. The last member hooks in the manager of initial
    // articles.
    return {QStringLiteral("TYPOLOGIECOURS"),
            QStringLiteral(".TYP"),
            false,
            MetaClasseDe<TXiTypologieCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetTypologieCoursAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetTypologieCoursAvant8_0_0>}},
            &FabriqueNetXi<TNetTypologieCours>,
            &EnregistrerGestionnaireArticlesInitiauxTypologieCours};
}

// The meta-classes of the classes of NetTypologieCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetTypologieCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetTypologieCoursAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetTypologieCoursAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
