/*
 * Turns a course sheet into a course through the course service, and gives the captions of the
 * sheet's rubrics. The creation gathers the sheet's resources with their weeks, lets an existing
 * template override the sheet's splitting and mobility, then asks the service for an unplaced or a
 * fixed course. Only once a course number comes back are the remaining settings applied to it, and
 * last of all the sheet's unavailabilities and wishes. A refused creation is returned to the
 * caller; refusals of the later steps are not.
 */
#include "operations/fiche/CreationCoursFiche.h"

#include "business/services/EnveloppesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"

namespace orv {

namespace {

// Replaces the records of the genre of the course by one record per run of set places. A record
// the service refuses is left out: the course stays made, with the places it took.
void DefinirDisponibilitesCoursSelonPlaces(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeOccupation& APlaces,
                                           TypeGenreDisponibilite AGenre)
{
    (void)SupprimerDisponibilitesDuGenreViaService(ABase, ANumeroCours, AGenre);
    // An occupation holds 32 places per element. An empty one gives no places, so the old records
    // of the genre are removed and nothing is added.
    const uint32_t nombre = uint32_t(APlaces.size()) * 32;
    uint32_t p = 0;
    while (p < nombre) {
        // The place number is narrowed to 16 bits here, so the occupation has to stay within 65536
        // places.
        if (!TMethodesBitSet::BitIsIncluded(APlaces, uint16_t(p))) {
            ++p;
            continue;
        }
        // With places 3, 4, 5 and 8 set, the first run starts at 3 and stops with p at 6, giving
        // the record 3 to 5; the next gives 8 to 8. The end is p - 1 because p has already passed
        // the run.
        const uint32_t debut = p;
        // The bound is tested before the bit, so a run reaching the last place ends there without
        // reading past the occupation.
        while (p < nombre && TMethodesBitSet::BitIsIncluded(APlaces, uint16_t(p)))
            ++p;
        (void)AjouterDisponibiliteViaService(ABase, ANumeroCours, debut, p - 1, DomainePlein, AGenre);
    }
}

} // namespace

QString LibelleRessourceRubrique(TBaseXiOV& ABase, const TNomsRessources& ANoms, const TRubrique* ARubrique,
                                 bool AAvecAucun, const TLibelleDemande& ALibelleDemande)
{
    if (!ARubrique)
        return {};
    const uint32_t n = ARubrique->NumeroRessource();
    // Subjects and requested rooms return from the switch, so they skip the resource table and the
    // "none" text below, even when AAvecAucun is set.
    switch (ARubrique->GenreRubrique()) {
    case TypeGenreRubrique::RubMatiere:
        return n != 0 ? LibelleMatiere(ABase, n, false, true, false, QStringLiteral("-")) : QString();
    case TypeGenreRubrique::RubSalleDemande:
        // An empty ALibelleDemande, the default argument, tests false and must not be called: the
        // caption is then empty.
        return n != 0 && ALibelleDemande ? ALibelleDemande(n) : QString();
    default: break;
    }
    QString libelle;
    TypeRessource ressource;
    // A heading (number 0) and a resource no longer in the table both leave the caption empty,
    // which leads to the "none" text below.
    if (n != 0 && ABase.XiRessource()->TryGet(n, ressource)) {
        libelle = ANoms.NomRessource(n, true, TypeGenreAffichage::GA_FicheCours);
        TypeRessource groupe;
        if (ARubrique->GenreRubrique() == TypeGenreRubrique::RubSalle && ARubrique->NumeroGroupe != 0
            && ABase.XiRessource()->TryGet(ARubrique->NumeroGroupe, groupe))
            libelle += QStringLiteral(" (") + groupe.Nom + QStringLiteral(")");
    }
    if (AAvecAucun && libelle.isEmpty()) {
        // The French text agrees in gender: feminine for options and rooms, masculine for the
        // other kinds.
        const bool feminin = ARubrique->GenreRubrique() == TypeGenreRubrique::RubOption
                             || ARubrique->GenreRubrique() == TypeGenreRubrique::RubSalle;
        libelle = feminin ? Txt_(u"SupConstAucune1") : Txt_(u"SupConstAucun1");
    }
    return libelle;
}

TStatutOu<uint32_t> CreerCoursSelonFiche(TypeFicheCours& AFiche, const TypeProprietesNouveauCours& AProprietes,
                                         uint32_t ANumeroModele)
{
    // This 0 is a success without a course, not a refusal, so callers have to test the value as
    // well as the status.
    if (!AFiche.ContientAuMoinsUneRessourceValide())
        return 0u;
    TBaseXiOV& base = AFiche.Base();
    TAssociationCardinalDomaine ressources;
    std::vector<std::pair<uint32_t, TypeDomaine>> tableau;
    AFiche.RemplirTableauRessourcesDomaineSelonRubriques(tableau);
    for (const auto& [ressource, domaine] : tableau)
        ressources.AjouterDomaine(ressource, domaine);

    TypeModeleCours modele;
    // A number of 0 or one missing from the table both count as no template; modele is read only
    // when avecModele is true.
    const bool avecModele = ANumeroModele != 0 && base.XiModeleCours()->TryGet(ANumeroModele, modele);
    if (avecModele) {
        // These assignments change the caller's sheet and stay after the return, so a further copy
        // made from the same sheet starts from them.
        AFiche.FractionnementFiche = modele.Fractionnement;
        // Superposable is tested first and wins over CoursMobile: such a template gives a
        // cumulable course even when it is not mobile.
        AFiche.MobiliteFiche = modele.Fractionnement == TypeGenreFractionnement::Superposable ? TypeMobiliteCours::Cumulable
                               : modele.CoursMobile                                          ? TypeMobiliteCours::Mobile
                                                                                             : TypeMobiliteCours::Determine;
        // One session per potential week: a sheet whose potential weeks are 1 to 10 asks for 10
        // sessions.
        AFiche.NombreDeSessionsFiche = int32_t(AFiche.DomainePotentielFiche.NombreSemaines());
    }
    const uint32_t matiere = AFiche.NumeroPremiereMatiere();
    // A negative duration becomes 0 before the conversion; otherwise -1 would turn into
    // 4294967295.
    const uint32_t duree = uint32_t(std::max(0, AFiche.DureeDesCours));
    // The two calls read different weeks of the sheet: the potential weeks with a number of
    // sessions for a mobile or cumulable course, DomaineFiche for a determined one.
    const TStatutOu<uint32_t> cree =
        AFiche.MobiliteFiche != TypeMobiliteCours::Determine
            ? CreerCoursNonPlaceViaService(base, matiere, duree, ressources,
                                           AFiche.FractionnementFiche != TypeGenreFractionnement::NonFractionnable,
                                           AFiche.DomainePotentielFiche, AFiche.NombreDeSessionsFiche,
                                           AFiche.MobiliteFiche == TypeMobiliteCours::Cumulable)
            : CreerCoursViaService(base, matiere, duree, ressources, AFiche.DomaineFiche,
                                   AFiche.FractionnementFiche == TypeGenreFractionnement::SansSuperposition);
    if (!cree)
        return cree;
    const uint32_t cours = cree.Valeur();
    // A later step the service refuses never undoes the creation: the course stays made for the
    // planner to complete, so those refusals are knowingly left unsaid.
    if (avecModele)
        (void)AppliquerModeleCoursViaService(base, cours, ANumeroModele, DomainePlein, true, true);
    else {
        // The typology and weightings handed in are a default the new course takes when it can: a
        // refusal leaves the service's own default on the course made, which the planner sees.
        if (AProprietes.Typologie != 0)
            (void)ModifierTypologieCoursViaService(base, cours, AProprietes.Typologie, DomainePlein);
        // The same weighting goes to both the plain and the T2 setting; 0 means none was given and
        // leaves both alone.
        if (AProprietes.Ponderation != 0) {
            (void)ModifierPonderationCoursViaService(base, cours, AProprietes.Ponderation, DomainePlein);
            (void)ModifierPonderationT2CoursViaService(base, cours, AProprietes.Ponderation, DomainePlein);
        }
        (void)ModifierProtectionViaService(base, cours,
                                           AFiche.NbCoursProteges > 0 ? TypeProtectionAcces::AccesProtege
                                                                      : TypeProtectionAcces::AccesLibre,
                                           AFiche.Contexte().NumeroCopieUtilisateurConnecte());
        // A refusal leaves the new course to place, as a course made without the sheet's state.
        if (AFiche.NbCoursNonPlacables > 0)
            (void)RendreNonPlacableCoursViaService(base, cours);
        // A refused head count leaves the course with the service's own; the course stays made.
        (void)ModifierEffectifCoursViaService(base, cours, AFiche.EffectifDesCours);
    }
    // Done with or without a template, and after it is applied, so the sheet's places replace the
    // records of these two genres that the course holds by then.
    DefinirDisponibilitesCoursSelonPlaces(base, cours, AFiche.DisponibilitesFiche,
                                          TypeGenreDisponibilite::GRDisponibilite);
    DefinirDisponibilitesCoursSelonPlaces(base, cours, AFiche.VoeuxFiche, TypeGenreDisponibilite::GRVoeu);
    return cours;
}

} // namespace orv
