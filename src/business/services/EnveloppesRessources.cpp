// The resource wrappers, one line each: the family, the operation, the arguments and the options
// the wrapper fixes (placeholders of ModelesEnveloppes.h).

#include "business/services/EnveloppesRessources.h"

#include "business/parcours/BaseCourante.h"
#include "business/services/ModelesEnveloppes.h"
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

bool GDernierEchecPourDroits = false;

TGestionCourant_* CurseurRessources() { return BaseOVCourante().XiRessource()->_Courant(); }
TGestionCourant_* CurseurLibellesClasses() { return BaseOVCourante().XiLibelleClasse()->_Courant(); }
TGestionCourant_* CurseurLibellesSalles() { return BaseOVCourante().XiLibelleSalle()->_Courant(); }
uint32_t RessourceCourante() { return CurseurRessources()->Numero(); }

// Makes the new article the current article of the cursor's table; false when it cannot (the
// article missing from the table, no open base).
bool Positionner(TGestionCourant_* (*ACurseur)(), uint32_t ACree) noexcept
{
    try {
        return ACree != 0 && ACurseur()->Acceder(ACree);
    } catch (...) {
        return false;
    }
}

// Create: the operation's out number (Sortie) becomes the current article of the cursor's table.
// The number, 0 when the look-up or the call raised or the service gave none. AStatut (when
// given) receives why: the service's reason; or, when the new article cannot be made current,
// a failure of its own (the number is answered all the same: the article exists).
template <class... A>
uint32_t Creation(TStatut* AStatut, TGestionCourant_* (*ACurseur)(), A&&... AAppel) noexcept
{
    if (AStatut)
        *AStatut = TStatut::Succes();
    uint32_t cree = 0;
    try {
        TContexteAppel c;
        (void)Appeler(c, std::forward<A>(AAppel)...);
        cree = c.Sortie;
    } catch (...) {
        Remplir(AStatut, std::current_exception());
        return 0;
    }
    if (cree == 0) {
        if (AStatut)
            *AStatut = TStatut::Echec(services::MsgEchecServiceSansRaison());
        return 0;
    }
    if (!Positionner(ACurseur, cree) && AStatut)
        *AStatut = TStatut::Echec(services::MsgArticleCreeNonCourant());
    return cree;
}
// Create, answering only what happened: the failure of Creation.
template <class... A>
TStatut CreationPositionnee(TGestionCourant_* (*ACurseur)(), A&&... AAppel) noexcept
{
    TStatut statut;
    (void)Creation(&statut, ACurseur, std::forward<A>(AAppel)...);
    return statut;
}

// Call with rights flag: a refusal for lack of rights also sets DernierEchecPourDroits; what is
// not an Exception passes on.
template <class... A>
bool AppelDroits(A&&... AAppel)
{
    try {
        TContexteAppel c;
        (void)Appeler(c, std::forward<A>(AAppel)...);
        return true;
    } catch (Exception& e) {
        if (EstRefusPourDroits(e))
            GDernierEchecPourDroits = true;
        return false;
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

// Result with message.
template <class... A>
bool ResultatMessage(QString& AMessage, A&&... AAppel) noexcept
{
    AMessage.clear();
    try {
        TContexteAppel c;
        const IPtr<IResultat> r = Appeler(c, std::forward<A>(AAppel)...);
        if (r)
            AMessage = r->GetStrMessage();
        return !r || !r->GetEstUneErreur();
    } catch (...) {
        return false;
    }
}

// The base is managed by students.
bool GestionParEleves() noexcept
{
    try {
        return BaseOVCourante().ParametresConfiguration()->FGestionParEleves;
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

bool DernierEchecPourDroits() { return GDernierEchecPourDroits; }
void DefinirDernierEchecPourDroits(bool AValeur) { GDernierEchecPourDroits = AValeur; }
void ReinitialiserEnveloppesRessources() { GDernierEchecPourDroits = false; }

bool SuiviPublicationHTMLActif()
{
    try {
        if (TApplicationOV* application = DonnerApplicationOV();
            application && application->GetFonctionnaliteOV().FObligationSuiviPublicationHTML)
            return true;
    } catch (...) {
        // no application object of this edition: the base's setting decides
    }
    try {
        return BaseOVCourante().ParametresConfiguration()->FSuiviModificationPageHTML;
    } catch (...) {
        return false;
    }
}

// ---- create
// clang-format off
uint32_t CreerClasseViaService(const QString& c, const QString& n, uint32_t e, TStatut* s) { return Creation(s, CurseurRessources, &C::Creer, c, n, EffectifParDefaut(e, &IParametresUtilisateurRessources::EffectifClasseParDefaut), Sortie); }
uint32_t CreerGroupe(const QString& c, const QString& n, uint32_t e, TStatut* s) { return Creation(s, CurseurRessources, &G::Creer, c, n, e, Sortie); }
uint32_t CreerOptionViaService(const QString& c, const QString& n, uint32_t p, uint32_t e, TStatut* s) { return Creation(s, CurseurRessources, &O::Creer, c, n, p, e, Sortie); }
uint32_t CreerProfesseurViaService(const QString& c, const QString& n, const QString& p, int32_t a, TStatut* s) { return Creation(s, CurseurRessources, &P::Creer, c, n, p, a, Sortie); }
uint32_t CreerSalleViaService(const QString& c, const QString& n, uint32_t e, TStatut* s) { return Creation(s, CurseurRessources, &Sa::Creer, c, n, EffectifParDefaut(e, &IParametresUtilisateurRessources::EffectifSallesParDefaut), Sortie); }
uint32_t CreerTDViaService(const QString& c, const QString& n, uint32_t p, bool r, uint32_t e, TStatut* s) { return Creation(s, CurseurRessources, &T::Creer, c, n, p, r, e, Sortie); }
TStatut DupliquerRessourceViaService(uint32_t r, uint32_t p) { return CreationPositionnee(CurseurRessources, &R::Dupliquer, r, p, Sortie); }
TStatut AjouterLibelleClasseViaService(uint32_t r, const QString& l) { return CreationPositionnee(CurseurLibellesClasses, &R::AjouterLibelleClasse, r, l, false, Sortie); }
TStatut AjouterLibelleSalleViaService(uint32_t r, const QString& l) { return CreationPositionnee(CurseurLibellesSalles, &Sa::AjouterLibelleSalle, r, l, false, Sortie); }
TStatut CreerOptionsPourPartitionsViaService(const QString& c, const QString& n, const TTableauNumeros& t, uint32_t e, TTableauNumeros& r) { return TableauCreation(t, r, &O::CreerPourTableauPartition, c, n, t, e, KContinuer, r); }
TStatut CreerTDsPourPartitionsViaService(const QString& c, const QString& n, const TTableauNumeros& t, bool l, uint32_t e, TTableauNumeros& r) { return TableauCreation(t, r, &T::CreerPourTableauPartition, c, n, t, l, e, KContinuer, r); }
// clang-format on

// ---- call with rights flag
// clang-format off
bool ModifierNomRessourceViaService(uint32_t r, const QString& n) { return AppelDroits(&R::ModifierNom, r, n); }
bool ModifierNomRessourceCouranteViaService(const QString& n) { return ModifierNomRessourceViaService(RessourceCourante(), n); }
bool ModifierCodeRessourceViaService(uint32_t r, const QString& c) { return AppelDroits(&R::ModifierCode, r, c); }
bool ModifierPublicationViaService(uint32_t r, bool p) { return AppelDroits(&R::ModifierPublication, r, p); }

// ---- call
bool ModifierRessourceViaService(uint32_t r, TypeRessource& v) { return Appel(&R::Modifier, r, v); }
bool ModifierMaxHeuresJourViaService(uint32_t r, uint32_t v) { return Appel(&R::ModifierMaxHeuresJour, r, v); }
bool ModifierMaxHeuresHebdoViaService(uint32_t r, uint32_t v) { return Appel(&R::ModifierMaxHeuresHebdo, r, v); }
bool ModifierEffectifSaisiViaService(uint32_t r, uint32_t v) { return Appel(&R::ModifierEffectifSaisi, r, v); }
bool ModifierHorsEnseignementViaService(uint32_t r, bool v) { return Appel(&T::ModifierHorsEnseignement, r, v); }
bool ModifierCiviliteViaService(uint32_t r, uint32_t v) { return Appel(&P::ModifierCivilite, r, v); }
bool ModifierCiviliteRessourceCouranteViaService(uint32_t v) { return ModifierCiviliteViaService(RessourceCourante(), v); }
bool ModifierMotDePasseViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierMotDePasse, r, v); }
bool ModifierPrenomViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierPrenom, r, v); }
bool ModifierPrenomRessourceCouranteViaService(const QString& v) { return ModifierPrenomViaService(RessourceCourante(), v); }
bool ModifierEmailViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierEmail, r, v); }
bool ModifierNomJFViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierNomJF, r, v); }
bool ModifierDateViaService(uint32_t r, TDateTime v) { return Appel(&P::ModifierDate, r, v); }
bool ModifierAdresse1ViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierAdresse1, r, v); }
bool ModifierAdresse2ViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierAdresse2, r, v); }
bool ModifierAdresse3ViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierAdresse3, r, v); }
bool ModifierAdresse4ViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierAdresse4, r, v); }
bool ModifierCodePostalViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierCodePostal, r, v); }
bool ModifierVilleViaService(uint32_t r, uint32_t v) { return Appel(&P::ModifierVille, r, v); }
bool ModifierProvinceViaService(uint32_t r, uint32_t v) { return Appel(&P::ModifierProvince, r, v); }
bool ModifierPaysViaService(uint32_t r, uint32_t v) { return Appel(&P::ModifierPays, r, v); }
bool ModifierTelephonePortableViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierTelephonePortable, r, v); }
bool ModifierTelephonePortableIndicatifViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierTelephonePortableIndicatif, r, v); }
bool ModifierTelephoneFixeViaService(uint32_t r, const QString& v) { return Appel(&P::ModifierTelephoneFixe, r, v); }
bool ModifierQuotiteServiceViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierQuotiteService, r, v); }
bool ModifierQuotiteServiceViaService(int32_t v) { return ModifierQuotiteServiceViaService(RessourceCourante(), v); }
bool ModifierNombreMoisDeTravailViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierNombreMoisDeTravail, r, v); }
bool ModifierNombreMoisDeTravailViaService(int32_t v) { return ModifierNombreMoisDeTravailViaService(RessourceCourante(), v); }
bool ModifierModeCalculHSViaService(uint32_t r, TypeModeCalculHS v) { return Appel(&P::ModifierModeCalculHS, r, v); }
bool ModifierModeCalculHSViaService(TypeModeCalculHS v) { return ModifierModeCalculHSViaService(RessourceCourante(), v); }
bool ModifierQuotiteMensuelleViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierQuotiteMensuelle, r, v); }
bool ModifierQuotiteMensuelleViaService(int32_t v) { return ModifierQuotiteMensuelleViaService(RessourceCourante(), v); }
bool ModifierQuotiteT1ViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierQuotiteT1, r, v); }
bool ModifierQuotiteT1ViaService(int32_t v) { return ModifierQuotiteT1ViaService(RessourceCourante(), v); }
bool ModifierStatutViaService(uint32_t r, uint32_t s, bool a) { return Appel(&P::ModifierStatut, r, s, a); }
bool ModifierStatutViaService(uint32_t s, bool a) { return ModifierStatutViaService(RessourceCourante(), s, a); }
bool ModifierQuotiteT3ViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierQuotiteT3, r, v); }
bool ModifierQuotiteT3ViaService(int32_t v) { return ModifierQuotiteT3ViaService(RessourceCourante(), v); }
bool ModifierQuotiteT1MaxHebdoViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierQuotiteT1MaxHebdo, r, v); }
bool ModifierQuotiteT1MaxHebdoViaService(int32_t v) { return ModifierQuotiteT1MaxHebdoViaService(RessourceCourante(), v); }
bool ModifierQuotiteT1MaxCycleViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierQuotiteT1MaxCycle, r, v); }
bool ModifierQuotiteT1MaxCycleViaService(int32_t v) { return ModifierQuotiteT1MaxCycleViaService(RessourceCourante(), v); }
bool ModifierCalendrierRessourceViaService(uint32_t r, uint32_t v) { return Appel(&R::ModifierCalendrier, r, v); }
bool ModifierNombreSallesViaService(uint32_t r, uint32_t v) { return Appel(&Sa::ModifierNombreSalles, r, v); }
bool ModifierNombreSallesViaService(uint32_t v) { return ModifierNombreSallesViaService(RessourceCourante(), v); }
TStatut ModifierEffectifSaisiAvecRaisonViaService(uint32_t r, uint32_t v) { return StatutAppel(&R::ModifierEffectifSaisi, r, v); }
TStatut ModifierNombreSallesAvecRaisonViaService(uint32_t r, uint32_t v) { return StatutAppel(&Sa::ModifierNombreSalles, r, v); }
TStatut SoustraireComposanteAvecRaisonViaService(uint32_t r, uint32_t g) { return StatutAppel(&G::SoustraireComposante, r, g); }
bool ModifierEmailResponsableViaService(uint32_t r, const QString& v) { return Appel(&Sa::ModifierEmailResponsable, r, v); }
bool ModifierSiteViaService(uint32_t r, uint32_t v) { return Appel(&Sa::ModifierSite, r, v); }
bool ModifierGroupeDeSalleDuTableauViaService(const TTableauNumeros& t, uint32_t g) { return t.empty() || Appel(&Sa::ModifierGroupeDeSalleDuTableau, t, g, KContinuer); }
bool AjouterComposanteGroupe(uint32_t r, uint32_t g) { return Appel(&G::AjouterComposante, r, g); }
bool SoustraireComposanteViaService(uint32_t r, uint32_t g) { return Appel(&G::SoustraireComposante, r, g); }
bool ModifierAccesLimiteViaService(uint32_t r, TypeProtectionAcces p, uint32_t u) { return Appel(&R::ModifierAccesLimite, r, p, u); }
bool ModifierAccesLimiteViaService(TypeProtectionAcces p, uint32_t u) { return ModifierAccesLimiteViaService(RessourceCourante(), p, u); }
bool ModifierIdentifiantViaService(uint32_t r, const QString& v) { return Appel(&R::ModifierIdentifiant, r, v); }
bool ModifierIdentifiantConnexionViaService(uint32_t r, const QString& v) { return Appel(&R::ModifierIdentifiantConnexion, r, v); }
bool MettreAJourDomaineModifieViaService(uint32_t r, bool a, const TypeDomaine& d) { return (!a || SuiviPublicationHTMLActif()) && Appel(&R::MettreAJourDomaineModifie, r, a, d); }
bool AjouterDisponibiliteRessourceViaService(uint32_t r, uint32_t a, uint32_t b, const TypeDomaine& d, TypeGenreDisponibilite g) { return Appel(&R::AjouterDisponibilite, r, a, b, d, g); }
bool SupprimerDisponibilitesRessourceViaService(uint32_t r) { return Appel(&R::SupprimerDisponibilites, r); }
bool SuppressionDisponibiliteTableauViaService(const TTableauNumeros& t) { return Appel(&R::SuppressionDisponibiliteTableau, t); }
bool GenererSallesDuGroupeViaService(uint32_t g, const TTableauNumeros& t, const TypeDomaine& d) { return Appel(&Sa::GenererSallesDuGroupe, g, t, d); }
bool ModifierJoursParAnMaximumViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierJoursParAnMaximum, r, v); }
bool ModifierJoursParSemaineMaximumViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierJoursParSemaineMaximum, r, v); }
bool ModifierDemiJoursParSemaineMaximumViaService(uint32_t r, int32_t v) { return Appel(&P::ModifierDemiJoursParSemaineMaximum, r, v); }
bool ModifierIdentifiantCASViaService(uint32_t r, const QString& v) { return Appel(&R::ModifierIdentifiantCAS, r, v); }

// ---- array
bool ModifierNomTableauViaService(const TTableauNumeros& t, const QString& v) { return TableauRessources(t, &R::ModifierNomTableau, t, v, KContinuer); }
bool ModifierCodeTableauViaService(const TTableauNumeros& t, const QString& v) { return TableauRessources(t, &R::ModifierCodeTableau, t, v, KContinuer); }
bool ModifierMHJDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierMHJDuTableau, t, v, KContinuer); }
bool ModifierMHHDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierMHHDuTableau, t, v, KContinuer); }
bool ModifierEffectifDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierEffectifDuTableau, t, v, KContinuer); }
bool ModifierHorsEnseignementTableauViaService(const TTableauNumeros& t, bool v) { return TableauRessources(t, &T::ModifierHorsEnseignementTableau, t, v, KContinuer); }
bool ModifierPublicationTableauViaService(const TTableauNumeros& t, bool v) { return TableauRessources(t, &R::ModifierPublicationTableau, t, v, KContinuer); }
bool ModifierCiviliteDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &P::ModifierCiviliteDuTableau, t, v, KContinuer); }
bool ModifierMotDePasseDuTableauViaService(const TTableauNumeros& t, const QString& v) { return TableauRessources(t, &P::ModifierMotDePasseDuTableau, t, v, KContinuer); }
bool ModifierApportAnnuelDuTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierApportAnnuelDuTableau, t, v, KContinuer); }
bool ModifierCalendrierDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierCalendrierDuTableau, t, v, KContinuer); }
bool AffecterMatieresEnseigneesPourTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &P::AffecterMatieresEnseigneesPourTableau, t, KContinuer); }
bool ModifierNBSalleDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &Sa::ModifierNBSalleDuTableau, t, v, KContinuer); }
bool ModifierSiteDuTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &Sa::ModifierSiteDuTableau, t, v, KContinuer); }
bool ModifierProprioTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &R::ModifierProprioTableau, t, v, KContinuer); }
bool ModifierJoursParAnMaximumTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierJoursParAnMaximumTableau, t, v, KContinuer); }
bool ModifierJoursParSemaineMaximumTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierJoursParSemaineMaximumTableau, t, v, KContinuer); }
bool ModifierDemiJoursParSemaineMaximumTableauViaService(const TTableauNumeros& t, int32_t v) { return TableauRessources(t, &P::ModifierDemiJoursParSemaineMaximumTableau, t, v, KContinuer); }
bool AjouterDiplomePreferentielTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &P::AjouterDiplomePreferentielTableau, t, v, KContinuer); }
bool SupprimerDiplomePreferentielTableauViaService(const TTableauNumeros& t, uint32_t v) { return TableauRessources(t, &P::SupprimerDiplomePreferentielTableau, t, v, KContinuer); }
bool EffacerIdentifiantCASTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &R::EffacerIdentifiantCASTableau, t, KContinuer); }
bool EffacerIdentifiantConnexionTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &R::EffacerIdentifiantConnexionTableau, t, KContinuer); }
bool EffacerIdentifiantTableauViaService(const TTableauNumeros& t) { return TableauRessources(t, &R::EffacerIdentifiantTableau, t, KContinuer); }

// ---- result
bool SupprimerTousLesLiensViaService(uint32_t r, bool m) { return Resultat(&R::SupprimerTousLesLiens, r, m, KContinuer); }
bool ModifierReceptionSMSViaService(uint32_t r, bool v, QString& m) { return ResultatMessage(m, &P::ModifierReceptionSMS, r, v); }
bool ModifierReceptionEMAILViaService(uint32_t r, bool v, QString& m) { return ResultatMessage(m, &P::ModifierReceptionEMAIL, r, v); }
// clang-format on
bool SupprimerRessources(const TTableauNumeros& ATableauRessources, TTableauNumeros* ADestination, TStatut* AStatut)
{
    if (AStatut)
        *AStatut = TStatut::Succes();
    if (ATableauRessources.empty())
        return true;
    try {
        const IPtr<IResultat> r =
            enveloppes::ServiceOuvert<R>()->SupprimerTableau(ATableauRessources, KContinuer);
        if (!r || !r->GetEstUneErreur())
            return true;
        if (const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()); t && ADestination)
            *ADestination = t->Echecs();
        if (AStatut)
            *AStatut = StatutDeResultat(r.get(), services::MsgEchecServiceSansRaison());
        return false;
    } catch (...) {
        Remplir(AStatut, std::current_exception());
        return false;
    }
}
bool ModifierReceptionSMSTableauViaService(const TTableauNumeros& ATableauRessources, bool AAvecReceptionSMS,
                                           QString& AMessages)
{
    AMessages.clear();
    if (ATableauRessources.empty())
        return true;
    try {
        const IPtr<IResultat> r = enveloppes::ServiceOuvert<P>()->ModifierReceptionSMSTableau(
            ATableauRessources, AAvecReceptionSMS, KRetourSucces);
        if (!r)
            return true;
        AMessages = enveloppes::MessagesDesDescendants(r.get());
        return !r->GetEstUneErreur();
    } catch (...) {
        return false;
    }
}

// ---- counts
TypeReponseMultipleModificationDispo AjouterUneDisponibiliteAuTableauViaService(
    const TTableauNumeros& t, TypeGenreDisponibilite g, const TypeDomaine& d, uint32_t j1, uint32_t j2, uint32_t p1,
    uint32_t p2)
{
    return ReponseModificationDisponibilites(&R::AjouterUneDisponibiliteAuTableau, t, g, d, j1, j2, p1, p2);
}
TypeReponseMultipleModificationDispo EnleverUneDisponibiliteDuTableauViaService(
    const TTableauNumeros& t, TypeGenreDisponibilite g, const TypeDomaine& d, uint32_t j1, uint32_t j2, uint32_t p1,
    uint32_t p2)
{
    return ReponseModificationDisponibilites(&R::EnleverUneDisponibiliteDuTableau, t, g, d, j1, j2, p1, p2);
}

// ---- guarded class links
bool ModifierLiensSelonElevesViaService(uint32_t ANumeroRessource, bool ALiensSelonEleves,
                                        const TConfirmationLiensClasses& AConfirmation)
{
    return GestionParEleves() && LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, {ANumeroRessource}) &&
           Resultat(&C::ModifierLiensSelonEleves, ANumeroRessource, ALiensSelonEleves);
}
bool ModifierLiensSelonElevesDuTableauViaService(const TTableauNumeros& ATableauClasses, bool ALiensSelonEleves,
                                                 const TConfirmationLiensClasses& AConfirmation)
{
    if (!GestionParEleves())
        return false;
    if (ATableauClasses.empty())
        return true;
    if (!LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, ATableauClasses))
        return false;
    return TableauRessources(ATableauClasses, &C::ModifierLiensSelonElevesDuTableau, ATableauClasses,
                             ALiensSelonEleves, KContinuer);
}
bool ModifierLiensAutresClassesViaService(bool ALiensSelonEleves, const TConfirmationLiensClasses& AConfirmation)
{
    return GestionParEleves() && LiensClassesConfirmes(ALiensSelonEleves, AConfirmation, {}) &&
           Appel(&C::ModifierLiensAutresClasses, ALiensSelonEleves);
}

} // namespace orv
