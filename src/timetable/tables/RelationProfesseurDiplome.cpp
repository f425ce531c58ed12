/*
 * Records which teacher holds which diploma and answers lookups from either side. Teachers and
 * diplomas are both articles of the one resource table, so a link is a pair of numbers from the
 * same table. A lookup fills a blank link as a mask and searches an index on its leading columns;
 * the methods that return resources then read each link found.
 */
#include "timetable/tables/RelationProfesseurDiplome.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationProfesseurDiplome::TypeInfo()
{
    // Built on the first call and shared by later ones, so the returned pointer stays valid.
    static const TTypeInfo ti = ORV_RECORD(
        TypeRelationProfesseurDiplome, 12, ORV_CHAMP(TypeRelationProfesseurDiplome, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationProfesseurDiplome, NumeroProfesseur, TypeInfoCardinal()),
        ORV_CHAMP(TypeRelationProfesseurDiplome, NumeroDiplome, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationProfesseurDiplome_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationProfesseurDiplome>::InitialiserReferencement();
    // The false makes the reference required: 0 is refused just like an unknown number.
    DeclarerReference(QStringLiteral("NumeroDiplome"), FTableRessource, false);
    DeclarerReference(QStringLiteral("NumeroProfesseur"), FTableRessource, false);
}

uint32_t TXiRelationProfesseurDiplome_Base::NumeroArticleDeProfesseurDiplome(uint32_t ANumeroProfesseur,
                                                                            uint32_t ANumeroDiplome)
{
    TypeRelationProfesseurDiplome masque;
    masque.NumeroProfesseur = ANumeroProfesseur;
    masque.NumeroDiplome = ANumeroDiplome;
    return FIndexParProfesseurDiplome->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero)
{
    TypeRelationProfesseurDiplome masque;
    masque.NumeroProfesseur = ANumero;
    // The 1 compares the teacher column alone, so the diploma left at 0 in the mask does not
    // matter. Links follow the index: if link 1 names diploma 9 and link 2 names diploma 4, the
    // result is 2, 1.
    return FIndexParProfesseurDiplome->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::NumerosArticlesDeDiplomeNumero(uint32_t ANumero)
{
    TypeRelationProfesseurDiplome masque;
    masque.NumeroDiplome = ANumero;
    return FIndexParDiplome->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::NumerosDiplomesDeProfesseurNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationProfesseurDiplome a;
    // No sort is needed, since the links already arrive by diploma number; a link that cannot be
    // read is skipped.
    for (uint32_t n : NumerosArticlesDeProfesseurNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroDiplome);
    return r;
}

std::vector<uint32_t> TXiRelationProfesseurDiplome_Base::NumerosProfesseursDeDiplomeNumero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationProfesseurDiplome a;
    // The order is that of the links, so the teacher numbers may come out unsorted.
    for (uint32_t n : NumerosArticlesDeDiplomeNumero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroProfesseur);
    return r;
}

std::vector<uint32_t> TXiRelationProfesseurDiplome::NumerosRessourcesDeProfesseurNumero(
    uint32_t ANumero, TypeGenreRessource AGenreRessource)
{
    std::vector<uint32_t> r;
    TypeRessource ressource;
    // The link does not store the kind, so it is read from the resource. TryGet must come first in
    // the condition: ressource is reused from one turn to the next, and its Genre means nothing
    // after a failed read.
    for (uint32_t d : NumerosDiplomesDeProfesseurNumero(ANumero))
        if (FTableRessource->TryGet(d, ressource) && ressource.Genre == AGenreRessource)
            r.push_back(d);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationProfesseurDiplome, TXiClientServeur_>;
// Answers the extern template declarations of the header, which keep other units from
// instantiating the class themselves; without this line they would not link.
template class TXiClientServeur<TypeRelationProfesseurDiplome>;
ORV_TABLE_XI_DEFINIE(TXiRelationProfesseurDiplome_Base, TXiClientServeur<TypeRelationProfesseurDiplome>)
ORV_TABLE_XI_DEFINIE(TXiRelationProfesseurDiplome, TXiRelationProfesseurDiplome_Base)

} // namespace orv
