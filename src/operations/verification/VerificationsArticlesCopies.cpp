/*
 * Compares the copies of users and groups with the users base and repairs those that differ.
 * LireCopie reduces both kinds of copy to a number and a name, so one rule class serves groups and
 * users according to FCopie. A NoOriginal of 0 marks a copy of nothing. The link to the original
 * is mended through the inherited write, names through the copy services, and a user's group link
 * through ModificationArticle.
 */
#include "operations/verification/VerificationsArticlesOV.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "operations/verification/Messages.h"
#include "platform/rtl/Exception.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

namespace {

// The copied group or user (NoOriginal) and the name, whatever the kind of copy.
struct TCopieLue
{
    uint32_t NoOriginal = 0;
    QString Nom;
};

// ANumero is looked up in the table chosen by ACopie, not through the rule's FXiObj, so the kind
// given to a rule must match the table it runs on.
TCopieLue LireCopie(TBaseXiOV* ABase, TVerificateurCopieNoOriginal::TypeCopie ACopie, uint32_t ANumero)
{
    if (ACopie == TVerificateurCopieNoOriginal::TypeCopie::Groupe) {
        const TypeCopieGroupeUtilisateur c = ABase->XiCopieGroupeUtilisateur()->Get(ANumero);
        return {c.NoOriginal, c.Nom};
    }
    const TypeCopieUtilisateur c = ABase->XiCopieUtilisateur()->Get(ANumero);
    return {c.NoOriginal, c.Nom};
}

// Whether the users base holds the copied group or user; true without a users base (nothing to
// compare).
bool OriginalExiste(TVerificateurCopieNoOriginal::TypeCopie ACopie, uint32_t ANoOriginal)
{
    if (ACopie == TVerificateurCopieNoOriginal::TypeCopie::Groupe) {
        TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
        return !groupes || groupes->Existe(ANoOriginal);
    }
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return !utilisateurs || utilisateurs->Existe(ANoOriginal);
}

QString DebutMessage(TVerificateurCopieNoOriginal::TypeCopie ACopie)
{
    return ACopie == TVerificateurCopieNoOriginal::TypeCopie::Groupe ? verificationov::DebutCopieGroupe()
                                                                      : verificationov::DebutCopieUtilisateur();
}

IPtr<IErreur> ErreurCopie(const QString& ATexte)
{
    return IPtr<IErreur>(CreerPartage<TErreur>(ATexte));
}

} // namespace

IPtr<IErreur> TVerificateurCopieNoOriginal::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TCopieLue c = LireCopie(FBaseXiOV, FCopie, ANumero);
    // 0 is accepted before any lookup because it is the value CorrigerArticle writes. Were it
    // reported, the mended copy would fail its new test and be deleted at the second round.
    if (c.NoOriginal == 0 || OriginalExiste(FCopie, c.NoOriginal))
        return {};
    return GenerationErreurStandard(verificationov::MsgNoOriginalIncorrect(), ANumero);
}

void TVerificateurCopieNoOriginal::CorrigerArticle(void* AContenu)
{
    // The buffer is untyped, so FCopie alone decides which record layout is written.
    if (FCopie == TypeCopie::Groupe)
        static_cast<TypeCopieGroupeUtilisateur*>(AContenu)->NoOriginal = 0;
    else
        static_cast<TypeCopieUtilisateur*>(AContenu)->NoOriginal = 0;
}

// ANom is written only when the result is true, so callers test the result before they use the
// name.
bool TVerificateurCopieNom::NomOriginal(uint32_t ANoOriginal, QString& ANom) const
{
    if (ANoOriginal == 0)
        return false;
    if (FCopie == TypeCopie::Groupe) {
        TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
        TypeGroupeUtilisateurs g;
        if (!groupes || !groupes->TryGet(ANoOriginal, g))
            return false;
        ANom = g.Nom;
        return true;
    }
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    TypeUtilisateur u;
    if (!utilisateurs || !utilisateurs->TryGet(ANoOriginal, u))
        return false;
    ANom = u.NomUtilisateur;
    return true;
}

IPtr<IErreur> TVerificateurCopieNom::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TCopieLue c = LireCopie(FBaseXiOV, FCopie, ANumero);
    QString nom;
    // The comparison comes before the test for an empty name. An empty copy of a group named 6A is
    // thus reported as out of date; the empty-name message is left for copies whose original
    // cannot be read or is nameless too.
    if (NomOriginal(c.NoOriginal, nom) && nom != c.Nom)
        return ErreurCopie(DebutMessage(FCopie) + QString::number(ANumero) + verificationov::FinNomPasAJour());
    if (c.Nom.isEmpty())
        return ErreurCopie(DebutMessage(FCopie) + QString::number(ANumero) + verificationov::FinNomVide());
    return {};
}

IPtr<IErreur> TVerificateurCopieNom::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    // Set before anything is attempted, so the article's other rules are stopped on every path, a
    // refused write included.
    AOptions->SetStopperVerifications(true);
    const TCopieLue c = LireCopie(FBaseXiOV, FCopie, ANumero);
    QString nom;
    if (NomOriginal(c.NoOriginal, nom) && (c.Nom.isEmpty() || c.Nom != nom)) {
        try {
            if (FCopie == TypeCopie::Groupe) {
                // Without a service for these proxies the copy is left as it is, and the result is
                // the same empty pointer as after a successful change.
                if (IPtr<IServiceCopieGroupeUtilisateur> s = DonnerServiceCopieGroupeUtilisateur(FBaseXiOV->ListeProxies()))
                    s->ModifierNom(ANumero, nom);
            } else if (IPtr<IServiceCopieUtilisateur> s = DonnerServiceCopieUtilisateur(FBaseXiOV->ListeProxies())) {
                s->ModifierNom(ANumero, nom);
            }
        } catch (const Exception&) {
            // Refused: the copy keeps its name and stays reported at the next run.
        }
        return {};
    }
    // Both conditions are needed to delete. A nameless copy whose NoOriginal is 12 but whose
    // original cannot be read is kept, since it still refers to something.
    if (c.NoOriginal == 0 && c.Nom.isEmpty())
        return SuppressionArticle(ANumero);
    return {};
}

IPtr<IErreur> TVerificateurCopieUtilisateurNoCopieGroupe::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TypeCopieUtilisateur c = FBaseXiOV->XiCopieUtilisateur()->Get(ANumero);
    TypeCopieGroupeUtilisateur groupe;
    // A copy of no one, a copy in no group, no users table or a missing group copy leaves nothing
    // to compare. TryGet comes last and fills groupe, which the comparison below reads.
    if (c.NoOriginal == 0 || c.NoCopieGroupe == 0 || !DonnerTableUtilisateurs() ||
        !FBaseXiOV->XiCopieGroupeUtilisateur()->TryGet(c.NoCopieGroupe, groupe))
        return {};
    // Both sides are group numbers of the users base, whereas NoCopieGroupe numbers a copy. If
    // user 7 belongs to group 3 and the user copy points to group copy 20, the link is right when
    // copy 20 has NoOriginal 3.
    if (FBaseXiOV->RequetesAdministreUtilisateur()->GetGroupeUtilisateurDUtilisateur(c.NoOriginal) == groupe.NoOriginal)
        return {};
    return ErreurCopie(verificationov::DebutCopieUtilisateur() + QString::number(ANumero) +
                       verificationov::FinNoCopieGroupe());
}

IPtr<IErreur> TVerificateurCopieUtilisateurNoCopieGroupe::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    AOptions->SetStopperVerifications(true);
    TypeCopieUtilisateur c = FBaseXiOV->XiCopieUtilisateur()->Get(ANumero);
    const uint32_t groupe = FBaseXiOV->RequetesAdministreUtilisateur()->GetGroupeUtilisateurDUtilisateur(c.NoOriginal);
    // Goes the opposite way to Tester, from the original group to its copy: group 3 gives back
    // copy 20.
    c.NoCopieGroupe = FBaseXiOV->XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(groupe);
    return ModificationArticle(ANumero, &c);
}

} // namespace orv
