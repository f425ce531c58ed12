#include "app/mondes/listecours/EcransListeCours.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/listecours/MondeCoursNonPlacesProgramme.h"
#include "app/mondes/listecours/MondeListeCoursProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/OuvertureCoursNonPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

TEcransListeCours::TEcransListeCours(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                     TActionsListeCoursProgramme AActions)
    : FRegistre(ARegistre), FOperations(AOperations), FActions(std::move(AActions))
{
    const auto monde = [this]() -> IMondeListeCours* { return Monde(); };
    TFicheListeCours2::Enregistrer(FRegistre, monde);
    TFicheListeCoursAppelOblig::Enregistrer(FRegistre, monde);
    FOperations.DefinirCoursNonPlaces(
        [this](const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine) {
            AfficherCoursNonPlaces(ARessources, ADomaine);
        },
        [this](const std::vector<uint32_t>& ARessources, uint32_t APlace, const TypeDomaine& ADomaine) {
            AfficherCoursPlacablesALaPlace(ARessources, APlace, ADomaine);
        });
}

TEcransListeCours::~TEcransListeCours()
{
    FOperations.DefinirCoursNonPlaces({}, {});
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCours2::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCoursAppelOblig::NomClasse));
}

TMondeListeCoursProgramme* TEcransListeCours::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransListeCours::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransListeCours::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransListeCours::AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine)
{
    TMondeListeCoursProgramme* liste = Monde();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!liste || !parametres)
        return;
    TMondeCoursNonPlacesProgramme monde(*liste, *parametres, FActions.DefinirSemainesTraitement);
    AfficherCoursNonPlacesDesRessources(monde, ARessources, ADomaine);
}

void TEcransListeCours::AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                                       const TypeDomaine& ADomaine)
{
    TMondeListeCoursProgramme* liste = Monde();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!liste || !parametres)
        return;
    TMondeCoursNonPlacesProgramme monde(*liste, *parametres, FActions.DefinirSemainesTraitement);
    AfficherCoursNonPlacesALaPlace(monde, ARessources, APlace, ADomaine);
}

void TEcransListeCours::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeListeCoursProgramme>(*base, *parametres, FOperations, FActions);
}

} // namespace orv
