/*
 * Holds the choice as an entry's number rather than a row, so it survives the list being rebuilt
 * after a creation, renaming or deletion. Rows coming from the box are turned into numbers through
 * the current list, and the number is turned back into a row on request.
 */
#include "screens/personnes/listes/ChoixReference.h"

#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QStringList>

#include <algorithm>

namespace orv {

TChoixReference::TChoixReference(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, uint32_t ANumero)
    : FMonde(AMonde), FListe(AMonde, AGenre), FNumero(ANumero)
{
}

int TChoixReference::LigneChoisie() const
{
    // 0 stands for no choice, so it gives no row even if the list holds an entry numbered 0.
    if (FNumero == 0)
        return -1;
    const auto& lignes = FListe.Lignes();
    const auto l = std::find_if(lignes.begin(), lignes.end(), [&](const TypeEntreeEdition& e) { return e.Numero == FNumero; });
    return l == lignes.end() ? -1 : int(l - lignes.begin());
}

bool TChoixReference::Valider(const std::vector<int>& ALignesSelectionnees)
{
    const auto& lignes = FListe.Lignes();
    // Cleared first, so an empty selection or a row outside the list gives 0: row 7 of a 3-row
    // list chooses nothing.
    FNumero = 0;
    if (!ALignesSelectionnees.empty()) {
        const int l = ALignesSelectionnees.front();
        if (l >= 0 && size_t(l) < lignes.size())
            FNumero = lignes[size_t(l)].Numero;
    }
    return true;
}

bool TChoixReference::Supprimer(const std::vector<int>& ALignes)
{
    // Rows are resolved to numbers before the first deletion, so no later deletion depends on row
    // positions. Rows outside the list are skipped.
    std::vector<uint32_t> numeros;
    for (int l : ALignes)
        if (l >= 0 && size_t(l) < FListe.Lignes().size())
            numeros.push_back(FListe.Lignes()[size_t(l)].Numero);
    QStringList raisons;
    bool tous = true;
    for (uint32_t n : numeros) {
        if (const TStatut supprime = FMonde.Supprimer(FListe.Genre(), n); !supprime) {
            tous = false;
            AjouterRaisonDistincte(raisons, MessageOuSansRaison(supprime));
            continue;
        }
        if (n == FNumero)
            FNumero = 0;
    }
    // Rebuilt once after the loop, even when some or all deletions were refused.
    FListe.Construire();
    // The entries refused stay in the list; their reasons are told once, after every deletion.
    if (!tous)
        FMonde.Message(raisons.join(QStringLiteral("\r\n")),
                       TxtOuDefaut(u"EcrLstSelectionSuppressionImpossible3", QStringLiteral("Suppression impossible")));
    return tous;
}

bool TChoixReference::Creer(const QString& ALibelle)
{
    return FListe.Creer([&](int, QString& ATexte) {
        ATexte = ALibelle;
        return true;
    });
}

bool TChoixReference::Renommer(int ALigne, const QString& ALibelle)
{
    return FListe.Renommer(ALigne, 0, ALibelle);
}

} // namespace orv
