#pragma once
// The course extraction dialog's world over the open base: its resources, subjects, typologies,
// groupings, weightings, user copies, sites and course families; the users base tells which
// copies an owner or an access may name. The resources a list adds are chosen in the program's
// selection dialog over the base's criteria sheet, which is in its extraction use only while the
// dialog shows and is emptied after.
//
//   TMondeExtractionCoursProgramme monde(base, DonnerBaseUtilisateurs(), ficheCriteres);

#include "screens/planning/jourshoraires/MondeExtractionCours.h"
#include "values/temps/Domaine.h"

namespace orv {

class TBaseXiOV;
class TBaseXiUtilisateurs;
class TypeFicheCours;

class TMondeExtractionCoursProgramme : public IMondeExtractionCours
{
public:
    // ABase must outlive the world; AUtilisateurs may be null (every copy is then listed for both);
    // without AFicheCriteres the lists add nothing; the criteria sheet is set up over
    // ASemainesCriteres (the user's display weeks) for each choice.
    TMondeExtractionCoursProgramme(TBaseXiOV& ABase, const TBaseXiUtilisateurs* AUtilisateurs,
                                   TypeFicheCours* AFicheCriteres = nullptr,
                                   const TypeDomaine& ASemainesCriteres = DomainePlein)
        : FBase(ABase), FUtilisateurs(AUtilisateurs), FFicheCriteres(AFicheCriteres), FSemainesCriteres(ASemainesCriteres)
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
    std::vector<uint32_t> ChoisirRessources(TypeGenreRubrique AGenre, QWidget* AControle) const override;
    std::vector<uint32_t> SaisirRessources(TypeGenreRubrique AGenre, const QString& ATexte, bool AUneSeule,
                                           QWidget* AControle) const override;

private:
    std::vector<uint32_t> Choisir(TypeGenreRubrique AGenre, const QString& ATexte, bool AUneSeule,
                                  QWidget* AControle) const;

    TBaseXiOV& FBase;
    const TBaseXiUtilisateurs* FUtilisateurs;
    TypeFicheCours* FFicheCriteres;
    TypeDomaine FSemainesCriteres;
};

} // namespace orv
