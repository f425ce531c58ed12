/*
 * Implements the teachers' weekly quotas. The table keeps one article per teacher, found through a
 * unique index, and can prepare the content of a new one. That preparation reads the
 * configuration, the teacher and possibly a status, then spreads an amount over a set of weeks. It
 * fills the caller's article without storing it, so creation is a separate step.
 */
#include "domain/ressources/QuotitesProfesseur.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeQuotitesProfesseur::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeQuotitesProfesseur, 216, ORV_CHAMP(TypeQuotitesProfesseur, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeQuotitesProfesseur, NumeroProfesseur, TypeInfoCardinal()),
                   ORV_CHAMP(TypeQuotitesProfesseur, Quotites, TypeFixedArrayOfValeurHebdomadaire::TypeInfo()));
    return &ti;
}

void TXiQuotitesProfesseur_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeQuotitesProfesseur>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroProfesseur"), FTableRessource, false);
}

uint32_t TXiQuotitesProfesseur_Base::NumeroArticleDeProfesseurNumero(uint32_t ANumeroProfesseur)
{
    TypeQuotitesProfesseur masque;
    masque.NumeroProfesseur = ANumeroProfesseur;
    return FIndexParProfesseur->TrouverNumero(masque);
}

std::vector<uint32_t> TXiQuotitesProfesseur_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero)
{
    TypeQuotitesProfesseur masque;
    masque.NumeroProfesseur = ANumero;
    return FIndexParProfesseur->TrouverNumeros(masque, 1);
}

bool TXiQuotitesProfesseur::InitialiserPourProfesseur(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AArticle)
{
    // Resets the article first, so that a false answer leaves zero weeks and no values from an
    // earlier use of the same object.
    InitialiserArticle(AArticle);
    AArticle.NumeroProfesseur = ANumeroProfesseur;

    TypeRessource professeur;
    // Number 0, a missing table and a failed read are treated alike: the teacher counts as unread
    // and the work goes on.
    const bool professeurLu = ANumeroProfesseur != 0 && FTableRessource &&
                              FTableRessource->TryGet(ANumeroProfesseur, professeur);

    // A missing configuration counts as the mode being off.
    if (!(FParametresConfiguration && FParametresConfiguration->FActivationCFA)) {
        const int32_t quotite = professeurLu ? professeur.QuotiteService : 0;
        // Whole division: 182000 over 52 weeks gives 3500 a week. An unread teacher gives 0
        // everywhere, and the answer is still true.
        AArticle.Quotites.Initialiser(quotite / int32_t(TypeDomaine::NombreSemainesAnnee), DomainePlein);
        return true;
    }

    int32_t quotite = 0;
    TypeDomaine semaines;
    TypeStatutProfesseur statut;
    if (FTableStatutProfesseur) {
        // The default status is loaded first as a fallback. Amount and weeks are copied out at
        // once because statut is reused for the next read.
        const uint32_t defaut = FTableStatutProfesseur->NumeroDefaut();
        if (defaut != 0 && FTableStatutProfesseur->TryGet(defaut, statut)) {
            quotite = statut.Quotite;
            semaines = statut.DomaineApplication;
        }
        // Replaces both values together. The amount comes from the teacher and the weeks from the
        // status, whose own Quotite is ignored here.
        if (professeurLu && FTableStatutProfesseur->TryGet(professeur.NumeroStatut, statut)) {
            quotite = professeur.QuotiteService;
            semaines = statut.DomaineApplication;
        }
    }
    // A status without weeks of application leaves nothing to divide by: nothing is spread.
    const auto nombreSemaines = int32_t(semaines.NombreSemaines());
    // Also reached when there is no status table or no readable status, since semaines then stays
    // empty.
    if (nombreSemaines == 0)
        return false;
    // 100000 over 41 weeks gives 2439; the remaining 1 is lost, so the weeks add up to 99999.
    AArticle.Quotites.Initialiser(quotite / nombreSemaines, semaines);
    return true;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeQuotitesProfesseur, TXiClientServeur_>;
template class TXiClientServeur<TypeQuotitesProfesseur>;
ORV_TABLE_XI_DEFINIE(TXiQuotitesProfesseur_Base, TXiClientServeur<TypeQuotitesProfesseur>)
ORV_TABLE_XI_DEFINIE(TXiQuotitesProfesseur, TXiQuotitesProfesseur_Base)

} // namespace orv
