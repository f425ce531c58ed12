#pragma once
// For the tests and benches of the print dialogs without a column list: the services every report
// asks of its world (IMondeImpressionRapport), answered in code: an A4 printer at 600 dots an
// inch, file dialogs that answer as told, common options, the rights to print and to write PDF
// files. A test's world adds its report's data to it.
//
//   class TMondeProgrammeEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionProgramme> {...};

#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <QSize>

namespace orv::test {

template <class TInterface>
class TServicesImpressionRapportEssai : public TInterface
{
public:
    TServicesImpressionRapportEssai()
    {
        ImprimanteEssai.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        DroitsEssai.ActivationImpressions = true;
        DroitsEssai.ActivationGenerationPDF = true;
    }

    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")}; }
    TypeDroitsFonctionnels Droits() const override { return DroitsEssai; }
    IImprimanteCourante& Imprimante() override { return ImprimanteEssai; }
    IDialoguesCible& Dialogues() override { return DialoguesEssai; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }

    TImprimanteEssai ImprimanteEssai;
    TDialoguesCibleEssai DialoguesEssai;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels DroitsEssai;
};

} // namespace orv::test
