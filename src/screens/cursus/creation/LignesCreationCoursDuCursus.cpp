/*
 * Builds and edits the rows from which courses are created for one resource: a heading per cursus
 * that has personalised contributions, subject rows, and course rows beneath them, with hours held
 * in hundredths. ConstruireLignes reads the base, makes a course row before its subject row,
 * totals the subject rows and sorts. Later edits work on those rows in memory, and
 * RecalculerLigneEtMatiere carries a change of hours up to the subject rows. Existing hours and
 * cursus hours are read on first need and shared until the next build. A sort changes the places
 * in the list, while a row pointer holds until its row is removed.
 */
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"

#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/textes/TextesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include <algorithm>

namespace orv {

namespace {

// Names that agree over this many characters give the same key, and their rows are then ordered by
// Tri2 alone.
constexpr int LongueurCleTri = 255;

QString CleTri(const QString& ATexte)
{
    return ATexte.left(LongueurCleTri);
}

// A subject's contribution to a cursus as its rows read it: the cursus's resource, the
// contribution and the contribution's subject.
struct TApportLu
{
    TypeRessourceCursus Ressource;
    TypeApportCursus Apport;
    TypeMatiereCursus Matiere;
};

// False when one of the three is missing from the base.
bool LireApport(TBaseXiOV& ABase, uint32_t ARessourceCursus, uint32_t AApportCursus, TApportLu& ALu)
{
    // The order matters: the subject is found through the contribution read just before it. After
    // a failure ALu may be partly filled, so callers drop it.
    return ABase.XiRessourceCursus()->TryGet(ARessourceCursus, ALu.Ressource)
           && ABase.XiApportCursus()->TryGet(AApportCursus, ALu.Apport)
           && ABase.XiMatiereCursus()->TryGet(ALu.Apport.NumeroMatiereCursus, ALu.Matiere);
}

// What identifies the row of the contribution ALu (its cursus, period, subject and typology).
void RenseignerApport(TAffichageCreationCoursDuCursus& ALigne, const TApportLu& ALu, uint32_t ARessourceCursus,
                      uint32_t AApportCursus)
{
    // ALu must come from a successful LireApport. A subject row and its course rows get the same
    // values here, and the later searches by subject, type and period match them on these fields.
    ALigne.NumeroCursus = ALu.Ressource.NumeroCursus;
    ALigne.NumeroPeriode = ALu.Ressource.PeriodeCalendrier;
    ALigne.NumeroApportCursus = AApportCursus;
    ALigne.NumeroRessourceCursus = ARessourceCursus;
    ALigne.NumeroMatiereCursus = ALu.Apport.NumeroMatiereCursus;
    ALigne.NumeroType = ALu.Apport.NumeroType;
    ALigne.NumeroMatiere = ALu.Matiere.NumeroMatiere;
}

} // namespace

// ---- TListeAffichage

TListeAffichage::~TListeAffichage()
{
    Vider();
}

// The list owns its rows, so pointers handed out by AccederAuIemeElement or AjouterUnElement are
// dead after this call. Rows go from last to first.
void TListeAffichage::Vider()
{
    while (!FListe.empty())
        FListe.pop_back();
}

// Takes a place counted from 0 and gives null outside the list, which lets callers pass an
// unchecked place and test the result.
TAffichageCreationCoursDuCursus* TListeAffichage::AccederAuIemeElement(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= NbElement())
        return nullptr;
    return FListe[size_t(AIndice)].get();
}

// The rank counts from 1, and 0 means the row is not in the list. A rank is thus also the 0-based
// place of the following row, which BasculerCoche uses to start below a subject row.
int32_t TListeAffichage::RangDeLElement(const TAffichageCreationCoursDuCursus* AElement) const
{
    for (size_t i = 0; i < FListe.size(); ++i)
        if (FListe[i].get() == AElement)
            return int32_t(i) + 1;
    return 0;
}

// Appends without sorting. The returned pointer stays usable through later additions and sorts,
// since these move the owners and not the rows.
TAffichageCreationCoursDuCursus*
TListeAffichage::AjouterUnElement(Possede<TAffichageCreationCoursDuCursus> AElement)
{
    FListe.push_back(std::move(AElement));
    return FListe.back().get();
}

// Destroys the row as well as removing it, so anything needed from it must be copied first. A row
// that is not in the list is ignored.
void TListeAffichage::EnleverUnElement(const TAffichageCreationCoursDuCursus* AElement)
{
    const auto it = std::find_if(FListe.begin(), FListe.end(), [AElement](const auto& e) { return e.get() == AElement; });
    if (it != FListe.end())
        FListe.erase(it);
}

// Rows that compare equal keep their current order, so a repeated sort does not shuffle them.
void TListeAffichage::Trier()
{
    std::stable_sort(FListe.begin(), FListe.end(),
                     [](const auto& a, const auto& b) { return ComparerLignesCreation(*a, *b) < 0; });
}

// Orders by period, then subject and type, then number within the subject. A heading has an empty
// Tri1 and so comes before the named subjects of its period; a subject row has Tri2 "0" and so
// precedes its course rows, numbered from "1".
int ComparerLignesCreation(const TAffichageCreationCoursDuCursus& A, const TAffichageCreationCoursDuCursus& B)
{
    if (A.NumeroPeriode != B.NumeroPeriode)
        return A.NumeroPeriode < B.NumeroPeriode ? -1 : 1;
    if (const int c = CompareTextFr(A.Tri1, B.Tri1); c != 0)
        return c;
    return CompareTextFr(A.Tri2, B.Tri2);
}

// Gives the sessions that fit in the hours still to be planned. With a quota of 3000, 3000 cursus
// hours, nothing existing, one copy and sessions of 150, the result is 3000 / 150 = 20. AExCours
// is both read and written: it comes back as 0 when not even one session fits, which callers read
// as "do not tick".
int32_t CalculerNbSeance(int32_t AQuotite, int32_t ADureeCursus, int32_t ACoursExistant, int32_t& AExCours,
                         int32_t ADureeSeance)
{
    const int64_t diviseur = int64_t(ADureeSeance) * AExCours;
    // Covers a type without duration or an hour without valid places, and keeps the division below
    // from dividing by zero.
    if (diviseur <= 0) {
        AExCours = 0;
        return 0;
    }
    const int64_t manquant = int64_t(ADureeCursus) - ACoursExistant;
    // The row's own quota caps the result, because the cursus hours may sum several contributions.
    // Quota 1500, cursus 3000 and 2000 existing leave 1000, hence 6 sessions of 150.
    const int64_t heures = std::min<int64_t>(AQuotite, manquant);
    const int64_t n = heures / diviseur; // C++ truncates toward zero
    // One session is still proposed, with AExCours at 0: 1800 cursus hours with 1700 existing
    // leave 100, less than a session of 150. Hours already exceeded give the same answer.
    if (n < 1) {
        AExCours = 0;
        return 1;
    }
    return int32_t(n);
}

// ---- TLignesCreationCoursDuCursus

TLignesCreationCoursDuCursus::TLignesCreationCoursDuCursus(const TContexteCreationCoursDuCursus& AContexte)
    : FContexte(AContexte)
{
}

TLignesCreationCoursDuCursus::~TLignesCreationCoursDuCursus() = default;

// Turns places into hundredths of an hour: at 2 places an hour, 3 places give 150. The result is 0
// when the time settings are absent or invalid, and the product is taken in 64 bits before
// dividing.
int32_t TLignesCreationCoursDuCursus::PlacesEnCentiemes(int32_t APlaces) const
{
    const TParametresTemps* t = FContexte.Cursus.Base.ParametresTemps();
    if (!t || !t->PlacesParHeureValides())
        return 0;
    return int32_t(int64_t(APlaces) * 100 / int64_t(t->PlacesParHeure()));
}

// The reverse conversion, truncated to whole places: 150 hundredths at 2 places an hour give 3.
int32_t TLignesCreationCoursDuCursus::CentiemesEnPlaces(int32_t ACentiemes) const
{
    const TParametresTemps* t = FContexte.Cursus.Base.ParametresTemps();
    if (!t || !t->PlacesParHeureValides())
        return 0;
    return int32_t(int64_t(t->PlacesParHeure()) * ACentiemes / 100);
}

// An unknown type counts as a duration of 0, which CalculerNbSeance turns into no session and no
// tick.
int32_t TLignesCreationCoursDuCursus::DureeTypologieEnCentiemes(uint32_t ANumeroType) const
{
    TypeTypologieCours t;
    if (!FContexte.Cursus.Base.XiTypologieCours()->TryGet(ANumeroType, t))
        return 0;
    return PlacesEnCentiemes(t.Duree);
}

// Returns hundredths of an hour for one subject and type, over all periods. The sums stay in
// FExistants until ConstruireLignes clears it, so rows added in the meantime use the same figures.
int32_t TLignesCreationCoursDuCursus::DureeCoursExistants(uint32_t ANumeroMatiere, uint32_t ANumeroType)
{
    // The resource's courses are walked once per build: a course counts for its own subject and
    // for the personal subject the resource shows in its place.
    if (!FExistants) {
        FExistants.emplace();
        TBaseXiOV& base = FContexte.Cursus.Base;
        const uint32_t r = FContexte.Ressource;
        std::map<uint32_t, uint32_t> perso;
        for (const uint32_t c :
             ListerCoursDeRessourceSurDomaine(base, r, false, false, false, 0, false, DomainePlein)) {
            TypeCours cours;
            // Parent courses are left out of the sum, as are courses that can no longer be read.
            if (!base.XiCours()->TryGet(c, cours) || cours.ParenteCours == TypeParenteCours::CoursPere)
                continue;
            // A course weighs its duration times its weeks: 3 places over 4 weeks count 12 places,
            // which become 600 hundredths at 2 places an hour.
            const int64_t places = int64_t(cours.Duree) * cours.NombreSemaines;
            (*FExistants)[{cours.NumeroMatiere, cours.NumeroTypologie}] += places;
            // The personal subject is looked up once per subject and remembered, as a resource may
            // have many courses of the same one.
            auto p = perso.find(cours.NumeroMatiere);
            if (p == perso.end())
                p = perso
                        .emplace(cours.NumeroMatiere,
                                 TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(base,
                                                          r, cours.NumeroMatiere, true))
                        .first;
            // The test keeps a course from counting twice under one key when the resource has no
            // distinct personal subject.
            if (p->second != cours.NumeroMatiere)
                (*FExistants)[{p->second, cours.NumeroTypologie}] += places;
        }
    }
    const auto it = FExistants->find({ANumeroMatiere, ANumeroType});
    if (it == FExistants->end())
        return 0;
    const TParametresTemps* t = FContexte.Cursus.Base.ParametresTemps();
    if (!t || !t->PlacesParHeureValides())
        return 0;
    // Converted only after summing, so truncation happens once and not for each course.
    return int32_t(it->second * 100 / int64_t(t->PlacesParHeure()));
}

// Sums over every cursus and period of the resource. Two contributions of 1500 for the same
// subject and type in two periods give 3000 on both subject rows, which is why gaps are worked out
// across periods.
int32_t TLignesCreationCoursDuCursus::DureeDuCursus(uint32_t ANumeroMatiere, uint32_t ANumeroType)
{
    // The resource's contributions are read once per build, summed by subject and type.
    if (!FDureesCursus) {
        FDureesCursus.emplace();
        TBaseXiOV& base = FContexte.Cursus.Base;
        for (const uint32_t a : base.RequetesCursus()->NumerosApportsCursusDeRessource(FContexte.Ressource)) {
            TypeApportCursus apport;
            TypeMatiereCursus mc;
            if (base.XiApportCursus()->TryGet(a, apport) && base.XiMatiereCursus()->TryGet(apport.NumeroMatiereCursus, mc))
                (*FDureesCursus)[{mc.NumeroMatiere, apport.NumeroType}] += apport.QuotiteMatiere;
        }
    }
    const auto it = FDureesCursus->find({ANumeroMatiere, ANumeroType});
    return it == FDureesCursus->end() ? 0 : int32_t(it->second);
}

// The context holds an identifier while rows store a number, hence the conversion; 0 stands for no
// current template in both.
uint32_t TLignesCreationCoursDuCursus::NumeroModeleCoursCourant() const
{
    if (FContexte.IdentModeleCoursCourant == 0)
        return 0;
    return FContexte.Cursus.Base.XiModeleCours()->IdentEnNumero(FContexte.IdentModeleCoursCourant);
}

QString TLignesCreationCoursDuCursus::NomMatiere(uint32_t ANumeroMatiere) const
{
    TBaseXiOV& base = FContexte.Cursus.Base;
    if (!base.RequetesVisuMatiere())
        return {};
    return base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
        ANumeroMatiere,
        LireChampsLibelleAffichage(FContexte.Cursus.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                   TypeGenreAffichage::GA_Liste),
        QStringLiteral(" - "));
}

QString TLignesCreationCoursDuCursus::TexteType(uint32_t ANumeroType) const
{
    TBaseXiOV& base = FContexte.Cursus.Base;
    return base.RequetesVisuTypologieCours() ? base.RequetesVisuTypologieCours()->StrTypologieNumero(ANumeroType, false)
                                             : QString();
}

// Rows of the same subject and type share this key, which keeps them side by side within a period.
QString TLignesCreationCoursDuCursus::Tri1De(uint32_t ANumeroMatiere, uint32_t ANumeroType) const
{
    return CleTri(NomMatiere(ANumeroMatiere) + QLatin1Char(' ') + TexteType(ANumeroType));
}

// Period 0, a number above 5, or a resource or calendar that cannot be read all fall back to the
// full year.
TypeDomaine TLignesCreationCoursDuCursus::DomaineDePeriode(uint32_t APeriode) const
{
    if (APeriode == 0 || APeriode > 5)
        return DomainePlein;
    TBaseXiOV& base = FContexte.Cursus.Base;
    TypeRessource r;
    TypeCalendrier c;
    if (!base.XiRessource()->TryGet(FContexte.Ressource, r) || !base.XiCalendrier()->TryGet(r.NumeroCalendrier, c))
        return DomainePlein;
    // Periods are numbered from 1 on the rows and from 0 in the calendar. The mask drops weeks
    // outside DomainePlein.
    return c.Periode(TypeGenreCalendrier(APeriode - 1)) & DomainePlein;
}

// Period 0 takes the fixed length of a year rather than a count of weeks; StrPeriodeIemeElement
// compares with that same constant to recognise a whole-year row.
int32_t TLignesCreationCoursDuCursus::NombreSemainesDePeriode(uint32_t APeriode) const
{
    if (APeriode == 0)
        return NombreSemainesToutelAnnee;
    return int32_t(DomaineDePeriode(APeriode).NombreSemaines());
}

// Starts again from the base: earlier row pointers die and earlier edits are lost. Both hour
// caches must be cleared with the rows, or the new ones would be computed from old hours.
void TLignesCreationCoursDuCursus::ConstruireLignes()
{
    FListe.Vider();
    FExistants.reset();
    FDureesCursus.reset();
    TBaseXiOV& base = FContexte.Cursus.Base;
    for (const uint32_t rc : base.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(FContexte.Ressource)) {
        // A cursus without personalised contributions gets no heading either.
        const std::vector<uint32_t> perso = base.XiPersonnalisationCursus()->NumerosArticlesDeRessourceCursusNumero(rc);
        if (perso.empty())
            continue;
        AjouterLigneDeCursus(rc);
        for (const uint32_t p : perso) {
            TypePersonnalisationCursus art;
            if (base.XiPersonnalisationCursus()->TryGet(p, art))
                AjouterLigneDeMatiere(rc, art.NoApportCursus);
        }
    }
    // Done once all rows exist, because a subject's gap counts ticked course rows of the other
    // periods too, and those may be added after it. The order of the rows plays no part, so
    // sorting can wait.
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeMatiere())
            CalculerLigne(*l);
    }
    FListe.Trier();
}

void TLignesCreationCoursDuCursus::AjouterLigneDeCursus(uint32_t ARessourceCursus)
{
    TypeRessourceCursus rc;
    if (!FContexte.Cursus.Base.XiRessourceCursus()->TryGet(ARessourceCursus, rc))
        return;
    auto l = FairePossede<TAffichageCreationCoursDuCursus>();
    l->Niveau = NiveauCursus;
    l->NumeroRessourceCursus = ARessourceCursus;
    l->NumeroPeriode = rc.PeriodeCalendrier;
    l->DomainePot = DomainePlein;
    l->NbSemaine = NombreSemainesToutelAnnee;
    l->ExCours = 1;
    l->NumeroModeleCours = NumeroModeleCoursCourant();
    l->StrPeriodeEtCursus = TStrRessourceCursus::StrNomCursusEtPeriode(FContexte.Cursus, ARessourceCursus);
    l->Tri2 = QStringLiteral("0");
    FListe.AjouterUnElement(std::move(l));
}

// The course row is made first: its tick and its presence decide the tick of the subject row. The
// sort at the end of the build puts the subject row back above it.
void TLignesCreationCoursDuCursus::AjouterLigneDeMatiere(uint32_t ARessourceCursus, uint32_t AApportCursus)
{
    TApportLu lu;
    if (!LireApport(FContexte.Cursus.Base, ARessourceCursus, AApportCursus, lu))
        return;
    const auto& [rc, apport, mc] = lu;
    bool coche = false;
    AjouterLigneDeCours(ARessourceCursus, AApportCursus, false, coche, false);

    auto l = FairePossede<TAffichageCreationCoursDuCursus>();
    l->Niveau = NiveauMatiere;
    // When no hours are left, the course row is not added and coche comes back false, so the
    // subject stays unticked even if another period has course rows for it.
    l->EstCoche = NombreElementsDeMatiereEtType(mc.NumeroMatiere, apport.NumeroType) > 0 && coche;
    RenseignerApport(*l, lu, ARessourceCursus, AApportCursus);
    l->DomainePot = DomaineDePeriode(rc.PeriodeCalendrier);
    l->NbSemaine = NombreSemainesDePeriode(rc.PeriodeCalendrier);
    l->DureeSeance = DureeTypologieEnCentiemes(apport.NumeroType);
    l->NumeroModeleCours = NumeroModeleCoursCourant();
    l->CoursExistant = DureeCoursExistants(mc.NumeroMatiere, apport.NumeroType);
    l->DureeCursus = DureeDuCursus(mc.NumeroMatiere, apport.NumeroType);
    l->ExCours = 1;
    // ExCours is passed by reference and falls to 0 when less than a session remains, making this
    // Total 0. ConstruireLignes then replaces Total and Ecart with figures taken from the ticked
    // course rows.
    l->NbSeance = CalculerNbSeance(apport.QuotiteMatiere, l->DureeCursus, l->CoursExistant, l->ExCours, l->DureeSeance);
    l->Total = l->NbSeance * l->DureeSeance * l->ExCours;
    l->Ecart = l->Total + l->CoursExistant - l->DureeCursus;
    l->Tri1 = Tri1De(mc.NumeroMatiere, apport.NumeroType);
    l->Tri2 = QStringLiteral("0");
    FListe.AjouterUnElement(std::move(l));
    FListe.IlYAUnElementDeNiveau2();
}

// Returns the place of the new row, or -1 when a record is missing or nothing remains to plan.
// AForcer adds the row even with no hours left, for a user who asks for one. ACoche is output
// only; its incoming value is not read.
int32_t TLignesCreationCoursDuCursus::AjouterLigneDeCours(uint32_t ARessourceCursus, uint32_t AApportCursus,
                                                          bool ATrier, bool& ACoche, bool AForcer)
{
    TApportLu lu;
    if (!LireApport(FContexte.Cursus.Base, ARessourceCursus, AApportCursus, lu))
        return -1;
    const auto& [rc, apport, mc] = lu;
    const uint32_t matiere = mc.NumeroMatiere;
    const int32_t dureeSeance = DureeTypologieEnCentiemes(apport.NumeroType);
    const int32_t existant = DureeCoursExistants(matiere, apport.NumeroType);
    const int32_t dureeCursus = DureeDuCursus(matiere, apport.NumeroType);
    int32_t exCours = 1;
    const int32_t nbSeance = CalculerNbSeance(apport.QuotiteMatiere, dureeCursus, existant, exCours, dureeSeance);
    // Set before the possible refusal below, since AjouterLigneDeMatiere reads it even when no row
    // was added.
    ACoche = exCours > 0;
    const int32_t total = dureeSeance * nbSeance;
    if (!AForcer && dureeCursus - existant <= 0)
        return -1;

    auto l = FairePossede<TAffichageCreationCoursDuCursus>();
    l->Niveau = NiveauCours;
    l->EstCoche = ACoche;
    RenseignerApport(*l, lu, ARessourceCursus, AApportCursus);
    l->DomainePot = DomaineDePeriode(rc.PeriodeCalendrier);
    l->NbSemaine = NombreSemainesDePeriode(rc.PeriodeCalendrier);
    l->DureeSeance = dureeSeance;
    l->NbSeance = nbSeance;
    // The row keeps one copy even when exCours fell to 0: it is shown unticked with a usable
    // total, ready to be ticked.
    l->ExCours = 1;
    l->Total = total;
    l->CoursExistant = existant;
    l->DureeCursus = dureeCursus;
    l->Ecart = existant + total - dureeCursus;
    l->NumeroModeleCours = NumeroModeleCoursCourant();
    // Fewer weeks than sessions forces MobiliteCumulable; 20 sessions on 52 weeks give
    // MobiliteMobile; as many sessions as weeks give MobiliteDetermine.
    if (l->NbSemaine < l->NbSeance) {
        l->SP = 1;
        l->MB = MobiliteCumulable;
    } else {
        l->SP = 0;
        l->MB = l->NbSeance < l->NbSemaine ? MobiliteMobile : MobiliteDetermine;
    }
    l->Tri1 = Tri1De(matiere, apport.NumeroType);
    // Counted before the row joins the list, hence the + 1: the first course row gets "1".
    l->Tri2 = QString::number(NombreElementsDeMatiereEtType(matiere, apport.NumeroType) + 1);
    TAffichageCreationCoursDuCursus* ajoutee = FListe.AjouterUnElement(std::move(l));
    if (ATrier)
        return TrierEtTrouver(ajoutee);
    return FListe.NbElement() - 1;
}

// Sorting moves the new row, so its place must be looked up again through its pointer. The result
// counts from 0.
int32_t TLignesCreationCoursDuCursus::TrierEtTrouver(const TAffichageCreationCoursDuCursus* ALigne)
{
    FListe.Trier();
    return FListe.RangDeLElement(ALigne) - 1;
}

// Counts course rows in all periods, ticked or not.
int32_t TLignesCreationCoursDuCursus::NombreElementsDeMatiereEtType(uint32_t ANumeroMatiere, uint32_t ANumeroType) const
{
    int32_t n = 0;
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeCours() && l->NumeroMatiere == ANumeroMatiere && l->NumeroType == ANumeroType)
            ++n;
    }
    return n;
}

TAffichageCreationCoursDuCursus* TLignesCreationCoursDuCursus::GetElementDeNiveau2DeMatiereTypeEtPeriode(
    uint32_t ANumeroMatiere, uint32_t ANumeroType, uint32_t ANumeroPeriode) const
{
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeMatiere() && l->NumeroMatiere == ANumeroMatiere && l->NumeroType == ANumeroType
            && l->NumeroPeriode == ANumeroPeriode)
            return l;
    }
    return nullptr;
}

std::vector<int32_t> TLignesCreationCoursDuCursus::GetIndicesElementsDeNiveau3DeMatiereTypeEtPeriode(
    uint32_t ANumeroMatiere, uint32_t ANumeroType, uint32_t ANumeroPeriode) const
{
    std::vector<int32_t> indices;
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeCours() && l->NumeroMatiere == ANumeroMatiere && l->NumeroType == ANumeroType
            && l->NumeroPeriode == ANumeroPeriode)
            indices.push_back(i);
    }
    return indices;
}

std::vector<int32_t> TLignesCreationCoursDuCursus::GetIndicesElementsDeNiveau2DeMatiereEtType(uint32_t ANumeroMatiere,
                                                                                             uint32_t ANumeroType) const
{
    std::vector<int32_t> indices;
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeMatiere() && l->NumeroMatiere == ANumeroMatiere && l->NumeroType == ANumeroType)
            indices.push_back(i);
    }
    return indices;
}

// Adds the stored totals of ticked course rows over all periods, so a course row whose sessions,
// duration or copies changed must be recalculated before this is called.
int32_t TLignesCreationCoursDuCursus::TotalCocheDeMatiereEtType(uint32_t ANumeroMatiere, uint32_t ANumeroType) const
{
    int32_t total = 0;
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeCours() && l->EstCoche && l->NumeroMatiere == ANumeroMatiere && l->NumeroType == ANumeroType)
            total += l->Total;
    }
    return total;
}

// A course row gets duration × copies × sessions: 150 × 3 × 20 = 9000. A subject row gets the sum
// of its ticked course rows in its own period.
void TLignesCreationCoursDuCursus::CalculerLigne(TAffichageCreationCoursDuCursus& ALigne) const
{
    if (ALigne.EstLigneDeCours()) {
        ALigne.Total = ALigne.DureeSeance * ALigne.ExCours * ALigne.NbSeance;
        return;
    }
    int32_t total = 0;
    for (const int32_t i :
         GetIndicesElementsDeNiveau3DeMatiereTypeEtPeriode(ALigne.NumeroMatiere, ALigne.NumeroType, ALigne.NumeroPeriode)) {
        const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstCoche)
            total += l->Total;
    }
    ALigne.Total = total;
    // Total covers one period but the gap covers them all, to match DureeCursus and CoursExistant,
    // which are not split by period. A positive gap means more hours than the cursus asks for.
    ALigne.Ecart =
        TotalCocheDeMatiereEtType(ALigne.NumeroMatiere, ALigne.NumeroType) + ALigne.CoursExistant - ALigne.DureeCursus;
}

// To be called after a change of tick, sessions, duration or copies. The row itself comes first,
// since the subject rows add up its stored Total.
void TLignesCreationCoursDuCursus::RecalculerLigneEtMatiere(TAffichageCreationCoursDuCursus& ALigne)
{
    CalculerLigne(ALigne);
    for (const int32_t i : GetIndicesElementsDeNiveau2DeMatiereEtType(ALigne.NumeroMatiere, ALigne.NumeroType)) {
        TAffichageCreationCoursDuCursus* m = FListe.AccederAuIemeElement(i);
        // A subject row was already calculated above, so only those of other periods remain; for a
        // course row, every matching subject row needs it.
        if (ALigne.EstLigneDeCours() || m->NumeroPeriode != ALigne.NumeroPeriode)
            CalculerLigne(*m);
    }
}

// Renumbers from 1 in list order. New rows take the count plus one, so after removing "2" from 1,
// 2, 3 a gap would make the next row a second "3".
void TLignesCreationCoursDuCursus::MettreAJourTri2(uint32_t ANumeroMatiere, uint32_t ANumeroType)
{
    int32_t n = 0;
    for (int32_t i = 0; i < FListe.NbElement(); ++i) {
        TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (l->EstLigneDeCours() && l->NumeroMatiere == ANumeroMatiere && l->NumeroType == ANumeroType)
            l->Tri2 = QString::number(++n);
    }
}

// Relies on a sorted list. It returns the nearest row above that is not a course row, which may be
// a heading, so the caller checks its level.
TAffichageCreationCoursDuCursus* TLignesCreationCoursDuCursus::LigneMatiereAuDessus(int32_t AIndice) const
{
    for (int32_t i = AIndice - 1; i >= 0; --i) {
        TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
        if (!l->EstLigneDeCours())
            return l;
    }
    return nullptr;
}

// Ticking a course row updates its subject row, and ticking a subject row sets the course rows
// under it. A subject row is ticked or unticked when its course rows agree, and grey and unticked
// when they differ. The list must be sorted, as both directions read neighbouring rows up to the
// next subject or heading.
void TLignesCreationCoursDuCursus::BasculerCoche(int32_t AIndice)
{
    TAffichageCreationCoursDuCursus* ligne = FListe.AccederAuIemeElement(AIndice);
    if (!ligne)
        return;
    if (ligne->EstLigneDeCours()) {
        ligne->EstCoche = !ligne->EstCoche;
        const bool c = ligne->EstCoche;
        TAffichageCreationCoursDuCursus* matiere = LigneMatiereAuDessus(AIndice);
        // Course lines always sort under their subject line; a heading above would only be
        // greyed for nothing.
        if (!matiere || !matiere->EstLigneDeMatiere()) {
            RecalculerLigneEtMatiere(*ligne);
            return;
        }
        matiere->EstGrise = false;
        matiere->EstCoche = c;
        // The rank counts from 1, so it is already the place of the first row under the subject.
        for (int32_t i = FListe.RangDeLElement(matiere); i < FListe.NbElement(); ++i) {
            const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
            if (!l->EstLigneDeCours())
                break;
            if (l->EstCoche != c) {
                matiere->EstGrise = true;
                matiere->EstCoche = false;
                break;
            }
        }
        RecalculerLigneEtMatiere(*matiere);
    } else if (ligne->EstLigneDeMatiere()) {
        // A subject without course rows has nothing to create, so it cannot be ticked.
        if (NombreElementsDeMatiereEtType(ligne->NumeroMatiere, ligne->NumeroType) == 0)
            return;
        ligne->EstCoche = !ligne->EstCoche;
        ligne->EstGrise = false;
        for (int32_t i = AIndice + 1; i < FListe.NbElement(); ++i) {
            TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(i);
            if (!l->EstLigneDeCours())
                break;
            l->EstCoche = ligne->EstCoche;
        }
        RecalculerLigneEtMatiere(*ligne);
    }
}

// The copy keeps the sessions, weeks, placement and tick of its model and takes the next number.
// The count is made before the copy is inserted, hence the + 1.
Possede<TAffichageCreationCoursDuCursus>
TLignesCreationCoursDuCursus::DupliquerLigneDeCours(const TAffichageCreationCoursDuCursus& A)
{
    auto l = FairePossede<TAffichageCreationCoursDuCursus>(A);
    l->Ecart = l->Total + l->CoursExistant - l->DureeCursus;
    l->Tri1 = Tri1De(l->NumeroMatiere, l->NumeroType);
    l->Tri2 = QString::number(NombreElementsDeMatiereEtType(l->NumeroMatiere, l->NumeroType) + 1);
    return l;
}

// From a course row it adds a copy; from a subject row it adds a freshly computed course row, even
// with no hours left. Returns the sorted place of the new row, or -1 for a heading, a place
// outside the list or an unreadable record. The pointer ligne survives the sort, but AIndice may
// no longer designate it.
int32_t TLignesCreationCoursDuCursus::AjouterCours(int32_t AIndice)
{
    TAffichageCreationCoursDuCursus* ligne = FListe.AccederAuIemeElement(AIndice);
    if (!ligne || (!ligne->EstLigneDeCours() && !ligne->EstLigneDeMatiere()))
        return -1;
    bool coche = ligne->EstCoche;
    int32_t nouvelle = -1;
    if (ligne->EstLigneDeCours())
        nouvelle = TrierEtTrouver(FListe.AjouterUnElement(DupliquerLigneDeCours(*ligne)));
    else
        nouvelle = AjouterLigneDeCours(ligne->NumeroRessourceCursus, ligne->NumeroApportCursus, true, coche, true);
    if (nouvelle < 0)
        return -1;
    const TAffichageCreationCoursDuCursus* ajoutee = FListe.AccederAuIemeElement(nouvelle);
    // A subject row that is already grey covers differing ticks, and one more row cannot make them
    // agree, so it is left alone.
    if (TAffichageCreationCoursDuCursus* m =
            GetElementDeNiveau2DeMatiereTypeEtPeriode(ligne->NumeroMatiere, ligne->NumeroType, ligne->NumeroPeriode);
        m && !m->EstGrise) {
        // The first course row gives its tick to the subject row; a later one with a different
        // tick turns it grey.
        if (NombreElementsDeMatiereEtType(ligne->NumeroMatiere, ligne->NumeroType) == 1)
            m->EstCoche = ajoutee->EstCoche;
        else if (m->EstCoche != ajoutee->EstCoche) {
            m->EstGrise = true;
            m->EstCoche = false;
        }
    }
    RecalculerLigneEtMatiere(*ligne);
    return nouvelle;
}

void TLignesCreationCoursDuCursus::SupprimerLigneDeCours(int32_t AIndice)
{
    TAffichageCreationCoursDuCursus* ligne = FListe.AccederAuIemeElement(AIndice);
    if (!ligne || !ligne->EstLigneDeCours())
        return;
    // Copied now because EnleverUnElement destroys the row.
    const uint32_t matiere = ligne->NumeroMatiere, type = ligne->NumeroType, periode = ligne->NumeroPeriode;
    FListe.EnleverUnElement(ligne);
    TAffichageCreationCoursDuCursus* m = GetElementDeNiveau2DeMatiereTypeEtPeriode(matiere, type, periode);
    if (m) {
        const std::vector<int32_t> restantes = GetIndicesElementsDeNiveau3DeMatiereTypeEtPeriode(matiere, type, periode);
        // With its last course row gone, the subject row has nothing left to tick.
        if (restantes.empty()) {
            m->EstCoche = false;
            m->EstGrise = false;
        } else if (m->EstGrise) {
            int32_t cochees = 0;
            for (const int32_t i : restantes)
                cochees += FListe.AccederAuIemeElement(i)->EstCoche ? 1 : 0;
            // Removing the odd one out can end a mix: with ticks yes, yes, no, taking away the
            // last makes the subject row plainly ticked.
            if (cochees == int32_t(restantes.size()) || cochees == 0) {
                m->EstCoche = cochees > 0;
                m->EstGrise = false;
            }
        }
    }
    // Must come before the sort, which reads Tri2.
    MettreAJourTri2(matiere, type);
    FListe.Trier();
    if (m)
        RecalculerLigneEtMatiere(*m);
}

// Names the weeks of a course row: whole year, a named period with its week count, or a personal
// choice with its week count. Other rows give an empty text.
QString TLignesCreationCoursDuCursus::StrPeriodeIemeElement(int32_t AIndice) const
{
    const TAffichageCreationCoursDuCursus* l = FListe.AccederAuIemeElement(AIndice);
    if (!l || !l->EstLigneDeCours())
        return {};
    const auto perso = [l] {
        return Txt_(u"EcrLstCreationCoursDuCursusPerso") + QStringLiteral(" (")
               + QString::number(l->DomainePot.NombreSemaines()) + QLatin1Char(' ') + Txt_(u"SupConstSemaine(s)")
               + QLatin1Char(')');
    };
    if (l->NumeroPeriode == 0 || l->NumeroPeriode > 5)
        return l->NbSemaine == NombreSemainesToutelAnnee ? Txt_(u"SupConstTouteLAnnee") : perso();
    // Any difference from the period's own weeks makes the choice personal, even with the same
    // number of weeks.
    if (l->DomainePot != DomaineDePeriode(l->NumeroPeriode))
        return perso();
    QString libelle;
    TBaseXiOV& base = FContexte.Cursus.Base;
    TypeRessource r;
    TypeCalendrier c;
    if (base.XiRessource()->TryGet(FContexte.Ressource, r) && base.XiCalendrier()->TryGet(r.NumeroCalendrier, c))
        libelle = c.LibPeriodes[l->NumeroPeriode - 1];
    // The calendar's own name for the period wins; a translated default replaces it when it is
    // empty or cannot be read.
    if (libelle.isEmpty()) {
        switch (l->NumeroPeriode) {
        case 1: libelle = Txt_(u"SupConstPériode_14"); break;
        case 2: libelle = Txt_(u"SupCalenPeriode2"); break;
        case 3: libelle = Txt_(u"SupCalenPeriode3"); break;
        case 4: libelle = Txt_(u"SupCalenPeriode4"); break;
        default: libelle = Txt_(u"SupCalenPeriode5"); break;
        }
    }
    return libelle + QStringLiteral(" (") + QString::number(l->NbSemaine) + QLatin1Char(' ')
           + Txt_(u"SupConstSemaine(s)") + QLatin1Char(')');
}

// False means the row is MobiliteDetermine, whose sessions follow its weeks, and lets the caller
// tell the user. True does not promise a change: a MobiliteMobile row keeps its sessions when the
// value exceeds its weeks, so 60 on 52 weeks leaves them as they were.
bool TLignesCreationCoursDuCursus::AppliquerNbSeance(TAffichageCreationCoursDuCursus& ALigne, int32_t AValeur)
{
    if (ALigne.MB == MobiliteDetermine)
        return false;
    int32_t n = ALigne.NbSeance;
    if (ALigne.MB == MobiliteMobile) {
        if (ALigne.NbSemaine >= AValeur)
            n = AValeur;
    } else {
        n = AValeur;
    }
    // A row never goes below one session here, even if 0 or less is entered.
    ALigne.NbSeance = std::max(n, 1);
    RecalculerLigneEtMatiere(ALigne);
    return true;
}

// Applies the requested placement as far as weeks and sessions allow, and returns whether the row
// ends as MobiliteDetermine. Hours do not change, so nothing is recalculated.
bool TLignesCreationCoursDuCursus::AppliquerProprietesPlacement(TAffichageCreationCoursDuCursus& ALigne,
                                                                bool AVariable, int32_t AMobilite, bool AEnPlace)
{
    // With fewer weeks than sessions the request is overruled: 20 sessions on 15 weeks can only be
    // MobiliteCumulable. A row without weeks escapes this when AEnPlace is set.
    if (ALigne.NbSemaine < ALigne.NbSeance && (!AEnPlace || ALigne.NbSemaine != 0)) {
        ALigne.SP = 1;
        ALigne.MB = MobiliteCumulable;
        return false;
    }
    // A default that the request may replace below. It also takes a row out of MobiliteDetermine
    // once it has more weeks than sessions.
    if (ALigne.NbSeance < ALigne.NbSemaine)
        ALigne.MB = MobiliteMobile;
    ALigne.SP = AVariable ? 1 : 0;
    // MobiliteDetermine is granted only for as many sessions as weeks, or without weeks when
    // AEnPlace is set. Asked for with 12 sessions on 52 weeks, it is ignored and the row stays
    // MobiliteMobile.
    if (AMobilite == MobiliteMobile || AMobilite == MobiliteCumulable)
        ALigne.MB = AMobilite;
    else if (AMobilite == MobiliteDetermine
             && (ALigne.NbSeance == ALigne.NbSemaine || (AEnPlace && ALigne.NbSemaine == 0)))
        ALigne.MB = MobiliteDetermine;
    return ALigne.MB == MobiliteDetermine;
}

// Applies one entry of weeks to several rows, where AGrisees marks the weeks that only some of
// them have. The result reports rows that kept their weeks, for the caller to tell the user.
// Pointers must not be null; rows that are not course rows are skipped.
TypeBilanSemaines TLignesCreationCoursDuCursus::ModifierSemaines(
    const std::vector<TAffichageCreationCoursDuCursus*>& ALignes, const TypeDomaine& ASaisies,
    const TypeDomaine& AGrisees)
{
    TypeBilanSemaines bilan;
    // Weeks entered and not grey are meant for all the rows.
    const uint64_t communes = ASaisies.Masquee() & ~AGrisees.Masquee();
    for (TAffichageCreationCoursDuCursus* l : ALignes) {
        if (!l->EstLigneDeCours())
            continue;
        // A week still grey stays only where it already was. For rows on weeks 1-30 and 1-31 with
        // 31 grey, entering 1-31 changes neither, and entering 1-30 takes 31 from the second.
        TypeDomaine w(communes | (l->DomainePot.Masquee() & ASaisies.Masquee()));
        int32_t n = int32_t(w.NombreSemaines());
        // A MobiliteMobile row needs at least as many weeks as sessions, so a smaller entry is
        // dropped and its former weeks are kept.
        if (l->MB == MobiliteMobile && n < l->NbSeance) {
            w = l->DomainePot;
            n = int32_t(w.NombreSemaines());
            bilan.MobileGarde = true;
        } else if (l->MB == MobiliteDetermine && n > 0) {
            l->NbSemaine = n;
            l->NbSeance = n;
            RecalculerLigneEtMatiere(*l);
        }
        // An empty choice is reported and skipped, so the row keeps its former weeks while the
        // others are still handled.
        if (w.EstVide()) {
            bilan.SemainesVides = true;
            continue;
        }
        l->DomainePot = w;
        l->NbSemaine = n;
    }
    return bilan;
}

} // namespace orv
