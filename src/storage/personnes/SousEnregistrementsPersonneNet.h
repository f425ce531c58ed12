#pragma once
// The stored forms of a person's sub-records (domain/ressources/SousEnregistrementsPersonne.h),
// shared by the stored students, parents and resources, with their readers, writers and the
// columns they give the SQL export.
//
// The postal address: the five texts copied, the city, country and province stored as idents
// of the place, country and province tables. Layouts before 8.0.5 had no province.
//
//   TAdresseNetHelper::NetAdresseToAdresse(BaseXi(), TableXi(), net.Adresse, x.Adresse, erreur);
//   TAdresseNetHelper::AdresseToNetAdresse(BaseXi(), TableXi(), x.Adresse, net.Adresse, erreur);
//
// The telephones of students and teachers: the fixed number and the mobile, whose country code
// loses its leading "+" when read (older files kept it).

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/TypeInfo.h"
#include "values/numerique/Type_TelephonePortable.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXi;
class TConstructionStructure;
class TDictionnaireStructureChamp;
class TStructureChamp;
class TXiClientServeur_;
struct TypeAdresse;
struct TypeTelephone;

struct TypeNetAdresse
{
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;
    uint32_t IdentProvince = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetAdresseAvant_8_0_5
{
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;

    static const TTypeInfo* TypeInfo();
};

class TAdresseNetHelper
{
public:
    // The texts copied; city, country and province found by ident (0 for 0 or an ident without
    // article, never an error).
    static void NetAdresseToAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNetAdresse& ANet,
                                    TypeAdresse& AAdresse, IPtr<IErreur>& AErreur);
    // The texts copied; city, country and province as idents (0 for 0; a number without
    // article is a conversion error added to AErreur).
    static void AdresseToNetAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiEcrite, const TypeAdresse& AAdresse,
                                    TypeNetAdresse& ANet, IPtr<IErreur>& AErreur);
};

class TAdresseNetHelperAvant_8_0_5
{
public:
    // As TAdresseNetHelper; the province is 0.
    static void NetAdresseToAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue,
                                    const TypeNetAdresseAvant_8_0_5& ANet, TypeAdresse& AAdresse,
                                    IPtr<IErreur>& AErreur);
};

struct TypeNetTelephone
{
    QString Fixe;
    TypeTelephonePortable Portable;

    static const TTypeInfo* TypeInfo();
};

// The mobile's country code without its leading "+".
void NetTelephoneToTelephone(const TypeNetTelephone& ANet, TypeTelephone& ATelephone);
void TelephoneToNetTelephone(const TypeTelephone& ATelephone, TypeNetTelephone& ANet);

// The address columns of the SQL export, in their order: ADRESSE1 to ADRESSE4, CODEPOSTAL, then
// the references IDENTLIEU, IDENTPAYS and IDENTPROVINCE, which it answers for their foreign keys.
struct TypeColonnesAdresse
{
    TStructureChamp* Lieu = nullptr;
    TStructureChamp* Pays = nullptr;
    TStructureChamp* Province = nullptr;
};
TypeColonnesAdresse DeclarerColonnesAdresse(TConstructionStructure& AStructure);
// The foreign keys of the three references: FK_<ATable>LIEU, FK_<ATable>PAYS, FK_<ATable>PROVINCE.
void DeclarerClesAdresse(TConstructionStructure& AStructure, const QString& ATable, const TypeColonnesAdresse& AColonnes);
void ValeursColonnesAdresse(TDictionnaireStructureChamp& AChamps, const TypeNetAdresse& AAdresse);

// The telephone columns: TELEPHONEFIXE, TELEPHONEPORTABLEINDICATIF, TELEPHONEPORTABLENUMERO.
void DeclarerColonnesTelephone(TConstructionStructure& AStructure);
void ValeursColonnesTelephone(TDictionnaireStructureChamp& AChamps, const QString& AFixe,
                              const TypeTelephonePortable& APortable);

} // namespace orv
