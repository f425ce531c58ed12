#include "app/mondes/listeprofesseurs/MondeImpressionProfesseursProgramme.h"

#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/AffichageListeOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> ProfesseursSelectionnesEcranCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == TypeGenreListe::GL_Professeur ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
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
      SelectionEcran(&ProfesseursSelectionnesEcranCourant), FListe(std::move(AListe))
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
