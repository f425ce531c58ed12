/*
 * Answers the modules print dialog by asking, at each call, for the module list's world of the
 * open base. The modules to print come from lists made on demand by FListes; LignesListe feeds
 * them to a table set up like the one on screen and turns its rows into print lines.
 * SourceMatieres hands out FMatieres, whose callbacks are set once in the constructor and whose
 * course types are refilled at each call. Apart from Disponible, most methods need an open base.
 */
#include "app/mondes/modules/MondeImpressionModulesProgramme.h"

#include "app/mondes/modules/MondeListeModulesProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/InfosColonneImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <utility>

namespace orv {

namespace {

using Col = TypeColonneModule;
using ColM = TypeColonneModuleImp;

} // namespace

// The base class is initialised first and its callbacks capture copies of AModules, so the later
// move into FModules does not empty them. The same order lets ACatalogue be copied to the base
// class before it is moved.
TMondeImpressionModulesProgramme::TMondeImpressionModulesProgramme(std::function<TMondeListeModulesProgramme*()> AModules,
                                                                   IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                   TFabriqueListesModules AListes)
    : TMondeImpressionListeProgramme(
          [AModules]() -> TBaseXiOV* {
              // Evaluated at each call, so the answer follows the base that is open now; an empty
              // function or a null world gives a null base.
              TMondeListeModulesProgramme* m = AModules ? AModules() : nullptr;
              return m ? &m->Cursus().Base : nullptr;
          },
          [AModules] {
              TMondeListeModulesProgramme* m = AModules ? AModules() : nullptr;
              return CatalogueColonnesUtilisateur(m ? &m->Cursus().Base : nullptr);
          },
          ACatalogue),
      FModules(std::move(AModules)),
      FCatalogue(std::move(ACatalogue)),
      FListes(std::move(AListes))
{
    // Both callbacks capture this and are stored in a member, so they stay valid only while this
    // object keeps its address.
    FMatieres.Lignes = [this](const std::vector<uint32_t>& ALesModules) {
        // The subjects as the module detail shows them for these modules, a line each.
        TAffichageDetailModule table(Liste().Cursus());
        table.Initialiser(ALesModules);
        std::vector<TLigneMatiereModuleImp> lignes;
        // Ranks start at 1 and the last one is included.
        for (int32_t rang = 1; rang <= table.NombreLignes(); ++rang) {
            const TypeAffichageDetailModule& L = *table.GetElementDeLigne(rang);
            TLigneMatiereModuleImp ligne;
            // A choice's heading prints its label in the subject's place.
            ligne.Matiere = L.EstLigneLibelleAuChoix ? L.LibelleMatiereCursus : L.NomMatiere;
            ligne.NumeroMatiere = L.NumeroMatiere;
            ligne.Nature = L.Nature;
            ligne.EstMatiereAuChoix = L.EstMatiereAuChoix;
            ligne.EstLigneLibelleAuChoix = L.EstLigneLibelleAuChoix;
            ligne.ECTS = L.ECTS;
            for (const TypeApportTypologie& a : L.Apports)
                ligne.Apports.emplace_back(a.Typologie, a.Apport);
            lignes.push_back(std::move(ligne));
        }
        return lignes;
    };
    // A number the base does not know gives an empty label.
    FMatieres.LibelleModule = [this](uint32_t ANumeroModule) {
        TypeModule module;
        return Liste().Cursus().Base.XiModule()->TryGet(ANumeroModule, module) ? module.Libelle : QString();
    };
}

TMondeImpressionModulesProgramme::~TMondeImpressionModulesProgramme() = default;

// Requires an open base: the answer of FModules is dereferenced untested, and Disponible is what
// checks it.
TMondeListeModulesProgramme& TMondeImpressionModulesProgramme::Liste() const
{
    return *FModules();
}

// Makes new lists at each call, over the current base, settings and sorts. The result is null when
// no factory was given, which the callers test.
Possede<IListesImpression> TMondeImpressionModulesProgramme::CreerListes()
{
    TMondeListeModulesProgramme& m = Liste();
    return FListes ? FListes(m.Cursus().Base, m.Parametres(), &Tris()) : Possede<IListesImpression>{};
}

bool TMondeImpressionModulesProgramme::ActivationCFA() const
{
    // A base without configuration parameters counts as not activated.
    TBaseXiOV& base = Liste().Cursus().Base;
    return base.ParametresConfiguration() && base.ParametresConfiguration()->FActivationCFA;
}

TypeDecompteDonneesImp TMondeImpressionModulesProgramme::Decompte()
{
    // Held in a local because the counter works on a reference to it; without lists the counts are
    // the default ones.
    const Possede<IListesImpression> listes = CreerListes();
    return listes ? TDecompteImp(Liste().Cursus().Base, *listes).CompterLesModules() : TypeDecompteDonneesImp{};
}

TProprietes* TMondeImpressionModulesProgramme::ReglagesDeCle(const QString& ACle)
{
    return FCatalogue ? FCatalogue->GetProprietes(ACle) : nullptr;
}

std::vector<uint32_t> TMondeImpressionModulesProgramme::ModulesAImprimer(TypeChoixDonneesImp AChoix)
{
    const Possede<IListesImpression> listes = CreerListes();
    // The display sort is requested so that the modules come in the order of the list on screen.
    return listes ? TListeImp(*listes).ConstruireListeDeModule(AChoix, TypeTriPourListeImpression::trimpAffichage)
                  : std::vector<uint32_t>{};
}

std::vector<TLigneListeModuleImp> TMondeImpressionModulesProgramme::LignesListe(TypeChoixDonneesImp AChoix)
{
    TMondeListeModulesProgramme& m = Liste();
    TContexteAffichageListeModule contexte(m.Cursus());
    // Has to run before the folding is overridden below: called afterwards, it could put the
    // user's own folding back into the context.
    m.RenseignerContexteTable(contexte);
    // Every heading of the printout unfolded, the user's folding on screen left as it is.
    contexte.Rubriques = nullptr;
    contexte.RubriqueDeployee = [](uint32_t) { return true; };
    TGenreTableModules::CompleterContexte(contexte);
    TEnsembleColonnesLignes colonnes;
    // The print columns are cast to list columns by value, here and in the texts below, so the two
    // enumerations must keep matching numbers.
    for (int32_t c = 0; c < NombreColonnesModuleImp; ++c)
        colonnes.Inclure(Col(c));
    // The list's sort column, then the label; the label alone past the list's columns.
    const Col tri = int32_t(m.ColonneTri()) > 15 ? Col::ColModuleLibelle : m.ColonneTri();
    // With the list sorted on column 15 the table uses that column; with 16 it uses
    // ColModuleLibelle.
    TAffichageListeModule table(tri, colonnes, contexte);
    // The family, its rank and the cumulative mode come from the list's world, so the printout is
    // grouped as the screen is.
    table.Initialiser(ModulesAImprimer(AChoix), m.IdentFamillePourCumul(), m.RangFamilleCourante(), m.AffichageParCumul());
    std::vector<TLigneListeModuleImp> lignes;
    const uint32_t nombre = table.NombreArticlesVisibles();
    // Ranks run from 1 to nombre. A rank the table cannot answer is skipped, so the result may
    // hold fewer lines than nombre.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        TypeAffichageListeModule L;
        if (!table.GetElementDeRang(rang, true, L))
            continue;
        TLigneListeModuleImp ligne;
        // A heading line carries only its family flag and Rubriques; its column texts stay empty.
        // The other lines carry one text per print column.
        if (L.FNiveauCumul == NiveauEnteteRubrique) {
            ligne.EstFamille = true;
            ligne.Rubriques = L.Rubriques;
        } else {
            for (int32_t c = 0; c < NombreColonnesModuleImp; ++c) {
                // GetHint needs this variable as an argument; its value is not used afterwards.
                bool toujours = false;
                ligne.Textes[size_t(c)] = table.GetHint(NomColonneModuleImp(ColM(c)), rang, toujours);
            }
            ligne.Visible = L.Visible;
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

QString TMondeImpressionModulesProgramme::TitreColonne(TypeColonneModuleImp AColonne)
{
    // The family's rank counts from 1, so rank 2 reads familles[1]. Rank 0, a rank past the end
    // and an unnamed family all fall back to the general title.
    if (AColonne == ColM::ColModuleFamille) {
        TMondeListeModulesProgramme& m = Liste();
        const uint32_t rang = m.RangFamilleCourante();
        const std::vector<TFamilleListeCursusModules> familles = m.Familles();
        if (rang >= 1 && rang <= familles.size() && !familles[rang - 1].Nom.isEmpty())
            return familles[rang - 1].Nom;
        return TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    }
    // The other titles are looked up by the column's name in the print list's descriptions; a
    // column without one gets an empty title.
    TypeInfosColonne infos;
    return TInfosColonneImp::GetByNom(Colonnes(), TypeEnumereListe::ListeImpressionModule, NomColonneModuleImp(AColonne), infos)
               ? infos.LibelleLong
               : QString();
}

// The returned reference is to a member that the next call clears and refills, so a caller that
// needs the earlier types must copy them.
const TSourceMatieresModules& TMondeImpressionModulesProgramme::SourceMatieres()
{
    // The course types that get a column: every one but the empty type, by name.
    FMatieres.Types.clear();
    TBaseXiOV& base = Liste().Cursus().Base;
    // The columns keep this order by name; a type that can no longer be read gets none.
    for (const uint32_t t : base.XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom()) {
        TypeTypologieCours typologie;
        if (base.XiTypologieCours()->TryGet(t, typologie))
            FMatieres.Types.push_back({t, typologie.Nom, typologie.Couleur});
    }
    return FMatieres;
}

} // namespace orv
