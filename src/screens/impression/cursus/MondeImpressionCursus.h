#pragma once
// IMondeImpressionCursus: what the print dialog of the cursus asks of the program beside the
// services of every list print (IMondeImpressionListe): whether the base runs the
// apprenticeship centre, the counts of the three data choices, the saved settings of the list
// and of the detail under their own keys, the rows of the cursus list of a data choice with the
// title of a printed column, and the detail: the cursus of a data choice in display order and
// what the detail reads. The program answers it over the cursus list's and detail's displays
// of the open base; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TProprietes;
struct TLigneListeCursusImp;
struct TSourceDetailCursus;

class IMondeImpressionCursus : public IMondeImpressionListe
{
public:
    virtual bool ActivationCFA() const = 0;
    virtual TypeDecompteDonneesImp Decompte() = 0;
    // The catalogue's saved tree of that key ("ImpListeCursus", "ImpCursus"); null without one.
    virtual TProprietes* ReglagesDeCle(const QString& ACle) = 0;
    // The family headings and cursus lines the list prints for that data choice, display order.
    virtual std::vector<TLigneListeCursusImp> LignesListe(TypeChoixDonneesImp AChoix) = 0;
    virtual QString TitreColonne(TypeColonneCursus AColonne) = 0;
    // The cursus the detail prints for that data choice, display order.
    virtual std::vector<uint32_t> CursusAImprimer(TypeChoixDonneesImp AChoix) = 0;
    // Outlives the dialog.
    virtual const TSourceDetailCursus& SourceDetail() = 0;
};

} // namespace orv
