// The columns of the room list: the sort value of the sort column when a row is made, the
// texts of the shown columns when it is first drawn, the hints and the type-ahead search.

#include "screens/listes/salles/AffichageListeSalle.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/documents/DocumentJointRegles.h"
#include "business/parcours/BaseCourante.h"
#include "business/relations/Protections.h"
#include "business/textes/TextesRessource.h"
#include "data/lignes/CleTriTexte.h"
#include "platform/rtl/Format.h"
#include "presentation/affichage/AffichageSites.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/ressources/TextesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <algorithm>
#include <iterator>

namespace orv {

namespace R = RequetesListesRessources;
using CS = TypeColonneSalle;

namespace {

// How a column sorts: not at all, on a text ignoring case, on a text with case, on a text
// whose empty values come last, on a number.
enum class TypeCleSalle : uint8_t { Aucune, Texte, TexteExact, TexteVideEnDernier, Nombre };
// What the type-ahead probe takes.
enum class TypeSondeSalle : uint8_t { Aucune, Texte, Entier };

// One row per column ties together how it sorts, what type-ahead accepts and whether it has a hint
// text. Cle and Sonde must agree: ClesTri fills one field of the keys according to Cle, and
// MasqueRecherche puts the probe in that same field, so an Entier probe goes with a Nombre key and
// a Texte probe with one of the text keys.
struct TypeDescriptionColonneSalle
{
    // Read when a name is turned into a column; Description() goes by position in the table
    // instead, so this value has to equal the row's index.
    CS Colonne;
    const char* Nom;
    TypeCleSalle Cle;
    TypeSondeSalle Sonde;
    // When false, TexteColonne returns an empty text, even for ColSalleNomComplet, whose text the
    // row does hold.
    bool Hint;
};

using K = TypeCleSalle;
using S = TypeSondeSalle;

// Every column of the room list, in the order of the enumeration.
constexpr TypeDescriptionColonneSalle DescriptionsColonnesSalle[] = {
    {CS::ColSalleBidon, "ColSalleBidon", K::Aucune, S::Aucune, false},
    {CS::ColSalleCode, "ColSalleCode", K::Texte, S::Texte, true},
    {CS::ColSalleNom, "ColSalleNom", K::Texte, S::Texte, true},
    {CS::ColSalleNomComplet, "ColSalleNomComplet", K::Texte, S::Texte, false},
    {CS::ColSalleSite, "ColSalleSite", K::Texte, S::Texte, true},
    {CS::ColSalleLibelleLong, "ColSalleLibelleLong", K::Texte, S::Texte, true},
    {CS::ColSalleFamille, "ColSalleFamille", K::TexteVideEnDernier, S::Texte, true},
    {CS::ColSalleEff, "ColSalleEff", K::Nombre, S::Entier, true},
    {CS::ColSalleNb, "ColSalleNb", K::Nombre, S::Entier, true},
    {CS::ColSalleOccAnnuelle, "ColSalleOccAnnuelle", K::Nombre, S::Aucune, true},
    {CS::ColSalleOccPeriode, "ColSalleOccPeriode", K::Nombre, S::Aucune, true},
    {CS::ColSalleAcces, "ColSalleAcces", K::Texte, S::Texte, true},
    {CS::ColSalleProfil, "ColSalleProfil", K::Texte, S::Texte, true},
    {CS::ColSalleVisible, "ColSalleVisible", K::Nombre, S::Aucune, false},
    {CS::ColSallePubliable, "ColSallePubliable", K::Nombre, S::Aucune, false},
    {CS::ColSalleIdentifiant, "ColSalleIdentifiant", K::TexteExact, S::Texte, true},
    {CS::ColSalleEmailResp, "ColSalleEmailResp", K::Texte, S::Texte, true},
    {CS::ColSalleAccessibleALaReservation, "ColSalleAccessibleALaReservation", K::Nombre, S::Aucune, false},
    {CS::ColSalleDocumentJoint, "ColSalleDocumentJoint", K::Texte, S::Texte, true},
};
// Checks the number of rows, not their order: a column added in the middle of the enumeration
// needs its row at the same place here.
static_assert(std::size(DescriptionsColonnesSalle) == TColonnesListe<TypeColonneSalle>::Nombre);

const TypeDescriptionColonneSalle& Description(CS AColonne)
{
    // A value beyond the table is brought back to the last row: with 19 rows, 25 gives index 18,
    // the description of ColSalleDocumentJoint.
    return DescriptionsColonnesSalle[std::min<size_t>(size_t(AColonne), std::size(DescriptionsColonnesSalle) - 1)];
}

// Serves both the sort key and the drawn text of ColSalleNomComplet, so that rows stand in the
// order of the names shown. The context may come without labels; the default ones then apply.
QString NomSalleSelonLibelles(const TContexteListesRessources& AContexte, uint32_t ASalle)
{
    const TypeLibellesAffichage libelles = AContexte.Libelles ? *AContexte.Libelles : LibellesAffichageParDefaut();
    return AContexte.Base->RequetesVisuSalle()->GetNomSalleSelonParametres(
        ASalle, LireChampsLibelleAffichage(libelles, TypeCategorieRessource::CR_Salles, TypeGenreAffichage::GA_Liste),
        QStringLiteral(" - "));
}

// The family is the context's NumeroFamilleRubriques, held apart from FNumeroFamillePourCumul, the
// one handed over for the grouping. Sorting and drawing both come through here.
QString TexteRubriques(const TContexteListesRessources& AContexte, uint32_t ASalle)
{
    return R::StrRubriquesRessource(*AContexte.Base, AContexte.NumeroFamilleRubriques, ASalle, TypeGenreFamilles::GF_Salles);
}

} // namespace

// ---- Sort values ----

QString TAffichageListeSalle::TexteTri(uint32_t ASalle, const TypeRessource& ASalleLue, TypeColonneSalle AColonne) const
{
    // Handles the text columns; a number or Boolean column falls to the default, and ClesTri reads
    // its value itself. Values held by the record come from ASalleLue and the others are looked up
    // by ASalle, so both arguments must designate the same room. A text changed here must change
    // in InitialiserValeursNecessairesPourAffichage too, or the list would sort on something other
    // than what it draws.
    switch (AColonne) {
    case CS::ColSalleCode: return ASalleLue.Code;
    case CS::ColSalleNom: return ASalleLue.Nom;
    case CS::ColSalleNomComplet: return NomSalleSelonLibelles(FContexte, ASalle);
    case CS::ColSalleSite: return NomEtCouleurSite(BaseListe(), ASalleLue.NumeroSite).Nom;
    case CS::ColSalleLibelleLong: return BaseListe().RequetesVisuRessources()->StrLibelleLongRessourceNumero(ASalle);
    case CS::ColSalleFamille: return TexteRubriques(FContexte, ASalle);
    case CS::ColSalleAcces: return NomProprietaireRessource(BaseListe(), ASalle);
    case CS::ColSalleProfil: return NomGroupeProprietaireRessource(BaseListe(), ASalle);
    case CS::ColSalleIdentifiant: return ASalleLue.Identifiant;
    case CS::ColSalleEmailResp: return ASalleLue.EmailResponsable;
    case CS::ColSalleDocumentJoint:
        return TDocumentJoint::StrDocumentsJointsRessourceNumero(BaseListe(), ASalle);
    default: return {};
    }
}

// Called for a room and, on a member row, a second time for its group with the same column, which
// makes the two sets of keys comparable field by field. Just one of Texte, TexteExact and Valeur
// is filled, depending on the column's Cle; none is for ColSalleBidon, which leaves name and code
// to decide.
TypeClesTriSalle TAffichageListeSalle::ClesTri(uint32_t ASalle, const TypeRessource& ASalleLue, TypeColonneSalle AColonne) const
{
    TypeClesTriSalle c;
    c.Nom = CleTriTexte(ASalleLue.Nom);
    c.Code = CleTriTexte(ASalleLue.Code);
    switch (Description(AColonne).Cle) {
    case K::Aucune: break;
    case K::Texte: c.Texte = CleTriTexte(TexteTri(ASalle, ASalleLue, AColonne)); break;
    case K::TexteExact: c.TexteExact = TexteTri(ASalle, ASalleLue, AColonne); break;
    case K::TexteVideEnDernier: {
        const QString t = TexteTri(ASalle, ASalleLue, AColonne);
        c.Texte = CleTriTexte(t);
        // The flag is needed because an empty key would otherwise compare below every other and
        // bring those rooms to the front.
        c.Vide = t.isEmpty();
        break;
    }
    case K::Nombre:
        switch (AColonne) {
        // The sort uses the number entered in the record, while the drawn text comes from
        // EffectifRessource.
        case CS::ColSalleEff: c.Valeur = ASalleLue.EffectifSaisi; break;
        case CS::ColSalleNb: c.Valeur = ASalleLue.NombreSalles; break;
        case CS::ColSalleOccAnnuelle: c.Valeur = ASalleLue.TauxOccupation1; break;
        case CS::ColSalleOccPeriode: c.Valeur = ASalleLue.TauxOccupation2; break;
        // Booleans: false first.
        case CS::ColSalleVisible: c.Valeur = RessourceVisibleListe(FContexte, ASalle) ? 1 : 0; break;
        case CS::ColSallePubliable: c.Valeur = ASalleLue.EstPublie ? 1 : 0; break;
        case CS::ColSalleAccessibleALaReservation: c.Valeur = ASalleLue.AccessibleALAReservation ? 1 : 0; break;
        default: break;
        }
        break;
    }
    return c;
}

void TAffichageListeSalle::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneSalle AColonne)
{
    // A header row has no room to read values from; its keys and its EstCalcule stay as they were.
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // A new sort column shows every text again.
    ALigne.EstCalcule = false;
    // Salle is used as it stands in the row, without a new read, so it must be loaded before this
    // call.
    ALigne.FCles = ClesTri(ALigne.Numero, ALigne.Salle, AColonne);
    // A lone room and a group's own row act as their own group, so that the order can read
    // FClesGroupe on any room row. By name, a group B with members A1 and Z1 next to a lone room C
    // gives the group keys B, B, B and C: Z1 stays before C although its own name is greater.
    ALigne.FClesGroupe = ALigne.FCles;
    if (ALigne.EstMembreDeGroupe()) {
        // A member sorts at its group's place: the group's keys, read from the base.
        TypeRessource groupe;
        // If the group's record can't be read, the member keeps its own keys and sorts as a lone
        // room would. The copy is not linked to the group: when the group's values change, its
        // member rows need this computation again.
        if (R::LireRessource(BaseListe(), ALigne.FNumeroGroupeDeSalle, groupe))
            ALigne.FClesGroupe = ClesTri(ALigne.FNumeroGroupeDeSalle, groupe, AColonne);
    }
    // The columns whose sort value is their text keep it in the row.
    switch (AColonne) {
    // Code, name, identifier and e-mail need no case, as TexteColonne reads them straight from
    // Salle.
    case CS::ColSalleNomComplet: ALigne.NomComplet = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    // Sets the name alone; the colour and PeindreCouleurSite wait for the drawing.
    case CS::ColSalleSite: ALigne.NomEtCouleurSite.Nom = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    case CS::ColSalleLibelleLong: ALigne.LibelleLong = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    case CS::ColSalleFamille: ALigne.Rubriques = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    case CS::ColSalleEff: ALigne.ValeurEffectif = int32_t(ALigne.Salle.EffectifSaisi); break;
    case CS::ColSalleOccPeriode: ALigne.ValeurOccPeriode = ALigne.Salle.TauxOccupation2; break;
    case CS::ColSalleAcces: ALigne.NomProprietaire = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    case CS::ColSalleProfil: ALigne.ProfilUtilisateur = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    case CS::ColSalleVisible: ALigne.Visible = RessourceVisibleListe(FContexte, ALigne.Numero); break;
    case CS::ColSalleDocumentJoint: ALigne.StrNomDocumentJoint = TexteTri(ALigne.Numero, ALigne.Salle, AColonne); break;
    default: break;
    }
}

// ---- Display texts ----

void TAffichageListeSalle::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // Comes before the read, so that the record copied into the row is the one this update leaves
    // in the base.
    MettreAJourRessourceSiMarquee(BaseListe(), ALigne.Numero);
    // On a failed read EstProtegee keeps its former value, and the column texts are skipped by the
    // existence test of InitialiserValeursNecessairesPourAffichage.
    if (!R::LireRessource(BaseListe(), ALigne.Numero, ALigne.Salle))
        return;
    ALigne.EstProtegee = RessourceProtegeePourUtilisateurConnecte(BaseListe(), ALigne.Numero);
}

void TAffichageListeSalle::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneSalle AColonne)
{
    // A room gone meanwhile keeps its row without texts.
    if (!R::RessourceExiste(BaseListe(), ALigne.Numero))
        return;
    // The record is the one InitialiserValeursCommunesPourAffichage read, so that method has to
    // run first; otherwise site, counts and rates would be those of an older read.
    const TypeRessource& s = ALigne.Salle;
    switch (AColonne) {
    case CS::ColSalleNomComplet: ALigne.NomComplet = NomSalleSelonLibelles(FContexte, ALigne.Numero); break;
    case CS::ColSalleSite:
        ALigne.NomEtCouleurSite = NomEtCouleurSite(BaseListe(), s.NumeroSite);
        // The cell is painted when the room has a site and that site gave a name; with NumeroSite
        // 0 it is not.
        ALigne.PeindreCouleurSite = s.NumeroSite != 0 && !ALigne.NomEtCouleurSite.Nom.isEmpty();
        break;
    case CS::ColSalleLibelleLong:
        ALigne.LibelleLong = BaseListe().RequetesVisuRessources()->StrLibelleLongRessourceNumero(ALigne.Numero);
        break;
    case CS::ColSalleFamille: ALigne.Rubriques = TexteRubriques(FContexte, ALigne.Numero); break;
    case CS::ColSalleEff:
        ALigne.Effectif = EffectifRessource(BaseListe(), ALigne.Numero);
        ALigne.ValeurEffectif = int32_t(s.EffectifSaisi);
        break;
    case CS::ColSalleNb: ALigne.NombreSalles = QString::number(s.NombreSalles); break;
    case CS::ColSalleOccAnnuelle:
        // Each rate goes with its own domain: TauxOccupation1 with the full one, TauxOccupation2
        // below with the context's displayed weeks. Crossing them would show a rate for the wrong
        // period.
        ALigne.OccAnnuelle = TexteOccupationListe(FContexte, ALigne.Numero, s.TauxOccupation1, DomainePlein);
        break;
    case CS::ColSalleOccPeriode:
        ALigne.ValeurOccPeriode = s.TauxOccupation2;
        ALigne.OccPeriode = TexteOccupationListe(FContexte, ALigne.Numero, s.TauxOccupation2, FContexte.DomaineAffichage);
        break;
    case CS::ColSalleAcces: ALigne.NomProprietaire = NomProprietaireRessource(BaseListe(), ALigne.Numero); break;
    case CS::ColSalleProfil: ALigne.ProfilUtilisateur = NomGroupeProprietaireRessource(BaseListe(),
                                                                                       ALigne.Numero); break;
    case CS::ColSalleVisible: ALigne.Visible = RessourceVisibleListe(FContexte, ALigne.Numero); break;
    case CS::ColSalleDocumentJoint:
        ALigne.StrNomDocumentJoint = TDocumentJoint::StrDocumentsJointsRessourceNumero(BaseListe(), ALigne.Numero);
        break;
    default: break;
    }
}

QString NomColonneSalle(TypeColonneSalle AColonne)
{
    // Goes through the clamped lookup, so a value outside the enumeration gives the last column's
    // name and not an empty text.
    return QString::fromLatin1(Description(AColonne).Nom);
}

bool ColonneSalleDeNom(const QString& ANom, TypeColonneSalle& AColonne)
{
    // The comparison is exact, case included: "colsallenom" finds nothing. AColonne is written on
    // a match and otherwise left as the caller set it.
    for (const TypeDescriptionColonneSalle& d : DescriptionsColonnesSalle)
        if (ANom == QLatin1String(d.Nom)) {
            AColonne = d.Colonne;
            return true;
        }
    return false;
}

bool TAffichageListeSalle::ColonneDeNom(const QString& ANom, TypeColonneSalle& AColonne) const
{
    return ColonneSalleDeNom(ANom, AColonne);
}

QString TAffichageListeSalle::TexteColonne(const T& ALigne, TypeColonneSalle AColonne) const
{
    // Nothing is looked up from here on: the texts are those already in the row, which must have
    // been completed for drawing, or they come out empty or out of date.
    if (!Description(AColonne).Hint)
        return {};
    const TypeRessource& s = ALigne.Salle;
    switch (AColonne) {
    case CS::ColSalleCode: return s.Code;
    case CS::ColSalleNom: return s.Nom;
    case CS::ColSalleSite: return ALigne.NomEtCouleurSite.Nom;
    case CS::ColSalleLibelleLong: return ALigne.LibelleLong;
    case CS::ColSalleFamille: return ALigne.Rubriques;
    case CS::ColSalleEff: return ALigne.Effectif;
    case CS::ColSalleNb: return ALigne.NombreSalles;
    case CS::ColSalleOccAnnuelle: return ALigne.OccAnnuelle;
    case CS::ColSalleOccPeriode: return ALigne.OccPeriode;
    case CS::ColSalleAcces: return ALigne.NomProprietaire;
    case CS::ColSalleProfil: return ALigne.ProfilUtilisateur;
    case CS::ColSalleIdentifiant: return s.Identifiant;
    case CS::ColSalleEmailResp: return s.EmailResponsable;
    case CS::ColSalleDocumentJoint: return ALigne.StrNomDocumentJoint;
    default: return {};
    }
}

QString TAffichageListeSalle::GetHint(const QString& ANomColonne, uint32_t ALigne, int32_t& AMarge, bool& ATjsAfficher)
{
    // Both outputs are set before the first test, so every early return leaves a margin of 0 and a
    // hint that is not forced.
    AMarge = 0;
    ATjsAfficher = false;
    TypeColonneSalle colonne{};
    // Ranks start at 1 and end at the number of rows shown.
    if (!ColonneDeNom(ANomColonne, colonne) || ALigne == 0 || ALigne > NombreArticlesAffiches())
        return {};
    T ligne;
    // Asking for the completed row is what gives TexteColonne its texts. The room is checked as
    // well, since a row can outlive its room.
    if (!GetElementDeRang(ALigne, true, ligne) || ligne.FNiveauCumul == NiveauEnteteRubrique
        || !R::RessourceExiste(BaseListe(), ligne.Numero))
        return {};
    const QString texte = TexteColonne(ligne, colonne);
    switch (colonne) {
    // With the default margins, a member row gets 25, and a lone room or a group's own row gets
    // 15.
    case CS::ColSalleNom: AMarge = ligne.EstMembreDeGroupe() ? FMarges.NomDansGroupe : FMarges.Nom; break;
    case CS::ColSalleSite: AMarge = FMarges.Site; break;
    case CS::ColSalleAcces:
        // An owner who is no longer a user of the users file is told so.
        if (!texte.isEmpty() && FContexte.CopieUtilisateurExiste && !FContexte.CopieUtilisateurExiste(ligne.Salle.Proprietaire)) {
            ATjsAfficher = true;
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {texte});
        }
        break;
    case CS::ColSalleProfil:
        // The same test as for the owner, on the same Proprietaire field but against the groups.
        // The check function is optional: without it the plain profile name is the hint.
        if (!texte.isEmpty() && FContexte.CopieGroupeExiste && !FContexte.CopieGroupeExiste(ligne.Salle.Proprietaire)) {
            ATjsAfficher = true;
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {texte});
        }
        break;
    default: break;
    }
    return texte;
}

// ---- Type-ahead ----

bool TAffichageListeSalle::MasqueRecherche(const QString& AChaine, TypeColonneSalle AColonne, T& AMasque) const
{
    const TypeDescriptionColonneSalle& d = Description(AColonne);
    TypeClesTriSalle& c = AMasque.FCles;
    // Clearing the keys leaves name and code empty, which places the probe ahead of the rows
    // having the same sort value; the search thus lands on the first of them.
    c = TypeClesTriSalle();
    switch (d.Sonde) {
    case S::Aucune: return false;
    case S::Texte:
        if (d.Cle == K::TexteExact)
            c.TexteExact = AChaine;
        else
            c.Texte = CleTriTexte(AChaine);
        // Must follow the rule of ClesTri: an empty typed text looks among the empty values at the
        // end, while "a" looks among the filled ones.
        c.Vide = d.Cle == K::TexteVideEnDernier && AChaine.isEmpty();
        return true;
    case S::Entier: {
        bool ok = false;
        // Blanks around the number are accepted: " 30 " gives 30. An empty text, "3x" or a number
        // too large for 32 bits searches for 0, and the column still counts as searchable.
        const int32_t v = AChaine.trimmed().toInt(&ok);
        c.Valeur = ok ? v : 0;
        return true;
    }
    }
    return false;
}

bool TAffichageListeSalle::DansLeContexte(const T& ALigne, const T& AMasque) const
{
    // Under sub-families a room can have several rows, so the level and the sub-family keep the
    // search from jumping to its row under another header.
    if (ALigne.FNiveauCumul != AMasque.FNiveauCumul || ALigne.FNumeroRubrique != AMasque.FNumeroRubrique)
        return false;
    if (ALigne.EstMembreDeGroupe() != AMasque.EstMembreDeGroupe())
        return false;
    // Outside groups the group number is not compared: lone rooms and the groups' own rows form
    // one context, while the members of each group form their own.
    return !AMasque.EstMembreDeGroupe() || ALigne.FNumeroGroupeDeSalle == AMasque.FNumeroGroupeDeSalle;
}

int32_t TAffichageListeSalle::DernierRangDuContexte(const T& AMasque, uint32_t ARangTrouve)
{
    // The rows of one level and sub-family stand together, and the search's position lies in
    // their block or just after it: go to the end of the block, then back to its last row of
    // the same group membership.
    const uint32_t nombre = NombreArticlesAffiches();
    // Looks at level and sub-family but not at the group, so members and lone rooms belong to the
    // same block. A rank without a row is outside it.
    auto memeBloc = [&](uint32_t ARang) {
        const TArticle<T>* a = GetArticleDeRang(ARang);
        return a && a->Contenu.FNiveauCumul == AMasque.FNiveauCumul && a->Contenu.FNumeroRubrique == AMasque.FNumeroRubrique;
    };
    // Brings the rank into the list: with 10 rows, 11 becomes 10 and 0 becomes 1. With no row at
    // all the result is 0, caught just below.
    uint32_t rang = std::min(std::max<uint32_t>(ARangTrouve, 1), nombre);
    if (rang == 0)
        return 0;
    // A probe greater than the whole block gets the rank after it: for a block at ranks 3 to 7,
    // rank 8 steps back to 7. If the previous row is not in the block either, the context has no
    // row shown.
    if (!memeBloc(rang)) {
        if (rang < 2 || !memeBloc(rang - 1))
            return 0;
        --rang;
    }
    while (rang < nombre && memeBloc(rang + 1))
        ++rang;
    // If the block ends with the members of an unfolded group and the search is among lone rooms,
    // those members are passed over up to the group's own row. The test on rang comes first and
    // ends the loop at 0, before a row of rank 0 is asked for.
    for (; rang >= 1 && memeBloc(rang); --rang)
        if (DansLeContexte(GetArticleDeRang(rang)->Contenu, AMasque))
            return int32_t(rang);
    return 0;
}

int32_t TAffichageListeSalle::GetRangPourParseur(const QString& AChaine)
{
    T masque;
    if (!MasqueRecherche(AChaine, ColTri(), masque))
        return -1;
    // The context of the search: the first selected row's level, sub-family and group.
    const std::vector<uint32_t> selection = Selection().Numeros();
    // The selected row may have no article any more; the search then takes the default context, as
    // it does when a header is selected.
    const TArticle<T>* premier = selection.empty() ? nullptr : GetArticle(selection.front());
    if (premier && premier->Contenu.FNiveauCumul != NiveauEnteteRubrique) {
        const T& p = premier->Contenu;
        masque.FNiveauCumul = p.FNiveauCumul;
        masque.FNumeroRubrique = p.FNumeroRubrique;
        // The order places a row by its header's title key, so the sub-family number alone would
        // not bring the mask into the right block.
        masque.CleRubrique = p.CleRubrique;
        masque.FEstDansUnGroupeDeSalles = p.EstMembreDeGroupe();
        masque.FNumeroGroupeDeSalle = p.EstMembreDeGroupe() ? p.FNumeroGroupeDeSalle : 0;
        // EstMembreDeGroupe requires fewer than 2 rooms; setting 1 makes the mask answer as the
        // selected row does.
        masque.Salle.NombreSalles = 1;
        // The group's keys are copied from the selected member, while FCles holds the typed text:
        // the first place the mask inside that group, the second among its members.
        masque.FClesGroupe = p.FClesGroupe;
    } else {
        // Without a usable selection the search runs at the list's current level under sub-family
        // 0, with the title key belonging to that number.
        masque.FNiveauCumul = FNiveauActuel;
        masque.FNumeroRubrique = 0;
        masque.CleRubrique = CleTriTexte(TitreRubrique(0));
    }
    // A member's mask stands among its group's rows, after the group's own row.
    if (masque.EstMembreDeGroupe())
        masque.Numero = UINT32_MAX;
    else
        masque.FClesGroupe = masque.FCles;
    uint32_t rang = 0;
    const uint32_t nombre = NombreArticlesAffiches();
    // When the index is not enabled, ranks can't be asked of it; the rows are walked in the order
    // shown, up to the first one not below the mask. If all 5 rows of a list are below it, the
    // rank stays at 6, one past the end.
    if (IndexTri->Enabled()) {
        rang = IndexTri->RangDuContenu(masque);
    } else {
        rang = nombre + 1;
        for (uint32_t r = 1; r <= nombre; ++r)
            if (const TArticle<T>* a = GetArticleDeRang(r); a && CompareIndexTri(a->Contenu, masque) >= 0) {
                rang = r;
                break;
            }
    }
    // The row found can lie beyond the context, for instance the first row of the next sub-family
    // when the typed text is greater than all the names in this one. It is returned only if it
    // belongs to the context; otherwise the last row of the context is.
    if (rang >= 1 && rang <= nombre)
        if (const TArticle<T>* a = GetArticleDeRang(rang); a && DansLeContexte(a->Contenu, masque))
            return int32_t(rang);
    return DernierRangDuContexte(masque, rang);
}

} // namespace orv
