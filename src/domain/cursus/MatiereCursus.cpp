/*
 * Describes the records for subjects of a cursus and their labels, declares what a subject refers
 * to, and answers searches on both tables. Searches fill a mask and query an index, comparing
 * either the whole key or only its leading fields. The counting methods rest on the list searches,
 * while the last two methods read articles by number. A subject's element may be a cursus or a
 * module, so its number only has meaning together with GenreApport.
 */
#include "domain/cursus/MatiereCursus.h"

#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeLibelleMatiereCursus::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeLibelleMatiereCursus, 16, ORV_CHAMP(TypeLibelleMatiereCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeLibelleMatiereCursus, Libelle, TypeInfoString()),
                   ORV_CHAMP(TypeLibelleMatiereCursus, ECTS, TypeInfoDouble()));
    return &ti;
}

// GenreApport and Nature use the enumeration descriptors. The genre's descriptor is also the one
// under which the base associates each genre with its table.
const TTypeInfo* TypeMatiereCursus::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeMatiereCursus, 26, ORV_CHAMP(TypeMatiereCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeMatiereCursus, NumeroMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(TypeMatiereCursus, GenreApport, TypeInfoGenreApport()),
                   ORV_CHAMP(TypeMatiereCursus, NumeroElement, TypeInfoCardinal()),
                   ORV_CHAMP(TypeMatiereCursus, Nature, TypeInfoNatureApport()),
                   ORV_CHAMP(TypeMatiereCursus, NumeroLibelle, TypeInfoCardinal()),
                   ORV_CHAMP(TypeMatiereCursus, ECTS, TypeInfoDouble()));
    return &ti;
}

// Returns a list, which leaves room for several labels with the same name, for instance with
// different ECTS.
std::vector<uint32_t> TXiLibelleMatiereCursus::NumerosArticlesDeLibelle(const QString& ALibelle)
{
    TypeLibelleMatiereCursus masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumeros(masque, 1);
}

void TXiMatiereCursus_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeMatiereCursus>::InitialiserReferencement();
    // Only the label is optional: 0 means that the subject has none. The subject taught and the
    // element must both exist.
    DeclarerReference(QStringLiteral("NumeroLibelle"), FTableLibelleMatiereCursus, true);
    DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, false);
    // The table referred to is not fixed here: it follows from the GenreApport of each article.
    // The base must therefore have associated every genre in use with a table.
    DeclarerReferenceDuGenre(QStringLiteral("NumeroElement"), QStringLiteral("GenreApport"), false);
}

// The three fields set form the whole key, so the answer is one number rather than a list.
uint32_t TXiMatiereCursus_Base::NumeroArticleDeGenreElementEtMatiere(TypeGenreApport AGenreApport,
                                                                     uint32_t ANumeroElement, uint32_t ANumeroMatiere)
{
    TypeMatiereCursus masque;
    masque.GenreApport = AGenreApport;
    masque.NumeroElement = ANumeroElement;
    masque.NumeroMatiere = ANumeroMatiere;
    return FIndexParGenreElementEtMatiere->TrouverNumero(masque);
}

std::vector<uint32_t> TXiMatiereCursus_Base::NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero,
                                                                                 TypeGenreApport AGenre)
{
    TypeMatiereCursus masque;
    masque.GenreApport = AGenre;
    masque.NumeroElement = ANumero;
    // The 2 keeps the comparison to genre and element. The mask's NumeroMatiere, left at its
    // default, does not restrict the result.
    return FIndexParGenreElementEtMatiere->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiMatiereCursus_Base::NumerosArticlesDeLibelleNumero(uint32_t ANumero)
{
    TypeMatiereCursus masque;
    masque.NumeroLibelle = ANumero;
    return FIndexParLibelle->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiMatiereCursus_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero)
{
    TypeMatiereCursus masque;
    masque.NumeroMatiere = ANumero;
    return FIndexParMatiere->TrouverNumeros(masque, 1);
}

// Builds the whole list of numbers just to take its size, so the cost grows with the number of
// subjects found.
int32_t TXiMatiereCursus::NombreMatiereCursusDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenreApport)
{
    return int32_t(NumerosArticlesDElementNumeroEtGenre(ANumeroElement, AGenreApport).size());
}

int32_t TXiMatiereCursus::NombreMatiereCursusDeMatiereNumero(uint32_t ANumeroMatiere)
{
    return int32_t(NumerosArticlesDeMatiereNumero(ANumeroMatiere).size());
}

uint32_t TXiMatiereCursus::NumeroMatiereDeMatiereCursusNumero(uint32_t ANumeroMatiereCursus)
{
    TypeMatiereCursus m;
    // TryGet reports a missing article, which gives 0 here. That cannot be confused with a real
    // answer, since the reference to the subject does not allow 0.
    return TryGet(ANumeroMatiereCursus, m) ? m.NumeroMatiere : 0;
}

// Reads the articles in the order given and stops at the first match; an empty list gives false.
// If articles 4 and 9 have subjects 12 and 3, looking for 3 reads both and returns true. Nothing
// here handles a missing article, so the list should hold numbers of existing ones.
bool TXiMatiereCursus::IlYAUneMatiereCursusDeMatiere(const std::vector<uint32_t>& ATabMatieresCursus,
                                                     uint32_t ANumeroMatiere)
{
    for (uint32_t n : ATabMatieresCursus)
        if (Get(n).NumeroMatiere == ANumeroMatiere)
            return true;
    return false;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLibelleMatiereCursus, TXiClientServeur_>;
template class TXiClientServeur<TypeLibelleMatiereCursus>;
template class TOperationsTypeesXi<TypeMatiereCursus, TXiClientServeur_>;
template class TXiClientServeur<TypeMatiereCursus>;
ORV_TABLE_XI_DEFINIE(TXiLibelleMatiereCursus_Base, TXiClientServeur<TypeLibelleMatiereCursus>)
ORV_TABLE_XI_DEFINIE(TXiLibelleMatiereCursus, TXiLibelleMatiereCursus_Base)
ORV_TABLE_XI_DEFINIE(TXiMatiereCursus_Base, TXiClientServeur<TypeMatiereCursus>)
ORV_TABLE_XI_DEFINIE(TXiMatiereCursus, TXiMatiereCursus_Base)

} // namespace orv
