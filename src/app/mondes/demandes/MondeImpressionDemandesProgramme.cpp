#include "app/mondes/demandes/MondeImpressionDemandesProgramme.h"

#include "app/mondes/demandes/MondeListeDemandesProgramme.h"
#include "app/mondes/demandes/MondeSuiviDemandesProgramme.h"
#include "domain/enums/Enumerations.h"
#include "users/parametres/InfosListes.h"

#include <utility>

namespace orv {

namespace {

// The selection of a request list, as its screen keeps it program-wide.
std::vector<uint32_t> SelectionListeDemandes(TypeGenreListe AGenre)
{
    return InfosListes()[size_t(AGenre)].Selection.CopierVersTableau();
}

} // namespace

TMondeImpressionDemandesProgramme::TMondeImpressionDemandesProgramme(std::function<TMondeListeDemandesProgramme*()> AListe,
                                                                     std::function<TMondeSuiviDemandesProgramme*()> ASuivi,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(BaseDuMonde(AListe), CatalogueDuMonde(AListe), std::move(ACatalogue)),
      FListe(std::move(AListe)), FSuivi(std::move(ASuivi))
{
}

bool TMondeImpressionDemandesProgramme::Disponible() const
{
    return FServices.Disponible() && FSuivi && FSuivi();
}

// Disponible() holds while a dialog lives.
TBaseListeDemandes TMondeImpressionDemandesProgramme::BaseTable()
{
    return FListe()->BaseTable();
}

ITextesListeDemandes& TMondeImpressionDemandesProgramme::Textes()
{
    return FListe()->Textes();
}

TypeEnsembleEtatDemandeReservation TMondeImpressionDemandesProgramme::EtatsAffiches()
{
    return FListe()->EtatsAffiches();
}

TypeAffichageDestinataireDemandeReservation TMondeImpressionDemandesProgramme::AffichageDestinataire()
{
    return FListe()->AffichageDestinataire();
}

uint32_t TMondeImpressionDemandesProgramme::CopieUtilisateurConnecte()
{
    return FListe()->CopieUtilisateurConnecte();
}

TypeColonneDemandeReservation TMondeImpressionDemandesProgramme::ColonneTriImpression()
{
    return FListe()->ColonneTriImpression();
}

std::vector<uint32_t> TMondeImpressionDemandesProgramme::DemandesSelectionnees() const
{
    return SelectionListeDemandes(TypeGenreListe::GL_DemandeReservation);
}

std::vector<uint32_t> TMondeImpressionDemandesProgramme::MesDemandes()
{
    return FSuivi()->MesDemandes();
}

bool TMondeImpressionDemandesProgramme::DansMesDemandesExtraites(uint32_t ADemande)
{
    return FSuivi()->DansMesDemandesExtraites(ADemande);
}

TypeColonneSuiviDeDemandes TMondeImpressionDemandesProgramme::ColonneTriSuivi()
{
    return FSuivi()->ColonneTri();
}

std::vector<uint32_t> TMondeImpressionDemandesProgramme::SuiviSelectionne() const
{
    return SelectionListeDemandes(TypeGenreListe::GL_SuiviDeDemandes);
}

} // namespace orv
