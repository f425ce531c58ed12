/*
 * Builds the table descriptions used for the SQL export. DeclarerStructures offers each table an
 * empty structure to fill, and the two helpers add its primary key and its links to structures
 * already kept.
 */
#include "storage/base/StructuresNet.h"

#include "data/base/NetBase.h"
#include "data/base/NetXi.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

TStructureChamp* AjouterChampIdent(TStructureTable* AInfos, const QString& ANomCle)
{
    TStructureChamp* ident = AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->SetNullInterdit(true);
    AInfos->SetContraintePK(
        FairePossede<TStructureContraintePK>(QStringLiteral("PK_") + ANomCle, std::vector<TStructureChamp*>{ident}));
    return ident;
}

bool AjouterCleEtrangere(TAssociationStringObject& AStructures, TStructureTable* AInfos, const QString& ANom,
                         TStructureChamp* AChamp, const QString& ANomClasseXi)
{
    // An absent class, an object of another type and a structure without IDENT all end in false,
    // before AInfos is touched.
    auto* reference = dynamic_cast<TStructureTable*>(AStructures.GetValeur(ANomClasseXi));
    TStructureChamp* ident = reference ? reference->ChercherChamp(QStringLiteral("IDENT")) : nullptr;
    if (!ident)
        return false;
    AInfos->AjouterContrainteFK(FairePossede<TStructureContrainteFK>(ANom, ident, reference, AChamp));
    return true;
}

void DeclarerStructures(TNetBase& ANetBase, TypeFormatSpecifiqueSQL AFormat, TAssociationStringObject& AStructures)
{
    for (int32_t i = 0; i < ANetBase.GetNbNetTables(); ++i) {
        TNetXi* netXi = ANetBase.GetNetTable(i);
        IPtr<IGestionStructure> gestion = Supports<IGestionStructure>(static_cast<IInterface*>(static_cast<IPersistanceXi*>(netXi)));
        if (!gestion || !netXi->TableXi())
            continue;
        auto structure = FairePossede<TStructureTable>(AFormat);
        // The structure is kept once it is filled, so a table can't find its own entry while
        // declaring its keys. If the table declines, release isn't reached and the structure is
        // destroyed with this turn of the loop.
        if (gestion->GetInfosStructure(AStructures, structure.get()))
            AStructures.SetValeur(netXi->TableXi()->ClassType().Nom(), structure.release());
    }
}

} // namespace orv
