// Which resources take part in courses: adding and removing one resource of one course on some
// weeks, and the replacement of a resource by others over a set of courses (the room replacement
// of the course sheet).
//
// The replacement runs one pass per new resource under the compacting lock, so that the courses
// it splits or empties are merged back only by the compaction that ends the pass; each course is
// changed in its own transaction. A course whose change fails is rolled back and reported as a
// failed element under its number (the sheet must not say "done" while it kept its room), as is
// a course the new resource can take over on some of the weeks only when no partial assignment
// was asked; a course that does not hold the old resource is skipped without a word.

#include "services/cours/CompactageCours.h"
#include "services/cours/EditionCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"

#include <set>

namespace orv {

void TServiceCours::AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter,
                                     bool AAffectationPartielle)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::To_CoursAjoutRessource, ANumeroCours, Suivi(), [&] {
        VerifierModifiable(base.XiCours(), ANumeroCours);
        VerifierRessourceNonVide(ANumeroRessource);
        if (EditionCours().AjoutRessourceRefuseAuCours(ANumeroCours, ANumeroRessource))
            DeclencherDroitsInsuffisants();
        const TypeDomaine deja = base.XiRelationCours()->GetDomaineDeCoursEtRessource(ANumeroCours, ANumeroRessource)
            & ADomaineAAjouter;
        // Nothing to add; a group is applied again all the same.
        if (!ADomaineAAjouter.EstVide() && deja == ADomaineAAjouter
            && base.XiRessource()->Get(ANumeroRessource).Genre != TypeGenreRessource::Groupe)
            Refuser<TResultatBaseModificationElementImpossible>();
        TypeParamModifDomaineRessource ordre;
        ordre.DRCAAjouter = Moins(ADomaineAAjouter, deja) & SemainesPotentiellesDeReference(ANumeroCours);
        ordre.CreerSiInexistante = true;
        ordre.AffecterPartiellement = AAffectationPartielle;
        AppliquerModificationRessource(ANumeroCours, ANumeroRessource, ordre);
    });
}

void TServiceCours::SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire,
                                        const TypeDomaine& ADomaineTraitement, uint32_t /*ANumeroRelationCours*/,
                                        bool ARemplacementRess)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursRetraitRessources, ANumeroCours, Suivi(), [&] {
        VerifierModifiable(base.XiCours(), ANumeroCours);
        VerifierRessourceNonVide(ANumeroRessource);
        if (EditionCours().RetraitRessourceRefuseDuCours(ANumeroCours, ANumeroRessource))
            DeclencherDroitsInsuffisants();
        TypeParamModifDomaineRessource ordre;
        ordre.DRCAEnlever = ADomaineASoustraire & SemainesPotentiellesDeReference(ANumeroCours) & ADomaineTraitement;
        ordre.RemplacementRessource = ARemplacementRess;
        AppliquerModificationRessource(ANumeroCours, ANumeroRessource, ordre);
    });
}

void TServiceCours::PasseRemplacement(const TTableauNumeros& ACours, uint32_t AAncienne, uint32_t ANouvelle,
                                      const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle,
                                      IEditionResultatOperationTableau& ACollecteur, TypeOptionOperationTableau AOption,
                                      TTableauNumeros& ADest)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const TypeOperationUtilisateur code = AAncienne == 0 ? TypeOperationUtilisateur::To_CoursAjoutRessource
        : ANouvelle != 0                              ? TypeOperationUtilisateur::TO_CoursRemplacementRessources
                                                      : TypeOperationUtilisateur::TO_CoursRetraitRessources;
    {
        TVerrouCompactage verrou;
        const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, code);
        for (uint32_t c : ACours) {
            try {
                ExecuterDansTransaction(*this, true, [&] {
                    VerifierModifiable(cours, c);
                    const TypeDomaine reference = SemainesPotentiellesDeReference(c);
                    const std::vector<uint32_t> anciennes =
                        AAncienne != 0 ? RelationsCoursRessource(c, AAncienne) : std::vector<uint32_t>{};
                    TypeDomaine affectables = DomainePlein;
                    bool complete = true;
                    if (ANouvelle != 0) {
                        if (cours->EstPere(c))
                            Refuser<TResultatBaseContexteIncorrect>();
                        if (AAncienne != 0 && anciennes.empty())
                            return; // no old resource: nothing to replace in this course
                        const TypeDomaine semainesAncienne =
                            AAncienne != 0 ? base.XiRelationCours()->Get(anciennes.front()).DomaineRelation : DomainePlein;
                        const TypeDomaine cible = semainesAncienne & ADomaineTraitement & reference;
                        affectables = EditionCours().DomaineAffectableRessourceAuCours(
                            c, ANouvelle, cible, AAncienne != 0 ? anciennes.front() : 0);
                        complete = affectables == cible;
                        // Without partial assignment a resource free on some of the weeks only
                        // takes over none of them: the old one is not taken away where nothing
                        // replaces it, and the course tells it was not changed.
                        if (!complete && !AAffectationPartielle)
                            Refuser<TResultatBaseModificationElementImpossible>();
                    }
                    TypeDomaine semaines = ADomaineTraitement & reference & affectables;
                    if (AAncienne != 0) {
                        if (anciennes.empty())
                            return;
                        semaines = semaines & base.XiRelationCours()->Get(anciennes.front()).DomaineRelation;
                        SoustraireRessource(c, AAncienne, semaines, ADomaineTraitement, anciennes.front(), ANouvelle != 0);
                    }
                    if (ANouvelle == 0 && base.XiRelationCours()->NombreRelationsDuCours(c) == 0)
                        Refuser<TResultatBaseModificationElementImpossible>(); // the last resource stays
                    if (ANouvelle != 0)
                        AjouterRessource(c, ANouvelle, semaines, AAffectationPartielle);
                });
            } catch (Exception& e) {
                ACollecteur.TraiterException(e, c, AOption); // raises itself under OOT_AnnulerSiErreur
            }
        }
    }
    // The courses split or emptied on the way are merged back now, and each course ends in one.
    std::set<uint32_t> destinations;
    ADest.clear();
    for (uint32_t c : ACours)
        destinations.insert(CompacterCours(*this, c));
    ADest.assign(destinations.begin(), destinations.end());
}

IPtr<IResultat> TServiceCours::RemplacerRessourcesPourTableau(const TTableauNumeros& ATableauCoursSource,
                                                              TTableauNumeros& ATableauCoursDest, uint32_t ANumeroAncienneRessource,
                                                              const TTableauNumeros& ATableauNouvellesRessources,
                                                              const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle,
                                                              TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    ATableauCoursDest.clear();
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(TypeGenreOperationTableau::Modification, cours);
    if (ATableauNouvellesRessources.empty()) {
        PasseRemplacement(ATableauCoursSource, ANumeroAncienneRessource, 0, ADomaineTraitement, AAffectationPartielle,
                          *collecteur, AOption, ATableauCoursDest);
    } else {
        // Each pass works on the courses as the previous one left them.
        for (uint32_t nouvelle : ATableauNouvellesRessources) {
            ATableauCoursDest.clear();
            try {
                PasseRemplacement(ATableauCoursSource, ANumeroAncienneRessource, nouvelle, ADomaineTraitement,
                                  AAffectationPartielle, *collecteur, AOption, ATableauCoursDest);
                collecteur->AjouterSucces(nouvelle);
            } catch (EResultat& e) {
                // The collector itself, raised by a course under OOT_AnnulerSiErreur, goes on.
                if (e.GetResultat().get() == Supports<IResultat>(collecteur).get())
                    throw;
                collecteur->TraiterException(e, nouvelle, AOption);
            } catch (Exception& e) {
                collecteur->TraiterException(e, nouvelle, AOption);
            }
        }
    }
    ATableauCoursDest = cours->EnleverNumerosInexistants(ATableauCoursDest);
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace orv
