/*
 * Builds, for one open base, the callbacks and data that the two occupancy frames work on, and
 * offers them as a family tied to the registry of frame classes. One owning object holds the
 * occupancy model, the resource names, the current articles and both worlds. The frames' worlds
 * reach the rest through callbacks holding plain pointers, so the order of construction and of
 * destruction both matter. Other code reaches the same model through the family, which answers
 * null when it has no world.
 */
#include "app/mondes/occupation/EcransOccupation.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "business/partitions/PartitionRegles.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/CompositionAffichage.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "display/principal/BoutonOeil.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/patience/RoutinesPatience.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/ParametresAffichage.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// The name column of the teachers', classes' or rooms' list in the connected user's catalogue of
// ABase.
std::optional<TColonneNomCatalogue> ColonneNomDuCatalogue(const TBaseXiOV& ABase, TypeGenreListe AGenre)
{
    // The starting value is the teachers' list, so that case sets only the column name; the two
    // others replace both. For GL_Salle the search runs on ListeAffichageSalle with
    // "ColSalleNomComplet".
    TypeEnumereListe liste = TypeEnumereListe::ListeAffichageProf;
    QString nom;
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur: nom = QStringLiteral("ColProfNomComplet"); break;
    case TypeGenreListe::GL_Classe:
        liste = TypeEnumereListe::ListeAffichageClasse;
        nom = QStringLiteral("ColClasseNomComplet");
        break;
    case TypeGenreListe::GL_Salle:
        liste = TypeEnumereListe::ListeAffichageSalle;
        nom = QStringLiteral("ColSalleNomComplet");
        break;
    // Any other kind of list has no name column here and leaves before the catalogue is touched.
    default: return std::nullopt;
    }
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    // The catalogue belongs to the settings file; it is only borrowed here, and either one missing
    // gives no column.
    TCatalogueColonnes* catalogue = net != nullptr ? CatalogueColonnes(*net) : nullptr;
    if (catalogue == nullptr)
        return std::nullopt;
    // The lists painting meanwhile read the catalogue where they left it.
    catalogue->SauverPositionCatalogue();
    std::optional<TColonneNomCatalogue> r;
    // The search moves the catalogue's current position, and Courant() then reads the entry found.
    // A failed search leaves the result empty.
    if (catalogue->ChercherInfosColonneParNom(liste, nom)) {
        const TypeInfosColonne& infos = catalogue->Courant();
        // The labels are taken while the catalogue still stands on this entry; the widths start
        // empty and are filled by the loop, one for each entry of Taille, in the same order.
        r = TColonneNomCatalogue{infos.LibelleCourt, infos.LibelleLong, {}};
        for (uint32_t largeur : infos.Taille)
            r->Largeurs.push_back(int32_t(largeur));
    }
    // Reached whether the column was found or not. A return added between the save and this line
    // would leave the catalogue on the wrong entry for its other readers.
    catalogue->RestaurerPositionCatalogue();
    return r;
}

} // namespace

// The occupancy displays' worlds with what they read of the open base: the user's settings as
// the rules read them, the names of resources, the saving of the current articles; the base's
// occupancy model goes with them.
class TMondeOccupationDeBase
{
public:
    // Both outlive this object.
    TMondeOccupationDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDetailCoursOccupation& ADetailCours);
    ~TMondeOccupationDeBase();
    // A copy would carry callbacks that still point at the first object's names, articles and
    // settings wrapper.
    TMondeOccupationDeBase(const TMondeOccupationDeBase&) = delete;
    TMondeOccupationDeBase& operator=(const TMondeOccupationDeBase&) = delete;

    TMondeOccupation* Occupation() { return FMonde.get(); }
    // The reference holds only as long as this object: callers must not keep it past the closing
    // of the base.
    TModeleOccupation& Modele() { return *FModele; }
    TMondeOccupationMatiere* OccupationMatiere() { return FMondeMatiere.get(); }

private:
    // The base's occupancy model: its table lives with the world, which lives while its base is open.
    Possede<TModeleOccupation> FModele;
    // Shared by the names and by the subjects' sort callback, so it is built before them and freed
    // after them.
    Possede<IParametresUtilisateurClient> FClient;
    Possede<TNomsRessources> FNoms;
    Possede<TArticlesCourantsGlobaux> FArticlesCourants;
    Possede<TMondeOccupation> FMonde;
    Possede<TMondeOccupationMatiere> FMondeMatiere;
};

// The model and the settings wrapper come first, in the initialiser list, because the body hands
// them to the names and the worlds. The worlds start with empty callbacks, which are then assigned
// one by one.
TMondeOccupationDeBase::TMondeOccupationDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                               const TDetailCoursOccupation& ADetailCours)
    : FModele(FairePossede<TModeleOccupation>(ABase)), FClient(ClientParametresUtilisateur(AParametres))
{
    // The callbacks run long after this constructor has returned, so they capture these plain
    // pointers by value and rely on both objects outliving this one.
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = &AParametres;
    FNoms = FairePossede<TNomsRessources>(*base, *FClient);
    FMonde = FairePossede<TMondeOccupation>(
        TMondeOccupation{*base, *parametres, *FModele, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    // The display engine is looked up at each call, so the answer follows the tab shown at that
    // moment; without an engine it is an empty text.
    FMonde->OngletCourant = [] {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        return moteur ? moteur->DonnerIDAffichageCourant(1) : QString();
    };
    // Captured by the callbacks of both worlds; it stays valid until the destructor frees FNoms,
    // after both worlds.
    TNomsRessources* noms = FNoms.get();
    FMonde->NomRessource = [noms](uint32_t ARessource) {
        return noms->NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
    };
    FMonde->Libelles = [noms](uint32_t ARessource) {
        return noms->LibellesRessourceSelonChampsTri(ARessource, TypeGenreAffichage::GA_Liste);
    };
    FMonde->DetailCours = ADetailCours;
    // The occupancy list shows no partition row: a class folds and unfolds with all its parts.
    FMonde->EstDeployee = [noms](uint32_t AClasse) { return noms->RessourceEstDeployee(AClasse, false); };
    FMonde->BasculerDeploiement = [base](uint32_t AClasse) {
        TPartition::BasculerDeploiementClasse(*base, AClasse, false);
    };
    FMonde->RafraichirAffichage = [] { RafraichirAffichageCourant(false, true); };
    // The helper fills the local owner, which is then handed to the caller: the button belongs to
    // the list that asked for it, not to this world.
    FMonde->CreerBoutonOeil = [parametres](TSXSkinListe& AListe) {
        Possede<TBoutonOeil> oeil;
        hote::CreerBoutonOeilListe(parametres, oeil, AListe, 1);
        return oeil;
    };
    FMonde->ColonneNom = [base](TypeGenreListe AGenre) { return ColonneNomDuCatalogue(*base, AGenre); };
    // An interrupted computation marks the display: it is torn down and says how to build it again.
    FMonde->SignalerInterruption = [] {
        // Nothing is marked when there is no engine, no composition, or a composition of another
        // class: the cast then gives null.
        if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            if (auto* composition = dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()))
                composition->SetConstructionInterrompu(true);
    };
    FArticlesCourants = FairePossede<TArticlesCourantsGlobaux>(*base);
    // Both callbacks must use this same object, since the restore gives back what the save stored
    // in it.
    TArticlesCourantsGlobaux* courants = FArticlesCourants.get();
    FMonde->SauverArticlesCourants = [courants] { courants->SauverArticlesCourantsGlobaux(); };
    FMonde->RestaurerArticlesCourants = [courants] { courants->RestaurerArticlesCourantsGlobaux(); };
    FMondeMatiere = FairePossede<TMondeOccupationMatiere>(TMondeOccupationMatiere{*base, *parametres, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    FMondeMatiere->EstDeployee = [noms](uint32_t AClasse) { return noms->RessourceEstDeployee(AClasse, false); };
    // The subjects follow the user's subject order (his sort field of the subjects list).
    IParametresUtilisateurClient* client = FClient.get();
    // The context only borrows the base and the settings wrapper and is rebuilt at each call, so
    // no sort state is kept between two subjects.
    FMondeMatiere->ValeurTriMatiere = [base, client](uint32_t AMatiere) {
        const TContexteMatieres matieres{*base, *client, {}};
        return DonnerValeurTriMatiere(matieres, AMatiere, TypeGenreAffichage::GA_Liste);
    };
    // These assignments copy the first world's callbacks, so they must come after those have been
    // set; copied earlier, they would be empty. Both worlds then save and restore through the same
    // articles object.
    FMondeMatiere->NomRessource = FMonde->NomRessource;
    FMondeMatiere->DetailCours = ADetailCours;
    FMondeMatiere->SauverArticlesCourants = FMonde->SauverArticlesCourants;
    FMondeMatiere->RestaurerArticlesCourants = FMonde->RestaurerArticlesCourants;
    // The work runs under the waiting display with the given legend, and the progress handle is
    // ignored. ATravail is captured by reference, so it has to run before this call returns.
    FMondeMatiere->Attente = [](const QString& ALegende, const std::function<void()>& ATravail) {
        ExecuterAvecPatienceProgression(ALegende, false, [&](IProgression*) { ATravail(); });
    };
}

TMondeOccupationDeBase::~TMondeOccupationDeBase()
{
    // The worlds read the names, the articles and the settings' wrapper: they go first, the
    // base's model last.
    FMonde.reset();
    FMondeMatiere.reset();
    FNoms.reset();
    FArticlesCourants.reset();
    FClient.reset();
    FModele.reset();
}

// One world object serves both frame classes: each entry pairs a frame with the accessor that
// gives it its part. The detail callback is moved into the factory, which needs it whenever it
// makes a world.
Possede<TMondeDeBase<TMondeOccupationDeBase>> CreerEcransOccupation(TRegistreClassesCadres& ARegistre,
                                                                     TDetailCoursOccupation ADetailCours)
{
    return FairePossede<TEcransMonde<TMondeOccupationDeBase,
                                     TEcranDuMonde<TFicheListeSallesTauxOccupation, &TMondeOccupationDeBase::Occupation>,
                                     TEcranDuMonde<TFicheAffichageOccupationMatiere, &TMondeOccupationDeBase::OccupationMatiere>>>(
        ARegistre, ecrans::FabriqueMonde<TMondeOccupationDeBase>(std::move(ADetailCours)));
}

TModeleOccupation* ModeleOccupationOuvert(TMondeDeBase<TMondeOccupationDeBase>& AFamille)
{
    // Asking for the world may create it, so this call is more than a plain read.
    TMondeOccupationDeBase* monde = AFamille.Monde();
    return monde ? &monde->Modele() : nullptr;
}

} // namespace orv
