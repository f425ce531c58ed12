/*
 * Shows groups and their members as a two-level list that folds and unfolds. Each row stands for
 * one relation from a group to a resource, and the group's own row is the relation of the group to
 * itself. Rows are made with the values the sort needs, linked to their group's row by
 * LierAuGroupe, and given their display texts when first drawn or hinted. A member carries a copy
 * of its group's sort keys and visibility, so a change to a group row has to be followed by
 * SynchroniserMembres. Bulk changes switch the sort index off and restore its former state, so
 * that sorting happens once.
 */
#include "screens/listes/personnes/AffichageListeRegroupement.h"

#include "screens/listes/personnes/ContexteListesPersonnes.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/effectifs/EffectifCalcule.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/FormatTraduit.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/visibilite/Visibilites.h"

#include <algorithm>

namespace orv {

namespace {

using ColG = TypeColonneGroupe;
using TLigneGroupe = TypeAffichageListeRegroupement;

// The 64-bit parameters hold both signed values and unsigned article numbers without loss, and
// comparing avoids the overflow a subtraction could give.
int32_t ComparerEntiers(int64_t A, int64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// One comparison serves number and text columns. A text column leaves Valeur at its default, so
// Valeur ties and Texte decides; a number column does the same with Texte. Name and then code
// settle what is left, so two groups with a headcount of 24 stand by name.
int32_t ComparerClesGroupe(const TypeClesTriGroupe& A, const TypeClesTriGroupe& B)
{
    if (const int32_t c = ComparerEntiers(A.Valeur, B.Valeur); c != 0)
        return c;
    if (const int32_t c = ComparerClesTri(A.Texte, B.Texte); c != 0)
        return c;
    if (const int32_t c = ComparerClesTri(A.Nom, B.Nom); c != 0)
        return c;
    return ComparerClesTri(A.Code, B.Code);
}

// Must look at the same fields as ComparerClesGroupe: SynchroniserMembres relies on it to see that
// a member's copy of the group keys is out of date, and a key missed here would leave members
// sorted under old values.
bool ClesEgales(const TypeClesTriGroupe& A, const TypeClesTriGroupe& B)
{
    return A.Valeur == B.Valeur && A.Texte == B.Texte && A.Nom == B.Nom && A.Code == B.Code;
}

// Tells members from groups by the kind of resource, for the hint margin and for choosing the
// level of the type-ahead.
bool EstGenreMembre(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

// The position in this table is the numeric value of the column, since ColonneDeNom casts the
// index it finds. The order must therefore follow TypeColonneGroupe.
constexpr const char16_t* NomsColonnesGroupe[NombreColonnesListeGroupes] = {
    u"ColGroupeBidon",        u"ColGroupeCode",        u"ColGroupeNom",       u"ColGroupeOccAnnuelle",
    u"ColGroupeOccPeriode",   u"ColGroupeEffSaisi",    u"ColGroupeEffCalcule", u"ColGroupeProprietaire",
    u"ColGroupeProfil",       u"ColGroupeVisible",     u"ColGroupeIdentifiant",
};

// The mode of the occupancy texts for the user's choice.
int32_t ModeOccupation(TypeAffichageOccupation AAffichage)
{
    switch (AAffichage) {
    case TypeAffichageOccupation::AOccup_Taux: return ModeTaux;
    case TypeAffichageOccupation::AOccup_Duree: return ModeTaux + 1; // the duration alone
    case TypeAffichageOccupation::AOccup_Volume: break;
    }
    // Reached for the volume choice and for a value outside the three cases.
    return ModeValeurSurDisponible;
}

// No owner (0) and an owner whose copy is gone both give an empty name, so callers need no test of
// their own.
QString NomCopieUtilisateur(const TBaseXiOV& ABase, uint32_t ACopie)
{
    TypeCopieUtilisateur c;
    return ACopie != 0 && ABase.XiCopieUtilisateur()->TryGet(ACopie, c) ? c.Nom : QString();
}

// First half of the way from a resource to its profile: owner, user copy, then the group copy
// noted there. The result goes to NomCopieGroupe, and 0 stands for no group copy at either step.
uint32_t CopieGroupeDuProprietaire(const TBaseXiOV& ABase, uint32_t ACopie)
{
    TypeCopieUtilisateur c;
    return ACopie != 0 && ABase.XiCopieUtilisateur()->TryGet(ACopie, c) ? c.NoCopieGroupe : 0;
}

QString NomCopieGroupe(const TBaseXiOV& ABase, uint32_t ACopieGroupe)
{
    TypeCopieGroupeUtilisateur g;
    return ACopieGroupe != 0 && ABase.XiCopieGroupeUtilisateur()->TryGet(ACopieGroupe, g) ? g.Nom : QString();
}

// Sets the probe of the type-ahead on that column; false for a column that cannot be searched.
bool SonderColonne(const QString& AChaine, ColG AColonne, TypeClesTriGroupe& ACles)
{
    // Sets just the main key and leaves name and code empty, so the probe sorts before the rows
    // that share its main key and the search lands on the first of them. Text that is not a number
    // searches for 0 in the headcount columns.
    switch (AColonne) {
    case ColG::ColGroupeCode:
    case ColG::ColGroupeNom:
    case ColG::ColGroupeProprietaire:
    case ColG::ColGroupeProfil:
    case ColG::ColGroupeIdentifiant: ACles.Texte = CleTriTexte(AChaine); return true;
    case ColG::ColGroupeEffSaisi:
    case ColG::ColGroupeEffCalcule: {
        bool ok = false;
        const int32_t v = AChaine.trimmed().toInt(&ok);
        ACles.Valeur = ok ? v : 0;
        return true;
    }
    default: return false;
    }
}

} // namespace

TAffichageListeRegroupement::TAffichageListeRegroupement(const TContexteListesPersonnes& AContexte,
                                                         TypeColonneGroupe AColTri,
                                                         const TEnsembleColonnesLignes& AColGroupesVisibles)
    : TAffichageLignes(AColTri, ColG::ColGroupeBidon, AColGroupesVisibles, NombreColonnesListeGroupes),
      FContexte(AContexte)
{
    // Orders rows by group and then by resource, which keeps the rows of a group side by side.
    // ArticleGroupe and ArticlesMembres depend on that. It is separate from the sort index and
    // keeps working while that one is switched off.
    IndexParNumGroupeEtNumRessource = CreerIndexPartiel(
        true,
        [](const T& A, const T& B) {
            if (const int32_t c = ComparerEntiers(A.FNumeroGroupe, B.FNumeroGroupe); c != 0)
                return c;
            return ComparerEntiers(A.NumeroRessource, B.NumeroRessource);
        },
        [](const T& A) { return A.NumeroRessource != 0; });
    FContexte.Base.XiRessource()->InitialiserRessource(FRegroupementSaisi, TypeGenreRessource::Classe);
    EditerParListeFigee();
    CalculerNouvellesColonnesPartout();
}

// The relations are kept aside before the base class fills the list, because RemplirLignes picks
// them up there. They serve for one fill: a later one reads the base again. The caller's list is
// taken as it is, without the tests of ListeRelationsVisualisablesDeGroupes.
void TAffichageListeRegroupement::Initialiser(const std::vector<uint32_t>& ANumerosRelationRessources)
{
    FAvecListeDonnee = true;
    FRelationsDonnees = ANumerosRelationRessources;
    TAffichageLignes::Initialiser(true);
}

// Returns the groups' own relations by rising number, then the members' relations likewise. With 2
// (group 10 to class 21), 4 (10 to 10) and 7 (11 to 11) the result is 4, 7, 2.
std::vector<uint32_t> TAffichageListeRegroupement::ListeRelationsVisualisablesDeGroupes(bool AEstExtrait) const
{
    const TBaseXiOV& base = FContexte.Base;
    std::vector<uint32_t> numeros = base.XiRelationRessources()->NumerosArticles();
    std::sort(numeros.begin(), numeros.end());
    std::vector<uint32_t> propres;
    std::vector<uint32_t> autres;
    TypeRelationRessources r;
    for (uint32_t n : numeros) {
        if (!base.XiRelationRessources()->TryGet(n, r) || r.GenreRessource1 != TypeGenreRessource::Groupe
            || !r.EstVisualisable || r.EstExtrait != AEstExtrait)
            continue;
        // Relations to a missing resource or to the empty article are left out, so they enter
        // neither the rows nor the count.
        if (!base.XiRessource()->Existe(r.NumeroRessource2) || base.XiRessource()->EstUnNumeroArticleVide(r.NumeroRessource2))
            continue;
        (r.NumeroRessource1 == r.NumeroRessource2 ? propres : autres).push_back(n);
    }
    propres.insert(propres.end(), autres.begin(), autres.end());
    return propres;
}

std::vector<uint32_t> TAffichageListeRegroupement::NumerosArticlesMetier(bool AExtraits)
{
    return ListeRelationsVisualisablesDeGroupes(AExtraits);
}

bool TAffichageListeRegroupement::ArticleExiste(uint32_t ANumero)
{
    return FContexte.Base.XiRelationRessources()->Existe(ANumero);
}

// Asked again when a relation has changed, to decide whether it keeps or gets a row. A relation
// that is gone does not qualify; an empty resource name is refused later, when the row is
// prepared.
bool TAffichageListeRegroupement::ArticleQualifie(uint32_t ANumero)
{
    TypeRelationRessources r;
    return FContexte.Base.XiRelationRessources()->TryGet(ANumero, r) && r.EstExtrait && r.EstVisualisable
           && r.GenreRessource1 == TypeGenreRessource::Groupe;
}

void TAffichageListeRegroupement::RemplirLignes()
{
    // Groups' own relations come first, so members find their group's row when they are made.
    std::vector<uint32_t> extraits;
    std::vector<uint32_t> autres;
    uint32_t nombre = 0;
    if (FAvecListeDonnee) {
        // The swap also empties the stored list, and the flag is cleared before any row is made.
        extraits.swap(FRelationsDonnees);
        FAvecListeDonnee = false;
        nombre = uint32_t(extraits.size());
    } else {
        extraits = ListeRelationsVisualisablesDeGroupes(true);
        autres = ListeRelationsVisualisablesDeGroupes(false);
        // Counted before the others are dropped, so relations not shown still count; the loop
        // below then takes off each row that was refused. With 5 extracted, 3 others not shown and
        // 1 extracted one refused the result is 8 - 1 = 7.
        nombre = uint32_t(extraits.size() + autres.size());
        if (!AvecNonExtrait())
            autres.clear();
    }
    // One sort once every row is there.
    const bool actif = IndexTri->Enabled();
    IndexTri->SetEnabled(false);
    try {
        for (const std::vector<uint32_t>* liste : {&extraits, &autres})
            for (uint32_t n : *liste) {
                if (Interrompu())
                    break;
                if (!CreerLigne(n))
                    --nombre;
            }
    } catch (...) {
        // The index must get its former state back on this way out too, or the list would be left
        // without ranks.
        IndexTri->SetEnabled(actif);
        throw;
    }
    IndexTri->SetEnabled(actif);
    DefinirNombreExtraitEtNonExtrait(nombre);
}

// In the relation, resource 1 is the group and resource 2 is what the row shows. False means no
// row: the relation is gone, or the resource has no name, which is also how a missing resource
// ends up, through the blank record.
bool TAffichageListeRegroupement::InitialiserLigne(uint32_t ANumero, T& L)
{
    L = T();
    L.Numero = ANumero;
    const TBaseXiOV& base = FContexte.Base;
    TypeRelationRessources r;
    if (!base.XiRelationRessources()->TryGet(ANumero, r))
        return false;
    L.NumeroRessource = r.NumeroRessource2;
    // Has to come before the resource is read, so that the copy kept in the row holds the updated
    // occupancy values used for sorting and display.
    MettreAJourRessourceSiMarquee(FContexte.Base, L.NumeroRessource);
    if (!base.XiRessource()->TryGet(L.NumeroRessource, L.Ressource))
        L.Ressource = TypeRessource();
    L.FNumeroGroupe = r.NumeroRessource1;
    // Asked for the group's number, so a group row and its members start with the same fold state.
    // Later changes made in the list live in the group's row, which is why RefaireLigne is handed
    // the state.
    L.FGroupeDeploye = base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(L.FNumeroGroupe, false);
    return !L.Ressource.Nom.isEmpty();
}

// Computes the keys for column C alone and leaves the display texts to CompleterLigne. Name and
// code are filled for every column but the placeholder, since they break ties in
// ComparerClesGroupe.
void TAffichageListeRegroupement::InitialiserValeurNecessairePourColTri(T& L, TypeColonneGroupe C)
{
    // A new sort value makes the row incomplete: it is computed again when next drawn.
    L.EstCalcule = false;
    const TBaseXiOV& base = FContexte.Base;
    const TypeRessource& r = L.Ressource;
    TypeClesTriGroupe cles;
    cles.Nom = CleTriTexte(r.Nom);
    cles.Code = CleTriTexte(r.Code);
    switch (C) {
    case ColG::ColGroupeCode: cles.Texte = cles.Code; break;
    case ColG::ColGroupeNom: cles.Texte = cles.Nom; break;
    case ColG::ColGroupeOccAnnuelle: cles.Valeur = r.TauxOccupation1; break;
    case ColG::ColGroupeOccPeriode:
        L.ValeurOccPeriode = r.TauxOccupation2;
        cles.Valeur = L.ValeurOccPeriode;
        break;
    case ColG::ColGroupeEffSaisi: cles.Valeur = r.EffectifSaisi; break;
    case ColG::ColGroupeEffCalcule:
        L.ValEffectifCalcule =
            int32_t(TCacheEffectifCalcule::Get(FContexte.Base, L.NumeroRessource, FContexte.Parametres.DomaineAffichage()));
        cles.Valeur = L.ValEffectifCalcule;
        break;
    case ColG::ColGroupeProprietaire:
        L.NomProprietaire = NomCopieUtilisateur(base, r.Proprietaire);
        cles.Texte = CleTriTexte(L.NomProprietaire);
        break;
    case ColG::ColGroupeProfil:
        L.ProfilUtilisateur = NomCopieGroupe(base, CopieGroupeDuProprietaire(base, r.Proprietaire));
        cles.Texte = CleTriTexte(L.ProfilUtilisateur);
        break;
    case ColG::ColGroupeVisible:
        // Without a visibility service in the context, resources count as visible.
        L.Visible = !FContexte.VisibiliteRessources
                    || FContexte.VisibiliteRessources->EstVisible(TypeArticleVisible::Ressource, L.NumeroRessource);
        cles.Valeur = L.Visible ? 1 : 0;
        break;
    case ColG::ColGroupeIdentifiant: cles.Texte = CleTriTexte(r.Identifiant); break;
    // Returns before the keys are stored, so the placeholder column leaves the row's earlier keys
    // as they were.
    case ColG::ColGroupeBidon: return;
    }
    L.FCles = cles;
}

// Fills the display text of one column. It leaves the sort keys alone, so completing a row cannot
// move it.
void TAffichageListeRegroupement::InitialiserValeursNecessairesPourAffichage(T& L, TypeColonneGroupe C)
{
    const TBaseXiOV& base = FContexte.Base;
    const uint32_t r = L.NumeroRessource;
    if (!base.XiRessource()->Existe(r))
        return;
    const TypeDomaine semaines = FContexte.Parametres.DomaineAffichage();
    const int32_t mode = ModeOccupation(FContexte.AffichageOccupation);
    const QString heures = QStringLiteral("h");
    switch (C) {
    case ColG::ColGroupeNom:
        if (L.EstLigneGroupe()) {
            L.Nom = L.Ressource.Nom;
            L.NombreParties = TRelationRessources::NombrePartiesDeRessource(FContexte.Base, r);
        } else {
            // A member's label follows the user's label settings, with two code fields taken out;
            // the parts are joined by " - ". The number of parts is a matter for group rows and is
            // set to 0 here.
            TypeParametresAffichage p = LireChampsLibelleAffichage(FContexte.Parametres.LibellesAffichage(),
                                                                   TypeCategorieRessource::CR_Diplomes,
                                                                   TypeGenreAffichage::GA_Liste);
            p.Exclure(TypeParametreAffichage::PAI_CodeTDOpt);
            p.Exclure(TypeParametreAffichage::PAI_CodeDiplome);
            L.Nom = base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(r, p, QStringLiteral(" - "));
            L.NombreParties = 0;
        }
        break;
    case ColG::ColGroupeOccAnnuelle:
        L.OccAnnuelle = FormaterValeurPonderee(FContexte.Base, r, L.Ressource.TauxOccupation1, DomainePlein, heures,
                                               false, false, mode);
        break;
    case ColG::ColGroupeOccPeriode:
        L.OccupationPeriode = FormaterValeurPonderee(FContexte.Base, r, L.Ressource.TauxOccupation2, semaines, heures,
                                                     false, false, mode);
        break;
    case ColG::ColGroupeEffSaisi:
        // An entered headcount of 0 is shown as an empty cell, while a calculated 0 below is
        // written "0".
        L.EffectifSaisi = L.Ressource.EffectifSaisi == 0 ? QString() : QString::number(L.Ressource.EffectifSaisi);
        break;
    case ColG::ColGroupeEffCalcule:
        L.ValEffectifCalcule = int32_t(TCacheEffectifCalcule::Get(FContexte.Base, r, semaines));
        L.EffectifCalcule = QString::number(L.ValEffectifCalcule);
        L.EffectifAPrendreEnCompte = TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(FContexte.Base, r, semaines);
        break;
    case ColG::ColGroupeProprietaire: L.NomProprietaire = NomCopieUtilisateur(base, L.Ressource.Proprietaire); break;
    case ColG::ColGroupeProfil:
        L.ProfilUtilisateur = NomCopieGroupe(base, CopieGroupeDuProprietaire(base, L.Ressource.Proprietaire));
        break;
    case ColG::ColGroupeVisible:
        L.Visible = !FContexte.VisibiliteRessources
                    || FContexte.VisibiliteRessources->EstVisible(TypeArticleVisible::Ressource, r);
        break;
    // Code and identifier need no work, as TexteColonne reads them from the resource held in the
    // row.
    case ColG::ColGroupeCode:
    case ColG::ColGroupeIdentifiant:
    case ColG::ColGroupeBidon: break;
    }
}

// Keeps a group and its members together. The group keys come first, and the group number then
// separates groups with equal keys: if groups 7 and 9 are both named "A", the rows of 7 come
// before those of 9 instead of mixing. Inside a group its own row leads, and the members follow by
// their own keys.
int32_t TAffichageListeRegroupement::ComparerOrdre(const T& A, const T& B)
{
    if (const int32_t c = ComparerClesGroupe(A.FClesGroupe, B.FClesGroupe); c != 0)
        return c;
    if (const int32_t c = ComparerEntiers(A.FNumeroGroupe, B.FNumeroGroupe); c != 0)
        return c;
    const int32_t niveauA = A.EstLigneGroupe() ? 0 : 1;
    const int32_t niveauB = B.EstLigneGroupe() ? 0 : 1;
    if (niveauA != niveauB)
        return niveauA < niveauB ? -1 : 1;
    return ComparerClesGroupe(A.FCles, B.FCles);
}

int32_t TAffichageListeRegroupement::CompareIndexTri(const T& A, const T& B) const
{
    // The edit mode freezes a list of the shown rows instead of ranks: the order stays this one.
    return ComparerOrdre(A, B);
}

int32_t TAffichageListeRegroupement::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneGroupe) const
{
    return ComparerClesGroupe(A.FCles, B.FCles);
}

bool TAffichageListeRegroupement::ColonneDeNom(const QString& ANom, TypeColonneGroupe& AColonne) const
{
    // Starts at 1, so the name of the placeholder column is not found; on failure AColonne keeps
    // its value.
    for (int32_t c = 1; c < NombreColonnesListeGroupes; ++c)
        if (ANom == QStringView(NomsColonnesGroupe[c])) {
            AColonne = TypeColonneGroupe(c);
            return true;
        }
    return false;
}

QString TAffichageListeRegroupement::TexteColonne(const T& L, TypeColonneGroupe C) const
{
    switch (C) {
    case ColG::ColGroupeCode: return L.Ressource.Code;
    case ColG::ColGroupeNom: return L.Nom;
    case ColG::ColGroupeOccAnnuelle: return L.OccAnnuelle;
    case ColG::ColGroupeOccPeriode: return L.OccupationPeriode;
    case ColG::ColGroupeEffSaisi: return L.EffectifSaisi;
    // The text shown is the headcount to take into account, not the plain calculated number that
    // the row also holds.
    case ColG::ColGroupeEffCalcule: return L.EffectifAPrendreEnCompte;
    case ColG::ColGroupeProprietaire: return L.NomProprietaire;
    case ColG::ColGroupeProfil: return L.ProfilUtilisateur;
    case ColG::ColGroupeIdentifiant: return L.Ressource.Identifiant;
    case ColG::ColGroupeVisible:
    case ColG::ColGroupeBidon: break;
    }
    return {};
}

TArticle<TLigneGroupe>* TAffichageListeRegroupement::ArticleGroupe(uint32_t ANumeroGroupe)
{
    if (ANumeroGroupe == 0)
        return nullptr;
    // A group's own row has the same number as group and as resource, so this pair finds it
    // directly.
    T masque;
    masque.FNumeroGroupe = ANumeroGroupe;
    masque.NumeroRessource = ANumeroGroupe;
    return IndexParNumGroupeEtNumRessource->TrouverArticle(masque);
}

std::vector<TArticle<TLigneGroupe>*> TAffichageListeRegroupement::ArticlesMembres(uint32_t ANumeroGroupe)
{
    std::vector<TArticle<T>*> membres;
    T masque;
    masque.FNumeroGroupe = ANumeroGroupe;
    const uint32_t nombre = IndexParNumGroupeEtNumRessource->Count();
    for (uint32_t rang = IndexParNumGroupeEtNumRessource->RangDuContenu(masque); rang >= 1 && rang <= nombre; ++rang) {
        TArticle<T>* a = IndexParNumGroupeEtNumRessource->ArticleDuRang(rang);
        // Rows of a group are adjacent in this index, so the first row of another group ends the
        // walk. The result is a separate vector, which lets callers modify or destroy the rows
        // while they go through it.
        if (a->Contenu.FNumeroGroupe != ANumeroGroupe)
            break;
        if (!a->Contenu.EstLigneGroupe())
            membres.push_back(a);
    }
    return membres;
}

// Sets the three fields a row takes from its group: the link, the visibility and the group's keys.
// The row's own keys must be ready before the call, because a group row and a member without a
// group row copy them.
void TAffichageListeRegroupement::LierAuGroupe(T& L)
{
    if (L.EstLigneGroupe()) {
        L.FArticleGroupe = 0;
        L.FVisible = true;
        L.FClesGroupe = L.FCles;
        return;
    }
    if (const TArticle<T>* g = ArticleGroupe(L.FNumeroGroupe)) {
        L.FArticleGroupe = g->FNumero;
        // A member is visible exactly when its group's row is unfolded.
        L.FVisible = g->Contenu.FGroupeDeploye;
        L.FClesGroupe = g->Contenu.FCles;
    } else {
        // A member whose group has no row stands among the groups by its own values.
        L.FArticleGroupe = 0;
        L.FVisible = true;
        L.FClesGroupe = L.FCles;
    }
}

void TAffichageListeRegroupement::SynchroniserMembres(uint32_t ANumeroGroupe)
{
    // Works on a copy and writes it back only when a linked field differs, which spares the
    // indexes needless updates when the group's change does not concern its members.
    for (TArticle<T>* a : ArticlesMembres(ANumeroGroupe)) {
        T ligne = a->Contenu;
        LierAuGroupe(ligne);
        if (ligne.FArticleGroupe != a->Contenu.FArticleGroupe || ligne.FVisible != a->Contenu.FVisible
            || !ClesEgales(ligne.FClesGroupe, a->Contenu.FClesGroupe))
            ModifierArticle(a, ligne);
    }
}

// Returns null when the relation gives no row, which RemplirLignes takes off its count.
TArticle<TLigneGroupe>* TAffichageListeRegroupement::CreerLigne(uint32_t ARelation)
{
    T ligne;
    if (!PreparerLigne(ARelation, ligne))
        return nullptr;
    LierAuGroupe(ligne);
    TArticle<T>* a = CreerArticle(ligne);
    // Members made before their group stood on their own values; once the group row exists they
    // are linked to it. This is what makes the order of a list given by the caller harmless.
    if (a && a->Contenu.EstLigneGroupe())
        SynchroniserMembres(a->Contenu.FNumeroGroupe);
    return a;
}

// Rebuilds the row from the base and leaves it incomplete, so its texts are made again at the next
// draw. The caller passes the fold state because reading the row afresh would replace the one in
// the list by the state the base reports. A null row is ignored.
void TAffichageListeRegroupement::RefaireLigne(TArticle<T>* AArticle, bool AGroupeDeploye)
{
    if (!AArticle)
        return;
    T ligne;
    InitialiserLigne(AArticle->Contenu.Numero, ligne);
    InitialiserValeurNecessairePourColTri(ligne, ColTri1());
    ligne.FGroupeDeploye = AGroupeDeploye;
    LierAuGroupe(ligne);
    const bool groupe = ligne.EstLigneGroupe() || AArticle->Contenu.EstLigneGroupe();
    const uint32_t numeroGroupe = groupe ? std::max(ligne.FNumeroGroupe, AArticle->Contenu.FNumeroGroupe) : 0;
    ModifierArticle(AArticle, ligne);
    // Comes after the new row is stored, since the members copy their keys and visibility from it.
    if (groupe)
        SynchroniserMembres(numeroGroupe);
}

// Brings the list in line with one relation that was created, changed or deleted. A change to a
// group row also reaches its members, and a change to a member also reaches its group, whose
// values and fold state may depend on it.
void TAffichageListeRegroupement::MettreAJourLignesNumero(uint32_t ANumero)
{
    const std::vector<TArticle<T>*> lignes = ArticlesDuNumero(ANumero);
    const bool qualifie = ArticleQualifie(ANumero);
    TRequetesRessources& requetes = *FContexte.Base.RequetesRessources();
    if (lignes.empty()) {
        if (qualifie)
            CreerLigne(ANumero);
        return;
    }
    TArticle<T>* article = lignes.front();
    // A copy, because the row itself is rewritten or destroyed below while its old group and fold
    // state are still needed.
    const T ancienne = article->Contenu;
    const uint32_t groupe = ancienne.FNumeroGroupe;
    if (qualifie) {
        if (ancienne.EstLigneGroupe()) {
            // A group left without components while unfolded folds.
            if (requetes.ListeRelationsDesComposantesDuGroupe(groupe).empty() && ancienne.FGroupeDeploye) {
                RefaireLigne(article, false);
                return;
            }
            // Known members are redone or, when their relation is gone, removed; the next loop
            // then adds the components that have no row yet. The group itself is redone last, and
            // its synchronisation links the members to its new keys.
            for (TArticle<T>* membre : ArticlesMembres(groupe)) {
                if (ArticleExiste(membre->Contenu.Numero))
                    RefaireLigne(membre, membre->Contenu.FGroupeDeploye);
                else
                    DetruireArticle(membre);
            }
            for (uint32_t relation : requetes.ListeRelationsDesComposantesDuGroupe(groupe))
                if (ArticlesDuNumero(relation).empty() && ArticleQualifie(relation))
                    CreerLigne(relation);
        } else if (TArticle<T>* g = ArticleGroupe(groupe)) {
            // The group is redone before the member, because the member takes its keys and
            // visibility from the group's row.
            RefaireLigne(g, g->Contenu.FGroupeDeploye);
        }
        RefaireLigne(article, ancienne.FGroupeDeploye);
        return;
    }
    if (ancienne.EstLigneGroupe()) {
        // Members go along with their group. Left behind, they would have no group row to follow
        // and would appear among the groups at their next linking.
        for (TArticle<T>* membre : ArticlesMembres(groupe))
            DetruireArticle(membre);
    } else if (TArticle<T>* g = ArticleGroupe(groupe)) {
        // The group keeps its state while it has components, and folds when it has none left.
        const bool deploye = g->Contenu.FGroupeDeploye && !requetes.ListeRelationsDesComposantesDuGroupe(groupe).empty();
        RefaireLigne(g, deploye);
    }
    for (TArticle<T>* a : lignes)
        DetruireArticle(a);
}

void TAffichageListeRegroupement::SetColTri(TypeColonneGroupe AColonne)
{
    // Every row gets its new value first; then each row takes its group's keys (a group row its
    // own) and the index sorts once.
    const bool actif = IndexTri->Enabled();
    IndexTri->SetEnabled(false);
    SetColTri1(AColonne);
    // One pass is enough in any row order: the new own keys of the group rows are already in
    // place, and this loop changes only what is copied from them.
    for (uint32_t n : NumerosArticles()) {
        T ligne;
        if (TryGet(n, ligne)) {
            LierAuGroupe(ligne);
            ModifierArticle(n, ligne);
        }
    }
    IndexTri->SetEnabled(actif);
}

// Returns false and leaves ALigne untouched when the rank has no row. Completion comes first, so
// the copy handed out already has its texts.
bool TAffichageListeRegroupement::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne)
{
    TArticle<T>* a = GetArticleDeRang(ARang);
    if (!a)
        return false;
    if (ACompleterAffichage)
        CompleterLigne(a);
    return TryGet(a->FNumero, ALigne);
}

// Gives the number of the resource shown, not that of the relation the row is keyed by; 0 means no
// row at that rank.
uint32_t TAffichageListeRegroupement::NumeroDuRang(uint32_t ARang)
{
    const TArticle<T>* a = GetArticleDeRang(ARang);
    return a ? a->Contenu.NumeroRessource : 0;
}

// Does its work once per row: EstCalcule stops later calls until a rebuild or a new sort column
// clears it. Only visible columns are computed, which keeps drawing cheap.
void TAffichageListeRegroupement::CompleterLigne(TArticle<T>* AArticle)
{
    if (!AArticle || AArticle->Contenu.EstCalcule)
        return;
    const TBaseXiOV& base = FContexte.Base;
    T ligne = AArticle->Contenu;
    MettreAJourRessourceSiMarquee(FContexte.Base, ligne.NumeroRessource);
    TypeRessource r;
    if (base.XiRessource()->TryGet(ligne.NumeroRessource, r)) {
        ligne.Ressource = r;
        // Reset first, so that a class, a group or a part without a partition does not keep an
        // earlier colour.
        ligne.CouleurPartie = 0;
        if (r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option) {
            TypePartition p;
            const uint32_t partition =
                base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ligne.NumeroRessource);
            if (base.XiPartition()->TryGet(partition, p))
                ligne.CouleurPartie = uint32_t(p.CouleurParties);
        }
        for (int32_t c = 0; c < NombreColonnesListeGroupes; ++c)
            if (ColonnesVisibles().Contient(c))
                InitialiserValeursNecessairesPourAffichage(ligne, TypeColonneGroupe(c));
    }
    // A resource gone keeps the values the row had.
    ligne.EstCalcule = true;
    ModifierArticle(AArticle, ligne);
}

// Turns the state round in the group's row, then passes it on: the members' visibility is a copy
// and would otherwise stay as it was. A number without a group row does nothing.
void TAffichageListeRegroupement::PloyerOuDeployerArticleNumero(uint32_t ANumeroGroupe)
{
    TArticle<T>* g = ArticleGroupe(ANumeroGroupe);
    if (!g)
        return;
    T ligne = g->Contenu;
    ligne.FGroupeDeploye = !ligne.FGroupeDeploye;
    ModifierArticle(g, ligne);
    SynchroniserMembres(ANumeroGroupe);
}

void TAffichageListeRegroupement::PloyerOuDeployerToutPourImpression(bool ADeployer)
{
    const bool actif = IndexTri->Enabled();
    IndexTri->SetEnabled(false);
    for (uint32_t n : NumerosArticles()) {
        T ligne;
        // Groups already in the wanted state are skipped. Members are still found while the sort
        // index is off, because they are looked up through the other index.
        if (TryGet(n, ligne) && ligne.EstLigneGroupe() && ligne.FGroupeDeploye != ADeployer) {
            ligne.FGroupeDeploye = ADeployer;
            ModifierArticle(n, ligne);
            SynchroniserMembres(ligne.FNumeroGroupe);
        }
    }
    IndexTri->SetEnabled(actif);
}

QString TAffichageListeRegroupement::GetHint(const QString& ANomColonne, uint32_t ALigne, int32_t& AMarge,
                                             bool& AToujoursAfficher)
{
    AMarge = 0;
    AToujoursAfficher = false;
    TArticle<T>* a = GetArticleDeRang(ALigne);
    ColG colonne = ColG::ColGroupeBidon;
    if (!a || !ColonneDeNom(ANomColonne, colonne))
        return {};
    // The texts are empty until a row is completed, so this comes before any of them is read.
    CompleterLigne(a);
    const T& L = a->Contenu;
    TRequetesAdministreUtilisateur& administres = *FContexte.Base.RequetesAdministreUtilisateur();
    const QString texteAbsent = TxtOuDefaut(u"SupConstUtilisateurOuProfilPasUtilisateurReseau",
                                            QStringLiteral("%s n'est plus un utilisateur ou un profil du réseau"));
    switch (colonne) {
    case ColG::ColGroupeNom:
        if (EstGenreMembre(L.Ressource.Genre))
            AMarge = 35;
        return L.Nom;
    case ColG::ColGroupeProprietaire:
        // The copy of the owner is still in the base but the user it was made from is not: the
        // hint then says so with the name put in, and is to be shown in all cases. The profile
        // below is handled alike.
        if (!L.NomProprietaire.isEmpty() && FContexte.Base.XiCopieUtilisateur()->Existe(L.Ressource.Proprietaire)
            && !administres.CopieUtilisateurExisteDansTableUtilisateur(L.Ressource.Proprietaire)) {
            AToujoursAfficher = true;
            return FormatTraduit(texteAbsent, {L.NomProprietaire});
        }
        return L.NomProprietaire;
    case ColG::ColGroupeProfil: {
        const uint32_t copieGroupe = CopieGroupeDuProprietaire(FContexte.Base, L.Ressource.Proprietaire);
        if (!L.ProfilUtilisateur.isEmpty() && FContexte.Base.XiCopieGroupeUtilisateur()->Existe(copieGroupe)
            && !administres.CopieGroupeUtilisateurExisteDansTableUtilisateur(copieGroupe)) {
            AToujoursAfficher = true;
            return FormatTraduit(texteAbsent, {L.ProfilUtilisateur});
        }
        return L.ProfilUtilisateur;
    }
    default: return TexteColonne(L, colonne);
    }
}

// Returns the rank to jump to while the user types, or -1 when the sort column cannot be searched.
// With groups "A", "C" and "D", typing "B" leads to "C" and typing "Z" to the last group, "D"; 0
// means that no row of the wanted level is shown.
int32_t TAffichageListeRegroupement::GetRangPourParseur(const QString& AChaine)
{
    T sonde;
    if (!SonderColonne(AChaine, ColTri1(), sonde.FCles))
        return -1;
    // Among the groups, or among the members of the group of the first selected row.
    bool parmiGroupes = true;
    if (const TArticle<T>* premier = Selection().Get(0)) {
        parmiGroupes = !EstGenreMembre(premier->Contenu.Ressource.Genre);
        sonde.FNumeroGroupe = premier->Contenu.FNumeroGroupe;
    }
    if (parmiGroupes) {
        // Group number 0 puts the probe before real groups with the same keys, so an exact match
        // is found and not passed over.
        sonde.FNumeroGroupe = 0;
        sonde.FClesGroupe = sonde.FCles;
    } else if (const TArticle<T>* g = ArticleGroupe(sonde.FNumeroGroupe)) {
        // With its group's keys and number the probe falls inside that group, after the group's
        // own row, and is then placed among the members by what was typed.
        sonde.FClesGroupe = g->Contenu.FCles;
    } else {
        sonde.FClesGroupe = sonde.FCles;
    }
    auto deNiveau = [&](const T& L) {
        return parmiGroupes ? L.EstLigneGroupe() : !L.EstLigneGroupe() && L.FNumeroGroupe == sonde.FNumeroGroupe;
    };
    // The first row not below the probe, when it is of the probe's level.
    const uint32_t nombre = NombreArticlesVisibles();
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        const T& L = GetArticleDeRang(rang)->Contenu;
        if (ComparerOrdre(L, sonde) >= 0) {
            if (deNiveau(L))
                return int32_t(rang);
            break;
        }
    }
    // Otherwise the last row of that level.
    uint32_t dernier = 0;
    for (uint32_t rang = 1; rang <= nombre; ++rang)
        if (deNiveau(GetArticleDeRang(rang)->Contenu))
            dernier = rang;
    return int32_t(dernier);
}

// The base class sets the selection first, as the resource kept for input is derived from it.
void TAffichageListeRegroupement::SetSelection(const std::vector<uint32_t>& ALignesSelectionnees)
{
    TAffichageLignes::SetSelection(ALignesSelectionnees);
    DefinirRegroupementSaisi();
}

void TAffichageListeRegroupement::SetSelectionSelonRelationsRessources(const std::vector<uint32_t>& ARelationRessources)
{
    Selection().Vider();
    // A relation without a row adds nothing, so the selection may end up smaller than the list
    // given.
    for (uint32_t n : ARelationRessources)
        for (TArticle<T>* a : ArticlesDuNumero(n))
            Selection().Ajouter(a);
    DefinirRegroupementSaisi();
}

// Keeps the resource of the single selected row at hand. With no row or several selected it falls
// back to a blank class, so values of an earlier selection do not linger.
void TAffichageListeRegroupement::DefinirRegroupementSaisi()
{
    const TBaseXiOV& base = FContexte.Base;
    if (NombreSelectionnes() == 1) {
        for (uint32_t n : Selection().Numeros())
            if (const TArticle<T>* a = GetArticle(n)) {
                // The base is read first for current values; if the resource is gone, the copy in
                // the row is used instead.
                if (!base.XiRessource()->TryGet(a->Contenu.NumeroRessource, FRegroupementSaisi))
                    FRegroupementSaisi = a->Contenu.Ressource;
                return;
            }
    }
    base.XiRessource()->InitialiserRessource(FRegroupementSaisi, TypeGenreRessource::Classe);
}

} // namespace orv
