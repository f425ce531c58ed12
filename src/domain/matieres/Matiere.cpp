/*
 * Stores subjects, finds them by label and code or by owner, and protects the blank one. Searches
 * fill a mask record and tell the index how many leading key fields to compare. The protection
 * rests on FNumeroArticleVide, which the initial-article handler sets and Vider clears.
 */
#include "domain/matieres/Matiere.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeMatiere::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeMatiere, 42, ORV_CHAMP(TypeMatiere, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeMatiere, CodeMatiere, TypeInfoString()), ORV_CHAMP(TypeMatiere, Identifiant, TypeInfoString()),
        ORV_CHAMP(TypeMatiere, Libelle, TypeInfoString()), ORV_CHAMP(TypeMatiere, NomComplet, TypeInfoString()),
        ORV_CHAMP(TypeMatiere, CoeffCCCA, TypeInfoCardinal()), ORV_CHAMP(TypeMatiere, MaxHeuresJour, TypeInfoCardinal()),
        ORV_CHAMP(TypeMatiere, MaxHeuresHebdo, TypeInfoCardinal()),
        ORV_CHAMP(TypeMatiere, CouleurMatiere, TypeInfoInteger()), ORV_CHAMP(TypeMatiere, EstPublie, TypeInfoBoolean()),
        ORV_CHAMP(TypeMatiere, NonImprimable, TypeInfoBoolean()),
        ORV_CHAMP(TypeMatiere, Proprietaire, TypeInfoCardinal()));
    return &ti;
}

void TXiMatiere_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeMatiere>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
}

uint32_t TXiMatiere_Base::NumeroArticleDeLibelleEtCodeMatiere(const QString& ALibelle, const QString& ACodeMatiere)
{
    TypeMatiere masque;
    masque.Libelle = ALibelle;
    masque.CodeMatiere = ACodeMatiere;
    // Both key fields count, so two empty texts find the blank subject and not one that merely
    // lacks a code.
    return FIndexParLibelleEtCodeMatiere->TrouverNumero(masque, 2);
}

std::vector<uint32_t> TXiMatiere_Base::NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
{
    TypeMatiere masque;
    masque.Proprietaire = ANumero;
    // Compares the owner alone; the label and code left empty in the mask play no part.
    return FIndexParProprietaireEtLibelleEtCode->TrouverNumeros(masque, 1);
}

TXiMatiere::TXiMatiere(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte,
                       TXiCopieUtilisateur* ATableCopieUtilisateur)
    : TXiMatiere_Base(ATableCopieUtilisateur), FInfosUtilisateurConnecte(AInfosUtilisateurConnecte)
{
}

void TXiMatiere::InitialiserArticle(TypeMatiere& AArticle)
{
    TXiMatiere_Base::InitialiserArticle(AArticle);
    AArticle.EstPublie = true;
    // The connected user's own number is translated into that of their copy, which needs both
    // objects. If either is missing, the owner stays as the base method left it.
    if (FInfosUtilisateurConnecte && FTableCopieUtilisateur)
        AArticle.Proprietaire =
            FTableCopieUtilisateur->GetCopieUtilisateurDeNoOriginal(FInfosUtilisateurConnecte->GetNumero());
    AArticle.CouleurMatiere = CouleurMatiereParDefaut;
}

bool TXiMatiere::EstModifiable(uint32_t ANumero)
{
    return EstSupprimable(ANumero);
}

// With 5 recorded, 5 is refused and 6 accepted; with 0 recorded, no subject is locked.
// EstModifiable shares this answer.
bool TXiMatiere::EstSupprimable(uint32_t ANumero)
{
    return FNumeroArticleVide == 0 || ANumero != FNumeroArticleVide;
}

void TXiMatiere::Vider()
{
    TXiMatiere_Base::Vider();
    // Otherwise a subject that later took the old number would be locked.
    FNumeroArticleVide = 0;
}

bool TXiMatiere::EstPubliee(uint32_t ANumero) const
{
    TypeMatiere m;
    // m is read only if the lookup succeeds.
    return TryGet(ANumero, m) && m.EstPublie;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeMatiere, TXiClientServeur_>;
template class TXiClientServeur<TypeMatiere>;
ORV_TABLE_XI_DEFINIE(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
ORV_TABLE_XI_DEFINIE(TXiMatiere, TXiMatiere_Base)

} // namespace orv
