/*
 * Turns a tag's kind and group into the texts users meet: the tag written in a title, its menu
 * entry and its group caption. Words and menu entries come from one constant table indexed by the
 * kind's numeric value, and each is resolved when asked for, through the dictionary or as a
 * literal. The list methods work on these finished texts: group breaks compare captions, and the
 * presence test searches for the written tag.
 */
#include "printing/aides/BalisesImpression.h"

#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"

#include <array>

namespace orv {

namespace {

// A text of a tag: a translation key, or a literal when the key is empty.
struct TTexteBalise
{
    // A null pointer, not an empty string, marks an entry as having no key; the two helpers below
    // set one pointer and leave the other null.
    const char* Cle;
    const char* Litteral;

    QString Texte() const
    {
        // Both branches decode UTF-8, since keys carry accents as well as literals, as in
        // SupConstPrénom2.
        return Cle ? Txt_(QString::fromUtf8(Cle)) : QString::fromUtf8(Litteral);
    }
};

// The two texts of a kind are independent: the date kind takes a translated word but a literal
// menu entry.
struct TTextesBalise
{
    TTexteBalise Mot;
    TTexteBalise Menu;
};

constexpr TTexteBalise Cle(const char* ACle)
{
    return {ACle, nullptr};
}
constexpr TTexteBalise Mot(const char* ALitteral)
{
    return {nullptr, ALitteral};
}

// In the order of TypeImpBalise.
constexpr std::array<TTextesBalise, 39> TextesBalises = {{
    {Cle("SupConstCode"), Mot("Code ou nom")},
    {Cle("SupConstCivilité2"), Cle("SupConstCivilité2")},
    {Cle("SupConstNom1"), Cle("SupConstNom1")},
    {Cle("SupConstPrénom2"), Cle("SupConstPrénom2")},
    {Cle("SupConstMatière2"), Cle("SupConstMatière2")},
    {Mot("LibelléLong"), Mot("Libellé long ou nom")},
    {Cle("SupConstEffectif1"), Cle("SupConstEffectif1")},
    {Cle("SupConstCapacité2"), Cle("SupConstCapacité2")},
    {Mot("NbSalle"), Mot("Nombre de salle du groupe")},
    {Mot("GroupeSalle"), Mot("Groupe de salle d'appartenance")},
    {Cle("SupConstDate1"), Mot("Date (du ... au ...)")},
    {Cle("SupConstSemaine"), Mot("N° semaine (semaine ... à ...)")},
    {Cle("SupConstJour1"), Cle("SupConstJour1")},
    {Cle("SupConstPériode2"), Cle("SupConstPériode2")},
    {Mot("NomPromotion"), Cle("SupConstNom")},
    {Mot("CodePromotion"), Cle("SupConstCode")},
    {Mot("LibLongPromotion"), Cle("SupConstLibellé_long3")},
    {Mot("Code,NomPromotion"), Mot("Code et nom")},
    {Mot("Code,LLg.Promotion"), Mot("Code et libellé long")},
    {Mot("Nom,LLg.Promotion"), Mot("Nom et libellé long")},
    {Mot("Code,Nom,LLg.Promotion"), Mot("Code et nom et libellé long")},
    {Mot("NomEtudiant"), Mot("Nom de l'étudiant")},
    {Mot("NomEnseignant"), Mot("Nom de l'enseignant")},
    {Mot("NomPromotion/TD/option"), Mot("Nom de la promotion/TD/option")},
    {Mot("NomSalle"), Mot("Nom de la salle")},
    {Cle("SupConstNom"), Cle("SupConstNom")},
    {Mot("Enseignant(s)"), Mot("Nom des enseignants")},
    {Mot("Promotion(s)"), Mot("Nom des promotions/TD/options")},
    {Mot("Salle(s)"), Mot("Nom des salles")},
    {Mot("Durée"), Mot("Durée du cours")},
    {Mot("ResumeCours"), Mot("Résumé du cours")},
    {Mot("Demandeur"), Mot("Nom du demandeur")},
    {Mot("Créneau"), Mot("Créneau")},
    {Mot("Salle(s)"), Mot("Nom des salles demandees")},
    {Mot("Durée"), Mot("Durée")},
    {Mot("ResumeDemande"), Mot("Résumé de la demande")},
    {Mot("Place"), Mot("Place du cours")},
    {Mot("HeureDebut"), Mot("Heure de début")},
    {Mot("HeureFin"), Mot("Heure de fin")},
}};

// The enum value is the index, so a kind inserted or moved needs the same change in the table. A
// value past the 39 entries makes at() throw instead of reading beyond the array.
const TTextesBalise& TextesDe(TypeImpBalise AType)
{
    return TextesBalises.at(static_cast<size_t>(AType));
}

} // namespace

QString TImpBalise::GetTexteBaliseType(TypeImpBalise AType)
{
    const QString mot = TextesDe(AType).Mot.Texte();
    // An untranslated word yields no tag rather than a bare "<<>>"; EstTexteBaliseNumeroPresent
    // relies on that empty result.
    return mot.isEmpty() ? QString() : QStringLiteral("<<") + mot + QStringLiteral(">>");
}

QString TImpBalise::TextePopup() const
{
    return TextesDe(FTypeBalise).Menu.Texte();
}

QString TImpBalise::TexteGenre() const
{
    QString genre;
    switch (FGenreBalise) {
    case TypeGenreBalise::GenreProfesseurImp: genre = QStringLiteral("Professeur"); break;
    case TypeGenreBalise::GenreGroupeImp: genre = QStringLiteral("Regroupement"); break;
    case TypeGenreBalise::GenreClasseImp:
        // Only this genre looks at the main flag, which puts the main class's tags and those of
        // related classes under two captions.
        genre = EstGenrePrincipal ? QStringLiteral("Promotion") : QStringLiteral("Promotion(s)");
        break;
    case TypeGenreBalise::GenreSalleImp: genre = QStringLiteral("Salle"); break;
    case TypeGenreBalise::GenreCoursImp: genre = QStringLiteral("Cours"); break;
    case TypeGenreBalise::GenreEleveImp: genre = QStringLiteral("Etudiant"); break;
    case TypeGenreBalise::GenreDomaineImp: genre = QStringLiteral("Domaine"); break;
    case TypeGenreBalise::GenreDemandeResa: genre = QStringLiteral("Demande"); break;
    case TypeGenreBalise::GenreEnsemble:
    case TypeGenreBalise::GenreEnsembleResa: genre = QStringLiteral("-"); break;
    }
    return AnsiUpperCase(genre);
}

bool TImpBaliseListe::Exist(TypeGenreBalise AGenre, TypeImpBalise AType) const
{
    // The scan stops at the first match; nothing prevents a list from holding duplicates.
    for (const auto& b : FBalises)
        if (b->GenreBalise() == AGenre && b->TypeBalise() == AType)
            return true;
    return false;
}

bool TImpBaliseListe::EstNouveauGenreNumero(int32_t ANumero) const
{
    // Position 0 has no predecessor, and the guard keeps ANumero - 1 from becoming a negative
    // index, on which at() would throw.
    if (ANumero <= 0)
        return true;
    // Captions are compared, not genres: GenreEnsemble followed by GenreEnsembleResa stays one
    // group, as both give "-".
    return TexteGenreNumero(ANumero) != TexteGenreNumero(ANumero - 1);
}

bool TImpBaliseListe::EstTexteBaliseNumeroPresent(int32_t ANumero, const QString& AChaine) const
{
    const QString balise = TexteBaliseNumero(ANumero);
    // The empty check is needed because QString::contains finds an empty string in any text.
    return !balise.isEmpty() && AChaine.contains(balise, Qt::CaseSensitive);
}

} // namespace orv
