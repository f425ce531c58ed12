#pragma once
// TMondeImpressionCursusProgramme: what the print dialog of the cursus asks, answered in the
// program over the cursus list's world of the open base: the apprenticeship centre's activation,
// the counts and cursus of the three data choices in the list's order, the catalogue's saved
// trees by key, the list's rows as the cursus list groups them (every heading unfolded, the
// promotions of a cursus one a line) and the detail of a set of cursus with the course types
// that get a column, with the services of every list print. Everything is read at each call,
// so that one object serves the program's life across bases.
//
//   TMondeImpressionCursusProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpCursus fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/cursus/MondeImpressionCursus.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include <functional>

namespace orv {

class TMondeListeCursusProgramme;

class TMondeImpressionCursusProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionCursus>
{
public:
    // ACursus answers the cursus list's world of the open base (null between bases);
    // ACatalogue may be null (no print then).
    TMondeImpressionCursusProgramme(std::function<TMondeListeCursusProgramme*()> ACursus,
                                    IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const { return FServices.Disponible() && FCursus() != nullptr; }

    bool ActivationCFA() const override;
    TypeDecompteDonneesImp Decompte() override;
    TProprietes* ReglagesDeCle(const QString& ACle) override;
    std::vector<TLigneListeCursusImp> LignesListe(TypeChoixDonneesImp AChoix) override;
    QString TitreColonne(TypeColonneCursus AColonne) override;
    std::vector<uint32_t> CursusAImprimer(TypeChoixDonneesImp AChoix) override;
    const TSourceDetailCursus& SourceDetail() override;

private:
    TMondeListeCursusProgramme& Liste() const;

    std::function<TMondeListeCursusProgramme*()> FCursus;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    TSourceDetailCursus FDetail;
};

} // namespace orv
