#pragma once
// Letter templates: documents kept as external files of kind 2 with their description (label,
// category, the kind of person a letter goes to and the kind it is about, whether it is offered
// by default, a follow-up template with its delay, the applications that use it). The
// predefined templates of a new base are marked pre-existing and are then neither modified nor
// deleted. The letter merge picks templates by recipient kind and category (TXiLettreTypeOV).
//
// The fields whose names begin with "_" keep enumeration values as 32-bit integers
// (EnumerationsMessages.h); their names are the stored ones.
//
// Timetable tables:
// `src/timetable/tables` holds the tables the timetable base adds over the domain libraries: travel
// times between sites (`TXiTrajetSite`, with the reading of a stored duration as places, days or
// weeks in `DureeTrajetSite.h`, which the sites object calls), parent-child course links, student
// stays, subject incompatibilities, teacher diplomas, resource-to-resource relations, the resources
// and groups of teaching programmes (`TXiRelationProgrammeRessource`, whose `IndexParIdent()` is
// its index on the group number `IdentRPR`, the ident index staying reachable through
// `TXiClientServeur<...>::IndexParIdent()`), the documents of programme contents, the subjects of
// resources (with a personal subject) and the partition of each part of a class. Each takes the
// tables it refers to in its constructor and declares its references in `InitialiserReferencement`;
// the tests build them over the domain test fixtures (`CoursEssai.h`, `RessourcesEssai.h`,
// `ElevesEssai.h`, `CursusEssai.h`; `ResponsablesEssai.h` and `DemandesReservationEssai.h` here add
// the parents and the booking requests). The sent SMS (`TXiSMSEnvoyeOV`) and the SMS templates of
// the base (`TXiSMSTypeOV`) live with the other message tables in `domain/messages`. A student's
// last exit date from a class is 0 while one of its stays there has no end.
//
// Sub-families (`TXiSousFamille`) keep in memory only the apprenticeship sub-families that the
// initial-articles manager registers (`AjouterSousFamilleCFA`): while the base's apprenticeship
// mode is on, those still in the apprenticeship family are neither deletable nor modifiable;
// `Vider` forgets them. Family memberships (`TXiRelationFamille`), like the other tables whose
// element depends on a kind, check the element against the table the base associates with the value
// of `TypeGenreFamilles`, so a test declares that association before `InitialiserReferencement`.
// The parents (`TXiResponsable`, `TXiSituation`, `TXiRelationEleveResponsable`) and the rooms and
// sub-families named by booking requests (`TXiRelationDemandeReservationSalleInitiale` with its
// `TypeEtatRessourceDemande`, `TXiRelationDemandeReservationSousFamille`) complete the folder.

#include "data/xi/XiClientServeurType.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <set>
#include <vector>

namespace orv {

class TXiFichierExterne;

struct TypeLettreType
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    QString Libelle;
    int32_t _Categorie = 0;
    uint32_t IdentLettreTypeSuivante = 0;
    uint32_t DelaiLettreTypeSuivante = 0;
    uint32_t NumeroFichierExterne = 0;
    double DateCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _GenreCible = 0;
    bool ProposeeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
    bool FichierPresent = false;
    bool EstExtrait = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLettreType, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLettreType>;
class TXiLettreType_Base : public TXiClientServeur<TypeLettreType>
{
public:
    ORV_TABLE_XI(TXiLettreType_Base, TXiClientServeur<TypeLettreType>)

    explicit TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne) : FTableFichierExterne(ATableFichierExterne) {}

    // NumeroFichierExterne refers to the external files (0 refused); IdentLettreTypeSuivante to
    // this table by ident (0 allowed).
    void InitialiserReferencement() override;

    uint32_t NumeroArticleDeLibelleEtDestinataire(const QString& ALibelle, int32_t A_GenreDestinataire);
    std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero);

    TIndexComparaison<TypeLettreType>* FIndexParLibelle = CreerIndex(false, {QStringLiteral("Libelle")});
    TIndexComparaison<TypeLettreType>* FIndexParLibelleEtDestinataire =
        CreerIndex(true, {QStringLiteral("Libelle"), QStringLiteral("_GenreDestinataire")});
    TIndexComparaison<TypeLettreType>* FIndexParCategorieEtLibelle =
        CreerIndex(false, {QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
    TIndexComparaison<TypeLettreType>* FIndexParDestinataireCategorieEtLibelle = CreerIndex(
        false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
    TIndexComparaison<TypeLettreType>* FIndexParDestinataireEtOrigineCreation =
        CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("_OrigineCreation")});
    TIndexComparaison<TypeLettreType>* FIndexParFichierExterne =
        CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});
    TIndexComparaison<TypeLettreType>* FIndexParIdentLettreTypeSuivante =
        CreerIndex(false, {QStringLiteral("IdentLettreTypeSuivante")});

protected:
    TXiFichierExterne* FTableFichierExterne;
};

class TXiLettreType : public TXiLettreType_Base
{
public:
    ORV_TABLE_XI(TXiLettreType, TXiLettreType_Base)
    using TXiLettreType_Base::TXiLettreType_Base;

    // Empties the table and forgets the pre-existing rows.
    void Vider() override;
    void AjouterPreExistants(uint32_t ANumero) { FArticlesPreExistants.insert(ANumero); }
    // True exactly when the row is not pre-existing.
    bool EstSupprimable(uint32_t ANumero) override { return FArticlesPreExistants.count(ANumero) == 0; }
    bool EstModifiable(uint32_t ANumero) override { return FArticlesPreExistants.count(ANumero) == 0; }

    // Templates lie at the root of their kind's folder: the name unchanged.
    static QString MakePathRelatifFichier(const QString& ANomFichier) { return ANomFichier; }
    // The rows whose follow-up is that ident, in creation order.
    std::vector<uint32_t> NumerosArticlesDeIdentLettreTypeSuivante(uint32_t ANumeroIdent);
    // The first row, in label order, with the article's label; 0 when none, or when the two
    // labels differ ignoring case and accents once trimmed.
    uint32_t NumeroDeArticle(const TypeLettreType& AArticle);
    std::vector<uint32_t> NumerosArticlesDeLibelle(const QString& ALibelle);
    // Whether the row exists and a file of kind 2 is registered under its document's name.
    bool AvecArticleNumero(uint32_t ANumero);
    bool AvecNomFichier(const QString& ANomFichier);
    bool AvecNomFichier(const QString& ANomFichier, uint32_t& ANumeroFichierExterne);
    bool AvecFichierPresentArticleNumero(uint32_t ANumero) const;
    // The stored values; empty and 0 for a missing row.
    QString GetLibelle(uint32_t ANumero) const;
    int32_t GetCategorie(uint32_t ANumero) const;
    int32_t GetGenreDestinataire(uint32_t ANumero) const;

    static constexpr uint32_t GenreFichierExterne = 2;

private:
    std::set<uint32_t> FArticlesPreExistants;
};

class TXiLettreTypeOV : public TXiLettreType
{
public:
    ORV_TABLE_XI(TXiLettreTypeOV, TXiLettreType)
    using TXiLettreType::TXiLettreType;

    // The rows of the recipient kind, in category then label order.
    std::vector<uint32_t> NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire);
    // Of the kind and category, in label order.
    std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                      TypeCategorieMessage ACategorie);
    // For each category in value order, the rows as above, one after the other.
    std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategories(TypeGenreIndividuMessage AGenreDestinataire,
                                                                       const TypeCategoriesMessage& ACategories);
    // For each kind in value order and, inside, each category in value order.
    std::vector<uint32_t> NumerosArticlesGenresDestinataireEtCategories(const TypeGenresIndividuMessage& AGenres,
                                                                        const TypeCategoriesMessage& ACategories);
    // Whether a row of the kind and category is offered by default and has its document
    // registered (the first such row in label order ends the search).
    bool AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                   TypeCategorieMessage ACategorie);
    TypeCategorieMessage Categorie(const TypeLettreType& AArticle) const;
    TypeGenreIndividuMessage GenreDestinataire(const TypeLettreType& AArticle) const;
    TypeOptionsVisibiliteMessage OptionsVisibilite(const TypeLettreType& AArticle) const;
    // The running program's folder followed by "Courrier".
    static QString CheminCourrierApplication();
};

} // namespace orv
