/*
 * Adapts the shared selection box to the picking of a reference. Choisir builds the content and
 * runs the box over it; the box calls back for row texts, the initial selection, and edits, and
 * each callback passes row indexes to FChoix, which holds the list and the chosen number. On OK
 * the selection is stored in FChoix, and Choisir then copies the number out to its caller.
 */
#include "screens/personnes/listes/ContenuSelecReference.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/TypesListe.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>

#include <memory>

namespace orv {

namespace {

constexpr int32_t KLargeurColonneReference = 250;

// ANumero goes both ways: it gives the row selected at opening and receives the choice. With 12
// passed in, the row of entry 12 is selected; OK with no row selected gives 0.
int32_t Choisir(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, const QString& ATitre, uint32_t& ANumero)
{
    TContenuSelecReference contenu(AMonde, AGenre, ANumero);
    IPtr<IGestionSkin> skin = DonnerGestionSkin();
    TSXSelec boite(nullptr, QRect(), skin ? skin->GetSkinDataParDefaut() : nullptr, ATitre);
    boite.SetLargeursColonnes({KLargeurColonneReference});
    const int32_t resultat = boite.ExecuterSaisie(
        &contenu, {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecLigneNouveau,
                   TypeOptionSelec::cSelecResterSurPerteFocus, TypeOptionSelec::cSelecEditableDoubleClic,
                   TypeOptionSelec::cSelecSupprPoubelle, TypeOptionSelec::cSelecResizeable});
    // With another result the caller's number stays as it was, even if its entry was deleted while
    // the box was open.
    if (resultat == 1)
        ANumero = contenu.Numero();
    return resultat;
}

} // namespace

TContenuSelecReference::TContenuSelecReference(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, uint32_t ANumero)
    : FChoix(AMonde, AGenre, ANumero)
{
    // In-place input is held in a replaceable function, which OnEdit and OnNew share. The key that
    // ended the input is not passed on to them.
    SaisieTexte = [](const QRect& ARect, int32_t ALongueurMax, QString& ATexte) {
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        return SaisirTexte(QApplication::activeWindow(), ARect, ALongueurMax, true, true, true, nullptr, touche, ATexte);
    };
}

bool TContenuSelecReference::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus, const TTableauEntiers&)
{
    return FChoix.Valider(std::vector<int>(ASelectionPlus.begin(), ASelectionPlus.end()));
}

bool TContenuSelecReference::RecalculerChoix(TSXSelec*, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                                             int32_t& ANbChoix, bool)
{
    ANbChoix = int32_t(FChoix.Liste().Lignes().size());
    ASelectionPlus.clear();
    ASelectionMoins.clear();
    // When the number is 0 or not in the list, both selections stay empty and the box opens with
    // no row chosen.
    if (const int ligne = FChoix.LigneChoisie(); ligne >= 0)
        ASelectionPlus.push_back(ligne);
    return false;
}

TypeResultatEdition TContenuSelecReference::OnEdit(TSXSelec*, int32_t ARow, int32_t, const QRect& AScreenRect,
                                                   TypeModeEdition)
{
    if (ARow < 0 || size_t(ARow) >= FChoix.Liste().Lignes().size())
        return TypeResultatEdition::cEditionAucune;
    // The input starts from the current label, which it changes in this local copy; the entry
    // itself changes only through Renommer.
    QString texte = FChoix.Liste().Lignes()[size_t(ARow)].Textes.value(0);
    if (!SaisieTexte || !SaisieTexte(AScreenRect, FChoix.Liste().LongueurMax(0), texte))
        return TypeResultatEdition::cEditionAucune;
    // A rebuild is asked for only after an accepted renaming; a cancelled input or a refusal
    // leaves the rows displayed as they are.
    return FChoix.Renommer(ARow, texte) ? TypeResultatEdition::cEditionReconstruire : TypeResultatEdition::cEditionAucune;
}

bool TContenuSelecReference::OnDelete(TSXSelec*, const TTableauEntiers& ARowTab)
{
    // False as soon as one entry is refused, though the others are deleted and the list is already
    // rebuilt.
    return FChoix.Supprimer(std::vector<int>(ARowTab.begin(), ARowTab.end()));
}

bool TContenuSelecReference::OnNew(TSXSelec*, const QRect& AScreenRect, bool)
{
    // A new entry starts from an empty text, held to the same length limit as a renaming; nothing
    // is created when the input is given up.
    QString texte;
    if (!SaisieTexte || !SaisieTexte(AScreenRect, FChoix.Liste().LongueurMax(0), texte))
        return false;
    return FChoix.Creer(texte);
}

QString TContenuSelecReference::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&,
                                         int32_t)
{
    if (ARow < 0 || size_t(ARow) >= FChoix.Liste().Lignes().size())
        return {};
    return FChoix.Liste().Lignes()[size_t(ARow)].Textes.value(0);
}

int32_t ChoisirLienParente(IMondeListeEdition& AMonde, uint32_t& ANumero)
{
    return Choisir(AMonde, TypeGenreListeEdition::EditionLienParente,
                   TxtOuDefaut(u"EcrChoixLienParenteTitre", QStringLiteral("Choix Lien de parenté")), ANumero);
}

int32_t ChoisirProfession(IMondeListeEdition& AMonde, uint32_t& ANumero)
{
    return Choisir(AMonde, TypeGenreListeEdition::EditionProfession,
                   TxtOuDefaut(u"EcrChoixProfessionTitre", QStringLiteral("Choix Profession")), ANumero);
}

int32_t ChoisirSituation(IMondeListeEdition& AMonde, uint32_t& ANumero)
{
    return Choisir(AMonde, TypeGenreListeEdition::EditionSituation,
                   TxtOuDefaut(u"EcrChoixSituationTitre", QStringLiteral("Choix Situation professionnelle")), ANumero);
}

} // namespace orv
