#pragma once
// IMondeImpressionCFA: what the prints of the apprenticeship-centre teachers ask of the program
// beside the services of every print dialog without a column list (IMondeImpressionRapport) and
// the user's column catalogue and print sorts: the teachers of a data choice
// in the order the teacher list shows them, the counts of the three data choices and of the base's teachers, a teacher's
// record, whether the base is in apprenticeship-centre mode, and the world of the teacher lists
// (each teacher's figures computed afresh, the user's settings and rights, the current display,
// the names of statuses and civilities), and for the weekly follow-up's print the model of the
// active follow-up display, its selected lines, the first date of the year and the documents'
// names. The program answers over the open base
// (app/mondes/cfa); tests hand in a small base of their own.
//
//   for (uint32_t p : monde.Professeurs(TypeChoixDonneesImp::impTout))
//       TFiguresControleCFA f = monde.Listes().FiguresProfesseur(p);
//
// Threads: the user-interface thread only.

#include "domain/ressources/Ressource.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct IMondeListesProfesseursCFA;
class TCatalogueColonnes;
class TSuiviHebdomadaireCFA;
class TTrisImpression;

class IMondeImpressionCFA : public IMondeImpressionRapport
{
public:
    // The user's column catalogue (the columns' titles) and the print sorts (the teachers' order).
    virtual TCatalogueColonnes& Colonnes() = 0;
    virtual TTrisImpression& Tris() = 0;
    // The teachers of that data choice, in the teacher list's order, without headings.
    virtual std::vector<uint32_t> Professeurs(TypeChoixDonneesImp AChoix) = 0;
    // The teachers the selection, the extraction and all would print.
    virtual uint32_t NombreProfesseurs(TypeChoixDonneesImp AChoix) = 0;
    // Every teacher the base holds, listed or not (none: nothing to print).
    virtual uint32_t NombreProfesseursDeLaBase() = 0;
    // The teacher's record; nothing for a teacher the base no longer holds.
    virtual std::optional<TypeRessource> Professeur(uint32_t ANumero) = 0;
    // The base's apprenticeship-centre mode.
    virtual bool ModeCFA() = 0;
    // The teacher lists' world; it outlives every dialog made over this one.
    virtual IMondeListesProfesseursCFA& Listes() = 0;

    // ---- the weekly follow-up's print
    // The model of the weekly follow-up display while it is active (null otherwise).
    virtual TSuiviHebdomadaireCFA* SuiviHebdomadaireActif() = 0;
    // The lines selected in that display's week list (ranks from 1).
    virtual std::vector<uint32_t> LignesSuiviSelectionnees() = 0;
    // The first date of the school year, as a short date.
    virtual QString PremiereDateAnnee() = 0;
    // The name of the document of a teacher printed one document per teacher.
    virtual QString NomDocumentProfesseur(uint32_t AProfesseur) = 0;
};

// The teachers of the three data choices into the counts of a dialog; false when the base holds
// no teacher at all (nothing to print).
inline bool CompterProfesseursCFA(IMondeImpressionCFA& AMonde, TypeDecompteDonneesImp& ADecompte)
{
    for (TypeChoixDonneesImp choix :
         {TypeChoixDonneesImp::impSelection, TypeChoixDonneesImp::impExtraction, TypeChoixDonneesImp::impTout})
        ADecompte.GetDecompteChoix(choix).Initialiser(AMonde.NombreProfesseurs(choix));
    return AMonde.NombreProfesseursDeLaBase() != 0;
}

} // namespace orv
