#pragma once
// Families: free classifications that the user defines and applies to subjects, teachers,
// classes, students, rooms, cursus, modules or courses (one family may serve several kinds).
// One family is reserved for the apprenticeship-centre option: while the option is on, it can
// be neither modified nor deleted.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/CopieUtilisateur.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

class TParametresConfiguration;

struct TypeFamille
{
    uint32_t Ident = 0;
    TypeGenresFamilles Genres;
    QString Nom;
    bool EstPublie = false;
    uint32_t Proprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

// "GF_Matieres" … "GF_Cours"; an empty text for a value outside the enumeration.
QString EnTexte(TypeGenreFamilles AValeur);
// The names of the members in ordinal order, joined by ", ".
QString EnTexte(const TypeGenresFamilles& AGenres);
// The kind whose name equals the text exactly; GF_Matieres when none does.
TypeGenreFamilles GenreFamillesDeNom(const QString& ANom);
// The kind names in display order.
QStringList ListeNomsGenresFamilles();

extern template class TOperationsTypeesXi<TypeFamille, TXiClientServeur_>;
extern template class TXiClientServeur<TypeFamille>;
class TXiFamille_Base : public TXiClientServeur<TypeFamille>
{
public:
    ORV_TABLE_XI(TXiFamille_Base, TXiClientServeur<TypeFamille>)

    TXiFamille_Base(TParametresConfiguration* AParametresConfiguration, TXiCopieUtilisateur* ATableCopieUtilisateur)
        : FParametresConfiguration(AParametresConfiguration), FTableCopieUtilisateur(ATableCopieUtilisateur)
    {
    }

    // Proprietaire refers to the user copies, 0 allowed.
    void InitialiserReferencement() override;

    // The family of that name (case ignored), 0 when none.
    uint32_t NumeroArticleDeNom(const QString& ANom);
    // The families of owner ANumero, increasing.
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero);

    TIndexComparaison<TypeFamille>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeFamille>* FIndexParProprietaire = CreerIndex(false, {QStringLiteral("Proprietaire")});

protected:
    TParametresConfiguration* FParametresConfiguration;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
};

class TXiFamille : public TXiFamille_Base
{
public:
    ORV_TABLE_XI(TXiFamille, TXiFamille_Base)
    using TXiFamille_Base::TXiFamille_Base;

    // Published, owned by the connected user's copy.
    void InitialiserArticle(TypeFamille& AArticle) override;
    // False for the apprenticeship-centre family while the option is on.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Empties the table and forgets the apprenticeship-centre family.
    void Vider() override;

    // The families whose kinds hold AGenre, ascending.
    std::vector<uint32_t> NumerosArticlesDuGenre(TypeGenreFamilles AGenre);
    uint32_t NombreArticlesDuGenre(TypeGenreFamilles AGenre);
    bool EstUneFamilleDuGenre(uint32_t ANumero, TypeGenreFamilles AGenre) const;
    bool ExisteFamillePublieeDuGenre(TypeGenreFamilles AGenre);
    // The family of rank ARang (from 1) among those of the kind in name order; 0 when there are
    // fewer, or when that family's name is empty.
    uint32_t NumeroFamilleDuRangDansLeGenre(uint32_t ARang, TypeGenreFamilles AGenre);

    // The apprenticeship-centre family, set when the base is created or read; 0 while unknown.
    uint32_t FNumeroFamilleCFA = 0;
};

} // namespace orv
