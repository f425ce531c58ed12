#include "app/mondes/cursus/EcransListeCursus.h"

#include "app/mondes/cursus/MondeDetailCursusProgramme.h"
#include "app/mondes/cursus/MondeListeCursusProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/detail/EcrAffCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeCursus::TEcransListeCursus(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheListeCursus::Enregistrer(FRegistre, [this]() -> IMondeListeCursus* { return Monde(); });
    TFicheAffichageCursus::Enregistrer(FRegistre, [this]() -> IMondeDetailCursus* { return MondeDetail(); });
}

TEcransListeCursus::~TEcransListeCursus()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeCursus::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageCursus::NomClasse));
}

TMondeListeCursusProgramme* TEcransListeCursus::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

TMondeDetailCursusProgramme* TEcransListeCursus::MondeDetail()
{
    if (!FMondeDetail && FBaseOuverte)
        Creer();
    return FMondeDetail.get();
}

void TEcransListeCursus::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransListeCursus::Fermer()
{
    FMondeDetail.reset();
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransListeCursus::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FMonde = FairePossede<TMondeListeCursusProgramme>(*base, *parametres);
    FMondeDetail =
        FairePossede<TMondeDetailCursusProgramme>(*base, *parametres, FMonde->Cursus().CursusPasseLeFiltre);
}

} // namespace orv
