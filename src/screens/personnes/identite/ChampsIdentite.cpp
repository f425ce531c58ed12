/*
 * Holds two constant tables, one for students and one for teachers, in which a field's enum value
 * is the index of its row. The lists of fields are counted out from the table sizes, so walking a
 * list, naming an operation and finding a label all follow the order of the enum. Comparison takes
 * two steps: a shared template handles the fields that both kinds of person name alike, then each
 * overload handles its own. Nothing here changes after start-up, and the functions neither store
 * nor send anything.
 */
#include "screens/personnes/identite/ChampsIdentite.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <array>
#include <optional>

namespace orv {

namespace {

// One row a field: the operation, the label's key and its French text.
struct TypeDescriptionChamp
{
    // The three texts are literals ending in a null character, which QString::fromUtf16 relies on
    // to find their length.
    const char16_t* Operation;
    const char16_t* Cle;
    const char16_t* Defaut;
};

using E = TypeChampIdentiteEleve;
using P = TypeChampIdentiteProfesseur;

// Row n describes the enumerator of value n: E::Province is 20, so row 20 gives
// "ModifierProvinceAdresse". Moving a row without its enumerator would save a field under
// another's operation. For a student "ModifierPays" stores the nationality, and the country of the
// address has "ModifierPaysAdresse".
constexpr std::array<TypeDescriptionChamp, 23> DescriptionsEleve{{
    {u"ModifierNom", u"SupConstNom1", u"Nom"},
    {u"ModifierNomJF", u"EcrAffInfosEleveScolaNomJF", u"Nom de jeune fille"},
    {u"ModifierPrenom", u"EcrAffInfosEleveIdentPrenoms", u"Prénoms"},
    {u"ModifierEmail", u"EcrAffInfosIdentiteEmail", u"E-mail"},
    {u"ModifierNumeroNational", u"EcrAffInfosEleveIdentNumNational", u"Numéro national"},
    {u"ModifierAdresse1", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierAdresse2", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierAdresse3", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierAdresse4", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierCodePostal", u"EcrAffInfosEleveScolaCodePostal", u"Code postal"},
    {u"ModifierTelephoneFixe", u"EcrAffInfosEleveScolaTelephone", u"Téléphone"},
    {u"ModifierTelephonePortable", u"EcrAffInfosEleveScolaTelephonePort", u"Portable"},
    {u"ModifierTelephonePortableIndicatif", u"SupConstIndicatif", u"Indicatif"},
    {u"ModifierReceptionSMS", u"SupConstSMS", u"SMS"},
    {u"ModifierDestinataireEnvoiInfo", u"EcrAffInfosIdentiteDestinataireAbsences",
     u"Destinataire des courriers liés aux absences"},
    {u"ModifierSexe", u"EcrAffInfosIdentiteSexe", u"Sexe"},
    {u"ModifierLieu", u"EcrAffInfosEleveIdentLieuNaiss", u"Lieu de naissance"},
    {u"ModifierCivilite", u"SupConstCivilité2", u"Civilité"},
    {u"ModifierDate", u"EcrAffInfosEleveIdentDateNaiss", u"Date de naissance"},
    {u"ModifierVille", u"EcrAffInfosEleveScolaVille", u"Ville"},
    {u"ModifierProvinceAdresse", u"EcrAffInfosEleveScolaProvince", u"Province"},
    {u"ModifierPaysAdresse", u"EcrAffInfosIdentitePays", u"Pays"},
    {u"ModifierPays", u"EcrAffInfosEleveIdentNationalite", u"Nationalité"},
}};

// Same rule as the student table, in the teacher enum's own order. Here "ModifierPays" is the
// country of the address: the same operation name has another meaning for a student, so rows can't
// be copied from one table to the other unchecked.
constexpr std::array<TypeDescriptionChamp, 19> DescriptionsProfesseur{{
    {u"ModifierNom", u"SupConstNom1", u"Nom"},
    {u"ModifierPrenom", u"EcrAffInfosEleveIdentPrenoms", u"Prénoms"},
    {u"ModifierNomJF", u"EcrAffInfosEleveScolaNomJF", u"Nom de jeune fille"},
    {u"ModifierCivilite", u"SupConstCivilité2", u"Civilité"},
    {u"ModifierEmail", u"EcrAffInfosIdentiteEmail", u"E-mail"},
    {u"ModifierDate", u"EcrAffInfosEleveIdentDateNaiss", u"Date de naissance"},
    {u"ModifierAdresse1", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierAdresse2", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierAdresse3", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierAdresse4", u"EcrAffInfosEleveScolaAdresse", u"Adresse"},
    {u"ModifierCodePostal", u"EcrAffInfosEleveScolaCodePostal", u"Code postal"},
    {u"ModifierTelephoneFixe", u"EcrAffInfosEleveScolaTelephone", u"Téléphone"},
    {u"ModifierPays", u"EcrAffInfosIdentitePays", u"Pays"},
    {u"ModifierTelephonePortable", u"EcrAffInfosEleveScolaTelephonePort", u"Portable"},
    {u"ModifierTelephonePortableIndicatif", u"SupConstIndicatif", u"Indicatif"},
    {u"ModifierReceptionSMS", u"SupConstSMS", u"SMS"},
    {u"ModifierReceptionEMAIL", u"EcrAffInfosIdentiteReceptionEMail", u"E-mails des étudiants"},
    {u"ModifierVille", u"EcrAffInfosEleveScolaVille", u"Ville"},
    {u"ModifierProvince", u"EcrAffInfosEleveScolaProvince", u"Province"},
}};

// The last enumerator plus one must equal the number of rows: Nationalite is 22, for 23 rows. This
// stops a row or an enumerator added alone, but it can't see two rows swapped. A field added after
// the last one must also replace it in this check.
static_assert(DescriptionsEleve.size() == static_cast<size_t>(E::Nationalite) + 1);
static_assert(DescriptionsProfesseur.size() == static_cast<size_t>(P::Province) + 1);

// Builds the values 0 to N - 1 as enumerators, which is right only while the enum has no explicit
// values or gaps.
template <class C, size_t N>
constexpr std::array<C, N> Enumerer()
{
    std::array<C, N> champs{};
    for (size_t i = 0; i < N; ++i)
        champs[i] = static_cast<C>(i);
    return champs;
}

// The size comes from the table, so a new field joins the list, and therefore the saving, as soon
// as its row exists.
constexpr auto ListeChampsEleve = Enumerer<E, DescriptionsEleve.size()>();
constexpr auto ListeChampsProfesseur = Enumerer<P, DescriptionsProfesseur.size()>();

// The French text of the row goes along as the default for the key.
QString Libelle(const TypeDescriptionChamp& AChamp)
{
    return TxtOuDefaut(AChamp.Cle, QString::fromUtf16(AChamp.Defaut));
}

// The fields a student and a teacher share (named alike in both kinds), compared alike: texts
// exactly, numbers by value; empty for a field of one kind only.
template <class C, class Fiche>
std::optional<bool> ChampCommunDiffere(C AChamp, const Fiche& ACopie, const Fiche& AStocke)
{
    const TypeAdresse& a = ACopie.Adresse;
    const TypeAdresse& b = AStocke.Adresse;
    // C is either enum, so a case may be listed here only if both enums have an enumerator of that
    // name. The country is left out for this reason: it is PaysAdresse for a student and Pays for
    // a teacher.
    switch (AChamp) {
    case C::Nom: return ACopie.Nom != AStocke.Nom;
    case C::NomJF: return ACopie.NomJF != AStocke.NomJF;
    case C::Prenom: return ACopie.Prenom != AStocke.Prenom;
    case C::Civilite: return ACopie.NumeroCivilite != AStocke.NumeroCivilite;
    case C::Email: return ACopie.Email != AStocke.Email;
    // The dates are compared through their numeric value, not through a displayed text.
    case C::DateNaissance: return ACopie.InfoNaissance.Date.Valeur() != AStocke.InfoNaissance.Date.Valeur();
    case C::Adresse1: return a.Adresse1 != b.Adresse1;
    case C::Adresse2: return a.Adresse2 != b.Adresse2;
    case C::Adresse3: return a.Adresse3 != b.Adresse3;
    case C::Adresse4: return a.Adresse4 != b.Adresse4;
    case C::CodePostal: return a.CodePostal != b.CodePostal;
    case C::TelephoneFixe: return ACopie.Telephone.Fixe != AStocke.Telephone.Fixe;
    case C::TelephonePortable: return ACopie.Telephone.Portable.Numero != AStocke.Telephone.Portable.Numero;
    case C::IndicatifPortable: return ACopie.Telephone.Portable.Indicatif != AStocke.Telephone.Portable.Indicatif;
    case C::ReceptionSMS: return ACopie.AvecReceptionSMS != AStocke.AvecReceptionSMS;
    case C::Ville: return a.Ville != b.Ville;
    case C::Province: return a.NumeroProvince != b.NumeroProvince;
    // Empty means "not a shared field", which differs from false, "shared and equal"; the callers
    // go on to their own switch only when it is empty.
    default: return std::nullopt;
    }
}

} // namespace

// The span points into a constant of static duration, so a caller may keep it for the life of the
// program.
std::span<const TypeChampIdentiteEleve> ChampsIdentiteEleve()
{
    return ListeChampsEleve;
}

std::span<const TypeChampIdentiteProfesseur> ChampsIdentiteProfesseur()
{
    return ListeChampsProfesseur;
}

QString OperationChamp(TypeChampIdentiteEleve AChamp)
{
    // A value outside the enum makes at() throw std::out_of_range instead of reading past the
    // table.
    return QString::fromUtf16(DescriptionsEleve.at(static_cast<size_t>(AChamp)).Operation);
}

QString OperationChamp(TypeChampIdentiteProfesseur AChamp)
{
    return QString::fromUtf16(DescriptionsProfesseur.at(static_cast<size_t>(AChamp)).Operation);
}

QString LibelleChamp(TypeChampIdentiteEleve AChamp)
{
    // Several fields can give one label: Adresse1 to Adresse4 all read "Adresse", so a label
    // doesn't identify a field.
    return Libelle(DescriptionsEleve.at(static_cast<size_t>(AChamp)));
}

QString LibelleChamp(TypeChampIdentiteProfesseur AChamp)
{
    return Libelle(DescriptionsProfesseur.at(static_cast<size_t>(AChamp)));
}

// A ticked box with an empty mobile number gives false. ChampDiffere compares the box itself,
// without looking at the number.
bool ReceptionSMSEnvoyee(const TypeEleve& ACopie)
{
    return ACopie.AvecReceptionSMS && !ACopie.Telephone.Portable.Numero.isEmpty();
}

bool ReceptionSMSEnvoyee(const TypeRessource& ACopie)
{
    return ACopie.AvecReceptionSMS && !ACopie.Telephone.Portable.Numero.isEmpty();
}

// Same rule as for the SMS, with the e-mail address as the condition.
bool ReceptionEMAILEnvoyee(const TypeRessource& ACopie)
{
    return ACopie.AvecReceptionEMAIL && !ACopie.Email.isEmpty();
}

bool ChampDiffere(TypeChampIdentiteEleve AChamp, const TypeEleve& ACopie, const TypeEleve& AStocke)
{
    // The test is on the presence of an answer, not on its value: for an equal name the optional
    // holds false, the branch is taken and false is returned.
    if (const std::optional<bool> d = ChampCommunDiffere(AChamp, ACopie, AStocke))
        return *d;
    const TypeAdresse& a = ACopie.Adresse;
    const TypeAdresse& b = AStocke.Adresse;
    // Only the six fields that a teacher's enum doesn't name alike are left here. A new student
    // field needs a case in this switch or in the shared one; otherwise it falls to the default,
    // counts as unchanged and is never sent.
    switch (AChamp) {
    case E::NumeroNational: return ACopie.NumeroNational != AStocke.NumeroNational;
    case E::DestinataireEnvoiInfo: return ACopie.DestinataireEnvoiInfo != AStocke.DestinataireEnvoiInfo;
    case E::Sexe: return ACopie.InfoNaissance.Sexe != AStocke.InfoNaissance.Sexe;
    case E::LieuNaissance: return ACopie.InfoNaissance.NumeroLieu != AStocke.InfoNaissance.NumeroLieu;
    case E::PaysAdresse: return a.NumeroPays != b.NumeroPays;
    case E::Nationalite: return ACopie.InfoNaissance.Nationalite != AStocke.InfoNaissance.Nationalite;
    default: return false;
    }
}

bool ChampDiffere(TypeChampIdentiteProfesseur AChamp, const TypeRessource& ACopie, const TypeRessource& AStocke)
{
    if (const std::optional<bool> d = ChampCommunDiffere(AChamp, ACopie, AStocke))
        return *d;
    // Two fields are left for a teacher, and the default has the same effect on a field without a
    // case.
    switch (AChamp) {
    case P::Pays: return ACopie.Adresse.NumeroPays != AStocke.Adresse.NumeroPays;
    case P::ReceptionEMAIL: return ACopie.AvecReceptionEMAIL != AStocke.AvecReceptionEMAIL;
    default: return false;
    }
}

} // namespace orv
