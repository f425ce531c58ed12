/*
 * Supplies the cursus prints with counts, list rows and detail lines drawn from the cursus list's
 * world, which is fetched again through FCursus at each call. The list rows start from
 * CursusAImprimer and go through the same kind of table as the display, while the detail is handed
 * out as callbacks stored in FDetail that work later, when the print calls them. Nearly everything
 * passes through Liste(), which needs an open base, so Disponible() has to hold first.
 */
#include "app/mondes/impression/MondeImpressionCursusProgramme.h"

#include "app/mondes/cursus/MondeListeCursusProgramme.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/InfosColonneImp.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/impression/cursus/SourceListeCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <utility>

namespace orv {

namespace {

using ColC = TypeColonneCursus;
// The loops below run over column ordinals from 0 to ColCursusVisible included. The count holds
// only while that enumerator is the last one: a column declared after it would be left out of the
// rows.
constexpr int32_t NombreColonnesCursus = int32_t(ColC::ColCursusVisible) + 1;

// Gives null when no user net base is found for the base, which leaves the list print without a
// column catalogue.
TCatalogueColonnes* CatalogueCursus(const TBaseXiOV* ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace

// The base class is built before the members, so its two callbacks take copies of ACursus and it
// receives ACatalogue by copy. The moves into FCursus and FCatalogue come afterwards, when nothing
// else needs the parameters.
TMondeImpressionCursusProgramme::TMondeImpressionCursusProgramme(std::function<TMondeListeCursusProgramme*()> ACursus,
                                                                 IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(
          [ACursus]() -> TBaseXiOV* {
              // An empty function and a world that is null between bases both end as a null base.
              TMondeListeCursusProgramme* m = ACursus ? ACursus() : nullptr;
              return m ? &m->Cursus().Base : nullptr;
          },
          [ACursus] {
              TMondeListeCursusProgramme* m = ACursus ? ACursus() : nullptr;
              return CatalogueCursus(m ? &m->Cursus().Base : nullptr);
          },
          ACatalogue),
      FCursus(std::move(ACursus)),
      FCatalogue(std::move(ACatalogue))
{
    // Both FDetail callbacks capture this and look up the world when called, so they follow a
    // change of base but must not be used after this object is gone.
    FDetail.Lignes = [this](const std::vector<uint32_t>& ALesCursus) {
        // The detail as the cursus display shows it for these cursus, a line each.
        TAffichageDetailCursus table(Liste().Cursus());
        table.Initialiser(ALesCursus);
        std::vector<TLigneDetailCursusImp> lignes;
        // Display lines are numbered from 1, hence the inclusive bound: three lines are read as 1,
        // 2 and 3.
        for (int32_t rang = 1; rang <= table.NombreLignes(); ++rang) {
            const TypeAffichageDetailCursus& L = *table.GetElementDeLigne(rang);
            TLigneDetailCursusImp ligne;
            ligne.Module = L.Module;
            ligne.NumeroModule = L.NumeroModule;
            ligne.Matiere = L.NomMatiere;
            ligne.NumeroMatiere = L.NumeroMatiere;
            ligne.Nature = L.Nature;
            ligne.EstMatiereAuChoix = L.EstMatiereAuChoix;
            ligne.EstLigneLibelleAuChoix = L.EstLigneLibelleAuChoix;
            // A choice's heading prints its label in the subject's place.
            if (L.EstLigneLibelleAuChoix)
                ligne.Matiere = L.LibelleMatiereCursus;
            ligne.ECTS = L.ECTS;
            // Each contribution becomes a pair of course type and amount. The type number is the
            // one SourceDetail lists for the columns, which lets the print match an amount to its
            // column.
            for (const TypeApportTypologie& a : L.Apports)
                ligne.Apports.emplace_back(a.Typologie, a.Apport);
            lignes.push_back(std::move(ligne));
        }
        return lignes;
    };
    FDetail.LibelleCursus = [this](uint32_t ANumeroCursus) {
        return TStrCursus(Liste().Cursus()).StrNomCursusSelonConfig(ANumeroCursus, TypeGenreAffichage::GA_Liste);
    };
}

// Dereferences the answer without a test: the caller must know that a base is open, as
// Disponible() checks.
TMondeListeCursusProgramme& TMondeImpressionCursusProgramme::Liste() const
{
    return *FCursus();
}

bool TMondeImpressionCursusProgramme::ActivationCFA() const
{
    TBaseXiOV& base = Liste().Cursus().Base;
    return base.ParametresConfiguration() && base.ParametresConfiguration()->FActivationCFA;
}

// Counts over lists built from the same base, settings and sorts as in CursusAImprimer, so the
// figures shown beside the choices and the cursus printed have one source.
TypeDecompteDonneesImp TMondeImpressionCursusProgramme::Decompte()
{
    TMondeListeCursusProgramme& m = Liste();
    TListesImpressionProgramme listes(m.Cursus().Base, m.Parametres(), &Tris());
    return TDecompteImp(m.Cursus().Base, listes).CompterLesCursus();
}

// Null without a catalogue, so the caller has to expect no settings.
TProprietes* TMondeImpressionCursusProgramme::ReglagesDeCle(const QString& ACle)
{
    return FCatalogue ? FCatalogue->GetProprietes(ACle) : nullptr;
}

std::vector<uint32_t> TMondeImpressionCursusProgramme::CursusAImprimer(TypeChoixDonneesImp AChoix)
{
    TMondeListeCursusProgramme& m = Liste();
    TListesImpressionProgramme listes(m.Cursus().Base, m.Parametres(), &Tris());
    return TListeImp(listes).ConstruireListeDeCursus(AChoix, TypeTriPourListeImpression::trimpAffichage);
}

// Rebuilds the on-screen table off screen for the chosen cursus, with the user's sort column and
// grouping, then copies each visible row into a print line. Rows come out in table order, each
// heading ahead of the rows it groups.
std::vector<TLigneListeCursusImp> TMondeImpressionCursusProgramme::LignesListe(TypeChoixDonneesImp AChoix)
{
    TMondeListeCursusProgramme& m = Liste();
    TContexteAffichageListeCursus contexte(m.Cursus());
    // Fills the context from the screen first, because the folding is replaced just below and
    // would otherwise be overwritten.
    m.RenseignerContexteTable(contexte);
    // Every heading of the printout unfolded, the user's folding on screen left as it is.
    contexte.Rubriques = nullptr;
    contexte.RubriqueDeployee = [](uint32_t) { return true; };
    // Completes the context once the folding is settled and before the table is built from it.
    TGenreTableCursus::CompleterContexte(contexte);
    TEnsembleColonnesLignes colonnes;
    // Every column is included, since the text of each one is read for the print lines below.
    for (int32_t c = 0; c < NombreColonnesCursus; ++c)
        colonnes.Inclure(ColC(c));
    TAffichageListeCursus table(m.ColonneTri(), colonnes, contexte);
    table.Initialiser(CursusAImprimer(AChoix), m.IdentFamillePourCumul(), m.RangFamilleCourante(),
                      m.AffichageParCumul());
    const TStrCursus noms(m.Cursus());
    std::vector<TLigneListeCursusImp> lignes;
    // Read after the table is initialised, as the visible rows exist only then. Ranks start at 1.
    const uint32_t nombre = table.NombreArticlesVisibles();
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        TypeAffichageListeCursus L;
        // A rank that gives no element adds no line, so the result can be shorter than the count.
        if (!table.GetElementDeRang(rang, true, L))
            continue;
        TLigneListeCursusImp ligne;
        // A heading carries only its label; texts, promotions and visibility are filled for cursus
        // rows alone.
        if (L.FNiveauCumul == NiveauEnteteRubrique) {
            ligne.EstFamille = true;
            ligne.Rubriques = L.Rubriques;
        } else {
            for (int32_t c = 0; c < NombreColonnesCursus; ++c) {
                bool toujours = false;
                // The cell's text is taken from its hint, found by column name and rank, and
                // stored at the column's ordinal. The flag GetHint fills is not used here.
                ligne.Textes[size_t(c)] = table.GetHint(QString::fromLatin1(NomColonneCursus(ColC(c))), rang, toujours);
            }
            ligne.Promotions = noms.ListePromotionsUtilisantLeCursus(L.Numero);
            ligne.Visible = L.Visible;
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

// The column is looked up by name, and an unknown one gives an empty title. The long label is read
// only after the lookup has filled infos.
QString TMondeImpressionCursusProgramme::TitreColonne(TypeColonneCursus AColonne)
{
    // The titles of the list on screen.
    TypeInfosColonne infos;
    return TInfosColonneImp::GetByNom(Colonnes(), TypeEnumereListe::ListeAffichageCursus,
                                      QLatin1String(NomColonneCursus(AColonne)), infos)
               ? infos.LibelleLong
               : QString();
}

// Returns the member itself with its types refilled, so a reference kept from an earlier call sees
// the new content. Emptying the list first matters: with types 3 and 7, a second call would
// otherwise give 3, 7, 3, 7 and double the columns.
const TSourceDetailCursus& TMondeImpressionCursusProgramme::SourceDetail()
{
    // The course types that get a column: every one but the empty type, by name.
    FDetail.Types.clear();
    TBaseXiOV& base = Liste().Cursus().Base;
    for (const uint32_t t : base.XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom()) {
        TypeTypologieCours typologie;
        if (base.XiTypologieCours()->TryGet(t, typologie))
            FDetail.Types.push_back({t, typologie.Nom, typologie.Couleur});
    }
    return FDetail;
}

} // namespace orv
