/*
 * Turns a data choice into request numbers in print order: a row table is filled, then read back
 * rank by rank. The counting functions go through the same paths, except that the request list's
 * selection is counted straight from the display. The tables built for ordering are temporary and
 * compute their sort column only, while TLignesDemandes keeps a wider one for the length of a run.
 */
#include "screens/impression/demandes/DemandesAImprimer.h"

#include "screens/impression/demandes/MondeImpressionDemandes.h"

#include <unordered_set>

namespace orv {

namespace {

using ColDR = TypeColonneDemandeReservation;
using ColSD = TypeColonneSuiviDeDemandes;

TypeAdministre Connecte(IMondeImpressionDemandes& AMonde)
{
    return TypeAdministre{TypeGenreAdministre::User, AMonde.CopieUtilisateurConnecte()};
}

// Ranks run from 1 to n inclusive, and a rank the table does not answer is skipped. With AParmi
// the table's order still rules: rows 7, 3, 9 read with {9, 7} give 7, 9.
template <class TTable>
std::vector<uint32_t> NumerosEnOrdre(TTable& ATable, const std::unordered_set<uint32_t>* AParmi = nullptr)
{
    std::vector<uint32_t> r;
    const uint32_t n = ATable.NombreLignes();
    r.reserve(n);
    typename TTable::TypeLigne ligne;
    for (uint32_t rang = 1; rang <= n; ++rang)
        if (ATable.GetIndexTri(rang, ligne) && (!AParmi || AParmi->contains(ligne.Numero)))
            r.push_back(ligne.Numero);
    return r;
}

// Only the sort column is computed: the order is all these tables give.
TEnsembleColonnesLignes Colonne(int32_t AColonne)
{
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(AColonne);
    return visibles;
}

struct TTableDemandes : TAffichageListeDemandeReservation
{
    using TypeLigne = TypeAffichageListeDemandeReservation;
    explicit TTableDemandes(IMondeImpressionDemandes& AMonde)
        : TAffichageListeDemandeReservation(AMonde.BaseTable(), AMonde.Textes(), AMonde.ColonneTriImpression(),
                                            Colonne(int32_t(AMonde.ColonneTriImpression())))
    {
    }
};

struct TTableSuivi : TAffichageListeSuiviDeDemandes
{
    using TypeLigne = TypeAffichageListeSuiviDeDemandes;
    // The callback holds the world by reference, so the table must not outlive it.
    TTableSuivi(IMondeImpressionDemandes& AMonde)
        : TAffichageListeSuiviDeDemandes(
              TBaseSuiviDemandes{AMonde.BaseTable().Demandes,
                                 [&AMonde](uint32_t ADemande) { return AMonde.DansMesDemandesExtraites(ADemande); }},
              AMonde.Textes(), AMonde.ColonneTriSuivi(), Colonne(int32_t(AMonde.ColonneTriSuivi())))
    {
    }
};

} // namespace

std::vector<uint32_t> DemandesAImprimer(IMondeImpressionDemandes& AMonde, TypeChoixDonneesImp AChoix)
{
    TTableDemandes table(AMonde);
    // The selection is handed over as it stands; the displayed states, the recipients and the
    // connected user are passed only for the other two choices.
    if (AChoix == TypeChoixDonneesImp::impSelection)
        table.InitialiserSelection(AMonde.DemandesSelectionnees());
    else
        table.Initialiser(AMonde.EtatsAffiches(), AMonde.AffichageDestinataire(), Connecte(AMonde),
                          AChoix == TypeChoixDonneesImp::impTout);
    return NumerosEnOrdre(table);
}

std::vector<uint32_t> SuiviAImprimer(IMondeImpressionDemandes& AMonde, TypeChoixDonneesImp AChoix)
{
    TTableSuivi table(AMonde);
    const std::vector<uint32_t> miennes = AMonde.MesDemandes();
    if (AChoix == TypeChoixDonneesImp::impExtraction) {
        table.Initialiser(miennes);
        return NumerosEnOrdre(table);
    }
    // Loads the user's own requests even for a selection. Reading them through the selected set
    // then drops any selected request that belongs to someone else.
    table.InitialiserSelection(miennes);
    if (AChoix == TypeChoixDonneesImp::impTout)
        return NumerosEnOrdre(table);
    const std::vector<uint32_t> s = AMonde.SuiviSelectionne();
    const std::unordered_set<uint32_t> selection(s.begin(), s.end());
    return NumerosEnOrdre(table, &selection);
}

TNombresDemandes CompterDemandes(IMondeImpressionDemandes& AMonde)
{
    TNombresDemandes n;
    n.Selection = uint32_t(AMonde.DemandesSelectionnees().size());
    n.Extraction = uint32_t(DemandesAImprimer(AMonde, TypeChoixDonneesImp::impExtraction).size());
    n.Tout = uint32_t(DemandesAImprimer(AMonde, TypeChoixDonneesImp::impTout).size());
    return n;
}

TNombresDemandes CompterSuivi(IMondeImpressionDemandes& AMonde)
{
    TNombresDemandes n;
    // Counted through the table rather than from the selection's size, because selected requests
    // of other users do not print.
    n.Selection = uint32_t(SuiviAImprimer(AMonde, TypeChoixDonneesImp::impSelection).size());
    n.Extraction = uint32_t(SuiviAImprimer(AMonde, TypeChoixDonneesImp::impExtraction).size());
    n.Tout = uint32_t(SuiviAImprimer(AMonde, TypeChoixDonneesImp::impTout).size());
    return n;
}

TLignesDemandes::TLignesDemandes(IMondeImpressionDemandes& AMonde, const std::vector<uint32_t>& ADemandes)
{
    TEnsembleColonnesLignes visibles;
    for (int32_t c = 1; c < NombreColonnesDemandeReservation; ++c)
        visibles.Inclure(c);
    // The sort column given here has no bearing on the print order: rows are looked up by request
    // number.
    FTable = FairePossede<TAffichageListeDemandeReservation>(AMonde.BaseTable(), AMonde.Textes(), ColDR::ColDateDR, visibles);
    FTable->InitialiserSelection(ADemandes);
}

// Defined here because the header only declares the type that FTable owns.
TLignesDemandes::~TLignesDemandes() = default;

// Finds the request's rank, then the row at that rank. A failed first step ends the test, so the
// initial rank 0 is not looked up.
bool TLignesDemandes::Ligne(uint32_t ADemande, TypeAffichageListeDemandeReservation& ALigne)
{
    uint32_t rang = 0;
    return FTable->GetNumeroLigne(ADemande, rang) && FTable->GetIndexTri(rang, ALigne);
}

} // namespace orv
