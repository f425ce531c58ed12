#pragma once
// The diplomas of teachers: a teacher holds a diploma, a class, part of class or option of the
// resource table. A (teacher, diploma) pair occurs once; the kinds are the teacher service's
// concern.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"

#include <vector>

namespace orv {

class TXiRessource;

struct TypeRelationProfesseurDiplome
{
    uint32_t Ident = 0;
    uint32_t NumeroProfesseur = 0;
    uint32_t NumeroDiplome = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationProfesseurDiplome, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationProfesseurDiplome>;
class TXiRelationProfesseurDiplome_Base : public TXiClientServeur<TypeRelationProfesseurDiplome>
{
public:
    ORV_TABLE_XI(TXiRelationProfesseurDiplome_Base, TXiClientServeur<TypeRelationProfesseurDiplome>)

    explicit TXiRelationProfesseurDiplome_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // The diploma and the teacher, both required.
    void InitialiserReferencement() override;

    // The link, 0 when none.
    uint32_t NumeroArticleDeProfesseurDiplome(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome);
    // The teacher's links, by diploma number.
    std::vector<uint32_t> NumerosArticlesDeProfesseurNumero(uint32_t ANumero);
    // The diploma's links, ascending.
    std::vector<uint32_t> NumerosArticlesDeDiplomeNumero(uint32_t ANumero);
    // The teacher's diplomas, ascending.
    std::vector<uint32_t> NumerosDiplomesDeProfesseurNumero(uint32_t ANumero);
    // The diploma's teachers, by link number.
    std::vector<uint32_t> NumerosProfesseursDeDiplomeNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationProfesseurDiplome>* IndexParProfesseurDiplome() const
    {
        return FIndexParProfesseurDiplome;
    }
    TIndexComparaison<TypeRelationProfesseurDiplome>* IndexParDiplome() const { return FIndexParDiplome; }

protected:
    TXiRessource* FTableRessource;
    TIndexComparaison<TypeRelationProfesseurDiplome>* FIndexParProfesseurDiplome =
        CreerIndex(true, {QStringLiteral("NumeroProfesseur"), QStringLiteral("NumeroDiplome")});
    TIndexComparaison<TypeRelationProfesseurDiplome>* FIndexParDiplome =
        CreerIndex(false, {QStringLiteral("NumeroDiplome")});
};

class TXiRelationProfesseurDiplome : public TXiRelationProfesseurDiplome_Base
{
public:
    ORV_TABLE_XI(TXiRelationProfesseurDiplome, TXiRelationProfesseurDiplome_Base)
    using TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base;

    // The teacher's diplomas that are existing resources of that kind, ascending.
    std::vector<uint32_t> NumerosRessourcesDeProfesseurNumero(uint32_t ANumero, TypeGenreRessource AGenreRessource);
};

} // namespace orv
