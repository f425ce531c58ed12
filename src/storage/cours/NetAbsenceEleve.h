#pragma once
// The stored student absences (".ABE", in the base file, from 8.0.0.0) and the calls of courses
// ("APPEL", in the base file, from 0.0.0.0). One layout each: TypeNetAbsenceEleve (49 bytes) and
// TypeNetAppel (12 bytes, raw in bases before 8.0.0).
//
// While the base converts its time grid the places of an absence move to the new grid; an
// absence that keeps no place there is left out ("Absence hors grille", named in the reading's
// result).

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/cours/Appel.h"
#include "domain/eleves/AbsenceEleve.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

class TParametresTemps;

#pragma pack(push, 1)
struct TypeNetAbsenceEleve
{
    uint32_t Ident;
    uint32_t SemaineDebut;
    uint32_t PlaceDebut;
    uint32_t SemaineFin;
    uint32_t PlaceFin;
    uint32_t IdentEleve;
    uint8_t Reglee;
    uint32_t IdentLettreTypeEleve;
    uint32_t IdentLettreTypeResponsable;
    uint32_t IdentSMSTypeEleve;
    uint32_t IdentSMSTypeResponsable;
    int32_t CompteurLettresEnvoyees;
    int32_t CompteurSMSEnvoyes;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAbsenceEleve) == 49);

struct TypeNetAppel
{
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t Semaine;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetAppel) == 12);

// The places of an absence moved to the grid of ATemps (the former grid recorded by the reading):
// within one week the interval moves as a whole; an absence over several weeks moves its start
// within the rest of its first week and its end within the start of its last week. False when it
// keeps no place.
[[nodiscard]] bool ConvertirPlacesAbsence(TypeAbsenceEleve& AAbsence, const TParametresTemps& ATemps);

class TNetAbsenceEleve : public TNetXiOVType<TypeAbsenceEleve, TypeNetAbsenceEleve>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetAbsenceEleve, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetAbsenceEleve& ANetArticle,
                                                    TypeAbsenceEleve& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeAbsenceEleve& AXiArticle, TypeNetAbsenceEleve& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetAbsenceEleve& ANetArticle) override;
};

class TNetAppel : public TNetXiOVType<TypeAppel, TypeNetAppel>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetAppel, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetAppel& ANetArticle, TypeAppel& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeAppel& AXiArticle, TypeNetAppel& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetAppel& ANetArticle) override;
};

TypeEnregistrementNetXi EnregistrementAbsenceEleve();
TypeEnregistrementNetXi EnregistrementAppel();
void EnregistrerDispositionsAbsencesEtAppels();

} // namespace orv
