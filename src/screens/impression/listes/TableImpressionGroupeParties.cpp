/*
 * Lays out groupings and their parts as print rows cut into pages. For each chosen group the world
 * is asked for a grouping; the filler object writes its heading and parts through the paginator,
 * which calls back to count rows and to add blank ones. Rows are built in the table's one window
 * record, which carries the line number and the grouping from row to row. Widths are measured
 * along the way, so they are final only once the filling has ended.
 */
#include "screens/impression/listes/TableImpressionGroupeParties.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MondeImpressionGroupeParties.h"
#include "screens/impression/listes/PaginationLignesVides.h"

#include <cmath>
#include <utility>

namespace orv {

namespace {

using MarqueurGP = TypeMarqueurGroupeParties;

// A heading and the title row under it: a heading never ends a page alone.
constexpr int32_t KHauteurEnteteParties = 2;

// Keeps references to the table, the parameters and the measures, so those must outlive it. The
// paginator's callbacks capture this: a copied filler would still write through the first one.
class TRemplissageGroupeParties
{
public:
    TRemplissageGroupeParties(TTableImpressionGroupeParties& ATable, const TParametresGroupeParties& AParametres,
                              TMesuresColonnesGroupeParties& AMesures)
        : FTable(ATable), FParametres(AParametres), FMesures(AMesures),
          FPages(AParametres.LignesParPage, [this] { return FTable.Nombre(); }, [this] { Ligne(MarqueurGP::Vide); })
    {
    }

    void Regroupement(uint32_t AGroupe, const TRegroupementImp& ARegroupement, bool APremier)
    {
        // One blank row between two groupings, none at the top of a page; or pages of their own.
        if (!APremier && (FParametres.UnRegroupementParPage || !FPages.DebutDePage()))
            FPages.Separer(FParametres.UnRegroupementParPage, false);
        // Set once per grouping, since Ligne carries it to the rows that follow. It comes after
        // Separer so that the separating blank rows keep the previous grouping's number.
        FTable.Fenetre().NumeroRessource = AGroupe;
        const QString infos = TexteInfosRegroupement(ARegroupement, FParametres.AvecOcc, FParametres.AvecEff);
        const auto entete = [&](bool ASuite) {
            const QString nom =
                ASuite ? ARegroupement.Nom + QLatin1Char(' ')
                             + TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"))
                       : ARegroupement.Nom;
            TypeImpressionGroupeParties& l = Ligne(MarqueurGP::LigneRegroupInfos, nom);
            l.StrInfos = infos;
            FMesures.Mesurer(0, nom + infos);
            FTable.Creer();
        };
        // With 60 rows a page and 59 written, the heading would sit alone on row 60, so the page
        // is changed first.
        FPages.PasserPageSiNecessaire(KHauteurEnteteParties);
        const std::vector<TComposanteImp>& parties = ARegroupement.Composantes;
        if (parties.empty()) {
            FPages.EcrireBloc(
                1, 1, entete,
                [&](int32_t) {
                    const QString aucune = TxtOuDefaut(u"EcrImpGroupePartiesAucuneComposante", QStringLiteral("Aucune composante"));
                    // The row holds just its marker, yet its text is measured so that the first
                    // column can fit it.
                    FMesures.Mesurer(0, aucune);
                    Ligne(MarqueurGP::LigneComposantAucune);
                    FTable.Creer();
                },
                false, false);
            return;
        }
        FPages.EcrireBloc(
            KHauteurEnteteParties, int32_t(parties.size()),
            [&](bool ASuite) {
                entete(ASuite);
                Ligne(MarqueurGP::LigneComposantTitre);
                FTable.Creer();
            },
            [&](int32_t i) {
                const TComposanteImp& partie = parties[size_t(i)];
                TypeImpressionGroupeParties& l = Ligne(MarqueurGP::LigneComposant, partie.Nom);
                l.StrEff = partie.Effectif;
                FMesures.Mesurer(0, partie.Nom);
                FMesures.Mesurer(1, partie.Effectif);
                FTable.Creer();
            },
            true, false);
    }

    void Terminer()
    {
        if (FParametres.UnRegroupementParPage)
            FPages.CompleterPage();
    }

private:
    // The window record emptied (its line number one more, its grouping kept) and marked; the
    // caller completes it and creates the row, a blank row is created here.
    TypeImpressionGroupeParties& Ligne(MarqueurGP AMarqueur, const QString& ANom = QString())
    {
        TypeImpressionGroupeParties& l = FTable.Fenetre();
        const uint32_t groupe = l.NumeroRessource;
        const int32_t numero = l.NumeroLigne + 1;
        l = TypeImpressionGroupeParties{};
        l.NumeroLigne = numero;
        l.NumeroRessource = groupe;
        l.Marqueur = AMarqueur;
        l.StrNom = ANom;
        if (AMarqueur == MarqueurGP::Vide)
            FTable.Creer();
        return l;
    }

    TTableImpressionGroupeParties& FTable;
    const TParametresGroupeParties& FParametres;
    TMesuresColonnesGroupeParties& FMesures;
    TPaginationLignesVides FPages;
};

} // namespace

TMesuresColonnesGroupeParties::TMesuresColonnesGroupeParties(std::function<long double(const QString&)> AMesurer)
    : FMesurer(std::move(AMesurer))
{
    // The two seeds go through Mesurer and set the least lengths: a first-column text of 20
    // characters or fewer is ignored from then on.
    Mesurer(0, QString(20, QLatin1Char('X')));
    Mesurer(1, QString(5, QLatin1Char('0')));
}

void TMesuresColonnesGroupeParties::Mesurer(int32_t AColonne, const QString& ATexte)
{
    const size_t c = size_t(AColonne);
    if (c >= FLongueurs.size() || ATexte.size() <= FLongueurs[c])
        return;
    FLongueurs[c] = ATexte.size();
    // A measure of 153.2 is kept as 154; with no measuring function the width stays 0.
    FLargeurs[c] = FMesurer ? std::ceil(FMesurer(ATexte)) : 0;
}

QString TexteInfosRegroupement(const TRegroupementImp& ARegroupement, bool AAvecOcc, bool AAvecEff)
{
    QString infos;
    if (AAvecOcc) {
        // Blanks alone count as no value, so the label never prints without one.
        const QString occupation = ARegroupement.Occupation.trimmed();
        if (!occupation.isEmpty())
            infos = TxtOuDefaut(u"SupConstOccupation1", QStringLiteral("Occupation")) + QStringLiteral(" : ") + occupation;
    }
    if (AAvecEff) {
        const QString effectif = ARegroupement.Effectif.trimmed();
        if (!effectif.isEmpty()) {
            const QString texte = TxtOuDefaut(u"SupConstEffectif1", QStringLiteral("Effectif")) + QStringLiteral(" : ") + effectif;
            infos = infos.isEmpty() ? texte : infos + QStringLiteral(" - ") + texte;
        }
    }
    return infos;
}

void RemplirTableImpressionGroupeParties(TTableImpressionGroupeParties& ATable, IMondeImpressionGroupeParties& AMonde,
                                         const std::vector<uint32_t>& AGroupes, const TParametresGroupeParties& AParametres,
                                         TMesuresColonnesGroupeParties& AMesures)
{
    TRemplissageGroupeParties remplissage(ATable, AParametres, AMesures);
    // Cleared by the first grouping laid out, not by the first group: for a class followed by
    // groupings A and B, A still counts as first and B does not.
    bool premier = true;
    for (const uint32_t groupe : AGroupes) {
        // Only groupings: a class, a TD or an option gives no row.
        const std::optional<TRegroupementImp> regroupement = AMonde.Regroupement(groupe, AParametres.AvecCode);
        if (!regroupement)
            continue;
        remplissage.Regroupement(groupe, *regroupement, premier);
        premier = false;
    }
    // When no grouping was laid out, the last page is not completed and the table gains no row.
    if (!premier)
        remplissage.Terminer();
}


} // namespace orv
