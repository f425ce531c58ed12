/*
 * Turns the calls-not-made display in view into a printable table, computed afresh from that
 * display's current grouping, period and date boxes. The base class supplies the shared print
 * services from the same base and catalogue.
 */
#include "app/mondes/appels/MondeImpAppelsNonFaitsProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "data/utilisateurs/ServicesClient.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "screens/impression/absences/TableAffichageAppelsNonFaits.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// A missing box gives an empty text.
QString TexteCombo(const TSXbsSkinComboBox* ACombo)
{
    return ACombo ? ACombo->currentText() : QString();
}

} // namespace

// The base class is built before the members, so its callback captures the address of ABase and
// not FBase.
TMondeImpAppelsNonFaitsProgramme::TMondeImpAppelsNonFaitsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                   const IParametresUtilisateurClient& AClient,
                                                                   IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRapportProgramme([base = &ABase] { return base; }, ColonnesDuCatalogue(ACatalogue), ACatalogue),
      FBase(ABase), FParametres(AParametres), FClient(AClient), FCatalogue(ACatalogue)
{
}

TMondeImpAppelsNonFaitsProgramme::~TMondeImpAppelsNonFaitsProgramme() = default;

bool TMondeImpAppelsNonFaitsProgramme::Disponible() const
{
    return bool(FCatalogue);
}

Possede<ITableAppelsNonFaits> TMondeImpAppelsNonFaitsProgramme::CreerTable()
{
    IFicheAppelsNonFaits* fiche = AffichageEnVue<IFicheAppelsNonFaits>();
    // The print copies the settings of a display, so without one in view there is no table and the
    // caller receives null.
    if (!fiche)
        return nullptr;
    auto table = FairePossede<TAffichageAppelsNonFaits>(TContexteAppelsNonFaits{FBase, FClient});
    table->SetColonCumul(fiche->GetColonneCumul());
    // The period is passed as the places of the display's first and last weeks, within the user's
    // display weeks.
    table->Initialiser(FParametres.DomaineAffichage(), fiche->GetSemaineEtPlaceDebut().Place,
                       fiche->GetSemaineEtPlaceFin().Place);
    // The box texts are read now, so the table carries the dates as shown when it was made.
    return FairePossede<TTableAffichageAppelsNonFaits>(std::move(table), TexteCombo(fiche->GetComboDateDebut()),
                                                       TexteCombo(fiche->GetComboDateFin()));
}

} // namespace orv
