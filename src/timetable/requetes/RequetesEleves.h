#pragma once
// TRequetesEleves: students and the resources they stay in. A stay (student-resource relation)
// has an entry and an exit date, 0 leaving its side open; a stay covers a date when the date's
// day is neither before the entry nor after the exit. The weeks of a stay are the school weeks
// from its entry to its exit, both taken within the school year.
//   - the classes, parts, groups and resources of a student, at a date (0: any date);
//   - the students of a resource (of a group's components), at a date or over weeks, and the
//     students with or without a promotion or a group, in name order;
//   - presence of students in resources at dates, over weeks, over days of weeks;
//   - students that two resources have in common; stays outside a span of dates.
// Unless said otherwise, lists are ascending and hold each number once.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesClasses;
class TRequetesRessources;
class TXiEleve;
class TXiRelationRessourceEleve;
class TXiRessource;
struct TypeRelationRessourceEleve;

class TRequetesEleves : public TRequetesXi
{
public:
    TRequetesEleves(TXiEleve* AXiEleve, TXiRessource* AXiRessource, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                    TRequetesRessources* ARequetesRessources, TRequetesClasses* ARequetesClasses,
                    TParametresTemps* AParametresTemps);

    // Every week when both dates are 0; otherwise the weeks from the entry (the first date of
    // the year when 0) to the exit (the last correct date when 0). A stay that began before the
    // year or ends after it keeps its weeks within the year; one wholly outside the year has none.
    TypeDomaine ConvertirDatesEntreeEtSortieEnDomaine(TDateTime ADateEntree, TDateTime ADateSortie) const;
    // Whether a stay covers the date's day.
    static bool SejourCouvreLaDate(const TypeRelationRessourceEleve& ASejour, TDateTime ADate);
    // Whether two stays overlap (0 dates open).
    static bool SejoursSeChevauchent(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B);

    std::vector<uint32_t> ListeTdDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const;
    std::vector<uint32_t> ListeOptionsDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const;
    std::vector<uint32_t> ListeClassesDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const;
    // The groups of the student's classes and parts.
    std::vector<uint32_t> ListeGroupesDeLEleveNumero(uint32_t ANumeroEleve, TDateTime ADate) const;
    // The student's classes and parts of those genres, and their groups when Groupe is asked.
    std::vector<uint32_t> ListeRessourcesDeLEleveNumero(uint32_t ANumeroEleve, TypeListeGenreRessource AGenresRessource,
                                                        TDateTime ADate) const;
    // The students of the resource (of each component for a group), present at the date.
    std::vector<uint32_t> ListeElevesDeRessourceNumero(uint32_t ANumeroRessource, TDateTime ADate) const;
    // The same, present in the resource in some of the weeks.
    std::vector<uint32_t> ListeElevesDeRessourceNumeroDansLaDomaine(uint32_t ANumeroRessource,
                                                                    TypeDomaine ADomaine) const;
    // Every student in the order of surname, first name and birth date, with (without) a stay;
    // with a date, a stay covering it.
    std::vector<uint32_t> ListeElevesAvecPromotions(TDateTime ADate) const;
    std::vector<uint32_t> ListeElevesSansPromotions(TDateTime ADate) const;
    // The same with (without) a group of the student's classes and parts; with a date, present
    // in a component of one of those groups at the date.
    std::vector<uint32_t> ListeElevesAvecGroupes(TDateTime ADate) const;
    std::vector<uint32_t> ListeElevesSansGroupes(TDateTime ADate) const;
    // The resources of the stays whose weeks meet the weeks.
    std::vector<uint32_t> NumerosRessourcesDEleveNumeroDansLeDomaine(uint32_t ANumero, TypeDomaine ADomaine) const;
    // The resources of the stays covering the date, compared with its time of day.
    std::vector<uint32_t> NumerosRessourcesDEleveNumeroALaDate(uint32_t ANumero, TDateTime ADate) const;
    bool LEleveEstPresentDansLaPromoDansLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPromo,
                                                  TypeDomaine ADomaine) const;
    // The same from day AJourDeb of the first week to day AJourFin of the last week (days of the
    // grid) of the weeks the stay shares with ADomaine.
    bool LEleveEstPresentDansLaPromoDansLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TypeDomaine ADomaine,
                                                  uint32_t AJourDeb, uint32_t AJourFin) const;
    // The weeks of the student's last stay in the resource.
    TypeDomaine DomainePresenceDeLEleveDansLaPromo(uint32_t ANumeroEleve, uint32_t ANumeroPromo) const;
    bool LEleveEstPresentDansLaPromoALaDate(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADate) const;
    // Present in another part of the part's partition.
    bool LEleveEstPresentDansLaPartitionDuTDALaDate(uint32_t ANumeroEleve, uint32_t ANumeroTD, TDateTime ADate) const;
    bool LEleveEstPresentDansToutesLesPromosALaDate(uint32_t ANumeroEleve,
                                                    const std::vector<uint32_t>& ATableauRessources,
                                                    TDateTime ADate) const;
    bool TousLesElevesSontPresentsDansLaPromoALaDate(const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPromo,
                                                     TDateTime ADate) const;
    bool AuMoinsUnEleveEstPresentDansLaPromoALaDate(const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroPromo,
                                                    TDateTime ADate) const;
    // One of the students is present in one of the class's parts.
    bool AuMoinsUnePartieDeLaPromoEstAffecteeAuTableauEleve(const std::vector<uint32_t>& ATableauEleves,
                                                            uint32_t ANumeroPromo, TDateTime ADate) const;
    // A student (other than AExclureNoEleve) has overlapping stays in both resources.
    bool IlYADesEtudiantsEnCommun(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                  uint32_t AExclureNoEleve) const;
    std::vector<uint32_t> NumerosEtudiantsEnCommun(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const;
    // A stay ends before ADateDebut or begins after ADateFin (0 dates open on both sides).
    bool IlYADesAffectationsHorsDate(TDateTime ADateDebut, TDateTime ADateFin) const;

protected:
    TXiEleve* FXiEleve;
    TXiRessource* FXiRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TRequetesRessources* FRequetesRessources;
    TRequetesClasses* FRequetesClasses;
    TParametresTemps* FParametresTemps;

private:
    std::vector<uint32_t> PublicsDuGenreALaDate(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                TDateTime ADate) const;
    // The student's classes and parts that exist and, with a date, in which the student is
    // present then.
    std::vector<uint32_t> PublicsALaDate(uint32_t ANumeroEleve, TDateTime ADate) const;
    bool ALaPromotion(uint32_t ANumeroEleve, TDateTime ADate) const;
    bool AUnGroupe(uint32_t ANumeroEleve, TDateTime ADate) const;
    // The students of the name order kept (AGarder true) or left (false) by the question.
    template <class F>
    std::vector<uint32_t> ElevesSelon(F AQuestion, bool AGarder) const;
    // Calls AAction with each student of a resource (of a group's components) and the resource
    // examined.
    template <class F>
    void ParcourirElevesDeRessource(uint32_t ANumeroRessource, F AAction) const;
};

} // namespace orv
