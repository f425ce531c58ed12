/*
 * Answers the monthly absence entry from the open base, the user's settings and the absence list's
 * world. The column methods share one list kind, ListeMois, and fetch the catalogue again at each
 * call, so they follow the user's current settings. The other methods hand over the frames,
 * preferences, absence service and student selection, or show a refusal and the waiting display.
 */
#include "app/mondes/absences/MondeGrilleAbsenceProgramme.h"

#include "app/mondes/absences/CatalogueAbsences.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "data/acces/ServicesAbsences.h"
#include "grid/preferences/PreferencesGrilleCoursUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>

namespace orv {

namespace {

using CG = TypeColonneGrilleAbsenceEleve;
// Reading, saving and customising must name the same list kind, or widths saved under one would
// not be found under the other.
constexpr TypeEnumereListe ListeMois = TypeEnumereListe::ListeAffichageGrilleAbsenceEleve;

// The month grids install their own controller and have no pop-up menu: every answer is the
// frames' default.
class TCadresGrilleAbsenceProgramme : public IMondeCadresGrille
{
};

} // namespace

// The base, the settings and the absence list's world are kept by reference, so the three must
// outlive this object; the frames and the grid preferences are made here and belong to it.
TMondeGrilleAbsenceProgramme::TMondeGrilleAbsenceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TMondeListeAbsenceEleveProgramme& AAbsences)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FAbsences(AAbsences),
      FCadres(FairePossede<TCadresGrilleAbsenceProgramme>()),
      FPreferences(CreerPartage<TPreferencesGrilleCoursUtilisateur>(AParametres))
{
}

IPreferencesGrilleCours* TMondeGrilleAbsenceProgramme::PreferencesGrille()
{
    // Only lent: the object keeps its share, and the caller must not free the pointer.
    return FPreferences.get();
}

TMondeGrilleAbsenceProgramme::~TMondeGrilleAbsenceProgramme() = default;

IMondeCadresGrille& TMondeGrilleAbsenceProgramme::Cadres()
{
    return *FCadres;
}

IMondeListeAbsenceEleve& TMondeGrilleAbsenceProgramme::Absences()
{
    return FAbsences;
}

IPtr<IServiceAbsenceEleve> TMondeGrilleAbsenceProgramme::ServiceAbsences()
{
    return DonnerServiceAbsenceEleve(FBase.ListeProxies());
}

std::vector<uint32_t> TMondeGrilleAbsenceProgramme::ElevesSelectionnes()
{
    // A copy of the selection as it stands now; later changes in the student list do not reach it.
    return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
}

TDateTime TMondeGrilleAbsenceProgramme::Aujourdhui()
{
    return Date();
}

void TMondeGrilleAbsenceProgramme::DireRefus(const QString& ARefus)
{
    QApplication::beep();
    // The box offers only OK, so its answer is not used.
    OzmMessage(true, ARefus, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeGrilleAbsenceProgramme::ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction)
{
    ExecuterAvecPatienceImpSkinnee(ATexte, AAction, false, {}, false);
}

TEnsembleColonnesLignes TMondeGrilleAbsenceProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes* catalogue = CatalogueColonnesAbsences(FBase);
    // Starts at 1, so column 0 is not reported. Without a catalogue the others all count as
    // visible: were Nombre 4, the answer would be 1, 2 and 3.
    for (int32_t c = 1; c < TColonnesGrilleAbsenceEleve::Nombre; ++c)
        if (!catalogue || catalogue->ChercherInfosColonneVisible(ListeMois, TColonneGrilleAbsenceEleveHelper::NomColonne(CG(c))))
            visibles.Inclure(c);
    return visibles;
}

// The span column's name is passed twice to fix the sort, whatever the user's catalogue holds.
void TMondeGrilleAbsenceProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    // The month list always sorts on the span.
    const QString date = TColonneGrilleAbsenceEleveHelper::NomColonne(CG::ColGrilleAbsenceEleveDateHeur);
    (void)AppliquerCatalogueSurListe(CatalogueColonnesAbsences(FBase), AListe, ListeMois, date, date);
}

void TMondeGrilleAbsenceProgramme::EnregistrerColonnes(TSXSkinListe& AListe)
{
    // The way back from AppliquerColonnes: the list's columns go into the catalogue under the same
    // kind.
    ReporterListeAuCatalogue(CatalogueColonnesAbsences(FBase), AListe, ListeMois);
}

void TMondeGrilleAbsenceProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    // Opens the customising dialog on this very list, under the same kind as the two methods
    // above.
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, ListeMois);
}

} // namespace orv
