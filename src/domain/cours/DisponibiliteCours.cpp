/*
 * Describes the record of a course's wishes and unavailabilities field by field, ties it to the
 * courses table, and finds its articles by course or by course and kind. Both searches fill a
 * blank record as a mask and pass it to the same two-field index, differing in how many leading
 * key fields they compare.
 */
#include "domain/cours/DisponibiliteCours.h"

#include "domain/cours/Cours.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeDisponibiliteCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeDisponibiliteCours, 25, ORV_CHAMP(TypeDisponibiliteCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDisponibiliteCours, Genre, TypeInfoGenreDisponibilite()),
                   ORV_CHAMP(TypeDisponibiliteCours, NumeroCours, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDisponibiliteCours, PlaceDebut, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDisponibiliteCours, PlaceFin, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDisponibiliteCours, DomaineDisponibilite, TypeInfoDomaine()));
    return &ti;
}

void TXiDisponibiliteCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeDisponibiliteCours>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCours"), FTableCours, false);
}

std::vector<uint32_t> TXiDisponibiliteCours_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero)
{
    TypeDisponibiliteCours masque;
    masque.NumeroCours = ANumero;
    // Just the first key field, NumeroCours, is compared, so the Genre left at its default GRVoeu
    // in the mask does not narrow the result to wishes.
    return FIndexParNumeroCoursEtGenre->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDisponibiliteCours::NumerosArticlesDeCoursNumeroEtDeGenre(uint32_t ANumero,
                                                                                   TypeGenreDisponibilite AGenre)
{
    TypeDisponibiliteCours masque;
    masque.NumeroCours = ANumero;
    masque.Genre = AGenre;
    // Both key fields are compared: for course 7 and GRVoeu, an article of course 7 with another
    // kind is left out.
    return FIndexParNumeroCoursEtGenre->TrouverNumeros(masque, 2);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeDisponibiliteCours, TXiClientServeur_>;
template class TXiClientServeur<TypeDisponibiliteCours>;
ORV_TABLE_XI_DEFINIE(TXiDisponibiliteCours_Base, TXiClientServeur<TypeDisponibiliteCours>)
ORV_TABLE_XI_DEFINIE(TXiDisponibiliteCours, TXiDisponibiliteCours_Base)

} // namespace orv
