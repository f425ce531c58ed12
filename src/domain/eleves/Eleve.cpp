/*
 * Implements the student table: the descriptions of its records, its references to other tables,
 * the lookups by index, the defaults of a new student, the age test and the choice of a free
 * connection identifier. A lookup fills a blank TypeEleve with the values sought and hands it as a
 * mask to the index whose key has those fields. The base class owns the indexes and the lookups
 * but leaves to TXiEleve the decision of which students enter the connection-identifier index.
 * That index in turn serves the search for a free identifier.
 */
#include "domain/eleves/Eleve.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The description is a local static, built on the first call and shared afterwards, so the
// returned pointer stays valid and the caller must not free it.
const TTypeInfo* TypeInfoAnnee::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeInfoAnnee, 9, ORV_CHAMP(TypeInfoAnnee, Redoublant, TypeInfoBoolean()),
                   ORV_CHAMP(TypeInfoAnnee, Cursus, TypeInfoString()),
                   ORV_CHAMP(TypeInfoAnnee, NumeroModaliteAdmission, TypeInfoCardinal()));
    return &ti;
}

// The nested records are described by their own TypeInfo(), called while this static is being
// built; this avoids depending on the initialisation order of globals. The paths given as strings
// to DeclarerReference and CreerIndex, such as "Adresse.Ville", are not checked by the compiler
// and must follow any renaming of a field.
const TTypeInfo* TypeEleve::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeEleve, 123, ORV_CHAMP(TypeEleve, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeEleve, IdentifiantConnexion, TypeInfoString()),
        ORV_CHAMP(TypeEleve, Identifiant, TypeInfoString()), ORV_CHAMP(TypeEleve, IdentifiantCAS, TypeInfoString()),
        ORV_CHAMP(TypeEleve, NumeroCivilite, TypeInfoCardinal()), ORV_CHAMP(TypeEleve, Nom, TypeInfoString()),
        ORV_CHAMP(TypeEleve, NomJF, TypeInfoString()), ORV_CHAMP(TypeEleve, Prenom, TypeInfoString()),
        ORV_CHAMP(TypeEleve, Adresse, TypeAdresse::TypeInfo()),
        ORV_CHAMP(TypeEleve, Telephone, TypeTelephone::TypeInfo()),
        ORV_CHAMP(TypeEleve, NumeroNational, TypeInfoString()),
        ORV_CHAMP(TypeEleve, InfoNaissance, TypeInfoNaissance::TypeInfo()),
        ORV_CHAMP(TypeEleve, InfoAnnee, TypeInfoAnnee::TypeInfo()), ORV_CHAMP(TypeEleve, Email, TypeInfoString()),
        ORV_CHAMP(TypeEleve, EstExtrait, TypeInfoBoolean()), ORV_CHAMP(TypeEleve, EstPublie, TypeInfoBoolean()),
        ORV_CHAMP(TypeEleve, EstVisualisable, TypeInfoBoolean()), ORV_CHAMP(TypeEleve, MotDePasse, TypeInfoString()),
        ORV_CHAMP(TypeEleve, Proprietaire, TypeInfoCardinal()),
        ORV_CHAMP(TypeEleve, AvecReceptionSMS, TypeInfoBoolean()),
        ORV_CHAMP(TypeEleve, DestinataireEnvoiInfo, TypeInfoBoolean()));
    return &ti;
}

// ---------------------------------------------------------------------------------------------
// TXiEleve_Base
// ---------------------------------------------------------------------------------------------

TXiEleve_Base::TXiEleve_Base(TParametresConfiguration* AParametresConfiguration, TXiCivilite* ATableCivilite,
                             TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
                             TXiModaliteAdmission* ATableModaliteAdmission, TXiPays* ATablePays,
                             TXiProvince* ATableProvince)
    : FParametresConfiguration(AParametresConfiguration), FTableCivilite(ATableCivilite),
      FTableCopieUtilisateur(ATableCopieUtilisateur), FTableLieu(ATableLieu),
      FTableModaliteAdmission(ATableModaliteAdmission), FTablePays(ATablePays), FTableProvince(ATableProvince)
{
}

void TXiEleve_Base::InitialiserReferencement()
{
    // The parent's own declarations come first; those below add to them.
    TXiClientServeur<TypeEleve>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCivilite"), FTableCivilite, true);
    DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
    // Towns and birth places share one table, as do countries and nationalities further down; each
    // field still needs its own declaration.
    DeclarerReference(QStringLiteral("Adresse.Ville"), FTableLieu, true);
    DeclarerReference(QStringLiteral("InfoNaissance.NumeroLieu"), FTableLieu, true);
    DeclarerReference(QStringLiteral("InfoAnnee.NumeroModaliteAdmission"), FTableModaliteAdmission, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroPays"), FTablePays, true);
    DeclarerReference(QStringLiteral("InfoNaissance.Nationalite"), FTablePays, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroProvince"), FTableProvince, true);
}

// All three fields of the key are filled, and the index is unique, so at most one student can
// match.
uint32_t TXiEleve_Base::NumeroArticleDeNomPrenomEtDateNaissance(const QString& ANom, const QString& APrenom,
                                                               TDateTime ADateNaissance)
{
    TypeEleve masque;
    masque.Nom = ANom;
    masque.Prenom = APrenom;
    masque.InfoNaissance.Date = ADateNaissance;
    return FIndexParNomPrenomEtDateNaissance->TrouverNumero(masque);
}

uint32_t TXiEleve_Base::NumeroArticleDIdentifiantConnexion(const QString& AIdentifiantConnexion)
{
    // Students without an identifier may be many and are left out of the index, so the empty
    // string designates nobody.
    if (AIdentifiantConnexion.isEmpty())
        return 0;
    TypeEleve masque;
    masque.IdentifiantConnexion = AIdentifiantConnexion;
    return FIndexParIdentifiantConnexion->TrouverNumero(masque);
}

// The mask carries only the field sought, and the other fields keep their defaults. The other
// lookups by number below follow the same pattern, each with the index that starts with its field.
std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.NumeroCivilite = ANumero;
    return FIndexParCivilite->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.Proprietaire = ANumero;
    return FIndexParProprietaire->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.Adresse.Ville = ANumero;
    return FIndexParVille->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeLieuNaissanceNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.InfoNaissance.NumeroLieu = ANumero;
    // This index has two keys, birth place then nationality. The 1 limits the match to the first;
    // the mask leaves the nationality at 0, and comparing it too would lose the students who have
    // one.
    return FIndexParLieuNaissanceEtNationalite->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeModaliteAdmissionNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.InfoAnnee.NumeroModaliteAdmission = ANumero;
    return FIndexParModaliteAdmission->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDePaysAdresseNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.Adresse.NumeroPays = ANumero;
    return FIndexParPays->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeNationaliteNaissanceNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.InfoNaissance.Nationalite = ANumero;
    // Nationality has an index of its own because it comes second in the birth-place index, where
    // it cannot be searched alone.
    return FIndexParNationaliteDInfoNaissance->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiEleve_Base::NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero)
{
    TypeEleve masque;
    masque.Adresse.NumeroProvince = ANumero;
    return FIndexParProvinceDAdresse->TrouverNumeros(masque, 1);
}

// ---------------------------------------------------------------------------------------------
// TXiEleve
// ---------------------------------------------------------------------------------------------

TXiEleve::TXiEleve(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte,
                   TParametresConfiguration* AParametresConfiguration, TXiCivilite* ATableCivilite,
                   TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
                   TXiModaliteAdmission* ATableModaliteAdmission, TXiPays* ATablePays, TXiProvince* ATableProvince)
    : TXiEleve_Base(AParametresConfiguration, ATableCivilite, ATableCopieUtilisateur, ATableLieu,
                    ATableModaliteAdmission, ATablePays, ATableProvince),
      FInfosUtilisateurConnecte(AInfosUtilisateurConnecte), FHorloge(&orv::Date)
{
}

void TXiEleve::InitialiserArticle(TypeEleve& AArticle)
{
    // The parent's initialisation runs first so that the values set below prevail.
    TXiEleve_Base::InitialiserArticle(AArticle);
    // The tables and the configuration may be null: the number then falls back to 0, which the
    // references accept, and the SMS prefix to an empty string.
    AArticle.NumeroCivilite = FTableCivilite ? FTableCivilite->FNumeroArticleVide : 0;
    AArticle.EstVisualisable = true;
    AArticle.EstExtrait = true;
    AArticle.EstPublie = true;
    AArticle.Proprietaire =
        FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    AArticle.InfoNaissance.NumeroLieu = 0;
    AArticle.InfoNaissance.Nationalite = 0;
    AArticle.Telephone.Portable.Indicatif =
        FParametresConfiguration ? FParametresConfiguration->FIndicatifSMSDefaut : QString();
    AArticle.AvecReceptionSMS = false;
    AArticle.DestinataireEnvoiInfo = true;
}

// Called by the base class through the index's lambda each time it needs the mode of an article.
// It is pure virtual there, so no article may be indexed before the TXiEleve object is built. Only
// a truly empty string is left out: an identifier made of spaces is indexed and must be unique.
TypeModeIndexation TXiEleve::ModeIndexationIdentifiantConnexion(const TypeEleve& AArticle)
{
    return AArticle.IdentifiantConnexion.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                                   : TypeModeIndexation::modeUnique;
}

// Builds the value from the number alone, without consulting the table.
TypeRessourceEx TXiEleve::GetRessourceEx(uint32_t ANumero)
{
    return CreerRessourceEx(TypeGenreRessourceEx::EleveEx, ANumero);
}

bool TXiEleve::LEleveNumeroEstMajeur(uint32_t ANumero)
{
    const TypeEleve eleve = Get(ANumero);
    // A zero or negative date counts as no birth date.
    if (!(eleve.InfoNaissance.Date.Valeur() > 0))
        return false;
    int anneeJour = 0, moisJour = 0, jourJour = 0;
    int anneeNaissance = 0, moisNaissance = 0, jourNaissance = 0;
    DecodeDate(FHorloge().PartieDate(), anneeJour, moisJour, jourJour);
    DecodeDate(eleve.InfoNaissance.Date.PartieDate(), anneeNaissance, moisNaissance, jourNaissance);
    const int ecart = anneeJour - anneeNaissance;
    // The years alone decide unless they differ by exactly 18. Born on 15/06/2006, a student is of
    // age throughout 2025 (19) and a minor throughout 2023 (17); in 2024 the month, then the day,
    // must be compared. A birth date in the future gives a negative difference, hence false.
    if (ecart != 18)
        return ecart > 18;
    if (moisJour != moisNaissance)
        return moisJour > moisNaissance;
    // The birthday itself counts: for 15/06/2006, 14/06/2024 gives false and 15/06/2024 true.
    // Someone born on 29/02/2008 comes of age on 01/03/2026, through the month test, since 28 is
    // below 29.
    return jourJour >= jourNaissance;
}

// Only reads the index and reserves nothing: until the result is stored in a student, a second
// call with the same text returns the same identifier.
QString TXiEleve::StrIdentifiantConnexionUniqueDEleve(const QString& AIdentifiant)
{
    QString base = AIdentifiant;
    base.remove(QLatin1Char(' '));
    QString candidat = base;
    // The suffix is added to the base each time, not to the previous candidate: if "jdupont" and
    // "jdupont2" are taken, "j dupont" gives "jdupont3". An empty base ends the loop at once,
    // since the lookup answers 0 for it.
    for (uint32_t suffixe = 2; NumeroArticleDIdentifiantConnexion(candidat) != 0; ++suffixe)
        candidat = base + QString::number(suffixe);
    return candidat;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeEleve, TXiClientServeur_>;
// The header declares these instances extern, so the other units rely on the definitions made
// here; without them the link would fail.
template class TXiClientServeur<TypeEleve>;
ORV_TABLE_XI_DEFINIE(TXiEleve_Base, TXiClientServeur<TypeEleve>)
ORV_TABLE_XI_DEFINIE(TXiEleve, TXiEleve_Base)

} // namespace orv
