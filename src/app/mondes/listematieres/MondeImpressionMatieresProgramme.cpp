/*
 * Answers the subject print dialog by asking the subject list's world at each call, through a
 * function that gives null between bases. Methods that read this world dereference it without a
 * test, so they need Disponible() to hold. The selection and its family filter take another way:
 * two replaceable functions, which by default read the current screen.
 */
#include "app/mondes/listematieres/MondeImpressionMatieresProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listematieres/MondeListeMatieresProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> MatieresSelectionneesEcranCourant()
{
    return SelectionTrieeEcranCourant(TypeGenreListe::GL_Matiere);
}

IPtr<ISelectionFamille> ParFamilleMatieres()
{
    return SelectionParFamilleEcranCourant(TypeGenreListe::GL_Matiere);
}

} // namespace

// Base classes are initialised before members, so AListe is still full when the base and catalogue
// are taken from it, and is moved into FListe only afterwards.
TMondeImpressionMatieresProgramme::TMondeImpressionMatieresProgramme(
    std::function<TMondeListeMatieresProgramme*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeEcranProgramme(BaseDuMonde(AListe), CatalogueDuMonde(AListe), std::move(ACatalogue),
                                          {TypeGenreListe::GL_Matiere, TypeEnumereListe::ListeAffichageMatiere}),
      SelectionEcran(&MatieresSelectionneesEcranCourant), ParFamilleEcran(&ParFamilleMatieres), FListe(std::move(AListe))
{
}

TMondeImpressionMatieresProgramme::~TMondeImpressionMatieresProgramme() = default;

// Disponible() holds while a dialog lives.
const TContexteAffichageListeMatiere& TMondeImpressionMatieresProgramme::ContexteTable()
{
    TMondeListeMatieresProgramme& l = *FListe();
    // Each call replaces the context, so a reference returned earlier is dead from here on.
    FContexte = FairePossede<TContexteAffichageListeMatiere>(l.Matieres());
    l.RenseignerContexteTable(*FContexte);
    CompleterContexteAffichageListeMatiere(*FContexte);
    return *FContexte;
}

TReglagesListeMatieres TMondeImpressionMatieresProgramme::Reglages()
{
    TMondeListeMatieresProgramme& l = *FListe();
    // The settings are copied by value: a later change in the list shows only at the next call.
    TReglagesListeMatieres r;
    r.IdentFamillePourCumul = l.FamilleCumulListe(TypeGenreFamilles::GF_Matieres);
    r.RangFamilleCourante = l.RangFamilleListe(TypeGenreFamilles::GF_Matieres);
    r.AfficherParCumul = l.CumulListe(TypeGenreFamilles::GF_Matieres);
    return r;
}

std::vector<uint32_t> TMondeImpressionMatieresProgramme::MatieresSelectionnees() const
{
    // Calling an empty std::function would throw, so an unset one counts as no selection.
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> TMondeImpressionMatieresProgramme::SelectionParFamille() const
{
    return ParFamilleEcran ? ParFamilleEcran() : IPtr<ISelectionFamille>{};
}

uint32_t TMondeImpressionMatieresProgramme::NombreMatieresVisibles(bool AExtraites)
{
    return NombreMatieres(FListe()->Matieres(), AExtraites ? 2 : 1);
}

bool TMondeImpressionMatieresProgramme::ModeCFA()
{
    // The list offers coefficients exactly when the configuration's FActivationCFA is set, so this
    // answer comes from that flag.
    return FListe()->AvecCoefficients();
}

QString TMondeImpressionMatieresProgramme::NomFamilleCourante()
{
    return FListe()->NomFamilleCourante();
}

} // namespace orv
