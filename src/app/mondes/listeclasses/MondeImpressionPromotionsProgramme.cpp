#include "app/mondes/listeclasses/MondeImpressionPromotionsProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> PromotionsSelectionneesEcranCourant()
{
    return SelectionTrieeEcranCourant(TypeGenreListe::GL_Classe);
}

std::vector<uint32_t> RelationsPromotions()
{
    return RelationsSelectionneesEcranCourant(TypeGenreListe::GL_Classe);
}

IPtr<ISelectionFamille> ParFamillePromotions()
{
    return SelectionParFamilleEcranCourant(TypeGenreListe::GL_Classe);
}

} // namespace

TMondeImpressionPromotionsProgramme::TMondeImpressionPromotionsProgramme(std::function<TMondeListeClasseProgramme*()> AListe,
                                                                         IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(
          [AListe]() -> TBaseXiOV* {
              TMondeListeClasseProgramme* l = AListe ? AListe() : nullptr;
              return l ? &l->Base() : nullptr;
          },
          [AListe]() -> TCatalogueColonnes* {
              TMondeListeClasseProgramme* l = AListe ? AListe() : nullptr;
              return l ? l->Catalogue() : nullptr;
          },
          std::move(ACatalogue)),
      SelectionEcran(&PromotionsSelectionneesEcranCourant), RelationsEcran(&RelationsPromotions),
      ParFamilleEcran(&ParFamillePromotions), FListe(std::move(AListe))
{
}

// Disponible() holds while a dialog lives.
const TContexteListesRessources& TMondeImpressionPromotionsProgramme::ContexteTable()
{
    FContexte = FListe()->ContexteTable();
    return FContexte;
}

TReglagesListePromotions TMondeImpressionPromotionsProgramme::Reglages()
{
    TMondeListeClasseProgramme& l = *FListe();
    TReglagesListePromotions r;
    r.IdentFamillePourCumul = l.IdentFamillePourCumul();
    r.RangFamilleCourante = l.RangFamilleCourante();
    r.AfficherParCumul = l.AffichageParCumul();
    r.AfficherPartitionDansListe = l.AfficherPartitionDansListe();
    r.AvecComposantes = l.AvecComposantes();
    r.ColonneTri = l.ColonneTri();
    return r;
}

std::vector<uint32_t> TMondeImpressionPromotionsProgramme::PromotionsSelectionnees() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondeImpressionPromotionsProgramme::RelationsSelectionnees() const
{
    return RelationsEcran ? RelationsEcran() : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> TMondeImpressionPromotionsProgramme::SelectionParFamille() const
{
    return ParFamilleEcran ? ParFamilleEcran() : IPtr<ISelectionFamille>{};
}

bool TMondeImpressionPromotionsProgramme::GestionParEleves()
{
    return FListe()->GestionParEleves();
}

bool TMondeImpressionPromotionsProgramme::ModeCFA()
{
    const TParametresConfiguration* c = FListe()->Base().ParametresConfiguration();
    return c && c->FActivationCFA;
}

QString TMondeImpressionPromotionsProgramme::NomFamilleCourante()
{
    return FListe()->NomFamilleCourante();
}

} // namespace orv
