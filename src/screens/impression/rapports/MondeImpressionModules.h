#pragma once
// IMondeImpressionModules: what the print dialog of the modules asks of the program beside the
// services of every list print (IMondeImpressionListe): whether the base runs the
// apprenticeship centre, the counts of the three data choices, the saved settings of the list
// and of the subjects under their own keys, the rows of the module list of a data choice with
// the title of a printed column, and for the subjects the modules of a data choice in display
// order with what their lists read. The program answers it over the module list's world of the
// open base; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/rapports/ColonnesModuleImp.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TProprietes;
struct TLigneListeModuleImp;
struct TSourceMatieresModules;

class IMondeImpressionModules : public IMondeImpressionListe
{
public:
    virtual bool ActivationCFA() const = 0;
    virtual TypeDecompteDonneesImp Decompte() = 0;
    // The catalogue's saved tree of that key ("ImpListeModule", "ImpModule"); null without one.
    virtual TProprietes* ReglagesDeCle(const QString& ACle) = 0;
    // The family headings and module lines the list prints for that data choice, display order,
    // every heading unfolded.
    virtual std::vector<TLigneListeModuleImp> LignesListe(TypeChoixDonneesImp AChoix) = 0;
    // The family column's title names the user's current family of modules.
    virtual QString TitreColonne(TypeColonneModuleImp AColonne) = 0;
    // The modules whose subjects print for that data choice, display order.
    virtual std::vector<uint32_t> ModulesAImprimer(TypeChoixDonneesImp AChoix) = 0;
    // Outlives the dialog.
    virtual const TSourceMatieresModules& SourceMatieres() = 0;
};

} // namespace orv
