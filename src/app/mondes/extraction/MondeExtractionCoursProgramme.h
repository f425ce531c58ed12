#pragma once
// The course extraction dialog's world over the open base: its resources, subjects, typologies,
// groupings, weightings, user copies, sites and course families; the users base tells which
// copies an owner or an access may name.
//
//   TMondeExtractionCoursProgramme monde(base, DonnerBaseUtilisateurs());

#include "screens/planning/jourshoraires/MondeExtractionCours.h"

namespace orv {

class TBaseXiOV;
class TBaseXiUtilisateurs;

class TMondeExtractionCoursProgramme : public IMondeExtractionCours
{
public:
    // ABase must outlive the world; AUtilisateurs may be null (every copy is then listed for both).
    TMondeExtractionCoursProgramme(TBaseXiOV& ABase, const TBaseXiUtilisateurs* AUtilisateurs)
        : FBase(ABase), FUtilisateurs(AUtilisateurs)
    {
    }

    std::vector<TElementExtraction> Ressources(TypeGenreRubrique AGenre) const override;
    std::vector<TElementExtraction> Typologies() const override;
    std::vector<TElementExtraction> Regroupements() const override;
    std::vector<TElementExtraction> Ponderations() const override;
    QString DureeEnChaine(uint32_t APlaces) const override;
    std::vector<TCopieExtraction> CopiesUtilisateurs() const override;
    bool AvecSites() const override;
    std::vector<TElementExtraction> Sites() const override;
    std::vector<TFamilleExtraction> Familles() const override;

private:
    TBaseXiOV& FBase;
    const TBaseXiUtilisateurs* FUtilisateurs;
};

} // namespace orv
