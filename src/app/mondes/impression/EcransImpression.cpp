#include "app/mondes/impression/EcransImpression.h"

#include "app/mondes/impression/ExportsICALImpression.h"
#include "app/mondes/impression/ImpressionsCalendriers.h"
#include "app/mondes/impression/ImpressionsEtiquettes.h"
#include "app/mondes/impression/ImpressionsEmploi.h"
#include "app/mondes/impression/ImpressionsPlannings.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/impression/MondeImpressionCalendrierProgramme.h"
#include "app/mondes/impression/MondeImpressionEtiquetteProgramme.h"
#include "app/mondes/impression/MondeExportICALProgramme.h"
#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

TEcransImpression::TEcransImpression(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue)
    : FRegistre(ARegistre), FCatalogue(std::move(ACatalogue))
{
    if (FCatalogue) {
        DeclarerImpressionsExportICAL(*FCatalogue);
        DeclarerImpressionsEmploi(*FCatalogue);
        DeclarerImpressionsPlannings(*FCatalogue);
        DeclarerImpressionsCalendriers(*FCatalogue);
        DeclarerImpressionsEtiquettes(*FCatalogue);
    }
    EnregistrerFichesExportICAL(FRegistre, [this] { return FMondeExportICAL.get(); });
    EnregistrerFicheImpressionEmploi(FRegistre, [this] { return FMondeImpressionEmploi.get(); });
    EnregistrerFichesPlannings(
        FRegistre, [this] { return FMondeImpressionEmploi.get(); }, [] { return DonnerParametresUtilisateur(); },
        [this] { return &FJoursPlanning; });
    EnregistrerFicheCalendriers(FRegistre, [this] { return FMondeImpressionCalendrier.get(); });
    EnregistrerFicheEtiquettes(FRegistre, [this] { return FMondeImpressionEtiquette.get(); });
}

TEcransImpression::~TEcransImpression()
{
    Fermer();
    RetirerFichesExportICAL(FRegistre);
    RetirerFicheImpressionEmploi(FRegistre);
    RetirerFichesPlannings(FRegistre);
    RetirerFicheCalendriers(FRegistre);
    RetirerFicheEtiquettes(FRegistre);
}

void TEcransImpression::Ouvrir()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        return;
    (void)ListesOuvertes();
    // The user's settings may come after the base's opening: the lists are made when first asked.
    FMondeExportICAL = FairePossede<TMondeExportICALProgramme>(*base, [this] { return ListesOuvertes(); }, FCatalogue);
    if (!FCatalogue)
        return;
    FMondeImpressionEmploi = FairePossede<TMondeImpressionEmploiProgramme>(
        *base, [this] { return ListesOuvertes(); }, FCatalogue, *FMondeExportICAL);
    FMondeImpressionEmploi->SetEnvoiCourriels([this] { return FEnvoi ? FEnvoi() : nullptr; });
    FMondeImpressionEmploi->SetDialogueEmail([this] { return FDialogueEmail ? FDialogueEmail() : nullptr; });
    FMondeImpressionCalendrier = FairePossede<TMondeImpressionCalendrierProgramme>(*base, *FMondeImpressionEmploi);
    FMondeImpressionEtiquette = FairePossede<TMondeImpressionEtiquetteProgramme>(*FMondeImpressionEmploi);
    FFormats = FairePossede<TFormatsImpression>(ContexteFormatsImpressionDeBase(*base));
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
    FCatalogue->OuvrirBase(FFormats.get(), net ? CatalogueColonnes(*net) : nullptr);
}

IListesImpression* TEcransImpression::ListesOuvertes()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!FListes && base)
        if (TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
            FListes = FairePossede<TListesImpressionProgramme>(*base, *parametres,
                                                               FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    return FListes.get();
}

void TEcransImpression::Fermer()
{
    if (FCatalogue)
        FCatalogue->FermerBase();
    FMondeImpressionEtiquette.reset();
    FMondeImpressionCalendrier.reset();
    FMondeImpressionEmploi.reset();
    FMondeExportICAL.reset();
    FFormats.reset();
    FListes.reset();
}

} // namespace orv
