/*
 * Supplies the cursus print with its counts, promotions, rows and titles from the screen's world,
 * fetched again at each use so that nothing of a closed base is kept. The constructor puts two
 * closures into FSource, one for a promotion's rows and one for its title. Source() then refreshes
 * the course types and the heading colour and hands the whole over. Apart from the constructor's
 * two base-class closures, the code here needs an open base, so Disponible() must be true first.
 */
#include "app/mondes/apports/MondeImpressionDiplomeCursusProgramme.h"

#include "app/mondes/apports/MondeApportMatiereProgramme.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "controls/skin/IGestionSkin.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <utility>

namespace orv {

// The base class is initialised before FApports, so its two closures capture this and look at
// FApports only when they are called, which must be after construction. Because closures hold
// this, the object must also stay at the same address.
TMondeImpressionDiplomeCursusProgramme::TMondeImpressionDiplomeCursusProgramme(
    std::function<TMondeApportMatiereProgramme*()> AApports, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRapportProgramme(
          [this]() -> TBaseXiOV* {
              TMondeApportMatiereProgramme* m = FApports();
              return m ? &m->Cursus().Base : nullptr;
          },
          [this] {
              // Between bases the world is null and the column catalogue is asked for with a null
              // base.
              TMondeApportMatiereProgramme* m = FApports();
              return CatalogueColonnesUtilisateur(m ? &m->Cursus().Base : nullptr);
          },
          std::move(ACatalogue)),
      FApports([AApports = std::move(AApports)]() -> TMondeApportMatiereProgramme* {
          // An empty std::function would throw when called; this wrapper makes it answer null
          // instead, so that Disponible() is simply false.
          return AApports ? AApports() : nullptr;
      })
{
    FSource.Lignes = [this](uint32_t APromotion) {
        // The rows the contributions display shows for that promotion alone, unfolded.
        TAffichageCursusDePromo table(Apports().Cursus());
        table.Initialiser(true, {APromotion});
        std::vector<TLigneCursusDePromoImp> lignes;
        // Display ranks start at 1, hence the inclusive upper bound.
        for (int32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
            const TypeAffichageCursusDePromo& L = *table.GetElementDeLigne(rang);
            TLigneCursusDePromoImp ligne;
            // Levels 0 and 1 are headings; level 2 and deeper are ordinary rows.
            ligne.EstEntete = L.NiveauCumul < 2;
            ligne.CursusEtPeriode = L.CursusEtPeriode;
            ligne.Matiere = L.NomEtCouleurMatiere.Nom;
            ligne.Nature = L.Nature;
            ligne.EstMatiereAuChoix = L.EstMatiereAuChoix;
            ligne.EstLigneLibelleAuChoix = L.EstLigneLibelleAuChoix;
            ligne.ECTS = L.ECTS;
            // Each contribution keeps its course type beside its value, so it can be matched to a
            // column without relying on its position.
            for (const auto& a : L.Apports)
                ligne.Apports.push_back({a.Typologie, a.Apport, a.EstCocheVerte});
            lignes.push_back(std::move(ligne));
        }
        return lignes;
    };
    FSource.Titre = [this](uint32_t APromotion) {
        TMondeApportMatiereProgramme& m = Apports();
        TBaseXiOV& base = m.Cursus().Base;
        // The user's label settings decide which parts of the name appear; they are joined by a
        // dash in the next step.
        const TypeParametresAffichage champs = LireChampsLibelleAffichage(
            m.Cursus().Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Diplomes, TypeGenreAffichage::GA_Liste);
        QString titre = base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(APromotion, champs, QStringLiteral(" - "));
        TypeRessource ressource;
        TypeCalendrier calendrier;
        // The calendar's number is known only once the resource has been read, hence the order of
        // the two tests. If either fails, the title stays without brackets. A name "Licence - TD1"
        // with the calendar "Semestre 1" gives "Licence - TD1 (Semestre 1)".
        if (base.XiRessource()->TryGet(APromotion, ressource)
            && base.XiCalendrier()->TryGet(ressource.NumeroCalendrier, calendrier))
            titre += QStringLiteral(" (") + calendrier.Libelle + u')';
        return titre;
    };
}

TMondeApportMatiereProgramme& TMondeImpressionDiplomeCursusProgramme::Apports() const
{
    // There is no test for null: callers must have checked Disponible(), and the base must still
    // be open.
    return *FApports();
}

TypeDecompteDonneesImp TMondeImpressionDiplomeCursusProgramme::Decompte()
{
    TMondeApportMatiereProgramme& m = Apports();
    // Built from the same base, settings and sort orders as in PromotionsAImprimer(), so that the
    // counts and the lists rest on the same data.
    TListesImpressionProgramme listes(m.Cursus().Base, m.Parametres(), &FServices.Tris());
    return TDecompteImp(m.Cursus().Base, listes).CompterRessources(TypeGenreListe::GL_Classe);
}

std::vector<uint32_t> TMondeImpressionDiplomeCursusProgramme::PromotionsAImprimer(TypeChoixDonneesImp AChoix)
{
    TMondeApportMatiereProgramme& m = Apports();
    TListesImpressionProgramme listes(m.Cursus().Base, m.Parametres(), &FServices.Tris());
    return TListeImp(listes).ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false,
                                                        false);
}

// The result is a reference to FSource, so a later call changes what an earlier caller still
// holds. The types are emptied before being filled, or they would pile up from call to call and
// mix those of successive bases.
const TSourceCursusDePromo& TMondeImpressionDiplomeCursusProgramme::Source()
{
    // The course types that get a column: every one but the empty type, by name.
    FSource.Types.clear();
    TBaseXiOV& base = Apports().Cursus().Base;
    for (const uint32_t t : base.XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom()) {
        TypeTypologieCours typologie;
        if (base.XiTypologieCours()->TryGet(t, typologie))
            FSource.Types.push_back({t, typologie.Nom, typologie.Couleur});
    }
    // Without a skin the heading colour keeps the value it had before.
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        FSource.CouleurEntete = skin->GetJeuxCouleursSkinData(0).CouleurMoyen2;
    return FSource;
}

} // namespace orv
