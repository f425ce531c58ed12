/*
 * Answers the resource extraction dialog from the open base, for one kind of resource fixed at
 * construction. The list kind held in FListe decides which resources, families and tab identifier
 * are given. The extraction mark lives on the relation row that links a resource to itself, so
 * listing, reading and setting the mark all depend on that row. User copies and sites come from a
 * course extraction world built over the same base.
 */
#include "app/mondes/extractionressources/MondeExtractionRessourceProgramme.h"

#include "app/mondes/extraction/MondeExtractionCoursProgramme.h"
#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "business/ressources/RessourceRegles.h"
#include "business/sites/Sites.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/parametres/InfosListes.h"


#include <algorithm>

namespace orv {

namespace {

// Bit 30 of a place's word: the resource is unavailable there in at least one of the weeks.
constexpr uint32_t BitIndisponibleExtraction = 1u << 30;

} // namespace

// The list kind is narrowed here once, so the other methods deal with four values only. The course
// world gets no criteria sheet, as it serves here just for its copies and sites.
TMondeExtractionRessourceProgramme::TMondeExtractionRessourceProgramme(const TContexteExtraction& AContexte,
                                                                       TypeGenreListe AListe)
    : C(AContexte), FListe(AListe), FCours(FairePossede<TMondeExtractionCoursProgramme>(AContexte.Base, DonnerBaseUtilisateurs()))
{
    // Any list other than the promotions', the groups' and the rooms' extracts teachers.
    if (FListe != TypeGenreListe::GL_Classe && FListe != TypeGenreListe::GL_Groupe && FListe != TypeGenreListe::GL_Salle)
        FListe = TypeGenreListe::GL_Professeur;
}

// Defined here, where the course world held by FCours is a complete type.
TMondeExtractionRessourceProgramme::~TMondeExtractionRessourceProgramme() = default;

TypeGenreRessource TMondeExtractionRessourceProgramme::Genre() const
{
    return GenreRessourceDuGenreListe(FListe);
}

QString TMondeExtractionRessourceProgramme::IdentifiantOnglet() const
{
    // The list the dialog extracts from is the one of its tab.
    switch (FListe) {
    case TypeGenreListe::GL_Salle: return QStringLiteral("SALLES");
    case TypeGenreListe::GL_Classe: return QStringLiteral("CLASSES");
    case TypeGenreListe::GL_Groupe: return QStringLiteral("GROUPES");
    // Only the teachers' list reaches this branch, since the constructor turns other kinds into
    // it.
    default: return QStringLiteral("PROFS");
    }
}

// Finds the row linking the resource to itself among the rows where it stands second; 0 if there
// is none. For resource 7 with rows (12, 7) and (7, 7), the first is passed over and the second
// returned.
uint32_t TMondeExtractionRessourceProgramme::LignePropre(uint32_t ARessource) const
{
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    for (uint32_t r : relations->NumerosArticlesDeRessource2Numero(ARessource)) {
        TypeRelationRessources rel;
        if (relations->TryGet(r, rel) && rel.NumeroRessource1 == ARessource)
            return r;
    }
    return 0;
}

// Goes through the relations, not the resources: a row counts when both its ends are the same
// resource, so (7, 7) lists 7 and (12, 7) lists nothing. A resource without such a row is left
// out, and could not be marked either.
std::vector<uint32_t> TMondeExtractionRessourceProgramme::RessourcesDuGenre() const
{
    const TypeGenreRessource genre = Genre();
    std::vector<uint32_t> r;
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    for (auto it = relations->Numeros(); it.Suivant();) {
        TypeRelationRessources rel;
        if (relations->TryGet(it.Courant(), rel) && rel.GenreRessource1 == genre && rel.NumeroRessource1 == rel.NumeroRessource2)
            r.push_back(rel.NumeroRessource1);
    }
    return r;
}

bool TMondeExtractionRessourceProgramme::EstExtraite(uint32_t ARessource) const
{
    TypeRelationRessources rel;
    const uint32_t ligne = LignePropre(ARessource);
    // The row number is tested before the read: a resource without its own row counts as not
    // extracted.
    return ligne != 0 && C.Base.XiRelationRessources()->TryGet(ligne, rel) && rel.EstExtrait;
}

void TMondeExtractionRessourceProgramme::MarquerExtraite(uint32_t ARessource, bool AValeur)
{
    // A resource without a row of its own is left as it is.
    if (LignePropre(ARessource) != 0)
        TExtractionRessources(C).MarquerRessourceExtraite(ARessource, AValeur);
}

// Gives one flag per place of the week, true when the resource is occupied or unavailable there in
// the weeks asked for. The result is empty without time settings, and all false when the resource
// cannot be reached.
std::vector<bool> TMondeExtractionRessourceProgramme::OccupationSemaine(uint32_t ARessource, const TypeDomaine& ASemaines) const
{
    const TParametresTemps* temps = C.Base.ParametresTemps();
    const uint32_t places = temps ? temps->PlacesParSemaine() : 0;
    std::vector<bool> r(places, false);
    TXiRessource* ressources = C.Base.XiRessource();
    // Taken before Acceder moves the table's shared cursor and held until the method returns, by
    // either way out.
    TGardeCurseur garde{ressources->_Courant()};
    if (places == 0 || !ressources->_Courant()->Acceder(ARessource))
        return r;
    TypeTableauParPlace tableau(places, 0);
    // This call is not told the resource: it depends on the cursor placed by Acceder just above,
    // so the two must stay in this order.
    CalculerRubriqueSurDomaine(C.Base, ASemaines, tableau, false);
    // Bounded by both sizes, as the table is handed to the calculation and r keeps its own length.
    // A word with bit 30 alone set still makes the place taken.
    for (uint32_t p = 0; p < places && p < tableau.size(); ++p)
        r[p] = NumeroOccupation(tableau[p]) != 0 || (tableau[p] & BitIndisponibleExtraction) != 0;
    return r;
}

uint32_t TMondeExtractionRessourceProgramme::Proprietaire(uint32_t ARessource) const
{
    TypeRessource r;
    // 0 stands for no owner and also for a resource that cannot be read.
    return C.Base.XiRessource()->TryGet(ARessource, r) ? r.Proprietaire : 0;
}

bool TMondeExtractionRessourceProgramme::InaccessibleA(uint32_t ARessource, uint32_t ACopie) const
{
    return RessourceProtegeePourUtilisateur(C.Base, ARessource, ACopie);
}

// Families that apply to the list's kind, in French alphabetical order of their names; Familles
// and Rubriques both follow this order.
std::vector<uint32_t> TMondeExtractionRessourceProgramme::FamillesDuGenre() const
{
    const TypeGenreFamilles genre = GenreFamillesDuGenreListe(FListe);
    std::vector<std::pair<QString, uint32_t>> familles;
    for (uint32_t n : C.Base.XiFamille()->NumerosArticles()) {
        TypeFamille f;
        if (C.Base.XiFamille()->TryGet(n, f) && f.Genres.Contient(genre))
            familles.emplace_back(f.Nom, n);
    }
    // The sort is stable, so families of the same name keep the order of the table.
    std::stable_sort(familles.begin(), familles.end(),
                     [](const auto& A, const auto& B) { return CompareTextFr(A.first, B.first) < 0; });
    std::vector<uint32_t> r;
    for (const auto& f : familles)
        r.push_back(f.second);
    return r;
}

// Collects the sub-families of the resource and, for some kinds, of those related to it, without
// duplicates. If 7 carries A and its related 12 carries A and B in the same family, the result is
// A, B.
std::vector<uint32_t> TMondeExtractionRessourceProgramme::Rubriques(uint32_t ARessource) const
{
    // The kind comes from the list, not from each element: related resources are searched under
    // this same kind.
    const TypeGenreFamilles genre = GenreFamillesDuGenreListe(FListe);
    std::vector<uint32_t> elements{ARessource};
    // A room group and a promotion carry the rubrics of the resources related to them.
    TypeRessource res;
    if (C.Base.XiRessource()->TryGet(ARessource, res)
        && (res.Genre == TypeGenreRessource::Classe || (res.Genre == TypeGenreRessource::Salle && res.NombreSalles >= 2))) {
        TXiRelationRessources* relations = C.Base.XiRelationRessources();
        for (uint32_t l : relations->NumerosArticlesDeRessource1Numero(ARessource)) {
            TypeRelationRessources rel;
            // The resource's own row is skipped, as it already stands first in the elements.
            if (relations->TryGet(l, rel) && rel.NumeroRessource2 != ARessource)
                elements.push_back(rel.NumeroRessource2);
        }
    }
    std::vector<uint32_t> r;
    // Ordered by family first, then by element, the resource itself before its related ones; a
    // sub-family already found keeps its first position.
    for (uint32_t famille : FamillesDuGenre())
        for (uint32_t e : elements)
            for (uint32_t s : C.Base.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(famille, e, genre))
                if (std::find(r.begin(), r.end(), s) == r.end())
                    r.push_back(s);
    return r;
}

uint32_t TMondeExtractionRessourceProgramme::SiteDeSalle(uint32_t ARessource) const
{
    TypeRessource r;
    return C.Base.XiRessource()->TryGet(ARessource, r) ? r.NumeroSite : 0;
}

uint32_t TMondeExtractionRessourceProgramme::SiteParDefaut() const
{
    // 0 when the base has no site table.
    return C.Base.XiSite() ? C.Base.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site) : 0;
}

std::vector<uint32_t> TMondeExtractionRessourceProgramme::Parties(uint32_t ARessource) const
{
    return C.Base.RequetesRessources() ? C.Base.RequetesRessources()->ListePartiesDeRessourceNumero(ARessource, false)
                                       : std::vector<uint32_t>{};
}

// Only a resource of kind Classe has options here; another kind, or an unreadable resource, gives
// an empty list. The call's own result is dropped because the options come back through the
// argument.
std::vector<uint32_t> TMondeExtractionRessourceProgramme::Options(uint32_t ARessource) const
{
    std::vector<uint32_t> options;
    TypeRessource r;
    if (C.Base.XiRessource()->TryGet(ARessource, r) && r.Genre == TypeGenreRessource::Classe)
        (void)ListerOptionsDeClasse(C.Base, ARessource, options);
    return options;
}

// Builds the families with their sub-families, both sorted by name, for the choice of rubrics.
std::vector<TFamilleRubriques> TMondeExtractionRessourceProgramme::Familles() const
{
    std::vector<TFamilleRubriques> r;
    // Read once before the loop, since the same numbers are gone through again for each family.
    const std::vector<uint32_t> sousFamilles = C.Base.XiSousFamille()->NumerosArticles();
    for (uint32_t n : FamillesDuGenre()) {
        TypeFamille f;
        if (!C.Base.XiFamille()->TryGet(n, f))
            continue;
        TFamilleRubriques famille{f.Nom, {}};
        for (uint32_t s : sousFamilles) {
            TypeSousFamille sf;
            if (C.Base.XiSousFamille()->TryGet(s, sf) && sf.NumeroFamille == n)
                famille.SousFamilles.push_back({s, sf.Nom, {}});
        }
        std::stable_sort(famille.SousFamilles.begin(), famille.SousFamilles.end(),
                         [](const TElementExtraction& A, const TElementExtraction& B) {
                             return CompareTextFr(A.Libelle, B.Libelle) < 0;
                         });
        // A family without sub-families is left out, as it would offer nothing to tick.
        if (!famille.SousFamilles.empty())
            r.push_back(std::move(famille));
    }
    return r;
}

// Takes the copies of the course world and sorts them by name; copies with equal names keep the
// order they came in.
std::vector<TCopieExtraction> TMondeExtractionRessourceProgramme::CopiesUtilisateurs() const
{
    std::vector<TCopieExtraction> copies = FCours->CopiesUtilisateurs();
    std::stable_sort(copies.begin(), copies.end(),
                     [](const TCopieExtraction& A, const TCopieExtraction& B) { return CompareTextFr(A.Nom, B.Nom) < 0; });
    return copies;
}

// Asks about the site of rooms in particular, while the list of sites itself is the course
// world's.
bool TMondeExtractionRessourceProgramme::AvecSites() const
{
    return TSites(C.Base).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle);
}

std::vector<TElementExtraction> TMondeExtractionRessourceProgramme::Sites() const
{
    return FCours->Sites();
}

} // namespace orv
