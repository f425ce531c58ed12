/*
 * Builds the description of one SQL table by adding typed columns, foreign keys and indexes to the
 * TStructureTable the caller supplies. The typed methods create a column object and pass it to
 * Ajouter, which hands it to the table and gives back a plain pointer. CleEtrangere takes that
 * pointer, while Index finds its columns again by name, so a column has to be declared before the
 * keys and indexes that use it. The association of structures serves foreign keys only.
 */
#include "storage/personnes/ConstructionStructure.h"

#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"

#include <memory>
#include <vector>

namespace orv {

// IDENT is declared here, before the caller can add anything, so it comes first among the columns
// added through this object.
TConstructionStructure::TConstructionStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos,
                                               const QString& ANomTable, const QString& ANomCle)
    : FStructures(AStructures), FInfos(AInfos)
{
    FInfos->SetNomTable(ANomTable);
    AjouterChampIdent(FInfos, ANomCle);
}

TStructureChamp* TConstructionStructure::Ajouter(Possede<TStructureChamp> AChamp, bool ANonNul)
{
    // The table takes over the column object; the pointer returned merely refers to it and must
    // not be deleted by the caller.
    TStructureChamp* c = FInfos->AjouterChamp(std::move(AChamp));
    c->SetNullInterdit(ANonNul);
    return c;
}

TStructureChamp* TConstructionStructure::Chaine(const QString& ANom, int32_t ATaille, bool ANonNul)
{
    return Ajouter(FairePossede<TStructureChampChaine>(ANom, ATaille), ANonNul);
}

TStructureChamp* TConstructionStructure::Cardinal(const QString& ANom, bool ANonNul)
{
    return Ajouter(FairePossede<TStructureChampCardinal>(ANom), ANonNul);
}

TStructureChamp* TConstructionStructure::Integer(const QString& ANom)
{
    return Ajouter(FairePossede<TStructureChampInteger>(ANom), false);
}

TStructureChamp* TConstructionStructure::Double(const QString& ANom)
{
    return Ajouter(FairePossede<TStructureChampDouble>(ANom), false);
}

TStructureChamp* TConstructionStructure::Booleen(const QString& ANom)
{
    return Ajouter(FairePossede<TStructureChampBoolean>(ANom), false);
}

TStructureChamp* TConstructionStructure::Booleen(const QString& ANom, const QString& AVrai, const QString& AFaux,
                                                 int32_t ATaille)
{
    return Ajouter(FairePossede<TStructureChampBoolean>(ANom, AVrai, AFaux, ATaille), false);
}

TStructureChamp* TConstructionStructure::Date(const QString& ANom)
{
    return Ajouter(FairePossede<TStructureChampDate>(ANom), false);
}

TStructureChamp* TConstructionStructure::Couleur(const QString& ANom)
{
    return Ajouter(FairePossede<TStructureChampCouleur>(ANom), false);
}

TStructureChamp* TConstructionStructure::Reference(const QString& ANom, bool ANonNul, const QString& ANomCle,
                                                   const QString& ANomClasseXi)
{
    TStructureChamp* c = Ajouter(FairePossede<TStructureChampReference>(ANom), ANonNul);
    // Without a key name only the bare column is declared; the caller can keep the pointer and
    // declare the key later with CleEtrangere, as the student table does.
    if (!ANomCle.isEmpty())
        CleEtrangere(ANomCle, c, ANomClasseXi);
    return c;
}

void TConstructionStructure::CleEtrangere(const QString& ANomCle, TStructureChamp* AChamp, const QString& ANomClasseXi)
{
    (void)AjouterCleEtrangere(FStructures, FInfos, ANomCle, AChamp, ANomClasseXi);
}

void TConstructionStructure::Index(const QString& ANom, bool AUnique, std::initializer_list<const char*> AColonnes)
{
    // The columns enter the index in the order of the list, which is therefore part of its
    // definition.
    std::vector<TStructureChamp*> champs;
    for (const char* c : AColonnes)
        champs.push_back(FInfos->ChercherChamp(QString::fromLatin1(c)));
    FInfos->AjouterIndex(FairePossede<TStructureIndex>(ANom, AUnique, std::move(champs)));
}

} // namespace orv
