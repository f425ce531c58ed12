/*
 * Creates, edits and deletes the calendars of the timetable base while guarding the mark of the
 * default one. Creer refuses a second default, Modifier keeps the stored mark whatever the caller
 * passes, and ModifierParDefaut moves it from one record to the other in a single transaction. The
 * array operations run the single-calendar operation on each number.
 */
#include "services/calendrier/ImplServiceCalendrier.h"

#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/calendrier/ResultatsCalendrier.h"
#include "services/cours/OperationCours.h"

#include "business/services/ResultatsServices.h"
#include "data/services/ServicesBase.h"
#include "data/xi/Xi.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"

namespace orv {

namespace {
// Raises the result R as an exception. Callers put no return after it: they count on
// DeclencherException not coming back.
template <class R>
void Refuser()
{
    IPtr<IResultat>(CreerPartage<R>())->DeclencherException();
}
} // namespace

void TServiceCalendrier::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceCalendrier::IID);
}

TXiCalendrier* TServiceCalendrier::Calendriers() const
{
    return FBaseXiOV->XiCalendrier();
}

void TServiceCalendrier::VerifierDroitCalendrier() const
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::AutoriserEditionCalendrier);
}

bool TServiceCalendrier::EstAdministrateur() const
{
    // When this function is set, its answer is final and the users base is not consulted.
    if (FEstAdministrateur)
        return FEstAdministrateur();
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // Without a source of user rights the answer is no, and the null test must stay first since
    // the pointer is used right after it.
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

void TServiceCalendrier::Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                               uint32_t& ANumeroCree)
{
    VerifierDroitCalendrier();
    if (ALibelle.isEmpty())
        Refuser<TResultatBaseContexteIncorrect>();
    // One default calendar at most; the first calendar of a base may be it.
    if (AEstParDefaut && Calendriers()->NombreArticles() > 0 && Calendriers()->NumeroDuCalendrierParDefaut() != 0)
        Refuser<TResultatBaseModificationElementImpossible>();
    // With a model, the new calendar starts as a copy of its record; with 0, from the table's
    // initial values. Copying the default calendar with AEstParDefaut false gives an ordinary
    // calendar, since the mark is overwritten below.
    TypeCalendrier c;
    if (ANumeroModele != 0)
        c = Calendriers()->Get(ANumeroModele);
    else
        Calendriers()->InitialiserArticle(c);
    // The copy must not carry the model's own identity into the creation.
    c.Ident = 0;
    c.Libelle = ALibelle;
    c.EstParDefaut = AEstParDefaut;
    ANumeroCree = Calendriers()->CreerCS(c);
}

void TServiceCalendrier::Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier)
{
    VerifierDroitCalendrier();
    // Read for the two fields the caller may not change here. The rest of the record is replaced
    // by what the caller passes, so it must be complete, not just the fields to alter.
    const TypeCalendrier stocke = Calendriers()->Get(ANumeroCalendrier);
    TypeCalendrier c = ACalendrier;
    c.Ident = stocke.Ident;
    // Keeps ModifierParDefaut the only way to move the mark on an existing calendar.
    c.EstParDefaut = stocke.EstParDefaut;
    Calendriers()->ModifierCS(ANumeroCalendrier, c);
}

void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle)
{
    VerifierDroitCalendrier();
    // The right was checked just above, hence the empty check passed here. A user without it is
    // refused even when the label would not change; with it, an identical label writes nothing.
    ModifierArticleSiDifferent(
        *this, Calendriers(), ANumeroCalendrier, [&](TypeCalendrier& c) { return Changer(c.Libelle, ALibelle); },
        [](const TypeCalendrier&) {}, false);
}

IPtr<IResultat> TServiceCalendrier::ModifierParDefaut(uint32_t ANumeroCalendrier)
{
    if (!EstAdministrateur())
        DeclencherDroitsInsuffisants();
    VerifierDroitCalendrier();
    const uint32_t ancien = Calendriers()->NumeroDuCalendrierParDefaut();
    // Already the default: the result is returned, not raised, so a caller must look at the
    // returned value. An empty one means the change was made.
    if (ancien == ANumeroCalendrier)
        return IPtr<IResultat>(CreerPartage<TResultatBaseAffectationCalendrierParDefaut>());
    // Read before the old default is written. The copy stays good because the two numbers differ
    // once the test above is passed, so the first write touches another record.
    TypeCalendrier nouveau = Calendriers()->Get(ANumeroCalendrier);
    // Both writes or neither, so that the base never has two default calendars nor loses its
    // only one; a base without default calendar simply takes this one.
    ExecuterDansTransaction(*this, true, [&] {
        // 0 means that no calendar is the default yet, so there is no mark to remove.
        if (ancien != 0) {
            TypeCalendrier c = Calendriers()->Get(ancien);
            c.EstParDefaut = false;
            Calendriers()->ModifierCS(ancien, c);
        }
        nouveau.EstParDefaut = true;
        Calendriers()->ModifierCS(ANumeroCalendrier, nouveau);
    });
    return {};
}

IPtr<IResultat> TServiceCalendrier::ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire)
{
    ModifierArticleSiDifferent(
        *this, Calendriers(), ANumeroCalendrier,
        [&](TypeCalendrier& c) { return Changer(c.Proprietaire, ANumeroProprietaire); }, [](const TypeCalendrier&) {},
        false);
    return {};
}

IPtr<IResultat> TServiceCalendrier::ModifierProprietaireTableau(const TNumeros& ATableauCalendriers,
                                                                uint32_t ANumeroProprietaire, TOption AOption)
{
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Calendriers(), Calendriers(),
                                ATableauCalendriers, nullptr, TypeGenreOperationTableau::Modification, AOption,
                                [&](uint32_t n) {
                                    // A refusal handed back as a result is raised here, so that
                                    // the array operation meets it in the same way as one raised
                                    // directly.
                                    if (const IPtr<IResultat> r = ModifierProprietaire(n, ANumeroProprietaire))
                                        r->DeclencherException();
                                    return n;
                                });
}

void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier)
{
    VerifierDroitCalendrier();
    ExecuterDansTransaction(*this, true, [&] {
        // The number is verified first: an unknown calendar would otherwise pass the next test,
        // having no resource attached to it.
        TXi::VerifierReference(Calendriers(), ANumeroCalendrier, false);
        // One resource or one cursus record still naming the calendar is enough to refuse, so the
        // deletion leaves neither pointing at a calendar that is gone.
        if (!FBaseXiOV->XiRessource()->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier).empty() ||
            FBaseXiOV->XiRessourceCursus()->NombreArticlesDeCalendrierNumero(ANumeroCalendrier) > 0)
            Refuser<TResultatBaseElementAffecteAAutreElement>();
        VerifierSupprimable(Calendriers(), ANumeroCalendrier);
        Calendriers()->DetruireCS(ANumeroCalendrier);
    });
}

IPtr<IResultat> TServiceCalendrier::SupprimerTableau(const TNumeros& ATableauCalendriers, TOption AOption)
{
    // The right is asked once, raised rather than collected.
    VerifierDroitCalendrier();
    // With the check made before the loop, a user without the right gets the exception whatever
    // the option, even for an empty list.
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Calendriers(), Calendriers(),
                                ATableauCalendriers, nullptr, TypeGenreOperationTableau::Suppression, AOption,
                                [&](uint32_t n) {
                                    // Each deletion runs in its own transaction, opened by
                                    // Supprimer.
                                    Supprimer(n);
                                    return n;
                                });
}

} // namespace orv
