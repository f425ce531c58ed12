#pragma once
// Resources: every resource a course can use, in one table, told apart by their kind (Genre):
// teachers, groups, classes, parts of a promotion (TD and options) and rooms. Teachers carry
// their identity, contact details, service quotas and connection identifier; rooms their site
// and capacity; classes their calendar. Each kind may have one empty placeholder article (empty
// name and code), which can be neither modified nor deleted and which the kind queries leave out
// unless asked.

#include "core/objet/IPtr.h"
#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/ressources/SousEnregistrementsPersonne.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <vector>

namespace orv {

class TParametresConfiguration;
class TParametresStatutProfesseur;
class TXiCalendrier;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiLieu;
class TXiPays;
class TXiProvince;
class TXiSite;
class TXiStatutProfesseur;

struct TypeRessource
{
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    QString Code;
    QString Nom;
    int32_t TauxOccupation1 = 0;
    int32_t TauxOccupation2 = 0;
    uint32_t MaxHeuresJour = 0;
    uint32_t MaxHeuresHebdo = 0;
    uint32_t EffectifSaisi = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    TypeDomaine DomaineModifie;
    TypeCausesReparation CauseReparation;
    uint32_t Proprietaire = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t NumeroCivilite = 0;
    uint32_t NumeroStatut = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    TypeModeCalculHS ModeCalculHS = TypeModeCalculHS::AvecT3Min;
    int32_t OccupationPondere1 = 0;
    int32_t OccupationPondere2 = 0;
    QString InfosProfesseur;
    QString MotDePasse;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeAdresse Adresse;
    TypeTelephone Telephone;
    TypeInfoNaissanceProfesseur InfoNaissance;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    uint32_t NumeroCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
    uint32_t NumeroSite = 0;
    QString EmailResponsable;
    bool AccessibleALAReservation = false;

    static const TTypeInfo* TypeInfo();
};

// GroupeEx → Groupe, ClasseEx and EleveEx → Classe, PartieEx → TD, SalleEx → Salle, every
// other value → Professeur.
TypeGenreRessource GenreRessourceExEnGenreRessource(TypeGenreRessourceEx AGenre);
// Member by member through GenreRessourceEnGenreRessourceEx.
TypeGenresRessourcesEx ListeGenreRessourceEnGenresRessourcesEx(const TypeListeGenreRessource& AGenres);

extern template class TOperationsTypeesXi<TypeRessource, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRessource>;
class TXiRessource_Base : public TXiClientServeur<TypeRessource>
{
public:
    ORV_TABLE_XI(TXiRessource_Base, TXiClientServeur<TypeRessource>)

    TXiRessource_Base(TParametresConfiguration* AParametresConfiguration,
                      TParametresStatutProfesseur* AParametresStatutProfesseur, TXiCalendrier* ATableCalendrier,
                      TXiCivilite* ATableCivilite, TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
                      TXiPays* ATablePays, TXiProvince* ATableProvince, TXiSite* ATableSite,
                      TXiStatutProfesseur* ATableStatutProfesseur);

    // Calendar, civility, owner, the three parts of the address, site and status; 0 allowed.
    void InitialiserReferencement() override;
    // How an article enters the connection-identifier index.
    virtual TypeModeIndexation ModeIndexationIdentifiantConnexion(const TypeRessource& AArticle) = 0;

    // Every article whose field holds ANumero, in the order of the field's index (every kind).
    std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDePaysAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeStatutNumero(uint32_t ANumero);
    // 0 for an empty identifier (those articles are not indexed) or when none has it.
    uint32_t NumeroArticleDIdentifiantConnexion(const QString& AIdentifiantConnexion);

    TIndexComparaison<TypeRessource>* FIndexParGenreEtNomEtPrenomEtCode = CreerIndex(
        false, {QStringLiteral("Genre"), QStringLiteral("Nom"), QStringLiteral("Prenom"), QStringLiteral("Code")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtCodeEtNom =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Code"), QStringLiteral("Nom")});
    TIndexComparaison<TypeRessource>* FIndexParGenrePrenomEtNom =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Prenom"), QStringLiteral("Nom")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtEmail =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Email")});
    TIndexComparaison<TypeRessource>* FIndexParNom = CreerIndex(false, {QStringLiteral("Nom")});
    TIndexComparaison<TypeRessource>* FIndexParGenreNomEtCode =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Nom"), QStringLiteral("Code")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtIdent =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Ident")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtCode =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Code")});
    TIndexComparaison<TypeRessource>* FIndexParIdentifiant = CreerIndex(false, {QStringLiteral("Identifiant")});
    TIndexComparaison<TypeRessource>* FIndexParIdentifiantCAS = CreerIndex(false, {QStringLiteral("IdentifiantCAS")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtIdentifiant =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Identifiant")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtIdentifiantCAS =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("IdentifiantCAS")});
    TIndexComparaison<TypeRessource>* FIndexParProprietaire = CreerIndex(false, {QStringLiteral("Proprietaire")});
    TIndexComparaison<TypeRessource>* FIndexParGenreEtEmailResponsable =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("EmailResponsable")});
    TIndexComparaison<TypeRessource>* FIndexParVille = CreerIndex(false, {QStringLiteral("Adresse.Ville")});
    TIndexComparaison<TypeRessource>* FIndexParPays = CreerIndex(false, {QStringLiteral("Adresse.NumeroPays")});
    // Only the articles with a connection identifier, unique among them.
    TIndexComparaison<TypeRessource>* FIndexParIdentifiantConnexion = CreerIndexNonUniforme(
        {QStringLiteral("IdentifiantConnexion")},
        [this](const TypeRessource& AArticle) { return ModeIndexationIdentifiantConnexion(AArticle); });
    TIndexComparaison<TypeRessource>* FIndexParGenreEtIndicatifPortable =
        CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Telephone.Portable.Indicatif")});
    TIndexComparaison<TypeRessource>* FIndexParCalendrier = CreerIndex(false, {QStringLiteral("NumeroCalendrier")});
    TIndexComparaison<TypeRessource>* FIndexParCivilite = CreerIndex(false, {QStringLiteral("NumeroCivilite")});
    TIndexComparaison<TypeRessource>* FIndexParProvinceDAdresse =
        CreerIndex(false, {QStringLiteral("Adresse.NumeroProvince")});
    TIndexComparaison<TypeRessource>* FIndexParSite = CreerIndex(false, {QStringLiteral("NumeroSite")});
    TIndexComparaison<TypeRessource>* FIndexParStatut = CreerIndex(false, {QStringLiteral("NumeroStatut")});

protected:
    TParametresConfiguration* FParametresConfiguration;
    TParametresStatutProfesseur* FParametresStatutProfesseur;
    TXiCalendrier* FTableCalendrier;
    TXiCivilite* FTableCivilite;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiLieu* FTableLieu;
    TXiPays* FTablePays;
    TXiProvince* FTableProvince;
    TXiSite* FTableSite;
    TXiStatutProfesseur* FTableStatutProfesseur;
};

class TXiRessource : public TXiRessource_Base
{
public:
    ORV_TABLE_XI(TXiRessource, TXiRessource_Base)

    TXiRessource(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte,
                 TParametresConfiguration* AParametresConfiguration,
                 TParametresStatutProfesseur* AParametresStatutProfesseur, TXiCalendrier* ATableCalendrier,
                 TXiCivilite* ATableCivilite, TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
                 TXiPays* ATablePays, TXiProvince* ATableProvince, TXiSite* ATableSite,
                 TXiStatutProfesseur* ATableStatutProfesseur);

    // False for an empty placeholder article.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Empties the table and forgets the empty articles.
    void Vider() override;
    // The defaults of the article's kind (kept from the record): all weeks modified, published,
    // owned by the connected user's copy; a teacher from the default status and the
    // configuration, a class with the default calendar, a room on the default room site.
    void InitialiserArticle(TypeRessource& AArticle) override;
    // Unique when the identifier is not empty; left out of the index otherwise.
    TypeModeIndexation ModeIndexationIdentifiantConnexion(const TypeRessource& AArticle) override;

    // Sets the kind, then the defaults.
    void InitialiserRessource(TypeRessource& AArticle, TypeGenreRessource AGenre);
    uint32_t NumeroArticleVide(TypeGenreRessource AGenre) const;
    void SetNumeroArticleVide(TypeGenreRessource AGenre, uint32_t ANumero);
    // True when ANumero is the empty article of one of the kinds.
    bool EstUnNumeroArticleVide(uint32_t ANumero) const;
    // The article's kind; Salle for a missing article.
    TypeGenreRessource GenreRessourceNumero(uint32_t ANumeroRessource) const;
    bool ArticleNumeroEstDeGenre(uint32_t ANumero, const TypeListeGenreRessource& AGenres) const;
    // An existing teacher whose JoursParAnMaximum is 1 or more.
    bool AvecContrainteInterSemaines(uint32_t ANumeroRessource) const;

    // In creation order, filtered by kind: the classes, TD and options of a calendar, the
    // teachers of a civility, the rooms of a site, the teachers of a status.
    std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeStatutNumero(uint32_t ANumero);

    // The wide kind and number; the article must exist (EExceptionArticleInexistant).
    TypeRessourceEx GetRessourceEx(uint32_t ANumero) const;
    // Ascending: the articles of the kind (and of kinds TD and Option when AAvecTDOpt), empty
    // articles only when AAvecArtVide.
    std::vector<uint32_t> NumerosArticlesDeGenre(TypeGenreRessource AGenre, bool AAvecArtVide, bool AAvecTDOpt);
    std::vector<uint32_t> NumerosArticlesDeGenres(const TypeListeGenreRessource& AGenres, bool AAvecArtVide);
    // A teacher's civility (when asked and known) and a blank, the name, then a blank and the
    // first name when asked; the name alone for other kinds; empty for a missing article.
    QString StrNomRessourceDeNumero(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const;
    // AIdentifiant without blanks, followed by 2, 3 … until no article has it.
    QString StrIdentifiantConnexionUniqueDeProfesseur(const QString& AIdentifiant);

private:
    std::vector<uint32_t> NumerosCreationFiltres(const std::vector<uint32_t>& ANumeros,
                                                 const TypeListeGenreRessource& AGenres) const;

    IPtr<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
    std::array<uint32_t, 6> FNumeroArticleVide{};
};

} // namespace orv
