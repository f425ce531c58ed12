/*
 * Translates the kind, category and visibility numbers of message records into tables, enumeration
 * values, sets and texts, and declares the resource strings of these tables. The functions in
 * detail keep no state, and a number without a case of its own gets a fallback, such as a null
 * table or an empty text, rather than an error.
 */
#include "storage/messages/internal/OutilsMessages.h"

#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "data/basexi/BaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "storage/cours/TablesNet.h"
#include "storage/messages/RessourcesMessages.h"
#include "timetable/tables/Responsable.h"

namespace orv {

void DeclarerResourceStringsMessages()
{
    // The list is written by hand: a string added to RessourcesMessages.h must be added here too
    // to be declared.
    TModulesProcessus::DeclarerResourceStrings({&StockageMessages_RS_OrigineUtilisateur,
                                                &StockageMessages_RS_OrigineMotDePasse,
                                                &StockageMessages_RS_OrigineReleveAbsences,
                                                &StockageMessages_RS_OrigineBonneRentree,
                                                &StockageMessages_RS_CategorieAbsence});
}

namespace detail {

// Gives nullptr for a kind outside these three, so the caller must test the result before using
// the table.
TXiClientServeur_* TableDuGenreIndividu(TBaseXi* ABaseXi, int32_t AGenre)
{
    switch (AGenre) {
    case int32_t(TypeGenreIndividuMessage::GIM_Enseignant):
        return TableDeBase<TXiRessource>(ABaseXi);
    case int32_t(TypeGenreIndividuMessage::GIM_Etudiant):
        return TableDeBase<TXiEleve>(ABaseXi);
    case int32_t(TypeGenreIndividuMessage::GIM_Parent):
        return TableDeBase<TXiResponsable>(ABaseXi);
    default:
        return nullptr;
    }
}

// Only 1 means a student; 0, 2 or a damaged value becomes a teacher, and a parent never results.
TypeGenreIndividuMessage GenreIndividuAvant8(int32_t AValeur)
{
    return AValeur == 1 ? TypeGenreIndividuMessage::GIM_Etudiant : TypeGenreIndividuMessage::GIM_Enseignant;
}

TypeCategorieMessage CategorieAvant8(int32_t AValeur)
{
    return AValeur == 1 ? TypeCategorieMessage::CM_MotDePasse : TypeCategorieMessage::CM_Divers;
}

TypeOptionsVisibiliteMessage VisibiliteDuGenre(TypeGenreIndividuMessage AGenre)
{
    if (AGenre == TypeGenreIndividuMessage::GIM_Etudiant || AGenre == TypeGenreIndividuMessage::GIM_Parent)
        return {TypeOptionVisibiliteMessage::OVM_Etudiants};
    return {};
}

// The old integer is not a bit set: 1 becomes the cardinal of the set holding OVM_Etudiants, while
// 2, for example, becomes 0, the empty set.
uint32_t VisibiliteAvant9(int32_t AValeur)
{
    return AValeur == 1 ? TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(
                              {TypeOptionVisibiliteMessage::OVM_Etudiants})
                        : 0u;
}

uint8_t ProduitsOV()
{
    // Keeps the first byte of the set alone, to fit a one-byte field.
    return TypeProduitsMessage{TypeProduitSarvex::PSX_OV}.Octets[0];
}

QString TexteGenreIndividuStructure(int32_t AGenre)
{
    switch (AGenre) {
    case 0:
        return QStringLiteral("Enseignant");
    case 1:
        return QStringLiteral("Etudiant");
    case 2:
        return QStringLiteral("Parent");
    default:
        return QString();
    }
}

QString TexteCategorieStructure(int32_t ACategorie)
{
    switch (ACategorie) {
    case int32_t(TypeCategorieMessage::CM_MotDePasse):
        return Txt_(u"SupCourrierModeleMotDePasse");
    case int32_t(TypeCategorieMessage::CM_Divers):
        return Txt_(u"SupCourrierModeleDivers");
    case int32_t(TypeCategorieMessage::CM_Absence):
        // This label comes from the resource strings, the two above from the dictionary.
        return LoadResString(StockageMessages_RS_CategorieAbsence);
    default:
        return QString();
    }
}

QString TexteVisibiliteStructure(uint32_t AOptions)
{
    // Tests one member; other options in the set add nothing to the text.
    return TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(AOptions).Contient(
               TypeOptionVisibiliteMessage::OVM_Etudiants)
               ? QStringLiteral("Etudiants")
               : QString();
}

QString TexteTraduit(const char16_t* ACle, const char* AParDefaut)
{
    // An empty translation counts as missing, and the UTF-8 default replaces it.
    const QString texte = Txt_(QStringView(ACle));
    return texte.isEmpty() ? QString::fromUtf8(AParDefaut) : texte;
}

} // namespace detail
} // namespace orv
