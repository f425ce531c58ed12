#pragma once
// IMondeImpressionDiplomeEleve: what the print of the students of promotions asks of the program
// beyond the students list print's world: the promotions, TD and options a data choice prints,
// in order, with their genre and name; their counts; the current students display when it is
// the one shown (null over another display); whether promotions are shown with their TD and
// options; the name of the user's current family of students; the name of a promotion's
// document. The print of the students of groups asks the same of its groups (PromotionsDuChoix
// then gives groups). The program answers it over the open base; tests hand in their own.
//
//   for (const TRessourceListeEleves& r : monde.PromotionsDuChoix(choix)) ...
//
// Threads: the user-interface thread only.

#include "printing/listes/DecompteImp.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IFicheAffEleves;
enum class TypeChoixDonneesImp : uint8_t;

// What the selection, the extraction and all would print (promotions, TD and options).
struct TDecomptePromotionsImp
{
    uint32_t Selection = 0;
    TypeDecompteImp Extraction, Tout;
};

class IMondeImpressionDiplomeEleve : public IMondeImpressionEleves
{
public:
    virtual std::vector<TRessourceListeEleves> PromotionsDuChoix(TypeChoixDonneesImp AChoix) = 0;
    virtual TDecomptePromotionsImp DecomptePromotions() = 0;
    // It outlives the dialog.
    virtual const IFicheAffEleves* FicheAffEleves() const = 0;
    virtual bool AvecComposantes() const = 0;
    // Empty when the user has no current family of students.
    virtual QString NomFamilleCourante() const = 0;
    virtual QString NomDocument(uint32_t ARessource) const = 0;
};

} // namespace orv
