#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> SallesSelectionneesEcranCourant()
{
    return SelectionTrieeEcranCourant(TypeGenreListe::GL_Salle);
}

std::vector<uint32_t> RelationsSalles()
{
    return RelationsSelectionneesEcranCourant(TypeGenreListe::GL_Salle);
}

IPtr<ISelectionFamille> ParFamilleSalles()
{
    return SelectionParFamilleEcranCourant(TypeGenreListe::GL_Salle);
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
      SelectionEcran(&SallesSelectionneesEcranCourant), RelationsEcran(&RelationsSalles),
      ParFamilleEcran(&ParFamilleSalles), FListe(std::move(AListe))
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
