#pragma once
// The value of one candidate place of the evaluated course, week by week and by kind of
// criterion, and the comparison of two places.
//
// TValeurPlaceCours keeps one row of 52 weekly values per kind (TypeGenreValPlace); its last
// row is the weighted estimate that compares places. The weights come from a coefficient
// table handed to the value at creation: an evaluation builds its own from the weighting it is
// given (CoefsDePonderations), so that the same course with the same weighting always gets the
// same best place whatever was evaluated before. The program's table (DeclarerCoefs: 50, 15,
// 500 and -10 at start) is only the default for values created without a weighting.
//
// Additions saturate at the infinities (TMethodesMathematique), so that a place marked
// forbidden stays so.

#include "business/evaluation/PonderationsCalculateur.h"
#include "values/numerique/VecteurSemaine.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

enum class TypeGenreValPlace : uint8_t {
    GVP_VoeuxRessource,
    GVP_VoeuxCours,
    GVP_IndisposDuresRessource,
    GVP_IndisposDuresCours,
    GVP_NbTDMemeDuree,
    GVP_RepulsionMatiere,
    GVP_AncienneValeurEvalRess,
    GVP_EstimationAncienneValeur,
};
inline constexpr int32_t NombreGenresValPlace = 8;

using TypeCoefsValeurPlace = std::array<int32_t, NombreGenresValPlace>;

// Every coefficient 0, then GVP_AncienneValeurEvalRess 1 and the four given.
void DeclarerCoefs(TypeCoefsValeurPlace& ACoefs, int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource,
                   int32_t ACoefTD, int32_t ACoefRepulsionMatiere);
// The coefficients of a weighting: its course and resource wishes, 500 for parallel TD parts,
// and its subject grouping.
TypeCoefsValeurPlace CoefsDePonderations(const TypePonderationsCalculateur& APonderations);
// The program's default table, DeclarerCoefs(50, 15, 500, -10) until changed.
TypeCoefsValeurPlace& CoefsValeurPlace();
// Puts the program's table back to its start values (program start, tests).
void ReinitialiserCoefsValeurPlace();

class TValeurPlace
{
public:
    TValeurPlace() = default;
    virtual ~TValeurPlace() = default;
    TValeurPlace(const TValeurPlace&) = default;
    TValeurPlace& operator=(const TValeurPlace&) = default;

    virtual void Clear() = 0;
    virtual QString Dump(const TypeDomaine& ADomaine) const = 0;
};

class TValeurPlaceCours : public TValeurPlace
{
public:
    // ACoefs (not owned) outlives the value; the program's table by default.
    explicit TValeurPlaceCours(const TypeCoefsValeurPlace* ACoefs = &CoefsValeurPlace());

    // The program's default table (values created without a table of their own).
    static void DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                              int32_t ACoefRepulsionMatiere);

    void Clear() override;
    const TypeCoefsValeurPlace& Coefs() const { return *FCoefs; }
    QString Dump(const TypeDomaine& ADomaine) const override;

    // Adds AValeur to the kind's row on the weeks of ADomaine; the estimate takes
    // AValeur × coefficient only when that product is positive (only contributions of the
    // coefficient's sign count).
    void AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
    // Adds the weekly values to the kind's row on the weeks of ADomaine; the estimate takes
    // coefficient × value whatever their signs, for any non-zero coefficient (a negative one,
    // as subject repulsion, pushes the estimate down).
    void AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);

    const TypeIntegerParSemaine& Valeurs(TypeGenreValPlace AGenre) const { return FValeurs[size_t(AGenre)]; }
    const TypeIntegerParSemaine& EstimerAncienneValeur() const
    {
        return FValeurs[size_t(TypeGenreValPlace::GVP_EstimationAncienneValeur)];
    }

    // Sum over the weeks of ADomaine of (estimate of AVal2 - estimate of AVal1), saturated:
    // positive when AVal2 is the better place.
    static int32_t Comparer(const TValeurPlaceCours& AVal1, const TValeurPlaceCours& AVal2, const TypeDomaine& ADomaine);

private:
    const TypeCoefsValeurPlace* FCoefs;
    std::array<TypeIntegerParSemaine, NombreGenresValPlace> FValeurs{};
};

} // namespace orv
