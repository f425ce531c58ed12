/*
 * Decides whether a set of courses can be put under one parent, and turns the reasons against it
 * into text for the user. The check takes the first course as reference, compares each course with
 * it and gathers every reason it meets instead of stopping at the first. A linked child is
 * replaced by its parent for the comparisons of course fields and weeks. The text function then
 * ranks the reasons: the two about parents replace the whole message, and the others become lines
 * under a common heading.
 */
#include "timetable/requetes/RequetesCoursProtectionDemande.h"

#include "runtime/traduction/ResourceString.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "timetable/requetes/Messages.h"
#include "timetable/requetes/VoeuxEtIndispoRequetes.h"
#include "timetable/tables/RelationParenteCours.h"
#include "values/temps/Domaine.h"

#include <set>
#include <vector>

namespace orv {

namespace {

// As sets, two lists of copies compare equal whatever their order and repetitions.
std::set<uint32_t> EnEnsembleDeCopies(const std::vector<uint32_t>& ANumeros)
{
    return std::set<uint32_t>(ANumeros.begin(), ANumeros.end());
}

} // namespace

// Tests the reasons in a fixed order, so the text does not depend on how the set was filled.
QString StrEchecsFusionCours(const TypeEchecsFusionCours& AEchecs)
{
    using E = TypeEchecFusionCours;
    const QString finLigne = QStringLiteral("\r\n");
    // The two reasons about parents each return a single sentence and hide the rest, without
    // heading or line end. Different parents comes first, because children of two parents with no
    // simple course raise both reasons.
    if (AEchecs.Contient(E::EFC_ErreurPereDifferent))
        return LoadResString(Type_EchecFusionCours_RS_EchecSelectionSimplesOUUnPere);
    if (AEchecs.Contient(E::EFC_ErreurMemePere))
        return LoadResString(Type_EchecFusionCours_RS_EchecSelectionMemePere);

    const QString separateur = QStringLiteral(", ");
    QString caracteristiques;
    auto ajouter = [&](const TResourceString& ATexte) { caracteristiques += LoadResString(ATexte) + separateur; };
    if (AEchecs.Contient(E::EFC_ErreurProprietesPlacement))
        ajouter(Type_EchecFusionCours_RS_EchecProprietesPlacement);
    if (AEchecs.Contient(E::EFC_ErreurEtiquette))
        ajouter(Type_EchecFusionCours_RS_EchecEtiquette);
    // Owner and access rights share one label, tested together so that it appears once when both
    // are present.
    if (AEchecs.Contient(E::EFC_ErreurProprietaire) || AEchecs.Contient(E::EFC_ErreurDroitsAcces))
        ajouter(Type_EchecFusionCours_RS_EchecAcces);
    if (AEchecs.Contient(E::EFC_ErreurStatutExportPN))
        ajouter(Type_EchecFusionCours_RS_EchecStatutExportPN);
    if (AEchecs.Contient(E::EFC_ErreurVoeuxIndispos))
        ajouter(Type_EchecFusionCours_RS_EchecVoeuxIndispos);

    QString lignes;
    if (!caracteristiques.isEmpty()) {
        // Each label was added with a separator behind it; the last one is removed before the line
        // is closed.
        caracteristiques.chop(separateur.size());
        lignes += QStringLiteral("- ") + LoadResString(Type_EchecFusionCours_RS_EchecMemesCaracteristiques) +
                  caracteristiques + finLigne;
    }
    if (AEchecs.Contient(E::EFC_ErreurDomaineNonCumulable))
        lignes += QStringLiteral("- ") + LoadResString(Type_EchecFusionCours_RS_EchecPeriodeDisjointe) + finLigne;
    // EFC_OK and EFC_ErreurAutre add no line, and without this test they would yield the heading
    // alone.
    if (lignes.isEmpty())
        return QString();
    return LoadResString(Type_EchecFusionCours_RS_EchecPhraseAmorce) + finLigne + lignes;
}

TRequetesCoursProtectionDemande::TRequetesCoursProtectionDemande(TXiCours* AXiCours,
    TXiProtectionCours* AXiProtectionCours,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiRelationParenteCours* AXiRelationParenteCours,
    TParametresTemps* AParametresTemps,
    TRequetesCours* ARequetesCours,
    TRequetesRessources* ARequetesRessources,
    TXiDisponibiliteCours* AXiDisponibiliteCours,
    TXiDisponibiliteRessource* AXiDisponibiliteRessource)
    : FXiCours(AXiCours),
      FXiProtectionCours(AXiProtectionCours),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiRelationParenteCours(AXiRelationParenteCours),
      FParametresTemps(AParametresTemps),
      FRequetesCours(ARequetesCours),
      FRequetesRessources(ARequetesRessources),
      FXiDisponibiliteCours(AXiDisponibiliteCours),
      FXiDisponibiliteRessource(AXiDisponibiliteRessource)
{
}

uint32_t TRequetesCoursProtectionDemande::LesCoursPeuventEtreRegroupesSousLePere(
    const TEMPLATE_ENSEMBLE<uint32_t>& ATableauCours, TypeEchecsFusionCours& AEchecsFusionCours) const
{
    using E = TypeEchecFusionCours;
    // The caller's set is emptied first, so reasons left from an earlier call do not mix with
    // these.
    AEchecsFusionCours = TypeEchecsFusionCours();
    TypeCours reference;
    // The count is tested before element 0 is read, which keeps an empty set from being indexed.
    // This early return leaves EFC_ErreurAutre as the single reason.
    if (ATableauCours.Count() < 2 || !FXiCours->TryGet(ATableauCours[0], reference)) {
        AEchecsFusionCours.Inclure(E::EFC_ErreurAutre);
        return 0;
    }
    const uint32_t numeroReference = ATableauCours[0];
    const std::set<uint32_t> copiesReference =
        EnEnsembleDeCopies(FXiProtectionCours->NumerosCopiesUtilisateurDeCours(numeroReference));
    const std::set<uint32_t> groupesReference =
        EnEnsembleDeCopies(FXiProtectionCours->NumerosCopiesGroupeUtilisateurDeCours(numeroReference));
    // Builds a new object at each call, filled for one course over the full domain. The result is
    // null when the business layer makes none.
    auto voeuxDe = [this](uint32_t ACours) {
        IPtr<IVoeuxEtIndispo> v = CreerVoeuxEtIndispo(FParametresTemps, FRequetesCours, FRequetesRessources,
                                                      FXiDisponibiliteCours, FXiDisponibiliteRessource);
        if (v)
            v->RemplirVoeuxIndispoCours({ACours}, 0, DomainePlein);
        return v;
    };
    const IPtr<IVoeuxEtIndispo> voeuxReference = voeuxDe(numeroReference);

    uint32_t pere = 0;
    uint64_t semainesCours = 0, semainesPotentielles = 0;
    bool simpleVu = false;
    // The reference goes through the loop too: its weeks must enter the masks, and it may be the
    // one simple course needed.
    for (uint32_t numero : ATableauCours) {
        TypeCours cours;
        if (!FXiCours->TryGet(numero, cours) || cours.Persistance == TypePersistance::epLocale) {
            AEchecsFusionCours.Inclure(E::EFC_ErreurAutre);
            // A skipped course adds neither weeks nor a parent, so the remaining courses are still
            // judged among themselves.
            continue;
        }
        if (cours.ParenteCours != TypeParenteCours::CoursSimple) {
            uint32_t pereFamille = numero;
            if (cours.ParenteCours == TypeParenteCours::CoursFils) {
                // A child whose link is gone stands for itself and names no parent.
                pereFamille = FXiRelationParenteCours->NumeroDuPere(numero);
                if (pereFamille != 0)
                    cours = FXiCours->Get(pereFamille);
            }
            if (pereFamille != 0) {
                // The first parent met is kept and returned, even when a later course names
                // another one.
                if (pere == 0)
                    pere = pereFamille;
                else if (pere != pereFamille)
                    AEchecsFusionCours.Inclure(E::EFC_ErreurPereDifferent);
            }
        }
        // Read after the replacement above: a linked child counts as its parent here, and an
        // unlinked child is still not a simple course.
        if (cours.ParenteCours == TypeParenteCours::CoursSimple)
            simpleVu = true;

        if (cours.CoursMobile != reference.CoursMobile || cours.Fractionnement != reference.Fractionnement)
            AEchecsFusionCours.Inclure(E::EFC_ErreurProprietesPlacement);
        if (cours.NumeroRegroupement != reference.NumeroRegroupement)
            AEchecsFusionCours.Inclure(E::EFC_ErreurEtiquette);
        if (cours.Proprietaire != reference.Proprietaire)
            AEchecsFusionCours.Inclure(E::EFC_ErreurProprietaire);
        if (cours.Protection != reference.Protection ||
            EnEnsembleDeCopies(FXiProtectionCours->NumerosCopiesUtilisateurDeCours(numero)) != copiesReference ||
            EnEnsembleDeCopies(FXiProtectionCours->NumerosCopiesGroupeUtilisateurDeCours(numero)) != groupesReference)
            AEchecsFusionCours.Inclure(E::EFC_ErreurDroitsAcces);
        if (cours.StatusExportationLumerel != reference.StatusExportationLumerel)
            AEchecsFusionCours.Inclure(E::EFC_ErreurStatutExportPN);

        // The reference decides for the whole set; a course whose splitting differs from it has
        // already been reported above.
        if (reference.Fractionnement != TypeGenreFractionnement::Superposable) {
            const uint64_t domaine = cours.DomaineCours.Masquee();
            const uint64_t potentiel = cours.DomainePotentiel.Masquee();
            // The test comes before the merge, otherwise each course would overlap itself. With
            // weeks 1-4 merged, a course on 3-6 meets weeks 3 and 4. Two children of one parent
            // both bring the parent's weeks, so the second overlaps the first.
            if ((domaine & semainesCours) != 0 || (potentiel & semainesPotentielles) != 0)
                AEchecsFusionCours.Inclure(E::EFC_ErreurDomaineNonCumulable);
            semainesCours |= domaine;
            semainesPotentielles |= potentiel;
        }

        // Without an object for the reference there is nothing to compare with, and this reason
        // cannot arise.
        if (voeuxReference) {
            const IPtr<IVoeuxEtIndispo> voeux = voeuxDe(numero);
            if (!voeux || !voeux->IdentiqueA(voeuxReference.get()))
                AEchecsFusionCours.Inclure(E::EFC_ErreurVoeuxIndispos);
        }
    }
    if (!simpleVu)
        AEchecsFusionCours.Inclure(E::EFC_ErreurMemePere);
    // EFC_OK is added to an empty set, so it does not stand beside another reason.
    if (AEchecsFusionCours.EstVide())
        AEchecsFusionCours.Inclure(E::EFC_OK);
    return pere;
}

} // namespace orv
