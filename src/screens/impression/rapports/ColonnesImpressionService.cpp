/*
 * Works out which columns a service report prints, in what order, how wide and under which titles.
 * Constant tables tie each report's column roles to names and widths, and the lookups in both
 * directions go through them. A working list can start from ColonnesServiceParDefaut; the report's
 * preparation function then changes its flags and ranks in place, and ColonnesImprimees picks and
 * sorts what is printed. Except for the rooms, a preparation runs in passes whose order matters:
 * later ones overwrite ranks or flags set earlier, and widths and titles come last.
 */
#include "screens/impression/rapports/ColonnesImpressionService.h"

#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "screens/impression/rapports/LectureServices.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace orv {

namespace {

using CSP = TypeColonneSP;
using RS = TypeRapportService;

// One column of a report's table.
struct TColonneDuRapport
{
    // The same role has a different name in each report, so a lookup needs the role and the report
    // together.
    CSP Role;
    // Also the key that matches the column with the display's list and the user's catalogue, so
    // changing it cuts the column off from its saved state.
    const char* Nom;
    int32_t Largeur;
};

// Each report's columns in number order, from number 1.
constexpr std::array<TColonneDuRapport, 12> KColonnesSP = {{{CSP::Famille, "ColFamilleSP", 200},
                                                            {CSP::Professeur, "ColProfesseurSP", 200},
                                                            {CSP::Matiere, "ColMatiereSP", 200},
                                                            {CSP::Diplome, "ColDiplomeSP", 200},
                                                            {CSP::Type, "ColTypeSP", 120},
                                                            {CSP::DureeEnseignee, "ColDureeEnseigneeSP", 120},
                                                            {CSP::DureeSurFeries, "ColDureeSurFeriesSP", 120},
                                                            {CSP::DureeNonPlaces, "ColDureeNonPlacesSP", 120},
                                                            {CSP::DureePonderee, "ColDureePondereeSP", 120},
                                                            {CSP::DureeTotale, "ColDureeTotaleSP", 120},
                                                            {CSP::Apport, "ColApportSP", 120},
                                                            {CSP::EcartApport, "ColEcartApportSP", 120}}};
// Composante holds number 3 and thus a default rank, although this report does not print it;
// PreparerColonnesServiceDiplome sets that rank back to 0.
constexpr std::array<TColonneDuRapport, 10> KColonnesSC = {{{CSP::Famille, "ColFamilleSC", 176},
                                                            {CSP::Diplome, "ColDiplomeSC", 176},
                                                            {CSP::Composante, "ColComposanteSC", 120},
                                                            {CSP::Matiere, "ColMatiereSC", 176},
                                                            {CSP::Professeur, "ColProfesseurSC", 176},
                                                            {CSP::Type, "ColTypeSC", 120},
                                                            {CSP::DureeEnseignee, "ColDureeEnseigneeSC", 120},
                                                            {CSP::DureeSurFeries, "ColDureeSurFeriesSC", 120},
                                                            {CSP::DureeNonPlaces, "ColDureeNonPlacesSC", 120},
                                                            {CSP::DureeTotale, "ColDureeTotaleSC", 120}}};
constexpr std::array<TColonneDuRapport, 10> KColonnesSM = {{{CSP::Famille, "ColFamilleSM", 240},
                                                            {CSP::Matiere, "ColMatiereSM", 240},
                                                            {CSP::Professeur, "ColProfesseurSM", 240},
                                                            {CSP::Diplome, "ColDiplomeSM", 240},
                                                            {CSP::Type, "ColTypeSM", 150},
                                                            {CSP::DureeEnseignee, "ColDureeEnseigneeSM", 120},
                                                            {CSP::DureeSurFeries, "ColDureeSurFeriesSM", 120},
                                                            {CSP::DureeNonPlaces, "ColDureeNonPlacesSM", 120},
                                                            {CSP::DureePonderee, "ColDureePondereeSM", 120},
                                                            {CSP::DureeTotale, "ColDureeTotaleSM", 120}}};
// There is no holiday column here, and the unplaced column is named ColNonPlacesSS without the
// "Duree" of the other reports. Names therefore have to be looked up, not built from the role and
// a suffix.
constexpr std::array<TColonneDuRapport, 9> KColonnesSS = {{{CSP::Famille, "ColFamilleSS", 260},
                                                           {CSP::Salle, "ColSalleSS", 260},
                                                           {CSP::Matiere, "ColMatiereSS", 260},
                                                           {CSP::Professeur, "ColProfesseurSS", 260},
                                                           {CSP::Diplome, "ColDiplomeSS", 260},
                                                           {CSP::Type, "ColTypeSS", 200},
                                                           {CSP::DureeEnseignee, "ColDureeEnseigneeSS", 200},
                                                           {CSP::DureeNonPlaces, "ColNonPlacesSS", 200},
                                                           {CSP::DureeTotale, "ColDureeTotaleSS", 200}}};

// A view of one of the constant arrays, whose different sizes make them different types; the
// pointer stays valid for the whole run.
struct TTableDuRapport
{
    const TColonneDuRapport* Debut;
    size_t Nombre;
};

TTableDuRapport TableDuRapport(RS ARapport)
{
    switch (ARapport) {
    case RS::Diplome: return {KColonnesSC.data(), KColonnesSC.size()};
    case RS::Matiere: return {KColonnesSM.data(), KColonnesSM.size()};
    case RS::Salle: return {KColonnesSS.data(), KColonnesSS.size()};
    case RS::Enseignant: break;
    }
    // The teachers' table also serves as the answer for a value outside the enumeration.
    return {KColonnesSP.data(), KColonnesSP.size()};
}

// Null when the report has no column of that role, as with Salle in the teachers' report.
const TColonneDuRapport* ColonneDuRapport(RS ARapport, CSP ARole)
{
    const TTableDuRapport t = TableDuRapport(ARapport);
    for (size_t i = 0; i < t.Nombre; ++i)
        if (t.Debut[i].Role == ARole)
            return &t.Debut[i];
    return nullptr;
}

// The key columns, the type and the taught duration: the columns every report prints first.
bool EstColonneDeTete(CSP ARole)
{
    // The range test rests on the order in which TypeColonneSP declares its values, so inserting
    // or moving one there can change which columns count as head columns.
    return (ARole >= CSP::Famille && ARole <= CSP::DureeEnseignee) || ARole == CSP::Salle;
}

CSP RoleSP(const TColonneServiceImp& AColonne, RS ARapport)
{
    // The family number is tested before the name because a family column bears the family's own
    // name, which could happen to equal that of a fixed column. Bidon stands for no role.
    return AColonne.NumeroFamille != 0 ? CSP::Bidon : ColonneSPDeNom(AColonne.Nom, ARapport);
}

// The pointer goes into the vector, so it must not be used after a column has been added to the
// list.
TColonneServiceImp* ChercherSP(TColonnesServiceImp& AImpression, const QString& ANom)
{
    for (TColonneServiceImp& c : AImpression)
        if (c.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The display's column of that name (null when the display has none).
const TColonneAffichageService* ColonneAffichee(const TColonnesAffichageService& AAffichage, const QString& ANom)
{
    for (const TColonneAffichageService& a : AAffichage)
        if (a.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// The display's rank of a shown column (from 1), 0 when it is not shown.
uint32_t RangAfficheSP(const TColonnesAffichageService& AAffichage, const QString& ANom)
{
    // The rank is the position in the whole display list, hidden columns included: shown, hidden,
    // shown gives 1, 0, 3. Such gaps do no harm, since ColonnesImprimees only compares ranks.
    for (size_t i = 0; i < AAffichage.size(); ++i)
        if (AAffichage[i].Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return AAffichage[i].Visible ? uint32_t(i + 1) : 0;
    return 0;
}

void TitresSP(TColonneServiceImp& AColonne)
{
    TypeInfosColonne infos;
    infos.NomColonne = AColonne.Nom;
    // A name without known titles leaves the column's present ones as they are.
    if (TitresColonneParNom(AColonne.Nom, infos)) {
        AColonne.TitreCourt = infos.LibelleCourt;
        AColonne.TitreLong = infos.LibelleLong;
    }
}

// The holiday column follows the holiday setting: allowed and shown exactly when holidays are
// counted, and no longer removable when it was already shown.
void SuivreJoursFeries(TColonneServiceImp& AColonne, bool AFeries)
{
    // Read before the next line overwrites Visible: a column that only now becomes visible keeps
    // its Supprimable, while one that was already shown loses it.
    const bool etaitVisible = AColonne.Visible;
    AColonne.Autorisee = AColonne.Visible = AFeries;
    if (AFeries && etaitVisible)
        AColonne.Supprimable = false;
}

// Ranks of hidden or disallowed columns count too, so a new column can't collide with one that is
// allowed again later. An empty list gives 1.
uint32_t RangLibre(const TColonnesServiceImp& AImpression)
{
    uint32_t plusHaut = 0;
    for (const TColonneServiceImp& c : AImpression)
        plusHaut = std::max(plusHaut, c.Rang);
    return plusHaut + 1;
}

// Ranks 3 and 4 to the two secondary key columns in the display's level order.
void RangerClesSecondaires(TColonnesServiceImp& AImpression, RS ARapport, CSP AUne, CSP AAutre, CSP ANiveau2)
{
    // Both columns are needed; if one is missing, neither rank changes. Ranks 1 and 2 are left to
    // the family and the main resource, which stand first in the tables.
    TColonneServiceImp* une = ChercherSP(AImpression, NomColonneSP(AUne, ARapport));
    TColonneServiceImp* autre = ChercherSP(AImpression, NomColonneSP(AAutre, ARapport));
    if (!une || !autre)
        return;
    // When the level 2 key is neither of the two, AAutre comes first. For teachers with Diplome at
    // level 2, the diploma gets 3 and the subject 4.
    const bool uneDAbord = ANiveau2 == AUne;
    (uneDAbord ? une : autre)->Rang = 3;
    (uneDAbord ? autre : une)->Rang = 4;
}

// The durations of these roles at their display ranks when shown, unplaced otherwise.
void RangsAffiches(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage, RS ARapport,
                   std::initializer_list<CSP> ARoles)
{
    // RoleSP answers Bidon for a family column, so family columns keep their ranks as long as
    // ARoles does not name Bidon.
    for (TColonneServiceImp& c : AImpression)
        if (std::find(ARoles.begin(), ARoles.end(), RoleSP(c, ARapport)) != ARoles.end())
            c.Rang = RangAfficheSP(AAffichage, c.Nom);
}

// The families of one genre as print columns: a family that already has one is allowed again,
// one with sub-families gets a new one after the others; the other genre's columns are no longer
// allowed.
void ColonnesDeFamilles(TColonnesServiceImp& AImpression, const std::vector<TFamilleServiceLue>& AFamilles, bool AMatieres)
{
    // Withdraws by family number, whereas the loop below finds its columns by name.
    for (const TFamilleServiceLue& f : AFamilles)
        if (f.DeMatieres != AMatieres)
            for (TColonneServiceImp& c : AImpression)
                if (c.NumeroFamille == f.Numero)
                    c.Autorisee = false;
    // Taken once and then counted up: if the highest rank is 12, two new families get 13 and 14,
    // in the order of AFamilles.
    uint32_t libre = RangLibre(AImpression);
    for (const TFamilleServiceLue& f : AFamilles) {
        if (f.DeMatieres != AMatieres)
            continue;
        // The search is done afresh for each family, because the push_back below can move the
        // columns and leave an earlier pointer dangling.
        if (TColonneServiceImp* c = ChercherSP(AImpression, f.Nom)) {
            c->Autorisee = true;
        } else if (!f.SousFamilles.empty()) {
            TColonneServiceImp nouvelle;
            nouvelle.Nom = f.Nom;
            nouvelle.NumeroFamille = f.Numero;
            // A new family column is on offer but hidden, so it is not printed until Visible is
            // set.
            nouvelle.Visible = false;
            // "Sciences" becomes "Scien"; a name of five letters or fewer is kept whole.
            nouvelle.TitreCourt = f.Nom.left(5);
            nouvelle.TitreLong = f.Nom;
            nouvelle.Rang = libre++;
            AImpression.push_back(nouvelle);
        }
    }
}

// Takes away the permission but keeps the columns with their rank and visibility, so
// ColonnesDeFamilles can bring them back as they were.
void SansColonneDeFamille(TColonnesServiceImp& AImpression)
{
    for (TColonneServiceImp& c : AImpression)
        if (c.NumeroFamille != 0)
            c.Autorisee = false;
}

// The print widths and the choice's titles.
void TerminerColonnes(TColonnesServiceImp& AImpression, RS ARapport, bool AFeries)
{
    for (TColonneServiceImp& c : AImpression) {
        // Replaces whatever width the column had, including one read from the catalogue. A column
        // that is neither a family nor in the report's table keeps its own.
        if (c.NumeroFamille != 0)
            c.Largeur = 120;
        else if (const CSP n = ColonneSPDeNom(c.Nom, ARapport); n != CSP::Bidon)
            c.Largeur = LargeurImpressionSP(n, ARapport);
        PreparerTitresColonneService(c, AFeries, ARapport);
    }
}

} // namespace

// The order is that of the table, and PreparerColonnesServiceDiplome relies on it to number its
// ranks.
std::vector<TypeColonneSP> ColonnesDuRapportService(TypeRapportService ARapport)
{
    const TTableDuRapport t = TableDuRapport(ARapport);
    std::vector<TypeColonneSP> r;
    for (size_t i = 0; i < t.Nombre; ++i)
        r.push_back(t.Debut[i].Role);
    return r;
}

QString NomColonneSP(TypeColonneSP AColonne, TypeRapportService ARapport)
{
    const TColonneDuRapport* c = ColonneDuRapport(ARapport, AColonne);
    // A role the report lacks gives a null string, so callers that may ask for one have to expect
    // it.
    return c ? QString::fromLatin1(c->Nom) : QString();
}

// The reverse of NomColonneSP, within one report: "ColMatiereSP" is Matiere for the teachers but
// Bidon for the diplomas.
TypeColonneSP ColonneSPDeNom(const QString& ANom, TypeRapportService ARapport)
{
    const TTableDuRapport t = TableDuRapport(ARapport);
    for (size_t i = 0; i < t.Nombre; ++i)
        if (ANom.compare(QLatin1String(t.Debut[i].Nom), Qt::CaseInsensitive) == 0)
            return t.Debut[i].Role;
    return CSP::Bidon;
}

int32_t LargeurImpressionSP(TypeColonneSP AColonne, TypeRapportService ARapport)
{
    const TColonneDuRapport* c = ColonneDuRapport(ARapport, AColonne);
    // The fallback is the same 120 that TerminerColonnes gives to family columns.
    return c ? c->Largeur : 120;
}

int32_t TailleBandeService(TypeRapportService ARapport)
{
    switch (ARapport) {
    case RS::Enseignant: return 5;
    case RS::Diplome: return 4;
    case RS::Matiere:
    case RS::Salle: break;
    }
    return 0;
}

// In each of the four tables this role stands second, just after Famille, so its default rank is
// 2.
TypeColonneSP RoleRessourcePrincipale(TypeRapportService ARapport)
{
    switch (ARapport) {
    case RS::Diplome: return CSP::Diplome;
    case RS::Matiere: return CSP::Matiere;
    case RS::Salle: return CSP::Salle;
    case RS::Enseignant: break;
    }
    return CSP::Professeur;
}

TColonnesServiceImp ColonnesServiceParDefaut(TypeRapportService ARapport)
{
    TColonnesServiceImp c;
    const TTableDuRapport t = TableDuRapport(ARapport);
    for (size_t i = 0; i < t.Nombre; ++i) {
        TColonneServiceImp colonne;
        colonne.Nom = QString::fromLatin1(t.Debut[i].Nom);
        colonne.Visible = EstColonneDeTete(t.Debut[i].Role);
        // Ranks start at 1 because ColonnesImprimees takes 0 as not placed. Hidden columns get one
        // too, so showing them later is enough to print them at their place in the table.
        colonne.Rang = uint32_t(i + 1);
        colonne.Largeur = t.Debut[i].Largeur;
        TitresSP(colonne);
        c.push_back(colonne);
    }
    return c;
}

void PreparerTitresColonneService(TColonneServiceImp& AColonne, bool AJoursFeriesComptes, TypeRapportService ARapport)
{
    // The rooms' report keeps the title its taught duration already has, whatever the holiday
    // setting; other columns are left untouched in each report.
    if (ARapport == RS::Salle || ColonneSPDeNom(AColonne.Nom, ARapport) != CSP::DureeEnseignee)
        return;
    // With holidays counted apart, this column covers working days alone and is titled so;
    // otherwise it stands for the placed hours as a whole and both titles are the same.
    if (AJoursFeriesComptes) {
        AColonne.TitreCourt = TxtOuDefaut(u"SupColonSurOuvresC", QStringLiteral("Ouvrés"));
        AColonne.TitreLong = TxtOuDefaut(u"SupColonSurOuvresL", QStringLiteral("Sur jours ouvrés"));
    } else {
        AColonne.TitreCourt = AColonne.TitreLong = TxtOuDefaut(u"SupConstPlacés2", QStringLiteral("Placés"));
    }
}

bool ColonneObligatoireSP(const QString& ANom, bool AJoursFeriesComptes, TypeRapportService ARapport)
{
    // A name outside the report's table, such as an ordinary family name, maps to Bidon and falls
    // to the default. Type falls there too, which agrees with the preparations that leave it
    // removable.
    switch (ColonneSPDeNom(ANom, ARapport)) {
    case CSP::Famille:
    case CSP::Professeur:
    case CSP::Matiere:
    case CSP::Diplome:
    case CSP::Salle: return true;
    case CSP::DureeEnseignee: return ARapport != RS::Salle;
    case CSP::DureeSurFeries: return AJoursFeriesComptes;
    default: return false;
    }
}

void PreparerColonnesServiceEnseignant(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                       const ILectureServices& ALecture, TypeFamilleServiceProf AFamille)
{
    const bool feries = ALecture.JoursFeriesComptes();
    // The fixed columns ranked in the display's order.
    uint32_t rang = 0;
    // Numbers are used up only by columns that get a place: Famille, Professeur, Matiere, Diplome,
    // a hidden Type and DureeEnseignee in that order receive 1, 2, 3, 4, 0 and 5.
    for (const TColonneAffichageService& a : AAffichage) {
        const CSP n = ColonneSPDeNom(a.Nom);
        TColonneServiceImp* c = ChercherSP(AImpression, a.Nom);
        if (!c)
            continue;
        // The key columns and the taught duration take a number even when the display hides them,
        // because the next loop makes them visible.
        if ((n >= CSP::Famille && n <= CSP::Diplome) || n == CSP::DureeEnseignee)
            c->Rang = ++rang;
        else if (n == CSP::Type)
            c->Rang = a.Visible ? ++rang : 0;
        else if (n == CSP::DureeSurFeries && a.Visible && feries)
            c->Rang = ++rang;
    }
    // Attributes: the holiday column follows the holiday setting.
    for (TColonneServiceImp& c : AImpression) {
        const CSP n = RoleSP(c, RS::Enseignant);
        if (n == CSP::DureeSurFeries) {
            SuivreJoursFeries(c, feries);
        } else {
            // This allows the family columns as well for the moment. The family step further down
            // withdraws those not wanted, so it has to come after this loop.
            c.Autorisee = true;
            // The type stays as the user's column choice left it: he may remove it.
            if (n >= CSP::Famille && n <= CSP::DureeEnseignee && n != CSP::Type) {
                c.Visible = true;
                c.Supprimable = false;
            }
        }
    }
    // The two key columns in the display's level order.
    RangerClesSecondaires(AImpression, RS::Enseignant, CSP::Matiere, CSP::Diplome, ALecture.CleDeNiveau(2));
    // The other durations at their display ranks when shown.
    RangsAffiches(AImpression, AAffichage, RS::Enseignant,
                  {CSP::DureeNonPlaces, CSP::DureePonderee, CSP::DureeTotale, CSP::Apport, CSP::EcartApport});
    // One column a family of the genre chosen, the other genre's columns no longer allowed.
    if (AFamille == TypeFamilleServiceProf::SansFamille)
        SansColonneDeFamille(AImpression);
    else
        ColonnesDeFamilles(AImpression, ALecture.Familles(), AFamille == TypeFamilleServiceProf::AvecFamilleMatiere);
    // Comes after the family step so that columns just added also get their print width.
    TerminerColonnes(AImpression, RS::Enseignant, feries);
}

void PreparerColonnesServiceDiplome(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                    const ILectureServices& ALecture)
{
    const bool feries = ALecture.JoursFeriesComptes();
    // The report's own columns in number order, each asked of the display.
    uint32_t rang = 0;
    // Going through the table, not the display, makes the ranks independent of the display's
    // order: Famille 1, Diplome 2, Matiere 3, Professeur 4, then a shown Type 5 and DureeEnseignee
    // 6. RangerClesSecondaires may then swap 3 and 4.
    for (const CSP n : ColonnesDuRapportService(RS::Diplome)) {
        const QString nom = NomColonneSP(n, RS::Diplome);
        TColonneServiceImp* c = ChercherSP(AImpression, nom);
        if (!c)
            continue;
        const TColonneAffichageService* a = ColonneAffichee(AAffichage, nom);
        // A column the display does not have counts as hidden.
        const bool montree = a && a->Visible;
        // Rank 0 without advancing the counter, so the subject that follows still gets 3.
        if (n == CSP::Composante)
            c->Rang = 0;
        else if (n == CSP::Famille || n == CSP::Diplome || n == CSP::Matiere || n == CSP::Professeur ||
                 n == CSP::DureeEnseignee)
            c->Rang = ++rang;
        else if (n == CSP::Type)
            c->Rang = montree ? ++rang : 0;
        else if (n == CSP::DureeSurFeries && montree && feries)
            c->Rang = ++rang;
    }
    // The part is never printed; the key columns, the type and the taught duration always are.
    for (TColonneServiceImp& c : AImpression) {
        const CSP n = RoleSP(c, RS::Diplome);
        // Tested first, because the last branch would allow the part again.
        if (n == CSP::Composante) {
            c.Autorisee = c.Visible = false;
        } else if (n == CSP::DureeSurFeries) {
            SuivreJoursFeries(c, feries);
        } else {
            // Family columns pass here too and are allowed until the family step below decides on
            // them.
            c.Autorisee = true;
            // The type stays as the user's column choice left it: he may remove it.
            if (EstColonneDeTete(n) && n != CSP::Type) {
                c.Visible = true;
                c.Supprimable = false;
            }
        }
    }
    RangerClesSecondaires(AImpression, RS::Diplome, CSP::Professeur, CSP::Matiere, ALecture.CleDeNiveau(2));
    RangsAffiches(AImpression, AAffichage, RS::Diplome, {CSP::DureeNonPlaces, CSP::DureeTotale});
    // The subject families as columns, when the base has any.
    const std::vector<TFamilleServiceLue> familles = ALecture.Familles();
    // With no subject family, the other branch withdraws the family columns whichever family they
    // belong to.
    if (std::any_of(familles.begin(), familles.end(), [](const TFamilleServiceLue& F) { return F.DeMatieres; }))
        ColonnesDeFamilles(AImpression, familles, true);
    else
        SansColonneDeFamille(AImpression);
    TerminerColonnes(AImpression, RS::Diplome, feries);
}

void PreparerColonnesServiceMatiere(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                    const ILectureServices& ALecture)
{
    const bool feries = ALecture.JoursFeriesComptes();
    const bool matiere = ALecture.AfficherMatierePourServices();
    for (TColonneServiceImp& c : AImpression) {
        switch (RoleSP(c, RS::Matiere)) {
        case CSP::Matiere: {
            // The subject column follows the user's setting; chosen, it can no longer be removed.
            const bool etaitAutorisee = c.Autorisee;
            c.Autorisee = matiere;
            // Uses the permission from before this run: a column allowed just now stays hidden,
            // and a later run that finds it already allowed shows it.
            c.Visible = etaitAutorisee && matiere;
            if (c.Supprimable)
                c.Supprimable = !matiere;
            break;
        }
        // These are merely allowed; whether they are shown stays as the user's choice left it.
        case CSP::Type:
        case CSP::DureeNonPlaces:
        case CSP::DureePonderee:
        case CSP::DureeTotale: c.Autorisee = true; break;
        case CSP::DureeSurFeries: SuivreJoursFeries(c, feries); break;
        case CSP::Famille:
        case CSP::Professeur:
        case CSP::Diplome:
        case CSP::DureeEnseignee:
            c.Autorisee = c.Visible = true;
            c.Supprimable = false;
            break;
        // Family columns arrive here as Bidon and keep their flags, since this report has no
        // family step.
        default: break;
        }
    }
    // The teacher first when the display shows it before the diploma.
    const uint32_t rangEnseignant = RangAfficheSP(AAffichage, NomColonneSP(CSP::Professeur, RS::Matiere));
    const uint32_t rangDiplome = RangAfficheSP(AAffichage, NomColonneSP(CSP::Diplome, RS::Matiere));
    // Equal ranks put the diploma first, as when the display shows neither column and both are 0.
    RangerClesSecondaires(AImpression, RS::Matiere, CSP::Professeur, CSP::Diplome,
                          rangEnseignant < rangDiplome ? CSP::Professeur : CSP::Diplome);
    // Without holidays the durations keep the ranks they already have in the list.
    if (feries) {
        // The holiday column just after the taught duration, then the other durations shown.
        TColonneServiceImp* enseignee = ChercherSP(AImpression, NomColonneSP(CSP::DureeEnseignee, RS::Matiere));
        uint32_t rang = enseignee ? enseignee->Rang : 0;
        // With the taught duration at 6 and the unplaced one hidden, the holiday column gets 7,
        // the weighted 8 and the total 9. The hidden column keeps its old rank, which does not
        // matter because ColonnesImprimees leaves it out.
        for (const CSP n : {CSP::DureeSurFeries, CSP::DureeNonPlaces, CSP::DureePonderee, CSP::DureeTotale})
            if (TColonneServiceImp* c = ChercherSP(AImpression, NomColonneSP(n, RS::Matiere));
                c && (n == CSP::DureeSurFeries || (c->Autorisee && c->Visible)))
                c->Rang = ++rang;
    }
    TerminerColonnes(AImpression, RS::Matiere, feries);
}

void PreparerColonnesServiceSalle(TColonnesServiceImp& AImpression)
{
    for (TColonneServiceImp& c : AImpression) {
        const CSP n = RoleSP(c, RS::Salle);
        // A key column that is not allowed is left alone, not forced into view. The taught
        // duration is absent from the test and stays removable, in line with ColonneObligatoireSP,
        // which exempts it for the rooms. Ranks, widths and titles are not touched here.
        if (c.Autorisee && (n == CSP::Famille || n == CSP::Salle || n == CSP::Matiere || n == CSP::Professeur ||
                            n == CSP::Diplome)) {
            c.Visible = true;
            c.Supprimable = false;
        }
    }
}

// Gives other files the local helper's answer, where 0 means hidden or unknown to the display.
uint32_t RangAfficheService(const TColonnesAffichageService& AAffichage, const QString& ANom)
{
    return RangAfficheSP(AAffichage, ANom);
}

// The pointers refer to the caller's list, so the result is usable only while that list exists and
// no column is added or removed.
std::vector<const TColonneServiceImp*> ColonnesImprimees(const TColonnesServiceImp& AImpression)
{
    std::vector<const TColonneServiceImp*> r;
    for (const TColonneServiceImp& c : AImpression)
        if (c.Autorisee && c.Visible && c.Rang > 0)
            r.push_back(&c);
    // The stable sort keeps columns of equal rank in list order, so the printed order does not
    // vary between runs.
    std::stable_sort(r.begin(), r.end(), [](const TColonneServiceImp* A, const TColonneServiceImp* B) { return A->Rang < B->Rang; });
    return r;
}

// Null when no column bears the name; as with ChercherSP, the pointer is lost once the list is
// resized.
const TColonneServiceImp* ColonneService(const TColonnesServiceImp& AImpression, const QString& ANom)
{
    for (const TColonneServiceImp& c : AImpression)
        if (c.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace orv
