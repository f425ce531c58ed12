#pragma once
// The students' absence statements: for each student, on a new page, the student's line (name
// and promotions), the absences of the period under "Absences du … au …" (or "Aucune absence.")
// with the hours missed and whether each is justified, then on request the hours missed per
// subject under "Détail des matières" in the same block. A list that goes on past a page takes
// its title again followed by "Suite", without the student's line. Each student's pages make
// one document named after the student.
//
//   auto& imp = rapport.CreerImprimable<TImprimableAbsenceReleve>(contenu);
//   imp.Init(eleves, placeDebut, semaines, placeFin);      // before every print or preview
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableListeDe.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class IContenuRelevesAbsences;
class TListeReleve;
class TOptionsAbsenceReleve;

class TImprimableAbsenceReleve : public TImprimableListeDe<TListeReleve, TOptionsAbsenceReleve>
{
public:
    // The content outlives the printable.
    TImprimableAbsenceReleve(TRapport& ARapport, const IContenuRelevesAbsences& AContenu);
    ~TImprimableAbsenceReleve() override;

    // The students to print, in order, and the period of the run.
    void Init(std::vector<uint32_t> AListeRessources, int32_t APlaceDebut, const TypeDomaine& ADomaine,
              int32_t APlaceFin);
    const std::vector<uint32_t>& ListeEleves() const { return FListeEleves; }
    void SetListeEleves(std::vector<uint32_t> AEleves) { FListeEleves = std::move(AEleves); }
    TOptionsAbsenceReleve& GetOptionsRecap() const { return Options(); }
    // The student of the first list printed on page ANumero; 0 when none.
    uint32_t RessourceDePage(int32_t ANumero) const;

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    // The heading of the current list: the student's line on a statement's first page, the
    // title (in print mode), the column titles when the list has rows. The height used; in
    // measure mode the block's line is put back.
    int32_t ImprimerTitre(TBlocImpression& ABloc, bool AImprimer, bool AEstNouvellePage);
    void ImprimerLigne(TBlocImpression& ABloc, const TListeReleve& AListe, int32_t ARang) const;

    const IContenuRelevesAbsences& FContenu;
    std::vector<uint32_t> FListeEleves;
};

} // namespace orv
