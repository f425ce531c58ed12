#pragma once
// IMondeImpressionCFA: what the prints of the apprenticeship-centre teachers ask of the program
// beside the services of every list print (IMondeImpressionListe): the teachers of a data choice
// in the order the teacher list shows them, the counts of the three data choices and of the base's teachers, a teacher's
// record, whether the base is in apprenticeship-centre mode, and the world of the teacher lists
// (each teacher's figures computed afresh, the user's settings and rights, the current display,
// the names of statuses and civilities). The program answers over the open base
// (app/mondes/cfa); tests hand in a small base of their own.
//
//   for (uint32_t p : monde.Professeurs(TypeChoixDonneesImp::impTout))
//       TFiguresControleCFA f = monde.Listes().FiguresProfesseur(p);
//
// Threads: the user-interface thread only.

#include "domain/ressources/Ressource.h"
#include "printing/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct IMondeListesProfesseursCFA;

class IMondeImpressionCFA : public IMondeImpressionListe
{
public:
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
};

} // namespace orv
