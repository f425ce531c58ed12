/*
 * Finds the people responsible by identity or by a record they refer to, and tells whether at
 * least one of a given list may be sent an absence message. The searches fill a blank record and
 * let an index compare it, returning article numbers. The two absence checks read the articles one
 * by one and stop at the first that qualifies. Each reference declared at start-up names a field
 * that one of the searches by number also uses.
 */
#include "timetable/tables/Responsable.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "timetable/tables/Situation.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// Not empty once the characters of code 32 or below are taken from both ends.
bool AdresseMailRenseignee(const QString& AEMail)
{
    // Looking for one character above 32 gives the same answer as trimming both ends and testing
    // for empty, without building a new string. An empty text or one made of spaces and tabs gives
    // false, while " a " gives true.
    return std::any_of(AEMail.cbegin(), AEMail.cend(), [](QChar c) { return c.unicode() > 32; });
}
} // namespace

const TTypeInfo* TypeResponsable::TypeInfo()
{
    // The descriptor is built on the first call and kept, so each call returns the same address.
    // The nested records Adresse and TelephonePortable bring their own descriptors.
    static const TTypeInfo ti =
        ORV_RECORD(TypeResponsable, 80, ORV_CHAMP(TypeResponsable, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeResponsable, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeResponsable, Prenoms, TypeInfoString()),
                   ORV_CHAMP(TypeResponsable, Adresse, TypeAdresse::TypeInfo()),
                   ORV_CHAMP(TypeResponsable, EMail, TypeInfoString()),
                   ORV_CHAMP(TypeResponsable, EMailModifier, TypeInfoBoolean()),
                   ORV_CHAMP(TypeResponsable, NumeroSituation, TypeInfoCardinal()),
                   ORV_CHAMP(TypeResponsable, NumeroCivilite, TypeInfoCardinal()),
                   ORV_CHAMP(TypeResponsable, TelephoneFixe, TypeInfoString()),
                   ORV_CHAMP(TypeResponsable, PortableModifie, TypeInfoBoolean()),
                   ORV_CHAMP(TypeResponsable, TelephonePortable, TypeTelephonePortable::TypeInfo()),
                   ORV_CHAMP(TypeResponsable, TelephoneBureau, TypeInfoString()),
                   ORV_CHAMP(TypeResponsable, SMSAutorise, TypeInfoBoolean()),
                   ORV_CHAMP(TypeResponsable, DestinataireEnvoiInfo, TypeInfoBoolean()),
                   ORV_CHAMP(TypeResponsable, NumeroProfession, TypeInfoCardinal()));
    return &ti;
}

void TXiResponsable_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeResponsable>::InitialiserReferencement();
    // The last argument is true here, whereas the relation tables pass false for the ends they
    // require.
    DeclarerReference(QStringLiteral("NumeroCivilite"), FTableCivilite, true);
    // A dotted name reaches a field inside the nested Adresse record; renaming that field or
    // Adresse itself means changing these strings too, which the compiler does not check.
    DeclarerReference(QStringLiteral("Adresse.Ville"), FTableLieu, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroPays"), FTablePays, true);
    DeclarerReference(QStringLiteral("NumeroProfession"), FTableProfession, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroProvince"), FTableProvince, true);
    DeclarerReference(QStringLiteral("NumeroSituation"), FTableSituation, true);
}

uint32_t TXiResponsable_Base::NumeroArticleDeNomPrenomAdresseEtCivilite(const QString& ANom, const QString& APrenoms,
                                                                        const QString& AAdresse1,
                                                                        uint32_t ANumeroCivilite)
{
    // Of the address, only the first line goes into the mask. Town, country and province keep
    // their default values, so they cannot help to tell two namesakes apart.
    TypeResponsable masque;
    masque.Nom = ANom;
    masque.Prenoms = APrenoms;
    masque.Adresse.Adresse1 = AAdresse1;
    masque.NumeroCivilite = ANumeroCivilite;
    return FIndexParNomPrenomAdresseEtCivilite->TrouverNumero(masque);
}

std::vector<uint32_t> TXiResponsable_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero)
{
    TypeResponsable masque;
    masque.NumeroCivilite = ANumero;
    // The mask carries the number searched for and nothing else, and the 1 limits the comparison
    // to the first field of the index. The searches below work the same way, each with its own
    // index, so the field that is filled must be the one its index starts with.
    return FIndexParCivilite->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiResponsable_Base::NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero)
{
    TypeResponsable masque;
    // Ville holds the number of an article in the table of places, not the name of the town.
    masque.Adresse.Ville = ANumero;
    return FIndexParVille->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiResponsable_Base::NumerosArticlesDePaysAdresseNumero(uint32_t ANumero)
{
    TypeResponsable masque;
    masque.Adresse.NumeroPays = ANumero;
    return FIndexParPays->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiResponsable_Base::NumerosArticlesDeProfessionNumero(uint32_t ANumero)
{
    TypeResponsable masque;
    masque.NumeroProfession = ANumero;
    return FIndexParProfession->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiResponsable_Base::NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero)
{
    TypeResponsable masque;
    masque.Adresse.NumeroProvince = ANumero;
    return FIndexParProvinceDAdresse->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiResponsable_Base::NumerosArticlesDeSituationNumero(uint32_t ANumero)
{
    TypeResponsable masque;
    masque.NumeroSituation = ANumero;
    return FIndexParSituation->TrouverNumeros(masque, 1);
}

bool TXiResponsable::AuMoinsUnResponsableDestinataireDesMessagesAbsence(
    const std::vector<uint32_t>& ATableResponsables, bool AEstSupportLettre)
{
    // One record serves the whole search. TryGet fills it before the flags are read, and a number
    // without an article is skipped, so the flags of the previous person are not taken for its
    // own.
    TypeResponsable r;
    return std::any_of(ATableResponsables.begin(), ATableResponsables.end(), [&](uint32_t n) {
        // The medium chooses the flag: a person with SMSAutorise alone counts when
        // AEstSupportLettre is false but not for a letter. An empty list gives false.
        return TryGet(n, r) && (AEstSupportLettre ? r.DestinataireEnvoiInfo : r.SMSAutorise);
    });
}

bool TXiResponsable::AuMoinsUnResponsableDestinataireDesEmailAbsence(const std::vector<uint32_t>& ATableResponsables)
{
    TypeResponsable r;
    return std::any_of(ATableResponsables.begin(), ATableResponsables.end(), [&](uint32_t n) {
        // The same person must meet both conditions. If one accepts information but has a blank
        // address, and another has an address but does not accept information, the result is
        // false.
        return TryGet(n, r) && r.DestinataireEnvoiInfo && AdresseMailRenseignee(r.EMail);
    });
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeResponsable, TXiClientServeur_>;
// The instances are generated here for the whole program; a new table type needs its own pair of
// lines in the same way.
template class TXiClientServeur<TypeResponsable>;
ORV_TABLE_XI_DEFINIE(TXiResponsable_Base, TXiClientServeur<TypeResponsable>)
ORV_TABLE_XI_DEFINIE(TXiResponsable, TXiResponsable_Base)

} // namespace orv
