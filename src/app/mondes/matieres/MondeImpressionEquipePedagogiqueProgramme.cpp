/*
 * Supplies the teaching-team print dialog with its resources, options and lines, read through the
 * subject screens' world. That world is asked for at each call and the settings are read from it,
 * so the print follows their current state. The dialog's choice is first turned into relations and
 * resources; the relations then go to the team builder, whose sorted table becomes the printed
 * lines. The screen on display just provides the starting options.
 */
#include "app/mondes/matieres/MondeImpressionEquipePedagogiqueProgramme.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/matieres/MondeMatieresProgramme.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/ressources/Ressource.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/aides/CleUnique.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "rules/selection/EquipePedagogique.h"
#include "rules/selection/SourceEquipeBase.h"
#include "screens/matieres/IFicheAffEquipePedagogique.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Follows engine, composition and current display, giving null as soon as one is absent or the
// display is another kind of screen. The pointer is borrowed: use it at once and don't keep it.
IFicheAffEquipePedagogique* EquipeAffichee()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<IFicheAffEquipePedagogique*>(composition->AffichageCourant()) : nullptr;
}

bool EstClasseOuPartieEquipe(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

} // namespace

// The parent class is initialised before the member, so AMatieres is still intact when the two
// base accessors are made from it and is moved afterwards. The column catalogue is looked up from
// the base at each call, not fixed at construction.
TMondeImpressionEquipePedagogiqueProgramme::TMondeImpressionEquipePedagogiqueProgramme(
    std::function<TMondeMatieresProgramme*()> AMatieres, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(BaseDuMonde(AMatieres),
                                     [base = BaseDuMonde(AMatieres)] { return CatalogueColonnesUtilisateur(base()); },
                                     std::move(ACatalogue)),
      FMatieres(std::move(AMatieres))
{
}

// Any current list other than the rooms counts as the classes list, so the print deals with just
// these two genres.
TypeGenreListe TMondeImpressionEquipePedagogiqueProgramme::GenreListe()
{
    return Matieres().GenreListeCourante() == TypeGenreListe::GL_Salle ? TypeGenreListe::GL_Salle
                                                                       : TypeGenreListe::GL_Classe;
}

TypeDecompteDonneesImp TMondeImpressionEquipePedagogiqueProgramme::Decompte()
{
    TMondeMatieresProgramme& m = Matieres();
    TListesImpressionProgramme listes(m.Base(), m.Parametres(), &Tris());
    return TDecompteImp(m.Base(), listes).CompterRessources(GenreListe());
}

// Turns the dialog's choice into relations, then each relation into its resource and printable
// name. The relation number is kept in the result because Equipe takes relations, not resources.
std::vector<TRessourceEquipeImp> TMondeImpressionEquipePedagogiqueProgramme::RessourcesDuChoix(TypeChoixDonneesImp AChoix)
{
    using P = TypeParametreAffichage;
    TMondeMatieresProgramme& m = Matieres();
    TBaseXiOV& base = m.Base();
    TListesImpressionProgramme listes(base, m.Parametres(), &Tris());
    // A promotion, TD or option by its names, with its partition and class when the user's list
    // labels of diplomas show them.
    TypeParametresAffichage champs{P::PAI_NomDiplome, P::PAI_NomTDOpt};
    const TypeParametresAffichage liste =
        LireChampsLibelleAffichage(m.Parametres().LibellesAffichage, TypeCategorieRessource::CR_Diplomes,
                                   TypeGenreAffichage::GA_Liste);
    // Partition and class are added one by one: a user showing just the class gets that, the
    // diploma name and the TD or option name, without the partition.
    for (const P p : {P::PAI_Partition, P::PAI_Diplome})
        if (liste.Contient(p))
            champs.Inclure(p);
    std::vector<TRessourceEquipeImp> r;
    for (const uint32_t relation : TListeImp(listes).ConstruireListeRelationDeRessource(AChoix, GenreListe())) {
        const uint32_t n = TRelationRessources::NumeroRessourceDeRelation(base, relation);
        TypeRessource ressource;
        // A relation without a resource, or whose resource is gone, is left out, so the result can
        // be shorter than the list of relations.
        if (n == 0 || !base.XiRessource()->TryGet(n, ressource))
            continue;
        QString nom = ressource.Nom;
        // The composed label applies to classes, TDs and options when the query object exists;
        // otherwise, as for rooms, the resource's own name is kept.
        if (EstClasseOuPartieEquipe(ressource.Genre) && base.RequetesVisuClasse())
            nom = base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(n, champs, QStringLiteral(" "));
        r.push_back({relation, n, ressource.Genre, nom.trimmed()});
    }
    return r;
}

// Starts the print options from the screen. If the team screen isn't displayed, or has no list,
// the fields concerned keep their defaults.
TAffichageEquipeImp TMondeImpressionEquipePedagogiqueProgramme::AffichageEquipe()
{
    TAffichageEquipeImp a;
    if (IFicheAffEquipePedagogique* equipe = EquipeAffichee()) {
        a.SurToutLAnnee = equipe->EquipeComplete();
        // The level is held within 1 to 3, the levels a printed line can have: 0 becomes 1 and 5
        // becomes 3.
        if (const TSXSkinListe* liste = equipe->ListeEquipe())
            a.Niveau = std::clamp(liste->NiveauCourant(), 1, 3);
    }
    return a;
}

TypeDomaine TMondeImpressionEquipePedagogiqueProgramme::SemainesAffichees()
{
    return Matieres().SemainesAffichees();
}

TDateTime TMondeImpressionEquipePedagogiqueProgramme::PremiereDateAnnee()
{
    TBaseXiOV& base = Matieres().Base();
    return base.ParametresTemps() ? base.ParametresTemps()->PremiereDate() : TDateTime();
}

bool TMondeImpressionEquipePedagogiqueProgramme::SemainesCalendaires()
{
    return Matieres().Parametres().AfficherSemainesCalendaires();
}

bool TMondeImpressionEquipePedagogiqueProgramme::AvecComposantes()
{
    return Matieres().Parametres().GetAvecComposantes(TypeGenreRessource::Classe);
}

// Rebuilds the team for the given relations and weeks instead of copying the screen's lines, but
// with the same world's settings for unplaced courses and unfolded classes.
std::vector<TLigneEquipeImp> TMondeImpressionEquipePedagogiqueProgramme::Equipe(const std::vector<uint32_t>& ARelations,
                                                                               bool AAvecParties, uint64_t ASemaines,
                                                                               int32_t ANiveau)
{
    TMondeMatieresProgramme& m = Matieres();
    TSourceEquipeBase source(m.Base());
    // The source is set up before the builder is made on it, and the level is set before
    // construction runs; keep this order so that the build sees both.
    source.CompterCoursNonPlaces = m.CompterCoursNonPlaces();
    source.ClasseEstDeployee = [&m](uint32_t AClasse) { return m.ClasseDeployee(AClasse); };
    TEquipePedagogique equipe(source);
    equipe.SetNiveau(std::clamp(ANiveau, 1, 3));
    equipe.ConstruireEquipeDeRelations(ARelations, AAvecParties, true, ASemaines);
    std::vector<TLigneEquipeImp> lignes;
    TTableAffIntervenant* table = equipe.Table();
    if (!table)
        return lignes;
    const uint32_t n = table->NombreIntervenantsExtraits();
    // Ranks start at 1 and n is included; starting at 0 would drop the last line.
    for (uint32_t rang = 1; rang <= n; ++rang) {
        TypeAffichageIntervenant l;
        // A rank that yields no article is skipped, so there may be fewer lines than n.
        if (table->IDX_AffichageIntervenantParValeurTri->ArticleDuRang(rang, l) == 0)
            continue;
        TLigneEquipeImp e;
        e.Niveau = l.CNiveau;
        e.Enseignant = m.NomEnseignant(l.CNumeroProfesseur);
        // Level 1 carries the teacher alone, level 2 adds the subject and level 3 the personal
        // subject, each read from its own number field.
        if (l.CNiveau == 2)
            e.Matiere = m.NomMatiere(l.CNumeroMatiere);
        else if (l.CNiveau == 3)
            e.Matiere = m.NomMatiere(l.CNoMatierePerso);
        e.Duree = l.CDuree;
        lignes.push_back(e);
    }
    return lignes;
}

// Without a base the name is empty; otherwise it is built from the resource with spaces as
// separators.
QString TMondeImpressionEquipePedagogiqueProgramme::NomDocument(uint32_t ARessource)
{
    TBaseXiOV* base = FServices.Base();
    return base ? TCleUnique::StrRessource(*base, ARessource, QStringLiteral(" ")) : QString();
}

} // namespace orv
