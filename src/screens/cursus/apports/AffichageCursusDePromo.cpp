/*
 * Builds and keeps the sorted table of the cursus that a selection of resources follows: a heading
 * for each cursus, calendar and period, with subject rows and choice-label rows under it.
 * Initialiser fills it through TConstruction, which looks a row up by its key and either merges
 * the resource into it or creates it. FLignes owns the rows, while FOrdre, FSelection, the hashes
 * and the Entete pointers merely point at them, so removing a row means dropping those pointers
 * too. Trier rebuilds FOrdre from the visible rows after a change, and line numbers are positions
 * in FOrdre counted from 1.
 */
#include "screens/cursus/apports/AffichageCursusDePromo.h"

#include "data/lignes/CleTriTexte.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ParametresListes.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/textes/TextesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "users/parametres/ChampsTri.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

namespace {

using CT = TypeParamChampTri;
using TApportPromo = TypeAffichageCursusDePromo::TypeApportTypologie;
// Stands between the parts of a row key. Without it cursus 1 with calendar 23 and cursus 12 with
// calendar 3 would both begin with "123" and share a heading.
constexpr QChar SeparateurCle(0x1F);

// Keeps the vector ascending and without duplicates: {3, 7} given 5 becomes {3, 5, 7}, and given 7
// stays as it is. The binary search on links and the comparison in EstToutesLesRessources depend
// on that order.
void AjouterDansEnsembleApports(std::vector<uint32_t>& AEnsemble, uint32_t AValeur)
{
    const auto it = std::lower_bound(AEnsemble.begin(), AEnsemble.end(), AValeur);
    if (it == AEnsemble.end() || *it != AValeur)
        AEnsemble.insert(it, AValeur);
}

// Compares instead of subtracting, so no difference can overflow.
int32_t ComparerEntiersApports(int64_t A, int64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// The keys are made for byte comparison. Its result may be any negative or positive number, and is
// brought back to -1, 0 or 1.
int32_t ComparerCles(const QByteArray& A, const QByteArray& B)
{
    const int r = A.compare(B);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// This text also enters the key of choice labels, so two ECTS values that print alike in the
// user's number format share a label row.
QString TexteECTSApports(double AECTS)
{
    return FloatToStr(static_cast<long double>(AECTS), FormatNombresUtilisateur());
}

// The identity of a heading. Subject and label keys start with the same three numbers, and Ajouter
// uses them to find the heading of a row.
QString CleEntete(uint32_t ACursus, uint32_t ACalendrier, uint32_t APeriode)
{
    return QString::number(ACursus) + SeparateurCle + QString::number(ACalendrier) + SeparateurCle
           + QString::number(APeriode);
}

} // namespace

// ---- the record's lookups

const TypeAffichageCursusDePromo::TypeApportTypologie* TypeAffichageCursusDePromo::ApportDeType(uint32_t ATypologie) const
{
    // The search runs to the end, so if two contributions had the same typology the last one would
    // count. The pointer leads into Apports and holds until that vector changes.
    const TypeApportTypologie* trouve = nullptr;
    for (const TypeApportTypologie& a : Apports)
        if (a.Typologie == ATypologie)
            trouve = &a;
    return trouve;
}

QString TypeAffichageCursusDePromo::ApportDeTypeEnTexte(uint32_t ATypologie) const
{
    const TypeApportTypologie* a = ApportDeType(ATypologie);
    return a ? a->Apport : QString();
}

int32_t TypeAffichageCursusDePromo::ValeurApportDeType(uint32_t ATypologie) const
{
    const TypeApportTypologie* a = ApportDeType(ATypologie);
    // A missing contribution and one of value 0 both give 0, which is why the table's questions
    // about a typology test for a value above zero.
    return a ? a->ValeurApport : 0;
}

bool TypeAffichageCursusDePromo::EstCocheVerteDeType(uint32_t ATypologie) const
{
    const TypeApportTypologie* a = ApportDeType(ATypologie);
    return a && a->EstCocheVerte;
}

bool TypeAffichageCursusDePromo::EstCocheGriseDeType(uint32_t ATypologie) const
{
    const TypeApportTypologie* a = ApportDeType(ATypologie);
    return a && a->EstCocheGrise;
}

// The typologies come out ascending and each once, whatever the order of Apports.
std::vector<uint32_t> TypeAffichageCursusDePromo::TypesPresents() const
{
    std::vector<uint32_t> types;
    for (const TypeApportTypologie& a : Apports)
        AjouterDansEnsembleApports(types, a.Typologie);
    return types;
}

// ---- rows with their sort keys

struct TAffichageCursusDePromo::TLigne : TypeAffichageCursusDePromo
{
    // Creation order: the last tie-break, so that the order never depends on the sort's whims.
    uint64_t Ordre = 0;
    // Computed once, when Ajouter takes the row. A change to one of these texts afterwards would
    // not move the row unless CalculerCles ran again.
    QByteArray CleCursusEtPeriode, CleCode, CleNom, CleLibelleLong, CleLibelle, CleNomAffiche;
    // The heading of the row's cursus, calendar and period; null for a heading or when none.
    TLigne* Entete = nullptr;

    void CalculerCles()
    {
        CleCursusEtPeriode = CleTriTexte(CursusEtPeriode);
        CleCode = CleTriTexte(CodeMatiere);
        CleNom = CleTriTexte(NomMatiere);
        CleLibelleLong = CleTriTexte(LibelleLongMatiere);
        CleLibelle = CleTriTexte(LibelleMatiereCursus);
        CleNomAffiche = CleTriTexte(NomEtCouleurMatiere.Nom);
    }
};

// One filling of rows: reads the base and merges rows through the table's hashes.
class TAffichageCursusDePromo::TConstruction
{
public:
    explicit TConstruction(TAffichageCursusDePromo& ATable) : T(ATable), B(ATable.C.Base) {}

    // The heading of the resource's link to a cursus: made, or given the resource.
    void AjouterEntete(uint32_t ARessource, uint32_t ARessourceCursus, const TypeRessourceCursus& ALien)
    {
        const QString cle = CleEntete(ALien.NumeroCursus, ALien.NumeroCalendrier, ALien.PeriodeCalendrier);
        if (const auto it = T.FEntetes.find(cle); it != T.FEntetes.end()) {
            AjouterDansEnsembleApports(it->second->NumerosRessources, ARessource);
            AjouterDansEnsembleApports(it->second->NumerosRessourceCursus, ARessourceCursus);
            // Computed again after each merge, since one more resource can complete the set: for a
            // selection of 3 and 7, a heading holding {3} answers false, and true once 7 has
            // joined.
            it->second->EstDansToutesRessourcesSelectionnees = T.EstToutesLesRessources(it->second->NumerosRessources);
            return;
        }
        auto L = FairePossede<TLigne>();
        // Level 1 is a heading and level 2 a row under it; visibility, sorting and folding all
        // test this number.
        L->NiveauCumul = 1;
        L->Periode = ALien.PeriodeCalendrier;
        L->NumeroCursus = ALien.NumeroCursus;
        L->NumeroCalendrier = ALien.NumeroCalendrier;
        L->NumerosRessources = {ARessource};
        L->NumerosRessourceCursus = {ARessourceCursus};
        L->EstDansToutesRessourcesSelectionnees = T.EstToutesLesRessources(L->NumerosRessources);
        // Every heading starts in the state given to Initialiser; later folding changes the
        // heading itself.
        L->EstDeploye = T.FListeEstDeployee;
        L->EstLigneCumulCursusPeriode = true;
        L->CursusEtPeriode = TStrRessourceCursus::StrNomCursusEtPeriode(T.C, ARessourceCursus);
        // Registered before the move, which empties L. The row stays at the same address, because
        // FLignes holds pointers and not the rows themselves.
        T.FEntetes.emplace(cle, L.get());
        Ajouter(std::move(L));
    }

    // The subject row of a resource-cursus link and a subject of its cursus; the row made or
    // merged. Answers the row, null when the link or the subject cannot be read.
    TLigne* AjouterMatiere(uint32_t ARessourceCursus, uint32_t AMatiereCursus)
    {
        TypeRessourceCursus lien;
        TypeMatiereCursus entree;
        if (!B.XiRessourceCursus()->TryGet(ARessourceCursus, lien) || !B.XiMatiereCursus()->TryGet(AMatiereCursus, entree))
            return nullptr;
        // The subject's entry number follows the heading's key, so one subject of a cursus
        // followed in two periods has a row under each heading.
        const QString cle = CleEntete(lien.NumeroCursus, lien.NumeroCalendrier, lien.PeriodeCalendrier) + SeparateurCle
                            + QString::number(AMatiereCursus);
        TXiPersonnalisationCursus* perso = B.XiPersonnalisationCursus();
        if (const auto it = T.FMatieres.find(cle); it != T.FMatieres.end()) {
            TLigne& L = *it->second;
            // A link already counted leaves the row as it is, so a pair met twice does not alter
            // the ticks.
            if (std::binary_search(L.NumerosRessourceCursus.begin(), L.NumerosRessourceCursus.end(), ARessourceCursus))
                return &L;
            AjouterDansEnsembleApports(L.NumerosRessources, lien.NumeroRessource);
            AjouterDansEnsembleApports(L.NumerosRessourceCursus, ARessourceCursus);
            L.EstDansToutesRessourcesSelectionnees = T.EstToutesLesRessources(L.NumerosRessources);
            // Green means that all links merged so far take the contribution, grey that some do
            // and some do not. Links answering yes, no, yes go green, grey, grey; no then yes
            // gives grey; no throughout leaves neither. The two ticks are never set together.
            for (TApportPromo& a : L.Apports) {
                // A personalisation article for this link and contribution means that it is taken;
                // 0 means that it is not.
                const bool prend = perso->NumeroArticleDeRessourceCursusEtApportCursus(ARessourceCursus, a.NumeroApportCursus) != 0;
                if (a.EstCocheVerte && !prend) {
                    a.EstCocheVerte = false;
                    a.EstCocheGrise = true;
                } else if (!a.EstCocheVerte && prend)
                    a.EstCocheGrise = true;
            }
            return &L;
        }
        auto L = FairePossede<TLigne>();
        L->NiveauCumul = 2;
        L->NumerosRessources = {lien.NumeroRessource};
        L->NumerosRessourceCursus = {ARessourceCursus};
        L->NumeroCursus = lien.NumeroCursus;
        L->NumeroCalendrier = lien.NumeroCalendrier;
        L->Periode = lien.PeriodeCalendrier;
        L->ParamsAffMatiere = LireChampsLibelleAffichage(T.C.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                                         TypeGenreAffichage::GA_Liste);
        TypeMatiere m;
        // When the subject cannot be read, the row is still made, with its names left empty.
        if (B.XiMatiere()->TryGet(entree.NumeroMatiere, m)) {
            // Without the display queries the plain label serves as the displayed name.
            L->NomEtCouleurMatiere.Nom = B.RequetesVisuMatiere()
                                             ? B.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
                                                   entree.NumeroMatiere, L->ParamsAffMatiere, QStringLiteral(" - "))
                                             : m.Libelle;
            L->NomEtCouleurMatiere.Couleur = m.CouleurMatiere;
            L->NomMatiere = m.Libelle;
            L->CodeMatiere = m.CodeMatiere;
            L->LibelleLongMatiere = m.NomComplet;
        }
        L->NumeroMatiere = entree.NumeroMatiere;
        L->NumeroMatiereCursus = AMatiereCursus;
        L->CursusEtPeriode = TStrRessourceCursus::StrNomCursusEtPeriode(T.C, ARessourceCursus);
        L->Nature = TStrMatiereCursus::StrNatureDuMatiereCursus(T.C, AMatiereCursus);
        L->NatureApport = entree.Nature;
        L->NumeroLibelle = entree.NumeroLibelle;
        L->ECTS = TexteECTSApports(entree.ECTS);
        L->EstDansToutesRessourcesSelectionnees = T.EstToutesLesRessources(L->NumerosRessources);
        // LigneLibelle makes the label row before the subject is added. If the label cannot be
        // read, the subject is not marked as a choice and sorts among the ordinary ones.
        if (entree.NumeroLibelle != 0)
            if (const TLigne* libelle = LigneLibelle(ARessourceCursus, lien, entree.NumeroLibelle)) {
                L->EstMatiereAuChoix = true;
                // Taken from the label row, so that both rows get the same CleLibelle; Comparer
                // relies on this to keep the subject under its label, even when two labels differ
                // only by case.
                L->LibelleMatiereCursus = libelle->LibelleMatiereCursus;
            }
        for (const uint32_t a : B.XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(AMatiereCursus)) {
            TypeApportCursus apport;
            if (!B.XiApportCursus()->TryGet(a, apport))
                continue;
            TApportPromo t;
            t.NumeroApportCursus = a;
            // The quota is in hundredths of an hour and goes through minutes to become text: 150
            // gives 90 minutes. ValeurApport keeps the unconverted number for the tests on
            // typologies.
            t.Apport = TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(apport.QuotiteMatiere));
            t.ValeurApport = apport.QuotiteMatiere;
            t.Typologie = apport.NumeroType;
            // The new row has a single link, so a contribution is either green or unticked here;
            // grey appears when further links are merged.
            t.EstCocheVerte = perso->NumeroArticleDeRessourceCursusEtApportCursus(ARessourceCursus, a) != 0;
            L->Apports.push_back(std::move(t));
        }
        // Kept before the move, because L is empty once Ajouter has taken the row.
        TLigne* ligne = L.get();
        T.FMatieres.emplace(cle, ligne);
        Ajouter(std::move(L));
        return ligne;
    }

private:
    // The label row of a choice label under the link's heading, made when needed; null when the
    // label cannot be read. Label rows are kept apart by cursus: two cursus of one period that
    // use the same label text each show the label above their own subjects.
    const TLigne* LigneLibelle(uint32_t ARessourceCursus, const TypeRessourceCursus& ALien, uint32_t ALibelle)
    {
        TypeLibelleMatiereCursus libelle;
        if (!B.XiLibelleMatiereCursus()->TryGet(ALibelle, libelle))
            return nullptr;
        const QString ects = TexteECTSApports(libelle.ECTS);
        // The case is folded and the ECTS text added: "Option" and "OPTION" with equal ECTS under
        // one heading share a row, which keeps the spelling met first, while different ECTS give
        // two rows.
        const QString cle = CleEntete(ALien.NumeroCursus, ALien.NumeroCalendrier, ALien.PeriodeCalendrier) + SeparateurCle
                            + libelle.Libelle.toCaseFolded() + SeparateurCle + ects;
        if (const auto it = T.FLibelles.find(cle); it != T.FLibelles.end())
            return it->second;
        auto L = FairePossede<TLigne>();
        L->NiveauCumul = 2;
        L->NumerosRessources = {ALien.NumeroRessource};
        L->NumerosRessourceCursus = {ARessourceCursus};
        L->NumeroCursus = ALien.NumeroCursus;
        L->NumeroCalendrier = ALien.NumeroCalendrier;
        L->LibelleMatiereCursus = libelle.Libelle;
        L->NomEtCouleurMatiere.Nom = libelle.Libelle;
        L->NumeroLibelle = ALibelle;
        L->Periode = ALien.PeriodeCalendrier;
        L->CursusEtPeriode = TStrRessourceCursus::StrNomCursusEtPeriode(T.C, ARessourceCursus);
        L->NatureApport = TypeNatureApport::NA_AuChoix;
        L->ECTS = ects;
        L->EstLigneLibelleAuChoix = true;
        const TLigne* ligne = L.get();
        T.FLibelles.emplace(cle, L.get());
        Ajouter(std::move(L));
        return ligne;
    }

    // Takes ownership of a finished row. Its texts must be set by now, since the sort keys are
    // computed from them here.
    void Ajouter(Possede<TLigne> L)
    {
        L->Ordre = T.FProchainOrdre++;
        L->CalculerCles();
        // The heading must already be in FEntetes. A row that finds none keeps a null Entete, and
        // EstVisible then shows it whatever is folded.
        if (L->NiveauCumul == 2)
            if (const auto it = T.FEntetes.find(CleEntete(L->NumeroCursus, L->NumeroCalendrier, L->Periode));
                it != T.FEntetes.end())
                L->Entete = it->second;
        T.FLignes.push_back(std::move(L));
    }

    TAffichageCursusDePromo& T;
    TBaseXiOV& B;
};

// ---- the table

TAffichageCursusDePromo::TAffichageCursusDePromo(const TContexteCursus& AContexte)
    : C(AContexte), FNoms(FairePossede<TNomsRessources>(AContexte.Base, AContexte.Parametres))
{
}

// Defined after TLigne is complete, because destroying the owned rows needs the full type.
TAffichageCursusDePromo::~TAffichageCursusDePromo() = default;

// Both vectors must be ascending and without duplicates, as AjouterDansEnsembleApports and
// Initialiser leave them. A selection given as 7, 3, 7 is held as {3, 7} and equals a row's {3,
// 7}.
bool TAffichageCursusDePromo::EstToutesLesRessources(const std::vector<uint32_t>& ARessources) const
{
    // Compared as sets: the classes list publishes its selection in its own order.
    return ARessources == FPromosTriees;
}

// Joins the names in the order of the resource numbers. It runs after the filling, because a
// heading can gain resources until the last link is read.
void TAffichageCursusDePromo::CalculerRessources(T& AEntete) const
{
    QStringList noms;
    for (const uint32_t r : AEntete.NumerosRessources)
        noms << FNoms->NomRessource(r, true, TypeGenreAffichage::GA_Liste);
    AEntete.Ressources = noms.join(QStringLiteral(", "));
}

void TAffichageCursusDePromo::Initialiser(bool AListeEstDeployee, const std::vector<uint32_t>& ATabPromo)
{
    // The lists of plain pointers are emptied before the rows they point at. The previous
    // selection does not survive a new filling.
    FSelection.clear();
    FOrdre.clear();
    FLignes.clear();
    FEntetes.clear();
    FMatieres.clear();
    FLibelles.clear();
    // Read once for each filling, so a change of the user's sort takes effect at the next call and
    // not in the sorts between.
    FParamChampTri = ChampTriMatiere(C.Parametres.ChampsTri(), TypeGenreAffichage::GA_Liste);
    FListeEstDeployee = AListeEstDeployee;
    FPromosSelectionnees = ATabPromo;
    // Sorted and stripped of duplicates before any row is made, because each new or merged row
    // compares its resources with it. FPromosSelectionnees keeps the caller's order.
    FPromosTriees = ATabPromo;
    std::sort(FPromosTriees.begin(), FPromosTriees.end());
    FPromosTriees.erase(std::unique(FPromosTriees.begin(), FPromosTriees.end()), FPromosTriees.end());
    FNumeroCalendrier = 0;
    TBaseXiOV& B = C.Base;
    {
        TConstruction construction(*this);
        // A resource listed twice adds nothing the second time, since the sets and the subject
        // rows ignore links they already hold.
        for (const uint32_t ressource : ATabPromo) {
            TypeRessource r;
            if (!B.XiRessource()->TryGet(ressource, r))
                continue;
            // Takes the first calendar that is not 0; it is put back to 0 below when the resources
            // do not share one calendar.
            if (FNumeroCalendrier == 0)
                FNumeroCalendrier = r.NumeroCalendrier;
            for (const uint32_t rc : B.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(ressource)) {
                TypeRessourceCursus lien;
                if (!B.XiRessourceCursus()->TryGet(rc, lien))
                    continue;
                // The heading comes before its subjects, so that Ajouter can attach them to it.
                construction.AjouterEntete(ressource, rc, lien);
                for (const uint32_t e : B.RequetesCursus()->NumerosMatiereCursusDeRessourceCursus(rc))
                    (void)construction.AjouterMatiere(rc, e);
            }
        }
    }
    for (const auto& [cle, entete] : FEntetes)
        CalculerRessources(*entete);
    FMemeCalendrier = B.RequetesClasses()->LesRessourcesOntLeMemeCalendrier(ATabPromo);
    if (!FMemeCalendrier)
        FNumeroCalendrier = 0;
    Trier();
}

// A heading is always visible, and so is a row without heading; the others follow the folded state
// of their heading.
bool TAffichageCursusDePromo::EstVisible(const TLigne& L) const
{
    return L.NiveauCumul == 1 || !L.Entete || L.Entete->EstDeploye;
}

// Folded rows leave FOrdre but stay in FLignes with their ticks, so unfolding needs no reading of
// the base.
void TAffichageCursusDePromo::Trier()
{
    FOrdre.clear();
    for (const Possede<TLigne>& L : FLignes)
        if (EstVisible(*L))
            FOrdre.push_back(L.get());
    std::sort(FOrdre.begin(), FOrdre.end(), [this](const TLigne* A, const TLigne* B) { return Comparer(*A, *B) < 0; });
}

// Compares in stages: the heading first (period, text, cursus, calendar), then the level, which
// puts the heading above its rows, then the user's field inside the heading and, last, the
// tie-breaks.
int32_t TAffichageCursusDePromo::Comparer(const TLigne& A, const TLigne& B) const
{
    int32_t r = ComparerEntiersApports(A.Periode, B.Periode);
    if (r == 0)
        r = ComparerCles(A.CleCursusEtPeriode, B.CleCursusEtPeriode);
    // Two cursus shown alike keep their rows under their own heading.
    if (r == 0)
        r = ComparerEntiersApports(A.NumeroCursus, B.NumeroCursus);
    if (r == 0)
        r = ComparerEntiersApports(A.NumeroCalendrier, B.NumeroCalendrier);
    if (r == 0)
        r = ComparerEntiersApports(A.NiveauCumul, B.NiveauCumul);
    // Headings are settled here, as are rows of different headings. From this point both are level
    // 2 rows with the same heading numbers.
    if (r != 0 || A.NiveauCumul == 1)
        return r != 0 ? r : ComparerEntiersApports(int64_t(A.Ordre), int64_t(B.Ordre));

    // A label row and the subjects under it form a group that must stay together whatever the sort
    // field.
    const bool groupeA = A.EstMatiereAuChoix || A.EstLigneLibelleAuChoix;
    const bool groupeB = B.EstMatiereAuChoix || B.EstLigneLibelleAuChoix;
    switch (FParamChampTri) {
    case CT::CT_Couleur:
    case CT::CT_Code: {
        const auto parChamp = [&] {
            return FParamChampTri == CT::CT_Code
                       ? ComparerCles(A.CleCode, B.CleCode)
                       : ComparerEntiersApports(A.NomEtCouleurMatiere.Couleur, B.NomEtCouleurMatiere.Couleur);
        };
        // By code or colour, ordinary subjects come first and groups after them. In a group the
        // label row leads and its subjects follow by the field: codes B and A, then a label
        // "Option" over a subject of code C, give A, B, Option, C.
        if (!groupeA && !groupeB)
            r = parChamp();
        else if (groupeA != groupeB)
            r = groupeA ? 1 : -1;
        else {
            r = ComparerCles(A.CleLibelle, B.CleLibelle);
            if (r == 0 && A.EstLigneLibelleAuChoix != B.EstLigneLibelleAuChoix)
                r = A.EstLigneLibelleAuChoix ? -1 : 1;
            else if (r == 0 && A.EstMatiereAuChoix && B.EstMatiereAuChoix)
                r = parChamp();
        }
        break;
    }
    case CT::CT_LibelleLong:
    case CT::CT_Nom: {
        const bool parNom = FParamChampTri == CT::CT_Nom;
        // By name, a group takes its place among the ordinary subjects through its label's text.
        // Subjects "Algèbre" and "Physique" and a label "Langues" over "Anglais" give Algèbre,
        // Langues, Anglais, Physique.
        const QByteArray& cleA = groupeA ? A.CleLibelle : (parNom ? A.CleNom : A.CleLibelleLong);
        const QByteArray& cleB = groupeB ? B.CleLibelle : (parNom ? B.CleNom : B.CleLibelleLong);
        // The label and its subjects have equal keys here, so this decides before the tie-breaks.
        // Otherwise the displayed names could put "Anglais" above its own label "Langues".
        if (A.EstMatiereAuChoix && B.EstLigneLibelleAuChoix && A.CleLibelle == B.CleLibelle)
            return 1;
        if (A.EstLigneLibelleAuChoix && B.EstMatiereAuChoix && A.CleLibelle == B.CleLibelle)
            return -1;
        r = ComparerCles(cleA, cleB);
        break;
    }
    default:
        break;
    }
    if (r != 0)
        return r;
    // On a tie, compulsory subjects come before those of any other nature.
    r = ComparerEntiersApports(A.NatureApport == TypeNatureApport::NA_Obligatoire ? 0 : 1,
                               B.NatureApport == TypeNatureApport::NA_Obligatoire ? 0 : 1);
    // For CT_Nom, ordinary subjects have already been compared by this key, and the subjects of
    // one label go straight to their displayed name.
    if (r == 0 && FParamChampTri != CT::CT_Nom)
        r = ComparerCles(A.CleNom, B.CleNom);
    if (r == 0)
        r = ComparerCles(A.CleNomAffiche, B.CleNomAffiche);
    if (r == 0)
        r = ComparerEntiersApports(A.NumeroMatiere, B.NumeroMatiere);
    if (r == 0)
        r = ComparerEntiersApports(int64_t(A.Ordre), int64_t(B.Ordre));
    return r;
}

const TypeAffichageCursusDePromo* TAffichageCursusDePromo::GetElementDeLigne(int32_t ANumeroLigne) const
{
    // Lines count from 1, so 0 and a number past the last visible row give null. The pointer holds
    // until that row is rebuilt or the table is filled again.
    if (ANumeroLigne < 1 || ANumeroLigne > int32_t(FOrdre.size()))
        return nullptr;
    return FOrdre[size_t(ANumeroLigne - 1)];
}

QString TAffichageCursusDePromo::GetHint(int32_t ALigne) const
{
    const T* L = GetElementDeLigne(ALigne);
    // The resources are named just for a heading that does not cover the whole selection, where
    // the user needs to know whom it concerns.
    if (!L || !L->EstLigneCumulCursusPeriode || L->EstDansToutesRessourcesSelectionnees)
        return {};
    return L->Ressources;
}

// The ranks of the rows below change with the call: folding a heading at rank 1 with three rows
// brings the next heading from rank 5 to rank 2. A rank or a subject row that cannot fold is
// ignored.
void TAffichageCursusDePromo::PloyerOuDeployerLElementDeRang(int32_t ARang)
{
    if (ARang < 1 || ARang > int32_t(FOrdre.size()))
        return;
    TLigne* L = FOrdre[size_t(ARang - 1)];
    if (L->NiveauCumul != 1)
        return;
    L->EstDeploye = !L->EstDeploye;
    Trier();
}

void TAffichageCursusDePromo::ToutDeployer(bool AEstDeploye)
{
    for (const Possede<TLigne>& L : FLignes)
        if (L->NiveauCumul == 1)
            L->EstDeploye = AEstDeploye;
    // Sorted once, after all headings have changed.
    Trier();
}

// Reads the selected subjects again from the base: each row is removed, then rebuilt from its
// links by the same path as the first filling, and selected again. Headings and other rows stay in
// place.
void TAffichageCursusDePromo::MettreAJourAffichageSelection()
{
    if (FSelection.empty())
        return;
    // A copy, because the loop removes rows from FSelection while it runs.
    std::vector<TLigne*> selection = FSelection;
    std::sort(selection.begin(), selection.end(), [this](const TLigne* A, const TLigne* B) { return Comparer(*A, *B) < 0; });
    std::vector<TLigne*> refaites;
    TConstruction construction(*this);
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        TLigne* L = *it;
        if (!L->EstLigneMatiere())
            continue;
        // Both are copied out of the row now, since the row is destroyed a few steps further on.
        const std::vector<uint32_t> liens = L->NumerosRessourceCursus;
        const uint32_t entree = L->NumeroMatiereCursus;
        // The key must go before the rebuilding, or AjouterMatiere would find it and merge into a
        // destroyed row. The row does not hold its key, hence the search by pointer.
        for (auto m = FMatieres.begin(); m != FMatieres.end(); ++m)
            if (m->second == L) {
                FMatieres.erase(m);
                break;
            }
        FSelection.erase(std::remove(FSelection.begin(), FSelection.end(), L), FSelection.end());
        FLignes.erase(std::find_if(FLignes.begin(), FLignes.end(), [L](const Possede<TLigne>& P) { return P.get() == L; }));
        // A subject that is gone from the base loses its row and gets no new one.
        if (!C.Base.XiMatiereCursus()->Existe(entree))
            continue;
        // The first link makes the new row and the next ones merge into it, which works the ticks
        // out afresh: two links of which one takes the contribution give grey. All links answer
        // the same row, so it is noted once.
        for (const uint32_t lien : liens)
            if (TLigne* nouvelle = construction.AjouterMatiere(lien, entree);
                nouvelle && std::find(refaites.begin(), refaites.end(), nouvelle) == refaites.end())
                refaites.push_back(nouvelle);
    }
    FSelection.insert(FSelection.end(), refaites.begin(), refaites.end());
    // FOrdre still points at the destroyed rows until this call, so nothing before it in this
    // method may read the displayed order.
    Trier();
}

int32_t TAffichageCursusDePromo::NombreMatieresCursus() const
{
    // Counts over FLignes, so subjects under a folded heading are included.
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const Possede<TLigne>& L) { return L->EstLigneMatiere(); }));
}

bool TAffichageCursusDePromo::ContientDesElementsDeType(uint32_t ANumeroType) const
{
    for (const Possede<TLigne>& L : FLignes)
        if (L->EstLigneMatiere() && L->ValeurApportDeType(ANumeroType) > 0)
            return true;
    return false;
}

// Subjects without a value for this typology are ignored and a grey tick counts as not ticked. The
// answer is also true when no subject has such a value, which ContientDesElementsDeType tells
// apart.
bool TAffichageCursusDePromo::TousLesElementsDeTypeSontCoches(uint32_t ANumeroType) const
{
    for (const Possede<TLigne>& L : FLignes)
        if (L->EstLigneMatiere() && L->ValeurApportDeType(ANumeroType) > 0 && !L->EstCocheVerteDeType(ANumeroType))
            return false;
    return true;
}

// One grey tick is enough to answer false. A table with a partly taken contribution is therefore
// neither all ticked nor all unticked.
bool TAffichageCursusDePromo::TousLesElementsDeTypeSontDecoches(uint32_t ANumeroType) const
{
    for (const Possede<TLigne>& L : FLignes)
        if (L->EstLigneMatiere() && (L->EstCocheVerteDeType(ANumeroType) || L->EstCocheGriseDeType(ANumeroType)))
            return false;
    return true;
}

// Grey counts as ticked here and as unticked in AuMoinsUnEltSelectionneEstDecoche, so one partly
// taken subject makes both answers true.
bool TAffichageCursusDePromo::AuMoinsUnEltSelectionneEstCoche(uint32_t ANumeroType) const
{
    for (const TLigne* L : FSelection)
        if (L->EstLigneMatiere() && (L->EstCocheVerteDeType(ANumeroType) || L->EstCocheGriseDeType(ANumeroType)))
            return true;
    return false;
}

bool TAffichageCursusDePromo::AuMoinsUnEltSelectionneEstDecoche(uint32_t ANumeroType) const
{
    for (const TLigne* L : FSelection)
        if (L->EstLigneMatiere() && L->ValeurApportDeType(ANumeroType) >= 1 && !L->EstCocheVerteDeType(ANumeroType))
            return true;
    return false;
}

// Gives positions in the displayed order, not in the order of selection. A selected row under a
// folded heading has no line and is left out, though it stays in FSelection.
std::vector<int32_t> TAffichageCursusDePromo::GetSelection() const
{
    std::vector<int32_t> lignes;
    for (size_t i = 0; i < FOrdre.size(); ++i)
        if (std::find(FSelection.begin(), FSelection.end(), FOrdre[i]) != FSelection.end())
            lignes.push_back(int32_t(i + 1));
    return lignes;
}

void TAffichageCursusDePromo::SetSelection(const std::vector<int32_t>& ALignesSelectionnees)
{
    FSelection.clear();
    for (const int32_t l : ALignesSelectionnees)
        if (l >= 1 && l <= int32_t(FOrdre.size()) && std::find(FSelection.begin(), FSelection.end(), FOrdre[size_t(l - 1)]) == FSelection.end())
            FSelection.push_back(FOrdre[size_t(l - 1)]);
}

int32_t TAffichageCursusDePromo::NombreLignesSelectionnees() const
{
    // Headings are not counted, but selected rows under a folded heading are.
    return int32_t(std::count_if(FSelection.begin(), FSelection.end(), [](const TLigne* L) { return L->NiveauCumul == 2; }));
}

// Goes through GetSelection, so it follows the displayed order, includes headings and leaves out
// folded rows. Its size can therefore differ from NombreLignesSelectionnees.
std::vector<const TypeAffichageCursusDePromo*> TAffichageCursusDePromo::LignesSelectionnees() const
{
    std::vector<const T*> lignes;
    for (const int32_t l : GetSelection())
        lignes.push_back(FOrdre[size_t(l - 1)]);
    return lignes;
}

} // namespace orv
