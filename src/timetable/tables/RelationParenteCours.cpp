/*
 * Links child courses to parent courses and derives from these links the children, the parent and
 * the domain taken by a course's siblings. The sibling computation goes up from the child to its
 * parent, down again to all the children, then reads each course from the course table. Lookups by
 * child and by parent use separate indexes.
 */
#include "timetable/tables/RelationParenteCours.h"

#include "domain/cours/Cours.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationParenteCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationParenteCours, 12, ORV_CHAMP(TypeRelationParenteCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationParenteCours, NumeroCoursPere, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationParenteCours, NumeroCoursFils, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationParenteCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationParenteCours>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCoursFils"), FTableCours, false);
    DeclarerReference(QStringLiteral("NumeroCoursPere"), FTableCours, false);
}

// Gives 0 when the course has no parent link, a value NumeroDuPere tests before reading the
// article.
uint32_t TXiRelationParenteCours_Base::NumeroArticleDeCoursFilsNumero(uint32_t ANumeroCoursFils)
{
    TypeRelationParenteCours masque;
    masque.NumeroCoursFils = ANumeroCoursFils;
    return FIndexParCoursFils->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationParenteCours_Base::NumerosArticlesDeCoursFilsNumero(uint32_t ANumero)
{
    TypeRelationParenteCours masque;
    masque.NumeroCoursFils = ANumero;
    return FIndexParCoursFils->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationParenteCours_Base::NumerosArticlesDeCoursPereNumero(uint32_t ANumero)
{
    TypeRelationParenteCours masque;
    masque.NumeroCoursPere = ANumero;
    // Compares the parent alone; the child field of the mask stays 0 and is ignored.
    return FIndexParCoursPereEtCoursFils->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationParenteCours::ListeFils(uint32_t ANumeroPere)
{
    std::vector<uint32_t> fils;
    TypeRelationParenteCours lien;
    for (uint32_t n : NumerosArticlesDeCoursPereNumero(ANumeroPere))
        if (TryGet(n, lien))
            fils.push_back(lien.NumeroCoursFils);
    return fils;
}

int32_t TXiRelationParenteCours::NombreDeFils(uint32_t ANumeroPere)
{
    TypeRelationParenteCours masque;
    masque.NumeroCoursPere = ANumeroPere;
    // Counted on the index, without reading the links as ListeFils does.
    return int32_t(FIndexParCoursPereEtCoursFils->NombreArticlesEgaux(masque, 1));
}

uint32_t TXiRelationParenteCours::NumeroDuPere(uint32_t ACoursFils)
{
    TypeRelationParenteCours lien;
    const uint32_t n = NumeroArticleDeCoursFilsNumero(ACoursFils);
    return n != 0 && TryGet(n, lien) ? lien.NumeroCoursPere : 0;
}

// Unites the domains of the siblings that are placed or not mobile. The result stays empty for a
// parent course, a superposable one, or a course without a parent.
TypeDomaine TXiRelationParenteCours::DomaineCoursDesFreres(uint32_t ACoursFils)
{
    TypeDomaine resultat;
    const TypeCours cours = FTableCours->Get(ACoursFils);
    if (cours.ParenteCours == TypeParenteCours::CoursPere ||
        cours.Fractionnement == TypeGenreFractionnement::Superposable)
        return resultat;
    // A local course is looked up under the number of the course it copies, since the links are
    // searched by that number. The same number then serves to leave the course itself out of its
    // siblings.
    const uint32_t numero = cours.Persistance == TypePersistance::epLocale ? cours.NumeroCoursCopie : ACoursFils;
    // Without a parent this asks for the children of 0, and no link has parent 0 because the
    // reference is required.
    for (uint32_t frere : ListeFils(NumeroDuPere(numero))) {
        if (frere == numero)
            continue;
        const TypeCours c = FTableCours->Get(frere);
        const bool place = c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
        // Only a sibling both unplaced and mobile is skipped. With one placed, one unplaced but
        // fixed and one unplaced and mobile, the first two count.
        if (!place && c.CoursMobile)
            continue;
        resultat = TypeDomaine(resultat.Masquee() | c.DomaineCours.Masquee());
    }
    return resultat;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationParenteCours, TXiClientServeur_>;
// Emits here the code that users of the table link against.
template class TXiClientServeur<TypeRelationParenteCours>;
ORV_TABLE_XI_DEFINIE(TXiRelationParenteCours_Base, TXiClientServeur<TypeRelationParenteCours>)
ORV_TABLE_XI_DEFINIE(TXiRelationParenteCours, TXiRelationParenteCours_Base)

} // namespace orv
