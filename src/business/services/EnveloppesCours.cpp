// The course wrappers, one line each: the family, the operation, the arguments and the options
// the wrapper fixes (placeholders of ModelesEnveloppes.h).

#include "business/services/EnveloppesCours.h"

#include "business/relations/Compactage.h"
#include "business/services/ModelesEnveloppes.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"

#include <utility>

namespace orv {

using namespace famillesservices;
using S = IServiceCours;

namespace {

// The resources of the association in key order, and their week sets at the same positions.
void ListesDeRessources(const TAssociationCardinalDomaine& ARessources, TTableauNumeros& ANumeros,
                        TDomaineDynArray& ADomaines)
{
    // Both arrays grow in the same loop, so position i in one always matches position i in the
    // other. Nothing is cleared here: the caller passes two empty arrays, or the new pairs land
    // after the old ones.
    for (const TypeNumeroEtDomaine& e : ARessources.GetListe()) {
        ANumeros.push_back(e.Numero);
        ADomaines.push_back(e.Domaine);
    }
}

// Calls Creer; the new course's number, or what the look-up or the call raised, or that the
// service gave no course.
TStatutOu<uint32_t> CreerCoursDuService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                        const TAssociationCardinalDomaine& ARessources, bool AEstVariable,
                                        const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel,
                                        int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable) noexcept
{
    // The function is noexcept, so an exception that got past this block would end the program.
    // The block therefore opens before the arrays are built, and covers a failed allocation as
    // well as the look-up and the call.
    try {
        TTableauNumeros ressources;
        TDomaineDynArray domaines;
        ListesDeRessources(ARessources, ressources, domaines);
        // Zero stands for "no course created". It has to be set before the call, because the test
        // afterwards reads it even if the service never wrote to it.
        uint32_t cree = 0;
        // The service is fetched from the base for this one call and not kept. The order options
        // go out with their default values, and the new number comes back through the last
        // argument.
        enveloppes::ServiceDe<S>(ABase)->Creer(ANumeroMatiere, ADuree, ressources, domaines, AEstVariable,
                                               ADomaineCours, ADomainePotentiel, ANombreSemaine, AEstMobile,
                                               AEstCumulable, TypeOptionsOrdreCours{}, cree);
        // A call that returns normally is not yet a success: without a number there is no course
        // to hand back, so a zero becomes a failure with the general message.
        if (cree == 0)
            return TStatutOu<uint32_t>::Echec(services::MsgEchecServiceSansRaison());
        return cree;
    } catch (...) {
        // std::current_exception gives the active exception only while a handler is running, so
        // the conversion to a status has to happen inside this catch.
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

} // namespace

// ---- creation
TStatutOu<uint32_t> CreerCoursNonPlaceViaService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                                 const TAssociationCardinalDomaine& ARessources, bool AEstVariable,
                                                 const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine,
                                                 bool AEstCumulable)
{
    // The course's own week set is empty, since it has no place yet, and the weeks it may take go
    // in the potential set. The literal true is AEstMobile; the caller chooses only whether the
    // course is cumulable.
    return CreerCoursDuService(ABase, ANumeroMatiere, ADuree, ARessources, AEstVariable, DomaineVide,
                               ADomainePotentiel, ANombreSemaine, true, AEstCumulable);
}
TStatutOu<uint32_t> CreerCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                         const TAssociationCardinalDomaine& ARessources, const TypeDomaine& ADomaine,
                                         bool AEstVariable)
{
    // The same week set goes out twice, as the course's weeks and as its potential weeks, and the
    // week count is derived from it: a set of three weeks sends 3. The two false values make the
    // course neither mobile nor cumulable.
    return CreerCoursDuService(ABase, ANumeroMatiere, ADuree, ARessources, AEstVariable, ADomaine, ADomaine,
                               int32_t(ADomaine.NombreSemaines()), false, false);
}
TStatutOu<uint32_t> CreerCoursAvecRessourcesViaService(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree,
                                                       const TTableauNumeros& ARessources, const TypeDomaine& ADomaine,
                                                       bool AEstVariable)
{
    // This block is for building the association, which can fail on its own. CreerCoursDuService
    // lets nothing out, so its failures arrive as a returned status and not through the catch
    // below.
    try {
        TAssociationCardinalDomaine association;
        // The resource is the key and each one gets the same weeks, so a repeated number only sets
        // its entry again: 12, 7, 12 leaves two entries, sent as 7 then 12.
        for (uint32_t r : ARessources)
            association.SetValeur(r, ADomaine);
        // These are the same fixed arguments as in CreerCoursViaService: potential weeks equal to
        // the course's weeks, a count taken from them, not mobile, not cumulable. A change to one
        // wrapper probably belongs in the other too.
        return CreerCoursDuService(ABase, ANumeroMatiere, ADuree, association, AEstVariable, ADomaine, ADomaine,
                                   int32_t(ADomaine.NombreSemaines()), false, false);
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}
TStatutOu<uint32_t> CreerRelationCoursViaService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                 const TypeDomaine& ADomaine)
{
    try {
        // As for a new course, zero means that the service gave no number, so it must be in place
        // before the call.
        uint32_t cree = 0;
        enveloppes::ServiceDe<S>(ABase)->CreerRelationCours(ANumeroCours, ANumeroRessource, ADomaine, true, cree);
        // The zero test comes before the table look-up, so that a missing number is reported as a
        // service failure and not as a relation the table lacks.
        if (cree == 0)
            return TStatutOu<uint32_t>::Echec(services::MsgEchecServiceSansRaison());
        // The number is answered only after a check against the base's relation table, so a caller
        // that gets a success can look the relation up there.
        return enveloppes::NumeroCreeDansTable(*ABase.XiRelationCours(), cree);
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// ---- one course
// clang-format off
TStatutOu<uint32_t> ModifierPonderationCoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t p, const TypeDomaine& d) { return UnCours(ABase, c, &S::ModifierPonderationTableau, CoursDonnes, p, d, Destination, KContinuer); }
// One course goes through the same array operation as a whole list. The arguments after the method
// pointer follow the service's own order, with CoursDonnes and Destination holding the places of
// the two course arrays.
TStatutOu<uint32_t> ModifierPonderationT2CoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t p, const TypeDomaine& d) { return UnCours(ABase, c, &S::ModifierPonderationT2Tableau, CoursDonnes, p, d, Destination, KContinuer); }
// Here t is the typology number; in the array wrappers further down t is the list of courses and
// the typology is y.
TStatutOu<uint32_t> ModifierTypologieCoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t t, const TypeDomaine& d) { return UnCours(ABase, c, &S::ModifierTypologieTableau, CoursDonnes, t, d, Destination, KContinuer); }
TStatutOu<uint32_t> ModifierSiteCoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t i, const TypeDomaine& d) { return UnCours(ABase, c, &S::ModifierSiteTableau, CoursDonnes, i, d, Destination, KContinuer); }
TStatutOu<uint32_t> ModifierMemoCoursViaService(TBaseXiOV& ABase, uint32_t c, const QString& m, const TypeDomaine& d) { return UnCours(ABase, c, &S::ModifierMemoTableau, CoursDonnes, m, d, Destination, KContinuer); }
// From here on the single-course wrappers pass KRetourSucces, where the ponderation, typology,
// site and memo wrappers above pass KContinuer. The option belongs to each use, so keep it when
// copying a line.
TStatutOu<uint32_t> DepositionnerCoursViaService(TBaseXiOV& ABase, uint32_t c, TypeEnsembleEtatCours e, const TypeDomaine& d) { return UnCours(ABase, c, &S::DepositionnerTableau, CoursDonnes, e, d, Destination, KRetourSucces); }
// This operation takes no week set: unlike the wrappers above, it cannot be limited to some of the
// course's weeks.
TStatutOu<uint32_t> RendreNonPlacableCoursViaService(TBaseXiOV& ABase, uint32_t c) { return UnCours(ABase, c, &S::RendreNonPlacableTableau, CoursDonnes, Destination, KRetourSucces); }
// clang-format on
TStatutOu<uint32_t> CompacterCoursViaService(TBaseXiOV& ABase, uint32_t c)
{
    // The lock is tested before the service is touched. The answer is then the course given, as a
    // plain success, so the caller cannot tell from it that no compacting took place.
    if (CompactageVerrouille())
        return c;
    return UnCours(ABase, c, &S::CompacterTableau, CoursDonnes, Destination, KRetourSucces);
}

// ---- array
// clang-format off
TStatut ModifierPonderationTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t p, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::ModifierPonderationTableau, CoursDonnes, p, d, Destination, KRetourSucces); }
// The helper takes the count first, then the courses and the destination, whereas the wrapper's
// own parameters end with the destination and the count. The array versions pass KRetourSucces
// even where the single-course version passes KContinuer.
TStatut ModifierPonderationT2TableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t p, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::ModifierPonderationT2Tableau, CoursDonnes, p, d, Destination, KRetourSucces); }
TStatut ModifierTypologieTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t y, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::ModifierTypologieTableau, CoursDonnes, y, d, Destination, KRetourSucces); }
TStatut ModifierSiteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t i, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::ModifierSiteTableau, CoursDonnes, i, d, Destination, KRetourSucces); }
TStatut ModifierMemoTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, const QString& m, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::ModifierMemoTableau, CoursDonnes, m, d, Destination, KRetourSucces); }
// The letters h and i are AParLeHaut and AAutoriseSurIndisp. Both are bool and sit side by side,
// so swapping them would still compile.
TStatut ModifierDureeTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t u, bool h, bool i, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::ModifierDureeTableau, CoursDonnes, u, h, i, d, Destination, KRetourSucces); }
TStatut DepositionnerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, TypeEnsembleEtatCours e, const TypeDomaine& d, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::DepositionnerTableau, CoursDonnes, e, d, Destination, KRetourSucces); }
TStatut RendreNonPlacableTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::RendreNonPlacableTableau, CoursDonnes, Destination, KRetourSucces); }
// The reverse of the wrapper above; it exists for lists only, so a single course is sent as a list
// of one.
TStatut RendrePlacableTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, TTableauNumeros& r, int32_t& n) { return TableauAvecStatut(ABase, n, t, r, &S::RendrePlacableTableau, CoursDonnes, Destination, KRetourSucces); }
// clang-format on
TStatut DupliquerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                   const TypeDomaine& ADomaineDeReference, TTableauNumeros& ATableauCoursDupliques)
{
    // This exit comes before the clear below, so an empty list leaves the destination with
    // whatever it held.
    if (ATableauCours.empty())
        return TStatut::Succes();
    // The work runs as a lambda so that StatutDeAppel can turn what it raises into a status. It
    // captures by reference because it fills the caller's own destination.
    return StatutDeAppel(services::MsgEchecServiceSansRaison(), [&] {
        ATableauCoursDupliques.clear();
        // The courses not duplicated are those missing from the destination; the account keeps
        // each one's refusal as a child.
        const IPtr<IResultat> r = enveloppes::ServiceDe<S>(ABase)->DupliquerTableau(
            ATableauCours, ADomaineDeReference, ATableauCoursDupliques, KRetourSucces);
        // The status is read from the result while r still holds it. One refused course is enough
        // for a failure, even though the destination already lists the duplicates that were made.
        return StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison());
    });
}
TStatut CompacterTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                   TTableauNumeros& ATableauCoursDest)
{
    // The lock is tested before the empty list, and the order shows: under the lock an empty list
    // empties the destination, while without it the next test returns and leaves the destination
    // alone.
    if (CompactageVerrouille()) {
        ATableauCoursDest = ATableauCours;
        return TStatut::Succes();
    }
    if (ATableauCours.empty())
        return TStatut::Succes();
    // The copy is taken before the destination is cleared. It lets a caller pass one array as both
    // source and destination, and it gives the catch below something to restore.
    const TTableauNumeros cours = ATableauCours;
    try {
        ATableauCoursDest.clear();
        // The context carries the two arrays that CoursDonnes and Destination stand for in the
        // call below. It points to the local copy, not to the caller's list, which the clear may
        // just have emptied.
        TContexteAppel c{&cours, &ATableauCoursDest};
        c.Services = ABase.ListeProxies();
        // The raise ends in the catch below, so a base without a service list answers like any
        // failed call: a failure status, with the given courses in the destination.
        if (!c.Services)
            enveloppes::LeverAucuneBaseOuverte();
        const IPtr<IResultat> r = Appeler(c, &S::CompacterTableau, CoursDonnes, Destination, KRetourSucces);
        // Refused courses come back in the result and raise nothing, so on this path the
        // destination keeps what the service wrote. Only the catch puts the given courses there.
        return StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        // The call may have raised after writing part of the destination; the assignment replaces
        // that part with the full list given.
        ATableauCoursDest = cours;
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}
TStatut CompacterTousLesCoursPeres(TBaseXiOV& ABase)
{
    // The destination is required by the call but dropped here: the caller learns only whether
    // compacting succeeded. A held lock or a base without parent courses also answers success.
    TTableauNumeros compactes;
    return CompacterTableauViaService(ABase, ABase.XiCours()->NumerosCoursPeres(), compactes);
}
TStatut ModifierDomainesTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours,
                                          const TypeParamModifExistenceCours& AParamModif,
                                          TTableauNumeros& ATableauCoursDest)
{
    // Unlike the other array wrappers, this one clears the destination before any test, so even
    // the calls that send nothing leave it empty.
    ATableauCoursDest.clear();
    // One filled week set or a positive NouvNbSeances is enough to send the change. With four
    // empty sets, a value of 2 goes to the service, while 0 or -1 stops here.
    if (AParamModif.DPAAjouter == DomaineVide && AParamModif.DPAEnlever == DomaineVide &&
        AParamModif.DCAAjouter == DomaineVide && AParamModif.DCAEnlever == DomaineVide &&
        AParamModif.NouvNbSeances <= 0)
        return TStatut::Succes();
    if (ATableauCours.empty())
        return TStatut::Succes();
    try {
        const IPtr<IResultat> r = enveloppes::ServiceDe<S>(ABase)->ModifierDomainesTableau(
            ATableauCours, AParamModif, ATableauCoursDest, KRetourSucces);
        return StatutDeTableau(r.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        // The service may have added courses before it raised; clearing again keeps the caller
        // from taking a partial list for a result.
        ATableauCoursDest.clear();
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// ---- call
// clang-format off
TStatut AjouterRessourceViaService(TBaseXiOV& ABase, uint32_t c, uint32_t r, const TypeDomaine& d, bool p) { return StatutAppel(ABase, &S::AjouterRessource, c, r, d, p); }
TStatut AffecterCursusViaService(TBaseXiOV& ABase, uint32_t c, uint32_t u) { return StatutAppel(ABase, &S::AffecterCursus, c, u); }
// The last two arguments are both bool: t applies the type, p the placement properties. Their
// order is the only thing that tells them apart.
TStatut AppliquerModeleCoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t m, const TypeDomaine& d, bool t, bool p) { return StatutAppel(ABase, &S::AppliquerModeleCours, c, m, d, t, p); }
TStatut ModifierProtectionViaService(TBaseXiOV& ABase, uint32_t c, TypeProtectionAcces p, uint32_t u) { return StatutAppel(ABase, &S::ModifierProtection, c, p, u); }
// Only the kind and the number of the administered user or group are sent; the rest of the
// structure serves the display and has no effect on the protection created.
TStatut CreerProtectionViaService(TBaseXiOV& ABase, uint32_t c, const TypePointeurAffichageUtilisateurOuGroupe& u) { return StatutAppel(ABase, &S::CreerProtection, c, u.Administre.Genre, u.Administre.NumeroAdministre); }
// The number expected is that of the protection itself, not of a course.
TStatut SupprimerProtectionViaService(TBaseXiOV& ABase, uint32_t p) { return StatutAppel(ABase, &S::SupprimerProtection, p); }
TStatut MAJRelationsCoursPourPereViaService(TBaseXiOV& ABase, uint32_t c) { return StatutAppel(ABase, &S::MAJRelationsCoursPourPere, c); }
TStatut AjouterDisponibiliteViaService(TBaseXiOV& ABase, uint32_t c, uint32_t a, uint32_t b, const TypeDomaine& d, TypeGenreDisponibilite g) { return StatutAppel(ABase, &S::AjouterDisponibilite, c, a, b, d, g); }
TStatut EnleverDisponibiliteViaService(TBaseXiOV& ABase, uint32_t c, uint32_t a, uint32_t b, const TypeDomaine& d, TypeGenreDisponibilite g) { return StatutAppel(ABase, &S::EnleverDisponibilite, c, a, b, d, g); }
TStatut SupprimerDisponibilitesDuGenreViaService(TBaseXiOV& ABase, uint32_t c, TypeGenreDisponibilite g) { return StatutAppel(ABase, &S::SupprimerDisponibilitesDuGenre, c, g); }
// Here r is the number of a relation, as in the next wrapper; in
// SupprimerRelationCoursPourRessourceViaService r is a resource and the course must be given with
// it.
TStatut ModifierRelationCoursViaService(TBaseXiOV& ABase, uint32_t r, const TypeDomaine& d) { return StatutAppel(ABase, &S::ModifierRelationCours, r, d); }
TStatut SupprimerRelationCoursViaService(TBaseXiOV& ABase, uint32_t r, bool f) { return StatutAppel(ABase, &S::SupprimerRelationCours, r, f); }
TStatut SupprimerRelationCoursPourRessourceViaService(TBaseXiOV& ABase, uint32_t c, uint32_t r) { return StatutAppel(ABase, &S::SupprimerRelationCoursPourRessource, c, r); }
TStatut ModifierAppelObligViaService(TBaseXiOV& ABase, uint32_t c, bool a) { return StatutAppel(ABase, &S::ModifierAppelOblig, c, a); }
// The service writes p1 and p2 through the references. This wrapper gives them no starting value,
// so read them only after a success.
TStatut PermuterViaService(TBaseXiOV& ABase, uint32_t c, uint32_t c2, const TypeDomaine& d, TypeEnsembleEtatCours e, uint32_t& p1, uint32_t& p2) { return StatutAppel(ABase, &S::Permuter, c, c2, d, e, p1, p2); }

// ---- result
// clang-format off
TStatut ModifierMatiereCoursPereViaService(TBaseXiOV& ABase, uint32_t c, uint32_t m) { return StatutCompte(ABase, nullptr, TypeCompte::Aucun, nullptr, &S::ModifierMatiereTableauPere, TTableauNumeros{c}, m, KContinuer); }
// The list is passed twice: its address for the helper, the list itself as the service's argument.
// The single-course wrappers pass a null pointer in the first place because they build their own
// list.
TStatut ModifierMatiereTableauPereViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t m) { return StatutCompte(ABase, &t, TypeCompte::Aucun, nullptr, &S::ModifierMatiereTableauPere, t, m, KRetourSucces); }
// The destination r is handed straight to the service instead of through a placeholder. The old
// resource a is one number, while n is a list, so one resource can be replaced by several.
TStatut RemplacerRessourcesDesCours(TBaseXiOV& ABase, const TTableauNumeros& t, TTableauNumeros& r, uint32_t a, const TTableauNumeros& n, const TypeDomaine& d, bool p) { return StatutCompte(ABase, &t, TypeCompte::Aucun, nullptr, &S::RemplacerRessourcesPourTableau, t, r, a, n, d, p, KRetourSucces); }
// The service method takes a list, so the course is wrapped in one: course 42 is sent as {42}. No
// count is requested, since the status already says whether that one course was refused.
TStatut ModifierEffectifCoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t e) { return StatutCompte(ABase, nullptr, TypeCompte::Aucun, nullptr, &S::ModifierEffectifTableau, TTableauNumeros{c}, e, KRetourSucces); }
TStatut ModifierRegroupementCoursViaService(TBaseXiOV& ABase, uint32_t c, uint32_t g) { return StatutCompte(ABase, nullptr, TypeCompte::Aucun, nullptr, &S::ModifierRegroupementTableau, TTableauNumeros{c}, g, KRetourSucces); }
TStatut SupprimerCoursViaService(TBaseXiOV& ABase, uint32_t c, const TypeDomaine& d, TypeEnsembleEtatCours e) { return StatutCompte(ABase, nullptr, TypeCompte::Aucun, nullptr, &S::SupprimerTableau, TTableauNumeros{c}, d, false, e, KRetourSucces); }
// The service method works on one course and takes no option. It returns two numbers, a for the
// course inside the fraction and b for the one outside it.
TStatut FractionnerViaService(TBaseXiOV& ABase, uint32_t c, const TypeDomaine& d, uint32_t n, uint32_t& a, uint32_t& b) { return StatutCompte(ABase, nullptr, TypeCompte::Aucun, nullptr, &S::Fractionner, c, d, n, a, b); }
// TypeCompte::Succes together with &n asks the helper to count the courses that went through: with
// 5 courses and 2 refused, n is 3 and the status is still a failure.
TStatut VerrouillerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::VerrouillerTableau, t, KRetourSucces); }
TStatut DeverrouillerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::DeverrouillerTableau, t, KRetourSucces); }
TStatut ModifierEffectifTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t e, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::ModifierEffectifTableau, t, e, KRetourSucces); }
TStatut ModifierStatusExportLumerelTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, TypeStatusExportationLumerel s, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::ModifierStatusExportLumerelTableau, t, s, KRetourSucces); }
TStatut ModifierRegroupementTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t g, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::ModifierRegroupementTableau, t, g, KRetourSucces); }
// Here n counts failures, unlike its neighbours: with 5 courses and 2 refused, n is 2. The fixed
// false is the same as in SupprimerCoursViaService, so that both deletions behave alike.
TStatut SupprimerTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, const TypeDomaine& d, TypeEnsembleEtatCours e, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Echecs, &n, &S::SupprimerTableau, t, d, false, e, KRetourSucces); }
// clang-format on
// clang-format off
TStatut ModifierProprietesPlacementTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, bool f, TypeMobiliteCours m, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::ModifierProprietesPlacementTableau, t, f, m, KRetourSucces); }
// Mobility is a plain bool here, while the placement properties wrapper above takes a
// TypeMobiliteCours under the same letter m.
TStatut ModifierMobiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, bool m, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::ModifierMobiliteTableau, t, m, KRetourSucces); }
TStatut ModifierAppelObligTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, bool a, int32_t& n) { return StatutCompte(ABase, &t, TypeCompte::Succes, &n, &S::ModifierAppelObligTableau, t, a, KRetourSucces); }
// clang-format on
TStatut AjouterUneDisponibiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t,
                                                 TypeGenreDisponibilite g, const TypeDomaine& d, uint32_t j1,
                                                 uint32_t j2, uint32_t p1, uint32_t p2,
                                                 TypeReponseMultipleModificationDispo& r)
{
    // Adding and removing share one helper and differ only by the method pointer. The four numbers
    // run first day, last day, first place, last place; they have the same type, so a wrong order
    // would go unnoticed by the compiler.
    return ReponseModificationDisponibilites(ABase, &S::AjouterUneDisponibiliteTableau, t, g, d, j1, j2, p1, p2, r);
}
TStatut EnleverUneDisponibiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t,
                                                 TypeGenreDisponibilite g, const TypeDomaine& d, uint32_t j1,
                                                 uint32_t j2, uint32_t p1, uint32_t p2,
                                                 TypeReponseMultipleModificationDispo& r)
{
    return ReponseModificationDisponibilites(ABase, &S::EnleverUneDisponibiliteTableau, t, g, d, j1, j2, p1, p2, r);
}

// ---- value
// clang-format off
TStatutOu<uint32_t> ModifierMatiereViaService(TBaseXiOV& ABase, uint32_t c, uint32_t m, const TypeDomaine& d) { return Valeur(ABase, &S::ModifierMatiere, c, m, d, Sortie); }
// The operation has two out numbers. Sortie marks the one that becomes the answer; Ignore drops
// the other, the course left outside the placement. In this line t is a week set, not a list.
TStatutOu<uint32_t> ModifierPlaceSurDomaineViaService(TBaseXiOV& ABase, uint32_t c, uint32_t p, TypeEtatCours e, const TypeDomaine& d, bool b, bool r, bool f, TypeEnsembleEtatCours v, const TypeDomaine& t, bool x) { return Valeur(ABase, &S::ModifierPlaceSurDomaine, c, Sortie, Ignore, p, e, d, b, r, f, v, t, x); }
// The same call as above, with h in the place of Ignore, so the caller also receives the course
// left outside the placement.
TStatutOu<uint32_t> ModifierPlaceSurDomaineAvecHorsPlacementViaService(TBaseXiOV& ABase, uint32_t c, uint32_t& h, uint32_t p, TypeEtatCours e, const TypeDomaine& d, bool b, bool r, bool f, TypeEnsembleEtatCours v, const TypeDomaine& t, bool x) { return Valeur(ABase, &S::ModifierPlaceSurDomaine, c, Sortie, h, p, e, d, b, r, f, v, t, x); }
// clang-format on
TStatut ModifierDomaineRessourceTableauViaService(TBaseXiOV& ABase, uint32_t r, const TTableauNumeros& t,
                                                  const TypeParamModifDomaineRessource& p, uint32_t& AModifies)
{
    // Set before the first exit, so that an empty list gives a count of 0 and not the caller's old
    // value.
    AModifies = 0;
    if (t.empty())
        return TStatut::Succes();
    try {
        // In this function c is the call context, not a course. It needs no course arrays, because
        // t is passed directly and the operation has no destination.
        TContexteAppel c;
        c.Base = &ABase;
        const IPtr<IResultat> resultat =
            Appeler(c, &S::ModifierDomaineRessourceTableau, t, r, p, Sortie, KRetourSucces);
        // The count is copied out before the status is built, so the caller has it even when some
        // courses were refused and the answer is a failure.
        AModifies = c.Sortie;
        return StatutDeTableau(resultat.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        // The count may already have been copied when building the status raises, so it is put
        // back to 0 here to agree with the failure.
        AModifies = 0;
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

} // namespace orv
