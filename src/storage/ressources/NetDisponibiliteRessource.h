#pragma once
// The stored availabilities and wishes of the resources ("DISPONIBILITERESSOURCE", ".IRS"):
// intervals of places of the week grid with the weeks they apply to. Bases before 6.0.99 named
// the resource by position and stored 7 bytes of weeks. While the base is converted to another
// time grid, each interval moves to the new grid; one that does not survive the change is left
// out, as is one whose resource is 0 or cannot be found, and the table reports how many in one
// line.

#include "domain/ressources/DisponibiliteRessource.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/ressources/LectureAvecResume.h"
#include "values/temps/Domaine.h"

namespace orv {

#pragma pack(push, 1)
// The stored interval of an availability (of a resource here, of a course elsewhere).
struct TypeNetDisponibilite
{
    uint32_t Ident = 0;
    int32_t IdentArticle = 0;
    uint8_t Genre = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    TypeDomaine DomaineDisponibilite;

    static const TTypeInfo* TypeInfo();
};

// Aligned in its time: the padding is spelt out.
struct TypeNetDisponibiliteAvant7_0_0
{
    int32_t PositionArticle;
    uint8_t Genre;
    uint8_t Remplissage1[3];
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    TypeDomaineHebdomadaire DomaineDisponibilite;
    uint8_t Remplissage2;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDisponibilite) == 25);
static_assert(sizeof(TypeNetDisponibiliteAvant7_0_0) == 24);

class TNetDisponibiliteRessource
    : public TNetAvecResume<TNetXiOVType<TypeDisponibiliteRessource, TypeNetDisponibilite>>
{
public:
    ORV_META_CLASSE(TNetDisponibiliteRessource, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetDisponibilite& ANet) override;
    void DeserialiserArticle(const TypeNetDisponibilite& ANet, TypeDisponibiliteRessource& AXi, IPtr<IErreur>& AErreur,
                             TypeNetCommande ACommande) override;
    void SerialiserArticle(const TypeDisponibiliteRessource& AXi, TypeNetDisponibilite& ANet, IPtr<IErreur>& AErreur,
                           uint32_t ANumero, TypeNetCommande ACommande) override;
};

class TNetDisponibiliteRessourceAvant7_0_0
    : public TNetAvecResume<TNetXiOVTypeAncien<TypeDisponibiliteRessource, TypeNetDisponibiliteAvant7_0_0>>
{
public:
    ORV_META_CLASSE(TNetDisponibiliteRessourceAvant7_0_0, TNetAvecResume)
    using TNetAvecResume::TNetAvecResume;

    void DeserialiserArticle(const TypeNetDisponibiliteAvant7_0_0& ANet, TypeDisponibiliteRessource& AXi,
                             IPtr<IErreur>& AErreur, TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementDisponibiliteRessource();

} // namespace orv
