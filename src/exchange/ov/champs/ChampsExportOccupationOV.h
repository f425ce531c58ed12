#pragma once
// The occupation of a resource, as a volume, a rate or a course duration. TChampExportOccAnnuelleOV
// counts over the weeks of the school year against the resource's first reference rate,
// TChampExportOccPeriodeOV over the user's display weeks against its second. The text is made by
// the occupation formatter the kind hands in (the program's occupation texts, which read the
// courses of the resource); without one the value stays empty.
//
//   champ.SetFormateur(formateur);      // (resource, rate, weeks, kind, decimal) -> text
//   champ.SetValeur(base, TypeAffichageOccupation::AOccup_Taux, salle, false);

#include "exchange/champs/ChampExportString.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

using TFormateurOccupationOV = std::function<QString(uint32_t ARessource, int32_t ATauxReference,
                                                     const TypeDomaine& ASemaines, TypeAffichageOccupation AGenre,
                                                     bool AEnDecimal)>;

class TChampExportOccAnnuelleOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportOccAnnuelleOV() override;

    void SetFormateur(TFormateurOccupationOV AFormateur) { FFormateur = std::move(AFormateur); }
    // Empty for a resource the base lacks.
    void SetValeur(const TBaseXiOV& ABase, TypeAffichageOccupation AGenre, uint32_t ARessource, bool AEnDecimal);

protected:
    TFormateurOccupationOV FFormateur;
};

class TChampExportOccPeriodeOV : public TChampExportOccAnnuelleOV
{
public:
    using TChampExportOccAnnuelleOV::TChampExportOccAnnuelleOV;
    ~TChampExportOccPeriodeOV() override;

    // The user's display weeks; none at first.
    void SetSemainesAffichage(const TypeDomaine& ASemaines) { FSemaines = ASemaines; }
    void SetValeur(const TBaseXiOV& ABase, TypeAffichageOccupation AGenre, uint32_t ARessource, bool AEnDecimal);

private:
    TypeDomaine FSemaines;
};

} // namespace orv
