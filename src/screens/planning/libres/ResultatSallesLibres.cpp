/*
 * Turns the answers of the search world into what the screen draws: a count, a text and a colour
 * for each grid cell, then the ordered, tickable list of rooms at one chosen place. A place is a
 * single number, and PlaceChoisie links the grid to the list. ChoisirPlace clears the ticks,
 * records the place and computes the sort values, after which Ligne reads the rows by rank. Ticks
 * and sort values live in the world's tables, not here, so changes are written back with
 * ModifierArticle.
 */
#include "screens/planning/libres/ResultatSallesLibres.h"

#include "data/xi/IndexXi.h"
#include "editing/libres/MondeSallesLibres.h"

#include <algorithm>
#include <limits>

namespace orv {

QString TResultatSallesLibres::TCellule::Texte() const
{
    if (Nombre == 0)
        return QString();
    const QString n = QString::number(Nombre);
    // Three rooms that together cover the weeks give "3"; three that do not give "(3)".
    return Couvert ? n : QStringLiteral("(") + n + QStringLiteral(")");
}

TResultatSallesLibres::TResultatSallesLibres(IMondeRechercheSallesLibres& AMonde,
                                             const TReglagesEcranSallesLibres& AReglages)
    : PlaceChoisie(AReglages.PlaceNonChoisie), PlaceActuelleCours(AReglages.PlaceNonChoisie), FMonde(AMonde),
      FReglages(AReglages)
{
}

// ---------------------------------------------------------------------------------------------
// The place grid

TResultatSallesLibres::TCellule TResultatSallesLibres::Cellule(uint32_t AColonne, uint32_t ALigne,
                                                               TypeRechercheSalle AMode, bool AAuMoinsUneSemaine)
{
    // Places are numbered day after day: with 10 places a day, column 2 and row 3 give place 23.
    const uint32_t p = AColonne * FMonde.PlacesParJour() + ALigne;
    const bool pourCours = AMode == TypeRechercheSalle::tr_RechercheSallePourCours;
    TCellule c;
    c.Nombre = FMonde.NombreSallesLibres(p, AAuMoinsUneSemaine, c.Couvert);
    if (c.Nombre == 0)
        c.Couvert = true;
    // Drawing the chosen cell refreshes PlaceComplete, which therefore follows the week mode last
    // drawn.
    if (p == PlaceChoisie)
        PlaceComplete = c.Couvert;
    const auto remplir = [&c](const QColor& AFond, bool AClair = false) {
        c.Rempli = true;
        c.Fond = AFond;
        c.Clair = AClair;
    };
    // The block is half open: place 22 with Duree 2 covers 22 and 23, not 24.
    const bool dansBloc = PlaceEstChoisie() && p >= PlaceChoisie && p < PlaceChoisie + Duree;
    const bool dansCours = PlaceActuelleCours != FReglages.PlaceNonChoisie && p >= PlaceActuelleCours
                           && p < PlaceActuelleCours + Duree;
    // The first matching case wins, so the chosen block hides the current course, which hides the
    // diagnostics and the plain backgrounds. A chosen place without any article falls through to
    // the later cases, and a cell matching none keeps Rempli false.
    if (dansBloc && FMonde.TablePlace(PlaceChoisie) && FMonde.TablePlace(PlaceChoisie)->NombreArticles() != 0) {
        // The completeness of the chosen place decides the colour of its whole block.
        bool couvert = true;
        FMonde.NombreSallesLibres(PlaceChoisie, AAuMoinsUneSemaine, couvert);
        PlaceComplete = couvert;
        remplir(couvert ? FReglages.FondChoisiComplet : FReglages.FondChoisiIncomplet, couvert);
    } else if (pourCours && dansCours)
        remplir(FReglages.FondCoursActuel, true);
    else if (pourCours && c.Nombre > 0 && FMonde.DiagnosticIncompatible(p))
        remplir(FReglages.FondDiagnostic);
    else if (pourCours && c.Nombre == 0 && FMonde.DiagnosticIncompatible(p) && PlaceCouverteParUnDebut(p))
        remplir(FReglages.FondDiagnosticCouvert);
    else if (c.Nombre > 0)
        remplir(FReglages.FondLibre);
    else if (PlaceCouverteParUnDebut(p))
        remplir(FReglages.FondCouvertParUnDebut);
    return c;
}

// Tells whether a block of Duree places, begun where there are free rooms, would run over APlace.
// Starts are sought up to Duree - 1 places back but within the same day: with 10 places a day and
// Duree 3, place 21 looks at 20 and 21, since 19 belongs to the day before.
bool TResultatSallesLibres::PlaceCouverteParUnDebut(uint32_t APlace) const
{
    const uint32_t parJour = std::max<uint32_t>(1, FMonde.PlacesParJour());
    const uint32_t jour = APlace / parJour;
    // The test keeps the unsigned subtraction from wrapping: place 1 with Duree 3 searches from 0.
    const uint32_t premier = APlace + 1 >= Duree ? APlace + 1 - Duree : 0;
    for (uint32_t q = std::max(premier, jour * parJour); q <= APlace; ++q)
        if (FMonde.TablePlace(q) && FMonde.TablePlace(q)->NombreArticles() != 0)
            return true;
    return false;
}

uint32_t TResultatSallesLibres::ChoisirPlace(uint32_t AColonne, uint32_t ALigne)
{
    // Done first, so a refused block also leaves no place chosen, and the sort below reads ticks
    // already cleared.
    OublierPlace();
    const uint32_t parJour = FMonde.PlacesParJour();
    // A block that leaves the day cannot be chosen.
    if (ALigne + Duree > parJour)
        return 0;
    PlaceChoisie = AColonne * parJour + ALigne;
    FMonde.DefinirPlaceChoisie(PlaceChoisie);
    return CalculerTriSallesLibres(PlaceChoisie);
}

void TResultatSallesLibres::OublierPlace()
{
    DecocherToutes();
    PlaceChoisie = FReglages.PlaceNonChoisie;
    FMonde.DefinirPlaceChoisie(PlaceChoisie);
}

// ---------------------------------------------------------------------------------------------
// The room list

uint32_t TResultatSallesLibres::CalculerTriSallesLibres(uint32_t APlace)
{
    TXiPlaceLibre* t = FMonde.TablePlace(APlace);
    TXiSalleLibre* salles = FMonde.SallesLibres();
    if (!t || !salles)
        return 0;
    // Each criterion is reduced to one integer, ValeurTri, whose index in the place table then
    // gives the order of the rows.
    const TypeChampsDuTriSallesLibres tri = FMonde.ChampTri();
    constexpr int32_t plusGrand = std::numeric_limits<int32_t>::max();
    // Rewriting an article re-sorts the table: collect the numbers first.
    std::vector<uint32_t> numeros;
    numeros.reserve(t->NombreArticles());
    for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang)
        numeros.push_back(t->FIndexParValeurTri_RangSalleLibre->NumeroDuRang(rang));
    for (const uint32_t numero : numeros) {
        TypePlaceLibre p;
        if (!t->TryGet(numero, p))
            continue;
        TypeSalleLibre s;
        // The sort by TriDomaineSL reads only the place article, so the room is not looked up.
        if (tri != TypeChampsDuTriSallesLibres::TriDomaineSL)
            salles->FIndexParRangDeLaSalle->ArticleDuRang(p.RangSalleLibre, s);
        switch (tri) {
        case TypeChampsDuTriSallesLibres::TriSelectSL:
            // Ticked rooms get the smaller values and keep their rank order: a ticked room of rank
            // 7 gets 7, an unticked one of rank 2 gets 1073741825.
            p.ValeurTri = int32_t(s.RangDeLaSalle) + (s.Selectionnee ? 0 : FReglages.DecalageSalleNonCochee);
            break;
        case TypeChampsDuTriSallesLibres::TriNomSL:
            p.ValeurTri = int32_t(s.RangDeLaSalle);
            break;
        case TypeChampsDuTriSallesLibres::TriAccesSL: {
            const TSalleAffichee a = FMonde.Salle(s);
            p.ValeurTri = a.RangProprietaire == 0 ? 0 : a.RangProprietaire + (a.Protegee ? 1 : 0);
            break;
        }
        case TypeChampsDuTriSallesLibres::TriCapaciteSL:
            // Subtracting reverses the order, so a larger room gets a smaller value. The cap keeps
            // the conversion to a signed number in range and the result at 0 or above.
            p.ValeurTri = plusGrand - int32_t(std::min<uint32_t>(FMonde.Salle(s).Capacite, plusGrand));
            break;
        case TypeChampsDuTriSallesLibres::TriDomaineSL:
            p.ValeurTri = plusGrand - int32_t(std::min<uint32_t>(p.Priorite, plusGrand));
            break;
        }
        t->ModifierArticle(numero, p);
    }
    return t->NombreArticles();
}

uint32_t TResultatSallesLibres::NombreLignes() const
{
    const TXiPlaceLibre* t = PlaceEstChoisie() ? FMonde.TablePlace(PlaceChoisie) : nullptr;
    return t ? t->NombreArticles() : 0;
}

// Goes through two tables: the rank gives the place article, whose RangSalleLibre gives the room.
// ALigne is meaningful only on true, because a failure at the room step comes after Place has been
// overwritten.
bool TResultatSallesLibres::Ligne(uint32_t ARang, TLigne& ALigne) const
{
    TXiPlaceLibre* t = PlaceEstChoisie() ? FMonde.TablePlace(PlaceChoisie) : nullptr;
    TXiSalleLibre* salles = FMonde.SallesLibres();
    if (!t || !salles || ARang == 0 || ARang > t->NombreArticles())
        return false;
    t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(ARang, ALigne.Place);
    if (ALigne.Place.RangSalleLibre == 0 || ALigne.Place.RangSalleLibre > salles->NombreArticles())
        return false;
    ALigne.NumeroSalleLibre = salles->FIndexParRangDeLaSalle->ArticleDuRang(ALigne.Place.RangSalleLibre, ALigne.Salle);
    ALigne.Affichee = FMonde.Salle(ALigne.Salle);
    return ALigne.NumeroSalleLibre != 0;
}

void TResultatSallesLibres::EcrireSalle(uint32_t ANumero, const TypeSalleLibre& ASalle, const TypePlaceLibre& APlace)
{
    // The weeks taken in a ticked room are its free weeks at the place; none for the others.
    if (ASalle.EditeurDomaine)
        ASalle.EditeurDomaine->DefinirDomaineSaisi(ASalle.Selectionnee ? APlace.DomaineLibre : DomaineVide);
    FMonde.SallesLibres()->ModifierArticle(ANumero, ASalle);
}

void TResultatSallesLibres::DecocherToutes()
{
    TXiSalleLibre* salles = FMonde.SallesLibres();
    if (!salles)
        return;
    // Writing during this walk does not disturb it, since RangDeLaSalle, which orders the index,
    // is left as it was.
    for (uint32_t rang = 1; rang <= salles->NombreArticles(); ++rang) {
        TypeSalleLibre s;
        const uint32_t numero = salles->FIndexParRangDeLaSalle->ArticleDuRang(rang, s);
        s.Selectionnee = false;
        s.Permutable = !FMonde.Salle(s).ProtegeePourUtilisateur;
        // An empty place is enough here: an unticked room receives DomaineVide whatever the place
        // holds.
        EcrireSalle(numero, s, TypePlaceLibre{});
    }
}

bool TResultatSallesLibres::BasculerSelectionSalle(uint32_t ARang)
{
    TLigne l;
    if (!Ligne(ARang, l) || !l.Salle.Permutable)
        return false;
    l.Salle.Selectionnee = !l.Salle.Selectionnee;
    // Written before the group is limited, because LimiterGroupe counts the ticks it finds in the
    // table.
    EcrireSalle(l.NumeroSalleLibre, l.Salle, l.Place);
    if (l.Affichee.Groupe != 0)
        LimiterGroupe(l.Affichee.Groupe, l.Place.MaxSallesLibres);
    return true;
}

// Counts the ticked rooms of the group, then opens or closes the unticked ones, which needs the
// full count first. With AMax 2 and two of three rooms ticked, the third can no longer be ticked;
// unticking one opens it again unless it is protected. The room table must exist, which Ligne has
// checked for the caller.
void TResultatSallesLibres::LimiterGroupe(uint32_t AGroupe, uint32_t AMax)
{
    TXiSalleLibre* salles = FMonde.SallesLibres();
    std::vector<std::pair<uint32_t, TypeSalleLibre>> duGroupe;
    uint32_t cochees = 0;
    for (uint32_t rang = 1; rang <= salles->NombreArticles(); ++rang) {
        TypeSalleLibre s;
        const uint32_t numero = salles->FIndexParRangDeLaSalle->ArticleDuRang(rang, s);
        if (FMonde.Salle(s).Groupe != AGroupe)
            continue;
        cochees += s.Selectionnee ? 1 : 0;
        duGroupe.emplace_back(numero, s);
    }
    for (auto& [numero, s] : duGroupe) {
        // Ticked rooms keep their Permutable, so they can still be unticked once the limit is
        // reached.
        if (s.Selectionnee)
            continue;
        s.Permutable = cochees < AMax && !FMonde.Salle(s).ProtegeePourUtilisateur;
        salles->ModifierArticle(numero, s);
    }
}

// Counts within the chosen place's list, so the answer is 0 when no place is chosen.
uint32_t TResultatSallesLibres::NombreSallesSelectionnees() const
{
    uint32_t n = 0;
    TLigne l;
    for (uint32_t rang = 1; rang <= NombreLignes(); ++rang)
        if (Ligne(rang, l) && l.Salle.Selectionnee)
            ++n;
    return n;
}

bool TResultatSallesLibres::CumulerEtAutoriser()
{
    // Cumulated before DomaineSallesChoisies is read, and even when the rights then refuse
    // placing.
    FMonde.CumulerSallesChoisies();
    return !FMonde.DroitVisualisationReservationSalle() && FMonde.ModeModification()
           && !FMonde.DomaineSallesChoisies().EstVide();
}

} // namespace orv
