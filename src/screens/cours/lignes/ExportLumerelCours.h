#pragma once
// How courses go to the school-management application Lumerel: the export findings of a course
// (why it cannot, or can only partly, be exported), the picture of its status, whether it takes
// place between two dates, and the counts of the export screen.
//
//   const TypeInfosComplementairesLumerel infos = CalculerInfosComplementairesExportLumerel(base, cours);
//   if (infos.Contient(TypeInfoComplementaireLumerel::TICL_Exportable)) ...
//   TComptesExportLumerel comptes;
//   CompterCoursPourExportLumerel(base, DomainePlein, debut, fin, comptes);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TDateTime;

// Findings that keep a course out of the export.
inline constexpr TypeInfosComplementairesLumerel KInfosLumerelBloquantes{
    TypeInfoComplementaireLumerel::TICL_NonExportable_ModeRepartition,
    TypeInfoComplementaireLumerel::TICL_NonExportable_RessourceMalPreciseePere,
    TypeInfoComplementaireLumerel::TICL_NonExportable_RessourceMalPreciseeSimple,
    TypeInfoComplementaireLumerel::TICL_NonExportable_NonPlaceNonExporte,
    TypeInfoComplementaireLumerel::TICL_NonExportable_SansEleves,
    TypeInfoComplementaireLumerel::TICL_NonExportable_SansProfesseur};
// Findings that keep some weeks of a course out of it.
inline constexpr TypeInfosComplementairesLumerel KInfosLumerelPartielles{
    TypeInfoComplementaireLumerel::TICL_PartiellementNonExportable_ModeRepartition,
    TypeInfoComplementaireLumerel::TICL_PartiellementNonExportable_SansEleves,
    TypeInfoComplementaireLumerel::TICL_PartiellementNonExportable_SansProfesseur};
// Findings that forbid the mark "exportable" (bits 0 to 9).
inline constexpr TypeInfosComplementairesLumerel KInfosLumerelInterdites{
    TypeInfoComplementaireLumerel::TICL_NonExportable_ModeRepartition,
    TypeInfoComplementaireLumerel::TICL_PartiellementNonExportable_ModeRepartition,
    TypeInfoComplementaireLumerel::TICL_NonExportable_RessourceMalPreciseePere,
    TypeInfoComplementaireLumerel::TICL_NonExportable_RessourceMalPreciseeSimple,
    TypeInfoComplementaireLumerel::TICL_NonExportable_NonPlaceExportService,
    TypeInfoComplementaireLumerel::TICL_NonExportable_NonPlaceNonExporte,
    TypeInfoComplementaireLumerel::TICL_NonExportable_SansEleves,
    TypeInfoComplementaireLumerel::TICL_PartiellementNonExportable_SansEleves,
    TypeInfoComplementaireLumerel::TICL_NonExportable_SansProfesseur,
    TypeInfoComplementaireLumerel::TICL_PartiellementNonExportable_SansProfesseur};
// The course is not placed.
inline constexpr TypeInfosComplementairesLumerel KInfosLumerelNonPlace{
    TypeInfoComplementaireLumerel::TICL_NonExportable_NonPlaceExportService,
    TypeInfoComplementaireLumerel::TICL_NonExportable_NonPlaceNonExporte};
// The export needs the course detailed.
inline constexpr TypeInfosComplementairesLumerel KInfosLumerelADetailler{
    TypeInfoComplementaireLumerel::TICL_ADetailler_Periodes,
    TypeInfoComplementaireLumerel::TICL_ADetailler_Groupes,
    TypeInfoComplementaireLumerel::TICL_ADetailler_AfficherFils};

// The findings of a course; TICL_Exportable set last, when none of bits 0 to 9 is. The course
// cursor is put back.
TypeInfosComplementairesLumerel CalculerInfosComplementairesExportLumerel(TBaseXiOV& ABase, uint32_t ACours);
// The findings hold a blocking one.
bool EstNonExportableLumerel(TBaseXiOV& ABase, uint32_t ACours);
// The picture name of the status of the course under the course cursor; unchanged for
// SLM_ExporterSeulementNotation (and when the cursor is on no course).
void NomImageStatusExportLumerel(TBaseXiOV& ABase, QString& ANom);
// The course (neither missing nor a parent) takes place, within ADomaine and the year's weeks,
// on a day that meets [ADebut, AFin].
bool CoursActifEntreDates(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, const TDateTime& ADebut,
                          const TDateTime& AFin);

// The counts of the export screen: every course but the parents, and how those active within
// the dates and without a blocking finding are exported; the others count as not exported.
struct TComptesExportLumerel
{
    uint32_t Total = 0;
    uint32_t Notation = 0;
    uint32_t Ozm = 0;
    uint32_t NonExporte = 0;
};
void CompterCoursPourExportLumerel(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TDateTime& ADebut,
                                   const TDateTime& AFin, TComptesExportLumerel& AComptes);

} // namespace orv
