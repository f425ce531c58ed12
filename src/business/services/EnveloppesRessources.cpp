// The resource wrappers, one line each: the family, the operation, the arguments and the options
// the wrapper fixes (placeholders of ModelesEnveloppes.h).

#include "business/services/EnveloppesRessources.h"

#include "business/services/ModelesEnveloppes.h"
#include "data/base/RefusDoublon.h"
#include "data/acces/Messages.h"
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

TGestionCourant_* CurseurLibellesClasses(TBaseXiOV& ABase)
{
    return ABase.XiLibelleClasse()->_Courant();
}
TGestionCourant_* CurseurLibellesSalles(TBaseXiOV& ABase)
{
    return ABase.XiLibelleSalle()->_Courant();
}
uint32_t RessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

// Makes the new article the current article of the cursor's table; false when it cannot (the
// article missing from the table, no open base).
bool Positionner(TBaseXiOV& ABase, TGestionCourant_* (*ACurseur)(TBaseXiOV&), uint32_t ACree) noexcept
{
    try {
        return ACree != 0 && ACurseur(ABase)->Acceder(ACree);
    } catch (...) {
        return false;
    }
}

// Create: the operation's out number (Sortie), or what the look-up or the call raised, or that
// the service gave no number. No cursor moves.
template <class... A>
TStatutOu<uint32_t> Creation(A&&... AAppel) noexcept
{
    try {
        TContexteAppel c;
        // The creators answer nothing of their own: the new number comes back in Sortie.
        (void)Appeler(c, std::forward<A>(AAppel)...);
        if (c.Sortie == 0)
            return TStatutOu<uint32_t>::Echec(services::MsgEchecServiceSansRaison());
        return c.Sortie;
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}
// Create a label: the new article becomes the current article of the cursor's table; a failure
// says why (the service's reason, or a label made that could not be made current).
template <class... A>
TStatut CreationPositionnee(TBaseXiOV& ABase, TGestionCourant_* (*ACurseur)(TBaseXiOV&), A&&... AAppel) noexcept
{
    TStatutOu<uint32_t> cree = Creation(std::forward<A>(AAppel)...);
    if (!cree)
        return std::move(cree).Statut();
    if (!Positionner(ABase, ACurseur, cree.Valeur()))
        return TStatut::Echec(acces::MsgCreeNonCourant());
    return TStatut::Succes();
}

// Call with flags: as StatutAppel; ARefusPourDroits (when given) says whether what was raised is
// a refusal for lack of rights, ADoublon (when given) whether it is a duplicate (another article
// holds the value).
template <class... A>
TStatut AppelDroits(bool* ARefusPourDroits, bool* ADoublon, A&&... AAppel) noexcept
{
    if (ARefusPourDroits)
        *ARefusPourDroits = false;
    if (ADoublon)
        *ADoublon = false;
    try {
        TContexteAppel c;
        (void)Appeler(c, std::forward<A>(AAppel)...);
        return TStatut::Succes();
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        if (ARefusPourDroits)
            *ARefusPourDroits = EstRefusPourDroits(e);
        if (ADoublon)
            *ADoublon = EstRefusDoublon(e);
        return StatutDeException(e, services::MsgEchecServiceSansRaison());
    }
}

// Why parts made for an array of partitions were refused: the first partition's own refusal (a
// refused article without refused articles under it), rather than the account's general text
// that gathers them; else what StatutDeResultat reads.
TStatut StatutDeRefusDePartition(IResultat* AResultat)
{
    if (!AResultat || !AResultat->GetEstUneErreur())
        return TStatut::Succes();
    for (const IPtr<IResultat>& d : AResultat->Descendants()) {
        if (!d || !d->GetEstUneErreur())
            continue;
        const IResultats dessous = d->Descendants();
        const bool feuille = std::none_of(dessous.begin(), dessous.end(),
                                          [](const IPtr<IResultat>& e) { return e && e->GetEstUneErreur(); });
        if (const QString m = d->GetStrMessage().trimmed(); feuille && !m.isEmpty())
            return TStatut::Echec(m);
    }
    return StatutDeResultat(AResultat, services::MsgEchecServiceSansRaison());
}

// Array whose out list of created numbers is emptied first: an empty list calls nothing and
// succeeds; otherwise the failure carries what the call raised, else the first partition's
// refusal of the result.
template <class... A>
TStatut TableauCreation(const TTableauNumeros& AListe, TTableauNumeros& ACrees, A&&... AAppel) noexcept
{
    ACrees.clear();
    if (AListe.empty())
        return TStatut::Succes();
    try {
        TContexteAppel c{&AListe};
        const IPtr<IResultat> r = Appeler(c, std::forward<A>(AAppel)...);
        return StatutDeRefusDePartition(r.get());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// The base is managed by students.
bool GestionParEleves(TBaseXiOV& ABase) noexcept
{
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
    return !(ALiensSelonEleves && AConfirmation && !AConfirmation(AClasses));
}

uint32_t EffectifParDefaut(uint32_t AEffectif, uint32_t (IParametresUtilisateurRessources::*ADefaut)())
{
    if (AEffectif != 0)
        return AEffectif;
    const IPtr<IParametresUtilisateurRessources> p = DonnerParametresUtilisateurRessources();
    return p ? ((*p).*ADefaut)() : 0;
}

} // namespace

bool SuiviPublicationHTMLActif(TBaseXiOV& ABase)
{
    try {
        if (TApplicationOV* application = DonnerApplicationOV();
            application && application->GetFonctionnaliteOV().FObligationSuiviPublicationHTML)
            return true;
    } catch (...) {
        // no application object of this edition: the base's setting decides
    }
    try {
        return ABase.ParametresConfiguration()->FSuiviModificationPageHTML;
    } catch (...) {
        return false;
    }
}

// ---- create
// clang-format off
TStatutOu<uint32_t> CreerClasseViaService(const QString& c, const QString& n, uint32_t e) { return Creation(&C::Creer, c, n, EffectifParDefaut(e, &IParametresUtilisateurRessources::EffectifClasseParDefaut), Sortie); }
TStatutOu<uint32_t> CreerGroupe(const QString& c, const QString& n, uint32_t e) { return Creation(&G::Creer, c, n, e, Sortie); }
TStatutOu<uint32_t> CreerOptionViaService(const QString& c, const QString& n, uint32_t p, uint32_t e) { return Creation(&O::Creer, c, n, p, e, Sortie); }
TStatutOu<uint32_t> CreerProfesseurViaService(const QString& c, const QString& n, const QString& p, int32_t a) { return Creation(&P::Creer, c, n, p, a, Sortie); }
TStatutOu<uint32_t> CreerSalleViaService(const QString& c, const QString& n, uint32_t e) { return Creation(&Sa::Creer, c, n, EffectifParDefaut(e, &IParametresUtilisateurRessources::EffectifSallesParDefaut), Sortie); }
TStatutOu<uint32_t> CreerTDViaService(const QString& c, const QString& n, uint32_t p, bool r, uint32_t e) { return Creation(&T::Creer, c, n, p, r, e, Sortie); }
TStatutOu<uint32_t> DupliquerRessourceViaService(uint32_t r, uint32_t p) { return Creation(&R::Dupliquer, r, p, Sortie); }
TStatut AjouterLibelleClasseViaService(TBaseXiOV& ABase, uint32_t r, const QString& l) { return CreationPositionnee(ABase, CurseurLibellesClasses, &R::AjouterLibelleClasse, r, l, false, Sortie); }
TStatut AjouterLibelleSalleViaService(TBaseXiOV& ABase, uint32_t r, const QString& l) { return CreationPositionnee(ABase, CurseurLibellesSalles, &Sa::AjouterLibelleSalle, r, l, false, Sortie); }
TStatut CreerOptionsPourPartitionsViaService(const QString& c, const QString& n, const TTableauNumeros& t, uint32_t e, TTableauNumeros& r) { return TableauCreation(t, r, &O::CreerPourTableauPartition, c, n, t, e, KContinuer, r); }
TStatut CreerTDsPourPartitionsViaService(const QString& c, const QString& n, const TTableauNumeros& t, bool l, uint32_t e, TTableauNumeros& r) { return TableauCreation(t, r, &T::CreerPourTableauPartition, c, n, t, l, e, KContinuer, r); }
// clang-format on

// ---- call with rights flag
// clang-format off
TStatut ModifierNomRessourceViaService(uint32_t r, const QString& n, bool* d, bool* x) { return AppelDroits(d, x, &R::ModifierNom, r, n); }
TStatut ModifierNomRessourceCouranteViaService(TBaseXiOV& ABase, const QString& n, bool* d) { return ModifierNomRessourceViaService(RessourceCourante(ABase), n, d); }
TStatut ModifierCodeRessourceViaService(uint32_t r, const QString& c, bool* d, bool* x) { return AppelDroits(d, x, &R::ModifierCode, r, c); }
TStatut ModifierPublicationViaService(uint32_t r, bool p, bool* d) { return AppelDroits(d, nullptr, &R::ModifierPublication, r, p); }
TStatut ModifierPrenomViaService(uint32_t r, const QString& v, bool* x) { return AppelDroits(nullptr, x, &P::ModifierPrenom, r, v); }
TStatut ModifierIdentifiantConnexionViaService(uint32_t r, const QString& v, bool* x) { return AppelDroits(nullptr, x, &R::ModifierIdentifiantConnexion, r, v); }

// ---- call
TStatut ModifierRessourceViaService(uint32_t r, TypeRessource& v) { return StatutAppel(&R::Modifier, r, v); }
TStatut ModifierMaxHeuresJourViaService(uint32_t r, uint32_t v) { return StatutAppel(&R::ModifierMaxHeuresJour, r, v); }
TStatut ModifierMaxHeuresHebdoViaService(uint32_t r, uint32_t v) { return StatutAppel(&R::ModifierMaxHeuresHebdo, r, v); }
TStatut ModifierEffectifSaisiViaService(uint32_t r, uint32_t v) { return StatutAppel(&R::ModifierEffectifSaisi, r, v); }
TStatut ModifierHorsEnseignementViaService(uint32_t r, bool v) { return StatutAppel(&T::ModifierHorsEnseignement, r, v); }
TStatut ModifierCiviliteViaService(uint32_t r, uint32_t v) { return StatutAppel(&P::ModifierCivilite, r, v); }
TStatut ModifierCiviliteRessourceCouranteViaService(TBaseXiOV& ABase, uint32_t v) { return ModifierCiviliteViaService(RessourceCourante(ABase), v); }
TStatut ModifierMotDePasseViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierMotDePasse, r, v); }
TStatut ModifierPrenomRessourceCouranteViaService(TBaseXiOV& ABase, const QString& v) { return ModifierPrenomViaService(RessourceCourante(ABase), v); }
TStatut ModifierEmailViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierEmail, r, v); }
TStatut ModifierNomJFViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierNomJF, r, v); }
TStatut ModifierDateViaService(uint32_t r, TDateTime v) { return StatutAppel(&P::ModifierDate, r, v); }
TStatut ModifierAdresse1ViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierAdresse1, r, v); }
TStatut ModifierAdresse2ViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierAdresse2, r, v); }
TStatut ModifierAdresse3ViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierAdresse3, r, v); }
TStatut ModifierAdresse4ViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierAdresse4, r, v); }
TStatut ModifierCodePostalViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierCodePostal, r, v); }
TStatut ModifierVilleViaService(uint32_t r, uint32_t v) { return StatutAppel(&P::ModifierVille, r, v); }
TStatut ModifierProvinceViaService(uint32_t r, uint32_t v) { return StatutAppel(&P::ModifierProvince, r, v); }
TStatut ModifierPaysViaService(uint32_t r, uint32_t v) { return StatutAppel(&P::ModifierPays, r, v); }
TStatut ModifierTelephonePortableViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierTelephonePortable, r, v); }
TStatut ModifierTelephonePortableIndicatifViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierTelephonePortableIndicatif, r, v); }
TStatut ModifierTelephoneFixeViaService(uint32_t r, const QString& v) { return StatutAppel(&P::ModifierTelephoneFixe, r, v); }
TStatut ModifierQuotiteServiceViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierQuotiteService, r, v); }
TStatut ModifierQuotiteServiceViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteServiceViaService(RessourceCourante(ABase), v); }
TStatut ModifierNombreMoisDeTravailViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierNombreMoisDeTravail, r, v); }
TStatut ModifierNombreMoisDeTravailViaService(TBaseXiOV& ABase, int32_t v) { return ModifierNombreMoisDeTravailViaService(RessourceCourante(ABase), v); }
TStatut ModifierModeCalculHSViaService(uint32_t r, TypeModeCalculHS v) { return StatutAppel(&P::ModifierModeCalculHS, r, v); }
TStatut ModifierModeCalculHSViaService(TBaseXiOV& ABase, TypeModeCalculHS v) { return ModifierModeCalculHSViaService(RessourceCourante(ABase), v); }
TStatut ModifierQuotiteMensuelleViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierQuotiteMensuelle, r, v); }
TStatut ModifierQuotiteMensuelleViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteMensuelleViaService(RessourceCourante(ABase), v); }
TStatut ModifierQuotiteT1ViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierQuotiteT1, r, v); }
TStatut ModifierQuotiteT1ViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT1ViaService(RessourceCourante(ABase), v); }
TStatut ModifierStatutViaService(uint32_t r, uint32_t s, bool a) { return StatutAppel(&P::ModifierStatut, r, s, a); }
TStatut ModifierStatutViaService(TBaseXiOV& ABase, uint32_t s, bool a) { return ModifierStatutViaService(RessourceCourante(ABase), s, a); }
TStatut ModifierQuotiteT3ViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierQuotiteT3, r, v); }
TStatut ModifierQuotiteT3ViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT3ViaService(RessourceCourante(ABase), v); }
TStatut ModifierQuotiteT1MaxHebdoViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierQuotiteT1MaxHebdo, r, v); }
TStatut ModifierQuotiteT1MaxHebdoViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT1MaxHebdoViaService(RessourceCourante(ABase), v); }
TStatut ModifierQuotiteT1MaxCycleViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierQuotiteT1MaxCycle, r, v); }
TStatut ModifierQuotiteT1MaxCycleViaService(TBaseXiOV& ABase, int32_t v) { return ModifierQuotiteT1MaxCycleViaService(RessourceCourante(ABase), v); }
TStatut ModifierCalendrierRessourceViaService(uint32_t r, uint32_t v) { return StatutAppel(&R::ModifierCalendrier, r, v); }
TStatut ModifierNombreSallesViaService(uint32_t r, uint32_t v) { return StatutAppel(&Sa::ModifierNombreSalles, r, v); }
TStatut ModifierNombreSallesViaService(TBaseXiOV& ABase, uint32_t v) { return ModifierNombreSallesViaService(RessourceCourante(ABase), v); }
TStatut SoustraireComposanteViaService(uint32_t r, uint32_t g) { return StatutAppel(&G::SoustraireComposante, r, g); }
TStatut ModifierEmailResponsableViaService(uint32_t r, const QString& v) { return StatutAppel(&Sa::ModifierEmailResponsable, r, v); }
TStatut ModifierSiteViaService(uint32_t r, uint32_t v) { return StatutAppel(&Sa::ModifierSite, r, v); }
TStatut ModifierGroupeDeSalleDuTableauViaService(const TTableauNumeros& t, uint32_t g) { return t.empty() ? TStatut::Succes() : StatutAppel(&Sa::ModifierGroupeDeSalleDuTableau, t, g, KContinuer); }
TStatut AjouterComposanteGroupe(uint32_t r, uint32_t g) { return StatutAppel(&G::AjouterComposante, r, g); }
TStatut ModifierAccesLimiteViaService(uint32_t r, TypeProtectionAcces p, uint32_t u) { return StatutAppel(&R::ModifierAccesLimite, r, p, u); }
TStatut ModifierAccesLimiteViaService(TBaseXiOV& ABase, TypeProtectionAcces p, uint32_t u) { return ModifierAccesLimiteViaService(RessourceCourante(ABase), p, u); }
TStatut ModifierIdentifiantViaService(uint32_t r, const QString& v) { return StatutAppel(&R::ModifierIdentifiant, r, v); }
TStatut MettreAJourDomaineModifieViaService(TBaseXiOV& ABase, uint32_t r, bool a, const TypeDomaine& d) { return a && !SuiviPublicationHTMLActif(ABase) ? TStatut::Succes() : StatutAppel(ABase, &R::MettreAJourDomaineModifie, r, a, d); }
TStatut AjouterDisponibiliteRessourceViaService(uint32_t r, uint32_t a, uint32_t b, const TypeDomaine& d, TypeGenreDisponibilite g) { return StatutAppel(&R::AjouterDisponibilite, r, a, b, d, g); }
TStatut SupprimerDisponibilitesRessourceViaService(uint32_t r) { return StatutAppel(&R::SupprimerDisponibilites, r); }
TStatut SuppressionDisponibiliteTableauViaService(const TTableauNumeros& t) { return StatutAppel(&R::SuppressionDisponibiliteTableau, t); }
TStatut GenererSallesDuGroupeViaService(uint32_t g, const TTableauNumeros& t, const TypeDomaine& d) { return StatutAppel(&Sa::GenererSallesDuGroupe, g, t, d); }
TStatut ModifierJoursParAnMaximumViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierJoursParAnMaximum, r, v); }
TStatut ModifierJoursParSemaineMaximumViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierJoursParSemaineMaximum, r, v); }
TStatut ModifierDemiJoursParSemaineMaximumViaService(uint32_t r, int32_t v) { return StatutAppel(&P::ModifierDemiJoursParSemaineMaximum, r, v); }
TStatut ModifierIdentifiantCASViaService(uint32_t r, const QString& v) { return StatutAppel(&R::ModifierIdentifiantCAS, r, v); }

// ---- array
TStatut ModifierNomTableauViaService(const TTableauNumeros& t, const QString& v, bool* x) { return StatutCompte(&t, TypeCompte::Aucun, nullptr, x, &R::ModifierNomTableau, t, v, KContinuer); }
TStatut ModifierCodeTableauViaService(const TTableauNumeros& t, const QString& v, bool* x) { return StatutCompte(&t, TypeCompte::Aucun, nullptr, x, &R::ModifierCodeTableau, t, v, KContinuer); }
TStatut ModifierMHJDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierMHJDuTableau, t, v, KContinuer); }
TStatut ModifierMHHDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierMHHDuTableau, t, v, KContinuer); }
TStatut ModifierEffectifDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierEffectifDuTableau, t, v, KContinuer); }
TStatut ModifierHorsEnseignementTableauViaService(const TTableauNumeros& t, bool v) { return TableauRessources(t, &T::ModifierHorsEnseignementTableau, t, v, KContinuer); }
TStatut ModifierPublicationTableauViaService(const TTableauNumeros& t, bool v) { return TableauRessources(t, &R::ModifierPublicationTableau, t, v, KContinuer); }
TStatut ModifierCiviliteDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &P::ModifierCiviliteDuTableau, t, v, KContinuer); }
TStatut ModifierMotDePasseDuTableauViaService(const TTableauNumeros& t, const QString& v) { return TableauRessources(t, &P::ModifierMotDePasseDuTableau, t, v, KContinuer); }
TStatut ModifierApportAnnuelDuTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierApportAnnuelDuTableau, t, v, KContinuer); }
TStatut ModifierCalendrierDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierCalendrierDuTableau, t, v, KContinuer); }
TStatut AffecterMatieresEnseigneesPourTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &P::AffecterMatieresEnseigneesPourTableau, t, KContinuer); }
TStatut ModifierNBSalleDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &Sa::ModifierNBSalleDuTableau, t, v, KContinuer); }
TStatut ModifierSiteDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &Sa::ModifierSiteDuTableau, t, v, KContinuer); }
TStatut ModifierProprioTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierProprioTableau, t, v, KContinuer); }
TStatut ModifierJoursParAnMaximumTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierJoursParAnMaximumTableau, t, v, KContinuer); }
TStatut ModifierJoursParSemaineMaximumTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierJoursParSemaineMaximumTableau, t, v, KContinuer); }
TStatut ModifierDemiJoursParSemaineMaximumTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierDemiJoursParSemaineMaximumTableau, t, v, KContinuer); }
TStatut AjouterDiplomePreferentielTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &P::AjouterDiplomePreferentielTableau, t, v, KContinuer); }
TStatut SupprimerDiplomePreferentielTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &P::SupprimerDiplomePreferentielTableau, t, v, KContinuer); }
TStatut EffacerIdentifiantCASTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &R::EffacerIdentifiantCASTableau, t, KContinuer); }
TStatut EffacerIdentifiantConnexionTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &R::EffacerIdentifiantConnexionTableau, t, KContinuer); }
TStatut EffacerIdentifiantTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &R::EffacerIdentifiantTableau, t, KContinuer); }

// ---- result
TStatut SupprimerTousLesLiensViaService(uint32_t r, bool m) { return StatutAppel(&R::SupprimerTousLesLiens, r, m, KContinuer); }
TStatut ModifierReceptionSMSViaService(uint32_t r, bool v) { return StatutAppel(&P::ModifierReceptionSMS, r, v); }
TStatut ModifierReceptionEMAILViaService(uint32_t r, bool v) { return StatutAppel(&P::ModifierReceptionEMAIL, r, v); }
// clang-format on
TStatut SupprimerRessources(const TTableauNumeros& ATableauRessources, TTableauNumeros* ADestination)
{
    if (ATableauRessources.empty())
        return TStatut::Succes();
    try {
        const IPtr<IResultat> r =
            ServiceDeLaBaseOuverte<R>()->SupprimerTableau(ATableauRessources, KContinuer);
        if (!r || !r->GetEstUneErreur())
            return TStatut::Succes();
        if (const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()); t && ADestination)
            *ADestination = t->Echecs();
        if (TStatut s = StatutDeResultat(r.get(), services::MsgEchecServiceSansRaison()); !s)
            return s;
        return TStatut::Echec(services::MsgEchecServiceSansRaison());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}
TStatut ModifierReceptionSMSTableauViaService(const TTableauNumeros& ATableauRessources, bool AAvecReceptionSMS)
{
    if (ATableauRessources.empty())
        return TStatut::Succes();
    try {
        const IPtr<IResultat> r = ServiceDeLaBaseOuverte<P>()->ModifierReceptionSMSTableau(
            ATableauRessources, AAvecReceptionSMS, KRetourSucces);
        if (!r)
            return TStatut::Succes();
        // The array goes on past a teacher refused and may answer success: each refusal is a
        // child with its reason, and any of them makes the change a failure told with all of them.
        const QString messages = enveloppes::MessagesDesDescendants(r.get());
        if (!messages.isEmpty())
            return TStatut::Echec(messages);
        return StatutDeResultat(r.get(), services::MsgEchecServiceSansRaison());
    } catch (...) {
        return StatutDeException(std::current_exception(), services::MsgEchecServiceSansRaison());
    }
}

// ---- counts
TStatut AjouterUneDisponibiliteAuTableauViaService(const TTableauNumeros& t, TypeGenreDisponibilite g,
                                                   const TypeDomaine& d, uint32_t j1, uint32_t j2, uint32_t p1,
                                                   uint32_t p2, TypeReponseMultipleModificationDispo& r)
{
    return ReponseModificationDisponibilites(&R::AjouterUneDisponibiliteAuTableau, t, g, d, j1, j2, p1, p2, r);
}
TStatut EnleverUneDisponibiliteDuTableauViaService(const TTableauNumeros& t, TypeGenreDisponibilite g,
                                                   const TypeDomaine& d, uint32_t j1, uint32_t j2, uint32_t p1,
                                                   uint32_t p2, TypeReponseMultipleModificationDispo& r)
{
    return ReponseModificationDisponibilites(&R::EnleverUneDisponibiliteDuTableau, t, g, d, j1, j2, p1, p2, r);
}

// ---- guarded class links
TStatut ModifierLiensSelonElevesViaService(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool ALiensSelonEleves,
                                           const TConfirmationLiensClasses& AConfirmation)
{
    if (!GestionParEleves(ABase))
        return TStatut::Echec(services::MsgLiensSansGestionParEleves());
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, {ANumeroRessource}))
        return TStatut::Echec(services::MsgLiensNonConfirmes());
    return StatutAppel(&C::ModifierLiensSelonEleves, ANumeroRessource, ALiensSelonEleves);
}
TStatut ModifierLiensSelonElevesDuTableauViaService(TBaseXiOV& ABase, const TTableauNumeros& ATableauClasses,
                                                    bool ALiensSelonEleves,
                                                    const TConfirmationLiensClasses& AConfirmation)
{
    if (!GestionParEleves(ABase))
        return TStatut::Echec(services::MsgLiensSansGestionParEleves());
    if (ATableauClasses.empty())
        return TStatut::Succes();
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, ATableauClasses))
        return TStatut::Echec(services::MsgLiensNonConfirmes());
    return TableauRessources(ATableauClasses, &C::ModifierLiensSelonElevesDuTableau, ATableauClasses,
                             ALiensSelonEleves, KContinuer);
}
TStatut ModifierLiensAutresClassesViaService(TBaseXiOV& ABase, bool ALiensSelonEleves,
                                             const TConfirmationLiensClasses& AConfirmation)
{
    if (!GestionParEleves(ABase))
        return TStatut::Echec(services::MsgLiensSansGestionParEleves());
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, {}))
        return TStatut::Echec(services::MsgLiensNonConfirmes());
    return StatutAppel(&C::ModifierLiensAutresClasses, ALiensSelonEleves);
}

} // namespace orv
