/*
 * Turns message categories into display texts and builds the name of a person concerned by a
 * message. The three category methods look up an article in their own table and share one
 * conversion from the stored integer to the text. For names, PiecesDuNom picks the table that
 * matches the kind of person and collects the raw pieces, then NomIndividuNumeroEtGenre puts them
 * together; the shorter overloads only fix its two flags.
 */
#include "timetable/visu/RequetesVisuMessage.h"

#include "runtime/traduction/Dictionnaire.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/Responsable.h"
#include "timetable/visu/Messages.h"
#include "timetable/visu/ModeNomEtPrenom.h"
#include "timetable/visu/TextesVisu.h"

namespace orv {

QString TexteCategorieMessage(TypeCategorieMessage ACategorie)
{
    // The switch has no default, so a value outside the three cases falls through to the empty
    // text below. This matters because the value can come from a stored integer. A new category
    // needs its own case here, or it shows as empty.
    switch (ACategorie) {
    case TypeCategorieMessage::CM_MotDePasse: return Txt_(u"SupCourrierModeleMotDePasse");
    case TypeCategorieMessage::CM_Divers: return Txt_(u"SupCourrierModeleDivers");
    case TypeCategorieMessage::CM_Absence: return LoadResString(Visu_RS_Absence);
    }
    return QString();
}

namespace {

// Articles keep the category as a plain integer in _Categorie; the conversion to the enumeration
// is done here once for letter templates, sent letters and SMS templates.
QString TexteCategorieStockee(int32_t ACategorie)
{
    return TexteCategorieMessage(EntierStockeEnEnum<TypeCategorieMessage>(ACategorie));
}

} // namespace

TRequetesVisuMessage::TRequetesVisuMessage(TXiLettreType* AXiLettreType, TXiLettreEnvoyee* AXiLettreEnvoyee,
                                           TXiSMSType* AXiSMSType, TXiRessource* AXiRessource, TXiEleve* AXiEleve,
                                           TXiResponsable* AXiResponsable, TXiCivilite* AXiCivilite)
    : FTableLettreType(AXiLettreType), FTableLettreEnvoyee(AXiLettreEnvoyee), FTableSMSType(AXiSMSType),
      FTableRessource(AXiRessource), FTableEleve(AXiEleve), FTableResponsable(AXiResponsable),
      FTableCivilite(AXiCivilite)
{
}

QString TRequetesVisuMessage::CategorieLettreTypeNumero(uint32_t ANumero) const
{
    const TArticle<TypeLettreType>* a = ANumero != 0 ? FTableLettreType->GetArticle(ANumero) : nullptr;
    return a ? TexteCategorieStockee(a->Contenu._Categorie) : QString();
}

QString TRequetesVisuMessage::CategorieLettreEnvoyeeNumero(uint32_t ANumero) const
{
    const TArticle<TypeLettreEnvoyee>* a = ANumero != 0 ? FTableLettreEnvoyee->GetArticle(ANumero) : nullptr;
    return a ? TexteCategorieStockee(a->Contenu._Categorie) : QString();
}

QString TRequetesVisuMessage::CategorieSMSTypeNumero(uint32_t ANumero) const
{
    const TArticle<TypeSMSType>* a = ANumero != 0 ? FTableSMSType->GetArticle(ANumero) : nullptr;
    return a ? TexteCategorieStockee(a->Contenu._Categorie) : QString();
}

// Collects the pieces without formatting them. The kind must match the number, because the same
// number can exist in several tables and would then name somebody else. Number 0 returns empty
// pieces before any table is read, and a person who is not found leaves the name and first name
// empty.
TypeStructureNomDestinataire TRequetesVisuMessage::PiecesDuNom(uint32_t ANumero, TypeGenreIndividuMessage AGenre,
                                                               bool AAvecCivilite) const
{
    TypeStructureNomDestinataire r;
    uint32_t civilite = 0;
    if (ANumero == 0)
        return r;
    switch (AGenre) {
    case TypeGenreIndividuMessage::GIM_Enseignant:
        if (const TArticle<TypeRessource>* a = FTableRessource->GetArticle(ANumero)) {
            r.nom = a->Contenu.Nom;
            r.prenom = a->Contenu.Prenom;
            civilite = a->Contenu.NumeroCivilite;
        }
        break;
    case TypeGenreIndividuMessage::GIM_Etudiant:
        if (const TArticle<TypeEleve>* a = FTableEleve->GetArticle(ANumero)) {
            r.nom = a->Contenu.Nom;
            r.prenom = a->Contenu.Prenom;
            civilite = a->Contenu.NumeroCivilite;
        }
        break;
    case TypeGenreIndividuMessage::GIM_Parent:
        if (const TArticle<TypeResponsable>* a = FTableResponsable->GetArticle(ANumero)) {
            r.nom = a->Contenu.Nom;
            // This table's field is Prenoms, where the other two have Prenom.
            r.prenom = a->Contenu.Prenoms;
            civilite = a->Contenu.NumeroCivilite;
        }
        break;
    }
    // The civility is itself a number to look up in another table, so that lookup is made only
    // when the caller wants the text.
    if (AAvecCivilite)
        r.civilite = StrCiviliteDeNumeroDans(FTableCivilite, civilite);
    return r;
}

QString TRequetesVisuMessage::NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                       TypeGenreIndividuMessage AGenreDestinataire, bool AAvecPrenom,
                                                       bool AAvecCivilite) const
{
    const TypeStructureNomDestinataire pieces = PiecesDuNom(ANumeroDestinataire, AGenreDestinataire, AAvecCivilite);
    QString r = pieces.nom;
    // Trimming after each step lets the blank be added without testing the pieces. "Lefort" with
    // an empty first name gives "Lefort " and then "Lefort"; with "Anne" and the civility "Mme"
    // the result grows to "Lefort Anne", then "Mme Lefort Anne". The civility must come last,
    // since it goes in front of the finished name.
    if (AAvecPrenom)
        r = SansBlancsAuxBords(r + QLatin1Char(' ') + pieces.prenom);
    if (AAvecCivilite)
        r = SansBlancsAuxBords(pieces.civilite + QLatin1Char(' ') + r);
    return r;
}

QString TRequetesVisuMessage::NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                       TypeGenreIndividuMessage AGenreDestinataire) const
{
    return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenreDestinataire, false, false);
}

QString TRequetesVisuMessage::NomPrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                             TypeGenreIndividuMessage AGenreDestinataire) const
{
    return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenreDestinataire, true, false);
}

} // namespace orv
