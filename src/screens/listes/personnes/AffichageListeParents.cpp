/*
 * Makes, sorts and completes the rows of the parents list on top of TAffichageLignes, which calls
 * the overrides here. RemplirLignes asks for a row per parent; InitialiserLigne fills it with
 * provisional texts and the keys of the fixed sort chain, and the sort columns get their own value
 * and key. Display texts come later, when GetElementDeRang is asked to complete a row. Texts and
 * keys are therefore separate: comparisons read Cles alone, and completing a row never changes
 * them.
 */
#include "screens/listes/personnes/AffichageListeParents.h"

#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "screens/listes/personnes/VisibiliteParents.h"

#include "data/lignes/CleTriTexte.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Situation.h"

namespace orv {

namespace {

using Col = TypeColonneParents;

QString TexteCiviliteParent(const TBaseXiOV& ABase, uint32_t ANumero)
{
    // A number with no matching record, such as one left unset, gives an empty text and not an
    // error.
    TypeCivilite c;
    return ABase.XiCivilite()->TryGet(ANumero, c) ? c.Nom.EnChaine() : QString();
}

QString LibellePaysParent(const TBaseXiOV& ABase, uint32_t ANumero)
{
    TypePays p;
    return ABase.XiPays()->TryGet(ANumero, p) ? p.Nom : QString();
}

// The row's field that shows a column; none for the dummy column.
QString* ChampDeColonne(TypeAffichageListeParents& L, Col C)
{
    // The one map from column to field, used for reading and for writing. A new column needs a
    // case here, otherwise it gets nullptr: its text reads as empty and CalculerColonne skips it.
    switch (C) {
    case Col::ColParentsCivilite: return &L.Civilite;
    case Col::ColParentsNom: return &L.Nom;
    case Col::ColParentsPrenom: return &L.Prenom;
    case Col::ColParentsProfession: return &L.Profession;
    case Col::ColParentsSituation: return &L.Situation;
    case Col::ColParentsAdresse: return &L.Adresse;
    case Col::ColParentsCodePostal: return &L.CodePostal;
    case Col::ColParentsVille: return &L.Ville;
    case Col::ColParentsPays: return &L.Pays;
    case Col::ColParentsTelFixe: return &L.TelFixe;
    case Col::ColParentsTelPortIndicatif: return &L.TelPortInd;
    case Col::ColParentsTelPort: return &L.TelPort;
    case Col::ColParentsTelBureau: return &L.TelBureau;
    case Col::ColParentsEmail: return &L.Email;
    case Col::ColParentsBidon: break;
    }
    return nullptr;
}

const QString& TexteDeColonne(const TypeAffichageListeParents& L, Col C)
{
    // Static so that a reference can be returned when the column has no field.
    static const QString vide;
    // The cast lets the const reader share ChampDeColonne with the writer; nothing is written
    // through the pointer here. The reference returned points into the row and lives no longer
    // than it.
    const QString* champ = ChampDeColonne(const_cast<TypeAffichageListeParents&>(L), C);
    return champ ? *champ : vide;
}

// The order must follow TypeColonneParents, because ColonneDeNom turns the index found here
// straight into a column.
constexpr const char16_t* NomsColonnesParents[TColonnesParents::Nombre] = {
    u"ColParentsBidon",    u"ColParentsCivilite",  u"ColParentsNom",
    u"ColParentsPrenom",   u"ColParentsProfession", u"ColParentsSituation",
    u"ColParentsAdresse",  u"ColParentsCodePostal", u"ColParentsVille",
    u"ColParentsPays",     u"ColParentsTelFixe",   u"ColParentsTelPortIndicatif",
    u"ColParentsTelPort",  u"ColParentsTelBureau", u"ColParentsEmail",
};

} // namespace

QString TexteDeColonneParents(const TypeAffichageListeParents& ALigne, TypeColonneParents AColonne)
{
    return TexteDeColonne(ALigne, AColonne);
}

QString AdresseParentPourAffichage(const TypeAdresse& A)
{
    const QString sep = QStringLiteral(" - ");
    // The cases go by the last line that is set, so no trailing separator appears. Empty lines
    // before it are kept: "A", "", "C", "" gives "A -  - C", and a second line "B" alone gives " -
    // B".
    if (A.Adresse1.isEmpty() && A.Adresse2.isEmpty() && A.Adresse3.isEmpty() && A.Adresse4.isEmpty())
        return {};
    if (A.Adresse2.isEmpty() && A.Adresse3.isEmpty() && A.Adresse4.isEmpty())
        return A.Adresse1;
    if (A.Adresse3.isEmpty() && A.Adresse4.isEmpty())
        return A.Adresse1 + sep + A.Adresse2;
    // Tested before the last return, which would drop the fourth line.
    if (!A.Adresse4.isEmpty())
        return A.Adresse1 + sep + A.Adresse2 + sep + A.Adresse3 + sep + A.Adresse4;
    return A.Adresse1 + sep + A.Adresse2 + sep + A.Adresse3;
}

// AContexte is kept by reference, not copied, so it must outlive this list.
TAffichageListeParents::TAffichageListeParents(const TContexteListesPersonnes& AContexte, TypeColonneParents AColTri1,
                                               TypeColonneParents AColTri2,
                                               const TEnsembleColonnesLignes& AColParentsVisibles)
    : TAffichageLignes(AColTri1, AColTri2, AColParentsVisibles, TColonnesParents::Nombre), FContexte(AContexte)
{
    CalculerNouvellesColonnesPartout();
}

QString TAffichageListeParents::GetHint(const QString& ANomColonne, uint32_t ALigne)
{
    TypeColonneParents colonne{};
    TypeAffichageListeParents ligne;
    // ALigne is a rank, not a parent's number. The row is read without being completed, so before
    // its first drawing the hint may show a provisional text, such as the address joined by
    // blanks.
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeLigne(ALigne, ligne))
        return {};
    return TexteDeColonne(ligne, colonne);
}

void TAffichageListeParents::MettreAJourLignesNumero(uint32_t ANumero)
{
    // A parent whose name was emptied leaves the list, as he would at the next Initialiser.
    TypeResponsable p;
    // TryGet must succeed for this branch: a parent deleted from the base has no name to test and
    // goes to the inherited update below.
    if (FContexte.Base.XiResponsable()->TryGet(ANumero, p) && p.Nom.isEmpty()) {
        for (TArticle<TypeAffichageListeParents>* a : ArticlesDuNumero(ANumero))
            DetruireArticle(a);
        return;
    }
    TAffichageLignes::MettreAJourLignesNumero(ANumero);
}

bool TAffichageListeParents::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage,
                                              TypeAffichageListeParents& ALigne)
{
    TArticle<TypeAffichageListeParents>* a = GetArticleDeRang(ARang);
    if (!a)
        return false;
    // Must come before TryGet, which fills ALigne from the stored row; the other way round the
    // caller would get the texts as they were before completion.
    if (ACompleterAffichage)
        CalculerPourAffichageComplet(a);
    return TryGet(a->FNumero, ALigne);
}

std::vector<uint32_t> TAffichageListeParents::NumerosArticlesMetier(bool AExtraits)
{
    return NumerosParentsSelonExtraction(FContexte, AExtraits ? TypeExtractionParents::Extraits
                                                              : TypeExtractionParents::NonExtraits);
}

bool TAffichageListeParents::ArticleExiste(uint32_t ANumero)
{
    return FContexte.Base.XiResponsable()->Existe(ANumero);
}

bool TAffichageListeParents::ArticleQualifie(uint32_t ANumero)
{
    // Extraction is required here whatever AvecNonExtrait() says, and existence is checked first
    // so that the later tests run on a parent the base knows.
    return ArticleExiste(ANumero) && ParentVisibleSelonFiltrage(FContexte, ANumero)
           && FContexte.Parametres.EstExtrait(TypeEnsembleExtraits::Parents, ANumero);
}

void TAffichageListeParents::RemplirLignes()
{
    // Both sets are fetched even when the others will not be listed, because the count covers
    // both. With 4 extracted parents and 1 other it starts at 5; if one extracted parent has no
    // name it ends at 4, with or without a row for the other.
    const std::vector<uint32_t> extraits = NumerosArticlesMetier(true);
    const std::vector<uint32_t> autres = NumerosArticlesMetier(false);
    uint32_t nombre = uint32_t(extraits.size() + autres.size());
    // Whatever happens below, the count says how many parents could be listed with names.
    auto ajouter = [&](const std::vector<uint32_t>& ANumeros) {
        for (uint32_t n : ANumeros) {
            // Checked before each row. Returning false also skips the second pass through the &&
            // below, and the rows already made stay.
            if (Interrompu())
                return false;
            if (!CreerLigneParents(n))
                --nombre;
        }
        return true;
    };
    // Extracted parents are added first, which gives them the earlier articles.
    if (ajouter(extraits) && AvecNonExtrait())
        ajouter(autres);
    DefinirNombreExtraitEtNonExtrait(nombre);
}

bool TAffichageListeParents::InitialiserLigne(uint32_t ANumero, TypeAffichageListeParents& L)
{
    // Starts from a blank row, so that nothing from an earlier filling survives, EstCalcule and
    // old keys included.
    L = TypeAffichageListeParents();
    L.Numero = ANumero;
    if (!FContexte.Base.XiResponsable()->TryGet(ANumero, L.Parent))
        return false;
    const TypeResponsable& p = L.Parent;
    L.Civilite = TexteCiviliteParent(FContexte.Base, p.NumeroCivilite);
    L.Nom = p.Nom;
    L.Prenom = p.Prenoms;
    // A provisional text, used for the fixed chain's key: the blanks are added even around empty
    // lines, so "A" alone becomes "A" followed by three blanks. CalculerColonne later replaces it
    // with the " - " form.
    L.Adresse = p.Adresse.Adresse1 + QLatin1Char(' ') + p.Adresse.Adresse2 + QLatin1Char(' ') + p.Adresse.Adresse3
                + QLatin1Char(' ') + p.Adresse.Adresse4;
    // These must be the columns CompareChaineFixe reads: one missing here would keep an empty key
    // and compare equal in every row where it is no sort column.
    for (Col c : {Col::ColParentsCivilite, Col::ColParentsNom, Col::ColParentsPrenom, Col::ColParentsAdresse})
        L.Cles[size_t(c)] = CleTriTexte(TexteDeColonne(L, c));
    // False refuses the row; RemplirLignes then takes the parent out of its count.
    return !L.Nom.isEmpty();
}

// Rereads the parent from the base on each call, so a changed record shows its new values, and
// writes the text alone: updating the key is left to the caller.
void TAffichageListeParents::CalculerColonne(TypeAffichageListeParents& L, Col C, bool AAvecPlus) const
{
    QString* champ = ChampDeColonne(L, C);
    if (!champ)
        return;
    // A parent deleted meanwhile keeps the text the row had.
    if (!FContexte.Base.XiResponsable()->TryGet(L.Numero, L.Parent))
        return;
    const TypeResponsable& p = L.Parent;
    const TBaseXiOV& base = FContexte.Base;
    switch (C) {
    case Col::ColParentsCivilite: *champ = TexteCiviliteParent(base, p.NumeroCivilite); break;
    case Col::ColParentsNom: *champ = p.Nom; break;
    case Col::ColParentsPrenom: *champ = p.Prenoms; break;
    case Col::ColParentsProfession: *champ = base.XiProfession()->GetLibelle(p.NumeroProfession); break;
    case Col::ColParentsSituation: *champ = base.XiSituation()->GetLibelle(p.NumeroSituation); break;
    case Col::ColParentsAdresse: *champ = AdresseParentPourAffichage(p.Adresse); break;
    case Col::ColParentsCodePostal: *champ = p.Adresse.CodePostal; break;
    case Col::ColParentsVille: *champ = base.XiLieu()->GetLibelle(p.Adresse.Ville); break;
    case Col::ColParentsPays: *champ = LibellePaysParent(base, p.Adresse.NumeroPays); break;
    case Col::ColParentsTelFixe: *champ = p.TelephoneFixe; break;
    case Col::ColParentsTelPortIndicatif: {
        // A calling code is stored without its "+", but one typed or imported with it keeps it:
        // it is shown with one "+" either way, and sorts as the bare code.
        QString indicatif = p.TelephonePortable.Indicatif.trimmed();
        // Strips every leading "+" and the blanks around it: " + +33" becomes "33", shown as "+33"
        // when AAvecPlus is true and keyed as "33" when it is false. An empty code stays empty and
        // never shows a lone "+".
        while (indicatif.startsWith(QLatin1Char('+')))
            indicatif = indicatif.mid(1).trimmed();
        *champ = AAvecPlus && !indicatif.isEmpty()
                     ? TxtOuDefaut(u"EcrListeParentsPlusIndicatif", QStringLiteral("+")) + indicatif
                     : indicatif;
        break;
    }
    case Col::ColParentsTelPort: *champ = p.TelephonePortable.Numero; break;
    case Col::ColParentsTelBureau: *champ = p.TelephoneBureau; break;
    case Col::ColParentsEmail: *champ = p.EMail; break;
    case Col::ColParentsBidon: break;
    }
}

void TAffichageListeParents::InitialiserValeurNecessairePourColTri(TypeAffichageListeParents& L, Col C)
{
    // A new sort value makes the row incomplete: its display values are computed again when it
    // is next drawn (the calling code gets its "+" back).
    L.EstCalcule = false;
    // False asks for the bare calling code, as the key on the next lines is made from this text.
    // For the address, the key is thus made from the " - " form and replaces the one
    // InitialiserLigne built.
    CalculerColonne(L, C, false);
    if (C != Col::ColParentsBidon)
        L.Cles[size_t(C)] = CleTriTexte(TexteDeColonne(L, C));
}

void TAffichageListeParents::InitialiserValeursNecessairesPourAffichage(TypeAffichageListeParents& L, Col C)
{
    // The sort keys stay: a row does not move in the list because it was drawn.
    CalculerColonne(L, C, true);
}

int32_t TAffichageListeParents::CompareIndexTriSelonColonne(const TypeAffichageListeParents& A,
                                                            const TypeAffichageListeParents& B, Col C) const
{
    // The placeholder has no key, so it ranks all rows equal; the upper bound prevents a read past
    // the end of Cles. For other columns the key must already have been made, since one never
    // computed is empty.
    if (C == Col::ColParentsBidon || int32_t(C) >= TColonnesParents::Nombre)
        return 0;
    return ComparerClesTri(A.Cles[size_t(C)], B.Cles[size_t(C)]);
}

int32_t TAffichageListeParents::CompareChaineFixe(const TypeAffichageListeParents& A,
                                                  const TypeAffichageListeParents& B) const
{
    // The first differing key decides: two rows with the same civility and name are separated by
    // first names, then by address. Zero means that all four are equal.
    for (Col c : {Col::ColParentsCivilite, Col::ColParentsNom, Col::ColParentsPrenom, Col::ColParentsAdresse})
        if (const int32_t r = ComparerClesTri(A.Cles[size_t(c)], B.Cles[size_t(c)]); r != 0)
            return r;
    return 0;
}

bool TAffichageListeParents::ColonneDeNom(const QString& ANom, TypeColonneParents& AColonne) const
{
    // Starts at 1, so the placeholder's name is never found. The match is exact, case included,
    // and AColonne is left untouched when the result is false.
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (ANom == QStringView(NomsColonnesParents[c])) {
            AColonne = TypeColonneParents(c);
            return true;
        }
    return false;
}

QString TAffichageListeParents::TexteColonne(const TypeAffichageListeParents& ALigne, TypeColonneParents AColonne) const
{
    return TexteDeColonne(ALigne, AColonne);
}

} // namespace orv
