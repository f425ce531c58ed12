// The columns of the promotion list: the sort keys, the texts of the shown columns when a row
// is first drawn (with its fold triangle and its part colour), the hints and the type-ahead.

#include "screens/listes/ressources/AffichageListePromotion.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/effectifs/EffectifCalcule.h"
#include "business/textes/TextesRessource.h"
#include "business/parcours/BaseCourante.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/FormaterHeuresMinutesSaisies.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/ressources/TextesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/visu/RequetesVisuRessources.h"

namespace orv {

namespace R = RequetesListesRessources;
using CC = TypeColonneClasse;

namespace {

// How two rows' keys are compared for a column. Aucune makes all rows equal, Texte and Nombre
// compare CleTri or ValeurTri, and TexteVideEnDernier sends rows flagged CleTriVide behind the
// others before it compares texts.
enum class TypeClePromo : uint8_t { Aucune, Texte, TexteVideEnDernier, Nombre };
// How typed characters become a search key for a column. With Aucune the type-ahead gives up:
// MasqueRecherche answers false and GetRangPourParseur returns -1.
enum class TypeSondePromo : uint8_t { Aucune, Texte, Heures, Entier };

// One entry per column, tying together its name, its way of sorting and its way of being searched.
// Cle and Sonde have to agree: a Texte or Heures probe fills CleTri, an Entier probe fills
// ValeurTri, and the comparison reads only the field that Cle selects.
struct TypeDescriptionColonneClasse
{
    CC Colonne;
    const char* Nom;
    TypeClePromo Cle;
    TypeSondePromo Sonde;
};

using KP = TypeClePromo;
using SP = TypeSondePromo;

// DescriptionClasse uses the column's ordinal as an index into this table, so the entries must
// stand in the order of the enumeration. An entry inserted elsewhere would give the columns after
// it the comparison and probe of a neighbour.
constexpr TypeDescriptionColonneClasse DescriptionsColonnesClasse[] = {
    {CC::ColClasseBidon, "ColClasseBidon", KP::Aucune, SP::Aucune},
    {CC::ColClasseCode, "ColClasseCode", KP::Texte, SP::Texte},
    {CC::ColClasseNom, "ColClasseNom", KP::Texte, SP::Texte},
    {CC::ColClasseNomComplet, "ColClasseNomComplet", KP::Texte, SP::Texte},
    {CC::ColClasseCursus, "ColClasseCursus", KP::Texte, SP::Aucune},
    {CC::ColClasseFamille, "ColClasseFamille", KP::TexteVideEnDernier, SP::Texte},
    {CC::ColClasseEffectif, "ColClasseEffectif", KP::Nombre, SP::Entier},
    {CC::ColClasseEffSaisi, "ColClasseEffSaisi", KP::Nombre, SP::Entier},
    {CC::ColClasseEffCalcule, "ColClasseEffCalcule", KP::Nombre, SP::Entier},
    {CC::ColClasseMHJ, "ColClasseMHJ", KP::Texte, SP::Heures},
    {CC::ColClasseMHH, "ColClasseMHH", KP::Texte, SP::Heures},
    {CC::ColClasseOccAnnuel, "ColClasseOccAnnuel", KP::Nombre, SP::Aucune},
    {CC::ColClasseOccPeriode, "ColClasseOccPeriode", KP::Nombre, SP::Aucune},
    {CC::ColClasseCalendrier, "ColClasseCalendrier", KP::Texte, SP::Texte},
    {CC::ColClasseHE, "ColClasseHE", KP::Nombre, SP::Aucune},
    {CC::ColClasseNbJoursPresent, "ColClasseNbJoursPresent", KP::Nombre, SP::Entier},
    {CC::ColClassePresents, "ColClassePresents", KP::Nombre, SP::Entier},
    {CC::ColClasseLibelleLong, "ColClasseLibelleLong", KP::Texte, SP::Aucune},
    {CC::ColClasseProprietaire, "ColClasseProprietaire", KP::Texte, SP::Texte},
    {CC::ColClasseProfil, "ColClasseProfil", KP::Texte, SP::Texte},
    {CC::ColClasseLiensEleve, "ColClasseLiensEleve", KP::Nombre, SP::Aucune},
    {CC::ColClasseVisible, "ColClasseVisible", KP::Nombre, SP::Aucune},
    {CC::ColClassePubliable, "ColClassePubliable", KP::Nombre, SP::Aucune},
    {CC::ColClasseIdentifiant, "ColClasseIdentifiant", KP::Texte, SP::Texte},
    {CC::ColClasseNbProfs, "ColClasseNbProfs", KP::Nombre, SP::Entier},
};

const TypeDescriptionColonneClasse& DescriptionClasse(CC AColonne)
{
    // An ordinal past the end of the table falls back to entry 0, ColClasseBidon, whose Aucune
    // values mean no ordering and no type-ahead.
    return DescriptionsColonnesClasse[size_t(AColonne) < std::size(DescriptionsColonnesClasse) ? size_t(AColonne) : 0];
}

// Used both for the sort key and for the displayed text of the column, so what is sorted is
// exactly what is shown. The weekly version below works the same way.
QString TexteMaxHeuresJourPromo(TBaseXiOV& ABase, uint32_t ARessource)
{
    QString t;
    MaxHeuresJourTexte(ABase, ARessource, false, true, QString(), t);
    return t;
}
QString TexteMaxHeuresHebdoPromo(TBaseXiOV& ABase, uint32_t ARessource)
{
    QString t;
    MaxHeuresHebdoTexte(ABase, ARessource, false, true, QString(), t);
    return t;
}

// Callers pass the display weeks, for the sort value as well as for the text, so both count over
// the same domain.
int32_t JoursDePresencePromo(TBaseXiOV& ABase, uint32_t ARessource, const TypeDomaine& ADomaine)
{
    return int32_t(ABase.RequetesRessourcesCours()->NombreJoursDePresenceRessourceDansDomaine(ARessource, ADomaine));
}

// The count is the size of the list of numbers that the lesson queries return for this resource
// over the domain.
uint32_t NombreProfsPromo(TBaseXiOV& ABase, uint32_t ARessource, const TypeDomaine& ADomaine)
{
    return uint32_t(ABase.RequetesCours()->NumerosIntervenantsDePublic(ARessource, ADomaine).size());
}

} // namespace

// Changes the sort column in three steps: mark the completed rows as stale, let the base class
// switch column, then work out the visibility again. The second order index stays disabled until
// the new keys are in place, because it compares stored contents and would otherwise mix old and
// new keys.
void TAffichageListePromotion::SetColTri(TypeColonneClasse AColonne)
{
    // The second order index sorts once, after every row has its new keys.
    IndexTriSansDeploiement->SetEnabled(false);
    // Clearing EstCalcule makes GetElementDeRang complete the row again the next time it is drawn.
    // Rubric and partition rows are left out because that completion does not apply to them, and
    // rows not yet completed need no change. The change is made on a copy and handed to
    // ModifierArticle, not written into the stored row.
    for (uint32_t n : NumerosArticles())
        if (const T& l = GetArticle(n)->Contenu; l.FNiveauCumul != NiveauEnteteRubrique && !l.FEstLignePartition && l.EstCalcule) {
            T ligne = l;
            ligne.EstCalcule = false;
            ModifierArticle(n, ligne);
        }
    SetColTri1(AColonne);
    IndexTriSansDeploiement->SetEnabled(true);
    RecalculerVisibilite();
}

// Builds the keys from the base, not from the texts of a row, so a row can be sorted before it has
// ever been drawn. Name and code keys are filled whatever the column; beyond them a column sets
// either CleTri with CleTriVide, or ValeurTri.
TypeClesPromotion TAffichageListePromotion::ClesRessource(uint32_t ARessource, TypeColonneClasse AColonne)
{
    TypeClesPromotion c;
    TypeRessource r;
    // A resource that cannot be read gets default keys: empty texts and the number 0.
    if (!R::LireRessource(BaseListe(), ARessource, r))
        return c;
    c.CleNom = CleTriTexte(r.Nom);
    c.CleCode = CleTriTexte(r.Code);
    // CleTriVide records that the source text was empty; only columns of kind TexteVideEnDernier
    // look at it.
    auto texte = [&](const QString& ATexte) {
        c.CleTri = CleTriTexte(ATexte);
        c.CleTriVide = ATexte.isEmpty();
    };
    switch (AColonne) {
    case CC::ColClasseCode: texte(r.Code); break;
    case CC::ColClasseNom: texte(r.Nom); break;
    case CC::ColClasseNomComplet: texte(NomClasseSelonGenreEtLibelles(FContexte, ARessource)); break;
    // The cursus function of the context may be unset; the promotion then sorts as having an empty
    // cursus.
    case CC::ColClasseCursus: texte(FContexte.CursusDeLaPromotion ? FContexte.CursusDeLaPromotion(ARessource) : QString()); break;
    case CC::ColClasseFamille:
        texte(R::StrRubriquesRessource(BaseListe(), FContexte.NumeroFamilleRubriques, ARessource, TypeGenreFamilles::GF_Classes));
        break;
    case CC::ColClasseEffectif:
    case CC::ColClasseEffSaisi: c.ValeurTri = r.EffectifSaisi; break;
    // The same display weeks are used for the text of this column, so changing them affects both
    // the order and the figure shown.
    case CC::ColClasseEffCalcule: c.ValeurTri = TCacheEffectifCalcule::Get(BaseListe(), ARessource, FContexte.DomaineAffichage); break;
    case CC::ColClasseMHJ: texte(TexteMaxHeuresJourPromo(BaseListe(), ARessource)); break;
    case CC::ColClasseMHH: texte(TexteMaxHeuresHebdoPromo(BaseListe(), ARessource)); break;
    case CC::ColClasseOccAnnuel: c.ValeurTri = r.TauxOccupation1; break;
    case CC::ColClasseOccPeriode: c.ValeurTri = r.TauxOccupation2; break;
    case CC::ColClasseCalendrier: texte(LibelleCalendrierRessource(BaseListe(), ARessource)); break;
    // Yes/no columns sort as 0 and 1, so in ascending order the rows without the property come
    // first.
    case CC::ColClasseHE: c.ValeurTri = r.HorsEnseignement ? 1 : 0; break;
    case CC::ColClasseNbJoursPresent:
    case CC::ColClassePresents: c.ValeurTri = JoursDePresencePromo(BaseListe(), ARessource, FContexte.DomaineAffichage); break;
    case CC::ColClasseLibelleLong: texte(BaseListe().RequetesVisuRessources()->StrLibelleLongRessourceNumero(ARessource)); break;
    case CC::ColClasseProprietaire: texte(NomProprietaireRessource(BaseListe(), ARessource)); break;
    case CC::ColClasseProfil: texte(NomGroupeProprietaireRessource(BaseListe(), ARessource)); break;
    case CC::ColClasseLiensEleve: c.ValeurTri = r.LiensSelonEleves ? 1 : 0; break;
    case CC::ColClassePubliable: c.ValeurTri = r.EstPublie ? 1 : 0; break;
    case CC::ColClasseVisible: c.ValeurTri = RessourceVisibleListe(FContexte, ARessource) ? 1 : 0; break;
    case CC::ColClasseIdentifiant: texte(r.Identifiant); break;
    case CC::ColClasseNbProfs: c.ValeurTri = NombreProfsPromo(BaseListe(), ARessource, FContexte.DomaineAffichage); break;
    default: break;
    }
    return c;
}

// Fills what the order index needs for one row: its own keys and those of its class. Rubric rows
// have neither and are left as they are.
void TAffichageListePromotion::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneClasse AColonne)
{
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // A partition row has no resource of its own, so its own keys stay untouched and only its
    // class keys are filled below. For counted columns the number is also kept in the row's plain
    // field; the matching text waits for the first drawing.
    if (!ALigne.FEstLignePartition) {
        ALigne.Cles = ClesRessource(ALigne.Numero, AColonne);
        switch (AColonne) {
        case CC::ColClasseEffectif:
        case CC::ColClasseEffSaisi: ALigne.EffectifSaisi = uint32_t(ALigne.Cles.ValeurTri); break;
        case CC::ColClasseEffCalcule: ALigne.ValEffectifCalcule = int32_t(ALigne.Cles.ValeurTri); break;
        case CC::ColClasseNbJoursPresent:
        case CC::ColClassePresents: ALigne.NbJoursPresence = int32_t(ALigne.Cles.ValeurTri); break;
        case CC::ColClasseNbProfs: ALigne.NombreProfs = uint32_t(ALigne.Cles.ValeurTri); break;
        default: break;
        }
    }
    // A class row reuses the keys just computed, which saves a second reading of the base. A part
    // reads its class: part 12 of class 5 gets Cles from 12 and ClesClasse from 5. A partition row
    // takes the second path too, its own keys not having been computed.
    ALigne.ClesClasse = ALigne.NumeroClasse == ALigne.Numero && !ALigne.FEstLignePartition
                            ? ALigne.Cles
                            : ClesRessource(ALigne.NumeroClasse, AColonne);
}

// Fills the display fields of a single column, so the cost of a text is paid only for the column
// asked. Code and Nom have no case here: TexteColonne returns them as the row already holds them.
void TAffichageListePromotion::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneClasse AColonne)
{
    TypeRessource r;
    // Partition rows, and rows whose resource can no longer be read, keep their fields unchanged.
    if (ALigne.FEstLignePartition || !R::LireRessource(BaseListe(), ALigne.Numero, r))
        return;
    const uint32_t n = ALigne.Numero;
    switch (AColonne) {
    case CC::ColClasseNomComplet: ALigne.NomComplet = NomClasseSelonGenreEtLibelles(FContexte, n); break;
    case CC::ColClasseCursus: ALigne.Cursus = FContexte.CursusDeLaPromotion ? FContexte.CursusDeLaPromotion(n) : QString(); break;
    case CC::ColClasseFamille:
        ALigne.Rubriques = R::StrRubriquesRessource(BaseListe(), FContexte.NumeroFamilleRubriques, n, TypeGenreFamilles::GF_Classes);
        break;
    case CC::ColClasseEffectif:
    case CC::ColClasseEffSaisi:
        ALigne.EffectifSaisi = r.EffectifSaisi;
        // A typed headcount of 0 is shown as an empty cell, while the number itself stays 0 in
        // EffectifSaisi. The days of presence follow the same rule.
        ALigne.StrEffectifSaisi = r.EffectifSaisi > 0 ? QString::number(r.EffectifSaisi) : QString();
        break;
    case CC::ColClasseEffCalcule:
        ALigne.EffectifCalcule = TCacheEffectifCalcule::StrEffectifCalcule(BaseListe(), n, FContexte.DomaineAffichage);
        break;
    case CC::ColClasseMHJ: ALigne.MaxHeuresJour = TexteMaxHeuresJourPromo(BaseListe(), n); break;
    case CC::ColClasseMHH: ALigne.MaxHeuresHebdo = TexteMaxHeuresHebdoPromo(BaseListe(), n); break;
    case CC::ColClasseOccAnnuel:
        ALigne.TauxOccupation1 = r.TauxOccupation1;
        // The annual rate is worked out over the full domain, the period rate below over the
        // display weeks; swapping the two domains would put the wrong available time behind the
        // rate.
        ALigne.OccAnnuelle = TexteOccupationListe(FContexte, n, r.TauxOccupation1, DomainePlein);
        break;
    case CC::ColClasseOccPeriode:
        ALigne.TauxOccupation2 = r.TauxOccupation2;
        ALigne.ValeurOccPeriode = r.TauxOccupation2;
        ALigne.OccupationPeriode = TexteOccupationListe(FContexte, n, r.TauxOccupation2, FContexte.DomaineAffichage);
        break;
    case CC::ColClasseCalendrier:
        ALigne.NumeroCalendrier = r.NumeroCalendrier;
        ALigne.Calendrier = LibelleCalendrierRessource(BaseListe(), n);
        break;
    case CC::ColClasseHE: ALigne.HorsEnseignement = r.HorsEnseignement; break;
    case CC::ColClasseNbJoursPresent:
    case CC::ColClassePresents:
        ALigne.NbJoursPresence = JoursDePresencePromo(BaseListe(), n, FContexte.DomaineAffichage);
        ALigne.StrNbJoursPresence = ALigne.NbJoursPresence > 0 ? QString::number(ALigne.NbJoursPresence) : QString();
        break;
    case CC::ColClasseLibelleLong:
        ALigne.LibelleLong = BaseListe().RequetesVisuRessources()->StrLibelleLongRessourceNumero(n);
        break;
    case CC::ColClasseProprietaire:
        ALigne.Proprietaire = r.Proprietaire;
        ALigne.NomProprietaire = NomProprietaireRessource(BaseListe(), n);
        break;
    case CC::ColClasseProfil: ALigne.ProfilUtilisateur = NomGroupeProprietaireRessource(BaseListe(), n); break;
    case CC::ColClasseLiensEleve: ALigne.LiensSelonEleves = r.LiensSelonEleves; break;
    case CC::ColClassePubliable: ALigne.EstPublie = r.EstPublie; break;
    case CC::ColClasseVisible: ALigne.Visible = RessourceVisibleListe(FContexte, n); break;
    case CC::ColClasseIdentifiant: ALigne.Identifiant = r.Identifiant; break;
    case CC::ColClasseNbProfs:
        ALigne.NombreProfs = NombreProfsPromo(BaseListe(), n, FContexte.DomaineAffichage);
        // Unlike the headcount and the days of presence, a count of 0 is written as "0" here.
        ALigne.StrNombreProfs = QString::number(ALigne.NombreProfs);
        break;
    default: break;
    }
}

// Completes what is particular to this list, the triangle and the part colour, then leaves the
// rest to the base class. The condition limits this to class and part rows that are not yet
// completed and whose resource still exists.
bool TAffichageListePromotion::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne)
{
    TArticle<T>* a = GetArticleDeRang(ARang);
    if (a && ACompleterAffichage && !a->Contenu.EstCalcule && a->Contenu.FNiveauCumul != NiveauEnteteRubrique
        && !a->Contenu.FEstLignePartition && R::RessourceExiste(BaseListe(), a->Contenu.Numero)) {
        // Must come before the column texts are filled, since the occupancy rates shown are read
        // from the resource record and pending figures would leave them out of date.
        MettreAJourRessourceSiMarquee(BaseListe(), a->Contenu.Numero);
        T ligne = a->Contenu;
        if (ligne.Genre == TypeGenreRessource::Classe) {
            // A class can unfold if it has parts, or if partition rows are shown outside the
            // rubric display and it has more than one partition. With no parts and 2 partitions it
            // gets a triangle in that mode (2 > 1); with no parts and 1 partition it gets none.
            ligne.AfficherTriangleDeploiement =
                R::NombrePartiesDeRessource(BaseListe(), ligne.Numero) > 0
                || (!FAffichageParCumulRubriques && FAvecPartitions && R::PartitionsDeClasse(BaseListe(), ligne.Numero).size() > 1);
            ligne.CouleurPartie = 0;
        } else {
            TypePartition p;
            // A part takes the colour of its partition, or 0 when that partition cannot be read.
            // Class rows carry 0.
            ligne.CouleurPartie = R::LirePartition(BaseListe(), ligne.NumeroPartition, p) ? uint32_t(p.CouleurParties) : 0;
        }
        ModifierArticle(a, ligne);
    }
    return TMere::GetElementDeRang(ARang, ACompleterAffichage, ALigne);
}

// Compares the rows' own keys only. The class keys go through the same static comparison, which is
// why that one takes bare keys and not rows.
int32_t TAffichageListePromotion::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneClasse AColonne) const
{
    return CompareClesSelonColonne(A.Cles, B.Cles, AColonne);
}

// Depends on nothing but the two sets of keys, as a sorted index requires. A result of 0 means
// equal for this column only; telling such rows apart is left to the caller.
int32_t TAffichageListePromotion::CompareClesSelonColonne(const TypeClesPromotion& A, const TypeClesPromotion& B,
                                                          TypeColonneClasse AColonne)
{
    switch (DescriptionClasse(AColonne).Cle) {
    case KP::Aucune: return 0;
    case KP::Nombre: return A.ValeurTri < B.ValeurTri ? -1 : (A.ValeurTri > B.ValeurTri ? 1 : 0);
    case KP::TexteVideEnDernier:
        // Exactly one of the two is empty: it is placed after the other. When both are empty, or
        // neither is, the text keys decide.
        if (A.CleTriVide != B.CleTriVide)
            return A.CleTriVide ? 1 : -1;
        return ComparerClesTri(A.CleTri, B.CleTri);
    case KP::Texte: return ComparerClesTri(A.CleTri, B.CleTri);
    }
    return 0;
}

// The name must match exactly, case included. On failure AColonne keeps its former value, so
// callers have to test the result.
bool TAffichageListePromotion::ColonneDeNom(const QString& ANom, TypeColonneClasse& AColonne) const
{
    for (const TypeDescriptionColonneClasse& d : DescriptionsColonnesClasse)
        if (ANom == QLatin1String(d.Nom)) {
            AColonne = d.Colonne;
            return true;
        }
    return false;
}

// Reads the row without computing anything, so the texts filled on drawing are empty until the row
// has been completed. Columns without a case, such as the yes/no ones, give an empty text.
QString TAffichageListePromotion::TexteColonne(const T& ALigne, TypeColonneClasse AColonne) const
{
    switch (AColonne) {
    case CC::ColClasseCode: return ALigne.Code;
    case CC::ColClasseNom: return ALigne.Nom;
    case CC::ColClasseCursus: return ALigne.Cursus;
    case CC::ColClasseFamille: return ALigne.Rubriques;
    case CC::ColClasseEffSaisi:
    case CC::ColClasseEffectif: return ALigne.StrEffectifSaisi;
    case CC::ColClasseEffCalcule: return ALigne.EffectifCalcule;
    case CC::ColClasseMHJ: return ALigne.MaxHeuresJour;
    case CC::ColClasseMHH: return ALigne.MaxHeuresHebdo;
    case CC::ColClasseOccAnnuel: return ALigne.OccAnnuelle;
    case CC::ColClasseOccPeriode: return ALigne.OccupationPeriode;
    case CC::ColClasseCalendrier: return ALigne.Calendrier;
    case CC::ColClasseLibelleLong: return ALigne.LibelleLong;
    case CC::ColClasseIdentifiant: return ALigne.Identifiant;
    case CC::ColClasseNbProfs: return ALigne.StrNombreProfs;
    case CC::ColClasseNbJoursPresent: return ALigne.StrNbJoursPresence;
    case CC::ColClasseProprietaire: return ALigne.NomProprietaire;
    case CC::ColClasseProfil: return ALigne.ProfilUtilisateur;
    default: return {};
    }
}

// Asks for the completed row first, because the hint is mostly the text of the cell. Both output
// parameters are reset at the start, so an early return leaves a margin of 0 and no forced
// display.
QString TAffichageListePromotion::GetHint(const QString& ANomColonne, uint32_t ALigne, int32_t& AMarge, bool& ATjsAfficher)
{
    ATjsAfficher = false;
    AMarge = 0;
    TypeColonneClasse colonne{};
    T ligne;
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ALigne, true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique || ligne.FEstLignePartition)
        return {};
    const bool classe = ligne.Genre == TypeGenreRessource::Classe;
    const QString texte = TexteColonne(ligne, colonne);
    switch (colonne) {
    case CC::ColClasseNom:
        AMarge = classe ? FContexte.Limites.MargeHintClasse : FContexte.Limites.MargeHintPartie;
        return texte;
    case CC::ColClasseLiensEleve:
        if (!classe)
            return {};
        // TexteColonne has no text for this column, so the hint is a translated sentence chosen by
        // the stored flag. Parts get no hint here.
        return ligne.LiensSelonEleves ? Txt_(u"EcrClasseHintGestionAuto") : Txt_(u"EcrClasseHintGestionManu");
    case CC::ColClasseProprietaire:
        // The warning needs three things: an owner name, a check supplied by the context, and that
        // check answering no. Without the check, the plain name is returned. The profile case
        // below follows the same pattern with the group check.
        if (!texte.isEmpty() && FContexte.CopieUtilisateurExiste && !FContexte.CopieUtilisateurExiste(ligne.Proprietaire)) {
            ATjsAfficher = true;
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {texte});
        }
        return texte;
    case CC::ColClasseProfil:
        if (!texte.isEmpty() && FContexte.CopieGroupeExiste && !FContexte.CopieGroupeExiste(ligne.Proprietaire)) {
            ATjsAfficher = true;
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {texte});
        }
        return texte;
    default: return texte;
    }
}

// Turns the typed text into keys on AMasque, in the same form as those of the rows, so that the
// ordinary column comparison can be used for searching. Answers false only when the column cannot
// be searched.
bool TAffichageListePromotion::MasqueRecherche(const QString& AChaine, TypeColonneClasse AColonne, T& AMasque) const
{
    switch (DescriptionClasse(AColonne).Sonde) {
    case SP::Aucune: return false;
    case SP::Texte:
        AMasque.Cles.CleTri = CleTriTexte(AChaine);
        AMasque.Cles.CleTriVide = AChaine.isEmpty();
        // The partition key is set as well, since partition rows are searched by partition name
        // and not by CleTri.
        AMasque.ClePartition = AMasque.Cles.CleTri;
        return true;
    case SP::Heures:
        // The hour columns sort on their formatted text, so the typed duration is formatted before
        // its key is made; the maximum number of minutes comes from the limits of the context.
        AMasque.Cles.CleTri =
            CleTriTexte(FormaterHeuresMinutesSaisies(AChaine, true, FContexte.Limites.MinutesSaisiesMaximum));
        AMasque.Cles.CleTriVide = false;
        return true;
    case SP::Entier: {
        bool ok = false;
        const int32_t v = AChaine.trimmed().toInt(&ok);
        // Text that is not a whole number leaves ValeurTri as the caller set it. As
        // GetRangPourParseur starts from a copy of the first candidate, that candidate then
        // compares equal and the search stops on it. " 24 " is read as 24.
        if (ok)
            AMasque.Cles.ValeurTri = v;
        return true;
    }
    }
    return false;
}

// Restricts the type-ahead to the rows of the same kind as the first selected one: classes of its
// rubric, partitions of its class, or parts of its partition. The result is in sort order, which
// the search relies on.
std::vector<TArticle<TypeAffichageListePromotion>*> TAffichageListePromotion::CandidatsRecherche()
{
    std::vector<TArticle<T>*> candidats;
    const std::vector<uint32_t> selection = Selection().Numeros();
    const TArticle<T>* premier = selection.empty() ? nullptr : GetArticle(selection.front());
    if (!premier || (!premier->Contenu.FEstLignePartition && premier->Contenu.Genre == TypeGenreRessource::Classe)) {
        // The shown class rows of the first selected row's rubric (without selection: of the
        // rubric of resources in no sub-family).
        const uint32_t rubrique = premier ? premier->Contenu.FNumeroRubrique : 0;
        // Ranks start at 1, and walking them yields the classes already in display order. The
        // level test is needed besides the genre test, because Genre is Classe by default and a
        // rubric row could pass for a class.
        for (uint32_t r = 1; r <= NombreArticlesVisibles(); ++r)
            if (TArticle<T>* a = GetArticleDeRang(r); a && !a->Contenu.FEstLignePartition
                                                     && a->Contenu.Genre == TypeGenreRessource::Classe
                                                     && a->Contenu.FNiveauCumul != NiveauEnteteRubrique
                                                     && a->Contenu.FNumeroRubrique == rubrique)
                candidats.push_back(a);
        return candidats;
    }
    const T& p = premier->Contenu;
    std::vector<uint32_t> numeros;
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        // Level and rubric are compared too, since a class may appear under several rubrics, and
        // its rows there must not mix with those of the selected one.
        if (l.FNiveauCumul != p.FNiveauCumul || l.FNumeroRubrique != p.FNumeroRubrique || l.NumeroClasse != p.NumeroClasse
            || l.FEstLignePartition != p.FEstLignePartition)
            continue;
        // For a selected part, drops the class row and the parts of the other partitions. Selected
        // partition rows skip this test and keep all the partition rows of the class.
        if (!l.FEstLignePartition && (l.Genre == TypeGenreRessource::Classe || l.NumeroPartition != p.NumeroPartition))
            continue;
        numeros.push_back(n);
    }
    // These numbers were not gathered by rank, so they are sorted here with the comparison of the
    // table itself.
    for (uint32_t n : TrierNumeros(numeros, [this](const T& A, const T& B) { return CompareIndexTri(A, B); }))
        candidats.push_back(GetArticle(n));
    return candidats;
}

// Returns the rank of the first candidate whose key is not below the typed one, or -1 when there
// is no candidate or the column has no probe.
int32_t TAffichageListePromotion::GetRangPourParseur(const QString& AChaine)
{
    const std::vector<TArticle<T>*> candidats = CandidatsRecherche();
    if (candidats.empty())
        return -1;
    // A copy of a real row, so that the keys the probe does not set stay coherent and the stored
    // row is not altered.
    T masque = candidats.front()->Contenu;
    if (!MasqueRecherche(AChaine, ColTri(), masque))
        return -1;
    // Partition rows carry their name in ClePartition, which is compared only when the list is
    // sorted by name.
    const bool partitions = masque.FEstLignePartition && ColTri() == CC::ColClasseNom;
    for (TArticle<T>* a : candidats) {
        const int32_t c = partitions ? ComparerClesTri(a->Contenu.ClePartition, masque.ClePartition)
                                     : CompareIndexTriSelonColonne(a->Contenu, masque, ColTri());
        // The candidates are in ascending order, so the first one that is not smaller is the
        // nearest match. With classes 3A, 4B and 6A sorted by name, typing "4" stops on 4B.
        if (c >= 0)
            return int32_t(IndexTri->RangArticle(a));
    }
    // Everything is smaller than the typed text, so the last candidate is chosen: typing "7" among
    // 3A, 4B and 6A gives 6A.
    return int32_t(IndexTri->RangArticle(candidats.back()));
}

} // namespace orv
