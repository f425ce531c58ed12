/*
 * Sorts the parents of the selected students into a false part and a true part for each box, then
 * applies a box's new state to both parts in bulk. ActualiserSelection comes first, because
 * Appliquer and DetacherResponsables work from the lists it left. Neither of them rebuilds those
 * lists, so after a change they keep the earlier split until ActualiserSelection runs again.
 */
#include "screens/personnes/parents/HandleMultiSelection.h"

#include "platform/rtl/StatutException.h"
#include "screens/personnes/parents/MondeParents.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

namespace orv {

namespace {

// An empty list reads as unchecked because the true part is tested first. With 0 parents in the
// false part and 3 in the true part the box is checked; with 1 and 2 it is grey.
TCheckBoxState EtatDesParties(const std::array<std::vector<uint32_t>, 2>& AParties)
{
    if (AParties[1].empty())
        return TCheckBoxState::cbUnchecked;
    return AParties[0].empty() ? TCheckBoxState::cbChecked : TCheckBoxState::cbGrayed;
}

} // namespace

THandleMultiSelection::THandleMultiSelection(IMondeParents& AMonde) : FMonde(AMonde) {}

int THandleMultiSelection::Nombre(int AListe) const
{
    return int(FListes[size_t(AListe)][0].size() + FListes[size_t(AListe)][1].size());
}

TCBFlagsSet THandleMultiSelection::ActualiserSelection(const std::vector<uint32_t>& AElevesSelectionnes)
{
    for (auto& parties : FListes)
        for (auto& partie : parties)
            partie.clear();
    for (const uint32_t eleve : AElevesSelectionnes) {
        FListes[KListeEleves][1].push_back(eleve);
        for (const uint32_t n : FMonde.RelationsEleve(eleve)) {
            TypeRelationEleveResponsable relation;
            TypeResponsable r;
            // A tie that cannot be read, or whose parent cannot, is left out of the counts as well
            // as the boxes.
            if (!FMonde.LireRelation(n, relation) || !FMonde.LireResponsable(relation.NumeroResponsable, r))
                continue;
            if (relation.Niveau != 1 && relation.Niveau != 2)
                continue;
            const bool premier = relation.Niveau == 1;
            // The flag itself is the index, false giving part 0 and true part 1. The parent enters
            // one SMS list and one letters list of its level, so both lists of a level have the
            // same total.
            FListes[premier ? KListeSMS1 : KListeSMS2][r.SMSAutorise].push_back(relation.NumeroResponsable);
            FListes[premier ? KListeDest1 : KListeDest2][r.DestinataireEnvoiInfo].push_back(relation.NumeroResponsable);
        }
    }
    TCBFlagsSet etats;
    etats.MultiSMS1 = EtatDesParties(FListes[KListeSMS1]);
    etats.MultiSMS2 = EtatDesParties(FListes[KListeSMS2]);
    etats.MultiDest1 = EtatDesParties(FListes[KListeDest1]);
    etats.MultiDest2 = EtatDesParties(FListes[KListeDest2]);
    return etats;
}

TStatut THandleMultiSelection::Appliquer(int ATag, TCheckBoxState AVal)
{
    // KListeEleves is 4 and falls outside this range, which keeps student numbers away from the
    // operations on parents.
    if (ATag < KListeSMS1 || ATag > KListeDest2)
        return TStatut::Succes();
    const bool sms = ATag == KListeSMS1 || ATag == KListeSMS2;
    auto operation = [&](const std::vector<uint32_t>& AParents, bool AValeur) {
        if (AParents.empty())
            return TStatut::Succes();
        return sms ? FMonde.ModifierSMSResponsables(AParents, AValeur)
                   : FMonde.ModifierDestinataireResponsables(AParents, AValeur);
    };
    // Grey gives each parent back the value it had: the true part keeps true, the false part false.
    TStatut vrais = operation(FListes[size_t(ATag)][1], AVal != TCheckBoxState::cbUnchecked);
    TStatut faux = operation(FListes[size_t(ATag)][0], AVal == TCheckBoxState::cbChecked);
    // The first refusal that gave a reason tells it.
    if (!vrais && (faux || !RaisonDonnee(vrais).isEmpty()))
        return vrais;
    // A true part refused without a reason gets here only if the false part was refused too, so a
    // refusal is never answered as a success.
    return faux;
}

TStatut THandleMultiSelection::DetacherResponsables(uint32_t ANiveau)
{
    std::vector<uint32_t> relations;
    // The other lists hold parent numbers, so the ties are read again from the students.
    for (const uint32_t eleve : FListes[KListeEleves][1])
        for (const uint32_t n : FMonde.RelationsEleve(eleve)) {
            TypeRelationEleveResponsable relation;
            if (FMonde.LireRelation(n, relation) && relation.Niveau == ANiveau)
                relations.push_back(n);
        }
    if (relations.empty())
        return TStatut::Succes();
    return FMonde.SupprimerRelations(relations);
}

} // namespace orv
