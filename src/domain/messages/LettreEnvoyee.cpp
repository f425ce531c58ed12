/*
 * Describes the row of a sent letter, declares what it refers to and answers searches on the
 * archive. A search fills an otherwise default row with the wanted values and hands it to an
 * index, which compares only its own leading columns. References are declared in layers: the base
 * class adds the file and the template, and the OV class adds the recipient and the target, whose
 * table depends on the kind stored beside the number. Kinds and categories are plain integers in
 * the row and become enumerations only in the OV methods.
 */
#include "domain/messages/LettreEnvoyee.h"

#include "core/serialisation/TypeInfo.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreType.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeLettreEnvoyee::TypeInfo()
{
    // Indexes and references find fields by the names given here, so renaming a field means
    // changing its string there as well.
    static const TTypeInfo ti = ORV_RECORD(
        TypeLettreEnvoyee, 57, ORV_CHAMP(TypeLettreEnvoyee, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreEnvoyee, _GenreDestinataire, TypeInfoInteger()),
        ORV_CHAMP(TypeLettreEnvoyee, NomDestinataire, TypeInfoString()),
        ORV_CHAMP(TypeLettreEnvoyee, NumeroDestinataire, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreEnvoyee, _GenreCible, TypeInfoInteger()), ORV_CHAMP(TypeLettreEnvoyee, NomCible, TypeInfoString()),
        ORV_CHAMP(TypeLettreEnvoyee, NomClasseCible, TypeInfoString()),
        ORV_CHAMP(TypeLettreEnvoyee, NumeroCible, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreEnvoyee, _Categorie, TypeInfoInteger()),
        ORV_CHAMP(TypeLettreEnvoyee, DateEnvoi, TypeInfoTDateTime()),
        ORV_CHAMP(TypeLettreEnvoyee, NumeroFichierExterne, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreEnvoyee, LibelleLettreType, TypeInfoString()),
        ORV_CHAMP(TypeLettreEnvoyee, NumeroLettreType, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreEnvoyee, ProduitEnvoyeur, TypeInfoProduitMessage()));
    return &ti;
}

void TXiLettreEnvoyee_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeLettreEnvoyee>::InitialiserReferencement();
    // Both tables are pointers received by the constructor, so they have to be created before this
    // one, as InstancierTables does in the test base.
    DeclarerReference(QStringLiteral("NumeroFichierExterne"), FTableFichierExterne, true);
    DeclarerReference(QStringLiteral("NumeroLettreType"), FTableLettreType, true);
}

std::vector<uint32_t> TXiLettreEnvoyee_Base::NumerosArticlesDeFichierExterneNumero(uint32_t ANumero)
{
    TypeLettreEnvoyee masque;
    masque.NumeroFichierExterne = ANumero;
    return FIndexParFichierExterne->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiLettreEnvoyee_Base::NumerosArticlesDeLettreTypeNumero(uint32_t ANumero)
{
    TypeLettreEnvoyee masque;
    masque.NumeroLettreType = ANumero;
    return FIndexParLettreType->TrouverNumeros(masque);
}

bool TXiLettreEnvoyee::AvecArticleNumero(uint32_t ANumero)
{
    TypeLettreEnvoyee l;
    if (!TryGet(ANumero, l))
        return false;
    // The row only holds the number of the file, so its name is looked up first; an empty name
    // ends the check with false. What is then tested is the registration of that name under kind
    // 3.
    const QString nom = FTableFichierExterne->NomFichier(l.NumeroFichierExterne);
    return !nom.isEmpty() &&
           FTableFichierExterne->FichierExisteDejaEnBase(GenreFichierExterne, MakePathRelatifFichier(nom));
}

QString TXiLettreEnvoyee::GetLibelle(uint32_t ANumero) const
{
    TypeLettreEnvoyee l;
    return TryGet(ANumero, l) ? l.LibelleLettreType : QString();
}

// The 0 of a missing row is also the ordinal of CM_MotDePasse, so the result alone does not tell
// whether the row exists.
int32_t TXiLettreEnvoyee::GetCategorie(uint32_t ANumero) const
{
    TypeLettreEnvoyee l;
    return TryGet(ANumero, l) ? l._Categorie : 0;
}

// Here too 0 is ambiguous: a missing row reads like a letter to a GIM_Enseignant.
int32_t TXiLettreEnvoyee::GetGenreDestinataire(uint32_t ANumero) const
{
    TypeLettreEnvoyee l;
    return TryGet(ANumero, l) ? l._GenreDestinataire : 0;
}

void TXiLettreEnvoyeeOV::InitialiserReferencement()
{
    TXiLettreEnvoyee::InitialiserReferencement();
    // The number alone does not say which table it belongs to. With _GenreDestinataire at 1, for
    // instance, the test base resolves NumeroDestinataire among the students.
    DeclarerReferenceDuGenre(QStringLiteral("NumeroDestinataire"), QStringLiteral("_GenreDestinataire"),
                             TypeInfoGenreIndividuMessage(), true);
    DeclarerReferenceDuGenre(QStringLiteral("NumeroCible"), QStringLiteral("_GenreCible"), TypeInfoGenreIndividuMessage(),
                             true);
}

std::vector<uint32_t> TXiLettreEnvoyeeOV::NumerosArticlesGenreDestinataireEntreDeuxDates(
    TypeGenreIndividuMessage AGenreDestinataire, double ADateDebut, double ADateFin)
{
    std::vector<uint32_t> r;
    TypeLettreEnvoyee masque;
    masque._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    // The index is ordered by kind, then date, so this pair is where the scan starts.
    masque.DateEnvoi = ADateDebut;
    for (TypeIter<TypeLettreEnvoyee> it = FIndexParGenreDestinataireEtDateEnvoi->InitSearch(masque); it.Avancer();) {
        const TypeLettreEnvoyee& l = it.FArticle->Contenu;
        // Stopping at the first row of another kind or a later date is right only because of the
        // index order. Dates carry the time as a fraction: an end of 45000.0 leaves out a letter
        // sent at 45000.5, so a whole last day needs an end late in that day.
        if (l._GenreDestinataire != masque._GenreDestinataire || l.DateEnvoi > ADateFin)
            break;
        r.push_back(it.FArticle->FNumero);
    }
    // Rows arrive in date order. If letter 7 was sent on day 10 and letter 3 on day 12, the scan
    // collects 7, 3 and the caller gets 3, 7.
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> TXiLettreEnvoyeeOV::NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire)
{
    TypeLettreEnvoyee masque;
    masque._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    // The 1 limits the comparison to the first column, the kind. Without it the mask's DateEnvoi
    // of 0 would count as a wanted date.
    return FIndexParGenreDestinataireEtDateEnvoi->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiLettreEnvoyeeOV::NumerosArticlesDestinataireNumeroEtGenre(
    uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire)
{
    TypeLettreEnvoyee masque;
    masque.NumeroDestinataire = ANumeroDestinataire;
    masque._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    // Both columns must match, because numbers are only unique within one kind: teacher 12 and
    // student 12 can both have letters.
    return FIndexParDestinataireEtGenre->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiLettreEnvoyeeOV::NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible,
                                                                            TypeGenreIndividuMessage AGenreCible)
{
    TypeLettreEnvoyee masque;
    masque.NumeroCible = ANumeroCible;
    masque._GenreCible = EnumEnEntierStocke(AGenreCible);
    return FIndexParCibleEtGenre->TrouverNumeros(masque, 2);
}

TypeCategorieMessage TXiLettreEnvoyeeOV::Categorie(const TypeLettreEnvoyee& AArticle) const
{
    // Decodes the low byte without a bounds check, so a row holding 3 gives a value outside the
    // enumeration, which TexteAffichage shows as empty.
    return EntierStockeEnEnum<TypeCategorieMessage>(AArticle._Categorie);
}

TypeGenreIndividuMessage TXiLettreEnvoyeeOV::GenreDestinataire(const TypeLettreEnvoyee& AArticle) const
{
    // Works on a row already read, whereas GetGenreDestinataire looks the row up by its number and
    // returns the raw integer.
    return EntierStockeEnEnum<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
}

TypeGenreIndividuMessage TXiLettreEnvoyeeOV::GenreCible(const TypeLettreEnvoyee& AArticle) const
{
    return EntierStockeEnEnum<TypeGenreIndividuMessage>(AArticle._GenreCible);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLettreEnvoyee, TXiClientServeur_>;
// The header declares these instantiations extern, so other units rely on the definitions made
// here; they must stay in exactly one source file.
template class TXiClientServeur<TypeLettreEnvoyee>;
// The parent named for each table has to be the one given to ORV_TABLE_XI in its class.
ORV_TABLE_XI_DEFINIE(TXiLettreEnvoyee_Base, TXiClientServeur<TypeLettreEnvoyee>)
ORV_TABLE_XI_DEFINIE(TXiLettreEnvoyee, TXiLettreEnvoyee_Base)
ORV_TABLE_XI_DEFINIE(TXiLettreEnvoyeeOV, TXiLettreEnvoyee)

} // namespace orv
