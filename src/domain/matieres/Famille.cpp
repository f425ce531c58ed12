/*
 * Stores families, converts their kinds to and from text, and answers which families serve a kind.
 * Lookups by name or owner fill a mask record and search an index, while the queries by kind scan
 * records and test the Genres set. InitialiserArticle prepares a new record before the caller
 * fills in its name and kinds. FNumeroFamilleCFA, set from outside the class, joins with the
 * configuration option to lock one family, and Vider resets it.
 */
#include "domain/matieres/Famille.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "values/types/DescripteurType.h"

namespace orv {

namespace {
// Indexed by the enumeration's ordinal, so the order must follow TypeGenreFamilles and the length
// must equal KNombreGenresFamilles, which guards the reads.
const char* const KNomsGenresFamilles[] = {"GF_Matieres", "GF_Professeurs", "GF_Classes", "GF_Eleves",
                                           "GF_Salles",   "GF_Cursus",      "GF_Modules", "GF_Cours"};
constexpr uint32_t KNombreGenresFamilles = 8;
} // namespace

const TTypeInfo* TypeFamille::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeFamille, 14, ORV_CHAMP(TypeFamille, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeFamille, Genres, TypeInfoGenresFamilles()),
                                           ORV_CHAMP(TypeFamille, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypeFamille, EstPublie, TypeInfoBoolean()),
                                           ORV_CHAMP(TypeFamille, Proprietaire, TypeInfoCardinal()));
    return &ti;
}

QString EnTexte(TypeGenreFamilles AValeur)
{
    const auto rang = uint32_t(AValeur);
    return rang < KNombreGenresFamilles ? QString::fromLatin1(KNomsGenresFamilles[rang]) : QString();
}

QString EnTexte(const TypeGenresFamilles& AGenres)
{
    QStringList noms;
    // Walks ranks rather than insertion order: a set built from GF_Cours then GF_Professeurs gives
    // "GF_Professeurs, GF_Cours". A member of rank 8 or more would add an empty entry, still
    // separated by a comma.
    for (uint32_t rang = 0; rang < TypeGenresFamilles::NombreBits; ++rang) {
        const auto g = TypeGenreFamilles(rang);
        if (AGenres.Contient(g))
            noms.append(rang < KNombreGenresFamilles ? EnTexte(g) : QString());
    }
    return noms.join(QStringLiteral(", "));
}

// The comparison is case-sensitive. An unknown name gives the same result as "GF_Matieres", so
// callers can't tell the two apart.
TypeGenreFamilles GenreFamillesDeNom(const QString& ANom)
{
    for (uint32_t rang = 0; rang < KNombreGenresFamilles; ++rang)
        if (ANom == QLatin1String(KNomsGenresFamilles[rang]))
            return TypeGenreFamilles(rang);
    return TypeGenreFamilles::GF_Matieres;
}

QStringList ListeNomsGenresFamilles()
{
    const TypeGenreFamilles ordre[] = {TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Modules,
                                       TypeGenreFamilles::GF_Cursus,   TypeGenreFamilles::GF_Professeurs,
                                       TypeGenreFamilles::GF_Classes,  TypeGenreFamilles::GF_Eleves,
                                       TypeGenreFamilles::GF_Salles,   TypeGenreFamilles::GF_Cours};
    QStringList r;
    for (TypeGenreFamilles g : ordre)
        r.append(EnTexte(g));
    return r;
}

// Since 0 is accepted, a family without an owner remains valid, as InitialiserArticle produces
// when there is no user-copy table.
void TXiFamille_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeFamille>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
}

uint32_t TXiFamille_Base::NumeroArticleDeNom(const QString& ANom)
{
    TypeFamille masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

std::vector<uint32_t> TXiFamille_Base::NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
{
    TypeFamille masque;
    masque.Proprietaire = ANumero;
    return FIndexParProprietaire->TrouverNumeros(masque, 1);
}

void TXiFamille::InitialiserArticle(TypeFamille& AArticle)
{
    TXiFamille_Base::InitialiserArticle(AArticle);
    AArticle.EstPublie = true;
    AArticle.Proprietaire =
        FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
}

// Reads the option on each call, so switching it takes effect at once. While the number is still 0
// nothing is locked, even with the option on.
bool TXiFamille::EstModifiable(uint32_t ANumero)
{
    const bool optionCFA = FParametresConfiguration && FParametresConfiguration->FActivationCFA;
    return !(optionCFA && FNumeroFamilleCFA != 0 && ANumero == FNumeroFamilleCFA);
}

bool TXiFamille::EstSupprimable(uint32_t ANumero)
{
    return EstModifiable(ANumero);
}

void TXiFamille::Vider()
{
    TXiFamille_Base::Vider();
    // A number kept from before the emptying would lock whichever family later received it.
    FNumeroFamilleCFA = 0;
}

std::vector<uint32_t> TXiFamille::NumerosArticlesDuGenre(TypeGenreFamilles AGenre)
{
    std::vector<uint32_t> r;
    TypeFamille f;
    // The iterator refills f at each step, and FSearch.FNumero is the number of the record just
    // read. No index covers Genres, so the cost grows with the whole table.
    for (TypeIter<TypeFamille> it = Articles(); it.LireSuivant(f);)
        if (f.Genres.Contient(AGenre))
            r.push_back(it.FSearch.FNumero);
    return r;
}

uint32_t TXiFamille::NombreArticlesDuGenre(TypeGenreFamilles AGenre)
{
    return uint32_t(NumerosArticlesDuGenre(AGenre).size());
}

bool TXiFamille::EstUneFamilleDuGenre(uint32_t ANumero, TypeGenreFamilles AGenre) const
{
    TypeFamille f;
    return TryGet(ANumero, f) && f.Genres.Contient(AGenre);
}

bool TXiFamille::ExisteFamillePublieeDuGenre(TypeGenreFamilles AGenre)
{
    TypeFamille f;
    for (TypeIter<TypeFamille> it = Articles(); it.LireSuivant(f);)
        if (f.EstPublie && f.Genres.Contient(AGenre))
            return true;
    return false;
}

// Counts just the families of the kind while walking the name index. An unnamed family still uses
// up its rank: with "", "Bâtiment" and "Équipement" for the rooms, rank 1 gives 0, rank 2 gives
// "Bâtiment" and rank 4 gives 0.
uint32_t TXiFamille::NumeroFamilleDuRangDansLeGenre(uint32_t ARang, TypeGenreFamilles AGenre)
{
    if (ARang == 0)
        return 0;
    uint32_t rang = 0;
    TypeFamille f;
    for (TypeIter<TypeFamille> it = FIndexParNom->FromStart(); it.LireSuivant(f);) {
        if (!f.Genres.Contient(AGenre))
            continue;
        if (++rang == ARang)
            return f.Nom.isEmpty() ? 0 : it.FSearch.FNumero;
    }
    return 0;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeFamille, TXiClientServeur_>;
template class TXiClientServeur<TypeFamille>;
ORV_TABLE_XI_DEFINIE(TXiFamille_Base, TXiClientServeur<TypeFamille>)
ORV_TABLE_XI_DEFINIE(TXiFamille, TXiFamille_Base)

} // namespace orv
