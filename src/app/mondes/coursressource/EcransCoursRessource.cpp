#include "app/mondes/coursressource/EcransCoursRessource.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/enums/Enumerations.h"
#include "screens/coursressource/FicheAffichageDebutCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransCoursRessource::TEcransCoursRessource(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheAffichageDebutCours::Enregistrer(FRegistre, [this]() -> TMondeDebutCours* { return Monde(); });
}

TEcransCoursRessource::~TEcransCoursRessource()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageDebutCours::NomClasse));
}

TMondeDebutCours* TEcransCoursRessource::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransCoursRessource::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransCoursRessource::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TEcransCoursRessource::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    // The teachers and classes lists' rows are resource relations: the resources are their
    // second ends.
    FMonde = std::make_unique<TMondeDebutCours>(TMondeDebutCours{
        *base, *parametres, [] { return GenreListeCourant(); },
        [] {
            // The list display's own selection when one shows the list, else the published one.
            const TypeInfosListe& entree = InfosListes()[size_t(GenreListeCourant())];
            TEMPLATE_ENSEMBLE<uint32_t> selection;
            if (entree.FInfosListe)
                selection = entree.FInfosListe->GetSelection();
            if (selection.Count() == 0)
                selection = entree.Selection;
            return TRelationRessources::RelationsEnRessources(selection.CopierVersTableau());
        },
        {}});
}

} // namespace orv
