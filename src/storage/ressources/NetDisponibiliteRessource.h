#pragma once
// The stored availabilities and wishes of the resources ("DISPONIBILITERESSOURCE", ".IRS"):
// intervals of places of the week grid with the weeks they apply to. Bases before 6.0.99 named
// the resource by position and stored 7 bytes of weeks. While the base is converted to another
// time grid, each interval moves to the new grid; one that does not survive the change is left
// out, as is one whose resource is 0 or cannot be found, and the table reports how many in one
// line. The stored records are those of the course availabilities.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cours/NetDisponibiliteCours.h"
#include "storage/ressources/LectureAvecResume.h"

namespace orv {

class TNetDisponibiliteRessource
    : public TNetAvecResume<TNetXiOVType<TypeDisponibiliteRessource, TypeNetDisponibilite>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDisponibiliteRessource, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetDisponibilite& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDisponibilite& ANet, TypeDisponibiliteRessource& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeDisponibiliteRessource& AXi, TypeNetDisponibilite& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetDisponibiliteRessourceAvant7_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeDisponibiliteRessource, TypeNetDisponibiliteAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDisponibiliteRessourceAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDisponibiliteAvant7_0_0& ANet,
                                                    TypeDisponibiliteRessource& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementDisponibiliteRessource();

} // namespace orv
