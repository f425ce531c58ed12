/*
 * Answers the calendars page by forwarding each question or change to the part of the program that
 * holds it: rights, visibilities, user settings, main window, calendar service or print catalogue.
 * The world keeps no copy of a calendar or of a setting, so an answer reflects the state at the
 * time of the call. Visibility changes also mark the user's settings as modified. Service changes
 * come back as a status, with MsgEchecSansRaison() standing for a failure without a reason of its
 * own.
 */
#include "app/mondes/parametreslistes/MondeCalendriersProgramme.h"

#include "business/calendriers/Calendriers.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "core/serialisation/StatutResultat.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipal.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "platform/rtl/StatutException.h"
#include "printing/calendriers/SelectionCalendriers.h"
#include "runtime/application/Dialogues.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <QApplication>

namespace orv {

TMondeCalendriersProgramme::TMondeCalendriersProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       TVisibilites* AVisibilites, IPtr<IDefinitionImpression> ACatalogue)
    : THoteEcranProgramme(ABase, AParametres),
      FBase(ABase),
      FParametres(AParametres),
      FVisibilites(AVisibilites),
      FCatalogue(std::move(ACatalogue))
{
}

// Defined here because the header only forward-declares IDefinitionImpression, which FCatalogue
// releases on destruction.
TMondeCalendriersProgramme::~TMondeCalendriersProgramme() = default;

bool TMondeCalendriersProgramme::EditionCalendrierAutorisee()
{
    return DroitUtilisateurAutoriserEditionCalendrier(FBase);
}

bool TMondeCalendriersProgramme::AdministrateurProfilServeur()
{
    // The profile tested is the current server profile, read from the same rights object. Without
    // that object the answer is false.
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

bool TMondeCalendriersProgramme::ImpressionAutorisee()
{
    return DroitUtilisateurImpressionsOuPDF(FBase);
}

bool TMondeCalendriersProgramme::CalendrierVisible(uint32_t ACalendrier)
{
    // Null visibilities mean that nothing is hidden, hence true here, whereas FiltrageActif and
    // ExisteCalendrierMasque answer false in the same case. The three must stay consistent, or the
    // page would announce hidden calendars it cannot name.
    return !FVisibilites || FVisibilites->EstVisible(TypeArticleVisible::Calendrier, ACalendrier);
}

bool TMondeCalendriersProgramme::CalendrierVisibleSelonFiltrage(uint32_t ACalendrier)
{
    return !FVisibilites || FVisibilites->EstVisibleSelonFiltrage(TypeArticleVisible::Calendrier, ACalendrier);
}

bool TMondeCalendriersProgramme::FiltrageActif()
{
    return FVisibilites && FVisibilites->FiltrageActif();
}

bool TMondeCalendriersProgramme::ModifierVisibiliteCalendrier(uint32_t ACalendrier, bool AVisible)
{
    // False covers both the absence of visibilities and a change that ModifierVisibilite did not
    // accept. The settings are then left unmarked.
    if (!FVisibilites || !FVisibilites->ModifierVisibilite(TypeArticleVisible::Calendrier, ACalendrier, AVisible))
        return false;
    // The visibilities belong to the user's settings, so the change has to be flagged there as
    // well as made in FVisibilites.
    FParametres.SetSontModifies(true);
    return true;
}

bool TMondeCalendriersProgramme::ExisteCalendrierMasque()
{
    return FVisibilites && FVisibilites->ExisteInvisible(TypeArticleVisible::Calendrier);
}

void TMondeCalendriersProgramme::RendreTousCalendriersVisibles()
{
    if (!FVisibilites)
        return;
    // Acts on the calendar type alone; the other types of article held in the visibilities are not
    // named here.
    FVisibilites->ModifierVisibiliteTous(TypeArticleVisible::Calendrier, true);
    FParametres.SetSontModifies(true);
}

uint32_t TMondeCalendriersProgramme::CalendrierCourant()
{
    // The settings keep a signed number, the page expects an unsigned one with 0 for none. A
    // stored -1 thus gives 0, not 4294967295, and a stored 3 gives 3.
    const int32_t n = FParametres.NumeroCalendrierCourant();
    return n > 0 ? uint32_t(n) : 0;
}

void TMondeCalendriersProgramme::DefinirCalendrierCourant(uint32_t ACalendrier)
{
    FParametres.SetNumeroCalendrierCourant(int32_t(ACalendrier));
}

bool TMondeCalendriersProgramme::SemainesCalendaires()
{
    return FParametres.AfficherSemainesCalendaires();
}

int32_t TMondeCalendriersProgramme::RangCalendrierFenetrePrincipale()
{
    // The rank is that of the item in the main window's list, not a calendar number. It is -1 as
    // long as the window or its panel does not exist.
    const TEcranPrincipal* ecran = EcranPrincipal();
    const TSXSkinObjetDomaine* panneau = ecran ? ecran->ObjetDomaine() : nullptr;
    return panneau ? panneau->ItemIndexCalendriers() : -1;
}

TStatutOu<uint32_t> TMondeCalendriersProgramme::CreerCalendrier(const QString& ALibelle, uint32_t ANumeroModele)
{
    // The orv:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function. A refusal is returned as it stands, before the table is searched.
    if (TStatut s = orv::CreerCalendrier(FBase, ALibelle, ANumeroModele, false); !s)
        return s;
    // The wrapper leaves the calendar table on the new calendar.
    const uint32_t cree = FBase.XiCalendrier()->NumeroArticleDeLibelle(ALibelle);
    // 0 is the number of no calendar. The creation itself has already succeeded here, so this
    // failure only tells that the new number could not be read back.
    if (cree == 0)
        return TStatutOu<uint32_t>::Echec(QStringLiteral("L'article créé est introuvable."));
    return cree;
}

TStatut TMondeCalendriersProgramme::ModifierLibelleCalendrier(uint32_t ACalendrier, const QString& ALibelle)
{
    // No reason given: MsgEchecSansRaison(), and the page tells its own text alone.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        DonnerServiceCalendrier(FBase.ListeProxies())->ModifierLibelle(ACalendrier, ALibelle);
        return TStatut::Succes();
    });
}

TStatut TMondeCalendriersProgramme::ModifierCalendrierParDefaut(uint32_t ACalendrier)
{
    // No reason given: MsgEchecSansRaison(), and the page tells its own.
    IPtr<IResultat> resultat;
    // Two failures are told apart: the call itself, caught by this status, and the result the
    // service hands back. The result is declared outside the lambda so that it can be examined
    // afterwards.
    const TStatut appel = StatutDeAppel(MsgEchecSansRaison(), [&] {
        resultat = DonnerServiceCalendrier(FBase.ListeProxies())->ModifierParDefaut(ACalendrier);
        return TStatut::Succes();
    });
    if (!appel)
        return appel;
    // Reached only when the call went through, so resultat holds what the service answered.
    return StatutDeResultat(resultat.get(), MsgEchecSansRaison());
}

TStatut TMondeCalendriersProgramme::ModifierCalendrier(uint32_t ACalendrier, const TypeCalendrier& ACalendrierModifie)
{
    return ModifierCalendrierViaService(FBase, ACalendrier, ACalendrierModifie);
}

bool TMondeCalendriersProgramme::SupprimerCalendriers(const std::vector<uint32_t>& ACalendriers)
{
    // The confirmation is asked through the application's dialogs, so the page must not ask its
    // own first.
    return SupprimerCalendriersAvecConfirmation(FBase, DonnerDialoguesApplication(), ACalendriers);
}

// The owner dialog over the calendars: the calendar service takes the owner chosen.
bool TMondeCalendriersProgramme::ModifierProprietaires(const std::vector<uint32_t>& ACalendriers)
{
    if (ACalendriers.empty())
        return false;
    // The dialog's world is built on this one and lives on the stack for the duration of the
    // choice; nothing may keep a reference to it afterwards.
    TMondeFicheProprioBase monde(*this, {});
    return ChoisirProprietaireDesElements(QApplication::activeWindow(), ACalendriers, TypeRessourceProprio::Calendrier,
                                          monde);
}

// The print catalogue's dialog of that path; false when it has none in this version.
bool TMondeCalendriersProgramme::ImprimerEntree(const QStringList& AChemin, const std::vector<uint32_t>& ACalendriers)
{
    // The print dialog reads the calendars to print as its object.
    TSelectionCalendriers selection(ACalendriers);
    // The selection is passed by address and dies on return, so the catalogue's dialog must have
    // finished with it when Imprimer comes back.
    return FCatalogue && FCatalogue->Imprimer(AChemin, &selection);
}

} // namespace orv
