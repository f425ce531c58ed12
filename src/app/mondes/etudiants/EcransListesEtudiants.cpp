#include "app/mondes/etudiants/EcransListesEtudiants.h"

#include "app/mondes/etudiants/MondeListesEtudiantsProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The students' visibility kept in the user's settings file of the open base.
const TVisibiliteElements* VisibiliteElevesDeLaBaseOuverte()
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Eleve) : nullptr;
}

} // namespace

TEcransListesEtudiants::TEcransListesEtudiants() = default;

TEcransListesEtudiants::~TEcransListesEtudiants()
{
    Fermer();
}

IMondeListesEtudiants* TEcransListesEtudiants::Monde()
{
    if (FBaseOuverte && !FMonde)
        Creer();
    return FMonde.get();
}

void TEcransListesEtudiants::Ouvrir()
{
    Fermer();
    FBaseOuverte = true;
    Creer();
}

void TEcransListesEtudiants::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (base == nullptr || parametres == nullptr)
        return;
    FParametres = ClientParametresUtilisateur(*parametres);
    FMonde = FairePossede<TMondeListesEtudiantsProgramme>(
        *base, *FParametres,
        &parametres->RubriquesDeployeesDeFamilleCourante[size_t(TypeGenreFamilles::GF_Eleves)],
        VisibiliteElevesDeLaBaseOuverte);
}

void TEcransListesEtudiants::Fermer()
{
    FBaseOuverte = false;
    FMonde.reset();
    FParametres.reset();
}

} // namespace orv
