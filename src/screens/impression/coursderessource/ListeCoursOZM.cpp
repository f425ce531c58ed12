/*
 * Turns the courses found for one printed resource into sorted rows, which a cursor then walks
 * block by block. The constructor does all the building: it reduces each course to the weeks that
 * count, cuts these into rows, then sorts once. Rows stay in FLignes in the order found, and
 * FOrdre holds their sorted positions, through which the traversal, the block test and the totals
 * read them. Without the source's callbacks for related resources, courses or subjects the list
 * stays empty. The cursor starts before the first row, so CoursSuivant must succeed before the
 * current row means anything.
 */
#include "screens/impression/coursderessource/ListeCoursOZM.h"

#include "platform/rtl/Locale.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/coursderessource/OptionsOZM.h"
#include "values/temps/CustomTime.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Imposed and set courses have a day and a place of their own; in any other state Place must not
// be used to date a row.
bool EstPlaceOZM(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Drops the time of day, so that two moments of one day compare equal.
double JourOZM(TDateTime ADate)
{
    return std::floor(ADate.Valeur());
}

// unique removes only neighbouring duplicates, hence the sort before it.
void TrierSansDoublonOZM(std::vector<uint32_t>& AValeurs)
{
    std::sort(AValeurs.begin(), AValeurs.end());
    AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}

int ComparerOZM(double A, double B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

QString TempsOZM(int64_t ASecondes)
{
    QString texte;
    TCustomTime::TempsEnChaine(ASecondes, QString(), false, false, texte);
    return texte;
}

} // namespace

TypeJourOV TSourceListeCoursOZM::Jour(uint32_t APlace) const
{
    if (JourDeLaPlace)
        return JourDeLaPlace(APlace);
    // With 10 places a day, place 23 gives 23 / 10 = 2, two days after the first working day. The
    // max avoids a division by zero when no places are configured.
    return TypeJourOV(PremierJourOuvre + APlace / std::max<uint32_t>(PlacesParJour, 1));
}

TDateTime TSourceListeCoursOZM::Date(TypeJourOV AJour, uint32_t ASemaine) const
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaine), PremiereDate);
}

TListeCoursOZM::TListeCoursOZM(TypeGenreListe AGenreListe, uint32_t ANumeroRessourcePrincipale,
                               const TOptionsOZM& AOptions, const TSourceListeCoursOZM& ASource,
                               bool AComptabiliserJoursFeries)
    : FGenreListe(AGenreListe), FNumeroRessourcePrincipale(ANumeroRessourcePrincipale), FOptions(AOptions),
      FSource(ASource), FAvecJoursFeries(AComptabiliserJoursFeries)
{
    std::vector<uint32_t> ressources;
    if (FSource.RessourcesAssociees)
        ressources = FSource.RessourcesAssociees(FGenreListe, FNumeroRessourcePrincipale, FOptions);
    // For a student the related resources are promotions. The student's number then goes along
    // with each course for the presence test, and FMultiDiplome stays false however many
    // promotions there are.
    const bool eleve = FGenreListe == TypeGenreListe::GL_Eleve;
    if (!eleve)
        FMultiDiplome = ressources.size() > 1;
    if (FSource.CoursDeRessource)
        for (uint32_t r : ressources)
            for (const TypeCoursTrouveOZM& c : FSource.CoursDeRessource(r, FOptions.Domaine))
                TraiterCours(c, r, eleve ? FNumeroRessourcePrincipale : 0);
    // Each row adds its groupings with repeats, so they are sorted and reduced once, after the
    // last course.
    TrierSansDoublonOZM(FTableauGroupe);
    Trier();
}

// Each test narrows the course's weeks or drops the course. The order matters: the weeks must be
// final before the student's presence is asked and before they are cut into rows.
void TListeCoursOZM::TraiterCours(const TypeCoursTrouveOZM& ACours, uint32_t ARessource, uint32_t AEleve)
{
    if (!FOptions.ChoixEtatsCours.Contient(ACours.Etat) || ACours.CoursPere)
        return;
    // Asked over the whole printed period, this only decides whether the course is printed. The
    // row asks again over its own weeks, and may get another subject.
    const uint32_t matiere =
        FSource.Matiere ? FSource.Matiere(ACours, FNumeroRessourcePrincipale, AEleve != 0, FOptions.Domaine) : 0;
    if (matiere == 0)
        return;

    const bool place = EstPlaceOZM(ACours.Etat);
    const bool mobileNonPlace = ACours.Mobile && !place;
    TypeDomaine semaines;
    if (mobileNonPlace) {
        semaines = FOptions.Domaine & ACours.DomainePotentiel;
        // All the potential weeks must lie in the period. With a period of weeks 5 to 10 and
        // potential weeks 8 to 12, the intersection is 8 to 10, which differs, and the course is
        // dropped.
        if (semaines != ACours.DomainePotentiel)
            return;
    } else {
        semaines = FOptions.Domaine & ACours.DomaineRessource;
    }

    const TypeJourOV jour = FSource.Jour(ACours.Place);
    // A mobile course not placed has no day to test, and dropping weeks would undo the
    // whole-domain rule just applied.
    if (!FAvecJoursFeries && !mobileNonPlace) {
        TypeDomaine gardees;
        for (uint32_t s : semaines.EnTableau()) {
            // A week counts as a holiday only when all seven days are, so the inner loop stops at
            // the first ordinary day. A placed course also loses a week whose holiday falls on its
            // own day.
            bool semaineFeriee = true;
            for (TypeJourOV j = JourLundi; j <= JourDimanche && semaineFeriee; ++j)
                semaineFeriee = FSource.Ferie(FSource.Date(j, s));
            if (!semaineFeriee && !(place && FSource.Ferie(FSource.Date(jour, s))))
                gardees.Ajouter(s);
        }
        semaines = gardees;
    }

    // The period may start in mid-week: if it starts on a Wednesday, a Monday course loses that
    // first week. Only the first remaining week is tested, as the later ones are expected to lie
    // after the start.
    if (place && !semaines.EstVide()) {
        const uint32_t premiere = semaines.PremiereSemaine();
        if (JourOZM(FSource.Date(jour, premiere)) < JourOZM(FOptions.FDateDebut))
            semaines = TypeDomaine(semaines.Masquee() & ~(uint64_t(1) << premiere));
    }
    // The last week is read again because the step above may have emptied or shortened the set. An
    // end date of zero means no upper limit.
    if (place && !semaines.EstVide() && FOptions.FDateFin.Valeur() > 0) {
        const uint32_t derniere = semaines.DerniereSemaine();
        if (JourOZM(FSource.Date(jour, derniere)) > JourOZM(FOptions.FDateFin))
            semaines = TypeDomaine(semaines.Masquee() & ~(uint64_t(1) << derniere));
    }
    // The rows below take the first and last week of the set, so an empty one must stop here.
    if (semaines.EstVide())
        return;
    if (AEleve != 0 && FSource.ElevePresent && !FSource.ElevePresent(AEleve, ARessource, jour, semaines))
        return;

    // One row for all the potential weeks, even when one row a lesson is asked, since the lessons
    // have no week yet.
    if (mobileNonPlace) {
        AjouterLigneCours(ACours, ARessource, AEleve, semaines);
    } else if (FOptions.BParSeanceEnseignement) {
        for (uint32_t s : semaines.EnTableau()) {
            TypeDomaine une;
            une.Ajouter(s);
            AjouterLigneCours(ACours, ARessource, AEleve, une);
        }
    } else {
        const std::vector<uint32_t> liste = semaines.EnTableau();
        size_t debut = 0;
        // Going one step past the end closes the last run. Weeks 3, 4, 5, 8 give a run 3 to 5 when
        // i reaches 8, then a run 8 to 8 when i equals the size.
        for (size_t i = 1; i <= liste.size(); ++i) {
            if (i < liste.size() && liste[i] == liste[i - 1] + 1)
                continue;
            TypeDomaine run;
            run.AjouterIntervalle(liste[debut], liste[i - 1]);
            AjouterLigneCours(ACours, ARessource, AEleve, run);
            debut = i;
        }
    }
}

void TListeCoursOZM::AjouterLigneCours(const TypeCoursTrouveOZM& ACours, uint32_t ARessource, uint32_t AEleve,
                                       const TypeDomaine& ADomaine)
{
    TypeInfosCoursListe l;
    l.NumeroCours = ACours.NumeroCours;
    l.NumeroRessource = ARessource;
    l.Etat = ACours.Etat;
    l.Mobile = ACours.Mobile;
    l.Ponderation = ACours.Ponderation;
    const uint32_t premiere = ADomaine.PremiereSemaine();
    const uint32_t derniere = ADomaine.DerniereSemaine();
    // Without a place the row cannot be dated to a day, so it spans the working days from first to
    // last.
    if (!EstPlaceOZM(ACours.Etat)) {
        l.DatePremiereSeance = FSource.Date(FSource.PremierJourOuvre, premiere);
        l.DateDerniereSeance = FSource.Date(FSource.DernierJourOuvre, premiere);
        if (ACours.Mobile) {
            // The number of lessons still to place is not the number of weeks they may go in: 4
            // lessons may have 10 potential weeks. The totals use the first, the sort and the
            // blocks the second.
            l.NombreCoursMobilesNonPlaces = int32_t(ACours.NombreSemaines);
            l.NombreSemainesPotentiels = ADomaine.NombreSemaines();
        }
    } else {
        const TypeJourOV jour = FSource.Jour(ACours.Place);
        l.DatePremiereSeance = FSource.Date(jour, premiere);
        l.DateDerniereSeance = FSource.Date(jour, derniere);
        // The remainder of the division that gives the default day: with 10 places a day, place 23
        // is position 3. It orders rows that have the same dates.
        l.PlaceDansJour = int32_t(ACours.Place % std::max<uint32_t>(FSource.PlacesParJour, 1));
    }
    l.Domaine = ADomaine;
    if (FSource.RessourcesDuCours) {
        TypeRessourcesLigneOZM r = FSource.RessourcesDuCours(ACours, ARessource, ADomaine);
        TrierSansDoublonOZM(r.Ressources);
        TrierSansDoublonOZM(r.Salles);
        TrierSansDoublonOZM(r.Sites);
        l.TabRessources = std::move(r.Ressources);
        l.TabSalles = std::move(r.Salles);
        l.TabSites = std::move(r.Sites);
        // Groupes was not moved from above, so it can still be read here.
        if (FGenreListe == TypeGenreListe::GL_Professeur)
            FTableauGroupe.insert(FTableauGroupe.end(), r.Groupes.begin(), r.Groupes.end());
    }
    // Called without a test for an empty callback: TraiterCours has already dropped the course in
    // that case.
    l.NumeroMatiere = FSource.Matiere(ACours, FNumeroRessourcePrincipale, AEleve != 0, ADomaine);
    if (FSource.LibelleMatiere)
        l.LibelleMatiere = FSource.LibelleMatiere(l.NumeroMatiere, FOptions.FRendu.RenduMatiere);
    if (FSource.LibelleRessource)
        l.LibelleDiplome = FSource.LibelleRessource(ARessource, FOptions);
    l.Place = ACours.Place;
    l.Duree = ACours.Duree;
    FLignes.push_back(std::move(l));
}

// Sorts positions and leaves the rows in place, so no row with its texts and vectors is moved.
void TListeCoursOZM::Trier()
{
    FOrdre.resize(FLignes.size());
    for (size_t i = 0; i < FOrdre.size(); ++i)
        FOrdre[i] = i;
    const bool parMatiere = FOptions.TriCours == TypeTriCours::Tri_Matiere;
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [&](size_t AI, size_t AJ) {
        const TypeInfosCoursListe& a = FLignes[AI];
        const TypeInfosCoursListe& b = FLignes[AJ];
        const int matiere = AnsiCompareText(a.LibelleMatiere, b.LibelleMatiere);
        // The subject's label comes first when sorting by subject and last otherwise; dates,
        // position in the day and potential weeks decide in between. Rows equal in everything keep
        // the order they were found in, thanks to the stable sort.
        if (parMatiere && matiere != 0)
            return matiere < 0;
        if (const int c = ComparerOZM(a.DatePremiereSeance, b.DatePremiereSeance))
            return c < 0;
        if (const int c = ComparerOZM(a.DateDerniereSeance, b.DateDerniereSeance))
            return c < 0;
        if (a.PlaceDansJour != b.PlaceDansJour)
            return a.PlaceDansJour < b.PlaceDansJour;
        if (a.NombreSemainesPotentiels != b.NombreSemainesPotentiels)
            return a.NombreSemainesPotentiels < b.NombreSemainesPotentiels;
        return !parMatiere && matiere < 0;
    });
}

bool TListeCoursOZM::CoursSuivant()
{
    if (FCurseur + 1 >= int64_t(FOrdre.size())) {
        // The cursor stops just past the last row, so further calls keep returning false until
        // InitialiserParcours.
        FCurseur = int64_t(FOrdre.size());
        return false;
    }
    ++FCurseur;
    return true;
}

const TypeInfosCoursListe& TListeCoursOZM::CoursListeCourant() const
{
    // Before the first row and past the last, callers get a shared empty row and not an invalid
    // index. Its course number 0 also keeps the memo from being asked for.
    static const TypeInfosCoursListe vide;
    if (FCurseur < 0 || FCurseur >= int64_t(FOrdre.size()))
        return vide;
    return FLignes[FOrdre[size_t(FCurseur)]];
}

// Compares a row with the one before it in sorted order, so it is only meaningful after Trier, and
// APosition must be below the number of rows.
bool TListeCoursOZM::NouveauBloc(size_t APosition) const
{
    if (APosition == 0)
        return true;
    const TypeInfosCoursListe& l = FLignes[FOrdre[APosition]];
    const TypeInfosCoursListe& p = FLignes[FOrdre[APosition - 1]];
    if (FOptions.TriCours == TypeTriCours::Tri_Matiere)
        return l.NumeroMatiere != p.NumeroMatiere;
    if (JourOZM(l.DatePremiereSeance) != JourOZM(p.DatePremiereSeance) ||
        JourOZM(l.DateDerniereSeance) != JourOZM(p.DateDerniereSeance))
        return true;
    // Placed rows and fixed rows not placed both give (false, 0) and can share a block. Mobile
    // rows not placed differ from them, and from each other when their potential weeks do: (true,
    // 4) and (true, 6) start separate blocks.
    const auto mobilite = [](const TypeInfosCoursListe& ALigne) {
        if (EstPlaceOZM(ALigne.Etat))
            return std::pair<bool, uint32_t>(false, 0);
        return std::pair<bool, uint32_t>(ALigne.Mobile, ALigne.Mobile ? ALigne.NombreSemainesPotentiels : 0);
    };
    return mobilite(l) != mobilite(p);
}

bool TListeCoursOZM::CoursCourantNouveauBloc() const
{
    return FCurseur >= 0 && FCurseur < int64_t(FOrdre.size()) && NouveauBloc(size_t(FCurseur));
}

uint32_t TListeCoursOZM::NombreMaxRessourcesCoursListeCourant(bool AAvecMemo) const
{
    const TypeInfosCoursListe& l = CoursListeCourant();
    // The lists are printed side by side, so the longest decides: 2 counterparts, 3 rooms and 1
    // site take 3 lines, and a memo of 2 lines makes 5.
    uint32_t n = std::max<uint32_t>(uint32_t(l.TabRessources.size()), 1);
    n = std::max(n, uint32_t(l.TabSalles.size()));
    n = std::max(n, uint32_t(l.TabSites.size()));
    if (AAvecMemo && FSource.NombreLignesMemo && l.NumeroCours != 0)
        n += FSource.NombreLignesMemo(l.NumeroCours);
    return n;
}

QString TListeCoursOZM::StrTotalDureeCoursMatiereCourante() const
{
    if (FCurseur < 0 || FCurseur >= int64_t(FOrdre.size()))
        return {};
    const int64_t placesParHeure = std::max<uint32_t>(FSource.PlacesParHeure, 1);
    int64_t total = 0;
    int64_t pondere = 0;
    for (size_t i = size_t(FCurseur); i < FOrdre.size(); ++i) {
        // The first row is not tested because it usually opens the block itself and would end the
        // loop at once. Called in mid-block, the sum covers only the rows from the cursor on.
        if (i != size_t(FCurseur) && NouveauBloc(i))
            break;
        const TypeInfosCoursListe& l = FLignes[FOrdre[i]];
        // Duree counts places: 6 places at 4 an hour give 6 * 3600 / 4 = 5400 seconds. Multiplying
        // first keeps the fraction of an hour.
        const int64_t uneSeance = int64_t(l.Duree) * 3600 / placesParHeure;
        const int64_t fois = l.NombreCoursMobilesNonPlaces > 0 ? l.NombreCoursMobilesNonPlaces
                                                               : int64_t(l.Domaine.NombreSemaines());
        total += uneSeance * fois;
        // A weighting of 36000 leaves the duration unchanged. With 54000, a lesson of 5400 seconds
        // counts as 8100, and three weeks make 24300 against 16200 unweighted.
        pondere += uneSeance * int64_t(l.Ponderation) / 36000 * fois;
    }

    const TRenduCoursOV& rendu = FOptions.FRendu;
    QString texte;
    if (total > 0 && rendu.Duree.Actif)
        texte = TxtOuDefaut(u"SupConstDurée2", QStringLiteral("Durée")) + QStringLiteral(" : ") + TempsOZM(total);
    // When both durations are shown, the weighting appears as a difference, and only if there is
    // one: 24300 against 16200 gives 8100 with a plus sign. When the plain duration is off, the
    // weighted total stands alone.
    if (rendu.Duree.Actif && rendu.DureePonderee.Actif && !texte.isEmpty() && pondere != total) {
        const int64_t ecart = pondere - total;
        texte += QStringLiteral(" - ") + TxtOuDefaut(u"SupConstPonderation", QStringLiteral("Pondération")) +
                 QStringLiteral(" : ") + (ecart > 0 ? QStringLiteral("+") : QString()) + TempsOZM(ecart);
    } else if (!rendu.Duree.Actif && rendu.DureePonderee.Actif) {
        texte = QStringLiteral("Durée pondérée : ") + TempsOZM(pondere);
    }
    return texte.isEmpty() ? texte : QStringLiteral(" (") + texte + QLatin1Char(')');
}

std::vector<TypeInfosCoursListe> TListeCoursOZM::Lignes() const
{
    std::vector<TypeInfosCoursListe> lignes;
    lignes.reserve(FOrdre.size());
    for (size_t i : FOrdre)
        lignes.push_back(FLignes[i]);
    return lignes;
}

} // namespace orv
