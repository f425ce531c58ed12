#include "app/mondes/cfa/EcransListesProfesseursCFA.h"

#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListesProfesseursCFA::TEcransListesProfesseursCFA(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    const auto monde = [this]() -> IMondeListesProfesseursCFA* { return Monde(); };
    TFicheListeProfesseursCFA::Enregistrer(FRegistre, monde);
    TFicheListeEcartsT3ProfesseursCFA::Enregistrer(FRegistre, monde);
}

TEcransListesProfesseursCFA::~TEcransListesProfesseursCFA()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeProfesseursCFA::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheListeEcartsT3ProfesseursCFA::NomClasse));
}

TMondeListesProfesseursCFAProgramme* TEcransListesProfesseursCFA::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base && parametres)
            FMonde = std::make_unique<TMondeListesProfesseursCFAProgramme>(*base, *parametres);
    }
    return FMonde.get();
}

void TEcransListesProfesseursCFA::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListesProfesseursCFA::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
