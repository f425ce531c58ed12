/*
 * Gives the table of course lines its eight orders and its reading of the current line. An order
 * is a list of fields: Index turns the list into a comparison that asks ComparerChamp for one
 * field after another and stops at the first difference. The constructor creates the orders once,
 * and the table keeps them for its whole life. IndexAffichage and IndexTotaux then choose between
 * two orders that differ by the place of RangMatiere and RangResourceSecond, so a caller must pass
 * both the same flag to have lines and totals agree.
 */
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"

#include <initializer_list>
#include <vector>

namespace orv {

namespace {

using L = TypeAffichageCoursDeRessource;

// The fields that can take part in an order. A value added here needs its case in ComparerChamp:
// without one it would compare as equal and silently drop out of the order.
enum class TypeChampCoursDeRessource : uint8_t {
    EstExtrait,
    RangResourceSecond,
    Niveau,
    NoCours,
    RangRelRessource,
    RangRelRessourceMere,
    RangDeploiement2,
    RangMatiere,
    Date,
    Place,
};
using F = TypeChampCoursDeRessource;

// Compares instead of subtracting: the numbers are unsigned, so 2 - 5 would wrap to a large
// positive value.
int32_t ComparerNombres(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

int32_t ComparerChamp(F AChamp, const L& A, const L& B)
{
    switch (AChamp) {
    case F::EstExtrait:
        // Extracted lines first.
        return A.EstExtrait == B.EstExtrait ? 0 : (A.EstExtrait ? -1 : 1);
    case F::RangResourceSecond: return ComparerNombres(A.RangResourceSecond, B.RangResourceSecond);
    case F::Niveau: return ComparerNombres(A.Niveau, B.Niveau);
    case F::NoCours: return ComparerNombres(A.NoCours, B.NoCours);
    case F::RangRelRessource: return ComparerNombres(A.RangRelRessource, B.RangRelRessource);
    case F::RangRelRessourceMere: return ComparerNombres(A.RangRelRessourceMere, B.RangRelRessourceMere);
    case F::RangDeploiement2: return ComparerNombres(A.RangDeploiement2, B.RangDeploiement2);
    case F::RangMatiere: return ComparerNombres(A.RangMatiere, B.RangMatiere);
    case F::Date:
        return A.Date.Valeur() < B.Date.Valeur() ? -1 : (A.Date.Valeur() > B.Date.Valeur() ? 1 : 0);
    case F::Place: return ComparerNombres(A.Place, B.Place);
    }
    return 0;
}

// Compares the fields in order, stopping after ANiveau of them (0: all).
TIndexCoursDeRessource* Index(TXiAffichageCoursDeRessource& ATable, bool AUnique, std::initializer_list<F> AChamps)
{
    // The fields are copied into a vector owned by the comparison, because the array behind an
    // initializer_list ends with the constructor's call while the index goes on comparing.
    return ATable.CreerIndex(AUnique, [champs = std::vector<F>(AChamps)](const L& A, const L& B, int32_t ANiveau) {
        // With five fields, an ANiveau of 2 compares the first two, which lets a search stop at a
        // partial key; 0, a negative value or 5 and more compare the five.
        const size_t n = ANiveau > 0 && size_t(ANiveau) < champs.size() ? size_t(ANiveau) : champs.size();
        for (size_t i = 0; i < n; ++i)
            if (const int32_t r = ComparerChamp(champs[i], A, B); r != 0)
                return r;
        return 0;
    });
}

} // namespace

// The members are const pointers, so they can be set here and nowhere later. The two unique orders
// list the ten fields of the enumeration: two lines may share a course, a week and a resource rank
// as long as one other field tells them apart.
TXiAffichageCoursDeRessource::TXiAffichageCoursDeRessource()
    : FIndexParEstExtrait_RangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_Date_Place_NoCours_Niveau_RangRelRessource(
          Index(*this, true,
                {F::EstExtrait, F::RangRelRessourceMere, F::RangDeploiement2, F::RangMatiere, F::RangResourceSecond,
                 F::Date, F::Place, F::NoCours, F::Niveau, F::RangRelRessource})),
      FIndexParRangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_NoCours_Niveau_RangRelRessource(
          Index(*this, false,
                {F::RangRelRessourceMere, F::RangDeploiement2, F::RangMatiere, F::RangResourceSecond, F::NoCours,
                 F::Niveau, F::RangRelRessource})),
      FIndexParNoCours(Index(*this, false, {F::NoCours})),
      FIndexParRangRelRessourceMere_Niveau_Date_Place_NoCours(
          Index(*this, false, {F::RangRelRessourceMere, F::Niveau, F::Date, F::Place, F::NoCours})),
      FIndexParRangRelRessourceMere_RangMatiere_RangResourceSecond_Niveau_RangRelRessource(
          Index(*this, false,
                {F::RangRelRessourceMere, F::RangMatiere, F::RangResourceSecond, F::Niveau, F::RangRelRessource})),
      FIndexParNiveau(Index(*this, false, {F::Niveau})),
      FIndexParRangRelRessourceMere_RangDeploiement2_RangResourceSecond_RangMatiere_NoCours_Niveau_RangRelRessource(
          Index(*this, false,
                {F::RangRelRessourceMere, F::RangDeploiement2, F::RangResourceSecond, F::RangMatiere, F::NoCours,
                 F::Niveau, F::RangRelRessource})),
      FIndexParEstExtrait_RangRelRessourceMere_RangDeploiement2_RangResourceSecond_RangMatiere_Date_Place_NoCours_Niveau_RangRelRessource(
          Index(*this, true,
                {F::EstExtrait, F::RangRelRessourceMere, F::RangDeploiement2, F::RangResourceSecond, F::RangMatiere,
                 F::Date, F::Place, F::NoCours, F::Niveau, F::RangRelRessource}))
{
}

const TypeAffichageCoursDeRessource* TXiAffichageCoursDeRessource::LigneCourante() const
{
    // Number 0 stands for no line, whether there is no cursor or the cursor is on nothing.
    const uint32_t n = FCourant ? FCourant->Numero() : 0;
    const TArticle<TypeAffichageCoursDeRessource>* a = n != 0 ? GetArticle(n) : nullptr;
    return a ? &a->Contenu : nullptr;
}

TIndexCoursDeRessource* TXiAffichageCoursDeRessource::IndexAffichage(bool ARessourcesAvantMatiere) const
{
    return ARessourcesAvantMatiere
               ? FIndexParEstExtrait_RangRelRessourceMere_RangDeploiement2_RangResourceSecond_RangMatiere_Date_Place_NoCours_Niveau_RangRelRessource
               : FIndexParEstExtrait_RangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_Date_Place_NoCours_Niveau_RangRelRessource;
}

TIndexCoursDeRessource* TXiAffichageCoursDeRessource::IndexTotaux(bool ARessourcesAvantMatiere) const
{
    return ARessourcesAvantMatiere
               ? FIndexParRangRelRessourceMere_RangDeploiement2_RangResourceSecond_RangMatiere_NoCours_Niveau_RangRelRessource
               : FIndexParRangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_NoCours_Niveau_RangRelRessource;
}

} // namespace orv
