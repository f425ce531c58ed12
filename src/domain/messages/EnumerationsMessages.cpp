/*
 * Gives the message enumerations their display texts, their stored integer forms and their
 * run-time descriptors. Storing goes through OrdinalEnEntierStocke, which checks an ordinal
 * against the bounds held by a descriptor, so these bounds decide what a row may contain. The
 * descriptors are function-local statics built on first request, and a caller gets the same
 * address each time. Display is lenient where storing is strict: an unknown value gives an empty
 * text, not an exception.
 */
#include "domain/messages/EnumerationsMessages.h"

#include "core/outils/Chaines.h"
#include "core/serialisation/TypeInfo.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/messages/Messages.h"
#include "platform/rtl/Exception.h"

#include <QStringList>

namespace orv {

using namespace messages;

#define L QStringLiteral

QString TexteAffichage(TypeCategorieMessage AValeur)
{
    // The switch has no default: a number cast to the enumeration without matching a member leaves
    // it and reaches the empty text below.
    switch (AValeur) {
    case TypeCategorieMessage::CM_MotDePasse:
        return Txt_(u"SupCourrierModeleMotDePasse");
    case TypeCategorieMessage::CM_Divers:
        return Txt_(u"SupCourrierModeleDivers");
    case TypeCategorieMessage::CM_Absence:
        return L("Absence");
    }
    return QString();
}

QString TexteAffichage(TypeGenreIndividuMessage AValeur)
{
    switch (AValeur) {
    case TypeGenreIndividuMessage::GIM_Enseignant:
        return L("Enseignant");
    case TypeGenreIndividuMessage::GIM_Etudiant:
        return L("Etudiant");
    case TypeGenreIndividuMessage::GIM_Parent:
        return L("Parent");
    }
    return QString();
}

QString TexteAffichage(TypeOptionVisibiliteMessage AValeur)
{
    return AValeur == TypeOptionVisibiliteMessage::OVM_Etudiants ? L("Etudiants") : QString();
}

QString TexteAffichage(TypeCategorieModeleMail AValeur)
{
    switch (AValeur) {
    case TypeCategorieModeleMail::CMM_FicheCours:
        return L("Fiche Cours");
    case TypeCategorieModeleMail::CMM_DemandeResa:
        return L("Demande Réservation");
    case TypeCategorieModeleMail::CMM_Divers:
        return L("Divers");
    }
    return QString();
}

QString TexteAffichage(const TypeOptionsVisibiliteMessage& AEnsemble)
{
    QStringList textes;
    // Goes through every bit the set can hold, not just the declared members, so a stored byte
    // with stray bits can be shown too.
    for (uint32_t v = 0; v < TypeOptionsVisibiliteMessage::NombreBits; ++v) {
        const auto valeur = static_cast<TypeOptionVisibiliteMessage>(v);
        if (AEnsemble.Contient(valeur))
            textes.append(TexteAffichage(valeur));
    }
    // Bits without a member gave empty texts. They go before the join, or 0x81 would show
    // "Etudiants, " with a dangling separator.
    textes.removeAll(QString());
    return textes.join(L(", "));
}

bool MemeLibelleMessage(const QString& ALibelleA, const QString& ALibelleB)
{
    // Trimming both sides first makes an empty label equal to one made only of blanks.
    return ComparerTexteSansCasseNiAccents(RognerBlancsEtControles(ALibelleA), RognerBlancsEtControles(ALibelleB)) == 0;
}

uint32_t TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AEnsemble)
{
    return AEnsemble.Octets[0];
}

TypeOptionsVisibiliteMessage TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(uint32_t AValeur)
{
    TypeOptionsVisibiliteMessage e;
    // Bits above the low byte are dropped, so 0x301 gives the set of 0x01. Undeclared bits within
    // the byte stay: 0x81 keeps bit 7.
    e.Octets[0] = static_cast<uint8_t>(AValeur & 0xFFu);
    return e;
}

int32_t OrdinalEnEntierStocke(int64_t AOrdinal, const TTypeInfo* AType)
{
    // The kind is tested before the bounds are read, and a null descriptor ends in the same
    // EConvertError.
    if (!AType || AType->Kind != TTypeKind::tkEnumeration)
        throw EConvertError(MsgPasUnEnumere());
    // Both bounds are included. They come from the descriptor and not from the C++ type, so a
    // declared enumerator can still be refused, as PSX_BRUMEX (1) is for message products starting
    // at 2.
    if (AOrdinal < AType->MinValue || AOrdinal > AType->MaxValue)
        throw ERangeError(MsgValeurHorsLimites());
    return static_cast<int32_t>(AOrdinal);
}

namespace {

// Defines a function that owns one static descriptor. The names are variadic because their number
// differs by enumeration; their position in the list is the ordinal.
#define ORV_DESCRIPTEUR_MESSAGE(Fonction, Nom, ...)                                               \
    const TTypeInfo* Fonction##Interne()                                                          \
    {                                                                                             \
        static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral(Nom), {__VA_ARGS__}, 1); \
        return &ti;                                                                               \
    }

// Keep each list in the order and number of its enumerators in the header. Three names here allow
// ordinals 0 to 2; an enumerator added without its name would be refused with ERangeError when
// stored.
ORV_DESCRIPTEUR_MESSAGE(TypeInfoCategorieMessage, "TypeCategorieMessage", L("CM_MotDePasse"), L("CM_Divers"),
                        L("CM_Absence"))
ORV_DESCRIPTEUR_MESSAGE(TypeInfoGenreIndividuMessage, "TypeGenreIndividuMessage", L("GIM_Enseignant"),
                        L("GIM_Etudiant"), L("GIM_Parent"))
ORV_DESCRIPTEUR_MESSAGE(TypeInfoOptionVisibiliteMessage, "TypeOptionVisibiliteMessage", L("OVM_Etudiants"))
ORV_DESCRIPTEUR_MESSAGE(TypeInfoCategorieModeleMail, "TypeCategorieModeleMail", L("CMM_FicheCours"),
                        L("CMM_DemandeResa"), L("CMM_Divers"))
ORV_DESCRIPTEUR_MESSAGE(TypeInfoOrigineCreationLettreType, "TypeOrigineCreationLettreType", L("OCLT_Utilisateur"),
                        L("OCLT_Pre_EnsMotDePasse"), L("OCLT_Pre_EtuReleveAbs"), L("OCLT_Pre_ParReleveAbs"),
                        L("OCLT_Pre_EtuMotDePasse"))
ORV_DESCRIPTEUR_MESSAGE(TypeInfoOrigineCreationSMSType, "TypeOrigineCreationSMSType", L("OCSMST_Utilisateur"),
                        L("OCSMST_Expl_EnsBonneRentree"))
ORV_DESCRIPTEUR_MESSAGE(TypeInfoOrigineCreationMailType, "TypeOrigineCreationMailType", L("OCMT_Utilisateur"))

TTypeInfo DecrireProduitMessage()
{
    // All the product names are listed, including those that are not message products, so that a
    // name's position stays equal to its ordinal in TypeProduitSarvex.
    TTypeInfo t = TTypeInfo::Enumeration(
        L("TypeProduitMessage"), {L("PSX_NONASSIGNE"), L("PSX_BRUMEX"), L("PSX_OZM"), L("PSX_LUMEREL"), L("PSX_OV"),
                                  L("PSX_BASEUTILISATEUR"), L("PSX_CSTEST"), L("PSX_OUTIL")});
    // Narrows the accepted range to 2..4 after construction. Ordinals are not shifted: PSX_OZM is
    // still stored as 2.
    t.MinValue = static_cast<int64_t>(TypeProduitSarvex::PSX_OZM);
    t.MaxValue = static_cast<int64_t>(TypeProduitSarvex::PSX_OV);
    return t;
}

} // namespace

const TTypeInfo* TypeInfoCategorieMessage() { return TypeInfoCategorieMessageInterne(); }
const TTypeInfo* TypeInfoGenreIndividuMessage() { return TypeInfoGenreIndividuMessageInterne(); }
const TTypeInfo* TypeInfoOptionVisibiliteMessage() { return TypeInfoOptionVisibiliteMessageInterne(); }
const TTypeInfo* TypeInfoCategorieModeleMail() { return TypeInfoCategorieModeleMailInterne(); }
const TTypeInfo* TypeInfoOrigineCreationLettreType() { return TypeInfoOrigineCreationLettreTypeInterne(); }
const TTypeInfo* TypeInfoOrigineCreationSMSType() { return TypeInfoOrigineCreationSMSTypeInterne(); }
const TTypeInfo* TypeInfoOrigineCreationMailType() { return TypeInfoOrigineCreationMailTypeInterne(); }

const TTypeInfo* TypeInfoOptionsVisibiliteMessage()
{
    static const TTypeInfo ti = TTypeInfo::Ensemble(L("TypeOptionsVisibiliteMessage"), TypeInfoOptionVisibiliteMessage());
    return &ti;
}

const TTypeInfo* TypeInfoProduitMessage()
{
    // The bounds are changed on a local copy inside DecrireProduitMessage, since the static itself
    // is const from its initialisation on.
    static const TTypeInfo ti = DecrireProduitMessage();
    return &ti;
}

const TTypeInfo* TypeInfoProduitsMessage()
{
    static const TTypeInfo ti = TTypeInfo::Ensemble(L("TypeProduitsMessage"), TypeInfoProduitMessage());
    return &ti;
}

#undef L

} // namespace orv
