#pragma once
// The absences of the students: one period per article, from (SemaineDebut, PlaceDebut) to
// (SemaineFin, PlaceFin), both ends included and ordered by week then place, with the follow-up
// of the absence (justified, the letter and text-message templates meant for the student and
// the parents, the letters and messages sent). A student has at most one absence ending at a
// given place.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiEleve;
class TXiLettreType;
class TXiSMSType;

struct TypeAbsenceEleve
{
    uint32_t Ident = 0;
    uint32_t SemaineDebut = 0;
    uint32_t PlaceDebut = 0;
    uint32_t SemaineFin = 0;
    uint32_t PlaceFin = 0;
    uint32_t NumeroEleve = 0;
    bool Reglee = false;
    uint32_t NumeroLettreTypeEleve = 0;
    uint32_t NumeroLettreTypeResponsable = 0;
    uint32_t NumeroSMSTypeEleve = 0;
    uint32_t NumeroSMSTypeResponsable = 0;
    int32_t CompteurLettresEnvoyees = 0;
    int32_t CompteurSMSEnvoyes = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeAbsenceEleve, TXiClientServeur_>;
extern template class TXiClientServeur<TypeAbsenceEleve>;
class TXiAbsenceEleve_Base : public TXiClientServeur<TypeAbsenceEleve>
{
public:
    ORV_TABLE_XI(TXiAbsenceEleve_Base, TXiClientServeur<TypeAbsenceEleve>)

    TXiAbsenceEleve_Base(TXiEleve* ATableEleve, TXiLettreType* ATableLettreType, TXiSMSType* ATableSMSType)
        : FTableEleve(ATableEleve), FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType)
    {
    }

    // The student (0 refused) and the four templates (0 allowed).
    void InitialiserReferencement() override;

    // The student's absence ending at that place; 0 when none.
    uint32_t NumeroArticleDEleveSemaineEtPlaceFin(uint32_t ANumeroEleve, uint32_t ASemaineFin, uint32_t APlaceFin);
    // The student's absences by end.
    std::vector<uint32_t> NumerosArticlesDEleveNumero(uint32_t ANumero);
    // The same from the first ending in week ASemaineFin or later: found through the index, so
    // that a change near the end of a long record does not walk all of it.
    std::vector<uint32_t> NumerosArticlesDEleveDepuisSemaineFin(uint32_t ANumero, uint32_t ASemaineFin);
    // The absences naming the template in that field, increasing.
    std::vector<uint32_t> NumerosArticlesDeLettreTypeEleveNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeLettreTypeResponsableNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSMSTypeEleveNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSMSTypeResponsableNumero(uint32_t ANumero);

    TIndexComparaison<TypeAbsenceEleve>* FIndexParEleveSemaineEtPlaceFin = CreerIndex(
        true, {QStringLiteral("NumeroEleve"), QStringLiteral("SemaineFin"), QStringLiteral("PlaceFin")});
    TIndexComparaison<TypeAbsenceEleve>* FIndexParPlaceDebut =
        CreerIndex(false, {QStringLiteral("SemaineDebut"), QStringLiteral("PlaceDebut")});
    TIndexComparaison<TypeAbsenceEleve>* FIndexParPlaceFin =
        CreerIndex(false, {QStringLiteral("SemaineFin"), QStringLiteral("PlaceFin")});
    TIndexComparaison<TypeAbsenceEleve>* FIndexParLettreTypeEleve =
        CreerIndex(false, {QStringLiteral("NumeroLettreTypeEleve")});
    TIndexComparaison<TypeAbsenceEleve>* FIndexParLettreTypeResponsable =
        CreerIndex(false, {QStringLiteral("NumeroLettreTypeResponsable")});
    TIndexComparaison<TypeAbsenceEleve>* FIndexParSMSTypeEleve =
        CreerIndex(false, {QStringLiteral("NumeroSMSTypeEleve")});
    TIndexComparaison<TypeAbsenceEleve>* FIndexParSMSTypeResponsable =
        CreerIndex(false, {QStringLiteral("NumeroSMSTypeResponsable")});

protected:
    TXiEleve* FTableEleve;
    TXiLettreType* FTableLettreType;
    TXiSMSType* FTableSMSType;
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base
{
public:
    ORV_TABLE_XI(TXiAbsenceEleve, TXiAbsenceEleve_Base)
    using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

    // The student's absences sharing at least one place with the period, by end. The walk
    // starts at the first absence of the student ending at or after the period's start and
    // stops at the student's last absence.
    std::vector<uint32_t> NumerosAbsenceEleveParEleveEtPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                                                               uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                               uint32_t APlaceFin);
    // Every student's absences sharing at least one place with the period, by end then number.
    std::vector<uint32_t> NumerosAbsenceEleveSurPeriode(uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                        uint32_t ASemaineFin, uint32_t APlaceFin);
    // Whether some absence names the template, for the student or for the parents.
    bool AuMoinsUneAbsenceRefereLaLettreTypeNumero(uint32_t ANumeroLettreType);
    bool AuMoinsUneAbsenceRefereLeSMSTypeNumero(uint32_t ANumeroSMSType);
};

} // namespace orv
