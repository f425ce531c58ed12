/*
 * Builds a table of column entries, found by list kind with name or rank, from static column sets
 * and registered helpers, then applies it to lists and takes their column order back. A build
 * creates the entries, then their titles, then the default attributes; authorizations are a
 * separate pass over existing entries. The catalogue also keeps a current position: an entry
 * number, 0 for none, and a copy of that entry. Searches move it, EnregistrerCourant writes the
 * copy back, and the catalogue's methods that change entries in place read the copy again
 * afterwards.
 */
#include "presentation/colonnes/CatalogueColonnes.h"

#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonneHelper.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/colonnes/TitresColonnes.h"

#include <QLatin1StringView>

#include <algorithm>
#include <set>

namespace orv {

namespace {

using L = TypeEnumereListe;
using A = TypeAttributColonne;

constexpr TypeAttributsColonne QuatreAttributs{A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable};
constexpr TypeAttributsColonne OffertEtVisible{A::ColAutorise, A::ColVisible};

// The teacher columns that the apprenticeship-centre teacher screens show, never the teacher
// list.
constexpr const char* ColonnesProfCfa[] = {
    "ColProfApport",       "ColProfNbMois",        "ColProfQuotiteMensuelle", "ColProfModeCalcul",
    "ColProfStatut",       "ColProfCoefficient",   "ColProfT3",               "ColProfT1MaxHebdo",
    "ColProfT1MaxCycle",   "ColProfT1Annuel",      "ColProfT2ThAnnuel",       "ColProfT3Min",
    "ColProfT3Annuel",     "ColProfT3AnnuelPourHS", "ColProfA1",              "ColProfTotal1",
    "ColProfT1Disponible", "ColProfT3Disponible",  "ColProfTempDisponible",   "ColProfHSS",
    "ColProfHSA",          "ColProfA2",            "ColProfHC",               "ColProfT1Realise",
    "ColProfA1Realise",    "ColProfTotal1Realise", "ColProfA2Realise",        "ColProfEcartT3",
    "ColProfT1Restant",    "ColProfT2ThRestant",   "ColProfT3Restant",        "ColProfA1Restant",
    "ColProfTotal1Restant", "ColProfA2Restant",
};
constexpr const char* ColonnesProfPeriode[] = {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode",
                                               "ColProfT3RealisePeriode"};
constexpr const char* ColonnesProfHorsPeriode[] = {"ColProfT1", "ColProfT2Th", "ColProfT2ThRealise",
                                                   "ColProfT3Realise"};

// The kinds whose dummy the authorization pass withdraws first, then those it withdraws after
// the teacher columns.
constexpr L ListesBidonsRetires1[] = {L::ListeAffichageMatiere, L::ListeImpressionMatiere, L::ListeAffichageModule,
                                      L::ListeImpressionModule, L::ListeAffichageParents, L::ListeImpressionParents,
                                      L::ListeAffichageCursus,  L::ListeImpressionCursus, L::ListeAffichageCourrier,
                                      L::ListeAffichageArchiveCourrier, L::ListeAffichageArchiveSMS,
                                      L::ListeAffichageProf,    L::ListeImpressionProf};
constexpr L ListesBidonsRetires2[] = {L::ListeAffichageGroupe, L::ListeImpressionGroupe, L::ListeAffichageClasse,
                                      L::ListeImpressionClasse, L::ListeAffichageEleve, L::ListeImpressionEleve,
                                      L::ListeAffichageSalle,  L::ListeImpressionSalle};

// A search key with only the kind filled in. Callers search with 1 to match the kind alone, or add
// a name or a rank and search with 2.
TypeInfosColonne Masque(L AListe)
{
    TypeInfosColonne m;
    m.Liste = AListe;
    return m;
}

// The dummy is the first column of a kind's set, so a set must not be empty and its first column
// must stay first. A kind without a set gives an empty name.
QString NomBidon(L AListe)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    return jeu ? QString::fromLatin1(jeu->Colonnes[0].Nom) : QString();
}

bool EstListeImpressionDeJeu(L AListe)
{
    switch (AListe) {
    case L::ListeImpressionMatiere:
    case L::ListeImpressionProf:
    case L::ListeImpressionGroupe:
    case L::ListeImpressionClasse:
    case L::ListeImpressionSalle:
    case L::ListeImpressionEleve:
    case L::ListeImpressionServiceMatiere:
    case L::ListeImpressionServiceProf:
    case L::ListeImpressionServiceClasse:
    case L::ListeImpressionServiceSalle:
    case L::ListeImpressionDemandeReservation:
    case L::ListeImpressionSuiviDeDemandes: return true;
    default: return false;
    }
}

} // namespace

TCatalogueColonnes::TCatalogueColonnes()
{
    CreerCatalogueColonnes();
}

TCatalogueColonnes::~TCatalogueColonnes() = default;

// Replaces the whole table, so references into the former one end here. The position and the saved
// positions are numbers of the former table and would point at unrelated entries, hence their
// reset. The helpers are registered before any entry is created; the table is left without the
// sets' columns until ConstruireCatalogueColonnes adds them.
void TCatalogueColonnes::CreerCatalogueColonnes()
{
    FTable = FairePossede<TXiInfosColonne>();
    FTable->RegisterHelper(ClasseHelper<TColonneAbsenceEleveHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneCoursHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneCoursAbsenceHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneGrilleAbsenceEleveHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneCoursImpressionHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneCoursImpressionPourAbsencesHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneParentsHelper>());
    FTable->RegisterHelper(ClasseHelper<TColonneCoursNonPlacesHelper>());
    FNumeroCourant = 0;
    FCourant = TypeInfosColonne();
    FPositionsSauvees.clear();
}

// The order of the steps matters: titles and attributes are set on entries found in the table, so
// both the sets and the helpers must have created theirs first. The current position is lost, even
// when the same entry exists again.
void TCatalogueColonnes::ConstruireCatalogueColonnes(TypeAcces AAcces, bool ARangsAZero)
{
    CreerCatalogueColonnes();
    TXiInfosColonne& table = *FTable;

    // The sets: each column's display entry just before its print entry.
    for (const TypeJeuColonnes& jeu : JeuxColonnes())
        for (size_t i = 0; i < jeu.Colonnes.size(); ++i) {
            TypeInfosColonne e;
            e.NomColonne = QString::fromLatin1(jeu.Colonnes[i].Nom);
            e.Attributs = jeu.AttributsInitiaux;
            // Consultation access takes editing away from the initial attributes, except for the
            // columns that stay editable in that mode. The print entry inherits the result.
            if (AAcces == TypeAcces::Consultation && !EstColonneEditableEnConsultation(e.NomColonne))
                e.Attributs.Exclure(A::ColEditable);
            // The rank is the place in the set: the dummy at index 0 gets 0, the first real column
            // 1. With ARangsAZero each set column starts at 0, which NumeroterColonnesSansRang
            // reads as not yet ranked.
            e.Rang = ARangsAZero ? 0 : uint32_t(i);
            e.Taille = jeu.Colonnes[i].Taille;
            e.Genre = jeu.AvecImpression ? TypeGenreInfosColonne::Affichage : jeu.GenreSeul;
            e.Liste = jeu.Liste;
            table.CreerArticle(e);
            if (jeu.AvecImpression) {
                // The same record is reused: the print entry differs from the display entry only
                // by genre and kind, and shares name, attributes, rank and sizes.
                e.Genre = TypeGenreInfosColonne::Impression;
                e.Liste = jeu.ListeImpression();
                table.CreerArticle(e);
            }
        }
    for (const TClasseColonneHelper* h : table.Helpers())
        h->CreerPointeursInfosColonneParDefaut(AAcces, table, ARangsAZero);

    InitialiserTitresColonnes();

    // Mandatory columns, then the columns shown by default: the helpers' first.
    for (const TClasseColonneHelper* h : table.Helpers())
        h->InitialiserColonnesSupprimables(table);
    // Gives or withdraws one attribute wherever the column carries the flag. Display and print
    // flags are tested apart, so a column may be mandatory on screen and not in print.
    const auto parDrapeau = [&](uint8_t ADrapeau, TypeAttributColonne AAttribut, bool AAjouter) {
        for (const TypeJeuColonnes& jeu : JeuxColonnes())
            for (const TypeColonneJeu& c : jeu.Colonnes) {
                const QString nom = QString::fromLatin1(c.Nom);
                if (c.Affichage & ADrapeau)
                    table.ModifierAttributsColonne(jeu.Liste, nom, {AAttribut}, AAjouter);
                if (jeu.AvecImpression && (c.Impression & ADrapeau))
                    table.ModifierAttributsColonne(jeu.ListeImpression(), nom, {AAttribut}, AAjouter);
            }
    };
    // Mandatory means that the column can't be removed: the flag withdraws ColSupprimable rather
    // than adding an attribute.
    parDrapeau(ColonneJeuObligatoire, A::ColSupprimable, false);
    for (const TClasseColonneHelper* h : table.Helpers())
        h->InitialiserColonnesNonVisiblesParDefaut(table);
    parDrapeau(ColonneJeuVisible, A::ColVisible, true);
    FNumeroCourant = 0;
    FCourant = TypeInfosColonne();
}

void TCatalogueColonnes::InitialiserTitresColonnes()
{
    TXiInfosColonne& table = *FTable;
    for (uint32_t n : table.FIndexParListeEtNom->NumerosArticles()) {
        TypeInfosColonne e;
        if (!table.TryGet(n, e))
            continue;
        // The table's own labels, by the entry, come first; the titles by column name serve only
        // when it has none to give.
        if (!table.InitialiserLibelles(e))
            TitresColonneParNom(e.NomColonne, e);
        table.ModifierArticle(n, e);
    }
    // The current entry is a copy, so it must be read again: otherwise the next EnregistrerCourant
    // would write the former titles back over the new ones.
    if (FNumeroCourant != 0)
        table.TryGet(FNumeroCourant, FCourant);
}

void TCatalogueColonnes::InitialiserAutorisationsCatalogue(TypeAcces AAcces, bool ABaseCfa)
{
    TXiInfosColonne& table = *FTable;
    // A dummy stays in the table and only stops being offered and visible; its other two
    // attributes are left alone.
    for (L l : ListesBidonsRetires1)
        table.ModifierAttributsColonne(l, NomBidon(l), OffertEtVisible, false);
    for (L l : {L::ListeAffichageProf, L::ListeImpressionProf}) {
        for (const char* n : ColonnesProfCfa)
            table.ModifierAttributsColonne(l, QLatin1StringView(n), QuatreAttributs, false);
        for (const char* n : ColonnesProfPeriode)
            table.ModifierAttributsColonne(l, QLatin1StringView(n),
                                           ABaseCfa ? TypeAttributsColonne{A::ColEditable, A::ColSupprimable}
                                                    : QuatreAttributs,
                                           ABaseCfa);
        if (!ABaseCfa)
            for (const char* n : ColonnesProfHorsPeriode)
                table.ModifierAttributsColonne(l, QLatin1StringView(n), QuatreAttributs, false);
    }
    for (L l : ListesBidonsRetires2)
        table.ModifierAttributsColonne(l, NomBidon(l), OffertEtVisible, false);
    // The helpers set the authorizations of their own columns last, on the table as the steps
    // above leave it.
    for (const TClasseColonneHelper* h : table.Helpers())
        h->InitialiserAutorisationsColonnes(AAcces, ABaseCfa, table);
    if (FNumeroCourant != 0)
        table.TryGet(FNumeroCourant, FCourant);
}

// Only the class list on screen is concerned; its print entry keeps its own visibility. Passing
// through the catalogue's method, not the table's, keeps the current copy up to date.
void TCatalogueColonnes::AppliquerVisibiliteColonneCursus(bool AActive)
{
    ModifierAttributsColonne(L::ListeAffichageClasse, QStringLiteral("ColClasseCursus"), {A::ColVisible}, AActive);
}

void TCatalogueColonnes::CommencerModificationCatalogue()
{
    FTable->InitTransaction();
}

// Without an open transaction nothing happens, and the position stays as it is. Otherwise the
// position is found again by number after a commit as after a rollback, so unsaved changes in the
// copy are lost.
void TCatalogueColonnes::TerminerModificationCatalogue(bool AAnnuler)
{
    if (!FTable->EnTransaction())
        return;
    if (AAnnuler)
        FTable->Rollback();
    else
        FTable->Commit();
    // A rolled-back entry may be gone or changed: the copy follows the table.
    if (!Positionner(FNumeroCourant))
        FNumeroCourant = 0;
}

// Keeps number and copy in step: either both describe an existing entry, or the number is 0 and
// the copy blank. ANumero must be passed by value, since callers hand in FNumeroCourant itself,
// which the first statement sets to 0.
bool TCatalogueColonnes::Positionner(uint32_t ANumero)
{
    FNumeroCourant = 0;
    FCourant = TypeInfosColonne();
    if (ANumero == 0 || !FTable->TryGet(ANumero, FCourant)) {
        // Blanked again, so that a failed read can't leave part of an entry in the copy.
        FCourant = TypeInfosColonne();
        return false;
    }
    FNumeroCourant = ANumero;
    return true;
}

// A failed search doesn't keep the former position: it leaves none. A caller that needs it back
// brackets the search with SauverPositionCatalogue and RestaurerPositionCatalogue.
bool TCatalogueColonnes::ChercherInfosColonneParNom(TypeEnumereListe AListe, const QString& ANomColonne)
{
    TypeInfosColonne m = Masque(AListe);
    m.NomColonne = ANomColonne;
    return Positionner(FTable->FIndexParListeEtNom->TrouverNumero(m, 2));
}

bool TCatalogueColonnes::ChercherInfosColonneParRang(TypeEnumereListe AListe, uint32_t ARang)
{
    TypeInfosColonne m = Masque(AListe);
    m.Rang = ARang;
    return Positionner(FTable->FIndexParListeEtRang->TrouverNumero(m, 2));
}

// Reads into a local entry, so unlike the two searches above it leaves the position alone. An
// entry not found answers false, the same as a hidden one.
bool TCatalogueColonnes::ChercherInfosColonneVisible(TypeEnumereListe AListe, const QString& ANomColonne) const
{
    TypeInfosColonne m = Masque(AListe);
    m.NomColonne = ANomColonne;
    const uint32_t n = FTable->FIndexParListeEtNom->TrouverNumero(m, 2);
    TypeInfosColonne e;
    return n != 0 && FTable->TryGet(n, e) && e.Attributs.Contient(A::ColVisible);
}

// False either when there is no current entry or when the table refuses the change; after a
// refusal the edits made in the copy are gone.
bool TCatalogueColonnes::EnregistrerCourant()
{
    if (FNumeroCourant == 0)
        return false;
    if (!FTable->ModifierArticle(FNumeroCourant, FCourant)) {
        // Refused (a name that another entry of the kind holds): the copy goes back.
        Positionner(FNumeroCourant);
        return false;
    }
    return true;
}

// Saves nest, the last saved being restored first. Having no position is saved too, as 0. Only the
// number is kept, so edits not recorded before the restore are lost, and an entry that has
// disappeared meanwhile restores to no position.
void TCatalogueColonnes::SauverPositionCatalogue()
{
    FPositionsSauvees.push_back(FNumeroCourant);
}

void TCatalogueColonnes::RestaurerPositionCatalogue()
{
    if (FPositionsSauvees.empty())
        return;
    const uint32_t n = FPositionsSauvees.back();
    FPositionsSauvees.pop_back();
    Positionner(n);
}

// Answers from the static definitions, not from the table: neither authorizations nor the state of
// the catalogue count, and a set's dummy column exists like the others. Course kinds ask their
// helper; a kind with neither helper case nor set answers false.
bool TCatalogueColonnes::ColonneExistePourListe(TypeEnumereListe AListe, const QString& ANomColonne)
{
    switch (AListe) {
    case L::ListeAffichageCours:
    case L::ListeImpressionCours:
    case L::ListeAffichageCoursPourAbsences:
    case L::ListeImpressionCoursPourAbsences:
    case L::ListeAffichageCoursNonPlaces: {
        TypeColonneCours c = TypeColonneCours::ColCoursBidon;
        return TBaseColonneCoursHelper::TrouverColonne(ANomColonne, c);
    }
    default: break;
    }
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    if (jeu == nullptr)
        return false;
    return std::any_of(jeu->Colonnes.begin(), jeu->Colonnes.end(),
                       [&](const TypeColonneJeu& c) { return ANomColonne == QLatin1StringView(c.Nom); });
}

bool TCatalogueColonnes::EstColonneBidon(const TypeInfosColonne& AInfos) const
{
    if (EstNomColonneBidonJeu(AInfos.NomColonne))
        return true;
    for (const TClasseColonneHelper* h : FTable->Helpers())
        if (h->InfosColonneEstColonneBidon(AInfos))
            return true;
    return false;
}

// The width comes from the static definitions for course and listed print kinds, so a width
// changed in the entry doesn't alter the default. For other kinds the entry's own print width is
// the answer.
int32_t TCatalogueColonnes::LargeurImpressionParDefaut(const TypeInfosColonne& AInfos)
{
    constexpr size_t imp = size_t(TypeGenreResolution::TailleImp);
    if (AInfos.Liste == L::ListeImpressionCours || AInfos.Liste == L::ListeImpressionCoursPourAbsences) {
        const TypeColonneCours c = TBaseColonneCoursHelper::ChercherTypeColonne(AInfos.NomColonne);
        return int32_t(TColonnesCours::Tailles[size_t(c)][imp]);
    }
    if (EstListeImpressionDeJeu(AInfos.Liste))
        if (const TypeJeuColonnes* jeu = JeuColonnesDeListe(AInfos.Liste))
            return int32_t(jeu->Colonnes[size_t(IndiceColonneJeu(*jeu, AInfos.NomColonne))].Taille[imp]);
    return int32_t(AInfos.Taille[imp]);
}

// Numbers the unranked columns after the highest rank and leaves existing ranks alone. With ranks
// 1, 2 and two entries at 0, numbered 9 and 14, entry 9 gets 3 and entry 14 gets 4. With no rank 1
// present, numbering begins at 1 instead.
void TCatalogueColonnes::NumeroterColonnesSansRang(TypeEnumereListe AListe)
{
    TXiInfosColonne& table = *FTable;
    uint32_t plusHaut = 0;
    // Gathered first and numbered in a second pass, because the highest rank is known only once
    // the whole kind is read. The set is ordered, so ranks follow ascending entry numbers.
    std::set<uint32_t> sansRang;
    bool avecRang1 = false;
    for (uint32_t n : NumerosParRang(AListe)) {
        TypeInfosColonne e;
        if (!table.TryGet(n, e))
            continue;
        if (e.Rang == 1)
            avecRang1 = true;
        plusHaut = std::max(plusHaut, e.Rang);
        // Dummies keep rank 0 and so never take a place among the real columns.
        if (e.Rang == 0 && !EstColonneBidon(e))
            sansRang.insert(n);
    }
    // Ranks that do not start at 1 count for nothing: the kind is numbered from 1.
    if (!avecRang1)
        plusHaut = 0;
    for (uint32_t n : sansRang) {
        TypeInfosColonne e;
        if (table.TryGet(n, e)) {
            e.Rang = ++plusHaut;
            table.ModifierArticle(n, e);
        }
    }
    if (FNumeroCourant != 0)
        table.TryGet(FNumeroCourant, FCourant);
}

void TCatalogueColonnes::NumeroterToutesLesListes()
{
    // Relies on the kinds being numbered from 0 without gaps.
    for (int32_t l = 0; l < NombreEnumereListe; ++l)
        NumeroterColonnesSansRang(L(l));
}

// Takes the column order of the list back into the ranks, the reverse of what
// AppliquerCatalogueColonnes does with DeplacerColonneParNom: rank and position are the same
// number in both directions. Entries at rank 0, and columns for which the list answers a negative
// position, keep their rank.
void TCatalogueColonnes::ReporterOrdreColonnes(IListeColonnesCatalogue& AListe, TypeEnumereListe AListe_)
{
    TXiInfosColonne& table = *FTable;
    // The order is read once before any change: a changed rank moves its entry in the index.
    for (uint32_t n : NumerosParRang(AListe_)) {
        TypeInfosColonne e;
        if (!table.TryGet(n, e) || e.Rang < 1)
            continue;
        const int32_t position = AListe.PositionOrdreColonneParNom(e.NomColonne);
        if (position < 0)
            continue;
        e.Rang = uint32_t(position);
        table.ModifierArticle(n, e);
    }
    if (FNumeroCourant != 0)
        table.TryGet(FNumeroCourant, FCourant);
}

void TCatalogueColonnes::ModifierAttributsColonne(TypeEnumereListe AListe, const QString& ANomColonne,
                                                  TypeAttributsColonne AAttributs, bool AAjouter)
{
    FTable->ModifierAttributsColonne(AListe, ANomColonne, AAttributs, AAjouter);
    if (FNumeroCourant != 0)
        FTable->TryGet(FNumeroCourant, FCourant);
}

// Returns a list of its own, so callers can change ranks while walking it.
std::vector<uint32_t> TCatalogueColonnes::NumerosParRang(TypeEnumereListe AListe) const
{
    return FTable->FIndexParListeEtRang->TrouverNumeros(Masque(AListe), 1);
}

std::vector<uint32_t> TCatalogueColonnes::NumerosParNom(TypeEnumereListe AListe) const
{
    return FTable->FIndexParListeEtNom->TrouverNumeros(Masque(AListe), 1);
}

uint32_t TCatalogueColonnes::NombreEntrees() const
{
    return FTable->FIndexParListeEtNom->NombreArticles();
}

// Only the first bar counts: "a/b/c" gives "a" here and "b/c" in PartieApresBarre. Without a bar
// this part is empty.
QString TCatalogueColonnes::PartieAvantBarre(const QString& ATexte)
{
    const qsizetype i = ATexte.indexOf(QLatin1Char('/'));
    return i < 0 ? QString() : ATexte.left(i);
}

// Without a bar the whole text is the part after it, so "abc" comes back unchanged.
QString TCatalogueColonnes::PartieApresBarre(const QString& ATexte)
{
    const qsizetype i = ATexte.indexOf(QLatin1Char('/'));
    return i < 0 ? ATexte : ATexte.mid(i + 1);
}

QString AppliquerCatalogueColonnes(TCatalogueColonnes& ACatalogue, IListeColonnesCatalogue& AListe,
                                   TypeEnumereListe AGenre, TypeGenreResolution AClasse,
                                   const QString& AColonneTri, const QString& AColonneNom)
{
    // Hides the list while its columns change and shows it again on every way out, exceptions
    // included. The list ends up visible even if it was hidden before the call.
    struct TMasquage
    {
        IListeColonnesCatalogue& Liste;
        explicit TMasquage(IListeColonnesCatalogue& ALis) : Liste(ALis) { Liste.DefinirVisible(false); }
        ~TMasquage() { Liste.DefinirVisible(true); }
        TMasquage(const TMasquage&) = delete;
        TMasquage& operator=(const TMasquage&) = delete;
    } masquage(AListe);

    TXiInfosColonne& table = ACatalogue.Table();
    for (uint32_t n : ACatalogue.NumerosParRang(AGenre)) {
        TypeInfosColonne e;
        if (!table.TryGet(n, e))
            continue;
        // A column the list lacks loses only its authorization. Its width, rank and visibility
        // stay in the entry and serve again when a list that has the column is set up.
        if (!AListe.AColonne(e.NomColonne))
            e.Attributs.Exclure(A::ColAutorise);
        else {
            e.Attributs.Inclure(A::ColAutorise);
            // AClasse selects one of the widths an entry stores, one for each resolution class.
            AListe.ModifierLargeurColonneParNom(e.NomColonne, int32_t(e.Taille[size_t(AClasse)]));
            AListe.DeplacerColonneParNom(e.NomColonne, int32_t(e.Rang));
            AListe.AutoriserColonneParNom(e.NomColonne, true);
            AListe.AfficherColonneParNom(e.NomColonne, e.Attributs.Contient(A::ColVisible));
            AListe.RendreColonneEditableParNom(e.NomColonne, e.Attributs.Contient(A::ColEditable));
        }
        table.ModifierArticle(n, e);
    }
    // Tested after the loop, since the loop decides which columns are shown. A sort column that is
    // hidden, absent or not given is replaced by AColonneNom, and the caller receives the name
    // actually used.
    const QString tri = !AColonneTri.isEmpty() && AListe.ColonneAfficheeParNom(AColonneTri) ? AColonneTri : AColonneNom;
    AListe.DefinirColonneTri(tri);
    return tri;
}

} // namespace orv
