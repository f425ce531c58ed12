#pragma once
// TChampExportRessourcesCoursOV: the resources of one category of a course over a set of weeks
// (its teachers, its groups or else its promotions, TDs and options, its rooms), each by its
// name as the display parameters ask, by its UID-identifier, or for teachers by the CAS
// identifier. They are written one per line when the export options deploy the resources, in
// one cell otherwise, whatever the list option.
//
//   champ.SetValeurs(base, cours, semaines, TypeCategorieRessource::CR_Salles, {PAI_Nom});
//
// CapValley writes a TD or an option by its promotion's code; eStarSA writes a teacher
// "NAME/First name".

#include "exchange/champs/ChampExportListe.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TChampExportRessourcesCoursOV : public TChampExportListe
{
public:
    using TChampExportListe::TChampExportListe;
    ~TChampExportRessourcesCoursOV() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;

    void SetValeurs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                    TypeCategorieRessource ACategorie, const TypeParametresAffichage& AParametres);
    void SetUIDs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                 TypeCategorieRessource ACategorie);
    // The teachers' CAS identifiers.
    void SetCASs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines);

    bool CapValley() const { return FCapValley; }
    void SetCapValley(bool AValeur) { FCapValley = AValeur; }
    bool eStarSA() const { return FeStarSA; }
    void SeteStarSA(bool AValeur) { FeStarSA = AValeur; }

private:
    void Remplir(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                 TypeParametresAffichage AParametres, TypeCategorieRessource ACategorie, bool ACAS, bool AUID);

    bool FCapValley = false;
    bool FeStarSA = false;
};

} // namespace orv
