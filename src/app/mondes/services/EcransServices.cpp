#include "app/mondes/services/EcransServices.h"

#include "app/mondes/colonnes/ColonnesFamillesProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

TEcransServices::TEcransServices(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations)
    : FRegistre(ARegistre), FOperations(AOperations)
{
    TFicheAffichageServices::Enregistrer(FRegistre, [this]() -> TMondeServices* { return Monde(); });
}

TEcransServices::~TEcransServices()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageServices::NomClasse));
    Fermer();
}

TMondeServices* TEcransServices::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TEcransServices::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransServices::Fermer()
{
    FMonde.reset();
    FOrdre.reset();
    if (FBase)
        LibererModeleServicesDeLaBase(FBase);
    FBase = nullptr;
    FBaseOuverte = false;
}

void TEcransServices::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FBase = base;
    FOrdre = FairePossede<TOrdreColonnesServices>();
    FMonde = FairePossede<TMondeServices>(
        TMondeServices{*base, *parametres, *ModeleServicesDeLaBase(base), *FOrdre, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    // The connected user's right to consult teachers and his data filter shape the rows.
    FMonde->PeutConsulterProfesseurs = [] { return DroitUtilisateurEnseignantsConsult(); };
    FMonde->RessourceVisible = [](uint32_t ARessource) {
        const auto* net = dynamic_cast<const TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
        return !visibilites || visibilites->RessourceEstVisibleSelonFiltrageAvecClasse(ARessource);
    };
    FMonde->SignalerInterruption = [] {
        if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            if (auto* composition = dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()))
                composition->SetConstructionInterrompu(true);
    };
    // The course sheet of the course operations: the services' course rows load it.
    FMonde->CoursFiche = [this] {
        const TypeFicheCours* fiche = FOperations.FicheCours();
        return fiche ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
    };
    FMonde->ChargerFiche = [this](const std::vector<uint32_t>& ACours) {
        TContexteOperationsCours operations = FOperations.Contexte();
        SelectionnerEnsembleCoursDansFicheCours(operations, std::set<uint32_t>(ACours.begin(), ACours.end()), true, false);
        if (operations.Fiche && !operations.Fiche->Cours.empty())
            operations.Ecrans.AfficherFicheCours(false);
        else
            operations.Ecrans.MasquerFicheCours();
    };
    FMonde->MontrerFiche = [this] { FOperations.Contexte().Ecrans.AfficherFicheCours(false); };
    FMonde->MasquerFiche = [this] { FOperations.Contexte().Ecrans.MasquerFicheCours(); };
    FMonde->CoursDeFiche = [base](uint32_t ACours) {
        TypeCours cours;
        if (base->XiCours()->TryGet(ACours, cours) && cours.ParenteCours == TypeParenteCours::CoursFils)
            if (const uint32_t pere = base->RequetesCours()->NumeroPere(ACours); pere != 0)
                return pere;
        return ACours;
    };
    // The column catalogue of the users file, as the other lists read it.
    FMonde->AppliquerColonnes = [](TSXSkinListe& AListe, TypeEnumereListe AGenre) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
        if (!catalogue)
            return;
        TListeSkinneeCatalogue liste(AListe);
        (void)AppliquerCatalogueColonnes(*catalogue, liste, AGenre, ClasseEcranColonnes(), QString(), QString());
    };
    FMonde->AppliquerColonnesFamilles = &AppliquerColonnesFamillesProgramme;
    FMonde->PersonnaliserListe = [](TypeEnumereListe AGenre) { OuvrirPersonnalisationDesListesProgramme(AGenre, true); };
}

} // namespace orv
