/*
 * Keeps a working copy of one kind's entries and passes each change to the world before touching
 * that copy, so a refusal leaves the rows as they were. Creation reads all the rows again, while a
 * rename or a deletion changes only the row concerned. The choice is an index into the copy, so it
 * is found again by entry number after a reload and dropped after a deletion. Questions, beeps and
 * messages also go through the world, which keeps widgets out of this code.
 */
#include "screens/personnes/listes/ListeEdition.h"

#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreListeEdition;

// The texts of one kind's deletion: its question, and the refusal when the entry is in use.
struct TypeTextesSuppression
{
    // Texts go in pairs, a translation key then the French default used with it; both point to
    // string literals, so copying the structure is enough.
    const char16_t* Question;
    const char16_t* QuestionDefaut;
    const char16_t* Refus;
    const char16_t* RefusDefaut;
};

TypeTextesSuppression TextesSuppression(G AGenre)
{
    switch (AGenre) {
    case G::EditionNationalite:
        return {u"EcrLstSelectionSupprimerPays", u"Voulez-vous supprimer ce pays ?", u"EcrLstSelectionSuppressionImpossible2",
                u"Ce pays est utilisé : il ne peut pas être supprimé."};
    case G::EditionModaliteAdmission:
        return {u"SupAffInfosEleveIdentLieuConfirmerSuppressionModaliteAdmission",
                u"Voulez-vous supprimer cette modalité d'admission ?", u"EcrLstSelectionSuppressionImpossible5",
                u"Cette modalité d'admission est utilisée : elle ne peut pas être supprimée."};
    case G::EditionProvince:
        return {u"EcrLstEditionSupprimerProvince", u"Voulez-vous supprimer cette province ?",
                u"EcrLstSelectionSuppressionImpossibleProvince",
                u"Cette province est utilisée : elle ne peut pas être supprimée."};
    default:
        return {u"SupAffInfosEleveIdentLieuConfirmerSuppressionLieu", u"Voulez-vous supprimer ce lieu ?",
                u"EcrLstSelectionSuppressionImpossible4", u"Ce lieu est utilisé : il ne peut pas être supprimé."};
    }
}

QString Texte(const char16_t* ACle, const char16_t* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf16(ADefaut));
}

} // namespace

TListeEdition::TListeEdition(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, TypeDispositionListeEdition ADisposition)
    : FMonde(AMonde), FGenre(AGenre), FDisposition(ADisposition)
{
    Construire();
}

int TListeEdition::NombreColonnes() const
{
    return FGenre == G::EditionNationalite ? 3 : 1;
}

// Creer and Renommer cut their texts to this length themselves, whatever the input let through.
int TListeEdition::LongueurMax(int AColonne) const
{
    switch (FGenre) {
    case G::EditionNationalite: return AColonne == 0 ? 3 : 30;
    case G::EditionModaliteAdmission: return 60;
    case G::EditionProvince: return 2;
    case G::EditionLienParente:
    case G::EditionProfession:
    case G::EditionSituation: return 40;
    case G::EditionLieuNaissance: break;
    }
    return 30;
}

void TListeEdition::Construire()
{
    // The chosen entry is remembered by number, since its index may change with the reload. 0
    // stands for no choice, and an entry that has disappeared gives -1.
    const uint32_t choisi = FSelection >= 0 && size_t(FSelection) < FLignes.size() ? FLignes[size_t(FSelection)].Numero : 0;
    FLignes = FMonde.Entrees(FGenre);
    FSelection = choisi ? LigneDe(choisi) : -1;
}

int TListeEdition::LigneDe(uint32_t ANumero) const
{
    const auto l = std::find_if(FLignes.begin(), FLignes.end(), [&](const TypeEntreeEdition& e) { return e.Numero == ANumero; });
    return l == FLignes.end() ? -1 : int(l - FLignes.begin());
}

void TListeEdition::Selectionner(int ALigne)
{
    // An index out of range clears the choice without telling the world, whose current entry then
    // stays as it was.
    FSelection = ALigne >= 0 && size_t(ALigne) < FLignes.size() ? ALigne : -1;
    if (FSelection >= 0)
        FMonde.RendreCourant(FGenre, FLignes[size_t(FSelection)].Numero);
}

void TListeEdition::AlerterRefus(const TStatut& ARefus)
{
    // Without a reason of the service, the name is taken.
    FMonde.Bip();
    const QString raison = RaisonDonnee(ARefus);
    FMonde.Message(raison.isEmpty() ? Texte(u"SupConstNomDejaDansListe", u"Ce nom est déjà dans la liste.") : raison,
                   QString());
}

bool TListeEdition::Creer(const TSaisie& ASaisie)
{
    // The texts are gathered before anything is created, so a cancel or an empty text at the third
    // column leaves the base unchanged.
    QStringList textes;
    for (int colonne = 0; colonne < NombreColonnes(); ++colonne) {
        QString texte;
        if (!ASaisie || !ASaisie(colonne, texte))
            return false;
        // Countries keep their texts as typed; the other lists trim theirs.
        texte = FGenre == G::EditionNationalite ? texte.left(LongueurMax(colonne))
                                                : texte.trimmed().left(LongueurMax(colonne));
        // Tested after trimming: outside the countries, a text of spaces alone counts as empty.
        if (texte.isEmpty()) {
            FMonde.Bip();
            return false;
        }
        textes << texte;
    }
    const TStatutOu<uint32_t> cree = FMonde.Creer(FGenre, textes);
    if (!cree) {
        AlerterRefus(cree.Statut());
        return false;
    }
    // The new entry's place is known only from the reloaded rows, so it is looked up by the number
    // just returned. Selectionner also makes it current.
    FLignes = FMonde.Entrees(FGenre);
    Selectionner(LigneDe(cree.Valeur()));
    return true;
}

bool TListeEdition::Renommer(int ALigne, int AColonne, const QString& ATexte)
{
    if (ALigne < 0 || size_t(ALigne) >= FLignes.size() || AColonne < 0 || AColonne >= NombreColonnes())
        return false;
    // Trimming comes before cutting, so leading spaces do not use up the length: "  MIL" in a
    // province gives "MI".
    const QString texte = (FGenre == G::EditionNationalite ? ATexte : ATexte.trimmed()).left(LongueurMax(AColonne));
    if (texte.isEmpty()) {
        FMonde.Bip();
        return false;
    }
    TypeEntreeEdition& ligne = FLignes[size_t(ALigne)];
    if (const TStatut renomme = FMonde.Renommer(FGenre, ligne.Numero, AColonne, texte); !renomme) {
        // A refused rename is told, as every refusal of the screens is.
        AlerterRefus(renomme);
        return false;
    }
    // An entry may hold fewer texts than there are columns. With one text and column 2, two empty
    // ones are added so that index 2 exists.
    while (ligne.Textes.size() <= AColonne)
        ligne.Textes << QString();
    ligne.Textes[AColonne] = texte;
    return true;
}

bool TListeEdition::Supprimer(int ALigne)
{
    if (ALigne < 0 || size_t(ALigne) >= FLignes.size())
        return false;
    const uint32_t numero = FLignes[size_t(ALigne)].Numero;
    const TypeTextesSuppression t = TextesSuppression(FGenre);
    // An entry in use is refused before the question, so the user is not asked to confirm
    // something that cannot be done.
    if (!FMonde.EstSupprimable(FGenre, numero)) {
        FMonde.Message(Texte(t.Refus, t.RefusDefaut),
                       Texte(u"EcrLstSelectionSuppressionImpossible3", u"Suppression impossible"));
        return false;
    }
    if (!FMonde.Confirmer(Texte(t.Question, t.QuestionDefaut)))
        return false;
    if (const TStatut supprime = FMonde.Supprimer(FGenre, numero); !supprime) {
        // The entry stays; the service's reason says why.
        FMonde.Bip();
        FMonde.Message(MessageOuSansRaison(supprime),
                       Texte(u"EcrLstSelectionSuppressionImpossible3", u"Suppression impossible"));
        return false;
    }
    FLignes.erase(FLignes.begin() + ALigne);
    // The rows after the deleted one have moved up, so an index kept from before could point to
    // another entry.
    FSelection = -1;
    return true;
}

int TListeEdition::LignesAffichees() const
{
    // With the default sizes, 3 entries show as 8 rows, 10 as 10 and 40 as 12.
    return std::clamp(int(FLignes.size()), FDisposition.LignesMin, FDisposition.LignesMax);
}

bool TListeEdition::AvecAscenseur() const
{
    // True only above the maximum: 12 entries fit exactly, 13 need the bar.
    return int(FLignes.size()) > LignesAffichees();
}

int TListeEdition::PremiereLigneVisible(int ALigne, int APremiere, int AVisibles)
{
    if (ALigne < APremiere)
        return std::max(1, ALigne);
    // With 8 rows from 5, rows 5 to 12 show. Row 12 changes nothing, row 13 gives 13 - 8 + 1 = 6
    // and becomes the last one shown, and row 3 would have become the first.
    if (ALigne >= APremiere + AVisibles)
        return ALigne - AVisibles + 1;
    return APremiere;
}

} // namespace orv
