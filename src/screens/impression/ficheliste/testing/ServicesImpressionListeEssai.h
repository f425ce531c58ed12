#pragma once
// For the tests and benches of the list print dialogs: the services every list print asks of
// its world (IMondeImpressionListe), answered in code: a column catalogue built for a user who
// may modify, sort columns, an A4 printer at 600 dots an inch, file dialogs that answer as told,
// common options, the rights to print and to write PDF files. A test's world adds its list's
// data to it.
//
//   class TMondeImpressionSallesEssai : public test::TServicesImpressionListeEssai<IMondeImpressionSalles> {...};

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/TrisImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <QSize>

namespace orv::test {

template <class TInterface>
class TServicesImpressionListeEssai : public TInterface
{
public:
    TServicesImpressionListeEssai()
    {
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        ImprimanteEssai.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        DroitsEssai.ActivationImpressions = true;
        DroitsEssai.ActivationGenerationPDF = true;
    }

    TCatalogueColonnes& Colonnes() override { return Catalogue; }
    TTrisImpression& Tris() override { return TrisImp; }
    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")}; }
    TypeDroitsFonctionnels Droits() const override { return DroitsEssai; }
    IImprimanteCourante& Imprimante() override { return ImprimanteEssai; }
    IDialoguesCible& Dialogues() override { return DialoguesEssai; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }

    TCatalogueColonnes Catalogue;
    TTrisImpression TrisImp;
    TImprimanteEssai ImprimanteEssai;
    TDialoguesCibleEssai DialoguesEssai;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels DroitsEssai;
};

} // namespace orv::test
