#pragma once
// The students of the establishment: civil identity, postal address, telephones, birth, the
// year's schooling, contact preferences, connection identifiers and owner. Two students never
// share surname, first name and birth date; a non-empty connection identifier belongs to one
// student only, while any number of students may have none.

#include "core/objet/IPtr.h"
#include "data/xi/XiClientServeurType.h"
#include "values/conteneurs/RessourceEx.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv {

class TParametresConfiguration;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiLieu;
class TXiModaliteAdmission;
class TXiPays;
class TXiProvince;

struct TypeInfoAnnee
{
    bool Redoublant = false;
    QString Cursus;
    uint32_t NumeroModaliteAdmission = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeEleve
{
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeAdresse Adresse;
    TypeTelephone Telephone;
    QString NumeroNational;
    TypeInfoNaissance InfoNaissance;
    TypeInfoAnnee InfoAnnee;
    QString Email;
    bool EstExtrait = false;
    bool EstPublie = false;
    bool EstVisualisable = false;
    QString MotDePasse;
    uint32_t Proprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeEleve, TXiClientServeur_>;
extern template class TXiClientServeur<TypeEleve>;
class TXiEleve_Base : public TXiClientServeur<TypeEleve>
{
public:
    ORV_TABLE_XI(TXiEleve_Base, TXiClientServeur<TypeEleve>)

    TXiEleve_Base(TParametresConfiguration* AParametresConfiguration, TXiCivilite* ATableCivilite,
                  TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
                  TXiModaliteAdmission* ATableModaliteAdmission, TXiPays* ATablePays, TXiProvince* ATableProvince);

    // Civility, owner, town and birth place, admission mode, country and nationality, province;
    // 0 allowed for each.
    void InitialiserReferencement() override;
    // How an article enters the connection-identifier index.
    virtual TypeModeIndexation ModeIndexationIdentifiantConnexion(const TypeEleve& AArticle) = 0;

    // 0 when no student has the three values.
    uint32_t NumeroArticleDeNomPrenomEtDateNaissance(const QString& ANom, const QString& APrenom,
                                                    TDateTime ADateNaissance);
    // 0 for an empty identifier (those students are not indexed) or when none has it.
    uint32_t NumeroArticleDIdentifiantConnexion(const QString& AIdentifiantConnexion);

    // The students whose field holds ANumero, in the order of the field's index.
    std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeLieuNaissanceNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeModaliteAdmissionNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDePaysAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeNationaliteNaissanceNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero);

    TIndexComparaison<TypeEleve>* FIndexParNomPrenomEtDateNaissance = CreerIndex(
        true, {QStringLiteral("Nom"), QStringLiteral("Prenom"), QStringLiteral("InfoNaissance.Date")});
    // Visible before hidden, extracted before not, then by surname and first name.
    TIndexComparaison<TypeEleve>* FIndexParVisualisableExtraitNomEtPrenom = CreerIndex(
        false, {QStringLiteral("!EstVisualisable"), QStringLiteral("!EstExtrait"), QStringLiteral("Nom"),
                QStringLiteral("Prenom")});
    TIndexComparaison<TypeEleve>* FIndexParNumeroNational = CreerIndex(false, {QStringLiteral("NumeroNational")});
    TIndexComparaison<TypeEleve>* FIndexParIdentifiant = CreerIndex(false, {QStringLiteral("Identifiant")});
    TIndexComparaison<TypeEleve>* FIndexParIdentifiantCAS = CreerIndex(false, {QStringLiteral("IdentifiantCAS")});
    TIndexComparaison<TypeEleve>* FIndexParNomEtDateDeNaissance =
        CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("InfoNaissance.Date")});
    TIndexComparaison<TypeEleve>* FIndexParNomEtPrenom =
        CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("Prenom")});
    TIndexComparaison<TypeEleve>* FIndexParLieuNaissanceEtNationalite = CreerIndex(
        false, {QStringLiteral("InfoNaissance.NumeroLieu"), QStringLiteral("InfoNaissance.Nationalite")});
    TIndexComparaison<TypeEleve>* FIndexParVille = CreerIndex(false, {QStringLiteral("Adresse.Ville")});
    TIndexComparaison<TypeEleve>* FIndexParPays = CreerIndex(false, {QStringLiteral("Adresse.NumeroPays")});
    TIndexComparaison<TypeEleve>* FIndexParModaliteAdmission =
        CreerIndex(false, {QStringLiteral("InfoAnnee.NumeroModaliteAdmission")});
    TIndexComparaison<TypeEleve>* FIndexParProprietaire = CreerIndex(false, {QStringLiteral("Proprietaire")});
    // Only the students with a connection identifier, unique among them.
    TIndexComparaison<TypeEleve>* FIndexParIdentifiantConnexion = CreerIndexNonUniforme(
        {QStringLiteral("IdentifiantConnexion")},
        [this](const TypeEleve& AArticle) { return ModeIndexationIdentifiantConnexion(AArticle); });
    TIndexComparaison<TypeEleve>* FIndexParIndicatifPortable =
        CreerIndex(false, {QStringLiteral("Telephone.Portable.Indicatif")});
    TIndexComparaison<TypeEleve>* FIndexParCivilite = CreerIndex(false, {QStringLiteral("NumeroCivilite")});
    TIndexComparaison<TypeEleve>* FIndexParNationaliteDInfoNaissance =
        CreerIndex(false, {QStringLiteral("InfoNaissance.Nationalite")});
    TIndexComparaison<TypeEleve>* FIndexParProvinceDAdresse =
        CreerIndex(false, {QStringLiteral("Adresse.NumeroProvince")});

protected:
    TParametresConfiguration* FParametresConfiguration;
    TXiCivilite* FTableCivilite;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiLieu* FTableLieu;
    TXiModaliteAdmission* FTableModaliteAdmission;
    TXiPays* FTablePays;
    TXiProvince* FTableProvince;
};

class TXiEleve : public TXiEleve_Base
{
public:
    ORV_TABLE_XI(TXiEleve, TXiEleve_Base)

    // Today's date, time of day dropped, for the age of the students.
    using TypeHorloge = std::function<TDateTime()>;

    TXiEleve(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte, TParametresConfiguration* AParametresConfiguration,
             TXiCivilite* ATableCivilite, TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
             TXiModaliteAdmission* ATableModaliteAdmission, TXiPays* ATablePays, TXiProvince* ATableProvince);

    // The empty civility, visible, extracted and published, owned by the connected user's copy,
    // the configuration's default SMS prefix, no SMS, information mailings on.
    void InitialiserArticle(TypeEleve& AArticle) override;
    // Unique when the identifier is not empty; left out of the index otherwise.
    TypeModeIndexation ModeIndexationIdentifiantConnexion(const TypeEleve& AArticle) override;

    // The wide kind EleveEx and the number, whether the student exists or not.
    static TypeRessourceEx GetRessourceEx(uint32_t ANumero);
    // Whether the student is 18 or older today (the clock's date); false without a birth date.
    // An unknown student raises EExceptionArticleInexistant.
    bool LEleveNumeroEstMajeur(uint32_t ANumero);
    // AIdentifiant without its spaces, followed by 2, 3 … until no student has it; the student
    // it is meant for is not excluded. Only spaces give the empty string.
    QString StrIdentifiantConnexionUniqueDEleve(const QString& AIdentifiant);

    // The local date by default.
    void SetHorloge(TypeHorloge AHorloge) { FHorloge = std::move(AHorloge); }

private:
    IPtr<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
    TypeHorloge FHorloge;
};

} // namespace orv
