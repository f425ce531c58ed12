/*
 * Builds the texts that name resources, from the user's label and sort settings and the display
 * queries of the base. Parametres reads the label fields for a category and a display genre; the
 * name methods adjust that set, then hand it with the common separator to the query object of the
 * resource's genre. NomRessource chooses that object from the genre stored in the base,
 * NomsRessources from the genre its caller gives. The free functions after the class need no base:
 * they word the count of a selection and work out a teacher's hours beyond the service and a
 * resource's occupation.
 */
#include "rules/noms/NomsRessources.h"

#include "data/xi/XiCourant.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SousFamilles.h"
#include "rules/ressources/StatutsProfesseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/RequetesVisuSalle.h"
#include "users/parametres/ChampsTri.h"
#include "values/temps/CustomTime.h"

#include <QStringList>

#include <cmath>

namespace orv {

namespace {

using PAI = TypeParametreAffichage;
using G = TypeGenreRessource;
using CR = TypeCategorieRessource;

const QString Separateur = QStringLiteral(" - ");

// The number, one space, then the translated word. It does not choose between singular and plural:
// the caller passes the key that suits the count.
QString Compte(int AValeur, QStringView ACle)
{
    return QString::number(AValeur) + QLatin1Char(' ') + Txt_(ACle);
}

} // namespace

// Classes, TDs and options have no case of their own and share the diploma category, so they also
// share its label and sort settings. Subjects never come out of here; code that names them passes
// CR_Matieres itself.
TypeCategorieRessource CategorieDeGenreRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case G::Professeur:
        return CR::CR_Enseignants;
    case G::Salle:
        return CR::CR_Salles;
    case G::Groupe:
        return CR::CR_Regroupements;
    default:
        return CR::CR_Diplomes;
    }
}

TNomsRessources::TNomsRessources(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
    : FBase(ABase), FParametres(AParametres)
{
}

// Reads the settings again on each call, so nothing is cached between two names. The chevron flag
// works one way: false adds PAI_SansChevrons, while true leaves the set as it was read and does
// not take that field out.
TypeParametresAffichage TNomsRessources::Parametres(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                                    bool AAvecChevrons) const
{
    TypeParametresAffichage p = LireChampsLibelleAffichage(FParametres.LibellesAffichage(), ACategorie, AGenre);
    if (!AAvecChevrons)
        p.Inclure(PAI::PAI_SansChevrons);
    return p;
}

QString TNomsRessources::NomEnseignant(uint32_t AProfesseur, TypeGenreAffichage AGenre) const
{
    return FBase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(
        AProfesseur, Parametres(CR::CR_Enseignants, AGenre), Separateur);
}

QString TNomsRessources::NomClasseSelonParametres(uint32_t AClasse, TypeParametresAffichage AParametres) const
{
    return FBase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(AClasse, AParametres, Separateur);
}

QString TNomsRessources::NomClasse(uint32_t AClasse, bool AAvecChevrons, TypeGenreAffichage AGenre) const
{
    return NomClasseSelonParametres(AClasse, Parametres(CR::CR_Diplomes, AGenre, AAvecChevrons));
}

// Shortens the list name of a TD or an option by dropping its diploma and the chevrons; a class
// keeps the fields as set. A number missing from the base is handled like a class, and the query
// receives the full set.
QString TNomsRessources::NomClasseSelonGenre(uint32_t AClasse) const
{
    TypeParametresAffichage p = Parametres(CR::CR_Diplomes, TypeGenreAffichage::GA_Liste);
    TypeRessource r;
    if (FBase.XiRessource()->TryGet(AClasse, r) && (r.Genre == G::TD || r.Genre == G::Option)) {
        p.Exclure(PAI::PAI_Diplome);
        p.Inclure(PAI::PAI_SansChevrons);
    }
    return NomClasseSelonParametres(AClasse, p);
}

// Drops the diploma whatever the genre, without looking the resource up, and leaves the chevrons
// to the caller; NomClasseSelonGenre does both only for a TD or an option.
QString TNomsRessources::NomClasseVariante(uint32_t AClasse, bool AAvecChevrons, TypeGenreAffichage AGenre) const
{
    TypeParametresAffichage p = Parametres(CR::CR_Diplomes, AGenre, AAvecChevrons);
    p.Exclure(PAI::PAI_Diplome);
    return NomClasseSelonParametres(AClasse, p);
}

QString TNomsRessources::NomPartieSansPartition(uint32_t AClasse, bool AAvecChevrons, TypeGenreAffichage AGenre) const
{
    TypeParametresAffichage p = Parametres(CR::CR_Diplomes, AGenre, AAvecChevrons);
    p.Exclure(PAI::PAI_Diplome);
    p.Exclure(PAI::PAI_Partition);
    return NomClasseSelonParametres(AClasse, p);
}

QString TNomsRessources::NomGroupe(uint32_t AGroupe, bool AAvecChevrons, TypeGenreAffichage AGenre) const
{
    return FBase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(
        AGroupe, Parametres(CR::CR_Regroupements, AGenre, AAvecChevrons), Separateur);
}

QString TNomsRessources::NomSalle(uint32_t ASalle, TypeGenreAffichage AGenre) const
{
    return FBase.RequetesVisuSalle()->GetNomSalleSelonParametres(ASalle, Parametres(CR::CR_Salles, AGenre), Separateur);
}

// Looks the resource up to learn its genre, then delegates. Zero and a number missing from the
// base both give an empty name. The chevron flag matters for classes, TDs, options and groups;
// teachers and rooms ignore it.
QString TNomsRessources::NomRessource(uint32_t ARessource, bool AAvecChevrons, TypeGenreAffichage AGenre) const
{
    TypeRessource r;
    if (ARessource == 0 || !FBase.XiRessource()->TryGet(ARessource, r))
        return {};
    switch (r.Genre) {
    case G::Professeur:
        return NomEnseignant(ARessource, AGenre);
    case G::Classe:
    case G::TD:
    case G::Option:
        return NomClasse(ARessource, AAvecChevrons, AGenre);
    case G::Groupe:
        return NomGroupe(ARessource, AAvecChevrons, AGenre);
    case G::Salle:
        return NomSalle(ARessource, AGenre);
    }
    return {};
}

// Names a whole list with one set of fields, one sort and one query, all chosen from
// AGenreRessource. The genre of each resource is not checked here, so the caller must pass numbers
// that match the genre it announces.
QString TNomsRessources::NomsRessources(const std::vector<uint32_t>& ARessources, TypeGenreRessource AGenreRessource,
                                       bool AAvecChevrons, TypeGenreAffichage AGenre) const
{
    if (ARessources.empty())
        return {};
    const CR categorie = CategorieDeGenreRessource(AGenreRessource);
    const TypeParametresAffichage p = Parametres(categorie, AGenre, AAvecChevrons);
    const TypeParamsChampTri tri = DonnerChampsTri(FParametres.ChampsTri(), categorie, AGenre);
    switch (AGenreRessource) {
    case G::Professeur:
        return FBase.RequetesVisuProfesseur()->StrNomEnseignantSelonParametres(ARessources, p, tri, Separateur);
    case G::Classe:
    case G::TD:
    case G::Option:
        return FBase.RequetesVisuClasse()->StrPromotionsTDOptsSelonParams(ARessources, p, tri,
                                                                          TypeGenreAffichage::GA_Liste, Separateur);
    case G::Groupe:
        return FBase.RequetesVisuGroupe()->StrNomRegroupementsSelonParametres(ARessources, p, tri, Separateur);
    case G::Salle:
        return FBase.RequetesVisuSalle()->StrNomSallesSelonParametres(ARessources, p, tri, Separateur);
    }
    return {};
}

// Answers two texts for a resource, the first being the one the sort settings put forward. The
// fields are tried in a fixed order, site (rooms only), long label, then code, and the first one
// present wins: a room sorted by both site and code answers its site, then its name. Both texts
// are empty for zero or an unknown number.
std::pair<QString, QString> TNomsRessources::LibellesRessourceSelonChampsTri(uint32_t ARessource,
                                                                           TypeGenreAffichage AGenre) const
{
    TypeRessource r;
    if (ARessource == 0 || !FBase.XiRessource()->TryGet(ARessource, r))
        return {};
    const QString nom = NomRessource(ARessource, true, AGenre);
    const TypeParamsChampTri tri = DonnerChampsTri(FParametres.ChampsTri(), CategorieDeGenreRessource(r.Genre), AGenre);
    // TDs and options have sort fields of their own, so a sort by code set for classes alone does
    // not put a TD's code first.
    const bool partie = r.Genre == G::TD || r.Genre == G::Option;
    using CT = TypeParamChampTri;
    if (tri.Contient(CT::CT_Site) && r.Genre == G::Salle)
        return {FBase.RequetesVisuRessources()->StrSiteRessourceNumero(ARessource), nom};
    if (tri.Contient(partie ? CT::CT_LibelleLongTDOpt : CT::CT_LibelleLong))
        return {FBase.RequetesVisuRessources()->StrLibelleLongRessourceNumero(ARessource), nom};
    if (tri.Contient(partie ? CT::CT_CodeTDOpt : CT::CT_Code))
        return {r.Code, nom};
    // With none of those fields in the sort, the name leads and the code becomes the second text.
    return {nom, r.Code};
}

bool TNomsRessources::RessourceEstDeployee(uint32_t ARessource, bool AAvecPartitions) const
{
    return FBase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ARessource, AAvecPartitions);
}

// Takes its number from the cursor of the resource table, so the caller must have placed that
// cursor on the wanted resource.
bool TNomsRessources::RessourceCouranteEstDeployee(bool AAvecPartitions) const
{
    return RessourceEstDeployee(FBase.XiRessource()->_Courant()->Numero(), AAvecPartitions);
}

// Keeps the order given and any duplicates. An unknown number still adds an empty entry, so a
// known, an unknown and a known resource give two commas in a row; TexteDiplomesEnseignant skips
// such numbers instead.
QString TNomsRessources::ListeNomsRessources(const std::vector<uint32_t>& ARessources) const
{
    QStringList noms;
    for (uint32_t r : ARessources)
        noms << NomRessource(r, true, TypeGenreAffichage::GA_Liste);
    return noms.join(QStringLiteral(", "));
}

QString TNomsRessources::NomsMatieresDeRessource(uint32_t ARessource) const
{
    const std::vector<uint32_t> matieres =
        FBase.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(ARessource);
    if (matieres.empty())
        return {};
    return FBase.RequetesVisuMatiere()->StrNomMatieresSelonParametres(
        matieres, Parametres(CR::CR_Matieres, TypeGenreAffichage::GA_Liste),
        DonnerChampsTri(FParametres.ChampsTri(), CR::CR_Matieres, TypeGenreAffichage::GA_Liste), Separateur);
}

QString TNomsRessources::TexteDiplomesEnseignant(uint32_t AProfesseur) const
{
    QStringList noms;
    for (uint32_t d : DiplomesDuProfesseur(FBase, AProfesseur)) {
        TypeRessource r;
        if (!FBase.XiRessource()->TryGet(d, r))
            continue;
        // The list can mix groups with classes or their parts, and the two need different queries
        // and label settings.
        noms << (r.Genre == G::Groupe ? NomGroupe(d, true, TypeGenreAffichage::GA_Liste)
                                      : NomClasse(d, true, TypeGenreAffichage::GA_Liste));
    }
    return noms.join(QStringLiteral(", "));
}

QString TNomsRessources::TexteFamillesRessource(uint32_t ARessource) const
{
    TypeRessource r;
    if (!FBase.XiRessource()->TryGet(ARessource, r))
        return {};
    // Everything that is neither a teacher nor a room, groups included, is looked up among the
    // class families. The same genre then selects the user's current family, so the rank and the
    // search below agree.
    const TypeGenreFamilles genre = r.Genre == G::Professeur ? TypeGenreFamilles::GF_Professeurs
                                    : r.Genre == G::Salle    ? TypeGenreFamilles::GF_Salles
                                                             : TypeGenreFamilles::GF_Classes;
    return TexteSousFamillesDeRessource(FBase, FParametres.RangFamilleCourante(genre), ARessource, genre, false);
}

// Words the count for a list. Modules, teachers, students, rooms and cursus use the size of the
// selection without looking at its genres; the class and group lists count by genre, so a resource
// of another genre is left out of their text.
QString TexteNombreElementsDuGenreListe(TypeGenreListe AGenreListe, const std::vector<TypeGenreRessource>& ASelection,
                                        bool AClassesSeules)
{
    const int n = int(ASelection.size());
    switch (AGenreListe) {
    case TypeGenreListe::GL_Module:
        return Compte(n, u"SupConstModules3");
    case TypeGenreListe::GL_Professeur:
        return Compte(n, u"SupConstEnseignants");
    case TypeGenreListe::GL_Eleve:
        return Compte(n, u"SupConstEtudiants");
    case TypeGenreListe::GL_Salle:
        return Compte(n, u"SupConstSalles");
    case TypeGenreListe::GL_Cursus:
        return Compte(n, u"SupConstCursus");
    case TypeGenreListe::GL_Classe: {
        const int classes = int(std::count(ASelection.begin(), ASelection.end(), G::Classe));
        const int td = int(std::count(ASelection.begin(), ASelection.end(), G::TD));
        const int options = int(std::count(ASelection.begin(), ASelection.end(), G::Option));
        // The class count is always written, even at zero, and every count but 1 takes the plural
        // key. Two classes and one TD give two parts joined by a comma, with nothing for the
        // absent options.
        QString t = Compte(classes, classes == 1 ? u"SupConstDiplome1" : u"SupConstDiplomes1");
        if (!AClassesSeules) {
            if (td > 0)
                t += QStringLiteral(", ") + Compte(td, u"SupConstTd2");
            if (options > 0)
                t += QStringLiteral(", ") + Compte(options, options == 1 ? u"SupConstOption2" : u"SupConstOptions2");
        }
        return t;
    }
    case TypeGenreListe::GL_Groupe: {
        // Classes, TDs and options count together as the components shown under the groups.
        const int groupes = int(std::count(ASelection.begin(), ASelection.end(), G::Groupe));
        const int composantes = int(std::count_if(ASelection.begin(), ASelection.end(), [](G g) {
            return g == G::Classe || g == G::TD || g == G::Option;
        }));
        const QString motGroupes = Txt_(groupes == 1 ? u"SupConstRegroupement" : u"SupConstRegroupements");
        const QString motComposantes = Txt_(composantes == 1 ? u"SupConstComposante2" : u"SupConstComposantes2");
        // Tested before the components, so an empty selection reads as 0 with the plural word for
        // components. Both parts appear only when both counts are above zero.
        if (groupes == 0)
            return QStringLiteral("%1 %2").arg(composantes).arg(motComposantes);
        if (composantes == 0)
            return QStringLiteral("%1 %2").arg(groupes).arg(motGroupes);
        return QStringLiteral("%1 %2, %3 %4").arg(groupes).arg(motGroupes).arg(composantes).arg(motComposantes);
    }
    default:
        return QStringLiteral("???");
    }
}

// The result is in hundredths of an hour, not in hours: the service is brought to minutes,
// subtracted from the weighted occupation, and the difference scaled by 100/60. 90 minutes beyond
// the service give 150, and a teacher 45 minutes short gives -75.
double HeuresAuDelaDuServiceEnseignant(const TypeRessource& AProfesseur)
{
    return double(AProfesseur.OccupationPondere1 - TCustomTime::CentihourToMinute(AProfesseur.QuotiteService)) * 100.0
           / 60.0;
}

QString TexteHeuresAuDelaDuService(const TypeRessource& AProfesseur, bool AEnCentiemes)
{
    const int32_t minutes = AProfesseur.OccupationPondere1 - TCustomTime::CentihourToMinute(AProfesseur.QuotiteService);
    // Hundredths are rounded to the nearest whole, so 50 minutes beyond the service (83.33) show
    // as 83; the other form keeps the exact minutes.
    if (AEnCentiemes)
        return QString::number(std::lround(HeuresAuDelaDuServiceEnseignant(AProfesseur)));
    return TCustomTime::MinuteToString(minutes);
}

// Without a total function the rate stored in the resource is used. Once one is given it alone
// decides: when it has no value for this number, the answer is OccupationSansLigne, not the stored
// rate.
int32_t ValeurOccupationRessource(uint32_t ANumero, const TypeRessource& ARessource,
                                  const TTotalOccupation& ATotalOccupation)
{
    if (!ATotalOccupation)
        return ARessource.TauxOccupation2;
    return ATotalOccupation(ANumero).value_or(OccupationSansLigne);
}

} // namespace orv
