#pragma once
// The stored course availabilities ("DISPONIBILITECOURS", ".ICR", from 0.0.0.0): a wished or
// available interval of places of a course, over some weeks. The stored record
// TypeNetDisponibilite (25 bytes) is the one of the resources' availabilities as well; before
// 6.0.99 a raw 24-byte record naming the course by its position in the file.
//
// While the base converts its time grid the interval moves to the new grid
// (ConvertirIntervalleGrille); an availability whose course cannot be found, or whose days are no
// longer worked, is left out, the table reporting how many in one line. A change applied through
// the stored table tells the courses table that the availability's course changed.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/cours/DisponibiliteCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cours/NetRelationCours.h"

namespace orv {

#pragma pack(push, 1)
struct TypeNetDisponibilite
{
    uint32_t Ident;
    int32_t IdentArticle;
    TypeGenreDisponibilite Genre;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint64_t DomaineDisponibilite;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetDisponibiliteAvant7_0_0
{
    int32_t PositionArticle;
    TypeGenreDisponibilite Genre;
    uint8_t Remplissage1[3];
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint8_t DomaineDisponibilite[7];
    uint8_t Remplissage2;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDisponibilite) == 25);
static_assert(sizeof(TypeNetDisponibiliteAvant7_0_0) == 24);

template <class TBase>
class TNetDisponibiliteCours_Base : public TNetAvecAbandons<TBase>
{
public:
    using TNetAvecAbandons<TBase>::TNetAvecAbandons;

    void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) override
    {
        TNetAvecAbandons<TBase>::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
        NotifierCoursDeDisponibilite(ANumero);
    }
    void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override
    {
        TNetAvecAbandons<TBase>::FaireApresNetModificationArticle(ACommande, ANumero);
        NotifierCoursDeDisponibilite(ANumero);
    }

protected:
    // The course, its interval moved to the new grid when the base converts its grid; false when
    // the availability is not to be kept.
    bool CompleterDisponibilite(TypeDisponibiliteCours& AArticle) const;

private:
    void NotifierCoursDeDisponibilite(uint32_t ANumero);
};

class TNetDisponibiliteCours
    : public TNetDisponibiliteCours_Base<TNetXiOVType<TypeDisponibiliteCours, TypeNetDisponibilite>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDisponibiliteCours, TNetXiOVType)
    using TNetDisponibiliteCours_Base::TNetDisponibiliteCours_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDisponibilite& ANetArticle,
                                                    TypeDisponibiliteCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeDisponibiliteCours& AXiArticle,
                                                  TypeNetDisponibilite& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetDisponibilite& ANetArticle) override;
};

class TNetDisponibiliteCoursAvant7_0_0
    : public TNetDisponibiliteCours_Base<TNetXiOVTypeAncien<TypeDisponibiliteCours, TypeNetDisponibiliteAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDisponibiliteCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetDisponibiliteCours_Base::TNetDisponibiliteCours_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetDisponibiliteAvant7_0_0& ANetArticle,
                                                    TypeDisponibiliteCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementDisponibiliteCours();
void EnregistrerDispositionsDisponibiliteCours();

} // namespace orv
