#include "app/mondes/listeeleves/EcransListeEleves.h"

#include "app/mondes/listeeleves/MondeElevesDePromotionsProgramme.h"
#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/FicheAffEleves.h"
#include "screens/listes/eleves/FicheListeElevesSelection.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeEleves::TEcransListeEleves(TRegistreClassesCadres& ARegistre, TFournisseurLignes ALignes)
    : FRegistre(ARegistre), FLignes(std::move(ALignes))
{
    TFicheListeEtudiants::Enregistrer(FRegistre, [this]() -> IMondeFicheListeEtudiants* { return Monde(); });
    TFicheListeElevesSelection::Enregistrer(FRegistre,
                                            [this]() -> IMondeElevesDePromotions* { return MondeSelection(); });
    TFicheAffEleves::Enregistrer(FRegistre, [this]() -> IMondeElevesDePromotions* { return MondeAffEleves(); });
}

TEcransListeEleves::~TEcransListeEleves()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeEtudiants::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheListeElevesSelection::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffEleves::NomClasse));
}

TMondeFicheListeEtudiantsProgramme* TEcransListeEleves::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        IMondeListesEtudiants* lignes = FLignes ? FLignes() : nullptr;
        if (base && parametres && lignes)
            FMonde = FairePossede<TMondeFicheListeEtudiantsProgramme>(*base, *parametres, *lignes);
    }
    return FMonde.get();
}

namespace {

Possede<TMondeElevesDePromotionsProgramme> CreerMondeElevesDePromotions(
    const TEcransListeEleves::TFournisseurLignes& ALignes)
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    IMondeListesEtudiants* lignes = ALignes ? ALignes() : nullptr;
    if (!base || !parametres || !lignes)
        return nullptr;
    return FairePossede<TMondeElevesDePromotionsProgramme>(*base, *parametres, *lignes);
}

} // namespace

TMondeElevesDePromotionsProgramme* TEcransListeEleves::MondeSelection()
{
    if (!FMondeSelection && FBaseOuverte)
        FMondeSelection = CreerMondeElevesDePromotions(FLignes);
    return FMondeSelection.get();
}

TMondeElevesDePromotionsProgramme* TEcransListeEleves::MondeAffEleves()
{
    if (!FMondeAffEleves && FBaseOuverte)
        FMondeAffEleves = CreerMondeElevesDePromotions(FLignes);
    return FMondeAffEleves.get();
}

void TEcransListeEleves::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeEleves::Fermer()
{
    FMondeSelection.reset();
    FMondeAffEleves.reset();
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
