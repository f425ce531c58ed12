#pragma once
// Short forms for the relational structures of the stored reference tables:
//
//   auto* nom = Colonne<TStructureChampChaine>(AInfos, true, "NOM", 30);   // NOT NULL
//   IndexUnique(AInfos, "IX_ORV_SITE", {nom});
//   Valeur(AChamps, "NOM", texte);

#include "data/sql/StructureTable.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <utility>
#include <vector>

namespace orv::structuresref {

template <class C, class... A>
C* Colonne(TStructureTable* AInfos, bool ANonNul, const QString& ANom, A&&... AArguments)
{
    auto* champ =
        static_cast<C*>(AInfos->AjouterChamp(FairePossede<C>(ANom, std::forward<A>(AArguments)...)));
    if (ANonNul)
        champ->SetNullInterdit(true);
    return champ;
}

inline void IndexUnique(TStructureTable* AInfos, const QString& ANom, std::vector<TStructureChamp*> AChamps)
{
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(ANom, true, std::move(AChamps)));
}

// The value is taken by copy: the fields of packed stored records cannot be bound by reference.
template <class T>
void Valeur(TDictionnaireStructureChamp& AChamps, const QString& ANom, T AValeur)
{
    AChamps.GetChamp(ANom)->SetValeur(AValeur);
}

} // namespace orv::structuresref
