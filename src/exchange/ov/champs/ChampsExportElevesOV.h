#pragma once
// The export fields of students: TChampExportPromotionsOV lists a student's promotions (and,
// unless the options keep only the promotions, his TDs and options), each by name or code (in
// the notation of brackets with the options' full names), UID-identifier, or the last dates he
// entered and left it; TChampExportElevesCoursOV lists the students of a course's audiences over
// weeks, by UID-identifier or by name and first name, always in one cell.

#include "exchange/champs/ChampExportListe.h"
#include "exchange/ov/champs/TypeInfoRessourceExterne.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TOptionsFormatExportOV;

class TChampExportPromotionsOV : public TChampExportListeSimple
{
public:
    using TChampExportListeSimple::TChampExportListeSimple;
    ~TChampExportPromotionsOV() override;

    // In ascending number of the resources; an unknown student gives no value.
    void SetPromoEleve(const TBaseXiOV& ABase, const TOptionsFormatExportOV& AOptions, uint32_t AEleve,
                       TypeInfoRessourceExterne AInfo);
};

class TChampExportElevesCoursOV : public TChampExportListe
{
public:
    using TChampExportListe::TChampExportListe;
    ~TChampExportElevesCoursOV() override;

    // The union of the students of the course's groups, promotions, TDs and options over the
    // weeks, in ascending number.
    void SetValeurs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines, bool AIdentifiants);
    // One cell, whatever the list option.
    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
};

} // namespace orv
