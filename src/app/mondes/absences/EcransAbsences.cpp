#include "app/mondes/absences/EcransAbsences.h"

#include "app/mondes/absences/MondeGrilleAbsenceProgramme.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

TEcransAbsences::TEcransAbsences(TRegistreClassesCadres& ARegistre, std::function<IMondeListesEtudiants*()> ALignes,
                                 std::function<void()> AMasquerFicheCours)
    : FRegistre(ARegistre), FLignes(std::move(ALignes)), FMasquerFicheCours(std::move(AMasquerFicheCours))
{
    TFicheListeAbsenceEleve::Enregistrer(FRegistre, [this]() -> IMondeListeAbsenceEleve* { return Monde(); });
    TFicheAffichageGrilleAbsence::Enregistrer(FRegistre, [this]() -> IMondeGrilleAbsence* { return MondeGrille(); });
}

TEcransAbsences::~TEcransAbsences()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeAbsenceEleve::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrilleAbsence::NomClasse));
}

TMondeListeAbsenceEleveProgramme* TEcransAbsences::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

TMondeGrilleAbsenceProgramme* TEcransAbsences::MondeGrille()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMondeGrille.get();
}

void TEcransAbsences::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransAbsences::Fermer()
{
    FMondeGrille.reset();
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransAbsences::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    IMondeListesEtudiants* lignes = FLignes ? FLignes() : nullptr;
    if (!base || !parametres || !lignes)
        return;
    FMonde = FairePossede<TMondeListeAbsenceEleveProgramme>(*base, *parametres, *lignes, FMasquerFicheCours);
    FMondeGrille = FairePossede<TMondeGrilleAbsenceProgramme>(*base, *parametres, *FMonde);
}

} // namespace orv
