#pragma once
// The small enumerations that classify the rows of the letter, SMS and mail templates and of the
// sent letters: the category of a message, the kind of person it is for, visibility options, the
// category of a mail template and the applications that use a template. The rows keep these
// values as 32-bit integers in fields whose names begin with "_": the tables convert both ways.
//
//   int32_t i = EnumEnEntierStocke(TypeCategorieMessage::CM_Absence);      // 2
//   TypeCategorieMessage c = EntierStockeEnEnum<TypeCategorieMessage>(i);  // CM_Absence
//   uint32_t o = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal({OVM_Etudiants});  // 1

#include "core/objet/TypeProduitSarvex.h"
#include "domain/enums/EnsembleEnum.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeInfo;

enum class TypeCategorieMessage : uint8_t { CM_MotDePasse, CM_Divers, CM_Absence };
using TypeCategoriesMessage = TEnsembleEnum<TypeCategorieMessage, 1>;
enum class TypeGenreIndividuMessage : uint8_t { GIM_Enseignant, GIM_Etudiant, GIM_Parent };
using TypeGenresIndividuMessage = TEnsembleEnum<TypeGenreIndividuMessage, 1>;
enum class TypeOptionVisibiliteMessage : uint8_t { OVM_Etudiants };
using TypeOptionsVisibiliteMessage = TEnsembleEnum<TypeOptionVisibiliteMessage, 1>;
enum class TypeCategorieModeleMail : uint8_t { CMM_FicheCours, CMM_DemandeResa, CMM_Divers };
// The applications that use a template: PSX_OZM, PSX_LUMEREL and PSX_OV of the maker's
// products; the set keeps each at its ordinal's bit, in one byte.
using TypeProduitMessage = TypeProduitSarvex;
using TypeProduitsMessage = TEnsembleEnum<TypeProduitSarvex, 1>;

// The medium of a mail merge, and which rows of a display a merge takes (a set of them is the
// filters a display has data for).
enum class TypeMediaMessage : uint8_t { MM_Lettre, MM_SMS };
enum class TypeFiltrageAffichage : uint8_t { FA_Selection, FA_Extraction, FA_Tous };
using EnsFiltrageAffichage = TEnsembleEnum<TypeFiltrageAffichage, 1>;

// How a template came to be.
enum class TypeOrigineCreationLettreType : uint8_t {
    OCLT_Utilisateur,
    OCLT_Pre_EnsMotDePasse,
    OCLT_Pre_EtuReleveAbs,
    OCLT_Pre_ParReleveAbs,
    OCLT_Pre_EtuMotDePasse
};
enum class TypeOrigineCreationSMSType : uint8_t { OCSMST_Utilisateur, OCSMST_Expl_EnsBonneRentree };
enum class TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };

// Display texts; a value outside its enumeration gives an empty text. The two first categories
// of messages are translations.
QString TexteAffichage(TypeCategorieMessage AValeur);
QString TexteAffichage(TypeGenreIndividuMessage AValeur);
QString TexteAffichage(TypeOptionVisibiliteMessage AValeur);
QString TexteAffichage(TypeCategorieModeleMail AValeur);
// The members' texts in value order, separated by ", "; empty for an empty set.
QString TexteAffichage(const TypeOptionsVisibiliteMessage& AEnsemble);

// The labels of two templates are the same when, trimmed of blanks and control characters, they
// compare equal ignoring case and accents.
bool MemeLibelleMessage(const QString& ALibelleA, const QString& ALibelleB);

// The stored form of a visibility set: its byte in the low byte.
class TMethodesEnsembleOptionVisibiliteMessage
{
public:
    TMethodesEnsembleOptionVisibiliteMessage() = delete;
    static uint32_t EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AEnsemble);
    static TypeOptionsVisibiliteMessage CardinalEnEnsemble(uint32_t AValeur);
};

// The integer a row stores for the ordinal of a value of the described type: the type must be an
// enumeration (EConvertError "AValeur doit être un énuméré ou un ensemble") and the ordinal within
// its bounds (ERangeError "Valeur hors limites").
int32_t OrdinalEnEntierStocke(int64_t AOrdinal, const TTypeInfo* AType);

const TTypeInfo* TypeInfoCategorieMessage();
const TTypeInfo* TypeInfoGenreIndividuMessage();
const TTypeInfo* TypeInfoOptionVisibiliteMessage();
const TTypeInfo* TypeInfoOptionsVisibiliteMessage();
const TTypeInfo* TypeInfoCategorieModeleMail();
// The products PSX_OZM..PSX_OV, and their set.
const TTypeInfo* TypeInfoProduitMessage();
const TTypeInfo* TypeInfoProduitsMessage();
const TTypeInfo* TypeInfoOrigineCreationLettreType();
const TTypeInfo* TypeInfoOrigineCreationSMSType();
const TTypeInfo* TypeInfoOrigineCreationMailType();

// The descriptor of each enumeration, for the conversions.
template <class E>
const TTypeInfo* TypeInfoEnumMessage();
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeCategorieMessage>() { return TypeInfoCategorieMessage(); }
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeGenreIndividuMessage>() { return TypeInfoGenreIndividuMessage(); }
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeCategorieModeleMail>() { return TypeInfoCategorieModeleMail(); }
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeProduitMessage>() { return TypeInfoProduitMessage(); }
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeOrigineCreationLettreType>() { return TypeInfoOrigineCreationLettreType(); }
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeOrigineCreationSMSType>() { return TypeInfoOrigineCreationSMSType(); }
template <>
inline const TTypeInfo* TypeInfoEnumMessage<TypeOrigineCreationMailType>() { return TypeInfoOrigineCreationMailType(); }

template <class E>
int32_t EnumEnEntierStocke(E AValeur)
{
    return OrdinalEnEntierStocke(static_cast<int64_t>(AValeur), TypeInfoEnumMessage<E>());
}

// The value of a stored integer: its low byte.
template <class E>
E EntierStockeEnEnum(int32_t AValeur)
{
    return static_cast<E>(static_cast<uint8_t>(static_cast<uint32_t>(AValeur) & 0xFFu));
}

} // namespace orv
