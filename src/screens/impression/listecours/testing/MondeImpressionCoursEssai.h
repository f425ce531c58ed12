#pragma once
// For the tests of the course list prints: the world of the print dialogs over the small test
// base of the course list (every course extracted, the user's settings), an A4 printer at 600
// dots an inch and PDF rights, with the counts and selection a test sets; and the printed
// columns of a print kind set in the catalogue.
//
//   test::TMondeImpressionCoursEssai monde;
//   test::ColonnesCoursImprimees(monde.Catalogue, TypeEnumereListe::ListeImpressionCours, {{C::ColCoursProf, 300}});
//
// Threads: one thread, the test's.

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "screens/cours/testing/ListeCoursEssai.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"

#include <utility>
#include <vector>

namespace orv::test {

class TMondeImpressionCoursEssai : public IMondeImpressionCours
{
public:
    TMondeImpressionCoursEssai()
    {
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        ImprimanteEssai.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        DroitsEssai.ActivationImpressions = true;
        DroitsEssai.ActivationGenerationPDF = true;
    }

    const TContexteAffichageListeCours& ContexteCours() override { return *f.Contexte; }
    TReglagesListeCoursImp Reglages() override { return {}; }
    std::vector<uint32_t> CoursSelectionnes() override { return Selection; }
    TypeDroitsColonnesCoursListe DroitsColonnes() override { return DroitsColonnesEssai; }
    TDecompteCoursImp DecompteCours() override { return {uint32_t(Selection.size()), 12, 12, Total}; }
    TCatalogueColonnes& Colonnes() override { return Catalogue; }
    TTrisImpression& Tris() override { return TrisImp; }
    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")}; }
    TypeDroitsFonctionnels Droits() const override { return DroitsEssai; }
    IImprimanteCourante& Imprimante() override { return ImprimanteEssai; }
    IDialoguesCible& Dialogues() override { return DialoguesEssai; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }

    test::TListeCoursEssai f;
    std::vector<uint32_t> Selection;
    uint32_t Total = 12;
    TCatalogueColonnes Catalogue;
    TTrisImpression TrisImp;
    test::TImprimanteEssai ImprimanteEssai;
    test::TDialoguesCibleEssai DialoguesEssai;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels DroitsEssai;
    // None by default: the site, teacher, apprenticeship and booking columns are not offered.
    TypeDroitsColonnesCoursListe DroitsColonnesEssai;
};

// Only these columns printed, in this order, each that many tenths of a millimetre wide.
inline void ColonnesCoursImprimees(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                   const std::vector<std::pair<TypeColonneCours, uint32_t>>& AColonnes)
{
    ColonnesImprimees(ACatalogue, AListe, AColonnes,
                      [](TypeColonneCours AColonne) { return QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]); });
}


} // namespace orv::test
