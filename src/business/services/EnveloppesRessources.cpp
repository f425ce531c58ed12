// The resource wrappers, one line each: the family, the operation, the arguments and the options
// the wrapper fixes (placeholders of ModelesEnveloppes.h).

#include "business/services/EnveloppesRessources.h"

#include "business/services/ModelesEnveloppes.h"
#include "data/acces/StatutRefus.h"
#include "data/base/RefusDoublon.h"
#include "runtime/application/ApplicationOV.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <QSet>

#include <algorithm>

namespace orv {

using namespace famillesservices;
using R = IServiceRessource;
using C = IServiceClasse;
using G = IServiceGroupe;
using O = IServiceOption;
using T = IServiceTD;
using Sa = IServiceSalle;
using P = IServiceProfesseur;

namespace {

// Passed by address as the ATable argument of CreationDansTable, so the base is asked for the
// table only after the creation has succeeded.
const TXi* TableLibellesClasses(TBaseXiOV& ABase)
{
    return ABase.XiLibelleClasse();
}
// The room counterpart of TableLibellesClasses. Both need the same signature, because
// CreationDansTable takes either one through a single function pointer type.
const TXi* TableLibellesSalles(TBaseXiOV& ABase)
{
    return ABase.XiLibelleSalle();
}
// Reads the number under the resource cursor once, as an argument of the overloads that take no
// resource number. From there on the numbered overload works with that value, so the cursor must
// already stand on the intended resource when the wrapper is called.
uint32_t RessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

// Create: the operation's out number (Sortie), or what the look-up or the call raised, or that
// the service gave no number. No cursor moves.
template <class... A>
TStatutOu<uint32_t> Creation(TBaseXiOV& ABase, A&&... AAppel) noexcept
{
    // The function is noexcept, so an exception leaving it would end the program. The handler
    // below catches everything and turns it into a failed status.
    try {
        TContexteAppel c;
        c.Base = &ABase;
        // The creators answer nothing of their own: the new number comes back in Sortie.
        (void)Appeler(c, std::forward<A>(AAppel)...);
        // Returning without an exception is not enough to count as success, since 0 is the mark
        // for "no number". If the call leaves Sortie at 0 the caller gets a failure with the
        // generic text; if it leaves 412, the caller gets 412 as the value.
        if (c.Sortie == 0)
            return TStatutOu<uint32_t>::Echec(services::MsgEchecServiceSansRaison());
        return c.Sortie;
    } catch (...) {
        // The exception has to be taken inside the handler, because std::current_exception gives a
        // null pointer once no exception is being handled.
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}
// Create a label: its number, when the label table holds it; a failure says why (the service's
// reason, or a number the table does not hold). No cursor moves.
template <class... A>
TStatutOu<uint32_t> CreationDansTable(TBaseXiOV& ABase, const TXi* (*ATable)(TBaseXiOV&), A&&... AAppel) noexcept
{
    // The arguments after ATable go to Creation unchanged, so one of them must be the Sortie
    // placeholder. Without it no number would come back and each creation would read as failed.
    TStatutOu<uint32_t> cree = Creation(ABase, std::forward<A>(AAppel)...);
    if (!cree)
        return cree;
    // Reached only with a created number, which makes Valeur valid to read. The table pointer is
    // dereferenced directly, so the accessor passed as ATable must give a non-null table.
    return enveloppes::NumeroCreeDansTable(*ATable(ABase), cree.Valeur());
}

// Call with the kind of refusal: as StatutAppel; a refusal raised for lack of rights answers that
// kind, else a duplicate (another article holds the value) that kind.
template <class... A>
TStatutRefus AppelAvecRefus(TBaseXiOV& ABase, A&&... AAppel) noexcept
{
    // What Appeler returns is dropped here, so a refusal is recognised only when it is raised as
    // an exception. An operation that reports its refusals in a returned result needs one of the
    // helpers that read that result.
    try {
        TContexteAppel c;
        c.Base = &ABase;
        (void)Appeler(c, std::forward<A>(AAppel)...);
        return TStatutRefus();
    } catch (...) {
        // Kept in a variable because the same exception is examined up to three times: for missing
        // rights, for a duplicate, and then for the text of the status.
        const std::exception_ptr e = std::current_exception();
        // The order decides when an exception passes both tests: rights win over duplicate. Aucun
        // does not mean success, since a failure of some other sort also carries it, so a caller
        // must look at the status before the kind.
        const TypeRefus genre = EstRefusPourDroits(e) ? TypeRefus::Droits
                                : EstRefusDoublon(e)  ? TypeRefus::Doublon
                                                      : TypeRefus::Aucun;
        return TStatutRefus(StatutDeException(e, services::MsgEchecServiceSansRaison()), genre);
    }
}

// Why parts made for an array of partitions were refused: the first partition's own refusal (a
// refused article without refused articles under it), rather than the account's general text
// that gathers them; else what StatutDeResultat reads.
TStatut StatutDeRefusDePartition(IResultat* AResultat)
{
    // A null result counts as success, just like a result that is not in error. TableauCreation
    // relies on this when the service answers nothing.
    if (!AResultat || !AResultat->GetEstUneErreur())
        return TStatut::Succes();
    // Takes the first usable refusal in the order of Descendants. With a success, a refusal with a
    // blank message, a refusal that has a refused article under it, and then a plain refusal
    // saying "B", the first three are passed over and the answer is "B".
    for (const IPtr<IResultat>& d : AResultat->Descendants()) {
        if (!d || !d->GetEstUneErreur())
            continue;
        // Held in a local so that begin and end below belong to the same container, which two
        // separate calls to Descendants would not guarantee.
        const IResultats dessous = d->Descendants();
        // True when nothing under d is in error. Null entries and successful ones do not count, so
        // an article with only those below it is still taken as the origin of the refusal.
        const bool feuille = std::none_of(dessous.begin(), dessous.end(),
                                          [](const IPtr<IResultat>& e) { return e && e->GetEstUneErreur(); });
        // A message made only of spaces is empty once trimmed, and the loop then moves on to the
        // next article instead of answering a failure without text.
        if (const QString m = d->GetStrMessage().trimmed(); feuille && !m.isEmpty())
            return TStatut::Echec(m);
    }
    // The result is known to be in error here, but no article gave a text of its own, so the
    // reason is read from the result as a whole.
    return StatutDeResultat(AResultat, services::MsgEchecServiceSansRaison());
}

// Array whose out list of created numbers is emptied first: an empty list calls nothing and
// succeeds; otherwise the failure carries what the call raised, else the first partition's
// refusal of the result.
template <class... A>
TStatut TableauCreation(TBaseXiOV& ABase, const TTableauNumeros& AListe, TTableauNumeros& ACrees, A&&... AAppel) noexcept
{
    // Done before the empty test, so the caller never finds numbers from an earlier call, even
    // when nothing is called. AListe and ACrees must be two different lists, because clearing one
    // shared list would also wipe the partitions to be treated.
    ACrees.clear();
    if (AListe.empty())
        return TStatut::Succes();
    try {
        // The context keeps the address of the caller's list, not a copy, so the list has to stay
        // alive and unchanged until Appeler returns.
        TContexteAppel c{&AListe};
        c.Base = &ABase;
        const IPtr<IResultat> r = Appeler(c, std::forward<A>(AAppel)...);
        // r owns the result while it is read through the raw pointer. ACrees is not emptied again
        // when this answers a failure, so it keeps whatever the service put there for the
        // partitions that were accepted.
        return StatutDeRefusDePartition(r.get());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// The base is managed by students.
bool GestionParEleves(TBaseXiOV& ABase) noexcept
{
    // Settings that cannot be read count as "not managed by students". The three link wrappers at
    // the end then refuse the change, which leaves the links as they are.
    try {
        return ABase.ParametresConfiguration()->FGestionParEleves;
    } catch (...) {
        return false;
    }
}
// The confirmation (if any, when the links follow the students) accepts the change for those
// classes.
bool LiensClassesConfirmes(bool ALiensSelonEleves, const TConfirmationLiensClasses& AConfirmation,
                           const TTableauNumeros& AClasses)
{
    // False only when three things hold together: the links are to follow the students, a
    // confirmation was supplied, and it answers no. Evaluation stops early, so switching the links
    // off never asks, and an empty AConfirmation accepts the change.
    return !(ALiensSelonEleves && AConfirmation && !AConfirmation(AClasses));
}

// A head-count of 0 takes the default of the settings of the base the resource is created in.
uint32_t EffectifParDefaut(const TBaseXiOV& ABase, uint32_t AEffectif, uint32_t (IParametresUtilisateurRessources::*ADefaut)())
{
    // An explicit head-count goes through without the settings being looked up. The cost is that 0
    // cannot be requested as a real value when a default exists.
    if (AEffectif != 0)
        return AEffectif;
    const IPtr<IParametresUtilisateurRessources> p = DonnerParametresUtilisateurRessources(ABase);
    // With a default of 35 in the settings, 0 becomes 35 while 28 stays 28. Without a settings
    // object 0 stays 0. The getter comes as a member pointer, so classes and rooms share this
    // function and differ only in the default they name.
    return p ? ((*p).*ADefaut)() : 0;
}

} // namespace

// The settings are asked of the base passed in, not of some global object. The pointer can be
// tested for null and should be before use, as EffectifParDefaut does.
IPtr<IParametresUtilisateurRessources> DonnerParametresUtilisateurRessources(const TBaseXiOV& ABase)
{
    return ABase.GetObject<IParametresUtilisateurRessources>();
}

// Two sources are combined: the application can impose the tracking whatever the base says, and
// otherwise the base's own setting decides. MettreAJourDomaineModifieViaService uses the answer to
// skip needless calls.
bool SuiviPublicationHTMLActif(TBaseXiOV& ABase)
{
    try {
        // The pointer is tested before the option is read, so a missing application falls through
        // to the base's setting just as an exception does.
        if (TApplicationOV* application = DonnerApplicationOV();
            application && application->GetFonctionnaliteOV().FObligationSuiviPublicationHTML)
            return true;
    } catch (...) {
        // no application object of this edition: the base's setting decides
    }
    // A separate try block, so that a failure while asking the application does not prevent this
    // second source from being read. If this one fails too, the tracking counts as inactive.
    try {
        return ABase.ParametresConfiguration()->FSuiviModificationPageHTML;
    } catch (...) {
        return false;
    }
}

// ---- create
// clang-format off
TStatutOu<uint32_t> CreerClasseViaService(TBaseXiOV& ABase, const QString& c, const QString& n, uint32_t e) { return Creation(ABase, &C::Creer, c, n, EffectifParDefaut(ABase, e, &IParametresUtilisateurRessources::EffectifClasseParDefaut), Sortie); }
// The head-count is passed on as given: 0 stays 0 here, as it does for options and TDs. Only the
// wrappers for classes and rooms replace 0 with a default from the settings.
TStatutOu<uint32_t> CreerGroupe(TBaseXiOV& ABase, const QString& c, const QString& n, uint32_t e) { return Creation(ABase, &G::Creer, c, n, e, Sortie); }
// p and e have the same type, so swapping them would compile without a warning. Their order must
// follow that of O::Creer.
TStatutOu<uint32_t> CreerOptionViaService(TBaseXiOV& ABase, const QString& c, const QString& n, uint32_t p, uint32_t e) { return Creation(ABase, &O::Creer, c, n, p, e, Sortie); }
TStatutOu<uint32_t> CreerProfesseurViaService(TBaseXiOV& ABase, const QString& c, const QString& n, const QString& p, int32_t a) { return Creation(ABase, &P::Creer, c, n, p, a, Sortie); }
// The default is worked out before Creation is entered, so the service receives the final
// head-count and never learns that 0 was asked for.
TStatutOu<uint32_t> CreerSalleViaService(TBaseXiOV& ABase, const QString& c, const QString& n, uint32_t e) { return Creation(ABase, &Sa::Creer, c, n, EffectifParDefaut(ABase, e, &IParametresUtilisateurRessources::EffectifSallesParDefaut), Sortie); }
TStatutOu<uint32_t> CreerTDViaService(TBaseXiOV& ABase, const QString& c, const QString& n, uint32_t p, bool r, uint32_t e) { return Creation(ABase, &T::Creer, c, n, p, r, e, Sortie); }
TStatutOu<uint32_t> DupliquerRessourceViaService(TBaseXiOV& ABase, uint32_t r, uint32_t p) { return Creation(ABase, &R::Dupliquer, r, p, Sortie); }
// The false is fixed here and cannot be chosen by callers. The number goes back only once it has
// been found in the class label table, so a caller can look it up there straight away.
TStatutOu<uint32_t> AjouterLibelleClasseViaService(TBaseXiOV& ABase, uint32_t r, const QString& l) { return CreationDansTable(ABase, TableLibellesClasses, &R::AjouterLibelleClasse, r, l, false, Sortie); }
// Goes through the room service, whereas the class label goes through the general resource
// service. The table function must match the kind of label, or the new number would be searched
// for in the wrong table.
TStatutOu<uint32_t> AjouterLibelleSalleViaService(TBaseXiOV& ABase, uint32_t r, const QString& l) { return CreationDansTable(ABase, TableLibellesSalles, &Sa::AjouterLibelleSalle, r, l, false, Sortie); }
// t and r each appear twice on purpose. The first pair lets TableauCreation test for an empty list
// and clear the output; the second pair is what the service receives. Both are references, so the
// service fills the list that has just been cleared.
TStatut CreerOptionsPourPartitionsViaService(TBaseXiOV& ABase, const QString& c, const QString& n, const TTableauNumeros& t, uint32_t e, TTableauNumeros& r) { return TableauCreation(ABase, t, r, &O::CreerPourTableauPartition, c, n, t, e, KContinuer, r); }
TStatut CreerTDsPourPartitionsViaService(TBaseXiOV& ABase, const QString& c, const QString& n, const TTableauNumeros& t, bool l, uint32_t e, TTableauNumeros& r) { return TableauCreation(ABase, t, r, &T::CreerPourTableauPartition, c, n, t, l, e, KContinuer, r); }
// clang-format on

// ---- call with the kind of refusal
// clang-format off
TStatutRefus ModifierNomRessourceViaService(TBaseXiOV& ABase, uint32_t r, const QString& n) { return AppelAvecRefus(ABase, &R::ModifierNom, r, n); }
// Delegates to the numbered version, so the kind of refusal reaches the caller here too.
TStatutRefus ModifierNomRessourceCouranteViaService(TBaseXiOV& ABase, const QString& n) { return ModifierNomRessourceViaService(ABase, RessourceCourante(ABase), n); }
TStatutRefus ModifierCodeRessourceViaService(TBaseXiOV& ABase, uint32_t r, const QString& c) { return AppelAvecRefus(ABase, &R::ModifierCode, r, c); }
TStatutRefus ModifierPublicationViaService(TBaseXiOV& ABase, uint32_t r, bool p) { return AppelAvecRefus(ABase, &R::ModifierPublication, r, p); }
TStatutRefus ModifierPrenomViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return AppelAvecRefus(ABase, &P::ModifierPrenom, r, v); }
TStatutRefus ModifierIdentifiantConnexionViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return AppelAvecRefus(ABase, &R::ModifierIdentifiantConnexion, r, v); }

// ---- call
TStatut ModifierRessourceViaService(TBaseXiOV& ABase, uint32_t r, TypeRessource& v) { return StatutAppel(ABase, &R::Modifier, r, v); }
TStatut ModifierMaxHeuresJourViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &R::ModifierMaxHeuresJour, r, v); }
TStatut ModifierMaxHeuresHebdoViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &R::ModifierMaxHeuresHebdo, r, v); }
TStatut ModifierEffectifSaisiViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &R::ModifierEffectifSaisi, r, v); }
TStatut ModifierHorsEnseignementViaService(TBaseXiOV& ABase, uint32_t r, bool v) { return StatutAppel(ABase, &T::ModifierHorsEnseignement, r, v); }
TStatut ModifierCiviliteViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &P::ModifierCivilite, r, v); }
// The variants on the current resource add only the reading of the cursor. Any change to how the
// call is made belongs in the numbered version, where both forms pick it up.
TStatut ModifierCiviliteRessourceCouranteViaService(TBaseXiOV& ABase, uint32_t v) { return ModifierCiviliteViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierMotDePasseViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierMotDePasse, r, v); }
// The numbered version answers a TStatutRefus, but this one returns a plain TStatut. Callers learn
// whether it failed and why, not whether it was for rights or a duplicate.
TStatut ModifierPrenomRessourceCouranteViaService(TBaseXiOV& ABase, const QString& v) { return ModifierPrenomViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierEmailViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierEmail, r, v); }
TStatut ModifierNomJFViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierNomJF, r, v); }
TStatut ModifierDateViaService(TBaseXiOV& ABase, uint32_t r, TDateTime v) { return StatutAppel(ABase, &P::ModifierDate, r, v); }
TStatut ModifierAdresse1ViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierAdresse1, r, v); }
TStatut ModifierAdresse2ViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierAdresse2, r, v); }
TStatut ModifierAdresse3ViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierAdresse3, r, v); }
TStatut ModifierAdresse4ViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierAdresse4, r, v); }
TStatut ModifierCodePostalViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierCodePostal, r, v); }
TStatut ModifierVilleViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &P::ModifierVille, r, v); }
TStatut ModifierProvinceViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &P::ModifierProvince, r, v); }
TStatut ModifierPaysViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &P::ModifierPays, r, v); }
TStatut ModifierTelephonePortableViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierTelephonePortable, r, v); }
TStatut ModifierTelephonePortableIndicatifViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierTelephonePortableIndicatif, r, v); }
TStatut ModifierTelephoneFixeViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &P::ModifierTelephoneFixe, r, v); }
TStatut ModifierQuotiteServiceViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierQuotiteService, r, v); }
// This overload differs from the previous one only by the missing resource number. Leaving that
// argument out of a call still compiles and changes the current resource instead, a point to watch
// for each pair of this kind below.
TStatut ModifierQuotiteServiceViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteServiceViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierNombreMoisDeTravailViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierNombreMoisDeTravail, r, v); }
TStatut ModifierNombreMoisDeTravailViaService(TBaseXiOV& ABase, int32_t v) { return ModifierNombreMoisDeTravailViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierModeCalculHSViaService(TBaseXiOV& ABase, uint32_t r, TypeModeCalculHS v) { return StatutAppel(ABase, &P::ModifierModeCalculHS, r, v); }
TStatut ModifierModeCalculHSViaService(TBaseXiOV& ABase, TypeModeCalculHS v) { return ModifierModeCalculHSViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierQuotiteMensuelleViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierQuotiteMensuelle, r, v); }
TStatut ModifierQuotiteMensuelleViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteMensuelleViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierQuotiteT1ViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierQuotiteT1, r, v); }
TStatut ModifierQuotiteT1ViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT1ViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierStatutViaService(TBaseXiOV& ABase, uint32_t r, uint32_t s, bool a) { return StatutAppel(ABase, &P::ModifierStatut, r, s, a); }
// s and a keep the same order in both overloads; only the leading resource number is missing here.
TStatut ModifierStatutViaService(TBaseXiOV& ABase, uint32_t s, bool a) { return ModifierStatutViaService(ABase, RessourceCourante(ABase), s, a); }
TStatut ModifierQuotiteT3ViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierQuotiteT3, r, v); }
TStatut ModifierQuotiteT3ViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT3ViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierQuotiteT1MaxHebdoViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierQuotiteT1MaxHebdo, r, v); }
TStatut ModifierQuotiteT1MaxHebdoViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT1MaxHebdoViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierQuotiteT1MaxCycleViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierQuotiteT1MaxCycle, r, v); }
TStatut ModifierQuotiteT1MaxCycleViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT1MaxCycleViaService(ABase, RessourceCourante(ABase), v); }
TStatut ModifierCalendrierRessourceViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &R::ModifierCalendrier, r, v); }
TStatut ModifierNombreSallesViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &Sa::ModifierNombreSalles, r, v); }
TStatut ModifierNombreSallesViaService(TBaseXiOV& ABase, uint32_t v) { return ModifierNombreSallesViaService(ABase, RessourceCourante(ABase), v); }
TStatut SoustraireComposanteViaService(TBaseXiOV& ABase, uint32_t r, uint32_t g) { return StatutAppel(ABase, &G::SoustraireComposante, r, g); }
TStatut ModifierEmailResponsableViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &Sa::ModifierEmailResponsable, r, v); }
TStatut ModifierSiteViaService(TBaseXiOV& ABase, uint32_t r, uint32_t v) { return StatutAppel(ABase, &Sa::ModifierSite, r, v); }
// The empty list is answered here because the call goes through StatutAppel rather than an array
// helper. It succeeds without reaching the service.
TStatut ModifierGroupeDeSalleDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t g) { return t.empty() ? TStatut::Succes() : StatutAppel(ABase, &Sa::ModifierGroupeDeSalleDuTableau, t, g, KContinuer); }
// The counterpart of SoustraireComposanteViaService, with the same argument order: r first, then
// g. Both are plain numbers, so the compiler would not notice them being exchanged.
TStatut AjouterComposanteGroupe(TBaseXiOV& ABase, uint32_t r, uint32_t g) { return StatutAppel(ABase, &G::AjouterComposante, r, g); }
TStatut ModifierAccesLimiteViaService(TBaseXiOV& ABase, uint32_t r, TypeProtectionAcces p, uint32_t u) { return StatutAppel(ABase, &R::ModifierAccesLimite, r, p, u); }
TStatut ModifierAccesLimiteViaService(TBaseXiOV& ABase, TypeProtectionAcces p, uint32_t u) { return ModifierAccesLimiteViaService(ABase, RessourceCourante(ABase), p, u); }
TStatut ModifierIdentifiantViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &R::ModifierIdentifiant, r, v); }
// The service is skipped only when a is true and the tracking is inactive. With a false the call
// is made in every case, and the tracking is not even consulted, since the test stops at a.
TStatut MettreAJourDomaineModifieViaService(TBaseXiOV& ABase, uint32_t r, bool a, const TypeDomaine& d) { return a && !SuiviPublicationHTMLActif(ABase) ? TStatut::Succes() : StatutAppel(ABase, &R::MettreAJourDomaineModifie, r, a, d); }
TStatut AjouterDisponibiliteRessourceViaService(TBaseXiOV& ABase, uint32_t r, uint32_t a, uint32_t b, const TypeDomaine& d, TypeGenreDisponibilite g) { return StatutAppel(ABase, &R::AjouterDisponibilite, r, a, b, d, g); }
TStatut SupprimerDisponibilitesRessourceViaService(TBaseXiOV& ABase, uint32_t r) { return StatutAppel(ABase, &R::SupprimerDisponibilites, r); }
// No test for an empty list is made in this wrapper: t is handed on as it is, unlike in
// ModifierGroupeDeSalleDuTableauViaService.
TStatut SuppressionDisponibiliteTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t) { return StatutAppel(ABase, &R::SuppressionDisponibiliteTableau, t); }
TStatut GenererSallesDuGroupeViaService(TBaseXiOV& ABase, uint32_t g, const TTableauNumeros& t, const TypeDomaine& d) { return StatutAppel(ABase, &Sa::GenererSallesDuGroupe, g, t, d); }
TStatut ModifierJoursParAnMaximumViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierJoursParAnMaximum, r, v); }
TStatut ModifierJoursParSemaineMaximumViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierJoursParSemaineMaximum, r, v); }
TStatut ModifierDemiJoursParSemaineMaximumViaService(TBaseXiOV& ABase, uint32_t r, int32_t v) { return StatutAppel(ABase, &P::ModifierDemiJoursParSemaineMaximum, r, v); }
TStatut ModifierIdentifiantCASViaService(TBaseXiOV& ABase, uint32_t r, const QString& v) { return StatutAppel(ABase, &R::ModifierIdentifiantCAS, r, v); }

// ---- array
TStatutRefus ModifierNomTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, const QString& v) { return StatutCompte(ABase, &t, TypeCompte::Aucun, nullptr, &R::ModifierNomTableau, t, v, KContinuer); }
// Like the change of name just above, this goes through StatutCompte and answers a TStatutRefus,
// so callers can tell the kinds of refusal apart. The other array wrappers below give a plain
// TStatut.
TStatutRefus ModifierCodeTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, const QString& v) { return StatutCompte(ABase, &t, TypeCompte::Aucun, nullptr, &R::ModifierCodeTableau, t, v, KContinuer); }
// t is passed twice, once to the helper and once as the service's own argument. The two must be
// the same list, or the helper would work from a different set of resources than the one being
// changed.
TStatut ModifierMHJDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &R::ModifierMHJDuTableau, t, v, KContinuer); }
TStatut ModifierMHHDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &R::ModifierMHHDuTableau, t, v, KContinuer); }
TStatut ModifierEffectifDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &R::ModifierEffectifDuTableau, t, v, KContinuer); }
TStatut ModifierHorsEnseignementTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, bool v) { return TableauRessources(ABase, t, &T::ModifierHorsEnseignementTableau, t, v, KContinuer); }
TStatut ModifierPublicationTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, bool v) { return TableauRessources(ABase, t, &R::ModifierPublicationTableau, t, v, KContinuer); }
TStatut ModifierCiviliteDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &P::ModifierCiviliteDuTableau, t, v, KContinuer); }
TStatut ModifierMotDePasseDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, const QString& v) { return TableauRessources(ABase, t, &P::ModifierMotDePasseDuTableau, t, v, KContinuer); }
TStatut ModifierApportAnnuelDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, int32_t v) { return TableauRessources(ABase, t, &P::ModifierApportAnnuelDuTableau, t, v, KContinuer); }
TStatut ModifierCalendrierDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &R::ModifierCalendrierDuTableau, t, v, KContinuer); }
// This operation takes no value, so the option follows the list directly. The same shape serves
// the wrappers that erase identifiers.
TStatut AffecterMatieresEnseigneesPourTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t) { return TableauRessources(ABase, t, &P::AffecterMatieresEnseigneesPourTableau, t, KContinuer); }
TStatut ModifierNBSalleDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &Sa::ModifierNBSalleDuTableau, t, v, KContinuer); }
TStatut ModifierSiteDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &Sa::ModifierSiteDuTableau, t, v, KContinuer); }
TStatut ModifierProprioTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &R::ModifierProprioTableau, t, v, KContinuer); }
TStatut ModifierJoursParAnMaximumTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, int32_t v) { return TableauRessources(ABase, t, &P::ModifierJoursParAnMaximumTableau, t, v, KContinuer); }
TStatut ModifierJoursParSemaineMaximumTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, int32_t v) { return TableauRessources(ABase, t, &P::ModifierJoursParSemaineMaximumTableau, t, v, KContinuer); }
TStatut ModifierDemiJoursParSemaineMaximumTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, int32_t v) { return TableauRessources(ABase, t, &P::ModifierDemiJoursParSemaineMaximumTableau, t, v, KContinuer); }
TStatut AjouterDiplomePreferentielTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &P::AjouterDiplomePreferentielTableau, t, v, KContinuer); }
TStatut SupprimerDiplomePreferentielTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, uint32_t v) { return TableauRessources(ABase, t, &P::SupprimerDiplomePreferentielTableau, t, v, KContinuer); }
TStatut EffacerIdentifiantCASTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t) { return TableauRessources(ABase, t, &R::EffacerIdentifiantCASTableau, t, KContinuer); }
TStatut EffacerIdentifiantConnexionTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t) { return TableauRessources(ABase, t, &R::EffacerIdentifiantConnexionTableau, t, KContinuer); }
TStatut EffacerIdentifiantTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t) { return TableauRessources(ABase, t, &R::EffacerIdentifiantTableau, t, KContinuer); }

// ---- result
TStatut SupprimerTousLesLiensViaService(TBaseXiOV& ABase, uint32_t r, bool m) { return StatutAppel(ABase, &R::SupprimerTousLesLiens, r, m, KContinuer); }
TStatut ModifierReceptionSMSViaService(TBaseXiOV& ABase, uint32_t r, bool v) { return StatutAppel(ABase, &P::ModifierReceptionSMS, r, v); }
TStatut ModifierReceptionEMAILViaService(TBaseXiOV& ABase, uint32_t r, bool v) { return StatutAppel(ABase, &P::ModifierReceptionEMAIL, r, v); }
// clang-format on
TStatut SupprimerRessources(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources, TTableauNumeros* ADestination)
{
    if (ATableauRessources.empty())
        return TStatut::Succes();
    try {
        // The service is called directly instead of through a helper, because the result object is
        // needed afterwards to draw the list of failures from it.
        const IPtr<IResultat> r =
            enveloppes::ServiceDe<R>(ABase)->SupprimerTableau(ATableauRessources, KContinuer);
        // On success ADestination is left untouched, not emptied. It should be read only after a
        // failure, or be empty before the call.
        if (!r || !r->GetEstUneErreur())
            return TStatut::Succes();
        // Both conditions are needed: the result may not offer the array interface, and the caller
        // may pass null when the list is of no interest. The assignment replaces the old content,
        // so if 7 is the only failure out of 4, 7 and 9, the list ends up holding just 7.
        if (const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()); t && ADestination)
            *ADestination = t->Echecs();
        // Only a failed status is passed on from here. The result is already known to be in error,
        // so a success read from it must not reach the caller.
        if (TStatut s = StatutDeResultat(r.get(), services::MsgEchecServiceSansRaison()); !s)
            return s;
        // Reached when the result is in error but no failure could be read from it. The generic
        // text keeps the refusal from being reported as a success.
        return TStatut::Echec(services::MsgEchecServiceSansRaison());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}
TStatut ModifierReceptionSMSTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauRessources,
                                              bool AAvecReceptionSMS)
{
    if (ATableauRessources.empty())
        return TStatut::Succes();
    try {
        // The option fixed here is KRetourSucces, not the KContinuer of the other arrays. The
        // overall answer alone therefore does not tell whether each teacher was changed, which is
        // why the children are read below.
        const IPtr<IResultat> r = enveloppes::ServiceDe<P>(ABase)->ModifierReceptionSMSTableau(
            ATableauRessources, AAvecReceptionSMS, KRetourSucces);
        if (!r)
            return TStatut::Succes();
        // The array goes on past a teacher refused and may answer success: each refusal is a
        // child with its reason, and any of them makes the change a failure told with all of them.
        const QString messages = enveloppes::MessagesDesDescendants(r.get());
        // This comes before the overall state is looked at. With three teachers and one refused,
        // the result may say success, yet the one message found is enough to answer a failure.
        if (!messages.isEmpty())
            return TStatut::Echec(messages);
        // No child gave a message, so the state of the result itself decides. This still catches
        // an error that concerns the whole operation.
        return StatutDeResultat(r.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// ---- counts
TStatut AjouterUneDisponibiliteAuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, TypeGenreDisponibilite g,
                                                   const TypeDomaine& d, uint32_t j1, uint32_t j2, uint32_t p1,
                                                   uint32_t p2, TypeReponseMultipleModificationDispo& r)
{
    // j1, j2, p1 and p2 share one type, so only their position tells them apart and they must stay
    // in the order the service method expects. r is a reference, through which the detailed answer
    // can reach the caller beside the status.
    return ReponseModificationDisponibilites(ABase, &R::AjouterUneDisponibiliteAuTableau, t, g, d, j1, j2, p1, p2, r);
}
TStatut EnleverUneDisponibiliteDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& t, TypeGenreDisponibilite g,
                                                   const TypeDomaine& d, uint32_t j1, uint32_t j2, uint32_t p1,
                                                   uint32_t p2, TypeReponseMultipleModificationDispo& r)
{
    // Takes the same arguments in the same order as the adding wrapper and differs only in the
    // service method, so a change to one signature should be carried over to the other.
    return ReponseModificationDisponibilites(ABase, &R::EnleverUneDisponibiliteDuTableau, t, g, d, j1, j2, p1, p2, r);
}

// ---- guarded class links
TStatut ModifierLiensSelonElevesViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool ALiensSelonEleves,
                                           const TConfirmationLiensClasses& AConfirmation)
{
    // Checked before the confirmation, so nobody is asked to approve a change that would be
    // refused anyway.
    if (!GestionParEleves(ABase))
        return TStatut::Echec(services::MsgLiensSansGestionParEleves());
    // The braces build a list of one number, because the confirmation takes a list whether one
    // class or several are concerned.
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, {ANumeroRessource}))
        return TStatut::Echec(services::MsgLiensNonConfirmes());
    return StatutAppel(ABase, &C::ModifierLiensSelonEleves, ANumeroRessource, ALiensSelonEleves);
}
TStatut ModifierLiensSelonElevesDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauClasses,
                                                    bool ALiensSelonEleves,
                                                    const TConfirmationLiensClasses& AConfirmation)
{
    // Tested before the empty list, so a base not managed by students answers a failure even when
    // there are no classes to change.
    if (!GestionParEleves(ABase))
        return TStatut::Echec(services::MsgLiensSansGestionParEleves());
    // Placed before the confirmation, so an empty selection succeeds without a question being put
    // for no class at all.
    if (ATableauClasses.empty())
        return TStatut::Succes();
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, ATableauClasses))
        return TStatut::Echec(services::MsgLiensNonConfirmes());
    // Every class in the list gets the same ALiensSelonEleves. The confirmation was given once for
    // the whole list, so it must be this same list that is sent.
    return TableauRessources(ABase, ATableauClasses, &C::ModifierLiensSelonElevesDuTableau, ATableauClasses,
                             ALiensSelonEleves, KContinuer);
}
TStatut ModifierLiensAutresClassesViaService(TBaseXiOV& ABase, bool ALiensSelonEleves,
                                             const TConfirmationLiensClasses& AConfirmation)
{
    if (!GestionParEleves(ABase))
        return TStatut::Echec(services::MsgLiensSansGestionParEleves());
    // No class numbers are given to this function, so the confirmation receives an empty list. A
    // callback used here must accept that and not take it to mean that nothing will change.
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, {}))
        return TStatut::Echec(services::MsgLiensNonConfirmes());
    // Only the flag is sent, without any class number, so the choice of the classes concerned is
    // left to the service.
    return StatutAppel(ABase, &C::ModifierLiensAutresClasses, ALiensSelonEleves);
}

} // namespace orv
