#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"

#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

#include <utility>

namespace orv {

namespace {

// The room list the current display shows first; null when it shows none.
IAffichageListeOV* ListeSallesEcranCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == TypeGenreListe::GL_Salle ? liste : nullptr;
}

std::vector<uint32_t> SallesSelectionneesEcranCourant()
{
    IAffichageListeOV* liste = ListeSallesEcranCourant();
    return liste ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

// The room list files its selection there at each change.
std::vector<uint32_t> RelationsSelectionneesEcranCourant()
{
    return ListeSallesEcranCourant() ? InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection.CopierVersTableau()
                                     : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> SelectionParFamilleEcranCourant()
{
    return ListeSallesEcranCourant() ? InfosListes()[size_t(TypeGenreListe::GL_Salle)].SelectionParFamille
                                     : IPtr<ISelectionFamille>{};
}

} // namespace

TMondeImpressionSallesProgramme::TMondeImpressionSallesProgramme(std::function<TMondeListeSalleProgramme*()> AListe,
                                                                 IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(
          [AListe]() -> TBaseXiOV* {
              TMondeListeSalleProgramme* l = AListe ? AListe() : nullptr;
              return l ? &l->Base() : nullptr;
          },
          [AListe]() -> TCatalogueColonnes* {
              TMondeListeSalleProgramme* l = AListe ? AListe() : nullptr;
              return l ? l->Catalogue() : nullptr;
          },
          std::move(ACatalogue)),
      SelectionEcran(&SallesSelectionneesEcranCourant), RelationsEcran(&RelationsSelectionneesEcranCourant),
      ParFamilleEcran(&SelectionParFamilleEcranCourant), FListe(std::move(AListe))
{
}

// Disponible() holds while a dialog lives.
const TContexteListesRessources& TMondeImpressionSallesProgramme::ContexteTable()
{
    FContexte = FListe()->ContexteTable();
    return FContexte;
}

TReglagesListeSalles TMondeImpressionSallesProgramme::Reglages()
{
    TMondeListeSalleProgramme& l = *FListe();
    TReglagesListeSalles r;
    r.IdentFamillePourCumul = l.FamilleCumulListe(TypeGenreFamilles::GF_Salles);
    r.RangFamilleCourante = l.RangFamilleListe(TypeGenreFamilles::GF_Salles);
    r.AfficherParCumul = l.CumulListe(TypeGenreFamilles::GF_Salles);
    r.ColonneTri = l.ColonneTri();
    return r;
}

std::vector<uint32_t> TMondeImpressionSallesProgramme::SallesSelectionnees() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondeImpressionSallesProgramme::RelationsSelectionnees() const
{
    return RelationsEcran ? RelationsEcran() : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> TMondeImpressionSallesProgramme::SelectionParFamille() const
{
    return ParFamilleEcran ? ParFamilleEcran() : IPtr<ISelectionFamille>{};
}

bool TMondeImpressionSallesProgramme::SitesAffiches()
{
    return FListe()->SitesAffiches();
}

QString TMondeImpressionSallesProgramme::NomFamilleCourante()
{
    return FListe()->NomFamilleCourante();
}

} // namespace orv
