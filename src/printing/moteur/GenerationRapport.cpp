// The generation of a report's pages: every source through every printable, block after block,
// page after page.
//
// A page is registered with the target's documents as soon as the printable that printed it
// hands over to the next one (so that it joins that printable's document), but it is framed
// (header, footer, copies for cutting) once, when it really ends: when a new page is opened or
// when the generation ends. Printing that goes on on the same page for the next source or the
// next printable draws nothing twice.

#include "printing/moteur/Rapport.h"

#include "printing/moteur/internal/PageRapport.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/ReservationRectsNumeroPage.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"

#include <QScopeGuard>

namespace orv {

void TRapport::Generer(bool AMiseEnPageSeule)
{
    if (AMiseEnPageSeule) {
        NouvellePage(true);
        CalculerZoneImprimable();
        if (!FImprimables.empty())
            FImprimableCourant = FImprimables.front().get();
        CommencerPage();
        FImprimableCourant = nullptr;
        return;
    }
    FReservationRectsNumeroPage->Vider();
    FSauvegardeOrientation = FOptions->Orientation;
    const auto restaurerOrientation = qScopeGuard([this] { FOptions->Orientation = FSauvegardeOrientation; });
    FEtat = TEtatGeneration();
    const auto imprimer = [this](TSourceImprimable* ASource) {
        try {
            if (ImprimerSource(ASource))
                FEtat.ImpressionEffectuee = true;
        } catch (const EAbortImpressionSource&) {
            // The printable abandoned this source: the next one follows. A page opened for it
            // that still holds nothing goes, as the blank page of a source that prints nothing.
            RelacherBlocCourant();
            if (!FPages.empty() && FEtat.PageVierge) {
                SupprimerDernierePage();
                FEtat.PageSupprimee = true;
                FEtat.BlocImprime = true;
                FEtat.PageVierge = false;
            } else if (!FDernierePageTerminee)
                // The page in hand is still open, whatever an earlier printable removed: it is
                // registered and framed as any other.
                FEtat.PageSupprimee = false;
        } catch (...) {
            RelacherBlocCourant();
            throw;
        }
        RelacherBlocCourant();
    };
    if (FSourcesImprimable.empty())
        imprimer(nullptr);
    else
        for (size_t i = 0; i < FSourcesImprimable.size(); ++i)
            imprimer(FSourcesImprimable[i].get());
    if (!FEtat.ImpressionEffectuee)
        throw EExceptionImpressionAucuneDonnee();
    if (!FPages.empty() && !FEtat.PageSupprimee && (!FEtat.PageVierge || FEtat.BlocImprime))
        TerminerPage();
    NumeroterPages();
    FReservationRectsNumeroPage->Vider();
}

void TRapport::RelacherBlocCourant()
{
    if (FEtat.Bloc)
        ReleaseBloc(FEtat.Bloc, false);
}

bool TRapport::ImprimerSource(TSourceImprimable* ASource)
{
    bool resultat = false;
    for (size_t position = 0; position < FImprimables.size(); ++position) {
        TImprimable& imprimable = *FImprimables[position];
        // The page so far belongs to the document of the printable that printed it.
        if (!FPages.empty() && !FEtat.PageSupprimee)
            EnregistrerDernierePage();
        FImprimableCourant = &imprimable;
        imprimable.SetSourceImprimable(ASource);
        imprimable.DebuterImpression();
        try {
            const auto pageSuivante = [this] {
                RelacherBlocCourant();
                FEtat.BlocImprime = false;
                FEtat.PageVierge = true;
                FEtat.BlocRenvois = false;
                TerminerPage();
                NouvellePage(true);
            };
            if (FPages.empty()) {
                // A first page that stays blank is removed like any other.
                FEtat.BlocImprime = false;
                FEtat.PageVierge = true;
                NouvellePage(true);
                CalculerZoneImprimable();
                CommencerPage();
            } else if (!ASource || (position == 0 && ASource->SautPageForcer))
                pageSuivante();
            else if (FEtat.PageSupprimee)
                // The page in hand was finished before the blank one just removed was opened, and
                // the free positions are still those of the removed page, at its top: printing on
                // it would cover what it holds.
                pageSuivante();
            else if (!FEtat.PageVierge && imprimable.GetOrientationCourante() != FOptions->Orientation)
                pageSuivante();
            if (ImprimerBoucle(imprimable))
                resultat = true;
            FEtat.PageSupprimee = !FEtat.BlocImprime && FEtat.PageVierge;
            if (FEtat.PageSupprimee) {
                SupprimerDernierePage();
                RelacherBlocCourant();
                FEtat.BlocImprime = true;
                FEtat.PageVierge = false;
            }
        } catch (...) {
            imprimable.TerminerImpression();
            throw;
        }
        imprimable.TerminerImpression();
    }
    return resultat;
}

bool TRapport::ImprimerBoucle(TImprimable& AImprimable)
{
    bool resultat = false;
    const TOptionsImprimable& options = AImprimable.OptionsExige();
    const TGouttieres* gouttieres = &options.GouttieresBlocs;
    while (AImprimable.ResteAImprimer()) {
        TypePositionnementBloc positionnement = 0;
        QSize taille;
        AImprimable.DonnerDecoupagePage(FEtat.PageVierge, FEtat.BlocRenvois, positionnement, taille);
        if ((positionnement & impIgnorerBloc) && !FEtat.BlocRenvois && !AImprimable.EstEpuise()) {
            FEtat.BlocImprime = false;
            AImprimable.Avancer();
            continue;
        }
        FEtat.Bloc = GetBloc(gouttieres, taille, positionnement & impActionForcerAGauche);
        if (AImprimable.EstEpuise() && FEtat.PageVierge && AImprimable.DoitImprimerRenvois()) {
            if (FEtat.Bloc)
                ReleaseBloc(FEtat.Bloc, true);
            FEtat.BlocRenvois = true;
            AImprimable.DonnerDecoupagePage(FEtat.PageVierge, true, positionnement, taille);
            FEtat.Bloc = GetBloc(gouttieres, taille, positionnement & impActionForcerAGauche);
        } else if (!FEtat.PageVierge && (!FEtat.Bloc || (positionnement & impActionSautPageForcer)))
            PageSuivanteDansLaBoucle(AImprimable, positionnement, taille);
        ReserverBlocOuPageEntiere(AImprimable, positionnement);
        // Only the single action asks for the check, not a set that holds it among others.
        if (positionnement == impActionSautPageSiBlocCoupe && !FEtat.PageVierge &&
            AImprimable.HauteurMinimaleBloc(*FEtat.Bloc) > taille.height()) {
            PageSuivanteDansLaBoucle(AImprimable, positionnement, taille);
            ReserverBlocOuPageEntiere(AImprimable, positionnement);
        }
        if (FEtat.BlocRenvois) {
            AImprimable.ImprimerRenvois(*FEtat.Bloc, !options.EstRenvoisParBloc);
            FEtat.BlocImprime = true;
        } else if (AImprimable.EstEpuise())
            FEtat.BlocImprime = true;
        else {
            FEtat.BlocImprime = false;
            try {
                FEtat.BlocImprime = AImprimable.ImprimerBloc(*FEtat.Bloc, FEtat.PageVierge);
            } catch (const EExceptionImpressionErreur&) {
                // The element cannot be printed: its block stays blank and printing goes on.
            }
            AImprimable.Avancer();
        }
        if (FEtat.BlocImprime) {
            resultat = true;
            // Counted at once: a source abandoned later keeps what it printed.
            FEtat.ImpressionEffectuee = true;
            FEtat.PageVierge = false;
            if (!(positionnement & impActionForcerUtilisationTotalBloc))
                AppliquerBlocAdaptatif(*FEtat.Bloc);
            ReleaseBloc(FEtat.Bloc, false);
        } else
            ReleaseBloc(FEtat.Bloc, true);
    }
    return resultat;
}

void TRapport::ReserverBlocOuPageEntiere(TImprimable& AImprimable, TypePositionnementBloc APositionnement)
{
    const TOptionsImprimable& options = AImprimable.OptionsExige();
    if (!FEtat.Bloc)
        FEtat.Bloc = GetBloc(&options.GouttieresBlocs, DecoupageRegulierDeLaPage(1, 1, &options.GouttieresBlocs),
                             APositionnement & impActionForcerAGauche);
    // On a page whose whole area cannot be lent, nothing can be printed.
    if (!FEtat.Bloc)
        throw EExceptionImpressionImpossibleEspace(QString());
    FEtat.Bloc->Canvas()->Police.Nom = options.Police.Nom;
}

void TRapport::PageSuivanteDansLaBoucle(TImprimable& AImprimable, TypePositionnementBloc& APositionnement,
                                        QSize& ATaille)
{
    RelacherBlocCourant();
    NouvellePage(false);
    FEtat.PageVierge = true;
    FEtat.BlocRenvois = AImprimable.DoitImprimerRenvois();
    AImprimable.DonnerDecoupagePage(FEtat.PageVierge, FEtat.BlocRenvois, APositionnement, ATaille);
    const TGouttieres* gouttieres = &AImprimable.OptionsExige().GouttieresBlocs;
    FEtat.Bloc = GetBloc(gouttieres, ATaille, APositionnement & impActionForcerAGauche);
}

} // namespace orv
