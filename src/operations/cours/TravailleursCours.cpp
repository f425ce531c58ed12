// The table of workers and the frame they share; the property workers are one call each.

#include "operations/cours/TravailleursCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/ModelesEnveloppes.h"
#include "business/textes/ListesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/operations/VerificationsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TypeTableauIndices.h"

namespace orv {

namespace {

using C = TypeColonneCours;
using F = TypeFiltreTravailleur;
using R = TypeReTriTravailleur;
// Fills the unused column places of a row. It is never compared with a sort column, because the
// search stops at the row's number of columns.
constexpr C KSans = C::ColCoursBidon;

// One row per worker, in the order of TypeGenreTravailleur.
constexpr std::array<TypeTravailleurCours, NombreTravailleursCours> KTravailleurs{{
    {"ModifierPonderationCours", F::NonProteges, R::Premier, {C::ColCoursPond, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", true},
    {"ModifierPonderationT2Cours", F::NonProteges, R::Premier, {C::ColCoursPondT2, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", false},
    {"ModifierTypologieCours", F::NonProteges, R::Premier, {C::ColCoursTypologie, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", true},
    {"ModifierSiteCours", F::NonProteges, R::Premier, {C::ColCoursSite, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", true},
    {"ModifierMemoCours", F::NonProteges, R::Premier, {C::ColCoursMemo, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", false},
    {"ModifierEffectifCours", F::Tous, R::Premier, {C::ColCoursEff, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", true},
    {"ModifierAppelObligatoireCours", F::Tous, R::Aucun, {KSans, KSans, KSans}, 0,
     u"SupAffCoursAucunCoursEtreModifie", false},
    {"ModifierRespecterPausesCours", F::Tous, R::Aucun, {KSans, KSans, KSans}, 0,
     u"SupAffCoursAucunCoursEtreModifie", false},
    {"ModifierRegroupementCours", F::Tous, R::Premier, {C::ColCoursRegroupement, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", false},
    {"ModifierDureeCours", F::Tous, R::Toujours, {KSans, KSans, KSans}, 0, u"SupAffCoursAucunCoursEtreModifie",
     false},
    {"ModifierProprietesPlacementCours", F::NonProteges, R::Independants,
     {C::ColCoursFractionnement, C::ColCoursMobile, KSans}, 2, u"SupAffCoursAucunCoursEtreModifie", false},
    {"DepositionnerCours", F::Tous, R::Independants, {C::ColCoursFractionnement, C::ColCoursMobile, C::ColCoursEtat},
     3, u"SupAffCoursAucunCoursPouvoirEtreDepositionne", false},
    {"RendreNonPlacableCours", F::Tous, R::Independants, {C::ColCoursFractionnement, C::ColCoursMobile, KSans}, 2,
     u"SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable", false},
    {"RendrePlacableCours", F::Tous, R::Independants, {C::ColCoursFractionnement, C::ColCoursMobile, KSans}, 2,
     u"SupAffCoursAucunCoursPouvoirEtreRenduPlacable", false},
    {"VerrouillerCours", F::Tous, R::Independants, {C::ColCoursFractionnement, C::ColCoursMobile, C::ColCoursEtat}, 3,
     u"SupAffCoursAucunCoursNePeutEtreVerouille", false},
    {"DeverrouillerCours", F::Tous, R::Independants,
     {C::ColCoursFractionnement, C::ColCoursMobile, C::ColCoursEtat}, 3, u"SupAffCoursAucunCoursPeutEtreDeverouille",
     false},
    {"ModifierNombreSeancesCours", F::NonProteges, R::Premier, {C::ColCoursNbSeance, KSans, KSans}, 1,
     u"SupAffCoursAucunCoursEtreModifie", true},
}};

// Looks only at the first NbColonnes places. That number must therefore match the columns filled
// in the row: too small and a sort column is missed, too large and the filler is compared as well.
bool ColonneDuTravailleur(const TypeTravailleurCours& ATravailleur, TypeColonneCours AColonne)
{
    for (uint8_t i = 0; i < ATravailleur.NbColonnes; ++i)
        if (ATravailleur.Colonnes[i] == AColonne)
            return true;
    return false;
}

TypeTableauIndices VersIndices(const TListeCours& AListe)
{
    TypeTableauIndices t;
    for (uint32_t c : AListe)
        AjouterDoublonDansTableauIndices(c, t);
    return t;
}

} // namespace

// The value of AGenre is used directly as the row index, with no range check, so the enumeration
// and the table must keep the same order and length. The reference stays valid, since the table
// lasts as long as the program.
const TypeTravailleurCours& TravailleurCours(TypeGenreTravailleur AGenre)
{
    return KTravailleurs[size_t(AGenre)];
}

// Tells which sort keys a worker may have disturbed: 2 for the first sort column, 4 for the
// second, 6 for both, 0 for no sort. For example, DepositionnerCours with the list sorted on
// ColCoursMobile then ColCoursEtat gives 2 | 4 = 6.
uint8_t IndicateurTriTravailleur(const TypeTravailleurCours& ATravailleur, TypeColonneCours APremiere,
                                 TypeColonneCours ASeconde)
{
    switch (ATravailleur.ReTri) {
    case R::Aucun:
        return 0;
    // Used by the row that names no column, ModifierDureeCours: the list is sorted again on both
    // keys whatever the current sort is.
    case R::Toujours:
        return 6;
    case R::Premier:
        // The first match ends the search, so this case never gives 6. For ModifierSiteCours,
        // ColCoursSite as first sort column gives 2, as second gives 4, and as neither gives 0.
        if (ColonneDuTravailleur(ATravailleur, APremiere))
            return 2;
        return ColonneDuTravailleur(ATravailleur, ASeconde) ? 4 : 0;
    case R::Independants:
        // Here both columns are tested on their own, so the two bits can add up.
        return uint8_t((ColonneDuTravailleur(ATravailleur, APremiere) ? 2 : 0) |
                       (ColonneDuTravailleur(ATravailleur, ASeconde) ? 4 : 0));
    }
    return 0;
}

// To be called after the service, once the new values are in place. The result tells whether a
// sort was asked for; 0 leaves the list alone.
bool ReTrierSiNecessaire(TContexteOperationsCours& AContexte, const TypeTravailleurCours& ATravailleur,
                         bool AConserverFiche)
{
    const uint8_t indicateur = IndicateurTriTravailleur(ATravailleur, AContexte.Tri.PremiereColonneTri(),
                                                        AContexte.Tri.SecondeColonneTri());
    if (indicateur == 0)
        return false;
    AContexte.Tri.TrierLesCours(indicateur, AConserverFiche);
    return true;
}

TListeCours ListeCoursFiche(const TContexteOperationsCours& AContexte)
{
    // Without a sheet the list is empty, which the callers handle like a sheet with no course.
    return AContexte.Fiche ? ListerCoursFicheSansFilsRedondants(*AContexte.Fiche) : TListeCours{};
}

TListeCours PeresDeListe(TBaseXiOV& ABase, const TListeCours& AListe)
{
    return TableauIndicesVersCardinaux(TCours::CoursPeresDeListeCours(ABase, VersIndices(AListe), false));
}

TListeCours CombinerAvecPeres(TBaseXiOV& ABase, const TListeCours& AListe, const TListeCours& APeres)
{
    // The merge is made in place in this converted copy; the caller's list does not change.
    TypeTableauIndices l = VersIndices(AListe);
    TCours::CombinerListesCours(ABase, l, VersIndices(APeres));
    return TableauIndicesVersCardinaux(l);
}

// The frame of the simple workers: it filters the courses, lets AAppel call the service, then
// reports, sorts and refreshes. AAppel receives the courses to send, a list for the destination
// and the count n, which it must set, since n alone decides between the two messages. The result
// is true when at least one course was changed.
bool ExecuterTravailleurCours(TContexteOperationsCours& AContexte, const TypeTravailleurCours& ATravailleur,
                              const TListeCours& ACours, const TAppelServiceTravailleur& AAppel)
{
    if (ACours.empty())
        return false;
    TBaseXiOV& base = AContexte.Base();
    TGardeCurseur garde{base.XiCours()->_Courant()};
    // The sheet and its parents are read before the service call, so the bilan gets the courses
    // shown when the command began, even if the call changes the base.
    const TListeCours liste = ListeCoursFiche(AContexte);
    const TListeCours peres = PeresDeListe(AContexte.Base(), liste);
    TListeCours envoyes;
    for (uint32_t c : ACours) {
        // Acceder must come before CoursCourantProtege, which takes no number and judges the
        // current course. A course that cannot be reached is dropped like a protected one. Rows
        // with the filter Tous skip both tests and send their courses as given.
        if (ATravailleur.Filtre == F::NonProteges &&
            (!base.XiCours()->_Courant()->Acceder(c) || AContexte.Parametres.CoursCourantProtege()))
            continue;
        envoyes.push_back(c);
    }
    TListeCours destination;
    int32_t n = 0;
    // The call is made even when the filter has left no course; the count then stays at 0 unless
    // AAppel changes it.
    const TStatut statut = AAppel(envoyes, destination, n);
    // The count is tested rather than the status, because a partial refusal can come with a failed
    // status and some changed courses. The bilan compares n with the courses given, not those
    // sent: with 5 given, 2 protected and 3 changed it gets 3 of 5.
    if (n <= 0) {
        // Nothing changed: the service's reason, when it gave one, follows on its own line.
        AContexte.Dialogues.Information(TexteAvecRaison(Txt_(ATravailleur.CleAucunModifie), statut));
        return false;
    }
    (void)ReTrierSiNecessaire(AContexte, ATravailleur);
    // Some courses refused: the count, then why the service refused them, told once.
    AfficherBilanOperationCours(AContexte, CombinerAvecPeres(AContexte.Base(), liste, peres), uint32_t(n), uint32_t(ACours.size()), true,
                                false, statut ? QString() : statut.Message());
    // Only some rows ask for this refresh, and it comes after the sort and the bilan.
    if (ATravailleur.Rafraichir)
        AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    return true;
}

// ---- property workers

bool ModifierPonderationCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t APonderation)
{
    // The weighting works on the processing weeks, read once before the frame starts. The lambda
    // captures by reference, which holds because the frame calls it before it returns.
    const TypeDomaine d = AContexte.Parametres.DomaineTraitement();
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::Ponderation), ACours,
                                    [&](const TListeCours& t, TListeCours& dest, int32_t& n) {
                                        return ModifierPonderationTableauViaService(AContexte.Base(), t, APonderation,
                                                                                    d, dest, n);
                                    });
}

bool ModifierPonderationT2Cours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t APonderation)
{
    const TypeDomaine d = AContexte.Parametres.DomaineTraitement();
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::PonderationT2), ACours,
                                    [&](const TListeCours& t, TListeCours& dest, int32_t& n) {
                                        return ModifierPonderationT2TableauViaService(AContexte.Base(), t,
                                                                                      APonderation, d, dest, n);
                                    });
}

// The weeks come from the caller here, as for the site and the memo, while both weightings read
// the processing weeks themselves.
bool ModifierTypologieCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t ATypologie,
                            const TypeDomaine& ADomaine)
{
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::Typologie), ACours,
                                    [&](const TListeCours& t, TListeCours& dest, int32_t& n) {
                                        return ModifierTypologieTableauViaService(AContexte.Base(), t, ATypologie,
                                                                                  ADomaine, dest, n);
                                    });
}

bool ModifierSiteCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t ASite,
                       const TypeDomaine& ADomaine)
{
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::Site), ACours,
                                    [&](const TListeCours& t, TListeCours& dest, int32_t& n) {
                                        return ModifierSiteTableauViaService(AContexte.Base(), t, ASite, ADomaine,
                                                                             dest, n);
                                    });
}

bool ModifierMemoCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, const QString& AMemo,
                       const TypeDomaine& ADomaine)
{
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::Memo), ACours,
                                    [&](const TListeCours& t, TListeCours& dest, int32_t& n) {
                                        return ModifierMemoTableauViaService(AContexte.Base(), t, AMemo, ADomaine,
                                                                             dest, n);
                                    });
}

// Neither weeks nor a destination list are involved: only the count comes back. The row's filter
// is Tous, so protected courses are sent too and the service decides.
bool ModifierEffectifCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, uint32_t AEffectif)
{
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::Effectif), ACours,
                                    [&](const TListeCours& t, TListeCours&, int32_t& n) {
                                        return ModifierEffectifTableauViaService(AContexte.Base(), t, AEffectif, n);
                                    });
}

bool ModifierRespecterPausesCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, bool ARespecter)
{
    using namespace famillesservices;
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::RespecterPauses), ACours,
                                    [&](const TListeCours& t, TListeCours&, int32_t& n) {
                                        // Calls the service method through StatutCompte, which is
                                        // given the address of n for the count of successes; the
                                        // frame reads that count afterwards.
                                        return StatutCompte(AContexte.Base(), &t, TypeCompte::Succes, &n,
                                                            &IServiceCours::ModifierRespecterPausesTableau, t,
                                                            ARespecter, KRetourSucces);
                                    });
}

bool ModifierRegroupementCours(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                               uint32_t ARegroupement)
{
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::Regroupement), ACours,
                                    [&](const TListeCours& t, TListeCours&, int32_t& n) {
                                        return ModifierRegroupementTableauViaService(AContexte.Base(), t,
                                                                                     ARegroupement, n);
                                    });
}

// Checks the courses before the frame does its work, so that the user sees the reasons for refusal
// in the question itself. The command stops when every course is refused or when the user does not
// confirm; otherwise the whole list goes to the frame.
bool ModifierAppelObligatoireCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, bool AAppelOblig,
                                   bool AConfirmer)
{
    if (ACours.empty())
        return false;
    TBaseXiOV& base = AContexte.Base();
    uint8_t raisons = 0;
    uint32_t refuses = 0;
    {
        // The inner block ends this guard before any dialogue opens and before the frame takes its
        // own.
        TGardeCurseur garde{base.XiCours()->_Courant()};
        // Without time parameters no week counts as closed.
        const TypeDomaine cloture = base.ParametresTemps() ? base.ParametresTemps()->DomaineVerrouillage() : DomaineVide;
        const bool droit = AContexte.Parametres.DroitModificationCours();
        for (uint32_t c : ACours) {
            uint8_t r = 0;
            TypeCours cours;
            // The reasons are separate bits, so one course can have several: protected and without
            // the right gives both. As in the frame, the course must be made current before its
            // protection is read.
            if (!base.XiCours()->_Courant()->Acceder(c) || AContexte.Parametres.CoursCourantProtege())
                r |= KRefusProtege;
            if (!droit)
                r |= KRefusDroit;
            // True when no potential week lies outside the closed ones. Weeks 0110 with 1110
            // closed leave 0000, a refusal; with 0010 closed they leave 0100, and the course
            // passes. A course with no potential week at all also gives 0 and is refused.
            if (base.XiCours()->TryGet(c, cours) && (cours.DomainePotentiel.Masquee() & ~cloture.Masquee()) == 0)
                r |= KRefusPeriodeCloturee;
            // Counts courses, not reasons: a course with three bits adds one. The reasons of all
            // the courses are merged for a single text.
            if (r != 0)
                ++refuses;
            raisons |= r;
        }
    }
    const QString refus = TexteRefusModificationCours(raisons, refuses, uint32_t(ACours.size()));
    // Stops only when every course has a reason. With 2 refused out of 3 the command goes on, and
    // the refusal text then opens the question.
    if (refuses >= ACours.size()) {
        AContexte.Dialogues.Information(refus, Txt_(u"SupEditeModificationImpossible"));
        return false;
    }
    // Without AConfirmer no question is asked, and the partial refusals found above are not shown
    // here.
    if (AConfirmer &&
        AContexte.Dialogues.Confirmation(refus + QStringLiteral("\r\n") +
                                         Txt_(u"SupConstConfirmez-vous_cette_modification_?6")) != 6)
        return false;
    return ExecuterTravailleurCours(AContexte, TravailleurCours(TypeGenreTravailleur::AppelOblig), ACours,
                                    [&](const TListeCours& t, TListeCours&, int32_t& n) {
                                        return ModifierAppelObligTableauViaService(AContexte.Base(), t, AAppelOblig, n);
                                    });
}

// Does not use the frame, because it changes the list of courses and checks each one before the
// call. ACours goes in and out: after a call it holds the destination the service gave, so a
// caller that still needs its selection must keep a copy. The result tells that courses were sent,
// not that the service changed any.
bool ModifierDureeCours(TContexteOperationsCours& AContexte, bool AAutoriseSurIndisp, TListeCours& ACours,
                        uint32_t ADuree, bool AParLeHaut, const TypeDomaine& ADomaine)
{
    if (ACours.empty())
        return false;
    TBaseXiOV& base = AContexte.Base();
    const TypeTravailleurCours& travailleur = TravailleurCours(TypeGenreTravailleur::Duree);
    // Read before the list and the base change, so the bilan starts from the sheet as the user saw
    // it.
    const TListeCours liste = ListeCoursFiche(AContexte);
    const TListeCours peres = PeresDeListe(AContexte.Base(), liste);
    TGardeCurseur garde{base.XiCours()->_Courant()};
    // With a duration other than 0, the children stand in for their parents and the list is then
    // reduced by GarderCoursDansDomaine. With 0 the list stays as given, parents included.
    if (ADuree != 0)
        ACours = AContexte.Tri.GarderCoursDansDomaine(RemplacerCoursPeresParLeursFils(base, ACours));
    // Taken after the replacement, so the bilan counts children: one parent with two children and
    // one simple course make 3, if the domain keeps them all. Courses dropped by the loop below
    // still count in it.
    const uint32_t total = uint32_t(ACours.size());
    TListeCours gardes;
    for (uint32_t c : ACours) {
        TypeCours cours;
        if (!base.XiCours()->TryGet(c, cours))
            continue;
        const bool place = cours.Etat == TypeEtatCours::Impose || cours.Etat == TypeEtatCours::Pose;
        const bool pere = cours.ParenteCours == TypeParenteCours::CoursPere;
        // Parents and placed courses are judged on the weeks they occupy, the others on the weeks
        // they could take. A course with none of these in ADomaine is left out without a message
        // of its own.
        const TypeDomaine semaines = (pere || place) ? cours.DomaineCours : cours.DomainePotentiel;
        if ((semaines & ADomaine).EstVide())
            continue;
        const uint8_t verdict =
            VerifierModificationDureeCours(base, c, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaine);
        // Two verdicts let a course through: fully accepted, and accepted although weeks outside
        // the processed ones are concerned. Any other verdict drops it.
        if (verdict == KVerifOK || verdict == KVerifHorsSemainesTraitees)
            gardes.push_back(c);
    }
    int32_t n = 0;
    bool resultat = false;
    TStatut statut;
    // With no course kept the service is not called: n and resultat keep their initial values, and
    // ACours keeps the list prepared above.
    if (!gardes.empty()) {
        TListeCours destination;
        statut = ModifierDureeTableauViaService(base, gardes, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaine,
                                                destination, n);
        ACours = destination;
        resultat = true;
    }
    // Why the service refused courses, when it did, follows the count or "none changed".
    const QString raison = statut ? QString() : statut.Message();
    // Allowing unavailable slots leads here even with n at 0, so the list is still sorted and the
    // message about no modified course below is not used.
    if (n > 0 || AAutoriseSurIndisp) {
        // The summary reloads the sheet afterwards: the sort need not keep it.
        (void)ReTrierSiNecessaire(AContexte, travailleur, false);
        // With unavailable slots allowed the sheet is left as it is and only the service's
        // refusals are told (the count, then why): the courses the checks or the weeks left out
        // were never sent, so a run the service fully accepted says nothing.
        if (!AAutoriseSurIndisp || !statut)
            AfficherBilanOperationCours(AContexte, CombinerAvecPeres(AContexte.Base(), liste, peres), uint32_t(n), total,
                                        !AAutoriseSurIndisp, false, raison);
    } else {
        // Reached when nothing changed and unavailable slots were not allowed. The reason is added
        // only if there is one, so no empty line follows the text.
        AContexte.Dialogues.Information(raison.isEmpty() ? Txt_(travailleur.CleAucunModifie)
                                                         : Txt_(travailleur.CleAucunModifie) +
                                                               QStringLiteral("\r\n") + raison);
    }
    return resultat;
}

// Works on the courses that CoursPeresDeListeCours returns for the selection, not on the selection
// itself, and so has its own loop instead of the frame. The bilan counts against the courses kept:
// with 5 returned, 4 kept and 3 changed it gets 3 of 4, where the frame would count those it was
// given.
bool ModifierProprietesPlacementCours(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                                      bool AFractionnable, TypeMobiliteCours AMobilite)
{
    if (ACours.empty())
        return false;
    TBaseXiOV& base = AContexte.Base();
    const TypeTravailleurCours& travailleur = TravailleurCours(TypeGenreTravailleur::ProprietesPlacement);
    TGardeCurseur garde{base.XiCours()->_Courant()};
    TListeCours gardes;
    for (uint32_t c : TableauIndicesVersCardinaux(TCours::CoursPeresDeListeCours(base, VersIndices(ACours), true))) {
        // The course is made current first, since the protection test reads the current course;
        // one that cannot be reached is skipped.
        if (!base.XiCours()->_Courant()->Acceder(c) || AContexte.Parametres.CoursCourantProtege())
            continue;
        // Both properties are checked together, so a course that cannot take one of them is not
        // sent for the other either.
        if (AContexte.Parametres.ProprietesPlacementModifiables(c, AFractionnable, AMobilite))
            gardes.push_back(c);
    }
    int32_t n = 0;
    // Called even when no course was kept; a count of 0 then leads to the message below, with the
    // service's reason if it gives one.
    const TStatut statut = ModifierProprietesPlacementTableauViaService(base, gardes, AFractionnable, AMobilite, n);
    if (n <= 0) {
        QString texte = TexteAvecRaison(Txt_(travailleur.CleAucunModifie), statut);
        // This mobility gets one more line, after the reason, which points to the rule to check.
        if (AMobilite == TypeMobiliteCours::Determine)
            texte += QStringLiteral("\r\n") + Txt_(u"SupAffCoursVerifierRegleRendreCoursDetermine");
        AContexte.Dialogues.Information(texte);
        return false;
    }
    (void)ReTrierSiNecessaire(AContexte, travailleur);
    // Some courses refused: the count, then why, told once.
    AfficherBilanOperationCours(AContexte, ListeCoursFiche(AContexte), uint32_t(n), uint32_t(gardes.size()), true,
                                false, statut ? QString() : statut.Message());
    return true;
}

} // namespace orv
