/*
 * Edits course templates and the access rights attached to them, straight in the tables of
 * FBaseXiOV. The one-field setters hand Modifier a lambda that changes a copy of the record and
 * returns whether anything differed. Operations that write both tables, or several rights, run
 * inside ExecuterDansTransaction, so an exception on the way gives back what was already deleted.
 * The array versions call the matching single-element method for each number and leave the
 * collecting of failures to ExecuterTableauCours.
 */
#include "services/modeles/ImplServiceModeleCours.h"

#include "services/base/OperationsService.h"
#include "services/cours/OperationCours.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceModeleCours::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceModeleCours::IID);
}

TXiModeleCours* TServiceModeleCours::Modeles() const
{
    return FBaseXiOV->XiModeleCours();
}

template <class F>
void TServiceModeleCours::Modifier(uint32_t ANumero, F&& AChanger)
{
    // The one-field setters write without a transaction of their own: one write is atomic.
    ModifierArticleSiDifferent(*this, Modeles(), ANumero, std::forward<F>(AChanger), [](const TypeModeleCours&) {},
                               false);
}

void TServiceModeleCours::Creer(const QString& ANomModele, uint32_t& ANumeroCree)
{
    // Fields not assigned below keep the initial values of TypeModeleCours: no effectif, an empty
    // memo, free protection, no limited access.
    TypeModeleCours m;
    m.Nom = ANomModele;
    m.ProprietaireModele = FBaseXiOV->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    m.NumeroTypologie = FBaseXiOV->XiTypologieCours()->FNumeroTypologieAucun;
    m.NumeroPonderation = FBaseXiOV->XiPonderation()->FNumeroArticleDefaut;
    m.NumeroSite = FBaseXiOV->XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
    // The caller's number is assigned only once CreerCS has returned, so a refused creation leaves
    // it as it was.
    ANumeroCree = Modeles()->CreerCS(m);
}

void TServiceModeleCours::ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.Nom, ANomModele); });
}

void TServiceModeleCours::ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.ProprietaireModele, ANumeroProprietaire); });
}

IPtr<IResultat> TServiceModeleCours::ModifierProprietaireTableau(const TTableauNumeros& ATableauModelesCours,
                                                                 uint32_t ANumeroProprietaire,
                                                                 TypeOptionOperationTableau AOption)
{
    // Each number goes through ModifierProprietaire with its own check and write. Elements already
    // changed stay changed when a later one fails, even under OOT_AnnulerSiErreur.
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Modeles(), Modeles(),
                                ATableauModelesCours, nullptr, TypeGenreOperationTableau::Modification, AOption,
                                [&](uint32_t n) {
                                    ModifierProprietaire(n, ANumeroProprietaire);
                                    return n;
                                });
}

void TServiceModeleCours::ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.NumeroTypologie, ANumeroTypologie); });
}

void TServiceModeleCours::ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.NumeroPonderation, ANumeroPonderation); });
}

void TServiceModeleCours::ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.NumeroSite, ANumeroSite); });
}

void TServiceModeleCours::ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.Effectif, AEffectif); });
}

void TServiceModeleCours::ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) { return Changer(m.Memo, AMemo); });
}

void TServiceModeleCours::ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) {
        // An unchanged protection stops here and leaves the access flag alone: protecting an
        // already protected template does not limit again an access that was unlimited in between.
        if (!Changer(m.ProtectionCours, AProtection))
            return false;
        // The flag is only ever set here. Going back to a freer protection leaves it true until
        // ModifierAccesLimiteUtilProfil clears it.
        if (AProtection == TypeProtectionAcces::AccesProtege)
            m.AccesLimiteUtilProfil = true;
        return true;
    });
}

void TServiceModeleCours::AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                            uint32_t ANumeroAdministre)
{
    TXiProtectionModeleCours* droits = FBaseXiOV->XiProtectionModeleCours();
    TXiCopieUtilisateur* copies = FBaseXiOV->XiCopieUtilisateur();
    try {
        ExecuterDansTransaction(*this, true, [&] {
            // The check sits inside the try, so a template that may not be modified is left alone
            // silently, whereas EnleverAdministre lets the same refusal reach its caller.
            VerifierModifiable(Modeles(), ANumeroModeleCours);
            // The record read is discarded: Get is called because it raises for an unknown number,
            // which ends the operation before any right is touched.
            if (AGenreAdministre == TypeGenreAdministre::User)
                (void)copies->Get(ANumeroAdministre);
            else
                (void)FBaseXiOV->XiCopieGroupeUtilisateur()->Get(ANumeroAdministre);
            for (uint32_t r : droits->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours)) {
                const TypeAdministre a = droits->Get(r).Administre;
                // The exception is the way out for a right already present. It also makes the
                // transaction give back user rights that earlier passes of this loop deleted, so
                // returning normally here would lose them.
                if (a.Genre == AGenreAdministre && a.NumeroAdministre == ANumeroAdministre)
                    IPtr<IResultat>(CreerPartage<TResultatBaseAnnulationTraitementSansErreur>())->DeclencherException();
                // With users 1 and 2 in the group and user 3 outside it, adding the group deletes
                // the rows of 1 and 2 and keeps that of 3. The opposite case has no such rule: a
                // user is added even if the user's group already has a right.
                if (AGenreAdministre == TypeGenreAdministre::Grp && a.Genre == TypeGenreAdministre::User &&
                    copies->Get(a.NumeroAdministre).NoCopieGroupe == ANumeroAdministre)
                    droits->DetruireCS(r);
            }
            // Reached only when no row has this genre and number, which keeps a single right per
            // administered user or group on a template.
            TypeProtectionModeleCours p;
            p.NumeroModeleCours = ANumeroModeleCours;
            p.Administre.Genre = AGenreAdministre;
            p.Administre.NumeroAdministre = ANumeroAdministre;
            (void)droits->CreerCS(p);
        });
    } catch (Exception&) {
        // Nothing was changed, and the screens ask for no report of it.
    }
}

void TServiceModeleCours::EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                                            uint32_t ANumeroAdministre)
{
    // There is no catch and no transaction here: the method makes one deletion, and its errors go
    // to the caller.
    VerifierModifiable(Modeles(), ANumeroModeleCours);
    TXiProtectionModeleCours* droits = FBaseXiOV->XiProtectionModeleCours();
    TypeAdministre a;
    a.Genre = AGenreAdministre;
    a.NumeroAdministre = ANumeroAdministre;
    const uint32_t r = droits->NumeroArticleDeModeleCoursGenreEtNomAdministre(ANumeroModeleCours, a);
    (void)droits->Get(r); // raises "Article inexistant" for a right that does not exist
    droits->DetruireCS(r);
}

void TServiceModeleCours::ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil)
{
    VerifierModifiable(Modeles(), ANumeroModeleCours);
    TypeModeleCours m = Modeles()->Get(ANumeroModeleCours);
    // The modifiable check has already run, so a locked template raises even when the value is the
    // same. With the same value nothing is written and no right is deleted.
    if (m.AccesLimiteUtilProfil == AAccesLimiteUtilProfil)
        return;
    m.AccesLimiteUtilProfil = AAccesLimiteUtilProfil;
    // The rights and the flag must change together: if ModifierCS failed outside a transaction,
    // the template would have lost its rights while still being marked as not limited.
    ExecuterDansTransaction(*this, true, [&] {
        if (AAccesLimiteUtilProfil) {
            TXiProtectionModeleCours* droits = FBaseXiOV->XiProtectionModeleCours();
            for (uint32_t r : droits->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours))
                droits->DetruireCS(r);
        }
        Modeles()->ModifierCS(ANumeroModeleCours, m);
    });
}

void TServiceModeleCours::ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                                            TypeGenreFractionnement AFractionnement)
{
    Modifier(ANumeroModeleCours, [&](TypeModeleCours& m) {
        // Both Changer calls must run. Joined in one expression with the mobility first, a change
        // from false to true would short-circuit the || and the new AFractionnement would be
        // dropped.
        const bool mobile = Changer(m.CoursMobile, ACoursMobile);
        return Changer(m.Fractionnement, AFractionnement) || mobile;
    });
}

void TServiceModeleCours::Supprimer(uint32_t ANumeroModeleCours)
{
    TXiProtectionModeleCours* droits = FBaseXiOV->XiProtectionModeleCours();
    // The rights are deleted before the template is checked, so a refusal by VerifierSupprimable
    // or Get relies on this transaction to restore them. Nothing is caught, and the caller
    // receives the exception.
    ExecuterDansTransaction(*this, true, [&] {
        for (uint32_t r : droits->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours))
            droits->DetruireCS(r);
        VerifierSupprimable(Modeles(), ANumeroModeleCours);
        (void)Modeles()->Get(ANumeroModeleCours);
        Modeles()->DetruireCS(ANumeroModeleCours);
    });
}

IPtr<IResultat> TServiceModeleCours::SupprimerTableau(const TTableauNumeros& ATableauModelesCours,
                                                      TypeOptionOperationTableau AOption)
{
    // Supprimer opens a transaction for each number, so a refused template gets its own rights
    // back without reviving those deleted before it.
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Modeles(), Modeles(),
                                ATableauModelesCours, nullptr, TypeGenreOperationTableau::Suppression, AOption,
                                [&](uint32_t n) {
                                    Supprimer(n);
                                    return n;
                                });
}

} // namespace orv
