#pragma once
// The parents of students (the persons responsible for them): identity, postal address,
// telephones, e-mail, situation, profession, and whether they accept SMS and receive the
// information sent about the student. No two parents share surname, first names, first address
// line and civility (case ignored).

#include "data/xi/XiClientServeurType.h"
#include "domain/ressources/Ressource.h"

#include <QString>

#include <vector>

namespace orv {

class TXiCivilite;
class TXiLieu;
class TXiPays;
class TXiProfession;
class TXiProvince;
class TXiSituation;

struct TypeResponsable
{
    uint32_t Ident = 0;
    QString Nom;
    QString Prenoms;
    TypeAdresse Adresse;
    QString EMail;
    bool EMailModifier = false;
    uint32_t NumeroSituation = 0;
    uint32_t NumeroCivilite = 0;
    QString TelephoneFixe;
    bool PortableModifie = false;
    TypeTelephonePortable TelephonePortable;
    QString TelephoneBureau;
    bool SMSAutorise = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t NumeroProfession = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeResponsable, TXiClientServeur_>;
extern template class TXiClientServeur<TypeResponsable>;
class TXiResponsable_Base : public TXiClientServeur<TypeResponsable>
{
public:
    ORV_TABLE_XI(TXiResponsable_Base, TXiClientServeur<TypeResponsable>)
    using TIndex = TIndexComparaison<TypeResponsable>;

    TXiResponsable_Base(TXiCivilite* ATableCivilite, TXiLieu* ATableLieu, TXiPays* ATablePays,
                        TXiProfession* ATableProfession, TXiProvince* ATableProvince, TXiSituation* ATableSituation)
        : FTableCivilite(ATableCivilite), FTableLieu(ATableLieu), FTablePays(ATablePays),
          FTableProfession(ATableProfession), FTableProvince(ATableProvince), FTableSituation(ATableSituation)
    {
    }

    // Civility, town, country, profession, province and situation; 0 allowed for each.
    void InitialiserReferencement() override;

    // The parent with these values (case ignored), 0 when none.
    uint32_t NumeroArticleDeNomPrenomAdresseEtCivilite(const QString& ANom, const QString& APrenoms,
                                                       const QString& AAdresse1, uint32_t ANumeroCivilite);
    // The parents whose civility, town, country, profession, province or situation is ANumero,
    // ascending.
    std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDePaysAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeProfessionNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeSituationNumero(uint32_t ANumero);

    TIndex* IndexParNomPrenomAdresseEtCivilite() const { return FIndexParNomPrenomAdresseEtCivilite; }
    TIndex* IndexParVille() const { return FIndexParVille; }
    TIndex* IndexParPays() const { return FIndexParPays; }
    TIndex* IndexParIndicatifPortable() const { return FIndexParIndicatifPortable; }
    TIndex* IndexParCivilite() const { return FIndexParCivilite; }
    TIndex* IndexParProfession() const { return FIndexParProfession; }
    TIndex* IndexParProvinceDAdresse() const { return FIndexParProvinceDAdresse; }
    TIndex* IndexParSituation() const { return FIndexParSituation; }

protected:
    TXiCivilite* FTableCivilite;
    TXiLieu* FTableLieu;
    TXiPays* FTablePays;
    TXiProfession* FTableProfession;
    TXiProvince* FTableProvince;
    TXiSituation* FTableSituation;
    TIndex* FIndexParNomPrenomAdresseEtCivilite =
        CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Prenoms"), QStringLiteral("Adresse.Adresse1"),
                          QStringLiteral("NumeroCivilite")});
    TIndex* FIndexParVille = CreerIndex(false, {QStringLiteral("Adresse.Ville")});
    TIndex* FIndexParPays = CreerIndex(false, {QStringLiteral("Adresse.NumeroPays")});
    TIndex* FIndexParIndicatifPortable = CreerIndex(false, {QStringLiteral("TelephonePortable.Indicatif")});
    TIndex* FIndexParCivilite = CreerIndex(false, {QStringLiteral("NumeroCivilite")});
    TIndex* FIndexParProfession = CreerIndex(false, {QStringLiteral("NumeroProfession")});
    TIndex* FIndexParProvinceDAdresse = CreerIndex(false, {QStringLiteral("Adresse.NumeroProvince")});
    TIndex* FIndexParSituation = CreerIndex(false, {QStringLiteral("NumeroSituation")});
};

class TXiResponsable : public TXiResponsable_Base
{
public:
    ORV_TABLE_XI(TXiResponsable, TXiResponsable_Base)
    using TXiResponsable_Base::TXiResponsable_Base;

    // Whether one of the parents (numbers naming no parent are skipped) can be told of an
    // absence: by letter when it receives the information sent, else by SMS when it accepts SMS.
    bool AuMoinsUnResponsableDestinataireDesMessagesAbsence(const std::vector<uint32_t>& ATableResponsables,
                                                            bool AEstSupportLettre);
    // Whether one of the parents receives the information sent and has an e-mail address that is
    // not blank.
    bool AuMoinsUnResponsableDestinataireDesEmailAbsence(const std::vector<uint32_t>& ATableResponsables);
};

} // namespace orv
