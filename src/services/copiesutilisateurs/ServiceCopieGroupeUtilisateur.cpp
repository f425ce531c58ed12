/*
 * Writes group copies through the timetable base's table, each operation running as a lambda
 * inside ExecuterDansTransaction so that a failure leaves through it. Deletion first queries the
 * references to the copy and raises before anything is destroyed.
 */
#include "services/copiesutilisateurs/ServiceCopieGroupeUtilisateur.h"

#include "core/serialisation/Resultat.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministre.h"

namespace orv {

// The original's number is stored as given, without a look at the users base; 0 makes a detached
// copy that a later synchronisation can attach by name.
void TServiceCopieGroupeUtilisateur::Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree)
{
    TXiCopieGroupeUtilisateur* copies = FBaseXiOV->XiCopieGroupeUtilisateur();
    ExecuterDansTransaction(*this, true, [&] {
        TypeCopieGroupeUtilisateur copie;
        copies->InitialiserArticle(copie);
        copie.NoOriginal = AOriginal;
        copie.Nom = ANom;
        ANumeroCree = copies->CreerCS(copie);
    });
}

void TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom)
{
    TXiCopieGroupeUtilisateur* copies = FBaseXiOV->XiCopieGroupeUtilisateur();
    ExecuterDansTransaction(*this, true, [&] {
        // The whole article is read and written back, so the original's number survives the
        // renaming.
        TypeCopieGroupeUtilisateur copie = copies->Get(ANumeroCopieGroupeUtilisateur);
        copie.Nom = ANom;
        copies->ModifierCS(ANumeroCopieGroupeUtilisateur, copie);
    });
}

void TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur)
{
    TXiCopieGroupeUtilisateur* copies = FBaseXiOV->XiCopieGroupeUtilisateur();
    ExecuterDansTransaction(*this, true, [&] {
        (void)copies->Get(ANumeroCopieGroupeUtilisateur);
        // The query runs inside the transaction that destroys the copy, and its refusal leaves the
        // lambda before DetruireCS is reached.
        if (!FBaseXiOV->RequetesAdministre()->CopieGroupeUtilisateurEstSupprimable(ANumeroCopieGroupeUtilisateur))
            IPtr<IResultat>(CreerPartage<TResultatBaseAnnulationElementAffecteAAutreElement>())->DeclencherException();
        copies->DetruireCS(ANumeroCopieGroupeUtilisateur);
    });
}

} // namespace orv
