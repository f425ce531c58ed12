#include "app/mondes/occupation/EcransOccupation.h"

#include "business/partitions/PartitionRegles.h"
#include "data/basexi/ListeNetBases.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionAffichage.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "display/principal/BoutonOeil.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/visu/ParametresAffichage.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// The name column of the teachers', classes' or rooms' list in the connected user's catalogue.
std::optional<TColonneNomCatalogue> ColonneNomDuCatalogue(TypeGenreListe AGenre)
{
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
    default: return std::nullopt;
    }
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerNetBaseCourante());
    TCatalogueColonnes* catalogue = net != nullptr ? CatalogueColonnes(*net) : nullptr;
    if (catalogue == nullptr)
        return std::nullopt;
    // The lists painting meanwhile read the catalogue where they left it.
    catalogue->SauverPositionCatalogue();
    std::optional<TColonneNomCatalogue> r;
    if (catalogue->ChercherInfosColonneParNom(liste, nom)) {
        const TypeInfosColonne& infos = catalogue->Courant();
        r = TColonneNomCatalogue{infos.LibelleCourt, infos.LibelleLong, {}};
        for (uint32_t largeur : infos.Taille)
            r->Largeurs.push_back(int32_t(largeur));
    }
    catalogue->RestaurerPositionCatalogue();
    return r;
}

} // namespace

TEcransOccupation::TEcransOccupation(TRegistreClassesCadres& ARegistre, TDetailCours ADetailCours)
    : FRegistre(ARegistre), FDetailCours(std::move(ADetailCours))
{
    TFicheListeSallesTauxOccupation::Enregistrer(FRegistre, [this]() -> TMondeOccupation* { return Monde(); });
    TFicheAffichageOccupationMatiere::Enregistrer(FRegistre,
                                                  [this]() -> TMondeOccupationMatiere* { return MondeMatiere(); });
}

TEcransOccupation::~TEcransOccupation()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheListeSallesTauxOccupation::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageOccupationMatiere::NomClasse));
    Fermer();
}

TMondeOccupation* TEcransOccupation::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

TMondeOccupationMatiere* TEcransOccupation::MondeMatiere()
{
    if (!FMondeMatiere && FBaseOuverte)
        Creer();
    return FMondeMatiere.get();
}

void TEcransOccupation::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransOccupation::Fermer()
{
    FMonde.reset();
    FMondeMatiere.reset();
    FNoms.reset();
    FArticlesCourants.reset();
    FClient.reset();
    if (FBase)
        LibererModeleOccupationDeLaBase(FBase);
    FBase = nullptr;
    FBaseOuverte = false;
}

void TEcransOccupation::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FBase = base;
    FClient = ClientParametresUtilisateur(*parametres);
    FNoms = FairePossede<TNomsRessources>(*base, *FClient);
    FMonde = FairePossede<TMondeOccupation>(
        TMondeOccupation{*base, *parametres, *ModeleOccupationDeLaBase(base), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    FMonde->OngletCourant = [] {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        return moteur ? moteur->DonnerIDAffichageCourant(1) : QString();
    };
    TNomsRessources* noms = FNoms.get();
    FMonde->NomRessource = [noms](uint32_t ARessource) {
        return noms->NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
    };
    FMonde->Libelles = [noms](uint32_t ARessource) {
        return noms->LibellesRessourceSelonChampsTri(ARessource, TypeGenreAffichage::GA_Liste);
    };
    FMonde->DetailCours = FDetailCours;
    // The occupancy list shows no partition row: a class folds and unfolds with all its parts.
    FMonde->EstDeployee = [noms](uint32_t AClasse) { return noms->RessourceEstDeployee(AClasse, false); };
    FMonde->BasculerDeploiement = [](uint32_t AClasse) { TPartition::BasculerDeploiementClasse(AClasse, false); };
    FMonde->RafraichirAffichage = [] { RafraichirAffichageCourant(false, true); };
    FMonde->CreerBoutonOeil = [parametres](TSXSkinListe& AListe) {
        return FairePossede<TBoutonOeil>(&AListe, parametres, 1, [] {
            OuvrirFenetrePreferences(QStringLiteral("PRFAFF"), QStringLiteral("PRFAFFAFFICHAGE"));
        });
    };
    FMonde->ColonneNom = ColonneNomDuCatalogue;
    // An interrupted computation marks the display: it is torn down and says how to build it again.
    FMonde->SignalerInterruption = [] {
        if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            if (auto* composition = dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()))
                composition->SetConstructionInterrompu(true);
    };
    FArticlesCourants = FairePossede<TArticlesCourantsGlobaux>(*base);
    TArticlesCourantsGlobaux* courants = FArticlesCourants.get();
    FMonde->SauverArticlesCourants = [courants] { courants->SauverArticlesCourantsGlobaux(); };
    FMonde->RestaurerArticlesCourants = [courants] { courants->RestaurerArticlesCourantsGlobaux(); };
    FMondeMatiere = FairePossede<TMondeOccupationMatiere>(TMondeOccupationMatiere{*base, *parametres, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    FMondeMatiere->EstDeployee = [noms](uint32_t AClasse) { return noms->RessourceEstDeployee(AClasse, false); };
    // The subjects follow the user's subject order (his sort field of the subjects list).
    IParametresUtilisateurClient* client = FClient.get();
    FMondeMatiere->ValeurTriMatiere = [base, client](uint32_t AMatiere) {
        const TContexteMatieres matieres{*base, *client, {}};
        return DonnerValeurTriMatiere(matieres, AMatiere, TypeGenreAffichage::GA_Liste);
    };
    FMondeMatiere->NomRessource = FMonde->NomRessource;
    FMondeMatiere->DetailCours = FDetailCours;
    FMondeMatiere->SauverArticlesCourants = FMonde->SauverArticlesCourants;
    FMondeMatiere->RestaurerArticlesCourants = FMonde->RestaurerArticlesCourants;
}

} // namespace orv
