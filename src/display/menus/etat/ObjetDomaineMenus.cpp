/*
 * Drives the panel of week rows from one context per pass: Executer shows or hides it, settles the
 * T1 mode, lays out three or four rows, enables them, places the focus, then refreshes weeks and
 * masks. MettreAJourModeT1 runs before Rangs takes the row pointers, since it can have the rows
 * laid out again; its FT1Cycle and FT1Semaine then decide which rows are enabled and what
 * Recharger writes. DomaineAChanger carries a pending reload between passes, and DomaineEnEdition
 * keeps a reload from overwriting the row under edit. TimerExceptionTimer ends the edit of a
 * display row left empty.
 */
#include "display/menus/etat/ObjetDomaineMenus.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QTimer>

namespace orv {

namespace {

// The widget's texts, with their French fall-back.
QString TexteLegendeCFA()
{
    return TxtOuDefaut(u"MFicheCFALegendeObjetDomaine",
                       QStringLiteral("Semaines où l'enseignant dépasse ses maxima T1 par cycle et par semaine"));
}
QString TexteLegende()
{
    return TxtOuDefaut(u"MFicheLegendeObjetDomaine",
                       QStringLiteral("Période active, semaines des cours et semaines de traitement"));
}
QString TexteT1Cycle()
{
    return TxtOuDefaut(u"EcrMenusT1MaxCycle", QStringLiteral("T1 max. cycle"));
}
QString TexteT1Semaine()
{
    return TxtOuDefaut(u"EcrMenusT1MaxSemaine", QStringLiteral("T1 max. semaine"));
}
QString TexteTraitement()
{
    return TxtOuDefaut(u"SupConstRessource...4", QStringLiteral("Ressource"));
}
QString TextePeriodeCours()
{
    return TxtOuDefaut(u"SupConstPériode_cours3", QStringLiteral("Période cours"));
}
QString TextePeriodeCoursSeances()
{
    return TxtOuDefaut(u"SupConstPeriodeCours", QStringLiteral("Période / nb séances"));
}

// The mode depends on the list and the display, not on how many teachers are selected: with two
// selected it stays on, and MettreAJourModeT1 leaves both week sets empty. The D2 values refused
// here include the five that AffichageCours accepts, so those displays keep the ordinary course
// rows.
bool ModeT1Voulu(const TContexteObjetDomaine& C)
{
    const QString& d2 = C.D2;
    return C.ActivationCFA && C.BaseOuverte && C.ContexteRessource && C.Genre == TypeGenreListe::GL_Professeur &&
           !C.AffichageCoursDeRessourceActif && d2 != u"GRILLEOZMNG" && d2 != u"PROGRAMME" &&
           d2 != u"PLANNINGGENERALNG" && d2 != u"PLANNINGRESSNG" && d2 != u"GRILLEINDISPO" &&
           d2 != u"GRILLEINDISPONG" && d2 != u"PLANNINGHEBDONG";
}

// Every mark a row may carry, emptied.
void ViderMarques(TSXSkinCustomDomaine& ARangee, bool AAvecPlacesLibres)
{
    // Neither the row's weeks nor its locked weeks are touched here; callers set those themselves.
    // The mask goes too, which leaves no week of the row to edit.
    ARangee.SetMaskDomaine(DomaineVide);
    ARangee.SetDomaineGrise(DomaineVide);
    ARangee.SetDomaineRonds(DomaineVide);
    ARangee.SetDomaineCroixDures(DomaineVide);
    ARangee.SetDomaineCroixSouples(DomaineVide);
    ARangee.SetDomaineFerie(DomaineVide);
    // Callers ask for this on the course row only.
    if (AAvecPlacesLibres) {
        ARangee.SetDomaineUnePlaceLibreDansSemaineHorsDomaine(DomaineVide);
        ARangee.SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(DomaineVide);
    }
}

TypeDomaine Sans(const TypeDomaine& A, const TypeDomaine& B)
{
    // Bitwise difference: the weeks of A that B does not hold. With A = {2, 3, 4, 5} and B = {5},
    // {2, 3, 4} remains.
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

} // namespace

// The timer is held by reference and must outlive this object. No connection is made here, so its
// timeout has to be routed to TimerExceptionTimer from outside.
TObjetDomaineMenus::TObjetDomaineMenus(QTimer& ATimerException, TParametresObjetDomaineMenus AParametres)
    : FTimerException(ATimerException), FParametres(AParametres)
{
}

TObjetDomaineMenus::TRangs TObjetDomaineMenus::Rangs(TSXSkinObjetDomaine& AObjet) const
{
    // Ranks count from 1, and 0 means no such row. With fewer than three rows the pointers all
    // stay null, which Executer detects through Affichage.
    TRangs r;
    const int32_t nombre = AObjet.NombreDomaines();
    if (nombre < 3)
        return r;
    // The display row first, the processing row last, the potential row only among four.
    r.RangPotentiel = nombre == 4 ? 2 : 0;
    // Three rows give display 1, course 2, processing 3; four give display 1, potential 2, course
    // 3, processing 4.
    r.RangCours = nombre == 4 ? 3 : 2;
    r.RangTraitement = nombre;
    r.Affichage = &AObjet.DonnerDomaine(1);
    r.Potentiel = r.RangPotentiel ? &AObjet.DonnerDomaine(r.RangPotentiel) : nullptr;
    r.Cours = &AObjet.DonnerDomaine(r.RangCours);
    r.Traitement = &AObjet.DonnerDomaine(r.RangTraitement);
    return r;
}

void TObjetDomaineMenus::Libeller(TSXSkinObjetDomaine& AObjet, int32_t ARang, const QString& ATexte, int32_t ACouleur)
{
    // The panel's label list may be shorter than its number of rows, so it is padded with empty
    // texts until the index ARang - 1 exists. ARang must lie between 1 and NombreDomaines().
    QStringList libelles = AObjet.LibelleDomaines();
    while (libelles.size() < AObjet.NombreDomaines())
        libelles << QString();
    libelles[ARang - 1] = ATexte;
    AObjet.SetLibelleDomaines(libelles);
    TSXSkinCustomDomaine& rangee = AObjet.DonnerDomaine(ARang);
    rangee.SetLibelle(ATexte);
    rangee.SetCouleurSelection(ACouleur);
}

void TObjetDomaineMenus::MettreAJourModeT1(TSXSkinObjetDomaine& AObjet, const TContexteObjetDomaine& C)
{
    const bool voulu = ModeT1Voulu(C);
    const bool change = voulu != FModeT1;
    FModeT1 = voulu;
    // Cleared on each pass, so that several selected teachers, an absent TotauxT1 or a failed
    // computation leave both sets empty; Executer then disables the two rows.
    FT1Cycle = DomaineVide;
    FT1Semaine = DomaineVide;
    // A change of mode asks for a reload by itself; the OR keeps a request that a caller has
    // already raised.
    DomaineAChanger = DomaineAChanger || change;
    if (change && FModeT1) {
        AObjet.SetBoutonInfoHint(TexteLegendeCFA());
        // The layout without a potential row comes before the labelling, because the labels below
        // are placed by counting back from the last row.
        if (TObjetDomainePrincipal* principal = C.ObjetPrincipal) {
            principal->InitialiserRangDomaine(false);
            // The first day is the context's, set by the caller.
            principal->InitialiserObjetDomaine(nullptr, false, true, false, C.CouleurDomaine, C.PlacementSurJourFerie);
        }
        if (AObjet.NombreDomaines() >= 3) {
            AObjet.DonnerDomaine(1).SetDomaine(C.DomaineAffichage);
            // The last row takes the cycle limit and the one before it the weekly limit, the same
            // places in which Recharger writes FT1Cycle and FT1Semaine.
            Libeller(AObjet, AObjet.NombreDomaines(), TexteT1Cycle(), FParametres.CouleurT1Cycle);
            Libeller(AObjet, AObjet.NombreDomaines() - 1, TexteT1Semaine(), FParametres.CouleurT1Semaine);
        }
        AObjet.SetAvecCopie(false);
    }
    // Runs on each pass in T1 mode, not just on entry, because another teacher can be selected
    // while the mode stays on. The locals reach the members only when the computation succeeds.
    if (FModeT1 && C.NombreSelection == 1 && C.TotauxT1) {
        TypeDomaine cycle;
        TypeDomaine semaine;
        if (C.TotauxT1(cycle, semaine)) {
            FT1Cycle = cycle;
            FT1Semaine = semaine;
        }
    }
    // Leaving the mode restores labels and colours on the rows as they stand; Executer may lay
    // them out again afterwards if a fourth row is needed.
    if (change && !FModeT1) {
        AObjet.SetBoutonInfoHint(TexteLegende());
        if (AObjet.NombreDomaines() >= 3) {
            Libeller(AObjet, AObjet.NombreDomaines(), TexteTraitement(), FParametres.CouleurTraitement);
            Libeller(AObjet, AObjet.NombreDomaines() - 1, TextePeriodeCours(), FParametres.CouleurCours);
        }
        AObjet.SetAvecCopie(true);
    }
}

bool TObjetDomaineMenus::AffichageCours(const TContexteObjetDomaine& C) const
{
    const QString& d2 = C.D2;
    return C.ContexteCours || d2 == u"GRILLEOZMNG" || C.AffichageCoursDeRessourceActif || d2 == u"PROGRAMME" ||
           C.D1 == u"DEMANDE" || d2 == u"PLANNINGGENERALNG" || d2 == u"PLANNINGHEBDONG" || d2 == u"PLANNINGRESSNG";
}

bool TObjetDomaineMenus::ContenuCours(const TContexteObjetDomaine& C, bool AFicheActive) const
{
    // Selected service rows are enough on their own here, even with no active sheet and no course.
    const bool services = C.AffichageServicesActif && C.LignesServicesSelectionnees;
    return ((AFicheActive || C.NbCours > 0) && AffichageCours(C)) || services;
}

void TObjetDomaineMenus::Executer(TSXSkinObjetDomaine* AObjet, const TContexteObjetDomaine& C)
{
    if (!AObjet)
        return;
    // Kept for TimerExceptionTimer, which receives no context: it needs the widget and the weeks
    // to put back.
    FObjet = AObjet;
    FDomaineAffichage = C.DomaineAffichage;
    // This return leaves DomaineAChanger as it is, so a reload requested while the panel is hidden
    // stays pending for a later pass.
    if (!C.BaseOuverte || AObjet->ItemIndexCalendriers() == -1) {
        AObjet->setVisible(false);
        return;
    }
    AObjet->setVisible(true);
    const TypeDomaine& verrou = C.DomaineVerrouillage;
    MettreAJourModeT1(*AObjet, C);
    const bool ficheActive = C.ContientCoursBase && !C.SelectionPartielle;
    if (!C.PremierJour.isEmpty())
        AObjet->SetPremierJourTexte(C.PremierJour);
    const TypeEditabiliteCours& e = C.Editabilite;
    const bool avecPotentiel = e.NombreAvecPotentiel > 0;
    // The number of rows is changed only when it disagrees with the sheet: three rows and
    // NombreAvecPotentiel = 1 give false against true, so a fourth is laid out. T1 mode is left
    // out because it works without the potential row.
    if (!FModeT1 && (AObjet->NombreDomaines() == 4) != avecPotentiel) {
        if (TObjetDomainePrincipal* principal = C.ObjetPrincipal) {
            principal->InitialiserRangDomaine(avecPotentiel);
            principal->InitialiserObjetDomaine(nullptr, avecPotentiel, e.NombreAvecDomaineCours > 0,
                                               e.NombreAvecEditeurSessions > 0, C.CouleurDomaine,
                                               C.PlacementSurJourFerie);
        }
        if (AObjet->NombreDomaines() >= 1)
            AObjet->DonnerDomaine(1).SetDomaine(C.DomaineAffichage);
    }
    // Taken only now, since both steps above can change the number of rows and with it the ranks.
    TRangs r = Rangs(*AObjet);
    if (!r.Affichage)
        return;
    const bool editabiliteChangee = EditabilitesDifferentes(e, FSauveEditabilite);
    if (editabiliteChangee) {
        r.Cours->SetEditionValeur(e.NombreAvecEditeurSessions > 0);
        r.Cours->SetEditionDomaine(true);
        // The label is chosen from EditionValeur, so it must come after SetEditionValeur.
        r.Cours->SetLibelle(r.Cours->EditionValeur() ? TextePeriodeCoursSeances() : TextePeriodeCours());
        r.Cours->SetLeftDomaine(AObjet->LeftDomaines());
    }
    // The enabled states are noted before being recomputed; the focus moves only if one of them
    // differs afterwards. A null potential row counts as disabled.
    const bool avantAffichage = r.Affichage->isEnabled();
    const bool avantPotentiel = r.Potentiel && r.Potentiel->isEnabled();
    const bool avantCours = r.Cours->isEnabled();
    const bool avantTraitement = r.Traitement->isEnabled();

    AObjet->SetBoutonCalendrier2Enabled(true);
    r.Affichage->setEnabled(true);
    // In T1 mode the course row is enabled only if some week exceeds the weekly limit. Otherwise
    // it needs an active sheet or at least one course, plus a display of courses or selected
    // service rows.
    const bool coursActif = FModeT1 ? !FT1Semaine.EstVide()
                                    : (ficheActive || C.NbCours > 0) &&
                                          (AffichageCours(C) || (C.AffichageServicesActif && C.LignesServicesSelectionnees));
    r.Cours->setEnabled(coursActif);
    r.Cours->SetEditionValeur(!FModeT1 && coursActif);
    if (r.Potentiel)
        r.Potentiel->setEnabled(coursActif);
    // Outside T1 mode the selected rows must all lie outside the first list: two selected with
    // none in the first enables the row, two with one in the first disables it.
    r.Traitement->setEnabled(FModeT1 ? !FT1Cycle.EstVide()
                                     : coursActif && C.LignesSelectionneesListes > 0 &&
                                           C.LignesSelectionneesPremiereListe == 0);
    if (avantAffichage != r.Affichage->isEnabled() || avantPotentiel != (r.Potentiel && r.Potentiel->isEnabled()) ||
        avantCours != r.Cours->isEnabled() || avantTraitement != r.Traitement->isEnabled()) {
        // The edit focus: the first row the user may change, the display row at most for a
        // user who may only consult.
        const bool modification = C.ModeAcces != 2;
        // Candidates are tried from the bottom row upwards: processing, course, potential, then
        // display. With ModeAcces 2 the first three are passed over, so the focus goes to rank 1.
        int32_t focus = 0;
        if (r.Traitement->isEnabled() && modification)
            focus = r.RangTraitement;
        else if (r.Cours->isEnabled() && modification)
            focus = r.RangCours;
        else if (r.Potentiel && r.Potentiel->isEnabled() && modification)
            focus = r.RangPotentiel;
        else if (r.Affichage->isEnabled())
            focus = 1;
        AObjet->SetItemIndexDomaines(focus);
    }
    if (DomaineAChanger || editabiliteChangee) {
        r.Affichage->SetDomaineFerie(C.SemainesFeriees);
        FSauveEditabilite = e;
        // Only case 0 rewrites the course and potential weeks. While a row is under edit its own
        // weeks are left alone and masks of other rows are emptied; with row 4 under edit nothing
        // is rewritten.
        switch (DomaineEnEdition) {
        case 0:
            Recharger(*AObjet, C, ficheActive);
            break;
        case 1:
            r.Affichage->SetMaskDomaine(DomainePlein);
            r.Affichage->SetDomaineVerrouille(verrou);
            r.Affichage->SetDomaineGrise(DomaineVide);
            if (r.Potentiel && avecPotentiel)
                r.Potentiel->SetMaskDomaine(DomaineVide);
            r.Cours->SetMaskDomaine(DomaineVide);
            r.Traitement->SetMaskDomaine(DomaineVide);
            r.Traitement->SetDomaine(DomaineVide);
            // An emptied display row comes back by itself unless the user enters weeks.
            if (r.Affichage->Domaine().EstVide()) {
                // Started only when idle: starting an active QTimer again would restart the wait,
                // and frequent passes could then put off the return indefinitely.
                if (!FTimerException.isActive()) {
                    FTimerException.setInterval(FParametres.DelaiRetourAffichageMs);
                    FTimerException.start();
                }
            } else {
                FTimerException.stop();
            }
            break;
        case 2:
            r.Affichage->SetMaskDomaine(DomaineVide);
            // With no course carrying weeks the row is disabled as a whole instead of having its
            // mask emptied.
            if (e.NombreAvecDomaineCours == 0)
                r.Cours->setEnabled(false);
            else
                r.Cours->SetMaskDomaine(DomaineVide);
            r.Traitement->SetMaskDomaine(DomaineVide);
            r.Traitement->SetDomaine(DomaineVide);
            break;
        case 3:
            r.Affichage->SetMaskDomaine(DomaineVide);
            r.Traitement->SetMaskDomaine(DomaineVide);
            r.Traitement->SetDomaine(DomaineVide);
            break;
        default:
            break;
        }
    }
    DomaineAChanger = false;
    r.Affichage->SetCouleurSelection(C.CouleurDomaine);
}

void TObjetDomaineMenus::Recharger(TSXSkinObjetDomaine& AObjet, const TContexteObjetDomaine& C, bool AFicheActive)
{
    // The display, course and processing pointers are used unchecked: Executer has already
    // returned if there are fewer than three rows. Only the potential row may be null.
    const TRangs r = Rangs(AObjet);
    const TypeDomaine& verrou = C.DomaineVerrouillage;
    const TypeEditabiliteCours& e = C.Editabilite;
    r.Affichage->SetMaskDomaine(DomainePlein);
    r.Affichage->SetDomaineVerrouille(verrou);
    r.Affichage->SetDomaineGrise(DomaineVide);
    // T1 weeks are for display only, so masks, marks and locks are all emptied, and the return
    // keeps the sheet's values from replacing them.
    if (FModeT1) {
        r.Traitement->SetDomaine(FT1Cycle);
        ViderMarques(*r.Traitement, false);
        r.Traitement->SetDomaineVerrouille(DomaineVide);
        r.Cours->SetDomaine(FT1Semaine);
        ViderMarques(*r.Cours, true);
        r.Cours->SetDomaineVerrouille(DomaineVide);
        return;
    }
    for (TSXSkinCustomDomaine* rangee : {r.Potentiel, r.Cours, r.Traitement})
        if (rangee)
            rangee->SetDomaineVerrouille(verrou);
    r.Traitement->SetCouleurSelection(FParametres.CouleurTraitement);
    // With no course content the course and potential rows are emptied, so weeks from an earlier
    // selection do not linger.
    if (!ContenuCours(C, AFicheActive)) {
        if (r.Potentiel) {
            r.Potentiel->SetDomaine(DomaineVide);
            ViderMarques(*r.Potentiel, false);
        }
        r.Cours->SetDomaine(DomaineVide);
        ViderMarques(*r.Cours, true);
        r.Traitement->SetDomaineCroixSouples(DomaineVide);
        r.Traitement->SetDomaineGrise(DomaineVide);
        return;
    }
    r.Cours->SetDomaine(e.CumulDomaineCours);
    r.Cours->SetValeur(e.ValeurNbSessions);
    if (C.NbCours == 1 && C.UnCoursPlace && !C.EnDiagDrag) {
        r.Cours->SetCouleurPoliceFerie(FParametres.CouleurPoliceFerieCours);
        r.Cours->SetDomaineFerie(C.FeriesCoursPlace);
        if (r.Potentiel)
            r.Potentiel->SetDomaineFerie(DomaineVide);
    }
    if (r.Potentiel)
        r.Potentiel->SetDomaine(e.CumulDomainePotentiel);
    // Only weeks actually present in the row turn grey: a difference of {4, 9} against a cumulated
    // set of {2, 3, 4} greys week 4 alone.
    r.Cours->SetDomaineGrise(e.DifferenceDomainesCours & e.CumulDomaineCours);
    if (r.Potentiel)
        r.Potentiel->SetDomaineGrise(e.DifferenceDomainesPotentiels & e.CumulDomainePotentiel);
    // Consultation comes before the active-sheet test, so it wins even when a sheet is active: the
    // count is held between 0 and 0 and no week can be edited.
    if (C.ModeAcces == 2) {
        if (r.Potentiel)
            r.Potentiel->SetMaskDomaine(DomaineVide);
        r.Cours->SetValeurMinimale(0);
        r.Cours->SetValeurMaximale(0);
        r.Cours->SetMaskDomaine(DomaineVide);
        r.Traitement->SetMaskDomaine(DomaineVide);
    } else if (AFicheActive) {
        if (r.Potentiel)
            r.Potentiel->SetMaskDomaine(e.DomainePotentielEditable);
        // Locked weeks are taken out of the editable ones: {2, 3, 4, 5} with week 5 locked gives
        // the mask {2, 3, 4}.
        r.Cours->SetMaskDomaine(e.NombreAvecDomaineCours > 0 ? Sans(e.DomaineCoursEditable, verrou) : DomaineVide);
        if (e.NombreAvecEditeurSessions > 0) {
            r.Cours->SetValeurMinimale(int32_t(e.MinimumNbSessions));
            // -1 stands for no upper bound and is used when there is no parent course.
            r.Cours->SetValeurMaximale(C.NbCoursPeres >= 1 ? int32_t(e.MaximumNbSessions) : -1);
        }
    } else {
        r.Cours->SetValeurMinimale(0);
        r.Cours->SetValeurMaximale(0);
    }
}

void TObjetDomaineMenus::TimerExceptionTimer()
{
    // FObjet is a QPointer and becomes null if the widget is destroyed during the wait. The weeks
    // restored are those of the last Executer call.
    if (FObjet && FObjet->NombreDomaines() >= 1)
        FObjet->DonnerDomaine(1).SetDomaine(FDomaineAffichage);
    // Ending the edit sends the next reload through Recharger again.
    DomaineEnEdition = 0;
    // A QTimer repeats unless set to single shot, so it is stopped here.
    FTimerException.stop();
}

} // namespace orv
