/*
 * Searches the journal of sent SMS by gateway identifier, template, person, recipient kind and
 * period. Most methods fill a blank row with the key fields and query the matching index; the
 * search for SMS not received walks the whole table, and the search by period walks part of an
 * index. TXiSMSEnvoye works on stored integers and keeps its searches by kind protected, so
 * outside callers reach them through TXiSMSEnvoyeOV, which takes enumeration values. The results
 * are row numbers, to be read back from the table.
 */
#include "domain/messages/SMSEnvoye.h"

#include "core/serialisation/TypeInfo.h"
#include "domain/messages/SMSType.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeSMSEnvoye::TypeInfo()
{
    using S = TypeSMSEnvoye;
    // Built once, on the first call, and shared by later ones. The header's indexes name these
    // fields by strings, so a renamed field must be changed there too.
    static const TTypeInfo ti = ORV_RECORD(
        TypeSMSEnvoye, 78, ORV_CHAMP(S, Ident, TypeInfoCardinal()), ORV_CHAMP(S, PNSMID, TypeInfoString()),
        ORV_CHAMP(S, DateEnvoi, TypeInfoTDateTime()), ORV_CHAMP(S, _GenreCible, TypeInfoInteger()),
        ORV_CHAMP(S, NomCible, TypeInfoString()), ORV_CHAMP(S, NomClasseCible, TypeInfoString()),
        ORV_CHAMP(S, NumeroCible, TypeInfoCardinal()), ORV_CHAMP(S, _GenreDestinataire, TypeInfoInteger()),
        ORV_CHAMP(S, NomDestinataire, TypeInfoString()), ORV_CHAMP(S, TelDestinataire, TypeInfoString()),
        ORV_CHAMP(S, NumeroDestinataire, TypeInfoCardinal()), ORV_CHAMP(S, LibelleSMSType, TypeInfoString()),
        ORV_CHAMP(S, NumeroSMSType, TypeInfoCardinal()), ORV_CHAMP(S, Texte, TypeInfoString()),
        ORV_CHAMP(S, CodeStatut, TypeInfoInteger()), ORV_CHAMP(S, Erreur, TypeInfoString()),
        ORV_CHAMP(S, Cout, TypeInfoDouble()), ORV_CHAMP(S, ProduitEnvoyeur, TypeInfoProduitMessage()),
        ORV_CHAMP(S, EstExtrait, TypeInfoBoolean()));
    return &ti;
}

void TXiSMSEnvoye_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeSMSEnvoye>::InitialiserReferencement();
    // Only the template is declared as a reference. NumeroCible and NumeroDestinataire are left
    // out, so this table does not hold back the deletion of a person.
    DeclarerReference(QStringLiteral("NumeroSMSType"), FTableSMSType, true);
}

// The index on PNSMID is unique, so one identifier leads to one row at most.
uint32_t TXiSMSEnvoye_Base::NumeroArticleDePNSMID(const QString& APNSMID)
{
    TypeSMSEnvoye masque;
    masque.PNSMID = APNSMID;
    return FIndexParPNSMID->TrouverNumero(masque);
}

std::vector<uint32_t> TXiSMSEnvoye_Base::NumerosArticlesDeSMSTypeNumero(uint32_t ANumero)
{
    TypeSMSEnvoye masque;
    masque.NumeroSMSType = ANumero;
    // The index has a single field, so comparing one field is comparing the whole key.
    return FIndexParSMSType->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesNonRecus()
{
    std::vector<uint32_t> r;
    for (TypeIter<TypeSMSEnvoye> it = Articles(); it.Avancer();)
        if (it.FArticle->Contenu.CodeStatut != 0)
            r.push_back(it.FArticle->FNumero);
    return r;
}

// Dates are in days, with the time as the fraction. For kind 2 from 10.0 to 12.0, with rows at
// 9.5, 10.0, 12.0 and 12.25, the walk starts at 10.0, keeps 10.0 and 12.0 and stops at 12.25. An
// end of 12.0 is thus the very start of that day, not the whole of it. A start later than the end
// gives an empty list.
std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesDeGenreDestinataireEntreDeuxDates(int32_t A_GenreDestinataire,
                                                                                     double ADateDebut,
                                                                                     double ADateFin)
{
    // From the first row of the kind at or after the start; the index orders a kind's rows by
    // date, so the first one after the end ends the walk.
    std::vector<uint32_t> r;
    TypeSMSEnvoye masque;
    masque._GenreDestinataire = A_GenreDestinataire;
    masque.DateEnvoi = ADateDebut;
    for (TypeIter<TypeSMSEnvoye> it = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque); it.Avancer();) {
        const TypeSMSEnvoye& s = it.FArticle->Contenu;
        // Leaving the loop is right only because the index sorts by kind, then date: past another
        // kind or a later date, no further row can match. With an index in another order this
        // would have to skip the row instead.
        if (s._GenreDestinataire != A_GenreDestinataire || s.DateEnvoi > ADateFin)
            break;
        // The lower bound is checked on the row itself, so the result does not rest on where the
        // search begins.
        if (s.DateEnvoi >= ADateDebut)
            r.push_back(it.FArticle->FNumero);
    }
    return r;
}

std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesDeGenreDestinataire(int32_t A_GenreDestinataire)
{
    TypeSMSEnvoye masque;
    masque._GenreDestinataire = A_GenreDestinataire;
    // Compares the kind alone; the date left at 0 in the key does not filter, it is only the sort
    // order of the result.
    return FIndexParGenreDestinataireEtDateEnvoi->TrouverNumeros(masque, 1);
}

// Number and kind together name the person: a row with the same number but another kind is not
// returned.
std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesDeDestinataireEtGenre(uint32_t ANumeroDestinataire,
                                                                         int32_t A_GenreDestinataire)
{
    TypeSMSEnvoye masque;
    masque.NumeroDestinataire = ANumeroDestinataire;
    masque._GenreDestinataire = A_GenreDestinataire;
    return FIndexParDestinataireEtGenre->TrouverNumeros(masque);
}

// Searches on the person the message is about, which may differ from the one who received it; the
// two pairs of fields have separate indexes.
std::vector<uint32_t> TXiSMSEnvoye::NumerosArticlesDeCibleEtGenre(uint32_t ANumeroCible, int32_t A_GenreCible)
{
    TypeSMSEnvoye masque;
    masque.NumeroCible = ANumeroCible;
    masque._GenreCible = A_GenreCible;
    return FIndexParCibleEtGenre->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiSMSEnvoyeOV::NumerosArticlesGenreDestinataireEntreDeuxDates(
    TypeGenreIndividuMessage AGenreDestinataire, double ADateDebut, double ADateFin)
{
    // The dates pass through unchanged; only the kind is converted, to match the integer held in
    // the index.
    return NumerosArticlesDeGenreDestinataireEntreDeuxDates(EnumEnEntierStocke(AGenreDestinataire), ADateDebut,
                                                            ADateFin);
}

std::vector<uint32_t> TXiSMSEnvoyeOV::NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire)
{
    return NumerosArticlesDeGenreDestinataire(EnumEnEntierStocke(AGenreDestinataire));
}

std::vector<uint32_t> TXiSMSEnvoyeOV::NumerosArticlesDestinataireNumeroEtGenre(
    uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire)
{
    return NumerosArticlesDeDestinataireEtGenre(ANumeroDestinataire, EnumEnEntierStocke(AGenreDestinataire));
}

std::vector<uint32_t> TXiSMSEnvoyeOV::NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible,
                                                                       TypeGenreIndividuMessage AGenreCible)
{
    return NumerosArticlesDeCibleEtGenre(ANumeroCible, EnumEnEntierStocke(AGenreCible));
}

// Only the low byte counts: a stored 258 reads as the value 2.
TypeGenreIndividuMessage TXiSMSEnvoyeOV::GenreDestinataire(const TypeSMSEnvoye& ASMSEnvoye) const
{
    return EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMSEnvoye._GenreDestinataire);
}

TypeGenreIndividuMessage TXiSMSEnvoyeOV::GenreCible(const TypeSMSEnvoye& ASMSEnvoye) const
{
    return EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMSEnvoye._GenreCible);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeSMSEnvoye, TXiClientServeur_>;
// Matches the `extern template` declarations of the header; units that include it rely on this
// instance at link time.
template class TXiClientServeur<TypeSMSEnvoye>;
ORV_TABLE_XI_DEFINIE(TXiSMSEnvoye_Base, TXiClientServeur<TypeSMSEnvoye>)
ORV_TABLE_XI_DEFINIE(TXiSMSEnvoye, TXiSMSEnvoye_Base)
ORV_TABLE_XI_DEFINIE(TXiSMSEnvoyeOV, TXiSMSEnvoye)

} // namespace orv
