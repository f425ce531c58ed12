#pragma once
// IMondeImpressionProgramme: what the print of the teachers' course programmes asks of the
// program beside the services of every print dialog without a column list: the counts of the
// teachers of the three data choices, those teachers in display order, each teacher's programmes
// in their order, the programmes of the lines selected on the programme screen (one for each
// selected line, in the screen's order) and what the printed lists read
// (TSourceProgramme). Tests hand a small base of their own.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/rapports/LignesProgramme.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TSourceProgramme
{
    std::function<std::vector<TLigneProgrammeImp>(uint32_t AProgramme)> Lignes;
    // The programme's teacher (0 when none).
    std::function<uint32_t(uint32_t AProgramme)> Enseignant;
    // "Civility Name First name - Programme" then the text of its associated service.
    std::function<QString(uint32_t AProgramme)> Titre;
    // The teacher's unique key text, for the document names.
    std::function<QString(uint32_t AEnseignant)> CleEnseignant;
    std::function<QString(uint32_t AProgramme)> NomProgramme;
};

class IMondeImpressionProgramme : public IMondeImpressionRapport
{
public:
    virtual TypeDecompteDonneesImp Decompte() = 0;
    virtual std::vector<uint32_t> EnseignantsAImprimer(TypeChoixDonneesImp AChoix) = 0;
    virtual std::vector<uint32_t> ProgrammesDeLEnseignant(uint32_t AEnseignant) = 0;
    // One programme for each line selected on the programme screen (empty: none selected).
    virtual std::vector<uint32_t> ProgrammesDesLignesSelectionnees() = 0;
    // Outlives the dialog's runs.
    virtual const TSourceProgramme& Source() = 0;
};

} // namespace orv
