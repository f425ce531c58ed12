/*
 * Sets or clears the extracted flag of students, for the extraction command and for the choice of
 * a class or group. Each change of the flag goes through one helper that reads the student,
 * compares and writes back only a difference. The tests on classes and groups look at the student
 * table's current record, so the walk moves that shared cursor and a guard looks after it. The
 * command also updates the rank of the resource choice and then refreshes the list, while the
 * other extractions leave both to their caller.
 */
#include "screens/listes/eleves/ExtractionEleves.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourceEleveRegles.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/listes/edition/ListeCouranteRessources.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <functional>
#include <set>

namespace orv {

namespace {

// The entries of the resource choice start at rank 3.
constexpr int32_t KPremierRangChoix = 3;

// A number missing from the table is ignored, and a student whose flag already has the value is
// not written again, so repeated calls cost no extra write.
void MarquerEleveExtrait(TBaseXiOV& ABase, uint32_t AEleve, bool AValeur)
{
    TXiEleve* eleves = ABase.XiEleve();
    TypeEleve e;
    if (eleves->TryGet(AEleve, e) && e.EstExtrait != AValeur) {
        e.EstExtrait = AValeur;
        eleves->ModifierArticle(AEleve, e);
    }
}

// The resource of the chosen entry, 0 when the rank names none.
uint32_t RessourceChoisie(const TContexteElevesListes& AContexte)
{
    if (!AContexte.Choix)
        return 0;
    // Ranks -1 to 2 give a negative index and so 0. With two resources, rank 4 gives index 1, the
    // second one, and rank 9 gives index 6, past the end, so 0 again. The sign is tested first
    // because the cast to size_t would make a negative index huge.
    const int32_t i = AContexte.Choix->Rang - KPremierRangChoix;
    if (i < 0 || size_t(i) >= AContexte.Choix->Ressources.size())
        return 0;
    return AContexte.Choix->Ressources[size_t(i)];
}

// Every student passing the test (on the student cursor) is extracted, after every visible one
// was taken out.
void ExtraireSelon(TBaseXiOV& ABase, const std::function<bool()>& ATest)
{
    // The clearing spares hidden students but the walk below covers them too: a hidden student who
    // passes the test is marked, and one already marked stays so even when failing it.
    ModifierExtractionElevesVisibles(ABase, false);
    TXiEleve* eleves = ABase.XiEleve();
    TGardeCurseur garde(eleves->_Courant());
    // Acceder must come before ATest, which takes no argument and judges the student under the
    // cursor.
    for (const uint32_t e : eleves->NumerosArticles())
        if (eleves->_Courant()->Acceder(e) && ATest())
            MarquerEleveExtrait(ABase, e, true);
}

} // namespace

void ModifierExtractionElevesVisibles(TBaseXiOV& ABase, bool AValeur)
{
    TXiEleve* eleves = ABase.XiEleve();
    for (const uint32_t n : eleves->NumerosArticles()) {
        TypeEleve e;
        if (eleves->TryGet(n, e) && e.EstVisualisable)
            MarquerEleveExtrait(ABase, n, AValeur);
    }
}

void ModifierExtractionElevesSelectionnes(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, bool AValeur)
{
    // The set drops duplicates and goes through the numbers in ascending order. Unlike the
    // function above, this one does not look at EstVisualisable: the numbers given are taken as
    // they are.
    for (const uint32_t e : std::set<uint32_t>(AEleves.begin(), AEleves.end()))
        MarquerEleveExtrait(ABase, e, AValeur);
}

void AjusterRangRessourceEleve(int32_t& ARang, int32_t AGenre)
{
    if (AGenre == 1 && ARang != 0 && ARang != 2)
        ARang = -1;
    else if (AGenre == 3)
        ARang = -1;
}

void ExecuterExtractionEleves(TBaseXiOV& ABase, const TContexteElevesListes& AContexte, int32_t AGenre)
{
    TBaseXiOV& base = ABase;
    TXiEleve* eleves = base.XiEleve();
    if (!eleves)
        return;
    const uint32_t note = eleves->_Courant()->Numero();
    // Read before any flag changes and before the list is refreshed, so the command works on what
    // was selected when it was called.
    const std::vector<uint32_t> selection = ElevesSelectionnes(AContexte);
    switch (AGenre) {
    case 0:
        ModifierExtractionElevesVisibles(ABase, true);
        if (AContexte.Choix)
            AContexte.Choix->Rang = 0;
        break;
    case 1:
        ModifierExtractionElevesVisibles(ABase, false);
        ModifierExtractionElevesSelectionnes(ABase, selection, true);
        break;
    case 2:
        ModifierExtractionElevesSelectionnes(ABase, selection, false);
        break;
    default:
        // An unknown kind leaves the flags, the choice and the list untouched.
        return;
    }
    // The 3 is the kind of change expected by AjusterRangRessourceEleve (an extraction command),
    // not a value of AGenre. Kind 0 is excluded because it has just set the rank to 0.
    if (AGenre != 0 && AContexte.Choix)
        AjusterRangRessourceEleve(AContexte.Choix->Rang, 3);
    if (AContexte.Liste)
        AContexte.Liste->ActualiserListe();
    // Done last, so that a cursor moved by the flag changes or the refresh still ends on the noted
    // student; 0 means there was none to return to.
    if (note != 0)
        (void)eleves->_Courant()->Acceder(note);
}

void ExtraireElevesAvecClasseOuGroupe(TBaseXiOV& ABase, int32_t AGenre)
{
    // Any value other than 0 is treated as groups. The lambda may capture ABase by reference
    // because ExtraireSelon finishes with it before returning.
    if (AGenre == 0)
        ExtraireSelon(ABase, [&ABase] { return EleveCourantAUneClasse(ABase); });
    else
        ExtraireSelon(ABase, [&ABase] { return UneRessourceDeLEleveCouranteEstDansUnGroupe(ABase); });
}

void ExtraireElevesSansClasseOuGroupe(TBaseXiOV& ABase, int32_t AGenre)
{
    if (AGenre == 0)
        ExtraireSelon(ABase, [&ABase] { return EleveCourantSansClasse(ABase); });
    else
        ExtraireSelon(ABase, [&ABase] { return AucuneRessourceDeLEleveCouranteDansUnGroupe(ABase); });
}

void ExtraireElevesDeLaClasseChoisie(TBaseXiOV& ABase, const TContexteElevesListes& AContexte)
{
    const uint32_t classe = RessourceChoisie(AContexte);
    if (classe == 0)
        return;
    TBaseXiOV& base = ABase;
    const TDateTime date = base.ParametresTemps()->NowEntrePremiereEtDerniereDate();
    // Students are only added, so a caller who wants this class alone clears the flags first.
    for (const uint32_t e : base.RequetesEleves()->ListeElevesDeRessourceNumero(classe, date))
        MarquerEleveExtrait(ABase, e, true);
}

void ExtraireElevesDuGroupeChoisi(TBaseXiOV& ABase, const TContexteElevesListes& AContexte)
{
    const uint32_t groupe = RessourceChoisie(AContexte);
    if (groupe == 0)
        return;
    TBaseXiOV& base = ABase;
    // The group's members other than groups, then every student related to one of them.
    for (const uint32_t membre : base.RequetesRessources()->ListeComposantesDuGroupe(groupe)) {
        // A group inside the group is skipped, not opened, so students attached only through it
        // are not reached.
        if (base.XiRessource()->GenreRessourceNumero(membre) == TypeGenreRessource::Groupe)
            continue;
        // No date is passed here, unlike for a class. A student related to two members is written
        // at most once, as the second pass finds the flag already set.
        for (const uint32_t e : base.XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(membre))
            MarquerEleveExtrait(ABase, e, true);
    }
}

std::vector<uint32_t> ElevesSelectionnes(const TContexteElevesListes& AContexte)
{
    // The callback wins over the list when both are given; with neither, the selection is empty.
    if (AContexte.SelectionEleves)
        return AContexte.SelectionEleves();
    return AContexte.Liste ? AContexte.Liste->Selection() : std::vector<uint32_t>();
}

} // namespace orv
