#pragma once
// IMondeImpressionGroupeParties: what the print of the parts of groupings asks of the program
// beyond the services of every list print: the groups a data choice prints, in the order of the
// list on show; the groupings each choice counts (classes, TD and options among the chosen groups
// are not printed, so not counted); a grouping's heading texts and its parts with their head
// counts as the groups' components screen lists them; the name of a grouping's document. The
// program answers it over the open base; tests hand in their own.
//
//   for (uint32_t g : monde.GroupesDuChoix(choix))
//       if (const std::optional<TRegroupementImp> r = monde.Regroupement(g, avecCode)) ...
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

enum class TypeChoixDonneesImp : uint8_t;

// The groupings the selection, the extraction and all would print.
struct TDecompteRegroupementsImp
{
    uint32_t Selection = 0;
    uint32_t Extraction = 0;
    uint32_t Tout = 0;
};

struct TComposanteImp
{
    QString Nom;
    // Its head count as the head-count management tells it over the display period.
    QString Effectif;
};

struct TRegroupementImp
{
    // By its code and name, or its name alone (without angle brackets).
    QString Nom;
    // Over the user's display period; empty when there is none to tell.
    QString Occupation;
    QString Effectif;
    // In the order of the groups' components screen.
    std::vector<TComposanteImp> Composantes;
};

class IMondeImpressionGroupeParties : public IMondeImpressionListe
{
public:
    // Groupings, classes, TD and options, in the order of the list on show.
    virtual std::vector<uint32_t> GroupesDuChoix(TypeChoixDonneesImp AChoix) = 0;
    virtual TDecompteRegroupementsImp DecompteRegroupements() = 0;
    // None for a class, a TD, an option or a resource the base lacks.
    virtual std::optional<TRegroupementImp> Regroupement(uint32_t AGroupe, bool AAvecCode) = 0;
    virtual QString NomDocument(uint32_t AGroupe) const = 0;
};

} // namespace orv
