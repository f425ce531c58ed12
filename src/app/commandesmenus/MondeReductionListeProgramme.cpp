/*
 * Answers the content-reduction frame by joining two sources: the open base, for the user's
 * settings and the visibility context, and the users base, for the groups and users. The frame
 * names a group or user by ident, while the tables and stored preferences are reached by number,
 * so most calls first go through NumeroAdministre, where 0 stops the work. Nothing is kept between
 * calls. Changing the filtering switch or a preference only records it; the lists follow when
 * AppliquerFiltrageDonnees runs.
 */
#include "app/commandesmenus/MondeReductionListeProgramme.h"

#include "app/commandesmenus/VisibiliteProgramme.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/cours/Administre.h"
#include "screens/listes/visibilite/PreferencesProprietaires.h"
#include "screens/listes/visibilite/VisualisationCours.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/PreferencesVisibilite.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

namespace {

// The number in the users base of a group or user given by its ident, 0 when absent.
uint32_t NumeroAdministre(TypeGenreAdministre AGenre, uint32_t AIdent)
{
    if (AGenre == TypeGenreAdministre::Grp) {
        TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
        return groupes != nullptr ? groupes->IdentEnNumero(AIdent) : 0;
    }
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs != nullptr ? utilisateurs->IdentEnNumero(AIdent) : 0;
}

// Copies the group's record out of the table, so callers hold no reference into it. Empty covers
// three cases alike: no groups table, an unknown ident, or a number the table cannot read.
std::optional<TypeGroupeUtilisateurs> GroupeDIdent(uint32_t AIdent)
{
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    const uint32_t n = NumeroAdministre(TypeGenreAdministre::Grp, AIdent);
    TypeGroupeUtilisateurs g;
    if (groupes == nullptr || n == 0 || !groupes->TryGet(n, g))
        return std::nullopt;
    return g;
}

} // namespace

bool TMondeReductionListeProgramme::FiltrageDonneesActif() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    // Without settings, filtering reads as off.
    return p != nullptr && p->FiltrageDonneesActif();
}

void TMondeReductionListeProgramme::SetFiltrageDonneesActif(bool AValeur)
{
    // With no settings to write to, the value is dropped silently.
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base()))
        p->SetFiltrageDonneesActif(AValeur);
}

std::vector<TypePreferenceVisibilite> TMondeReductionListeProgramme::Preferences() const
{
    const TContexteVisibilite c = ContexteVisibiliteProgramme(Base());
    return c.Ressources != nullptr ? c.Ressources->Preferences.Enregistrements() : std::vector<TypePreferenceVisibilite>{};
}

std::optional<QString> TMondeReductionListeProgramme::NomGroupe(uint32_t AIdent) const
{
    const std::optional<TypeGroupeUtilisateurs> g = GroupeDIdent(AIdent);
    return g ? std::optional<QString>(g->Nom) : std::nullopt;
}

bool TMondeReductionListeProgramme::GroupeConsultation(uint32_t AIdent) const
{
    const std::optional<TypeGroupeUtilisateurs> g = GroupeDIdent(AIdent);
    // An unknown group answers false, just like a known group with another authorisation.
    return g && g->Autorisations == TypeGenreAutorisation::GA_Consult;
}

std::optional<QString> TMondeReductionListeProgramme::LoginUtilisateur(uint32_t AIdent) const
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    const uint32_t n = NumeroAdministre(TypeGenreAdministre::User, AIdent);
    TypeUtilisateur u;
    if (utilisateurs == nullptr || n == 0 || !utilisateurs->TryGet(n, u))
        return std::nullopt;
    return u.LoginUtilisateur.EnChaine();
}

bool TMondeReductionListeProgramme::VisibilitePersonnalisee(TypeGenreAdministre AGenre, uint32_t AIdent) const
{
    const TContexteVisibilite c = ContexteVisibiliteProgramme(Base());
    if (c.Base == nullptr)
        return false;
    // The two routines take different keys: the group one takes the ident itself, the user one the
    // table number. For ident 7 stored at number 3, a group is passed as 7 and a user as 3.
    return AGenre == TypeGenreAdministre::Grp
               ? VisibiliteGroupeDiffereDePreference(c, AIdent)
               : VisibiliteUtilisateurDiffereDePreference(c, NumeroAdministre(TypeGenreAdministre::User, AIdent));
}

bool TMondeReductionListeProgramme::InverserInteret(TypeGenreAdministre AGenre, uint32_t AIdent)
{
    const TContexteVisibilite c = ContexteVisibiliteProgramme(Base());
    const uint32_t n = NumeroAdministre(AGenre, AIdent);
    if (c.Ressources == nullptr || n == 0)
        return false;
    const std::optional<bool> interet = c.Ressources->Preferences.Preference(AGenre, n);
    // A group or user without a stored preference gives an empty optional: nothing is written and
    // the answer is false. With true stored, false is written, and the answer is what
    // ModifierPreference returns.
    return interet && c.Ressources->Preferences.ModifierPreference(AGenre, n, !*interet);
}

void TMondeReductionListeProgramme::AppliquerVisibiliteDonnees(TypeGenreAdministre AGenre, uint32_t AIdent, bool AVisible)
{
    const TContexteVisibilite c = ContexteVisibiliteProgramme(Base());
    if (c.Base == nullptr)
        return;
    if (AGenre == TypeGenreAdministre::Grp) {
        // The group routine is keyed by name, so the record must be read first; an ident that
        // finds no group changes nothing.
        if (const std::optional<TypeGroupeUtilisateurs> g = GroupeDIdent(AIdent))
            DefinirVisibiliteGroupeProprietaire(c, AVisible, g->Nom);
        return;
    }
    // Number 0 makes the condition false, so an unknown user is skipped.
    if (const uint32_t n = NumeroAdministre(TypeGenreAdministre::User, AIdent))
        DefinirVisibiliteUtilisateurProprietaire(c, AVisible, n);
}

void TMondeReductionListeProgramme::AppliquerFiltrageDonnees()
{
    // Only this context carries a redraw callback; the other methods build theirs without one.
    const TContexteVisibilite c = ContexteVisibiliteProgramme(Base(), [] { RafraichirAffichageCourant(false, true); });
    if (c.Base != nullptr)
        ActualiserApresVisibilite(c);
}

} // namespace orv
