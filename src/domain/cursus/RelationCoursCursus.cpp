/*
 * Describes the record that ties a course to a cursus and answers lookups over the table through
 * its indexes. A lookup fills the known fields of a blank mask record, hands it to an index and
 * gets article numbers back; the methods that want the other side then read those articles. The
 * index chosen decides the order of the result. The two set questions at the end go through
 * NumerosCursusDuCours, one course at a time.
 */
#include "domain/cursus/RelationCoursCursus.h"

#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeRelationCoursCursus::TypeInfo()
{
    // Built on the first call and kept for the whole run, so the returned pointer stays valid. 12
    // is the size of three four-byte fields; a field added to the record must be added here and
    // the size raised.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationCoursCursus, 12, ORV_CHAMP(TypeRelationCoursCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCoursCursus, NumeroCours, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCoursCursus, NumeroCursus, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationCoursCursus_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationCoursCursus>::InitialiserReferencement();
    // With false, a 0 in the field is refused at creation with EExceptionReferencementInvalide.
    // The declared reference also blocks deletion of a course or cursus that a relation still
    // names.
    DeclarerReference(QStringLiteral("NumeroCours"), FTableCours, false);
    DeclarerReference(QStringLiteral("NumeroCursus"), FTableCursus, false);
}

uint32_t TXiRelationCoursCursus_Base::NumeroArticleDeCoursEtCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus)
{
    TypeRelationCoursCursus masque;
    masque.NumeroCours = ANumeroCours;
    masque.NumeroCursus = ANumeroCursus;
    // Both key fields are set and the index is unique, so at most one article can match.
    return FIndexParCoursEtCursus->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationCoursCursus_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero)
{
    TypeRelationCoursCursus masque;
    masque.NumeroCours = ANumero;
    // The 1 compares only the first key field. Relations of one course come out in article order,
    // not by cursus number.
    return FIndexParCours->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationCoursCursus_Base::NumerosArticlesDeCursusNumero(uint32_t ANumero)
{
    TypeRelationCoursCursus masque;
    masque.NumeroCursus = ANumero;
    return FIndexParCursus->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationCoursCursus_Base::NumerosCursusDeCoursNumero(uint32_t ANumero)
{
    TypeRelationCoursCursus masque;
    masque.NumeroCours = ANumero;
    std::vector<uint32_t> r;
    // Only the course is known, yet the two-field index is used because it sorts the relations of
    // one course by cursus number.
    for (uint32_t n : FIndexParCoursEtCursus->TrouverNumeros(masque, 1))
        r.push_back(Get(n).NumeroCursus);
    return r;
}

std::vector<uint32_t> TXiRelationCoursCursus_Base::NumerosCoursDeCursusNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    for (uint32_t n : NumerosArticlesDeCursusNumero(ANumero))
        r.push_back(Get(n).NumeroCours);
    return r;
}

std::vector<uint32_t> TXiRelationCoursCursus::NumerosCursusDuCours(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationCoursCursus relation;
    // The same record is refilled at each turn, so its cursus is taken only after TryGet has
    // succeeded.
    for (uint32_t n : NumerosArticlesDeCoursNumero(ANumero))
        if (TryGet(n, relation))
            r.push_back(relation.NumeroCursus);
    return r;
}

namespace {
bool CoursSertLeCursus(TXiRelationCoursCursus& ARelations, uint32_t ANumeroCours, uint32_t ANumeroCursus)
{
    // The list is read again at each call, so a long set of courses costs one index search per
    // course examined.
    const std::vector<uint32_t> cursus = ARelations.NumerosCursusDuCours(ANumeroCours);
    return std::find(cursus.begin(), cursus.end(), ANumeroCursus) != cursus.end();
}
} // namespace

bool TXiRelationCoursCursus::LeCursusEstDansTousLesCours(uint32_t ANumeroCursus,
                                                         const std::vector<uint32_t>& ATableauCours)
{
    // Stops at the first course that does not serve the cursus.
    return std::all_of(ATableauCours.begin(), ATableauCours.end(),
                       [&](uint32_t c) { return CoursSertLeCursus(*this, c, ANumeroCursus); });
}

bool TXiRelationCoursCursus::LeCursusEstDansAuMoinsUnCours(uint32_t ANumeroCursus,
                                                           const std::vector<uint32_t>& ATableauCours)
{
    // Stops at the first course that serves the cursus.
    return std::any_of(ATableauCours.begin(), ATableauCours.end(),
                       [&](uint32_t c) { return CoursSertLeCursus(*this, c, ANumeroCursus); });
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationCoursCursus, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationCoursCursus>;
ORV_TABLE_XI_DEFINIE(TXiRelationCoursCursus_Base, TXiClientServeur<TypeRelationCoursCursus>)
ORV_TABLE_XI_DEFINIE(TXiRelationCoursCursus, TXiRelationCoursCursus_Base)

} // namespace orv
