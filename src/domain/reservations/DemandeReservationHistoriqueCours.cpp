/*
 * Gives the course history article and its link to resources what the table framework needs: a
 * runtime field description per record, the references each table checks, and the index searches
 * behind the lookups. The history table points to subjects and course types, and the relation
 * table points to the history table and to resources, so a history article must exist before its
 * resources can be linked. Each lookup fills a blank record with one searched value and hands it
 * to the index built on that field. The template instances that the header only promises are
 * produced at the end.
 */
#include "domain/reservations/DemandeReservationHistoriqueCours.h"

#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeDemandeReservationHistoriqueCours::TypeInfo()
{
    using T = TypeDemandeReservationHistoriqueCours;
    // The description is built on the first call and then shared, so the returned pointer stays
    // valid until the program ends. References and indexes name fields by string, which the
    // compiler does not check: renaming a field means changing those strings too.
    static const TTypeInfo ti =
        ORV_RECORD(TypeDemandeReservationHistoriqueCours, 20, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, DureeDemande, TypeInfoCardinal()), ORV_CHAMP(T, NumeroTypologie, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroMatiere, TypeInfoCardinal()), ORV_CHAMP(T, Place, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeRelationDemandeReservationHistoriqueCoursRessource::TypeInfo()
{
    using T = TypeRelationDemandeReservationHistoriqueCoursRessource;
    static const TTypeInfo ti = ORV_RECORD(TypeRelationDemandeReservationHistoriqueCoursRessource, 20,
                                           ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NumeroDemandeReservationHistoriqueCours, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NumeroRessource, TypeInfoCardinal()),
                                           ORV_CHAMP(T, DomaineRessource, TypeInfoDomaine()));
    return &ti;
}

void TXiDemandeReservationHistoriqueCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeDemandeReservationHistoriqueCours>::InitialiserReferencement();
    // True lets the number be 0, for a course without subject or type. A number other than 0 must
    // exist: the tests get an exception for subject 999.
    DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, true);
    DeclarerReference(QStringLiteral("NumeroTypologie"), FTableTypologieCours, true);
}

std::vector<uint32_t> TXiDemandeReservationHistoriqueCours_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero)
{
    // Only the searched field is set. The others keep their zero defaults, which play no part
    // because this index is built on NumeroMatiere alone.
    TypeDemandeReservationHistoriqueCours masque;
    masque.NumeroMatiere = ANumero;
    return FIndexParNumeroMatiere->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDemandeReservationHistoriqueCours_Base::NumerosArticlesDeTypologieNumero(uint32_t ANumero)
{
    TypeDemandeReservationHistoriqueCours masque;
    masque.NumeroTypologie = ANumero;
    return FIndexParTypologie->TrouverNumeros(masque, 1);
}

bool TXiDemandeReservationHistoriqueCours::IlExisteAuMoinsUneMatiere(uint32_t ANumeroMatiere)
{
    TypeDemandeReservationHistoriqueCours masque;
    masque.NumeroMatiere = ANumeroMatiere;
    // A result of 0 means that no article matched, so one search answers without building the list
    // of matches.
    return FIndexParNumeroMatiere->TrouverNumero(masque, 1) != 0;
}

void TXiRelationDemandeReservationHistoriqueCoursRessource_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>::InitialiserReferencement();
    // False refuses 0 on both sides: a link has no meaning without its history article and its
    // resource.
    DeclarerReference(QStringLiteral("NumeroDemandeReservationHistoriqueCours"),
                      FTableDemandeReservationHistoriqueCours, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

std::vector<uint32_t>
TXiRelationDemandeReservationHistoriqueCoursRessource_Base::NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(
    uint32_t ANumero)
{
    TypeRelationDemandeReservationHistoriqueCoursRessource masque;
    masque.NumeroDemandeReservationHistoriqueCours = ANumero;
    return FIndexParNumeroDemandeHistoriqueCours->TrouverNumeros(masque, 1);
}

std::vector<uint32_t>
TXiRelationDemandeReservationHistoriqueCoursRessource_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationDemandeReservationHistoriqueCoursRessource masque;
    masque.NumeroRessource = ANumero;
    return FIndexParNumeroRessource->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeDemandeReservationHistoriqueCours, TXiClientServeur_>;
// Counterpart of the extern template declarations in the header. Without these definitions, code
// that includes the header would fail to link.
template class TXiClientServeur<TypeDemandeReservationHistoriqueCours>;
template class TOperationsTypeesXi<TypeRelationDemandeReservationHistoriqueCoursRessource, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>;
ORV_TABLE_XI_DEFINIE(TXiDemandeReservationHistoriqueCours_Base, TXiClientServeur<TypeDemandeReservationHistoriqueCours>)
ORV_TABLE_XI_DEFINIE(TXiDemandeReservationHistoriqueCours, TXiDemandeReservationHistoriqueCours_Base)
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationHistoriqueCoursRessource_Base,
                     TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>)
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationHistoriqueCoursRessource,
                     TXiRelationDemandeReservationHistoriqueCoursRessource_Base)

} // namespace orv
