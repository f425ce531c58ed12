/*
 * Presents whichever course sheet is current to the code that chooses resources, through three
 * helpers: the base's resources, the state read by the selection rows, and the dialog's columns.
 * The helpers keep a reference to their owner rather than to a sheet, and go back to FicheCourante
 * when asked, so a change of sheet is seen at the next call. Without a sheet the answers are
 * neutral ones: 0, an empty list, the full domain or a null pointer. Only the columns and their
 * source are kept between calls, and the source is rebuilt when the base changes.
 */
#include "editing/choixrubriques/FicheEditeeCours.h"

#include "business/rubriques/Rubrique.h"
#include "business/sites/Sites.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ColonnesSelectionFiche.h"
#include "editing/semaines/SemainesRessourceCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/SourceSelectionBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRubrique;

// The resource of the genre's single rubric (the heading and one rubric), 0 otherwise.
uint32_t RessourceUnique(const TypeFicheCours& AFiche, G AGenre)
{
    // The count includes the heading: 2 means one resource, while 3 means two resources and gives
    // 0, as an empty genre does.
    if (AFiche.NombreRubriquesDuGenre(AGenre) != 2)
        return 0;
    // Rank 2 is the rubric that follows the heading.
    const TRubrique* r = AFiche.TRubriqueNumeroDansLeGenre(2, AGenre);
    return r != nullptr ? r->NumeroRessource() : 0;
}

} // namespace

// The base's resources as the choice reads them, through the current sheet's base.
class TFicheEditeeCours::TRessources : public IRessourcesChoixFiche
{
public:
    explicit TRessources(TFicheEditeeCours& AFiche) : FFiche(AFiche) {}

    bool Existe(uint32_t ARessource) override
    {
        TypeRessource r;
        // The tests run left to right, so number 0 or a missing base ends the check before the
        // table is read.
        return ARessource != 0 && Base() != nullptr && Base()->XiRessource()->TryGet(ARessource, r);
    }
    TypeGenreRessource Genre(uint32_t ARessource) override { return Ressource(ARessource).Genre; }
    int32_t NombreSalles(uint32_t ASalle) override
    {
        const TypeRessource r = Ressource(ASalle);
        // A room stored with a count of 0 still counts as one; a count of 5 gives 5, and any genre
        // other than Salle gives 1.
        return r.Genre == TypeGenreRessource::Salle ? std::max(int32_t(r.NombreSalles), 1) : 1;
    }
    uint32_t GroupeDeSalles(uint32_t ASalle) override
    {
        return Base() != nullptr ? Base()->RequetesSalles()->NumeroGroupeDeSalles(ASalle) : 0;
    }
    std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) override
    {
        std::vector<uint32_t> r;
        if (Base() != nullptr)
            for (uint32_t s : Base()->RequetesSalles()->ListeSallesDuGroupeDeSalles(AGroupe))
                r.push_back(s);
        return r;
    }
    std::vector<uint32_t> RessourcesLiees(uint32_t ARessource) override
    {
        std::vector<uint32_t> r;
        TBaseXiOV* base = Base();
        if (base == nullptr)
            return r;
        TXiRelationRessources* relations = base->XiRelationRessources();
        // Follows only the relations that hold the resource on side 1 and collects side 2, leaving
        // out the resource itself and the number 0.
        for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(ARessource)) {
            const uint32_t autre = relations->Get(n).NumeroRessource2;
            if (autre != ARessource && autre != 0)
                r.push_back(autre);
        }
        // A part also answers its class.
        const TypeGenreRessource genre = Genre(ARessource);
        // A class number of 0 means there is no class to add.
        if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option)
            if (const uint32_t classe = base->XiRelationRessourcePartition()->NumeroClasseMere(ARessource))
                r.push_back(classe);
        // unique removes only adjacent duplicates, so the sort must come first: 7, 3, 7 becomes 3,
        // 7, 7 and then 3, 7. A class reached both by a relation and as the part's class is thus
        // listed once.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }

private:
    // Looked up again at each call and null without a sheet, so callers test it before use.
    TBaseXiOV* Base()
    {
        TypeFicheCours* f = FFiche.FicheCourante();
        return f != nullptr ? &f->Base() : nullptr;
    }
    TypeRessource Ressource(uint32_t ARessource)
    {
        // Without a base the record is returned just as constructed.
        TypeRessource r;
        if (Base() != nullptr)
            Base()->XiRessource()->TryGet(ARessource, r);
        return r;
    }

    TFicheEditeeCours& FFiche;
};

// What the selection rows read of the edited sheet.
class TFicheEditeeCours::TEntree : public IEntreeFicheSelection
{
public:
    explicit TEntree(TFicheEditeeCours& AFiche) : FFiche(AFiche) {}

    bool AvecFiche() override { return FFiche.FicheCourante() != nullptr; }
    int32_t ModeUtilisation() override { return FFiche.Mode(); }
    uint32_t NombreCours() override { return FFiche.NombreCours(); }
    void ClasserCours(uint32_t ARessource, TNumerosSelection& ALibres, TNumerosSelection& APartiels) override
    {
        // Cleared before the early return, so a missing sheet or one without courses leaves both
        // lists empty instead of holding the caller's earlier contents.
        ALibres.clear();
        APartiels.clear();
        TypeFicheCours* f = FFiche.FicheCourante();
        if (f == nullptr || f->Cours.empty())
            return;
        TSemainesRessourceCours semaines(f->Base());
        TypeOptionsClassementDisponibilite options;
        options.RessourceRemplacee = EtatEditionFiche().RessourceARemplacer;
        const TypeClassementDisponibilite c = semaines.ClasserCoursSelonDisponibilite(
            ARessource, std::vector<uint32_t>(f->Cours.begin(), f->Cours.end()), f->DomaineDeTraitement, options);
        ALibres = c.CoursTotalementLibres;
        APartiels = c.CoursPartiellementLibres;
    }
    uint32_t RessourceARemplacer() override { return EtatEditionFiche().RessourceARemplacer; }
    bool RessourceAAjouterSurSemaines(uint32_t ARessource) override
    {
        // The sheet of existing courses takes any resource; the forms only one with weeks left.
        const int32_t mode = FFiche.Mode();
        TListeRubriques* rubriques = FFiche.Rubriques();
        if (mode == ModeFicheCoursExistants || rubriques == nullptr)
            return true;
        const TEtatEditionFiche& etat = EtatEditionFiche();
        // The rubric is looked up only while a replacement is under way; a null pointer otherwise
        // tells the rule that nothing is being replaced.
        const TRubrique* remplacee = etat.RessourceARemplacer != 0
                                         ? rubriques->ChercherRubrique(etat.GenreRubriqueEdite, etat.RessourceARemplacer)
                                         : nullptr;
        TFicheEditee fiche{*rubriques, FFiche.DomaineTraitement(), mode, FFiche.DomainePotentiel()};
        // The orv:: prefix is required: this method has the same name as the free function and
        // would hide it.
        return orv::RessourceAAjouterSurSemaines(fiche, FFiche.Ressources(), remplacee, ARessource);
    }
    // The creation form's own state comes with that form.
    uint32_t RubriqueSelectionnee() override { return 0; }
    uint32_t SiteCoursEnCreation() override { return 0; }
    void Rafraichir() override { FFiche.Actualiser(); }
    std::array<uint32_t, 53> ExcedentsEffectifHebdomadaires(uint32_t) override { return {}; }
    bool VerifierSitesAutresSalles() override { return false; }
    bool SalleEnCollisionDeSite(uint32_t) override { return false; }
    uint32_t PublicUnique() override
    {
        TypeFicheCours* f = FFiche.FicheCourante();
        // Each genre counts its heading, so three headings and one rubric make 4. With counts of
        // 1, 2 and 1 the sheet has a single audience, the TD; a total of 5 means two audiences and
        // gives 0.
        if (f == nullptr
            || f->NombreRubriquesDuGenre(G::RubClasse) + f->NombreRubriquesDuGenre(G::RubTD)
                       + f->NombreRubriquesDuGenre(G::RubOption)
                   != 4)
            return 0;
        // RessourceUnique gives 0 for a genre that holds only its heading, so the loop passes on
        // to the genre that has the rubric.
        for (G g : {G::RubTD, G::RubOption, G::RubClasse})
            if (const uint32_t r = RessourceUnique(*f, g))
                return r;
        return 0;
    }
    uint32_t ProfesseurFiche() override
    {
        TypeFicheCours* f = FFiche.FicheCourante();
        return f != nullptr ? RessourceUnique(*f, G::RubProfesseur) : 0;
    }
    uint32_t MatiereFiche() override
    {
        TypeFicheCours* f = FFiche.FicheCourante();
        return f != nullptr ? RessourceUnique(*f, G::RubMatiere) : 0;
    }

private:
    TFicheEditeeCours& FFiche;
};

// The dialog's columns over the current sheet's base: the rows' view of it, the sites' names and
// colours, and the rooms of a multi-room still free for the sheet's courses. The rows' view is
// made again when the sheet's base is another one; the hooks filled by the program are kept.
class TFicheEditeeCours::TColonnes
{
public:
    TColonnes(TFicheEditeeCours& AFiche, TEtatSelection& AEtat) : FFiche(AFiche), FEtat(AEtat) {}

    // The columns read that base from now on; they are made at the first call and kept.
    TInfosColonnesSelectionSource& Sur(TBaseXiOV& ABase)
    {
        // Bases are compared by address, so repeated calls on the same base keep the same source.
        if (!FSource || FBase != &ABase) {
            FSource = FairePossede<TSourceSelectionBase>(ABase);
            FBase = &ABase;
            // FInfos was made over the source just replaced, so it must be pointed at the new one
            // before anything reads it. Keeping the object also preserves its hooks.
            if (FInfos)
                FInfos->DefinirSource(*FSource);
            else
                FInfos = Colonnes(*FSource);
        }
        // Assigned at every call, not just when the source is made, so hooks filled in later still
        // reach a source that already exists.
        FSource->Crochets = Crochets;
        return *FInfos;
    }

    TCrochetsSourceSelection Crochets;

private:
    Possede<TInfosColonnesSelectionSource> Colonnes(ISourceSelection& ASource)
    {
        Possede<TInfosColonnesSelectionSource> infos = FairePossede<TInfosColonnesSelectionSource>(ASource, FEtat);
        // The sites of the base the columns were last put on.
        infos->NomSite = [this](uint32_t ASite) { return FBase != nullptr ? TSites(*FBase).GetNomSite(ASite) : QString(); };
        // Captures this and reads FBase when called, so the same hook remains right after Sur has
        // moved to another base.
        infos->CouleurSite = [this](uint32_t ASite) {
            return FBase != nullptr ? int32_t(TSites(*FBase).GetCouleurSite(ASite)) : 0;
        };
        // The courses and the domain are taken from the sheet current at the time of the call, not
        // from the one present when the columns were made.
        infos->NombreSallesDisponibles = [this](uint32_t ASalle) {
            TypeFicheCours* f = FFiche.FicheCourante();
            if (f == nullptr)
                return 0;
            TSemainesRessourceCours semaines(f->Base());
            return int32_t(semaines.NombreSallesDisponibles(ASalle, std::vector<uint32_t>(f->Cours.begin(), f->Cours.end()),
                                                            f->DomaineDeTraitement, 0));
        };
        return infos;
    }

    TFicheEditeeCours& FFiche;
    TEtatSelection& FEtat;
    // Not owned; it records which base FSource was built on.
    TBaseXiOV* FBase = nullptr;
    Possede<TSourceSelectionBase> FSource;
    // Declared after FSource so that it is destroyed first, while the source it reads still
    // exists.
    Possede<TInfosColonnesSelectionSource> FInfos;
};

// The helpers receive *this while it is still being built, so their constructors may only store
// the reference and must not call back into it.
TFicheEditeeCours::TFicheEditeeCours(TFonctionFiche AFiches, ISelectionRessourcesFiche& ASelection, TEtatSelection& AEtat)
    : FFiches(std::move(AFiches)), FSelection(ASelection), FRessources(FairePossede<TRessources>(*this)),
      FEntree(FairePossede<TEntree>(*this)), FColonnes(FairePossede<TColonnes>(*this, AEtat))
{
}

// Defaulted here because the nested helper classes are defined in this source, and destroying them
// needs their full definitions.
TFicheEditeeCours::~TFicheEditeeCours() = default;

// Creation comes before extraction, and extraction before the sheet of existing courses. The first
// two are taken only if their own mode agrees, so a creation sheet that exists in another mode is
// passed over. The last is returned without a mode check and may be null.
TypeFicheCours* TFicheEditeeCours::FicheCourante()
{
    if (!FFiches)
        return nullptr;
    TypeFicheCours* creation = FFiches(TypeFicheBaseChargee::Creation);
    if (creation != nullptr && creation->ModeUtilisation == TypeModeUtilisationFicheCours::CreationCours)
        return creation;
    TypeFicheCours* extraction = FFiches(TypeFicheBaseChargee::Extraction);
    if (extraction != nullptr && extraction->ModeUtilisation == TypeModeUtilisationFicheCours::Extraction)
        return extraction;
    return FFiches(TypeFicheBaseChargee::Cours);
}

IEntreeFicheSelection& TFicheEditeeCours::EntreeSelection()
{
    return *FEntree;
}

// Changes made through this reference reach the source at the next InfosColonnes call, which
// copies the hooks.
TCrochetsSourceSelection& TFicheEditeeCours::CrochetsSource()
{
    return FColonnes->Crochets;
}

// Having no sheet reads as the existing courses mode, the same answer as for any mode other than
// creation and extraction.
int32_t TFicheEditeeCours::Mode()
{
    TypeFicheCours* f = FicheCourante();
    if (f == nullptr)
        return ModeFicheCoursExistants;
    switch (f->ModeUtilisation) {
    case TypeModeUtilisationFicheCours::CreationCours: return ModeFicheCreation;
    case TypeModeUtilisationFicheCours::Extraction: return ModeFicheExtraction;
    default: return ModeFicheCoursExistants;
    }
}

// The list belongs to the sheet, so the pointer should be asked for again rather than kept across
// a change of sheet.
TListeRubriques* TFicheEditeeCours::Rubriques()
{
    TypeFicheCours* f = FicheCourante();
    return f != nullptr ? &f->ListeRubriques() : nullptr;
}

TypeDomaine TFicheEditeeCours::DomaineTraitement()
{
    TypeFicheCours* f = FicheCourante();
    return f != nullptr ? f->DomaineDeTraitement : DomainePlein;
}

TypeDomaine TFicheEditeeCours::DomainePotentiel()
{
    TypeFicheCours* f = FicheCourante();
    // A sheet without course merges its rubrics over the whole year.
    return f != nullptr && !f->DomainePotentielFiche.EstVide() ? f->DomainePotentielFiche : DomainePlein;
}

uint32_t TFicheEditeeCours::NombreCours()
{
    TypeFicheCours* f = FicheCourante();
    return f != nullptr ? uint32_t(f->Cours.size()) : 0;
}

IRessourcesChoixFiche& TFicheEditeeCours::Ressources()
{
    return *FRessources;
}

std::vector<uint32_t> TFicheEditeeCours::PartiesDePartition(uint32_t APartition)
{
    TypeFicheCours* f = FicheCourante();
    return f != nullptr ? f->Base().XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition)
                        : std::vector<uint32_t>{};
}

bool TFicheEditeeCours::MatiereExiste(uint32_t AMatiere)
{
    TypeFicheCours* f = FicheCourante();
    TypeMatiere m;
    // The label is read only once TryGet has succeeded; a subject found with an empty label counts
    // as not existing.
    return f != nullptr && AMatiere != 0 && f->Base().XiMatiere()->TryGet(AMatiere, m) && !m.Libelle.isEmpty();
}

void TFicheEditeeCours::MAJDisponibilitesDesRubriques()
{
    if (TypeFicheCours* f = FicheCourante())
        f->MAJDisponibilitesDesRubriques();
}

// Null without a sheet. Otherwise the object stays owned by FColonnes and is the same one from
// call to call, even when the base changes.
IInfosColonnesSelection* TFicheEditeeCours::InfosColonnes()
{
    TypeFicheCours* f = FicheCourante();
    return f != nullptr ? &FColonnes->Sur(f->Base()) : nullptr;
}

// The selection rows' Rafraichir ends here; the callback is optional, and without one the request
// does nothing.
void TFicheEditeeCours::Actualiser()
{
    if (SurActualisation)
        SurActualisation();
}

} // namespace orv
