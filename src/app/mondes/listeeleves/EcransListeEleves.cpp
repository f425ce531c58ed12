#include "app/mondes/listeeleves/EcransListeEleves.h"

#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransListeEleves::TEcransListeEleves(TRegistreClassesCadres& ARegistre, TFournisseurLignes ALignes)
    : FRegistre(ARegistre), FLignes(std::move(ALignes))
{
    TFicheListeEtudiants::Enregistrer(FRegistre, [this]() -> IMondeFicheListeEtudiants* { return Monde(); });
}

TEcransListeEleves::~TEcransListeEleves()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeEtudiants::NomClasse));
}

TMondeFicheListeEtudiantsProgramme* TEcransListeEleves::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        IMondeListesEtudiants* lignes = FLignes ? FLignes() : nullptr;
        if (base && parametres && lignes)
            FMonde = std::make_unique<TMondeFicheListeEtudiantsProgramme>(*base, *parametres, *lignes);
    }
    return FMonde.get();
}

void TEcransListeEleves::Ouvrir()
{
    FBaseOuverte = true;
    (void)Monde();
}

void TEcransListeEleves::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv
