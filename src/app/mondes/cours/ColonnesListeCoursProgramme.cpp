/*
 * Joins a base's column catalogue to the course-list column rules. Both the applying and the
 * visibility query first get the catalogue through CatalogueColonnesCoursProgramme, and its null
 * result is their signal to do nothing or answer an empty set.
 */
#include "app/mondes/cours/ColonnesListeCoursProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "editing/placement/CatalogueColonnesCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

Possede<ICatalogueColonnesCours> CatalogueColonnesCoursProgramme(const TBaseXiOV& ABase)
{
    // Null can come from either step, the settings base or its catalogue, and callers see one null
    // for both.
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    TCatalogueColonnes* catalogue = net != nullptr ? CatalogueColonnes(*net) : nullptr;
    if (catalogue == nullptr)
        return nullptr;
    return FairePossede<TCatalogueColonnesCours>(*catalogue);
}

bool AppliquerColonnesListeCoursProgramme(TBaseXiOV* ABase, IListeColonnesCatalogue& AListe, TypeEnumereListe AGenre,
                                          TypeGenreResolution AClasse, bool ATriSeulement, uint8_t* AReparationTri)
{
    const Possede<ICatalogueColonnesCours> catalogue = ABase ? CatalogueColonnesCoursProgramme(*ABase) : nullptr;
    if (!catalogue)
        return false;
    TListeColonnesCoursCatalogue liste(AListe);
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    TContexteColonnesCours contexte;
    // The context holds bare pointers to the local catalogue and list adapter, so it must not be
    // used beyond this call.
    contexte.Catalogue = catalogue.get();
    contexte.Liste = &liste;
    // Points at the user's own sort columns, not a copy, so a repair lands in the settings; null
    // without settings.
    contexte.Tri = parametres != nullptr ? &parametres->TriAffichage : nullptr;
    contexte.ReparationTri = AReparationTri;
    // ABase can be dereferenced here because a null one gave no catalogue and returned above.
    contexte.DroitEnseignantsConsult = DroitUtilisateurEnseignantsConsult(*ABase);
    contexte.Resolution = AClasse;
    AppliquerColonnesListeCours(contexte, AGenre, ATriSeulement);
    return true;
}

TypeEnsembleColonnesCours ColonnesCoursVisiblesProgramme(const TBaseXiOV* ABase, TypeEnumereListe AGenre)
{
    const Possede<ICatalogueColonnesCours> catalogue = ABase ? CatalogueColonnesCoursProgramme(*ABase) : nullptr;
    return catalogue ? ColonnesCoursVisibles(*catalogue, AGenre) : TypeEnsembleColonnesCours();
}

} // namespace orv
