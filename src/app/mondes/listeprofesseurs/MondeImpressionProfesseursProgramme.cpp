#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> ProfesseursSelectionnesEcranCourant()
{
    return SelectionTrieeEcranCourant(TypeGenreListe::GL_Professeur);
}

std::vector<uint32_t> RelationsProfesseurs()
{
    return RelationsSelectionneesEcranCourant(TypeGenreListe::GL_Professeur);
}

IPtr<ISelectionFamille> ParFamilleProfesseurs()
{
    return SelectionParFamilleEcranCourant(TypeGenreListe::GL_Professeur);
}

} // namespace

TMondeImpressionProfesseursProgramme::TMondeImpressionProfesseursProgramme(
    std::function<TMondeListeProfesseurProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(
          [AListe]() -> TBaseXiOV* {
              TMondeListeProfesseurProgramme* l = AListe ? AListe() : nullptr;
              return l ? &l->Base() : nullptr;
          },
          [AListe]() -> TCatalogueColonnes* {
              TMondeListeProfesseurProgramme* l = AListe ? AListe() : nullptr;
              return l ? l->Catalogue() : nullptr;
          },
          std::move(ACatalogue)),
      SelectionEcran(&ProfesseursSelectionnesEcranCourant), RelationsEcran(&RelationsProfesseurs),
      ParFamilleEcran(&ParFamilleProfesseurs), FListe(std::move(AListe))
{
}

// Disponible() holds while a dialog lives.
const TContexteListesRessources& TMondeImpressionProfesseursProgramme::ContexteTable()
{
    FContexte = FListe()->ContexteTable();
    return FContexte;
}

TReglagesListeProfesseurs TMondeImpressionProfesseursProgramme::Reglages()
{
    TMondeListeProfesseurProgramme& l = *FListe();
    TReglagesListeProfesseurs r;
    r.IdentFamillePourCumul = l.IdentFamillePourCumul();
    r.RangFamilleCourante = l.RangFamilleCourante();
    r.AfficherParCumul = l.AffichageParCumul();
    r.ColonneTri = l.ColonneTri();
    return r;
}

std::vector<uint32_t> TMondeImpressionProfesseursProgramme::ProfesseursSelectionnes() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondeImpressionProfesseursProgramme::RelationsSelectionnees() const
{
    return RelationsEcran ? RelationsEcran() : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> TMondeImpressionProfesseursProgramme::SelectionParFamille() const
{
    return ParFamilleEcran ? ParFamilleEcran() : IPtr<ISelectionFamille>{};
}

bool TMondeImpressionProfesseursProgramme::ModeCFA()
{
    return FListe()->ActivationCFA();
}

TTextesPeriodeImpressionCFA TMondeImpressionProfesseursProgramme::TextesPeriodeCFA(uint32_t AProfesseur)
{
    return FListe()->TextesPeriodeCFA(AProfesseur);
}

bool TMondeImpressionProfesseursProgramme::AffichagePresence()
{
    return FListe()->IdentifiantAffichage(2) == QLatin1String("PRESENCE");
}

QString TMondeImpressionProfesseursProgramme::NomFamilleCourante()
{
    return FListe()->NomFamilleCourante();
}

} // namespace orv
