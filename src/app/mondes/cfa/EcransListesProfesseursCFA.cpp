#include "app/mondes/cfa/EcransListesProfesseursCFA.h"

#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"
#include "app/mondes/cfa/MondeSuiviHebdomadaireCFAProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListesProfesseursCFA::TEcransListesProfesseursCFA(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    const auto monde = [this]() -> IMondeListesProfesseursCFA* { return Monde(); };
    TFicheListeProfesseursCFA::Enregistrer(FRegistre, monde);
    TFicheListeEcartsT3ProfesseursCFA::Enregistrer(FRegistre, monde);
    TFicheSuiviHebdomadaireCFA::Enregistrer(FRegistre, [this]() -> IMondeSuiviHebdomadaireCFA* { return MondeSuivi(); });
}

TEcransListesProfesseursCFA::~TEcransListesProfesseursCFA()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeProfesseursCFA::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheListeEcartsT3ProfesseursCFA::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheSuiviHebdomadaireCFA::NomClasse));
}

TMondeListesProfesseursCFAProgramme* TEcransListesProfesseursCFA::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = FairePossede<TMondeListesProfesseursCFAProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

TMondeSuiviHebdomadaireCFAProgramme* TEcransListesProfesseursCFA::MondeSuivi()
{
    if (!FMondeSuivi && Monde()) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMondeSuivi = FairePossede<TMondeSuiviHebdomadaireCFAProgramme>(*base, *parametres, *FMonde);
    }
    return FMondeSuivi.get();
}

void TEcransListesProfesseursCFA::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListesProfesseursCFA::Fermer()
{
    FMondeSuivi.reset();
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
