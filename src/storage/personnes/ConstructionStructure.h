#pragma once
// Declaring the relational structure of a stored table column by column, for the SQL export:
//
//   TConstructionStructure s(AStructures, AInfos, "ORV_LIEU", "ORV_LIEU");
//   s.Chaine("LIBELLE", 30, true);
//   s.Reference("IDENTPAYS", false, "FK_LIEUPAYS", "TXiPays");
//   s.Index("IX_ORV_LIEU", true, {"LIBELLE"});
//
// A foreign key names the in-memory table the column refers to; it is left out when that table
// has declared no structure in this export (AjouterCleEtrangere).

#include "data/sql/StructureTable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <initializer_list>

namespace orv {

class TConstructionStructure
{
public:
    // Names the table and declares "IDENT" with the primary key "PK_" + ANomCle.
    TConstructionStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos, const QString& ANomTable,
                           const QString& ANomCle);

    TStructureChamp* Chaine(const QString& ANom, int32_t ATaille, bool ANonNul = false);
    TStructureChamp* Cardinal(const QString& ANom, bool ANonNul = false);
    TStructureChamp* Integer(const QString& ANom);
    TStructureChamp* Double(const QString& ANom);
    TStructureChamp* Booleen(const QString& ANom);
    // A Boolean written with its own texts.
    TStructureChamp* Booleen(const QString& ANom, const QString& AVrai, const QString& AFaux, int32_t ATaille);
    TStructureChamp* Date(const QString& ANom);
    TStructureChamp* Couleur(const QString& ANom);
    // The ident of another table's article, with its foreign key when ANomCle is given.
    TStructureChamp* Reference(const QString& ANom, bool ANonNul, const QString& ANomCle = QString(),
                               const QString& ANomClasseXi = QString());
    // A foreign key from a column declared earlier.
    void CleEtrangere(const QString& ANomCle, TStructureChamp* AChamp, const QString& ANomClasseXi);
    void Index(const QString& ANom, bool AUnique, std::initializer_list<const char*> AColonnes);

private:
    TStructureChamp* Ajouter(Possede<TStructureChamp> AChamp, bool ANonNul);

    TAssociationStringObject& FStructures;
    TStructureTable* FInfos;
};

} // namespace orv
