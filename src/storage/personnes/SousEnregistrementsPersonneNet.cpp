/*
 * Converts addresses and telephones between their stored and in-memory forms, and gives the SQL
 * export their columns. Reading an address turns idents into numbers, writing turns numbers back
 * into idents, and both add conversion errors to the caller's AErreur. For the export, columns are
 * declared first, then foreign keys on the columns so obtained, and values are filled in later by
 * column name.
 */
#include "storage/personnes/SousEnregistrementsPersonneNet.h"

#include "data/basexi/BaseXi.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/ressources/SousEnregistrementsPersonne.h"
#include "storage/base/TraductionIdent.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

// Built once, on the first call, and shared afterwards, so callers may keep the pointer. The field
// list has to follow the stored order.
const TTypeInfo* TypeNetAdresse::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetAdresse, 32, ORV_CHAMP(TypeNetAdresse, Adresse1, TypeInfoString()),
                   ORV_CHAMP(TypeNetAdresse, Adresse2, TypeInfoString()),
                   ORV_CHAMP(TypeNetAdresse, Adresse3, TypeInfoString()),
                   ORV_CHAMP(TypeNetAdresse, Adresse4, TypeInfoString()),
                   ORV_CHAMP(TypeNetAdresse, CodePostal, TypeInfoString()),
                   ORV_CHAMP(TypeNetAdresse, IdentLieu, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetAdresse, IdentPays, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetAdresse, IdentProvince, TypeInfoCardinal()));
    return &ti;
}

// The list stops at IdentPays. The size given, 28, is four less than for the current layout, in
// step with the missing cardinal.
const TTypeInfo* TypeNetAdresseAvant_8_0_5::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetAdresseAvant_8_0_5, 28,
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, Adresse1, TypeInfoString()),
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, Adresse2, TypeInfoString()),
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, Adresse3, TypeInfoString()),
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, Adresse4, TypeInfoString()),
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, CodePostal, TypeInfoString()),
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, IdentLieu, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetAdresseAvant_8_0_5, IdentPays, TypeInfoCardinal()));
    return &ti;
}

namespace {

// Reads the part both layouts share, so one body serves both. The province stays with the callers:
// the older type has no IdentProvince and the template would not compile for it.
template <class TypeNet>
void LireAdresseNet(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNet& ANet, TypeAdresse& AAdresse,
                    IPtr<IErreur>& AErreur)
{
    AAdresse.Adresse1 = ANet.Adresse1;
    AAdresse.Adresse2 = ANet.Adresse2;
    AAdresse.Adresse3 = ANet.Adresse3;
    AAdresse.Adresse4 = ANet.Adresse4;
    AAdresse.CodePostal = ANet.CodePostal;
    // An ident that finds no place leaves the city at 0, so an address with a lost reference still
    // keeps its texts.
    AAdresse.Ville = IdentNetEnNumero(ABaseXi->DonnerTable<TXiLieu>(), ANet.IdentLieu, false, AXiLue, AErreur, true, 0);
    AAdresse.NumeroPays =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiPays>(), ANet.IdentPays, false, AXiLue, AErreur, true, 0);
}

} // namespace

void TAdresseNetHelper::NetAdresseToAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue,
                                            const TypeNetAdresse& ANet, TypeAdresse& AAdresse, IPtr<IErreur>& AErreur)
{
    LireAdresseNet(ABaseXi, AXiLue, ANet, AAdresse, AErreur);
    AAdresse.NumeroProvince =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiProvince>(), ANet.IdentProvince, false, AXiLue, AErreur, true, 0);
}

void TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue,
                                                       const TypeNetAdresseAvant_8_0_5& ANet, TypeAdresse& AAdresse,
                                                       IPtr<IErreur>& AErreur)
{
    LireAdresseNet(ABaseXi, AXiLue, ANet, AAdresse, AErreur);
    // Set explicitly, so that an AAdresse reused from an earlier article does not keep its
    // province.
    AAdresse.NumeroProvince = 0;
}

void TAdresseNetHelper::AdresseToNetAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiEcrite,
                                            const TypeAdresse& AAdresse, TypeNetAdresse& ANet, IPtr<IErreur>& AErreur)
{
    ANet.Adresse1 = AAdresse.Adresse1;
    ANet.Adresse2 = AAdresse.Adresse2;
    ANet.Adresse3 = AAdresse.Adresse3;
    ANet.Adresse4 = AAdresse.Adresse4;
    ANet.CodePostal = AAdresse.CodePostal;
    // The three lookups run one after the other whatever AErreur already holds, so a bad city does
    // not prevent the country and province from being converted.
    ANet.IdentLieu = NumeroEnIdentNet(ABaseXi->DonnerTable<TXiLieu>(), AAdresse.Ville, false, AXiEcrite, AErreur);
    ANet.IdentPays = NumeroEnIdentNet(ABaseXi->DonnerTable<TXiPays>(), AAdresse.NumeroPays, false, AXiEcrite, AErreur);
    ANet.IdentProvince =
        NumeroEnIdentNet(ABaseXi->DonnerTable<TXiProvince>(), AAdresse.NumeroProvince, false, AXiEcrite, AErreur);
}

const TTypeInfo* TypeNetTelephone::TypeInfo()
{
    // The mobile is described by its own TypeInfo, nested here, so a change to
    // TypeTelephonePortable also changes this layout.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetTelephone, 12, ORV_CHAMP(TypeNetTelephone, Fixe, TypeInfoString()),
                   ORV_CHAMP(TypeNetTelephone, Portable, TypeTelephonePortable::TypeInfo()));
    return &ti;
}

void NetTelephoneToTelephone(const TypeNetTelephone& ANet, TypeTelephone& ATelephone)
{
    ATelephone.Fixe = ANet.Fixe;
    // "+33" is read as "33". Parents do not go through this function, which is why their code
    // keeps its "+".
    ATelephone.Portable.Indicatif = IndicatifSansPlus(ANet.Portable.Indicatif);
    ATelephone.Portable.Numero = ANet.Portable.Numero;
}

void TelephoneToNetTelephone(const TypeTelephone& ATelephone, TypeNetTelephone& ANet)
{
    ANet.Fixe = ATelephone.Fixe;
    // No "+" is put back: a code read as "+33" is written as "33", so reading and writing again
    // may change the stored bytes.
    ANet.Portable = ATelephone.Portable;
}

TypeColonnesAdresse DeclarerColonnesAdresse(TConstructionStructure& AStructure)
{
    // The order of these calls is the column order of the export.
    for (const char* c : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"})
        AStructure.Chaine(QString::fromLatin1(c), 60);
    AStructure.Chaine(QStringLiteral("CODEPOSTAL"), 5);
    TypeColonnesAdresse colonnes;
    // The reference columns are kept because DeclarerClesAdresse needs them to attach the foreign
    // keys.
    colonnes.Lieu = AStructure.Reference(QStringLiteral("IDENTLIEU"), false);
    colonnes.Pays = AStructure.Reference(QStringLiteral("IDENTPAYS"), false);
    colonnes.Province = AStructure.Reference(QStringLiteral("IDENTPROVINCE"), false);
    return colonnes;
}

void DeclarerClesAdresse(TConstructionStructure& AStructure, const QString& ATable, const TypeColonnesAdresse& AColonnes)
{
    // The table name goes into the key names to keep them apart between tables: "ELEVE" gives
    // FK_ELEVELIEU, FK_ELEVEPAYS and FK_ELEVEPROVINCE.
    const QString prefixe = QStringLiteral("FK_") + ATable;
    AStructure.CleEtrangere(prefixe + QStringLiteral("LIEU"), AColonnes.Lieu, QStringLiteral("TXiLieu"));
    AStructure.CleEtrangere(prefixe + QStringLiteral("PAYS"), AColonnes.Pays, QStringLiteral("TXiPays"));
    AStructure.CleEtrangere(prefixe + QStringLiteral("PROVINCE"), AColonnes.Province, QStringLiteral("TXiProvince"));
}

void ValeursColonnesAdresse(TDictionnaireStructureChamp& AChamps, const TypeNetAdresse& AAdresse)
{
    // Fields are found by name and used directly, so DeclarerColonnesAdresse must have declared
    // exactly these names beforehand.
    const auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("ADRESSE1")->SetValeur(AAdresse.Adresse1);
    champ("ADRESSE2")->SetValeur(AAdresse.Adresse2);
    champ("ADRESSE3")->SetValeur(AAdresse.Adresse3);
    champ("ADRESSE4")->SetValeur(AAdresse.Adresse4);
    champ("CODEPOSTAL")->SetValeur(AAdresse.CodePostal);
    // Idents and not in-memory numbers go out, as the values come from the stored form.
    champ("IDENTLIEU")->SetValeur(AAdresse.IdentLieu);
    champ("IDENTPAYS")->SetValeur(AAdresse.IdentPays);
    champ("IDENTPROVINCE")->SetValeur(AAdresse.IdentProvince);
}

void DeclarerColonnesTelephone(TConstructionStructure& AStructure)
{
    AStructure.Chaine(QStringLiteral("TELEPHONEFIXE"), 20);
    AStructure.Chaine(QStringLiteral("TELEPHONEPORTABLEINDICATIF"), 20);
    AStructure.Chaine(QStringLiteral("TELEPHONEPORTABLENUMERO"), 20);
}

// Takes the fixed number and the mobile separately because a stored parent holds them as two
// fields with others between, not as a TypeNetTelephone.
void ValeursColonnesTelephone(TDictionnaireStructureChamp& AChamps, const QString& AFixe,
                              const TypeTelephonePortable& APortable)
{
    AChamps.GetChamp(QStringLiteral("TELEPHONEFIXE"))->SetValeur(AFixe);
    AChamps.GetChamp(QStringLiteral("TELEPHONEPORTABLEINDICATIF"))->SetValeur(APortable.Indicatif);
    AChamps.GetChamp(QStringLiteral("TELEPHONEPORTABLENUMERO"))->SetValeur(APortable.Numero);
}

} // namespace orv
